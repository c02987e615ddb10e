// The entry checks the report-grade tables share.
#include "reportgrades/GradeEntry.h"

#include "reportgrades/GradeKinds.h"

#include "core/GradeInput.h"
#include "core/ValueKinds.h"
#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"

namespace GradeEntry
{

namespace
{

// Warns without changing a cell, so the count just entered stays. The comparison is strict: 5
// unexcused of 5 absent hours passes, 6 of 5 in row 0 brings the message with "Zeile 1", as rows
// count from 0 here and from 1 for the teacher.
void absencesChecked(const GradeTable& table, int row, int absent, int unexcused)
{
    if (tk::Val(table.text(row, unexcused)) > tk::Val(table.text(row, absent)))
        Dialogs::msgBox(QStringLiteral("Die unentschuldigten Fehlzeiten dürfen die "
                                       "Gesamtfehlzeiten nicht überschreiten! Zeile ")
            + QString::number(row + 1));
}

} // namespace

void set(GradeTable& table, int row, int col, const QString& text)
{
    // Leaving a cell without altering it must not mark the table unsaved. QString treats null and
    // empty as equal, so clearing an empty cell is no change either.
    if (table.text(row, col) == text)
        return;
    table.setText(row, col, text);
    table.markUnsaved();
}

void cellEdited(GradeTable& table, int row, int col)
{
    // The first mark doubles as the raised level of a level cell, so calling this for such a cell
    // would also drop its E.
    table.setComputedLower(row, col, false);
    table.setComputedHigher(row, col, false);
}

QString refusedText(const QString& name, const QString& spalte, const QString& typed, const QString& nimmt)
{
    // Without a caption the message names the student alone. The texts go into one arg call, which
    // fills the places in a single pass, so a "%1" typed by the teacher is not itself replaced.
    const QString wo = spalte.isEmpty() ? name : QStringLiteral("%1, Spalte „%2“").arg(name, spalte);
    // The quoted entry is cut to twice the length a cell may hold, which keeps a long pasted text
    // from swelling the message.
    return QStringLiteral("%1: „%2“ wird nicht übernommen. Die Spalte nimmt %3.")
        .arg(wo, typed.left(2 * GradeKinds::MaxLength), nimmt);
}

QString gradeKind(const CourseMode& mode)
{
    // Points are settled first, so the levelled test below decides just between the two ways of
    // writing grades.
    if (!mode.grades())
        return QStringLiteral("Punkte von 0 bis 15, „nb“ oder einen Eintrag mit „*“");
    if (mode.levelled())
        return QStringLiteral("Noten mit dem Niveau davor (E1 bis E6, G1 bis G6, mit + oder -), „nb“, „kB“ "
                              "oder „*“");
    return QStringLiteral("Noten von 1 bis 6 (mit + oder -), „nb“, „kB“ oder „*“");
}

QString examKind(const CourseMode& mode)
{
    if (mode.levelled())
        return QStringLiteral("Noten mit dem Niveau davor ohne + oder - (E1 bis E6, G1 bis G6), „nb“, „kB“ "
                              "oder „*“");
    return QStringLiteral("Noten von 1 bis 6 ohne + oder -, „nb“, „kB“ oder „*“");
}

QString refusedImportText(const QStringList& names, const QString& spalte, const CourseMode& mode)
{
    return refusedImportText(names, spalte, gradeKind(mode));
}

QString refusedImportText(const QStringList& names, const QString& spalte, const QString& nimmt)
{
    return QStringLiteral("Nicht übernommen bei %1 (Spalte „%2“). Die Spalte nimmt %3.")
        .arg(names.join(QStringLiteral(", ")), spalte, nimmt);
}

QString countKind() { return QStringLiteral("ganze Stunden von 0 bis 9999"); }

bool gradeLeft(GradeTable& table, int row, int col, const CourseMode& mode, const QString& before,
    const QString& spalte)
{
    // Read before the cell is set, because a refusal overwrites the cell and the message still has
    // to quote what was typed.
    const QString typed = table.text(row, col);
    // An emptied cell gives a present but empty value, so wiping a grade on purpose counts as
    // taken; nullopt alone means refused. A taken text is stored in its written form, "NB" as
    // "nb", while the earlier text goes back exactly as it stood, since zelle merely tests it.
    const std::optional<QString> g = GradeKinds::zelle(typed, mode);
    // What the cell held goes back only where it is a value of the kind itself (a text read
    // from a file that is none goes).
    set(table, row, col, g ? *g : GradeKinds::zelle(before, mode) ? before : QString());
    if (!g)
        Dialogs::msgBox(QStringLiteral("Ungültige Eingabe"),
            refusedText(table.text(row, 0), spalte, typed, gradeKind(mode)));
    return g.has_value();
}

// Columns 2 to 4 and 13 to 15.
bool countCell(int col) { return block(1).counts(col) || block(2).counts(col); }

// Columns 5 to 11, 16 to 22 and the year grade in 23; S and M lie inside these ranges and count as
// grade cells too.
bool gradeCell(int col) { return block(1).grades(col) || block(2).grades(col) || col == YearCell; }

bool markCell(int col) { return col == block(1).mark || col == block(2).mark; }

bool isCount(const QString& text)
{
    // The digit check runs on a copy, so the caller's text stays as it was. An empty text that
    // passes it skips the range test and counts as no hours.
    QString digits = text;
    // digits alone, and no more lessons than a school year could ever have
    return ZensurenDat::korrekteZahlBoolean(digits)
        && (digits.isEmpty() || ValueKinds::fehlzeiten(digits));
}

bool countLeft(GradeTable& table, int row, int col, const QString& before, const QString& spalte)
{
    // Lateness counts get the digit check too: they go into the list file as they stand. A
    // text that is no count is refused, never cut into digits; what the cell held goes back
    // only where it is a count itself.
    QString digits = table.text(row, col);
    // isCount works on its own copy; the second call runs on the string that is stored below. When
    // isCount refuses, the second call is skipped, so digits still holds the typed text the
    // message quotes.
    const bool taken = isCount(digits) && ZensurenDat::korrekteZahlBoolean(digits);
    if (taken) {
        set(table, row, col, digits);
    } else {
        set(table, row, col, isCount(before) ? before : QString());
        Dialogs::msgBox(QStringLiteral("Ungültige Eingabe"),
            refusedText(table.text(row, 0), spalte, digits, countKind()));
    }
    // Runs after either branch, once the cell has its final text, so a count put back is compared
    // as well. Lateness columns match neither block's test. The warning has no bearing on the
    // result.
    for (const Block b : { block(1), block(2) })
        if (col == b.absent || col == b.unexcused)
            absencesChecked(table, row, b.absent, b.unexcused);
    return taken;
}

std::optional<QColor> columnColour(int col, const QColor& countColour)
{
    if (markCell(col))
        return QColor(255, 255, 255);
    if (countCell(col))
        return countColour;
    for (const Block b : { block(1), block(2) }) {
        // Covers written tests 1 to 4, columns 5 to 8 and 16 to 19; S itself follows with its own
        // colour.
        if (col >= b.schr1 && col < b.S)
            return QColor(255, 250, 234);
        if (col == b.S)
            return QColor(255, 255, 220);
        if (col == b.M)
            return QColor(190, 252, 229);
        if (col == b.grade)
            return QColor(255, 229, 226);
    }
    if (col == YearCell)
        return QColor(255, 179, 167);
    return std::nullopt;
}

std::optional<QColor> backgroundOf(const std::optional<QColor>& column, int row, bool selected)
{
    // The column's colour wins over the selection, so a selected row stays unfilled just in cells
    // without one.
    if (column)
        return column;
    if (selected)
        return std::nullopt;
    return row % 2 == 0 ? QColor(229, 252, 255) : QColor(255, 255, 255);
}

std::optional<std::pair<int, int>> editorMove(
    int row, int col, Move move, int rowCount, bool yearMovesDown)
{
    // With no rows there is none to wrap to, and next would become 0, a row that does not exist.
    if (rowCount <= 0)
        return std::nullopt;
    // With 3 rows, row 2 is followed by row 0. Up has no such wrap.
    const int next = row + 1 >= rowCount ? 0 : row + 1;
    switch (move) {
    case Move::Down:
        return std::pair { next, col };
    case Move::Up:
        return std::pair { row > 0 ? row - 1 : 0, col };
    case Move::Left:
        // The first cell of a block moves down; the others move left within their block.
        for (const Block b : { block(1), block(2) }) {
            // From column 2 or 5 (13 or 16 in block 2) the editor goes down in the same column
            // instead of crossing into the neighbouring group.
            if (col == b.absent || col == b.schr1)
                return std::pair { next, col };
            if ((col > b.absent && col <= b.late) || (col > b.schr1 && col <= b.grade))
                return std::pair { row, col - 1 };
        }
        // Reached from the name, mark and year cells, which belong to no run of columns.
        return std::nullopt;
    case Move::Right:
        // The last cell of a block moves to the first of the next row; the others right.
        for (const Block b : { block(1), block(2) }) {
            if (col == b.late)
                return std::pair { next, b.absent };
            // A row is not run through from block 1 into block 2: from column 11 in row 0 of 3 the
            // move gives row 1, column 5.
            if (col == b.grade)
                return std::pair { next, b.schr1 };
            if ((col >= b.absent && col < b.late) || (col >= b.schr1 && col < b.grade))
                return std::pair { row, col + 1 };
        }
        if (col == YearCell && yearMovesDown)
            return std::pair { next, YearCell };
        return std::nullopt;
    }
    // Each Move value returns inside the switch; this covers a value outside the enumeration.
    return std::nullopt;
}

} // namespace GradeEntry
