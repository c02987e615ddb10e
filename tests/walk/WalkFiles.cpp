/*
 * Builds the folder tree a walk starts from and detects files written outside it. makeLists fills
 * the folder from the fixtures, and listFiles then names what lies under its "Listen". For strays,
 * snapshotOutside is called before the program runs and changedOutside afterwards with the same
 * folder; both go through places and scan, so the two snapshots cover files by the same rules.
 */
#include "WalkFiles.h"

#include "platform/FileIO.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace
{
// QFile::copy creates no folders and carries the source's permissions along, so each target's
// folder is made first and the copy is then made writable for its owner; a read-only fixture would
// otherwise give a list that cannot be saved over.
void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString rel = QDir(from).relativeFilePath(f);
        const QString target = to + u'/' + rel;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(f, target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }
}

// The files the walk's own output goes to (a log its caller redirects into the working folder).
QStringList ownOutput()
{
    QStringList out;
    for (const char* fd : {"/proc/self/fd/1", "/proc/self/fd/2"}) {
        const QString target = QFileInfo(QString::fromLatin1(fd)).symLinkTarget();
        if (!target.isEmpty())
            out << QFileInfo(target).absoluteFilePath();
    }
    return out;
}

// Adds one entry per file, size and modification time joined, such as "120@1700000000000". Paths
// that begin with `skip` are left out, as is the walk's own output, which is looked up once per
// process and grows while the walk runs.
void scan(const QString& dir, bool deep, const QString& skip, WalkFiles::Snapshot& out)
{
    static const QStringList own = ownOutput();
    QDirIterator it(dir, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                    deep ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString f = it.next();
        if (f.startsWith(skip) || own.contains(QFileInfo(f).absoluteFilePath()))
            continue;
        const QFileInfo i(f);
        out.insert(f, QString::number(i.size()) + u'@'
                          + QString::number(i.lastModified().toMSecsSinceEpoch()));
    }
}

// The places a write that escapes the folder reaches: the folder's parent (the walk's own),
// the working folder, the program's own folder and the source tree's fixtures.
QStringList places(const QString& folder)
{
    QStringList p {QFileInfo(folder).absolutePath(), QDir::currentPath(),
                   QCoreApplication::applicationDirPath()};
    p << QStringLiteral(ZEL_FIXTURES);
    p.removeDuplicates();
    return p;
}
} // namespace

namespace WalkFiles
{

void makeLists(const QString& folder)
{
    const QString fixtures = QStringLiteral(ZEL_FIXTURES);
    const QString lists = folder + QStringLiteral("/Listen");
    for (const char* sub : {"core", "courses", "controls", "reportgrades", "exams", "lists"})
        copyTree(fixtures + u'/' + QLatin1String(sub), lists + u'/' + QLatin1String(sub));
    // The grids go beside "Listen", not into it, so listFiles does not return them.
    copyTree(fixtures + QStringLiteral("/competencies/Kompetenzraster"),
             folder + QStringLiteral("/Kompetenzraster"));
    QFile::copy(fixtures + QStringLiteral("/competencies/071-WP2 Deu 01 (Xy).txt"),
                lists + QStringLiteral("/071-WP2 Deu 01 (Xy).txt"));
    QStringList pref;
    for (const char* key : {"PfadStandard", "PfadNotenSEKII", "PfadNoten", "PfadPruefnoten",
                            "PfadKlausur", "PfadHj", "PfadAbitur", "PfadFehlz", "PfadKomp",
                            "PfadPoP"})
        pref << QStringLiteral("#%1 %2").arg(QLatin1String(key), lists);
    pref << QStringLiteral("#Update nein");
    FileIO::writeText(folder + QStringLiteral("/Zelmarant.pref"), pref.join(u'\n') + u'\n');
}

QStringList listFiles(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder + QStringLiteral("/Listen"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    // QDirIterator promises no order; sorting gives the same list for the same files.
    out.sort();
    return out;
}

Snapshot snapshotOutside(const QString& folder)
{
    Snapshot s;
    // The working folder and the program's folder are scanned at their top level only, the other
    // places with their subfolders.
    for (const QString& p : places(folder))
        scan(p, p != QDir::currentPath() && p != QCoreApplication::applicationDirPath(), folder, s);
    return s;
}

QStringList changedOutside(const Snapshot& before, const QString& folder)
{
    const Snapshot now = snapshotOutside(folder);
    QStringList changed;
    // A path missing from `before` yields an empty text, which no entry equals, so new files count
    // as changed. Only present files are visited: a deleted one is not reported.
    for (auto it = now.begin(); it != now.end(); ++it)
        if (before.value(it.key()) != it.value())
            changed << it.key();
    changed.sort();
    return changed;
}

} // namespace WalkFiles
