// The absence entry window: opening, the course it shows, pages, clicks, saving and totals.
#include "absences/FehlzeitenEingabe.h"

#include "core/ListDiff.h"

#include "absences/AbsenceDatabase.h"
#include "absences/AbsenceSheet.h"
#include "absences/LessonPages.h"
#include "absences/TimetableFile.h"

#include "app/FileTypes.h"
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/WindowClose.h"
#include "app/WindowHelpers.h"
#include "controls/AutoButton.h"
#include "app/FolderCheck.h"
#include "controls/InfoWindow.h"
#include "core/CourseFile.h"
#include "core/CourseListFile.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/Kurs.h"
#include "core/ShownCourse.h"
#include "core/Sums.h"
#include "core/ValueKinds.h"
#include "core/globalsModule.h"
#include "dates/KalenderDat.h"
#include "platform/ChoiceButton.h"
#include "platform/Dialogs.h"
#include "platform/Clock.h"
#include "platform/EdgeLocks.h"
#include "printing/Drucken.h"
#include "reportgrades/NotenSEKI.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/FormFont.h"
#include "platform/TextFuncs.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace gm = globalsModule;

namespace {

// A day's date label shows its whole text: where the system's font is wider than the form's,
// the text is set smaller (not below 7 pixels) instead of being cut.
void fitLabel(QLabel* l)
{
    QFont f = l->font();
    int px = 11;
    f.setPixelSize(px);
    while (px > 7 && QFontMetrics(f).horizontalAdvance(l->text()) > l->contentsRect().width())
        f.setPixelSize(--px);
    if (f != l->font())
        l->setFont(f);
}

} // namespace

void registerWindow_FehlzeitenEingabe() { registerWindow<FehlzeitenEingabe>(QStringLiteral("FehlzeitenEingabe")); }

FehlzeitenEingabe::FehlzeitenEingabe() : QWidget(nullptr)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Eingabe der Fehlzeiten"));
    setFont(formFont());
    resize(DesignWidth, DesignHeight);
    setMinimumSize(DesignWidth, 64);
    setMaximumSize(32000, 32000);
    ui.setupUi(this);
    EdgeLocks::apply(this);
    MenuBar1::instance().attach(this);
    connectHandlers();
    // The controls' own opening steps, then the window's.
    Listb_Open();
    ui.Tag1Menu->clearItems();
    for (const char* d : {"Mo", "Di", "Mi", "Do", "Fr"})
        ui.Tag1Menu->addItem(QString::fromLatin1(d));
    ui.Tag1Menu->setCaption(ui.Tag1Menu->itemText(0));
    ui.Tag2Menu->clearItems();
    ui.Tag2Menu->addItem(QString());
    for (const char* d : {"Mo", "Di", "Mi", "Do", "Fr"})
        ui.Tag2Menu->addItem(QString::fromLatin1(d));
    ui.Tag2Menu->setCaption(ui.Tag2Menu->itemText(0));
    Event_Open();
}

FehlzeitenEingabe::~FehlzeitenEingabe()
{
    // The hours fields end their edit while the window's children go, after its members: no
    // check (and no message) runs from there.
    for (QLineEdit* f : ui.Stunden)
        if (f)
            disconnect(f, &QLineEdit::editingFinished, this, nullptr);
    for (QLineEdit* f : { ui.Stund1, ui.stund2 })
        if (f)
            disconnect(f, &QLineEdit::editingFinished, this, nullptr);
}

void FehlzeitenEingabe::connectHandlers()
{
    ui.Listb->onCellClick = [this](int r, int c, const QPoint&) { return Listb_CellClick(r, c); };
    ui.Listb->onBackground = [this](QPainter& g, int r, int c, const QRect& rc) {
        return Listb_CellBackgroundPaint(g, r, c, rc);
    };
    connect(ui.Speichern, &QToolButton::clicked, this, [this] { Speichern_Action(); });
    connect(ui.rechts, &AutoButton::Action, this, [this] { rechts_Action(); });
    connect(ui.links, &AutoButton::Action, this, [this] { links_Action(); });
    connect(ui.Tag1Menu, &ChoiceButton::itemChosen, this, [this] { Tag1Menu_Action(); });
    connect(ui.Tag2Menu, &ChoiceButton::itemChosen, this, [this] { Tag2Menu_Action(); });
    connect(ui.Ausgang1, &AutoButton::Action, this, [this] { Ausgang1_Action(); });
    connect(ui.Import, &AutoButton::Action, this, [this] { Import_Action(); });
    connect(ui.info1, &AutoButton::Action, this, [this] { info1_Action(); });
    connect(ui.exportButton, &AutoButton::Action, this, [this] { export_Action(); });
    connect(ui.KursdatSpeichern, &AutoButton::Action, this, [this] { KursdatSpeichern_Action(); });
    connect(ui.AutoButton3, &AutoButton::Action, this, [this] { AutoButton3_Action(); });
    connect(ui.AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });
    connect(ui.Speichern1, &AutoButton::Action, this, [this] { Speichern1_Action(); });
    for (int k = 0; k < 12; ++k)
        connect(ui.Stunden[k], &QLineEdit::editingFinished, this, [this, k] {
            if (hoursFieldOk(ui.Stunden[k]))
                showLessonsHeld();
        });
    for (QLineEdit* f : {ui.Stund1, ui.stund2})
        connect(f, &QLineEdit::editingFinished, this, [this, f] { hoursFieldOk(f); });
}

// ---- hours fields -----------------------------------------------------------------------------

void FehlzeitenEingabe::rememberHours()
{
    for (int k = 0; k < 12; ++k)
        m_hoursGood[ui.Stunden[k]] = ui.Stunden[k]->text();
    m_hoursGood[ui.Stund1] = ui.Stund1->text();
    m_hoursGood[ui.stund2] = ui.stund2->text();
}

QString FehlzeitenEingabe::hoursPlace(const QLineEdit* field) const
{
    if (field == ui.Stund1)
        return QStringLiteral("Stunden am %1").arg(ui.Tag1Menu->caption());
    if (field == ui.stund2)
        return QStringLiteral("Stunden am %1").arg(ui.Tag2Menu->caption());
    for (int k = 0; k < 12; ++k)
        if (field == ui.Stunden[k])
            return QStringLiteral("Stunden am %1").arg(ui.Datum[k]->text());
    return QStringLiteral("Stunden");
}

bool FehlzeitenEingabe::hoursFieldOk(QLineEdit* field)
{
    const QString typed = field->text();
    if (typed.trimmed().isEmpty()) {
        if (!typed.isEmpty())
            field->clear();
        m_hoursGood[field] = QString();
        return true;
    }
    if (const auto h = ValueKinds::stunden(typed)) {
        const QString normal = QString::number(*h);
        if (typed != normal)
            field->setText(normal);
        m_hoursGood[field] = normal;
        return true;
    }
    const QString shown = typed.size() > 40 ? typed.left(40) + QChar(0x2026) : typed;
    // The field has its last text back before the message can move the focus again.
    field->setText(m_hoursGood.value(field));
    Dialogs::msgBox(QStringLiteral("%1: \"%2\" ist keine ganze Stundenzahl von 0 bis 99.")
                        .arg(hoursPlace(field), shown),
                    QStringLiteral("Bitte nur ganze Stunden eintragen."));
    return false;
}

bool FehlzeitenEingabe::hoursFieldsOk()
{
    for (int k = 0; k < 12; ++k)
        if (!hoursFieldOk(ui.Stunden[k]))
            return false;
    return hoursFieldOk(ui.Stund1) && hoursFieldOk(ui.stund2);
}

// ---- opening and filling ----------------------------------------------------------------------

void FehlzeitenEingabe::Event_Open()
{
    BREITE = width();
    breiteCo0 = 100;
    breiteCo1 = 22;
    breiteco2 = 24;
    if (!gm::TermineDB.isOpen())
        App::fehlok = AbsenceDatabase::openOrCreate(gm::TermineDB);
    if (!gm::TermineDB.isOpen())
        return;
    SchuelerEintragen();
    WindowHelpers::WindowToCenter(this);
}

void FehlzeitenEingabe::SchuelerEintragen()
{
    if (gm::KGroesse < 1)
        gm::LeseDaten(QStringLiteral("UTF-8"), QString());
    ShownCourse genommen = ShownCourse::nimmAktuellen();
    if (genommen.kurs.KGroesse >= 1) {
        // The course is taken once here; pages, totals, the sheet and the export read it.
        m_shown = std::move(genommen);
        m_planRead = m_shown.kurs.StuPlan;
        // A course list gives its own name, a course of names only the list it was read from,
        // a clipboard list none.
        if (!m_shown.datei.isEmpty())
            m_exportName = QStringLiteral("Fehlz-") + QFileInfo(m_shown.datei).completeBaseName()
                + QStringLiteral(".txt");
        else
            m_exportName = AbsenceRecords::exportName(QFileInfo(m_shown.liste).fileName());
        const Kurs& k = m_shown.kurs;
        const int courseSem = LessonPages::semesterOf(k);
        m_courseSem = courseSem;
        m_hj = LessonPages::halfYearOf(courseSem);
        m_tableSem = courseSem >= 1 && courseSem <= 4 ? courseSem : m_hj;
        ui.kursname2->setText(kurs().KursNam);
        ui.Listb->DeleteAllRows();
        for (int i = 1; i <= k.KGroesse && i < int(k.SchDat.size()); ++i) {
            const int r = ui.Listb->AddRow(QString());
            ui.Listb->setCell(r, 1, k.SchDat[i].value(1));
            ui.Listb->setRowTag(r, i);
        }
    }
    m_tagEnde = LessonPages::halfYearEnd(m_tableSem, kurs().Schulform, gm::Jahr);
    ui.Semester->setText(kurs().stufenCode() + QString::number(m_hj));
    start = 0;
    FensterNeu();
    StundenSum = 0;
    Kurseintrag();
    SummeStundenplus();
    m_planShown = shownTimetable();

    m_shared = AbsenceRecords::sharedNames(gridRows());
    m_toldShared = false;
    if (!m_shared.isEmpty())
        Dialogs::msgBox(QStringLiteral("Im Kurs stehen mehrere Schüler mit demselben Namen: %1")
                            .arg(m_shared.join(QStringLiteral("; "))),
                        QStringLiteral("Ihre Fehlzeiten können nicht getrennt gespeichert werden; "
                                       "für sie wird nichts eingetragen. Bitte die Namen in der "
                                       "Kursliste unterscheiden."));
    m_saved = true;
}

AbsenceRecords::HalfYearDays FehlzeitenEingabe::halfYearDays() const
{
    return AbsenceRecords::halfYearDays(m_tableSem, kurs().Schulform, gm::Jahr, gm::frueher);
}

void FehlzeitenEingabe::FensterNeu()
{
    // the course's own day table, with the calendar as it stands now
    m_tage = KalenderDat::tagestabelle(m_tableSem, kurs().Schulform, gm::Jahr, gm::frueher,
                                       gm::TermineDB, m_hj);
}

bool FehlzeitenEingabe::FehlzLaden()
{
    // An hours or lesson field still being typed into counts: its value is checked first.
    if (!hoursFieldsOk() || !pageMayGo(false) || !typedTimetableMayGo(false))
        return false;
    // The dialog starts in the folder of the lists of the course the window shows.
    const QString file = kurs().KGroesse > 0 ? gm::WaehleKursliste(kurs().stufeSEKI())
                                             : gm::WaehleKursliste();
    if (file.isEmpty() || !gm::LeseDaten(QStringLiteral("UTF-8"), file))
        return false;
    const Kurs gelesen = ShownCourse::nimmAktuellen().kurs;
    if (gelesen.KGroesse <= 0)
        return false;
    ui.Lehrername2->setText(gelesen.LehrerNam.isEmpty() ? gelesen.Lehrerkurz : gelesen.LehrerNam);
    SchuelerEintragen();
    return true;
}

void FehlzeitenEingabe::Import_Action() { FehlzLaden(); }

void FehlzeitenEingabe::Ausgang1_Action() { close(); }

void FehlzeitenEingabe::info1_Action()
{
    const QStringList lines{
        QStringLiteral("Passen Sie vor einer Versäumniseingabe den Halbjahreskalender an (Ferien, "
                       "Feiertage, Projektwochen u.ä.). Nur so kann das Programm die richtigen "
                       "Unterrichtstage anbieten und die Wochenstunden korrekt berechnen."),
        QString(),
        QStringLiteral("Bedeutung der Spaltenüberschriften und der Einträge:"),
        QStringLiteral("'F' = Fehlzeiten in Stunden."),
        QStringLiteral("Ist eine Fehlzeit durch eine schulische Veranstaltung verursacht, dann "
                       "muss in der Spalte 'V' das Kennzeichen 'S' gewählt werden."),
        QStringLiteral("'u' = Von den Fehlzeiten nicht entschuldigte Stunden."),
        QStringLiteral("Bitte beachten: Hier werden die Stunden eingetragen, die von der "
                       "Stundenzahl der Fehlzeiten nicht entschuldigt sind."),
        QStringLiteral("'V' = Verspätungen:"),
        QStringLiteral("Kennzeichen 'x' = Verspätung. Es wird nicht die versäumte Zeit, sondern "
                       "nur die Häufigkeit der Verspätungen erfasst."),
        QStringLiteral("Das Kennzeichen 'S' in der Spalte der Verspätungen kennzeichnet eine "
                       "Fehlzeit auf Grund einer schulischen"),
        QStringLiteral("Veranstaltung. Die Fehlstunden werden in Klammern geschrieben und nicht "
                       "berechnet."),
        QStringLiteral("Bei Klick in die Felder 'F' und 'u' wird automatisch die Höchstzahl der "
                       "Stunden eingetragen. Ein weiterer Kick reduziert die Stundenzahl um 1."),
    };
    InfoWindow* m = InfoWindow::showText(lines.join(QLatin1Char('\n')));
    m->setTextSize(11);
}

// ---- export ----------------------------------------------------------------------------------------

void FehlzeitenEingabe::export_Action()
{
    // The dialog asks nothing before an existing file is replaced: the check below does.
    const QString chosen = Dialogs::saveFile(QStringLiteral("Sichern Sie die Daten."),
                                             m_exportName, ProgramFolder::path(), {}, false);
    if (chosen.isEmpty())
        return;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    QStringList names;
    for (int r = 0; r < ui.Listb->rowCount(); ++r)
        if (!sharedRow(r))
            names << ui.Listb->Cell(r, 1);
    // The stage as the course's other lists write it; the stored rows keep their own key.
    QStringList lines{QString::number(m_hj) + u';' + kurs().stufenCode() + QString::number(m_courseSem)
                      + QStringLiteral(";;") + ui.kursname2->text() + u';'
                      + ui.Lehrername2->text()};
    lines << AbsenceRecords::exportLines(gm::TermineDB, names, stufe(), m_hj, kurs().KursNam,
                                         halfYearDays());
#ifdef Q_OS_WIN
    const QString end = QStringLiteral("\r\n");
#else
    const QString end = QStringLiteral("\n");
#endif
    const QString text = lines.join(end) + end;
    if (!exportMayReplace(path, text))
        return; // the file stays as it is
    const FileIO::WriteResult r = FileIO::writeText(path, text, QStringLiteral("UTF-8"));
    if (!r) {
        Dialogs::msgBox(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.")
                            .arg(QFileInfo(path).fileName()),
                        r.message);
        return;
    }
    m_exported.insert(path, {FileStamp::ofBytes(path, r.written), text});
    // The export file is no course list: the program-wide course keeps its own file.
}

bool FehlzeitenEingabe::exportMayReplace(const QString& path, const QString& text)
{
    if (!QFileInfo(path).isFile())
        return true; // nothing to lose (a folder in its place fails the write, which is said)
    const auto wrote = m_exported.constFind(path);
    if (wrote != m_exported.constEnd()) {
        // A file this window wrote: asked only when another window or program changed it since,
        // naming what it changed.
        return ListDiff::mayWrite(path, wrote->stamp, SaveCheck::Target::Chosen,
            [&] { return ListDiff::textAenderungen(wrote->text, path, text, true); });
    }
    // Any other file: named by what it is.
    return Dialogs::ask(QStringLiteral("Die Datei \"%1\" gibt es schon: %2, die dieses Fenster "
                                       "nicht geschrieben hat. Wollen Sie sie durch die Fehlzeiten "
                                       "ersetzen?")
                            .arg(QFileInfo(path).fileName(), AbsenceRecords::fileKind(path)),
                        QStringLiteral("Beim Ersetzen geht verloren, was in der Datei steht. Mit "
                                       "\"Abbrechen\" bleibt die Datei, wie sie ist.\n%1")
                            .arg(QDir::toNativeSeparators(path)),
                        {QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen")}, 1, 1)
        == QLatin1String("Ersetzen");
}

// ---- the course absence sheet ---------------------------------------------------------------------

void FehlzeitenEingabe::Fehlzeiten(PageSurface& g)
{
    QStringList names;
    for (int r = 0; r < ui.Listb->rowCount(); ++r)
        if (!sharedRow(r))
            names << ui.Listb->Cell(r, 1);
    AbsenceSheet::Sheet s = AbsenceSheet::collect(gm::TermineDB, names, m_hj, kurs().KursNam,
                                                    halfYearDays());
    s.semester = ui.Semester->text();
    s.kursName = kurs().KursNam;
    s.lehrer = kurs().LehrerNam;
    s.today = Clock::dateText(Clock::today());
    AbsenceSheet::draw(g, s);
}

void FehlzeitenEingabe::AutoButton3_Action()
{
    Drucken::Vorschau([this](PageSurface& g) { Fehlzeiten(g); }, 1.0, Drucken::Lage::Eingestellt,
                      Drucken::pdfOrdner(m_shown));
}

void FehlzeitenEingabe::AutoButton2_Action()
{
    Drucken::Ausdruck([this](PageSurface& g) { Fehlzeiten(g); }, Drucken::Lage::Eingestellt,
                      Drucken::pdfOrdner(m_shown));
}

// ---- the totals into the SEK I report grades ---------------------------------------------------

bool FehlzeitenEingabe::showsSameCourse(const Kurs& k) const
{
    if (k.KursNam != kurs().KursNam || k.StufeKurz != kurs().StufeKurz || k.KGroesse != ui.Listb->rowCount())
        return false;
    for (int r = 0; r < ui.Listb->rowCount(); ++r) {
        const int s = ui.Listb->RowTag(r).toInt();
        if (s < 1 || s >= k.SchDat.size()
            || k.SchDat[s].value(1).trimmed() != ui.Listb->Cell(r, 1).trimmed())
            return false;
    }
    return true;
}

void FehlzeitenEingabe::Speichern1_Action()
{
    if (!FehlzSpeichern())
        return; // the page keeps its entries; nothing is carried over
    // The totals as stored now, not as they stood before the page's last clicks.
    for (int r = 0; r < ui.Listb->rowCount(); ++r) {
        const QString name = ui.Listb->Cell(r, 1);
        if (!name.isEmpty() && !sharedRow(r))
            SummenEintrag(r, name, kurs().KursNam);
    }
    const int rows = ui.Listb->rowCount();
    for (int r = 0; r < rows && r < int(KalenderDat::FehlzeitDaten.size()); ++r)
        for (int i = 0; i < 3; ++i)
            KalenderDat::FehlzeitDaten[r][1 + i] = ui.Listb->Cell(r, 38 + i);
    if (!FolderCheck::PruefePfad(gm::PfadNoten))
        return;

    // The SEK I window takes the totals only when it shows, or would open with, this course.
    const bool open = NotenSEKI::exists();
    const bool same = open ? showsSameCourse(NotenSEKI::existing()->kurs())
                           : gm::KGroesse > 0 && showsSameCourse(Kurs::fromGlobals());
    if (!same) {
        Dialogs::msgBox(open ? QStringLiteral("Das Fenster der Zeugnisnoten zeigt einen anderen "
                                              "Kurs als \"%1\".")
                                   .arg(kurs().KursNam)
                             : QStringLiteral("Geladen ist ein anderer Kurs als \"%1\".")
                                   .arg(kurs().KursNam),
                        QStringLiteral("Die Fehlzeiten wurden nicht in die Zeugnisnoten "
                                       "übertragen. Bitte dort den Kurs \"%1\" laden.")
                            .arg(kurs().KursNam));
        return;
    }
    NotenSEKI* w = NotenSEKI::instance();
    for (int r = 0; r < rows; ++r) {
        if (ui.Listb->Cell(r, 1).isEmpty() || sharedRow(r))
            continue; // nothing is stored under a name that stands twice
        w->setAbsences(ui.Listb->RowTag(r).toInt(), m_hj,
                       {ui.Listb->Cell(r, 38), ui.Listb->Cell(r, 39), ui.Listb->Cell(r, 40)});
    }
    w->show();
    w->raise();
    w->activateWindow();
}

// ---- timetable into a course list file ---------------------------------------------------------

QString FehlzeitenEingabe::shownTimetable() const
{
    const Stundenplan read = leseStundenplan(kurs().StuPlan);
    // A day as the fields show it; left as read, it keeps its text (the lessons it names).
    const auto dayText = [](const QString& day, int lessons, const QString& readDay,
                            int readLessons, const QString& readField) {
        if (readLessons > 0 && day == readDay && lessons == readLessons)
            return readField;
        return day + u' ' + stundenText(lessons);
    };
    const int lessons1 = tk::IVal(ui.Stund1->text()), lessons2 = tk::IVal(ui.stund2->text());
    QString plan = dayText(ui.Tag1Menu->caption(), lessons1, read.tag1, read.stunden1, read.feld1);
    if (!ui.Tag2Menu->caption().isEmpty())
        plan += u',' + dayText(ui.Tag2Menu->caption(), lessons2, read.tag2, read.stunden2, read.feld2);
    // the entries after the second, which the page does not show, stay as read
    for (const QString& rest : stundenplanRest(kurs().StuPlan))
        plan += u',' + rest;
    return plan;
}

void FehlzeitenEingabe::KursdatSpeichern_Action()
{
    if (!hoursFieldsOk() || !FehlzSpeichern())
        return; // the page keeps its entries
    // The timetable as the fields show it: the window's own; the program-wide course takes it
    // only from a list it was written into.
    const QString plan = shownTimetable();
    m_shown.kurs.StuPlan = plan;
    bool written = false;
    if (gm::PfadNoten.isEmpty()) {
        // The timetable stays the window's: it is said that no list took it.
        Dialogs::msgBox(QStringLiteral("Der Pfad zu den Listen ist dem Programm nicht bekannt. "
                                       "Bitte geben Sie ihn zuerst in 'Einstellungen - "
                                       "Pfadeinstellungen' ein."),
                        QStringLiteral("Der Stundenplan wurde in keine Kursliste eingetragen."));
    } else {
        // The folder of the lists of the course's kind, not of whatever list was read last.
        const QString folder = gm::KurslistenOrdner(kurs().stufeSEKI());
        const QString file = Dialogs::openFile(QStringLiteral("Wählen Sie die Kursliste"), folder,
                                               FileTypes::Text().filter());
        TimetableFile::Liste list;
        written = !file.isEmpty() && timetableReadable(file, list)
            && timetableMayGo(file, list, plan) && writeTimetable(file, plan, list.datei.stamp);
    }
    Kurseintrag();
    StundenSum = 0;
    SummeStundenplus();
    if (written)
        m_planShown = shownTimetable();
}

bool FehlzeitenEingabe::typedTimetableMayGo(bool leaving)
{
    const QString plan = shownTimetable();
    if (plan == m_planShown)
        return true;
    return Dialogs::ask(QStringLiteral("Der Stundenplan „%1“ ist in keine Kursliste eingetragen.")
                            .arg(plan),
                        leaving ? QStringLiteral("Nur „Stdn speich.“ trägt ihn in eine Kursliste "
                                                 "ein. Soll das Fenster trotzdem geschlossen "
                                                 "werden?")
                                : QStringLiteral("Nur „Stdn speich.“ trägt ihn in eine Kursliste "
                                                 "ein. Soll trotzdem ein anderer Kurs geladen "
                                                 "werden?"),
                        {leaving ? QStringLiteral("Schließen") : QStringLiteral("Laden"),
                         QStringLiteral("Abbrechen")},
                        1, 1)
        != QLatin1String("Abbrechen");
}

namespace {

// What the write or the read says of a result other than Written; false for those.
bool timetableResultOk(TimetableFile::Result r, const QString& file, const QString& why = {},
                       const QString& detail = {})
{
    const QString name = QFileInfo(file).fileName();
    const QString notWritten = QStringLiteral("Der Stundenplan wurde nicht eingetragen.");
    switch (r) {
    case TimetableFile::Result::Written:
        return true;
    case TimetableFile::Result::Unreadable:
        Dialogs::msgBox(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.").arg(name));
        break;
    case TimetableFile::Result::NotText:
        Dialogs::msgBox(QStringLiteral("Die Datei \"%1\" ist keine UTF-8-Textdatei.").arg(name),
                        notWritten);
        break;
    case TimetableFile::Result::Refused:
    case TimetableFile::Result::NoCourseList:
        Dialogs::msgBox(why, detail + u'\n' + notWritten);
        break;
    case TimetableFile::Result::HeaderTooShort:
        Dialogs::msgBox(QStringLiteral("Die Kopfzeile der Kursliste \"%1\" hat weniger als "
                                       "neun Felder.")
                            .arg(name),
                        notWritten);
        break;
    case TimetableFile::Result::Changed:
        Dialogs::msgBox(QStringLiteral("Die Datei \"%1\" wurde eben geändert.").arg(name),
                        notWritten + QStringLiteral(" Bitte noch einmal speichern."));
        break;
    case TimetableFile::Result::WriteFailed:
        Dialogs::msgBox(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.").arg(name),
                        why);
        break;
    }
    return false;
}

} // namespace

bool FehlzeitenEingabe::timetableReadable(const QString& file, TimetableFile::Liste& list)
{
    if (!timetableResultOk(TimetableFile::lies(file, list), file, list.datei.meldung,
                           list.datei.erklaerung))
        return false;
    // How a list the window did not read was read (in UTF-8 it is written), before any question.
    if (!m_shown.gelesen.isFile(file) && !list.datei.meldung.isEmpty())
        Dialogs::msgBox(list.datei.meldung, list.datei.erklaerung);
    return true;
}

bool FehlzeitenEingabe::writeTimetable(const QString& file, const QString& plan, const FileStamp& read)
{
    // The program-wide course is what the file holds while its stamp matches the file; the
    // write then changes only its timetable. Otherwise it keeps its stamp, and the next save
    // of it asks.
    const FileStamp wide = CurrentCourse::gelesen();
    const bool wideIsFile = wide.isFile(file) && wide.unchanged();
    const bool ownIsFile = m_shown.gelesen.isFile(file) && m_shown.gelesen.unchanged();
    QString why;
    QByteArray bytes;
    if (!timetableResultOk(TimetableFile::write(file, plan, read, &why, &bytes), file, why))
        return false;
    const FileStamp written = FileStamp::ofBytes(file, bytes);
    if (wideIsFile) {
        // The program-wide course becomes what was written (its header line too).
        Kurs k = Kurs::fromGlobals();
        k.StuPlan = plan;
        const CourseList::Zurueck back = CourseList::zurueckGelesen(file, bytes, k);
        CurrentCourse::gesichert(back.kurs, file, back.stamp);
    }
    if (m_shown.gelesen.isFile(file)) {
        m_planRead = plan;
        // What another program changed elsewhere in the file is not the window's: it keeps
        // what it read.
        if (ownIsFile)
            m_shown.gelesen = written;
    }
    return true;
}

bool FehlzeitenEingabe::timetableMayGo(const QString& file, const TimetableFile::Liste& list,
                                       const QString& plan)
{
    // Only the timetable field is written, the rest of the file stays as it is now: only the
    // timetable the file holds is at stake.
    const QString now = list.stuPlan;
    if (now == plan.trimmed())
        return true;
    const QString header = list.datei.zeilen.value(0);
    if (m_shown.gelesen.isFile(file)) {
        // The list the window read: asked only when the other side changed its timetable since
        // (emptied it too), named as every list writer names a field.
        return ListDiff::mayWrite(file, m_shown.gelesen, SaveCheck::Target::Named, [&] {
            return ListDiff::fremdeAenderungen({ TimetableFile::withTimetable(header, m_planRead) }, { header },
                { TimetableFile::withTimetable(header, plan) }, CourseList::felder(false));
        });
    }
    // Another list: an empty timetable loses nothing; else the question of every save over a
    // list the window did not read, naming the timetable that goes.
    if (now.isEmpty())
        return true;
    return CourseList::mayReplaceForeign(file, {}, TimetableFile::withTimetable(header, plan),
                                         list.datei.zeilen.mid(1));
}

// ---- timetable ------------------------------------------------------------------------------------

void FehlzeitenEingabe::Kurseintrag()
{
    start = 0;
    const Stundenplan t = leseStundenplan(kurs().StuPlan);
    if (t.eintraege == 0) {
        ui.Stund1->clear();
        ui.stund2->clear();
        ui.Tag1Menu->setCaption(ui.Tag1Menu->itemText(0));
        ui.Tag2Menu->setCaption(ui.Tag2Menu->itemText(0));
    } else {
        const int w1 = KalenderDat::tagnr(t.tag1);
        if (w1 > 0) {
            if (w1 >= 2 && w1 <= 6)
                ui.Tag1Menu->setCaption(ui.Tag1Menu->itemText(w1 - 2));
            else
                ui.Tag1Menu->setCaption(t.tag1); // a weekend day: shown as it stands
            const int lessons = t.stunden1;
            ui.Stund1->setText(lessons > 0 ? QString::number(lessons) : QString());
        } else {
            ui.Stund1->clear();
        }
        const int w2 = KalenderDat::tagnr(t.tag2);
        if (w2 > 0) {
            ui.Tag2Menu->setCaption(w2 <= 6 ? ui.Tag2Menu->itemText(w2 - 1) : t.tag2);
            if (const int lessons = t.stunden2; lessons > 0) {
                ui.stund2->setText(QString::number(lessons));
                if (w2 < w1)
                    Dialogs::msgBox(QStringLiteral("Bitte die Reihenfolge der Wochentage korrigieren."));
            } else {
                ui.stund2->clear();
            }
        } else {
            ui.Tag2Menu->setCaption(ui.Tag2Menu->itemText(0));
            ui.stund2->clear();
        }
    }
    TermineEintragen(0);
}

void FehlzeitenEingabe::SummeStundenplus()
{
    if (dayLessons(true).isEmpty() && dayLessons(false).isEmpty())
        return;
    // Each column takes the lessons of its own weekday, as the page laid it out.
    for (int k = 0; k < 12; ++k) {
        const QString lessons = dayLessons(m_firstWeekday[k]);
        if (!m_lessonDay[k] || lessons.isEmpty()) {
            ui.Stunden[k]->clear();
            continue;
        }
        ui.Stunden[k]->setText(lessons);
    }
    rememberHours();
    showLessonsHeld();
}

int FehlzeitenEingabe::lessonsHeld()
{
    // The pages before the shown one hold their weekdays' lessons; the shown one the lessons its
    // hours fields hold, as the teacher may have set them (0 for a lesson that did not take place).
    const int w1 = KalenderDat::tagnr(ui.Tag1Menu->caption());
    const int w2 = LessonPages::secondWeekday(w1, KalenderDat::tagnr(ui.Tag2Menu->caption()));
    const int l1 = ValueKinds::stunden(dayLessons(true)).value_or(0);
    const int l2 = ValueKinds::stunden(dayLessons(false)).value_or(0);
    int total = 0;
    for (int page = 0; page < start; ++page)
        for (const auto& c : LessonPages::columns(
                 m_tage, LessonPages::dates(m_tage.tagBeginn, page, w1, w2), w2, m_tagEnde))
            if (c.lessons)
                total = Sums::addCut(total, c.firstWeekday ? l1 : l2);
    for (int k = 0; k < 12; ++k)
        total = Sums::addCut(total, ValueKinds::stunden(ui.Stunden[k]->text()).value_or(0));
    return total;
}

void FehlzeitenEingabe::showLessonsHeld()
{
    StundenSum = lessonsHeld();
    ui.Stunden[12]->setText(QString::number(StundenSum));
}

QString FehlzeitenEingabe::dayLessons(bool firstWeekday) const
{
    const int w1 = KalenderDat::tagnr(ui.Tag1Menu->caption());
    const int w2 = KalenderDat::tagnr(ui.Tag2Menu->caption());
    const int w = firstWeekday ? w1 : w2;
    QString own = firstWeekday ? ui.Stund1->text() : ui.stund2->text();
    // The day's column holds every lesson the timetable gives that weekday: the other menu's
    // when it names the same day ("Mo 1/2,Mo 5"), and the entries the page shows no field of.
    QStringList more;
    if (w > 0 && w1 == w2)
        more << (firstWeekday ? ui.stund2->text() : ui.Stund1->text());
    for (const QString& rest : stundenplanRest(kurs().StuPlan)) {
        const QString field = rest.trimmed();
        if (w > 0 && KalenderDat::tagnr(field.left(2)) == w && stundenImFeld(field) > 0)
            more << QString::number(stundenImFeld(field));
    }
    more.removeAll(QString());
    if (more.isEmpty())
        return own;
    int total = ValueKinds::stunden(own).value_or(0);
    for (const QString& m : std::as_const(more))
        total += ValueKinds::stunden(m).value_or(0);
    return QString::number(total);
}

void FehlzeitenEingabe::Tag1Menu_Action() {}
void FehlzeitenEingabe::Tag2Menu_Action() {}

// ---- pages ------------------------------------------------------------------------------------------

void FehlzeitenEingabe::TermineEintragen(int page)
{
    // The day table is laid out anew before each page: the calendar may have changed.
    FensterNeu();
    const int w1 = KalenderDat::tagnr(ui.Tag1Menu->caption());
    const int w2 = LessonPages::secondWeekday(w1, KalenderDat::tagnr(ui.Tag2Menu->caption()));
    const auto cols = LessonPages::columns(m_tage, LessonPages::dates(m_tage.tagBeginn, page, w1, w2),
                                           w2, m_tagEnde);
    for (int k = 0; k < 12; ++k) {
        const auto& c = cols[k];
        m_lessonDay[k] = c.lessons;
        m_firstWeekday[k] = c.firstWeekday;
        ui.Datum[k]->setText(c.label);
        fitLabel(ui.Datum[k]);
        ui.Datum[k]->setStyleSheet(c.lessons ? QStringLiteral("color: #0000ff;")
                                             : QStringLiteral("color: #ff0000;"));
        ui.Stunden[k]->setText(c.lessons ? dayLessons(c.firstWeekday) : QString());
    }
    Grid* g = ui.Listb;
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 2; c <= 37; ++c)
            g->setCell(r, c, QString());
    for (int r = 0; r < g->rowCount(); ++r) {
        const QString name = g->Cell(r, 1);
        if (name.isEmpty() || sharedRow(r))
            continue;
        for (int k = 0; k < 12; ++k) {
            const auto d = AbsenceRecords::storedDay(gm::TermineDB, name, kurs().KursNam,
                                                     ui.Datum[k]->text());
            g->setCell(r, 2 + 3 * k, d.f);
            g->setCell(r, 3 + 3 * k, d.u);
            g->setCell(r, 4 + 3 * k, d.v);
        }
        SummenEintrag(r, name, kurs().KursNam);
    }
    m_pageAsShown = gridRows();
    m_saved = true;
    rememberHours();
}

void FehlzeitenEingabe::rechts_Action()
{
    if (!hoursFieldsOk() || !FehlzSpeichern())
        return; // the page keeps its entries
    if (start < 10) {
        ++start;
        TermineEintragen(start);
        SummeStundenplus();
    }
}

void FehlzeitenEingabe::links_Action()
{
    if (!hoursFieldsOk() || !FehlzSpeichern())
        return;
    if (start > 0) {
        --start;
        TermineEintragen(start);
        showLessonsHeld();
    }
}

// ---- cells, saving, totals -------------------------------------------------------------------------

bool FehlzeitenEingabe::sharedRow(int row) const
{
    const QString name = ui.Listb->Cell(row, 1);
    for (const QString& s : m_shared)
        if (tk::SameText(s, name))
            return true;
    return false;
}

bool FehlzeitenEingabe::Listb_CellClick(int row, int column)
{
    // The name, the hidden column and the totals take no clicks; nor a row without a name.
    if (column <= 1 || column >= 38 || ui.Listb->Cell(row, 1).isEmpty())
        return false;
    if (sharedRow(row)) {
        if (!m_toldShared) {
            m_toldShared = true;
            Dialogs::msgBox(QStringLiteral("Für \"%1\" können keine Fehlzeiten eingetragen "
                                           "werden: der Name steht mehrmals im Kurs.")
                                .arg(ui.Listb->Cell(row, 1)));
        }
        return false;
    }
    const int k = (column - 2) / 3;
    if (!hoursFieldOk(ui.Stunden[k]))
        return false; // no step from hours the save would not store
    Grid* g = ui.Listb;
    AbsenceRecords::DayCells d{g->Cell(row, 2 + 3 * k), g->Cell(row, 3 + 3 * k),
                               g->Cell(row, 4 + 3 * k)};
    AbsenceRecords::click(d, AbsenceRecords::Kind((column - 2) % 3), ui.Stunden[k]->text());
    g->setCell(row, 2 + 3 * k, d.f);
    g->setCell(row, 3 + 3 * k, d.u);
    g->setCell(row, 4 + 3 * k, d.v);
    // Clicked back to what is stored, the page has nothing unsaved.
    m_saved = gridRows() == m_pageAsShown;
    return false;
}

bool FehlzeitenEingabe::Listb_CellBackgroundPaint(QPainter& g, int row, int, const QRect& r)
{
    const bool selected = ui.Listb->selectionModel()->isRowSelected(row, QModelIndex());
    g.fillRect(r, row % 2 == 0 && !selected ? QColor(229, 252, 255) : QColor(255, 255, 255));
    return true;
}

QVector<AbsenceRecords::StudentRow> FehlzeitenEingabe::gridRows() const
{
    QVector<AbsenceRecords::StudentRow> rows;
    const Grid* g = ui.Listb;
    for (int r = 0; r < g->rowCount(); ++r) {
        AbsenceRecords::StudentRow s;
        s.name = g->Cell(r, 1);
        for (int k = 0; k < 12; ++k)
            s.days << AbsenceRecords::DayCells{g->Cell(r, 2 + 3 * k), g->Cell(r, 3 + 3 * k),
                                               g->Cell(r, 4 + 3 * k)};
        rows << s;
    }
    return rows;
}

bool FehlzeitenEingabe::FehlzSpeichern()
{
    AbsenceRecords::Page page;
    page.kursName = kurs().KursNam;
    page.stufe = stufe();
    page.halfYear = m_hj;
    for (QLabel* d : ui.Datum)
        page.dates << d->text();
    const QVector<AbsenceRecords::StudentRow> rows = gridRows();
    const auto o = AbsenceRecords::savePage(gm::TermineDB, page, rows, m_pageAsShown);
    CalendarTable::report(o);
    if (o.ok()) {
        m_pageAsShown = rows;
        m_saved = true;
    }
    return o.ok();
}

void FehlzeitenEingabe::SummenEintrag(int row, const QString& name, const QString& kurs)
{
    const auto t = AbsenceRecords::totals(gm::TermineDB, name, stufe(), m_hj, kurs, halfYearDays());
    const int values[3] = {t.absent, t.unexcused, t.late};
    for (int i = 0; i < 3; ++i) {
        ui.Listb->setCell(row, 38 + i, values[i] > 0 ? QString::number(values[i]) : QString());
        ui.Listb->setCellBold(row, 38 + i, values[i] > 0);
    }
}

void FehlzeitenEingabe::Speichern_Action()
{
    FehlzSpeichern();
    for (int r = 0; r < ui.Listb->rowCount(); ++r) {
        const QString name = ui.Listb->Cell(r, 1);
        if (!name.isEmpty() && !sharedRow(r))
            SummenEintrag(r, name, kurs().KursNam);
    }
}

// ---- closing ----------------------------------------------------------------------------------------

QStringList FehlzeitenEingabe::ungesichert() const
{
    // the students whose days differ from the page as it was filled
    const QVector<AbsenceRecords::StudentRow> rows = gridRows();
    QStringList wer;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (i >= m_pageAsShown.size() || !(rows[i] == m_pageAsShown[i]))
            wer << rows[i].name.trimmed();
    if (wer.isEmpty())
        return {};
    return { QStringLiteral("Fehlzeiten: %1")
                 .arg(wer.size() > 3 ? QStringLiteral("%1 Schüler").arg(wer.size()) : wer.join(QStringLiteral("; "))) };
}

bool FehlzeitenEingabe::pageMayGo(bool closing)
{
    if (m_saved)
        return true;
    bool drop = false;
    if (closing) {
        switch (App::frageEnde(ungesichert())) {
        case App::Ende::Schliessen: return true;
        case App::Ende::Sichern: return FehlzSpeichern();
        case App::Ende::Abbrechen: return false;
        }
    } else {
        drop = Dialogs::ask(QStringLiteral("Die Fehlzeiten der angezeigten Seite sind noch nicht "
                                           "gesichert."),
                            QStringLiteral("Soll ein anderer Kurs geladen werden?"),
                            {QStringLiteral("Verwerfen"), QStringLiteral("Daten sichern")}, 1, 1)
            == QLatin1String("Verwerfen");
    }
    return drop || FehlzSpeichern();
}

void FehlzeitenEingabe::closeEvent(QCloseEvent* e)
{
    // An hours or lesson field still being typed into counts: its value is checked first.
    App::closeIf(e, QStringLiteral("FehlzeitenEingabe"), [this] {
        return hoursFieldsOk() && pageMayGo(true) && typedTimetableMayGo(true);
    });
}

// ---- width ------------------------------------------------------------------------------------------

void FehlzeitenEingabe::setWidths()
{
    QString w = QStringLiteral("0,") + QString::number(breiteCo0) + QLatin1Char(',');
    for (int i = 0; i < 39; ++i)
        w += QString::number(breiteCo1) + QLatin1Char(',');
    w += QString::number(breiteco2);
    ui.Listb->setColumnWidths(w);
}

void FehlzeitenEingabe::Listb_Open()
{
    setWidths();
    for (int j = 0; j <= 12; ++j) {
        ui.sep[j]->move(117 + 66 * j, ui.sep[j]->y());
        EdgeLocks::rebase(ui.sep[j]);
    }
}

void FehlzeitenEingabe::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (BREITE > 0)
        Event_Resized();
}

void FehlzeitenEingabe::Event_Resized()
{
    const float f = float(double(width()) / double(BREITE));
    auto scaled = [f](int v) { return int(float(v) * f); };
    for (int j = 0; j <= 12; ++j)
        ui.Stunden[j]->resize(scaled(ui.Stunden[j]->width()), ui.Stunden[j]->height());
    for (QWidget* w : {static_cast<QWidget*>(ui.StaticText9), static_cast<QWidget*>(ui.StaticText11),
                       static_cast<QWidget*>(ui.Summ)})
        w->move(scaled(w->x()), w->y());
    breiteCo0 = scaled(breiteCo0);
    breiteCo1 = scaled(breiteCo1);
    breiteco2 = scaled(breiteco2);
    setWidths();
    // A date label spans its day's three columns, so the date stands centred over them (the
    // form's uneven label widths put the later dates onto the separator lines).
    for (QLabel* d : ui.Datum) {
        d->resize(3 * breiteCo1, d->height());
        fitLabel(d);
    }
    const int s = breiteCo0 + 20;
    ui.sep[0]->move(s, ui.sep[0]->y());
    ui.Stunden[0]->move(breiteCo0 + 25, ui.Stunden[0]->y());
    ui.Datum[0]->move(breiteCo0 + 20, ui.Datum[0]->y());
    for (int k = 1; k <= 12; ++k) {
        if (k <= 11)
            ui.Datum[k]->move(s + 3 * k * breiteCo1, ui.Datum[k]->y());
        ui.Stunden[k]->move(s + 3 * k * breiteCo1 + 5, ui.Stunden[k]->y());
        ui.sep[k]->move(s + 3 * k * breiteCo1, ui.sep[k]->y());
    }
    for (QWidget* w : ui.sep)
        EdgeLocks::rebase(w);
    for (QWidget* w : ui.Stunden)
        EdgeLocks::rebase(w);
    for (QWidget* w : ui.Datum)
        EdgeLocks::rebase(w);
    BREITE = width();
}
