// The Vorstufe report-grade window: opening, the fill and the copy back, the target and source
// controls, the commands, the table's clicks and checks, the help texts.
#include "core/CourseSave.h"
#include "reportgrades/NotenVorstufe.h"

#include "reportgrades/KursDatei.h"
#include "reportgrades/ListeOhneSchueler.h"
#include "reportgrades/OptionBlock.h"
#include "reportgrades/ReportForm.h"
#include "reportgrades/ReportSave.h"
#include "reportgrades/SekiOptions.h"
#include "reportgrades/SekiTable.h"
#include "reportgrades/StudienstDaten.h"
#include "reportgrades/VorstufeEntry.h"
#include "reportgrades/VorstufeSave.h"
#include "reportgrades/VorstufeTable.h"

#include "controls/AutoButton.h"
#include "app/MenuBar1.h"
#include "app/PrintSettings.h"
#include "app/WindowHelpers.h"
#include "controls/InfoWindow.h"
#include "controls/ListBoxHeader.h"
#include "controls/RemarkEditor.h"
#include "core/CurrentCourse.h"
#include "core/CourseLoad.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/EdgeLocks.h"
#include "platform/WindowRegistry.h"
#include "printing/Druckeinstellung.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace gm = globalsModule;
using WeightingFields::Box;

void registerWindow_NotenVorstufe()
{
    registerListWindow<NotenVorstufe>(QStringLiteral("NotenVorstufe"));
}

// The order matters: setupUi creates the controls, connectControls creates m_options, and only
// then can the fields get their start values. Event_Open comes last because it fills the finished
// window with a course.
NotenVorstufe::NotenVorstufe(const QString& liste) : QWidget(nullptr)
{
    // Closing the window deletes it, so it has to be created with new, and a pointer to it must
    // not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    ui.setupUi(this);
    MenuBar1::instance().attach(this);
    // The form's own y is added to the height, so that whatever lies above the form does not cut
    // off its foot.
    resize(NotenVorstufeUi::DesignWidth, ui.form->y() + NotenVorstufeUi::DesignHeight);
    // The list's open step: the caption row over it.
    ui.ListBoxHeader1->Attach_to_Listbox(ui.Listb);
    // The captions are added once here. Dateneintrag attaches the caption row again with each fill
    // but adds no captions.
    for (const QString& c : VorstufeTable::captions())
        ui.ListBoxHeader1->Add_Header(c);
    connectControls();
    // The fields' open steps.
    m_filling = true;
    ui.gewicht->setText(QString::fromLatin1(WeightingFields::GewichtStandard));
    ui.gewichtS->setText(QString());
    ui.gewichtS2->setText(QString());
    ui.Thema1->setText(QString());
    // Called by hand, because setText sends no change signal when the text stays the same, as with
    // an empty field that is set to empty.
    m_options->gewichtChanged();
    m_options->gewichtSChanged(1);
    m_options->gewichtSChanged(2);
    m_filling = false;
    Event_Open(liste);
}

NotenVorstufe::~NotenVorstufe()
{
    // The widgets go after this window's own members: an edit still open then ends, and its end
    // must not reach them.
    if (ui.Listb)
        ui.Listb->onEditorClosed = nullptr;
}

// Ties controls to handlers and creates m_options. The signals are chosen by who causes a change:
// clicked and textEdited come from the user alone, while toggled also comes when the code sets a
// box and therefore needs the m_filling test.
void NotenVorstufe::connectControls()
{
    VorstufeGrid* g = ui.Listb;
    g->onUnsaved = [this] { edited(); };
    g->onCellClick = [this](int r, int c, const QPoint&) {
        Listb_CellClick(r, c);
        return false;
    };
    g->onTextChange = [this](int r, int c) { Listb_CellTextChange(r, c); };
    // The result is handed back to the table, and false means that the typed text was refused.
    g->onEditorClosed = [this](int r, int c) { return Listb_CellLostFocus(r, c); };

    const OptionBlock::Controls oc = OptionBlock::Controls::of(ui);
    OptionBlock::Handlers oh;
    oh.onUnsaved = [this] { edited(); };
    // The count belongs to the window's course; it reaches the program-wide one by a save. The
    // half-year 2 count is not kept.
    oh.onCount = [this](int halfYear, int count) {
        if (halfYear == 1)
            m_shown.kurs.KlausAnz = count;
    };
    oh.onTarget = [this](int index) { Radio1_Action(index); };
    oh.onBox = [this](Box box, bool on) { sourceBox_Action(box, on); };
    // A weighting the teacher changes takes the results the one before gave.
    oh.onWeightingTyped = [this](Weightings vorher) {
        // The option block does not know the Gewauf2 box, so its state is added here. Typing a
        // weighting does not change the box, so its present state is also the earlier one.
        vorher.Gewauf2 = ui.Gewauf2->isChecked();
        ReportRules(*ui.Listb, ColumnMap::forVorstufe(), mode(), weightings()).gewichtungGeaendert(vorher);
    };
    // Only what the teacher types into a weighting field leaves the window unsaved.
    m_options = new OptionBlock(this, oc, { .anyTextChangeUnsaved = false, .tabToWrittenWeights = false }, oh);
    connect(ui.Gewauf2, &QCheckBox::toggled, this, [this] {
        if (!m_filling)
            edited();
    });
    connect(ui.Gewauf2, &QCheckBox::clicked, this, [this] {
        // When clicked arrives, the box already has its new state. The earlier weightings are
        // therefore the present ones with this flag turned round: a box just ticked gives false in
        // vorher.
        Weightings vorher = weightings();
        vorher.Gewauf2 = !vorher.Gewauf2;
        ReportRules(*ui.Listb, ColumnMap::forVorstufe(), mode(), weightings()).gewichtungGeaendert(vorher);
    });
    // What the teacher types into the other fields that are saved leaves the window unsaved.
    for (QLineEdit* e : { ui.Thema1, ui.Wostu1, ui.Wostu2 })
        connect(e, &QLineEdit::textEdited, this, [this] { edited(); });
    ui.StaticText232->installEventFilter(this);

    connect(ui.Vorschlag, &QPushButton::clicked, this, [this] { Vorschlag_Action(); });
    connect(ui.Kontrolle, &QPushButton::clicked, this, [this] { Kontrolle_Action(); });
    connect(ui.PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(ui.BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(ui.impor1, &QPushButton::clicked, this, [this] { impor1_Action(); });
    // These buttons report through AutoButton::Action and not through clicked, so they share one
    // table. A new button of this kind needs only a line here.
    const std::pair<AutoButton*, void (NotenVorstufe::*)()> buttons[] = {
        { ui.Druck, &NotenVorstufe::Druck_Action }, { ui.Vorschau, &NotenVorstufe::Vorschau_Action },
        { ui.AutoButton5, &NotenVorstufe::AutoButton5_Action }, { ui.ClipImp, &NotenVorstufe::ClipImp_Action },
        { ui.ClipExp, &NotenVorstufe::ClipExp_Action }, { ui.AutoButton8, &NotenVorstufe::AutoButton8_Action },
        { ui.InfoKomp1, &NotenVorstufe::InfoKomp1_Action }, { ui.InfoKomp11, &NotenVorstufe::InfoKomp11_Action },
        { ui.Plus, &NotenVorstufe::Plus_Action }, { ui.Minus, &NotenVorstufe::Minus_Action },
        { ui.InfoKomp211, &NotenVorstufe::InfoKomp211_Action }, { ui.InfoKomp2, &NotenVorstufe::InfoKomp2_Action },
        { ui.InfoKomp21, &NotenVorstufe::InfoKomp21_Action }, { ui.Import, &NotenVorstufe::Import_Action },
        { ui.export_, &NotenVorstufe::export_Action }, { ui.Ausgang1, &NotenVorstufe::Ausgang1_Action },
        { ui.info50, &NotenVorstufe::info50_Action } };
    // The handler is copied under its own name because a lambda could not capture a structured
    // binding directly before C++20.
    for (const auto& [b, handler] : buttons)
        connect(b, &AutoButton::Action, this, [this, handler = handler] { (this->*handler)(); });
}

// ---- opening ------------------------------------------------------------------------------

void NotenVorstufe::Event_Open(const QString& liste)
{
    // Starts with the import controls hidden and the whole-year boxes shown. Despite their names,
    // both methods show their controls when given true.
    Hide(false);
    hideJahr(true);
    ui.ausTeilnoten->hide();
    m_saved = true;
    // Only a course that was read now or was already loaded is shown. After any other result the
    // window stays open without a course.
    const KursDatei::Quelle quelle = KursDatei::oeffnen(fenster(), liste);
    // the course loaded before is a list of another stage: not shown here
    if (quelle == KursDatei::Quelle::Fremd)
        Dialogs::msgBox(fenster().nichtHier);
    if (quelle == KursDatei::Quelle::Gelesen || quelle == KursDatei::Quelle::Geladen) {
        ui.verschlu->setChecked(CurrentCourse::verschluesselt());
        // Has to come before Dateneintrag, which fills the controls from m_shown and not from the
        // globals.
        m_shown = ShownCourse::nimmAktuellen();
        // A list without students shows its course data and no row, and says so.
        Dateneintrag();
        ListeOhneSchueler::gesagt(m_shown);
        warnLevel();
    }
    showHint();
    // Comes after the fill, so that m_stand holds what the filled controls would write. It also
    // clears any mark of an edit left by the opening steps.
    setSaved(true);
    ReportForm::mitDruckeinstellung(this);
}

// One object for the whole run, made at the first call, so the returned reference stays valid.
// Event_Open and warnLevel take their message from it.
const KursDatei::Fenster& NotenVorstufe::fenster()
{
    static const KursDatei::Fenster f { Stufen::Art::Vorstufe,
        QStringLiteral("Die Liste ist nicht für die Vorstufe vorgesehen.") };
    return f;
}

// Only warns: the course of another stage stays in the window and can still be worked on.
void NotenVorstufe::warnLevel()
{
    if (KursDatei::andereStufe(m_shown.kurs, fenster()))
        Dialogs::msgBox(fenster().nichtHier);
}

// The course in the window decides between grades and points. The program-wide setting counts only
// while no course is shown.
void NotenVorstufe::showHint()
{
    const bool voJa = m_shown.hatKurs ? m_shown.kurs.stufeVoJa() : gm::VoJa;
    ui.StaticText11->setText(voJa ? QStringLiteral("Bitte Noten eingeben.") : QStringLiteral("Bitte Punkte eingeben."));
}

// Worked out from the course at each call and not stored, so it cannot lag behind a newly loaded
// course.
CourseMode NotenVorstufe::mode() const { return CourseMode::of(m_shown.kurs); }

Weightings NotenVorstufe::weightings() const
{
    return m_options->weightings(ui.Gewauf2->isChecked());
}

// Turns the radio index into a target, the reverse of selectTarget. An index outside 0 to 2, such
// as -1 for no choice, gives None.
Target NotenVorstufe::target() const
{
    switch (m_options->target()) {
    case 0: return Target::Hj1;
    case 1: return Target::Hj2;
    case 2: return Target::Jahr;
    default: return Target::None;
    }
}

WeightingFields::SourceBoxes NotenVorstufe::boxes() const
{
    WeightingFields::SourceBoxes b = m_options->ticks();
    // isHidden is used and not isVisible, because a box in a window not yet on screen counts as
    // not visible even when nobody has hidden it, and the first fill runs before the window is
    // shown.
    b.Gewauf2Visible = !ui.Gewauf2->isHidden();
    return b;
}

Choice NotenVorstufe::choice() const
{
    return OptionBlock::choice(target(), boxes());
}

// Collects the header fields from the controls. zuSichern and kopfJetzt also come through here
// just to compare, so it must cope with unfinished input: hours that cannot be read count as 0 and
// raise no message.
VorstufeTable::Kopf NotenVorstufe::kopf() const
{
    VorstufeTable::Kopf k;
    k.kursart = ui.Kursart->text();
    k.kursname = ui.Kursname->text();
    k.lehrer = ui.lehrername->text();
    k.gewichtS = ui.gewichtS->text();
    k.gewichtS2 = ui.gewichtS2->text();
    k.gewicht = ui.gewicht->text();
    k.thema = ui.Thema1->text();
    // Checked before the course takes them (wochenstundenGeprueft).
    k.wostu1 = VorstufeTable::wochenstundenFeld(ui.Wostu1->text()).value_or(0);
    k.wostu2 = VorstufeTable::wochenstundenFeld(ui.Wostu2->text()).value_or(0);
    k.gewauf2 = ui.Gewauf2->isChecked();
    return k;
}

// ---- fill and copy back -------------------------------------------------------------------

void NotenVorstufe::Dateneintrag()
{
    // Setting the radios and boxes below can run their handlers, which would mark the window as
    // edited. This flag holds that back until the fill is done.
    m_filling = true;
    const Kurs& k = m_shown.kurs;
    // Sets the default target and the visible controls for the half-year. It has to run before the
    // stored choice is applied further down, or it would overwrite that choice.
    hidesem1();
    const VorstufeTable::Kopf f = VorstufeTable::kopfVon(k);
    ui.Kursart->setText(f.kursart);
    ui.Kursname->setText(f.kursname);
    ui.lehrername->setText(f.lehrer);
    ui.gewichtS->setText(f.gewichtS);
    ui.gewichtS2->setText(f.gewichtS2);
    m_options->gewichtSChanged(1); // the count follows the text also when it did not change
    ui.gewicht->setText(f.gewicht);
    ui.Thema1->setText(f.thema);
    ui.Wostu1->setText(QString::number(f.wostu1));
    ui.Wostu2->setText(QString::number(f.wostu2));
    // Tests the text stored in the course and not the field, which already shows the number taken
    // over. The quoted text is cut so that a damaged header cannot blow up the message.
    if (VorstufeTable::wochenstundenFehlerhaft(k.WostSum))
        Dialogs::msgBox(QStringLiteral("Die Wochenstunden \"%1\" im Kopf der Liste sind keine ganzen "
                                       "Stunden von 0 bis 99 und werden nicht übernommen.")
                            .arg(k.WostSum.left(2 * StudienstDaten::ImportTextLength)));
    // The stored code is split into a target and the ticked boxes. If it yields no target, the
    // default from hidesem1 stays.
    const SekiTable::StoredMode stored = SekiTable::fromArtBerechn(k.ArtBerechn, k.Hj);
    if (stored.target)
        selectTarget(*stored.target == Target::Hj1 ? 0 : *stored.target == Target::Hj2 ? 1 : 2);
    for (const auto& [box, on] : stored.boxes)
        m_options->box(box)->setChecked(on);
    ui.Gewauf2->setChecked(f.gewauf2);
    // The button that moves the list on to half-year 2 makes sense only in half-year 1.
    ui.PushButton1->setVisible(k.Hj == 1);

    VorstufeGrid* g = ui.Listb;
    g->clearRows();
    // The same list serves to add the rows and to fill them, so both follow one order. Each table
    // row keeps its student's index s, by which copyBack later finds the right student.
    const QVector<int> rows = VorstufeTable::shownRows(k);
    for (int s : rows)
        g->addStudentRow(s);
    VorstufeTable::fill(*g, k, rows);
    ui.ListBoxHeader1->Attach_to_Listbox(g);
    m_filling = false;
    // Taken after all controls are set, so that it describes the header exactly as filled. Later
    // header changes are measured against it.
    m_kopfBasis = kopfJetzt();
}

// Checks both fields without stopping at the first bad one, so the teacher gets a message for
// each. The text in folge is shown with every message, and the result is true only if both fields
// can be read.
bool NotenVorstufe::wochenstundenGeprueft(const QString& folge) const
{
    bool ok = true;
    const std::pair<QLineEdit*, int> fields[] = { { ui.Wostu1, 1 }, { ui.Wostu2, 2 } };
    for (const auto& [field, hj] : fields) {
        if (VorstufeTable::wochenstundenFeld(field->text()))
            continue;
        ok = false;
        Dialogs::msgBox(QStringLiteral("Die Wochenstunden des %1. Halbjahres „%2“ sind keine ganzen "
                                       "Stunden von 0 bis 99.")
                            .arg(hj)
                            .arg(field->text().left(2 * StudienstDaten::ImportTextLength)),
            folge);
    }
    return ok;
}

// Writes the table and the header into the window's own course. zuSichern does the same work on a
// copy.
void NotenVorstufe::DatenUebernehmen()
{
    VorstufeTable::copyBack(*ui.Listb, m_shown.kurs, rowTags());
    kopfUebernehmen(m_shown.kurs);
}

void NotenVorstufe::kopfUebernehmen(Kurs& k) const
{
    VorstufeTable::uebernehmen(k, kopf());
    // The code is replaced only when target and boxes give a valid one. Otherwise the course keeps
    // the code it had.
    if (const auto code = SekiTable::artBerechn(target(), boxes()))
        k.ArtBerechn = *code;
}

// Builds on a copy of the course, so asking whether something is unsaved changes nothing. The
// header and student lines are made last, because they are written from the copy after table and
// controls have gone into it.
ReportSave::Inhalt NotenVorstufe::zuSichern() const
{
    ReportSave::Inhalt i;
    i.kurs = m_shown.kurs;
    VorstufeTable::copyBack(*ui.Listb, i.kurs, rowTags());
    kopfUebernehmen(i.kurs);
    i.kopf = VorstufeSave::kopfzeile(i.kurs);
    i.zeilen = VorstufeSave::schuelerzeilen(i.kurs, *ui.Listb, rowTags());
    return i;
}

// Saving or loading stores the text a save would write now. With false the text is emptied, and
// sicher then answers no after any edit and without one.
void NotenVorstufe::setSaved(bool saved)
{
    m_saved = saved;
    m_stand = saved ? zuSichern().text() : QString();
}

// The quick flag is asked first, and the texts are built only after an edit. A grade changed from
// 2 to 3 and back again gives the same text, so the window counts as saved once more.
bool NotenVorstufe::sicher() const
{
    // what another window or program changed in the file is not this window's
    return m_saved || (!m_stand.isEmpty() && zuSichern().text() == m_stand);
}

QStringList NotenVorstufe::ungesichert() const
{
    return CourseSave::ungesichert(m_shown, m_stand, zuSichern().text());
}

// Works on a copy too, so the header can be looked at without touching the course.
QString NotenVorstufe::kopfJetzt() const
{
    Kurs k = m_shown.kurs;
    kopfUebernehmen(k);
    return VorstufeSave::kopfzeile(k);
}

// ---- target and source controls ------------------------------------------------------------

void NotenVorstufe::selectTarget(int index)
{
    // Indexes 0 to 2 tick the matching radio button. Any other value falls through to
    // showTarget(-1), which shows no choice.
    if (index >= 0 && index < 3) {
        ui.Radio1[std::size_t(index)]->setChecked(true);
        return;
    }
    m_options->showTarget(-1);
}

// Fits the controls to the course's half-year: half-year 1 offers only the first target, half-year
// 2 starts on the second. Any other value leaves the target as it is.
void NotenVorstufe::hidesem1()
{
    const int hj = m_shown.kurs.Hj;
    if (hj == 1) {
        ui.InfoKomp2->hide();
        selectTarget(0);
        ui.Radio1[1]->hide();
        ui.Radio1[2]->hide();
        ui.ausHj->hide();
        ui.gleichHj2->hide();
    } else if (hj == 2) {
        ui.InfoKomp2->show();
        selectTarget(1);
        ui.ausHj->show();
        ui.gleichHj2->show();
    }
    // Stands after selectTarget so that it has the last word on these controls. They are shown for
    // half-year 2 and hidden for every other value.
    for (QWidget* w : std::initializer_list<QWidget*> { ui.StaticText1911, ui.StaticText44221, ui.gewichtS2,
             ui.aus, ui.ausHj, ui.ausallem, ui.ausallem1, ui.Gewauf2, ui.ausHj12, ui.Radio1[1], ui.Radio1[2] })
        w->setVisible(hj == 2);
}

// True shows the import controls and false hides them, contrary to the name. AutoButton8_Action
// passes on whether BevelButton1 is hidden, which makes each click switch the bar over.
void NotenVorstufe::Hide(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*> { ui.InfoKomp11, ui.InfoKomp1, ui.impor1,
             ui.BevelButton1, ui.StaticText4211, ui.StaticText42111 })
        w->setVisible(visible);
    for (QCheckBox* c : ui.Check)
        c->setVisible(visible);
}

void NotenVorstufe::hideJahr(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*> { ui.aus, ui.ausHj, ui.ausallem, ui.ausHj12,
             ui.gleichHj2, ui.Gewauf2, ui.ausallem1 })
        w->setVisible(visible);
}

// A half-year grade can come from its own S and M, so that box is shown with the matching text and
// the whole-year boxes go. The year target, index 2, does the reverse.
void NotenVorstufe::Radio1_Action(int index)
{
    if (index == 0 || index == 1) {
        hideJahr(false);
        ui.ausTeilnoten->setText(index == 0 ? QStringLiteral("aus den Noten S1 und M1")
                                            : QStringLiteral("aus den Noten S2 und M2"));
        ui.ausTeilnoten->show();
    } else {
        ui.ausTeilnoten->hide();
        hideJahr(true);
    }
    // The choice is saved with the course.
    if (!m_filling)
        edited();
}

void NotenVorstufe::sourceBox_Action(Box box, bool on)
{
    // The rule for how the boxes affect one another lies in SourceBoxes::changed. The present
    // state is read, the rule applied to it, and the result written back to the controls.
    WeightingFields::SourceBoxes b = boxes();
    b.changed(box, on);
    m_options->showTicks(b);
    // Only ticking a box other than ausTeilnoten can change whether Gewauf2 shows. Unticking one
    // leaves it as it was.
    if (on && box != Box::ausTeilnoten)
        ui.Gewauf2->setVisible(b.Gewauf2Visible);
    if (!m_filling)
        edited();
}

void NotenVorstufe::PushButton1_Action()
{
    if (m_shown.kurs.sem != 1) {
        Dialogs::msgBox(QStringLiteral("Die Liste ist schon eine Liste des 2. Halbjahres."));
        return;
    }
    // Without the teacher's agreement the method ends here, before the list is moved to the second
    // half-year.
    if (!SekiTools::confirmHalfYear2(m_shown.kurs.sem, m_shown.kurs.Hj))
        return;
    SekiTools::zumHalbjahr2(m_shown.kurs, m_shown.kurs.sem + 1);
    // Reads the half-year from the course, so it has to run after zumHalbjahr2 has worked on it.
    hidesem1();
    {
        const QSignalBlocker block(ui.Radio1[2]);
        ui.Radio1[2]->setChecked(false);
    }
    selectTarget(1);
    ui.PushButton1->hide();
    // The half-year goes into the saved list.
    edited();
}

void NotenVorstufe::AutoButton8_Action() { Hide(ui.BevelButton1->isHidden()); }

void NotenVorstufe::AutoButton5_Action() { Druckeinstellung::toggle(); }

void NotenVorstufe::Groesse(bool bigger)
{
    // The size is cut to a whole number before the step, so 12.5 becomes 13 with plus and 11 with
    // minus.
    const int size = int(ui.Listb->textSize());
    ui.Listb->setTextSize(bigger ? size + 1 : size - 1);
}


bool NotenVorstufe::eventFilter(QObject* o, QEvent* e)
{
    // Any key pressed while the caption has the focus switches the box over. The event is then
    // passed on and not swallowed.
    if (o == ui.StaticText232 && e->type() == QEvent::KeyPress)
        ui.verschlu->setChecked(!ui.verschlu->isChecked());
    return QWidget::eventFilter(o, e);
}

// ---- commands -----------------------------------------------------------------------------

void NotenVorstufe::run(bool fill)
{
    // Closes the open editor first, so that a grade just typed is in the table before the rules
    // read it.
    ui.Listb->commitEdit();
    ReportRules rules(*ui.Listb, ColumnMap::forVorstufe(), mode(), weightings());
    // ReportRules is given the table but not this field, so it gets a way to send the teacher to
    // the weighting.
    const auto focus = [this] { ui.gewicht->setFocus(Qt::OtherFocusReason); };
    if (fill)
        rules.Vorschlag(choice(), focus);
    else
        rules.Kontrolle(choice(), focus);
}

void NotenVorstufe::Vorschlag_Action() { run(true); }

void NotenVorstufe::Kontrolle_Action() { run(false); }

// ---- the table ----------------------------------------------------------------------------

void NotenVorstufe::Listb_CellClick(int row, int col)
{
    // Column 0 holds the name and opens the remark; all columns after it open the editor.
    if (col > 0) {
        ui.Listb->openEditor(row, col);
        return;
    }
    ui.Listb->commitEdit();
    openRemark(row);
}

// The remark is looked up by the name as it stands in the table, together with the place given by
// the course and the grades folder.
void NotenVorstufe::openRemark(int row)
{
    const QString name = ui.Listb->text(row, 0);
    const RemarkFiles::Place c = RemarkFiles::Place::of(m_shown.kurs, gm::PfadNoten);
    RemarkEditor::instance()->openNote({ RemarkFiles::Kind::Remark, name, c });
}

void NotenVorstufe::Listb_CellTextChange(int row, int col) { VorstufeEntry::cellEdited(*ui.Listb, row, col); }

bool NotenVorstufe::Listb_CellLostFocus(int row, int col)
{
    // The check comes first, since it may still change the cell. Only then does eintragGeaendert
    // compare the cell with its text from before the edit and deal with results that depended on
    // it.
    const bool taken = VorstufeEntry::cellLeft(*ui.Listb, row, col, mode(), ui.Listb->editStart());
    ReportRules(*ui.Listb, ColumnMap::forVorstufe(), mode(), weightings())
        .eintragGeaendert(row, col, ui.Listb->editStart());
    // Other cells of the table may have changed along with this one, so the whole view is redrawn.
    ui.Listb->viewport()->update();
    return taken;
}

void NotenVorstufe::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // After the base class has taken the new size, the form, the caption row and the table are
    // brought into line with it.
    ReportForm::folgen(this, ui.form, ui.ListBoxHeader1, ui.Listb);
}

// ---- help texts ---------------------------------------------------------------------------

void NotenVorstufe::InfoKomp1_Action()
{
    InfoWindow::showText(QStringLiteral(
        "\nHier können die Noten importiert werden, die in der Halbjahresliste gesammelt wurden.\n\n"
        "Die dort als schriftlich gekennzeichneten Noten werden einzeln importiert und es wird eine "
        "Gesamtnote aus den übrigen mündlichen Leistungen erzeugt, entsprechend der angegebenen "
        "Gewichtung. "));
}

void NotenVorstufe::InfoKomp11_Action()
{
    InfoWindow::showText(QStringLiteral("\nNotenimport\n\nHier werden nur Noten der schriftlichen Arbeiten "
                                        "importiert, die mit diesem Programm ausgewertet wurden."));
}

void NotenVorstufe::InfoKomp211_Action()
{
    InfoWindow::showText(QStringLiteral(
        "\nSollen alle schriftlichen Noten eines Halbjahres gleich gewichtet werden, dann löschen Sie "
        "die zugehörige Gewichtung.\n\nSonst geben Sie bitte die Gewichtung in der Form '40:60', "
        "'30:40:40', '25:25:40:10' o.ä. ein. Die Summe je Halbjahr muss 100 ergeben."));
}

void NotenVorstufe::InfoKomp2_Action()
{
    InfoWindow::showText(QStringLiteral(
        "\nWichtig: Noten am Schuljahresende:\n\nIn den Klassenstufen 5, 7, 8 müssen zum "
        "Schuljahresende Halbjahresnoten eingetragen werden, es sei denn, im 1. Halbjahr wurden die "
        "Zeugnisse durch Lernentwicklungsgespräche ersetzt. \n\nIn den Klassenstufen 6, 9, 10 müssen "
        "Jahresnoten gegeben werden. "));
}

void NotenVorstufe::InfoKomp21_Action()
{
    InfoWindow::showText(QStringLiteral("\nDie Art der gedruckten Notenliste richtet sich nach der "
                                        "Einstellung beim Notenvorschlag (Halbjahresliste / Jahresliste) ."));
}

// The text is kept with the weighting fields and not here, so a change to it belongs there.
void NotenVorstufe::info50_Action() { InfoWindow::showText(WeightingFields::info50Text()); }
