/*
 * Arranges one write fault around a target file, runs the writer and checks what it left behind
 * and what it told the user. expect() clears the folder, builds the fault, takes a snapshot, runs
 * the callable with scripted dialogs, then compares a second snapshot and the last message.
 * TmpfsMount supplies the full and read-only disks, FileIO's byte limit the failing device; their
 * destructors undo them when expect() returns. cases() makes the table the parameterised tests run
 * over.
 */
#include "support/WriteFaults.h"

#include "platform/FileIO.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/mount.h>

TmpfsMount::TmpfsMount(const QString& where, const char* options) : m_where(where)
{
    QDir().mkpath(where);
    const QByteArray at = QFile::encodeName(where);
    m_mounted = ::mount("tmpfs", at.constData(), "tmpfs", 0, options) == 0;
    if (!m_mounted)
        m_why = QStringLiteral("no tmpfs can be mounted here (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

TmpfsMount::~TmpfsMount()
{
    // Unmounts only what this object mounted, so a failed mount does not take down another one at
    // the same path.
    if (m_mounted)
        ::umount(QFile::encodeName(m_where).constData());
}

bool TmpfsMount::fill(const QString& name)
{
    QFile f(m_where + "/" + name);
    // Unbuffered, so each write meets the disk at once; a buffer could accept bytes that no longer
    // fit and hide the end.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (f.write(block) > 0) {
    }
    return true;
}

bool TmpfsMount::makeReadOnly()
{
    const QByteArray at = QFile::encodeName(m_where);
    // A remount changes the flags of the existing mount, so the files already in it stay.
    if (::mount("tmpfs", at.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0)
        return true;
    m_why = QStringLiteral("the tmpfs cannot be made read-only (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

namespace WriteFaults {

std::vector<Fault> cases(int options)
{
    std::vector<Fault> all = {
        {Kind::MissingFolder, "MissingFolder"},
        {Kind::FileForFolder, "FileWhereTheFolderShouldBe"},
        {Kind::FolderAtTarget, "FolderWhereTheFileShouldBe"},
        {Kind::FailAfterBytes, "DeviceFailsAfterOneByte"},
        {Kind::FullDisk, "FullDisk"},
        {Kind::FullDiskNewFile, "FullDiskNewFile"},
    };
    // Removes by position, so MissingFolder must stay first in the list above.
    if (options & MakesFolder)
        all.erase(all.begin());
    // The options are bits: MakesFolder | ReadOnlyFolder is 3, which drops one case and adds one,
    // leaving six.
    if (options & ReadOnlyFolder)
        all.push_back({Kind::ReadOnlyFolder, "ReadOnlyFolder"});
    return all;
}

// gtest takes only letters, digits and underscores here and needs unique names, which binds the
// names in cases().
std::string testName(const ::testing::TestParamInfo<Fault>& info) { return info.param.name; }

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

namespace {

// Everything under a path: relative name -> bytes ("<folder>" for folders).
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> out;
    const QFileInfo fi(root);
    // A missing root gives an empty map, while an empty folder gives one entry ".", so a folder
    // made by the writer shows as a change.
    if (!fi.exists())
        return out;
    if (!fi.isDir()) {
        out[QStringLiteral(".")] = FileIO::readBytes(root);
        return out;
    }
    out[QStringLiteral(".")] = "<folder>";
    // Hidden entries are included, so a leftover temporary file with a leading dot is found too.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString rel = QDir(root).relativeFilePath(p);
        out[rel] = it.fileInfo().isDir() ? QByteArray("<folder>") : FileIO::readBytes(p);
    }
    return out;
}

std::string describe(const QMap<QString, QByteArray>& m)
{
    if (m.isEmpty())
        return "(nothing)";
    std::string s;
    for (auto it = m.begin(); it != m.end(); ++it)
        s += "  " + it.key().toStdString() + ": " + std::to_string(it.value().size()) + " bytes "
            + it.value().left(24).toStdString() + "\n";
    return s;
}

// A failed ASSERT leaves only this helper, not its caller; expect() therefore asks
// HasFatalFailure() after arranging.
void writeAll(const QString& file, const QByteArray& data)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    ASSERT_EQ(f.write(data), data.size()) << file.toStdString();
}

struct FailAfter {
    explicit FailAfter(qint64 n) { FileIO::setFailAfterBytes(n); }
    ~FailAfter() { FileIO::setFailAfterBytes(-1); }
};

} // namespace

void expect(const Fault& fault, const QString& target, const Write& write,
            const QStringList& told, const Setup& setup)
{
    const QString folder = QFileInfo(target).absolutePath();
    // The folder is deleted with all its contents next, so a target directly below the root is
    // refused.
    ASSERT_NE(QDir::cleanPath(folder), QDir::cleanPath(QDir::rootPath()));
    QDir(folder).removeRecursively();
    // Removes a plain file standing in the folder's place, as FileForFolder leaves one;
    // removeRecursively() does not.
    QFile::remove(folder);

    // Declared outside the switch, so the fault lasts through the write and the second snapshot.
    std::unique_ptr<TmpfsMount> disk;
    std::unique_ptr<FailAfter> device;
    auto putBeside = [&] {
        for (auto it = setup.beside.begin(); it != setup.beside.end(); ++it)
            writeAll(folder + "/" + it.key(), it.value());
    };
    switch (fault.kind) {
    case Kind::MissingFolder:
        break;
    case Kind::FileForFolder:
        QDir().mkpath(QFileInfo(folder).absolutePath());
        writeAll(folder, "eine Datei, kein Ordner\n");
        break;
    case Kind::FolderAtTarget:
        QDir().mkpath(target);
        // A file inside keeps the folder from being removed as an empty one, and its loss would
        // show in the snapshot.
        writeAll(target + "/bleibt.txt", setup.old);
        putBeside();
        break;
    case Kind::FailAfterBytes:
        QDir().mkpath(folder);
        writeAll(target, setup.old);
        putBeside();
        // One byte gets through before the failure, so a writer that writes straight over the
        // target would damage the old file and be noticed.
        device = std::make_unique<FailAfter>(1);
        break;
    case Kind::FullDisk:
        disk = std::make_unique<TmpfsMount>(folder);
        if (!disk->mounted()) {
            // Copied first, since reset() destroys the object that holds the text. GTEST_SKIP then
            // returns from expect().
            const std::string why = disk->why().toStdString();
            disk.reset();
            GTEST_SKIP() << why;
        }
        // The files must be in place before fill(), as nothing fits afterwards.
        writeAll(target, setup.old);
        putBeside();
        ASSERT_TRUE(disk->fill());
        break;
    case Kind::FullDiskNewFile:
        disk = std::make_unique<TmpfsMount>(folder);
        if (!disk->mounted()) {
            const std::string why = disk->why().toStdString();
            disk.reset();
            GTEST_SKIP() << why;
        }
        putBeside();
        ASSERT_TRUE(disk->fill());
        break;
    case Kind::ReadOnlyFolder:
        disk = std::make_unique<TmpfsMount>(folder);
        if (!disk->mounted()) {
            const std::string why = disk->why().toStdString();
            disk.reset();
            GTEST_SKIP() << why;
        }
        writeAll(target, setup.old);
        putBeside();
        // Made read-only last, because the old file and its neighbours have to be written first.
        ASSERT_TRUE(disk->makeReadOnly()) << disk->why().toStdString();
        break;
    }
    if (::testing::Test::HasFatalFailure())
        return;

    // Taken once the fault stands, so the filler file and the folder at the target count as the
    // state to keep.
    const QMap<QString, QByteArray> before = snapshot(folder);
    ScriptedDialogs d;
    d.allowAnyMessage();
    // Cleared so that a cause read after the write belongs to this write and not to an earlier
    // one.
    FileIO::clearLastFailure();
    write(d);
    const QString cause = FileIO::lastFailure();
    const QMap<QString, QByteArray> after = snapshot(folder);
    EXPECT_TRUE(after == before) << fault.name << ": the folder of the target changed\nbefore:\n"
                                 << describe(before) << "after:\n"
                                 << describe(after);
    // no file stood at the target (a folder at most): none was made, and nothing speaks of a
    // former one
    const bool noFileBefore = fault.kind == Kind::MissingFolder || fault.kind == Kind::FileForFolder
        || fault.kind == Kind::FolderAtTarget || fault.kind == Kind::FullDiskNewFile;
    if (noFileBefore) {
        for (const QString& m : d.messages()) {
            EXPECT_FALSE(m.contains(QStringLiteral("bisherige Datei")))
                << fault.name << ": no file stood there, yet \"" << m.toStdString() << "\"";
        }
    }
    if (!told.isEmpty()) {
        ASSERT_FALSE(d.messages().isEmpty()) << fault.name << ": nobody was told";
        const QString last = d.messages().last();
        bool said = false;
        // Works on a copy: a told text ending in "Die bisherige Datei ist unverändert." is sought
        // with "Es wurde keine Datei angelegt." instead when no file stood there. One fitting text
        // is enough.
        for (QString t : told) {
            if (noFileBefore)
                t.replace(QStringLiteral("Die bisherige Datei ist unverändert."),
                    QStringLiteral("Es wurde keine Datei angelegt."));
            said = said || last.contains(t);
        }
        EXPECT_TRUE(said) << fault.name << ": the last message is \"" << last.toStdString()
                          << "\", not \"" << told.join("\" or \"").toStdString() << "\"";
        // An empty cause means FileIO recorded no failure, so there is no reason to look for in
        // the message.
        EXPECT_TRUE(cause.isEmpty() || last.contains(cause))
            << fault.name << ": the last message \"" << last.toStdString()
            << "\" does not say why: \"" << cause.toStdString() << "\"";
        // Qt's and the system's own texts of these faults
        for (const char* english : {"canceled", "writable", "No space", "denied", "Read-only",
                                    "No such", "Is a directory", "Not a directory"})
            EXPECT_FALSE(last.contains(QLatin1String(english), Qt::CaseInsensitive))
                << fault.name << ": the last message \"" << last.toStdString() << "\" holds \""
                << english << "\"";
    }
}

} // namespace WriteFaults
