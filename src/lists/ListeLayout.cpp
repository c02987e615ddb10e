// The column-layout panel of the course-list window (count, equal widths, templates), the
// spreadsheet export and the two encoding menus.
#include "lists/Liste.h"
#include "lists/ListeVorlage.h"

#include "app/FileTypes.h"
#include "controls/ToggleSwitch.h"
#include "core/FileStamp.h"
#include "core/ListDiff.h"
#include "platform/ChoiceButton.h"
#include "platform/Dialogs.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"
#include "platform/TextFuncs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace
{

constexpr qint64 kLargestTemplate = 1 << 20; // a template is a few hundred bytes

} // namespace

// ---- free width and column count -----------------------------------------------------------

void Liste::Listenspaltenbreite()
{
    // The widths of the class, gap and name columns depend on the font size, so they are worked
    // out again from it. What remains goes to the label Sbreite, which gleich_Action later reads
    // back as the width to divide, and into the first width field, replacing what was typed there.
    const ListenDruck::NamensSpalten s = ListenDruck::namensSpalten(PrintSettings::FontSize);
    spalte[1] = s.klasse;
    spalte[9] = s.abstand;
    spalte[10] = s.name;
    const QString free = QString::number(ListenDruck::freieBreite(s, PrintSettings::RaLi));
    ui.Sbreite->setText(free);
    ui.Spaltebr[0]->setText(free);
}

// Puts the panel back to its first entry with one column in view. The blocker keeps the combo box
// from signalling the change, so the visibility is set by hand here and the texts of the hidden
// columns stay.
void Liste::spalten11_Open()
{
    {
        const QSignalBlocker b(ui.spalten11);
        ui.spalten11->setCurrentIndex(0);
    }
    ui.Spaltebr[0]->setVisible(true);
    ui.Ueberschr[0]->setVisible(true);
    for (int i = 1; i < 8; ++i) {
        ui.Spaltebr[i]->setVisible(false);
        ui.Ueberschr[i]->setVisible(false);
    }
}

void Liste::spalten11_Change()
{
    // An entry "3" shows fields 0 to 2 and empties 3 to 7; a text that reads as 0 hides and
    // empties all eight.
    const int n = tk::IVal(ui.spalten11->currentText());
    for (int i = 0; i < 8; ++i) {
        const bool shown = i < n;
        ui.Spaltebr[i]->setVisible(shown);
        ui.Ueberschr[i]->setVisible(shown);
        // Hidden fields are emptied because saving a template collects all eight columns, not just
        // those in view.
        if (!shown) {
            ui.Spaltebr[i]->clear();
            ui.Ueberschr[i]->clear();
        }
    }
}

// The button's caption is the state: "=" means the next press fills in equal widths, "-" means it
// clears them. A free width of 200 over 3 columns gives 67 in each.
void Liste::gleich_Action()
{
    if (ui.gleich->text() == QLatin1String("=")) {
        ui.gleich->setText(QStringLiteral("-"));
        // A count that reads as 0 never enters the loop, so the division is not reached with it;
        // the test against 8 keeps j inside the array.
        for (int j = 0; j <= tk::IVal(ui.spalten11->currentText()) - 1 && j < 8; ++j) {
            const double free = tk::Val(ui.Sbreite->text());
            const double n = tk::Val(ui.spalten11->currentText());
            ui.Spaltebr[j]->setText(QString::number(tk::RoundHalfAway(free / n)));
        }
    } else {
        ui.gleich->setText(QStringLiteral("="));
        for (QLineEdit* e : ui.Spaltebr)
            e->clear();
    }
}

// ---- templates -----------------------------------------------------------------------------

void Liste::BevelButton2_Action()
{
    // The order is folder, file name, permission to write, then the text; cancelling the dialog or
    // refusing the permission ends it with no template written.
    const QString folder = ListeVorlage::ordner();
    // the dialog opens all the same, so the template can go elsewhere
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        Dialogs::msgBox(QStringLiteral("Der Ordner \"%1\" für die Listenvorlagen konnte nicht "
                                       "angelegt werden.").arg(QDir::toNativeSeparators(folder)),
            QStringLiteral("Bitte wählen Sie im folgenden Dialog einen anderen Ordner."));
    QString path = Dialogs::saveFile(
        QStringLiteral("Vorlage speichern"), QStringLiteral("Liste.txt"), folder);
    if (path.isEmpty())
        return;
    // the dialog asked about the name chosen, not about one the window completes
    const bool completed = !QFileInfo(path).fileName().contains(u'.');
    // Any dot in the name counts as an extension: "Kurs5" becomes "Kurs5.txt", while "Kurs.5"
    // stays as chosen.
    if (completed)
        path += QStringLiteral(".txt");
    // the window read no template from there: a file the dialog did not ask about is asked for
    if (!ListDiff::mayWrite(path, FileStamp(), completed ? SaveCheck::Target::Named : SaveCheck::Target::Chosen,
            [] { return QStringList(); }))
        return;
    ListeVorlage::Vorlage v;
    v.ueberschrift = ui.Ueberschrift->text();
    v.anzahl = ui.spalten11->currentText();
    // Hidden columns are collected too, so width i and title i of the template belong to the same
    // column.
    for (int i = 0; i < 8; ++i) {
        v.breiten << ui.Spaltebr[i]->text();
        v.titel << ui.Ueberschr[i]->text();
    }
    v.zeilenabstand = Drucken::ZA;
    const FileIO::WriteResult r = FileIO::writeText(path, ListeVorlage::text(v));
    if (!r)
        Dialogs::msgBox(QStringLiteral("Die Vorlage konnte nicht gespeichert werden."), r.message);
}

void Liste::BevelButton1_Action()
{
    const QString path = Dialogs::openFile(QStringLiteral("Wählen Sie eine Listenvorlage"),
        ListeVorlage::ordner(), FileTypes::Text().filter());
    if (path.isEmpty())
        return;
    // The result can be dropped because ladeVorlage has already told the user about a failure.
    ladeVorlage(path);
}

// Size, reading and parsing are all checked before the first control is changed, so a false result
// leaves the panel as it was.
bool Liste::ladeVorlage(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // The size is tested before reading, so a huge file picked by mistake is not pulled into
    // memory. Exactly 1048576 bytes still passes.
    if (QFileInfo(path).size() > kLargestTemplate) {
        Dialogs::msgBox(ListeVorlage::refusedText(), shown);
        return false;
    }
    bool ok = false;
    const QByteArray bytes = FileIO::readBytes(path, &ok);
    if (!ok) {
        Dialogs::msgBox(QStringLiteral("Die Vorlage konnte nicht gelesen werden."), shown);
        return false;
    }
    QString note;
    // loading a template writes nothing back
    const Encodings::ListSource from(QFileInfo(path).fileName(), Encodings::ListSource::Use::ReadOnly,
        Encodings::ListText::Item::Template);
    const std::optional<ListeVorlage::Vorlage> v = ListeVorlage::lies(bytes, &note);
    if (!v) {
        Dialogs::msgBox(ListeVorlage::refusedText(), shown);
        return false;
    }
    // A file that was accepted can still bring a message from the decoder; it is shown and loading
    // goes on.
    if (!note.isEmpty())
        Dialogs::msgBox(note, shown);
    ui.Ueberschrift->setText(v->ueberschrift);
    // The count has to come before the texts, since changing it empties the columns it hides. A
    // count outside 1 to 8 gives index -1, which leaves the combo box without a selection.
    ui.spalten11->setCurrentIndex(v->anzahlIndex()); // shows and hides the columns at once
    for (int j = 0; j < 8; ++j) {
        ui.Spaltebr[j]->setText(v->breiten.value(j));
        ui.Ueberschr[j]->setText(v->titel.value(j));
    }
    return true;
}

// ---- export --------------------------------------------------------------------------------

void Liste::PushButton3_Action()
{
    if (SchVorwahl())
        ListeExport();
}

void Liste::ListeExport()
{
    const QString folder = Dialogs::selectFolder(QString(), QString(), QStringLiteral("Auswählen"));
    if (folder.isEmpty())
        return;
    QList<ExportDatei::Zeile> rows;
    for (int r = 0; r < ui.Listbox2->RowCount(); ++r) {
        if (!ui.Listbox2->isRowSelected(r))
            continue;
        // A list row is not an index into SchDat, so it is translated first. If the result lies
        // outside the data, the student is still exported, with an empty class field.
        const int i = schuelerZeile(r);
        const QString field = i >= 0 && i < m_shown.kurs.SchDat.size()
            ? m_shown.kurs.SchDat[i].value(2)
            : QString();
        const ExportDatei::KlasseTutor kt = ExportDatei::klasseTutor(field);
        // These members end up holding the values of the last selected row; the export does not
        // use them but splits the field again for each line.
        Klas = kt.klasse;
        Tutor = kt.tutor;
        rows.append({ ui.Listbox2->Cell(r, 0), field });
    }
    ExportDatei::Extra ex = ExportDatei::Extra::Keine;
    if (ui.mitKlass[1]->Value())
        ex = ExportDatei::Extra::Klasse;
    else if (ui.mitKlass[2]->Value())
        ex = ExportDatei::Extra::Tutor;

    const QString name = ExportDatei::dateiName(m_shown.kurs.KursNam);
    const QString path = QDir(folder).filePath(name);
    // exists() follows links and reports false for one whose target is gone, so links are tested
    // separately; otherwise writing could create a file at the link's target.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        Dialogs::msgBox(QStringLiteral("Die Datei „%1“ gibt es in diesem Ordner schon. Sie wird "
                                       "nicht ersetzt.")
                            .arg(name),
            QDir::toNativeSeparators(folder));
        return;
    }
    // The same encoding goes to text() and to writeText, so the characters replaced by "?" are
    // those the written file could not hold.
    const QString encoding = ExportDatei::encoding(ui.PopCode1->caption());
    QStringList inexact;
    const FileIO::WriteResult r
        = FileIO::writeText(path, ExportDatei::text(rows, ex, encoding, &inexact), encoding);
    if (!r)
        Dialogs::msgBox(
            QStringLiteral("Die Exportdatei konnte nicht geschrieben werden."), r.message);
    else if (!inexact.isEmpty())
        Dialogs::msgBox(QStringLiteral("Nicht alle Namen konnten genau geschrieben werden: %1")
                            .arg(inexact.join(QStringLiteral("; "))),
            QStringLiteral("Buchstaben, die die Kodierung „%1“ nicht kennt, stehen in der Datei "
                           "als „?“.")
                .arg(ui.PopCode1->caption()));
}

// ---- encoding menus ------------------------------------------------------------------------

void Liste::PopCode_Open()
{
    // Emptying the menu first keeps the entries from doubling when this runs again.
    ui.PopCode->clearItems();
    for (const char* item : { "UTF-8", "WindowsLatin2", "MacRoman" })
        ui.PopCode->addItem(QString::fromLatin1(item));
    ui.PopCode->setCaption(ui.PopCode->itemText(0));
}

void Liste::PopCode_Action(int index)
{
    ui.PopCode->setCaption(ui.PopCode->itemText(index));
}

void Liste::PopCode1_Open()
{
    ui.PopCode1->clearItems();
    for (const char* item : { "Windows", "Mac" })
        ui.PopCode1->addItem(QString::fromLatin1(item));
    // The caption is the stored choice: ListeExport derives the encoding from it, so the first
    // entry is the default.
    ui.PopCode1->setCaption(ui.PopCode1->itemText(0));
}

void Liste::PopCode1_Action(int index)
{
    ui.PopCode1->setCaption(ui.PopCode1->itemText(index));
}
