/*
 * Handles the second file of the same name that may lie beside the one a save writes. fragen()
 * runs before the write and records the answer in a Wahl; nachSchreiben() takes that Wahl once the
 * write succeeded and deletes the twin or remembers it. The remembered twins live in one list for
 * as long as the program runs, and later questions use it to recognise a twin that was kept. File
 * stamps decide whether a twin is still what was read or kept.
 */
#include "core/TwinFile.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <algorithm>

namespace TwinFile
{

namespace
{

// Twins a save kept (the teacher answered "Abbruch"), with the file that save wrote.
QVector<Wahl>& behalten()
{
    static QVector<Wahl> kept;
    return kept;
}

bool sameFile(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// The twin is the older form a save of target kept, unchanged since.
bool aelter(const QString& twin, const QString& target)
{
    // Target, twin and stamp must all match; a twin kept while saving another target does not
    // count.
    for (const Wahl& w : behalten())
        if (sameFile(w.ziel, target) && w.stand.isFile(twin) && w.stand.unchanged())
            return true;
    return false;
}

// The twin is the file the window read, as it read it.
bool gelesenWieEr(const QString& twin, const FileStamp& read)
{
    return read.isFile(twin) && read.unchanged();
}

void vergessen(const QString& twin)
{
    QVector<Wahl>& kept = behalten();
    // The match is by twin alone, whatever target it was kept for, so a twin has at most one entry
    // once nachSchreiben() has added it.
    kept.erase(std::remove_if(kept.begin(), kept.end(),
                   [&twin](const Wahl& w) { return w.stand.isFile(twin); }),
        kept.end());
}

QString form(bool twinEnciphered)
{
    return twinEnciphered ? QStringLiteral("Die verschlüsselte Datei") : QStringLiteral("Die Textdatei");
}

} // namespace

QString von(const QString& target, bool enciphered)
{
    // Cuts exactly four characters, so target must end in an extension such as .bin: X.bin with
    // enciphered true gives X.txt.
    return target.left(target.size() - 4) + (enciphered ? QStringLiteral(".txt") : QStringLiteral(".bin"));
}

QString frageText()
{
    return QStringLiteral("Soll die Textdatei mit dem selben Namen gelöscht werden?");
}

QString binFrageText()
{
    return QStringLiteral("Soll die verschlüsselte Datei mit dem selben Namen gelöscht werden?");
}

QString fremdText(bool twinEnciphered, Art art)
{
    return QStringLiteral(" Achtung: ") + form(twinEnciphered) + QStringLiteral(" ist nicht ")
        + (art == Art::Liste ? QStringLiteral("die Liste") : QStringLiteral("die Datei"))
        + QStringLiteral(", die dieses Fenster geladen hat, oder sie wurde seitdem geändert; beim "
                         "Löschen geht verloren, was nur in ihr steht.");
}

QString aelterText(bool twinEnciphered, Art art)
{
    return QStringLiteral(" ") + form(twinEnciphered)
        + (art == Art::Liste ? QStringLiteral(" ist die ältere Form dieser Liste: ")
                             : QStringLiteral(" ist die ältere Form dieses Textes: "))
        + QStringLiteral("sie blieb beim letzten Sichern erhalten und ist seitdem unverändert.");
}

QString loeschFehler(const QString& twin, Art art)
{
    if (art == Art::Liste)
        return QStringLiteral("Die andere Form der Liste konnte nicht gelöscht werden.");
    return QStringLiteral("Die Datei \"%1\" konnte nicht gelöscht werden.").arg(QDir::toNativeSeparators(twin));
}

Wahl fragen(const QString& target, bool enciphered, const FileStamp& read, Art art)
{
    Wahl w;
    w.ziel = target;
    w.art = art;
    const QString twin = von(target, enciphered);
    // If target already carries the other extension, the twin is target itself; without this test
    // the file just written could be deleted. The empty zwilling then tells nachSchreiben() to do
    // nothing.
    if (!QFileInfo(twin).isFile() || sameFile(twin, target))
        return w;
    w.zwilling = twin;
    // The stamp is taken before the question, so a twin changed later no longer passes as the
    // older form.
    w.stand = FileStamp::of(twin);
    // A twin this window did not read as it stands now may hold another window's work.
    const bool gelesen = gelesenWieEr(twin, read);
    // Three cases result: read by this window (no added text), kept by an earlier save
    // (aelterText), or neither (the warning of fremdText).
    const bool alt = !gelesen && aelter(twin, target);
    QString why = QStringLiteral("Es gibt Probleme beim Einlesen der Noten, wenn 2 Listen existieren.");
    if (alt)
        why += aelterText(!enciphered, art);
    else if (!gelesen)
        why += fremdText(!enciphered, art);
    // Index 0 is "Löschen" and 1 "Abbruch". Only the exact text "Löschen" permits deletion, so
    // another result keeps the twin.
    w.loeschen = Dialogs::ask(enciphered ? frageText() : binFrageText(), why,
                     { QStringLiteral("Löschen"), QStringLiteral("Abbruch") }, gelesen ? 0 : 1, 1)
        == QStringLiteral("Löschen");
    return w;
}

QString fremdeFormText(const QString& target, const QString& twin)
{
    return QStringLiteral("Neben der neuen Datei \"%1\" liegt \"%2\", die andere Form dieser "
                          "Liste. Sie ist nicht die Liste, die dieses Fenster geladen hat, oder sie "
                          "wurde seitdem geändert. Wollen Sie trotzdem sichern?")
        .arg(QFileInfo(target).fileName(), QFileInfo(twin).fileName());
}

bool weiterNebenFremder(const QString& target, const QString& twin, const QStringList& lost)
{
    if (lost.isEmpty())
        return true;
    const QString t = QFileInfo(target).fileName(), z = QFileInfo(twin).fileName();
    // One arg() call fills all places at once, so a %1 inside a file name or a lost line is not
    // replaced in turn.
    return Dialogs::ask(fremdeFormText(target, twin),
               QStringLiteral("In \"%1\" steht, was dieses Fenster nicht sichert:\n%2\nMit "
                              "\"Weiter\" wird \"%3\" geschrieben; danach fragt das Programm, ob "
                              "\"%1\" gelöscht werden soll. Mit \"Abbrechen\" bleiben beide "
                              "Dateien, wie sie sind.\n%4")
                   .arg(z, lost.join(u'\n'), t, QDir::toNativeSeparators(twin)),
               { QStringLiteral("Weiter"), QStringLiteral("Abbrechen") }, 1, 1)
        == QLatin1String("Weiter");
}

// Makes the same two tests as fragen() but asks nothing and records nothing.
bool bekannt(const QString& target, bool enciphered, const FileStamp& read)
{
    const QString twin = von(target, enciphered);
    return gelesenWieEr(twin, read) || aelter(twin, target);
}

bool nachSchreiben(const Wahl& w, const QString& detail)
{
    if (w.zwilling.isEmpty())
        return true;
    if (!w.loeschen) {
        vergessen(w.zwilling);
        behalten() << w;
        return true;
    }
    if (QFile::remove(w.zwilling)) {
        vergessen(w.zwilling);
        return true;
    }
    // The message for a list names no file, so the path is put before detail; the one for a note
    // already holds it.
    if (w.art == Art::Liste)
        Dialogs::msgBox(loeschFehler(w.zwilling, w.art),
            QDir::toNativeSeparators(w.zwilling) + (detail.isEmpty() ? QString() : QStringLiteral("\n") + detail));
    else
        Dialogs::msgBox(loeschFehler(w.zwilling, w.art), detail);
    return false;
}

} // namespace TwinFile
