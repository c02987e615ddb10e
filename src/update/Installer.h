#pragma once
// The installer launch: the installer of a new version is looked for beside the program
// folder (never downloaded). This platform has no installer of the program.
#include <QString>
#include <optional>
#include <vector>

namespace Installer {

struct Row {
    QString platform; // the system the installer is made for
    QString name;     // the installer's name
    QString folder;   // the folder of the second place
};

// The installers that exist, by system.
const std::vector<Row>& table();
// The row of this platform; none here.
std::optional<Row> rowForThisPlatform();
// Test hook: use this row as the platform's (nullopt: the platform's own again).
void setRowForTests(std::optional<Row> row);

// The installer's full path (a link resolved) at the first place, else at the second; ""
// when neither holds one.
QString find(const Row& row);

// Finds the installer, asks, quits the program and starts the installer only once every
// window has closed. Says so when there is none.
void Updateladen();

} // namespace Installer
