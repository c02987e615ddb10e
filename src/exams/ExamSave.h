#pragma once
// What the exam windows' load and save commands share: the question before a reload drops
// unsaved grades, the question before a save replaces a list that changed since the window read
// it, and the end of a save (the message on failure, the plain twin of an enciphered list
// other form's twin removed once the new file is written).
#include "core/FileStamp.h"
#include "core/KeptList.h"
#include "core/ListDiff.h"
#include "core/TwinFile.h"
#include "platform/FileIO.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Grid;

namespace ExamSave
{

// Asks before a reload when the window holds unsaved grades (the program's question before
// unsaved data is replaced, after the open edit of table ended; "Daten sichern" runs save);
// true: go on.
// was names what is unsaved.
bool mayReload(Grid* table, const std::function<bool()>& sicher, const std::function<bool()>& save,
    const std::function<QStringList()>& was);
// The file a save writes: the chosen file's name put right for the plain or enciphered form,
// in the chosen folder.
struct Target {
    QString name, dir, path;
};
Target target(const QString& chosen, bool enciphered);

// Before the save writes target (the dialog's choice put right as `target` does): the lines to
// write (the header first); nullopt when the save may not. ueber(how) gives them, the list's
// ListDiff::ueberGeaendert over the stamp read: over the list read, changed since it was read (or
// last written), the teacher may keep both sides' changes, and then the file holds more than the
// save; else the gate ListDiff::mayWrite decides, with how naming whether the dialog offered
// target: a file it did not offer (the name was put right, or it is the other form of the list
// read) is asked for. dialogAsked false: the save dialog did not ask before replacing a file, so
// every existing file but the list read is asked for.
std::optional<ListDiff::Ueber> mayWrite(const QString& chosen, const QString& target, const FileStamp& read,
    const std::function<std::optional<ListDiff::Ueber>(SaveCheck::Target how)>& ueber, bool dialogAsked = true);
// Lines to write onto target as its file now stands (ListDiff::Ueber's, the header first): the
// header, the rows, and the blank lines between them, with the file's line ends.
KeptList::Gelesen wieDieDatei(const QString& target, const QStringList& zeilen, bool enciphered);

// The notice after reading a list that looks cut off (KeptList::abgeschnitten), and before a
// save replaces that file: true when it may.
void tellCutOff(const QString& file);
bool mayReplaceCutOff(bool cutOff, const QString& read, const QString& target);

// Before the twin question: another form of target that the window did not read is named with
// what it holds that this save would not write (lost(twin), asked only when it names
// something); true when the save may go on.
bool mayAskTwin(const QString& target, bool enciphered, const FileStamp& read,
    const std::function<QStringList(const QString&)>& lost);
// Before the write: the question whether the other form's twin of target goes.
TwinFile::Wahl twin(const QString& target, bool enciphered, const FileStamp& read);
// After writing target: tells the user of a failed write (false); else removes the twin the
// user let go, and says so when it cannot.
bool finish(const FileIO::WriteResult& w, const QString& target, const TwinFile::Wahl& twin);

} // namespace ExamSave
