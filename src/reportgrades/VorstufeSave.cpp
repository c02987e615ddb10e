// Saving a Vorstufe course list with its grades.
#include "reportgrades/VorstufeSave.h"

#include "core/CourseList.h"
#include "reportgrades/ReportSave.h"

namespace VorstufeSave
{

QString kopfzeile(const Kurs& kurs)
{
    // The fields are replaced in a local header, so building the text does not alter the course.
    Kopfzeile k = kurs.kopfzeile();
    k[KopfFeld::Semester] = QString::number(kurs.sem);
    k[KopfFeld::Stufe] = kurs.stufeFeld(kurs.sem);
    k[KopfFeld::Kursname] = kurs.kursnameFeld();
    // An empty field becomes "0/0" so that the saved text has a slash;
    // VorstufeTable::wochenstunden returns nullopt for a text without one.
    k[KopfFeld::WostSum] = kurs.WostSum.isEmpty() ? QStringLiteral("0/0") : kurs.WostSum;
    return k.text();
}

namespace
{
// The line of table row `row`, nullopt for a row without a student line.
// wieGelesen false: 30 fields alone (the clipboard).
std::optional<QString> zeile(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows, int row,
    bool wieGelesen = true)
{
    // A row beyond the tags yields -1, and entry 0 of SchDat is not accepted as a student. Both
    // are turned away here, before SchDat is indexed with s.
    const int s = rows.value(row, -1);
    if (s < 1 || s >= kurs.SchDat.size())
        return std::nullopt;
    // Apart from the name, nothing is read from the table. Grades typed into the grid must have
    // gone into SchDat (VorstufeTable::copyBack) before this runs, or the line carries the old
    // ones.
    const QString line = CourseList::schuelerzeile(table.text(row, 0), kurs.SchDat[s], 30, wieGelesen);
    return wieGelesen ? ReportSave::wieGelesen(line, kurs, s) : line;
}
} // namespace

QStringList schuelerzeilen(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows)
{
    // Rows without a student line are left out, so an index in this list need not be a table row.
    QStringList lines;
    for (int row = 0; row < table.rowCount(); ++row)
        if (const auto l = zeile(kurs, table, rows, row))
            lines << *l;
    return lines;
}

QString text(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows, bool enciphered,
    const QString& lineEnd)
{
    return CourseList::text(kopfzeile(kurs), schuelerzeilen(kurs, table, rows), enciphered, lineEnd);
}

QString clipboardText(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows,
    const QString& lineEnd)
{
    // The clipboard's header: the 19 fields without the school short.
    QStringList header = kopfzeile(kurs).split(u';').mid(0, Kopfzeile::Felder);
    header.removeLast();
    // KopfFeld counts from 1 and the list from 0, hence the minus 1. Every negative mode is
    // written as -1.
    header[int(KopfFeld::Berechnung) - 1] = QString::number(kurs.ArtBerechn < 0 ? -1 : kurs.ArtBerechn);
    QStringList students;
    for (int row = 0; row < table.rowCount(); ++row)
        if (!table.text(row, 0).isEmpty())
            if (const auto l = zeile(kurs, table, rows, row, false))
                students << *l;
    return header.join(u';') + lineEnd + students.join(lineEnd);
}

QString clipboardName(const Kurs& kurs)
{
    return CourseList::zwischenablageName(kurs);
}

std::optional<QString> sichern(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows,
    CourseList::Sicherung req)
{
    // Header and lines replace whatever the request held, while a proposed clipboard name set by
    // the caller is kept. The request came by value, so the caller's copy stays as it was.
    req.kopf = kopfzeile(kurs);
    req.zeilen = schuelerzeilen(kurs, table, rows);
    if (req.zwischenablageName.isEmpty())
        req.zwischenablageName = CourseList::zwischenablageName(kurs);
    const std::optional<CourseList::Geschrieben> written = CourseList::sichern(req);
    if (!written)
        return std::nullopt;
    return written->datei;
}

} // namespace VorstufeSave
