// Every list writer on a file that holds values the window does not show (a field after the
// window's last column, a header field it has no control for, a name's addition, a task the
// grid hides, corner values it completes): one visible cell edited as the teacher does and
// saved. The file then differs from what was read in that cell alone (and what the format
// derives from it); every other field is as read, byte for byte.
#include "support/OtherCourse.h"

#include "absences/FehlzeitenEingabe.h"
#include "classtests/NoteArbeit.h"
#include "competencies/KompLibo.h"
#include "competencies/Kompetenzen.h"
#include "controls/AutoButton.h"
#include "controls/RemarkEditor.h"
#include "controls/RemarkFiles.h"
#include "courses/KursDaten.h"
#include "exams/NotenPrufungenSEKI.h"
#include "exams/NotenschrAbitur.h"
#include "halfyear/NotenHalbjahr.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"
#include "support/GridInput.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace gm = globalsModule;


namespace {

struct Writer {
    const char* name;
    QString file; // relative to the program folder
    QByteArray before;
    // Opens the window on the file as the program does, edits one visible cell and saves.
    std::function<void(OtherCourseTest&, const QString& abs)> editAndSave;
    QByteArray after; // the file as it must be written
};

void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }

QList<QByteArray> linesOf(const QByteArray& b) { return b.split('\n'); }

// The lines that differ, each as read and as written.
std::string differences(const QByteArray& want, const QByteArray& got)
{
    const QList<QByteArray> a = linesOf(want), b = linesOf(got);
    std::string out;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            out += "line " + std::to_string(i + 1) + ":\n  want \"" + a.value(i).toStdString()
                + "\"\n  got  \"" + b.value(i).toStdString() + "\"\n";
    return out;
}

template <class W> W* shown()
{
    W* w = W::instance();
    w->show();
    QApplication::processEvents();
    return w;
}

using othercourse::shownOn;

// The course list loaded as the start window loads it; a report window opened on it.
void load(const QString& abs)
{
    ScriptedDialogs quiet;
    ASSERT_TRUE(gm::LeseDaten("UTF-8", abs));
}

template <class W> void reportWindowTypes(const QString& abs, int col, const QString& typed)
{
    load(abs);
    W* w = shown<W>();
    typeInto(w->ui.Listb, 0, col, typed);
    keyIntoGrid(w->ui.Listb, Qt::Key_Tab);
    QApplication::processEvents();
    ScriptedDialogs d;
    d.saveFile(abs, "Sichern Sie die Datei");
    EXPECT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
}

void typeAndReturn(Grid* g, int row, int col, const QString& typed)
{
    typeInto(g, row, col, typed);
    keyIntoGrid(g, Qt::Key_Return);
    QApplication::processEvents();
}

// Two students of 28 (SEK I) or 30 fields and a field after them; Berg's name with an addition.
// level: the level field (14) as a Studienstufe list holds it once saved ("" elsewhere).
QByteArray courseStudents(int fields, bool berg = true, const QByteArray& level = {})
{
    QList<QByteArray> a(fields), b(fields);
    a[13] = b[13] = level;
    a[0] = "Adam, Eva";
    a[1] = "9a";
    a[2] = "x";
    b[0] = berg ? "Berg, Ann (Gast)" : "Berg, Ann";
    b[1] = "9a";
    b[2] = "x";
    b[10] = "3";
    a << "Notiz";
    b << "Notiz";
    return a.join(';') + '\n' + b.join(';') + '\n';
}

QByteArray replaced(QByteArray b, const char* from, const char* to)
{
    EXPECT_TRUE(b.contains(from)) << from;
    return b.replace(from, to);
}

const QByteArray kSeki = "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;Lyrik;;-1;HH\n" + courseStudents(28);
const QByteArray kStud = "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH\n"
    + courseStudents(30, true, "2");
const QByteArray kVs = "Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH\n" + courseStudents(30);

std::vector<Writer> writers()
{
    std::vector<Writer> w;
    // The report windows: a grade typed into Adam's row.
    w.push_back({ "SekiCourseList", "Kurse/092-K Deu 1 (Xy).txt", kSeki,
        [](OtherCourseTest&, const QString& abs) { reportWindowTypes<NotenSEKI>(abs, 11, "2"); },
        replaced(kSeki, "Adam, Eva;9a;x;;;;;;;;;;;", "Adam, Eva;9a;x;;;;;;;;;;2;") });
    w.push_back({ "StudienstufeCourseList", "Kurse/S1-K Bio 2 (Xy).txt", kStud,
        [](OtherCourseTest&, const QString& abs) { reportWindowTypes<NotenStudienst>(abs, 9, "14"); },
        replaced(kStud, "Adam, Eva;9a;x;;;;;;;;;", "Adam, Eva;9a;x;;;;;;;;14;") });
    w.push_back({ "VorstufeCourseList", "Kurse/VS1-G Mat 1 (Abc).txt", kVs,
        [](OtherCourseTest&, const QString& abs) { reportWindowTypes<NotenVorstufe>(abs, 2, "1"); },
        replaced(kVs, "Adam, Eva;9a;x;", "Adam, Eva;9a;x;1") });
    // The course editor: only Berg's class changed; his name cell keeps its addition.
    w.push_back({ "CourseEditor", "Kurse/092-K Deu 1 (Xy).txt", kSeki,
        [](OtherCourseTest&, const QString& abs) {
            load(abs);
            KursDaten* k = shown<KursDaten>();
            int row = 0;
            while (row < int(k->ui.nam.size()) && k->ui.nam[row]->text() != "Berg")
                ++row;
            ASSERT_LT(row, int(k->ui.nam.size()));
            k->ui.kls[row]->setFocus();
            k->ui.kls[row]->selectAll();
            QTest::keyClicks(k->ui.kls[row], "9c");
            ScriptedDialogs d;
            d.saveFile(abs);
            EXPECT_TRUE(k->sichern()) << d.transcript.join(" / ").toStdString();
        },
        replaced(kSeki, "Berg, Ann (Gast);9a;", "Berg, Ann (Gast);9c;") });
    // "Stdn speich." of the absence entry: the timetable alone.
    w.push_back({ "AbsenceTimetable", "Kurse/092-K Deu 1 (Xy).txt", kSeki,
        [](OtherCourseTest& t, const QString& abs) {
            load(abs);
            gm::PfadNoten = t.path("Kurse");
            FehlzeitenEingabe* f = nullptr;
            {
                ScriptedDialogs quiet;
                f = shown<FehlzeitenEingabe>();
            }
            f->ui.Stund1->setText("1");
            ScriptedDialogs d;
            d.openFile(abs, "Wählen Sie die Kursliste");
            f->ui.KursdatSpeichern->Action();
            EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
        },
        replaced(kSeki, ";Mo 1/2;", ";Mo 1;") });
    // The class-test list: a task point typed (the row's total and grade, which the points no
    // longer give, go until "Berechnen"); a field after the grade; corner values of every grade,
    // or only of the first five as the file gives them.
    const QByteArray test = "StS;081;K;Mathematik 1;Herr Xy;1;P\nA1;A2;;;;;;;;\n10;10;;;;;;;;\n"
                            "85;70;55;40;25;10;\n"
                            "Adam, Eva;9;9;;;;;;;;;18;E1;Notiz\nBerg, Jan;5;4;;;;;;;;;9;E4-;Notiz\n";
    const QByteArray fiveCorners = replaced(test, "\n85;70;55;40;25;10;\n", "\n85;70;55;40;25;;\n");
    const auto classTest = [](OtherCourseTest&, const QString& abs) {
            NoteArbeit::vergessen();
            NoteArbeit* a = nullptr;
            {
                ScriptedDialogs d;
                d.message("Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?", "Laden");
                d.openFile(abs, "Wählen Sie eine Liste mit einer Arbeit");
                a = shown<NoteArbeit>();
            }
            typeAndReturn(a->ui.ListBox1, 1, 1, "6");
            ScriptedDialogs d;
            d.saveFile(abs);
            EXPECT_TRUE(a->Sichern()) << d.transcript.join(" / ").toStdString();
    };
    w.push_back({ "ClassTestList", "Arbeiten/A1-Liste.txt", test, classTest,
        replaced(test, "Berg, Jan;5;4;;;;;;;;;9;E4-;", "Berg, Jan;6;4;;;;;;;;;;;") });
    w.push_back({ "ClassTestFiveCornerValues", "Arbeiten/A1-Liste.txt", fiveCorners, classTest,
        replaced(fiveCorners, "Berg, Jan;5;4;;;;;;;;;9;E4-;", "Berg, Jan;6;4;;;;;;;;;;;") });
    // The half-year list: a grade typed; a field after the last column.
    const QByteArray half = "Gy;082;K;Mathematik 1;Herr Xy;N\nKA 1(s);mdl;;;;;;;;;;;;\n50;50;;;;;;;;;;;;\n"
                            "Adam, Eva;2;3;;;;;;;;;;;;;Notiz\nBerg, Jan;1;2;;;;;;;;;;;;;Notiz\n";
    w.push_back({ "HalfYearList", "Halbjahr/H-Liste.txt", half,
        [](OtherCourseTest& t, const QString& abs) {
            gm::PfadHj = QDir::toNativeSeparators(t.path("Halbjahr"));
            NotenHalbjahr* h = nullptr;
            {
                ScriptedDialogs d;
                d.message("Soll eine Halbjahresliste geladen oder eine neu erstellt werden?", "Laden");
                d.openFile(abs, "Wählen Sie eine Datei");
                h = shown<NotenHalbjahr>();
            }
            typeAndReturn(h->ui.ListBox1, 0, 1, "1");
            ScriptedDialogs d;
            QTest::mouseClick(h->ui.exportButton, Qt::LeftButton);
            EXPECT_TRUE(h->sicher()) << d.transcript.join(" / ").toStdString();
        },
        replaced(half, "Adam, Eva;2;3;", "Adam, Eva;1;3;") });
    // The SEK I exam list: an oral grade typed; a field after the last one it knows.
    const QByteArray exam = "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr\nAbel, Anna;;;2;;;3;2;;2;MSA;;;;;;;;Notiz\n"
                            "Berg, Ben;;;4;;;4;4;;4;ESA;;;;;;;;Notiz\n";
    w.push_back({ "SekIExamList", "Pruefungen/Pr-Liste.txt", exam,
        [](OtherCourseTest& t, const QString& abs) {
            QDir().mkpath(t.path("PoP-Themen"));
            gm::PfadPruefnoten = t.path("Pruefungen");
            gm::PfadPoP = t.path("PoP-Themen");
            gm::PfadNoten = t.dir();
            NotenPrufungenSEKI* e = nullptr;
            {
                ScriptedDialogs quiet;
                e = shownOn<NotenPrufungenSEKI>(abs);
            }
            typeAndReturn(e->ui.Listb, 1, NotenPrufungenSEKI::ColOral, "3");
            ScriptedDialogs d;
            d.saveFile(abs, "Sichern Sie die Noten");
            EXPECT_TRUE(e->Sichern()) << d.transcript.join(" / ").toStdString();
        },
        replaced(exam, "Berg, Ben;;;4;;;4;", "Berg, Ben;;;4;;;3;") });
    // The written Abitur: the task each pupil wrote is in the hidden column; Celik ticked for
    // the chosen task, the others keep theirs.
    const QByteArray abi = "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n"
                           "1234:Berg, Ben(m);10;11;;;;;;;;;;;;;;;;;;;;Biologie gA Genetik\n"
                           "12:Celik, Can(m);11;12;;;;;;;;;;;;;;;;;;;;\n"
                           "13:Muster, Anna(w);11;12;+1;;12;4;5;6;;;;;;;;;;;;;;Biologie gA Ökologie;-1\n";
    const auto openAbitur = [](OtherCourseTest& t, const QString& abs) {
        Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
        gm::PfadAbitur = t.path("Abitur");
        gm::start = false;
        t.copyFixture("exams/Abituraufgaben 2025.txt", "Abitur/Abituraufgaben 2025.txt");
        CurrentCourse::leeren(false);
        ScriptedDialogs quiet;
        return shownOn<NotenschrAbitur>(abs);
    };
    const auto saveAbitur = [](NotenschrAbitur* a, const QString& abs) {
        ScriptedDialogs d;
        d.saveFile(abs, "Sichern Sie die Prüfungsnoten");
        EXPECT_TRUE(a->Sichern()) << d.transcript.join(" / ").toStdString();
    };
    w.push_back({ "WrittenAbiturMarking", "Abitur/schrAbi-Bio.txt", abi,
        [=](OtherCourseTest& t, const QString& abs) {
            NotenschrAbitur* a = openAbitur(t, abs);
            typeAndReturn(a->ui.Listb, 1, NotenschrAbitur::ColRef, "8");
            saveAbitur(a, abs);
        },
        replaced(abi, "12:Celik, Can(m);11;12;", "12:Celik, Can(m);8;12;") });
    w.push_back({ "WrittenAbiturTick", "Abitur/schrAbi-Bio.txt", abi,
        [=](OtherCourseTest& t, const QString& abs) {
            NotenschrAbitur* a = openAbitur(t, abs);
            clickGridCell(a->ui.Listb, 1, NotenschrAbitur::ColA);
            QApplication::processEvents();
            ASSERT_EQ(a->ui.Listb->Cell(1, NotenschrAbitur::ColAufg), "Biologie gA Genetik") << "the chosen task";
            saveAbitur(a, abs);
        },
        replaced(abi, "12:Celik, Can(m);11;12;;;;;;;;;;;;;;;;;;;;\n",
            "12:Celik, Can(m);11;12;;;;;;;;;;;;;;;;;;;;Biologie gA Genetik\n") });
    // A German list: a marking typed; the pupil who names a task of his own keeps it.
    const QByteArray deu = "GK;Deutsch;2;Frau Za;Deu;;;gA;Gymnasium Nord;D2;sAbi\n"
                           "41:Cohn, Cem(m);;;;;;;;;;;;;;;;;;;;;;Deutsch gA Interpretation\n"
                           "42:Dahl, Dora(w);;;;;;;;;;;;;;;;;;;;;;Deutsch gA Erörterung\n";
    w.push_back({ "WrittenAbiturGermanList", "Abitur/schrAbi-Deu.txt", deu,
        [=](OtherCourseTest& t, const QString& abs) {
            NotenschrAbitur* a = openAbitur(t, abs);
            typeAndReturn(a->ui.Listb, 0, NotenschrAbitur::ColRef, "8");
            saveAbitur(a, abs);
        },
        replaced(deu, "41:Cohn, Cem(m);;", "41:Cohn, Cem(m);8;") });
    // The competency levels of a student: one level clicked; the levels of a group the grid
    // does not list (the fourth) and the remark stay.
    const QByteArray levels = "20000000;00000000;00000000;33330000;eine Bemerkung\n";
    w.push_back({ "CompetencyLevels", "Listen/Komp-071 Deu (Xy)/KompFueb Deu/KompFueb vanBeispielAnnaM.txt", levels,
        [](OtherCourseTest& t, const QString& abs) {
            for (const char* g : { "KompetenzenFueb.txt", "KompetenzIVK.txt", "KompetenzDeutsch.txt" })
                t.copyFixture(QString("competencies/Kompetenzraster/") + g, QString("Kompetenzraster/") + g);
            QDir().mkpath(t.path("Listen/SEKI"));
            gm::PfadNoten = t.path("Listen/SEKI");
            const QString list = t.copyFixture("competencies/071-WP2 Deu 01 (Xy).txt", "Listen/SEKI/071-WP2 Deu 01 (Xy).txt");
            Kompetenzen* k = nullptr;
            {
                ScriptedDialogs d;
                d.openFile(list, "Kursliste");
                k = shown<Kompetenzen>();
            }
            ASSERT_EQ(k->ui.SchuelerList->Cell(1, 1), "Anna M.");
            k->ui.SchuelerList->clearSelection();
            k->ui.SchuelerList->selectRow(1);
            QApplication::processEvents();
            KompLibo* lb = k->ui.Libo[1];
            QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, lb->visualRect(lb->model()->index(1, 1)).center());
            ScriptedDialogs d;
            k->SchSpeichern_Action();
            EXPECT_TRUE(k->sicher()) << d.transcript.join(" / ").toStdString();
            Q_UNUSED(abs);
        },
        "10000000;00000000;00000000;33330000;eine Bemerkung\n" });
    // A remark: a word added at the end; the lines before it as read.
    const QByteArray remark = "  eingerückt\tmit Tab \nzweite Zeile\n";
    w.push_back({ "RemarkFile", "Listen/Anm-091 Deu (Abc)/AnmDeu BergAnnaM.txt", remark,
        [](OtherCourseTest& t, const QString& abs) {
            gm::StufeKurz = "09";
            gm::Hj = 1;
            gm::Fachkurz = "Deu";
            gm::Lehrerkurz = "Abc";
            gm::verschluesseltAnm = false;
            QDir().mkpath(t.path("Listen/SEKI"));
            gm::PfadNoten = t.path("Listen/SEKI");
            RemarkEditor* p = shown<RemarkEditor>();
            p->openNote({ RemarkFiles::Kind::Remark, "Berg, Anna M.", RemarkFiles::Place::current() });
            QTextEdit* e = p->ui.TextArea1;
            e->setFocus();
            e->moveCursor(QTextCursor::End);
            QTest::keyClicks(e, " neu");
            ScriptedDialogs d;
            QTest::mouseClick(p->ui.PushButton1, Qt::LeftButton);
            EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
            Q_UNUSED(abs);
        },
        "  eingerückt\tmit Tab \nzweite Zeile neu\n" });
    return w;
}

} // namespace

class HiddenField : public OtherCourseTest, public ::testing::WithParamInterface<Writer>
{
};

TEST_P(HiddenField, OnlyTheEditedCellChanges)
{
    const Writer& w = GetParam();
    QDir().mkpath(path("Kurse"));
    gm::PfadNoten = path("Kurse");
    gm::PfadNotenSEKII = path("Kurse");
    const QString abs = writeFile(w.file, w.before);
    w.editAndSave(*this, abs);
    if (HasFatalFailure())
        return;
    const QByteArray got = readFile(w.file);
    EXPECT_EQ(got, w.after) << differences(w.after, got);
}

INSTANTIATE_TEST_SUITE_P(Writers, HiddenField, ::testing::ValuesIn(writers()),
    [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });
