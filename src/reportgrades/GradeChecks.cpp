// The checks that open every proposal and check run, and the date rule of half-year 1.
#include "reportgrades/ReportRules.h"
#include "reportgrades/GradeKinds.h"

#include "core/Gewichtung.h"
#include "core/GradeInput.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"

void ReportRules::checkColumns(QVector<int>& columns) const
{
    columns.clear();
    for (int h = 0; h < m_cols.halfYears; ++h) {
        const HalfYearColumns& c = m_cols.half[size_t(h)];
        for (int w : c.written)
            columns << w;
        columns << c.S << c.M << c.grade;
    }
    if (m_cols.year >= 0)
        columns << m_cols.year;
}

void ReportRules::PruefeNoten()
{
    QVector<int> columns;
    checkColumns(columns);
    const bool points = m_cols.window == ReportWindow::Studienstufe
        || (m_cols.window == ReportWindow::Vorstufe && !m_mode.VoJa);
    for (int col : columns) {
        for (int row = 0; row < m_table.rowCount(); ++row) {
            QString t = m_table.text(row, col);
            bool ok = true;
            if (m_cols.window == ReportWindow::Studienstufe) {
                if (t.isEmpty())
                    continue;
                t = GradeKinds::zelle(t, m_mode).value_or(QString());
                ok = !t.isEmpty();
            } else if (points) {
                // A typed text with nothing readable in it is reported and kept, not erased.
                ok = ZensurenDat::PunkteKorrekt(t);
            } else {
                ZensurenDat::NoteKorrekt(t, ok);
            }
            if (ok)
                put(row, col, t);
            else
                Dialogs::msgBox(
                    QStringLiteral("Fehlerhafte Note bei ") + m_table.text(row, m_cols.name));
            clearMarks(row, col);
        }
    }
}

void ReportRules::Notenkontrolle()
{
    PruefeNoten();
    const QString fields[2] = { m_weights.gewichtS, m_weights.gewichtS2 };
    for (int h = 0; h < m_cols.halfYears; ++h) {
        // The half-year 2 weighting is offered only in half-year 2.
        if (h == 1 && m_mode.Hj != 2)
            continue;
        const ZensurenDat::Teilgewichte t = ZensurenDat::leseTeilgewichte(fields[h]);
        if (t.leer)
            continue;
        for (int row = 0; row < m_table.rowCount(); ++row) {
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
                return;
            }
        }
    }
}

bool ReportRules::secondHalfYearBegun() const
{
    const int m = Clock::today().month();
    const bool februaryToJuly = m >= 2 && m <= 7;
    return m_mode.hjversetzt ? !februaryToJuly : februaryToJuly;
}

bool ReportRules::confirmFirstHalfYear()
{
    if (!secondHalfYearBegun())
        return true;
    const QString answer
        = Dialogs::ask(QStringLiteral("Wollen Sie die Noten des 1. Halbjahres wirklich berechnen?"),
            QStringLiteral("Das 2. Halbjahr hat schon begonnen."),
            { QStringLiteral("Berechnen"), QStringLiteral("Abbruch") }, 0, 1);
    return answer != QLatin1String("Abbruch");
}
