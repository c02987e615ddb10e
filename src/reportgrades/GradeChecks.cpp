// The checks that open every proposal and check run, and the date rule of half-year 1.
#include "reportgrades/ReportRules.h"
#include "reportgrades/GradeKinds.h"

#include "core/Gewichtung.h"
#include "core/GradeInput.h"
#include "core/SchoolYear.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"

// Checks the grades before a calculation and asks back when half-year 1 is computed late.
// Notenkontrolle is the entry: it has PruefeNoten go through the columns gathered here, then looks
// for written grades that have no weight, in the half-years gewogeneHalbjahre selects. These
// checks only show messages and return nothing, so a faulty grade does not stop the calculation
// that follows. The date question is separate, and its answer does decide whether the caller goes
// on.
void ReportRules::checkColumns(QVector<int>& columns) const
{
    columns.clear();
    for (int h = 0; h < m_cols.halfYears; ++h) {
        const HalfYearColumns& c = m_cols.half[size_t(h)];
        for (int w : c.written)
            columns << w;
        columns << c.S << c.M << c.grade;
    }
    // A negative index means the window has no year column.
    if (m_cols.year >= 0)
        columns << m_cols.year;
}

// Gives the name shown in messages: with two half-years, the third written column of the second
// becomes "schr 3 (2. Hj)", with a single one just "schr 3". A column that matches nothing is
// named by its number.
QString ReportRules::columnName(int col) const
{
    if (col == m_cols.year)
        return QStringLiteral("Jahr");
    for (int h = 0; h < m_cols.halfYears; ++h) {
        const HalfYearColumns& c = m_cols.half[size_t(h)];
        QString name;
        for (int k = 0; k < 4; ++k)
            if (c.written[size_t(k)] == col)
                name = QStringLiteral("schr %1").arg(k + 1);
        if (col == c.S)
            name = QStringLiteral("S");
        else if (col == c.M)
            name = QStringLiteral("M");
        else if (col == c.grade)
            name = m_cols.halfYears == 1 ? QStringLiteral("Ges.") : QStringLiteral("Hj");
        if (!name.isEmpty())
            return m_cols.halfYears == 1 ? name : QStringLiteral("%1 (%2. Hj)").arg(name).arg(h + 1);
    }
    return QString::number(col);
}

// Works column by column, so messages come in that order, with one box for each faulty cell. Marks
// are cleared for valid and faulty cells alike.
void ReportRules::PruefeNoten()
{
    QVector<int> columns;
    checkColumns(columns);
    for (int col : columns) {
        for (int row = 0; row < m_table.rowCount(); ++row) {
            const QString t = m_table.text(row, col);
            // The one check of the cell's kind: a value is put in its written form; any other
            // text, typed or read from the list, stays as it stands, is named and not counted.
            const std::optional<QString> g = GradeKinds::zelle(t, m_mode);
            if (g)
                put(row, col, *g);
            else
                Dialogs::msgBox(QStringLiteral("Fehlerhafte Note bei %1, Spalte %2: „%3“")
                                    .arg(m_table.text(row, m_cols.name), columnName(col),
                                        t.left(2 * GradeKinds::MaxLength)),
                    QStringLiteral("Sie bleibt stehen und wird nicht gezählt."));
            clearMarks(row, col);
        }
    }
}

// Tells for each half-year whether its written weighting matters to the chosen rule. For example,
// Hj1 without ausTeilnoten gives {true, false}, and Jahr with ausHj gives {false, false}, so no
// weighting is judged there.
std::array<bool, 2> ReportRules::gewogeneHalbjahre(const Choice& choice) const
{
    // The Studienstufe's one semester is always judged.
    if (m_cols.window == ReportWindow::Studienstufe)
        return { true, false };
    // Only a rule that weighs the written grades themselves reads a written weighting.
    switch (choice.target) {
    case Target::Hj1:
        return { !choice.ausTeilnoten, false };
    case Target::Hj2:
        return { false, !choice.ausTeilnoten };
    case Target::Jahr:
        if (choice.year == YearSource::ausallem || choice.year == YearSource::ausallem1)
            return { true, true };
        return { false, false };
    case Target::None:
        break;
    }
    return { false, false };
}

void ReportRules::Notenkontrolle(const Choice& choice)
{
    // Must come first, because the search below reads the cell texts that this call may rewrite.
    PruefeNoten();
    const QString fields[2] = { m_weights.gewichtS, m_weights.gewichtS2 };
    const std::array<bool, 2> judged = gewogeneHalbjahre(choice);
    for (int h = 0; h < m_cols.halfYears; ++h) {
        // The half-year 2 weighting is offered only in half-year 2.
        if (!judged[size_t(h)] || (h == 1 && m_mode.Hj != 2))
            continue;
        const ZensurenDat::Teilgewichte t = ZensurenDat::leseTeilgewichte(fields[h]);
        // An empty weighting field is passed over without a warning, even if written grades are
        // present.
        if (t.leer)
            continue;
        for (int row = 0; row < m_table.rowCount(); ++row) {
            // The first t.teile written columns have a weight, so the search starts behind them:
            // with two parts it looks at s3 and s4, with four at none.
            for (int k = t.teile; k < 4; ++k) {
                if (m_table.text(row, m_cols.half[size_t(h)].written[size_t(k)]).isEmpty())
                    continue;
                if (m_cols.window == ReportWindow::Studienstufe)
                    Dialogs::msgBox(QStringLiteral("In der Spalte s%1sind Noten eingetragen, aber "
                                                   "die Gewichtung fehlt.")
                                        .arg(k + 1));
                else
                    Dialogs::msgBox(QStringLiteral("Im %1. Hj sind in der Spalte s%2 Noten "
                                                   "eingetragen, aber die Gewichtung fehlt.")
                                        .arg(h + 1)
                                        .arg(k + 1));
                // Ends the whole check at the first grade found, so a missing weighting brings one
                // message instead of one per student; a later half-year is then not examined.
                return;
            }
        }
    }
}

// Depends on today's date and on hjversetzt, not on the half-year set in m_mode.Hj.
bool ReportRules::secondHalfYearBegun() const
{
    return SchoolYear::halbjahr(Clock::today(), m_mode.hjversetzt) == 2;
}

bool ReportRules::confirmFirstHalfYear()
{
    if (!secondHalfYearBegun())
        return true;
    const QString answer
        = Dialogs::ask(QStringLiteral("Wollen Sie die Noten des 1. Halbjahres wirklich berechnen?"),
            QStringLiteral("Das 2. Halbjahr hat schon begonnen."),
            { QStringLiteral("Berechnen"), QStringLiteral("Abbruch") }, 0, 1);
    // The answer is compared with the button's label, so a new wording has to be changed in both
    // places or cancelling would count as consent.
    return answer != QLatin1String("Abbruch");
}
