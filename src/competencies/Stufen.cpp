/*
 * Converts between the text of a level file and a Stand, and finds a student's file on disk.
 * Reading goes through parse, which can also record in a Lage where each field lies. update uses
 * those places to replace just the fields that differ, while merge does the same job one level
 * deeper, on single characters of one level string. finde builds its paths with the same name
 * functions that callers have for naming files.
 */
#include "competencies/Stufen.h"

#include "core/Helpers.h"
#include "platform/FileIO.h"

#include <QDir>
#include <QFileInfo>

namespace Stufen
{

QString format(const Stand& s)
{
    return s.c[1] + u';' + s.c[2] + u';' + s.c[3] + u';' + s.c[4] + u';' + s.zusatztext + u'\n';
}

namespace
{
// The trimmed content of text[from, to): its place and the content.
QString feld(const QString& text, int from, int to, int k, Lage* lage)
{
    // Both loops stop where a and b meet, so a field of blanks alone ends with a == b and counts
    // as empty.
    int a = from, b = to;
    while (a < b && text.at(a).isSpace())
        ++a;
    while (b > a && text.at(b - 1).isSpace())
        --b;
    if (a == b)
        a = b = from; // an empty field is filled where it starts
    if (lage) {
        lage->von[std::size_t(k)] = a;
        lage->laenge[std::size_t(k)] = b - a;
        // Each call overwrites felder, so after parse it holds the number of the last field
        // reached.
        lage->felder = k;
    }
    return text.mid(a, b - a);
}

QString lineEndsAsLf(QString t)
{
    // The pair has to go first: with the single "\r" replaced before it, "\r\n" would turn into
    // two line ends.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}
} // namespace

Stand parse(const QString& text, Lage* lage)
{
    if (lage)
        *lage = Lage();
    Stand s;
    int from = 0;
    for (int k = 1; k <= 4; ++k) {
        const int p = text.indexOf(u';', from);
        if (p < 0) {
            s.c[std::size_t(k)] = feld(text, from, int(text.size()), k, lage);
            return s; // fewer than four ";": no remarks
        }
        s.c[std::size_t(k)] = feld(text, from, p, k, lage);
        from = p + 1;
    }
    // The search for ";" ends after the fourth, so further ones belong to the remarks.
    s.zusatztext = feld(text, from, int(text.size()), 5, lage);
    return s;
}

QString merge(const QString& read, const QString& levels, const std::array<bool, 9>& shown, int anz)
{
    QString out = read;
    for (int i = 1; i <= 8; ++i) {
        if (!shown[std::size_t(i)])
            continue;
        // The comparison reads from read, not out, so filling up with "0" below has no effect on
        // later rows.
        const QChar was = i <= read.size() ? read.at(i - 1) : QChar(u'0');
        const int v = was >= u'1' && was <= u'9' ? was.unicode() - u'0' : 0;
        const QChar now = i <= levels.size() ? levels.at(i - 1) : QChar(u'0');
        // A digit above anz counts as none: with anz 4, a read "7" and a window level of "0" are
        // equal, and the 7 stays in the string.
        if ((v <= anz ? v : 0) == now.unicode() - u'0')
            continue;
        // Filling up happens at the first real change: "12" with row 5 set to 3 becomes "12000000"
        // and then "12003000".
        if (out.size() < 8)
            out += QString(8 - out.size(), u'0');
        out[i - 1] = now;
    }
    return out;
}

QString update(const QString& read, const Stand& s)
{
    Lage lage;
    const Stand alt = parse(read, &lage);
    if (lage.felder < 5)
        return format(s);
    QString out = read;
    // from the last field back, so that the places before stay right
    for (int k = 5; k >= 1; --k) {
        // parse has trimmed the old remarks, so the new ones are trimmed for the comparison too.
        // Level strings are compared exactly as they are.
        const bool same = k == 5
            ? lineEndsAsLf(s.zusatztext.trimmed()) == lineEndsAsLf(alt.zusatztext)
            : s.c[std::size_t(k)] == alt.c[std::size_t(k)];
        // An empty old field has length 0, so the new content is inserted at its start.
        if (!same)
            out.replace(lage.von[std::size_t(k)], lage.laenge[std::size_t(k)],
                k == 5 ? s.zusatztext : s.c[std::size_t(k)]);
    }
    return out;
}

int stufe(const QString& levels, int i)
{
    if (i < 1 || i > levels.size())
        return 0;
    const QChar ch = levels.at(i - 1);
    if (ch >= u'1' && ch <= u'5')
        return ch.unicode() - u'0';
    return 0;
}

QString subjectFolderName(const QString& kompArt, const QString& fachkurz)
{
    return FileIO::sanitizeFileName(QStringLiteral("Komp") + kompArt + u' ' + fachkurz);
}

QString fileName(const QString& kompArt, const QString& n1)
{
    return FileIO::sanitizeFileName(QStringLiteral("Komp") + kompArt + u' ' + n1);
}

QString name1(const QString& surname, const QString& firstName)
{
    return globalsModule::NameFuerSchDat(surname, firstName);
}

namespace
{
QString kurz(const QString& n1)
{
    // Cuts ".txt" and the character before it, then puts the ending back: "MeierAnna.txt" gives
    // "MeierAnn.txt". Callers make sure that the name has more than five characters.
    return n1.left(n1.size() - 5) + QStringLiteral(".txt");
}

bool usable(const QString& folder, const QString& name)
{
    // The name is checked before it is joined to the folder. After that an existing regular file
    // is required; a folder of that name does not count.
    if (!FileIO::isSafeFileName(name))
        return false;
    const QFileInfo fi(QDir(folder).filePath(name));
    return fi.isFile();
}
} // namespace

QString finde(const QString& ordner, const QString& kompArt, const QString& fachkurz,
    const QString& n1, const QStringList& othersName1)
{
    if (ordner.isEmpty() || n1.isEmpty())
        return {};
    const QString sub = QDir(ordner).filePath(subjectFolderName(kompArt, fachkurz));
    const QString name = fileName(kompArt, n1);
    if (usable(sub, name))
        return QDir(sub).filePath(name);
    if (usable(ordner, name))
        return QDir(ordner).filePath(name);
    // With five characters or fewer, nothing of the student's part would remain in front of
    // ".txt".
    if (n1.size() <= 5)
        return {};
    const QString shortName1 = kurz(n1);
    for (const QString& o : othersName1) {
        // The short name is ambiguous if it is another student's full name, or if another name
        // shortens to the same: "MeierAnna.txt" and "MeierAnne.txt" both give "MeierAnn.txt". No
        // file is returned then, rather than perhaps the wrong student's.
        if (o.compare(shortName1, Qt::CaseInsensitive) == 0
            || (o.size() > 5 && kurz(o).compare(shortName1, Qt::CaseInsensitive) == 0))
            return {};
    }
    const QString shortName = fileName(kompArt, shortName1);
    if (usable(ordner, shortName))
        return QDir(ordner).filePath(shortName);
    return {};
}

} // namespace Stufen
