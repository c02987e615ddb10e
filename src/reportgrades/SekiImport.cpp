// What the SEK I window's exchange gives its grade table.
#include "reportgrades/SekiImport.h"


#include "reportgrades/GradeKinds.h"
#include "reportgrades/StudienstDaten.h"

#include "core/ExamList.h"
#include "platform/TextFuncs.h"


#include <cmath>

namespace SekiImport
{

std::optional<bool> clipSeki(const QString& clipText)
{
    qsizetype end = 0;
    while (end < clipText.size() && clipText[end] != u'\r' && clipText[end] != u'\n')
        ++end;
    const QString header = clipText.left(end);
    // the short form ("091") or the long one ("Klasse 9"), as a save writes it
    const std::optional<KursStufe> s = Kurs().stufeAusFeld(header.section(u';', 2, 2));
    if (!s)
        return std::nullopt;
    return s->seki;
}

std::optional<int> testColumn(const bool (&ticked)[8])
{
    std::optional<int> col;
    for (int i = 0; i < 8; ++i)
        if (ticked[i])
            col = i < 4 ? GradeEntry::block(1).schr1 + i : GradeEntry::block(2).schr1 + (i - 4);
    return col;
}

HalfYearImport::Ziel halbjahrZiel(int hj)
{
    const GradeEntry::Block b = GradeEntry::block(hj == 2 ? 2 : 1);
    return { .columns = HalfYearList::Columns, .schr1 = b.schr1, .S = b.S, .M = b.M, .ges = -1,
        .wert = ZensurenDat::WertSEKI };
}

Halbjahr halbjahrImport(
    const HalfYearList::Content& list, const QStringList& rowNames, int hj, const CourseMode& mode)
{
    return HalfYearImport::halbjahrImport(list, rowNames, mode, halbjahrZiel(hj));
}

QString refusalText(Halbjahr::Refusal r) { return HalfYearImport::refusalText(r); }
QString refusalText(const Halbjahr& h) { return HalfYearImport::refusalText(h); }

QVector<Eintrag> examImport(const QStringList& lines, const QStringList& rowNames, const CourseMode& mode,
    QStringList* refused, Namensgleich::Zuordnung* namensgleich)
{
    // The lines that bring a grade, and the row each goes to by its name.
    QStringList keys, grades;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const QStringList f = ExamList::fields(lines[i]);
        const QString grade = f.value(7).trimmed();
        if (grade.isEmpty())
            continue;
        keys << StudienstDaten::testListKey(f.value(0));
        grades << grade;
    }
    QStringList rowKeys;
    for (const QString& n : rowNames)
        rowKeys << StudienstDaten::rowKey(n);
    const Namensgleich::Zuordnung z = Namensgleich::zuordnen(rowKeys, keys, rowNames);
    if (namensgleich)
        *namensgleich = z;
    QVector<Eintrag> out;
    for (int l = 0; l < keys.size(); ++l) {
        const int row = z.zeile[l];
        if (row < 0)
            continue;
        // Taken only as the exam grade kind takes it, as written: a grade with a tendency, which
        // an exam grade has not, is refused.
        const std::optional<QString> g = GradeKinds::pruefung(grades[l], mode);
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
