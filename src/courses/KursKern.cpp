#include "courses/KursKern.h"

#include "app/FileTypes.h"
#include "app/WindowHelpers.h"
#include "core/Cipher.h"
#include "core/CourseList.h"
#include "core/CourseLoad.h"
#include "core/globalsModule.h"

#include "platform/Dialogs.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"

#include <QDir>
#include <QFileInfo>

namespace gm = globalsModule;

namespace KursKern {

namespace {

// The reader's encoding names: "Win…" Windows Latin 1, "Mac…" Mac Roman, else UTF-8.
QString codecFor(const QString& name)
{
    if (name.startsWith(QLatin1String("Win"), Qt::CaseInsensitive))
        return QStringLiteral("windows-1252");
    if (name.startsWith(QLatin1String("Mac"), Qt::CaseInsensitive))
        return QStringLiteral("macintosh");
    return QStringLiteral("UTF-8");
}

QString lineEndOf(const QString& text)
{
    const qsizetype lf = text.indexOf(u'\n');
    const qsizetype cr = text.indexOf(u'\r');
    if (cr >= 0 && (lf < 0 || cr < lf))
        return cr + 1 == lf ? QStringLiteral("\r\n") : QStringLiteral("\r");
    return lf >= 0 ? QStringLiteral("\n") : QString();
}

} // namespace

QString faecher(int i) { return gm::Faecher.value(i); }

Datei leseStill(const QString& file, const QString& encoding, const Kurs& vorher)
{
    Datei d;
    const QFileInfo info(file);
    if (!info.isFile())
        return d;
    bool ok = false;
    const QByteArray bytes = FileIO::readBytes(file, &ok);
    if (!ok)
        return d;
    QStringList lines;
    if (info.fileName().endsWith(QLatin1String(".bin"), Qt::CaseInsensitive)) {
        const QString text = gm::EntschluesselnBytes(bytes, &ok);
        if (!ok)
            return d;
        lines = CourseList::cipherLines(text);
    } else {
        QString text;
        const QString codec = codecFor(encoding);
        if (codec == QLatin1String("UTF-8")) {
            const Encodings::ListText t = Encodings::decodeList(bytes);
            if (t.refused())
                return d;
            text = t.text;
        } else {
            text = Encodings::decode(bytes, codec);
        }
        d.zeilenende = lineEndOf(text);
        lines = CourseList::plainLines(text);
    }
    if (CourseList::check(lines) != CourseList::Refusal::None)
        return d;
    try {
        d.kurs = CourseList::lies(lines, info.fileName(), vorher);
    } catch (const std::exception&) {
        return d;
    }
    d.zeilen = lines;
    d.gelesen = true;
    return d;
}

QString waehleKursliste()
{
    // The reader's own start: beside the list folder of the stage, else beside the list
    // loaded last, else the standard folder.
    QString ref = gm::pfad;
    if (gm::SEKI && !gm::PfadNoten.isEmpty())
        ref = gm::PfadNoten;
    else if (!gm::SEKI && !gm::PfadNotenSEKII.isEmpty())
        ref = gm::PfadNotenSEKII;
    const QString folder
        = ref.isEmpty() ? gm::PfadStandard : QFileInfo(QDir::cleanPath(ref)).absolutePath();
    return Dialogs::openFile(
        QStringLiteral("Wählen Sie eine Kursliste"), folder, FileTypes::Text().filter());
}

bool leseDaten(const QString& encoding, const QString& file) { return gm::LeseDaten(encoding, file); }

QString vorhandeneDatei(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo fi(QDir::fromNativeSeparators(path));
    return fi.isFile() ? fi.absoluteFilePath() : QString();
}

QString pfadOrdner()
{
    if (gm::pfad.isEmpty())
        return {};
    const QFileInfo fi(gm::pfad);
    return fi.isDir() ? fi.absoluteFilePath() : fi.absolutePath();
}

QString fileNameKorrekt(const QString& name, bool enciphered)
{
    QString n = name;
    gm::FileNameKorrekt(n, enciphered);
    return n;
}

void windowToCenter(QWidget* w) { WindowHelpers::WindowToCenter(w); }

} // namespace KursKern
