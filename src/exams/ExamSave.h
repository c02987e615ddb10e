#pragma once
// What the exam windows' load and save commands share: the question before a reload drops
// unsaved grades, and the end of a save (the message on failure, the plain twin of an
// enciphered list removed once the new file is written).
#include "platform/FileIO.h"

#include <QString>

namespace ExamSave
{

// Asks before a reload when the window holds unsaved grades; true: go on.
bool mayReload(bool sicher);
// The file a save writes: the chosen file's name put right for the plain or enciphered form,
// in the chosen folder.
struct Target {
    QString name, dir, path;
};
Target target(const QString& chosen, bool enciphered);

// The plain twin of the enciphered list `name` in dir that the save is to remove: "" when the
// list is plain, there is no twin, or the user keeps it.
QString twinToRemove(const QString& dir, const QString& name, bool enciphered);
// After writing target: tells the user of a failed write (false); else removes the twin, if
// any, and says so when it cannot.
bool finish(const FileIO::WriteResult& w, const QString& target, const QString& twin);

} // namespace ExamSave
