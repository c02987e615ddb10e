// The half-year list: the format's reader (HalfYearList::read, which every reader of half-year
// lists uses), and the half-year window reading the input as its list
// (NotenHalbjahr::Datenlesen). A refused list says why and leaves the course and the window as
// they were; a loaded one fits the student table, and what is written of it reads back the same.
#include "CourseState.h"

#include "core/CourseLoad.h"
#include "core/HalfYearList.h"
#include "halfyear/NotenHalbjahr.h"
#include "reportgrades/SekiImport.h"
#include "reportgrades/VorstufeImport.h"
#include "reportgrades/VorstufeTable.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QStringList windowState(const NotenHalbjahr* w)
{
    QStringList s;
    const Grid* t = w->ui.ListBox1;
    for (int r = 0; r < t->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < NotenHalbjahr::GridColumns; ++c)
            cells << t->Cell(r, c);
        s << cells.join(u'\x1f') << QString::number(w->studentRow(r));
    }
    for (const QLineEdit* e : w->ui.S)
        s << e->text();
    for (const QLineEdit* e : w->ui.p)
        s << e->text();
    for (const QCheckBox* b : w->ui.ImEx)
        s << (b->isChecked() ? QStringLiteral("x") : QString());
    s << w->ui.stufe1->text() << w->ui.schulform1->text() << w->ui.Kursart->text()
      << w->ui.Kursname->text() << w->ui.lehrername->text() << w->ui.Gesamt->text()
      << w->listFile();
    return s;
}

// The Vorstufe window's half-year list import (its question answered "Laden"): only the
// written, S and M cells of the half-year and the written columns of the shown students'
// lines change, the half-year grade never, nothing is written past the student table, and
// the weighting it returns is "W:100-W" with W at most 100.
void checkVorstufeImport(const QByteArray& input)
{
    globalsModule::resetAllForTests();
    if (!globalsModule::LeseKurslisteText(QStringLiteral("Gy;1;VS1;G;0;Deutsch 1;Herr Xyz;4;;;;;;;;;;;HH\n"
                                                          "Meier, Jana;VS\n\nx (7a);VS\n"),
            QStringLiteral("VS1-G Deu 1 (Xy).txt")))
        return;
    Kurs kurs = Kurs::fromGlobals();
    const Kurs before = kurs;
    const QVector<int> rows = VorstufeTable::shownRows(kurs);
    MemoryGradeTable table(int(rows.size()), VorstufeTable::Cells);
    VorstufeTable::fill(table, kurs, rows);
    table.setText(0, 11, QStringLiteral("12"));
    const MemoryGradeTable shown = table;
    const int hj = 1 + int(qHash(input) % 2);
    const std::optional<QString> w = VorstufeImport::halbjahr(table, kurs, rows, input, hj, CourseMode::of(kurs));
    const int first = hj == 1 ? 5 : 16;
    fuzz::check(table.rowCount() == shown.rowCount(), "the import changed the rows");
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < VorstufeTable::Cells; ++c) {
            if (!w || c < first || c > first + 5)
                fuzz::check(table.text(r, c) == shown.text(r, c), "the import changed another cell");
            fuzz::check(!table.text(r, c).contains(u';'), "an imported cell holds the separator");
        }
    fuzz::check(kurs.SchDat.size() == before.SchDat.size(), "the import wrote past the student table");
    if (!w) {
        fuzz::check(kurs.SchDat == before.SchDat, "a refused import changed the course");
        return;
    }
    const QStringList parts = w->split(u':');
    fuzz::check(parts.size() == 2 && parts[0].toInt() >= 0 && parts[0].toInt() <= 100
            && parts[0].toInt() + parts[1].toInt() == 100,
        "the import gave a weighting that is no share of 100");
}

// The SEK I report-grade import of a read list: a weighting that adds up to 100 or a refusal,
// and cells only in s1-s4, S and M of the chosen half-year, in the first row of a name.
void checkSekiImport(const HalfYearList::Content& c)
{
    const QStringList names = { QStringLiteral("Meier, Jana"), QStringLiteral("x"), QStringLiteral("Meier, Jana") };
    for (int hj : { 1, 2 }) {
        const SekiImport::Halbjahr h = SekiImport::halbjahrImport(c, names, hj, CourseMode::fromGlobals());
        if (h.refusal != SekiImport::Halbjahr::Refusal::None) {
            fuzz::check(h.cells.isEmpty() && !SekiImport::refusalText(h.refusal).isEmpty(),
                "a refused import with cells or without a text");
            continue;
        }
        const QStringList w = h.gewicht.split(u':');
        fuzz::check(w.size() == 2 && w[0].toLongLong() + w[1].toLongLong() == 100 && w[1].toLongLong() >= 0,
            "a weighting that does not add up to 100");
        const int first = hj == 2 ? 16 : 5;
        for (const SekiImport::Eintrag& e : h.cells) {
            fuzz::check(e.row == 0 || e.row == 1, "a cell in a missing or second row of a name");
            fuzz::check(e.col >= first && e.col <= first + 5, "a cell outside the half-year's grades");
            fuzz::check(!e.text.isEmpty() && !e.text.contains(u';'), "a cell empty or with a separator");
        }
    }
}

void checkFormat(const QByteArray& input)
{
    checkVorstufeImport(input);
    HalfYearList::Content c;
    const HalfYearList::Refusal r = HalfYearList::read(input, c);
    if (r != HalfYearList::Refusal::None) {
        fuzz::check(!HalfYearList::refusalText(r).isEmpty(), "a refusal without a text");
        return;
    }
    fuzz::check(c.studentLines >= 0 && c.studentLines <= globalsModule::MaxStudents,
                "a list outside the student table");
    fuzz::check(c.header.size() == HalfYearList::HeaderFields
                    && c.headings.size() == HalfYearList::Columns
                    && c.percentages.size() == HalfYearList::Columns,
                "a line read with the wrong number of fields");
    int last = 0;
    for (const HalfYearList::Row& row : c.rows) {
        fuzz::check(row.cells.size() == HalfYearList::Cells, "a row without its fifteen cells");
        fuzz::check(row.line > last && row.line <= c.studentLines, "a row out of place");
        last = row.line;
    }
    HalfYearList::Content back;
    fuzz::check(HalfYearList::read(HalfYearList::write(c, QStringLiteral("\r\n")).toUtf8(), back)
                    == HalfYearList::Refusal::None,
                "a written list is refused");
    checkSekiImport(c);
    fuzz::check(back.header == c.header && back.percentages == c.percentages
                    && back.written == c.written,
                "a written list reads back another header");
    fuzz::check(back.rows.size() == c.rows.size(), "a written list reads back other rows");
    for (int i = 0; i < c.rows.size(); ++i)
        fuzz::check(back.rows[i].line == c.rows[i].line && back.rows[i].cells == c.rows[i].cells,
                    "a written row reads back otherwise");
}

NotenHalbjahr* window()
{
    static NotenHalbjahr* w = nullptr;
    if (!w)
        w = NotenHalbjahr::instance(); // asked what to load, it loads nothing
    return w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::begin();
    const QByteArray input = fuzz::bytes(data, size);
    checkFormat(input);

    NotenHalbjahr* w = window();
    fuzz::begin();
    course::setSentinel();
    const QStringList before = course::snapshot();
    const QStringList shown = windowState(w);
    const int loadsBefore = course::loads();
    const QString path = fuzz::file(QStringLiteral("Halbjahr/H-07-K1 Bio1 (Mü).txt"));
    fuzz::writeFile(path, input);
    const bool loaded = w->Datenlesen(path);
    course::checkOutcome(loaded, before, loadsBefore, true, "NotenHalbjahr::Datenlesen");
    if (!loaded) {
        fuzz::check(windowState(w) == shown, "a refused list changed the window");
        return 0;
    }
    fuzz::check(w->sicher(), "a loaded list counts as unsaved");
    const Grid* t = w->ui.ListBox1;
    for (int r = 0; r < t->RowCount(); ++r) {
        const int student = w->studentRow(r);
        fuzz::check(student >= 1 && student <= globalsModule::KGroesse, "a row tag outside the course");
        fuzz::check(globalsModule::SchDat[student][1] == t->Cell(r, 0),
                    "a row names another student than its student row");
        for (int c = 0; c < NotenHalbjahr::GridColumns; ++c)
            fuzz::check(!t->Cell(r, c).contains(u';'), "a cell holds the separator");
        fuzz::check(t->Cell(r, NotenHalbjahr::Result).isEmpty(), "a loaded row brings a result");
    }
    fuzz::check(CurrentCourse::datei().isEmpty(), "a half-year list names a course list");
    fuzz::check(fuzz::readFile(path) == input, "reading changed the file");
    // Both computations run on whatever was loaded without failing.
    w->Berechnung2();
    w->Berechnung();
    fuzz::noUnexpectedError();
    return 0;
}
