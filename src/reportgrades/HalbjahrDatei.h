#pragma once
// Choosing and reading the half-year list a report window imports.
#include "core/HalfYearList.h"
#include "reportgrades/GradeTable.h"
#include "reportgrades/StudienstDaten.h"

#include <optional>

namespace HalbjahrDatei
{

// The half-year list the teacher picks (starting in the half-year folder, else in the
// program's), read by core's reader; nothing when none was picked or, after the message, when
// it cannot be read or the reader refuses it.
std::optional<HalfYearList::Content> waehlen();

// The window step of a half-year import the list gave h: refused (with `refusal`, the
// window's message), or, when no line names a student of the table, said with nothing
// changed; else asked, then the cells into the table (marked unsaved) and the students whose
// cells were not taken named. True when the cells were taken: the window then takes the
// written:oral weighting h.gewicht.
bool uebernehmen(GradeTable& table, const StudienstDaten::Halbjahr& h, const QString& refusal,
    const QString& refusalErklaerung = {});

// What is said when no line of the list names a student of the table.
QString keinSchuelerText();

} // namespace HalbjahrDatei
