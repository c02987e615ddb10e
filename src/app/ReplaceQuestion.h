#pragma once
// The question before a new or loaded list replaces a window's unsaved data.
#include "app/WindowClose.h"

#include <QString>
#include <functional>

namespace App {

// The open edits of grids ended first (a refused value: stop, endEdits). Then nothing unsaved
// (sicher(), asked after the edits ended): go on. Else the question with "Ersetzen" (go on),
// "Daten sichern" (go on when save returned true) and "Abbrechen" (stop); below detail it names
// was() (what is unsaved).
bool mayReplace(Edits grids, const std::function<bool()>& sicher, const QString& question,
                const QString& detail, const std::function<bool()>& save, const Was& was = {});

} // namespace App
