#pragma once
// What the weighting fields and calculation-source boxes of a report window do when they
// change, without the widgets: the window applies the returned state to its controls.
#include <QString>

#include <optional>

namespace WeightingFields
{

inline constexpr const char* GewichtStandard = "40:60";

// The written:oral field after a text change: an empty (or blank) text becomes "40:60"; the
// help button beside it is visible exactly while the text is "50:50".
struct GewichtState {
    QString text;
    bool info50Visible = false;
};
GewichtState gewichtChanged(const QString& text);

// Leaving the written:oral field: the pair is checked, with its messages; the text stays.
void gewichtLeft(const QString& text);
// The same for a text the teacher typed, once for each text: leaving the field with a text
// set by the window (a load, an import), with the text last checked, or because another
// window took the focus (a dialog), checks nothing.
struct GewichtVerlassen {
    QString geprueft; // the text last checked
    QString getippt; // the text the teacher typed last (null: none since the last check)
    void tippen(const QString& text) { getippt = text; } // the field's textEdited
    void verlassen(const QString& text, bool zuAnderemFenster);
};

// A written-weights field after a text change: the number of weights (4 for an empty field),
// the text (a blank one emptied) and the hint over the written columns, when it changes.
struct TeilgewichtState {
    QString text;
    int count = 4;
    std::optional<QString> hint;
};
TeilgewichtState gewichtSChanged(const QString& text);

// The help text of the button beside the written:oral field.
QString info50Text();

// The calculation-source boxes: at most one year box is ticked; ticking a box unticks the
// others it excludes and shows or hides the half-year switch. Unticking changes nothing else.
enum class Box { ausTeilnoten, gleichHj2, ausHj, ausHj12, ausallem, ausallem1 };
struct SourceBoxes {
    bool ausTeilnoten = false;
    bool gleichHj2 = false;
    bool ausHj = false;
    bool ausHj12 = false;
    bool ausallem = false;
    bool ausallem1 = false;
    bool Gewauf2Visible = false;

    bool& operator[](Box b);
    bool operator[](Box b) const;
    // The box changed its value to `on` (by a click or by code).
    void changed(Box b, bool on);
};

} // namespace WeightingFields
