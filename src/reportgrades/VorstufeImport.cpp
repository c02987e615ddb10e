// The class-test import of the Vorstufe window.
#include "reportgrades/VorstufeImport.h"

#include "core/TestList.h"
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

bool klausur(GradeTable& table, const QByteArray& data, int spalte)
{
    TestList::Content list;
    const TestList::Refusal r = TestList::read(data, list);
    if (r != TestList::Refusal::None) {
        Dialogs::msgBox(TestList::refusalText(r));
        return false;
    }
    for (const TestList::Row& row : list.rows) {
        const QString grade = row.cells.value(TestList::GradeCell);
        if (grade.isEmpty())
            continue;
        const QString name = vergleichsname(row.cells.value(0), true);
        for (int t = 0; t < table.rowCount(); ++t)
            if (vergleichsname(table.text(t, 0), false).compare(name, Qt::CaseInsensitive) == 0)
                table.setText(t, spalte, grade);
    }
    table.markUnsaved();
    return true;
}

} // namespace VorstufeImport
