// "Notenvorschlag" and "Kontrolle": the checks, the date rule and the choice of one rule by
// the entry target and the calculation source.
#include "reportgrades/ReportRules.h"

#include "platform/Dialogs.h"

namespace
{
// Runs the proposal and the check, which share their steps and differ mainly in the flag handed to
// the calculation rules: true for a proposal, false for a check. Both commands first run
// Notenkontrolle, then the optional focus callback, and then exactly one rule picked by the entry
// target and calculation source. The Studienstufe window branches off before that and goes through
// runStudienstufe, while a year target goes through runYear. The returned Outcome tells the caller
// whether a rule ran, the user cancelled, a source is missing or nothing was to be done.
const QString kChooseKind = QStringLiteral("Bitte die Art der Berechnung wählen.");
}

Outcome ReportRules::Vorschlag(const Choice& choice, const std::function<void()>& focusGewicht)
{
    if (m_cols.window == ReportWindow::Studienstufe)
        return runStudienstufe(choice, true, focusGewicht);
    Notenkontrolle(choice);
    if (focusGewicht)
        focusGewicht();
    Outcome out = Outcome::Nothing;
    switch (choice.target) {
    case Target::Hj1:
        // The question comes before either rule, so a refusal leaves the half-year 1 calculation
        // unstarted.
        if (!confirmFirstHalfYear())
            return Outcome::Cancelled;
        choice.ausTeilnoten ? Berechnung1Teiln(true) : Berechnung1alles(true);
        out = Outcome::Computed;
        break;
    case Target::Hj2:
        choice.ausTeilnoten ? Berechnung2Teiln(true) : Berechnung2alles(true);
        out = Outcome::Computed;
        break;
    case Target::Jahr:
        out = runYear(choice.year, true);
        break;
    case Target::None:
        // Without a target only the Vorstufe window asks for a choice; elsewhere the outcome stays
        // Nothing and no message appears.
        if (m_cols.window == ReportWindow::Vorstufe) {
            Dialogs::msgBox(kChooseKind);
            out = Outcome::NoSource;
        }
        break;
    }
    // A proposal counts as an edit, also when it found nothing to compute.
    m_table.markUnsaved();
    return out;
}

Outcome ReportRules::Kontrolle(const Choice& choice, const std::function<void()>& focusGewicht)
{
    if (m_cols.window == ReportWindow::Studienstufe)
        return runStudienstufe(choice, false, focusGewicht);
    Notenkontrolle(choice);
    if (focusGewicht)
        focusGewicht();
    switch (choice.target) {
    case Target::Hj1:
        if (!confirmFirstHalfYear())
            return Outcome::Cancelled;
        choice.ausTeilnoten ? Berechnung1Teiln(false) : Berechnung1alles(false);
        return Outcome::Computed;
    case Target::Hj2:
        choice.ausTeilnoten ? Berechnung2Teiln(false) : Berechnung2alles(false);
        return Outcome::Computed;
    case Target::Jahr:
        // The copy of half-year 2 has nothing to check.
        if (choice.year == YearSource::gleichHj2)
            return Outcome::Nothing;
        // Uebertrag2_gesamt takes no fill flag and would copy during a check too, so gleichHj2 has
        // to be turned away before this call.
        return runYear(choice.year, false);
    case Target::None:
        if (m_cols.window == ReportWindow::Vorstufe) {
            Dialogs::msgBox(kChooseKind);
            return Outcome::NoSource;
        }
        return Outcome::Nothing;
    }
    // Each case above returns, so this is reached only by a value outside the listed targets.
    return Outcome::Nothing;
}

Outcome ReportRules::runYear(YearSource source, bool fill)
{
    switch (source) {
    case YearSource::gleichHj2:
        Uebertrag2_gesamt();
        break;
    case YearSource::ausHj:
        Berechnung1_2(fill);
        break;
    case YearSource::ausHj12:
        Berechnung12(fill);
        break;
    case YearSource::ausallem:
        Berechne12alles(fill);
        break;
    case YearSource::ausallem1:
        Berechne12allesM2(fill);
        break;
    case YearSource::None:
        // The SEK I window asks for a source; the Vorstufe window computes nothing.
        if (m_cols.window == ReportWindow::SEKI) {
            Dialogs::msgBox(kChooseKind);
            return Outcome::NoSource;
        }
        return Outcome::Nothing;
    }
    if (fill && m_cols.window == ReportWindow::SEKI)
        BerechnungPrf(true);
    return Outcome::Computed;
}

// Ignores the target and the year source: only ausTeilnoten decides, and the half-year 1 rules
// serve the single semester.
Outcome ReportRules::runStudienstufe(
    const Choice& choice, bool fill, const std::function<void()>& focusGewicht)
{
    Notenkontrolle(choice);
    if (focusGewicht)
        focusGewicht();
    if (!fill && !confirmFirstHalfYear())
        return Outcome::Cancelled;
    choice.ausTeilnoten ? Berechnung1Teiln(fill) : Berechnung1alles(fill);
    if (fill)
        m_table.markUnsaved();
    return Outcome::Computed;
}
