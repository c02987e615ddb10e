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
    // Characters that name another file or none on the systems the lists travel to go as the
    // separators do; so do the dots and blanks a file name cannot end in there.
    static const QString reserved = QStringLiteral(":\"<>|?*");
    QString kept;
    for (const QChar ch : name)
        if (!reserved.contains(ch))
            kept += ch;
    name = FileIO::sanitizeFileName(kept);
    while (!name.isEmpty() && (name.back() == u'.' || name.back().isSpace()))
        name.chop(1);
    return FileIO::isSafeFileName(name) ? name : QString();
}

QStringList teilenDatei(const QStringList& schueler, int n)
{
    QStringList others;
    const QString own = dateiName(schueler.value(n));
    if (own.isEmpty() || n < 1)
        return others;
    for (int k = 1; k < schueler.size(); ++k)
        if (k != n && dateiName(schueler[k]).compare(own, Qt::CaseInsensitive) == 0)
            others << schueler[k];
    return others;
}

QString geteilteDateiText(const QString& schueler, const QStringList& andere)
{
    QStringList quoted;
    for (const QString& n : QStringList { schueler } + andere)
        quoted << QStringLiteral("„") + n + QStringLiteral("“");
    const QString last = quoted.takeLast();
    return QStringLiteral("Die Bewertungstexte von %1 und %2 kämen in dieselbe Datei „%3“.")
        .arg(quoted.join(QStringLiteral(", ")), last, dateiName(schueler));
}

QString geteilteDateiHinweis()
{
    return QStringLiteral("Sie werden weder gelesen noch gesichert. Bitte die Namen in der "
                          "Kursliste unterscheiden.");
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
