#pragma once
// The walk's file oracle: after a step, every text file of the program folder that changed (a
// list, a remark, the holidays, a template) is read back through the program's own readers, and
// a replacement character the file did not hold before, a file the reader refuses or, in a
// list (a file in "Listen"), a value outside its kind is a fault.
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
    // fields as it read them, also after that file was written over. The names of the files
    // the teacher let the step replace: asked, a question about the file answered "Ersetzen";
    // chosen, the file chosen in a save dialog (which asks nothing about a list the window read
    // and that changed since: the program's own question does). A list written anew in the other
    // form of one the step found ("x.bin" beside "x.txt") is checked as a save over that one.
    QStringList check(const QSet<QString>& asked = {}, const QSet<QString>& chosen = {});
    // What the last check() found the files that changed rewritten as (rewritesOf).
    const QStringList& rewrites() const { return m_rewrites; }
    // The files the last check() found written or deleted.
    const QStringList& changed() const { return m_changed; }

private:
    QString m_folder;
    bool m_taken = false;
    QHash<QString, QByteArray> m_bytes; // file -> its bytes when last seen
    QSet<QString> m_outside;            // field values of the lists the walk started with
    QSet<QString> m_read;               // name, field and value of every line of every list seen
    QHash<QString, QSet<QString>> m_formerLines; // file -> every line its forms seen held
    QStringList m_rewrites;
    QStringList m_changed;
};

// The faults of one list file's bytes (name decides the kind of list); before: its bytes
// before the step ("" for a new file).
QStringList faultsOf(const QString& fileName, const QByteArray& bytes, const QByteArray& before,
    const QSet<QString>& outside = {});

// What a save over a list of the same course wrote other than it read, though the step could
// not have typed it: a line whose values are as read but whose bytes are not (other trailing
// fields, padding), a value cut off the end of a line, a course list's student field after the
// 28th (which no window shows) written otherwise, also in a line whose other values changed, a
// course list's student written without
// the addition to his name ("Berg, Ann (Gast)" as "Berg, Ann"). Line ends aside. None for a new
// file, a list of another kind, a file that is no list or, when the teacher let it be replaced,
// another course's list (unasked, a save writes over the list its window read, whatever it
// typed into the header). A line written as it stood in `earlier`
// (the lines of the file's forms before `before`, which a window may have read) is no rewrite of
// its values; a value it cuts is a loss unless `asked` (the teacher, asked, let the save replace
// the list changed since). `replaced`: the teacher let the save replace the file (asked, or
// chose it in a save dialog). Each names the list's kind as written.
QStringList rewritesOf(const QString& fileName, const QByteArray& before, const QByteArray& after,
    const QSet<QString>& earlier = {}, bool replaced = false, bool asked = false);

} // namespace WalkOracle

namespace WalkOracle
{

// The program-wide course against its file: when it names a file whose stamp matches the file
// on disk, reading that file gives the program-wide table (students, every field of their
// lines, the header fields the writers write). The faults found; none when it names no file
// or the file changed since (a window's save then asks).
QStringList currentCourseFaults();

} // namespace WalkOracle
