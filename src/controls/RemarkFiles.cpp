/*
 * Finds, reads and writes the text file of a student's remark or topic. A Place supplies the parts
 * of the folder and file names, and studentKey turns the name into the rest, so reading and
 * writing must build their paths from the same functions. A note has two possible forms, plain
 * .txt and enciphered .bin, and readNote looks for the plain one first; much of storeNote follows
 * from that. A FileStamp handed from readNote to storeNote lets a save notice that the file has
 * changed in between. globalsModule holds the form to write and the topic folder.
 */
#include "controls/RemarkFiles.h"

#include "core/ListDiff.h"

#include "app/FolderCheck.h"
#include "core/Cipher.h"
#include "core/Errors.h"
#include "core/Kurs.h"
#include "core/TwinFile.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace RemarkFiles {

namespace {

const QString kNl = QStringLiteral("\n"); // the platform's line end

// The folders for notes lie beside the list folder, not inside it: "D:/Kurse/Noten/" gives
// "D:/Kurse".
QString parentOf(const QString& folder)
{
    QDir d(QDir::cleanPath(folder));
    d.cdUp();
    return d.absolutePath();
}

void failMessage(const QString& path, const QString& reason)
{
    Dialogs::msgBox(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.")
                        .arg(QDir::toNativeSeparators(path)),
                    reason);
}

// Plain file text read line by line and joined with the platform's line end. Text that is not
// UTF-8 is read as Windows Latin 1; note: the message about that, or why it was refused.
// stamp: the file as the bytes were read that the text comes from.
QString readPlain(const QString& path, bool* ok, QString* note, FileStamp* stamp)
{
    bool read = false;
    const QByteArray bytes = FileIO::readBytes(path, &read);
    // Made from the bytes just read instead of a second look at the disk, so the stamp and the
    // text cannot describe two different states of the file.
    if (stamp && read)
        *stamp = FileStamp::ofBytes(path, bytes);
    const Encodings::ListText decoded = read ? Encodings::decodeList(bytes) : Encodings::ListText();
    *note = read ? decoded.message(QFileInfo(path).fileName()) : QString();
    *ok = read && !decoded.refused();
    if (!*ok)
        return {};
    QString t = decoded.text;
    if (t.startsWith(QChar(0xFEFF)))
        t.remove(0, 1);
    // Removes one line end only, the one storeNote adds when it writes a plain note. "A\r\nB\r\n"
    // becomes "A\nB", while a blank line the user left at the end survives.
    if (t.endsWith(QLatin1String("\r\n")))
        t.chop(2);
    else if (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r')))
        t.chop(1);
    if (t.isEmpty())
        return t;
    return FileIO::splitLines(t).join(kNl);
}

// The lines another program changed in the enciphered note target since it was read as
// textRead, against a save of text.
QStringList textAenderungenVerschluesselt(const std::optional<QString>& textRead, const QString& target,
    const QString& text)
{
    // When the file cannot be read or deciphered, the single line returned is a message that takes
    // the place of the list of changes.
    bool read = false;
    const QByteArray bytes = FileIO::readBytes(target, &read);
    if (!read)
        return { QStringLiteral("Die Datei kann nicht gelesen werden.") };
    bool ok = false;
    const QString now = globalsModule::EntschluesselnBytes(bytes, &ok);
    if (!ok)
        return { QStringLiteral("Die Datei lässt sich nicht entschlüsseln.") };
    return ListDiff::textAenderungen(textRead, now, text);
}

// The note target as it holds it now (plain or enciphered), nullopt when it cannot be read.
std::optional<QString> textNow(const QString& target, bool enciphered)
{
    if (!enciphered) {
        bool ok = false;
        QString note;
        // Passes no stamp: the caller still needs the one from when the note was opened, and only
        // the text is wanted here.
        const QString t = readPlain(target, &ok, &note, nullptr);
        return ok ? std::optional<QString>(t) : std::nullopt;
    }
    bool read = false;
    const QByteArray bytes = FileIO::readBytes(target, &read);
    bool ok = false;
    // ok starts as false, so a failed read ends in nullopt just as a failed deciphering does.
    const QString now = read ? globalsModule::EntschluesselnBytes(bytes, &ok) : QString();
    if (!ok)
        return std::nullopt;
    return now;
}

} // namespace

Place Place::of(const Kurs& k, const QString& pfadNoten)
{
    Place c;
    c.stufeKurz = k.StufeKurz;
    c.hj = k.Hj;
    c.fachkurz = k.Fachkurz;
    c.lehrerkurz = k.Lehrerkurz;
    c.pfadNoten = pfadNoten;
    // Students start at row 1. The second bound guards against a KGroesse larger than the table:
    // with KGroesse 5 and 4 rows, rows 1 to 3 are taken.
    for (int i = 1; i <= k.KGroesse && i < k.SchDat.size(); ++i)
        c.namen << k.SchDat[i].value(1);
    return c;
}

Place Place::current() { return of(Kurs::fromGlobals(), globalsModule::PfadNoten); }

// Splits at the first comma and does not trim: "Muster, Max" gives "Muster" and " Max", with the
// space. Without a comma the whole name becomes the first name.
void splitName(const QString& name, QString& surname, QString& firstName)
{
    const int comma = name.indexOf(QLatin1Char(','));
    if (comma < 0) {
        surname.clear();
        firstName = name;
    } else {
        surname = name.left(comma);
        firstName = name.mid(comma + 1);
    }
}

// Drops slashes, backslashes and control characters, so that a part of a name cannot split the
// path into further folders: "M/Ph" becomes "MPh".
QString safePart(const QString& s)
{
    QString out;
    for (QChar c : s)
        if (!(c == u'/' || c == u'\\' || c.unicode() < 32 || c.unicode() == 127))
            out += c;
    return out;
}

// "Muster" and " Max" give "MusterMax". Spaces and dots do not count, so "Anna Lena" and
// "AnnaLena" with the same surname get one key, the case sharingFile looks for. A name of only
// spaces and dots gives an empty key. Changing this rule would make existing notes impossible to
// find.
QString studentKey(const QString& surname, const QString& firstName)
{
    QString k = surname + firstName;
    k.remove(QLatin1Char(' '));
    k.remove(QLatin1Char('.'));
    return safePart(k);
}

// Returns the other students of the course whose notes would get the same file name. The student's
// own row is skipped once, so a second row with exactly the same name counts as another student.
// An empty key shares with nobody.
QStringList sharingFile(const Place& c, const QString& surname, const QString& firstName)
{
    const QString key = studentKey(surname, firstName);
    const QString own = surname.trimmed() + QStringLiteral(", ") + firstName.trimmed();
    QStringList others;
    bool ownSeen = false;
    for (const QString& n : c.namen) {
        QString s, f;
        splitName(n, s, f);
        if (key.isEmpty() || studentKey(s, f) != key)
            continue;
        if (!ownSeen && s.trimmed() + QStringLiteral(", ") + f.trimmed() == own) {
            ownSeen = true; // the student's own row
            continue;
        }
        others << n.trimmed();
    }
    return others;
}

// Returns true after telling the user, and the caller must then neither read nor write.
bool tellSharedFile(Kind kind, const Place& c, const QString& surname, const QString& firstName)
{
    const QStringList others = sharingFile(c, surname, firstName);
    if (others.isEmpty())
        return false;
    QStringList quoted;
    for (const QString& n : QStringList { surname.trimmed() + QStringLiteral(", ") + firstName.trimmed() } + others)
        quoted << QStringLiteral("„") + n + QStringLiteral("“");
    // The list holds the student and at least one other, so taking the last leaves something to
    // join: three names read "A, B" and then "C" after "und".
    const QString last = quoted.takeLast();
    // All four values go into one arg call, which fills them in a single pass, so a percent sign
    // in a name is not taken for a placeholder.
    Dialogs::msgBox(QStringLiteral("Die %1 von %2 und %3 kämen in dieselbe Datei „%4“.")
                        .arg(kind == Kind::Topic ? QStringLiteral("PoP-Themen")
                                                 : QStringLiteral("Anmerkungen"),
                            quoted.join(QStringLiteral(", ")), last,
                            plainFileName(kind, c, studentKey(surname, firstName))),
        QStringLiteral("Sie werden weder gelesen noch gesichert. Bitte die Namen in der "
                       "Kursliste unterscheiden."));
    return true;
}

// Stage "10", half-year number 2, subject "M" and teacher "Abc" give "Anm-102 M (Abc)".
QString remarkFolderName(const Place& c)
{
    return QStringLiteral("Anm-") + safePart(c.stufeKurz) + QString::number(c.hj) + QLatin1Char(' ')
        + safePart(c.fachkurz) + QStringLiteral(" (") + safePart(c.lehrerkurz) + QLatin1Char(')');
}

QString remarkFolder(const Place& c)
{
    return QDir(parentOf(c.pfadNoten)).filePath(remarkFolderName(c));
}

QString defaultTopicFolder(const Place& c)
{
    return QDir(parentOf(c.pfadNoten)).filePath(QStringLiteral("PoP-Themen"));
}

// A folder that is set but no longer exists counts as not set, and callers then fall back to
// defaultTopicFolder.
QString topicFolder()
{
    const QString p = globalsModule::PfadPoP;
    return (!p.isEmpty() && QFileInfo(p).isDir()) ? p : QString();
}

// For the key "MusterMax" a topic is "PoP MusterMax.txt" and a remark in subject "M" is "AnmM
// MusterMax.txt". A topic's name has no subject, so a student's topic is one file for all courses
// that use the same folder.
QString plainFileName(Kind kind, const Place& c, const QString& key)
{
    if (kind == Kind::Topic)
        return QStringLiteral("PoP ") + key + QStringLiteral(".txt");
    return QStringLiteral("Anm") + safePart(c.fachkurz) + QLatin1Char(' ') + key
        + QStringLiteral(".txt");
}

QString cipherFileName(Kind kind, const Place& c, const QString& key)
{
    QString n = plainFileName(kind, c, key);
    // Cuts ".txt", the 4 characters both kinds end with.
    n.chop(4);
    return n + QStringLiteral(".bin");
}

// Works in a fixed order: check the course data and the name, settle the folder, ask about a
// changed file, ask about the other form, write, then remove the other form. Each question comes
// before the write, so Refused and Cancelled leave the note's files as they were. Without a stamp
// the check for foreign changes is skipped.
StoreResult storeNote(Kind kind, const QString& surname, const QString& firstName,
                      const QString& text, const Place& c, FileStamp* stamp,
                      const std::optional<QString>& textRead, QString* geschrieben)
{
    // A remark's folder and file are named after stage, subject and teacher; a topic's name
    // holds the student only, and its folder needs the list folder only when no topic folder
    // is set.
    if (kind == Kind::Remark
        && (c.stufeKurz.trimmed().isEmpty() || c.fachkurz.trimmed().isEmpty()
            || c.lehrerkurz.trimmed().isEmpty())) {
        Dialogs::msgBox(QStringLiteral("Der Text kann nicht gespeichert werden, weil Stufe, Fach "
                                       "oder Lehrerkürzel des Kurses fehlen."),
                        QStringLiteral("Bitte laden Sie zuerst die Kursliste."));
        return StoreResult::Refused;
    }
    if ((kind == Kind::Remark || topicFolder().isEmpty()) && !FolderCheck::PruefePfad(c.pfadNoten))
        return StoreResult::Refused;

    const QString key = studentKey(surname, firstName);
    if (key.isEmpty()) {
        Dialogs::msgBox(QStringLiteral("Der Text kann nicht gespeichert werden, weil der Name "
                                       "des Schülers fehlt."));
        return StoreResult::Refused;
    }
    if (tellSharedFile(kind, c, surname, firstName))
        return StoreResult::Refused; // it would overwrite another student's note

    QString folder;
    if (kind == Kind::Remark) {
        folder = remarkFolder(c);
    } else {
        folder = topicFolder();
        if (folder.isEmpty()) {
            folder = defaultTopicFolder(c);
            if (!QDir().mkpath(folder)) {
                failMessage(folder, QStringLiteral("Der Ordner konnte nicht angelegt werden."));
                return StoreResult::Failed;
            }
            // The default folder is remembered only once it exists, so a failed mkpath leaves the
            // setting alone. Later saves and reads then find it through topicFolder.
            globalsModule::PfadPoP = QDir::toNativeSeparators(folder);
            globalsModule::prefspeichern(false);
        }
    }
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        failMessage(folder, QStringLiteral("Der Ordner konnte nicht angelegt werden."));
        return StoreResult::Failed;
    }

    const QDir dir(folder);
    const QString plain = dir.filePath(plainFileName(kind, c, key));
    const QString cipher = dir.filePath(cipherFileName(kind, c, key));
    // Read once here, so the target, the merge and the write all use the same form.
    const bool enciphered = globalsModule::verschluesseltAnm;
    const QString target = enciphered ? cipher : plain;

    QString schreiben = text;
    // A caller that passes a stamp gets two things: an unchanged text is not written again, and a
    // file changed since it was read is not replaced without asking. The short way out needs the
    // stamp to belong to this target, so switching between plain and enciphered still writes.
    if (stamp) {
        // nothing changed: the file read stays as it is, byte for byte
        if (textRead && *textRead == text && stamp->isFile(target) && stamp->unchanged())
            return StoreResult::Stored;
        // a note another program changed since: named by its lines, an enciphered one
        // deciphered as it is now; "Beides behalten" writes the lines the teacher changed onto
        // the lines the other side changed
        const bool geaendert = stamp->isFile(target) && !stamp->unchanged();
        // The plain branch compares against the text with its final line end, as it would stand in
        // the file.
        const auto aenderungen = [&] {
            return enciphered ? textAenderungenVerschluesselt(textRead, target, text)
                              : ListDiff::textAenderungen(textRead, target, text + kNl, true);
        };
        // a file that cannot be read (or deciphered) now is not merged
        const std::optional<QString> now = geaendert && textRead ? textNow(target, enciphered) : std::nullopt;
        // An empty text has to count as no lines at all, not as one empty line.
        const auto zeilen = [](const QString& t) { return t.isEmpty() ? QStringList() : FileIO::splitLines(t); };
        // Dereferences textRead and now without a test. Both uses below check now first, and now
        // is only filled when textRead has a value.
        const auto zusammen = [&](ListDiff::Vorrang v) {
            return ListDiff::textZusammen(zeilen(*textRead), zeilen(*now), zeilen(text), v);
        };
        const std::optional<ListDiff::Wahl> w = ListDiff::wahlUeber(target, *stamp, SaveCheck::Target::Named,
            aenderungen,
            [&]() -> std::optional<QStringList> {
                // No merged text can be offered when the file could not be read or was not
                // changed.
                if (!now)
                    return std::nullopt;
                return zusammen(ListDiff::Vorrang::Fenster).beide;
            },
            QStringLiteral("den Text"));
        if (!w)
            return StoreResult::Cancelled;
        // Merges once more, this time with the precedence the user chose. For any other answer
        // that goes on, schreiben stays the text of the window.
        if (w->antwort == ListDiff::Antwort::Beide && now)
            schreiben = zusammen(w->vorrang).zeilen.join(kNl);
    }

    // the other form: asked before the write, deleted after it
    const TwinFile::Wahl twin = TwinFile::fragen(target, enciphered, stamp ? *stamp : FileStamp(),
        TwinFile::Art::Notiz);
    // Matters only for an enciphered save. When the plain form is written, a kept .bin does no
    // harm, since readNote stops at the .txt.
    if (!twin.zwilling.isEmpty() && !twin.loeschen && enciphered) {
        // A kept plain file would hide the enciphered note from every reader.
        Dialogs::msgBox(QStringLiteral("Die verschlüsselte Datei wurde nicht gespeichert."),
                        QStringLiteral("Die Textdatei mit dem selben Namen bleibt erhalten und "
                                       "würde beim Einlesen vorgezogen. Der Text bleibt im "
                                       "Fenster."));
        return StoreResult::Cancelled;
    }

    // The plain form gets a final line end, which readPlain takes off again; the enciphered form
    // is written without one.
    const FileIO::WriteResult w = enciphered ? globalsModule::verschluesseln(schreiben, target)
                                             : FileIO::writeText(target, schreiben + kNl);
    if (!w) {
        failMessage(target, w.message);
        return StoreResult::Failed;
    }
    // Without the new stamp the next save would take this write for a change by another program
    // and ask about it. A failed write returns before this point and leaves the caller's stamp as
    // it was.
    if (stamp)
        *stamp = FileStamp::ofBytes(target, w.written);
    // May differ from the text passed in, after a merge; RemarkEditor then puts it into its
    // window.
    if (geschrieben)
        *geschrieben = schreiben;
    // The plain file left behind is read instead of the note just written.
    if (!TwinFile::nachSchreiben(twin,
            enciphered ? QStringLiteral("Sie würde beim Einlesen vorgezogen, der neue Text "
                                        "wäre nicht zu sehen. Der Text bleibt im Fenster.")
                       : QString())
        && enciphered)
        return StoreResult::Failed;
    // Also reached when a plain save could not remove its .bin, because readers still see the new
    // text.
    return StoreResult::Stored;
}

// An empty result has two meanings, told apart by unreadable. False means there is no note yet, so
// the caller may show an empty text and save it. True means a file is there but cannot be read, or
// two students would share it; RemarkEditor then hides its save button.
std::optional<QString> readNote(Kind kind, const QString& studentName, const Place& c,
                                bool* unreadable, FileStamp* stamp)
{
    if (unreadable)
        *unreadable = false;
    if (stamp)
        *stamp = FileStamp();
    QString surname, firstName;
    splitName(studentName, surname, firstName);
    const QString key = studentKey(surname, firstName);
    if (key.isEmpty())
        return std::nullopt;
    if (tellSharedFile(kind, c, surname, firstName)) {
        if (unreadable)
            *unreadable = true;
        return std::nullopt;
    }
    QString folder;
    if (kind == Kind::Remark) {
        folder = remarkFolder(c);
    } else {
        // Reading neither creates the default topic folder nor remembers it as the setting;
        // storeNote does that on the first save.
        folder = topicFolder();
        if (folder.isEmpty())
            folder = defaultTopicFolder(c);
    }
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    const QDir dir(folder);
    const QString plain = dir.filePath(plainFileName(kind, c, key));
    const QString cipher = dir.filePath(cipherFileName(kind, c, key));
    if (stamp) // no file yet: the one a save would write, missing
        *stamp = FileStamp::of(globalsModule::verschluesseltAnm ? cipher : plain);
    // The plain file goes first even when the flag asks for the enciphered form; storeNote relies
    // on this order when it refuses to leave a .txt beside a new .bin.
    if (QFileInfo(plain).isFile()) {
        bool ok = false;
        QString note;
        const Encodings::ListSource from(QFileInfo(plain).fileName(), Encodings::ListSource::Use::Saved,
            kind == Kind::Remark ? Encodings::ListText::Item::Remarks : Encodings::ListText::Item::Topic);
        const QString t = readPlain(plain, &ok, &note, stamp);
        if (!note.isEmpty())
            Dialogs::msgBox(note, QDir::toNativeSeparators(plain));
        // A message from the decoding has already told the user why, so the general one appears
        // only when there was none.
        if (!ok) {
            if (note.isEmpty())
                Dialogs::msgBox(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.")
                                    .arg(QDir::toNativeSeparators(plain)));
            if (unreadable)
                *unreadable = true;
            return std::nullopt;
        }
        // The next save then keeps the note plain. RemarkEditor sets the flag before this call and
        // reads it back afterwards for that reason.
        globalsModule::verschluesseltAnm = false;
        return t;
    }
    if (QFileInfo(cipher).isFile()) {
        bool ok = true;
        QByteArray read;
        const QString t = globalsModule::Entschluesseln(cipher, &ok, &read); // tells the user itself
        // Replaces the stamp taken above, which may describe the .txt that does not exist.
        if (stamp)
            *stamp = FileStamp::ofBytes(cipher, read);
        if (!ok) {
            if (unreadable)
                *unreadable = true;
            return std::nullopt;
        }
        return t;
    }
    // Neither form exists: no text, and unreadable stays false.
    return std::nullopt;
}

// For the course current at the moment of the call; a failure is not reported back, so it looks
// the same as a missing note to the caller.
std::optional<QString> readNote(Kind kind, const QString& studentName)
{
    return readNote(kind, studentName, Place::current());
}

} // namespace RemarkFiles
