// The written-Abitur window's correction protocols: preview and print buttons.
#include "exams/NotenschrAbitur.h"

#include "controls/ToggleSwitch.h"
#include "core/SchoolYear.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QPointer>

AbiturProtokoll NotenschrAbitur::protokoll(QStringList* leer) const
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
        // the sub-task cells of a pupil are those of the task he wrote, printed under its heads;
        // a pupil without a task stands under none (a part of his own)
        const ZeilenAufgabe t = g->Cell(r, ColAufg).isEmpty() ? ZeilenAufgabe {} : aufgabeVon(r);
        d.zeilenAufgaben << t;
        QStringList row;
        for (int c = 0; c < Columns; ++c) {
            const QString cell = g->Cell(r, c);
            // a cell outside its column's kind (as a file may hold it) prints as no value, and
            // is named
            const QString why = refused(t, c, cell);
            row << (why.isNull() ? cell : QString());
            if (!why.isNull() && leer)
                *leer << QStringLiteral("%1: %2 \"%3\"").arg(g->Cell(r, ColName), spalte(t, c), cell);
        }
        d.zeilen << row;
    }
    return d;
}

void NotenschrAbitur::Druck(bool preview)
{
    ui.Listb->commitEdit();
    QStringList leer;
    const AbiturProtokoll d = protokoll(&leer);
    if (!leer.isEmpty())
        Dialogs::msgBox(QStringLiteral("Diese Werte passen nicht in ihre Spalte und bleiben im "
                                       "Protokoll leer:"),
            leer.join(QLatin1Char('\n')));
    QPointer<ToggleSwitch> schalter = ui.Teilaufg;
    Protokoll::Druck(preview, d, [schalter] { return schalter && schalter->Value(); },
                     Drucken::pdfOrdner(m_pfad, false));
}

void NotenschrAbitur::AutoButton1_Action()
{
    Druck(true);
}

void NotenschrAbitur::AutoButton2_Action()
{
    Druck(false);
}
