#pragma once
// What the two exam windows share in opening and closing: the check of the exam-list folder
// setting, the list a window opens on (a found list it was opened on, or picked), and the
// close decision.
#include "core/FileStamp.h"
#include "core/ListDiff.h"

#include <QString>
#include <QStringList>

#include <functional>

class Grid;
class QCloseEvent;

namespace ExamWindow
{

// The folder setting is not empty; else says so and returns false.
bool folderKnown(const QString& folder);

// The list the opening reads: the one the window was opened on (handed over; file "" when that
// is no file), or else, when handed is "", the one picked in the open dialog (title, folder;
// "" when cancelled).
struct Choice {
    QString file;
    bool handedOver = false;
};
Choice listToOpen(const QString& handed, const QString& title, const QString& folder);

// closeEvent of an exam window: the open cell into the table, then the close question while
// something is unsaved, naming was() ("Daten sichern" runs save; the window closes only when it
// succeeded).
void closeIf(QCloseEvent* e, const QString& name, Grid* table, const std::function<bool()>& saved,
    const std::function<bool()>& save, const std::function<QStringList()>& was);

// What an exam window holds unsaved, one line each: its own changes (the form its box switched
// to, then by field and pupil), from
// stand (the form line, then the list's lines, as read or saved last; "" not known) to jetzt
// (the same now), and that the file read (read) was changed elsewhere since.
QStringList ungesichert(const QString& stand, const QString& jetzt, const ListDiff::Felder& felder,
    const FileStamp& read);

} // namespace ExamWindow
