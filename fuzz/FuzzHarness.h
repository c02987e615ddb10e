#pragma once
// What every fuzz target shares: an offscreen application, a program folder in a temporary
// folder, a dialog provider that answers each message with its default button and keeps it,
// and the checks that turn a broken promise of a reader into a crash the fuzzer reports.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Sets everything up on the first call (the program folder goes to /dev/shm when there is
// one); later calls only clear the message transcript.
// Call at the start of every input.
void begin();

// The program folder of this run (a temporary folder, emptied only at exit).
QString folder();
// Path of name inside the program folder; the parent folders are made.
QString file(const QString& name);
// Writes the bytes as the whole file (the old file replaced).
void writeFile(const QString& path, const QByteArray& data);
QByteArray readFile(const QString& path);
// Removes a file or folder tree inside the program folder.
void remove(const QString& path);

// Messages shown since begin(), "text | explanation" each.
const QStringList& messages();
bool shown(const QString& part);
int dialogsOtherThanMessages();

// With ZEL_FUZZ_VERBOSE set: prints what a reader did with the input (to look at a corpus).
void note(const QString& what);

// Fails the input: prints the reason and the messages shown, then aborts (the fuzzer keeps
// the input as a crash; the replay test fails).
[[noreturn]] void fail(const QString& why);
inline void check(bool condition, const char* why)
{
    if (!condition)
        fail(QString::fromUtf8(why));
}
// Fails when a reader reported an unexpected error (an exception reached the error report).
void noUnexpectedError();

// The input as text: UTF-8 with replacement characters for bytes that are no UTF-8.
QString text(const uint8_t* data, size_t size);
inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace fuzz
