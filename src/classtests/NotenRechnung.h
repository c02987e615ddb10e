#pragma once
// Grading the students of a class test: by points against the step thresholds, or by the
// task grades weighted by the task percentages. Plain functions over the table's texts; the
// messages are returned in the order the window shows them.
#include "core/CourseMode.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <optional>

namespace NotenRechnung
{

// A grade a task may hold in the task-grade mode: a grade 1 to 6 of the course's mode, with a
// tendency sign, with its level E or G where the course has levels and without one where it
// has none (ValueKinds::note); "nb" and "kB" are no task grades.
bool aufgabenNote(const QString& text, const CourseMode& mode);

// The one kind of a task cell, typed or imported: in points mode whole task points from 0 up
// to the task's maximum (a task without a maximum takes no points), in the task-grade mode a
// task grade of the course's mode. An empty cell is no entry, and so is one beginning with "*"
// in the task-grade mode.
bool aufgabenZelle(const QString& text, const QString& maximum, bool points, const CourseMode& mode);
// What a task cell of that student and column did not take, and what it takes.
QString aufgabenHinweis(const QString& student, int column, const QString& text,
    const QString& maximum, bool points, const CourseMode& mode);

// The weights of the task-grade mode (or the percentages of the half-year list) that are no
// percentage (a whole number 0 to 100), each named as `column` + its number and the text
// ("Aufgabe 3 („2.5“)"); empty fields are no weight.
QStringList ungueltigeProzente(const QStringList& weights, const QString& column);

// The columns of a row of the results table.
namespace Spalte
{
constexpr int Name = 0;
constexpr int ErsteAufgabe = 1; // the tasks 1 to 10 in columns 1 to 10
constexpr int LetzteAufgabe = 10;
constexpr int Summe = 11;
constexpr int Note = 12;
constexpr int Anzahl = 13;
// Task k (from 0) and back; a column is a task column or none.
constexpr int aufgabe(int k) { return ErsteAufgabe + k; }
constexpr int aufgabenIndex(int column) { return column - ErsteAufgabe; }
constexpr bool istAufgabe(int column) { return column >= ErsteAufgabe && column <= LetzteAufgabe; }
} // namespace Spalte

struct Zeile {
    QString name; // column 0
    QStringList tasks; // columns 1 to 10 (10 texts)
    QString total; // column 11
    QString grade; // column 12
    bool marked = false; // column 11 marked (grade from part of the weights)
};

// The sum of the task row: each addition cut to a whole number.
int prozente(const QStringList& taskValues);

// Points mode. maxima: the ten task maxima; thresholds and labels: the threshold texts and
// step labels of the scale (16 or 19 steps); a total below the last threshold gets no grade. A cell with a comma ends the run at once (that row and the later ones keep
// their results). A row with a cell that is no whole task points within its maximum, or with
// points in a task without a maximum (named), gets no total and no grade. Every graded row loses a mark of an earlier run in grade mode.
QStringList punkteNoten(QVector<Zeile>& rows, const QStringList& maxima,
    const QStringList& thresholds, const QStringList& labels);

// Grade mode. weights: the ten task weights; mode: the course's, whose grade notation is used
// and whose levels (a Stadtteilschule class above 6) count. Returns {"Summe der Prozentzahlen
// <> 100"} and changes nothing when the weights do not add up to 100, and the message naming
// the weights that are no percentage when there are such. A row with a cell that is no task
// grade gets no grade (and no mark) until the cell is mended; a row graded from part of the
// weights is marked.
QStringList gewichtet(QVector<Zeile>& rows, const QStringList& weights, const CourseMode& mode);

// The distribution of a test's grades for the overview: counts and percentages per value (0 to
// 25 on the level scale where the course has levels, else 0 to 15 grade points or points;
// index 16 of the plain scale is never counted), the graded students, the mean and spread of
// the values, the highest percentage and the percentage of one student.
struct Verteilung {
    QVector<qint64> counts;
    QVector<int> percent;
    int graded = 0;
    int top = 0;
    int one = 0;
    double mean = 0;
    double spread = 0;
};
// grades: the grade column of the rows ("" for an ungraded row); mode: the course's. A grade
// outside the scale is not counted.
Verteilung verteilung(const QStringList& grades, const CourseMode& mode);

} // namespace NotenRechnung
