/*
 * Matches the lines of an imported list to table rows by name and keeps a match only when the name
 * is unique on both sides. zuordnen fills the Zuordnung; text and melden then read its two name
 * lists to tell the user who was left out.
 */
#include "core/Namesakes.h"

#include "platform/Dialogs.h"

namespace Namensgleich
{

Zuordnung zuordnen(const QStringList& rowKeys, const QStringList& lineKeys, const QStringList& rowNames)
{
    Zuordnung z;
    // Starts at -1, so a line skipped below stays without a row.
    z.zeile.fill(-1, lineKeys.size());
    const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    for (int l = 0; l < lineKeys.size(); ++l) {
        const QString& key = lineKeys[l];
        if (key.trimmed().isEmpty())
            continue;
        QVector<int> rows;
        for (int r = 0; r < rowKeys.size(); ++r)
            if (same(rowKeys[r], key))
                rows << r;
        if (rows.isEmpty())
            continue;
        z.getroffen = true;
        const QString shown = rowNames.value(rows.first(), key);
        // Tested before the duplicates within the list, so a name doubled on both sides is
        // reported under imKurs alone: row keys A, a, B with lines a, b give zeile -1, 2.
        if (rows.size() > 1) {
            if (!z.imKurs.contains(shown))
                z.imKurs << shown;
            continue;
        }
        int lines = 0;
        // The line counts itself here, so 1 means unique.
        for (const QString& other : lineKeys)
            if (same(other, key))
                ++lines;
        if (lines > 1) {
            if (!z.inListe.contains(shown))
                z.inListe << shown;
            continue;
        }
        z.zeile[l] = rows.first();
    }
    return z;
}

QString text(const Zuordnung& z)
{
    QStringList t;
    if (!z.imKurs.isEmpty())
        t << QStringLiteral("Im Kurs stehen mehrere Schüler mit demselben Namen: %1")
                 .arg(z.imKurs.join(QStringLiteral("; ")));
    if (!z.inListe.isEmpty())
        t << QStringLiteral("In der Liste stehen mehrere Schüler mit demselben Namen: %1")
                 .arg(z.inListe.join(QStringLiteral("; ")));
    return t.join(u'\n');
}

QString erklaerung()
{
    return QStringLiteral("Ihre Noten werden nicht übernommen, da die Liste sie nicht unterscheidet. "
                          "Bitte tragen Sie sie selbst ein.");
}

void melden(const Zuordnung& z)
{
    if (!z.keine())
        Dialogs::msgBox(text(z), erklaerung());
}

} // namespace Namensgleich
