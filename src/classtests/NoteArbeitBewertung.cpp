// The class-test window's bridges to the assessment window: hand-over of tasks and student,
// and the import of the points from the assessment text files.
#include "classtests/NoteArbeit.h"

#include "classtests/Bewertung.h"
#include "classtests/Bewertungstext.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace gm = globalsModule;

void NoteArbeit::BewertTexte_Action()
{
    while (gm::AufgNamen.size() < NoteArbeitUi::Tasks)
        gm::AufgNamen.append(QString());
    while (gm::AufgPunkte.size() < NoteArbeitUi::Tasks)
        gm::AufgPunkte.append(0);
    for (int k = 0; k < NoteArbeitUi::Tasks; ++k) {
        gm::AufgNamen[k] = ui.S[k]->text();
        gm::AufgPunkte[k] = int(tk::Val(ui.pz[k]->text()));
    }
    // The student of the first selected row (its row tag), else the first student.
    gm::SchNummer = 1;
    for (int r = 0; r < ui.ListBox1->RowCount(); ++r)
        if (ui.ListBox1->selectionModel()
            && ui.ListBox1->selectionModel()->isRowSelected(r, QModelIndex())) {
            gm::SchNummer = std::max(1, studentRow(r));
            break;
        }
    // The assessment window comes only once this window has really gone.
    if (!close())
        return;
    forgetInstance(); // gone for good: the way back makes a new class-test window
    Bewertung* b = Bewertung::instance();
    b->show();
    b->raise();
    b->activateWindow();
}

void NoteArbeit::PushButton2_Action()
{
    ui.ListBox1->commitEdit();
    QString folder; // chosen for this import only
    for (int i = 1; i <= gm::KGroesse && i < gm::SchDat.size(); ++i) {
        const QString name = Bewertungstext::dateiName(gm::SchDat[i].value(1));
        if (name.isEmpty())
            continue;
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
        const Bewertungstext::Inhalt c = Bewertungstext::read(bytes);
        // The row that shows student i (its row tag).
        int row = -1;
        for (int r = 0; r < ui.ListBox1->RowCount(); ++r)
            if (studentRow(r) == i) {
                row = r;
                break;
            }
        if (row < 0)
            continue;
        for (int k = 0; k < c.zeilen; ++k) {
            QString points = c.punkte[k];
            points.replace(QLatin1Char(';'), QLatin1Char(' '));
            ui.ListBox1->setCell(row, k + 1, points);
        }
    }
    m_sicher = false;
}
