// Saving a SEK I course list with its grades.
#include "reportgrades/SekiSave.h"

#include "core/CourseList.h"
#include "reportgrades/ReportSave.h"

namespace SekiSave
{

QString kopfzeile(const Kurs& kurs, bool wieGelesen)
{
    Kopfzeile k = kurs.kopfzeile();
    if (!wieGelesen)
        k.setRest({});
    k[KopfFeld::Semester] = QString::number(kurs.Hj);
    k[KopfFeld::Stufe] = kurs.stufeFeld(kurs.Hj);
    k[KopfFeld::Kursname] = kurs.kursnameFeld();
    return k.text();
}

QStringList schuelerzeilen(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows,
    bool wieGelesen)
{
    QStringList lines;
    for (int row = 0; row < table.rowCount() && row < rows.size(); ++row) {
        const int s = rows[row];
        if (s < 1 || s >= kurs.SchDat.size())
            continue;
        const QString line = CourseList::schuelerzeile(table.text(row, 0), kurs.SchDat[s], 28, wieGelesen);
        lines << (wieGelesen ? ReportSave::wieGelesen(line, kurs, s) : line);
    }
    return lines;
}

QString text(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows, bool enciphered,
    const QString& lineEnd)
{
    return CourseList::text(kopfzeile(kurs), schuelerzeilen(kurs, table, rows), enciphered, lineEnd);
}

QString clipboardText(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows,
    const QString& lineEnd, const QString& basis)
{
    Kurs k = kurs;
    k.Hj = kurs.sem; // the clipboard carries the semester the list was loaded with
    // the header and the lines as the file save writes them
    return ReportSave::kopfzeile(kopfzeile(k), basis, kurs.KopfzeileGelesen) + lineEnd
        + schuelerzeilen(kurs, table, rows).join(lineEnd);
}

} // namespace SekiSave
