/*
 * Lists the competency grid files and takes the text of one apart into a KompRaster. lies does the
 * main work: it brings line ends to a single CR, finds the section names and the numbered markers
 * such as "1.0", and cuts out what stands between them. Positions count from 1, and 0 means not
 * found, so a missing section leads to a default or an empty field instead of an abort. The
 * functions keep no state between calls; what lies notices comes back as flags, which hinweisText
 * turns into a message.
 */
#include "competencies/Raster.h"

#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include <QDir>

namespace Raster
{

namespace
{

// len characters from the 1-based position start; empty when the cut comes out empty or
// negative, or starts before the text.
QString cut(const QString& s, int start, int len)
{
    // Callers compute len from two marker positions, and a missing end marker counts as 0, which
    // makes len negative. Returning an empty string here lets them do without a check of their
    // own.
    if (start < 1 || len <= 0)
        return {};
    return tk::Mid(s, start, len);
}

QString removeFirstCR(QString s)
{
    // A value written on the line below its section name begins with that line's CR. Only the
    // first one goes; later ones stay in the text.
    const int p = s.indexOf(u'\r');
    if (p >= 0)
        s.remove(p, 1);
    return s;
}

// Every CR LF, then every LF left, as one CR, in one pass (QString::replace moves the rest of
// the text for each batch of matches, which grows with the square of the line count).
QString singleCR(const QString& in)
{
    // "a\r\nb\nc" becomes "a\rb\rc", and a lone CR stays. lies depends on this, because its
    // offsets count a line end as one character.
    QString out;
    out.reserve(in.size());
    const QChar* p = in.constData();
    const qsizetype n = in.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == u'\r' && i + 1 < n && p[i + 1] == u'\n')
            ++i;
        out += p[i] == u'\n' ? QChar(u'\r') : p[i];
    }
    return out;
}

// Digits, dots and hyphens have no letter case: the plain search finds what the search that
// ignores case finds, many times faster on a large file.
int plain(int start, const QString& text, const QString& find)
{
    return tk::InStrB(start, text, find);
}

QString marker(int i, int k)
{
    return QString::number(i) + u'.' + QString::number(k);
}

} // namespace

QString defaultAnrede()
{
    return QStringLiteral("Der Schüler/die Schülerin");
}
QString defaultUeberschrift()
{
    return QStringLiteral("Ausprägung der Kompetenzen");
}

QString ordner()
{
    return ProgramFolder::file(QStringLiteral("Kompetenzraster"));
}

QStringList HoleFiles(const QString& folder)
{
    QStringList files;
    QDir d(folder);
    if (folder.isEmpty() || !d.exists())
        return files;
    // Folders and hidden entries are listed too, and the order is whatever the file system
    // delivers.
    const QStringList entries = d.entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& name : entries) {
        // Tested first because this name also begins with "Kompe" and would otherwise land among
        // the rest.
        if (tk::SameText(name, QStringLiteral("KompetenzenFueb.txt")))
            files.prepend(name);
        else if (tk::SameText(tk::Left(name, 5), QStringLiteral("Kompe")))
            files.append(name);
    }
    return files;
}

QString kompArt(const QString& fileName)
{
    if (tk::InStr(fileName, QStringLiteral("KompetenzenFueb")) > 0)
        return QStringLiteral("Fueb");
    // "KompetenzIVK.txt" gives "zIVK": the ninth character is the z.
    QString rest = tk::Mid(fileName, 9);
    const int p = tk::InStr(rest, QStringLiteral("."));
    if (p > 0)
        rest = tk::Left(rest, p - 1);
    return rest;
}

int zerlege1(const QString& text, const QString& sep, QStringList& fields)
{
    const QStringList parts = text.split(sep);
    int count = int(parts.size());
    fields.clear();
    // Slot 0 is a filler so that the fields count from 1.
    fields << QString();
    for (const QString& p : parts)
        fields << p.trimmed();
    // "a, b," gives the count 2, although fields still holds the empty third entry. An empty text
    // gives 0.
    if (count > 0 && fields.at(count).isEmpty())
        --count;
    return count;
}

int lies(KompRaster& r, const QString& fileName, const QString& textIn)
{
    int hinweise = KeinHinweis;
    r.KompArt = kompArt(fileName);
    // The loops below write only the competencies they find, so texts of the previous grid would
    // otherwise remain. An empty text later marks a row without a competency.
    for (auto& s : r.kompetenz)
        s.clear();
    for (int i = 1; i <= 4; ++i) {
        r.KompetenzTitel[std::size_t(i)].clear();
        r.KompetenzAnrede[std::size_t(i)].clear();
    }
    r.Kompueberschrift.clear();
    if (textIn.isEmpty())
        return hinweise;

    const QString text = singleCR(textIn);

    const int R = tk::InStr(text, QStringLiteral("Raster:"));
    const int T = tk::InStr(text, QStringLiteral("Texte:"));
    const int S = tk::InStr(text, QStringLiteral("Schule:"));
    const int U = tk::InStr(text, QStringLiteral("Überschrift:"));
    const int N = tk::InStr(text, QStringLiteral("Nummerierung:"));
    const int P = plain(1, text, QStringLiteral("1.0"));

    // Title.
    if (R > 0)
        r.Kompetenzname = tk::Left(text, R - 1).trimmed();
    else
        r.Kompetenzname = P - 2 > 0 ? tk::Left(text, P - 2) : QString();

    // Levels.
    if (R > 0) {
        // T + 6 skips "Texte:", and the length leaves out the line end before "Schule:". With T =
        // 10 and S = 28 the cut takes 11 characters from position 16, up to position 26. Without
        // "Schule:" the length is negative, the names are empty and the default levels apply.
        const QString names = removeFirstCR(T > 0 ? cut(text, T + 6, S - T - 7) : QString());
        QStringList fields;
        int count = zerlege1(names, QStringLiteral(","), fields);
        // zerlege1 has already dropped one empty field at the end; this drops a second, so "a,b,,"
        // still counts two levels.
        if (count > 0 && fields.value(count).isEmpty())
            --count;
        // KompetenzSkala has room for the indexes 1 to 6 only.
        if (count > MaxStufen) {
            count = MaxStufen;
            hinweise |= MehrAlsSechsStufen;
        }
        if (count <= 0) {
            hinweise |= KeineStufennamen;
        } else {
            for (int f = 1; f <= count; ++f)
                r.KompetenzSkala[std::size_t(f)] = fields.value(f);
            // Names beyond the new count keep their old values, so readers must stop at SkalaAnz.
            r.SkalaAnz = count;
        }
    }
    // A file without "Raster:" gets the default levels silently; one that has it but names no
    // levels also raises the flag.
    if (R == 0 || (hinweise & KeineStufennamen)) {
        r.SkalaAnz = 5;
        const char* names[]
            = { "sehr schwach", "schwach", "mittel/ normal", "stark", "sehr stark" };
        for (int f = 1; f <= 5; ++f)
            r.KompetenzSkala[std::size_t(f)] = QString::fromUtf8(names[f - 1]);
    }

    // Level heading.
    if (U == 0)
        r.Kompueberschrift = defaultUeberschrift();
    else
        r.Kompueberschrift
            = removeFirstCR(cut(text, U + 12, N > 0 ? N - U - 13 : P - U - 13).trimmed());

    // Numbering.
    if (N == 0)
        r.Nummer = true;
    else
        r.Nummer = !tk::SameText(
            removeFirstCR(cut(text, N + 13, P - N - 14).trimmed()), QStringLiteral("nein"));

    // Categories.
    for (int i = 1; i <= 4; ++i) {
        // The heading runs from behind "i.0" to "i.1". If either marker is missing, it stays
        // empty.
        const int A = plain(1, text, marker(i, 0));
        QString heading;
        if (A > 0) {
            const int B = plain(A, text, marker(i, 1));
            heading = cut(text, A + 3, B - A - 3).trimmed();
        }
        QString anrede = defaultAnrede();
        // A form of address in brackets replaces the default and is cut off the heading, so it
        // does not show up in the title.
        const int H = tk::InStr(heading, QStringLiteral("(Anrede"));
        if (H > 0) {
            anrede = tk::Mid(heading, H + 12).trimmed();
            anrede = tk::Left(anrede, tk::InStr(anrede, QStringLiteral(")")) - 1);
            heading = tk::Left(heading, H - 1);
        }
        r.KompetenzTitel[std::size_t(i)] = heading;
        r.KompetenzAnrede[std::size_t(i)] = anrede;
        for (int k = 1; k <= 8; ++k) {
            const int C = plain(1, text, marker(i, k));
            if (C > 0) {
                // The text runs up to the next "--" and keeps its marker "i.k" in front, which
                // Libo_CellTextPaint later replaces with dots.
                const int D = plain(C, text, QStringLiteral("--"));
                r.komp(i, k) = cut(text, C, D - C);
            }
        }
    }
    return hinweise;
}

QString hinweisText(int h)
{
    // The flags are separate bits, so each is tested on its own and several messages would be
    // joined line by line.
    QStringList t;
    if (h & MehrAlsSechsStufen)
        t << QStringLiteral("Das Kompetenzraster nennt mehr als sechs Ausprägungen; verwendet "
                            "werden die ersten sechs.");
    if (h & KeineStufennamen)
        t << QStringLiteral("Das Kompetenzraster nennt keine Ausprägungen; verwendet werden die "
                            "fünf Ausprägungen von \"sehr schwach\" bis \"sehr stark\".");
    return t.join(u'\n');
}

} // namespace Raster
