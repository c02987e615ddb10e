#pragma once
// Write faults that every file writer's test runs, as one parameterised table.
//
// A test names the file its writer writes and a callable that runs the writer (scripting the
// dialogs it shows on the way, such as a save dialog answered with the target). Each fault is
// arranged around the target; the test then fails unless the write left the target's folder
// exactly as it was (an old file whole, nothing left beside it) and the last message shown
// contains `told` (or one of several texts, for a writer whose message depends on the fault):
//
//   class PhotoSaveFaults : public KursTest, public WriteFaultParam {};
//   TEST_P(PhotoSaveFaults, KeepTheOldPhotoAndSaySo)
//   {
//       KursDaten* w = open(); // ... a picture in the well
//       expectWriteFault(KursFotos::path("BergAnn"),
//                        [&](ScriptedDialogs&) { w->PushButton2_Action(); },
//                        "Das Bild konnte nicht gespeichert werden.");
//   }
//   ZEL_WRITE_FAULTS(PhotoSaveFaults, WriteFaults::MakesFolder);
//
// The faults: the folder is missing, a file stands where the folder should be, a folder stands
// where the file should be, the device fails after one byte, the disk (a tiny tmpfs) is full,
// the disk is full and no file stood there yet, the folder (a tmpfs mounted read-only) cannot
// be written (only with `ReadOnlyFolder`). Where no file stood at the target (a folder at most), no message speaks
// of the former file, and a `told` that says it is unchanged is expected to say instead that no
// file was made. When
// the write reached the file layer and failed there, the last message carries the cause it
// gives (see FileIO::lastFailure); no message holds the system's English text of a fault.
// The target's folder belongs to the fault (it is removed, replaced by a file or mounted over):
// give a target in a folder of its own, never the program folder itself. `MakesFolder` drops the
// missing folder for writers that create their folder. A writer that tells its caller instead
// of the user passes an empty `told` (QString()) and checks the returned error in the callable.
// `Setup` gives the old file's bytes and files that lie beside it (say, a note's other form);
// the callable may script what the writer asks first. Messages the script does not name are
// answered with their default button.
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

// A tmpfs mounted at a folder (created when missing) until destruction. Needs the right to
// mount (root in CI); mounted() is false otherwise and why() says why.
class TmpfsMount {
public:
    TmpfsMount(const QString& where, const char* options = "size=64k");
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;
    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_where; }
    // Writes until no further byte fits.
    bool fill(const QString& name = QStringLiteral("voll"));
    // Mounts it again read-only: nothing in it can be written, not even by root.
    bool makeReadOnly();

private:
    QString m_where;
    bool m_mounted = false;
    QString m_why;
};

namespace WriteFaults {

enum class Kind { MissingFolder, FileForFolder, FolderAtTarget, FailAfterBytes, FullDisk, FullDiskNewFile, ReadOnlyFolder };
enum Options { AllFaults = 0, MakesFolder = 1, ReadOnlyFolder = 2 };

struct Fault {
    Kind kind;
    const char* name;
};

std::vector<Fault> cases(int options = AllFaults);
std::string testName(const ::testing::TestParamInfo<Fault>& info);
void PrintTo(const Fault& f, std::ostream* os);

struct Setup {
    QByteArray old = "alter Inhalt\n";  // the old file at the target, where the fault has one
    QMap<QString, QByteArray> beside; // more files in the target's folder, where it is one
};

using Write = std::function<void(ScriptedDialogs&)>;

// Arranges the fault, runs the write, checks and undoes the fault. Call it last in a test: a
// fault that cannot be arranged here (no tmpfs) skips the test.
void expect(const Fault& fault, const QString& target, const Write& write,
            const QStringList& told, const Setup& setup = {});

} // namespace WriteFaults

// Mix-in for a parameterised fixture over the table.
class WriteFaultParam : public ::testing::WithParamInterface<WriteFaults::Fault> {
protected:
    void expectWriteFault(const QString& target, const WriteFaults::Write& write,
                          const QString& told, const WriteFaults::Setup& setup = {})
    {
        WriteFaults::expect(GetParam(), target, write,
                            told.isEmpty() ? QStringList() : QStringList{told}, setup);
    }
    void expectWriteFault(const QString& target, const WriteFaults::Write& write,
                          const QStringList& told, const WriteFaults::Setup& setup = {})
    {
        WriteFaults::expect(GetParam(), target, write, told, setup);
    }
};

#define ZEL_WRITE_FAULTS(Suite, ...)                                                           \
    INSTANTIATE_TEST_SUITE_P(WriteFaults, Suite,                                               \
                             ::testing::ValuesIn(WriteFaults::cases(__VA_ARGS__)),             \
                             WriteFaults::testName)
