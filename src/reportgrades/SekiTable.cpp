// The SEK I grade table against the student table.
#include "reportgrades/SekiTable.h"
#include "core/CourseMode.h"

#include "platform/TextFuncs.h"

namespace SekiTable
{

using WeightingFields::Box;

// A level cell stands before its half-year in the table but its field stands after it in the
// student line. That is why cells 1 and 12 are mapped singly, and why the offset is 2 up to cell
// 22 (22 -> 24) and 3 from cell 23 on (23 -> 26), past the level field 25.
int studentColumn(int cell)
{
    if (cell == 0)
        return 1;
    if (cell == LevelCell1)
        return 14;
    if (cell == LevelCell2)
        return 25;
    if (cell >= 2 && cell <= 11)
        return cell + 2;
    if (cell >= 13 && cell <= 22)
        return cell + 2;
    if (cell >= 23 && cell <= 25)
        return cell + 3;
    return -1;
}

// Student rows count from 1. Skipped names make the two numberings drift apart: with names in rows
// 1 and 3 the result is {1, 3}, so table row 1 is student 3.
QVector<int> shownRows(const QVector<QStringList>& schDat, int kGroesse)
{
    QVector<int> rows;
    for (int i = 1; i <= kGroesse && i < schDat.size(); ++i)
        if (!schDat[i].value(1).trimmed().isEmpty())
            rows << i;
    return rows;
}

void fillRow(GradeTable& table, int row, const QStringList& student, bool sts, int kursNiveau)
{
    for (int cell = 0; cell < Cells; ++cell) {
        // Level cells carry a mark instead of text. The mark is set even when false, so one left
        // from an earlier fill goes away.
        if (cell == LevelCell1 || cell == LevelCell2) {
            table.setText(row, cell, QString());
            const bool raised = sts
                && (student.value(studentColumn(cell)) == QLatin1String("1") || kursNiveau == 1);
            table.setRaisedLevel(row, cell, raised);
            continue;
        }
        // value() gives an empty text where the student line is too short.
        table.setText(row, cell, student.value(studentColumn(cell)));
    }
}

void copyRowBack(const GradeTable& table, int row, QStringList& student, bool sts, int kursNiveau)
{
    // Column 28 is the highest one written by index below, so the line needs 29 entries.
    while (student.size() <= 28)
        student << QString();
    for (int cell = 1; cell < Cells; ++cell) {
        const int col = studentColumn(cell);
        if (cell == LevelCell1 || cell == LevelCell2) {
            const bool raised = table.raisedLevel(row, cell) || kursNiveau == 1;
            // At a Stadtteilschule a level is written where its mark is not what the field read
            // as ("1" raised, anything else not, all raised in a raised course), else kept as
            // read; another school form shows none and keeps them as read.
            const bool gelesen = student[col] == QLatin1String("1") || kursNiveau == 1;
            // An empty field without a mark counts as unchanged and stays empty instead of
            // becoming "2"; a "2" in a raised course stays "2" as well.
            if (sts && raised != gelesen)
                student[col] = raised ? QStringLiteral("1") : QStringLiteral("2");
            continue;
        }
        student[col] = table.text(row, cell);
    }
}

// School form and KursNiveau must be the ones the rows were filled with. A row filled with sts
// false holds no raised marks, and copying it back with sts true would turn a stored "1" into "2"
// unless the course is raised.
void copyBack(const GradeTable& table, Kurs& kurs, const QVector<int>& tags)
{
    const bool sts = CourseMode::stadtteilschule(kurs.Schulform);
    for (int r = 0; r < table.rowCount() && r < tags.size(); ++r) {
        const int s = tags[r];
        if (s >= 1 && s < kurs.SchDat.size())
            copyRowBack(table, r, kurs.SchDat[s], sts, kurs.KursNiveau);
    }
}

bool examColumns(const QString& schulform, const QString& stufeKurz, const QString& fachkurz)
{
    const int level = tk::IVal(stufeKurz);
    if (level < 9)
        return false;
    // "09" passes the first test but fails here at a Gymnasium; "10" passes both.
    if (schulform.startsWith(QLatin1String("Gy"), Qt::CaseInsensitive) && level < 10)
        return false;
    for (const char* f : { "Deu", "Eng", "Mat" })
        if (tk::SameText(fachkurz, QLatin1String(f)))
            return true;
    return false;
}

// With several year boxes ticked the first one tested wins: ausHj and ausHj12 together give 31.
// fromArtBerechn reads these codes back, so both must change together.
std::optional<int> artBerechn(Target target, const WeightingFields::SourceBoxes& b)
{
    switch (target) {
    case Target::Hj1:
        return b.ausTeilnoten ? 12 : 11;
    case Target::Hj2:
        return b.ausTeilnoten ? 22 : 21;
    case Target::Jahr:
        if (b.gleichHj2)
            return 30;
        if (b.ausHj)
            return 31;
        if (b.ausHj12)
            return 32;
        return 33;
    case Target::None:
        break;
    }
    return std::nullopt;
}

Target halfYearTarget(int hj)
{
    // The test for hj > 0 sends 0 and negative even numbers to half-year 1.
    return hj % 2 == 0 && hj > 0 ? Target::Hj2 : Target::Hj1;
}

// The codes 0, 1 and 2 are read like 11, 21 and 33, though artBerechn does not produce them.
StoredMode fromArtBerechn(int code, int hj)
{
    StoredMode m;
    if (code < 0)
        return m;
    // The chosen box is switched on first, then the other three off: 31 gives ausHj on, then
    // gleichHj2, ausHj12 and ausallem off.
    auto year = [&](Box on) {
        m.target = Target::Jahr;
        m.boxes.push_back({ on, true });
        for (Box b : { Box::gleichHj2, Box::ausHj, Box::ausHj12, Box::ausallem })
            if (b != on)
                m.boxes.push_back({ b, false });
    };
    switch (code) {
    case 0:
    case 11:
        m.target = Target::Hj1;
        m.boxes.push_back({ Box::ausTeilnoten, false });
        break;
    case 12:
        m.target = Target::Hj1;
        m.boxes.push_back({ Box::ausTeilnoten, true });
        break;
    case 1:
    case 21:
        m.target = Target::Hj2;
        m.boxes.push_back({ Box::ausTeilnoten, false });
        break;
    case 22:
        m.target = Target::Hj2;
        m.boxes.push_back({ Box::ausTeilnoten, true });
        break;
    case 30:
        year(Box::gleichHj2);
        break;
    case 31:
        year(Box::ausHj);
        break;
    case 32:
        year(Box::ausHj12);
        break;
    case 2:
    case 33:
        year(Box::ausallem);
        break;
    default:
        // For an unknown code hj 3 means the year, so it is tested before halfYearTarget, which
        // would make it half-year 1. No box is changed.
        m.target = hj == 3 ? Target::Jahr : halfYearTarget(hj);
        break;
    }
    return m;
}

// The position is the cell number, which SekiEntry uses to name the column in its messages; an
// entry added or moved would shift them.
QStringList captions()
{
    return { "Name", "Hj 1:", "Fehlz.", "unent.", "Versp.", "s1", "s2", "s3", "s4", "S1", "M1",
        "Hj1", "Hj 2:", "Fehlz.", "unent.", "Versp.", "s1", "s2", "s3", "s4", "S2", "M2", "Hj2",
        "Jahr", "Prüfng", "gesamt" };
}

std::optional<QColor> columnColour(int col)
{
    if (col == 24)
        return QColor(233, 255, 217);
    if (col == 25)
        return QColor(255, 248, 207);
    return GradeEntry::columnColour(col, QColor(238, 238, 238));
}

std::optional<QColor> backgroundOf(int row, int col, bool selected)
{
    return GradeEntry::backgroundOf(columnColour(col), row, selected);
}

std::optional<std::pair<int, int>> editorMove(int row, int col, Move move, int rowCount)
{
    return GradeEntry::editorMove(row, col, move, rowCount, true);
}

} // namespace SekiTable
