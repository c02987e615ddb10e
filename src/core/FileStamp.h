#pragma once
// What a window read of a list file (or wrote last), so that a save can tell whether another
// window or program changed the file since; and the plain questions a save asks before it
// replaces a file that is not what the window read. A save asks them through its one gate,
// ListDiff::mayWrite (or the keep-both steps ListDiff::wahlUeber and ListDiff::ueberGeaendert),
// which names what the other side changed; after the write the stamp is ofBytes of the bytes
// written (FileIO::WriteResult::written), never of() the file again.
#include <QByteArray>
#include <QString>

class FileStamp
{
public:
    FileStamp() = default; // nothing read: every existing target is "not this window's"

    // The file as it is now; a missing file gives a stamp that says it was missing.
    static FileStamp of(const QString& path);
    // The file as these bytes were read from it (or written to it).
    static FileStamp ofBytes(const QString& path, const QByteArray& bytes);

    bool isSet() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    // path names the file this stamp was taken of (same file, whatever the spelling).
    bool isFile(const QString& path) const;
    // The file is still what was read: same bytes, or still missing.
    bool unchanged() const;
    bool operator==(const FileStamp&) const = default; // same file, same bytes

private:
    QString m_path;
    bool m_existed = false;
    QByteArray m_hash;
};

namespace SaveCheck
{

// How the target was reached: chosen by the teacher in a save dialog (which asked before an
// existing file is replaced) or named by the window itself.
enum class Target { Chosen, Named };

// Before a save writes target: true when it may. It asks ("Ersetzen" / "Abbrechen") when the
// target is the file the window read and changed since, and, for a target the window named
// itself, when it exists and is not the file the window read or wrote. The inner step of
// ListDiff::mayWrite and ListDiff::wahlUeber: a writer calls those, not this.
bool mayWrite(const QString& target, const FileStamp& read, Target how);

// The texts of the two questions (tests assert on them).
QString changedText(const QString& target);
// The file the window read is gone and its other form (twin) stands in its place.
QString replacedText(const QString& target, const QString& twin);
// The question mayWrite asks when the file the window read changed since: replacedText when the
// file is gone and its other form exists, else changedText.
QString changedQuestion(const QString& target);
QString foreignText(const QString& target);
// A list handed over to be read (a found one) is gone since.
QString listGoneText(const QString& path);
// The file the window read is gone (deleted or moved) and nothing stands in its place.
QString goneText(const QString& target);
// Over the file the window read, gone since with no other form in its place: asks whether the
// save writes it anew ("Neu sichern", the default, / "Abbrechen"); true for "Neu sichern".
bool mayWriteAnew(const QString& target);
// The file the window read is gone and no other form of it stands in its place.
bool gone(const QString& target);

} // namespace SaveCheck
