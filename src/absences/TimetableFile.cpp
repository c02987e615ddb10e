#include "absences/TimetableFile.h"

#include "core/Cipher.h"
#include "core/KeptList.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"

#include <QStringDecoder>
#include <QStringList>

namespace TimetableFile {

QString withTimetable(const QString& header, const QString& stuPlan)
{
    QStringList f = header.split(u';');
    if (f.size() < 9)
        return {};
    f[8] = stuPlan;
    return f.join(u';');
}

namespace {

// text with its first line replaced; false when that line has fewer than nine fields.
bool replaceHeader(QString& text, const QString& stuPlan)
{
    const qsizetype end = KeptList::firstBreak(text);
    const QString header = end < 0 ? text : text.left(end);
    const QString changed = withTimetable(header, stuPlan);
    if (header.trimmed().isEmpty() || changed.isEmpty())
        return false;
    text = changed + (end < 0 ? QString() : text.mid(end));
    return true;
}

// The list's text (deciphered, or the plain file's without its byte-order mark); asStored: the
// plain file's characters as they are, to be written back.
Result readList(const QString& file, QString& text, bool& hasBom, bool asStored)
{
    hasBom = false;
    if (file.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive)) {
        bool ok = false;
        try {
            text = globalsModule::Entschluesseln(file, &ok);
        } catch (const std::exception&) {
            return Result::Unreadable;
        }
        return ok ? Result::Written : Result::Refused; // Entschluesseln said why
    }
    bool read = false;
    const QByteArray bytes = FileIO::readBytes(file, &read);
    if (!read)
        return Result::Unreadable;
    hasBom = bytes.startsWith("\xef\xbb\xbf");
    const Encodings::ListText t = Encodings::decodeList(bytes);
    // Only a UTF-8 list is written back byte for byte apart from the field.
    if (t.kind != Encodings::ListText::Kind::Utf8)
        return Result::NotText;
    if (!asStored) {
        text = t.text;
        return Result::Written;
    }
    // the bytes themselves, not the rule's text: it shows control characters as "?" and drops
    // every leading byte-order mark
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    text = utf8(hasBom ? bytes.mid(3) : bytes);
    return Result::Written;
}

} // namespace

Result current(const QString& file, QString* stuPlan)
{
    QString text;
    bool hasBom = false;
    const Result r = readList(file, text, hasBom, false);
    if (r != Result::Written)
        return r;
    const qsizetype end = KeptList::firstBreak(text);
    const QStringList f = (end < 0 ? text : text.left(end)).split(u';');
    if (f.size() < 9)
        return Result::HeaderTooShort;
    if (stuPlan)
        *stuPlan = f[8];
    return Result::Written;
}

Result write(const QString& file, const QString& stuPlan, QString* message)
{
    QString text;
    bool hasBom = false;
    const Result read = readList(file, text, hasBom, true);
    if (read != Result::Written)
        return read;
    if (!replaceHeader(text, stuPlan))
        return Result::HeaderTooShort;
    const bool enciphered = file.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive);
    const FileIO::WriteResult r = enciphered
        ? globalsModule::verschluesseln(text, file)
        : FileIO::writeBytes(file, (hasBom ? QByteArray("\xef\xbb\xbf") : QByteArray())
                                       + text.toUtf8());
    if (!r) {
        if (message)
            *message = r.message;
        return Result::WriteFailed;
    }
    return Result::Written;
}

} // namespace TimetableFile
