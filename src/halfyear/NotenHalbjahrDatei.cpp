// The half-year window's file step: saving its list, choosing a list to load, and reading it in.
#include "halfyear/NotenHalbjahr.h"

#include "app/ReplaceQuestion.h"
#include "core/CurrentCourse.h"
#include "core/Errors.h"
#include "core/FileStamp.h"
#include "core/ListDiff.h"
#include "core/HalfYearList.h"
#include "core/Kurs.h"
#include "core/Sums.h"
#include "core/ListFile.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/TextFuncs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace gm = globalsModule;

using ListFile::lineEnd;

// ---- saving -----------------------------------------------------------------------------

void NotenHalbjahr::export_Action()
{
    ui.S[9]->setFocus(Qt::OtherFocusReason);
    Sichern();
}

HalfYearList::Content NotenHalbjahr::liste() const
{
    HalfYearList::Content c;
    // The grade kind as the list read held it; a new list's from its level.
    const QString art = m_artGelesen ? *m_artGelesen : m_seki ? QStringLiteral("N") : QStringLiteral("P");
    c.header = {ui.schulform1->text(), ui.stufe1->text(),     ui.Kursart->text(),
                ui.Kursname->text(),   ui.lehrername->text(), art};
    for (int i = 0; i < HalfYearList::Columns; ++i) {
        c.headings << ui.S[i]->text();
        c.percentages << ui.p[i]->text();
    }
    for (int i = 0; i < HalfYearList::WrittenColumns; ++i)
        c.written[i] = ui.ImEx[i]->isChecked();
    const QVector<Zeile> zeilen = zeilenJetzt();
    int last = 0;
    for (int r = 0; r < zeilen.size(); ++r) {
        HalfYearList::Row row;
        // Each row on the line of its student; a row without one follows the one before.
        const int student = studentRow(r);
        row.line = student > last ? student : last + 1;
        last = row.line;
        row.cells << zeilen[r].name << zeilen[r].grades;
        c.rows.push_back(row);
    }
    return c;
}

QString NotenHalbjahr::stand() const { return HalfYearList::write(liste(), QStringLiteral("\n")); }

void NotenHalbjahr::setSaved(bool saved)
{
    m_saved = saved;
    m_stand = saved ? stand() : QString();
}

bool NotenHalbjahr::sicher() const { return m_saved || (!m_stand.isEmpty() && stand() == m_stand); }

bool NotenHalbjahr::Sichern()
{
    ui.ListBox1->commitEdit();
    const HalfYearList::Content c = liste();

    QString target;
    SaveCheck::Target how = SaveCheck::Target::Named;
    const QFileInfo folder(QDir::fromNativeSeparators(gm::PfadHj));
    if (!gm::PfadHj.isEmpty() && folder.isDir() && !m_hjDateiname.isEmpty()) {
        target = QDir(folder.absoluteFilePath()).filePath(m_hjDateiname);
    } else {
        target = Dialogs::saveFile(QStringLiteral("Sichern Sie die Datei (Dateiname= H-...)"), {},
                                   ListFile::startFolder(gm::PfadHj));
        if (target.isEmpty())
            return false;
        how = SaveCheck::Target::Chosen;
    }
    // Untouched, the list is written as it was read; else only the changed fields change.
    const QString form = HalfYearList::write(c, QStringLiteral("\n"));
    QByteArray bytes = m_liste.bytes(form);
    // A list this window did not load or save, or one changed since, is not replaced unasked;
    // over a changed one the question names what another window or program changed in it and
    // by default keeps both sides' changes.
    const std::optional<ListDiff::UeberBytes> u
        = HalfYearList::ueberGeaendert(target, m_liste.stamp(), how, m_liste.gelesen(), bytes, c);
    if (!u)
        return false;
    bytes = u->bytes;
    const bool zusammen = u->zusammen;

    const QFileInfo fi(target);
    gm::PfadHj = QDir::toNativeSeparators(fi.absolutePath());
    gm::prefspeichern(gm::pref);
    gm::HjDateiname = fi.fileName();
    m_hjDateiname = fi.fileName();

    if (ListFile::readOnly(fi)) {
        Dialogs::msgBox(QStringLiteral("Datei oder Ordner ist schreibgeschützt!"));
        return false;
    }
    const FileIO::WriteResult w = FileIO::writeBytes(fi.absoluteFilePath(), bytes);
    if (!w) {
        Dialogs::msgBox(QStringLiteral("Die Halbjahresliste konnte nicht gesichert werden. ")
                            + w.kept(),
                        w.message);
        return false;
    }
    if (!zusammen || !zeigeGeschrieben(fi.absoluteFilePath(), bytes))
        m_liste.geschrieben(fi.absoluteFilePath(), bytes, form);
    setSaved(true);
    return true;
}

// ---- loading ----------------------------------------------------------------------------

void NotenHalbjahr::Import_Action()
{
    const QString start = ListFile::startFolder(gm::PfadHj);
    const QString file = Dialogs::openFile(QStringLiteral("Wählen Sie eine Datei"), start);
    if (file.isEmpty())
        return;
    const QString name = QFileInfo(file).fileName();
    if (name.contains(QLatin1String(".rtf"), Qt::CaseInsensitive)
        || name.contains(QLatin1String(".doc"), Qt::CaseInsensitive)) {
        Dialogs::msgBox(QStringLiteral("Falsches Format. Es muss eine reine Textdatei sein."));
        return;
    }
    if (!askBeforeReplacing())
        return;
    if (Datenlesen(file))
        rememberList(file);
}

bool NotenHalbjahr::askBeforeReplacing()
{
    return App::mayReplace({ ui.ListBox1 }, [this] { return sicher(); },
        QStringLiteral("Die Noten im Fenster sind nicht gesichert. Soll die Liste trotzdem ersetzt "
                       "werden?"),
        QStringLiteral("Nicht gesicherte Noten gehen verloren."), [this] { return Sichern(); },
        [this] { return ungesichert(); });
}

bool NotenHalbjahr::Datenlesen(const QString& file)
{
    const QFileInfo fi(file);
    if (fi.exists() && !fi.isWritable())
        Dialogs::msgBox(QStringLiteral(
            "Achtung! Datei oder Ordner ist schreibgeschützt. Speichern nicht möglich."));
    // The whole list is read and checked before the course or the window changes.
    bool ok = false;
    const QByteArray data = FileIO::readBytes(file, &ok);
    if (!ok) {
        Dialogs::msgBox(QStringLiteral("Liste kann nicht gelesen werden."),
                        QDir::toNativeSeparators(file));
        return false;
    }
    HalfYearList::Content c;
    const Encodings::ListSource from(QFileInfo(file).fileName(), Encodings::ListSource::Use::Saved);
    const HalfYearList::Refusal refusal = HalfYearList::read(data, c);
    if (refusal != HalfYearList::Refusal::None) {
        Dialogs::msgBox(HalfYearList::refusalText(refusal), QDir::toNativeSeparators(file));
        return false;
    }

    // The list replaces the program-wide course as a load does: its header, and a student
    // table of the names on their lines.
    CurrentCourse::ohneDatei(HalfYearList::kurs(c), file);
    m_shown = ShownCourse::nimmAktuellen();
    listeZeigen(fi.absoluteFilePath(), data, c);
    setSaved(true);
    ui.Berechne->setEnabled(true);
    return true;
}

bool NotenHalbjahr::zeigeGeschrieben(const QString& path, const QByteArray& bytes)
{
    HalfYearList::Content c;
    if (HalfYearList::readQuietly(bytes, c) != HalfYearList::Refusal::None)
        return false;
    // The course is the list's, the program-wide one too while it is still this window's and
    // holds this list's names (a course list the window took stays the program-wide course).
    if (m_shown.istAktuell() && !m_shown.liste.isEmpty() && QFileInfo(m_shown.liste) == QFileInfo(path)) {
        CurrentCourse::ohneDatei(HalfYearList::kurs(c), path);
        m_shown = ShownCourse::nimmAktuellen();
    } else {
        m_shown.kurs = HalfYearList::kurs(c);
    }
    listeZeigen(path, bytes, c);
    return true;
}

void NotenHalbjahr::listeZeigen(const QString& path, const QByteArray& data, const HalfYearList::Content& c)
{
    using namespace HalfYearList;
    showCourse();

    for (int i = 0; i < HalfYearList::Columns; ++i) {
        if (i < WrittenColumns)
            ui.ImEx[i]->setChecked(c.written[i]);
        ui.S[i]->setText(c.headings[i]);
    }
    int sum = 0;
    for (int i = 0; i < HalfYearList::Columns; ++i) {
        ui.p[i]->setText(c.percentages[i]);
        sum = Sums::addCut(sum, tk::Val(c.percentages[i]));
    }
    ui.Gesamt->setText(QString::number(sum));

    QVector<QStringList> cells;
    QVector<int> tags;
    for (const Row& row : c.rows) {
        cells << row.cells;
        tags << row.line;
    }
    ui.ListBox1->setEditableRows(cells, tags, Cells);
    m_markiert.clear(); // the list holds no marks
    m_artGelesen = c.header.value(HalfYearList::Modus);
    showNoStudent();
    m_liste.gelesen(path, data, HalfYearList::write(c, QStringLiteral("\n")));
}
