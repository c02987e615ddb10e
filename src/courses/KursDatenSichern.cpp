// Saving the course list file, importing one, and closing with unsaved data.
#include "courses/KursDaten.h"

#include "core/CourseList.h"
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
    // A row with a first name but no surname is left out: the user is told before the save.
    QStringList dropped;
    for (int r = 0; r < Rows; ++r)
        if (ui.nam[r]->text().trimmed().isEmpty() && !ui.vornam[r]->text().trimmed().isEmpty())
            dropped << QString::fromUtf8("Zeile %1: \"%2\"").arg(r + 1).arg(ui.vornam[r]->text().trimmed());
    if (!dropped.isEmpty())
        Dialogs::msgBox(QString::fromUtf8("Diese Vornamen stehen ohne Nachnamen und werden nicht "
                                          "gesichert: %1.").arg(dropped.join(QStringLiteral(", "))),
            QString::fromUtf8("Ein Schüler braucht einen Nachnamen."));
    // An empty window never overwrites a list with an empty one.
    bool anyStudent = false;
    for (int r = 0; r < Rows && !anyStudent; ++r)
        anyStudent = !ui.nam[r]->text().trimmed().isEmpty();
    if (!anyStudent) {
        Dialogs::msgBox(CourseList::leerText());
        return false;
    }
    // Another course loaded meanwhile stays in the program-wide table: the save then works on
    // the window's copy.
    Kurs* own = eigenerKurs();
    const KursKern::Ziel ziel(own);
    // The window's own course: the one it was filled with, none for a course typed in. The
    // fields it has no controls for are written as that course had them.
    Kurs k = m_shown.hatKurs ? m_shown.kurs : Kurs {};
    QStringList lines;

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
    const QString header = k.kopfzeile().text();

    QString proposed
        = KursListe::fileName(k.StufeKurz, k.sem, k.KuA, k.Fachkurz, k.KursNr, ui.LKuerzel->text());
    // An untouched course is proposed under the name of the file it came from.
    const bool nameFields = untouched({pSchulf, pStufe, pHj, pFach1, pFach2, pFach2kurz, pKursart,
                                       pKursnr1, pKursnr2, pLKuerzel});
    if (nameFields && !m_shown.datei.isEmpty())
        proposed = KursKern::fileNameKorrekt(QFileInfo(m_shown.datei).fileName(), false);
    proposed = FileIO::sanitizeFileName(proposed);

    KursKern::schreib(k);
    SchLesen(lines);

    CourseList::Sicherung save;
    save.datei = m_shown.datei;
    save.vorschlag = proposed;
    save.ordner = KursKern::pfadOrdner().isEmpty() ? ProgramFolder::path() : KursKern::pfadOrdner();
    save.verschluesselt = false; // the editor writes plain lists
    save.unvollstaendig = k.ListeUnvollstaendig;
    save.kopf = header;
    save.zeilen = lines;
    save.lineEnd = lineEnd();
    const std::optional<QString> written = CourseList::sichern(save);
    if (!written)
        return false;
    const QString target = *written;
    // From now on this window shows the file just written.
    m_shown.datei = target;
    m_shown.hatKurs = true;
    m_zustand = headerState();
    k.KopfzeileGelesen = header;
    k.ListeUnvollstaendig = false;
    k.ausKursliste = true;
    const Kurs now = KursKern::lies();
    k.SchDat = now.SchDat;
    k.KGroesse = now.KGroesse;
    m_shown.kurs = k;
    KursKern::gesichert(header);
    if (!own) {
        // The program-wide course is the one just saved.
        const Kurs saved = m_shown.kurs;
        m_shown = ShownCourse::nimmAktuellen();
        m_shown.kurs = saved;
        m_shown.datei = target;
    }
    m_saved = true;
    return true;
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
    if (!KursKern::leseDaten(encoding))
        return;
    if (KursKern::lies().zuVieleSchueler()) {
        refuseTooMany();
        return;
    }
    ui.Kursnr1->setCaption(QString());
    for (QLineEdit* e : { ui.Fach2kurz, ui.Fach2, ui.Kursnr2, ui.LKuerzel, ui.Schule, ui.Wostu,
             ui.Stund1, ui.Stund2 })
        e->clear();
    fillFromCourse();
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
