// Saving the course list file, importing one, and closing with unsaved data.
#include "courses/KursDaten.h"

#include "core/CourseList.h"
#include "core/CurrentCourse.h"
#include "core/FileStamp.h"
#include "core/ListFile.h"
#include "courses/KursKern.h"
#include "courses/KursListe.h"

#include "app/App.h"
#include "app/WindowClose.h"
#include "platform/ChoiceButton.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFuncs.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// Indexes into KursDaten::headerState().
enum Part { pSchulf, pStufe, pHj, pFach1, pFach2, pFach2kurz, pKursart, pKursnr1, pKursnr2,
            pTag1, pTag2, pStund1, pStund2, pLKuerzel };

using ListFile::lineEnd;

} // namespace

void KursDaten::export_Action() { sichern(); }

bool KursDaten::sichern()
{
    if (m_gesperrt) {
        Dialogs::msgBox(Kurs::zuVieleSchuelerText());
        return false;
    }
    // An empty window never overwrites a list with an empty one.
    bool anyStudent = false;
    for (int r = 0; r < Rows && !anyStudent; ++r)
        anyStudent = !ui.nam[r]->text().trimmed().isEmpty();
    if (!anyStudent) {
        Dialogs::msgBox(CourseList::leerText());
        return false;
    }
    // The window's own course: the one it was filled with, none for a course typed in. The
    // fields it has no controls for are written as that course had them.
    Kurs k = m_shown.hatKurs ? m_shown.kurs : Kurs {};

    // Timetable: written anew only when its controls changed.
    const int lessons1 = tk::IVal(ui.Stund1->text());
    const int lessons2 = tk::IVal(ui.Stund2->text());
    const QString stuPlan = untouched({ pTag1, pTag2, pStund1, pStund2 })
        ? k.StuPlan
        : stundenplanText(ui.Tag1Menu->caption(), ui.Tag2Menu->caption(), lessons1, lessons2);
    const QString schulform = ui.schulf->caption();
    const int sem = tk::IVal(ui.Hj->caption());
    const KursListe::Stufe stufe = KursListe::stufeAus(ui.KlassStuf->caption());
    if (stufe.kurz.size() == 2 && stufe.seki && sem > 2) {
        Dialogs::msgBox("Halbjahr falsch.");
        return false;
    }

    QString fachnam = ui.Fach1->caption().mid(4).trimmed();
    QString fachkurz = ui.Fach1->caption().left(3);
    if (fachkurz.isEmpty()) {
        fachnam = ui.Fach2->text();
        fachkurz = ui.Fach2kurz->text();
    }
    if (untouched({pFach1, pFach2, pFach2kurz})) {
        fachnam = k.Fachnam;
        fachkurz = k.Fachkurz;
    }
    // The subject's short name stands in the file name; without it the list reads back with
    // the course number as its subject.
    if (fachkurz.trimmed().isEmpty()) {
        Dialogs::msgBox(QString::fromUtf8("Bitte wählen Sie ein Fach oder geben Sie Kürzel und "
                                          "Namen des Fachs ein."),
            QString::fromUtf8("Ohne Fach wird die Liste nicht gesichert."));
        return false;
    }
    // Rows that would be left out, or that carry another student's grades: asked before
    // anything is written.
    QVector<int> ohneNoten;
    if (!zeilenPruefen(true, ohneNoten))
        return false;

    const QString kuA
        = untouched({ pKursart }) ? k.KuA : KursListe::kindCode(ui.Kursart1->caption());
    const int niveau = (ui.Niveau1->caption().isEmpty() || ui.Niveau1->isHidden())
        ? 0
        : tk::IVal(ui.Niveau1->caption().left(1));
    QString kursNr = ui.Kursnr1->caption();
    if (kursNr.isEmpty())
        kursNr = ui.Kursnr2->text();
    if (untouched({pKursnr1, pKursnr2}))
        kursNr = k.KursNr;

    k.StuPlan = stuPlan;
    k.Schulform = schulform;
    k.sem = sem;
    k.StufeKurz = stufe.kurz;
    k.stufe = stufe.text;
    k.SEKI = stufe.seki;
    k.Fachnam = fachnam;
    k.Fachkurz = fachkurz;
    k.KuA = kuA;
    k.KursNiveau = niveau;
    k.KursNr = kursNr;
    k.KursNam = fachnam + " " + kursNr;
    k.LehrerNam = ui.LName->text();
    k.Lehrerkurz = ui.LKuerzel->text();
    k.WoSt = tk::IVal(ui.Wostu->text());
    k.schulekurz = ui.Schule->text();
    const QString header = kopfzeile(k);

    QString proposed
        = KursListe::fileName(k.StufeKurz, k.sem, k.KuA, k.Fachkurz, k.KursNr, ui.LKuerzel->text());
    // An untouched course is proposed under the name of the file it came from.
    const bool nameFields = untouched({pSchulf, pStufe, pHj, pFach1, pFach2, pFach2kurz, pKursart,
                                       pKursnr1, pKursnr2, pLKuerzel});
    if (nameFields && !m_shown.datei.isEmpty())
        proposed = KursKern::fileNameKorrekt(QFileInfo(m_shown.datei).fileName(), false);
    proposed = FileIO::sanitizeFileName(proposed);

    QStringList lines;
    SchLesen(lines, ohneNoten);
    k.SchDat = m_shown.kurs.SchDat;
    k.KGroesse = m_shown.kurs.KGroesse;
    // The window's values are the current course's from here on, whether or not a file is
    // written, while the current course is still the window's.
    inAktuellen(k, true);
    // Lines kept as read may leave a short line last; the list must not look cut off when it
    // did not when read.
    if (!k.ListeUnvollstaendig && CourseList::looksCutOff(QStringList { header } + lines)) {
        int before = int(lines.size()) - 2;
        while (before > 0 && lines[before].trimmed().isEmpty())
            --before;
        QString& last = lines.last();
        last += QString(u';').repeated(std::max<qsizetype>(0, lines[before].count(u';') - last.count(u';')));
    }

    CourseList::Sicherung save;
    save.datei = m_shown.datei;
    // A list from the clipboard is proposed with "(??)" for its teacher, with the note, so it
    // is not saved unawares over the list file it was copied from.
    save.ausZwischenablage = m_shown.ausZwischenablage;
    save.zwischenablageName = KursListe::fileName(
        k.StufeKurz, k.sem, k.KuA, k.Fachkurz, k.KursNr, QStringLiteral("?" "?"));
    save.vorschlag = proposed;
    save.ordner = KursKern::pfadOrdner().isEmpty() ? ProgramFolder::path() : KursKern::pfadOrdner();
    save.verschluesselt = false; // the editor writes plain lists
    save.unvollstaendig = k.ListeUnvollstaendig;
    save.kopf = header;
    save.zeilen = lines;
    save.lineEnd = m_zeilenende.isEmpty() ? lineEnd() : m_zeilenende;
    save.gelesen = m_shown.gelesen;
    const std::optional<QString> written = CourseList::sichern(save);
    if (!written)
        return false;
    const QString target = *written;
    // From now on this window shows the file just written.
    k.KopfzeileGelesen = header;
    k.ListeUnvollstaendig = false;
    k.ausKursliste = true;
    if (m_shown.hatKurs) {
        m_shown.kurs = k;
        m_shown.gesichert(target);
    } else {
        // A course typed in becomes the program-wide course, as a load does.
        CurrentCourse::gesichert(k, target, FileStamp::of(target));
        m_shown = ShownCourse::nimmAktuellen();
        m_shown.kurs.KursNr = m_shown.kurs.KursNr.trimmed();
        m_shown.datei = target;
    }
    m_roh = QStringList { header } + lines;
    m_zeilenende = save.lineEnd;
    for (int r = 0; r < Rows; ++r)
        m_zeilen[r].roh = m_zeilen[r].filled ? m_roh.value(r + 1) : QString();
    m_zustand = headerState();
    m_saved = true;
    return true;
}

// The header line: what the controls give, in the spelling of the header as read wherever a
// field is the same, with the fields after the nineteenth as read.
QString KursDaten::kopfzeile(const Kurs& k) const
{
    const Kopfzeile f = k.kopfzeile();
    QStringList neu;
    for (int i = 1; i <= Kopfzeile::Felder; ++i)
        neu << zeilenfeld(f[KopfFeld(i)]);
    return KursListe::wieGelesen(neu, k.KopfzeileGelesen);
}


// ---- import -----------------------------------------------------------------------------

void KursDaten::Import1_Action()
{
    Datenimport2(ui.PopCode->caption());
}

void KursDaten::Datenimport2(const QString& encoding)
{
    if (!m_saved) {
        const QString a = Dialogs::ask(
            QString::fromUtf8("Die Daten im Fenster sind nicht gesichert. Wollen Sie trotzdem "
                              "eine Liste importieren?"),
            "Nicht gesicherte Daten gehen verloren.", {"Importieren", "Abbrechen"}, 1, 1);
        if (a != "Importieren")
            return;
    }
    const QString file = KursKern::waehleKursliste();
    if (file.isEmpty())
        return;
    // A course the window cannot show is refused before it becomes the program-wide course:
    // the current course, the folder settings and the preferences stay as they were.
    const KursKern::Datei vorab = KursKern::leseStill(file, encoding, Kurs::fromGlobals());
    if (vorab.gelesen && vorab.kurs.zuVieleSchueler()) {
        Dialogs::msgBox(Kurs::zuVieleSchuelerText(), QDir::toNativeSeparators(file));
        return;
    }
    if (!KursKern::leseDaten(encoding, file))
        return;
    if (Kurs::fromGlobals().zuVieleSchueler()) {
        // The file grew between the two readings: it is the current course now, and the
        // window shows none.
        refuseTooMany();
        return;
    }
    ui.Kursnr1->setCaption(QString());
    for (QLineEdit* e : { ui.Fach2kurz, ui.Fach2, ui.Kursnr2, ui.LKuerzel, ui.Schule, ui.Wostu,
             ui.Stund1, ui.Stund2 })
        e->clear();
    takeCourse(vorab.gelesen ? vorab.zeilen : QStringList(), vorab.zeilenende);
    m_saved = true;
}

// ---- closing ----------------------------------------------------------------------------

void KursDaten::Ausgang11_Action() { close(); }

bool KursDaten::confirmDiscard()
{
    return App::mayClose(m_saved, [this] { return sichern(); });
}

void KursDaten::closeEvent(QCloseEvent* e)
{
    App::closeIf(e, QStringLiteral("KursDaten"), [this] { return confirmDiscard(); });
}
