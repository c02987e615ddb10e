#include "classtests/Bewertungstext.h"

#include "platform/Encodings.h"
#include "platform/FileIO.h"

#include <QStringList>

namespace Bewertungstext {

QString dateiName(const QString& schuelerName)
{
    QString name = schuelerName;
    const int comma = name.indexOf(QLatin1String(", "));
    if (comma >= 0)
        name.replace(comma, 2, QStringLiteral("_"));
    if (!FileIO::isSafeFileName(name))
        name = FileIO::sanitizeFileName(name);
    return FileIO::isSafeFileName(name) ? name : QString();
}

namespace {
QString oneLine(QString s)
{
    s.replace(QLatin1String("\r\n"), QLatin1String("&"));
    s.replace(QLatin1Char('\n'), QLatin1Char('&'));
    s.replace(QLatin1Char('\r'), QLatin1Char('&'));
    // Other line separators a reader might split at.
    s.replace(QChar(0x2028), QLatin1Char('&'));
    s.replace(QChar(0x2029), QLatin1Char('&'));
    return s;
}
} // namespace

QString text(const Inhalt& c, const QString& lineEnd)
{
    QString out;
    for (int k = 0; k < Rows; ++k)
        out += oneLine(c.kommentar[k]) + lineEnd + oneLine(c.punkte[k]) + lineEnd;
    return out;
}

Inhalt read(const QByteArray& bytes)
{
    const Encodings::ListText decoded = Encodings::decodeList(bytes);
    Inhalt c;
    c.hinweis = decoded.message();
    if (decoded.refused()) {
        c.abgelehnt = true;
        return c;
    }
    QString t = decoded.text;
    if (t.startsWith(QChar(0xFEFF)))
        t.remove(0, 1);
    QStringList lines = FileIO::splitLines(t);
    // The line end of the last line starts no further line (and an empty file has none).
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (int k = 0; k < Rows && 2 * k + 1 < lines.size(); ++k) {
        c.kommentar[k] = lines[2 * k];
        c.punkte[k] = lines[2 * k + 1];
        c.zeilen = k + 1;
    }
    return c;
}

} // namespace Bewertungstext
