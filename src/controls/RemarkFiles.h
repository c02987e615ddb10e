#pragma once
// Remark and topic files: one small text per student, plain UTF-8 ".txt" or enciphered ".bin".
// Remarks lie in "Anm-<stage><half-year> <subject> (<teacher>)" beside the SEK I list folder,
// topics in the topic folder (default "PoP-Themen" beside the SEK I list folder).
#include "core/FileStamp.h"

#include <QString>
#include <QStringList>
#include <optional>

struct Kurs;

namespace RemarkFiles {

enum class Kind { Remark, Topic };

// Where a student's remark or topic file lies: the short names of the course's stage, subject
// and teacher, its half-year, and the SEK I list folder; taken when the note is put into the
// editor.
struct Place {
    QString stufeKurz;
    int hj = 1;
    QString fachkurz;
    QString lehrerkurz;
    QString pfadNoten; // SEK I list folder
    QStringList namen; // the course's students ("Surname, First"): two whose key is one share a file
    static Place of(const Kurs& k, const QString& pfadNoten); // the course's own short names
    static Place current(); // of the program-wide course
};

// "Surname, First" -> surname (before the first comma) and first-name part (after it).
void splitName(const QString& name, QString& surname, QString& firstName);
// Student key: surname + first-name part without blanks, dots, separators or control chars.
QString studentKey(const QString& surname, const QString& firstName);
// A name part made safe for a file or folder name: separators and control characters removed.
QString safePart(const QString& s);

QString remarkFolderName(const Place& c);
QString remarkFolder(const Place& c); // full path, beside the SEK I list folder
QString defaultTopicFolder(const Place& c);
// PfadPoP when it names an existing folder, else "".
QString topicFolder();
QString plainFileName(Kind kind, const Place& c, const QString& key);
QString cipherFileName(Kind kind, const Place& c, const QString& key);

// The other students of the course whose file would be this student's ("van Beispiel, Anna"
// and "vanBeispiel, Anna" give one key); empty when none.
QStringList sharingFile(const Place& c, const QString& surname, const QString& firstName);
// Says that the students share one file, naming them and the file, when they do; true then.
bool tellSharedFile(Kind kind, const Place& c, const QString& surname, const QString& firstName);

enum class StoreResult { Stored, Refused, Cancelled, Failed };

// Stores the note by the rules: refuses a file another student of the course would share;
// asks about a file of the other form and deletes it (on "Löschen") only after the new file
// is written. Shows its own messages on refusal/failure.
// stamp (optional): what the caller read of the note (or wrote last). Before a file is
// replaced that changed since, or one the caller did not read, ListDiff::mayWrite asks; a
// text that is still the one read, of a file unchanged since, is not written again (the file
// stays byte for byte). Over a file changed since, whose text as read is known, "Beides
// behalten" (the default) writes the lines the teacher changed onto the file as it is now.
// After a save the stamp is the file written, and geschrieben (optional) the text written.
StoreResult storeNote(Kind kind, const QString& surname, const QString& firstName,
                      const QString& text, const Place& c, FileStamp* stamp = nullptr,
                      const std::optional<QString>& textRead = std::nullopt, QString* geschrieben = nullptr);

// The note text, or nothing when neither form exists or the file cannot be read (then
// *unreadable is set and the user was told; a caller must not save an empty note over it).
// A file another student of the course would share is not read (the user is told; it counts
// as unreadable). Reading the plain form clears globalsModule::verschluesseltAnm.
// stamp (optional): set to what was read (the file of the form in use when none exists).
std::optional<QString> readNote(Kind kind, const QString& studentName, const Place& c,
                                bool* unreadable = nullptr, FileStamp* stamp = nullptr);
std::optional<QString> readNote(Kind kind, const QString& studentName);

} // namespace RemarkFiles
