// The test list: the format's reader (TestList::read, which every reader of test lists uses),
// and the class-test window reading the input as its list (NoteArbeit::Datenlesen). A refused
// list says why and leaves the course and the window as they were; a loaded one fits the
// student table, and what is written of it reads back the same.
#include "CourseState.h"

#include "classtests/NoteArbeit.h"
#include "core/TestList.h"
#include "halfyear/NotenHalbjahr.h"
#include "reportgrades/SekiImport.h"
#include "reportgrades/VorstufeImport.h"
#include "reportgrades/VorstufeTable.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace
{

QStringList windowState(const NoteArbeit* w)
{
    QStringList s;
    const Grid* t = w->ui.ListBox1;
    for (int r = 0; r < t->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < NoteArbeit::Columns; ++c)
            cells << t->Cell(r, c);
        s << cells.join(u'\x1f') << QString::number(w->studentRow(r));
    }
    for (const QLineEdit* e : w->ui.S)
        s << e->text();
    for (const QLineEdit* e : w->ui.pz)
        s << e->text();
    for (const QLineEdit* e : w->ui.E)
        s << e->text();
    s << w->ui.ArbeitNr->text() << w->ui.Kursname->text() << w->ui.lehrername->text();
    return s;
}

// The half-year window's class-test import takes what the shared reader gives: only cells of
// the chosen column of rows whose name matches change, and no cell takes the separator.
void checkHalfYearImport(const TestList::Content& c)
{
    static NotenHalbjahr* hj = nullptr;
    if (!hj) {
        hj = NotenHalbjahr::instance();
        hj->ui.ListBox1->AddRow(QStringList{QStringLiteral("Meier, Jana"), QStringLiteral("2")});
        hj->ui.ListBox1->AddRow(QStringList{QStringLiteral("x"), QStringLiteral("3")});
    }
    Grid* t = hj->ui.ListBox1;
    const QString before3 = t->Cell(0, 3) + t->Cell(1, 3);
    hj->importGrades(c, 2);
    fuzz::check(t->RowCount() == 2, "the import changed the rows");
    fuzz::check(t->Cell(0, 1) == QLatin1String("2") && t->Cell(1, 1) == QLatin1String("3")
                    && t->Cell(0, 3) + t->Cell(1, 3) == before3,
                "the import changed another column");
    for (int r = 0; r < 2; ++r)
        fuzz::check(!t->Cell(r, 2).contains(u';'), "an imported cell holds the separator");
}

// The Vorstufe window's class-test import: a refused list changes nothing; a read one changes
// only the chosen column, never the rows, and puts no separator into a cell.
void checkVorstufeImport(const QByteArray& input)
{
    MemoryGradeTable table(0, VorstufeTable::Cells);
    table.addRow({ QStringLiteral("Meier, Jana"), QString(), QStringLiteral("2") });
    table.addRow({ QStringLiteral("x (7a)"), QString(), QString(), QString(), QString(), QString(), QStringLiteral("3") });
    const MemoryGradeTable before = table;
    const int col = 5 + int(qHash(input) % 4);
    CourseMode vorstufe;
    vorstufe.Schulform = QStringLiteral("Gy");
    vorstufe.StufeKurz = QStringLiteral("VS");
    const bool read = VorstufeImport::klausur(table, input, col, vorstufe);
    fuzz::check(table.rowCount() == 2, "the import changed the rows");
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < VorstufeTable::Cells; ++c) {
            if (!read || c != col)
                fuzz::check(table.text(r, c) == before.text(r, c), "the import changed another cell");
            fuzz::check(!table.text(r, c).contains(u';'), "an imported cell holds the separator");
        }
    fuzz::check(read == (table.unsavedMarks() > 0), "an import read or refused without saying so");
}

// The SEK I report-grade import: grades only into the chosen column of rows whose name
// matches, never empty, never with a separator.
void checkSekiImport(const TestList::Content& c)
{
    const QStringList names = { QStringLiteral("Meier, Jana"), QStringLiteral("x (9a)"), QStringLiteral("Meier, Jana") };
    CourseMode gy9;
    gy9.Schulform = QStringLiteral("Gy");
    gy9.StufeKurz = QStringLiteral("09");
    gy9.SEKI = true;
    for (const SekiImport::Eintrag& e : SekiImport::testImport(c, names, 17, gy9, nullptr)) {
        fuzz::check(e.col == 17, "a test grade outside the chosen column");
        fuzz::check(e.row >= 0 && e.row < names.size(), "a test grade in a missing row");
        fuzz::check(!e.text.isEmpty() && !e.text.contains(u';'), "a test grade empty or with a separator");
    }
}

void checkFormat(const QByteArray& input)
{
    checkVorstufeImport(input);
    TestList::Content c;
    const TestList::Refusal r = TestList::read(input, c);
    if (r != TestList::Refusal::None) {
        fuzz::check(!TestList::refusalText(r).isEmpty(), "a refusal without a text");
        return;
    }
    fuzz::check(c.students() >= 1 && c.students() <= globalsModule::MaxStudents,
        "a list outside the student table");
    fuzz::check(c.header.size() == TestList::HeaderFields && c.taskNames.size() == TestList::Tasks
            && c.taskValues.size() == TestList::Tasks,
        "a line read with the wrong number of fields");
    int last = TestList::HeaderLines;
    for (const TestList::Row& row : c.rows) {
        fuzz::check(row.cells.size() == TestList::Cells, "a row without its thirteen cells");
        fuzz::check(row.line > last && row.studentRow() <= c.students(), "a row out of place");
        last = row.line;
    }
    checkHalfYearImport(c);
    checkSekiImport(c);
    if (c.rows.isEmpty())
        return;
    TestList::Content back;
    fuzz::check(TestList::read(TestList::write(c, QStringLiteral("\n")).toUtf8(), back)
            == TestList::Refusal::None,
        "a written list is refused");
    fuzz::check(
        back.header == c.header && back.taskNames == c.taskNames && back.taskValues == c.taskValues,
        "a written list reads back another header");
    fuzz::check(back.rows.size() == c.rows.size(), "a written list reads back other rows");
    for (int i = 0; i < c.rows.size(); ++i)
        fuzz::check(back.rows[i].line == c.rows[i].line && back.rows[i].cells == c.rows[i].cells,
            "a written row reads back otherwise");
}

NoteArbeit* window()
{
    static NoteArbeit* w = nullptr;
    if (!w) {
        globalsModule::KGroesse = 0;
        w = NoteArbeit::instance(); // asked what to load, it loads nothing
    }
    return w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray input = fuzz::bytes(data, size);
    checkFormat(input);

    NoteArbeit* w = window();
    fuzz::begin();
    course::setSentinel();
    const QStringList before = course::snapshot();
    const QStringList shown = windowState(w);
    const int loadsBefore = course::loads();
    const QString path = fuzz::file(QStringLiteral("Arbeiten/A3-07-K1 Bio1 (Mü).txt"));
    fuzz::writeFile(path, input);
    const bool loaded = w->Datenlesen(path);
    course::checkOutcome(loaded, before, loadsBefore, true, "NoteArbeit::Datenlesen");
    if (!loaded) {
        fuzz::check(windowState(w) == shown, "a refused list changed the window");
        return 0;
    }
    fuzz::check(w->sicher(), "a loaded list counts as unsaved");
    const Grid* t = w->ui.ListBox1;
    for (int r = 0; r < t->RowCount(); ++r) {
        const int student = w->studentRow(r);
        fuzz::check(
            student >= 1 && student <= globalsModule::KGroesse, "a row tag outside the course");
        fuzz::check(globalsModule::SchDat[student][1] == t->Cell(r, 0),
            "a row names another student than its student row");
        for (int c = 0; c < NoteArbeit::Columns; ++c)
            fuzz::check(!t->Cell(r, c).contains(u';'), "a cell holds the separator");
    }
    fuzz::check(CurrentCourse::datei().isEmpty(), "a test list names a course list");
    fuzz::check(fuzz::readFile(path) == input, "reading changed the file");
    return 0;
}
