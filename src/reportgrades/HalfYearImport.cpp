// The half-year list import the three report windows share, without widgets.
#include "reportgrades/HalfYearImport.h"

#include "core/GradeInput.h"
#include "core/Means.h"
#include "core/ValueKinds.h"
#include "reportgrades/GradeKinds.h"

namespace HalfYearImport
{

ZensurenDat::Wert punkte(const QString& grade, const CourseMode& mode)
{
    // The false marks the value as not levelled, so halbjahrMittel turns the mean back into a
    // grade without a level.
    return { ZensurenDat::WertSEKII(grade, mode), false };
}

// Values 10 at 40 percent and 13 at 20 percent give a sum of 660 and 60 used, so 660 is divided by
// 60, not by 100, and the result is 11.
QString halbjahrMittel(const QStringList& texts, const QVector<int>& percents, const CourseMode& mode, Wertung wert)
{
    // Whole-number sums of percent times value: an exact half stays exact.
    long long sum = 0;
    long long used = 0;
    bool counted = false;
    bool level = false;
    for (int i = 0; i < texts.size() && i < percents.size(); ++i) {
        const int p = percents[i];
        // A text that is no grade drops out together with its percentage; left in the divisor, it
        // would pull the mean towards 0.
        if (p == 0 || !ZensurenDat::IstNote(texts[i]))
            continue;
        counted = true;
        used += p;
        const ZensurenDat::Wert v = wert(texts[i], mode);
        level = v.levelled;
        sum += qint64(p) * v.value;
    }
    // An empty result tells the caller to write no cell, so an S or M already in the table stays.
    // The second test also keeps the divisor above 0.
    if (!counted || used <= 0)
        return {};
    // Rescaled to 100 when the used percentages add up to less.
    const long long g = ZensurenDat::gerundet(sum, used < 100 ? used : 100);
    return ZensurenDat::ZahlNote(ZensurenDat::codNoteAus25(int(g), level), false, mode);
}

QVector<int> halbjahrProzente(const HalfYearList::Content& list, int columns, QStringList* refused)
{
    // Starts with zeros, so a column whose percentage is blank weighs nothing and is no error.
    QVector<int> percent(columns);
    for (int k = 0; k < columns; ++k) {
        const QString t = list.percentages.value(k).trimmed();
        if (t.isEmpty())
            continue;
        const std::optional<int> p = ValueKinds::prozent(t);
        // An unreadable percentage also becomes 0. The list in refused is what tells it from a
        // real 0, so a caller that passes null cannot see the difference.
        percent[k] = p.value_or(0);
        if (!p && refused)
            *refused << QStringLiteral("Spalte %1 („%2“)").arg(k + 1).arg(t.left(GradeKinds::MaxLength));
    }
    return percent;
}

Halbjahr::Refusal halbjahrSummen(const QVector<int>& percent, int written, int columns)
{
    long long w = 0, o = 0;
    // The first `written` columns go to w, the rest to o. With written 2 and 30, 30, 50, 60 the
    // sums are 60 and 110, which gives OralOver100; exactly 100 is still accepted.
    for (int k = 0; k < columns && k < percent.size(); ++k)
        (k < written ? w : o) += percent[k];
    if (w > 100)
        return Halbjahr::Refusal::PercentOver100;
    if (o > 100)
        return Halbjahr::Refusal::OralOver100;
    return Halbjahr::Refusal::None;
}

QString fehlerText(const QStringList& names)
{
    return QStringLiteral("Fehlerhafte Note bei ") + names.join(QStringLiteral(", "));
}

QString importZelle(const QString& cell, const CourseMode& mode, const QString& name, QStringList& fehler)
{
    const std::optional<QString> v = GradeKinds::zelle(cell, mode);
    // An empty cell is a valid value here and does not put the student among the faulty ones.
    if (v)
        return *v;
    // A student with several faulty cells is named once. The empty text returned makes the caller
    // enter nothing for the cell.
    if (!fehler.contains(name))
        fehler << name;
    return QString();
}

Halbjahr halbjahrImport(const HalfYearList::Content& list, const QStringList& rowNames,
    const CourseMode& mode, const Ziel& ziel, const Tabellenzelle& tabelle)
{
    Halbjahr h;
    // The last flagged column decides, gaps included: with flags on 1 and 3, h.written is 3 and
    // column 2 counts as written too.
    for (int k = 1; k <= HalfYearList::WrittenColumns; ++k)
        if (list.written[std::size_t(k - 1)])
            h.written = k;
    // Holds ziel.columns values. The code below indexes it up to h.written - 1, so ziel.columns
    // must not be smaller than h.written.
    const QVector<int> percent = halbjahrProzente(list, ziel.columns, &h.prozentFehler);
    // The sums are checked just when all percentages could be read, since an invalid one stands as
    // 0 and would falsify them.
    h.refusal = h.prozentFehler.isEmpty() ? halbjahrSummen(percent, h.written, ziel.columns)
                                          : Halbjahr::Refusal::PercentInvalid;
    if (h.refusal != Halbjahr::Refusal::None)
        return h;
    long long w = 0;
    for (int k = 0; k < h.written; ++k)
        w += percent[k];
    // Written columns of 30 and 30 percent give "60:40". The check of the sums keeps w at 100 at
    // most, so the oral part does not turn negative.
    h.gewicht = QString::number(w) + u':' + QString::number(100 - w);

    QStringList keys;
    // Cell 0 of a line holds the student's name. One key per line, blank ones too, keeps zeile[l]
    // in step with list.rows[l].
    for (const HalfYearList::Row& line : list.rows)
        keys << line.cells.value(0);
    h.namensgleich = Namensgleich::zuordnen(rowNames, keys, rowNames);
    h.getroffen = h.namensgleich.getroffen;
    for (int l = 0; l < list.rows.size(); ++l) {
        const HalfYearList::Row& line = list.rows[l];
        const int row = h.namensgleich.zeile[l];
        if (row < 0)
            continue;
        QStringList wTexts, oTexts;
        QVector<int> wPct, oPct;
        // Runs over all written columns, beyond h.written as well: a grade the table holds in an
        // unlisted column has to be reported as not counting in S.
        for (int n = 1; n <= HalfYearList::WrittenColumns; ++n) {
            const bool listed = n <= h.written;
            QString t = listed ? importZelle(line.cells.value(n), mode, rowNames[row], h.fehler) : QString();
            if (!t.isEmpty()) {
                h.cells << Eintrag { row, ziel.schr1 + n - 1, t };
            } else if (tabelle) {
                // a written cell the list leaves empty keeps its value, which S counts where
                // the list gives its column a percentage
                const QString kept = tabelle(row, ziel.schr1 + n - 1);
                if (!kept.trimmed().isEmpty()) {
                    const std::optional<QString> v = GradeKinds::zelle(kept, mode);
                    const QString named = QStringLiteral("%1 (schr %2: %3)").arg(rowNames[row]).arg(n).arg(kept.trimmed());
                    // A kept grade counts when its column is listed, it is valid in this mode and
                    // its percentage is above 0. It then enters the mean through t but not
                    // h.cells, so the cell is not rewritten. The same grade at 0 percent goes to
                    // h.ausgelassen. Cells whose list entry was refused come this way too.
                    if (listed && v && percent[n - 1] > 0) {
                        t = *v;
                        h.behalten << named;
                    } else {
                        h.ausgelassen << named;
                    }
                }
            }
            if (!listed)
                continue;
            // Texts and percentages are appended in pairs, empty texts included, because
            // halbjahrMittel matches them by position.
            wTexts << t;
            wPct << percent[n - 1];
        }
        // The columns after the last written one are oral; their grades have no cells of their own
        // in the table and show just through M.
        for (int k = h.written + 1; k <= ziel.columns; ++k) {
            oTexts << importZelle(line.cells.value(k), mode, rowNames[row], h.fehler);
            oPct << percent[k - 1];
        }
        const QString S = halbjahrMittel(wTexts, wPct, mode, ziel.wert);
        const QString M = halbjahrMittel(oTexts, oPct, mode, ziel.wert);
        if (!S.isEmpty())
            h.cells << Eintrag { row, ziel.S, S };
        if (!M.isEmpty())
            h.cells << Eintrag { row, ziel.M, M };
        // A negative ges means the target has no cell for the total, and the list's total column
        // is not even checked.
        if (ziel.ges < 0)
            continue;
        const QString ges = importZelle(line.cells.value(TotalColumn), mode, rowNames[row], h.fehler);
        if (!ges.isEmpty())
            h.cells << Eintrag { row, ziel.ges, ges };
    }
    return h;
}

QString refusalText(Halbjahr::Refusal r)
{
    switch (r) {
    case Halbjahr::Refusal::None:
        return {};
    case Halbjahr::Refusal::PercentOver100:
        return QString::fromUtf8(
            "Die Prozente der schriftlichen Spalten ergeben mehr als 100 %. Die Liste wird "
            "nicht importiert.");
    case Halbjahr::Refusal::OralOver100:
        return QString::fromUtf8(
            "Die Prozente der mündlichen Spalten ergeben mehr als 100 %. Die Liste wird "
            "nicht importiert.");
    case Halbjahr::Refusal::PercentInvalid:
        return QStringLiteral("Ungültige Prozentzahl. Die Liste wird nicht importiert.");
    }
    return {};
}

QString prozentFehlerText(const Halbjahr& h)
{
    return QStringLiteral("Ungültige Prozentzahl bei %1.").arg(h.prozentFehler.join(QStringLiteral(", ")));
}

QString refusalText(const Halbjahr& h)
{
    // Just the invalid percentage needs the whole result, as its message names the columns
    // collected in prozentFehler; the other refusals have fixed texts.
    if (h.refusal != Halbjahr::Refusal::PercentInvalid)
        return refusalText(h.refusal);
    return prozentFehlerText(h) + QStringLiteral(" Die Liste wird nicht importiert.");
}

} // namespace HalfYearImport
