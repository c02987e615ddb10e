// The SEK I window: saving the course list file with the grades, loading another, closing.
#include "reportgrades/NotenSEKI.h"

#include "reportgrades/KursDatei.h"
#include "reportgrades/SekiSave.h"

#include "app/App.h"
#include "app/AutoButton.h"
#include "core/ListFile.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gm = globalsModule;

void NotenSEKI::export_Action() { Sichern(); }

bool NotenSEKI::Sichern()
{
    ui.Listb->commitEdit();
    DatenUebernehmen();
    const bool enc = ui.verschlu->isChecked();

    QString proposed;
    QString folder;
    if (!m_datei.isEmpty()) {
        const QFileInfo fi(m_datei);
        proposed = fi.fileName();
        gm::FileNameKorrekt(proposed, enc);
        folder = fi.absolutePath();
    } else if (m_hasCourse && m_kurs.StufeKurz.isEmpty()) {
        // A list from the clipboard has no file yet: the teacher's abbreviation is unknown.
        proposed = m_kurs.StufeKurz + QString::number(m_kurs.Hj) + QStringLiteral("-") + m_kurs.KuA
            + QStringLiteral(" ") + gm::HoleFachkuerzel(m_kurs.Fachnam) + QStringLiteral(" ")
            + m_kurs.KursNr + QStringLiteral(" (??).bin");
        Dialogs::msgBox(QStringLiteral("Bitte ersetzen Sie beim Sichern '??' in der Klammer durch "
                                       "das Lehrerkürzel und prüfen Sie das Fachkürzel."));
        folder = gm::PfadNoten.isEmpty() ? ProgramFolder::path() : QDir::fromNativeSeparators(gm::PfadNoten);
    } else {
        folder = ProgramFolder::path();
    }
    proposed = FileIO::sanitizeFileName(proposed);
    const QString chosen = Dialogs::saveFile(QStringLiteral("Sichern Sie die Datei"), proposed, folder);
    if (chosen.isEmpty())
        return false;
    const QFileInfo ci(chosen);
    QString name = ci.fileName();
    gm::FileNameKorrekt(name, enc);
    const QString target = ci.absolutePath() + QStringLiteral("/") + name;
    const QFileInfo ti(target);
    if (ti.exists() && (ti.isDir() || !ti.isWritable())) {
        Dialogs::msgBox(QStringLiteral("Datei oder Ordner ist schreibgeschützt!"));
        return false;
    }
    // A list that looked cut off when it was read is not replaced unasked.
    if (m_kurs.looksIncomplete && !m_datei.isEmpty() && QFileInfo(target) == QFileInfo(m_datei)) {
        const QString a = Dialogs::ask(
            QStringLiteral("Die Kursliste sah beim Laden unvollständig aus. Wollen Sie die Datei "
                           "trotzdem ersetzen?"),
            QStringLiteral("Schüler, die in der Datei fehlten, fehlen dann auch in der gesicherten "
                           "Liste."),
            { QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen") }, 1, 1);
        if (a != QLatin1String("Ersetzen"))
            return false;
    }

    const QString text = SekiSave::text(m_kurs, *ui.Listb, rowTags(), enc, ListFile::lineEnd());
    const FileIO::WriteResult r
        = enc ? gm::verschluesseln(text, target) : FileIO::writeText(target, text, QStringLiteral("UTF-8"));
    if (!r) {
        Dialogs::msgBox(QStringLiteral("Die Kursliste konnte nicht gesichert werden. Die bisherige "
                                       "Datei ist unverändert."),
            r.message);
        return false;
    }
    if (enc) {
        // The plain twin goes only now that the enciphered list is written.
        const QString plain = target.left(target.size() - 4) + QStringLiteral(".txt");
        if (QFileInfo(plain).isFile() && App::ConfirmDelete1())
            QFile::remove(plain);
    }
    m_datei = target;
    m_kurs.KopfzeileGelesen = SekiSave::kopfzeile(m_kurs);
    m_kurs.looksIncomplete = false;
    if (m_ownsCurrent)
        KursDatei::alsAktuell(target, ci.absolutePath(), name);
    m_sicher = true;
    return true;
}

void NotenSEKI::Import_Action()
{
    if (!KursDatei::neuLaden(m_sicher))
        return;
    gm::clipIn = false;
    m_hasCourse = false;
    Schulform1();
    if (!gm::SEKI)
        Dialogs::msgBox(QStringLiteral("Die Liste ist nicht für die Sekundarstufe I vorgesehen."));
    ui.verschlu->setChecked(gm::verschluesselt);
    takeCourse();
    Dateneintrag(); // a list without students empties the table
    ui.Import->setEnabled(true);
    m_sicher = true;
}

// ---- closing ------------------------------------------------------------------------------

bool NotenSEKI::saveCheck()
{
    ui.Listb->commitEdit();
    return App::mayClose(m_sicher, [this] { return Sichern(); });
}

void NotenSEKI::closeEvent(QCloseEvent* e)
{
    if (saveCheck())
        e->accept();
    else
        e->ignore();
}

void NotenSEKI::Ausgang1_Action() { close(); }
