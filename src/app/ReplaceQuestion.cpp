/*
 * Decides whether a window's data may be overwritten. Open edits are ended first, so sicher judges
 * the typed values too, and the question appears only when it reports something unsaved.
 */
#include "app/ReplaceQuestion.h"

#include "platform/Dialogs.h"

namespace App {

bool mayReplace(Edits grids, const std::function<bool()>& sicher, const QString& question,
                const QString& detail, const std::function<bool()>& save, const Was& was)
{
    if (!endEdits(grids))
        return false;
    if (sicher())
        return true;
    // Calling an empty std::function throws, so a missing was gives an empty list.
    const QStringList l = was ? was() : QStringList();
    const QString answer = Dialogs::ask(
        question, l.isEmpty() ? detail : detail + QStringLiteral("\nNicht gesichert:\n") + l.join(u'\n'),
        {QStringLiteral("Ersetzen"), QStringLiteral("Daten sichern"), QStringLiteral("Abbrechen")},
        1, 2);
    if (answer == QLatin1String("Ersetzen"))
        return true;
    if (answer == QLatin1String("Daten sichern"))
        return save();
    return false;
}

} // namespace App
