#include "absences/TimetableFile.h"

#include "core/Cipher.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"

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
    qsizetype end = text.indexOf(u'\n');
    const qsizetype cr = text.indexOf(u'\r');
    if (cr >= 0 && (end < 0 || cr < end))
        end = cr;
    const QString header = end < 0 ? text : text.left(end);
    const QString changed = withTimetable(header, stuPlan);
    if (header.trimmed().isEmpty() || changed.isEmpty())
        return false;
    text = changed + (end < 0 ? QString() : text.mid(end));
    return true;
}

} // namespace

Result write(const QString& file, const QString& stuPlan, QString* message)
{
    if (file.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive)) {
        bool ok = false;
        QString text;
        try {
            text = globalsModule::Entschluesseln(file, &ok);
        } catch (const std::exception&) {
            return Result::Unreadable;
        }
        if (!ok)
            return Result::Refused; // Entschluesseln said why
        if (!replaceHeader(text, stuPlan))
            return Result::HeaderTooShort;
        const FileIO::WriteResult r = globalsModule::verschluesseln(text, file);
        if (!r) {
            if (message)
                *message = r.message;
            return Result::WriteFailed;
        }
        return Result::Written;
    }
    bool read = false;
    QByteArray bytes = FileIO::readBytes(file, &read);
    if (!read)
        return Result::Unreadable;
    const QByteArray bom("\xef\xbb\xbf");
    const bool hasBom = bytes.startsWith(bom);
    if (hasBom)
        bytes.remove(0, 3);
    if (!Encodings::canDecode(bytes, QStringLiteral("UTF-8")))
        return Result::NotText;
    QString text = QString::fromUtf8(bytes);
    if (!replaceHeader(text, stuPlan))
        return Result::HeaderTooShort;
    const FileIO::WriteResult r
        = FileIO::writeBytes(file, (hasBom ? bom : QByteArray()) + text.toUtf8());
    if (!r) {
        if (message)
            *message = r.message;
        return Result::WriteFailed;
    }
    return Result::Written;
}

} // namespace TimetableFile
