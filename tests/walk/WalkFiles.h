#pragma once
// The walk's program folder: the lists it starts with, and what changed outside it.
#include <QHash>
#include <QString>
#include <QStringList>

namespace WalkFiles
{

// Course, test, half-year, exam and Abitur lists (plain and enciphered, one of 71 students), the
// competency grids and a preferences file whose folders all point into the program folder.
void makeLists(const QString& folder);

// Every list file under the folder's "Listen", for the open dialogs.
QStringList listFiles(const QString& folder);

// Size and time of every file in the places beside the folder a stray write would reach.
using Snapshot = QHash<QString, QString>;
Snapshot snapshotOutside(const QString& folder);
// The files that are new or changed since the snapshot.
QStringList changedOutside(const Snapshot& before, const QString& folder);

} // namespace WalkFiles
