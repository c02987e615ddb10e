// The class-test window's bridges to the assessment window: hand-over of tasks and student,
// and the import of the points from the assessment text files.
#include "classtests/NoteArbeit.h"
#include "classtests/NotenRechnung.h"

#include "classtests/Bewertung.h"
#include "classtests/Bewertungstext.h"
#include "core/ValueKinds.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>

namespace gm = globalsModule;
namespace Spalte = NotenRechnung::Spalte;

void NoteArbeit::BewertTexte_Action()
{
    BewertungAuftrag auftrag;
    for (int k = 0; k < NoteArbeitUi::Tasks && k < BewertungUi::Rows; ++k) {
        auftrag.aufgaben[k] = ui.S[k]->text();
        auftrag.maxima[k] = tk::ToInt(ValueKinds::hoechstpunkte(ui.pz[k]->text()).value_or(0));
    }
    // The student of the first selected row (its row tag), else the first student.
    for (int r = 0; r < ui.ListBox1->RowCount(); ++r)
        if (ui.ListBox1->selectionModel()
            && ui.ListBox1->selectionModel()->isRowSelected(r, QModelIndex())) {
            auftrag.nummer = std::max(1, studentRow(r));
            break;
        }
    // The assessment window steps through this window's students.
    for (int i = 1; i <= m_shown.kurs.KGroesse && i < m_shown.kurs.SchDat.size(); ++i)
        auftrag.schueler << m_shown.kurs.SchDat[i].value(1);
    // The assessment window comes only once this window has really gone.
    if (!close())
        return;
    forgetInstance(); // gone for good: the way back makes a new class-test window
    Bewertung* b = Bewertung::instanceWith(auftrag);
    b->show();
    b->raise();
    b->activateWindow();
}

void NoteArbeit::PushButton2_Action()
{
    ui.ListBox1->commitEdit();
    Grid* t = ui.ListBox1;
    QString folder; // chosen for this import only
    bool told = false; // the encoding message comes once per import
    QStringList students { QString() }; // element row + 1: the student of the row
    for (int row = 0; row < t->RowCount(); ++row)
        students << t->Cell(row, Spalte::Name);
    const bool points = ui.RadioPunkte->isChecked();
    bool taken = false; // a cell got a value from a file
    // Each row's file is named for the student the row shows.
    for (int row = 0; row < t->RowCount(); ++row) {
        const QString name = Bewertungstext::dateiName(t->Cell(row, Spalte::Name));
        if (name.isEmpty())
            continue;
        // Two students never share one file: neither row takes anything from it.
        const QStringList sharing = Bewertungstext::teilenDatei(students, row + 1);
        if (!sharing.isEmpty()) {
            Dialogs::msgBox(Bewertungstext::geteilteDateiText(t->Cell(row, Spalte::Name), sharing),
                Bewertungstext::geteilteDateiHinweis());
            continue;
        }
        QString dir = folder;
        if (dir.isEmpty()) {
            QString start = QFileInfo(ProgramFolder::path()).absolutePath();
            const QFileInfo list(QDir::fromNativeSeparators(gm::pfad));
            if (!gm::pfad.isEmpty() && list.exists())
                start = list.isDir() ? list.absoluteFilePath() : list.absolutePath();
            folder = Dialogs::selectFolder(QStringLiteral("Wählen Sie den Ordner für die Bewertungstexte"),
                start, QStringLiteral("Auswählen"));
            dir = folder.isEmpty() ? ProgramFolder::path() : folder;
        }
        const QString path = QDir(dir).filePath(name);
        if (!QFileInfo(path).isFile())
            continue;
        bool ok = false;
        const QByteArray bytes = FileIO::readBytes(path, &ok);
        if (!ok) {
            Dialogs::msgBox(QStringLiteral("Der Bewertungstext kann nicht gelesen werden."),
                QDir::toNativeSeparators(path));
            continue;
        }
        // the points are taken into the table; the text file is not written
        const Encodings::ListSource from(QFileInfo(path).fileName(),
            Encodings::ListSource::Use::ReadOnly, Encodings::ListText::Item::Assessment);
        const Bewertungstext::Inhalt c = Bewertungstext::read(bytes);
        if (!c.hinweis.isEmpty() && (!told || c.abgelehnt)) {
            told = told || !c.abgelehnt;
            Dialogs::msgBox(c.hinweis, QDir::toNativeSeparators(path));
        }
        // An empty points line brings nothing: the cell keeps what was typed. A value goes in
        // only as the column's kind, as typed ones do; the rest is named, not taken.
        QStringList notTaken;
        bool rowTaken = false;
        for (int k = 0; k < c.zeilen; ++k) {
            QString value = c.punkte[k];
            value.replace(QLatin1Char(';'), QLatin1Char(' '));
            if (value.trimmed().isEmpty())
                continue;
            if (!NotenRechnung::aufgabenZelle(value, ui.pz[k]->text(), points, mode())) {
                notTaken << NotenRechnung::aufgabenHinweis(t->Cell(row, Spalte::Name),
                    Spalte::aufgabe(k), value, ui.pz[k]->text(), points, mode());
                continue;
            }
            if (t->Cell(row, Spalte::aufgabe(k)) != value) {
                t->setCell(row, Spalte::aufgabe(k), value);
                taken = rowTaken = true;
            }
        }
        if (rowTaken)
            ergebnisDerZeile(row);
        if (!notTaken.isEmpty())
            Dialogs::msgBox(QStringLiteral("Bitte die Bewertungspunkte bei ")
                    + t->Cell(row, Spalte::Name)
                    + QStringLiteral(" kontrollieren - ungültige Eingaben."),
                notTaken.join(QLatin1Char('\n')));
    }
    if (taken)
        m_saved = false;
}
