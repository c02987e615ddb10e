/*
 * Works out written-exam results: weight texts become a table of percentages, marks are dealt into
 * matching slots, and the two are multiplied into a rounded grade. Weights and marks share one
 * index, main part, sub-part and sub-task, with sub-task 0 of the weights holding the sub-part's
 * own weight. LeseGewichte fills the weights and Noteberechnen1 the marks, and BerechneNote pairs
 * them slot by slot, so the weight texts and the scheme must divide the tasks alike. The other
 * half edits the grid in place: uebertrage carries sub-task marks between the examiners' columns,
 * and kombiniere derives deviation, third-marking flag and result from columns 2 and 3.
 */
#include "exams/AbiturRules.h"

#include "core/ValueKinds.h"
#include "platform/TextFuncs.h"

#include <algorithm>
#include <cmath>

namespace AbiturRules
{

namespace
{

int number(const QString& t)
{
    return tk::IVal(t.trimmed());
}

// Divides main part p from fields 2 and 3; false after the "more than two sub-parts" error.
bool divide(int p, const QStringList& fields, Gewichte& gew, QString& error)
{
    const QString f2 = fields.value(1);
    const QString tooMany = QStringLiteral("Fehler: mehr als 2 Unterteile in Hauptteil %1").arg(p);
    if (f2.contains(QLatin1Char('+'))) {
        const QStringList parts = split(f2, u'+', 9);
        if (parts.size() > 2) {
            error = tooMany;
            return false;
        }
        // With "40=50+50=30-70+100" for part 1, both sub-parts weigh 50, the first has tasks of 30
        // and 70 and the second a single task of 100. The leading 40 is stored by LeseGewichte.
        gew(p, 1, 0) = number(parts.value(0));
        gew(p, 2, 0) = number(parts.value(1));
        const QStringList lists = split(fields.value(2), u'+', 9);
        if (lists.size() > 2) {
            error = tooMany;
            return false;
        }
        // A missing list yields no items, so the weights of that sub-part stay at the zeros
        // LeseGewichte set.
        for (int s = 1; s <= 2; ++s) {
            const QStringList items = split(lists.value(s - 1), u'-', 9);
            for (int k = 1; k <= items.size(); ++k)
                gew(p, s, k) = number(items[k - 1]);
        }
        return true;
    }
    // Without "+" the part has one sub-part, which must weigh 100 so that the level BerechneNote
    // multiplies by is still there: "40=30-70" gives task weights 30 and 70 under a sub-part of
    // 100.
    const QStringList items = split(f2, u'-', 9);
    for (int k = 1; k <= items.size(); ++k)
        gew(p, 1, k) = number(items[k - 1]);
    gew(p, 1, 0) = 100;
    return true;
}

} // namespace

// Inner empty fields stay, so positions keep their meaning. The cut to most comes first, then one
// empty last field goes: "30-70-" gives two fields, "30--" gives "30" and "", and an empty text
// gives an empty list.
QStringList split(const QString& text, QChar sep, int most)
{
    QStringList f = text.split(sep);
    for (QString& s : f)
        s = s.trimmed();
    if (f.size() > most)
        f = f.mid(0, most);
    if (!f.isEmpty() && f.last().isEmpty())
        f.removeLast();
    return f;
}

// Returns an empty text on success, else the error; gew then holds what was read up to that point
// and must not be used for a grade.
QString LeseGewichte(const QString& a, const QString& b, const QString& c, Gewichte& gew)
{
    for (int p = 0; p <= 3; ++p)
        for (int s = 0; s <= 2; ++s)
            for (int k = 0; k <= 9; ++k)
                gew(p, s, k) = 0;
    QString error;
    gew(3, 0, 0) = number(split(c, u'=', 3).value(0));
    const QStringList fa = split(a, u'=', 3);
    gew(1, 0, 0) = number(fa.value(0));
    if (!divide(1, fa, gew, error))
        return error;
    // A first part of 100 percent leaves nothing for a second: b is not even read, and the zero
    // weights make part 2 count nothing.
    if (gew(1, 0, 0) != 100) {
        const QStringList fb = split(b, u'=', 3);
        gew(2, 0, 0) = number(fb.value(0));
        if (!divide(2, fb, gew, error))
            return error;
    }
    return {};
}

void Noten::clear()
{
    for (int p = 0; p <= 2; ++p)
        for (int s = 0; s <= 2; ++s)
            for (int k = 0; k <= 9; ++k)
                n[p][s][k] = 0;
}

// Marks are read from index 1. Just the slots that receive a mark are written, so values from an
// earlier call remain in the others.
void Noteberechnen1(const QString& scheme, int count, const QVector<int>& marks, Noten& note)
{
    const QString& S = scheme;
    auto digitAt = [&S](int pos) { // 1-based; 0 for a character that is no digit
        return pos >= 1 && pos <= S.size() && S[pos - 1].isDigit() ? S[pos - 1].digitValue() : 0;
    };
    struct Group {
        int p, s, size; // size -1: the rest
    };
    // The form of the scheme fixes where its digits stand: "5", "2+3", "2+(1+2)", "(1+2)+3" or
    // "(1+2)+(3+4)". The last form has its group sizes at positions 2, 4 and 8, so a two-digit
    // size or a blank would shift them.
    QVector<Group> groups;
    if (S.size() == 1)
        groups = { { 1, 1, -1 } };
    else if (S.size() == 3 && S[1] == u'+')
        groups = { { 1, 1, digitAt(1) }, { 2, 1, -1 } };
    else if (S.isEmpty() || S[0] != u'(')
        groups = { { 1, 1, digitAt(1) }, { 2, 1, digitAt(4) }, { 2, 2, -1 } };
    else if (!S.endsWith(u')'))
        groups = { { 1, 1, digitAt(2) }, { 1, 2, digitAt(4) }, { 2, 1, -1 } };
    else
        groups = { { 1, 1, digitAt(2) }, { 1, 2, digitAt(4) }, { 2, 1, digitAt(8) }, { 2, 2, -1 } };
    const int n = std::clamp(count, 0, 10);
    int m = 1;
    for (int g = 0; g < groups.size() && m <= n; ++g) {
        // The last group takes all marks left, whatever its digit says: "2+3" with 6 marks puts
        // two into part 1 and four into part 2.
        const bool last = g == groups.size() - 1;
        for (int k = 1; m <= n && (last || k <= groups[g].size); ++k, ++m)
            if (k <= 11)
                note(groups[g].p, groups[g].s, k) = marks.value(m);
    }
    // The last mark is stored a second time as that of part 3, which BerechneNote counts only when
    // part 3 has a weight above 0.
    note(3, 1, 0) = marks.value(n);
}

double BerechneNote(const Noten& note, const Gewichte& gew)
{
    // on whole numbers (the points times every percent weight above them, over 100^3), so
    // that a mean exactly on a half is rounded as such; any weights of the task file fit
    using Big = __int128;
    auto part = [&](int p) {
        Big h = 0;
        for (int s = 1; s <= 2; ++s) {
            Big sum = 0;
            // every sub-task of the group with its weight (the notation gives up to nine)
            for (int k = 1; k <= 11; ++k)
                sum += Big(note(p, s, k)) * gew(p, s, k);
            h += Big(gew(p, s, 0)) * sum;
        }
        return Big(gew(p, 0, 0)) * h;
    };
    // Part 3 has no sub-part or sub-task weights, so 100 * 100 stands in for them and puts it on
    // the scale of the other parts.
    const Big P3 = gew(3, 0, 0) > 0 ? Big(gew(3, 0, 0)) * note(3, 1, 0) * 10000 : 0;
    const Big X = part(1) + part(2) + P3;
    // A sum X of 10,500,000 means 10.5: (21,000,000 + 1,000,000) / 2,000,000 gives 11. The sign is
    // taken off first because integer division cuts toward zero, so -10.5 becomes -11.
    const Big den = 1000000;
    // halves away from zero
    const Big q = ((X < 0 ? -X : X) * 2 + den) / (2 * den);
    return double(X < 0 ? -q : q);
}

// Turns a share of the full score into 0 to 15 points. A share exactly on a limit gets the higher
// step: 0.45 is not below 0.45 but below 0.5, which gives 5. Above 1 the result is -1.
int HoleEndergMathe1(double x)
{
    static const double below[]
        = { 0.2, 0.266, 0.333, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95 };
    for (int i = 0; i < 15; ++i)
        if (x < below[i])
            return i;
    return x <= 1 ? 15 : -1;
}

void Tabelle::addRow(const QStringList& row)
{
    QStringList r = row;
    while (r.size() < 24)
        r << QString();
    cells << r;
}

// Row r must already exist; missing columns are added, so a column beyond the 24 that addRow
// guarantees can be written.
void Tabelle::setCell(int r, int c, const QString& t)
{
    while (cells[r].size() <= c)
        cells[r] << QString();
    cells[r][c] = t;
}

QStringList kombiniere(Tabelle& t)
{
    QStringList messages;
    for (int r = 0; r < t.cells.size(); ++r) {
        if (t.cell(r, 2).isEmpty() || t.cell(r, 3).isEmpty())
            continue;
        // a marking is points 0..15; a row with another text is named and stays as it is
        const std::optional<int> first = ValueKinds::punkte(t.cell(r, 2));
        const std::optional<int> second = ValueKinds::punkte(t.cell(r, 3));
        if (!first) {
            messages << QStringLiteral("Erstkorrektur: Note bei ") + t.cell(r, 0)
                    + QStringLiteral(" falsch.");
            continue;
        }
        if (!second) {
            messages << QStringLiteral("Zweitkorrektur: Note bei ") + t.cell(r, 0)
                    + QStringLiteral(" falsch.");
            continue;
        }
        const int f = *first, s = *second;
        const int d = f - s;
        // The sign tells how the second marking departs from the first: 12 and 9 give "-3", 9 and
        // 12 give "+3".
        t.setCell(r, 4,
            d == 0      ? QStringLiteral("0")
                : d > 0 ? QLatin1Char('-') + QString::number(d)
                        : QLatin1Char('+') + QString::number(-d));
        if (d > 3 || d < -3) {
            t.setCell(r, 5, QStringLiteral("ja"));
        } else {
            // markings within 3 points need no third marking: an earlier pass's flag goes
            if (tk::SameText(t.cell(r, 5).trimmed(), QStringLiteral("ja")))
                t.setCell(r, 5, QString());
            // 12 and 9 average 10.5 and give 11. When the markings lie more than 3 points apart,
            // column 6 keeps what it held.
            t.setCell(r, 6, QString::number(tk::RoundHalfAway((f + s) / 2.0)));
        }
    }
    return messages;
}

QString einheitenText(qint64 tausendstel)
{
    // The 'g' format drops trailing zeros, so 12500 gives "12.5" and 12000 gives "12".
    return QString::number(double(tausendstel) / 1000, 'g', 12);
}

QStringList uebertrage(Tabelle& t, const QString& fachKurz, int subTasks, const Pruefung& refused)
{
    return uebertrage(t, fachKurz, [subTasks](int) { return Teilspalten { subTasks, false }; }, refused);
}

QStringList uebertrage(Tabelle& t, const QString& fachKurz,
    const std::function<Teilspalten(int row)>& spalten, const Pruefung& refused)
{
    QStringList messages;
    // the value of a cell, or null after naming it when its column does not take it
    auto taken = [&](int r, int c, const QString& why) {
        // Callers skip empty cells, so a null result can mean only a refusal. Acceptance is a null
        // reason: an empty but non-null text from refused would also count as a refusal.
        const QString v = t.cell(r, c);
        if (why.isNull())
            return v;
        // Sub-task columns start at 7 in pairs, odd for the first examiner and even for the
        // second; columns 9 and 10 are sub-task 2.
        messages << (c % 2 ? QStringLiteral("Erstkorrektur") : QStringLiteral("Zweitkorrektur"))
                + QStringLiteral(": \"%1\" in Teilaufgabe %2 bei %3 nicht übertragen. %4")
                      .arg(v)
                      .arg((c - 7) / 2 + 1)
                      .arg(t.cell(r, 0), why);
        return QString();
    };
    const QString points = QStringLiteral("Erlaubt sind 0 bis 15 Punkte.");
    const bool deu = tk::SameText(fachKurz, QStringLiteral("Deu"));
    // every row, of whatever task: each by the sub-task columns of his own
    for (int r = 0; r < t.cells.size(); ++r) {
        const Teilspalten sp = spalten(r);
        const int subTasks = sp.anzahl;
        auto why = [&](int c, const QString& text) { return refused ? refused(r, c, text) : QString(); };
        bool copied = false;
        // Equal totals let the first examiner's sub-task marks replace the second's. This has to
        // run before the "Deu" step below, which overwrites the two columns compared here.
        if (!t.cell(r, 2).isEmpty() && t.cell(r, 2) == t.cell(r, 3))
            for (int m = 0; m < subTasks; ++m) {
                const int c = 7 + 2 * m;
                if (t.cell(r, c).isEmpty())
                    continue;
                const QString v = taken(r, c, why(c, t.cell(r, c)));
                if (!v.isNull()) {
                    t.setCell(r, c + 1, v);
                    copied = true;
                }
            }
        if (copied && sp.einheiten) {
            // each examiner's sum is that of his units now (an empty cell counts none); a cell
            // that holds no units of its column leaves that sum as it stands
            for (int e = 0; e < 2; ++e) {
                qint64 units = 0;
                bool ok = true;
                for (int m = 0; m < subTasks && ok; ++m) {
                    const int c = 7 + e + 2 * m;
                    const QString text = t.cell(r, c);
                    if (text.trimmed().isEmpty())
                        continue;
                    const std::optional<double> u = ValueKinds::zahl(text);
                    ok = u && why(c, text).isNull();
                    // Summing whole thousandths keeps decimal units such as 0.1 from adding up to
                    // a rounding error.
                    if (ok)
                        units += std::llround(*u * 1000);
                }
                // The sums stand right behind the sub-task pairs: with 3 sub-tasks, in columns 13
                // and 14.
                if (ok)
                    t.setCell(r, 7 + e + 2 * subTasks, einheitenText(units));
            }
        }
        // For "Deu" a sub-task mark is itself the total, so it goes to column 2 or 3. If several
        // are filled, the last valid one stays.
        if (deu)
            for (int m = 0; m < subTasks; ++m)
                for (int e = 0; e < 2; ++e) {
                    const int c = 7 + 2 * m + e;
                    if (t.cell(r, c).isEmpty())
                        continue;
                    const QString v = taken(
                        r, c, ValueKinds::punkte(t.cell(r, c)) ? QString() : points);
                    if (!v.isNull())
                        t.setCell(r, 2 + e, v);
                }
    }
    return messages;
}

} // namespace AbiturRules
