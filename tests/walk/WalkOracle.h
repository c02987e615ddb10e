#pragma once
// The walk's file oracle: after a step, every list file that changed is read back through the
// program's own readers, and a value outside its kind, a replacement character the file did not
// hold before, or a file the reader refuses is a fault.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace WalkOracle
{

class Files
{
public:
    explicit Files(const QString& folder) : m_folder(folder) {}
    // Takes the files as they are now, without checking them. The first take also keeps every
    // field value of the lists the walk starts with: such a value came from outside, and a list
    // the program copies it into (another kind, another name) is not at fault for it.
    void take();
    // The faults in the files that changed since the last take() or check(); takes them. A value
    // is no fault when a list held it before the step, or when any list seen since the walk
    // began held it in a line of the same name at the same field: a window keeps a line's
    // fields as it read them, also after that file was written over.
    QStringList check();
    // What the last check() found the files that changed rewritten as (rewritesOf).
    const QStringList& rewrites() const { return m_rewrites; }

private:
    QString m_folder;
    bool m_taken = false;
    QHash<QString, QByteArray> m_bytes; // file -> its bytes when last seen
    QSet<QString> m_outside;            // field values of the lists the walk started with
    QSet<QString> m_read;               // name, field and value of every line of every list seen
    QHash<QString, QSet<QString>> m_formerLines; // file -> every line its forms seen held
    QStringList m_rewrites;
};

// The faults of one list file's bytes (name decides the kind of list); before: its bytes
// before the step ("" for a new file).
QStringList faultsOf(const QString& fileName, const QByteArray& bytes, const QByteArray& before,
    const QSet<QString>& outside = {});

// What a save over a list of the same course wrote other than it read, though the step could
// not have typed it: a line whose values are as read but whose bytes are not (other trailing
// fields, padding), a value cut off the end of a line, a course list's student written without
// the addition to his name ("Berg, Ann (Gast)" as "Berg, Ann"). Line ends aside. None for a new
// file, another course's list or a file that is no list, nor for a line written as it stood in
// `earlier` (the lines of the file's forms before `before`: a window that read such a form may
// replace the list changed since, when the teacher lets it). Each names the list's kind as
// written.
QStringList rewritesOf(const QString& fileName, const QByteArray& before, const QByteArray& after,
    const QSet<QString>& earlier = {});

} // namespace WalkOracle

namespace WalkOracle
{

// The program-wide course against its file: when it names a file whose stamp matches the file
// on disk, reading that file gives the program-wide table (students, every field of their
// lines, the header fields the writers write). The faults found; none when it names no file
// or the file changed since (a window's save then asks).
QStringList currentCourseFaults();

} // namespace WalkOracle
