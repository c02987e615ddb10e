// The SEK I window's exchange: the clipboard both ways and the imports of half-year lists,
// exam lists and test lists into the grade table, with their help texts.
#include "reportgrades/NotenSEKI.h"

#include "reportgrades/GradeEntry.h"

#include "reportgrades/HalbjahrDatei.h"
#include "reportgrades/KursDatei.h"
#include "reportgrades/ReportRules.h"
#include "reportgrades/SekiEntry.h"
#include "reportgrades/SekiImport.h"
#include "reportgrades/SekiSave.h"
#include "reportgrades/SekiTable.h"
#include "reportgrades/StudienstDaten.h"

#include "controls/AutoButton.h"
#include "controls/InfoWindow.h"
#include "core/CourseMode.h"
#include "core/CourseLoad.h"
#include "core/ExamList.h"
#include "core/HalfYearList.h"
#include "core/ListFile.h"
#include "core/TestList.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

namespace gm = globalsModule;

namespace
{

// Shown when the chosen file's name is not one of an exam list; the file has not been opened by
// then.
const QString kFormat = QStringLiteral("Liste kann nicht gelesen werden. Falsches Format.");

} // namespace

// Wires the window's buttons to their handlers. Passing this as the context object of each lambda
// ends the connection when the window is destroyed, so a late signal cannot reach a deleted
// window.
void NotenSEKI::connectExchange()
{
    connect(ui.ClipExp, &AutoButton::Action, this, [this] { ClipExp_Action(); });
    connect(ui.ClipImp, &AutoButton::Action, this, [this] { ClipImp_Action(); });
    connect(ui.impor1, &QPushButton::clicked, this, [this] { impor1_Action(); });
    connect(ui.impor2, &QPushButton::clicked, this, [this] { impor2_Action(); });
    connect(ui.BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(ui.infoImportHj, &AutoButton::Action, this, [this] { infoImportHj_Action(); });
    connect(ui.infoImportArbeiten, &AutoButton::Action, this, [this] { infoImportArbeiten_Action(); });
    connect(ui.infoImportPruef, &AutoButton::Action, this, [this] { infoImportPruef_Action(); });
    connect(ui.Druck, &AutoButton::Action, this, [this] { Druck_Action(); });
    connect(ui.Vorschau, &AutoButton::Action, this, [this] { Vorschau_Action(); });
    connect(ui.PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

// Collects column 0 from the top down, so index i of the result is table row i. The test and exam
// imports look up their names in it and answer with row numbers, which hold only while no row is
// added, removed or moved in between. An empty table gives an empty list.
QStringList NotenSEKI::rowNames() const
{
    QStringList names;
    for (int r = 0; r < ui.Listb->rowCount(); ++r)
        names << ui.Listb->text(r, 0);
    return names;
}

// ---- clipboard ---------------------------------------------------------------------------

void NotenSEKI::clipb()
{
    // An edit still open is ended first, so that the text on the clipboard holds what was just
    // typed.
    ui.Listb->commitEdit();
    m_shown.kurs.ArtBerechn = -1;
    DatenUebernehmen();
    // Comes after DatenUebernehmen because the text is put together from m_shown.kurs as well as
    // from the table and its row tags.
    QGuiApplication::clipboard()->setText(
        SekiSave::clipboardText(m_shown.kurs, *ui.Listb, rowTags(), ListFile::lineEnd(), m_kopfBasis));
    gm::clip = true;
}

// The callbacks let the loader ask whether the window is saved, save it, and learn what is unsaved
// before another list takes its place. On false the handler leaves without touching the course
// shown.
void NotenSEKI::ClipImp_Action()
{
    // The stage code of header field 3 tells stage and mode; a list without one counts as SEK I.
    if (!KursDatei::ausZwischenablageLaden(ui.Listb, [this] { return sicher(); },
            [this] { return Sichern(); }, [this] { return ungesichert(); }, [](Kurs& k) { KursDatei::stufeAusKopfzeile(k, true); }))
        return;
    // With true the window counts as unsaved, since the list came from no file; a list without
    // students is the exception, as there is nothing in it to save.
    showReadList(true);
}

// ---- test list ---------------------------------------------------------------------------

void NotenSEKI::BevelButton1_Action()
{
    bool ticked[8];
    for (int i = 0; i < 8; ++i)
        ticked[i] = ui.Check[i]->isChecked();
    // The eight ticks are turned into one table column. Without a usable choice the import ends
    // here, before a list is asked for and before a cell is touched.
    const std::optional<int> col = SekiImport::testColumn(ticked);
    if (!col) {
        Dialogs::msgBox(QStringLiteral("Bitte die Spalte für die Klausur kennzeichnen."));
        return;
    }
    const std::optional<TestList::Content> list = KursDatei::klausurliste(m_shown.datei);
    if (!list)
        return;
    // An open edit must end before the loop: its text belongs in the former values read there, and
    // it must not be written over an imported grade afterwards.
    ui.Listb->commitEdit();
    QStringList refused;
    Namensgleich::Zuordnung gleich;
    // an imported grade takes the results away as a typed one does
    ReportRules rules = folgen();
    // Each entry names a row, a column and the text to put there. Grades that are not accepted and
    // findings on equal names are gathered on the way in refused and gleich, and are told after
    // the loop, when the table is complete.
    for (const SekiImport::Eintrag& e : SekiImport::testImport(*list, rowNames(), *col, mode(), &refused, &gleich)) {
        // The former text has to be read before setText, because the rules need it afterwards. If
        // a cell holds "8" and the list brings "10", before is "8", the cell becomes "10", and
        // eintragGeaendert gets row, column and "8".
        const QString before = ui.Listb->text(e.row, e.col);
        ui.Listb->setText(e.row, e.col, zeilenfeld(e.text));
        rules.eintragGeaendert(e.row, e.col, before);
    }
    m_saved = false;
    Namensgleich::melden(gleich);
    // Grades a typed entry would refuse are not taken; the cells keep what they held.
    if (!refused.isEmpty())
        Dialogs::msgBox(QStringLiteral("Ungültige Eingabe"),
            GradeEntry::refusedImportText(refused, SekiTable::captions().value(*col), mode()));
}

// ---- half-year list ----------------------------------------------------------------------

void NotenSEKI::impor1_Action()
{
    // An Hj of 2 selects the second half-year; any other value, 0 included, selects the first.
    const HalfYearImport::Ziel ziel = SekiImport::halbjahrZiel(m_shown.kurs.Hj == 2 ? 2 : 1);
    // the results the imported cells no longer give go
    const std::optional<QString> g = HalbjahrDatei::importieren(*ui.Listb, mode(), ziel, SekiImport::refusalText,
        {}, [this](int row, const QHash<int, QString>& vorher) { folgen().zeileGeaendert(row, vorher); });
    // A weighting that comes with the list goes into the gewicht field; without one the field
    // keeps its text.
    if (g)
        HalbjahrDatei::gewichtNehmen(*ui.gewicht, *g);
}

// ---- exam list ---------------------------------------------------------------------------

void NotenSEKI::impor2_Action()
{
    // Cancelling the dialog gives an empty name and ends the import with nothing changed. The
    // tests that follow run from cheap to costly: first the name, then the content, then the
    // table.
    const QString file = Dialogs::openFile(QStringLiteral("Wählen Sie die Datei mit den Prüfungsnoten"),
        KursDatei::importOrdner(gm::PfadPruefnoten, m_shown.datei));
    if (file.isEmpty())
        return;
    // Only the bare file name is tested, so the folders above it have no say.
    if (!ExamList::isExamListName(QFileInfo(file).fileName())) {
        Dialogs::msgBox(kFormat);
        return;
    }
    const ExamList::Lines l = ExamList::readLines(file);
    if (!l.ok) {
        if (!l.error.isEmpty()) // a damaged ".bin" was reported by the decipherer
            Dialogs::msgBox(l.error);
        return;
    }
    // A file without lines and one with a blank first line are turned away alike. isEmpty() has to
    // be asked first, because first() may not be called on an empty list.
    if (l.lines.isEmpty() || l.lines.first().trimmed().isEmpty()) {
        Dialogs::msgBox(QStringLiteral("Liste ist keine Prüfungsnotenliste"));
        return;
    }
    if (!l.notice.isEmpty()) // not UTF-8: read as Windows Latin 1
        Dialogs::msgBox(l.notice);
    // The exam column is part of the table only in courses with exams.
    if (ui.Listb->columnCount() < SekiTable::Cells) {
        // Cells is the column count with the exam column included. A table with fewer columns has
        // no cell for these grades, so the import stops before the first write.
        Dialogs::msgBox(QStringLiteral("Dieser Kurs hat keine Spalte für Prüfungsnoten."));
        return;
    }
    ui.Listb->commitEdit();
    QStringList refused;
    Namensgleich::Zuordnung gleich;
    ReportRules rules = folgen();
    // No ticks are needed as in the test import: the entries bring their column with them. Former
    // text, new text and the call to the rules follow in the same order as there, for the same
    // reason.
    for (const SekiImport::Eintrag& e : SekiImport::examImport(l.lines, rowNames(), mode(), &refused, &gleich)) {
        const QString before = ui.Listb->text(e.row, e.col);
        ui.Listb->setText(e.row, e.col, zeilenfeld(e.text));
        rules.eintragGeaendert(e.row, e.col, before);
    }
    // Set without regard to how many cells were written, so a list that matches no row leaves the
    // window unsaved too.
    m_saved = false;
    Namensgleich::melden(gleich);
    // Grades a typed entry would refuse are not taken; the cells keep what they held.
    if (!refused.isEmpty())
        Dialogs::msgBox(QStringLiteral("Ungültige Eingabe"),
            GradeEntry::refusedImportText(
                refused, SekiTable::captions().value(SekiImport::ExamColumn), GradeEntry::examKind(mode())));
}

// ---- help texts --------------------------------------------------------------------------

void NotenSEKI::infoImportHj_Action()
{
    const QString n = ListFile::lineEnd();
    InfoWindow::showText(n
        + QStringLiteral("Hier können die Noten importiert werden, die in der Halbjahresliste gesammelt wurden.")
        + n + n
        + QStringLiteral("Die dort als schriftlich gekennzeichneten Noten werden einzeln importiert und ")
        + QStringLiteral("es wird eine Gesamtnote aus den übrigen mündlichen Leistungen erzeugt, "
                         "entsprechend der angegebenen Gewichtung. "));
}

void NotenSEKI::infoImportArbeiten_Action()
{
    const QString n = ListFile::lineEnd();
    InfoWindow::showText(n + QStringLiteral("Notenimport") + n + n
        + QStringLiteral("Hier werden nur Noten der schriftlichen Arbeiten importiert, die mit "
                         "diesem Programm ausgewertet wurden."));
}

// Builds the text without showing it and depends on nothing but the school form handed in. For a
// Stadtteilschule a paragraph is added, saying that exam grades entered here are for information
// only.
QString NotenSEKI::infoImportPruefText(const QString& schulform)
{
    const QString n = ListFile::lineEnd();
    QString t = n + QStringLiteral("Prüfungsnotenimport") + n + n
        + QStringLiteral("Hier können Prüfungsnoten aus Prüfungslisten importiert werden, die mit "
                         "diesem Programm bearbeitet wurden.");
    if (CourseMode::stadtteilschule(schulform))
        t += n
            + QStringLiteral("Bitte beachten Sie, dass die hier eingetragenen Prüfungsnoten nicht in "
                             "das Zeugnisprogramm der SEK I übernommen werden, sondern nur Ihrer "
                             "Information dienen. Die Prüfungsnoten müssen über die Prüfungslisten "
                             "eingegeben werden.");
    return t;
}

// The school form is read at the click, so the text fits the course shown at that moment.
void NotenSEKI::infoImportPruef_Action() { InfoWindow::showText(infoImportPruefText(m_shown.kurs.Schulform)); }
