#pragma once
// The option block under the grade table that the SEK I and Vorstufe windows share: the
// written:oral field, the two written-weights fields with their hints, the entry target and
// the calculation-source boxes. The forms place the controls; the block wires them, runs what
// a field does when it changes and reads and shows target and ticks.
#include "reportgrades/ReportRules.h"
#include "reportgrades/WeightingFields.h"

#include <QFocusEvent>
#include <QObject>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

class OptionBlock : public QObject {
public:
    // The three weighting fields, each with its tooltip (the written:oral field opens on "40:60").
    enum class Field { Gewicht, GewichtS, GewichtS2 };
    // A field whose text goes into the header line of the course list: no ";", no line end.
    static QLineEdit* makeField(QWidget* parent, Field field);

    struct Controls {
        QLineEdit* gewicht = nullptr;
        QLineEdit* gewichtS = nullptr;
        QLineEdit* gewichtS2 = nullptr;
        QLabel* hintS = nullptr; // over the half-year 1 written columns
        QLabel* hintS2 = nullptr; // over the half-year 2 written columns
        QWidget* info50 = nullptr; // help beside the written:oral field
        std::array<QRadioButton*, 3> target {}; // "1.Halbjahr", "2.Halbjahr", "Jahresnote"
        std::array<QCheckBox*, 6> boxes {}; // in the order of WeightingFields::Box

        // The block's controls of a window form: the SEK I and Vorstufe forms name them alike.
        template <class Ui> static Controls of(const Ui& ui)
        {
            Controls c;
            c.gewicht = ui.gewicht;
            c.gewichtS = ui.gewichtS;
            c.gewichtS2 = ui.gewichtS2;
            c.hintS = ui.StaticText191;
            c.hintS2 = ui.StaticText1911;
            c.info50 = ui.info50;
            c.target = ui.Radio1;
            c.boxes = { ui.ausTeilnoten, ui.gleichHj2, ui.ausHj, ui.ausHj12, ui.ausallem, ui.ausallem1 };
            return c;
        }
    };

    // What differs between the windows.
    struct Behaviour {
        // true (SEK I): every change of a weighting field's text, also one made by the window,
        // reports onUnsaved. false (Vorstufe): only what the teacher types does.
        bool anyTextChangeUnsaved = true;
        // Tab in the written:oral field moves on to the half-year 1 written weights (SEK I).
        bool tabToWrittenWeights = false;
    };

    struct Handlers {
        std::function<void()> onUnsaved;
        // A written-weights field's number of weights (half-year 1 or 2) after a change.
        std::function<void(int halfYear, int count)> onCount;
        std::function<void(int index)> onTarget; // a target button was selected
        std::function<void(WeightingFields::Box, bool on)> onBox; // a source box changed
        // The teacher changed a weighting field; vorher holds the three fields before it
        // (Gewauf2 false). A text set by the window is no change of the teacher's.
        std::function<void(const Weightings& vorher)> onWeightingTyped;
    };

    OptionBlock(QObject* parent, const Controls& controls, Behaviour behaviour, Handlers handlers);

    // What a field does when its text changed (the windows also run these after a fill).
    void gewichtChanged();
    void gewichtSChanged(int halfYear);

    Weightings weightings(bool gewauf2) const;

    // The selected target button (0 to 2), -1 for none.
    int target() const;
    // Selects target button index without reporting it; -1 clears the group.
    void showTarget(int index);
    WeightingFields::SourceBoxes ticks() const; // Gewauf2Visible stays false
    void showTicks(const WeightingFields::SourceBoxes& ticks); // without reporting them
    QCheckBox* box(WeightingFields::Box b) const { return m_c.boxes[std::size_t(b)]; }

    // What the rules read of a target and the ticks: the first ticked year box decides.
    static Choice choice(Target target, const WeightingFields::SourceBoxes& ticks);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void unsaved();
    // After a field's change: the weightings as they now stand, and the teacher's change told.
    void stand();

    Controls m_c;
    Behaviour m_b;
    Handlers m_h;
    WeightingFields::GewichtVerlassen m_gewichtVerlassen;
    Weightings m_stand; // the fields as last changed
    bool m_getippt = false; // the change under way is the teacher's
};

// A focus leaving because another window (a dialog, a menu) took it: the field was not left.
inline bool zuAnderemFenster(const QFocusEvent* e)
{
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}
