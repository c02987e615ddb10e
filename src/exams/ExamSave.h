#pragma once
// What the exam windows' load and save commands share: the question before a reload drops
// unsaved grades, the question before a save replaces a list that changed since the window read
// it, and the end of a save (the message on failure, the plain twin of an enciphered list
// removed once the new file is written).
#include "core/FileStamp.h"
#include "platform/FileIO.h"

#include <QString>

#include <functional>

namespace ExamSave
{

// Asks before a reload when the window holds unsaved grades (the program's question before
// unsaved data is replaced; "Daten sichern" runs save); true: go on.
bool mayReload(bool sicher, const std::function<bool()>& save);
// The file a save writes: the chosen file's name put right for the plain or enciphered form,
// in the chosen folder.
struct Target {
    QString name, dir, path;
};
Target target(const QString& chosen, bool enciphered);

// Before the save writes target (the dialog's choice put right as `target` does): true when it
// may. The window's list changed on disk since it was read (or last written), or a file the
// dialog did not offer (the name was put right) exists: asked first.
bool mayWrite(const QString& chosen, const QString& target, const FileStamp& read);

// The plain twin of the enciphered list `name` in dir that the save is to remove: "" when the
// list is plain, there is no twin, or the user keeps it.
QString twinToRemove(const QString& dir, const QString& name, bool enciphered);
// After writing target: tells the user of a failed write (false); else removes the twin, if
// any, and says so when it cannot.
bool finish(const FileIO::WriteResult& w, const QString& target, const QString& twin);

} // namespace ExamSave
