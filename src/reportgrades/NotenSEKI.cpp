// The SEK I report-grade window: opening, the fill and the copy back, the option controls,
// the commands, the table's clicks and checks, the help texts.
#include "core/CourseSave.h"
#include "reportgrades/NotenSEKI.h"

#include "reportgrades/KursDatei.h"
#include "reportgrades/ListeOhneSchueler.h"
#include "reportgrades/OptionBlock.h"
#include "reportgrades/ReportForm.h"
#include "reportgrades/ReportRules.h"
#include "reportgrades/ReportSave.h"
#include "reportgrades/SekiEntry.h"
#include "reportgrades/SekiSave.h"
#include "reportgrades/SekiTable.h"
#include "reportgrades/WeightingFields.h"

#include "controls/AutoButton.h"
#include "app/MenuBar1.h"
#include "app/WindowClose.h"
#include "app/PrintSettings.h"
#include "app/WindowHelpers.h"
#include "controls/InfoWindow.h"
#include "controls/ListBoxHeader.h"
#include "controls/RemarkEditor.h"
#include "controls/ToggleSwitch.h"
#include "core/CourseMode.h"
#include "core/CurrentCourse.h"
#include "core/CourseLoad.h"
#include "core/globalsModule.h"
#include "platform/ChoiceButton.h"
#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"
#include "platform/WindowRegistry.h"
#include "printing/Druckeinstellung.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

namespace gm = globalsModule;
using WeightingFields::Box;

namespace {

// Serves the window description in fenster() and the message boxes of Event_Open alike, so the
// refusal reads the same wherever it is raised.
const QString kNichtSEKI = QStringLiteral("Die Liste ist nicht für die Sekundarstufe I vorgesehen.");

} // namespace

// The object is built on the first call and kept until the program ends, so the returned reference
// may be held on to.
const KursDatei::Fenster& NotenSEKI::fenster()
{
    static const KursDatei::Fenster f { Stufen::Art::SekI, kNichtSEKI };
    return f;
}

namespace {

// The counterpart of the index test in Radio1_Action: 0, 1 and 2 stand for Hj1, Hj2 and Jahr there
// too. Change both together. Any other target gives -1, an index that belongs to none of the three
// radio buttons.
int targetIndex(Target t)
{
    switch (t) {
    case Target::Hj1: return 0;
    case Target::Hj2: return 1;
    case Target::Jahr: return 2;
    default: return -1;
    }
}

} // namespace

void registerWindow_NotenSEKI()
{
    registerListWindow<NotenSEKI>(QStringLiteral("NotenSEKI"));
}

// The order matters. The school-form entries come first because Schulform1 fetches them by index,
// connectControls creates m_options, and Event_Open runs last because it uses both at once.
NotenSEKI::NotenSEKI(const QString& liste) : QWidget(nullptr)
{
    ui.setupUi(this);
    ui.schulf->clearItems();
    // The empty entry holds index 0, which puts "Gy" at 1 and "StS" at 2, the indexes Schulform1
    // relies on.
    ui.schulf->addItem(QString());
    ui.schulf->addItem(QStringLiteral("Gy"));
    ui.schulf->addItem(QStringLiteral("StS"));
    ui.schulf->setCaption(QString());
    ui.ListBoxHeader1->Attach_to_Listbox(ui.Listb);
    for (const QString& c : SekiTable::captions())
        ui.ListBoxHeader1->Add_Header(c);
    connectControls();
    MenuBar1::instance().attach(this);
    Event_Open(liste);
}

NotenSEKI::~NotenSEKI()
{
    // The widgets go after this window's own members: an edit still open then ends, and its end
    // must not reach them.
    if (ui.Listb)
        ui.Listb->onEditorClosed = nullptr;
}

// Has to run once before anything calls showOptions(), since that goes through m_options, which is
// created here.
void NotenSEKI::connectControls()
{
    SekiGrid* g = ui.Listb;
    g->onUnsaved = [this] { edited(); };
    g->onCellClick = [this](int r, int c, const QPoint&) { return Listb_CellClick(r, c); };
    g->onTextChange = [this](int r, int c) { Listb_CellTextChange(r, c); };
    g->onEditorClosed = [this](int r, int c) { return Listb_CellLostFocus(r, c); };

    const OptionBlock::Controls oc = OptionBlock::Controls::of(ui);
    OptionBlock::Handlers oh;
    oh.onUnsaved = [this] {
        // Dateneintrag writes into the same fields the teacher types in. Without this test,
        // filling the window would already count as an edit.
        if (!m_filling)
            edited();
    };
    // The counts belong to the window's course; they reach the program-wide one by a save.
    oh.onCount = [this](int halfYear, int count) {
        (halfYear == 2 ? m_shown.kurs.KlausAnz2 : m_shown.kurs.KlausAnz) = count;
    };
    // Target and box changes go through methods that test m_filling themselves, so no guard is
    // needed here.
    oh.onTarget = [this](int index) { Radio1_Action(index); };
    oh.onBox = [this](Box box, bool on) { sourceBox_Action(box, on); };
    // A weighting the teacher changes takes the results the one before gave.
    oh.onWeightingTyped = [this](Weightings vorher) {
        // The switch position is taken from the control, as weightings() does for the new state.
        // The old and the new weightings then differ just by what was typed.
        vorher.Gewauf2 = ui.Gewauf2->Value();
        // Takes the full column map, not the one from folgen(), which drops exam and total while
        // they are not shown.
        ReportRules(*ui.Listb, ColumnMap::forSEKI(), mode(), weightings()).gewichtungGeaendert(vorher);
    };
    m_options = new OptionBlock(this, oc, { .anyTextChangeUnsaved = true, .tabToWrittenWeights = true }, oh);
    // Only a click changes the switch's value with this event.
    connect(ui.Gewauf2, &ToggleSwitch::ValueChanged, this, [this] {
        // The click has changed the control alone so far. showOptions() writes m_opt.Gewauf2 back
        // to the switch, so without this line the next call would undo the click.
        m_opt.Gewauf2 = ui.Gewauf2->Value();
        Weightings vorher = weightings();
        // The switch has two positions, so the weightings before the click are the present ones
        // with this value flipped: now on means it was off before.
        vorher.Gewauf2 = !vorher.Gewauf2;
        ReportRules(*ui.Listb, ColumnMap::forSEKI(), mode(), weightings()).gewichtungGeaendert(vorher);
        edited();
    });
    // Both widgets are handled in eventFilter: a key press on the label, a left mouse press on the
    // school-form button.
    ui.StaticText232->installEventFilter(this);
    ui.schulf->installEventFilter(this);

    connect(ui.Vorschlag, &QPushButton::clicked, this, [this] { Vorschlag_Action(); });
    connect(ui.Kontrolle, &QPushButton::clicked, this, [this] { Kontrolle_Action(); });
    connect(ui.PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(ui.PushButton3, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
    connect(ui.schulf, &ChoiceButton::itemChosen, this, [this] { schulf_Action(); });
    connect(ui.export_, &AutoButton::Action, this, [this] { export_Action(); });
    connect(ui.Import, &AutoButton::Action, this, [this] { Import_Action(); });
    connect(ui.Ausgang1, &AutoButton::Action, this, [this] { Ausgang1_Action(); });
    connect(ui.AutoButton8, &AutoButton::Action, this, [this] { AutoButton8_Action(); });
    connect(ui.AutoButton5, &AutoButton::Action, this, [this] { AutoButton5_Action(); });
    connect(ui.Plus, &AutoButton::Action, this, [this] { Plus_Action(); });
    connect(ui.Minus, &AutoButton::Action, this, [this] { Minus_Action(); });
    connect(ui.info1, &AutoButton::Action, this, [this] { info1_Action(); });
    connect(ui.infoNotenvorsch, &AutoButton::Action, this, [this] { infoNotenvorsch_Action(); });
    connect(ui.infoGewicht, &AutoButton::Action, this, [this] { infoGewicht_Action(); });
    connect(ui.infoNoten, &AutoButton::Action, this, [this] { infoNoten_Action(); });
    connect(ui.infoNivo, &AutoButton::Action, this, [this] { infoNivo_Action(); });
    connect(ui.info50, &AutoButton::Action, this, [this] { info50_Action(); });
    connectExchange();
}

// ---- opening ------------------------------------------------------------------------------

void NotenSEKI::Event_Open(const QString& liste)
{
    // Puts the options into their starting state while the window has no course yet. Dateneintrag
    // later sets them from the course.
    Hide(false);
    hideJahr(false);
    showOptions();
    m_options->gewichtChanged();
    m_saved = true;
    // Three outcomes follow: Fremd ends with a message and an empty table, Keine shows the school
    // form alone, and the rest take over the current course and fill the window.
    const KursDatei::Quelle quelle = KursDatei::oeffnen(fenster(), liste);
    if (quelle == KursDatei::Quelle::Fremd) {
        // the course loaded before is a list of another stage: not shown here
        Dialogs::msgBox(kNichtSEKI);
        // The snapshot is taken on this early way out too, so that sicher() and ungesichert() have
        // something to compare with.
        setSaved(true);
        ReportForm::mitDruckeinstellung(this);
        return;
    }
    if (quelle != KursDatei::Quelle::Keine) {
        ui.verschlu->setChecked(CurrentCourse::verschluesselt());
        // Has to come before Schulform1 and Dateneintrag, which read the course from m_shown.
        takeCourse();
        const bool ohneSchueler = m_shown.kurs.KGroesse == 0;
        // a list with students is told after it is shown
        if (ohneSchueler && KursDatei::andereStufe(m_shown.kurs, fenster()))
            Dialogs::msgBox(kNichtSEKI);
        Schulform1();
        Dateneintrag();
        if (ohneSchueler) {
            // A list without students shows its course data and no row, and says so.
            ListeOhneSchueler::gesagt(m_shown);
        } else if (KursDatei::andereStufe(m_shown.kurs, fenster())) {
            Dialogs::msgBox(kNichtSEKI);
        }
    } else {
        Schulform1();
    }
    // Comes after the fill because the snapshot is built from the table and the header fields.
    // Taken earlier, it would not match the unchanged contents.
    setSaved(true);
    ReportForm::mitDruckeinstellung(this);
}

void NotenSEKI::takeCourse()
{
    // From here on the window works on m_shown. Edits of school form, counts and grades stay there
    // until a save.
    m_shown = ShownCourse::nimmAktuellen();
    // The exam import belongs to the course now shown, so the bar follows it.
    Hide(m_opt.panelVisible);
}

// Looks the student up by the row tag, because the table may leave students out and its row
// numbers then differ from the student rows. Returns false, with nothing changed, if no table row
// carries the tag.
bool NotenSEKI::setAbsences(int studentRow, int halfYear, const std::array<QString, 3>& totals)
{
    // The three totals go to columns 13 to 15 for the second half-year and to columns 2 to 4 for
    // any other value of halfYear.
    const int first = halfYear == 2 ? 13 : 2;
    for (int r = 0; r < ui.Listb->rowCount(); ++r) {
        if (ui.Listb->studentRow(r) != studentRow)
            continue;
        for (int i = 0; i < 3; ++i)
            ui.Listb->setText(r, first + i, totals[i]);
        edited();
        return true;
    }
    return false;
}

// Depends on school form, stage and subject of the window's course, so the answer can change when
// schulf_Action sets another school form.
bool NotenSEKI::examCourse() const
{
    return SekiTable::examColumns(m_shown.kurs.Schulform, m_shown.kurs.stufenCode(), m_shown.kurs.fachkuerzel());
}

CourseMode NotenSEKI::mode() const { return CourseMode::of(m_shown.kurs); }

Weightings NotenSEKI::weightings() const
{
    // The option block supplies the typed weights. The switch is no part of its controls' state
    // here and is handed in from the control.
    return m_options->weightings(ui.Gewauf2->Value());
}

// The rules for what follows from a single entry. Unlike the map used by Vorschlag and Kontrolle,
// this one leaves out exam and total in a table that does not show them.
ReportRules NotenSEKI::folgen()
{
    ColumnMap m = ColumnMap::forSEKI();
    // fillTable shows 24 or 26 columns, though the rows keep all cells. With fewer columns than
    // cells, both indexes become -1 instead of pointing at hidden cells.
    if (ui.Listb->columnCount() < SekiTable::Cells)
        m.exam = m.total = -1;
    return ReportRules(*ui.Listb, m, mode(), weightings());
}

// ---- fill and copy back -------------------------------------------------------------------

void NotenSEKI::Dateneintrag()
{
    // Stays set while fields and options are written. The option handlers test it and do not call
    // edited() meanwhile.
    m_filling = true;
    const Kurs& k = m_shown.kurs;
    const bool sts = CourseMode::stadtteilschule(k.Schulform);
    for (QWidget* w : { static_cast<QWidget*>(ui.KugelNiveau), static_cast<QWidget*>(ui.TextNiveau),
             static_cast<QWidget*>(ui.infoNivo) })
        w->setVisible(sts);
    ui.stufe1->setText(k.stufenName());
    // Comes before the stored mode is applied further down, so that the choice saved with the
    // course overrides the half-year preset made here.
    hidesem1();
    ui.Kursart->setText(k.KuA);
    ui.Kursname->setText(k.KursNam);
    ui.lehrername->setText(k.LehrerNam);
    ui.gewichtS->setText(k.GewKlaus1);
    ui.gewichtS2->setText(k.GewKlaus2);
    // The counts follow the texts also when they did not change.
    m_options->gewichtSChanged(1);
    m_options->gewichtSChanged(2);
    // A course without this weighting shows the standard text, and kopfUebernehmen copies the
    // shown text. The course therefore holds the standard text after a copy back, where it was
    // empty before.
    ui.gewicht->setText(k.GewichtLfkKl.isEmpty() ? QString::fromLatin1(WeightingFields::GewichtStandard)
                                                 : k.GewichtLfkKl);
    m_options->gewichtChanged(); // the help button follows the text also when it did not change
    const SekiTable::StoredMode stored = SekiTable::fromArtBerechn(k.ArtBerechn, k.Hj);
    // Without a stored target the one preset by hidesem1 stays selected.
    if (stored.target)
        m_opt.Radio1_Action(*stored.target);
    // The stored ticks are applied after the target, on top of whatever selecting it has left in
    // the boxes.
    for (const auto& [box, on] : stored.boxes)
        m_opt.boxChanged(box, on);
    // "2" means on and any other stored text reads as off. kopfUebernehmen writes "2" or "0", so
    // an empty value turns into "0" on the way back.
    m_opt.Gewauf2 = k.GewHj == QLatin1String("2");
    m_opt.PushButton1Visible = k.Hj == 1;
    // The controls must show m_opt before kopfJetzt() runs below, because kopfUebernehmen reads
    // the switch from the control and not from m_opt.
    showOptions();
    fillTable();
    m_filling = false;
    // Taken after the fill, this is the header line as the window itself would write it with
    // nothing edited, standard weighting included. A base built from the loaded course could
    // differ from it without any edit.
    m_kopfBasis = kopfJetzt();
}

// Works on a copy of the course, so asking for the header line leaves m_shown as it is.
QString NotenSEKI::kopfJetzt() const
{
    Kurs k = m_shown.kurs;
    kopfUebernehmen(k);
    return SekiSave::kopfzeile(k);
}

void NotenSEKI::fillTable()
{
    const Kurs& k = m_shown.kurs;
    const bool sts = CourseMode::stadtteilschule(k.Schulform);
    SekiGrid* g = ui.Listb;
    g->clearRows();
    // Remembers whether the marks were set in this fill. If not, schulf_Action sets them when the
    // teacher switches to a Stadtteilschule.
    m_levelsShown = sts;
    // Columns 24 and 25 appear for exam courses alone. Rows still receive texts for all cells, so
    // the copy back and the rules find them either way.
    g->setShownColumns(examCourse() ? 26 : 24);
    for (int s : SekiTable::shownRows(k.SchDat, k.KGroesse)) {
        QStringList cells;
        // c counts table cells, and studentColumn(c) gives the matching place in the student line.
        // The two level cells get no text because their value is shown as a mark by showLevels.
        for (int c = 0; c < SekiTable::Cells; ++c)
            cells << (c == SekiTable::LevelCell1 || c == SekiTable::LevelCell2
                    ? QString()
                    : k.SchDat[s].value(SekiTable::studentColumn(c)));
        // The tag s ties the table row to its student line. If student row 1 is left out, table
        // row 1 carries tag 2, and the copy back must go by the tag.
        const int r = g->addStudentRow(s, cells);
        if (sts) {
            showLevels(r);
        }
    }
    // The number of shown columns may have changed above, so the heading is attached anew.
    ui.ListBoxHeader1->Attach_to_Listbox(g);
}

// Relies on the row tag set by addStudentRow, so the row must already be in the table.
void NotenSEKI::showLevels(int row)
{
    const Kurs& k = m_shown.kurs;
    // value() gives an empty list for a row outside SchDat, and then an empty text for the column.
    // Such a row counts as not raised.
    const QStringList student = k.SchDat.value(ui.Listb->studentRow(row));
    for (int c : { SekiTable::LevelCell1, SekiTable::LevelCell2 })
        ui.Listb->setRaisedLevel(row, c,
            student.value(SekiTable::studentColumn(c)) == QLatin1String("1") || k.KursNiveau == 1);
}

void NotenSEKI::DatenUebernehmen() { uebernehmen(m_shown.kurs); }

// Writes to the course it is given and leaves the window alone. That lets it fill the window's own
// course for DatenUebernehmen as well as the copy that zuSichern makes.
void NotenSEKI::uebernehmen(Kurs& k) const
{
    kopfUebernehmen(k);
    SekiTable::copyBack(*ui.Listb, k, rowTags());
}

// Gives what a save would write at this moment, without touching m_shown. The header and student
// lines are built from the copy after uebernehmen has run, so they hold what is on the screen.
ReportSave::Inhalt NotenSEKI::zuSichern() const
{
    ReportSave::Inhalt i;
    i.kurs = m_shown.kurs;
    uebernehmen(i.kurs);
    i.kopf = SekiSave::kopfzeile(i.kurs);
    i.zeilen = SekiSave::schuelerzeilen(i.kurs, *ui.Listb, rowTags());
    return i;
}

// With false the snapshot is emptied, so the text comparison in sicher() cannot succeed until a
// new one is taken.
void NotenSEKI::setSaved(bool saved)
{
    m_saved = saved;
    m_stand = saved ? zuSichern().text() : QString();
}

bool NotenSEKI::sicher() const
{
    // what another window or program changed in the file is not this window's
    return m_saved || (!m_stand.isEmpty() && zuSichern().text() == m_stand);
}

// Compares the snapshot with the present contents, so its answer depends on the last setSaved
// call.
QStringList NotenSEKI::ungesichert() const
{
    return CourseSave::ungesichert(m_shown, m_stand, zuSichern().text());
}

// Copies just the fields the window lets go by control. The course name is shown but not copied,
// and the counts and the school form are already in m_shown.kurs because their handlers write them
// there at once.
void NotenSEKI::kopfUebernehmen(Kurs& k) const
{
    // the label shows the stage's name also where only the header gives it
    if (!k.stufe.isEmpty() || ui.stufe1->text() != k.stufenName())
        k.stufe = ui.stufe1->text();
    k.KuA = ui.Kursart->text();
    k.LehrerNam = ui.lehrername->text();
    k.GewKlaus1 = ui.gewichtS->text();
    k.GewKlaus2 = ui.gewichtS2->text();
    k.GewichtLfkKl = ui.gewicht->text();
    // Not every combination of target and boxes need have a code. Where there is none, the course
    // keeps the code it had.
    if (const auto code = SekiTable::artBerechn(m_opt.target, m_opt.boxes))
        k.ArtBerechn = *code;
    k.GewHj = ui.Gewauf2->Value() ? QStringLiteral("2") : QStringLiteral("0");
}

// ---- option controls ----------------------------------------------------------------------

void NotenSEKI::showOptions()
{
    // One direction only: the state in m_opt goes to the controls. Code that changes m_opt has to
    // call this afterwards, and a control whose value was not first put into m_opt is set back by
    // it.
    const SekiOptions& o = m_opt;
    m_options->showTarget(targetIndex(o.target));
    for (int i = 0; i < 3; ++i)
        ui.Radio1[i]->setVisible(o.radioVisible[i]);
    m_options->showTicks(o.boxes);
    ui.ausTeilnoten->setVisible(o.ausTeilnotenVisible);
    ui.ausTeilnoten->setText(o.ausTeilnotenCaption);
    ui.gleichHj2->setVisible(o.gleichHj2Visible);
    ui.ausHj->setVisible(o.ausHjVisible);
    ui.ausHj12->setVisible(o.ausHj12Visible);
    ui.ausallem->setVisible(o.ausallemVisible);
    ui.ausallem1->setVisible(o.ausallem1Visible);
    ui.aus->setVisible(o.ausVisible);
    ui.Gewauf2->setValue(o.Gewauf2);
    ui.Gewauf2->setVisible(o.boxes.Gewauf2Visible);
    for (QWidget* w : { static_cast<QWidget*>(ui.gewichtS2), static_cast<QWidget*>(ui.StaticText1911),
             static_cast<QWidget*>(ui.StaticText44221) })
        w->setVisible(o.gewichtS2Visible);
    ui.PushButton1->setVisible(o.PushButton1Visible);
    for (QWidget* w : { static_cast<QWidget*>(ui.infoImportHj), static_cast<QWidget*>(ui.impor1),
             static_cast<QWidget*>(ui.infoImportArbeiten), static_cast<QWidget*>(ui.BevelButton1),
             static_cast<QWidget*>(ui.StaticText4211), static_cast<QWidget*>(ui.StaticText42111) })
        w->setVisible(o.panelVisible);
    for (QCheckBox* c : ui.Check)
        c->setVisible(o.panelVisible);
    // The exam import has a flag of its own, because it depends on the course as well as on the
    // panel being open.
    ui.impor2->setVisible(o.examImportVisible);
    ui.infoImportPruef->setVisible(o.examImportVisible);
}

void NotenSEKI::hidesem1()
{
    m_opt.hidesem1(m_shown.kurs.Hj, m_shown.kurs.stufenCode());
    showOptions();
}

void NotenSEKI::Hide(bool visible)
{
    // The argument is the wanted visibility, so true opens the panel. The exam question is asked
    // anew at each call, which is why takeCourse passes the present visibility back in.
    m_opt.Hide(visible, examCourse());
    showOptions();
}

void NotenSEKI::hideJahr(bool visible)
{
    m_opt.hideJahr(visible);
    showOptions();
}

void NotenSEKI::Radio1_Action(int index)
{
    // Index 0 is the first half-year and 1 the second. Any other index selects the year.
    m_opt.Radio1_Action(index == 0 ? Target::Hj1 : index == 1 ? Target::Hj2 : Target::Jahr);
    showOptions();
    // Selections made during the fill restore stored values and are no edit.
    if (!m_filling)
        edited();
}

void NotenSEKI::sourceBox_Action(Box box, bool on)
{
    m_opt.boxChanged(box, on);
    showOptions();
    if (!m_filling)
        edited();
}

void NotenSEKI::AutoButton8_Action() { Hide(!m_opt.panelVisible); }

void NotenSEKI::AutoButton5_Action() { Druckeinstellung::toggle(); }

void NotenSEKI::PushButton1_Action()
{
    if (m_shown.kurs.sem != 1) {
        Dialogs::msgBox(QStringLiteral("Die Liste ist schon eine Liste des 2. Halbjahres."));
        return;
    }
    // Nothing has been changed up to this point, so declining leaves course and window as they
    // were.
    if (!SekiTools::confirmHalfYear2(m_shown.kurs.sem, m_shown.kurs.Hj))
        return;
    // The course has to move on first, because hidesem1 reads its half-year to set the options.
    SekiTools::zumHalbjahr2(m_shown.kurs, 2);
    // hidesem1 selects "2.Halbjahr"; selecting it again changes nothing.
    hidesem1();
    // Set after hidesem1, which has already drawn the controls, hence the second showOptions()
    // below.
    m_opt.PushButton1Visible = false;
    showOptions();
    edited();
}

void NotenSEKI::PushButton3_Action()
{
    // the year grade and total the grades before gave go
    ReportRules rules = folgen();
    SekiTools::nbFuerAlle(*ui.Listb, m_opt.target,
        [&rules](int row, int col, const QString& before) { rules.eintragGeaendert(row, col, before); });
}

void NotenSEKI::Schulform1()
{
    // Without a course in the window the program-wide school form is shown. With one, the course's
    // own value counts, even where the two differ.
    const QString& s = m_shown.hatKurs ? m_shown.kurs.Schulform : gm::Schulform;
    if (tk::SameText(s, QStringLiteral("Gy")))
        ui.schulf->setCaption(ui.schulf->itemText(1));
    else if (CourseMode::stadtteilschule(s))
        ui.schulf->setCaption(ui.schulf->itemText(2));
    else
        ui.schulf->setCaption(QString());
}

void NotenSEKI::schulf_Action()
{
    // The window's course only: the program-wide course takes it with the save.
    m_shown.kurs.Schulform = ui.schulf->caption();
    // Read from the course after the assignment above, so table marks and level legend follow the
    // new choice.
    const bool sts = CourseMode::stadtteilschule(m_shown.kurs.Schulform);
    // A table filled outside a Stadtteilschule shows the levels its student lines hold (kept as
    // read there) once they are shown; marks shown before stay as clicked.
    if (sts && !m_levelsShown) {
        for (int r = 0; r < ui.Listb->rowCount(); ++r)
            showLevels(r);
        m_levelsShown = true;
    }
    for (QWidget* w : { static_cast<QWidget*>(ui.KugelNiveau), static_cast<QWidget*>(ui.TextNiveau),
             static_cast<QWidget*>(ui.infoNivo) })
        w->setVisible(sts);
    edited();
}

void NotenSEKI::Groesse(bool bigger)
{
    // The fraction is cut off before the step: 12 becomes 13 or 11, and 12.5 likewise becomes 13
    // or 11.
    const int size = int(ui.Listb->textSize());
    ui.Listb->setTextSize(bigger ? size + 1 : size - 1);
}

bool NotenSEKI::eventFilter(QObject* o, QEvent* e)
{
    // Any key on the label flips the tick. The event is not used up and goes on to the base class
    // below.
    if (o == ui.StaticText232 && e->type() == QEvent::KeyPress)
        ui.verschlu->setChecked(!ui.verschlu->isChecked());
    // the school-form switch (its menu opens on the press): a grade still open is ended under
    // the school form it was typed for; a refused one is named and the menu stays shut
    if (o == ui.schulf && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        return !App::endEdits({ ui.Listb });
    return QWidget::eventFilter(o, e);
}


// ---- commands -----------------------------------------------------------------------------

// Every row keeps the exam and total cells, shown or not: a year proposal empties the total of
// a course without its exam in this half-year whatever the table shows.
void NotenSEKI::Vorschlag_Action()
{
    // A grade still open in the editor has to be in the table before the rules read it.
    ui.Listb->commitEdit();
    ReportRules rules(*ui.Listb, ColumnMap::forSEKI(), mode(), weightings());
    rules.Vorschlag(m_opt.choice(), [this] { ui.gewicht->setFocus(Qt::OtherFocusReason); });
}

void NotenSEKI::Kontrolle_Action()
{
    ui.Listb->commitEdit();
    ReportRules rules(*ui.Listb, ColumnMap::forSEKI(), mode(), weightings());
    // Gets the same choice, columns and weightings as Vorschlag_Action, so the check measures the
    // grades by what a proposal would be built on.
    rules.Kontrolle(m_opt.choice(), [this] { ui.gewicht->setFocus(Qt::OtherFocusReason); });
}

// ---- the table ----------------------------------------------------------------------------

bool NotenSEKI::Listb_CellClick(int row, int col)
{
    const int cols = ui.Listb->columnCount();
    // The total has no free entry, so it is dealt with before the range test below, which ends at
    // 24.
    if (col == 25 && cols == 26) {
        Dialogs::msgBox(QStringLiteral(
            "Die Gesamtnote kannn nicht eingegeben werden. Sie kann nur aus Unterrichtsnote und "
            "Prüfungsnote berechnet werden.\nAn der Stadtteilschule dienen Prüfungsnote und "
            "Gesamtnote hier nur der Information: in das Zeugnisprogramm der SEK I wird nur die "
            "Jahresnote übernommen. Prüfungsnoten können dort nur separat über die "
            "Prüfungslisten eingelesen werden, wo sie zu einer Gesamtnote verrechnet werden.\n\n"
            "Am Gymnasium können hier auch die Noten der Überprüfung eingegeben werden, wenn sie "
            "nicht über die Prüfungslisten separat erfasst werden. Die Gesamtnote ist dann die "
            "Note, die das Zeugnisprogramm übernimmt."));
        ui.Listb->openEditor(row, 25);
        return false;
    }
    // Columns 0, 1 and 12 lie outside these ranges and go on to the tests below.
    if ((col >= 2 && col <= 11) || (col >= 13 && col <= 24)) {
        ui.Listb->openEditor(row, col);
        return false;
    }
    // At other school forms a click on a level cell does not change a level; it falls through and
    // opens the remark like a click on the name.
    if ((col == SekiTable::LevelCell1 || col == SekiTable::LevelCell2) && CourseMode::stadtteilschule(m_shown.kurs.Schulform)) {
        // Ends an open grade entry first, since this branch opens no editor of its own that would
        // take over.
        ui.Listb->commitEdit();
        ui.Listb->setRaisedLevel(row, col, !ui.Listb->raisedLevel(row, col));
        edited();
        return false;
    }
    ui.Listb->commitEdit();
    openRemark(row);
    return false;
}

void NotenSEKI::openRemark(int row)
{
    // The remark is looked up by the text of column 0 together with the course, not by the student
    // row.
    const QString name = ui.Listb->text(row, 0);
    RemarkEditor::instance()->openNote({ RemarkFiles::Kind::Remark, name, remarkCourse() });
}

void NotenSEKI::Listb_CellTextChange(int row, int col)
{
    // Runs while the teacher is still typing. The final judgement of the text comes in
    // Listb_CellLostFocus.
    SekiEntry::cellEdited(*ui.Listb, row, col);
    edited();
}

bool NotenSEKI::Listb_CellLostFocus(int row, int col)
{
    // Comes first because it settles the text of the cell. The consequences worked out next
    // compare that text with the one the editor started with.
    const bool taken = SekiEntry::cellLeft(
        *ui.Listb, row, col, mode(), ui.Listb->columnCount() == 26, ui.Listb->editStart());
    folgen().eintragGeaendert(row, col, ui.Listb->editStart());
    // The rules may have altered other cells than the one just left, so the whole table is
    // redrawn.
    ui.Listb->viewport()->update();
    return taken;
}

void NotenSEKI::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // This is the function of ReportForm for the layout, not this class's folgen(), which builds
    // grade rules.
    ReportForm::folgen(this, ui.form, ui.ListBoxHeader1, ui.Listb);
}

// ---- help texts ---------------------------------------------------------------------------

void NotenSEKI::info1_Action()
{
    InfoWindow::showText(QStringLiteral("\nDie Art der gedruckten Notenliste richtet sich nach der "
                                        "Einstellung beim Notenvorschlag (Halbjahresliste / "
                                        "Jahresliste) ."));
}

void NotenSEKI::infoGewicht_Action()
{
    InfoWindow::showText(QStringLiteral(
        "\nSollen alle schriftlichen Noten eines Halbjahres gleich gewichtet werden, dann löschen "
        "Sie die zugehörige Gewichtung.\n\nSonst geben Sie bitte die Gewichtung in der Form "
        "'40:60', '20:40:40', '25:25:40:10' o.ä. ein. Die Summe je Halbjahr muss 100 ergeben."));
}

void NotenSEKI::infoNoten_Action()
{
    InfoWindow::showText(QStringLiteral(
        "\nBesondere Noteneingaben:\n\nkB = keine Bewertung wegen schuldhaft versäumter "
        "Leistungsnachweise,\nnb = nicht bewertbar (kein Verschulden des Schülers),\n * = Note "
        "konnte aus anderen Gründen nicht gegeben werden, z.B. weil befreit o.ä. Im Zeugnis ist "
        "eine Erläuterung nötig.\n *-Noten bekommen Schüler, die zieldifferenten Förderbedarf im "
        "Fach haben. Für diese Noten kann keine Notenberechnung durchgeführt werden.\n\nSonst "
        "werden nur Noten akzeptiert, die für die Schulform und die Klassenstufe vorgesehen sind."));
}

void NotenSEKI::infoNivo_Action()
{
    InfoWindow::showText(QStringLiteral(
        "\nNiveauangaben:\n\nEin blauer Punkt im Feld hinter dem Schülernamen bedeutet, dass der "
        "Schüler auf erhöhtem Anforderungsniveau bewertet wird. Im Zeugnis erscheint das "
        "Kursniveau nur, wenn der Kurs eindeutig als Kurs I (K1) bzw. Kurs II (K2) definiert ist. "
        "Bei diesen Kursen kann das Schülerniveau nicht verändert werden.\nBei anderen Kursen hat "
        "das Anforderungsniveau nur eine interne Bedeutung.\nDer Eintrag / eine Änderung erfolgt "
        "durch Klick in das Feld in der Spalte 'Hj1:' bzw. 'Hj2:'."));
}

QString NotenSEKI::infoNotenvorschText(const QString& schulform)
{
    QString t = QStringLiteral(
        "\nWichtig: Noten am Schuljahresende:\n\nIn den Klassenstufen 5, 7, 8 müssen zum "
        "Schuljahresende Halbjahresnoten eingetragen werden, es sei denn, im 1. Halbjahr wurden "
        "die Zeugnisse durch Lernentwicklungsgespräche ersetzt. \n\nIn den Klassenstufen 6, 9, 10 "
        "müssen Jahresnoten gegeben werden. ");
    // Takes the school form as a parameter and needs no window state. The extra paragraph appears
    // for a Stadtteilschule alone.
    if (CourseMode::stadtteilschule(schulform))
        t += QStringLiteral(
            "\n\nPrüfungsnoten: Bitte beachten Sie, dass die Gesamtnote und die Noten der "
            "Überprüfungen nicht über die Kurslisten in das Zeugnisprogramm der SEK I übernommen "
            "werden, sondern nur die reinen Unterrichtsnoten. Die Prüfungs- und Gesamtnoten "
            "dienen nur Ihrer Information, da sich die tatsächliche Unterrichtsnote noch bei "
            "Zensurenzusammenfassungen verändern  kann.\nDie Prüfungsnoten gelangen nur über die "
            "Prüfungslisten zusammen mit den mündlichen und schriftlichen Teilergebnissen in das "
            "Zeugnisprogramm der SEK I.");
    return t;
}

namespace
{
// The information window with text, as high as its text needs (OK below it), beside owner on
// owner's screen: to its right where it fits there, else to its left, held on the screen.
InfoWindow* showBeside(QWidget* owner, const QString& text)
{
    InfoWindow* iw = InfoWindow::showText(text);
    QLabel* m = iw->ui.message;
    const int designText = 221; // the form's text height and the gap to OK
    // A text needing 300 pixels gives 79 to grow; one needing 150 stays at 221 and gives 0, so the
    // window is never lower than designed.
    const int textHeight = std::max(designText, m->heightForWidth(m->width()));
    const int grow = textHeight - designText;
    m->resize(m->width(), textHeight);
    // Counted from the design position, not from where the button is now, so growth from an
    // earlier call cannot add up. With 79 to grow the button sits at 337.
    iw->ui.PushClose->move(iw->ui.PushClose->x(), 258 + grow);
    iw->ui.form->resize(InfoWindow::DesignWidth, InfoWindow::DesignHeight + grow);
    iw->setFixedSize(InfoWindow::DesignWidth, iw->ui.form->y() + InfoWindow::DesignHeight + grow);

    // Without a screen the rectangle is invalid, and both the side test and the clamping are
    // skipped.
    const QRect avail = owner->screen() ? owner->screen()->availableGeometry() : QRect();
    const QRect f = owner->frameGeometry();
    const QSize size = iw->frameGeometry().size();
    // QRect::right() is the last pixel inside, so the free space starts one further. An owner at
    // 1000, 600 wide, gives 1600. On a screen from 0 to 1919 a window 400 wide would end at 2000,
    // so it goes left to 600.
    int x = f.right() + 1;
    if (avail.isValid() && x + size.width() > avail.right() + 1 && f.left() - size.width() >= avail.left())
        x = f.left() - size.width();
    int y = f.top();
    if (avail.isValid()) {
        // If neither side has room, this pushes the window back over the owner. The inner max
        // keeps the upper bound from falling below the lower one, which std::clamp does not allow;
        // a window wider than the screen then starts at its left edge.
        x = std::clamp(x, avail.left(), std::max(avail.left(), avail.right() + 1 - size.width()));
        y = std::clamp(y, avail.top(), std::max(avail.top(), avail.bottom() + 1 - size.height()));
    }
    iw->move(x, y);
    return iw;
}
} // namespace

// Uses the school form chosen in this window, even before it is saved.
void NotenSEKI::infoNotenvorsch_Action() { showBeside(this, infoNotenvorschText(m_shown.kurs.Schulform)); }

void NotenSEKI::info50_Action() { InfoWindow::showText(WeightingFields::info50Text()); }
