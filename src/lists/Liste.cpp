// The course-list window: opening, the student selection, the switches, the name import,
// the output buttons and the palette beside the window.
#include "lists/Liste.h"
#include "lists/Telefonkette.h"

#include "controls/AutoButton.h"
#include "app/MenuBar1.h"
#include "app/WindowHelpers.h"
#include "controls/ToggleSwitch.h"
#include "core/CourseLoad.h"
#include "core/SchoolYear.h"
#include "core/globalsModule.h"
#include "platform/ChoiceButton.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"
#include "platform/WindowRegistry.h"
#include "printing/Druckeinstellung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace gm = globalsModule;

const QColor Liste::Blassrot(255, 235, 232);
// Fills Rectangle2 while the window has no course with students; once a list is shown the box
// turns white.
const QColor Liste::Importrot(210, 6, 11);

void registerWindow_Liste()
{
    registerWindow<Liste>(QStringLiteral("Liste"));
}

// The order matters: the controls have to exist before they are initialised, and Event_Open comes
// last because it fills them.
Liste::Liste()
    : QWidget(nullptr)
{
    ui.setupUi(this);
    MenuBar1::instance().attach(this);
    // Read after the menu bar is attached; the form's top offset is added so that the full design
    // height stays visible below it.
    setFixedSize(ListeUi::DesignWidth, ui.form->y() + ListeUi::DesignHeight);
    // the controls open before the window
    spalten11_Open();
    PopCode_Open();
    PopCode1_Open();
    for (int i = 0; i < 4; ++i)
        Radiobutton1_Open(i);
    for (int i = 0; i < 3; ++i)
        mitKlass_Open(i);
    // Connected after the set-up calls above, so a signal sent while the switches get their first
    // values reaches no handler.
    connectControls();
    Event_Open();
}

Liste::~Liste() = default;

void Liste::connectControls()
{
    // The return value tells the list whether the background has been painted here.
    ui.Listbox2->onBackground = [this](QPainter& g, int row, int col, const QRect& r) {
        return Listbox2_CellBackgroundPaint(g, row, col, r);
    };
    connect(ui.Auswaehlen, &QPushButton::clicked, this, [this] { Auswaehlen_Action(); });
    connect(ui.PushButton3, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
    // i is captured by value: the slot runs long after the loop has ended. The same holds for the
    // mitKlass loop below.
    for (int i = 0; i < 4; ++i)
        connect(ui.Radiobutton1[i], &ToggleSwitch::ValueChanged, this,
            [this, i] { Radiobutton1_ValueChanged(i); });
    connect(ui.ListeDruck1, &QToolButton::clicked, this, [this] { ListeDruck1_Action(); });
    connect(ui.AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });
    connect(ui.AutoButton3, &AutoButton::Action, this, [this] { AutoButton3_Action(); });
    connect(ui.spalten11, &QComboBox::currentIndexChanged, this, [this] { spalten11_Change(); });
    connect(ui.BevelButton2, &QToolButton::clicked, this, [this] { BevelButton2_Action(); });
    connect(ui.BevelButton1, &QToolButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(ui.gleich, &QToolButton::clicked, this, [this] { gleich_Action(); });
    for (int i = 0; i < 3; ++i)
        connect(ui.mitKlass[i], &ToggleSwitch::ValueChanged, this,
            [this, i] { mitKlass_ValueChanged(i); });
    connect(ui.Import1, &QToolButton::clicked, this, [this] { Import1_Action(); });
    connect(ui.AutoButton4, &AutoButton::Action, this, [this] { AutoButton4_Action(); });
    connect(ui.PopCode, &ChoiceButton::itemChosen, this, [this](int i) { PopCode_Action(i); });
    connect(ui.PopCode1, &ChoiceButton::itemChosen, this, [this](int i) { PopCode1_Action(i); });
    connect(ui.Ausgang1, &AutoButton::Action, this, [this] { Ausgang1_Action(); });
}

// ---- opening -------------------------------------------------------------------------------

void Liste::Event_Open()
{
    Listenspaltenbreite();
    // They belong to the student list alone and appear when Radiobutton1_ValueChanged gets index
    // 0.
    for (ToggleSwitch* m : ui.mitKlass)
        m->setVisible(false);
    // Header, rows and printouts all read m_shown, so they belong to the same course even if
    // another window loads a different one.
    m_shown = ShownCourse::nimmAktuellen();
    if (m_shown.kurs.KGroesse > 0) {
        ui.KuNam->setText(header(m_shown.kurs.Fachnam));
        // Rows without a name are kept here, unlike after an import.
        fillList(false);
        ListeUi::setFillColor(ui.Rectangle2, Qt::white);
    } else {
        ListeUi::setFillColor(ui.Rectangle2, Importrot);
    }
    // the phone chain opens from here once the program has it
    ui.ListeDruck1->setEnabled(WindowRegistry::has(QStringLiteral("Telefonkette")));
    WindowHelpers::WindowToCenter1(this);
    Druckeinstellung::instance()->show();
    // The same distance of 25 is used for docking in showEvent; change them together.
    Druckeinstellung::follow(this, 25);
}

// A window can get several show events, for instance when it is hidden and shown again. m_docked
// limits the docking to the first, so a palette moved by the user is not pulled back.
void Liste::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_docked) {
        m_docked = true;
        Druckeinstellung::dock(this, 25);
        // once more when the window stands where the system put it
        QTimer::singleShot(0, this, [this] { Druckeinstellung::dock(this, 25); });
    }
}

// The teacher's full name is preferred, the short form stands in when it is empty. KuA "GK",
// course "Ma" and short form "Xy" give "Kurs: GK Ma (Xy)"; with neither name the brackets stay
// empty.
QString Liste::header(const QString& courseName) const
{
    const QString teacher
        = m_shown.kurs.LehrerNam.isEmpty() ? m_shown.kurs.Lehrerkurz : m_shown.kurs.LehrerNam;
    return QStringLiteral("Kurs: ") + m_shown.kurs.KuA + QStringLiteral(" ") + courseName
        + QStringLiteral(" (") + teacher + QStringLiteral(")");
}

// One row per student of the window's course; each row keeps its student-table row.
void Liste::fillList(bool skipBlank)
{
    ui.Listbox2->DeleteAllRows();
    // Students start at index 1, so the last usable index is one less than the table size. With
    // KGroesse 30 but 26 table entries the loop ends at 25; an empty table gives -1 and adds no
    // row.
    const int last = std::min<int>(m_shown.kurs.KGroesse, int(m_shown.kurs.SchDat.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const QString name = m_shown.kurs.SchDat[i].value(1);
        if (skipBlank && name.trimmed().isEmpty())
            continue;
        const int row = ui.Listbox2->AddRow(name);
        // Needed because list row and table row drift apart once a blank name is skipped: if
        // student 2 has no name, list row 1 carries tag 3.
        ui.Listbox2->setRowTag(row, i);
    }
    // Nobody counts as chosen after filling; the student list can't be printed until rows are
    // selected again.
    ui.Listbox2->clearSelection();
}

// The way back from a list row to its index in SchDat. A row without a tag would give 0, which
// fillList never assigns.
int Liste::schuelerZeile(int row) const
{
    return ui.Listbox2->RowTag(row).toInt();
}

// ---- the student list and the switches -----------------------------------------------------

bool Liste::Listbox2_CellBackgroundPaint(QPainter& g, int row, int, const QRect& r)
{
    // a selected row shows the list's own highlight
    if (ui.Listbox2->isRowSelected(row))
        return false;
    // Rows count from 0, so the first one is tinted.
    g.fillRect(r, row % 2 == 0 ? Blassrot : QColor(Qt::white));
    return true;
}

void Liste::Auswaehlen_Action()
{
    // Goes through the selection model and adds to what is selected already. The Rows flag extends
    // the index in column 0 to the whole row.
    QItemSelectionModel* sel = ui.Listbox2->selectionModel();
    for (int i = 0; i < ui.Listbox2->RowCount(); ++i)
        sel->select(ui.Listbox2->model()->index(i, 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// True as soon as one row is selected, false for an empty list. Druck asks this for the student
// list only; the other kinds print from the course itself.
bool Liste::SchVorwahl() const
{
    for (int i = 0; i < ui.Listbox2->RowCount(); ++i)
        if (ui.Listbox2->isRowSelected(i))
            return true;
    return false;
}

void Liste::Radiobutton1_Open(int index)
{
    // The umlaut takes two bytes in UTF-8, hence fromUtf8 below; the captions in mitKlass_Open are
    // plain ASCII and get by with fromLatin1.
    static const char* captions[4]
        = { "Schülerliste", "Kursaufkleber", "Zelmarantliste", "Kursheftliste" };
    static const int sizes[4] = { 12, 12, 11, 11 };
    const QColor on = index == 3 ? QColor(0, 0, 255) : QColor(0, 0, 0);
    ui.Radiobutton1[index]->Initialize(
        sizes[index], QString::fromUtf8(captions[index]), false, Qt::black, on);
}

void Liste::Radiobutton1_ValueChanged(int index)
{
    // The class and tutor options are evaluated only in schuelerliste(), which only kind 0 uses.
    for (ToggleSwitch* m : ui.mitKlass)
        m->setVisible(index == 0);
    // Makes the four switches exclusive. The one that was operated ends up on even if the click
    // turned it off, so a choice once made can be changed but not taken back.
    for (int j = 0; j < 4; ++j)
        ui.Radiobutton1[j]->setValue(j == index);
}

void Liste::mitKlass_Open(int index)
{
    static const char* captions[3] = { "--", "mit Klasse", "mit Tutor" };
    ui.mitKlass[index]->Initialize(
        12, QString::fromLatin1(captions[index]), true, Qt::black, Qt::black);
}

void Liste::mitKlass_ValueChanged(int index)
{
    // Exclusive in the same way as the list switches: exactly the operated one remains on.
    for (int i = 0; i < 3; ++i)
        ui.mitKlass[i]->setValue(i == index);
}

// Switch 0 needs no test of its own, because "--" and no switch at all both lead to Keine.
ListenDruck::Extra Liste::extra() const
{
    if (ui.mitKlass[1]->Value())
        return ListenDruck::Extra::Klasse;
    if (ui.mitKlass[2]->Value())
        return ListenDruck::Extra::Tutor;
    return ListenDruck::Extra::Keine;
}

// ---- name import ---------------------------------------------------------------------------

void Liste::Import1_Action()
{
    // The dialog starts in the folder of the lists of the course the window shows.
    const QString file = m_shown.kurs.KGroesse > 0 ? gm::WaehleKursliste(m_shown.kurs.stufeSEKI())
                                                   : gm::WaehleKursliste();
    // A cancelled dialog ends here before anything is read, and a failed read leaves the window's
    // course, header and rows as they were.
    if (file.isEmpty() || !gm::LeseDaten(ui.PopCode->caption(), file))
        return;
    ui.KuNam->setText(QStringLiteral("Kurs: "));
    // Taken over only after a successful read. From here on printouts use the new course, which is
    // why each path below also renews the rows.
    m_shown = ShownCourse::nimmAktuellen();
    // the window's own course names the subject where the list names no course
    if (m_shown.kurs.KursNam.isEmpty())
        m_shown.kurs.KursNam = m_shown.kurs.Fachnam;
    ui.KuNam->setText(header(m_shown.kurs.KursNam));
    if (m_shown.kurs.KGroesse < 1) {
        // a course without students: nothing of the previous course stays to be printed
        ui.Listbox2->DeleteAllRows();
        ListeUi::setFillColor(ui.Rectangle2, Importrot);
        return;
    }
    // Blank names are left out; the row tags still lead to the right students.
    fillList(true);
    ListeUi::setFillColor(ui.Rectangle2, Qt::white);
}

// ---- buttons -------------------------------------------------------------------------------

void Liste::AutoButton3_Action()
{
    Druck(true);
}

// Preview and print share Druck, so both draw with the same routine from printout().
void Liste::AutoButton2_Action()
{
    Druck(false);
}

void Liste::ListeDruck1_Action()
{
    // Hands over the window's own course, not whichever one was loaded last.
    Telefonkette::zeige(m_shown);
}

void Liste::AutoButton4_Action()
{
    Druckeinstellung::showOrFocus();
}

void Liste::Ausgang1_Action()
{
    close();
}

// ---- output --------------------------------------------------------------------------------

int Liste::listKind() const
{
    // The order decides only if more than one switch were on; kind 1 would then win.
    for (int k : { 1, 0, 2, 3 })
        if (ui.Radiobutton1[k]->Value())
            return k;
    // No kind chosen; Druck turns this into its question to the user.
    return -1;
}

// Collects what the controls hold into a plain value, so that the drawing routine doesn't have to
// read them again.
ListenDruck::Schuelerliste Liste::schuelerliste() const
{
    ListenDruck::Schuelerliste s;
    // Runs through the rows from top to bottom, so the printed order is that of the list, not the
    // order of clicking.
    for (int r = 0; r < ui.Listbox2->RowCount(); ++r)
        if (ui.Listbox2->isRowSelected(r))
            s.zeilen.append({ ui.Listbox2->Cell(r, 0), schuelerZeile(r) });
    s.extra = extra();
    s.spalten = { spalte[1], spalte[9], spalte[10] };
    // There are eight width and title fields, so a larger number is cut: "12" gives 8, a negative
    // number 0.
    s.anzahl = std::clamp(tk::IVal(ui.spalten11->currentText()), 0, 8);
    // All eight are copied whatever anzahl says, so both lists have an entry for any column below
    // it.
    for (int i = 0; i < 8; ++i) {
        s.breiten << ui.Spaltebr[i]->text();
        s.titel << ui.Ueberschr[i]->text();
    }
    s.ueberschrift = ui.Ueberschrift->text();
    return s;
}

// Draws nothing itself but returns a routine to be run later. The routines capture the course by
// value, so an import made while a preview is open doesn't change what that preview draws.
Drucken::Printout Liste::printout(int kind)
{
    const Kurs k = m_shown.kurs;
    switch (kind) {
    case 0: {
        const ListenDruck::Schuelerliste s = schuelerliste();
        return [k, s](PageSurface& g) {
            // Read when the page is drawn, not when the routine is built; a change of the line
            // setting therefore counts from the next drawing on. It has to be set before Liste1
            // draws.
            Drucken::DruckLinie = Druckeinstellung::instance()->ui.CheckLinien->isChecked();
            // The captured value is constant inside the lambda, so the date goes into a copy.
            ListenDruck::Schuelerliste list = s;
            list.stand = Clock::dateText(Clock::today());
            ListenDruck::Liste1(g, k, list, Drucken::pageWidth(), Drucken::pageHeight());
        };
    }
    case 1:
        return [k](PageSurface& g) { ListenDruck::Aufkleber(g, k, Clock::today()); };
    case 2:
        // Lower-level courses get a different form, and only that one carries the school year.
        if (k.stufeSEKI())
            return [k](PageSurface& g) {
                ListenDruck::Teilnehmer(
                    g, k, SchoolYear::text(Clock::today()), Drucken::pageHeight());
            };
        return [k](PageSurface& g) { ListenDruck::Teilnehmer2(g, k, Drucken::pageHeight()); };
    case 3:
        return [k](PageSurface& g) {
            ListenDruck::Anwesenheit(g, k, Drucken::pageWidth(), Drucken::pageHeight());
        };
    default:
        // An empty routine; Druck catches a missing kind before it calls printout.
        return {};
    }
}

void Liste::Druck(bool preview)
{
    // Determined once, so the checks and the routine refer to the same kind.
    const int kind = listKind();
    const QString none = QStringLiteral("Es sind keine Schüler ausgewählt.");
    if (preview) {
        if (kind < 0) {
            Dialogs::msgBox(QStringLiteral("Was soll gezeigt werden?"));
            return;
        }
        // Only the student list depends on the selection; the other three kinds go ahead without
        // one.
        if (kind == 0 && !SchVorwahl()) {
            Dialogs::msgBox(none);
            return;
        }
        Drucken::Vorschau(printout(kind), 1.75, Drucken::Lage::Eingestellt, Drucken::pdfOrdner(m_shown));
        return;
    }
    // Printing says what is missing after the printer dialog; a job on which nothing is
    // drawn is not sent.
    Drucken::Printout routine;
    // The routine becomes either a message or the real drawing. The messages run where drawing
    // would, and since they leave the page untouched, the job counts as empty.
    if (kind < 0)
        routine
            = [](PageSurface&) { Dialogs::msgBox(QStringLiteral("Was soll gedruckt werden?")); };
    else if (kind == 0 && !SchVorwahl())
        routine = [none](PageSurface&) { Dialogs::msgBox(none); };
    else
        routine = printout(kind);
    Drucken::Ausdruck(routine, Drucken::Lage::Eingestellt, Drucken::pdfOrdner(m_shown));
}
