// Every list writer, opened on a file that is unusual but valid and saved untouched: the file
// is byte for byte what it was, or the window named what it changed (a message in the
// transcript), or it is changed only as the file format says a save writes it.
#include "support/OtherCourse.h"

#include "app/Preferences.h"
#include "classtests/NoteArbeit.h"
#include "core/CourseLoad.h"
#include "courses/KursDaten.h"
#include "exams/NotenPrufungenSEKI.h"
#include "exams/NotenschrAbitur.h"
#include "halfyear/NotenHalbjahr.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"

#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

namespace gm = globalsModule;

class Untouched;

namespace {

// The unusual forms of a valid file, made from the writer's plain sample. `first` is the
// number of lines before the student lines.
struct Variant {
    const char* name;
    std::function<QByteArray(const QByteArray& plain, int first)> make;
};

QList<QByteArray> linesOf(const QByteArray& b)
{
    QList<QByteArray> l = b.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}
QByteArray joined(const QList<QByteArray>& l) { return l.join('\n') + '\n'; }

const std::vector<Variant> kVariants {
    { "CRLF", [](const QByteArray& b, int) { return QByteArray(b).replace("\n", "\r\n"); } },
    // a blank after the first value of every student field that holds one
    { "PaddedCells",
        [](const QByteArray& b, int first) {
            QList<QByteArray> l = linesOf(b);
            for (int i = first; i < l.size(); ++i) {
                QList<QByteArray> f = l[i].split(';');
                for (int k = 1; k < f.size(); ++k)
                    if (!f[k].isEmpty())
                        f[k] += ' ';
                l[i] = f.join(';');
            }
            return joined(l);
        } },
    // the empty fields at the end of each student line left out
    { "ShortLines",
        [](const QByteArray& b, int first) {
            QList<QByteArray> l = linesOf(b);
            for (int i = first; i < l.size(); ++i)
                while (l[i].endsWith(';'))
                    l[i].chop(1);
            return joined(l);
        } },
    // a field more than the writer knows, in the first line and in every student line
    { "ExtraFields",
        [](const QByteArray& b, int first) {
            QList<QByteArray> l = linesOf(b);
            l[0] += ";Extra";
            for (int i = first; i < l.size(); ++i)
                l[i] += ";Notiz";
            return joined(l);
        } },
    // a line with data but no name after the students
    { "NamelessLineWithData",
        [](const QByteArray& b, int) {
            QList<QByteArray> l = linesOf(b);
            QList<QByteArray> f = l.last().split(';');
            f[0].clear();
            l << f.join(';');
            return joined(l);
        } },
    { "EmptyLastField",
        [](const QByteArray& b, int) {
            QList<QByteArray> l = linesOf(b);
            for (QByteArray& x : l)
                x += ';';
            return joined(l);
        } },
};

struct Writer {
    const char* name;
    QString file; // relative to the program folder
    QByteArray plain;
    int first; // lines before the student lines
    // Opens the window on the file (dialogs answered quietly) and saves it untouched.
    // `saveDialog`: the save shows its save dialog (false where the writer names what it
    // cannot write and refuses before it).
    std::function<void(Untouched&, const QString& abs, ScriptedDialogs& d, bool saveDialog)> openAndSave;
    // A course list: each field as the reader took it (trimmed), written in the platform form.
    std::function<QByteArray(const QByteArray&)> written = {};
    QSet<QString> refusesBeforeTheDialog = {};
};

struct Row {
    Writer w;
    Variant v;
    std::string name;
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

} // namespace

class Untouched : public OtherCourseTest, public ::testing::WithParamInterface<Row>
{
public:
    // The windows go, as a new open of the list finds none of them.
    static void closeAll()
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        delete KursDaten::existing();
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!qobject_cast<QMenu*>(w) && w->isVisible() && !w->parentWidget())
                windows << w;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

namespace {

template <class W> W* shown()
{
    W* w = W::instance();
    w->show();
    QApplication::processEvents();
    return w;
}

// The window opened on a list file, as a found list opens it.
template <class W> W* shownOn(const QString& file)
{
    W* w = W::instanceWith(file);
    w->show();
    QApplication::processEvents();
    return w;
}

template <class W> void reportSave(Untouched&, const QString& abs, ScriptedDialogs& d, bool saveDialog)
{
    CurrentCourse::leeren();
    W* w = shownOn<W>(abs);
    if (saveDialog)
        d.saveFile(abs, "Sichern Sie die Datei");
    w->Sichern();
}

QByteArray students(int fields, int count)
{
    const char* names[] = { "Adam, Eva", "Berg, Ann" };
    QByteArray out;
    for (int s = 0; s < count; ++s) {
        QList<QByteArray> f(fields);
        f[0] = names[s];
        f[1] = "9a";
        f[2] = "x";
        f[10] = QByteArray::number(10 + s);
        f[11] = "2";
        out += f.join(';') + '\n';
    }
    return out;
}

// A plain course list is written in UTF-8 with the platform line end after every line, each
// field as the reader took it (trimmed); a report window writes `width` fields per student
// line (padded with empty ones, empty ones beyond it left out).
QByteArray courseListWritten(const QByteArray& b, int width)
{
    QList<QByteArray> l = linesOf(QByteArray(b).replace("\r\n", "\n"));
    for (int i = 0; i < l.size(); ++i) {
        QList<QByteArray> f = l[i].split(';');
        for (QByteArray& c : f)
            c = c.trimmed();
        if (i > 0 && width > 0) {
            while (f.size() > width && f.last().isEmpty())
                f.removeLast();
            while (f.size() < width)
                f << QByteArray();
        }
        l[i] = f.join(';');
    }
    return joined(l);
}
std::function<QByteArray(const QByteArray&)> courseList(int width)
{
    return [width](const QByteArray& b) { return courseListWritten(b, width); };
}

std::vector<Writer> writers()
{
    const QByteArray seki = "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH\n" + students(28, 2);
    const QByteArray stud = "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH\n" + students(30, 2);
    const QByteArray vs = "Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH\n" + students(30, 2);
    std::vector<Writer> w {
        { "SekiCourseList", "Kurse/092-K Deu 1 (Xy).txt", seki, 1, reportSave<NotenSEKI>, courseList(28), { "NamelessLineWithData" } },
        { "StudienstufeCourseList", "Kurse/S1-K Bio 2 (Xy).txt", stud, 1, reportSave<NotenStudienst>, courseList(30), { "NamelessLineWithData" } },
        { "VorstufeCourseList", "Kurse/VS1-G Mat 1 (Abc).txt", vs, 1, reportSave<NotenVorstufe>, courseList(30), { "NamelessLineWithData" } },
        { "EditorCourseList", "Kurse/092-K Deu 1 (Xy).txt", seki, 1,
            [](Untouched&, const QString& abs, ScriptedDialogs& d, bool saveDialog) {
                if (!gm::LeseDaten("UTF-8", abs))
                    return;
                KursDaten* k = shown<KursDaten>();
                if (saveDialog)
                    d.saveFile(abs);
                k->sichern();
            },
            courseList(0), { "NamelessLineWithData" } },
        { "ClassTestList", "Arbeiten/A1-Liste.txt",
            "StS;081;K;Mathematik 1;Herr Xy;1;P\nA1;A2;;;;;;;;\n10;10;;;;;;;;\n85;70;55;40;25;10;\n"
            "Adam, Eva;9;9;;;;;;;;;18;E1 \nBerg, Jan;5;4;;;;;;;;;9;E4-\n",
            4,
            [](Untouched&, const QString& abs, ScriptedDialogs& d, bool saveDialog) {
                NoteArbeit::vergessen();
                d.message("Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?", "Laden");
                d.openFile(abs, "Wählen Sie eine Liste mit einer Arbeit");
                NoteArbeit* w = shown<NoteArbeit>();
                if (saveDialog)
                    d.saveFile(abs);
                w->Sichern();
            } },
        { "HalfYearList", "Halbjahr/H-Liste.txt",
            "Gy;082;K;Mathematik 1;Herr Xy;N\nKA 1(s);mdl;;;;;;;;;;;;\n50;50;;;;;;;;;;;;\n"
            "Adam, Eva;2;3;;;;;;;;;;;;\nBerg, Jan;1;2;;;;;;;;;;;;\n",
            3,
            [](Untouched& t, const QString& abs, ScriptedDialogs& d, bool) {
                gm::PfadHj = QDir::toNativeSeparators(t.path("Halbjahr"));
                d.message("Soll eine Halbjahresliste geladen oder eine neu erstellt werden?", "Laden");
                d.openFile(abs, "Wählen Sie eine Datei");
                NotenHalbjahr* w = shown<NotenHalbjahr>();
                QTest::mouseClick(w->ui.exportButton, Qt::LeftButton);
            } },
        { "SekIExamList", "Pruefungen/Pr-Liste.txt",
            "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr\nAbel, Anna;;;2;;;3;2;;2;MSA;;;;;;;\n"
            "Berg, Ben;;;4;;;4;4;;4;ESA;;;;;;;\n",
            1,
            [](Untouched& t, const QString& abs, ScriptedDialogs& d, bool saveDialog) {
                QDir().mkpath(t.path("PoP-Themen"));
                gm::PfadPruefnoten = t.path("Pruefungen");
                gm::PfadPoP = t.path("PoP-Themen");
                gm::PfadNoten = t.dir();
                CurrentCourse::leeren(true);
                NotenPrufungenSEKI* w = shownOn<NotenPrufungenSEKI>(abs);
                if (saveDialog)
                    d.saveFile(abs, "Sichern Sie die Noten");
                w->Sichern();
            } },
        { "WrittenAbiturList", "Abitur/schrAbi-Bio.txt",
            "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n"
            "1234:Berg, Ben(m);10;11;;;;;;;;;;;;;;;;;;;;Biologie gA Genetik\n"
            "12:Muster, Anna(w);11;12;+1;;12;4;5;6;;;;;;;;;;;;;;Biologie gA Ökologie;-1\n",
            1,
            [](Untouched& t, const QString& abs, ScriptedDialogs& d, bool saveDialog) {
                Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
                gm::PfadAbitur = t.path("Abitur");
                gm::start = false;
                t.copyFixture("exams/Abituraufgaben 2025.txt", "Abitur/Abituraufgaben 2025.txt");
                CurrentCourse::leeren(false);
                NotenschrAbitur* w = shownOn<NotenschrAbitur>(abs);
                if (saveDialog)
                    d.saveFile(abs, "Sichern Sie die Prüfungsnoten");
                w->Sichern();
            } },
    };
    return w;
}

std::vector<Row> rows()
{
    std::vector<Row> r;
    for (const Writer& w : writers())
        for (const Variant& v : kVariants)
            r.push_back({ w, v, std::string(w.name) + "_" + v.name });
    return r;
}

} // namespace

TEST_P(Untouched, IsWrittenAsReadOrTheWindowSaysWhatChanged)
{
    const Row& r = GetParam();
    gm::PfadNoten = path("Kurse");
    gm::PfadNotenSEKII = path("Kurse");
    QDir().mkpath(path("Kurse"));
    // The sample as this writer writes it (values it derives, such as a header field it
    // computes, are its own); the unusual form is made from that.
    const QString abs = writeFile(r.w.file, r.w.plain);
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        r.w.openAndSave(*this, abs, d, true);
    }
    closeAll();
    const QByteArray base = readFile(r.w.file);
    ASSERT_EQ(base, [&] {
        writeFile(r.w.file, base);
        ScriptedDialogs d;
        d.allowAnyMessage();
        r.w.openAndSave(*this, abs, d, true);
        closeAll();
        return readFile(r.w.file);
    }()) << "the plain sample is written as read";

    const QByteArray before = r.v.make(base, r.w.first);
    writeFile(r.w.file, before);
    ScriptedDialogs d;
    d.allowAnyMessage();
    r.w.openAndSave(*this, abs, d, !r.w.refusesBeforeTheDialog.contains(QString::fromUtf8(r.v.name)));
    const QByteArray after = readFile(r.w.file);
    if (after == before)
        return;
    // What the format says a save writes: the platform line end, and for a course list each
    // field as the reader took it (trimmed).
    if (r.w.written && (after == QByteArray(before).replace("\r\n", "\n") || after == r.w.written(before)))
        return;
    // Anything else is named to the teacher.
    EXPECT_FALSE(d.messages().isEmpty())
        << "changed without a word:\n--- read\n" << before.toStdString() << "--- written\n"
        << after.toStdString() << "--- transcript: " << d.transcript.join(" / ").toStdString();
}

// The writer's plain sample, opened and saved untouched, is written byte for byte as read: no
// field a save derives is written where the file held none (a level nobody typed).
class UntouchedSample : public Untouched
{
};

TEST_P(UntouchedSample, IsWrittenByteForByte)
{
    const Row& r = GetParam();
    gm::PfadNoten = path("Kurse");
    gm::PfadNotenSEKII = path("Kurse");
    QDir().mkpath(path("Kurse"));
    const QString abs = writeFile(r.w.file, r.w.plain);
    ScriptedDialogs d;
    d.allowAnyMessage();
    r.w.openAndSave(*this, abs, d, true);
    EXPECT_EQ(QString::fromUtf8(readFile(r.w.file)).toStdString(), QString::fromUtf8(r.w.plain).toStdString())
        << d.transcript.join(" / ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Writers, UntouchedSample, ::testing::ValuesIn([] {
    std::vector<Row> r;
    for (const Writer& w : writers())
        r.push_back({ w, kVariants.front(), w.name });
    return r;
}()),
    [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

// The preferences file keeps what it holds when nothing changed: an unknown key, its place,
// CRLF line ends.
class UntouchedPreferences : public OtherCourseTest
{
};

TEST_F(UntouchedPreferences, FileIsWrittenAsRead)
{
    auto loadAndWrite = [] {
        Preferences::resetPrefsState();
        ScriptedDialogs d;
        d.allowAnyMessage();
        Preferences::loadPrefs();
        return Preferences::writePrefsNow();
    };
    writeFile("Zelmarant.pref", "#Schuljahr 2025/2026\n");
    ASSERT_TRUE(loadAndWrite());
    QList<QByteArray> lines = readFile("Zelmarant.pref").split('\n');
    ASSERT_GT(lines.size(), 2);
    lines.insert(1, "#Unbekannt  etwas mit Blanks ");
    const QByteArray before = lines.join("\r\n");
    writeFile("Zelmarant.pref", before);
    ASSERT_TRUE(loadAndWrite());
    EXPECT_EQ(QString::fromUtf8(readFile("Zelmarant.pref")).toStdString(), QString::fromUtf8(before).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Writers, Untouched, ::testing::ValuesIn(rows()),
    [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });
