// The Vorstufe report-grade window: opening, the fill and the copy back, the target and source
// controls, the commands, the table's clicks and checks, the help texts.
#include "reportgrades/NotenVorstufe.h"

#include "reportgrades/SekiOptions.h"
#include "reportgrades/SekiTable.h"
#include "reportgrades/VorstufeEntry.h"
#include "reportgrades/VorstufeTable.h"

#include "app/AutoButton.h"
#include "app/MenuBar1.h"
#include "app/PrintSettings.h"
#include "app/WindowHelpers.h"
#include "controls/InfoWindow.h"
#include "controls/ListBoxHeader.h"
#include "controls/NoteEditor.h"
#include "core/CoreEvents.h"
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
    registerWindow<NotenVorstufe>(QStringLiteral("NotenVorstufe"));
}

NotenVorstufe::NotenVorstufe() : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui.setupUi(this);
    MenuBar1::instance().attach(this);
    resize(NotenVorstufeUi::DesignWidth, ui.form->y() + NotenVorstufeUi::DesignHeight);
    // The list's open step: the caption row over it.
    ui.ListBoxHeader1->Attach_to_Listbox(ui.Listb);
    for (const QString& c : VorstufeTable::captions())
        ui.ListBoxHeader1->Add_Header(c);
    connectControls();
    // The fields' open steps.
    m_filling = true;
    ui.gewicht->setText(QString::fromLatin1(WeightingFields::GewichtStandard));
    ui.gewichtS->setText(QString());
    ui.gewichtS2->setText(QString());
    ui.Thema1->setText(QString());
    gewicht_TextChange();
    gewichtS_TextChange();
    gewichtS2_TextChange();
    m_filling = false;
    Event_Open();
}

NotenVorstufe::~NotenVorstufe() = default;

void NotenVorstufe::connectControls()
{
    VorstufeGrid* g = ui.Listb;
    g->onUnsaved = [this] { markUnsaved(); };
    g->onCellClick = [this](int r, int c) { Listb_CellClick(r, c); };
    g->onTextChange = [this](int r, int c) { Listb_CellTextChange(r, c); };
    g->onEditorClosed = [this](int r, int c) { Listb_CellLostFocus(r, c); };

    for (int i = 0; i < 3; ++i)
        connect(ui.Radio1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Radio1_Action(i);
        });
    const std::pair<QCheckBox*, Box> boxes[] = { { ui.ausTeilnoten, Box::ausTeilnoten },
        { ui.gleichHj2, Box::gleichHj2 }, { ui.ausHj, Box::ausHj }, { ui.ausHj12, Box::ausHj12 },
        { ui.ausallem, Box::ausallem }, { ui.ausallem1, Box::ausallem1 } };
    for (const auto& [c, box] : boxes)
        connect(c, &QCheckBox::toggled, this, [this, box = box](bool on) { sourceBox_Action(box, on); });
    connect(ui.Gewauf2, &QCheckBox::toggled, this, [this] {
        if (!m_filling)
            markUnsaved();
    });
    connect(ui.gewicht, &QLineEdit::textChanged, this, [this] { gewicht_TextChange(); });
    connect(ui.gewichtS, &QLineEdit::textChanged, this, [this] { gewichtS_TextChange(); });
    connect(ui.gewichtS2, &QLineEdit::textChanged, this, [this] { gewichtS2_TextChange(); });
    // What the teacher types into a field that is saved leaves the window unsaved.
    for (QLineEdit* e : { ui.gewicht, ui.gewichtS, ui.gewichtS2, ui.Thema1, ui.Wostu1, ui.Wostu2 })
        connect(e, &QLineEdit::textEdited, this, [this] { markUnsaved(); });
    ui.gewicht->installEventFilter(this);
    ui.StaticText232->installEventFilter(this);

    connect(ui.Vorschlag, &QPushButton::clicked, this, [this] { Vorschlag_Action(); });
    connect(ui.Kontrolle, &QPushButton::clicked, this, [this] { Kontrolle_Action(); });
    connect(ui.PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(ui.BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(ui.impor1, &QPushButton::clicked, this, [this] { impor1_Action(); });
    connect(ui.verschlu, &QCheckBox::toggled, this, [this] { verschlu_Action(); });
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
    for (const auto& [b, handler] : buttons)
        connect(b, &AutoButton::Action, this, [this, handler = handler] { (this->*handler)(); });

    // A course another window loads is no longer this window's: the copy back leaves it alone.
    connect(&CoreEvents::instance(), &CoreEvents::courseLoaded, this, [this] { m_ownsCurrent = false; });
}

// ---- opening ------------------------------------------------------------------------------

void NotenVorstufe::Event_Open()
{
    Hide(false);
    hideJahr(true);
    ui.ausTeilnoten->hide();
    m_sicher = true;
    bool read = gm::KGroesse > 0;
    if (!read)
        read = gm::LeseDaten(QStringLiteral("UTF-8"), gm::absfile);
    if (read) {
        ui.verschlu->setChecked(gm::verschluesselt);
        takeCourse();
        if (m_kurs.KGroesse > 0)
            Dateneintrag();
        warnLevel();
    }
    showHint();
    m_sicher = true;
    if (Drucken::druckfenster) {
        gm::WindowToCenter1(this);
        Druckeinstellung::instance()->show();
    } else {
        gm::WindowToCenter(this);
        Druckeinstellung::instance()->setVisible(false);
    }
}

void NotenVorstufe::takeCourse()
{
    m_kurs = Kurs::fromGlobals();
    m_datei = gm::clipIn ? QString() : gm::pfad;
    m_clipIn = gm::clipIn; // a list from the clipboard has no file to save into yet
    m_hasCourse = true;
    m_ownsCurrent = true;
}

void NotenVorstufe::warnLevel()
{
    if (m_kurs.SEKI || !m_kurs.vorstuf)
        Dialogs::msgBox(QStringLiteral("Die Liste ist nicht für die Vorstufe vorgesehen."));
}

void NotenVorstufe::showHint()
{
    const bool voJa = m_hasCourse ? m_kurs.VoJa : gm::VoJa;
    ui.StaticText11->setText(voJa ? QStringLiteral("Bitte Noten eingeben.") : QStringLiteral("Bitte Punkte eingeben."));
}

QVector<int> NotenVorstufe::rowTags() const
{
    QVector<int> tags;
    for (int r = 0; r < ui.Listb->rowCount(); ++r)
        tags << ui.Listb->studentRow(r);
    return tags;
}

CourseMode NotenVorstufe::mode() const { return CourseMode::of(m_kurs); }

Weightings NotenVorstufe::weightings() const
{
    Weightings w;
    w.gewicht = ui.gewicht->text();
    w.gewichtS = ui.gewichtS->text();
    w.gewichtS2 = ui.gewichtS2->text();
    w.Gewauf2 = ui.Gewauf2->isChecked();
    return w;
}

Target NotenVorstufe::target() const
{
    if (ui.Radio1[0]->isChecked())
        return Target::Hj1;
    if (ui.Radio1[1]->isChecked())
        return Target::Hj2;
    if (ui.Radio1[2]->isChecked())
        return Target::Jahr;
    return Target::None;
}

WeightingFields::SourceBoxes NotenVorstufe::boxes() const
{
    WeightingFields::SourceBoxes b;
    b.ausTeilnoten = ui.ausTeilnoten->isChecked();
    b.gleichHj2 = ui.gleichHj2->isChecked();
    b.ausHj = ui.ausHj->isChecked();
    b.ausHj12 = ui.ausHj12->isChecked();
    b.ausallem = ui.ausallem->isChecked();
    b.ausallem1 = ui.ausallem1->isChecked();
    b.Gewauf2Visible = !ui.Gewauf2->isHidden();
    return b;
}

Choice NotenVorstufe::choice() const
{
    Choice c;
    c.target = target();
    const WeightingFields::SourceBoxes b = boxes();
    c.ausTeilnoten = b.ausTeilnoten;
    // The first ticked year box decides, in the order the commands look at them.
    if (b.gleichHj2)
        c.year = YearSource::gleichHj2;
    else if (b.ausHj)
        c.year = YearSource::ausHj;
    else if (b.ausHj12)
        c.year = YearSource::ausHj12;
    else if (b.ausallem)
        c.year = YearSource::ausallem;
    else if (b.ausallem1)
        c.year = YearSource::ausallem1;
    return c;
}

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
    k.wostu1 = VorstufeTable::wochenstundenFeld(ui.Wostu1->text());
    k.wostu2 = VorstufeTable::wochenstundenFeld(ui.Wostu2->text());
    k.gewauf2 = ui.Gewauf2->isChecked();
    return k;
}

// ---- fill and copy back -------------------------------------------------------------------

void NotenVorstufe::Dateneintrag()
{
    m_filling = true;
    const Kurs& k = m_kurs;
    hidesem1();
    const VorstufeTable::Kopf f = VorstufeTable::kopfVon(k);
    ui.Kursart->setText(f.kursart);
    ui.Kursname->setText(f.kursname);
    ui.lehrername->setText(f.lehrer);
    ui.gewichtS->setText(f.gewichtS);
    ui.gewichtS2->setText(f.gewichtS2);
    gewichtS_TextChange(); // the count follows the text also when it did not change
    ui.gewicht->setText(f.gewicht);
    ui.Thema1->setText(f.thema);
    ui.Wostu1->setText(QString::number(f.wostu1));
    ui.Wostu2->setText(QString::number(f.wostu2));
    const SekiTable::StoredMode stored = SekiTable::fromArtBerechn(k.ArtBerechn, k.Hj);
    if (stored.target)
        selectTarget(*stored.target == Target::Hj1 ? 0 : *stored.target == Target::Hj2 ? 1 : 2);
    const std::pair<Box, QCheckBox*> boxWidgets[] = { { Box::ausTeilnoten, ui.ausTeilnoten },
        { Box::gleichHj2, ui.gleichHj2 }, { Box::ausHj, ui.ausHj }, { Box::ausHj12, ui.ausHj12 },
        { Box::ausallem, ui.ausallem }, { Box::ausallem1, ui.ausallem1 } };
    for (const auto& [box, on] : stored.boxes)
        for (const auto& [b, w] : boxWidgets)
            if (b == box)
                w->setChecked(on);
    ui.Gewauf2->setChecked(f.gewauf2);
    ui.PushButton1->setVisible(k.Hj == 1);

    VorstufeGrid* g = ui.Listb;
    g->clearRows();
    const QVector<int> rows = VorstufeTable::shownRows(k);
    for (int s : rows)
        g->addStudentRow(s);
    VorstufeTable::fill(*g, k, rows);
    ui.ListBoxHeader1->Attach_to_Listbox(g);
    m_filling = false;
}

void NotenVorstufe::DatenUebernehmen()
{
    Kurs& k = m_kurs;
    VorstufeTable::copyBack(*ui.Listb, k, rowTags());
    VorstufeTable::uebernehmen(k, kopf());
    if (const auto code = SekiTable::artBerechn(target(), boxes()))
        k.ArtBerechn = *code;
    // The program-wide course takes it only while it is still the one this window loaded.
    if (m_ownsCurrent)
        k.toGlobals();
}

// ---- target and source controls ------------------------------------------------------------

void NotenVorstufe::selectTarget(int index)
{
    if (index >= 0 && index < 3) {
        ui.Radio1[std::size_t(index)]->setChecked(true);
        return;
    }
    for (QRadioButton* r : ui.Radio1) {
        const QSignalBlocker block(r);
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

void NotenVorstufe::hidesem1()
{
    const int hj = m_kurs.Hj;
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
    for (QWidget* w : std::initializer_list<QWidget*> { ui.StaticText1911, ui.StaticText44221, ui.gewichtS2,
             ui.aus, ui.ausHj, ui.ausallem, ui.ausallem1, ui.Gewauf2, ui.ausHj12, ui.Radio1[1], ui.Radio1[2] })
        w->setVisible(hj == 2);
}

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
        markUnsaved();
}

void NotenVorstufe::sourceBox_Action(Box box, bool on)
{
    WeightingFields::SourceBoxes b = boxes();
    b.changed(box, on);
    const std::pair<QCheckBox*, bool> ticks[] = { { ui.ausTeilnoten, b.ausTeilnoten },
        { ui.gleichHj2, b.gleichHj2 }, { ui.ausHj, b.ausHj }, { ui.ausHj12, b.ausHj12 },
        { ui.ausallem, b.ausallem }, { ui.ausallem1, b.ausallem1 } };
    for (const auto& [c, tick] : ticks) {
        const QSignalBlocker block(c);
        c->setChecked(tick);
    }
    if (on && box != Box::ausTeilnoten)
        ui.Gewauf2->setVisible(b.Gewauf2Visible);
    if (!m_filling)
        markUnsaved();
}

void NotenVorstufe::PushButton1_Action()
{
    if (m_kurs.sem != 1) {
        Dialogs::msgBox(QStringLiteral("Die Liste ist schon eine Liste des 2. Halbjahres."));
        return;
    }
    if (!SekiTools::confirmHalfYear2(m_kurs.sem, m_kurs.Hj))
        return;
    m_kurs.Hj = 2;
    m_kurs.sem += 1;
    m_kurs.stufe = m_kurs.StufeKurz.left(2) + QStringLiteral("2");
    if (m_ownsCurrent) {
        gm::Hj = m_kurs.Hj;
        gm::sem = m_kurs.sem;
        gm::stufe = m_kurs.stufe;
    }
    hidesem1();
    {
        const QSignalBlocker block(ui.Radio1[2]);
        ui.Radio1[2]->setChecked(false);
    }
    selectTarget(1);
    ui.PushButton1->hide();
    // The half-year goes into the saved list.
    markUnsaved();
}

void NotenVorstufe::AutoButton8_Action() { Hide(ui.BevelButton1->isHidden()); }

void NotenVorstufe::AutoButton5_Action() { Druckeinstellung::toggle(); }

void NotenVorstufe::Groesse(bool bigger)
{
    const int size = int(ui.Listb->textSize());
    ui.Listb->setTextSize(bigger ? size + 1 : size - 1);
}

void NotenVorstufe::verschlu_Action() { gm::verschluesselt = ui.verschlu->isChecked(); }

// ---- weighting fields ---------------------------------------------------------------------

void NotenVorstufe::gewicht_TextChange()
{
    const WeightingFields::GewichtState s = WeightingFields::gewichtChanged(ui.gewicht->text());
    if (s.text != ui.gewicht->text()) {
        const QSignalBlocker block(ui.gewicht);
        ui.gewicht->setText(s.text);
    }
    ui.info50->setVisible(s.info50Visible);
}

void NotenVorstufe::gewicht_LostFocus() { WeightingFields::gewichtLeft(ui.gewicht->text()); }

void NotenVorstufe::gewichtS_TextChange()
{
    const WeightingFields::TeilgewichtState s = WeightingFields::gewichtSChanged(ui.gewichtS->text());
    if (s.text != ui.gewichtS->text()) {
        const QSignalBlocker block(ui.gewichtS);
        ui.gewichtS->setText(s.text);
    }
    // The count belongs to the program-wide course: only while that is this window's.
    if (m_ownsCurrent)
        gm::KlausAnz = s.count;
    if (s.hint)
        ui.StaticText191->setText(*s.hint);
}

void NotenVorstufe::gewichtS2_TextChange()
{
    const WeightingFields::TeilgewichtState s = WeightingFields::gewichtSChanged(ui.gewichtS2->text());
    if (s.text != ui.gewichtS2->text()) {
        const QSignalBlocker block(ui.gewichtS2);
        ui.gewichtS2->setText(s.text);
    }
    if (s.hint)
        ui.StaticText1911->setText(*s.hint);
}

bool NotenVorstufe::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui.gewicht && e->type() == QEvent::FocusOut)
        gewicht_LostFocus();
    else if (o == ui.StaticText232 && e->type() == QEvent::KeyPress)
        ui.verschlu->setChecked(!ui.verschlu->isChecked());
    return QWidget::eventFilter(o, e);
}

// ---- commands -----------------------------------------------------------------------------

void NotenVorstufe::run(bool fill)
{
    ui.Listb->commitEdit();
    ReportRules rules(*ui.Listb, ColumnMap::forVorstufe(), mode(), weightings());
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
    markUnsaved();
    if (col > 0) {
        ui.Listb->openEditor(row, col);
        return;
    }
    ui.Listb->commitEdit();
    openRemark(row);
}

void NotenVorstufe::openRemark(int row)
{
    const QString name = ui.Listb->text(row, 0);
    gm::SchuelerName = name;
    NoteFiles::Course c;
    c.stufeKurz = m_kurs.StufeKurz;
    c.hj = m_kurs.Hj;
    c.fachkurz = m_kurs.Fachkurz;
    c.lehrerkurz = m_kurs.Lehrerkurz;
    c.pfadNoten = gm::PfadNoten;
    NoteEditor::instance()->openNote(NoteFiles::Kind::Remark, name, c);
}

void NotenVorstufe::Listb_CellTextChange(int row, int col) { VorstufeEntry::cellEdited(*ui.Listb, row, col); }

void NotenVorstufe::Listb_CellLostFocus(int row, int col)
{
    VorstufeEntry::cellLeft(*ui.Listb, row, col, mode());
    ui.Listb->viewport()->update();
}

void NotenVorstufe::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (ui.form)
        ui.form->resize(width(), height() - ui.form->y());
    ui.ListBoxHeader1->Attach_to_Listbox(ui.Listb);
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

void NotenVorstufe::info50_Action() { InfoWindow::showText(WeightingFields::info50Text()); }
