// Every printout under extreme print settings, read as the program reads them (the
// preferences file and the palette's fields): each ends in bounded time, on few pages, and
// draws within the sheet. The printouts run in a child process of this binary, so one that
// divides by zero or loops is named instead of taking the suite down.
#include "E2EEnv.h"

#include "absences/AbsenceDatabase.h"
#include "absences/AbsenceSheet.h"
#include "absences/FehlzeitenDruckenReport.h"
#include "classtests/NoteArbeit.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "exams/ProtokollSeiten.h"
#include "lists/ListeDrucke.h"
#include "lists/Telefonkette.h"
#include "halfyear/NotenHalbjahr.h"
#include "exams/NotenPrufungenSEKI.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"
#include "competencies/KompBogen.h"
#include "platform/PageSetupText.h"
#include "printing/Druckeinstellung.h"
#include "reportgrades/SekiTeilnehmer.h"

#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <cstdio>
#include <functional>
#include <map>
#include <QFile>
#include <QFileInfo>

namespace {

// The texts a teacher types into a printout: the extra end text of the palette, the remarks
// of the competency sheet and the SEK I window, an item of a competency grid.
enum class Texts {
    Short, // a word
    Long, // 450 numbered words, ten to a line
    Paragraph, // the same without a line end
};

struct Setting {
    const char* name;
    const char* prefs; // lines of Zelmarant.pref
    const char* spacing; // typed into the palette's "Zeilenabstand"
    Texts texts = Texts::Short;
    // every word of a long text is drawn once, upright, not over another (at settings a
    // teacher uses; at extreme ones the text may stop and say how much did not fit)
    bool complete = false;
};

const Setting kSettings[] = {
    {"size -5", "#Size -5\n", ""},
    {"size 0", "#Size 0\n", ""},
    {"size 1000", "#Size 1000\n", ""},
    {"size huge", "#Size 99999999999\n", ""},
    {"margins huge", "#RaOben 99999999999\n#RaLinks 99999999999\n", ""},
    {"margins negative", "#RaOben -99999999999\n#RaLinks -5000\n", ""},
    {"spacing huge", "", "99999999999"},
    {"spacing negative", "", "-5"},
    {"all small", "#Size 0\n#RaOben -5\n#RaLinks -5\n", "-1"},
    {"all large", "#Size 1000\n#RaOben 1000\n#RaLinks 1000\n", "1000"},
    {"long texts", "", "", Texts::Long, true},
    {"paragraphs", "", "", Texts::Paragraph, true},
    {"long texts, size 14, margins 40", "#Size 14\n#RaOben 40\n#RaLinks 40\n", "", Texts::Long, true},
    {"paragraphs, all large", "#Size 1000\n#RaOben 1000\n#RaLinks 1000\n", "1000", Texts::Paragraph},
};

// The text of one input: numbered words that start with the input's letter ("Z0001").
QString typedText(Texts t, char letter)
{
    if (t == Texts::Short)
        return QStringLiteral("%1Zusatz").arg(letter);
    QString out;
    for (int i = 1; i <= 450; ++i) {
        out += QStringLiteral("%1%2").arg(letter).arg(i, 4, 10, QLatin1Char('0'));
        out += t == Texts::Long && i % 10 == 0 ? QStringLiteral("\n") : QStringLiteral(" ");
    }
    return out;
}

Texts gTexts = Texts::Short;
QString extraText() { return typedText(gTexts, 'Z'); }

Kurs course(int students)
{
    Kurs k;
    k.Schulform = "Gy";
    k.sem = k.Hj = 1;
    k.StufeKurz = "09";
    k.stufe = "Klasse 9";
    k.SEKI = true;
    k.KuA = "GK";
    k.KursNam = "Deutsch";
    k.LehrerNam = "Frau Xylander";
    k.WostSum = "38";
    k.StuPlan = "Mo 1-2,Mi 3";
    k.SchDat.resize(students + 1);
    for (int i = 1; i <= students; ++i) {
        QStringList row(40);
        row[1] = QStringLiteral("Schüler%1, Vorname").arg(i);
        row[2] = "9a";
        k.SchDat[i] = row;
    }
    k.KGroesse = students;
    return k;
}

using Run = std::function<void(PageSurface&)>;

// The printouts, each with the data a teacher's course gives it (40 students: several pages
// at the default settings).
std::vector<std::pair<const char*, Run>> printouts()
{
    const Kurs k = course(40);
    std::vector<std::pair<const char*, Run>> out;
    out.push_back({"course list", [k](PageSurface& g) {
        ListenDruck::Schuelerliste s;
        for (int i = 1; i <= k.KGroesse; ++i)
            s.zeilen.push_back({k.SchDat[i][1], i});
        s.spalten = ListenDruck::namensSpalten(PrintSettings::FontSize);
        s.anzahl = 3;
        s.breiten = QStringList{"10", "20", "30", "", "", "", "", ""};
        s.titel = QStringList{"a", "b", "c", "", "", "", "", ""};
        s.ueberschrift = "Liste";
        s.stand = "19.12.2026";
        ListenDruck::Liste1(g, k, s, Drucken::pageWidth(), Drucken::pageHeight());
    }});
    out.push_back({"course labels", [k](PageSurface& g) {
        ListenDruck::Aufkleber(g, k, QDate(2026, 12, 19));
    }});
    out.push_back({"SEK I participants", [k](PageSurface& g) {
        ListenDruck::Teilnehmer(g, k, "2026 / 2027", Drucken::pageHeight());
    }});
    out.push_back({"upper-school participants", [k](PageSurface& g) {
        ListenDruck::Teilnehmer2(g, k, Drucken::pageHeight());
    }});
    out.push_back({"attendance list", [k](PageSurface& g) {
        ListenDruck::Anwesenheit(g, k, Drucken::pageWidth(), Drucken::pageHeight());
    }});
    out.push_back({"phone chain", [k](PageSurface& g) {
        QStringList texts;
        for (int p = 0; p < 32; ++p)
            texts << QStringLiteral("Name %1").arg(p);
        KettenDruck::Telefk(g, Drucken::pageWidth(), k, texts, "19.12.2026");
    }});
    auto sekiList = [k] {
        SekiTeilnehmer::Liste l;
        l.schuljahr = "2026 / 2027";
        l.stufeKurz = "09";
        l.kuA = "GK";
        l.kursNam = "Deutsch";
        l.lehrer = "Frau Xylander";
        l.datum = "19.12.2026";
        l.zusatz = extraText();
        l.pruefung = true;
        for (int i = 1; i <= k.KGroesse; ++i)
            l.zeilen.push_back({k.SchDat[i][1], "9a", QStringList(26, "2")});
        return l;
    };
    out.push_back({"SEK I half-year list", [sekiList](PageSurface& g) {
        SekiTeilnehmer::halbjahr(g, sekiList(), 1);
    }});
    out.push_back({"SEK I year list", [sekiList](PageSurface& g) {
        SekiTeilnehmer::jahr(g, sekiList());
    }});
    out.push_back({"absence sheet", [](PageSurface& g) {
        AbsenceSheet::Sheet s;
        s.semester = "Klasse 9, 1. Halbjahr";
        s.kursName = "Deutsch";
        s.lehrer = "Frau Xylander";
        s.today = "19.12.2026";
        for (int i = 0; i < 40; ++i) {
            AbsenceSheet::Student st;
            st.name = QStringLiteral("Schüler%1").arg(i);
            st.absent = {{"01.10.2026", "2"}, {"02.10.2026", "1"}};
            st.unexcused = {{"03.10.2026", "2"}};
            st.late = {"04.10.2026"};
            st.absentTotal = 3;
            st.unexcusedTotal = 2;
            s.students << st;
        }
        AbsenceSheet::draw(g, s);
    }});
    // the course without students: the form is its head and columns
    auto report = [] { return FehlzeitenReport::ReportCourse{course(0), QString(), 1}; };
    out.push_back({"absence report", [report](PageSurface& g) {
        FehlzeitenReport::DruckeReport(g, gm::TermineDB, report(), Drucken::pageHeight(),
                                       "Schüler1, Vorname", extraText(), "01.09.2026", "19.12.2026",
                                       "19.12.2026", 0);
    }});
    out.push_back({"blank absence form", [report](PageSurface& g) {
        FehlzeitenReport::DruckeFormular(g, gm::TermineDB, report(), "01.09.2026", "30.11.2026",
                                         extraText(), Drucken::pageWidth(), Drucken::pageHeight(),
                                         2026, 0);
    }});
    auto protocol = [] {
        AbiturProtokoll d;
        d.schuljahr = "2026/2027";
        d.schulname = "Gymnasium";
        d.fachname = "Deutsch";
        d.kuA = "GK";
        d.lehrernam = "Frau Xylander";
        for (int i = 0; i < 30; ++i) {
            QStringList row(24, "10");
            row[0] = QStringLiteral("Schüler%1").arg(i);
            // ten tasks: the detailed page's legend runs to a third column
            row[23] = QStringLiteral("Biologie gA Ökologie und Evolution %1").arg(i % 10 + 1);
            d.zeilen << row;
        }
        return d;
    };
    out.push_back({"correction protocol", [protocol](PageSurface& g) {
        Protokoll::AbiProtokRef(g, protocol());
    }});
    out.push_back({"detailed correction protocol", [protocol](PageSurface& g) {
        Protokoll::AbiProtokRef1(g, protocol());
    }});
    for (const bool kurz : {true, false})
    out.push_back({kurz ? "competency sheet" : "competency sheet, long form", [kurz](PageSurface& g) {
        KompBogen b;
        b.kurz = kurz;
        QString grid = "Raster\nRaster:5\nTexte:sehr schwach, schwach, mittel, stark, sehr stark\n"
                       "Schule:Gymnasium\nNummerierung:nein\n";
        for (int c = 1; c <= 4; ++c) {
            grid += QStringLiteral("%1.0 Kategorie %1\n").arg(c);
            for (int i = 1; i <= 6; ++i)
                grid += QStringLiteral("%1.%2 rechnet sicher mit Brüchen und Dezimalzahlen %1%2\n--\n").arg(c).arg(i);
            if (c == 2) // an item of one long paragraph, then one of a long first and second line
                grid += QStringLiteral("2.7 %1\n--\n2.8 kurz\n%2\n--\n")
                            .arg(typedText(gTexts, 'K').replace('\n', ' '),
                                 typedText(gTexts, 'L').replace('\n', ' '));
        }
        Raster::lies(b.raster, "KompetenzMathematik.txt", grid);
        b.stufen = {QString(), "123451", "234512", "345123", "451234"};
        b.name = "Vorname Schülerin1";
        b.klass = "9a (Xy)";
        b.ausgabe = "19.12.2026";
        b.schule = "Gymnasium";
        b.zusatztext = typedText(gTexts, 'A');
        b.Schuelerkomp(g);
    }});
    out.push_back({"SEK I remarks", [k](PageSurface& g) {
        QString text;
        for (int i = 1; i <= k.KGroesse; ++i)
            text += k.SchDat[i][1] + ": arbeitet gut mit.\n";
        text += "Schüler41, Vorname:\n" + typedText(gTexts, 'R');
        NotenSEKI::Anmerkungen(g, "Anmerkungen Klasse 9 - Frau Xylander (GK Deutsch)", text);
    }});
    return out;
}

// The extent of an op on the sheet: texts from their left end to their right end and from
// their ascent to their descent, lines between their ends, shapes by their corners.
struct Extent {
    double x1, y1, x2, y2;
};

Extent extentOf(const RecordingSurface::Op& o)
{
    if (o.kind == "text")
        return {o.x, o.y - 0.8 * o.size, o.x + o.w, o.y + 0.2 * o.size};
    if (o.kind == "line")
        return {std::min(o.x, o.w), std::min(o.y, o.h), std::max(o.x, o.w), std::max(o.y, o.h)};
    return {std::min(o.x, o.x + o.w), std::min(o.y, o.y + o.h), std::max(o.x, o.x + o.w),
            std::max(o.y, o.y + o.h)};
}

// The first op that reaches beyond the sheet (the page's own width and height), described;
// "" when every op stays on it. Half a unit of slack for the rounding of positions.
QString offPage(const RecordingSurface& g)
{
    const double w = g.Width() + 0.5;
    const double h = g.Height() + 0.5;
    for (const auto& o : g.ops) {
        if (o.kind == "page")
            continue;
        const Extent e = extentOf(o);
        const bool finite = std::isfinite(e.x1) && std::isfinite(e.x2) && std::isfinite(e.y1)
            && std::isfinite(e.y2);
        if (!finite || e.x1 < -0.5 || e.y1 < -0.5 || e.x2 > w || e.y2 > h)
            return QStringLiteral("%1 '%2' from %3,%4 to %5,%6 on page %7")
                .arg(o.kind, o.text.left(24))
                .arg(e.x1).arg(e.y1).arg(e.x2).arg(e.y2).arg(o.page);
    }
    return {};
}

// What became of the long texts on the sheets: each letter whose words were drawn goes into
// drawn; the result names the first fault ("" when none): a word of a text drawn not at all or
// twice, squeezed, or a line drawn over another (lines piled at the sheet's foot).
QString textFault(const RecordingSurface& g, QString& drawn)
{
    static const QRegularExpression word(QStringLiteral("^[ZKLAR]\\d{4}$"));
    std::map<QString, int> seen;
    std::vector<const RecordingSurface::Op*> lines;
    QString fault;
    for (const auto& o : g.ops) {
        if (o.kind != "text")
            continue;
        bool ours = false;
        for (const QString& w : o.text.split(u' ', Qt::SkipEmptyParts))
            if (word.match(w).hasMatch()) {
                ++seen[w];
                ours = true;
            }
        if (!ours)
            continue;
        if (o.scaleX < 0.95 && fault.isEmpty())
            fault = QStringLiteral("'%1' squeezed to %2").arg(o.text.left(24)).arg(o.scaleX);
        lines.push_back(&o);
    }
    for (std::size_t i = 0; i < lines.size() && fault.isEmpty(); ++i)
        for (std::size_t j = i + 1; j < lines.size() && fault.isEmpty(); ++j) {
            const auto& a = *lines[i];
            const auto& b = *lines[j];
            if (a.page != b.page)
                continue;
            const Extent ea = extentOf(a), eb = extentOf(b);
            if (std::min(ea.x2, eb.x2) - std::max(ea.x1, eb.x1) > 0.5
                && std::min(ea.y2, eb.y2) - std::max(ea.y1, eb.y1) > 0.5)
                fault = QStringLiteral("'%1' over '%2' on page %3")
                            .arg(b.text.left(12), a.text.left(12)).arg(a.page);
        }
    for (const auto& [w, n] : seen)
        if (!drawn.contains(w[0]))
            drawn += w[0];
    for (QChar letter : drawn)
        for (int i = 1; i <= 450 && fault.isEmpty(); ++i) {
            const QString w = QStringLiteral("%1%2").arg(letter).arg(i, 4, 10, QLatin1Char('0'));
            const auto it = seen.find(w);
            const int n = it == seen.end() ? 0 : it->second;
            if (n != 1)
                fault = QStringLiteral("%1 drawn %2 times").arg(w).arg(n);
        }
    std::sort(drawn.begin(), drawn.end());
    return fault;
}

struct PageFormat {
    const char* name;
    QPageLayout layout;
};

// The page formats a teacher can choose; those smaller than the printouts can hold are not
// taken (the printouts then use A4 portrait).
std::vector<PageFormat> pageFormats()
{
    auto page = [](QPageSize::PageSizeId id, QPageLayout::Orientation o) {
        return QPageLayout(QPageSize(id), o, QMarginsF());
    };
    return {
        {"A4 portrait", page(QPageSize::A4, QPageLayout::Portrait)},
        {"A4 landscape", page(QPageSize::A4, QPageLayout::Landscape)},
        {"A3 portrait", page(QPageSize::A3, QPageLayout::Portrait)},
        {"A3 landscape", page(QPageSize::A3, QPageLayout::Landscape)},
        {"Letter portrait", page(QPageSize::Letter, QPageLayout::Portrait)},
        {"A5 portrait", page(QPageSize::A5, QPageLayout::Portrait)},
        {"A6 portrait", page(QPageSize::A6, QPageLayout::Portrait)},
        {"100 pt square", QPageLayout(QPageSize(QSizeF(100, 100), QPageSize::Point), QPageLayout::Portrait, QMarginsF())},
    };
}

// Printouts of other folders that still leave the sheet under the settings below, each with
// the reason; strike an entry once its printout stays on the sheet (the test says so).
const std::map<QString, const char*> kExpectedOff = {
};

// The long texts each printout takes (Z the extra end text, K and L the competency grid's
// long items, A the competency remarks, R the SEK I remarks).
const std::map<QString, QString> kTakes = {
    {"course list", "Z"},
    {"SEK I participants", "Z"},
    {"upper-school participants", "Z"},
    {"phone chain", "Z"},
    {"SEK I half-year list", "Z"},
    {"SEK I year list", "Z"},
    {"absence report", "Z"},
    {"blank absence form", "Z"},
    {"competency sheet", "AK"},
    {"competency sheet, long form", "AKL"},
    {"SEK I remarks", "R"},
    {"class-test results", "Z"},
    {"class-test assessment", "Z"},
    {"half-year printout", "Z"},
    {"SEK I window half-year list", "Z"},
    {"SEK I window year list", "Z"},
    {"Studienstufe participants", "Z"},
    {"Vorstufe participants", "Z"},
    {"Vorstufe year list", "Z"},
};

// Printouts of other folders that still lose or pile up a long text, each with the reason;
// strike an entry once its printout draws the text whole.
const std::map<QString, const char*> kExpectedLost = {
};
} // namespace

namespace {

// A list file of n students in the program folder: the header, then one line per student
// made from its number.
QString writeList(const QString& root, const QString& name, const QString& header, int n,
                  const std::function<QString(int)>& student)
{
    QString text = header + "\n";
    for (int i = 1; i <= n; ++i)
        text += student(i) + "\n";
    QFile f(root + "/" + name);
    QDir().mkpath(QFileInfo(f.fileName()).absolutePath());
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(text.toUtf8());
    return f.fileName();
}

template <class W> W* openOn(const QString& file)
{
    ScriptedDialogs quiet;
    quiet.allowAnyMessage();
    CurrentCourse::leeren();
    W* w = W::instanceWith(file);
    w->show();
    QApplication::processEvents();
    return w;
}

QString pupil(int i) { return QStringLiteral("Schülerin%1, Vorname").arg(i); }

} // namespace

// Runs in the child only (disabled in the parent's run, which starts it with the disabled
// tests allowed): one line per case begun and one per case ended, so the parent can name the
// case that did not end, and one line per printout that left the sheet.
TEST_F(E2ETest, DISABLED_ExtremePrintSettingsChild)
{
    ScriptedDialogs quiet;
    quiet.allowAnyMessage();
    ASSERT_TRUE(AbsenceDatabase::openOrCreate(gm::TermineDB));
    // the windows whose printouts draw what they show, each opened on a list of 30 students
    const QString courseFile = writeList(dir(), "Kurse/081-K Mat 1 (Xy).txt",
        "StS;1;Klasse 8;K;2;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;", 30,
        [](int i) { return pupil(i) + ";8a"; });
    {
        ScriptedDialogs d;
        d.message("Soll eine  Liste mit einer Arbeit geladen", "Neue Liste");
        d.openFile(courseFile, "Wählen Sie eine Kursliste");
        d.allowAnyMessage();
        NoteArbeit::instance()->show();
        QApplication::processEvents();
    }
    // the class test as a graded list holds it, its overview printing what the grading kept;
    // the course list is the current course again for the other printouts
    const QString testList = writeList(dir(), "Arbeiten/A1-081-K Mat 1 (Xy).txt",
        "StS;081;K;Mathematik 1;Herr Xy;2;P\nA1;A2;;;;;;;;\n10;10;;;;;;;;\n;;;;;;", 30,
        [](int i) { return pupil(i) + ";7;8;;;;;;;;;15;G2"; });
    ASSERT_TRUE(NoteArbeit::existing()->Datenlesen(testList));
    ASSERT_TRUE(gm::LeseDaten("UTF-8", courseFile));
    ASSERT_TRUE(NoteArbeit::exists());
    gm::PfadHj = path("Halbjahr");
    const QString halfYear = writeList(dir(), "Halbjahr/H-082-K Mat 1 (Xy).txt",
        "StS;082;K;Mathematik 1;Herr Xy;N\nKlassenarbeit 1;Test;Mündlich;;;;;;;;;;;\n30;30;40;;;;;;;;;;;",
        30, [](int i) { return pupil(i) + ";2;3-;1-;;;;;;;;;;;"; });
    {
        ScriptedDialogs d;
        d.message("Soll eine Halbjahresliste geladen oder eine neu erstellt werden?", "Laden");
        d.openFile(halfYear, "Wählen Sie eine Datei");
        d.allowAnyMessage();
        NotenHalbjahr::instance()->show();
        QApplication::processEvents();
    }
    ASSERT_TRUE(NotenHalbjahr::exists());
    gm::PfadPruefnoten = path("Pruefungen");
    gm::PfadPoP = path("PoP-Themen");
    QDir().mkpath(gm::PfadPoP);
    NotenPrufungenSEKI* exam = openOn<NotenPrufungenSEKI>(writeList(dir(), "Pruefungen/Pr-Viele.txt",
        "Gy;10;Krs;Biologie 1;Frau Xylander;Pr", 30,
        [](int i) { return pupil(i) + ";;;2;;;3;2-;;;SEKII;;;;;;;"; }));
    gm::PfadNoten = path("SEK I");
    NotenSEKI* seki = openOn<NotenSEKI>(writeList(dir(), "SEK I/081-K Mat 1 (Ab).txt",
        "StS;1;081;K;0;Mathematik 1;Herr Abel;4;Mo 1/2;0;;;40:60;;;;;12;ABC", 30, [](int i) {
            QStringList f(28, "E3");
            f[0] = pupil(i);
            f[1] = "8a (Ab)";
            return f.join(';');
        }));
    gm::PfadNotenSEKII = path("SEK II");
    NotenStudienst* sts = openOn<NotenStudienst>(writeList(dir(), "SEK II/S1-K Bio 2 (Xy).txt",
        "Gy;1;S1;K;0;Biologie 2;Frau Xylander;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH", 30, [](int i) {
            return pupil(i) + ";S1 (Ab);x3;10;2;1;12;11;;;12;13;12;1;f15";
        }));
    NotenVorstufe* vs = openOn<NotenVorstufe>(writeList(dir(), "SEK II/VS1-G Mat 1 (Abc).txt",
        "Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH", 30, [](int i) {
            QStringList f(30, "10");
            f[0] = pupil(i);
            f[1] = "VS (Tut)";
            return f.join(';');
        }));

    std::map<QString, QString> off; // printout: the first op seen off the sheet
    for (const PageFormat& format : pageFormats()) {
        for (const Setting& s : kSettings) {
            Preferences::resetPrefsState();
            PrintSettings::resetStoredSettings();
            Drucken::resetState();
            writeFile("Zelmarant.pref", s.prefs);
            Preferences::loadPrefs();
            PrintSettings::gThePrintSettings = PageSetupText::toText(format.layout);
            Druckeinstellung* pal = Druckeinstellung::instance();
            pal->ui.ZA->setText(QString::fromUtf8(s.spacing));
            gTexts = s.texts;
            auto all = printouts();
            NoteArbeit* test = NoteArbeit::existing();
            all.push_back({"class-test results", [test](PageSurface& g) { test->ZensArbeit(g); }});
            all.push_back({"class-test assessment", [test](PageSurface& g) {
                // the sheet of the first student
                test->ui.ListBox1->selectionModel()->select(test->ui.ListBox1->model()->index(0, 0),
                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                test->BewArbeit(g);
            }});
            all.push_back({"half-year printout", [](PageSurface& g) { NotenHalbjahr::existing()->zensuren(g); }});
            all.push_back({"SEK I exam results", [exam](PageSurface& g) { exam->Teilnehmer(g); }});
            all.push_back({"SEK I window half-year list", [seki](PageSurface& g) { seki->TeilnehmerMS(g, 2); }});
            all.push_back({"SEK I window year list", [seki](PageSurface& g) { seki->TeilnehmerMS12(g); }});
            all.push_back({"Studienstufe participants", [sts](PageSurface& g) { sts->TeilnehmerMS(g, 1); }});
            all.push_back({"Vorstufe participants", [vs](PageSurface& g) { vs->TeilnehmerMS(g, 1); }});
            all.push_back({"Vorstufe year list", [vs](PageSurface& g) { vs->TeilnehmerMS12(g); }});
            for (const auto& [name, run] : all) {
                std::printf("BEGIN %s / %s / %s\n", name, s.name, format.name);
                std::fflush(stdout);
                // A printout laid out in landscape is drawn as it prints: on the turned page.
                const QString printout = QString::fromUtf8(name);
                const bool across = printout == "half-year printout" || printout == "blank absence form";
                Drucken::Seitenlage turned(across ? Drucken::Lage::Quer : Drucken::Lage::Eingestellt);
                RecordingSurface g(Drucken::pageWidth(), Drucken::pageHeight());
                Drucken::factor = 1;
                Drucken::Texteigenschaft(g);
                Drucken::Zusatztext = extraText();
                QElapsedTimer clock;
                clock.start();
                run(g);
                EXPECT_LT(clock.elapsed(), 5000) << name << " / " << s.name << " / " << format.name;
                // a long text at the largest size takes its pages
                EXPECT_LE(g.PageCount(), s.texts == Texts::Short ? 60 : 150)
                    << name << " / " << s.name << " / " << format.name;
                const QString where = offPage(g);
                if (!where.isEmpty()) {
                    const QString seen = QStringLiteral("%1 / %2: %3").arg(s.name, format.name, where);
                    std::printf("OFF-CASE %s | %s\n", name, qPrintable(seen));
                    if (!off.count(name))
                        off[name] = seen;
                }
                if (s.complete) {
                    QString drawn;
                    const QString fault = textFault(g, drawn);
                    std::printf("TAKES %s | %s\n", name, qPrintable(drawn));
                    if (!fault.isEmpty())
                        std::printf("LOST %s | %s / %s: %s\n", name, s.name, format.name,
                                    qPrintable(fault));
                }
                Drucken::Zusatztext.clear();
                std::printf("END %s / %s / %s\n", name, s.name, format.name);
                std::fflush(stdout);
            }
        }
    }
    for (const auto& [name, where] : off)
        std::printf("OFF %s | %s\n", qPrintable(name), qPrintable(where));
    std::fflush(stdout);
    Preferences::resetPrefsState();
    PrintSettings::resetStoredSettings();
    Drucken::resetState();
    for (QWidget* w : std::initializer_list<QWidget*> {NoteArbeit::existing(), NotenHalbjahr::existing(),
             exam, seki, sts, vs})
        delete w;
    Druckeinstellung::destroyInstance();
}

TEST(ExtremePrintSettings, EveryPrintoutEndsAndStaysOnThePage)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=E2ETest.DISABLED_ExtremePrintSettingsChild",
                 "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool ended = child.waitForFinished(120000);
    if (!ended)
        child.kill(), child.waitForFinished(5000);
    const QString out = QString::fromUtf8(child.readAll());
    QString last;
    std::map<QString, QString> off, lost;
    std::map<QString, QSet<QString>> takes;
    for (const QString& line : out.split('\n'))
        if (line.startsWith("BEGIN "))
            last = line.mid(6);
        else if (line.startsWith("END "))
            last.clear();
        else if (line.startsWith("OFF "))
            off[line.mid(4).section(" | ", 0, 0)] = line.section(" | ", 1);
        else if (line.startsWith("LOST ") && !lost.count(line.mid(5).section(" | ", 0, 0)))
            lost[line.mid(5).section(" | ", 0, 0)] = line.section(" | ", 1);
        else if (line.startsWith("TAKES "))
            takes[line.mid(6).section(" | ", 0, 0)] << line.section(" | ", 1);
    EXPECT_TRUE(ended) << "did not end: " << last.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "died in: " << last.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
    for (const auto& [name, where] : off)
        EXPECT_TRUE(kExpectedOff.count(name)) << name.toStdString() << " leaves the sheet: " << where.toStdString();
    for (const auto& [name, reason] : kExpectedOff)
        EXPECT_TRUE(off.count(name)) << name.toStdString() << " stays on the sheet now: strike it from kExpectedOff";
    for (const auto& [name, where] : lost)
        EXPECT_TRUE(kExpectedLost.count(name)) << name.toStdString() << " loses a long text: " << where.toStdString();
    for (const auto& [name, reason] : kExpectedLost)
        EXPECT_TRUE(lost.count(name)) << name.toStdString() << " draws its texts whole now: strike it from kExpectedLost";
    // each printout draws the texts it takes at every setting and format
    for (const auto& [name, drawn] : takes) {
        const auto it = kTakes.find(name);
        const QString want = it == kTakes.end() ? QString() : it->second;
        EXPECT_EQ(drawn, QSet<QString>{want}) << name.toStdString();
    }
    for (const auto& [name, want] : kTakes)
        EXPECT_TRUE(takes.count(name)) << name.toStdString() << " was not drawn";
}
