// Every printout under extreme print settings, read as the program reads them (the
// preferences file and the palette's fields): each ends in bounded time, on few pages, and
// draws within the sheet. The printouts run in a child process of this binary, so one that
// divides by zero or loops is named instead of taking the suite down.
#include "E2EEnv.h"

#include "absences/AbsenceDatabase.h"
#include "absences/AbsenceSheet.h"
#include "absences/FehlzeitenDruckenReport.h"
#include "classtests/NoteArbeit.h"
#include "exams/ProtokollSeiten.h"
#include "lists/ListeDrucke.h"
#include "lists/Telefonkette.h"
#include "printing/Druckeinstellung.h"
#include "reportgrades/SekiTeilnehmer.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <cstdio>
#include <functional>

namespace {

struct Setting {
    const char* name;
    const char* prefs; // lines of Zelmarant.pref
    const char* spacing; // typed into the palette's "Zeilenabstand"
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
};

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
        Drucken::Zusatztext = "Zusatz";
        ListenDruck::Liste1(g, k, s, Drucken::pageWidth(), Drucken::pageHeight());
        Drucken::Zusatztext.clear();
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
        l.zusatz = "Zusatz";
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
                                       "Schüler1, Vorname", "Zusatz", "01.09.2026", "19.12.2026",
                                       "19.12.2026");
    }});
    out.push_back({"blank absence form", [report](PageSurface& g) {
        FehlzeitenReport::DruckeFormular(g, gm::TermineDB, report(), "01.09.2026", "30.11.2026",
                                         "Zusatz", Drucken::pageWidth(), Drucken::pageHeight(),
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
    return out;
}

// Where an op is placed outside the sheet, a description of it; else "". Texts count by
// their anchor (a large right-aligned text may run out to the left by design), lines and
// shapes by their corners; a little slack for text above its baseline and for the shift the
// margins give by design.
QString offPage(const RecordingSurface& g)
{
    const double w = std::max(g.Width(), g.Height()) + PrintSettings::RaLi + 20;
    const double h = g.Height() + 20;
    for (const auto& o : g.ops) {
        if (o.kind == "page")
            continue;
        const bool text = o.kind == "text";
        const bool line = o.kind == "line";
        const double x1 = text ? std::max(o.x, 0.0) : o.x;
        const double x2 = text ? o.x : line ? o.w : o.x + std::max(0.0, o.w);
        const double y2 = text ? o.y : line ? o.h : o.y + std::max(0.0, o.h);
        if (x1 < -40 || o.y < -40 || x2 > w || y2 > h || !std::isfinite(o.x) || !std::isfinite(o.y))
            return QStringLiteral("%1 '%2' at %3,%4 to %5,%6 on page %7")
                .arg(o.kind, o.text.left(20))
                .arg(o.x).arg(o.y).arg(x2).arg(y2).arg(o.page);
    }
    return {};
}

} // namespace

// Runs in the child only (disabled in the parent's run, which starts it with the disabled
// tests allowed): one line per case begun and one per case ended, so the parent can name the
// case that did not end.
TEST_F(E2ETest, DISABLED_ExtremePrintSettingsChild)
{
    {
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        ASSERT_TRUE(AbsenceDatabase::openOrCreate(gm::TermineDB));
    }
    // a class test of 30 students, opened as a new list from a course file
    QString text = "StS;1;Klasse 8;K;2;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;\n";
    for (int i = 1; i <= 30; ++i)
        text += QStringLiteral("Schüler%1, Vorname;8a\n").arg(i);
    const QString courseFile = writeFile("Kurse/081-K Mat 1 (Xy).txt", text.toUtf8());
    {
        ScriptedDialogs d;
        d.message("Soll eine  Liste mit einer Arbeit geladen", "Neue Liste");
        d.openFile(courseFile, "Wählen Sie eine Kursliste");
        d.allowAnyMessage();
        NoteArbeit::instance()->show();
        QApplication::processEvents();
    }
    ASSERT_TRUE(NoteArbeit::exists());
    for (const Setting& s : kSettings) {
        Preferences::resetPrefsState();
        PrintSettings::resetStoredSettings();
        Drucken::resetState();
        writeFile("Zelmarant.pref", s.prefs);
        {
            ScriptedDialogs quiet;
            quiet.allowAnyMessage();
            Preferences::loadPrefs();
            Druckeinstellung* pal = Druckeinstellung::instance();
            pal->ui.ZA->setText(QString::fromUtf8(s.spacing));
        }
        auto all = printouts();
        NoteArbeit* test = NoteArbeit::existing();
        all.push_back({"class-test results", [test](PageSurface& g) { test->ZensArbeit(g); }});
        all.push_back({"class-test assessment", [test](PageSurface& g) { test->BewArbeit(g); }});
        for (const auto& [name, run] : all) {
            std::printf("BEGIN %s / %s\n", name, s.name);
            std::fflush(stdout);
            RecordingSurface g(Drucken::pageWidth(), Drucken::pageHeight());
            Drucken::factor = 1;
            Drucken::Texteigenschaft(g);
            QElapsedTimer clock;
            clock.start();
            {
                ScriptedDialogs quiet;
                quiet.allowAnyMessage();
                run(g);
            }
            EXPECT_LT(clock.elapsed(), 5000) << name << " / " << s.name;
            EXPECT_LE(g.PageCount(), 60) << name << " / " << s.name;
            const QString off = offPage(g);
            EXPECT_TRUE(off.isEmpty()) << name << " / " << s.name << ": " << off.toStdString();
            std::printf("END %s / %s\n", name, s.name);
            std::fflush(stdout);
        }
    }
    delete NoteArbeit::existing();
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
    const bool ended = child.waitForFinished(90000);
    if (!ended)
        child.kill(), child.waitForFinished(5000);
    const QString out = QString::fromUtf8(child.readAll());
    QString last;
    for (const QString& line : out.split('\n'))
        if (line.startsWith("BEGIN "))
            last = line.mid(6);
        else if (line.startsWith("END "))
            last.clear();
    EXPECT_TRUE(ended) << "did not end: " << last.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "died in: " << last.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}
