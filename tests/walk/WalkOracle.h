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
    // The faults in the files that changed since the last take() or check(); takes them.
    QStringList check();

private:
    QString m_folder;
    QHash<QString, QByteArray> m_bytes; // file -> its bytes when last seen
    QSet<QString> m_outside;            // field values of the lists the walk started with
};

// The faults of one list file's bytes (name decides the kind of list); before: its bytes
// before the step ("" for a new file).
QStringList faultsOf(const QString& fileName, const QByteArray& bytes, const QByteArray& before,
    const QSet<QString>& outside = {});

} // namespace WalkOracle

namespace WalkOracle
{

// The program-wide course against its file: when it names a file whose stamp matches the file
// on disk, reading that file gives the program-wide table (students, every field of their
// lines, the header fields the writers write). The faults found; none when it names no file
// or the file changed since (a window's save then asks).
QStringList currentCourseFaults();

} // namespace WalkOracle
