// The report windows' side of a half-year list import: choosing, reading and the window step.
#include "reportgrades/HalbjahrDatei.h"

#include "reportgrades/MarkedGradeGrid.h"

#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>

#include <algorithm>

namespace HalbjahrDatei
{

std::optional<HalfYearList::Content> waehlen()
{
    const QString start = globalsModule::PfadHj.isEmpty() ? ProgramFolder::path()
                                                          : QDir::fromNativeSeparators(globalsModule::PfadHj);
    const QString file
        = Dialogs::openFile(QStringLiteral("Wählen Sie die Datei mit den Halbjahresnoten"), start);
    // Closing the dialog without a file is no error and ends without a message.
    if (file.isEmpty())
        return std::nullopt;
    bool ok = false;
    const QByteArray data = FileIO::readBytes(file, &ok);
    HalfYearList::Content list;
    // the window reads the list and never saves it
    const Encodings::ListSource from(QFileInfo(file).fileName(), Encodings::ListSource::Use::ReadOnly);
    // A file that could not be read is not handed to the reader; it is reported like one of the
    // wrong format.
    const HalfYearList::Refusal refusal = ok ? HalfYearList::read(data, list) : HalfYearList::Refusal::Format;
    if (refusal != HalfYearList::Refusal::None) {
        Dialogs::msgBox(HalfYearList::refusalText(refusal));
        return std::nullopt;
    }
    return list;
}

QString ausgelassenText(const QStringList& kept)
{
    return QStringLiteral("Diese Noten bleiben stehen, zählen aber nicht in S: ") + kept.join(QStringLiteral("; "))
        + QLatin1Char('.');
}

QString gewichtGeaendertText(const QString& vorher, const QString& nachher)
{
    // The new weighting fills the first place and the old one the second, the reverse of the
    // parameter order.
    return QStringLiteral("Die Gewichtung schriftlich:mündlich ist jetzt %1 statt %2, wie die "
                          "Halbjahresliste sie gibt.")
        .arg(nachher, vorher);
}

void gewichtNehmen(QLineEdit& field, const QString& gewicht)
{
    // Taken before setText replaces it, as the comparison and the message need the old weighting.
    const QString vorher = field.text();
    field.setText(gewicht);
    // Filling an empty field is silent, and so is a difference in surrounding blanks: " 40:60" to
    // "40:60" says nothing, "40:60" to "60:40" does.
    if (!vorher.trimmed().isEmpty() && vorher.trimmed() != gewicht.trimmed())
        Dialogs::msgBox(gewichtGeaendertText(vorher.trimmed(), gewicht));
}

QString keinSchuelerText()
{
    return QStringLiteral("Die Halbjahresliste nennt keinen Schüler dieser Liste.");
}

// Each return of false comes before the first write, so a refused or cancelled import leaves the
// table and its unsaved flag untouched. The caller relies on this and keeps its weighting on
// false.
bool uebernehmen(GradeTable& table, const HalfYearImport::Halbjahr& h, const QString& refusal,
    const QString& refusalErklaerung, const Folgen& folgen)
{
    // A list that cannot be taken is refused before anything is asked.
    if (h.refusal != HalfYearImport::Halbjahr::Refusal::None) {
        if (refusalErklaerung.isEmpty())
            Dialogs::msgBox(refusal);
        else
            Dialogs::msgBox(refusal, refusalErklaerung);
        return false;
    }
    // Needed apart from the refusal: the list itself is in order here, but none of its lines was
    // matched to a row.
    if (!h.getroffen) {
        Dialogs::msgBox(keinSchuelerText(), QStringLiteral("Es wurde nichts übernommen, die Gewichtung bleibt."));
        return false;
    }
    // Only namesakes named: nothing to take.
    if (h.cells.isEmpty() && !h.namensgleich.keine()) {
        Namensgleich::melden(h.namensgleich);
        return false;
    }
    // Asked only where the import would overwrite a value a cell holds.
    const bool overwrites = std::any_of(h.cells.begin(), h.cells.end(),
        [&table](const HalfYearImport::Eintrag& e) { return !table.text(e.row, e.col).trimmed().isEmpty(); });
    if (overwrites) {
        QString detail = QStringLiteral("Die Noten der Liste werden überschrieben.");
        if (!h.behalten.isEmpty())
            detail += QStringLiteral("\nDiese Noten bleiben stehen, da die Halbjahresliste dort nichts "
                                     "einträgt, und zählen in S mit: ")
                + h.behalten.join(QStringLiteral("; ")) + QLatin1Char('.');
        const QString a = Dialogs::ask(QStringLiteral("Wollen Sie die Halbjahresnoten wirklich laden?"),
            detail,
            { QStringLiteral("Laden"), QStringLiteral("Abbruch") }, 0, 1);
        // The answer is compared with the button's caption, so the two texts must be changed
        // together. Any other answer cancels.
        if (a != QLatin1String("Laden"))
            return false;
    }
    QMap<int, QHash<int, QString>> vorher; // by row, in row order
    for (const HalfYearImport::Eintrag& e : h.cells) {
        const QString text = zeilenfeld(e.text);
        const QString war = table.text(e.row, e.col);
        // Just the first text met is kept. If h.cells names a cell twice, the second pass would
        // otherwise record the text this import wrote as the one held before.
        if (!vorher[e.row].contains(e.col))
            vorher[e.row].insert(e.col, war);
        // Written straight into the table, without cellEdited, so the check marks stay as they
        // are.
        table.setText(e.row, e.col, text);
    }
    // Once for the whole import, and also when h.cells is empty: the call still returns true then,
    // and the weighting may change.
    table.markUnsaved();
    // A separate pass after all writes, so folgen finds the whole table filled and not a
    // half-written row. It runs for rows with written cells, in ascending order, even where the
    // new text equals the old.
    if (folgen)
        for (auto r = vorher.cbegin(); r != vorher.cend(); ++r)
            folgen(r.key(), r.value());
    // Names left out, faulty grades and uncounted values are reported after the cells are in; none
    // of these messages undoes the import.
    Namensgleich::melden(h.namensgleich);
    if (!h.fehler.isEmpty())
        Dialogs::msgBox(HalfYearImport::fehlerText(h.fehler));
    if (!h.ausgelassen.isEmpty())
        Dialogs::msgBox(ausgelassenText(h.ausgelassen),
            QStringLiteral("Die Halbjahresliste gibt ihrer Spalte keine Prozentzahl, oder sie "
                           "sind keine Note."));
    return true;
}

// The refusal function is called before the result is looked at, also for a list that will be
// taken, so it has to cope with Refusal::None; HalfYearImport::refusalText gives an empty text
// there.
std::optional<QString> uebernehmen(GradeTable& table, const HalfYearList::Content& list,
    const CourseMode& mode, const HalfYearImport::Ziel& ziel, Ablehnung refusal,
    const QString& refusalErklaerung, const Folgen& folgen)
{
    QStringList names;
    // One name per row, empty ones included, so that an index into names is also the table row the
    // entries are written to.
    for (int r = 0; r < table.rowCount(); ++r)
        names << table.text(r, GradeEntry::NameCell);
    // The lambda lets the import see what the cells hold now, which it needs for written cells the
    // list leaves empty.
    const HalfYearImport::Halbjahr h = HalfYearImport::halbjahrImport(
        list, names, mode, ziel, [&table](int r, int c) { return table.text(r, c); });
    // The written tests reach the student lines with the copy back of the save.
    if (!uebernehmen(table, h, refusal(h), refusalErklaerung, folgen))
        return std::nullopt;
    return h.gewicht;
}

std::optional<QString> importieren(MarkedGradeGrid& grid, const CourseMode& mode,
    const HalfYearImport::Ziel& ziel, Ablehnung refusal, const QString& refusalErklaerung,
    const Folgen& folgen)
{
    // The list is picked before the open editor is closed, so cancelling the choice does not touch
    // the grid.
    const std::optional<HalfYearList::Content> list = waehlen();
    if (!list)
        return std::nullopt;
    // Has to come before the import reads the table: the question about overwriting and the kept
    // written grades both depend on the cell texts.
    grid.commitEdit();
    return uebernehmen(grid, *list, mode, ziel, refusal, refusalErklaerung, folgen);
}

} // namespace HalbjahrDatei
