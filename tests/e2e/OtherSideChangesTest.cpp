// Every writer of a list file × what another program changed in the file since the window read
// it: the window's save asks, naming exactly what the other side changed (by student and by the
// field's meaning) and what "Ersetzen" does to it, and never the teacher's own edit in the
// window; a file changed in form alone (line ends, a byte-order mark) asks nothing.
#include "support/OtherCourse.h"
#include "support/AfterWrite.h"

#include "core/Cipher.h"
#include "core/FileStamp.h"
#include "core/TwinFile.h"
#include "core/ListFile.h"
#include "courses/KursDaten.h"
#include "exams/NotenPrufungenSEKI.h"
#include "exams/NotenschrAbitur.h"
#include "exams/ExamGrid.h"
#include "halfyear/NotenHalbjahr.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"
#include "support/GridInput.h"
#include "support/Said.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace gm = globalsModule;

using othercourse::openWith;
using othercourse::shown;
using othercourse::typeAndLeave;

class CourseLists;

namespace {

// One writer: its list, the student the teacher edits (own) and the one the other side changes
// (other), the field that changes and a header field, by their meanings.
struct Writer {
    const char* name;
    std::function<QString(CourseLists&)> open;
    QString own; // the edited student's first field, as the question would name him
    QString other; // the other student's first field in the file
    QString otherShown; // and as the question names him
    int field = 0; // the other student's field (0-based) the other side changes
    QString fieldName, old, changed, mine; // its meaning, its value, theirs, the teacher's
    int headerField = 0; // header field (0-based, line 1)
    QString headerName, headerOld;
    QString kopf = "Kopfzeile"; // how the question names the header
    QString added, addedShown; // a student line the other side adds
    // a field no window shows (0-based; -1: the list has none), of the other student's line
    // and of the header, with its value
    int hiddenField = -1;
    QString hiddenOld;
    int hiddenHeaderField = -1;
    QString hiddenHeaderOld;
    std::function<void()> editOwn; // the teacher's edit of the own student
    std::function<void(const QString&)> editOther; // the teacher's edit of the other's field
    std::function<void(ScriptedDialogs&, const QString&)> dialogs; // before the question
    std::function<bool()> save;
    std::function<bool(const QString&)> holdsEdit;
    // the rows the window shows: each as its name and the cell of field (where known)
    std::function<QStringList()> shownRows;
};

// The rows of a grid as "name=cell" of column col.
QStringList gridRows(const Grid* g, int nameCol, int col)
{
    QStringList out;
    for (int r = 0; r < g->RowCount(); ++r)
        out << g->Cell(r, nameCol) + "=" + g->Cell(r, col);
    return out;
}

enum class Change { Added, Removed, FieldChanged, FieldEmptied, HeaderChanged, HeaderEmptied, FormOnly, SameFieldAsTeacher,
    HiddenFieldChanged, HiddenHeaderFieldChanged, AddedIn8Bit, Reordered };

const char* nameOf(Change c)
{
    switch (c) {
    case Change::Added: return "LineAdded";
    case Change::Removed: return "LineRemoved";
    case Change::FieldChanged: return "FieldChanged";
    case Change::FieldEmptied: return "FieldEmptied";
    case Change::HeaderChanged: return "HeaderFieldChanged";
    case Change::HeaderEmptied: return "HeaderFieldEmptied";
    case Change::FormOnly: return "FormOnly";
    case Change::SameFieldAsTeacher: return "SameFieldTheTeacherEdited";
    case Change::HiddenFieldChanged: return "FieldNoWindowShowsChanged";
    case Change::HiddenHeaderFieldChanged: return "HeaderFieldNoWindowShowsChanged";
    case Change::AddedIn8Bit: return "LineAddedInAnotherEncoding";
    case Change::Reordered: return "LinesReordered";
    }
    return "";
}

QStringList linesOf(const QByteArray& b) { return QString::fromUtf8(b).split('\n'); }

int lineOf(const QStringList& lines, const QString& first)
{
    for (int i = 1; i < lines.size(); ++i)
        if (lines[i].section(';', 0, 0).trimmed() == first)
            return i;
    return -1;
}

QString setField(const QString& line, int i, const QString& v)
{
    QStringList f = line.split(';');
    while (f.size() <= i)
        f << QString();
    f[i] = v;
    return f.join(';');
}

// The name of the line added in another encoding.
QString added8(const QString& shown) { return shown + QString::fromUtf8("ü"); }

// The other program's change of the file's text.
QByteArray theirChange(const Writer& w, Change c, const QByteArray& bytes)
{
    QStringList l = linesOf(bytes);
    const int o = lineOf(l, w.other);
    EXPECT_GT(o, 0) << w.name;
    switch (c) {
    case Change::Added: l.insert(l.size() - 1, w.added); break;
    case Change::Removed: l.removeAt(o); break;
    case Change::FieldChanged:
    case Change::SameFieldAsTeacher: l[o] = setField(l[o], w.field, w.changed); break;
    case Change::FieldEmptied: l[o] = setField(l[o], w.field, QString()); break;
    case Change::HeaderChanged: l[0] = setField(l[0], w.headerField, "Anders"); break;
    case Change::HeaderEmptied: l[0] = setField(l[0], w.headerField, QString()); break;
    case Change::FormOnly: return "\xEF\xBB\xBF" + l.join("\r\n").toUtf8();
    case Change::HiddenFieldChanged: l[o] = setField(l[o], w.hiddenField, "Y2"); break;
    case Change::HiddenHeaderFieldChanged: l[0] = setField(l[0], w.hiddenHeaderField, "Anders"); break;
    case Change::AddedIn8Bit:
        l.insert(l.size() - 1, QString(w.added).replace(w.addedShown, added8(w.addedShown)));
        return l.join('\n').toLatin1();
    case Change::Reordered:
        for (int i = 1; i < l.size(); ++i)
            if (l[i].section(';', 0, 0).contains(w.own))
                l.swapItemsAt(i, o);
        break;
    }
    return l.join('\n').toUtf8();
}

// The one line the question names.
QString named(const Writer& w, Change c)
{
    const QString who = w.otherShown + ", " + w.fieldName + ": ";
    const QString head = w.kopf + ", " + w.headerName + ": ";
    switch (c) {
    case Change::Added: return w.addedShown + ": in der Datei neu; beim Ersetzen fehlt die Zeile wieder";
    case Change::Removed: return w.otherShown + ": aus der Datei gelöscht; beim Ersetzen steht die Zeile wieder darin";
    case Change::FieldChanged:
        return who + "in der Datei \"" + w.changed + "\" statt \"" + w.old + "\"; beim Ersetzen wieder \"" + w.old + "\"";
    case Change::FieldEmptied: return who + "in der Datei geleert (war \"" + w.old + "\"); beim Ersetzen wieder \"" + w.old + "\"";
    case Change::HeaderChanged:
        return head + "in der Datei \"Anders\" statt \"" + w.headerOld + "\"; beim Ersetzen wieder \"" + w.headerOld + "\"";
    case Change::HeaderEmptied:
        return head + "in der Datei geleert (war \"" + w.headerOld + "\"); beim Ersetzen wieder \"" + w.headerOld + "\"";
    case Change::FormOnly: return {};
    case Change::HiddenFieldChanged:
        return w.otherShown + ", Feld " + QString::number(w.hiddenField + 1) + ": "
            + (w.hiddenOld.isEmpty() ? QString("in der Datei neu \"Y2\"") : "in der Datei \"Y2\" statt \"" + w.hiddenOld + "\"")
            + "; beim Ersetzen wieder " + (w.hiddenOld.isEmpty() ? QString("leer") : "\"" + w.hiddenOld + "\"");
    case Change::HiddenHeaderFieldChanged:
        return w.kopf + ", Feld " + QString::number(w.hiddenHeaderField + 1) + ": in der Datei \"Anders\" statt \""
            + w.hiddenHeaderOld + "\"; beim Ersetzen wieder \"" + w.hiddenHeaderOld + "\"";
    case Change::AddedIn8Bit:
        return added8(w.addedShown) + ": in der Datei neu; beim Ersetzen fehlt die Zeile wieder";
    case Change::Reordered:
        return "Reihenfolge der Zeilen: in der Datei \"" + w.otherShown + "\" vor \"" + w.own
            + "\"; beim Ersetzen wieder \"" + w.own + "\" vor \"" + w.otherShown + "\"";
    case Change::SameFieldAsTeacher:
        return who + "in der Datei \"" + w.changed + "\" statt \"" + w.old + "\"; beim Ersetzen \"" + w.mine
            + "\" wie in diesem Fenster";
    }
    return {};
}

// The changes a question names: the lines between its intro and its answers.
QStringList namedIn(const QStringList& transcript)
{
    for (const QString& t : transcript) {
        const int from = t.indexOf("wurde in der Datei geändert:\n");
        // the answers follow the changes, after what both sides changed
        int to = t.indexOf("\nMit \"");
        const int beide = t.indexOf("\nBeide Seiten haben geändert:");
        if (beide > from && beide < to)
            to = beide;
        if (from >= 0 && to > from) {
            const int start = from + int(QString("wurde in der Datei geändert:\n").size());
            return t.mid(start, to - start).split('\n');
        }
    }
    return {};
}

const char* kSekiHeader = "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH";
const char* kStudHeader = "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH";
const char* kVsHeader = "Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH";

// Two students of a course list with fields fields, each with its value at field i.
QStringList students(int fields, int i, const QString& adam, const QString& berg)
{
    QStringList a(fields), b(fields);
    a[0] = "Adam, Eva";
    a[1] = "9a";
    b[0] = "Berg, Ann";
    b[1] = "9a";
    a[i] = adam;
    b[i] = berg;
    return { a.join(';'), b.join(';') };
}

} // namespace

class CourseLists : public OtherCourseTest
{
public:
    QString courseList(const QString& name, const QString& header, const QStringList& lines)
    {
        QDir().mkpath(path("Kurse"));
        gm::PfadNoten = path("Kurse");
        gm::PfadNotenSEKII = path("Kurse");
        return writeFile("Kurse/" + name, (header + "\n" + lines.join('\n') + "\n").toUtf8());
    }
    QString rel(const QString& abs) const { return abs.mid(dir().size() + 1); }
};

class OtherSide : public CourseLists, public ::testing::WithParamInterface<std::tuple<Writer, Change>>
{
};

namespace {

template <class W>
Writer reportWriter(const char* name, const char* list, const char* header, int fields, int col,
    const QString& adam, const QString& berg, const QString& typed, const QString& fieldName,
    const QString& changed, const QString& mine)
{
    Writer w;
    w.name = name;
    w.open = [=](CourseLists& t) {
        const QString f = t.courseList(list, header, students(fields, col + 1, adam, berg));
        openWith<W>(f);
        return f;
    };
    w.own = "Adam, Eva";
    w.other = w.otherShown = "Berg, Ann";
    w.field = col + 1;
    w.fieldName = fieldName;
    w.old = berg;
    w.changed = changed;
    w.mine = mine;
    w.headerField = 6;
    w.headerName = "Lehrer";
    w.headerOld = QString(header).section(';', 6, 6);
    w.added = "Neumann, Ida;9a";
    w.addedShown = "Neumann, Ida";
    w.editOwn = [=] { typeAndLeave(W::existing()->ui.Listb, 0, col, typed); };
    w.editOther = [=](const QString& v) { typeAndLeave(W::existing()->ui.Listb, 1, col, v); };
    w.dialogs = [](ScriptedDialogs& d, const QString& f) { d.saveFile(f, "Sichern Sie die Datei"); };
    w.save = [] { return W::existing()->Sichern(); };
    w.holdsEdit = [=](const QString& text) {
        for (const QString& l : text.split('\n'))
            if (l.startsWith("Adam, Eva;"))
                return l.split(';').value(col + 1).trimmed() == typed;
        return false;
    };
    return w;
}

std::vector<Writer> writers()
{
    std::vector<Writer> rows {
        reportWriter<NotenSEKI>("Seki", "092-K Deu 1 (Xy).txt", kSekiHeader, 28, 11, "2", "4", "3",
            "Note 1. Halbjahr", "5", "1"),
        reportWriter<NotenStudienst>("Studienstufe", "S1-K Bio 2 (Xy).txt", kStudHeader, 30, 9, "10",
            "12", "14", "schriftlich", "11", "13"),
        reportWriter<NotenVorstufe>("Vorstufe", "VS1-G Mat 1 (Abc).txt", kVsHeader, 30, 2, "", "2",
            "1", "Fehlstunden 1. Halbjahr", "5", "3"),
    };

    Writer editor;
    editor.name = "CourseEditor";
    editor.open = [](CourseLists& t) {
        const QString f = t.courseList("081-K Mat 1 (Krä).txt", kSekiHeader, students(30, 12, "2", "4"));
        {
            ScriptedDialogs d;
            EXPECT_TRUE(gm::LeseDaten("UTF-8", f));
        }
        shown<KursDaten>();
        return f;
    };
    editor.own = "Adam, Eva";
    editor.other = editor.otherShown = "Berg, Ann";
    editor.field = 1;
    editor.fieldName = "Klasse";
    editor.old = "9a";
    editor.changed = "9b";
    editor.mine = "9c";
    editor.headerField = 6;
    editor.headerName = "Lehrer";
    editor.headerOld = "Frau X";
    editor.added = "Neumann, Ida;9a";
    editor.addedShown = "Neumann, Ida";
    editor.editOwn = [] { KursDaten::existing()->ui.kls[0]->setText("8c"); };
    editor.editOther = [](const QString& v) { KursDaten::existing()->ui.kls[1]->setText(v); };
    editor.dialogs = [](ScriptedDialogs& d, const QString& f) { d.saveFile(f); };
    editor.save = [] { return KursDaten::existing()->sichern(); };
    editor.holdsEdit = [](const QString& text) { return text.contains("Adam, Eva;8c"); };
    rows.push_back(editor);

    Writer test;
    test.name = "ClassTestList";
    test.open = [](CourseLists& t) {
        const QString f = t.writeFile("Arbeiten/A1-Liste.txt",
            "StS;081;K;Mathematik 1;Herr Xy;1;P;Extra\n"
            "A1;A2;;;;;;;;\n"
            "10;10;;;;;;;;\n"
            "85;70;55;40;25;10;\n"
            "Adam, Eva;9;9;;;;;;;;;18;E1 \n"
            "Berg, Jan;5;4;;;;;;;;;9;E4-;X2\n");
        NoteArbeit::vergessen();
        ScriptedDialogs d;
        d.message("Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?", "Laden");
        d.openFile(f, "Wählen Sie eine Liste mit einer Arbeit");
        EXPECT_EQ(shown<NoteArbeit>()->ui.ListBox1->RowCount(), 2);
        return f;
    };
    test.own = "Adam, Eva";
    test.other = test.otherShown = "Berg, Jan";
    test.field = 2;
    test.fieldName = "Aufgabe 2";
    test.old = "4";
    test.changed = "3";
    test.mine = "2";
    test.headerField = 4;
    test.headerName = "Lehrer";
    test.headerOld = "Herr Xy";
    test.kopf = "Kopf";
    test.added = "Cem, Ali;3;3;;;;;;;;;6;E5";
    test.addedShown = "Cem, Ali";
    test.hiddenField = 13;
    test.hiddenOld = "X2";
    test.hiddenHeaderField = 7;
    test.hiddenHeaderOld = "Extra";
    test.editOwn = [] { NoteArbeit::existing()->ui.ListBox1->setCell(0, 1, "8"); };
    test.editOther = [](const QString& v) { NoteArbeit::existing()->ui.ListBox1->setCell(1, 2, v); };
    test.dialogs = [](ScriptedDialogs& d, const QString& f) { d.saveFile(f); };
    test.save = [] { return NoteArbeit::existing()->Sichern(); };
    test.holdsEdit = [](const QString& text) { return text.contains("Adam, Eva;8;9"); };
    rows.push_back(test);

    Writer half;
    half.name = "HalfYearList";
    half.open = [](CourseLists& t) {
        const QString f = t.writeFile("Halbjahr/H-Liste.txt",
            "Gy;082;K;Mathematik 1;Herr Xy;N;Extra\n"
            "KA 1(s);mdl;;;;;;;;;;;;\n"
            "50;50;;;;;;;;;;;;\n"
            "Adam, Eva;2;3;;;;;;;;;;;;\n"
            "Berg, Jan;1;2;;;;;;;;;;;;;X2\n");
        gm::PfadHj = QDir::toNativeSeparators(t.path("Halbjahr"));
        ScriptedDialogs d;
        d.message("Soll eine Halbjahresliste geladen oder eine neu erstellt werden?", "Laden");
        d.openFile(f, "Wählen Sie eine Datei");
        EXPECT_EQ(shown<NotenHalbjahr>()->ui.ListBox1->RowCount(), 2);
        return f;
    };
    half.own = "Adam, Eva";
    half.other = half.otherShown = "Berg, Jan";
    half.field = 1;
    half.fieldName = "Spalte 1 \"KA 1\"";
    half.old = "1";
    half.changed = "5";
    half.mine = "4";
    half.headerField = 4;
    half.headerName = "Lehrer";
    half.headerOld = "Herr Xy";
    half.kopf = "Kopf";
    half.added = "Cem, Ali;4;4;;;;;;;;;;;;";
    half.addedShown = "Cem, Ali";
    half.hiddenField = 15;
    half.hiddenOld = "X2";
    half.hiddenHeaderField = 6;
    half.hiddenHeaderOld = "Extra";
    const auto typeHalf = [](int row, const QString& v) {
        Grid* g = NotenHalbjahr::existing()->ui.ListBox1;
        typeInto(g, row, 1, v);
        keyIntoGrid(g, Qt::Key_Return);
        QApplication::processEvents();
    };
    half.editOwn = [typeHalf] { typeHalf(0, "1"); };
    half.editOther = [typeHalf](const QString& v) { typeHalf(1, v); };
    half.dialogs = [](ScriptedDialogs&, const QString&) {};
    half.save = [] {
        NotenHalbjahr* w = NotenHalbjahr::existing();
        QTest::mouseClick(w->ui.exportButton, Qt::LeftButton);
        return w->sicher();
    };
    half.holdsEdit = [](const QString& text) { return text.contains("Adam, Eva;1;3"); };
    rows.push_back(half);

    Writer exam;
    exam.name = "SekIExamList";
    exam.open = [](CourseLists& t) {
        QDir().mkpath(t.path("PoP-Themen"));
        gm::PfadPruefnoten = t.path("Pruefungen");
        gm::PfadPoP = t.path("PoP-Themen");
        gm::PfadNoten = t.dir();
        const QString f = t.writeFile("Pruefungen/Pr-Liste.txt",
            "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr\n"
            "Abel, Anna;;;2;;;;;;;MSA\n"
            "Berg, Ben;;;4;;;;;;;MSA\n");
        openWith<NotenPrufungenSEKI>(f);
        return f;
    };
    exam.own = "Abel, Anna";
    exam.other = exam.otherShown = "Berg, Ben";
    exam.field = 3;
    exam.fieldName = "schriftlich";
    exam.old = "4";
    exam.changed = "3";
    exam.mine = "2";
    exam.headerField = 4;
    exam.headerName = "Lehrer";
    exam.headerOld = "Herr Yi";
    exam.added = "Cem, Ali;;;3;;;;;;;ESA";
    exam.addedShown = "Cem, Ali";
    exam.hiddenField = 18; // after the task points
    exam.editOwn = [] { typeAndLeave(NotenPrufungenSEKI::existing()->ui.Listb, 0, NotenPrufungenSEKI::ColWritten, "3"); };
    exam.editOther = [](const QString& v) {
        typeAndLeave(NotenPrufungenSEKI::existing()->ui.Listb, 1, NotenPrufungenSEKI::ColWritten, v);
    };
    exam.dialogs = [](ScriptedDialogs& d, const QString& f) { d.saveFile(f, "Sichern Sie die Noten"); };
    exam.save = [] { return NotenPrufungenSEKI::existing()->Sichern(); };
    exam.holdsEdit = [](const QString& text) { return text.contains("Abel, Anna;;;3;"); };
    exam.shownRows = [] {
        return gridRows(NotenPrufungenSEKI::existing()->ui.Listb, NotenPrufungenSEKI::ColName, NotenPrufungenSEKI::ColWritten);
    };
    rows.push_back(exam);

    Writer abitur;
    abitur.name = "WrittenAbiturList";
    abitur.open = [](CourseLists& t) {
        Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
        gm::PfadAbitur = t.path("Abitur");
        gm::start = false;
        t.copyFixture("exams/Abituraufgaben 2025.txt", "Abitur/Abituraufgaben 2025.txt");
        const QString f = t.copyFixture("exams/schrAbi-Bio.txt", "Abitur/schrAbi-Bio.txt");
        openWith<NotenschrAbitur>(f);
        return f;
    };
    abitur.own = "Berg, Ben";
    abitur.other = "12:Muster, Anna(w)";
    abitur.otherShown = "Muster, Anna";
    abitur.field = 1;
    abitur.fieldName = "Referent";
    abitur.old = "11";
    abitur.changed = "13";
    abitur.mine = "10";
    abitur.headerField = 3;
    abitur.headerName = "Lehrer";
    abitur.headerOld = "Frau Xy";
    abitur.added = "9:Neu, Nina(w);;";
    abitur.addedShown = "Neu, Nina";
    abitur.hiddenField = 24; // after the spelling deduction
    abitur.editOwn = [] { typeAndLeave(NotenschrAbitur::existing()->ui.Listb, 0, NotenschrAbitur::ColRef, "8"); };
    abitur.editOther = [](const QString& v) { typeAndLeave(NotenschrAbitur::existing()->ui.Listb, 1, NotenschrAbitur::ColRef, v); };
    abitur.dialogs = [](ScriptedDialogs& d, const QString& f) { d.saveFile(f, "Sichern Sie die Prüfungsnoten"); };
    abitur.save = [] { return NotenschrAbitur::existing()->Sichern(); };
    abitur.holdsEdit = [](const QString& text) { return text.contains("1234:Berg, Ben(m);8;"); };
    abitur.shownRows = [] {
        return gridRows(NotenschrAbitur::existing()->ui.Listb, NotenschrAbitur::ColName, NotenschrAbitur::ColRef);
    };
    rows.push_back(abitur);
    return rows;
}

const std::vector<Change> kChanges = { Change::Added, Change::Removed, Change::FieldChanged,
    Change::FieldEmptied, Change::HeaderChanged, Change::HeaderEmptied, Change::FormOnly,
    Change::SameFieldAsTeacher, Change::HiddenFieldChanged, Change::HiddenHeaderFieldChanged,
    Change::AddedIn8Bit, Change::Reordered };

// Every writer with every change its list can take (a field no window shows where it has one).
std::vector<std::tuple<Writer, Change>> cases()
{
    std::vector<std::tuple<Writer, Change>> out;
    for (const Writer& w : writers())
        for (Change c : kChanges)
            if ((c != Change::HiddenFieldChanged || w.hiddenField >= 0)
                && (c != Change::HiddenHeaderFieldChanged || w.hiddenHeaderField >= 0))
                out.emplace_back(w, c);
    return out;
}

} // namespace

TEST_P(OtherSide, TheQuestionNamesWhatTheOtherSideChangedAndNothingTheTeacherDid)
{
    const Writer& w = std::get<0>(GetParam());
    const Change c = std::get<1>(GetParam());
    const QString file = w.open(*this);
    if (HasFatalFailure())
        return;
    writeFile(rel(file), theirChange(w, c, readFile(rel(file))));
    const QByteArray theirs = readFile(rel(file));
    w.editOwn();
    if (c == Change::SameFieldAsTeacher)
        w.editOther(w.mine);

    if (c == Change::FormOnly) {
        ScriptedDialogs d;
        w.dialogs(d, file);
        EXPECT_TRUE(w.save()) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
        EXPECT_FALSE(d.transcript.join('\n').contains("wurde geändert")) << d.transcript.join(" / ").toStdString();
        EXPECT_TRUE(w.holdsEdit(text(rel(file)))) << text(rel(file)).toStdString();
        return;
    }
    {
        ScriptedDialogs d;
        w.dialogs(d, file);
        d.message(Said::changed(file), "Abbrechen");
        EXPECT_FALSE(w.save());
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(namedIn(d.transcript), QStringList { named(w, c) }) << d.transcript.join(" / ").toStdString();
        if (c != Change::Reordered) { // there the own line is named for its place
            EXPECT_FALSE(d.transcript.join('\n').contains(w.own)) << "the teacher's own edit is not named";
        }
    }
    EXPECT_EQ(readFile(rel(file)), theirs) << "\"Abbrechen\" leaves the file as the other side wrote it";
    {
        ScriptedDialogs d;
        w.dialogs(d, file);
        d.message(Said::changed(file), "Ersetzen");
        EXPECT_TRUE(w.save());
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    const QString now = text(rel(file));
    EXPECT_TRUE(w.holdsEdit(now)) << now.toStdString();
    if (c == Change::Removed) {
        EXPECT_TRUE(now.contains(w.other)) << "\"Ersetzen\" puts the line back, as the question said";
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, OtherSide, ::testing::ValuesIn(cases()),
    [](const ::testing::TestParamInfo<std::tuple<Writer, Change>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param));
    });

// The roads of another window through the same list.
class OtherWindow : public OtherSide
{
};

namespace {
QString lineOfStudent(const QString& text, const QString& first);
} // namespace

// The course editor drops Berg ("Ohne diese Zeilen sichern"); SEK I, which read Berg, types a
// grade for Adam and saves: the question names Berg's line as removed and put back by
// "Ersetzen", not Adam's grade.
TEST_F(OtherWindow, ALineAnotherWindowRemovedIsNamedBeforeTheSavePutsItBack)
{
    const QString f = courseList("092-K Deu 1 (Xy).txt", kSekiHeader, students(28, 12, "2", "4"));
    NotenSEKI* w = openWith<NotenSEKI>(f);
    KursDaten* k = shown<KursDaten>();
    k->ui.nam[1]->clear();
    k->ui.vornam[1]->clear();
    {
        ScriptedDialogs d;
        d.message("Diese Zeilen stehen ohne Nachnamen", "Ohne diese Zeilen sichern");
        d.saveFile(f);
        ASSERT_TRUE(k->sichern()) << d.transcript.join(" / ").toStdString();
    }
    ASSERT_FALSE(text(rel(f)).contains("Berg, Ann"));
    typeAndLeave(w->ui.Listb, 0, 11, "3");
    ScriptedDialogs d;
    d.saveFile(f, "Sichern Sie die Datei");
    d.message(Said::changed(f), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(namedIn(d.transcript),
        QStringList { "Berg, Ann: aus der Datei gelöscht; beim Ersetzen steht die Zeile wieder darin" })
        << d.transcript.join(" / ").toStdString();
    EXPECT_FALSE(text(rel(f)).contains("Berg, Ann"));
}

// An old clipboard copy of the list, saved over it: the grade emptied in the file since the copy
// was made is named, and "Abbrechen" leaves it empty.
TEST_F(OtherWindow, AnOldClipboardCopyNamesTheGradeEmptiedSince)
{
    const QString f = courseList("092-K Deu 1 (Xy).txt", kSekiHeader, students(28, 12, "2", "4"));
    const QString copy = text(rel(f));
    NotenSEKI* w = openWith<NotenSEKI>(f);
    QStringList lines = copy.split('\n');
    lines[1] = setField(lines[1], 12, QString()); // another window emptied Adam's grade
    writeFile(rel(f), lines.join('\n').toUtf8());
    const QByteArray emptied = readFile(rel(f));
    QGuiApplication::clipboard()->setText(copy);
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        w->ClipImp_Action();
    }
    ASSERT_EQ(w->ui.Listb->Cell(0, 11), "2");
    ScriptedDialogs d;
    d.message("Bitte ersetzen Sie beim Sichern");
    d.saveFile(f, "Sichern Sie die Datei");
    d.message(Said::foreign(f), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    EXPECT_TRUE(d.transcript.join('\n').contains(
        "Adam, Eva, Note 1. Halbjahr: in der Datei geleert (war \"2\"); beim Ersetzen wieder \"2\""))
        << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(readFile(rel(f)), emptied);
}

// SEK I saved a grade for Öztürk; the course editor, which had read the list before, replaced
// the file ("Ersetzen", the grade named): SEK I holds nothing of its own since its save, so it
// closes unasked; had the teacher typed in it, its next save would keep what the editor wrote.
TEST_F(OtherWindow, AWindowWhoseListAnotherSaveReplacedHoldsNothingOfItsOwn)
{
    QStringList lines = students(28, 12, "2", "");
    lines[1].replace("Berg, Ann", QString::fromUtf8("Öztürk, Can"));
    const QString f = courseList("092-K Deu 1 (Xy).txt", kSekiHeader, lines);
    NotenSEKI* w = openWith<NotenSEKI>(f);
    KursDaten* k = shown<KursDaten>();
    typeAndLeave(w->ui.Listb, 1, 11, "2");
    {
        ScriptedDialogs d;
        d.saveFile(f, "Sichern Sie die Datei");
        ASSERT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
    }
    ASSERT_TRUE(w->sicher());
    k->ui.kls[0]->setText("8c");
    {
        ScriptedDialogs d;
        d.saveFile(f);
        d.message(Said::changed(f), "Ersetzen");
        ASSERT_TRUE(k->sichern()) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(namedIn(d.transcript),
            QStringList { QString::fromUtf8("Öztürk, Can, Note 1. Halbjahr: in der Datei neu \"2\"; beim "
                                            "Ersetzen wieder leer") })
            << d.transcript.join(" / ").toStdString();
    }
    EXPECT_TRUE(w->sicher()) << "what the editor changed is not SEK I's";
    {
        ScriptedDialogs d;
        d.saveFile(f, "Sichern Sie die Datei");
        d.message(Said::changed(f), "Abbrechen");
        EXPECT_FALSE(w->Sichern());
        // from SEK I's side the editor changed Adam's class and emptied Öztürk's grade
        EXPECT_EQ(namedIn(d.transcript),
            (QStringList { "Adam, Eva, Klasse: in der Datei \"8c\" statt \"9a\"; beim Ersetzen wieder \"9a\"",
                QString::fromUtf8("Öztürk, Can, Note 1. Halbjahr: in der Datei geleert (war \"2\"); beim "
                                  "Ersetzen wieder \"2\"") }))
            << d.transcript.join(" / ").toStdString();
    }
    typeAndLeave(w->ui.Listb, 0, 11, "3");
    {
        ScriptedDialogs d;
        d.saveFile(f, "Sichern Sie die Datei");
        d.message(Said::changed(f), "Beides behalten");
        ASSERT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
    }
    const QString now = text(rel(f));
    EXPECT_TRUE(now.contains("Adam, Eva;8c;")) << now.toStdString();
    EXPECT_EQ(lineOfStudent(now, "Adam, Eva").split(';').value(12), "3") << now.toStdString();
    EXPECT_EQ(lineOfStudent(now, QString::fromUtf8("Öztürk, Can")).split(';').value(12), "") << now.toStdString();
    EXPECT_EQ(w->ui.Listb->Cell(1, 11), "") << "the window shows the file as written";
    ScriptedDialogs d;
    EXPECT_TRUE(w->close()) << "the close asks nothing: " << d.transcript.join(" / ").toStdString();
}

// Field 3 of a student line, which no window shows, emptied by another program: the Vorstufe
// save, which writes it as read, names it.
TEST_F(OtherWindow, AFieldNoWindowShowsEmptiedElsewhereIsNamed)
{
    const QString f = courseList("VS1-G Mat 1 (Abc).txt", kVsHeader, students(30, 2, "a", "b"));
    NotenVorstufe* w = openWith<NotenVorstufe>(f);
    QStringList lines = text(rel(f)).split('\n');
    lines[2] = setField(lines[2], 2, QString());
    writeFile(rel(f), lines.join('\n').toUtf8());
    typeAndLeave(w->ui.Listb, 0, 2, "1");
    ScriptedDialogs d;
    d.saveFile(f, "Sichern Sie die Datei");
    d.message(Said::changed(f), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(namedIn(d.transcript),
        QStringList { "Berg, Ann, Feld 3: in der Datei geleert (war \"b\"); beim Ersetzen wieder \"b\"" })
        << d.transcript.join(" / ").toStdString();
}

// SEK I's clipboard copy is the list as its file save writes it (header fields 14 and 18 as the
// file holds them, a grade with its blank): read back and saved over the file, it names nothing
// and leaves the file as it was.
TEST_F(OtherWindow, SekiReadsBackItsOwnClipboardCopyAsItsFileSaveWritesIt)
{
    const QString f = courseList("092-K Deu 1 (Xy).txt", "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;;;;;1;HH",
        students(28, 12, "3 ", "4"));
    const QByteArray before = readFile(rel(f));
    NotenSEKI* w = openWith<NotenSEKI>(f);
    w->ClipExp_Action();
    QStringList file = text(rel(f)).split('\n');
    file.removeLast();
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(ListFile::lineEnd()), file);
    {
        ScriptedDialogs d;
        d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
        w->ClipImp_Action();
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    ScriptedDialogs d;
    d.message("Bitte ersetzen Sie beim Sichern");
    d.saveFile(f, "Sichern Sie die Datei");
    EXPECT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(readFile(rel(f)), before);
}

// SEK I holds the enciphered list; the course editor changes Adam's class and saves the plain
// form beside it, keeping the enciphered one; SEK I types a grade for Berg and saves its
// enciphered list: the question about the plain form beside it names the editor's change, not
// the teacher's grade.
TEST_F(OtherWindow, TheOtherFormBesideNamesOnlyWhatTheOtherSideChanged)
{
    QDir().mkpath(path("Kurse"));
    gm::PfadNoten = path("Kurse");
    const QString bin = path("Kurse/092-K Deu 1 (Xy).bin");
    const QString txt = path("Kurse/092-K Deu 1 (Xy).txt");
    ASSERT_TRUE(gm::verschluesseln(QString(kSekiHeader) + "\r" + students(28, 12, "2", "4").join("\r") + "\r", bin));
    NotenSEKI* w = openWith<NotenSEKI>(bin);
    ASSERT_TRUE(w->ui.verschlu->isChecked());
    KursDaten* k = shown<KursDaten>();
    k->ui.kls[0]->setText("8c");
    {
        ScriptedDialogs d;
        d.saveFile(txt);
        d.message("Soll die verschlüsselte Datei mit dem selben Namen gelöscht werden?", "Abbruch");
        ASSERT_TRUE(k->sichern()) << d.transcript.join(" / ").toStdString();
    }
    ASSERT_TRUE(QFileInfo::exists(bin));
    typeAndLeave(w->ui.Listb, 1, 11, "3");
    ScriptedDialogs d;
    d.saveFile(bin, "Sichern Sie die Datei");
    d.message(Said::foreignTwin(bin, txt), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    const QString asked = d.transcript.join('\n');
    EXPECT_TRUE(asked.contains("Adam, Eva, Klasse: in der Datei \"8c\" statt \"9a\"")) << asked.toStdString();
    EXPECT_FALSE(asked.contains("Berg, Ann")) << "the teacher's own grade is not named: " << asked.toStdString();
}

// Two namesakes; another program removes the first of them: the question names the one removed,
// in one line, and no grade changed.
TEST_F(OtherWindow, OfTwoNamesakesTheOneRemovedIsNamedAlone)
{
    QStringList lines = students(28, 12, "2", "4");
    lines.insert(1, QString(lines[0]).replace(";2;", ";5;"));
    const QString f = courseList("092-K Deu 1 (Xy).txt", kSekiHeader, lines);
    NotenSEKI* w = openWith<NotenSEKI>(f);
    QStringList now = text(rel(f)).split('\n');
    ASSERT_TRUE(now[1].startsWith("Adam, Eva;") && now[1].contains(";2;"));
    now.removeAt(1);
    writeFile(rel(f), now.join('\n').toUtf8());
    typeAndLeave(w->ui.Listb, 2, 11, "3");
    ScriptedDialogs d;
    d.saveFile(f, "Sichern Sie die Datei");
    d.message(Said::changed(f), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(namedIn(d.transcript),
        QStringList { "Adam, Eva: aus der Datei gelöscht; beim Ersetzen steht die Zeile wieder darin" })
        << d.transcript.join(" / ").toStdString();
}

// The course editor sorts the list and saves it; SEK I, which read it before, types a grade and
// saves: the question names the order the editor gave and that "Ersetzen" puts back.
TEST_F(OtherWindow, AnOrderAnotherWindowGaveIsNamedBeforeTheSaveUndoesIt)
{
    QStringList lines = students(28, 12, "2", "4");
    std::swap(lines[0], lines[1]); // Berg, then Adam
    const QString f = courseList("092-K Deu 1 (Xy).txt", kSekiHeader, lines);
    NotenSEKI* w = openWith<NotenSEKI>(f);
    KursDaten* k = shown<KursDaten>();
    k->Ordnen_Action();
    {
        ScriptedDialogs d;
        d.saveFile(f);
        ASSERT_TRUE(k->sichern()) << d.transcript.join(" / ").toStdString();
    }
    ASSERT_TRUE(text(rel(f)).section('\n', 1, 1).startsWith("Adam, Eva;")) << text(rel(f)).toStdString();
    typeAndLeave(w->ui.Listb, 0, 11, "3");
    ScriptedDialogs d;
    d.saveFile(f, "Sichern Sie die Datei");
    d.message(Said::changed(f), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(namedIn(d.transcript),
        QStringList { "Reihenfolge der Zeilen: in der Datei \"Adam, Eva\" vor \"Berg, Ann\"; beim Ersetzen wieder "
                      "\"Berg, Ann\" vor \"Adam, Eva\"" })
        << d.transcript.join(" / ").toStdString();
    EXPECT_TRUE(text(rel(f)).section('\n', 1, 1).startsWith("Adam, Eva;")) << "\"Abbrechen\" keeps the order";
}

// Every writer of a course list and the exam and Abitur lists, untouched or edited, × what
// another program changed since it read the list: an untouched window asks nothing at its close
// or load; an edited one names what it holds and that the file was changed elsewhere, and Escape
// keeps it open; its save's question offers to keep both sides, and that default answer writes
// the teacher's changes onto the file as it is now, the window then showing the file (a second
// save writes the same).
namespace {
enum class Teacher { Untouched, Edited };
struct Both {
    Writer w;
    Teacher t;
    Change c;
};
std::vector<Both> bothCases()
{
    std::vector<Both> out;
    const std::vector<Writer> all = writers();
    for (int i = 0; i < 4; ++i) // the course lists: SEK I, Studienstufe, Vorstufe, course editor
        for (Teacher t : { Teacher::Untouched, Teacher::Edited })
            for (Change c : { Change::FieldChanged, Change::SameFieldAsTeacher, Change::Removed })
                if (t == Teacher::Edited || c != Change::SameFieldAsTeacher)
                    out.push_back({ all[size_t(i)], t, c });
    return out;
}
std::vector<Both> examBothCases()
{
    std::vector<Both> out;
    for (const Writer& w : writers()) {
        const QString n = w.name;
        if (n != "SekIExamList" && n != "WrittenAbiturList")
            continue;
        for (Teacher t : { Teacher::Untouched, Teacher::Edited })
            for (Change c : { Change::FieldChanged, Change::SameFieldAsTeacher, Change::HiddenFieldChanged,
                     Change::Reordered, Change::Removed })
                if (t == Teacher::Edited || c != Change::SameFieldAsTeacher)
                    out.push_back({ w, t, c });
    }
    return out;
}
[[maybe_unused]] void PrintTo(const Both& b, std::ostream* os) { *os << b.w.name; }
QWidget* windowOf(const Writer& w)
{
    const QString n = w.name;
    return n == "Seki" ? static_cast<QWidget*>(NotenSEKI::existing())
        : n == "Studienstufe" ? static_cast<QWidget*>(NotenStudienst::existing())
        : n == "Vorstufe" ? static_cast<QWidget*>(NotenVorstufe::existing())
        : n == "SekIExamList" ? static_cast<QWidget*>(NotenPrufungenSEKI::existing())
        : n == "WrittenAbiturList" ? static_cast<QWidget*>(NotenschrAbitur::existing())
                          : static_cast<QWidget*>(KursDaten::existing());
}
bool sicherOf(const Writer& w)
{
    const QString n = w.name;
    return n == "Seki" ? NotenSEKI::existing()->sicher()
        : n == "Studienstufe" ? NotenStudienst::existing()->sicher()
        : n == "Vorstufe" ? NotenVorstufe::existing()->sicher()
        : n == "SekIExamList" ? NotenPrufungenSEKI::existing()->sicher()
        : n == "WrittenAbiturList" ? NotenschrAbitur::existing()->sicher()
                          : KursDaten::existing()->sicher();
}
QString lineOfStudent(const QString& text, const QString& first)
{
    for (const QString& l : text.split('\n'))
        if (l.section(';', 0, 0).trimmed() == first)
            return l;
    return {};
}
} // namespace

class KeepBoth : public CourseLists, public ::testing::WithParamInterface<Both>
{
};

TEST_P(KeepBoth, TheDefaultKeepsTheTeachersAndTheOtherSidesChanges)
{
    const Writer& w = GetParam().w;
    const Change c = GetParam().c;
    const bool edited = GetParam().t == Teacher::Edited;
    const QString file = w.open(*this);
    if (HasFatalFailure())
        return;
    QWidget* window = windowOf(w);
    ASSERT_NE(window, nullptr);
    writeFile(rel(file), theirChange(w, c, readFile(rel(file))));
    EXPECT_TRUE(sicherOf(w)) << "what the other side changed is not the window's";
    if (!edited) {
        // the load asks nothing before its file dialog
        ScriptedDialogs d;
        d.openFile("");
        const QString n = w.name;
        if (n == "Seki")
            NotenSEKI::existing()->Import_Action();
        else if (n == "Studienstufe")
            NotenStudienst::existing()->Import_Action();
        else if (n == "Vorstufe")
            NotenVorstufe::existing()->Import_Action();
        else if (n == "SekIExamList")
            NotenPrufungenSEKI::existing()->LadeListe();
        else if (n == "WrittenAbiturList")
            NotenschrAbitur::existing()->LadeListe();
        else
            KursDaten::existing()->Import1_Action();
        EXPECT_EQ(d.pending(), 0);
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
    }
    if (edited) {
        w.editOwn();
        if (c == Change::SameFieldAsTeacher)
            w.editOther(w.mine);
        // The close names what the window holds and that the file changed elsewhere; Escape keeps
        // the window open.
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", ScriptedDialogs::Escape);
        EXPECT_FALSE(window->close());
        EXPECT_EQ(d.pending(), 0);
        const QString own = (c == Change::SameFieldAsTeacher ? w.fieldName + ": " + w.own + "; " + w.otherShown
                                                              : w.fieldName + ": " + w.own);
        const QString said = d.transcript.value(0);
        EXPECT_TRUE(said.contains("Nicht gesichert:\n" + own + "\n")) << said.toStdString();
        EXPECT_TRUE(said.contains("Die Datei wurde seitdem in einem anderen Fenster oder Programm geändert."))
            << said.toStdString();
    }
    {
        // The changed-file question answered with its default.
        ScriptedDialogs d;
        w.dialogs(d, file);
        d.message(Said::changed(file), ScriptedDialogs::Return);
        EXPECT_TRUE(w.save()) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
        const QString asked = d.transcript.join('\n');
        EXPECT_TRUE(asked.contains("Mit \"Beides behalten\"")) << asked.toStdString();
        if (c == Change::SameFieldAsTeacher) {
            EXPECT_TRUE(asked.contains("Beide Seiten haben geändert:\n" + w.otherShown + ", " + w.fieldName
                + ": in der Datei \"" + w.changed + "\", in diesem Fenster \"" + w.mine + "\"\n"))
                << asked.toStdString();
        }
    }
    const QString now = text(rel(file));
    EXPECT_EQ(w.holdsEdit(now), edited) << now.toStdString();
    const QString other = lineOfStudent(now, w.other);
    switch (c) {
    case Change::Removed: EXPECT_TRUE(other.isEmpty()) << now.toStdString(); break;
    case Change::FieldChanged: EXPECT_EQ(other.split(';').value(w.field).trimmed(), w.changed) << now.toStdString(); break;
    case Change::HiddenFieldChanged:
        EXPECT_EQ(other.split(';').value(w.hiddenField), "Y2") << now.toStdString();
        EXPECT_EQ(other.split(';').value(w.field).trimmed(), w.old) << now.toStdString();
        break;
    case Change::Reordered:
        EXPECT_LT(now.indexOf("\n" + w.other + ";"), now.indexOf(w.own)) << "the file's order stays: " << now.toStdString();
        break;
    default: EXPECT_EQ(other.split(';').value(w.field).trimmed(), w.mine) << "the window's value, as the default says"; break;
    }
    // The window shows the file as written: its rows, nothing unsaved, and its next save writes it
    // again.
    if (w.shownRows) {
        const QStringList rows = w.shownRows();
        const QString o = w.otherShown + "=";
        const auto at = std::find_if(rows.begin(), rows.end(), [&](const QString& r) { return r.startsWith(o); });
        const QString shownOther = at == rows.end() ? QString() : at->mid(o.size());
        EXPECT_EQ(at == rows.end(), c == Change::Removed) << rows.join(" / ").toStdString();
        if (c == Change::FieldChanged) {
            EXPECT_EQ(shownOther, w.changed) << rows.join(" / ").toStdString();
        } else if (c == Change::SameFieldAsTeacher) {
            EXPECT_EQ(shownOther, w.mine) << rows.join(" / ").toStdString();
        } else if (c == Change::Reordered) {
            EXPECT_TRUE(rows.value(0).startsWith(o)) << rows.join(" / ").toStdString();
        }
    }
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        w.dialogs(d, file);
        EXPECT_TRUE(w.save()) << d.transcript.join(" / ").toStdString();
        EXPECT_FALSE(d.transcript.join('\n').contains("geändert")) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_EQ(text(rel(file)), now);
    ScriptedDialogs d;
    EXPECT_TRUE(window->close()) << "the close asks nothing: " << d.transcript.join(" / ").toStdString();
}

namespace {
std::string bothName(const ::testing::TestParamInfo<Both>& info)
{
    return std::string(info.param.w.name) + (info.param.t == Teacher::Edited ? "_Edited_" : "_Untouched_")
        + nameOf(info.param.c);
}
} // namespace

INSTANTIATE_TEST_SUITE_P(CourseLists, KeepBoth, ::testing::ValuesIn(bothCases()), bothName);
INSTANTIATE_TEST_SUITE_P(ExamLists, KeepBoth, ::testing::ValuesIn(examBothCases()), bothName);


// SEK I saved a grade into its list while the course editor was open on it; an editor opened
// afresh then shows the list as the file holds it: its save keeps the grade and asks nothing.
TEST_F(OtherWindow, AnEditorOpenedAfreshShowsTheListAsItsFileHoldsItNow)
{
    const QString f = courseList("092-K Deu 1 (Xy).txt", kSekiHeader, students(28, 12, "2", "4"));
    NotenSEKI* w = openWith<NotenSEKI>(f);
    KursDaten* k = shown<KursDaten>();
    k->ui.kls[0]->setText("8c");
    {
        ScriptedDialogs d;
        d.saveFile(f);
        ASSERT_TRUE(k->sichern()) << d.transcript.join(" / ").toStdString();
    }
    {
        ScriptedDialogs d;
        EXPECT_TRUE(k->close());
    }
    typeAndLeave(w->ui.Listb, 1, 11, "1");
    {
        ScriptedDialogs d;
        d.saveFile(f, "Sichern Sie die Datei");
        d.message(Said::changed(f), ScriptedDialogs::Return);
        ASSERT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
    }
    ASSERT_EQ(lineOfStudent(text(rel(f)), "Berg, Ann").split(';').value(12), "1");
    KursDaten* again = shown<KursDaten>();
    EXPECT_TRUE(again->sicher());
    again->ui.kls[1]->setText("9d");
    ScriptedDialogs d;
    d.saveFile(f);
    EXPECT_TRUE(again->sichern()) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(d.pending(), 0);
    EXPECT_FALSE(d.transcript.join('\n').contains("geändert")) << d.transcript.join(" / ").toStdString();
    const QString now = text(rel(f));
    EXPECT_EQ(lineOfStudent(now, "Berg, Ann").split(';').value(12), "1") << now.toStdString();
    EXPECT_EQ(lineOfStudent(now, "Berg, Ann").split(';').value(1), "9d") << now.toStdString();
    EXPECT_EQ(lineOfStudent(now, "Adam, Eva").split(';').value(1), "8c") << now.toStdString();
}

// At a quit, the question names a window by the list it holds, what it holds unsaved, and
// "Abbrechen" keeps the program running.
TEST_F(OtherWindow, TheQuitQuestionNamesTheListAndWhatIsUnsaved)
{
    const QString f = courseList("092-K Deu 1 (Xy).txt", kSekiHeader, students(28, 12, "2", "4"));
    NotenSEKI* w = openWith<NotenSEKI>(f);
    typeAndLeave(w->ui.Listb, 0, 11, "3");
    typeAndLeave(w->ui.Listb, 1, 11, "3");
    ScriptedDialogs d;
    d.message("Wollen Sie das Fenster wirklich schließen?", "Abbrechen");
    EXPECT_FALSE(App::quit());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(d.transcript.value(0), QString::fromUtf8("Wollen Sie das Fenster wirklich schließen? | „092-K Deu 1 (Xy).txt“: "
                                                       "Nicht gesicherte Daten gehen verloren.\nNicht gesichert:\n"
                                                       "Note 1. Halbjahr: Adam, Eva; Berg, Ann"));
}

// An enciphered exam list and an enciphered Abitur list, changed by another program since the
// window read them: keeping both writes the enciphered form, holding the teacher's grade and the
// other side's, and the window shows it.
TEST_F(OtherWindow, KeepingBothWritesAnEncipheredListInItsForm)
{
    QDir().mkpath(path("PoP-Themen"));
    gm::PfadPruefnoten = path("Pruefungen");
    gm::PfadPoP = path("PoP-Themen");
    gm::PfadNoten = dir();
    QDir().mkpath(path("Pruefungen"));
    const QString pr = path("Pruefungen/Pr-Liste.bin");
    const QStringList prLines = { "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr", "Abel, Anna;;;2;;;;;;;MSA",
        "Berg, Ben;;;4;;;;;;;MSA" };
    ASSERT_TRUE(ExamList::write(pr, prLines, true));
    NotenPrufungenSEKI* e = openWith<NotenPrufungenSEKI>(pr);
    ASSERT_TRUE(e->ui.verschlu->isChecked());
    QStringList theirs = prLines;
    theirs[2] = "Berg, Ben;;;1;;;;;;;MSA";
    ASSERT_TRUE(ExamList::write(pr, theirs, true));
    typeAndLeave(e->ui.Listb, 0, NotenPrufungenSEKI::ColWritten, "3");
    {
        ScriptedDialogs d;
        d.saveFile(pr, "Sichern Sie die Noten");
        d.message(Said::changed(pr), "Beides behalten");
        EXPECT_TRUE(e->Sichern()) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path("Pruefungen/Pr-Liste.txt")));
    const ExamList::Lines read = ExamList::readLines(pr);
    EXPECT_EQ(read.lines, (QStringList { prLines[0], "Abel, Anna;;;3;;;;;;;MSA", theirs[2] }));
    EXPECT_EQ(e->ui.Listb->Cell(1, NotenPrufungenSEKI::ColWritten), "1");
    EXPECT_TRUE(e->sicher());

    Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    gm::PfadAbitur = path("Abitur");
    gm::start = false;
    CurrentCourse::leeren(false);
    copyFixture("exams/Abituraufgaben 2025.txt", "Abitur/Abituraufgaben 2025.txt");
    const QString abi = path("Abitur/schrAbi-Bio.bin");
    QStringList abiLines = QString::fromUtf8(readFile(rel(copyFixture("exams/schrAbi-Bio.txt", "Abitur/x.txt")))).split('\n');
    abiLines.removeAll(QString());
    ASSERT_TRUE(AbiturListe::schreibe(abi, abiLines, true));
    NotenschrAbitur* a = openWith<NotenschrAbitur>(abi);
    ASSERT_TRUE(a->ui.verschlu->isChecked());
    QStringList abiTheirs = abiLines;
    abiTheirs[2] = setField(abiTheirs[2], 1, "13");
    ASSERT_TRUE(AbiturListe::schreibe(abi, abiTheirs, true));
    typeAndLeave(a->ui.Listb, 0, NotenschrAbitur::ColRef, "8");
    {
        ScriptedDialogs d;
        d.saveFile(abi, "Sichern Sie die Prüfungsnoten");
        d.message(Said::changed(abi), "Beides behalten");
        EXPECT_TRUE(a->Sichern()) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    AbiturListe now;
    ASSERT_TRUE(AbiturListe::lies(abi, now, nullptr, nullptr));
    ASSERT_GE(now.gelesen.zeilen.size(), 2);
    EXPECT_TRUE(now.gelesen.zeilen[0].startsWith("1234:Berg, Ben(m);8;")) << now.gelesen.zeilen[0].toStdString();
    EXPECT_EQ(now.gelesen.zeilen[1], abiTheirs[2]);
    EXPECT_EQ(a->ui.Listb->Cell(1, NotenschrAbitur::ColRef), "13");
    EXPECT_TRUE(a->sicher());
}

// Another program changed the plain exam list the window read and wrote the same list
// enciphered beside it: keeping both keeps its change, so the other form beside holds nothing
// the save would not write and is not named; only whether it goes is asked.
TEST_F(OtherWindow, AfterKeepingBothTheOtherFormBesideIsComparedWithWhatIsWritten)
{
    QDir().mkpath(path("PoP-Themen"));
    gm::PfadPruefnoten = path("Pruefungen");
    gm::PfadPoP = path("PoP-Themen");
    gm::PfadNoten = dir();
    const QString txt = writeFile("Pruefungen/Pr-Liste.txt",
        "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr\nAbel, Anna;;;2;;;;;;;MSA\nBerg, Ben;;;4;;;;;;;MSA\n");
    NotenPrufungenSEKI* e = openWith<NotenPrufungenSEKI>(txt);
    const QStringList theirs = { "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr", "Abel, Anna;;;2;;;;;;;MSA",
        "Berg, Ben;;;1;;;;;;;MSA" };
    writeFile("Pruefungen/Pr-Liste.txt", (theirs.join('\n') + "\n").toUtf8());
    ASSERT_TRUE(ExamList::write(path("Pruefungen/Pr-Liste.bin"), theirs, true));
    typeAndLeave(e->ui.Listb, 0, NotenPrufungenSEKI::ColWritten, "3");
    ScriptedDialogs d;
    d.saveFile(txt, "Sichern Sie die Noten");
    d.message(Said::changed(txt), "Beides behalten");
    d.message("Soll die verschlüsselte Datei mit dem selben Namen gelöscht werden?", "Abbruch");
    EXPECT_TRUE(e->Sichern()) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    EXPECT_FALSE(d.transcript.join('\n').contains("Neben der neuen Datei")) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(text("Pruefungen/Pr-Liste.txt"),
        "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr\nAbel, Anna;;;3;;;;;;;MSA\nBerg, Ben;;;1;;;;;;;MSA\n");
    EXPECT_TRUE(QFileInfo::exists(path("Pruefungen/Pr-Liste.bin")));
}

// The exam and Abitur windows, each holding a typed grade: their load names it, and at a quit
// each is named by its list with what it holds unsaved; "Abbrechen" keeps the program running.
TEST_F(OtherWindow, TheExamWindowsNameTheirListAndWhatIsUnsaved)
{
    struct Row {
        const char* writer;
        QString list, unsaved;
    };
    const Row rows[] = { { "SekIExamList", "Pr-Liste.txt", "schriftlich: Abel, Anna" },
        { "WrittenAbiturList", "schrAbi-Bio.txt", "Referent: Berg, Ben" } };
    const std::vector<Writer> all = writers();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.writer);
        const auto w = std::find_if(all.begin(), all.end(), [&](const Writer& x) { return QString(x.name) == row.writer; });
        ASSERT_NE(w, all.end());
        w->open(*this);
        w->editOwn();
        QWidget* window = QString(row.writer) == "SekIExamList" ? static_cast<QWidget*>(NotenPrufungenSEKI::existing())
                                                               : static_cast<QWidget*>(NotenschrAbitur::existing());
        {
            ScriptedDialogs d;
            d.message("Wollen Sie wirklich neu laden?", "Abbrechen");
            if (QString(row.writer) == "SekIExamList")
                NotenPrufungenSEKI::existing()->LadeListe();
            else
                NotenschrAbitur::existing()->LadeListe();
            EXPECT_EQ(d.pending(), 0);
            EXPECT_EQ(d.transcript.value(0), "Wollen Sie wirklich neu laden? | Nicht gesicherte Daten gehen verloren.\n"
                                             "Nicht gesichert:\n" + row.unsaved);
        }
        {
            ScriptedDialogs d;
            d.message("Wollen Sie das Fenster wirklich schließen?", "Abbrechen");
            EXPECT_FALSE(App::quit());
            EXPECT_EQ(d.pending(), 0);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(d.transcript.value(0), QString::fromUtf8("Wollen Sie das Fenster wirklich schließen? | „") + row.list
                    + QString::fromUtf8("“: Nicht gesicherte Daten gehen verloren.\nNicht gesichert:\n") + row.unsaved);
        }
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", "Schließen");
        EXPECT_TRUE(window->close());
    }
}

// The clipboard load over a typed grade names it and offers "Daten sichern", its default, which
// saves before the clipboard list is read.
TEST_F(OtherWindow, TheClipboardLoadOverUnsavedGradesNamesThemAndSavesFirst)
{
    const QString f = courseList("092-K Deu 1 (Xy).txt", kSekiHeader, students(28, 12, "2", "4"));
    NotenSEKI* w = openWith<NotenSEKI>(f);
    QGuiApplication::clipboard()->setText(text(rel(f)));
    typeAndLeave(w->ui.Listb, 0, 11, "5");
    ScriptedDialogs d;
    d.message("Wollen Sie eine Liste aus dem Clipboard laden?", ScriptedDialogs::Return);
    d.saveFile(f, "Sichern Sie die Datei");
    d.allowAnyMessage();
    w->ClipImp_Action();
    EXPECT_TRUE(d.transcript.value(0).contains("Nicht gesichert:\nNote 1. Halbjahr: Adam, Eva"))
        << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(lineOfStudent(text(rel(f)), "Adam, Eva").split(';').value(12), "5");
}

// After keeping both, an exam window shows and holds the bytes its save wrote: a pupil another
// program adds right after the write is named at the next save, which "Abbrechen" leaves undone.
TEST_F(OtherWindow, AfterKeepingBothAPupilAddedRightAfterTheWriteIsNamedAtTheNextSave)
{
    for (const Writer& w : writers()) {
        const QString n = w.name;
        if (n != "SekIExamList" && n != "WrittenAbiturList")
            continue;
        SCOPED_TRACE(w.name);
        const QString file = w.open(*this);
        ASSERT_FALSE(HasFatalFailure());
        writeFile(rel(file), theirChange(w, Change::FieldChanged, readFile(rel(file))));
        w.editOwn();
        {
            const AppendedAfterWrite other((w.added + "\n").toUtf8());
            ScriptedDialogs d;
            w.dialogs(d, file);
            d.message(Said::changed(file), "Beides behalten");
            ASSERT_TRUE(w.save()) << d.transcript.join(" / ").toStdString();
        }
        const QByteArray theirs = readFile(rel(file));
        ASSERT_TRUE(theirs.endsWith((w.added + "\n").toUtf8()));
        ScriptedDialogs d;
        w.dialogs(d, file);
        d.message(Said::changed(file), "Abbrechen");
        EXPECT_FALSE(w.save());
        EXPECT_TRUE(d.shown(w.addedShown)) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(readFile(rel(file)), theirs);
    }
}
