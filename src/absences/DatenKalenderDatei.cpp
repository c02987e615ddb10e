// The school calendar window: export and import of the other school-free days.
#include "absences/DatenKalender.h"

#include "core/ListDiff.h"

#include "absences/CalendarTable.h"
#include "absences/OtherDaysFile.h"
#include "absences/Transactional.h"

#include "app/FileTypes.h"
#include "core/globalsModule.h"
#include "platform/ChoiceButton.h"
#include "platform/Dialogs.h"
#include "platform/Encodings.h"
#include "platform/PickedEncoding.h"
#include "platform/FileIO.h"

#include <QDir>
#include <QFileInfo>

namespace gm = globalsModule;

// Exports the kind "A" entries to a text file and imports such a file into the half-year shown,
// both in the encoding chosen in PopCode. The export settles everything that could stop it before
// it asks for a folder, then lets ListDiff decide with the user about a file that already exists.
// After a successful write it keeps the file's stamp and text in m_exported and m_exportedText,
// which is how a later export in the same window recognises its own file and can merge changes
// made to it meanwhile. The import passes on only days with valid dates and then reloads the event
// list.
void DatenKalender::AnderesSpeichern_Action()
{
    if (!gm::TermineDB.isOpen()) {
        CalendarTable::report({CalendarTable::Outcome::NoConnection, {}});
        return;
    }
    // What the file would hold is read first: with nothing to write, nothing is asked.
    bool ok = false;
    const auto days = CalendarTable::otherDays(gm::TermineDB, &ok);
    // An empty result alone could mean an empty calendar or a failed query; the flag separates the
    // two, so that an error is not reported as "no entries".
    if (!ok) {
        CalendarTable::report(Transactional::failed(gm::TermineDB));
        return;
    }
    if (days.isEmpty()) {
        Dialogs::msgBox(QStringLiteral("Im Kalender stehen keine anderen unterrichtsfreien Termine "
                                       "(A-Termine)."),
                        QStringLiteral("Es wurde keine Datei gespeichert."));
        return;
    }
    // Only the exact caption "Nur Texte" leaves the dates out; any other answer keeps them.
    const bool withDates
        = Dialogs::ask(QStringLiteral("Sollen Texte und Daten gesichert werden?"),
                       QStringLiteral("(Es können auch nur die Texte gespeichert werden.)"),
                       {QStringLiteral("Texte+Daten"), QStringLiteral("Nur Texte")}, 0, 1)
        != QLatin1String("Nur Texte");
    const QStringList lines = OtherDaysFile::lines(m_hj, days, withDates);
    const QString encoding = PickedEncoding::codecFor(ui.PopCode->caption());
    for (int i = 1; i < lines.size(); ++i) {
        if (!Encodings::canEncode(lines[i], encoding)) {
            Dialogs::msgBox(QStringLiteral("Der Termin \"%1\" enthält Zeichen, die in der "
                                           "Codierung %2 nicht vorkommen.")
                                .arg(days[i - 1].text, ui.PopCode->caption()),
                            QStringLiteral("Es wurde nichts gespeichert. Bitte eine andere "
                                           "Codierung wählen oder den Text ändern."));
            return;
        }
    }
    const QString folder = Dialogs::selectFolder(QString(), QString(), QStringLiteral("Auswählen"));
    if (folder.isEmpty())
        return;
    const QString path = QDir(folder).filePath(OtherDaysFile::fileName(gm::Jahr, withDates));
    // The name is the window's own: an existing file it did not write, or one changed since it
    // wrote it, is replaced only when the teacher says so.
    FileStamp written;
    for (const FileStamp& s : std::as_const(m_exported))
        if (s.isFile(path))
            written = s;
    QString text = OtherDaysFile::text(lines);
    const auto wrote = m_exportedText.constFind(path);
    // Without an earlier export to this path there is no common starting point, and the merge
    // below gives nullopt.
    const std::optional<QString> vorher
        = wrote != m_exportedText.constEnd() ? std::optional<QString>(*wrote) : std::nullopt;
    // over its own file changed since: "Beides behalten" writes the days changed here onto the
    // lines the other side changed
    const auto zusammen = [&](ListDiff::Vorrang v) -> std::optional<ListDiff::Zusammen> {
        // The file is read anew on each call, so the merge works with its content at that moment.
        // No earlier text, a failed read or undecodable bytes all give nullopt.
        bool ok = false;
        const QByteArray now = FileIO::readBytes(path, &ok);
        if (!vorher || !ok || Encodings::decodeList(now).refused())
            return std::nullopt;
        // A three-way merge: the text of the last export is the common base, the file as it is now
        // holds the other side's changes, and the new text holds those of this window.
        return ListDiff::textZusammen(ListDiff::textZeilen(*vorher), ListDiff::textZeilen(ListDiff::alsText(now)),
            ListDiff::textZeilen(text), v);
    };
    const std::optional<ListDiff::Wahl> wahl = ListDiff::wahlUeber(path, written, SaveCheck::Target::Named,
        [&] { return ListDiff::textAenderungen(vorher, path, text, true); },
        [&]() -> std::optional<QStringList> {
            // A trial merge with the window's side given precedence, to supply the text for
            // keeping both; nullopt says that no merge is possible.
            const auto z = zusammen(ListDiff::Vorrang::Fenster);
            return z ? std::optional<QStringList>(z->beide) : std::nullopt;
        });
    if (!wahl)
        return;
    if (wahl->antwort == ListDiff::Antwort::Beide) {
        // Merged again, now with the precedence the user chose. As the file is re-read it may have
        // become unreadable since the question; then nothing is written.
        const auto z = zusammen(wahl->vorrang);
        if (!z)
            return;
        text = OtherDaysFile::text(z->zeilen);
    }
    const FileIO::WriteResult r = FileIO::writeText(path, text, encoding);
    if (!r) {
        Dialogs::msgBox(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.")
                            .arg(QFileInfo(path).fileName()),
                        r.message);
        return;
    }
    // The old stamp goes before the new one is added, so each path has at most one. This comes
    // only after a successful write; a failed one leaves the earlier stamp and text in force for
    // the next comparison.
    m_exported.removeIf([&](const FileStamp& s) { return s.isFile(path); });
    m_exported << FileStamp::ofBytes(path, r.written);
    m_exportedText.insert(path, text);
}

void DatenKalender::AnderesLaden2_Action()
{
    const QString path = Dialogs::openFile(QString(), QString(), FileTypes::Text().filter());
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    // Looks for the ending anywhere in the name, so "Termine.docx" is turned away as well, and so
    // is "Termine.doc.txt".
    if (name.contains(QLatin1String(".rtf"), Qt::CaseInsensitive)
        || name.contains(QLatin1String(".doc"), Qt::CaseInsensitive)) {
        Dialogs::msgBox(QStringLiteral("Falsches Format. Es muss eine reine Textdatei sein."));
        return;
    }
    bool ok = false;
    const QByteArray bytes = FileIO::readBytes(path, &ok);
    if (!ok) {
        Dialogs::msgBox(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.").arg(name));
        return;
    }
    const PickedEncoding::Text read = PickedEncoding::decode(bytes, ui.PopCode->caption(), false);
    // Bytes that do not fit the chosen encoding end the import here, before anything reaches the
    // table.
    if (read.refused()) {
        Dialogs::msgBox(QStringLiteral("Die Datei \"%1\" ist keine Textdatei in der Codierung %2.")
                            .arg(name, ui.PopCode->caption()),
                        QStringLiteral("Es wurde nichts eingelesen."));
        return;
    }
    // Collects the entries without a valid date for the message below. They do not stop the
    // import: the remaining days are still entered.
    QStringList refused;
    const auto days
        = OtherDaysFile::withDates(OtherDaysFile::parse(read.text), &refused);
    if (!read.message(name, ui.PopCode->caption()).isEmpty())
        Dialogs::msgBox(read.message(name, ui.PopCode->caption()));
    if (!refused.isEmpty())
        Dialogs::msgBox(QStringLiteral("In der Datei \"%1\" stehen Termine ohne gültiges Datum; sie "
                                       "wurden nicht eingelesen:\n%2")
                            .arg(name, refused.join(u'\n')),
                        QStringLiteral("Ein Datum hat die Form TT.MM.JJJJ."));
    // All days go into the half-year now shown, whereas the export takes kind "A" entries from
    // both. The list is reloaded even after a failure, so it shows what the table really holds.
    CalendarTable::report(CalendarTable::importOtherDays(gm::TermineDB, m_hj, days));
    TermineUpdate();
}
