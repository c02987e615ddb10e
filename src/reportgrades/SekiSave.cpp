// The text of a SEK I course list saved with its grades.
#include "reportgrades/SekiSave.h"

namespace SekiSave
{

QString kopfzeile(const Kurs& kurs)
{
    Kopfzeile k = kurs.kopfzeile();
    k[KopfFeld::Semester] = QString::number(kurs.Hj);
    k[KopfFeld::Stufe] = kurs.StufeKurz + QString::number(kurs.Hj);
    k[KopfFeld::Kursname] = kurs.Fachnam + u' ' + kurs.KursNr;
    return k.text();
}

QStringList schuelerzeilen(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows)
{
    QStringList lines;
    for (int row = 0; row < table.rowCount() && row < rows.size(); ++row) {
        const int s = rows[row];
        if (s < 1 || s >= kurs.SchDat.size())
            continue;
        QStringList f;
        f << zeilenfeld(table.text(row, 0));
        for (int c = 2; c <= 28; ++c)
            f << zeilenfeld(kurs.SchDat[s].value(c));
        lines << f.join(u';');
    }
    return lines;
}

QString text(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows, bool enciphered,
    const QString& lineEnd)
{
    const QString end = enciphered ? QStringLiteral("\r") : lineEnd;
    QString t = kopfzeile(kurs) + end;
    for (const QString& l : schuelerzeilen(kurs, table, rows))
        t += l + end;
    return t;
}

} // namespace SekiSave
