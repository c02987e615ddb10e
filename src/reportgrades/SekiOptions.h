#pragma once
// The option controls under the SEK I grade table as state, without widgets: the entry
// target, the source boxes, the half-year 2 weighting row, the half-year switch button and
// the import panel. The window keeps one SekiOptions and shows its controls after it.
#include "reportgrades/GradeTable.h"
#include "reportgrades/ReportRules.h"
#include "reportgrades/WeightingFields.h"

#include <array>
#include <functional>

struct Kurs;

struct SekiOptions {
    // Entry target `Radio1` (members 0 to 2) and what is shown of it.
    Target target = Target::None;
    std::array<bool, 3> radioVisible { true, true, true };

    // Source boxes: ticks and the visibility of the half-year switch `Gewauf2`.
    WeightingFields::SourceBoxes boxes;
    bool Gewauf2 = false; // the switch's value
    QString ausTeilnotenCaption = QStringLiteral("nur aus den Noten S1 und M1");
    bool ausTeilnotenVisible = true;
    bool ausVisible = true, ausHjVisible = true, ausHj12Visible = true, gleichHj2Visible = true,
         ausallemVisible = true, ausallem1Visible = true;

    // The half-year 2 weighting row (`gewichtS2` and its two labels).
    bool gewichtS2Visible = true;
    // "Liste 1.->2.Hj".
    bool PushButton1Visible = true;

    // Import panel: its buttons, the class-test columns, and the exam import within it.
    bool panelVisible = true;
    bool examImportVisible = true;

    // Selecting a member (by a click or by code).
    void Radio1_Action(Target selected);
    // The year-source group shown or hidden; its ticks and the switch are cleared.
    void hideJahr(bool visible);
    // Adapts the options to the half-year (1 or 2) and the class level.
    void hidesem1(int hj, const QString& stufeKurz);
    // The import panel; the exam import only in an exam course.
    void Hide(bool visible, bool examCourse);
    // A source box changed its value (`Gewauf2` follows the year boxes).
    void boxChanged(WeightingFields::Box box, bool on);
    // What the rules read of the options.
    Choice choice() const;
};

namespace SekiTools
{

// "Liste 1.->2.Hj": asks when the list is in half-year 1 (sem 1); true when the list is to
// move on to half-year 2.
bool confirmHalfYear2(int sem, int hj);
// The course moves on to half-year 2 in semester `sem`, of the stage it has: its stage text
// stays what the course's stage is called; the save writes the stage code with the half-year
// into header field 3 (Kurs::stufeFeld).
void zumHalbjahr2(Kurs& kurs, int sem);

// "nb" for all: asks, then writes "nb" into the half-year grade of the entry target for every
// row. True when cells were written. Another target ("Jahresnote", none) is told where "nb"
// goes (nbNurHalbjahrText) and nothing is asked. Each cell written goes to `folgen` with the
// text it held.
bool nbFuerAlle(GradeTable& table, Target target,
    const std::function<void(int row, int col, const QString& before)>& folgen = {});
QString nbNurHalbjahrText();

} // namespace SekiTools
