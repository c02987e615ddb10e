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

ListText decodeList(const QByteArray& bytes)
{
    ListText r;
    const bool utf16Mark = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (utf16Mark || bytes.contains('\0')) {
        r.kind = ListText::Kind::Refused;
        return r;
    }
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    r.text = d.decode(b);
    if (!d.hasError())
        return r;
    r.kind = ListText::Kind::Latin1;
    r.text = decode(b, QStringLiteral("windows-1252"));
    // windows-1252 leaves five bytes unmapped; they stand for themselves (Latin 1).
    if (r.text.contains(QChar(0xFFFD))) {
        QString t;
        t.reserve(b.size());
        for (const char c : b) {
            const QString one = decode(QByteArray(1, c), QStringLiteral("windows-1252"));
            t += one.contains(QChar(0xFFFD)) ? QString(QChar(uchar(c))) : one;
        }
        r.text = t;
    }
    return r;
}

QString ListText::message(const QString& fileName) const
{
    const QString name = fileName.isEmpty() ? QStringLiteral("Die Datei")
                                            : QStringLiteral("Die Datei \"%1\"").arg(fileName);
    switch (kind) {
    case Kind::Utf8:
        return {};
    case Kind::Latin1:
        return name
            + QStringLiteral(" ist nicht in UTF-8 geschrieben. Sie wurde als Windows Latin 1 "
                             "gelesen; beim nächsten Sichern wird sie in UTF-8 geschrieben.");
    case Kind::Refused:
        return name
            + QStringLiteral(" ist in UTF-16 oder als Binärdatei geschrieben und kann nicht "
                             "gelesen werden.");
    }
    return {};
}

} // namespace Encodings
