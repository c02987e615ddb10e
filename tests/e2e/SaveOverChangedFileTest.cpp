// Two writers of one list file: window A holds the list, then another program (or the course
// editor) changes and saves the file, then A edits and saves. A either keeps the other change
// (it reads the file again and replaces only its own part) or asks before replacing the file:
// "Abbrechen" leaves the other change in the file, "Ersetzen" writes A's edit.
#include "support/OtherCourse.h"

#include "absences/FehlzeitenEingabe.h"
#include "classtests/NoteArbeit.h"
#include "competencies/KompLibo.h"
#include "competencies/Kompetenzen.h"
#include "controls/AutoButton.h"
#include "controls/RemarkEditor.h"
#include "controls/RemarkFiles.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/FileStamp.h"
#include "courses/KursDaten.h"
#include "exams/NotenPrufungenSEKI.h"
#include "exams/NotenschrAbitur.h"
#include "halfyear/NotenHalbjahr.h"
#include "printing/Druckeinstellung.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"
#include "support/GridInput.h"
#include "support/Said.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace gm = globalsModule;

class SaveOver;
class SaveOverFiles;

namespace {

// Who changes the file after A read it.
enum class Other { Program, CourseEditor };

struct Pair {
    const char* name;
    // Opens A on its list; gives the list's path.
    std::function<QString(SaveOver&)> open;
    // Another program's change of the file's text (Other::Program).
    std::function<QByteArray(const QByteArray&)> otherChange;
    // A's edit in the window; the dialogs its save shows before the question (a save dialog,
    // a list chooser); the save, true when it wrote.
    std::function<void(SaveOver&)> edit;
    std::function<void(ScriptedDialogs&, const QString&)> dialogs;
    std::function<bool()> save;
    // The file holds A's edit.
    std::function<bool(const QString&)> holdsEdit;
    Other other = Other::Program;
    // A reads the file again and replaces only its part: no question, both changes stay.
    bool merges = false;
};

void PrintTo(const Pair& p, std::ostream* os) { *os << p.name; }

QString lineOf(const QString& text, const QString& name)
{
    for (const QString& l : text.split(u'\n'))
        if (l.startsWith(name + ";"))
            return l.trimmed();
    return {};
}

QString students(int fields)
{
    QStringList a(fields), b(fields);
    a[0] = "Adam, Eva";
    a[1] = "9a";
    b[0] = "Berg, Ann";
    b[1] = "9a";
    return a.join(';') + "\n" + b.join(';') + "\n";
}

// The other program adds a student at the end of a course list.
QByteArray addsNeumann(const QByteArray& text) { return text + "Neumann, Ida;9a\n"; }

using othercourse::shown;
using othercourse::shownQuietly;
using othercourse::typeAndLeave;

// A window opened on a valid list file: it says nothing.
template <class W> W* openWith(const QString& file) { return othercourse::openWith<W>(file); }

const char* kSekiHeader = "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH";
const char* kStudHeader = "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH";
const char* kVsHeader = "Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH";
const char* kAbsHeader = "Gy;2;Klasse 8;K;0;Deutsch 1;Herr Xyz;4;Do 1/2;3";

const char* kTestList = "StS;081;K;Mathematik 1;Herr Xy;1;P\n"
                        "A1;A2;;;;;;;;\n"
                        "10;10;;;;;;;;\n"
                        "85;70;55;40;25;10;\n"
                        "Adam, Eva;9;9;;;;;;;;;18;E1 \n"
                        "Berg, Jan;5;4;;;;;;;;;9;E4-\n";
const char* kHalfYearList = "Gy;082;K;Mathematik 1;Herr Xy;N\n"
                            "KA 1(s);mdl;;;;;;;;;;;;\n"
                            "50;50;;;;;;;;;;;;\n"
                            "Adam, Eva;2;3;;;;;;;;;;;;\n"
                            "Berg, Jan;1;2;;;;;;;;;;;;\n";
const char* kExamList = "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr\nAbel, Anna;;;2;;;;;;;MSA\n";

} // namespace

class SaveOverFiles : public OtherCourseTest
{
public:

    // A course list in "Kurse" for the report windows.
    QString courseList(const QString& name, const QString& header, int fields)
    {
        QDir().mkpath(path("Kurse"));
        gm::PfadNoten = path("Kurse");
        gm::PfadNotenSEKII = path("Kurse");
        return writeFile("Kurse/" + name, (header + "\n" + students(fields)).toUtf8());
    }

    // The course editor, opened on the list as another window's load leaves it, adds a student
    // and saves over the same file (or into `saveTo`).
    void editorAddsNeumann(const QString& list, QString saveTo = {})
    {
        if (saveTo.isEmpty())
            saveTo = list;
        {
            ScriptedDialogs quiet;
            ASSERT_TRUE(gm::LeseDaten("UTF-8", list));
        }
        KursDaten* k = shown<KursDaten>();
        int row = 0;
        while (row < int(k->ui.nam.size()) && !k->ui.nam[row]->text().isEmpty())
            ++row;
        ASSERT_LT(row, int(k->ui.nam.size()));
        k->ui.nam[row]->setText("Neumann");
        k->ui.vornam[row]->setText("Ida");
        k->ui.kls[row]->setText("9a");
        ScriptedDialogs d; // a save over the file it read asks nothing
        d.saveFile(saveTo);
        if (saveTo != list) // the other form of the list it read goes, as by default
            d.message("mit dem selben Namen gelöscht werden?", "Löschen");
        ASSERT_TRUE(k->sichern()) << d.transcript.join(" / ").toStdString();
        ASSERT_TRUE(text(rel(saveTo)).contains("Neumann, Ida")) << text(rel(saveTo)).toStdString();
        delete k;
        QApplication::processEvents();
    }
    QString rel(const QString& abs) const { return abs.mid(dir().size() + 1); }
};

class SaveOver : public SaveOverFiles, public ::testing::WithParamInterface<Pair>
{
public:
    QString file;
};

namespace {

// A report window on a course list: a grade typed into Adam's row, saved with the save dialog.
template <class W>
Pair reportRow(const char* name, const char* list, const char* header, int fields, int col,
    const char* typed, Other other)
{
    Pair p;
    p.name = name;
    p.other = other;
    p.open = [=](SaveOver& t) {
        const QString f = t.courseList(list, header, fields);
        openWith<W>(f);
        return f;
    };
    p.otherChange = addsNeumann;
    p.edit = [=](SaveOver&) { typeAndLeave(W::existing()->ui.Listb, 0, col, typed); };
    p.dialogs = [](ScriptedDialogs& d, const QString& f) {
        d.saveFile(f, "Sichern Sie die Datei");
    };
    p.save = [] {
        return W::existing()->Sichern();
    };
    p.holdsEdit = [=](const QString& text) {
        return lineOf(text, "Adam, Eva").split(';').value(col + 1).trimmed() == typed;
    };
    return p;
}

Pair absenceRow(const char* name, Other other)
{
    Pair p;
    p.name = name;
    p.other = other;
    p.merges = true;
    p.open = [](SaveOver& t) {
        gm::PfadNoten = t.dir();
        const QString f = t.writeFile("082-K Deu 1 (Xyz).txt", courseListText(kAbsHeader, { "Berg, Anna;8a" }).toUtf8());
        {
            ScriptedDialogs quiet;
            EXPECT_TRUE(gm::LeseDaten("UTF-8", f));
        }
        FehlzeitenEingabe* w = shown<FehlzeitenEingabe>();
        EXPECT_EQ(w->ui.Stund1->text(), "2");
        return f;
    };
    p.otherChange = addsNeumann;
    p.edit = [](SaveOver&) { FehlzeitenEingabe::existing()->ui.Stund1->setText("1"); };
    p.dialogs = [](ScriptedDialogs& d, const QString& f) {
        d.openFile(f, "Wählen Sie die Kursliste");
    };
    p.save = [] {
        FehlzeitenEingabe::existing()->ui.KursdatSpeichern->Action();
        return true;
    };
    p.holdsEdit = [](const QString& text) { return text.section('\n', 0, 0).contains(";Do 1;"); };
    return p;
}

std::vector<Pair> pairs()
{
    std::vector<Pair> rows {
        reportRow<NotenSEKI>("SekiAfterOtherProgram", "092-K Deu 1 (Xy).txt", kSekiHeader, 28, 11, "2", Other::Program),
        reportRow<NotenSEKI>("SekiAfterCourseEditor", "092-K Deu 1 (Xy).txt", kSekiHeader, 28, 11, "2", Other::CourseEditor),
        reportRow<NotenStudienst>("StudienstufeAfterOtherProgram", "S1-K Bio 2 (Xy).txt", kStudHeader, 30, 9, "14", Other::Program),
        reportRow<NotenStudienst>("StudienstufeAfterCourseEditor", "S1-K Bio 2 (Xy).txt", kStudHeader, 30, 9, "14", Other::CourseEditor),
        reportRow<NotenVorstufe>("VorstufeAfterOtherProgram", "VS1-G Mat 1 (Abc).txt", kVsHeader, 30, 2, "1", Other::Program),
        reportRow<NotenVorstufe>("VorstufeAfterCourseEditor", "VS1-G Mat 1 (Abc).txt", kVsHeader, 30, 2, "1", Other::CourseEditor),
        absenceRow("AbsenceTimetableAfterOtherProgram", Other::Program),
        absenceRow("AbsenceTimetableAfterCourseEditor", Other::CourseEditor),
    };

    Pair editor;
    editor.name = "CourseEditorAfterOtherProgram";
    editor.open = [](SaveOver& t) {
        const QString f = t.courseList("081-K Mat 1 (Krä).txt", kSekiHeader, 30);
        {
            ScriptedDialogs d;
            EXPECT_TRUE(gm::LeseDaten("UTF-8", f));
        }
        shown<KursDaten>();
        return f;
    };
    editor.otherChange = addsNeumann;
    editor.edit = [](SaveOver&) { KursDaten::existing()->ui.kls[0]->setText("8c"); };
    editor.dialogs = [](ScriptedDialogs& d, const QString& f) {
        d.saveFile(f);
    };
    editor.save = [] {
        return KursDaten::existing()->sichern();
    };
    editor.holdsEdit = [](const QString& text) { return lineOf(text, "Adam, Eva").startsWith("Adam, Eva;8c"); };
    rows.push_back(editor);

    Pair classTest;
    classTest.name = "ClassTestListAfterOtherProgram";
    classTest.open = [](SaveOver& t) {
        const QString f = t.writeFile("Arbeiten/A1-Liste.txt", kTestList);
        NoteArbeit::vergessen();
        ScriptedDialogs d;
        d.message("Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?", "Laden");
        d.openFile(f, "Wählen Sie eine Liste mit einer Arbeit");
        EXPECT_EQ(shown<NoteArbeit>()->ui.ListBox1->RowCount(), 2);
        return f;
    };
    classTest.otherChange = [](const QByteArray& b) { return QByteArray(b).replace("Berg, Jan;5;4", "Berg, Jan;6;4"); };
    classTest.edit = [](SaveOver&) { NoteArbeit::existing()->ui.ListBox1->setCell(0, 1, "8"); };
    classTest.dialogs = [](ScriptedDialogs& d, const QString& f) {
        d.saveFile(f);
    };
    classTest.save = [] {
        return NoteArbeit::existing()->Sichern();
    };
    classTest.holdsEdit = [](const QString& text) { return text.contains("Adam, Eva;8;9"); };
    rows.push_back(classTest);

    Pair halfYear;
    halfYear.name = "HalfYearListAfterOtherProgram";
    halfYear.open = [](SaveOver& t) {
        const QString f = t.writeFile("Halbjahr/H-Liste.txt", kHalfYearList);
        gm::PfadHj = QDir::toNativeSeparators(t.path("Halbjahr"));
        ScriptedDialogs d;
        d.message("Soll eine Halbjahresliste geladen oder eine neu erstellt werden?", "Laden");
        d.openFile(f, "Wählen Sie eine Datei");
        EXPECT_EQ(shown<NotenHalbjahr>()->ui.ListBox1->RowCount(), 2);
        return f;
    };
    halfYear.otherChange = [](const QByteArray& b) { return QByteArray(b).replace("Berg, Jan;1", "Berg, Jan;5"); };
    halfYear.edit = [](SaveOver&) {
        // typed as the teacher does, so the window knows it holds an edit
        Grid* g = NotenHalbjahr::existing()->ui.ListBox1;
        typeInto(g, 0, 1, "1");
        keyIntoGrid(g, Qt::Key_Return);
        QApplication::processEvents();
    };
    halfYear.dialogs = [](ScriptedDialogs&, const QString&) {};
    halfYear.save = [] {
        NotenHalbjahr* w = NotenHalbjahr::existing();
        QTest::mouseClick(w->ui.exportButton, Qt::LeftButton);
        return w->sicher();
    };
    halfYear.holdsEdit = [](const QString& text) { return text.contains("Adam, Eva;1;3"); };
    rows.push_back(halfYear);

    Pair exam;
    exam.name = "SekIExamListAfterOtherProgram";
    exam.open = [](SaveOver& t) {
        QDir().mkpath(t.path("PoP-Themen"));
        gm::PfadPruefnoten = t.path("Pruefungen");
        gm::PfadPoP = t.path("PoP-Themen");
        gm::PfadNoten = t.dir();
        const QString f = t.writeFile("Pruefungen/Pr-Liste.txt", kExamList);
        openWith<NotenPrufungenSEKI>(f);
        return f;
    };
    exam.otherChange = [](const QByteArray& b) { return QByteArray(b).replace("Abel, Anna;;;2;", "Abel, Anna;;;1;"); };
    exam.edit = [](SaveOver&) {
        NotenPrufungenSEKI::existing()->ui.Listb->setCell(0, NotenPrufungenSEKI::ColOral, "3");
    };
    exam.dialogs = [](ScriptedDialogs& d, const QString& f) {
        d.saveFile(f, "Sichern Sie die Noten");
    };
    exam.save = [] {
        return NotenPrufungenSEKI::existing()->Sichern();
    };
    exam.holdsEdit = [](const QString& text) { return text.contains("Abel, Anna;;;2;;;3;"); };
    rows.push_back(exam);

    Pair abitur;
    abitur.name = "WrittenAbiturListAfterOtherProgram";
    abitur.open = [](SaveOver& t) {
        Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
        gm::PfadAbitur = t.path("Abitur");
        gm::start = false;
        t.copyFixture("exams/Abituraufgaben 2025.txt", "Abitur/Abituraufgaben 2025.txt");
        const QString f = t.copyFixture("exams/schrAbi-Bio.txt", "Abitur/schrAbi-Bio.txt");
        openWith<NotenschrAbitur>(f);
        return f;
    };
    abitur.otherChange = [](const QByteArray& b) { return b + "9:Neu, Nina(w);;\n"; };
    abitur.edit = [](SaveOver&) { NotenschrAbitur::existing()->ui.Listb->setCell(0, NotenschrAbitur::ColRef, "8"); };
    abitur.dialogs = [](ScriptedDialogs& d, const QString& f) {
        d.saveFile(f, "Sichern Sie die Prüfungsnoten");
    };
    abitur.save = [] {
        return NotenschrAbitur::existing()->Sichern();
    };
    abitur.holdsEdit = [](const QString& text) { return text.contains("1234:Berg, Ben(m);8;"); };
    rows.push_back(abitur);

    Pair levels;
    levels.name = "CompetencyLevelsAfterOtherProgram";
    levels.open = [](SaveOver& t) {
        for (const char* g : { "KompetenzenFueb.txt", "KompetenzIVK.txt", "KompetenzDeutsch.txt" })
            t.copyFixture(QString("competencies/Kompetenzraster/") + g, QString("Kompetenzraster/") + g);
        QDir().mkpath(t.path("Listen/SEKI"));
        gm::PfadNoten = t.path("Listen/SEKI");
        const QString list = t.copyFixture("competencies/071-WP2 Deu 01 (Xy).txt", "Listen/SEKI/071-WP2 Deu 01 (Xy).txt");
        Kompetenzen* w = nullptr;
        {
            ScriptedDialogs d;
            d.openFile(list, "Kursliste");
            w = shown<Kompetenzen>();
        }
        EXPECT_EQ(w->ui.SchuelerList->Cell(1, 1), "Anna M.");
        w->ui.SchuelerList->clearSelection();
        w->ui.SchuelerList->selectRow(1);
        // a first level, saved: the file the window then holds
        KompLibo* lb = w->ui.Libo[1];
        QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, lb->visualRect(lb->model()->index(1, 1)).center());
        ScriptedDialogs d;
        w->SchSpeichern_Action();
        const QString f = t.path("Listen/Komp-071 Deu (Xy)/KompFueb Deu/KompFueb vanBeispielAnnaM.txt");
        EXPECT_TRUE(QFileInfo::exists(f));
        return f;
    };
    levels.otherChange = [](const QByteArray&) { return QByteArray("55000000;00000000;00000000;00000000;von anderswo\n"); };
    levels.edit = [](SaveOver&) {
        KompLibo* lb = Kompetenzen::existing()->ui.Libo[1];
        QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, lb->visualRect(lb->model()->index(2, 1)).center());
    };
    levels.dialogs = [](ScriptedDialogs&, const QString&) {};
    levels.save = [] {
        Kompetenzen* w = Kompetenzen::existing();
        w->SchSpeichern_Action();
        return w->sicher();
    };
    levels.holdsEdit = [](const QString& text) { return !text.contains("von anderswo"); };
    rows.push_back(levels);

    Pair remark;
    remark.name = "RemarkFileAfterOtherProgram";
    static QString remarkFile;
    remark.open = [](SaveOver& t) {
        gm::StufeKurz = "09";
        gm::Hj = 1;
        gm::Fachkurz = "Deu";
        gm::Lehrerkurz = "Abc";
        gm::verschluesseltAnm = false;
        QDir().mkpath(t.path("Listen/SEKI"));
        gm::PfadNoten = t.path("Listen/SEKI");
        remarkFile = t.writeFile("Listen/Anm-091 Deu (Abc)/AnmDeu BergAnnaM.txt", "alt\n");
        RemarkEditor* p = shown<RemarkEditor>();
        p->openNote({ RemarkFiles::Kind::Remark, "Berg, Anna M.", RemarkFiles::Place::current() });
        EXPECT_EQ(p->ui.TextArea1->toPlainText(), "alt");
        return remarkFile;
    };
    remark.otherChange = [](const QByteArray&) { return QByteArray("von anderswo\n"); };
    remark.edit = [](SaveOver&) { RemarkEditor::existing()->ui.TextArea1->setPlainText("neu"); };
    remark.dialogs = [](ScriptedDialogs&, const QString&) {};
    remark.save = [] {
        QTest::mouseClick(RemarkEditor::existing()->ui.PushButton1, Qt::LeftButton);
        QFile f(remarkFile);
        return f.open(QIODevice::ReadOnly) && f.readAll() == "neu\n";
    };
    remark.holdsEdit = [](const QString& text) { return text == "neu\n"; };
    rows.push_back(remark);

    Pair snippets;
    snippets.name = "SnippetFileAfterOtherProgram";
    snippets.open = [](SaveOver& t) {
        const QString f = t.writeFile("Listen_Vorlagen/Zusatztexte.txt", "(1: Elternabend)Am Dienstag\n");
        Druckeinstellung::destroyInstance();
        EXPECT_EQ(Druckeinstellung::instance()->BemAnz, 4); // read with the palette
        return f;
    };
    snippets.otherChange = [](const QByteArray& b) { return b + "(3: Wandertag)Am Freitag\n"; };
    snippets.edit = [](SaveOver&) {
        Druckeinstellung* pal = Druckeinstellung::instance();
        pal->ui.Zusatztext1->setPlainText("Neuer Text");
        pal->ui.ComboBem1->setEditText("2: Neu");
    };
    snippets.dialogs = [](ScriptedDialogs&, const QString&) {};
    snippets.save = [] {
        Druckeinstellung::instance()->BevelButton1_Action();
        QFile f(Druckeinstellung::snippetFile());
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("(2: Neu)Neuer Text");
    };
    snippets.holdsEdit = [](const QString& text) { return text.contains("(2: Neu)Neuer Text"); };
    rows.push_back(snippets);

    return rows;
}

} // namespace

TEST_P(SaveOver, KeepsTheOtherChangeOrAsksBeforeReplacingIt)
{
    const Pair& p = GetParam();
    file = p.open(*this);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    if (p.other == Other::CourseEditor) {
        editorAddsNeumann(file);
        if (HasFatalFailure())
            return;
    } else {
        writeFile(rel(file), p.otherChange(readFile(rel(file))));
    }
    const QByteArray theirs = readFile(rel(file));
    p.edit(*this);
    if (HasFatalFailure())
        return;

    if (p.merges) {
        ScriptedDialogs d;
        p.dialogs(d, file);
        EXPECT_TRUE(p.save());
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
        const QString now = text(rel(file));
        EXPECT_TRUE(now.contains("Neumann, Ida")) << "the other change stays: " << now.toStdString();
        EXPECT_TRUE(p.holdsEdit(now)) << now.toStdString();
        return;
    }

    {
        ScriptedDialogs d;
        p.dialogs(d, file);
        d.message(Said::changed(file), "Abbrechen");
        EXPECT_FALSE(p.save());
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_EQ(readFile(rel(file)), theirs) << "the other change is kept after \"Abbrechen\"";
    {
        ScriptedDialogs d;
        p.dialogs(d, file);
        d.message(Said::changed(file), "Ersetzen");
        EXPECT_TRUE(p.save());
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_TRUE(p.holdsEdit(text(rel(file)))) << "A's save went through after \"Ersetzen\": "
                                              << text(rel(file)).toStdString();
}

// The file A read was moved away (or deleted) since: A's save says the file is gone and offers
// to write it anew; "Abbrechen" writes nothing, "Neu sichern" writes A's list. (A window that
// reads the file it writes into, the absence entry, has no file to lose.)
class SaveOverGone : public SaveOver
{
};

TEST_P(SaveOverGone, AFileGoneSinceIsOfferedToBeWrittenAnew)
{
    const Pair& p = GetParam();
    file = p.open(*this);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(QFile::rename(file, file + ".alt"));
    p.edit(*this);
    if (HasFatalFailure())
        return;
    const QString gone = QString("Die Datei \"%1\" gibt es nicht mehr: Sie wurde, seit dieses Fenster sie "
                                 "gelesen hat, gelöscht oder verschoben (von einem anderen Fenster oder "
                                 "Programm). Wollen Sie sie neu sichern?")
                             .arg(QFileInfo(file).fileName());
    {
        ScriptedDialogs d;
        p.dialogs(d, file);
        d.message(gone, "Abbrechen");
        EXPECT_FALSE(p.save());
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(file));
    {
        ScriptedDialogs d;
        p.dialogs(d, file);
        d.message(gone, "Neu sichern");
        EXPECT_TRUE(p.save());
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_TRUE(p.holdsEdit(text(rel(file)))) << text(rel(file)).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pairs, SaveOver, ::testing::ValuesIn(pairs()),
    [](const ::testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Pairs, SaveOverGone, ::testing::ValuesIn([] {
    std::vector<Pair> out;
    for (const Pair& p : pairs())
        if (!p.merges && p.other == Other::Program)
            out.push_back(p);
    return out;
}()),
    [](const ::testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

// A names-only course (a test list or a half-year list loaded after a course list) names no
// course file: the SEK I window that opens on it proposes a "(??)" name, and a save over the
// course list asks the program's own question, naming the grades, students and header fields
// the list holds; "Abbrechen" leaves the list whole.
class NamesOnly : public OtherCourseTest, public ::testing::WithParamInterface<OtherLoad>
{
};

TEST_P(NamesOnly, ASekiSaveOverTheCourseListAsksNamingWhatTheListHolds)
{
    QDir().mkpath(path("Kurse"));
    gm::PfadNoten = path("Kurse");
    const QString list = writeFile("Kurse/081-K Mat 1 (Xy).txt",
        courseListText("StS;1;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;40:60;0;;;;-1;HH",
            { "Adam, Eva;8a;2;3;;;;;;;;;2;3", "Berg, Jan;8b;4;4;;;;;;;;;5;4" })
            .toUtf8());
    {
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", list));
    }
    const QByteArray before = readFile("Kurse/081-K Mat 1 (Xy).txt");
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        if (GetParam() == OtherLoad::TestList) {
            writeFile("A1-081-K Mat 1 (Xy).txt", kTestList);
            d.message("Soll eine  Liste mit einer Arbeit geladen", "Laden");
            d.openFile(path("A1-081-K Mat 1 (Xy).txt"));
            NoteArbeit::instance()->show();
        } else {
            gm::PfadHj = QDir::toNativeSeparators(dir());
            writeFile("H-081-K Mat 1 (Xy).txt", kHalfYearList);
            d.message("Soll eine Halbjahresliste geladen", "Laden");
            d.openFile(path("H-081-K Mat 1 (Xy).txt"));
            NotenHalbjahr::instance()->show();
        }
        QApplication::processEvents();
    }
    ASSERT_EQ(gm::SchDat[1][1], "Adam, Eva");
    ASSERT_TRUE(gm::SchDat[1][2].isEmpty()) << "the program-wide course holds names only";
    NotenSEKI* w = nullptr;
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        w = shown<NotenSEKI>();
    }
    // the test list's course has levels: a grade with its level
    typeAndLeave(w->ui.Listb, 0, 11, GetParam() == OtherLoad::TestList ? "E3" : "2");
    {
        ScriptedDialogs d;
        d.message("Bitte ersetzen Sie beim Sichern");
        d.saveFile(list, "Sichern Sie die Datei");
        d.message(Said::foreign(list), "Abbrechen");
        EXPECT_FALSE(w->Sichern());
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
        const QString asked = d.transcript.join('\n');
        EXPECT_TRUE(asked.contains("(?" "?)")) << "the name to complete: " << asked.toStdString();
        EXPECT_TRUE(asked.contains("Adam, Eva, ")) << asked.toStdString();
        // the test list names no subject or weekly hours; the half-year list's header fields
        // the window writes are the file's, so only the grades are named there
        if (GetParam() == OtherLoad::TestList) {
            EXPECT_TRUE(asked.contains("Kopfzeile, ")) << asked.toStdString();
        }
    }
    EXPECT_EQ(readFile("Kurse/081-K Mat 1 (Xy).txt"), before);
    // Saved under another name, the names-only course writes its own file and leaves the list.
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.saveFile(path("Kurse/081-K Mat 1 (Ab).txt"), "Sichern Sie die Datei");
        EXPECT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_EQ(readFile("Kurse/081-K Mat 1 (Xy).txt"), before);
    // The program-wide course is the saved one now: its file, read back, is what it holds.
    EXPECT_EQ(QFileInfo(CurrentCourse::datei()), QFileInfo(path("Kurse/081-K Mat 1 (Ab).txt")));
    EXPECT_TRUE(CurrentCourse::gelesen().unchanged());
}

INSTANTIATE_TEST_SUITE_P(Loads, NamesOnly, ::testing::Values(OtherLoad::TestList, OtherLoad::HalfYearList),
    [](const ::testing::TestParamInfo<OtherLoad>& info) { return std::string(nameOf(info.param)); });

// Three windows on one course list: what one window saved, or another program wrote, is still
// in the file after a third window's save, or that save asked first; and nothing a window
// cancelled is written by another one.
namespace {

struct Path {
    const char* name;
    // Everything up to and including the third window's save; gives the list's path.
    std::function<QString(SaveOverFiles&)> run;
    // What must be in the file (unless the third save asked; the third window's own edit among
    // it, so a save that wrote nothing shows), and what must never be.
    QStringList kept;
    QStringList never;
    // The third save asks whether to replace the file (another window or program wrote it
    // since the third window's course was read); any other message there is needless.
    bool asks = false;
};

void PrintTo(const Path& p, std::ostream* os) { *os << p.name; }

// The list read as a load leaves it.
QString loadThird(SaveOverFiles& t)
{
    const QString f = t.courseList("092-K Deu 1 (Xy).txt", kSekiHeader, 28);
    ScriptedDialogs d;
    EXPECT_TRUE(gm::LeseDaten("UTF-8", f));
    return f;
}

// Every question answered with its default; the save dialogs point at the file.
struct SaveTo : ScriptedDialogs {
    QString file;
    explicit SaveTo(const QString& f)
        : file(f)
    {
        allowAnyMessage();
    }
    QString saveFile(const Dialogs::FileRequest& r) override
    {
        transcript << "save: " + r.title + " [" + r.proposedName + "]";
        return file;
    }
    bool asked() const
    {
        const QString all = transcript.join('\n');
        return all.contains(Said::changed(file)) || all.contains(Said::foreign(file));
    }
};

QStringList transcriptOfLastSave;
QStringList messagesOfLastSave;
bool lastSaveAsked = false;

// A SEK I window opened afresh on the program-wide course; a grade typed for a student, saved.
void sekiSaves(const QString& file, int row, const QString& grade)
{
    delete NotenSEKI::existing();
    QApplication::processEvents();
    NotenSEKI* w = shownQuietly<NotenSEKI>();
    typeAndLeave(w->ui.Listb, row, 11, grade);
    SaveTo d(file);
    w->Sichern();
    transcriptOfLastSave = d.transcript;
    messagesOfLastSave = d.messages();
    lastSaveAsked = d.asked();
}

void editorSaves(const QString& file)
{
    delete KursDaten::existing();
    QApplication::processEvents();
    KursDaten* k = shown<KursDaten>();
    k->ui.kls[0]->setText("9b");
    SaveTo d(file);
    k->sichern();
    transcriptOfLastSave = d.transcript;
    messagesOfLastSave = d.messages();
    lastSaveAsked = d.asked();
}

// SEK I and the editor open on the list; SEK I types "2" for Adam and saves.
void sekiSavesBesideTheEditor(SaveOverFiles& t, const QString& f)
{
    {
        ScriptedDialogs told;
        openWith<NotenSEKI>(f);
        shown<KursDaten>();
    }
    typeAndLeave(NotenSEKI::existing()->ui.Listb, 0, 11, "2");
    ScriptedDialogs d;
    d.saveFile(f, "Sichern Sie die Datei");
    ASSERT_TRUE(NotenSEKI::existing()->Sichern()) << d.transcript.join(" / ").toStdString();
    ASSERT_EQ(lineOf(t.text(t.rel(f)), "Adam, Eva").split(';').value(12), "2");
}

std::vector<Path> paths()
{
    std::vector<Path> rows;
    rows.push_back({ "CancelledEditorSaveThenSeki",
        [](SaveOverFiles& t) {
            const QString f = loadThird(t);
            sekiSavesBesideTheEditor(t, f);
            KursDaten* k = KursDaten::existing();
            k->ui.kls[1]->setText("9z");
            for (int save = 0; save < 2; ++save) { // a second save after "Abbrechen" asks again
                ScriptedDialogs d;
                d.saveFile(f);
                d.message(Said::changed(f), "Abbrechen");
                EXPECT_FALSE(k->sichern()) << save;
                EXPECT_EQ(d.pending(), 0) << save << ": " << d.transcript.join(" / ").toStdString();
            }
            sekiSaves(f, 1, "4");
            return f;
        },
        { "Adam, Eva;9a;;;;;;;;;;;2", "Berg, Ann;9a;;;;;;;;;;;4" }, { "9z" }, false });
    rows.push_back({ "EditorOrdersWithoutSavingThenSeki",
        [](SaveOverFiles& t) {
            const QString f = loadThird(t);
            sekiSavesBesideTheEditor(t, f);
            KursDaten* k = KursDaten::existing();
            k->ui.kls[1]->setText("9z");
            {
                ScriptedDialogs d;
                QTest::mouseClick(k->ui.Ordnen, Qt::LeftButton);
            }
            sekiSaves(f, 1, "4");
            return f;
        },
        { "Adam, Eva;9a;;;;;;;;;;;2", "Berg, Ann;9a;;;;;;;;;;;4" }, { "9z" }, false });
    for (const bool editor : { true, false }) {
        rows.push_back({ editor ? "TimetableSavedAfterAnotherProgramThenEditor"
                                : "TimetableSavedAfterAnotherProgramThenSeki",
            [editor](SaveOverFiles& t) {
                const QString f = loadThird(t);
                gm::PfadNoten = t.path("Kurse");
                FehlzeitenEingabe* w = shownQuietly<FehlzeitenEingabe>();
                t.writeFile(t.rel(f), addsNeumann(t.readFile(t.rel(f))));
                w->ui.Stund1->setText("1");
                {
                    ScriptedDialogs d;
                    d.openFile(f, "Wählen Sie die Kursliste");
                    w->ui.KursdatSpeichern->Action();
                    EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
                }
                EXPECT_TRUE(t.text(t.rel(f)).contains("Neumann, Ida")) << t.text(t.rel(f)).toStdString();
                if (editor)
                    editorSaves(f);
                else
                    sekiSaves(f, 1, "4");
                return f;
            },
            // the window opened afterwards reads the file as it is now: its save keeps Neumann
            // and asks nothing
            { "Neumann, Ida", ";Mo 1;", editor ? "Adam, Eva;9b" : "Berg, Ann;9a;;;;;;;;;;;4" }, {}, false });
    }
    rows.push_back({ "CancelledTimetableSaveThenSeki",
        [](SaveOverFiles& t) {
            const QString f = loadThird(t);
            gm::PfadNoten = t.path("Kurse");
            FehlzeitenEingabe* w = shownQuietly<FehlzeitenEingabe>();
            w->ui.Stund1->setText("1");
            {
                ScriptedDialogs d;
                d.openFile(QString(), "Wählen Sie die Kursliste"); // the list chooser cancelled
                w->ui.KursdatSpeichern->Action();
            }
            sekiSaves(f, 0, "2");
            return f;
        },
        { "Mo 1/2", "Adam, Eva;9a;;;;;;;;;;;2" }, { ";Mo 1;" }, false });
    rows.push_back({ "PlainSaveOfAnEncipheredListAfterTheEditorsSave",
        [](SaveOverFiles& t) {
            const QString plain = loadThird(t);
            const QString bin = QString(plain).replace(".txt", ".bin");
            {
                ScriptedDialogs told;
                NotenSEKI* w = openWith<NotenSEKI>(plain);
                w->ui.verschlu->setChecked(true);
                ScriptedDialogs d;
                d.saveFile(plain, "Sichern Sie die Datei");
                d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", "Löschen");
                EXPECT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
                delete w;
                QApplication::processEvents();
            }
            EXPECT_TRUE(QFileInfo::exists(bin));
            EXPECT_FALSE(QFileInfo::exists(plain));
            // SEK I holds the enciphered list, unticks the box; the editor saves a plain list
            NotenSEKI* w = openWith<NotenSEKI>(bin);
            EXPECT_EQ(w->ui.Listb->rowCount(), 2);
            w->ui.verschlu->setChecked(false);
            typeAndLeave(w->ui.Listb, 0, 11, "2");
            t.editorAddsNeumann(bin, plain);
            // SEK I saves to "092-K Deu 1 (Xy)", which becomes the plain list
            SaveTo d(QString(plain).chopped(4));
            w->Sichern();
            transcriptOfLastSave = d.transcript;
            messagesOfLastSave = d.messages();
            const QString all = d.transcript.join('\n');
            lastSaveAsked = all.contains(Said::changed(plain)) || all.contains(Said::foreign(plain));
            return plain;
        },
        { "Neumann, Ida", "Adam, Eva;9a;;;;;;;;;;;2" }, {}, true });
    return rows;
}

} // namespace

class ThreeWindows : public SaveOverFiles, public ::testing::WithParamInterface<Path>
{
};

TEST_P(ThreeWindows, NothingAnotherWindowSavedIsLostWithoutAQuestion)
{
    const Path& p = GetParam();
    transcriptOfLastSave.clear();
    messagesOfLastSave.clear();
    lastSaveAsked = false;
    const QString file = p.run(*this);
    if (HasFatalFailure())
        return;
    const QString now = text(rel(file));
    const std::string told = transcriptOfLastSave.join(" / ").toStdString();
    for (const QString& k : p.kept)
        EXPECT_TRUE(now.contains(k) || lastSaveAsked) << "lost without a question: " << k.toStdString()
                                                      << "\n" << now.toStdString() << "\n" << told;
    for (const QString& n : p.never)
        EXPECT_FALSE(now.contains(n)) << "written though cancelled: " << n.toStdString() << "\n"
                                      << now.toStdString() << "\n" << told;
    EXPECT_EQ(lastSaveAsked, p.asks) << told;
    QStringList needless;
    for (const QString& m : std::as_const(messagesOfLastSave))
        if (!m.contains(Said::changed(file)) && !m.contains(Said::foreign(file)))
            needless << m;
    EXPECT_TRUE(needless.isEmpty()) << "a needless message at the third save: " << told;
}

INSTANTIATE_TEST_SUITE_P(Paths, ThreeWindows, ::testing::ValuesIn(paths()),
    [](const ::testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });
