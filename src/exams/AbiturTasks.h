#pragma once
// The yearly task file of the written Abitur ("Abituraufgaben 2025.txt" in the Abitur list
// folder): one task per line, eight ";"-separated fields: name, number of sub-task columns,
// scheme, the weighting expressions of the three main parts, the column headings joined by
// "+", and the kind of assessment ("Noten": marks 0 to 15, else assessment units).
#include "exams/AbiturRules.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct AbiturAufgabe {
    QString name;
    int spalten = 0;
    QString schema;
    QString gewicht1, gewicht2, gewicht3;
    QStringList ueberschriften; // at most 9
    QString bewert;
    bool notenModus() const; // "Noten": every sub-task marked with 0 to 15 points

    // One line of the file; fields it lacks are empty.
    static AbiturAufgabe ausZeile(const QString& line);
};

// The task a row of the grade table is computed, checked and printed by, its weights parsed.
struct ZeilenAufgabe {
    int nr = 0; // index in the task file; 0: no task
    AbiturAufgabe aufgabe;
    AbiturRules::Gewichte gew;
    bool eA = false; // raised level: units out of 120
};

struct AbiturAufgaben {
    // Index 0 is no task (the empty first row of the task pop-up); 1.. the tasks in file order.
    QVector<AbiturAufgabe> aufgaben = QVector<AbiturAufgabe>(1);

    int anzahl() const { return int(aufgaben.size()) - 1; }
    QStringList namen() const; // the pop-up rows, "" first

    static QString dateiName(int year); // "Abituraufgaben <year>.txt"
    // Reads the task file of the year from folder. A missing, unreadable or misnamed file
    // leaves no tasks and returns false with the message to show (the file named); every line
    // is read, blank lines add no task. A file not in UTF-8 is read as Windows Latin 1 (true,
    // with the message that says so); a UTF-16 file is refused.
    bool lies(const QString& folder, int year, QString* message);
    // The same on a text (the file's content).
    void liesText(const QString& text);
};
