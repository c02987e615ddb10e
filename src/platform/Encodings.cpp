/*
 * Converts text by encoding name through Qt's string converters, and keeps a per-thread chain of
 * ListSource objects that lend a file name to a list text. Each constructor puts its object at the
 * head of the chain and the destructor restores the one before, so sources must end in reverse
 * order on the thread that made them. taken() reads the head and marks it as used.
 */
#include "platform/Encodings.h"

#include "platform/ListTextParts.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Encodings {

namespace {

thread_local const ListSource* g_source = nullptr;
// the sources alive that named a text already
thread_local QList<const ListSource*> g_taken;

} // namespace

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
    // The result of encode() is converted lazily: storing it in a QByteArray is what runs the
    // encoder and sets hasError(). Without the variable the answer would be true for any text.
    const QByteArray bytes = e.encode(text);
    Q_UNUSED(bytes);
    return !e.hasError();
}

bool canDecode(const QByteArray& bytes, const QString& name)
{
    // A NUL byte is in no text of the 8-bit encodings or UTF-8: a binary file or UTF-16.
    if (bytes.contains('\0'))
        return false;
    QStringDecoder d(name.toLatin1().constData(), QStringDecoder::Flag::Stateless);
    if (!d.isValid())
        d = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // As in canEncode(), the assignment runs the converter. Stateless makes a sequence cut off at
    // the end count as an error instead of waiting for more bytes.
    const QString text = d.decode(bytes);
    Q_UNUSED(text);
    return !d.hasError();
}

ListSource::ListSource(const QString& fileName, Use use)
    : ListSource(fileName, use, use == Use::Settings ? ListText::Item::Setting : ListText::Item::Name)
{
}

// Use::Settings overrides item with Setting. m_outer must take g_source before the body replaces
// it.
ListSource::ListSource(const QString& fileName, Use use, ListText::Item item)
    : m_fileName(fileName), m_saves(use == Use::Saved), m_settings(use == Use::Settings),
      m_item(use == Use::Settings ? ListText::Item::Setting : item), m_outer(g_source)
{
    g_source = this;
}

ListSource::~ListSource()
{
    g_source = m_outer;
    // Another source may later be built at the same address; a pointer left in g_taken would make
    // it look used already.
    g_taken.removeAll(this);
}

ListText ListSource::taken()
{
    ListText r;
    // Only the head is asked: once it has named a text, the result stays at its defaults, even if
    // an outer source is still unused.
    if (g_source && !g_taken.contains(g_source)) {
        r.fileName = g_source->m_fileName;
        r.saves = g_source->m_saves;
        r.settings = g_source->m_settings;
        r.item = g_source->m_item;
        g_taken << g_source;
    }
    return r;
}

QString displayName(const QString& name)
{
    if (name == parts::kMacRoman)
        return QStringLiteral("Mac Roman");
    if (name == parts::kWindowsLatin2)
        return QStringLiteral("Windows Latin 2 (mitteleuropäisch)");
    if (name == parts::kWindowsLatin1)
        return QStringLiteral("Windows Latin 1");
    return name;
}

qsizetype leadingMarks(const QByteArray& bytes)
{
    // Counts marks, not bytes: two marks and an "a" (7 bytes) give 2, and the text starts at byte
    // 6. Past the end mid() is empty, which ends the loop.
    qsizetype n = 0;
    while (bytes.mid(3 * n, 3) == "\xEF\xBB\xBF")
        ++n;
    return n;
}

} // namespace Encodings
