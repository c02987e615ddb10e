/*
 * Keeps what a list file looked like across a save, in two ways. Gelesen splits a file into
 * header, rows and blank lines: aus or geschrieben fills it, and text puts new rows back between
 * the old blank lines. AsRead keeps the raw lines with a map from form lines to file lines, and
 * bytes merges a changed form into them. Both take their stamp from the bytes read or written, so
 * geschrieben belongs after a save.
 */
#include "core/KeptList.h"

#include "core/ListFile.h"
#include "platform/FileIO.h"

#include <algorithm>

namespace KeptList
{

namespace
{
template <class Text>
QString lineEndIn(const Text& text)
{
    const qsizetype lf = text.indexOf('\n');
    const qsizetype cr = text.indexOf('\r');
    // A CR is half of a pair only when the LF stands right behind it: "a\r\nb" has cr 1 and lf 2,
    // "a\rb\nc" has cr 1 and lf 3 and counts as a lone CR.
    if (cr >= 0 && (lf < 0 || cr < lf))
        return cr + 1 == lf ? QStringLiteral("\r\n") : QStringLiteral("\r");
    return lf >= 0 ? QStringLiteral("\n") : QString();
}

// The lines of the program's form of a list (each ended by "\n").
QStringList formLines(const QString& form)
{
    QStringList lines = form.split(u'\n');
    // Only the piece after the final line end goes: "a\n\n" keeps its blank second line, and ""
    // gives no line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

qsizetype firstBreak(QStringView text)
{
    const qsizetype lf = text.indexOf(u'\n');
    const qsizetype cr = text.indexOf(u'\r');
    return cr >= 0 && (lf < 0 || cr < lf) ? cr : lf;
}

QString lineEndOf(QStringView text) { return lineEndIn(text); }

QString lineEndOf(const QByteArray& bytes) { return lineEndIn(bytes); }

QString ersetze(const QString& raw, const QMap<int, QString>& changed)
{
    QStringList f = raw.split(QLatin1Char(';'));
    for (auto it = changed.begin(); it != changed.end(); ++it) {
        // Pads up to the field first: "a;b" with field 4 set to "x" becomes "a;b;;;x".
        while (f.size() <= it.key())
            f << QString();
        f[it.key()] = it.value();
    }
    return f.join(QLatin1Char(';'));
}

QString ersetze(const QString& raw, const QString& before, const QString& after)
{
    const QStringList b = before.split(u';');
    const QStringList a = after.split(u';');
    QMap<int, QString> changed;
    for (int k = 0; k < std::max(a.size(), b.size()); ++k) {
        // A missing field compares as empty, so one that after lacks is blanked, not removed. Raw
        // "1;x;9" with before "1;x" and after "1;y" gives "1;y;9".
        if (a.value(k) != b.value(k))
            changed.insert(k, a.value(k));
    }
    return changed.isEmpty() ? raw : ersetze(raw, changed);
}

namespace
{
// The lines as Gelesen, the line ends those of text (or of bytes: Text is either), none for "".
template <class Text>
Gelesen ausText(const QStringList& lines, const Text& text)
{
    Gelesen g;
    g.gesetzt = true;
    if (!text.isEmpty()) {
        const QString end = lineEndIn(text);
        if (!end.isEmpty())
            g.zeilenende = end;
        g.schlussZeilenende = text.endsWith('\n') || text.endsWith('\r');
    }
    g.kopf = lines.value(0);
    // leerVor stays one entry longer than zeilen; its last entry collects blank lines until the
    // next row closes it.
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
} // namespace

Gelesen aus(const QString& path, const QByteArray& bytes, const QStringList& lines, bool enciphered)
{
    Gelesen g = ausText(lines, enciphered ? QByteArray() : bytes);
    g.stamp = FileStamp::ofBytes(path, bytes);
    return g;
}

bool abgeschnitten(const Gelesen& g, int felder)
{
    if (!g.gesetzt || g.schlussZeilenende || g.zeilen.isEmpty() || !g.leerVor.value(int(g.zeilen.size())).isEmpty())
        return false;
    const qsizetype last = g.zeilen.last().count(QLatin1Char(';')) + 1;
    qsizetype before = g.zeilen.size() > 1 ? g.zeilen[g.zeilen.size() - 2].count(QLatin1Char(';')) + 1 : felder;
    // With felder 5, a row of five fields and then "a;b" give last 2 and before 5: cut off. With
    // felder 0 a single row leaves before at 0 and never counts as cut off.
    if (felder > 0)
        before = std::min<qsizetype>(before, felder);
    return last < before;
}

QStringList alleZeilen(const Gelesen& g)
{
    QStringList out { g.kopf };
    for (int i = 0; i < g.zeilen.size(); ++i)
        out << g.leerVor.value(i) << g.zeilen[i];
    out << g.leerVor.value(int(g.zeilen.size()));
    return out;
}

QString text(const Gelesen& g, const QString& kopf, const QStringList& rows)
{
    QStringList out { kopf };
    for (int i = 0; i < rows.size(); ++i) {
        // At i == zeilen.size() leerVor holds the blank lines after the last row, which are added
        // below; without this bound an extra row would write them twice.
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

Gelesen geschrieben(const QString& path, const QByteArray& bytes, const QString& kopf,
    const QStringList& rows, const QString& text)
{
    Gelesen g;
    if (text.isEmpty()) {
        g = ausText(QStringList { kopf } + rows, text);
    } else {
        QStringList lines = FileIO::splitLines(text);
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        g = ausText(lines, text);
    }
    g.stamp = FileStamp::ofBytes(path, bytes);
    return g;
}

void AsRead::gelesen(const QString& path, const QByteArray& bytes, const QString& form,
    const QVector<int>& lineOf, bool rest)
{
    m_rest = rest;
    m_stamp = FileStamp::ofBytes(path, bytes);
    m_bytes = bytes;
    m_form = form;
    m_lines = ListFile::lines(bytes);
    m_lineOf = lineOf;
    if (m_lineOf.isEmpty()) {
        const qsizetype n = std::min(formLines(form).size(), m_lines.size());
        for (int i = 0; i < n; ++i)
            m_lineOf << i;
    }
    m_lineEnd = lineEndOf(bytes);
    // A file without any line end counts as ended, so a changed save ends its last line with the
    // program's line end.
    m_schluss = m_lineEnd.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r');
}

void AsRead::geschrieben(const QString& path, const QByteArray& bytes, const QString& form)
{
    gelesen(path, bytes, form, m_lineOf, m_rest);
}

void AsRead::vergessen() { *this = AsRead(); }

QString AsRead::lineEnd() const
{
    return m_lineEnd.isEmpty() ? ListFile::lineEnd() : m_lineEnd;
}

bool AsRead::unveraendert(const QString& form) const
{
    return !m_bytes.isEmpty() && form == m_form;
}

QByteArray AsRead::bytes(const QString& form) const
{
    if (unveraendert(form))
        return m_bytes;
    const QStringList before = formLines(m_form);
    const QStringList now = formLines(form);
    QStringList out;
    qsizetype next = 0; // the next line of the file not yet written
    for (int i = 0; i < now.size(); ++i) {
        const int at = i < before.size() ? m_lineOf.value(i, -1) : -1;
        // Also catches -1, the mark of a form line without a file line. Since next only grows, no
        // file line is copied twice here.
        if (at < next || at >= m_lines.size()) {
            out << now[i];
            continue;
        }
        for (; next < at; ++next)
            out << m_lines[next];
        // File lines "A;1;z", "", "B;2;z" with map 0, 2 and a form now "A;1", "B;3" give "A;1;z",
        // "", "B;3;z".
        out << ersetze(m_lines[at], before[i], now[i]);
        next = at + 1;
    }
    for (; next < m_lines.size(); ++next) {
        if (m_rest || m_lines[next].trimmed().isEmpty())
            out << m_lines[next];
    }
    QString t = out.join(lineEnd());
    if (m_schluss && !out.isEmpty())
        t += lineEnd();
    // A changed list leaves as UTF-8; an unchanged one returned above in the bytes it was read in.
    return t.toUtf8();
}

} // namespace KeptList
