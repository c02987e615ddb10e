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

Stand parse(const QString& text)
{
    Stand s;
    int from = 0;
    for (int k = 1; k <= 4; ++k) {
        const int p = text.indexOf(u';', from);
        if (p < 0) {
            s.c[std::size_t(k)] = text.mid(from).trimmed();
            return s; // fewer than four ";": no remarks
        }
        s.c[std::size_t(k)] = text.mid(from, p - from).trimmed();
        from = p + 1;
    }
    s.zusatztext = text.mid(from).trimmed();
    return s;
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
    return n1.left(n1.size() - 5) + QStringLiteral(".txt");
}

bool usable(const QString& folder, const QString& name)
{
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
    if (n1.size() <= 5)
        return {};
    const QString shortName1 = kurz(n1);
    for (const QString& o : othersName1) {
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
