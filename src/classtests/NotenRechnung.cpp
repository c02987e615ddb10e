/*
 * Turns the texts of the results table into totals, grades and messages, and keeps no state
 * between calls. A single cell is checked by aufgabenZelle, with aufgabenHinweis wording the
 * refusal, while the two grading runs check each row again through the same ValueKinds rules. Both
 * runs change the rows in place and return their messages, so the caller decides what is written
 * back to the table. The weighted run first needs valid weights that add up to 100. The
 * distribution works afterwards on the finished grade texts alone.
 */
#include "classtests/NotenRechnung.h"

#include "core/Grades.h"
#include "core/Means.h"
#include "core/Sums.h"
#include "core/ValueKinds.h"
#include "platform/TextFuncs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace NotenRechnung
{

namespace
{

using Sums::addCut;

// Looks at the first character only, in either case, so "g2" and "E3+" both count as carrying a
// level. The isEmpty() test must stay in front of the index.
bool levelMark(const QString& t)
{
    return !t.isEmpty() && (t[0].toUpper() == u'G' || t[0].toUpper() == u'E');
}

// The same course without its levels: a grade written without its level is one of it.
CourseMode ohneNiveaus(CourseMode mode)
{
    // The mode is a copy, so clearing its Schulform leaves the course's own mode untouched.
    mode.Schulform.clear();
    return mode;
}

// A points entry: blanks only, or whole points, not below 0.
bool pointsText(const QString& t)
{
    if (t.trimmed().isEmpty())
        return true;
    // The limit is left open on purpose: points above a task's maximum are still points, and
    // punkteNoten reports them with a different message from text that is no number.
    return ValueKinds::ganzeAufgabenpunkte(t, std::numeric_limits<double>::max()).has_value();
}

} // namespace

bool aufgabenNote(const QString& text, const CourseMode& mode)
{
    const std::optional<QString> g = ValueKinds::note(text, mode);
    return g && *g != QLatin1String("nb") && *g != QLatin1String("kB") && !g->startsWith(u'*');
}

bool aufgabenZelle(const QString& text, const QString& maximum, bool points, const CourseMode& mode)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    if (!points)
        return t.startsWith(u'*') || aufgabenNote(t, mode);
    // Points go only into a task with its maximum, which grading measures them against.
    const std::optional<double> max = ValueKinds::hoechstpunkte(maximum);
    // Without a valid maximum the first operand is false, which also keeps *max from being read
    // when it is empty.
    return max && ValueKinds::ganzeAufgabenpunkte(t, *max).has_value();
}

QString aufgabenHinweis(const QString& student, int column, const QString& text,
    const QString& maximum, bool points, const CourseMode& mode)
{
    const QString what = QStringLiteral("Aufgabe %1 bei %2: „%3“ nicht übernommen, ")
                             .arg(column)
                             .arg(student, text.trimmed().left(20));
    if (!points)
        return what
            + (mode.levelled() ? QStringLiteral("nur Noten von 1 bis 6 mit E oder G (auch mit + oder -).")
                               : QStringLiteral("nur Noten von 1 bis 6 (auch mit + oder -)."));
    // The reasons are tested in the order aufgabenZelle uses, so the hint names the rule that
    // refused the cell: a missing maximum first, then the range.
    if (!ValueKinds::hoechstpunkte(maximum))
        return what + QStringLiteral("für Aufgabe %1 ist keine Höchstpunktzahl eingetragen.").arg(column);
    return what
        + QStringLiteral("nur ganze Bewertungspunkte von 0 bis %1.").arg(maximum.trimmed());
}

QStringList ungueltigeProzente(const QStringList& weights, const QString& column)
{
    QStringList named;
    // The number named is the position in the list, blanks included: with "50", "" and "abc" the
    // third field is reported as 3.
    for (int i = 0; i < weights.size(); ++i) {
        const QString w = weights[i].trimmed();
        if (!w.isEmpty() && !ValueKinds::prozent(w))
            named << QStringLiteral("%1 %2 („%3“)").arg(column).arg(i + 1).arg(w.left(20));
    }
    return named;
}


int prozente(const QStringList& taskValues)
{
    int sum = 0;
    // Ten fields are read whatever the list's length, since value() gives an empty text past the
    // end. Cutting after each addition matters for fractions: 2.5 and 2.5 give 2, then 4, not 5.
    for (int i = 0; i < 10; ++i)
        sum = addCut(sum, tk::Val(taskValues.value(i)));
    return sum;
}

QStringList punkteNoten(QVector<Zeile>& rows, const QStringList& maxima,
    const QStringList& thresholds, const QStringList& labels)
{
    QStringList messages;
    for (Zeile& row : rows) {
        bool withinMaximum = true, valid = true, anyPoints = false;
        QStringList noMaximum;
        int total = 0;
        for (int j = 1; j <= 10; ++j) {
            const QString t = row.tasks.value(j - 1);
            if (t.contains(u',')) {
                messages << QStringLiteral("Bitte nur ganze Bewertungspunkte verwenden: ")
                        + row.name + QStringLiteral(" - ungültige Eingaben.");
                // Rows before this one are already regraded when the run stops.
                // NoteArbeit::PunkteNoten() searches for the same comma itself to record such a
                // run as not fully graded, so the two conditions must stay alike.
                return messages;
            }
            // A text that is no points is refused as such; points above the maximum as those.
            if (levelMark(t) || t.endsWith(u'-') || t.endsWith(u'+') || !pointsText(t))
                valid = false;
            else if (!t.trimmed().isEmpty() && !ValueKinds::hoechstpunkte(maxima.value(j - 1)))
                noMaximum << QString::number(j);
            else if (!t.trimmed().isEmpty() && tk::Val(t) > *ValueKinds::hoechstpunkte(maxima.value(j - 1)))
                withinMaximum = false;
            // A typed 0 is an entry and yields a total of 0, whereas a row with no entries leaves
            // anyPoints false and is cleared without a message. Once a cell is invalid, valid
            // stays false and the later cells add nothing.
            if (!t.isEmpty() && valid) {
                anyPoints = true;
                total = addCut(total, tk::Val(t));
            }
        }
        if (!withinMaximum)
            messages << QStringLiteral("Punktzahl für Teilaufgabe bei ") + row.name
                    + QStringLiteral(" größer als die Vorgabe.");
        if (!noMaximum.isEmpty())
            messages << QStringLiteral("Punkte bei ") + row.name + QStringLiteral(" in Aufgabe ")
                    + noMaximum.join(QStringLiteral(", "))
                    + QStringLiteral(" ohne Höchstpunktzahl: Bitte die Höchstpunkte eintragen.");
        // Points in a task without a maximum block the grade just as points above one do. Both
        // have been reported by now, so the else branch below adds a message only for invalid
        // text.
        withinMaximum = withinMaximum && noMaximum.isEmpty();
        // A total is no part-weight mean.
        row.marked = false;
        // A row with points above a maximum gets no grade until the points are mended.
        if (anyPoints && valid && withinMaximum) {
            row.total = QString::number(total);
            // the steps of the scale given; a total below its last threshold gets no grade
            row.grade.clear();
            // The first threshold reached wins, so the list must run from the best step down, with
            // labels in the same order. With thresholds 57, 54 and 51, a total of 55 misses 57,
            // reaches 54 and takes the second label.
            for (int j = 0; j < std::min(19, int(thresholds.size())); ++j) {
                if (double(total) >= tk::Val(thresholds.value(j))) {
                    row.grade = labels.value(j);
                    break;
                }
            }
        } else {
            if (!valid)
                messages << QStringLiteral("Bitte die Bewertungspunkte bei ") + row.name
                        + QStringLiteral(" kontrollieren - ungültige Eingaben.");
            row.total.clear();
            row.grade.clear();
        }
    }
    return messages;
}

QStringList gewichtet(QVector<Zeile>& rows, const QStringList& weights, const CourseMode& mode)
{
    const bool stufenKurs = mode.levelled();
    // This check comes before the sum because the sum cuts fractions: 50.5 and 50 would pass as
    // 100. Both early returns leave the rows alone, and NoteArbeit::Berechnung() tests the same
    // two conditions before it stores and writes back the rows.
    const QStringList noWeights = ungueltigeProzente(weights, QStringLiteral("Aufgabe"));
    if (!noWeights.isEmpty())
        return { QStringLiteral("Ungültige Prozentzahl bei ") + noWeights.join(QStringLiteral(", "))
            + QLatin1Char('.') };
    if (prozente(weights) != 100)
        return { QStringLiteral("Summe der Prozentzahlen <> 100") };
    QStringList messages;
    // A course with levels needs a level on every task grade, whatever the row; a level mark
    // in a course without levels is no task grade of it.
    bool consistent = true;
    for (Zeile& row : rows) {
        if (stufenKurs) {
            for (QString& t : row.tasks) {
                // The level letter is made a capital in the row itself, so "g2" goes back to the
                // table as "G2".
                if (levelMark(t))
                    t = t[0].toUpper() + t.mid(1);
            }
        }
        bool valid = true, withoutLevel = false;
        // Weighted sum as sum of weight x grade value, exact for the whole weights, and the
        // weights counted.
        long long weightedSum = 0;
        int counted = 0;
        for (int j = 1; j <= 10; ++j) {
            const QString t = row.tasks.value(j - 1).trimmed();
            // An empty or starred cell is no entry: its weight is left out of counted instead of
            // entering as a zero.
            const bool entry = !t.isEmpty() && !t.startsWith(u'*');
            if (entry && !aufgabenNote(t, mode)) {
                // A course with levels names a grade written without its level as such.
                if (stufenKurs && aufgabenNote(t, ohneNiveaus(mode)))
                    withoutLevel = true;
                else
                    valid = false;
            }
            const QString w = weights.value(j - 1).trimmed();
            if (!valid || w.isEmpty() || !entry)
                continue;
            const int p = ValueKinds::prozent(w).value_or(0);
            counted = addCut(counted, p);
            weightedSum += static_cast<long long>(p) * ZensurenDat::WertSEKI(t, mode).value;
        }
        // counted is the divisor below, so a row without any counted weight must not reach the
        // division.
        const bool graded = valid && !withoutLevel && counted != 0;
        // A row with a cell that is no task grade gets no grade until the cell is mended.
        row.marked = valid && !withoutLevel && counted < 100;
        if (!graded)
            row.grade.clear();
        else
            row.grade = ZensurenDat::ZahlNote(ZensurenDat::codNoteAus25(
                    int(ZensurenDat::gerundet(weightedSum, counted >= 100 ? 100 : counted)), stufenKurs),
                false, mode);
        // A total left by an earlier points run would not belong to this grade.
        row.total.clear();
        if (!valid)
            messages << QStringLiteral("Bitte die Noten bei ") + row.name
                    + QStringLiteral(" kontrollieren - ungültige Eingaben.");
        else if (withoutLevel) {
            consistent = false;
            messages << QStringLiteral("Bitte die Noten bei ") + row.name
                    + QStringLiteral(" kontrollieren - Note ohne Anforderungsniveau.");
        }
    }
    if (!consistent)
        messages << QStringLiteral("Noten mit Anforderungsniveau: Bitte die Eingaben prüfen.");
    return messages;
}

Verteilung verteilung(const QStringList& grades, const CourseMode& mode)
{
    const bool levelled = mode.levelled();
    const int V = levelled ? 25 : 15;
    // K is the last index of the arrays and V the highest value, so the plain scale has 17 places
    // for the values 0 to 15.
    const int K = levelled ? 25 : 16;
    Verteilung d;
    d.counts = QVector<qint64>(K + 1, 0);
    d.percent = QVector<int>(K + 1, 0);
    for (const QString& grade : grades) {
        if (grade.isEmpty())
            continue;
        int v = 0;
        if (levelled)
            v = ZensurenDat::PunkteNach25(tk::IVal(ZensurenDat::ZahlNote(grade, true, mode)));
        else if (mode.grades())
            v = tk::IVal(ZensurenDat::ZahlNote(grade, true, mode));
        else
            v = tk::IVal(grade);
        // Besides guarding the index, this drops 25 on the level scale, so that place stays 0.
        if (v < 0 || v > V || (levelled && v > 24))
            continue;
        ++d.graded;
        ++d.counts[v];
    }
    qint64 s1 = 0, s2 = 0;
    for (int v = 0; v <= V && v <= K; ++v) {
        s1 += v * d.counts[v];
        s2 += qint64(v) * v * d.counts[v];
    }
    if (d.graded > 0) {
        d.mean = double(s1) / d.graded;
        // Mean of the squares minus square of the mean: values 10 and 12 give 122 - 121 and a
        // spread of 1. The lower bound of 0 keeps a tiny negative rounding error out of the square
        // root.
        d.spread = std::sqrt(std::max(0.0, double(s2) / d.graded - d.mean * d.mean));
        d.one = int(100.0 / d.graded);
        for (int v = 0; v <= V && v <= K; ++v) {
            // Percentages are cut, not rounded, so they may add up to less than 100: three
            // students with three different grades give 33 each.
            d.percent[v] = int(double(d.counts[v]) * 100 / d.graded);
            d.top = std::max(d.top, d.percent[v]);
        }
    }
    return d;
}

} // namespace NotenRechnung
