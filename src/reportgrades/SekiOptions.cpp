// The option controls of the SEK I window as state.
#include "reportgrades/SekiOptions.h"

#include "core/Kurs.h"

#include "reportgrades/OptionBlock.h"

#include "platform/Dialogs.h"

using WeightingFields::Box;

// Any target other than Jahr takes the half-year path, with the S1/M1 caption unless it is Hj2.
// Both paths go through hideJahr, so a change of target also drops the year ticks; the
// ausTeilnoten tick is left as it was.
void SekiOptions::Radio1_Action(Target selected)
{
    target = selected;
    if (selected == Target::Jahr) {
        ausTeilnotenVisible = false;
        hideJahr(true);
        ausallem1Visible = true;
        return;
    }
    hideJahr(false);
    ausTeilnotenCaption = selected == Target::Hj2 ? QStringLiteral("nur aus den Noten S2 und M2")
                                                  : QStringLiteral("nur aus den Noten S1 und M1");
    ausTeilnotenVisible = true;
    ausallem1Visible = false;
}

// Clears the ticks when showing as well as when hiding, so a newly selected year starts without a
// source box, which artBerechn stores as 33. Gewauf2 stays hidden in both cases; hidesem1 shows it
// again.
void SekiOptions::hideJahr(bool visible)
{
    ausVisible = ausHjVisible = ausallemVisible = ausallem1Visible = ausHj12Visible
        = gleichHj2Visible = visible;
    boxes.Gewauf2Visible = false;
    boxes.ausHj = boxes.ausallem = boxes.ausallem1 = boxes.ausHj12 = boxes.gleichHj2 = false;
    Gewauf2 = false;
}

// Radio1_Action has to run first: its hideJahr(false) hides the whole year group, and the lines
// after it show again what half-year 2 needs although the target is Hj2.
void SekiOptions::hidesem1(int hj, const QString& stufeKurz)
{
    if (hj == 1) {
        Radio1_Action(Target::Hj1);
        radioVisible[1] = radioVisible[2] = false;
        ausHjVisible = gleichHj2Visible = false;
    } else if (hj == 2) {
        Radio1_Action(Target::Hj2);
        gleichHj2Visible = true;
    } else {
        // No hideJahr here: ticks and caption stay as they are, while the flags below are all set
        // to hidden.
        target = Target::None;
    }
    const bool second = hj == 2;
    gewichtS2Visible = second;
    ausVisible = second;
    // Compared as two-digit text: in half-year 2 "09" shows the box, "05" hides it.
    ausHjVisible = second && stufeKurz != QLatin1String("05") && stufeKurz != QLatin1String("07")
        && stufeKurz != QLatin1String("08");
    ausallemVisible = second;
    boxes.Gewauf2Visible = second;
    ausHj12Visible = second;
    radioVisible[1] = second;
    radioVisible[2] = second;
}

// Despite its name, true shows the panel; Hide(true, false) shows it without the exam import.
void SekiOptions::Hide(bool visible, bool examCourse)
{
    panelVisible = visible;
    examImportVisible = visible && examCourse;
}

void SekiOptions::boxChanged(Box box, bool on)
{
    boxes.changed(box, on);
}

// Visibility flags and Gewauf2 do not enter the choice.
Choice SekiOptions::choice() const { return OptionBlock::choice(target, boxes); }

namespace SekiTools
{

bool confirmHalfYear2(int sem, int hj)
{
    if (sem != 1 || hj != 1)
        return false;
    const QString answer
        = Dialogs::ask(QStringLiteral("Wollen Sie Noten für das 2. Halbjahr eingeben?"),
            QStringLiteral("Bitte beim Speichern den Dateinamen anpassen."),
            { QStringLiteral("Hj1->Hj2"), QStringLiteral("Abbruch") }, 0, 1);
    // The answer is the caption of the button, so this text must match the one offered above.
    return answer == QLatin1String("Hj1->Hj2");
}

void zumHalbjahr2(Kurs& kurs, int sem)
{
    // Changed on a copy and handed back whole, so the other parts of the stage are kept.
    KursStufe s = kurs.kursStufe();
    s.hj = 2;
    s.sem = sem;
    kurs.setzeStufe(s);
}

QString nbNurHalbjahrText()
{
    return QStringLiteral("'nb' für alle wird als Halbjahresnote eingetragen: Bitte wählen Sie "
                          "'1.Halbjahr' oder '2.Halbjahr'.");
}

bool nbFuerAlle(GradeTable& table, Target target,
    const std::function<void(int row, int col, const QString& before)>& folgen)
{
    // Only a half-year grade takes it: nothing is asked that would write nothing.
    if (target != Target::Hj1 && target != Target::Hj2) {
        Dialogs::msgBox(nbNurHalbjahrText());
        return false;
    }
    const QString answer = Dialogs::ask(
        QStringLiteral("Soll 'nb' = 'nicht bewertbar' (vom Schüler unverschuldet) wirklich bei "
                       "allen Schülern als Note eingetragen werden?"),
        QStringLiteral("(Vorhandene Noten werdenüberschrieben, Halbjahr richtet sich nach der "
                       "Einstellung 'Art der Eingabe')"),
        { QStringLiteral("Eintragen"), QStringLiteral("Abbruch") }, 0, 1);
    if (answer != QLatin1String("Eintragen"))
        return false;
    // The cells captioned Hj1 and Hj2 in SekiTable::captions().
    const int col = target == Target::Hj1 ? 11 : 22;
    for (int row = 0; row < table.rowCount(); ++row) {
        // Read before the overwrite; folgen runs after it and finds "nb" already in the table.
        const QString before = table.text(row, col);
        table.setText(row, col, QStringLiteral("nb"));
        if (folgen)
            folgen(row, col, before);
    }
    table.markUnsaved();
    return true;
}

} // namespace SekiTools
