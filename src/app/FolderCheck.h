#pragma once
// Checks a list folder before a window that reads such lists opens.
#include <QString>

namespace FolderCheck {

// Empty path or no folder at the path: shows its message and returns false.
bool PruefePfad(const QString& path);

} // namespace FolderCheck
