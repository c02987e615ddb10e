// Saving a Vorstufe course list with its grades.
#include "reportgrades/VorstufeSave.h"

#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gm = globalsModule;

namespace VorstufeSave
{

QString kopfzeile(const Kurs& kurs)
{
    Kopfzeile k = kurs.kopfzeile();
    k[KopfFeld::Semester] = QString::number(kurs.sem);
    k[KopfFeld::Stufe] = kurs.StufeKurz + QString::number(kurs.sem);
    k[KopfFeld::Kursname] = kurs.Fachnam + u' ' + kurs.KursNr;
    k[KopfFeld::WostSum] = kurs.WostSum.isEmpty() ? QStringLiteral("0/0") : kurs.WostSum;
    return k.text();
}

namespace
{
// The line of table row `row`, nullopt for a row without a student line.
std::optional<QString> zeile(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows, int row)
{
    const int s = rows.value(row, -1);
    if (s < 1 || s >= kurs.SchDat.size())
        return std::nullopt;
    QStringList f;
    f << zeilenfeld(table.text(row, 0));
    for (int c = 2; c <= 30; ++c)
        f << zeilenfeld(kurs.SchDat[s].value(c));
    return f.join(u';');
}
} // namespace

QStringList schuelerzeilen(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows)
{
    QStringList lines;
    for (int row = 0; row < table.rowCount(); ++row)
        if (const auto l = zeile(kurs, table, rows, row))
            lines << *l;
    return lines;
}

QString text(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows, bool enciphered,
    const QString& lineEnd)
{
    const QString end = enciphered ? QStringLiteral("\r") : lineEnd;
    QString t = kopfzeile(kurs) + end;
    for (const QString& l : schuelerzeilen(kurs, table, rows))
        t += l + end;
    return t;
}

QString clipboardText(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows,
    const QString& lineEnd)
{
    QStringList header = kopfzeile(kurs).split(u';');
    header.removeLast(); // the school short
    header[int(KopfFeld::Berechnung) - 1] = QString::number(kurs.ArtBerechn < 0 ? -1 : kurs.ArtBerechn);
    QStringList students;
    for (int row = 0; row < table.rowCount(); ++row)
        if (!table.text(row, 0).isEmpty())
            if (const auto l = zeile(kurs, table, rows, row))
                students << *l;
    return header.join(u';') + lineEnd + students.join(lineEnd);
}

QString clipboardName(const Kurs& kurs)
{
    return kurs.StufeKurz + QString::number(kurs.Hj) + u'-' + kurs.KuA + u' '
        + gm::HoleFachkuerzel(kurs.Fachnam) + u' ' + kurs.KursNr + QStringLiteral(" (?" "?).bin");
}

std::optional<QString> sichern(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows,
    const Request& req)
{
    const bool enc = req.verschluesselt;
    QString proposed;
    QString folder = ProgramFolder::path();
    if (req.vonClipboard) {
        proposed = clipboardName(kurs);
        Dialogs::msgBox(QStringLiteral("Bitte ersetzen Sie beim Sichern '?" "?' in der Klammer durch "
                                       "das Lehrerkürzel und prüfen Sie das Fachkürzel."));
    } else if (!req.datei.isEmpty()) {
        proposed = QFileInfo(req.datei).fileName();
    }
    if (!req.datei.isEmpty())
        folder = QFileInfo(req.datei).absolutePath();
    if (!proposed.isEmpty())
        gm::FileNameKorrekt(proposed, enc);
    proposed = FileIO::sanitizeFileName(proposed);

    const QString chosen = Dialogs::saveFile(QStringLiteral("Sichern Sie die Datei"), proposed, folder);
    if (chosen.isEmpty())
        return std::nullopt;
    const QFileInfo ci(chosen);
    QString name = ci.fileName();
    gm::FileNameKorrekt(name, enc);
    const QString target = ci.absolutePath() + u'/' + name;
    const QFileInfo ti(target);
    if (ti.exists() && (ti.isDir() || !ti.isWritable())) {
        Dialogs::msgBox(QStringLiteral("Datei oder Ordner ist schreibgeschützt!"));
        return std::nullopt;
    }
    // A list that looked cut off when it was read is not replaced unasked.
    if (kurs.looksIncomplete && !req.datei.isEmpty() && ti == QFileInfo(req.datei)) {
        const QString a = Dialogs::ask(
            QStringLiteral("Die Kursliste sah beim Laden unvollständig aus. Wollen Sie die Datei "
                           "trotzdem ersetzen?"),
            QStringLiteral("Schüler, die in der Datei fehlten, fehlen dann auch in der gesicherten "
                           "Liste."),
            { QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen") }, 1, 1);
        if (a != QLatin1String("Ersetzen"))
            return std::nullopt;
    }

    const QString t = text(kurs, table, rows, enc, req.lineEnd);
    const FileIO::WriteResult r
        = enc ? gm::verschluesseln(t, target) : FileIO::writeText(target, t, QStringLiteral("UTF-8"));
    if (!r) {
        Dialogs::msgBox(QStringLiteral("Die Kursliste konnte nicht gesichert werden. Die bisherige "
                                       "Datei ist unverändert."),
            r.message);
        return std::nullopt;
    }
    if (enc) {
        // The plain twin goes only now that the enciphered list is written.
        const QString plain = target.left(target.size() - 4) + QStringLiteral(".txt");
        if (QFileInfo(plain).isFile()
            && Dialogs::ask(QStringLiteral("Soll die Textdatei mit dem selben Namen gelöscht werden?"),
                   QStringLiteral("Es gibt Probleme beim Einlesen der Noten, wenn 2 Listen existieren."),
                   { QStringLiteral("Löschen"), QStringLiteral("Abbruch") }, 0, 1)
                == QStringLiteral("Löschen"))
            QFile::remove(plain);
    }
    return target;
}

} // namespace VorstufeSave
