#pragma once
// The report windows' side of a half-year list import, with widgets: choosing and reading the
// list (core/HalfYearList.h) and the window step that takes in what HalfYearImport.h works out.
#include "core/CourseMode.h"
#include "core/HalfYearList.h"
#include "reportgrades/GradeTable.h"
#include "reportgrades/HalfYearImport.h"

#include <QHash>

#include <functional>
#include <optional>

class MarkedGradeGrid;
class QLineEdit;

namespace HalbjahrDatei
{

// The half-year list the teacher picks (starting in the half-year folder, else in the
// program's), read by core's reader; nothing when none was picked or, after the message, when
// it cannot be read or the reader refuses it.
std::optional<HalfYearList::Content> waehlen();

// The window's message over a list it refuses.
using Ablehnung = QString (*)(const HalfYearImport::Halbjahr& h);
// What follows when the import changed cells of a row: the texts they held before, by column.
using Folgen = std::function<void(int row, const QHash<int, QString>& vorher)>;

// The window step of a half-year import the list gave h: refused (with `refusal`, the
// window's message), or, when no line names a student of the table, said with nothing
// changed; else asked where a cell it fills holds a value (naming the written values kept that
// S counts), then the cells into the table (marked unsaved), the students whose cells were not
// taken named, and the written values kept that S leaves out. Each row it wrote cells of goes to
// `folgen`, with what they held, once all are in. True when the cells were taken: the window then takes the
// written:oral weighting h.gewicht.
bool uebernehmen(GradeTable& table, const HalfYearImport::Halbjahr& h, const QString& refusal,
    const QString& refusalErklaerung = {}, const Folgen& folgen = {});
// The import of the list into the rows of the table (their names in cell 0) where ziel puts
// it, the grades checked in the course's mode, taken as above. The written:oral weighting the
// window then shows when the cells were taken; nothing when not.
std::optional<QString> uebernehmen(GradeTable& table, const HalfYearList::Content& list,
    const CourseMode& mode, const HalfYearImport::Ziel& ziel, Ablehnung refusal,
    const QString& refusalErklaerung = {}, const Folgen& folgen = {});
// The window's import: the list picked and read, the open cell editor closed, then taken as
// above.
std::optional<QString> importieren(MarkedGradeGrid& grid, const CourseMode& mode,
    const HalfYearImport::Ziel& ziel, Ablehnung refusal, const QString& refusalErklaerung = {},
    const Folgen& folgen = {});

// What is said after an import of the written cells the list left empty whose values S
// leaves out ("Name (schr n: text)").
QString ausgelassenText(const QStringList& kept);
// The written:oral weighting an import gave into the window's field; a weighting it changes
// is said ("40:60" to "60:40").
void gewichtNehmen(QLineEdit& field, const QString& gewicht);
QString gewichtGeaendertText(const QString& vorher, const QString& nachher);
// What is said when no line of the list names a student of the table.
QString keinSchuelerText();

} // namespace HalbjahrDatei
