// Saving the course list file, importing one, and closing with unsaved data.
#include "courses/KursDaten.h"

#include "courses/KursKern.h"
#include "courses/KursListe.h"

#include "app/App.h"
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

QString lineEnd()
{
#ifdef Q_OS_WIN
    return "\r\n";
#else
    return "\n";
#endif
}

} // namespace

void KursDaten::export_Action() { sichern(); }

bool KursDaten::sichern()
{
    using KursListe::fieldText;
    KursKern::Kopf k = KursKern::lies();
    QStringList lines;

    // Timetable: written anew only when its controls changed.
    const int lessons1 = tk::IVal(m_Stund1->text());
    const int lessons2 = tk::IVal(m_Stund2->text());
    const QString stuPlan = untouched({pTag1, pTag2, pStund1, pStund2})
                                ? m_geladen.stuPlan
                                : KursListe::timetable(m_Tag1Menu->caption(), m_Tag2Menu->caption(),
                                                       lessons1, lessons2);
    const QString schulform = m_schulf->caption();
    const int sem = tk::IVal(m_Hj->caption());
    const KursListe::Stufe stufe = KursListe::stufeAus(m_KlassStuf->caption());
    if (stufe.kurz.size() == 2 && stufe.seki && sem > 2) {
        Dialogs::msgBox("Halbjahr falsch.");
        return false;
    }

    QString fachnam = m_Fach1->caption().mid(4).trimmed();
    QString fachkurz = m_Fach1->caption().left(3);
    if (fachkurz.isEmpty()) {
        fachnam = m_Fach2->text();
        fachkurz = m_Fach2kurz->text();
    }
    if (untouched({pFach1, pFach2, pFach2kurz})) {
        fachnam = m_geladen.fachnam;
        fachkurz = m_geladen.fachkurz;
    }
    const QString kuA = untouched({pKursart}) ? m_geladen.kuA
                                             : KursListe::kindCode(m_Kursart1->caption());
    const int niveau = (m_Niveau1->caption().isEmpty() || m_Niveau1->isHidden())
                           ? 0
                           : tk::IVal(m_Niveau1->caption().left(1));
    QString kursNr = m_Kursnr1->caption();
    if (kursNr.isEmpty())
        kursNr = m_Kursnr2->text();
    if (untouched({pKursnr1, pKursnr2}))
        kursNr = m_geladen.kursNr;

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
    k.LehrerNam = m_LName->text();
    k.Lehrerkurz = m_LKuerzel->text();
    k.WoSt = tk::IVal(m_Wostu->text());
    k.schulekurz = m_Schule->text();

    // The fields without controls are this window's own: those of the course it was filled
    // with, none for a course typed in.
    const QStringList own = m_geladen.valid
                                ? m_geladen.own
                                : QStringList{"0", "", "", "", "", "", "", "", ""};
    const QStringList header = QStringList{fieldText(k.Schulform),
                                           QString::number(k.sem),
                                           fieldText(k.stufe),
                                           fieldText(k.KuA),
                                           QString::number(k.KursNiveau),
                                           fieldText(k.KursNam),
                                           fieldText(k.LehrerNam),
                                           QString::number(k.WoSt),
                                           fieldText(k.StuPlan)}
                               + own + QStringList{fieldText(k.schulekurz)};

    QString proposed = KursListe::fileName(k.StufeKurz, k.sem, k.KuA, k.Fachkurz, k.KursNr,
                                           m_LKuerzel->text());
    // An untouched course is proposed under the name of the file it came from.
    const bool nameFields = untouched({pSchulf, pStufe, pHj, pFach1, pFach2, pFach2kurz, pKursart,
                                       pKursnr1, pKursnr2, pLKuerzel});
    if (nameFields && !m_loadedPath.isEmpty())
        proposed = KursKern::fileNameKorrekt(QFileInfo(m_loadedPath).fileName(), false);
    proposed = FileIO::sanitizeFileName(proposed);

    KursKern::schreib(k);
    SchLesen(lines);

    QString folder;
    if (!m_loadedPath.isEmpty())
        folder = QFileInfo(m_loadedPath).absolutePath();
    else if (!KursKern::pfadOrdner().isEmpty())
        folder = KursKern::pfadOrdner();
    else
        folder = ProgramFolder::path();
    const QString chosen = Dialogs::saveFile("Sichern Sie die Datei", proposed, folder);
    if (chosen.isEmpty())
        return false;
    QFileInfo fi(chosen);
    if (fi.exists() && (!fi.isWritable() || fi.isDir())) {
        Dialogs::msgBox(QString::fromUtf8("Datei oder Ordner ist schreibgeschützt!"));
        return false;
    }
    const QString target =
        fi.absolutePath() + "/" + KursKern::fileNameKorrekt(fi.fileName(), false);

    QString text = header.join(';') + lineEnd();
    for (const QString& l : lines)
        text += l + lineEnd();
    const FileIO::WriteResult r = FileIO::writeText(target, text, "UTF-8");
    if (!r) {
        Dialogs::msgBox(QString::fromUtf8("Die Kursliste konnte nicht gesichert werden. Die "
                                          "bisherige Datei ist unverändert."),
                        r.message);
        return false;
    }
    // From now on this window shows the file just written.
    m_loadedPath = target;
    m_geladen.valid = true;
    m_geladen.state = headerState();
    m_geladen.kursNr = k.KursNr;
    m_geladen.kuA = k.KuA;
    m_geladen.fachnam = k.Fachnam;
    m_geladen.fachkurz = k.Fachkurz;
    m_geladen.stuPlan = k.StuPlan;
    m_geladen.own = own;
    m_sicher = true;
    return true;
}

// ---- import -----------------------------------------------------------------------------

void KursDaten::Import1_Action() { Datenimport2(m_PopCode->caption()); }

void KursDaten::Datenimport2(const QString& encoding)
{
    if (!m_sicher) {
        const QString a = Dialogs::ask(
            QString::fromUtf8("Die Daten im Fenster sind nicht gesichert. Wollen Sie trotzdem "
                              "eine Liste importieren?"),
            "Nicht gesicherte Daten gehen verloren.", {"Importieren", "Abbrechen"}, 1, 1);
        if (a != "Importieren")
            return;
    }
    if (!KursKern::leseDaten(encoding))
        return;
    if (KursKern::kGroesse() > Rows) {
        bool beyond = false;
        for (int i = Rows + 1; i <= KursKern::kGroesse() && i <= KursKern::tableRows(); ++i)
            beyond = beyond || !KursKern::cell(i, 1).trimmed().isEmpty();
        if (beyond) {
            Dialogs::msgBox(QString::fromUtf8(
                "Dieser Kurs hat mehr als 40 Schüler. Das Fenster zeigt nur 40 Schüler; damit "
                "kein Schüler verloren geht, wird der Kurs hier nicht bearbeitet."));
            return;
        }
    }
    m_Kursnr1->setCaption(QString());
    for (QLineEdit* e : {m_Fach2kurz, m_Fach2, m_Kursnr2, m_LKuerzel, m_Schule, m_Wostu, m_Stund1,
                         m_Stund2})
        e->clear();
    Dateneintrag();
    SchEintrag();
    m_loadedPath = KursKern::kursDatei();
    rememberHeader();
    m_sicher = true;
}

// ---- closing ----------------------------------------------------------------------------

void KursDaten::Ausgang11_Action() { close(); }

bool KursDaten::confirmDiscard()
{
    if (m_sicher)
        return true;
    if (App::ConfirmEnde()) {
        m_sicher = true;
        return true;
    }
    return sichern();
}

void KursDaten::closeEvent(QCloseEvent* e)
{
    if (confirmDiscard())
        e->accept();
    else
        e->ignore();
}
