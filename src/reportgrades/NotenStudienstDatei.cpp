// The Studienstufe window's exchange: saving the course list, the clipboard both ways, the
// class-test import and the half-year list import.
#include "reportgrades/NotenStudienst.h"

#include "reportgrades/KursDatei.h"
#include "reportgrades/StudienstDaten.h"

#include "app/App.h"
#include "app/AutoButton.h"
#include "core/HalfYearList.h"
#include "core/ListFile.h"
#include "core/TestList.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace gm = globalsModule;

namespace
{
const QString kFormat = QString::fromUtf8("Liste kann nicht gelesen werden. Falsches Format.");
} // namespace

// ---- saving ------------------------------------------------------------------------------

bool NotenStudienst::Sichern()
{
    DatenUebernehmen();
    Kurs& k = m_kurs;
    const bool enciphered = gm::verschluesselt;
    QString name = m_path.isEmpty() ? QString() : QFileInfo(m_path).fileName();
    if (m_clipIn) {
        name = k.StufeKurz + QString::number(k.Hj) + u'-' + k.KuA + u' '
            + gm::HoleFachkuerzel(k.Fachnam) + u' ' + k.KursNr + QStringLiteral(" (\?\?).bin");
        Dialogs::msgBox(QString::fromUtf8("Bitte ersetzen Sie beim Sichern '??' in der Klammer "
                                          "durch das Lehrerkürzel und prüfen Sie das Fachkürzel."));
    }
    QString folder;
    QString proposed;
    if (!m_path.isEmpty() || !gm::pfad.isEmpty()) {
        proposed = name;
        if (!proposed.isEmpty())
            gm::FileNameKorrekt(proposed, enciphered);
        folder = QFileInfo(m_path.isEmpty() ? gm::pfad : m_path).absolutePath();
    } else {
        folder = ProgramFolder::path();
    }
    const QString chosen = Dialogs::saveFile(
        QStringLiteral("Sichern Sie die Datei"), FileIO::sanitizeFileName(proposed), folder);
    if (chosen.isEmpty())
        return false;
    const QFileInfo fi(chosen);
    QString fileName = fi.fileName();
    gm::FileNameKorrekt(fileName, enciphered);
    const QString target = QDir(fi.absolutePath()).filePath(fileName);
    const QFileInfo ti(target);
    if (ti.exists() && (!ti.isWritable() || ti.isDir())) {
        Dialogs::msgBox(QString::fromUtf8("Datei oder Ordner ist schreibgeschützt!"));
        return false;
    }
    // A list that looked cut off when it was read is not replaced unasked.
    if (k.looksIncomplete && !m_path.isEmpty() && QFileInfo(target) == QFileInfo(m_path)) {
        const QString a = Dialogs::ask(
            QString::fromUtf8("Die Kursliste sah beim Laden unvollständig aus. Wollen Sie die "
                              "Datei trotzdem ersetzen?"),
            QString::fromUtf8("Schüler, die in der Datei fehlten, fehlen dann auch in der "
                              "gesicherten Liste."),
            { QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen") }, 1, 1);
        if (a != QLatin1String("Ersetzen"))
            return false;
    }
    const QString text = StudienstDaten::saveText(k, m_tabelle, m_rows, enciphered, ListFile::lineEnd());
    if (!writeList(target, text, enciphered))
        return false;
    gm::NotendateiName = fileName;
    gm::pfad = target;
    gm::Ordner = fi.absolutePath();
    m_path = target;
    k.looksIncomplete = false;
    m_sicher = true;
    return true;
}

bool NotenStudienst::writeList(const QString& target, const QString& text, bool enciphered)
{
    FileIO::WriteResult r;
    QString twin;
    if (enciphered) {
        twin = target.left(target.size() - 4) + QStringLiteral(".txt");
        if (!QFileInfo(twin).isFile() || !App::ConfirmDelete1())
            twin.clear();
        r = gm::verschluesseln(text, target);
    } else {
        r = FileIO::writeText(target, text, QStringLiteral("UTF-8"));
    }
    if (!r) {
        Dialogs::msgBox(QString::fromUtf8("Die Kursliste konnte nicht gesichert werden. Die "
                                          "bisherige Datei ist unverändert."),
            r.message);
        return false;
    }
    // The plain twin goes only after the enciphered list is written.
    if (!twin.isEmpty())
        QFile::remove(twin);
    return true;
}

// ---- clipboard ---------------------------------------------------------------------------

void NotenStudienst::clipb()
{
    m_kurs.ArtBerechn = -1;
    DatenUebernehmen();
    QApplication::clipboard()->setText(
        StudienstDaten::clipText(m_kurs, m_tabelle, m_rows, ListFile::lineEnd()));
    gm::clip = true;
}

void NotenStudienst::ClipImp_Action()
{
    const QString a = Dialogs::ask(
        QStringLiteral("Wollen Sie eine Liste aus dem Clipboard laden?"),
        QString::fromUtf8("Wenn Sie gerade an einer Liste arbeiten, wird diese überschrieben."),
        { QStringLiteral("Laden"), QStringLiteral("Abbruch") }, 0, 1);
    if (a != QLatin1String("Laden"))
        return;
    if (!gm::LeseDatenClip(QStringLiteral("UTF-8"), QString()))
        return;
    takeLoadedCourse();
    m_path.clear();
    // A text without students empties the window: nothing of the course before stays.
    Dateneintrag();
    ui.Import->setEnabled(true);
    m_sicher = false;
    m_clipIn = true;
    gm::clipIn = true;
}

// ---- class-test import -------------------------------------------------------------------

void NotenStudienst::BevelButton1_Action()
{
    int target = 0;
    for (int i = 0; i < 4; ++i)
        if (ui.Check[i]->isChecked())
            target = i + 1;
    if (target == 0) {
        Dialogs::msgBox(QString::fromUtf8("Bitte die Spalte für die Klausur kennzeichnen."));
        return;
    }
    const QString start
        = m_path.isEmpty() ? ProgramFolder::path() : QFileInfo(m_path).absolutePath();
    const std::optional<TestList::Content> list = KursDatei::klausurliste(start);
    if (!list)
        return;
    ui.Listb->commitEdit();
    QStringList names;
    for (int r = 0; r < ui.Listb->RowCount(); ++r)
        names << ui.Listb->Cell(r, 0);
    for (const StudienstDaten::Eintrag& e : StudienstDaten::testImport(*list, names, target + 4))
        m_tabelle.setText(e.row, e.col, zeilenfeld(e.text));
    m_sicher = false;
}

// ---- half-year list import ---------------------------------------------------------------

void NotenStudienst::impor1_Action()
{
    const QString start = gm::PfadHj.isEmpty() ? ProgramFolder::path()
                                               : QDir::fromNativeSeparators(gm::PfadHj);
    const QString file = Dialogs::openFile(
        QString::fromUtf8("Wählen Sie die Datei mit den Halbjahresnoten"), start);
    if (file.isEmpty())
        return;
    bool ok = false;
    const QByteArray data = FileIO::readBytes(file, &ok);
    HalfYearList::Content list;
    const HalfYearList::Refusal refusal
        = ok ? HalfYearList::read(data, list) : HalfYearList::Refusal::Format;
    if (!ok || refusal != HalfYearList::Refusal::None) {
        Dialogs::msgBox(ok ? HalfYearList::refusalText(refusal) : kFormat);
        return;
    }
    ui.Listb->commitEdit();
    QStringList names;
    for (int r = 0; r < ui.Listb->RowCount(); ++r)
        names << ui.Listb->Cell(r, 0);
    const StudienstDaten::Halbjahr h = StudienstDaten::halbjahrImport(list, names);
    const QString a = Dialogs::ask(QStringLiteral("Wollen Sie die Halbjahresnoten wirklich laden?"),
        QString::fromUtf8("Die Noten der Liste werden überschrieben."),
        { QStringLiteral("Laden"), QStringLiteral("Abbruch") }, 0, 1);
    if (a != QLatin1String("Laden"))
        return;
    if (h.refusal != StudienstDaten::Halbjahr::Refusal::None) {
        Dialogs::msgBox(StudienstDaten::refusalText(h.refusal));
        return;
    }
    ui.gewicht->setText(h.gewicht);
    for (const StudienstDaten::Eintrag& e : h.cells)
        m_tabelle.setText(e.row, e.col, zeilenfeld(e.text));
    for (const StudienstDaten::Halbjahr::Schr& s : h.schr) {
        const int line = s.row < m_rows.size() ? m_rows[s.row] : -1;
        if (line < 1 || line >= m_kurs.SchDat.size())
            continue;
        QStringList& l = m_kurs.SchDat[line];
        while (l.size() <= s.n + 6)
            l << QString();
        l[s.n + 6] = zeilenfeld(s.text);
    }
    m_sicher = false;
}
