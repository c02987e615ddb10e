#pragma once
// The computations of the written Abitur on a plain state, without widgets: the weighting
// notation of a task, the marks of one examiner placed by the task's scheme, the weighted
// Abitur points, units to points, and the combining and transfer of the two markings over the
// rows of the grade table.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace AbiturRules
{

// A text split at sep as the list splitter does: trimmed fields, at most `most`, an empty last
// field not counted.
QStringList split(const QString& text, QChar sep, int most);

// Weights of a task: (main part 1..3, 0, 0) in percent; (p, s, 0) sub-part s of main part p;
// (p, s, k) the number given for sub-task k (k = 1..9).
struct Gewichte {
    int g[5][4][12] = {};
    int& operator()(int p, int s, int k) { return g[p][s][k]; }
    int operator()(int p, int s, int k) const { return g[p][s][k]; }
};

// Parses the three weighting expressions of a task ("60=40+60=20-30-50+100", "40=25-25-50",
// "0"). Returns the error message shown to the user, "" when none; on an error the entries
// set before it stay. A field, part or list the expression lacks reads as empty.
QString LeseGewichte(const QString& a, const QString& b, const QString& c, Gewichte& gew);

// One examiner's marks placed by the scheme ("3+(2+3)"): (p, s, k) = k-th mark of group (p, s);
// (3, 1, 0) the last mark.
struct Noten {
    int n[4][12][12] = {};
    int& operator()(int p, int s, int k) { return n[p][s][k]; }
    int operator()(int p, int s, int k) const { return n[p][s][k]; }
    void clear(); // every (p <= 2, s <= 2, k <= 9); (3, 1, 0) stays
};
// marks[1..count] (index 0 unused).
void Noteberechnen1(const QString& scheme, int count, const QVector<int>& marks, Noten& note);
// The Abitur points of the marks in note under the weights, the exact mean rounded (halves away
// from zero).
double BerechneNote(const Noten& note, const Gewichte& gew);
// Fraction of the maximum units to Abitur points 0..15; -1 above 1.
int HoleEndergMathe1(double x);

// The grade table as the two actions see it: per row the cell texts (columns 0..23).
struct Tabelle {
    QVector<QStringList> cells;
    void addRow(const QStringList& row);
    QString cell(int r, int c) const { return cells[r].value(c); }
    void setCell(int r, int c, const QString& t);
};

// "Endnoten aus Ref./Korr.": difference, third-examiner flag or final points (which clear an
// earlier pass's flag), for every row, of whatever task: the two markings are the pupil's own.
// A marking that is no points 0..15 is named and its row stays unchanged. Returns the
// messages, in order.
QStringList kombiniere(Tabelle& t);
// Why a text is refused in a column of a row (null when it is taken).
using Pruefung = std::function<QString(int row, int col, const QString& text)>;
// The sub-task columns of a row: the count of its task's sub-tasks, and whether they hold units
// (then the two sums follow them).
struct Teilspalten {
    int anzahl = 0;
    bool einheiten = false;
};
// "Noten übertragen", for every row: equal markings copy the first examiner's sub-task results
// to the second, in units with both examiners' sums made anew from their units; in "Deu" the
// pairs are copied forward into the markings. spalten: each row's sub-task columns (those of
// the task the pupil wrote). Only a value its column takes is copied (refused: the sub-task
// columns' check; a marking is points 0..15); each other one is named and left where it stands.
// Returns the messages.
QStringList uebertrage(Tabelle& t, const QString& fachKurz,
    const std::function<Teilspalten(int row)>& spalten, const Pruefung& refused = {});
// The same with subTasks sub-tasks in points for every row.
QStringList uebertrage(
    Tabelle& t, const QString& fachKurz, int subTasks, const Pruefung& refused = {});
// A sum of units (in thousandths) as its cell shows it: "37.5", "40".
QString einheitenText(qint64 tausendstel);

} // namespace AbiturRules
