// Saving the course list file, importing one, and closing with unsaved data.
#include "courses/KursDaten.h"

#include "core/CourseList.h"
#include "core/CourseListFile.h"
#include "core/CourseLoad.h"
#include "core/CourseSave.h"
#include "core/FileStamp.h"
#include "courses/KursKern.h"
#include "courses/KursListe.h"

#include "app/App.h"
#include "app/WindowClose.h"
#include "platform/ChoiceButton.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/TextFuncs.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace gm = globalsModule;

namespace {

// Indexes into KursDaten::headerState().
enum Part { pSchulf, pStufe, pHj, pFach1, pFach2, pFach2kurz, pKursart, pKursnr1, pKursnr2,
            pTag1, pTag2, pStund1, pStund2, pLKuerzel, pNiveau, pLName, pWostu, pSchule,
            pNiveauSichtbar };

// The controls a header field is written from; none for the fields the editor has no control
// for (10 to 18: the old course's grading) and for the stage (KursDaten::stufeGeaendert).
QVector<int> quellen(KopfFeld f)
{
    switch (f) {
    case KopfFeld::Schulform: return { pSchulf };
    case KopfFeld::Semester: return { pHj };
    case KopfFeld::Kursart: return { pKursart };
    // The level the control shows, or 0 once a choice hid it.
    case KopfFeld::Niveau: return { pNiveau, pNiveauSichtbar };
    case KopfFeld::Kursname: return { pFach1, pFach2, pKursnr1, pKursnr2 };
    case KopfFeld::Lehrer: return { pLName };
    case KopfFeld::Wochenstunden: return { pWostu };
    case KopfFeld::Stundenplan: return { pTag1, pTag2, pStund1, pStund2 };
    case KopfFeld::Schulkurz: return { pSchule };
    default: return {};
    }
}

} // namespace

void KursDaten::export_Action() { sichern(); }

bool KursDaten::sichern()
{
    m_bewertungBehalten = false;
    if (!sicherbar(kursAusFormular()) || !bewertungFragen())
        return false;
    const Kurs form = kursAusFormular();
    // Rows that would be left out, or that carry another student's grades: asked before
    // anything is written; what the teacher chose applies to the lines written.
    QVector<int> ohneNoten;
    if (!zeilenWeglassen(true) || !andereSchuelerFragen(ohneNoten))
        return false;
    const Zeilen z = zeilenLesen(ohneNoten);
    Kurs k = form;
    tabelle(k, z);
    k.ausKursliste = true;
    CourseList::Sicherung save = anfrage(k);
    save.kopf = kopfzeile(k);
    save.zeilen = z.lines;
    // The lines keep the line end they were read with.
    if (!m_zeilenende.isEmpty())
        save.lineEnd = m_zeilenende;
    const bool getippt = !m_shown.hatKurs;
    bool beide = false;
    if (!CourseSave::sichern(m_shown, k, save, &beide))
        return false;
    if (beide) {
        // the file as written holds the other side's changes too: the window shows it
        m_shown.kurs.KursNr = m_shown.kurs.KursNr.trimmed();
        zeigeKurs({}, {});
        return true;
    }
    gesichert(save, z, getippt);
    return true;
}

bool KursDaten::hatSchueler() const
{
    for (int r = 0; r < Rows; ++r)
        if (!ui.nam[r]->text().trimmed().isEmpty())
            return true;
    return false;
}

bool KursDaten::sicherbar(const Kurs& k)
{
    if (m_gesperrt) {
        Dialogs::msgBox(Kurs::zuVieleSchuelerText());
        return false;
    }
    // An empty window never overwrites a list with an empty one.
    if (!hatSchueler()) {
        Dialogs::msgBox(CourseList::leerText());
        return false;
    }
    // the stage shown, also where only the header gives it
    if (stufeKurz(k).size() == 2 && KursKern::seki(stufeKurz(k), k.stufeSEKI()) && k.sem > 2) {
        Dialogs::msgBox("Halbjahr falsch.");
        return false;
    }
    // The subject's short name stands in the file name; without it the list reads back with
    // the course number as its subject.
    if (k.Fachkurz.trimmed().isEmpty()) {
        Dialogs::msgBox(QString::fromUtf8("Bitte wählen Sie ein Fach oder geben Sie Kürzel und "
                                          "Namen des Fachs ein."),
            QString::fromUtf8("Ohne Fach wird die Liste nicht gesichert."));
        return false;
    }
    return true;
}

// The window's own course with the header the controls give: the course it was filled with
// (none for a course typed in), each value whose controls stay untouched as that course had
// it, the fields it has no controls for as read.
Kurs KursDaten::kursAusFormular() const
{
    Kurs k = m_shown.hatKurs ? m_shown.kurs : Kurs {};
    if (!untouched({ pTag1, pTag2, pStund1, pStund2 }))
        k.StuPlan = stundenplan(k.StuPlan);
    if (!untouched({ pSchulf }))
        k.Schulform = ui.schulf->caption();
    if (!untouched({ pHj }))
        k.sem = tk::IVal(ui.Hj->caption());
    if (!untouched({ pStufe })) {
        const KursListe::Stufe stufe = KursListe::stufeAus(ui.KlassStuf->caption());
        k.StufeKurz = stufe.kurz;
        k.stufe = stufe.text;
        k.SEKI = stufe.seki;
    }
    if (!untouched({ pFach1, pFach2, pFach2kurz })) {
        k.Fachnam = ui.Fach1->caption().mid(4).trimmed();
        k.Fachkurz = ui.Fach1->caption().left(3);
        if (k.Fachkurz.isEmpty()) {
            k.Fachnam = ui.Fach2->text();
            k.Fachkurz = ui.Fach2kurz->text();
        }
    } else if (k.Fachkurz.isEmpty()) {
        // A course whose name gave no short code: the code of the subject the menu shows.
        k.Fachkurz = ui.Fach1->caption().left(3);
    }
    if (!untouched({ pKursart }))
        k.KuA = KursListe::kindCode(ui.Kursart1->caption());
    if (!untouched(quellen(KopfFeld::Niveau)))
        k.KursNiveau = (ui.Niveau1->caption().isEmpty() || ui.Niveau1->isHidden())
            ? 0
            : tk::IVal(ui.Niveau1->caption().left(1));
    if (!untouched({ pKursnr1, pKursnr2 })) {
        k.KursNr = ui.Kursnr1->caption();
        if (k.KursNr.isEmpty())
            k.KursNr = ui.Kursnr2->text();
    }
    if (!untouched({ pFach1, pFach2, pKursnr1, pKursnr2 }))
        k.KursNam = k.Fachnam + " " + k.KursNr;
    if (!untouched({ pLName }))
        k.LehrerNam = ui.LName->text();
    if (!untouched({ pLKuerzel }))
        k.Lehrerkurz = ui.LKuerzel->text();
    if (!untouched({ pWostu }))
        k.WoSt = tk::IVal(ui.Wostu->text());
    if (!untouched({ pSchule }))
        k.schulekurz = ui.Schule->text();
    if (neueBewertung()) {
        // A course of another stage or school form does not inherit the old one's grading.
        const Kurs neu;
        k.KlausAnz = neu.KlausAnz;
        for (auto [to, from] : { std::pair { &k.GewKlaus1, &neu.GewKlaus1 },
                 { &k.GewKlaus2, &neu.GewKlaus2 }, { &k.GewichtLfkKl, &neu.GewichtLfkKl },
                 { &k.GewHj, &neu.GewHj }, { &k.GewPrfg, &neu.GewPrfg }, { &k.Thema, &neu.Thema },
                 { &k.WostSum, &neu.WostSum } })
            *to = *from;
        k.ArtBerechn = neu.ArtBerechn;
    }
    return k;
}

// The timetable the controls give: a day whose menu and lessons stay untouched as it was read
// ("Mo 3/4"; none when the list had no second day), the entries after the second as read.
QString KursDaten::stundenplan(const QString& gelesen) const
{
    const auto tag = [](const QString& day, const QString& lessons) {
        return stundenplanText(day, QString(), tk::IVal(lessons), 0);
    };
    const Stundenplan alt = leseStundenplan(gelesen);
    const bool wieGelesen = m_shown.hatKurs && alt.eintraege > 0;
    QStringList teile;
    teile << (wieGelesen && untouched({ pTag1, pStund1 })
            ? alt.feld1
            : tag(ui.Tag1Menu->caption(), ui.Stund1->text()));
    if (!wieGelesen || !untouched({ pTag2, pStund2 })) {
        if (!ui.Tag2Menu->caption().isEmpty())
            teile << tag(ui.Tag2Menu->caption(), ui.Stund2->text());
    } else if (alt.eintraege >= 2) {
        teile << alt.feld2;
    }
    if (wieGelesen)
        teile << stundenplanRest(gelesen);
    return teile.join(u',');
}

// The stage or the school form changed: the header fields of the old course's grading (10 to
// 18) start empty, unless the teacher kept them. A stage or school form given where the window
// showed none is no other one.
bool KursDaten::neueBewertung() const
{
    return m_shown.hatKurs && !m_bewertungBehalten && (andereSchulform() || andereStufe());
}

bool KursDaten::andereSchulform() const
{
    return !untouched({ pSchulf }) && !m_zustand.value(pSchulf).trimmed().isEmpty();
}

bool KursDaten::andereStufe() const
{
    return stufeGeaendert() && !m_zustand.value(pStufe).trimmed().isEmpty();
}

namespace {

// What header fields 10 to 18 stand for.
QString bewertungsFeld(KopfFeld f)
{
    switch (f) {
    case KopfFeld::Klausuren: return QStringLiteral("Anzahl der Arbeiten");
    case KopfFeld::GewKlaus1: return QStringLiteral("Gewichtung der Arbeiten im 1. Halbjahr");
    case KopfFeld::GewKlaus2: return QStringLiteral("Gewichtung der Arbeiten im 2. Halbjahr");
    case KopfFeld::GewichtLfkKl: return QStringLiteral("Gewichtung schriftlich : mündlich");
    case KopfFeld::GewHj: return QStringLiteral("Gewichtung der Halbjahre");
    case KopfFeld::GewPrfg: return QStringLiteral("Gewichtung der Prüfung");
    case KopfFeld::Thema: return QStringLiteral("Thema");
    case KopfFeld::WostSum: return QStringLiteral("Wochenstunden gesamt");
    case KopfFeld::Berechnung: return QStringLiteral("Berechnungsart");
    default: return {};
    }
}

} // namespace

QStringList KursDaten::alteBewertung() const
{
    QStringList out;
    if (!neueBewertung() || m_shown.kurs.KopfzeileGelesen.trimmed().isEmpty())
        return out;
    const Kopfzeile gelesen = Kopfzeile::lies(m_shown.kurs.KopfzeileGelesen);
    const Kopfzeile neu = Kurs().kopfzeile();
    for (int i = int(KopfFeld::Klausuren); i <= int(KopfFeld::Berechnung); ++i) {
        const KopfFeld f = KopfFeld(i);
        const QString v = gelesen[f].trimmed();
        if (!v.isEmpty() && v != neu[f].trimmed())
            out << QStringLiteral("Feld %1, %2: \"%3\"").arg(i).arg(bewertungsFeld(f), v);
    }
    return out;
}

// A stage or school form chosen anew empties what the header holds of the old course's
// grading: asked, naming it. False when the teacher cancels.
bool KursDaten::bewertungFragen()
{
    const QStringList alt = alteBewertung();
    if (alt.isEmpty())
        return true;
    const QString was = andereSchulform() && !andereStufe() ? QStringLiteral("Schulform")
                                                                   : QStringLiteral("Stufe");
    const QString a = Dialogs::ask(
        QStringLiteral("Der Kurs hat jetzt eine andere %1. Sollen die Angaben zur Bewertung "
                       "aus der Kopfzeile beim Sichern geleert werden?").arg(was),
        QStringLiteral("Die Kopfzeile hält:\n%1\nMit \"Leeren\" beginnt der Kurs ohne sie, mit "
                       "\"Behalten\" bleiben sie, wie sie sind. Die Noten der Schüler bleiben in "
                       "beiden Fällen.").arg(alt.join(u'\n')),
        // the default loses nothing
        { QStringLiteral("Leeren"), QStringLiteral("Behalten"), QStringLiteral("Abbrechen") }, 1, 2);
    if (a == QLatin1String("Behalten"))
        m_bewertungBehalten = true;
    return a == QLatin1String("Leeren") || a == QLatin1String("Behalten");
}

// Header field 3: the stage shown; where the header holds the short form ("081", "S3") it
// stays short, with the half-year written.
QString KursDaten::stufeFeld(const Kurs& k, const QString& gelesen) const
{
    const KursListe::Stufe gezeigt = KursListe::stufeAus(ui.KlassStuf->caption());
    const bool ausKurs = untouched({ pStufe }) && !k.stufe.trimmed().isEmpty();
    return Kurs::stufeFeld(gelesen, ausKurs ? k.StufeKurz : gezeigt.kurz, k.sem,
        ausKurs ? k.stufe : gezeigt.text);
}

bool KursDaten::stufeGeaendert() const
{
    if (untouched({ pStufe }))
        return false;
    const Kurs& k = m_shown.kurs;
    if (!m_shown.hatKurs || k.KopfzeileGelesen.trimmed().isEmpty())
        return true;
    const int gelesen
        = KursListe::stufeItemAusKopf(Kopfzeile::lies(k.KopfzeileGelesen)[KopfFeld::Stufe]);
    return gelesen == 0 || ui.KlassStuf->indexOf(ui.KlassStuf->caption()) != gelesen;
}

QString KursDaten::stufeKurz(const Kurs& k) const
{
    return k.StufeKurz.isEmpty() ? KursListe::stufeAus(ui.KlassStuf->caption()).kurz : k.StufeKurz;
}

// The name proposed: from the course's fields; an untouched course under the name of the file
// it came from.
QString KursDaten::vorschlag(const Kurs& k) const
{
    QString proposed
        = KursListe::fileName(stufeKurz(k), k.sem, k.KuA, k.Fachkurz, k.KursNr, k.Lehrerkurz);
    const bool nameFields = untouched({pSchulf, pStufe, pHj, pFach1, pFach2, pFach2kurz, pKursart,
                                       pKursnr1, pKursnr2, pLKuerzel});
    if (nameFields && !m_shown.datei.isEmpty())
        proposed = KursKern::fileNameKorrekt(QFileInfo(m_shown.datei).fileName(), false);
    return FileIO::sanitizeFileName(proposed);
}

CourseList::Sicherung KursDaten::anfrage(const Kurs& k) const
{
    // The name comes from the fields the teacher filled in: "(??)" only for a list from the
    // clipboard, with the note, so it is not saved unawares over the file it was copied from.
    CourseSave::EigenerName name;
    name.vorschlag = vorschlag(k);
    name.zwischenablageName = KursListe::fileName(
        stufeKurz(k), k.sem, k.KuA, k.Fachkurz, k.KursNr, QStringLiteral("?" "?"));
    // A new list is saved first in the folder of its kind of list, also one made over a list of
    // the other kind (SEK I or upper school).
    const QString gelesen = KursListe::stufeAus(m_zustand.value(pStufe)).kurz;
    name.ordnerStattDatei
        = stufeGeaendert()
        && KursKern::seki(stufeKurz(k), k.stufeSEKI()) != KursKern::seki(gelesen, m_shown.kurs.stufeSEKI());
    // The rows are those with a surname (the others were asked about: zeilenWeglassen).
    return CourseSave::sicherung(m_shown, k, name, false, // the editor writes plain lists
        KursKern::neuerOrdner(stufeKurz(k), k.stufeSEKI()));
}

// After the save (CourseSave::sichern: the window's course is the one saved, and the
// program-wide one while that is still the window's, or when it was typed in here): the rows
// and the lines as written are the window's.
void KursDaten::gesichert(const CourseList::Sicherung& save, const Zeilen& z, bool getippt)
{
    // The number the list's file name gives stands between blanks, as when a list is taken.
    if (getippt)
        m_shown.kurs.KursNr = m_shown.kurs.KursNr.trimmed();
    zeilenUebernehmen(z);
    m_roh = QStringList { save.kopf } + save.zeilen;
    m_zeilenende = save.lineEnd;
    for (int r = 0; r < Rows; ++r)
        m_zeilen[r].roh = m_zeilen[r].filled ? m_roh.value(r + 1) : QString();
    m_zustand = zustand();
    m_saved = true;
}

// The header line: each field whose controls changed as they give it, every other field as it
// was read (in its spelling), with the fields after the nineteenth as read.
QString KursDaten::kopfzeile(const Kurs& k) const
{
    const Kopfzeile f = k.kopfzeile();
    const Kopfzeile gelesen = Kopfzeile::lies(k.KopfzeileGelesen);
    const bool alt = !k.KopfzeileGelesen.trimmed().isEmpty();
    const bool bewertung = neueBewertung();
    QStringList neu;
    for (int i = 1; i <= Kopfzeile::Felder; ++i) {
        const KopfFeld feld = KopfFeld(i);
        const QVector<int> q = quellen(feld);
        const bool geaendert = feld == KopfFeld::Stufe ? stufeGeaendert() || !untouched({ pHj })
            : q.isEmpty()                              ? bewertung
                                                       : !untouched(q);
        if (alt && !geaendert)
            neu << gelesen[feld];
        else if (feld == KopfFeld::Stufe)
            neu << zeilenfeld(stufeFeld(k, gelesen[feld]));
        else if (feld == KopfFeld::Klausuren)
            neu << QString::number(k.KlausAnz);
        else
            neu << zeilenfeld(f[feld]);
    }
    return KursListe::wieGelesen(neu, k.KopfzeileGelesen);
}


// ---- import -----------------------------------------------------------------------------

void KursDaten::Import1_Action()
{
    Datenimport2(ui.PopCode->caption());
}

void KursDaten::Datenimport2(const QString& encoding)
{
    if (!sicher()) {
        const QStringList was = ungesichert();
        const QString a = Dialogs::ask(
            QString::fromUtf8("Die Daten im Fenster sind nicht gesichert. Wollen Sie trotzdem "
                              "eine Liste importieren?"),
            QStringLiteral("Nicht gesicherte Daten gehen verloren.")
                + (was.isEmpty() ? QString() : QStringLiteral("\nNicht gesichert:\n") + was.join(u'\n')),
            {"Importieren", "Abbrechen"}, 1, 1);
        if (a != "Importieren")
            return;
    }
    // the dialog starts in the folder of the lists of the course the window shows
    const QString file = m_shown.hatKurs && m_shown.kurs.KGroesse > 0
        ? gm::WaehleKursliste(m_shown.kurs.stufeSEKI())
        : gm::WaehleKursliste();
    if (file.isEmpty())
        return;
    // Read once. A course the window cannot show is refused before it becomes the program-wide
    // course: the current course, the folder settings and the preferences stay as they were.
    const CourseList::Datei gelesen = CourseList::leseDatei(file, encoding, Kurs::fromGlobals());
    if (gelesen.gelesen && gelesen.kurs.zuVieleSchueler()) {
        Dialogs::msgBox(Kurs::zuVieleSchuelerText(), QDir::toNativeSeparators(file));
        return;
    }
    if (!gm::LeseDaten(encoding, file, gelesen))
        return;
    ui.Kursnr1->setCaption(QString());
    for (QLineEdit* e : { ui.Fach2kurz, ui.Fach2, ui.Kursnr2, ui.LKuerzel, ui.Schule, ui.Wostu,
             ui.Stund1, ui.Stund2 })
        e->clear();
    takeCourse(gelesen.zeilen, gelesen.zeilenende);
    m_saved = true;
    // A list of a header alone leaves the rows empty: said, so the empty window is no surprise.
    if (!hatSchueler())
        Dialogs::msgBox(QStringLiteral("Die Liste enthält keine Schüler."),
            QDir::toNativeSeparators(file)
                + QStringLiteral(": Das Fenster zeigt nur ihre Kursdaten."));
}

// ---- closing ----------------------------------------------------------------------------

void KursDaten::Ausgang11_Action() { close(); }

bool KursDaten::sicher() const
{
    // what another window or program changed in the file is not this window's
    return m_saved;
}

QStringList KursDaten::ungesichert() const
{
    Kurs k = kursAusFormular();
    const Zeilen z = zeilenLesen();
    tabelle(k, z);
    return CourseSave::ungesichert(m_shown, m_roh.join(u'\n'), (QStringList { kopfzeile(k) } + z.lines).join(u'\n'));
}

bool KursDaten::confirmDiscard()
{
    setWindowFilePath(m_shown.datei);
    m_saved = sicher();
    return App::mayClose({}, m_saved, [this] { return sichern(); }, [this] { return ungesichert(); });
}

void KursDaten::closeEvent(QCloseEvent* e)
{
    App::closeIf(e, QStringLiteral("KursDaten"), [this] { return confirmDiscard(); });
}
