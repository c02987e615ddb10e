#pragma once
// The walk's file oracle: after a step, every list file that changed is read back through the
// program's own readers, and a value outside its kind, a replacement character the file did not
// hold before, or a file the reader refuses is a fault.
#include <QHash>
#include <QString>
#include <QStringList>

namespace WalkOracle
{

class Files
{
public:
    explicit Files(const QString& folder) : m_folder(folder) {}
    // Takes the files as they are now, without checking them.
    void take();
    // The faults in the files that changed since the last take() or check(); takes them.
    QStringList check();

private:
    QString m_folder;
    QHash<QString, QByteArray> m_bytes; // file -> its bytes when last seen
};

// The faults of one list file's bytes (name decides the kind of list); before: its bytes
// before the step ("" for a new file).
QStringList faultsOf(const QString& fileName, const QByteArray& bytes, const QByteArray& before);

} // namespace WalkOracle
