#include "platform/Encodings.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Encodings {

QStringList names()
{
    return {QStringLiteral("UTF-8"), QStringLiteral("windows-1252"), QStringLiteral("macintosh"),
            QStringLiteral("windows-1250"), QStringLiteral("x-mac-ce")};
}

bool isSupported(const QString& name)
{
    QStringDecoder d(name.toLatin1().constData());
    return d.isValid();
}

QString decode(const QByteArray& bytes, const QString& name)
{
    // stateless: a broken sequence at the end becomes U+FFFD instead of being dropped
    QStringDecoder d(name.toLatin1().constData(), QStringDecoder::Flag::Stateless);
    if (!d.isValid())
        d = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return d.decode(bytes);
}

QByteArray encode(const QString& text, const QString& name)
{
    QStringEncoder e(name.toLatin1().constData());
    if (!e.isValid())
        e = QStringEncoder(QStringEncoder::Utf8);
    return e.encode(text);
}

bool canEncode(const QString& text, const QString& name)
{
    QStringEncoder e(name.toLatin1().constData());
    if (!e.isValid())
        e = QStringEncoder(QStringEncoder::Utf8);
    const QByteArray bytes = e.encode(text);
    Q_UNUSED(bytes);
    return !e.hasError();
}

bool canDecode(const QByteArray& bytes, const QString& name)
{
    QStringDecoder d(name.toLatin1().constData(), QStringDecoder::Flag::Stateless);
    if (!d.isValid())
        d = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = d.decode(bytes);
    Q_UNUSED(text);
    return !d.hasError();
}

} // namespace Encodings
