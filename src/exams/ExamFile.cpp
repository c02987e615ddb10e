/*
 * Splits a list file into header, rows and blank lines and joins them again, so that a save keeps
 * the layout. aus fills a Gelesen, text writes one out with new rows, and geschrieben passes the
 * written text through aus, so the next save starts from what the file now holds.
 */
#include "exams/ExamFile.h"

#include "platform/FileIO.h"

#include <algorithm>

namespace ExamFile
{

Gelesen aus(const QStringList& lines, const QString& text)
{
    Gelesen g;
    g.gesetzt = true;
    if (!text.isEmpty()) {
        const qsizetype cr = text.indexOf(QLatin1Char('\r'));
        const qsizetype lf = text.indexOf(QLatin1Char('\n'));
        if (cr >= 0 && (lf < 0 || cr < lf))
            g.zeilenende = lf == cr + 1 ? QStringLiteral("\r\n") : QStringLiteral("\r");
        g.schlussZeilenende = text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'));
    }
    g.kopf = lines.value(0);
    // leerVor has one entry more than zeilen from here on: each row opens a new one, and the last
    // holds what follows the final row.
    g.leerVor.resize(1);
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) {
            g.leerVor.last() << lines[i];
            continue;
        }
        g.zeilen << lines[i];
        g.leerVor.append(QStringList());
    }
    return g;
}

bool abgeschnitten(const Gelesen& g, int felder)
{
    if (!g.gesetzt || g.schlussZeilenende || g.zeilen.isEmpty() || !g.leerVor.value(int(g.zeilen.size())).isEmpty())
        return false;
    const qsizetype last = g.zeilen.last().count(QLatin1Char(';')) + 1;
    // An only row is measured against felder; with felder 0 nothing is shorter, so it never counts
    // as cut off.
    qsizetype before = g.zeilen.size() > 1 ? g.zeilen[g.zeilen.size() - 2].count(QLatin1Char(';')) + 1 : felder;
    if (felder > 0)
        before = std::min<qsizetype>(before, felder);
    return last < before;
}

QString ersetze(const QString& raw, const QMap<int, QString>& changed)
{
    QStringList f = raw.split(QLatin1Char(';'));
    // "a;b" with field 3 changed to "x" becomes "a;b;;x".
    for (auto it = changed.begin(); it != changed.end(); ++it) {
        while (f.size() <= it.key())
            f << QString();
        f[it.key()] = it.value();
    }
    return f.join(QLatin1Char(';'));
}

QString text(const Gelesen& g, const QString& kopf, const QStringList& rows)
{
    QStringList out { kopf };
    for (int i = 0; i < rows.size(); ++i) {
        if (i < g.zeilen.size())
            out << g.leerVor.value(i);
        out << rows[i];
    }
    out << g.leerVor.value(int(g.zeilen.size()));
    QString t = out.join(g.zeilenende);
    if (g.schlussZeilenende)
        t += g.zeilenende;
    return t;
}

Gelesen geschrieben(const QString& kopf, const QStringList& rows, const QString& text)
{
    if (text.isEmpty())
        return aus(QStringList { kopf } + rows, QString());
    QStringList lines = FileIO::splitLines(text);
    // An empty last line would count as a blank line after the last row, and the next save would
    // lengthen the file by it.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return aus(lines, text);
}

} // namespace ExamFile
