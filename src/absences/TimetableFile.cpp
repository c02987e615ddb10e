#include "absences/TimetableFile.h"

#include "core/Cipher.h"
#include "core/KeptList.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"
#include "platform/PickedEncoding.h"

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

// The list's text (deciphered, or the plain file's characters as they are, without a
// byte-order mark), when the file is still the bytes `gelesen` was taken of.
Result readList(const QString& file, const FileStamp& gelesen, QString& text, bool& hasBom)
{
    hasBom = false;
    bool read = false;
    const QByteArray bytes = FileIO::readBytes(file, &read);
    if (!read)
        return Result::Unreadable;
    if (!(FileStamp::ofBytes(file, bytes) == gelesen))
        return Result::Changed;
    if (file.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive)) {
        bool ok = false;
        text = globalsModule::EntschluesselnBytes(bytes, &ok);
        return ok ? Result::Written : Result::Refused;
    }
    hasBom = bytes.startsWith("\xef\xbb\xbf");
    const Encodings::ListText asText = Encodings::decodeList(bytes);
    if (asText.refused())
        return Result::NotText;
    // A list in an 8-bit encoding is written in UTF-8, as the course-list reader read it and as
    // every other save of it writes it.
    if (asText.kind != Encodings::ListText::Kind::Utf8) {
        const PickedEncoding::Text t = PickedEncoding::decode(bytes, QStringLiteral("UTF-8"));
        if (t.refused())
            return Result::NotText;
        hasBom = false;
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

Result lies(const QString& file, Liste& l)
{
    l = {};
    l.datei = CourseList::leseDatei(file, QStringLiteral("UTF-8"), Kurs());
    const CourseList::Datei& d = l.datei;
    if (d.nichtLesbar)
        return Result::Unreadable;
    if (!d.gelesen)
        return d.verschluesselt && d.refusal == CourseList::Refusal::None ? Result::Refused
                                                                          : Result::NoCourseList;
    const QString header = d.zeilen.value(0);
    const QStringList f = header.split(u';');
    if (f.size() < 9 || header.trimmed().isEmpty())
        return Result::HeaderTooShort;
    l.stuPlan = f[8].trimmed();
    return Result::Written;
}

Result write(const QString& file, const QString& stuPlan, const FileStamp& gelesen, QString* message,
             QByteArray* written)
{
    QString text;
    bool hasBom = false;
    const Result read = readList(file, gelesen, text, hasBom);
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
    if (written)
        *written = r.written;
    return Result::Written;
}

} // namespace TimetableFile
