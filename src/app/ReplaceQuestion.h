#pragma once
// The question before a new or loaded list replaces a window's unsaved data.
#include <QString>
#include <functional>

namespace App {

// Nothing unsaved (sicher): go on. Else the question with "Ersetzen" (go on), "Daten sichern"
// (go on when save returned true) and "Abbrechen" (stop).
bool mayReplace(bool sicher, const QString& question, const QString& detail,
                const std::function<bool()>& save);

} // namespace App
