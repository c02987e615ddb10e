// The Vorstufe grade table against the course.
#include "reportgrades/VorstufeTable.h"

#include "core/ValueKinds.h"
#include "platform/TextFuncs.h"
#include "reportgrades/SekiTable.h"

namespace VorstufeTable
{

int studentColumn(int cell)
{
    if (cell == 0)
        return 1;
    if (cell == Mark1)
        return 14;
    if (cell == Mark2)
        return 25;
    // One shift serves both halves: the cells skip 12 between them just as the student columns
    // skip 14. Cell 11 goes to column 13, cell 13 to column 15.
    if ((cell >= 2 && cell <= 11) || (cell >= 13 && cell <= 22))
        return cell + 2;
    if (cell == YearCell)
        return 26;
    return -1;
}

QVector<int> shownRows(const Kurs& kurs) { return SekiTable::shownRows(kurs.SchDat, kurs.KGroesse); }

// A student line that is too short gives empty texts, so each cell is overwritten and nothing of
// an earlier student stays in the row.
void fillRow(GradeTable& table, int row, const QStringList& student)
{
    for (int cell = 0; cell < Cells; ++cell)
        table.setText(row, cell,
            cell == Mark1 || cell == Mark2 ? QString() : student.value(studentColumn(cell)));
}

// The loop starts at cell 1, so a name changed in the table does not reach the student line here;
// VorstufeSave takes it from the name cell instead.
void copyRowBack(const GradeTable& table, int row, QStringList& student)
{
    // Index 0 counts too, so the line needs 31 entries before column 30 exists. Longer lines keep
    // their length.
    while (student.size() <= 30)
        student << QString();
    // The block marks show nothing; columns 14 and 25 keep a SEK I list's course levels.
    for (int cell = 1; cell < Cells; ++cell)
        if (cell != Mark1 && cell != Mark2)
            student[studentColumn(cell)] = table.text(row, cell);
}

void fill(GradeTable& table, const Kurs& kurs, const QVector<int>& rows)
{
    for (int k = 0; k < rows.size() && k < table.rowCount(); ++k)
        fillRow(table, k, kurs.SchDat.value(rows[k]));
}

void copyBack(const GradeTable& table, Kurs& kurs, const QVector<int>& rows)
{
    for (int k = 0; k < rows.size() && k < table.rowCount(); ++k) {
        const int s = rows[k];
        // Stricter than fill, which reads with value() and shows an empty row for a bad tag: here
        // SchDat is indexed for writing, so tags below 1 or past the course size are skipped.
        if (s >= 1 && s < kurs.SchDat.size() && s <= kurs.KGroesse)
            copyRowBack(table, k, kurs.SchDat[s]);
    }
}

QStringList captions()
{
    // The index is the cell number; the entry and import messages look the caption up that way.
    // Texts repeat ("schr 1" is cell 5 and cell 16), so a caption does not identify a cell.
    return { "Name", "Hj1>", "Fehlz.", "unent.", "Versp.", "schr 1", "schr 2", "schr 3",
        "schr 4", "S1", "M1", "Hj1", "Hj2>", "Fehlz.", "unent.", "Versp.", "schr 1", "schr 2",
        "schr 3", "schr 4", "S2", "M2", "Hj2", "Jahr" };
}

bool centred(int cell) { return cell >= 2 && cell <= 11; }

namespace
{
std::optional<int> stundenTeil(const QString& part)
{
    if (part.trimmed().isEmpty())
        return 0;
    return ValueKinds::stunden(part.trimmed());
}
} // namespace

std::optional<int> wochenstundenFeld(const QString& text) { return stundenTeil(text); }

std::optional<std::pair<int, int>> wochenstunden(const QString& wostSum)
{
    // The first slash divides the text. "3/" gives 3 and 0, "/" gives 0 and 0, and "3/x" gives
    // nullopt because one bad half spoils the pair.
    const qsizetype p = wostSum.indexOf(u'/');
    if (p < 0)
        return std::nullopt;
    const std::optional<int> a = stundenTeil(wostSum.left(p));
    const std::optional<int> b = stundenTeil(wostSum.mid(p + 1));
    if (!a || !b)
        return std::nullopt;
    return std::make_pair(*a, *b);
}

bool wochenstundenFehlerhaft(const QString& wostSum)
{
    // Tells apart the two reasons for nullopt in wochenstunden: a text without a slash has no sums
    // and is not faulty.
    return wostSum.contains(u'/') && !wochenstunden(wostSum);
}

Kopf kopfVon(const Kurs& kurs)
{
    Kopf k;
    k.kursart = kurs.KuA;
    k.kursname = kurs.KursNam;
    k.lehrer = kurs.LehrerNam;
    k.gewichtS = kurs.GewKlaus1;
    k.gewichtS2 = kurs.GewKlaus2;
    // The default travels back: uebernehmen stores what is shown, so an empty weighting becomes
    // "40:60" in the course once the fields are taken over.
    k.gewicht = kurs.GewichtLfkKl.isEmpty() ? QStringLiteral("40:60") : kurs.GewichtLfkKl;
    k.thema = kurs.Thema;
    // Each half on its own: a half that is no number of hours shows 0, the other its hours.
    const qsizetype p = kurs.WostSum.indexOf(u'/');
    // More lenient than wochenstunden: "3/x" shows 3 and 0 here. After uebernehmen the field then
    // reads "3/0".
    if (p >= 0) {
        k.wostu1 = stundenTeil(kurs.WostSum.left(p)).value_or(0);
        k.wostu2 = stundenTeil(kurs.WostSum.mid(p + 1)).value_or(0);
    }
    k.gewauf2 = kurs.GewHj == QLatin1String("2");
    return k;
}

// The course name is shown but not taken back: kopf.kursname is not read here, and KursNam stays.
void uebernehmen(Kurs& kurs, const Kopf& kopf)
{
    kurs.KuA = kopf.kursart;
    kurs.LehrerNam = kopf.lehrer;
    kurs.GewKlaus1 = kopf.gewichtS;
    kurs.GewKlaus2 = kopf.gewichtS2;
    kurs.GewichtLfkKl = kopf.gewicht;
    QString t = kopf.thema;
    // The pair must go first; replacing the single characters before it would turn one such line
    // end into two blanks.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    kurs.Thema = t;
    kurs.WostSum = QString::number(kopf.wostu1) + u'/' + QString::number(kopf.wostu2);
    kurs.GewHj = kopf.gewauf2 ? QStringLiteral("2") : QStringLiteral("0");
}

} // namespace VorstufeTable
