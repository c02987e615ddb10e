// The corner-value box of the class-test window: saving, loading and clearing the six corner
// values, and its help.
#include "classtests/NoteArbeit.h"

#include "app/FileTypes.h"
#include "classtests/EckwertDatei.h"
#include "controls/InfoWindow.h"
#include "core/FileStamp.h"
#include "core/ListDiff.h"
#include "core/ListFile.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace gm = globalsModule;

using ListFile::lineEnd;

QStringList NoteArbeit::eckwerte() const
{
    QStringList corners;
    for (const QLineEdit* e : ui.E)
        corners << e->text();
    return corners;
}

void NoteArbeit::BewSpeichern_Action()
{
    const QStringList shown = eckwerte();
    // Values as completed after the file was read are written as the file held them.
    const QStringList corners = m_eckenDatei.zuSchreiben(shown);
    const QString form = EckwertDatei::text(ui.lehrername->text(), corners, QStringLiteral("\n"));

    // The file saved last (else the course's list) proposes the name.
    const QString current = !m_zuletzt.isEmpty() ? m_zuletzt : QDir::fromNativeSeparators(gm::pfad);
    const QFileInfo ci(current);
    QString proposed, folder = ProgramFolder::path();
    if (!current.isEmpty()) {
        folder = ci.isDir() ? ci.absoluteFilePath() : ci.absolutePath();
        if (!ci.isDir())
            proposed = QStringLiteral("Bew-") + ci.fileName();
    }
    // the dialog asks nothing before an existing file is replaced: the check below asks over a
    // file this window did not read or write, none over its own
    const QString chosen = Dialogs::saveFile(
        QStringLiteral("Sichern Sie die Datei (Bew-...)"), proposed, folder, {}, false);
    if (chosen.isEmpty())
        return;
    const QFileInfo fi(chosen);
    // The file read is written as read but for the changed fields; another gets the form.
    const bool asRead = m_eckwerte.stamp().isFile(chosen);
    QByteArray bytes = asRead
        ? m_eckwerte.bytes(form)
        : EckwertDatei::text(ui.lehrername->text(), corners, m_eckwerte.lineEnd()).toUtf8();
    // A corner-value file changed since this window read or wrote it is not replaced unasked;
    // the question names what another window or program changed in it and by default keeps
    // both sides' changes.
    const std::optional<ListDiff::UeberBytes> u = EckwertDatei::ueberGeaendert(
        fi.absoluteFilePath(), m_eckwerte.stamp(), SaveCheck::Target::Named, m_eckwerte.gelesen(), bytes);
    if (!u)
        return;
    bytes = u->bytes;
    const bool zusammen = u->zusammen;
    m_zuletzt = fi.absoluteFilePath();
    if (fi.exists() && !fi.isDir() && !fi.isWritable()) {
        Dialogs::msgBox(QStringLiteral("Datei oder Ordner ist schreibgeschützt!"));
        return;
    }
    const FileIO::WriteResult w = FileIO::writeBytes(fi.absoluteFilePath(), bytes);
    if (!w) {
        Dialogs::msgBox(
            QStringLiteral("Die Datei konnte nicht gesichert werden. ") + w.kept(),
            w.message);
        return;
    }
    if (zusammen) {
        // the window shows the values as written, as a load of the file does
        const QStringList vorher = m_eckenListe.zuSchreiben(eckwerte());
        if (eckwerteAus(fi.absoluteFilePath(), bytes)) {
            CheckPruef();
            m_eckenDatei.gelesen(m_eckenDatei.gelesene(), eckwerte()); // as completed
            if (m_eckenListe.zuSchreiben(eckwerte()) != vorher)
                m_saved = false;
            return;
        }
    }
    m_eckwerte.geschrieben(fi.absoluteFilePath(), bytes, form);
    m_eckenDatei.gelesen(corners, shown);
}

void NoteArbeit::BewLaden_Action()
{
    const QString current = !m_zuletzt.isEmpty() ? m_zuletzt : QDir::fromNativeSeparators(gm::pfad);
    QString folder = ProgramFolder::path();
    if (!current.isEmpty()) {
        const QFileInfo ci(current);
        folder = ci.isDir() ? ci.absoluteFilePath() : ci.absolutePath();
    }
    const QString file = Dialogs::openFile(
        QStringLiteral("Wählen Sie eine Datei"), folder, FileTypes::Text().filter());
    if (file.isEmpty())
        return;
    // The corner values as the list's save writes them: other ones are unsaved (the switch to
    // points mode is so by itself).
    const QStringList vorher = m_eckenListe.zuSchreiben(eckwerte());
    if (!eckwerteLaden(file))
        return;
    ui.RadioPunkte->setChecked(true);
    CheckPruef();
    m_eckenDatei.gelesen(m_eckenDatei.gelesene(), eckwerte()); // as completed
    if (m_eckenListe.zuSchreiben(eckwerte()) != vorher)
        m_saved = false;
}

bool NoteArbeit::eckwerteLaden(const QString& file)
{
    bool ok = false;
    const QByteArray data = FileIO::readBytes(file, &ok);
    if (!ok) {
        Dialogs::msgBox(
            QStringLiteral("Die Datei kann nicht gelesen werden."), QDir::toNativeSeparators(file));
        return false;
    }
    return eckwerteAus(file, data);
}

bool NoteArbeit::eckwerteAus(const QString& file, const QByteArray& data)
{
    QStringList corners;
    QString note;
    const Encodings::ListSource from(QFileInfo(file).fileName(), Encodings::ListSource::Use::Saved,
        Encodings::ListText::Item::CornerValues);
    if (!EckwertDatei::lesen(data, corners, &note)) {
        Dialogs::msgBox(note.isEmpty()
                ? QStringLiteral("Liste kann nicht gelesen werden. Falsches Format.")
                : note);
        return false;
    }
    if (!note.isEmpty())
        Dialogs::msgBox(note);
    m_eckwerte.gelesen(QFileInfo(file).absoluteFilePath(), data,
        EckwertDatei::gelesenerText(data, QStringLiteral("\n")), {}, true);
    for (int k = 0; k < NoteArbeitUi::Corners; ++k)
        ui.E[k]->setText(corners.value(k));
    m_eckenDatei.gelesen(corners, eckwerte());
    return true;
}

void NoteArbeit::PushButton1_Action()
{
    // Unsaved only where the list's save now writes other corner values (completed ones of a
    // list without them are written empty, as cleared ones are).
    const QStringList vorher = m_eckenListe.zuSchreiben(eckwerte());
    for (QLineEdit* e : ui.E)
        e->clear();
    if (m_eckenListe.zuSchreiben(eckwerte()) != vorher)
        m_saved = false;
}

void NoteArbeit::InfoKomp12_MouseDown()
{
    const QString nl = lineEnd();
    InfoWindow::showText(nl
        + QStringLiteral("Sie können einzelne Eckwerte als %-Zahlen eingeben und die übrigen "
                         "vom Programm berechnen lassen. Das Programm setzt die Punktbereiche "
                         "für die fehlenden Noten ")
        + nl + QStringLiteral("passend zu den Vorgabewerten in gleichen Abständen.") + nl + nl
        + QStringLiteral("'-' löscht die Tabelle für eine Neueingabe, ein Klick auf "
                         "'Punktzahlen' übernimmt die Werte.")
        + nl + nl + QStringLiteral("Die %-Werte können gespeichert werden.") + nl + nl
        + QStringLiteral("Nachträgliche Änderungen erfordern natürlich eine Neuberechnung der "
                         "Schülernoten."));
}
