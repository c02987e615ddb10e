// The Studienstufe grade list without widgets.
#include "reportgrades/StudienstDaten.h"

#include "core/CourseList.h"
#include "reportgrades/ReportRules.h"
#include "reportgrades/ReportSave.h"

#include "core/Grades.h"
#include "core/ValueKinds.h"
#include "reportgrades/GradeKinds.h"
#include "platform/TextFuncs.h"

#include <cmath>

namespace StudienstDaten
{

namespace
{

// Student lines count from 1, so index 0 is refused like one past the end. A line that is too
// short also gives an empty text, so callers need no checks of their own.
QString cellOf(const Kurs& kurs, int s, int c)
{
    if (s < 1 || s >= kurs.SchDat.size())
        return {};
    return kurs.SchDat[s].value(c);
}

} // namespace

QStringList captions()
{
    return { "Name", "N.", "Fehlz. ges.", "unentsch.", "Versp.", "schr 1", "schr 2", "schr 3", "schr 4", "S",
        "M", "Ges." };
}

QVector<int> shownRows(const Kurs& kurs)
{
    QVector<int> rows;
    for (int i = 1; i <= kurs.KGroesse && i < kurs.SchDat.size(); ++i)
        if (!kurs.SchDat[i].value(1).trimmed().isEmpty())
            rows << i;
    return rows;
}

// A course level of 1 or 2 decides for the whole course; with another value the student's own
// field 14 does.
bool niveauMark(int kursNiveau, const QString& column14)
{
    if (kursNiveau == 1)
        return true;
    if (kursNiveau == 2)
        return false;
    return column14 == QLatin1String("1");
}

QString niveauText(int kursNiveau, bool mark)
{
    return (mark || kursNiveau == 1) ? QStringLiteral("1") : QStringLiteral("2");
}

void fill(const Kurs& kurs, const QVector<int>& rows, GradeTable& table)
{
    // The table is not resized here: tags beyond its row count are not shown.
    for (int r = 0; r < rows.size() && r < table.rowCount(); ++r) {
        const int s = rows[r];
        table.setText(r, 0, cellOf(kurs, s, 1));
        for (int c = 2; c < Columns; ++c)
            table.setText(r, c, cellOf(kurs, s, studentField(c)));
        // Marks left from earlier contents would otherwise colour the newly filled values.
        for (int c = 0; c < Columns; ++c) {
            table.setComputedLower(r, c, false);
            table.setComputedHigher(r, c, false);
        }
        table.setRaisedLevel(r, LevelCell, niveauMark(kurs.KursNiveau, cellOf(kurs, s, 14)));
    }
}

// The name is not written back. The tags must be those the table was filled with, otherwise grades
// land in another student's line.
void copyBack(const GradeTable& table, Kurs& kurs, const QVector<int>& tags)
{
    for (int r = 0; r < table.rowCount() && r < tags.size(); ++r) {
        const int s = tags[r];
        if (s < 1 || s >= kurs.SchDat.size() || table.text(r, 0).isEmpty())
            continue;
        QStringList& line = kurs.SchDat[s];
        // The fields up to 14 are written by index, so a shorter line is first padded: one with 9
        // fields gets 6 empty ones.
        while (line.size() <= 14)
            line << QString();
        for (int c = 2; c < Columns; ++c)
            line[studentField(c)] = zeilenfeld(table.text(r, c));
        // The level: as the line holds it where the mark is what it showed after the fill,
        // else the mark's ("1" or "2").
        const bool mark = table.raisedLevel(r, LevelCell);
        // With a course level of 0 and a blank field 14 the row shows no mark; left unmarked, the
        // field stays blank and does not become "2". Setting the mark differs from that and writes
        // "1".
        if (mark != niveauMark(kurs.KursNiveau, line[14]))
            line[14] = niveauText(kurs.KursNiveau, mark);
    }
}

// Built from the course's current values; only the further fields come from the header as read.
QString kopfzeile(const Kurs& kurs, bool wieGelesen)
{
    Kopfzeile k;
    k[KopfFeld::Schulform] = kurs.Schulform;
    k[KopfFeld::Semester] = QString::number(kurs.sem);
    k[KopfFeld::Stufe] = kurs.stufeFeld(kurs.sem);
    k[KopfFeld::Kursart] = kurs.KuA;
    k[KopfFeld::Niveau] = QString::number(kurs.KursNiveau);
    k[KopfFeld::Kursname] = kurs.kursnameFeld();
    k[KopfFeld::Lehrer] = kurs.LehrerNam;
    k[KopfFeld::Wochenstunden] = QString::number(kurs.WoSt);
    k[KopfFeld::Stundenplan] = kurs.StuPlan;
    k[KopfFeld::GewKlaus1] = kurs.GewKlaus1;
    k[KopfFeld::GewichtLfkKl] = kurs.GewichtLfkKl;
    k[KopfFeld::Thema] = kurs.Thema;
    k[KopfFeld::WostSum] = kurs.WostSum;
    k[KopfFeld::Berechnung] = QString::number(kurs.ArtBerechn);
    k[KopfFeld::Schulkurz] = kurs.schulekurz;
    if (wieGelesen)
        k.setRest(Kopfzeile::rest(kurs.KopfzeileGelesen));
    return k.text();
}

namespace
{
// The name comes from the table but the other fields from the course, so edited cells appear only
// after copyBack has run. last is also the number of fields: the name is field 1, followed by
// fields 2 to last.
QStringList lines(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows, int last,
    bool skipEmptyName)
{
    QStringList out;
    for (int r = 0; r < table.rowCount() && r < rows.size(); ++r) {
        const int s = rows[r];
        if (s < 1 || s >= kurs.SchDat.size())
            continue;
        if (skipEmptyName && table.text(r, 0).isEmpty())
            continue;
        QStringList f;
        f << zeilenfeld(table.text(r, 0));
        for (int c = 2; c <= last; ++c)
            f << zeilenfeld(cellOf(kurs, s, c));
        // The file keeps the fields after the 30th the line held when read.
        if (last >= 30)
            for (const QString& w : CourseList::weitereFelder(kurs.SchDat[s]))
                f << zeilenfeld(w);
        // Only the 30-field line of the file is passed on with its student line's index; the short
        // clipboard line is used as joined.
        out << (last >= 30 ? ReportSave::wieGelesen(f.join(u';'), kurs, s) : f.join(u';'));
    }
    return out;
}
} // namespace

QStringList schuelerzeilen(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows)
{
    // Rows with an empty name are kept here, so their student lines are not lost from the file.
    return lines(kurs, table, rows, 30, false);
}

QString saveText(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows,
    bool enciphered, const QString& lineEnd)
{
    // The caller's line end is ignored for enciphered text. The end follows every line, the last
    // one too.
    const QString end = enciphered ? QStringLiteral("\r") : lineEnd;
    QString t = kopfzeile(kurs) + end;
    for (const QString& l : schuelerzeilen(kurs, table, rows))
        t += l + end;
    return t;
}

QString clipText(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows,
    const QString& lineEnd)
{
    // join sets lineEnd only between the lines, so without named rows the text is just the header
    // and one line end.
    return kopfzeile(kurs, false) + lineEnd + lines(kurs, table, rows, 14, true).join(lineEnd);
}

QString kopfSemesterFehler(const Kurs& kurs)
{
    // Reads the header text itself and not kurs.sem, so that the rejected text can be returned to
    // the caller.
    const QString f = Kopfzeile::lies(kurs.KopfzeileGelesen)[KopfFeld::Semester].trimmed();
    if (f.isEmpty() || f == QLatin1String("0") || ValueKinds::semester(f))
        return QString();
    return f;
}

std::optional<QString> importWert(const QString& text, const CourseMode& mode)
{
    return GradeKinds::zelle(text, mode);
}

// ---- class-test import ----

QString testListKey(const QString& field1)
{
    QString k = field1;
    // The comma goes first because it stands at the very end, after a parenthesis if there is one:
    // "Name (x)," becomes "Name (x)" and then "Name".
    if (k.endsWith(u','))
        k.chop(1);
    const int p = k.indexOf(u'(');
    if (p >= 0)
        k = k.left(p).trimmed();
    return k;
}

// Cuts at the parenthesis as testListKey does, so that a row and a test line with different
// additions still get the same key.
QString rowKey(const QString& nameCell)
{
    const int p = nameCell.indexOf(u'(');
    return p >= 0 ? nameCell.left(p).trimmed() : nameCell;
}

QVector<Eintrag> testImport(const TestList::Content& list, const QStringList& rowNames, int col,
    const CourseMode& mode, QStringList* refused, Namensgleich::Zuordnung* namensgleich)
{
    // The lines that bring a grade, and the row each goes to by its name.
    QStringList keys;
    // Runs parallel to keys. An entry without a value is a refused grade, kept so that its row can
    // still be found and named.
    QVector<std::optional<QString>> grades;
    for (const TestList::Row& line : list.rows) {
        const std::optional<QString> grade = importWert(line.cells.value(TestList::GradeCell), mode);
        // Lines with an empty grade drop out before the matching, so they cannot make a name count
        // as shared by two lines.
        if (grade && grade->isEmpty())
            continue;
        keys << testListKey(line.cells.value(0));
        grades << grade;
    }
    QStringList rowKeys;
    for (const QString& n : rowNames)
        rowKeys << rowKey(n);
    const Namensgleich::Zuordnung z = Namensgleich::zuordnen(rowKeys, keys, rowNames);
    if (namensgleich)
        *namensgleich = z;
    QVector<Eintrag> out;
    for (int l = 0; l < keys.size(); ++l) {
        const int r = z.zeile[l];
        // A negative row means that the line was given no row; it is passed over, even if its
        // grade was refused.
        if (r < 0)
            continue;
        if (grades[l])
            out << Eintrag { r, col, *grades[l] };
        else if (refused && !refused->contains(rowNames[r]))
            *refused << rowNames[r];
    }
    return out;
}

// ---- half-year list import ----

HalfYearImport::Ziel halbjahrZiel()
{
    // Named initialisers must follow the order in which Ziel declares its members, so a new one
    // has to go in its proper place.
    return { .columns = HalfYearImport::UpperSchoolColumns,
        .schr1 = schrCell(1),
        .S = Cells.S,
        .M = Cells.M,
        .ges = Cells.grade,
        .wert = HalfYearImport::punkte };
}

} // namespace StudienstDaten
