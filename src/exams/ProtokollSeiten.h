#pragma once
// The two correction protocols of the written Abitur, drawn from a plain state: the official
// page (markings, difference, final points) and the detailed page with the sub-task results
// of both markings. Both only draw (see printing/Drucken.h); a table longer than the sheet
// continues on further sheets under the repeated page head and table head.
#include "exams/AbiturRules.h"
#include "exams/AbiturTasks.h"
#include "printing/Drucken.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

struct AbiturProtokoll {
    QString schuljahr;  // "2019/2020": the last two characters give the Abitur year
    QString schulname;  // as shown in the window
    QString fachname, ergaenzung, niveau, kuA, fachKurz, nr, lehrernam;
    QString aufgabeText; // text of the task pop-up
    int aufgabeNr = 0;   // 0: no task chosen
    AbiturAufgabe aufgabe; // the chosen task (unused while aufgabeNr is 0)
    AbiturRules::Gewichte gew; // its parsed weights
    QVector<QStringList> zeilen; // the exam grid, one row per pupil, cells of columns 0..23
    // Per row, the task its sub-task cells belong to (the one the pupil wrote; nr 0: none);
    // empty: the chosen task for every row.
    QVector<ZeilenAufgabe> zeilenAufgaben;

    QString kurstext() const; // subject, with the supplement in brackets
};

namespace Protokoll
{

// The official correction protocol.
void AbiProtokRef(PageSurface& g, const AbiturProtokoll& d);
// The detailed correction protocol with the sub-task results: a part for each task the pupils
// wrote (in the order the list first names them), its pupils under its headings and weights;
// pupils without a task (no task in their row) in a part of their own under no task's headings.
void AbiProtokRef1(PageSurface& g, const AbiturProtokoll& d);

// Preview (true) or print at once (false) through the print drivers. teilaufgaben is read
// each time a page is drawn: true gives the detailed page, false the official one.
void Druck(bool preview, const AbiturProtokoll& d, const std::function<bool()>& teilaufgaben,
           const QString& pdfFolder = {});

// Rows per sheet: every sheet but the last holds at most `voll` rows, the last at most
// `letzte` (it also carries the closing rows); the last sheet keeps at least one row.
QVector<int> aufteilen(int n, int voll, int letzte);

} // namespace Protokoll
