// The written-Abitur window's exam list: reading it into the grade table, the load command and
// the save.
#include "exams/NotenschrAbitur.h"

#include "exams/ExamSave.h"

#include "controls/AutoButton.h"
#include "app/FileTypes.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/Encodings.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace gm = globalsModule;

bool NotenschrAbitur::Datenlesen(const QString& file, const std::optional<QByteArray>& written)
{
    AbiturListe liste;
    bool enciphered = false;
    QString why;
    // a refused file changes nothing of the window
    if (!AbiturListe::lies(file, written ? ExamList::linesOf(file, *written) : ExamList::readLines(file), liste,
            &enciphered, &why)) {
        if (!why.isEmpty())
            Dialogs::msgBox(QStringLiteral("Die Liste wurde nicht gelesen."), why);
        return false;
    }
    if (!liste.notice.isEmpty())
        Dialogs::msgBox(liste.notice);
    if (liste.unvollstaendig)
        ExamSave::tellCutOff(file);
    AbiturGrid* g = ui.Listb;
    g->commitEdit();
    z.liste = liste;
    m_pfad = QFileInfo(file).absoluteFilePath();
    ui.lehrername->setText(liste.kopf[3]);
    ui.Kursname->setText(liste.kursnameLabel());
    ui.Schulname->setText(liste.kopf[8]);
    g->DeleteAllRows();
    for (int r = 0; r < liste.schueler.size(); ++r) {
        const AbiturSchueler& s = liste.schueler[r];
        const int row = g->AddRow(s.name);
        g->setRowTag(row, r);
        g->setCellType(row, ColA, Grid::TypeCheckbox);
        for (int c = 2; c <= ColAufg; ++c)
            g->setCell(row, c, s.zellen[c]);
        g->setAbzug(row, s.abzug);
    }
    ui.verschlu->setChecked(enciphered);
    setSaved(true);
    ui.Rectangle1->show();
    ui.InfoKomp1->setVisible(tk::SameText(liste.fachKurz(), QStringLiteral("Mat")));

    // the list's task: that of the first pupil who names one. A list naming none, or only a
    // task the task file lacks, leaves the choice empty: a task chosen for the list before is
    // no task of this list's pupils, and a save writes a task only where this list named it or
    // the teacher ticks it.
    int naming = -1;
    for (int r = 0; r < liste.schueler.size() && naming < 0; ++r)
        if (!liste.schueler[r].aufgabe().isEmpty())
            naming = r;
    const QString listTask = naming < 0 ? QString() : liste.schueler[naming].aufgabe();
    const int choice = std::max(listTask.isEmpty() ? 0 : aufgabeIndex(listTask), 0);
    // the tick says who wrote the list's task; a pupil naming none keeps none (absent), so the
    // list reads back as saved. Without a chosen task nobody is ticked.
    m_vorHaken.clear();
    m_genommen.clear();
    m_liestListe = true;
    if (ui.PopupMenu3->currentIndex() == choice)
        PopupMenu3_Change();
    else
        ui.PopupMenu3->setCurrentIndex(choice);
    m_liestListe = false;
    return true;
}

void NotenschrAbitur::LadeListe()
{
    if (!ExamSave::mayReload(ui.Listb, [this] { return sicher(); }, [this] { return Sichern(); },
            [this] { return ungesichert(); }))
        return;
    const QString folder
        = m_pfad.isEmpty() ? ProgramFolder::path() : QFileInfo(m_pfad).absolutePath();
    const QString file = Dialogs::openFile(
        QStringLiteral("Wählen Sie eine Prüfungsliste"), folder, FileTypes::Text().filter());
    if (file.isEmpty())
        return;
    const QString name = QFileInfo(file).fileName();
    if (name.contains(QStringLiteral(".rtf"), Qt::CaseInsensitive)
        || name.contains(QStringLiteral(".doc"), Qt::CaseInsensitive)) {
        Dialogs::msgBox(QStringLiteral("Falsches Format. Es muss eine reine Textdatei sein."));
        return;
    }
    if (!name.startsWith(QStringLiteral("schr"), Qt::CaseInsensitive))
        Dialogs::msgBox(QStringLiteral("Es handelt sich nicht um eine Prüfungsliste. Lassen Sie "
                                       "sich bitte von der Abteilungsleitung eine korrekte Liste "
                                       "geben."));
    if (!Datenlesen(file))
        Dialogs::msgBox(QStringLiteral("Fehler ???"));
}

bool NotenschrAbitur::Sichern()
{
    AbiturGrid* g = ui.Listb;
    g->commitEdit();
    // the window's own list, whatever another window opened since
    const QString proposed = m_pfad.isEmpty() ? QString() : QFileInfo(m_pfad).fileName();
    const QString folder
        = m_pfad.isEmpty() ? ProgramFolder::path() : QFileInfo(m_pfad).absolutePath();
    // the program asks its own question before an existing file is replaced (mayWrite), none
    // over the list this window read unchanged
    const QString chosen = Dialogs::saveFile(
        QStringLiteral("Sichern Sie die Prüfungsnoten"), proposed, folder, {}, false);
    if (chosen.isEmpty())
        return false;
    const bool enciphered = ui.verschlu->isChecked(); // the form this window's box shows
    const ExamSave::Target t = ExamSave::target(chosen, enciphered);
    const QString &dir = t.dir, &target = t.path;
    const QFileInfo info(target);
    if ((info.exists() && !info.isWritable())
        || (QFileInfo(dir).isDir() && !QFileInfo(dir).isWritable())) {
        Dialogs::msgBox(QStringLiteral("Datei oder Ordner ist schreibgeschützt!"));
        return false;
    }

    AbiturListe liste = z.liste;
    QStringList aufgaben;
    QStringList lines = zuSichern(liste, aufgaben);
    const QStringList all = lines;

    // a list changed since it was read: the question names what another window or program
    // changed, and the teacher may keep both sides' changes; another form of it this window did
    // not read: what it holds that the lines written would not
    const QStringList vorher = z.liste.gelesen.gesetzt
        ? QStringList { z.liste.gelesen.kopf } + z.liste.gelesen.zeilen
        : QStringList();
    if (!ExamSave::mayReplaceCutOff(z.liste.unvollstaendig, m_pfad, target))
        return false;
    const std::optional<ListDiff::Ueber> u = ExamSave::mayWrite(chosen, target, stamp(),
        [&](SaveCheck::Target how) { return AbiturListe::ueberGeaendert(target, stamp(), how, vorher, all); }, false);
    if (!u || !ExamSave::mayAskTwin(target, enciphered, stamp(), [&](const QString& other) {
            // of the list this window read in either form, only what the other side changed
            const bool dieseListe = stamp().isFile(target) || stamp().isFile(other);
            return AbiturListe::fremdeAenderungen(other, dieseListe ? vorher : QStringList(), u->zeilen);
        }))
        return false;
    // the window's changes written onto the file as it is now keep its lines as they stand
    const KeptList::Gelesen form = u->zusammen ? ExamSave::wieDieDatei(target, u->zeilen, enciphered) : z.liste.gelesen;
    if (u->zusammen)
        lines = QStringList { form.kopf } + form.zeilen;
    const QString header = lines.takeFirst();
    const QString plain = enciphered ? QString() : KeptList::text(form, header, lines);

    // the other form of the list goes only once the new file is written
    const TwinFile::Wahl twin = ExamSave::twin(target, enciphered, stamp());
    const QByteArray bytes = enciphered ? AbiturListe::bytes(QStringList { header } + lines, true)
                                        : Encodings::encode(plain, QStringLiteral("UTF-8"));
    if (!ExamSave::finish(FileIO::writeBytes(target, bytes), target, twin))
        return false;
    // after a merge the window shows the list as written (the bytes written, not the file again)
    if (u->zusammen && Datenlesen(target, bytes))
        return true;
    for (int i = 0; i < liste.schueler.size(); ++i)
        liste.schueler[i].zellen[ColAufg] = aufgaben.value(i);
    liste.gelesen = KeptList::geschrieben(target, bytes, header, lines, plain);
    liste.unvollstaendig = false;
    liste.markiert = true;
    z.liste = liste;
    m_pfad = target;
    setSaved(true);
    return true;
}

QStringList NotenschrAbitur::zuSichern(AbiturListe& liste, QStringList& aufgaben) const
{
    const AbiturGrid* g = ui.Listb;
    for (int r = 0; r < g->RowCount(); ++r) {
        const int i = g->RowTag(r).toInt();
        if (i < 0 || i >= liste.schueler.size())
            continue;
        AbiturSchueler& s = liste.schueler[i];
        for (int c = 2; c <= 22; ++c)
            s.zellen[c] = g->Cell(r, c);
        s.abzug = g->abzug(r);
    }
    for (int i = 0; i < liste.schueler.size(); ++i) {
        // the row that shows pupil i
        int row = -1;
        for (int r = 0; r < g->RowCount() && row < 0; ++r)
            if (g->RowTag(r).toInt() == i)
                row = r;
        // the task the column shows: the ticks put it there
        aufgaben << (row >= 0 ? g->Cell(row, ColAufg) : liste.schueler[i].aufgabe());
    }

    // the lines as read where nothing of them changed (z.liste holds the pupils as read)
    QStringList lines = liste.zeilen(aufgaben);
    if (z.liste.gelesen.gesetzt) {
        if (z.liste.markiert)
            lines[0] = z.liste.gelesen.kopf;
        for (int i = 0; i < liste.schueler.size(); ++i)
            lines[i + 1] = z.liste.zeileFuer(i, liste.schueler[i], aufgaben.value(i));
    }
    return lines;
}

QString NotenschrAbitur::stand() const
{
    AbiturListe liste = z.liste;
    QStringList aufgaben;
    return QString(ui.verschlu->isChecked() ? u'1' : u'0') + u'\n'
        + zuSichern(liste, aufgaben).join(u'\n');
}

void NotenschrAbitur::setSaved(bool saved)
{
    m_saved = saved;
    m_stand = saved ? stand() : QString();
}

bool NotenschrAbitur::sicher() const { return m_saved || (!m_stand.isEmpty() && stand() == m_stand); }
