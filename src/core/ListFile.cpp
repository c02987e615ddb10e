/*
 * Turns the bytes of a ";" list into lines, splits lines into a fixed number of fields and joins
 * fields into a line again. Decoding and telling are separate steps: lines hands the encoding
 * found to its caller, who can pass it to tellEncoding. The remaining functions judge a target's
 * write access, choose a folder to start in and recognise lists of another kind by their header.
 */
#include "core/ListFile.h"

#include "core/CourseFile.h"
#include "core/Kurs.h"
#include "core/globalsModule.h"

#include "platform/Dialogs.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"

#include <QDir>

#include <algorithm>

namespace ListFile
{

QStringList lines(const QByteArray& data, Encodings::ListText* encoding)
{
    Encodings::ListText decoded = Encodings::decodeList(data);
    const QString text = decoded.text;
    decoded.text.clear();
    if (encoding)
        *encoding = decoded;
    // A refused file gives the same empty list as an empty one; only encoding tells them apart.
    if (decoded.refused())
        return {};
    QStringList lines = FileIO::splitLines(text);
    // One empty last line goes at most, so further blank lines at the end stay.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() == 1 && lines.first().isEmpty())
        lines.clear();
    return lines;
}

void tellEncoding(const Encodings::ListText& encoding)
{
    const QString note = encoding.refused() ? QString() : encoding.message();
    if (!note.isEmpty()) // also a control character written as UTF-8, read as "?"
        Dialogs::msgBox(note);
}

QStringList headerFields(const QString& line, int wanted, int most)
{
    QStringList f = fields(line, wanted, nullptr, most);
    if (f.isEmpty())
        return f;
    QString& first = f[0];
    qsizetype lead = 0;
    // isSpace does not cover the byte-order mark, hence the separate test; a mark and blanks may
    // stand in any order.
    while (lead < first.size() && (first[lead] == QChar(0xFEFF) || first[lead].isSpace()))
        ++lead;
    first.remove(0, lead);
    return f;
}

QStringList fields(const QString& line, int wanted, int* count, int most)
{
    // the splitter keeps two fewer fields than its buffer holds
    QStringList buf(std::max(wanted, most) + 2);
    int n = 0;
    globalsModule::zerlege(line, QStringLiteral(";"), buf, n);
    QStringList out;
    out.reserve(wanted);
    // The fields start at buf[1]. With wanted 3 and n 2 the third comes back empty, and count
    // still reports 2.
    for (int i = 1; i <= wanted; ++i)
        out << (i <= n ? buf[i] : QString());
    if (count)
        *count = n;
    return out;
}

QString lineEnd()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

bool readOnly(const QFileInfo& target)
{
    const QFileInfo folder(target.absolutePath());
    // A target that does not exist yet is judged by its folder alone.
    return (target.exists() && !target.isDir() && !target.isWritable())
        || (folder.isDir() && !folder.isWritable());
}

QString startFolder(const QString& folder)
{
    const QFileInfo own(QDir::fromNativeSeparators(folder));
    if (!folder.isEmpty() && own.isDir())
        return own.absoluteFilePath();
    if (!globalsModule::pfad.isEmpty()) {
        const QFileInfo course(globalsModule::pfad);
        // pfad may name a folder or a file; for a file its folder is taken.
        return course.isDir() ? course.absoluteFilePath() : course.absolutePath();
    }
    return ProgramFolder::path();
}

QString join(const QStringList& fields, int n)
{
    QStringList f;
    // Gives exactly n fields: value(i) is empty past the end, and surplus fields are dropped.
    for (int i = 0; i < n; ++i)
        f << zeilenfeld(fields.value(i));
    return f.join(u';');
}

bool pruefungsListe(const QString& kopf)
{
    // Positions count from 0, so 10 is the eleventh field; a shorter header yields empty text
    // there and does not match.
    const QStringList f = kopf.split(u';');
    return f.value(10).trimmed().compare(QLatin1String("sAbi"), Qt::CaseInsensitive) == 0
        || f.value(5).trimmed().compare(QLatin1String("Pr"), Qt::CaseInsensitive) == 0;
}

bool andereListe(const QString& kopf)
{
    return kopf.count(u';') + 1 >= Kopfzeile::Felder || pruefungsListe(kopf);
}

} // namespace ListFile
