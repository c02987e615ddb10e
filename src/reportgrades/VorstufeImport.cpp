// The class-test import of the Vorstufe window.
#include "reportgrades/VorstufeImport.h"

#include "reportgrades/StudienstDaten.h"

#include "core/Grades.h"
#include "core/HalfYearList.h"
#include "core/TestList.h"
#include "platform/TextFuncs.h"

#include <algorithm>
#include <cmath>
#include "platform/Dialogs.h"

namespace VorstufeImport
{

int klausurSpalte(const std::array<bool, 8>& ticks)
{
    int col = -1;
    for (int i = 0; i < 8; ++i)
        if (ticks[std::size_t(i)])
            col = i < 4 ? 5 + i : 12 + i;
    return col;
}

QString vergleichsname(const QString& name, bool listSide)
{
    QString n = name;
    if (listSide && n.endsWith(u','))
        n.chop(1);
    const qsizetype p = n.indexOf(u'(');
    return p >= 0 ? n.left(p).trimmed() : n;
}

bool klausur(GradeTable& table, const QByteArray& data, int spalte, const CourseMode& mode)
{
    TestList::Content list;
    const TestList::Refusal r = TestList::read(data, list);
    if (r != TestList::Refusal::None) {
        Dialogs::msgBox(TestList::refusalText(r));
        return false;
    }
    QStringList refused;
    for (const TestList::Row& row : list.rows) {
        const std::optional<QString> grade = StudienstDaten::importWert(row.cells.value(TestList::GradeCell), mode);
        if (grade && grade->isEmpty())
            continue;
        const QString name = vergleichsname(row.cells.value(0), true);
        for (int t = 0; t < table.rowCount(); ++t) {
            if (vergleichsname(table.text(t, 0), false).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (grade)
                table.setText(t, spalte, *grade);
            else if (!refused.contains(table.text(t, 0)))
                refused << table.text(t, 0);
        }
    }
    table.markUnsaved();
    // Grades a typed entry would refuse are not taken; the cells keep what they held.
    if (!refused.isEmpty())
        Dialogs::msgBox(QStringLiteral("Ungültige Eingabe"), refused.join(QStringLiteral(", ")));
    return true;
}

namespace
{
// The weighted mean of the counted columns as the cell text; "" when none counted.
QString teilnote(
    const QStringList& cells, const std::array<int, 11>& p, int von, int bis, const CourseMode& mode)
{
    double acc = -1000;
    double sum = 0;
    for (int c = von; c <= bis; ++c) {
        const QString g = cells.value(c);
        if (p[std::size_t(c)] == 0 || !ZensurenDat::IstNote(g))
            continue;
        sum += p[std::size_t(c)];
        if (acc == -1000)
            acc = 0;
        acc += double(p[std::size_t(c)]) * ZensurenDat::WertSEKII(g, mode) / 100.0;
    }
    if (acc == -1000)
        return {};
    // Percentages far beyond any list give a value far beyond any grade; it stays an integer.
    const double x = std::clamp(sum < 100 ? 100.0 * acc / sum : acc, -1000.0, 1000.0);
    const int n = int(std::floor(x + 0.5));
    return ZensurenDat::ZahlNote(ZensurenDat::codNoteAus25(n, false), false, mode);
}
} // namespace

std::optional<QString> halbjahr(GradeTable& table, Kurs& kurs, const QVector<int>& rows,
    const QByteArray& data, int hj, const CourseMode& mode)
{
    HalfYearList::Content list;
    const HalfYearList::Refusal r = HalfYearList::read(data, list);
    if (r != HalfYearList::Refusal::None) {
        Dialogs::msgBox(HalfYearList::refusalText(r));
        return std::nullopt;
    }
    int w = 0;
    for (int k = 1; k <= 4; ++k)
        if (list.written[std::size_t(k - 1)])
            w = k;
    const QVector<int> percent = StudienstDaten::halbjahrProzente(list, 10);
    std::array<int, 11> p {};
    for (int c = 1; c <= 10; ++c)
        p[std::size_t(c)] = percent[c - 1];
    qint64 W = 0;
    for (int c = 1; c <= w; ++c)
        W += p[std::size_t(c)];
    switch (StudienstDaten::halbjahrSummen(percent, w, 10)) {
    case StudienstDaten::Halbjahr::Refusal::PercentOver100:
        Dialogs::msgBox(QStringLiteral("Die Prozentsätze der schriftlichen Spalten ergeben mehr als 100."),
            QStringLiteral("Die Halbjahresnoten wurden nicht geladen."));
        return std::nullopt;
    case StudienstDaten::Halbjahr::Refusal::OralOver100:
        Dialogs::msgBox(QStringLiteral("Die Prozentsätze der mündlichen Spalten ergeben mehr als 100."),
            QStringLiteral("Die Halbjahresnoten wurden nicht geladen."));
        return std::nullopt;
    case StudienstDaten::Halbjahr::Refusal::None:
        break;
    }
    if (Dialogs::ask(QStringLiteral("Wollen Sie die Halbjahresnoten wirklich laden?"),
            QStringLiteral("Die Noten der Liste werden überschrieben."),
            { QStringLiteral("Laden"), QStringLiteral("Abbruch") }, 0, 1)
        != QLatin1String("Laden"))
        return std::nullopt;

    const bool zwei = hj == 2;
    QStringList fehler;
    for (const HalfYearList::Row& line : list.rows) {
        const QString name = line.cells.value(0);
        int t = -1;
        for (int i = 0; i < table.rowCount(); ++i)
            if (table.text(i, 0).compare(name, Qt::CaseInsensitive) == 0) {
                t = i;
                break;
            }
        if (t < 0)
            continue;
        // Only cells of their kind are written and counted.
        QStringList cells { name };
        for (int c = 1; c <= 10; ++c)
            cells << StudienstDaten::importZelle(line.cells.value(c), mode, table.text(t, 0), fehler);
        for (int c = 1; c <= w; ++c) {
            const QString g = cells[c];
            if (g.isEmpty())
                continue;
            const int cell = (zwei ? 15 : 4) + c;
            table.setText(t, cell, g);
            const int s = rows.value(t, -1);
            if (s >= 1 && s < kurs.SchDat.size()) {
                QStringList& line = kurs.SchDat[s];
                while (line.size() <= 30)
                    line << QString();
                line[(zwei ? 17 : 6) + c] = g;
            }
        }
        const QString S = w > 0 ? teilnote(cells, p, 1, w, mode) : QString();
        const QString M = teilnote(cells, p, w + 1, 10, mode);
        if (!S.isEmpty())
            table.setText(t, zwei ? 20 : 9, S);
        if (!M.isEmpty())
            table.setText(t, zwei ? 21 : 10, M);
    }
    table.markUnsaved();
    if (!fehler.isEmpty())
        Dialogs::msgBox(StudienstDaten::fehlerText(fehler));
    return QString::number(W) + u':' + QString::number(100 - W);
}

} // namespace VorstufeImport
