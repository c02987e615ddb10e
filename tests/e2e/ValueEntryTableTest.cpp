// Every way a value enters a column, in the whole program: a typed cell or field, an import of
// another list, a field read from a file. Each entry point gets the bad values of its kind; each
// is named to the teacher, and nothing of it is shown, counted or written.
#include "support/OtherCourse.h"

#include "absences/FehlzeitenEingabe.h"
#include "absences/DatenKalender.h"
#include "classtests/Bewertungstext.h"
#include "classtests/NoteArbeit.h"
#include "controls/AutoButton.h"
#include "core/CourseLoad.h"
#include "exams/NotenPrufungenSEKI.h"
#include "exams/NotenschrAbitur.h"
#include "halfyear/NotenHalbjahr.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"
#include "support/GridInput.h"

#include <QCheckBox>
#include <map>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTextEdit>

namespace gm = globalsModule;

class ValueEntry;

namespace {

enum class Kind { Grade, Points, TaskPoints, ExamPoints, Hours, Date, Semester };

// The bad values of a kind. "7,5" is a good value where the column takes decimals (task points
// of an exam) and is left out there; the empty field is bad only where a value must stand.
QStringList badValues(Kind k)
{
    QStringList v { "-3", "abc", "1e300", "99999999999", "NaN", QString(5000, u'2') };
    switch (k) {
    case Kind::Grade: v << "7" << "7,5" << "E2"; break;
    case Kind::Points: v << "16" << "7,5" << "E2"; break;
    case Kind::TaskPoints: v << "11" << "E2"; break; // a task with the maximum 10
    case Kind::ExamPoints: v << "30" << "E2"; break; // an area with the maximum 29
    case Kind::Hours: v << "100" << "7,5" << "1.5"; break;
    case Kind::Semester: v << "5" << "7,5" << "E2"; break;
    case Kind::Date: v << "7,5" << "31.02.2025" << "32.01.2025" << "6.13.2025"; break;
    }
    return v;
}

struct Entry {
    const char* name;
    Kind kind;
    QString message; // part of the refusal's text
    // Enters the value; gives what was shown or written afterwards.
    std::function<QString(ValueEntry&, const QString&, ScriptedDialogs&)> enter;
    QString untouched; // what enter gives when the value was not taken
    QStringList only = {}; // the values of this entry, where not all bad values of its kind
};

struct Row {
    Entry e;
    QString value;
    std::string name;
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

using othercourse::shown;

// What Adam's cells s1, S and M (cells 5, 9, 10; columns 7, 11, 12) of the report windows hold
// before a value is entered, so that a refusal that wipes a value shows; and a value of the
// kind the half-year import's other oral column brings, the mean of the cells it takes.
struct Filled {
    QString s1, S, M;
    QString oral, mean;
    QString year = {}, exam = {}, total = {}; // cells 23 to 25 of a course with exams
};
const Filled kGrades { "2", "3", "4", "1", "1 " };
const Filled kPoints { "9", "10", "11", "13", "13" };
const Filled kGradesWithExam { "2", "3", "4", "1", "1 ", "2", "3", "2" };

QString twoStudents(int fields, const Filled& f = {})
{
    QStringList a(fields), b(fields);
    a[0] = "Adam, Eva";
    a[1] = "9a";
    a[6] = f.s1;
    a[10] = f.S;
    a[11] = f.M;
    a[25] = f.year;
    a[26] = f.exam;
    a[27] = f.total;
    b[0] = "Berg, Ann";
    b[1] = "9a";
    return a.join(';') + "\n" + b.join(';') + "\n";
}

const char* kSekiHeader = "Gy;1;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH";
const char* kSeki10Header = "Gy;2;Klasse 10;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH";
const char* kStudHeader = "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH";
const char* kVsHeader = "Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH";

} // namespace

class ValueEntry : public OtherCourseTest, public ::testing::WithParamInterface<Row>
{
public:
    template <class W> W* report(const char* name, const char* header, int fields, const Filled& filled)
    {
        QDir().mkpath(path("Kurse"));
        gm::PfadNoten = path("Kurse");
        gm::PfadNotenSEKII = path("Kurse");
        gm::PfadHj = path("Kurse");
        const QString f = writeFile(QString("Kurse/") + name, (QString(header) + "\n" + twoStudents(fields, filled)).toUtf8());
        return othercourse::openWith<W>(f, true);
    }
    QString rowsAfter(int n)
    {
        QStringList out;
        for (const auto& r : gm::TermineDB.query("SELECT TerminText, TerminDat1, TerminDat2 FROM Termine ORDER BY rowid")) {
            QStringList f;
            for (const QVariant& v : r)
                f << v.toString();
            out << f.join('|');
        }
        return out.mid(n).join(", ");
    }
};

namespace {

// A typed cell of a report window (s1, or the cell col): refused as it is left, the cell
// keeps what it held.
template <class W> Entry typedCell(const char* name, Kind k, const char* list, const char* header, int fields,
    const Filled& f, int col = 5, const QString& held = {})
{
    return { name, k, "Ungültige Eingabe",
        [=](ValueEntry& t, const QString& v, ScriptedDialogs&) {
            W* w = t.report<W>(list, header, fields, f);
            typeInto(w->ui.Listb, 0, col, v);
            if (::testing::Test::HasFatalFailure())
                return QString("no editor");
            w->ui.Listb->commitEdit();
            QApplication::processEvents();
            return w->ui.Listb->text(0, col);
        },
        held.isNull() ? f.s1 : held };
}

// The SEK I exam list's grade (field 8) imported into the exam column of a course with exams.
Entry sekiExamImport()
{
    return { "SekiExamListImport", Kind::Grade, "Ungültige Eingabe",
        [](ValueEntry& t, const QString& v, ScriptedDialogs& d) {
            NotenSEKI* w = t.report<NotenSEKI>("101-K Deu 1 (Xy).txt", kSeki10Header, 28, kGradesWithExam);
            const QString f = t.writeFile("Kurse/Pr-101-K Deu 1 (Xy).txt",
                ("Gy;10;K;Deutsch 1;Frau X;Pr\nAdam, Eva;;;;;;;" + v + ";\n").toUtf8());
            d.openFile(f, "Wählen Sie die Datei mit den Prüfungsnoten");
            w->impor2_Action();
            return w->ui.Listb->text(0, 24);
        },
        "3" };
}

// A half-year list with the value in its written column and its first oral column, imported
// into a report window: the student named, no cell and no mean from it; the mean M is that of
// the second oral column alone, s1 and S keep what they held.
// The list's bad value is not taken: "schr 1" keeps its value, and S is the mean of the written
// cells as they then stand (sKept, that value alone).
template <class W> Entry halfYearImport(const char* name, Kind k, const char* list, const char* header, int fields,
    const Filled& f, const char* sKept)
{
    return { name, k, "Fehlerhafte Note bei Adam, Eva",
        [=](ValueEntry& t, const QString& v, ScriptedDialogs& d) {
            W* w = t.report<W>(list, header, fields, f);
            const QString file = t.writeFile("Kurse/H-list.txt",
                ("Gy;091;K;Liste;Frau X;0\nA (s);B;C\n100;50;50\nAdam, Eva;" + v + ";" + v + ";" + f.oral + "\n").toUtf8());
            d.openFile(file, "Wählen Sie die Datei mit den Halbjahresnoten");
            d.message("Wollen Sie die Halbjahresnoten wirklich laden?", "Laden");
            w->impor1_Action();
            return w->ui.Listb->text(0, 5) + "|" + w->ui.Listb->text(0, 9) + "|" + w->ui.Listb->text(0, 10);
        },
        f.s1 + "|" + sKept + "|" + f.mean };
}

// A class-test list under the header: one task with the maximum 10, and Adam's 5 points
// graded as `grade`.
QByteArray gradedTestList(const QString& header, const QString& grade)
{
    QStringList cells(13);
    cells[0] = "Adam, Eva";
    cells[1] = "5";
    cells[11] = "5";
    cells[12] = grade;
    return (header + "\nA1;;;;;;;;;\n10;;;;;;;;;\n1;2;3;4;5;6;\n" + cells.join(';') + "\n").toUtf8();
}

// A class-test list whose grade is the value, imported into the first written column.
template <class W> Entry classTestImport(const char* name, Kind k, const char* list, const char* header, int fields, const Filled& f)
{
    return { name, k, "Ungültige Eingabe",
        [=](ValueEntry& t, const QString& v, ScriptedDialogs& d) {
            W* w = t.report<W>(list, header, fields, f);
            const QString f = t.writeFile("Kurse/A1-list.txt", gradedTestList("Gy;091;K;Liste;Frau X;0;N", v));
            d.openFile(f, "Wählen Sie die Klausurdatei mit den Noten");
            w->ui.Check[0]->setChecked(true);
            w->BevelButton1_Action();
            return w->ui.Listb->text(0, 5);
        },
        f.s1 };
}

// Types into a cell that starts filled and leaves it with Tab; gives the cell's text.
QString typedOver(Grid* g, int row, int col, const QString& v)
{
    typeInto(g, row, col, v);
    if (::testing::Test::HasFatalFailure())
        return QString("no editor");
    keyIntoGrid(g, Qt::Key_Tab);
    QApplication::processEvents();
    return g->Cell(row, col);
}

// The class-test window on the test list f, as its opening question's "Laden" loads it.
NoteArbeit* classTestWindow(ScriptedDialogs& d, const QString& f)
{
    NoteArbeit::vergessen();
    d.message("Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?", "Laden");
    d.openFile(f, "Wählen Sie eine Liste mit einer Arbeit");
    return shown<NoteArbeit>();
}

// The half-year window on a grades list of Adam and Berg: written test and oral mark, 50:50.
NotenHalbjahr* halfYearWindow(ValueEntry& t, ScriptedDialogs& d)
{
    const QString f = t.writeFile("Halbjahr/H-Liste.txt",
        "Gy;092;K;Mathematik 1;Herr Xy;N\nKA 1(s);mdl;;;;;;;;;;;;\n50;50;;;;;;;;;;;;\n"
        "Adam, Eva;2;3;;;;;;;;;;;;\nBerg, Jan;1;2;;;;;;;;;;;;\n");
    gm::PfadHj = QDir::toNativeSeparators(t.path("Halbjahr"));
    d.message("Soll eine Halbjahresliste geladen oder eine neu erstellt werden?", "Laden");
    d.openFile(f, "Wählen Sie eine Datei");
    return shown<NotenHalbjahr>();
}

NotenschrAbitur* writtenAbitur(ValueEntry& t)
{
    Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    gm::PfadAbitur = t.path("Abitur");
    gm::start = false;
    t.copyFixture("exams/Abituraufgaben 2025.txt", "Abitur/Abituraufgaben 2025.txt");
    CurrentCourse::leeren(false);
    return othercourse::shownOn<NotenschrAbitur>(t.copyFixture("exams/schrAbi-Bio.txt", "Abitur/schrAbi-Bio.txt"));
}

// A marking or sub-task cell of the written Abitur typed over "8": refused as it is left, the
// cell keeps its "8".
Entry abiturTyped(const char* name, int col, const QStringList& values)
{
    return { name, Kind::Points, "Ungültige Eingabe",
        [col](ValueEntry& t, const QString& v, ScriptedDialogs&) {
            NotenschrAbitur* w = writtenAbitur(t);
            w->ui.Listb->setCell(0, col, "8");
            return typedOver(w->ui.Listb, 0, col, v);
        },
        "8", values };
}

std::vector<Entry> entries()
{
    std::vector<Entry> e {
        typedCell<NotenSEKI>("SekiTypedGrade", Kind::Grade, "091-K Deu 1 (Xy).txt", kSekiHeader, 28, kGrades),
        typedCell<NotenStudienst>("StudienstufeTypedPoints", Kind::Points, "S1-K Bio 2 (Xy).txt", kStudHeader, 30, kPoints),
        typedCell<NotenVorstufe>("VorstufeTypedPoints", Kind::Points, "VS1-G Mat 1 (Abc).txt", kVsHeader, 30, kPoints),
        halfYearImport<NotenSEKI>("SekiHalfYearImport", Kind::Grade, "091-K Deu 1 (Xy).txt", kSekiHeader, 28, kGrades, "2 "),
        halfYearImport<NotenStudienst>("StudienstufeHalfYearImport", Kind::Points, "S1-K Bio 2 (Xy).txt", kStudHeader, 30, kPoints, "9"),
        halfYearImport<NotenVorstufe>("VorstufeHalfYearImport", Kind::Points, "VS1-G Mat 1 (Abc).txt", kVsHeader, 30, kPoints, "9"),
        classTestImport<NotenSEKI>("SekiClassTestImport", Kind::Grade, "091-K Deu 1 (Xy).txt", kSekiHeader, 28, kGrades),
        classTestImport<NotenStudienst>("StudienstufeClassTestImport", Kind::Points, "S1-K Bio 2 (Xy).txt", kStudHeader, 30, kPoints),
        classTestImport<NotenVorstufe>("VorstufeClassTestImport", Kind::Points, "VS1-G Mat 1 (Abc).txt", kVsHeader, 30, kPoints),
        typedCell<NotenSEKI>("SekiTypedTotal", Kind::Grade, "101-K Deu 1 (Xy).txt", kSeki10Header, 28, kGradesWithExam, 25,
            kGradesWithExam.total),
        sekiExamImport(),
    };

    // A class test's list with the value as task points of a task with the maximum 10: "Noten
    // berechnen" gives no total and no grade for the row.
    e.push_back({ "ClassTestListTaskPoints", Kind::TaskPoints, "bei Adam, Eva",
        [](ValueEntry& t, const QString& v, ScriptedDialogs& d) {
            const QString f = t.writeFile("Arbeiten/A1-Wert.txt",
                QString("StS;081;K;M;X;1;P\nA1;A2\n10;10\n85;70;55;40;25;10;\nAdam, Eva;9;%1;;;;;;;;;19;E1+\n").arg(v).toUtf8());
            NoteArbeit* w = classTestWindow(d, f);
            QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
            QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
            return w->ui.ListBox1->Cell(0, 11) + "|" + w->ui.ListBox1->Cell(0, 12);
        },
        "|" });

    // A class test's assessment text whose second task has the value as points.
    e.push_back({ "ClassTestAssessmentText", Kind::TaskPoints, "bei Adam, Eva",
        [](ValueEntry& t, const QString& v, ScriptedDialogs& d) {
            const QString course = t.writeList("Kurse/081-K Mat 1 (Ab).txt",
                "StS;1;Klasse 8;K;1;Mathematik 1;Herr Abel;4;Di 1-4;0;;;;;;;;;", { "Adam, Eva;8a (Ab)" });
            NoteArbeit::vergessen();
            d.message("Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?", "Neue Liste");
            d.openFile(course, "Wählen Sie eine Kursliste");
            NoteArbeit* w = shown<NoteArbeit>();
            w->ui.S[0]->setText("A1");
            w->ui.S[1]->setText("A2");
            w->ui.pz[0]->setText("10");
            w->ui.pz[1]->setText("10");
            w->ui.ListBox1->setCell(0, 1, "9");
            w->ui.ListBox1->setCell(0, 2, "5");
            Bewertungstext::Inhalt text;
            text.punkte[1] = v;
            QDir().mkpath(t.path("Texte"));
            t.writeFile("Texte/Adam_Eva", Bewertungstext::text(text, "\n").toUtf8());
            d.folder(t.path("Texte"));
            w->PushButton2_Action();
            // The refused value never enters: the typed 5 stays and counts.
            return w->ui.ListBox1->Cell(0, 2);
        },
        "5" });

    // A class-test list imported into the half-year window's first column.
    e.push_back({ "HalfYearTestListImport", Kind::Grade, "Fehlerhafte Note bei Adam, Eva",
        [](ValueEntry& t, const QString& v, ScriptedDialogs& d) {
            NotenHalbjahr* w = halfYearWindow(t, d);
            const QString test
                = t.writeFile("Arbeiten/A1-Liste.txt", gradedTestList("Gy;092;K;Mathematik 1;Herr Xy;1;N", v));
            for (QCheckBox* c : w->ui.ImEx)
                c->setChecked(false);
            w->ui.ImEx[0]->setChecked(true);
            d.openFile(test, "Wählen Sie die Datei mit den Noten der Arbeit");
            QTest::mouseClick(w->ui.impor, Qt::LeftButton);
            return w->ui.ListBox1->Cell(0, 1);
        },
        "2" });

    // The Studienstufe list's semester in its header.
    e.push_back({ "StudienstufeHeaderSemester", Kind::Semester, "Die Liste ist fehlerhaft: Das Semester",
        [](ValueEntry& t, const QString& v, ScriptedDialogs&) {
            QString header = kStudHeader;
            header.replace("Gy;1;S1;", "Gy;" + v + ";S1;");
            const QString f = t.writeFile("Kurse/S1-K Bio 2 (Xy).txt", (header + "\n" + twoStudents(30)).toUtf8());
            gm::PfadNotenSEKII = t.path("Kurse");
            NotenStudienst* w = othercourse::openWith<NotenStudienst>(f);
            return QString::number(w->ui.Listb->rowCount());
        },
        "0" });

    // The Vorstufe list's weekly hours in its header ("hours/3").
    e.push_back({ "VorstufeHeaderWeeklyHours", Kind::Hours, "Die Wochenstunden",
        [](ValueEntry& t, const QString& v, ScriptedDialogs&) {
            QString header = kVsHeader;
            header.replace(";4/3;", ";" + v + "/3;");
            const QString f = t.writeFile("Kurse/VS1-G Mat 1 (Abc).txt", (header + "\n" + twoStudents(30)).toUtf8());
            gm::PfadNotenSEKII = t.path("Kurse");
            NotenVorstufe* w = othercourse::openWith<NotenVorstufe>(f);
            return w->ui.Wostu1->text() + "|" + w->ui.Wostu2->text();
        },
        "0|3" });

    // The written Abitur: a sub-task mark of the first examiner, "Gesamtnote aus Teilaufg.".
    e.push_back({ "AbiturSubTaskMark", Kind::Points, "Erstkorrektur: Note 1 bei Berg, Ben falsch.",
        [](ValueEntry& t, const QString& v, ScriptedDialogs&) {
            NotenschrAbitur* w = writtenAbitur(t);
            AbiturGrid* g = w->ui.Listb;
            g->setCell(0, NotenschrAbitur::ColRef, "5");
            g->setCell(0, NotenschrAbitur::ColKorr, "");
            g->setCell(0, 7, v);
            g->setCell(0, 9, "12");
            g->setCell(0, 8, "10");
            g->setCell(0, 10, "10");
            w->ui.Berechne->click();
            return g->Cell(0, NotenschrAbitur::ColRef);
        },
        "5" });

    // The half-year window in grades mode: a typed grade, "Berechnen".
    e.push_back({ "HalfYearGrade", Kind::Grade, "Fehlerhafte Note bei Adam, Eva",
        [](ValueEntry& t, const QString& v, ScriptedDialogs& d) {
            NotenHalbjahr* w = halfYearWindow(t, d);
            typeInto(w->ui.ListBox1, 0, 1, v);
            keyIntoGrid(w->ui.ListBox1, Qt::Key_Return);
            QApplication::processEvents();
            QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
            return w->ui.ListBox1->Cell(0, NotenHalbjahr::Result);
        },
        "" });

    // The SEK I exam window: task points of area I (maximum 29 in the fixture's first list).
    e.push_back({ "SekIExamTaskPoints", Kind::ExamPoints, "Fehler :  Bewertung  Bereich I",
        [](ValueEntry& t, const QString& v, ScriptedDialogs&) {
            QDir().mkpath(t.path("PoP-Themen"));
            gm::PfadPruefnoten = t.path("Pruefungen");
            gm::PfadPoP = t.path("PoP-Themen");
            gm::PfadNoten = t.dir();
            CurrentCourse::leeren(true);
            NotenPrufungenSEKI* w = othercourse::shownOn<NotenPrufungenSEKI>(
                t.copyFixture("exams/Pr-101-WP1 Deu 1 (Xy).txt", "Pruefungen/Pr-101-WP1 Deu 1 (Xy).txt"));
            w->ui.Listb->setCell(0, NotenPrufungenSEKI::ColPoints, v);
            w->ui.BerechneS->click();
            return w->ui.Listb->Cell(0, NotenPrufungenSEKI::ColWritten);
        },
        "E3" });

    // The written Abitur: the first marking combined with the second one.
    e.push_back({ "AbiturCombinedMarking", Kind::Points, "Erstkorrektur: Note bei Berg, Ben falsch.",
        [](ValueEntry& t, const QString& v, ScriptedDialogs&) {
            NotenschrAbitur* w = writtenAbitur(t);
            AbiturGrid* g = w->ui.Listb;
            for (int c = 4; c <= 6; ++c)
                g->setCell(0, c, "alt");
            g->setCell(0, NotenschrAbitur::ColRef, v);
            g->setCell(0, NotenschrAbitur::ColKorr, "10");
            w->ui.Berechne1->click();
            return g->Cell(0, 4) + "|" + g->Cell(0, 5) + "|" + g->Cell(0, 6);
        },
        "alt|alt|alt" });

    // The absence entry: a day's hours as typed, then the click on a student's F cell.
    e.push_back({ "AbsenceDayHours", Kind::Hours, "ist keine ganze Stundenzahl",
        [](ValueEntry& t, const QString& v, ScriptedDialogs&) {
            t.writeList("Kurse/081-K Mat 1 (Ab).txt", "StS;1;Klasse 8;K;1;Mathematik 1;Herr Abel;4;Di 1-4;0;;;;;;;;;",
                { "Adam, Eva;8a (Ab)", "Berg, Jan;8a" });
            {
                ScriptedDialogs quiet;
                quiet.allowAnyMessage();
                gm::LeseDaten("UTF-8", t.path("Kurse/081-K Mat 1 (Ab).txt"));
            }
            FehlzeitenEingabe* w = shown<FehlzeitenEingabe>();
            w->ui.Stunden[2]->setText(v);
            QTest::keyClick(w->ui.Stunden[2], Qt::Key_Return);
            const QString field = w->ui.Stunden[2]->text();
            Grid* g = w->ui.Listb;
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 2 + 3 * 2)).center());
            return field + "|" + g->Cell(0, 2 + 3 * 2);
        },
        "4|4" });

    // The holiday panel: "von" as typed.
    e.push_back({ "HolidayFrom", Kind::Date, "ist kein Datum",
        [](ValueEntry& t, const QString& v, ScriptedDialogs&) {
            DatenKalender* w = shown<DatenKalender>();
            w->ui.NamFerien->setText("Herbstferien");
            w->ui.FerienVon->setText(v);
            w->ui.FerienBIs->setText("17.10.25");
            QTest::mouseClick(w->ui.FerienSpeichern1, Qt::LeftButton);
            return QString::fromUtf8(t.readFile("Ferien.txt")) + "#" + t.rowsAfter(3);
        },
        "#" });

    // The other school-free days' import: a line whose first date is the value.
    e.push_back({ "OtherDaysImport", Kind::Date, "Zeile 2",
        [](ValueEntry& t, const QString& v, ScriptedDialogs& d) {
            t.writeFile("Termine.txt", ("Termine 1. Semester\nKaputt;" + v + ";07.10.2025\n").toUtf8());
            d.openFile(t.path("Termine.txt"));
            DatenKalender* w = shown<DatenKalender>();
            QTest::mouseClick(w->ui.AnderesLaden2, Qt::LeftButton);
            return t.rowsAfter(3);
        },
        "" });

    const QStringList markings { "16", "abc", "99999999999" };
    e.push_back(abiturTyped("AbiturTypedReferent", NotenschrAbitur::ColRef, markings));
    e.push_back(abiturTyped("AbiturTypedKorreferent", NotenschrAbitur::ColKorr, markings));
    e.push_back(abiturTyped("AbiturTypedVorsitz", NotenschrAbitur::ColVorsitz, markings));
    e.push_back(abiturTyped("AbiturTypedSubTask", NotenschrAbitur::ColSub, { "51300", "-4", "abc" }));

    // A class test's task cell (maximum 10) typed over "7": refused, the 7 stays.
    e.push_back({ "ClassTestTypedTaskPoints", Kind::TaskPoints, "nur ganze Bewertungspunkte",
        [](ValueEntry& t, const QString& v, ScriptedDialogs& d) {
            const QString f = t.writeFile("Arbeiten/A1-Wert.txt",
                "StS;081;K;M;X;1;P\nA1;A2\n10;10\n85;70;55;40;25;10;\nAdam, Eva;7;9;;;;;;;;;16;E1\n");
            NoteArbeit* w = classTestWindow(d, f);
            return typedOver(w->ui.ListBox1, 0, 1, v);
        },
        "7", { "1.5", "3.5" } });

    // A class test's first corner value, "Prozente": named, and not read as its leading number.
    e.push_back({ "ClassTestCornerValue", Kind::Points, "Ungültige Eckwerte",
        [](ValueEntry& t, const QString& v, ScriptedDialogs& d) {
            const QString f = t.writeFile("Arbeiten/A1-Wert.txt",
                "StS;081;K;M;X;1;P\nA1;A2\n10;10\n85;70;55;40;25;10;\nAdam, Eva;7;9;;;;;;;;;16;E1\n");
            NoteArbeit* w = classTestWindow(d, f);
            w->ui.E[0]->setText(v);
            QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
            return QString(w->ui.E[0]->text() == "50" ? "read as 50" : "not 50");
        },
        "not 50", { "50abc" } });

    // A class test in task-grade mode, the first task's weight as typed, "Noten berechnen":
    // named, no grade.
    e.push_back({ "ClassTestTaskWeight", Kind::Points, "Ungültige Prozentzahl bei Aufgabe 1",
        [](ValueEntry& t, const QString& v, ScriptedDialogs& d) {
            const QString f = t.writeFile("Arbeiten/A1-Gewicht.txt",
                "Gy;081;K;M;X;1;N\nA1;A2\n50;50\n85;70;55;40;25;10;\nAdam, Eva;2;3;;;;;;;;;;\n");
            NoteArbeit* w = classTestWindow(d, f);
            if (!w->ui.RadioProzent->isChecked())
                return QString("not in task-grade mode");
            w->ui.pz[0]->setText(v);
            QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
            return w->ui.ListBox1->Cell(0, 11).trimmed() + "|" + w->ui.ListBox1->Cell(0, 12).trimmed();
        },
        "|", { "2.5", "50abc" } });

    // The half-year window's percentage of its first column, "Berechnen": named, no result.
    e.push_back({ "HalfYearPercentage", Kind::Points, "Ungültige Prozentzahl bei Spalte 1",
        [](ValueEntry& t, const QString& v, ScriptedDialogs& d) {
            NotenHalbjahr* w = halfYearWindow(t, d);
            w->ui.p[0]->setText(v);
            QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
            return w->ui.ListBox1->Cell(0, NotenHalbjahr::Result) + "|" + w->ui.ListBox1->Cell(1, NotenHalbjahr::Result);
        },
        "|", { "50.5", "150" } });
    return e;
}

// A name for the value in the row's name.
std::string tag(const QString& v)
{
    static const std::map<QString, std::string> names { { "-3", "Negative" }, { "abc", "Abc" },
        { "1e300", "Exponent" }, { "99999999999", "Huge" }, { "NaN", "NaN" }, { "7", "AboveMax" },
        { "16", "AboveMax" }, { "11", "AboveMax" }, { "30", "AboveMax" }, { "100", "AboveMax" },
        { "7,5", "DecimalComma" }, { "1.5", "DecimalPoint" }, { "E2", "LevelLetter" },
        { "31.02.2025", "Feb31" }, { "32.01.2025", "Jan32" }, { "6.13.2025", "Month13" },
        { "51300", "Units51300" }, { "-4", "Minus4" }, { "3.5", "DecimalPoint35" }, { "2.5", "DecimalPoint25" },
        { "50abc", "NumberThenLetters" }, { "50.5", "DecimalPoint505" }, { "150", "Above100" } };
    const auto it = names.find(v);
    return it != names.end() ? it->second : v.size() > 100 ? "5000Chars" : "Other";
}

std::vector<Row> rows()
{
    std::vector<Row> r;
    for (const Entry& e : entries())
        for (const QString& v : e.only.isEmpty() ? badValues(e.kind) : e.only)
            r.push_back({ e, v, std::string(e.name) + "_" + tag(v) });
    return r;
}

QString shownValue(const QString& v) { return v.size() > 20 ? QString("%1 characters").arg(v.size()) : '"' + v + '"'; }

} // namespace

TEST_P(ValueEntry, IsNamedAndNothingOfItIsTaken)
{
    const Row& r = GetParam();
    SCOPED_TRACE(std::string(r.e.name) + " " + shownValue(r.value).toStdString());
    ScriptedDialogs d;
    d.allowAnyMessage();
    const QString seen = r.e.enter(*this, r.value, d);
    EXPECT_TRUE(d.shown(r.e.message)) << "not named: " << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(seen.left(200), r.e.untouched.left(200)) << "taken (shown or written)";
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, ValueEntry, ::testing::ValuesIn(rows()),
    [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });
