#pragma once
// Choosing and reading the half-year list a report window imports.
#include "core/HalfYearList.h"

#include <optional>

namespace HalbjahrDatei
{

// The half-year list the teacher picks (starting in the half-year folder, else in the
// program's), read by core's reader; nothing when none was picked or, after the message, when
// it cannot be read or the reader refuses it.
std::optional<HalfYearList::Content> waehlen();

} // namespace HalbjahrDatei
