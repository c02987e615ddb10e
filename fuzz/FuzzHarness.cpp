/*
 * Keeps one State for the whole process: an offscreen QApplication, a temporary folder used as
 * program folder, and a dialog provider that records what readers ask. begin() builds it on the
 * first call and empties the records on each call; the folder and message functions use it
 * unchecked, so begin() has to come first. A broken promise ends in fail(), which prints the
 * reason with the recorded messages and aborts the process.
 */
#include "FuzzHarness.h"

#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Qt keeps caches for the whole run; they are no leaks of a reader.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace fuzz {

namespace {

class AnsweringDialogs : public Dialogs::Provider {
public:
    int message(const Dialogs::MessageRequest& r) override
    {
        m_messages << (r.explanation.isEmpty() ? r.text : r.text + QStringLiteral(" | ") + r.explanation);
        // A default button of 0 or more wins. With defaultButton -1 and cancelButton 2 the answer
        // is 2; with both negative it is 0.
        if (r.defaultButton >= 0)
            return r.defaultButton;
        return r.cancelButton >= 0 ? r.cancelButton : 0;
    }
    QString openFile(const Dialogs::FileRequest&) override { return other(); }
    QString saveFile(const Dialogs::FileRequest&) override { return other(); }
    QString folder(const Dialogs::FileRequest&) override { return other(); }
    // The comma drops the empty string of other(), which is called here just to count the request.
    bool pageSetup(QPrinter*) override { return other(), false; }
    bool printDialog(QPrinter*) override { return other(), false; }

    QString other()
    {
        ++m_others;
        return {};
    }
    QStringList m_messages;
    int m_others = 0;
};

// Not deleted at exit: the exit handler resets dir alone, so the address of dialogs handed to
// setProvider() stays valid for the whole run.
struct State {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QTemporaryDir> dir;
    AnsweringDialogs dialogs;
};

State* g_state = nullptr;
// QApplication keeps a reference to argc and uses argv while it lives, so both need static
// storage.
int g_argc = 1;
char g_arg0[] = "zel_fuzz";
char* g_argv[] = {g_arg0, nullptr};

} // namespace

void begin()
{
    if (!g_state) {
        // Has to be set before the QApplication is constructed, since the platform plugin is
        // chosen there.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "*.warning=false");
        g_state = new State;
        g_state->app = std::make_unique<QApplication>(g_argc, g_argv);
        // Readers write and remove files for every input: in memory (/dev/shm) that costs far
        // less than on a disk's journal.
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        g_state->dir = shm.isDir() && shm.isWritable()
            ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/zel_fuzz-XXXXXX"))
            : std::make_unique<QTemporaryDir>();
        // Creating the folder can fail even after the writability test, so the default location
        // gets a try before giving up.
        if (!g_state->dir->isValid())
            g_state->dir = std::make_unique<QTemporaryDir>();
        if (!g_state->dir->isValid()) {
            std::fprintf(stderr, "fuzz: no temporary folder\n");
            std::abort();
        }
        ProgramFolder::setPath(g_state->dir->path());
        Dialogs::setProvider(&g_state->dialogs);
        // Runs on a normal exit. abort() skips exit handlers, so a failed input leaves its
        // temporary folder behind.
        std::atexit([] {
            Dialogs::setProvider(nullptr);
            ProgramFolder::setPath({});
            g_state->dir.reset(); // the temporary folder goes; the application is left to exit
        });
    }
    // Files of the previous input stay in the folder; a target overwrites or removes its own.
    g_state->dialogs.m_messages.clear();
    g_state->dialogs.m_others = 0;
}

QString folder() { return g_state->dir->path(); }

QString file(const QString& name)
{
    const QString p = QDir(folder()).filePath(name);
    // For "Abitur/x" this makes the folder Abitur, not x.
    QDir().mkpath(QFileInfo(p).absolutePath());
    return p;
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        fail(QStringLiteral("cannot write the input to ") + path);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void remove(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        QDir(path).removeRecursively();
    else if (info.exists())
        QFile::remove(path);
}

const QStringList& messages() { return g_state->dialogs.m_messages; }

bool shown(const QString& part)
{
    for (const QString& m : messages())
        if (m.contains(part))
            return true;
    return false;
}

int dialogsOtherThanMessages() { return g_state->dialogs.m_others; }

void note(const QString& what)
{
    static const bool verbose = qEnvironmentVariableIsSet("ZEL_FUZZ_VERBOSE");
    if (!verbose)
        return;
    std::fprintf(stderr, "  %s\n", qPrintable(what));
    for (const QString& m : messages())
        std::fprintf(stderr, "    message: %s\n", qPrintable(m.left(200)));
}

void fail(const QString& why)
{
    std::fprintf(stderr, "\n==fuzz== reader broke a promise: %s\n", qPrintable(why));
    // A failure before the first begin() has no transcript to print.
    if (g_state)
        for (const QString& m : messages())
            std::fprintf(stderr, "==fuzz== message: %s\n", qPrintable(m.left(300)));
    std::fflush(stderr);
    std::abort();
}

void noUnexpectedError()
{
    // The error report of the core asks to report the fault: the reader met an exception.
    if (shown(QStringLiteral("Bitte melden Sie den Fehler")))
        fail(QStringLiteral("unexpected error reported"));
}

QString text(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace fuzz
