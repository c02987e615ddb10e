/*
 * Turns corner values into their one-line file text and back, and decides which bytes a save may
 * write when the file has changed in the meantime. Reading goes through lesen(); gelesenerText()
 * builds on it and on text() to give the normalized line, and an empty result there marks bytes
 * that are no corner-value file. The two functions about changes compare first lines only and
 * leave the comparison itself to ListDiff.
 */
#include "classtests/EckwertDatei.h"

#include "core/CourseFile.h"
#include "core/Kurs.h"
#include "core/ListDiff.h"
#include "core/ListFile.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"

#include <QFileInfo>

namespace EckwertDatei
{

QString text(const QString& teacher, const QStringList& corners, const QString& lineEnd)
{
    QString line = zeilenfeld(QStringLiteral("Bewertungseckpunkte ") + teacher);
    // Six fields are written even for a shorter list, as value() gives "" past its end: the
    // corners 95 and 80 end the line as ";95;80;;;;".
    for (int k = 0; k < 6; ++k)
        line += u';' + zeilenfeld(corners.value(k));
    return line + lineEnd;
}

// corners is assigned only on success, so a caller keeps its old values when false comes back.
bool lesen(const QByteArray& data, QStringList& corners, QString* note)
{
    const Encodings::ListText decoded = Encodings::decodeList(data);
    if (note)
        *note = decoded.message();
    if (decoded.refused())
        return false;
    QString all = decoded.text;
    // A byte-order mark left in place would become part of the first field.
    if (all.startsWith(QChar(0xFEFF)))
        all.remove(0, 1);
    const QStringList lines = FileIO::splitLines(all);
    if (lines.isEmpty() || lines.first().trimmed().isEmpty()) {
        if (note)
            note->clear();
        return false;
    }
    // Room for 12 fields; fields 2 to 7 are the corner values.
    QStringList fields(14);
    int n = 0;
    globalsModule::zerlege(lines.first(), QStringLiteral(";"), fields, n);
    QStringList out;
    // Field 1 is the heading, so corner k stands in field k + 2. With n = 4 the corners 0 to 2 are
    // taken and 3 to 5 become "".
    for (int k = 0; k < 6; ++k)
        out << (k + 2 <= n ? fields[k + 2] : QString());
    corners = out;
    return true;
}

QString gelesenerText(const QByteArray& data, const QString& lineEnd)
{
    QStringList corners;
    if (!lesen(data, corners))
        return {};
    const QStringList lines = ListFile::lines(data);
    const QString first = lines.isEmpty() ? QString() : ListFile::fields(lines.first(), 1).value(0);
    const QLatin1String prefix("Bewertungseckpunkte ");
    if (!first.startsWith(prefix))
        return {};
    return text(first.mid(prefix.size()), corners, lineEnd);
}

namespace
{
// The line end passed here is arbitrary, since only empty or not empty counts.
bool istDatei(const QByteArray& b) { return !gelesenerText(b, QStringLiteral("\n")).isEmpty(); }

// the first line as it stands, every field of it
QStringList ersteZeile(const QByteArray& b) { return ListFile::lines(b).mid(0, 1); }

ListDiff::Felder felder()
{
    ListDiff::Felder f;
    f.kopfWer = QStringLiteral("Eckwerte");
    f.kopf = [](int, int i) {
        return i == 0 ? QStringLiteral("Lehrer") : i <= 6 ? QStringLiteral("Wert %1").arg(i) : QString();
    };
    return f;
}
} // namespace

QStringList fremdeAenderungen(const QByteArray& jetzt, const QByteArray& vorher, const QByteArray& save)
{
    if (!istDatei(jetzt))
        return { QStringLiteral("Die Datei ist keine lesbare Datei mit Eckwerten.") };
    // Without a usable earlier state the save itself serves as the baseline, so the file is then
    // compared with what is about to be written.
    const bool bekannt = !vorher.isEmpty() && istDatei(vorher);
    return ListDiff::fremdeAenderungen(ersteZeile(bekannt ? vorher : save), ersteZeile(jetzt), ersteZeile(save), felder());
}

std::optional<ListDiff::UeberBytes> ueberGeaendert(const QString& file, const FileStamp& read, SaveCheck::Target how,
    const QByteArray& vorher, const QByteArray& save)
{
    // the file as it is now, read once, and only where a question needs it
    std::optional<QByteArray> jetzt;
    // Stays false when the file does not exist, which the callback below then treats like a failed
    // read.
    bool ok = false;
    const auto lies = [&]() -> const QByteArray& {
        // Keeps the bytes of the first read, so that the comparison, the question and the merged
        // result all rest on the same state of the file.
        if (!jetzt)
            jetzt = QFileInfo::exists(file) ? FileIO::readBytes(file, &ok) : QByteArray();
        return *jetzt;
    };
    const std::optional<ListDiff::Ueber> u = ListDiff::ueberGeaendert(file, read, how,
        !vorher.isEmpty() && istDatei(vorher) ? ersteZeile(vorher) : QStringList(),
        [&]() -> std::optional<QStringList> {
            const QByteArray& b = lies();
            if (!ok || !istDatei(b))
                return std::nullopt;
            return ersteZeile(b);
        },
        ersteZeile(save), felder(), [&] { return fremdeAenderungen(lies(), vorher, save); },
        QStringLiteral("die Eckwerte"));
    if (!u)
        return std::nullopt;
    // Nothing was merged, so the window's bytes go out unchanged; only a merged result takes over
    // the file's later lines.
    if (!u->zusammen)
        return ListDiff::UeberBytes { save, false };
    // the lines after the values as the file holds them now
    return ListDiff::UeberBytes { ListDiff::alsBytes(u->zeilen + ListFile::lines(lies()).mid(1), lies()), true };
}

} // namespace EckwertDatei
