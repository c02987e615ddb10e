// The written-Abitur window's correction protocols: preview and print buttons.
#include "exams/NotenschrAbitur.h"

#include "controls/ToggleSwitch.h"
#include "core/SchoolYear.h"
#include "platform/Clock.h"

#include <QLineEdit>
#include <QPointer>

AbiturProtokoll NotenschrAbitur::protokoll() const
{
    AbiturProtokoll d;
    const QStringList& k = z.liste.kopf;
    d.schuljahr = SchoolYear::text(Clock::today());
    d.schulname = ui.Schulname->text();
    d.kuA = k.value(0);
    d.fachname = k.value(1);
    d.nr = k.value(2);
    d.lehrernam = k.value(3);
    d.fachKurz = k.value(4);
    d.ergaenzung = k.value(6);
    d.niveau = k.value(7);
    d.aufgabeText = aufgabeText();
    // a task the table refused, or the blank row, prints as no task
    if (const AbiturAufgabe* a = gewaehlt()) {
        d.aufgabeNr = z.AufgabeNr;
        d.aufgabe = *a;
        d.gew = z.Gew;
    }
    const AbiturGrid* g = ui.Listb;
    for (int r = 0; r < g->RowCount(); ++r) {
        QStringList row;
        // a cell outside its column's kind (as a file may hold it) prints as no value
        for (int c = 0; c < Columns; ++c)
            row << (refused(c, g->Cell(r, c)).isNull() ? g->Cell(r, c) : QString());
        d.zeilen << row;
    }
    return d;
}

void NotenschrAbitur::Druck(bool preview)
{
    ui.Listb->commitEdit();
    QPointer<ToggleSwitch> schalter = ui.Teilaufg;
    Protokoll::Druck(preview, protokoll(), [schalter] { return schalter && schalter->Value(); });
}

void NotenschrAbitur::AutoButton1_Action()
{
    Druck(true);
}

void NotenschrAbitur::AutoButton2_Action()
{
    Druck(false);
}
