// What the SEK I window's exchange gives its grade table.
#include "reportgrades/SekiImport.h"

#include "reportgrades/StudienstDaten.h"

#include "core/ExamList.h"
#include "platform/TextFuncs.h"

#include <QRegularExpression>

#include <cmath>

namespace SekiImport
{

std::optional<bool> clipSeki(const QString& clipText)
{
    const int end = clipText.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    const QString header = end < 0 ? clipText : clipText.left(end);
    const TestList::Stage s = TestList::stageOf(header.section(u';', 2, 2).trimmed());
    if (s.stufe.isEmpty())
        return std::nullopt;
    return s.seki;
}

std::optional<int> testColumn(const bool (&ticked)[8])
{
    std::optional<int> col;
    for (int i = 0; i < 8; ++i)
        if (ticked[i])
            col = i < 4 ? 5 + i : 16 + (i - 4);
    return col;
}

QVector<Eintrag> testImport(const TestList::Content& list, const QStringList& rowNames, int col,
    const CourseMode& mode, QStringList* refused)
{
    QVector<Eintrag> out;
    for (const StudienstDaten::Eintrag& e : StudienstDaten::testImport(list, rowNames, col, mode, refused))
        out << Eintrag { e.row, e.col, e.text };
    return out;
}

namespace
{

int firstRow(const QStringList& rowNames, const QString& key, bool cutRowNames)
{
    for (int r = 0; r < rowNames.size(); ++r) {
        const QString name = cutRowNames ? StudienstDaten::rowKey(rowNames[r]) : rowNames[r];
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return r;
    }
    return -1;
}

} // namespace

Halbjahr halbjahrImport(
    const HalfYearList::Content& list, const QStringList& rowNames, int hj, const CourseMode& mode)
{
    Halbjahr h;
    for (int k = 1; k <= HalfYearList::WrittenColumns; ++k)
        if (list.written[std::size_t(k - 1)])
            h.written = k;
    const QVector<int> percent = StudienstDaten::halbjahrProzente(list, HalfYearList::Columns);
    h.refusal = StudienstDaten::halbjahrSummen(percent, h.written, HalfYearList::Columns);
    if (h.refusal != Halbjahr::Refusal::None)
        return h;
    long long w = 0;
    for (int k = 0; k < h.written; ++k)
        w += percent[k];
    h.gewicht = QString::number(w) + u':' + QString::number(100 - w);

    const int first = hj == 2 ? 15 : 4; // s1 is first + 1
    for (const HalfYearList::Row& line : list.rows) {
        const int row = firstRow(rowNames, line.cells.value(0), false);
        if (row < 0)
            continue;
        QStringList wTexts, oTexts;
        QVector<int> wPct, oPct;
        for (int n = 1; n <= h.written; ++n) {
            const QString t = StudienstDaten::importZelle(line.cells.value(n), mode, rowNames[row], h.fehler);
            if (!t.isEmpty())
                h.cells << Eintrag { row, first + n, t };
            wTexts << t;
            wPct << percent[n - 1];
        }
        for (int k = h.written + 1; k <= HalfYearList::Columns; ++k) {
            oTexts << StudienstDaten::importZelle(line.cells.value(k), mode, rowNames[row], h.fehler);
            oPct << percent[k - 1];
        }
        const QString S = h.written > 0 ? StudienstDaten::halbjahrMittel(wTexts, wPct, mode) : QString();
        const QString M = StudienstDaten::halbjahrMittel(oTexts, oPct, mode);
        if (!S.isEmpty())
            h.cells << Eintrag { row, first + 5, S };
        if (!M.isEmpty())
            h.cells << Eintrag { row, first + 6, M };
    }
    return h;
}

QString refusalText(Halbjahr::Refusal r) { return StudienstDaten::refusalText(r); }

QVector<Eintrag> examImport(
    const QStringList& lines, const QStringList& rowNames, const CourseMode& mode, QStringList* refused)
{
    QVector<Eintrag> out;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const QStringList f = ExamList::fields(lines[i]);
        QString grade = f.value(7).trimmed();
        const int row = firstRow(rowNames, StudienstDaten::testListKey(f.value(0)), true);
        if (row < 0 || grade.isEmpty())
            continue;
        // The exam grade has no tendency; the rest is taken only as the grade kind takes it.
        if (grade.endsWith(u'+') || grade.endsWith(u'-'))
            grade.chop(1);
        const std::optional<QString> g = StudienstDaten::importWert(grade, mode);
        if (!g || g->isEmpty()) {
            if (refused && !refused->contains(rowNames.value(row)))
                *refused << rowNames.value(row);
            continue;
        }
        out << Eintrag { row, ExamColumn, *g };
    }
    return out;
}

} // namespace SekiImport
