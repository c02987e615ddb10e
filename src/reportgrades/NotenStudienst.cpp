// The Studienstufe window: building, opening, loading, closing, the import bar, the text
// size, the weightings with proposal and check, and the information texts.
#include "reportgrades/NotenStudienst.h"

#include "core/CurrentCourse.h"
#include "core/CourseMode.h"
#include "core/Gewichtung.h"
#include "core/ShownCourse.h"
#include "reportgrades/KursDatei.h"
#include "reportgrades/ListeOhneSchueler.h"
#include "reportgrades/ReportForm.h"
#include "reportgrades/ReportRules.h"
#include "reportgrades/OptionBlock.h"
#include "reportgrades/StudienstDaten.h"

#include "app/App.h"
#include "app/WindowClose.h"
#include "controls/AutoButton.h"
#include "app/MenuBar1.h"
#include "app/WindowHelpers.h"
#include "controls/InfoWindow.h"
#include "controls/ListBoxHeader.h"
#include "core/CourseLoad.h"
#include "core/Means.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/EdgeLocks.h"
#include "platform/TextFuncs.h"
#include "platform/WindowRegistry.h"
#include "printing/Drucken.h"
#include "printing/Druckeinstellung.h"

#include <QCheckBox>
#include <utility>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace gm = globalsModule;

namespace
{
// Kept in one place because the text is used both by fenster() and by the messages on opening and
// loading.
const QString kNichtStudienstufe
    = QString::fromUtf8("Die Liste ist nicht für die Studienstufe vorgesehen.");
}

// Built at the first call and kept until the program ends, so the reference handed out stays
// valid.
const KursDatei::Fenster& NotenStudienst::fenster()
{
    static const KursDatei::Fenster f { Stufen::Art::Studienstufe, kNichtStudienstufe };
    return f;
}

void registerWindow_NotenStudienst()
{
    // The name is the one closeEvent passes to App::closeIf; the two have to stay the same.
    registerListWindow<NotenStudienst>(QStringLiteral("NotenStudienst"));
}

NotenStudienst::NotenStudienst(const QString& liste)
    : QWidget(nullptr)
{
    // Closing deletes the window, so it must be created with new, and nobody may use a pointer to
    // it after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    ui.setupUi(this);
    StudienstGrid* g = ui.Listb;
    // The table's callbacks are set before Event_Open fills it, so they are in place for the first
    // list already.
    g->onUnsaved = [this] { edited(); };
    g->onCellClick = [this](int r, int c, const QPoint&) {
        Listb_CellClick(r, c);
        return false;
    };
    g->onEditorClosed = [this](int r, int c) { return Listb_CellLostFocus(r, c); };
    connectControls();
    MenuBar1::instance().attach(this);
    EdgeLocks::apply(ui.form);
    resize(NotenStudienstUi::DesignWidth, ui.form->y() + NotenStudienstUi::DesignHeight);
    // The list's open step: the caption row over it.
    ui.ListBoxHeader1->Attach_to_Listbox(ui.Listb);
    for (const QString& c : StudienstDaten::captions())
        ui.ListBoxHeader1->Add_Header(c);
    // The fields' opening steps.
    ui.gewicht->setText(QStringLiteral("40:60"));
    // Setting a text that is already there emits no textChanged. The two handlers are therefore
    // called directly below, which makes sure that the hint button, the label and KlausAnz fit the
    // opening texts.
    ui.gewichtS->setText(QString());
    ui.Thema1->setText(QString());
    gewicht_TextChange();
    gewichtS_TextChange();
    // Runs last: it fills the table and may show messages, and needs the connections, the caption
    // row and the weightings set up above.
    Event_Open(liste);
}

NotenStudienst::~NotenStudienst()
{
    // The widgets go after this window's own members: an edit still open then ends, and its end
    // must not reach them.
    if (ui.Listb)
        ui.Listb->onEditorClosed = nullptr;
}

namespace
{
// Copies both fields as they stand now. The copy does not follow later typing, which lets
// connectControls keep the former weighting beside the new one.
Weightings weightingsOf(const NotenStudienstUi& ui)
{
    Weightings w;
    w.gewicht = ui.gewicht->text();
    w.gewichtS = ui.gewichtS->text();
    return w;
}
} // namespace

// Must run before the constructor sets the first texts, so that those already pass through the
// handlers. The order of the connections counts too: Qt calls the slots of one signal in the order
// they were connected, so gewicht_TextChange has refilled an empty field before the lambdas
// further down read it.
void NotenStudienst::connectControls()
{
    connect(ui.Vorschlag, &QPushButton::clicked, this, [this] { Vorschlag_Action(); });
    connect(ui.Kontrolle, &QPushButton::clicked, this, [this] { Kontrolle_Action(); });
    connect(ui.Druck, &AutoButton::Action, this, [this] { Druck_Action(); });
    connect(ui.Vorschau, &AutoButton::Action, this, [this] { Vorschau_Action(); });
    connect(ui.AutoButton5, &AutoButton::Action, this, [this] { AutoButton5_Action(); });
    ui.StaticText232->installEventFilter(this);
    connect(ui.ClipImp, &AutoButton::Action, this, [this] { ClipImp_Action(); });
    connect(ui.ClipExp, &AutoButton::Action, this, [this] { ClipExp_Action(); });
    connect(ui.BevelButton1, &QToolButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(ui.AutoButton8, &AutoButton::Action, this, [this] { AutoButton8_Action(); });
    connect(ui.impor1, &QPushButton::clicked, this, [this] { impor1_Action(); });
    connect(ui.InfoKomp1, &AutoButton::Action, this, [this] { InfoKomp1_Action(); });
    connect(ui.InfoKomp11, &AutoButton::Action, this, [this] { InfoKomp11_Action(); });
    connect(ui.gewichtS, &QLineEdit::textChanged, this, [this] { gewichtS_TextChange(); });
    connect(ui.Plus, &AutoButton::Action, this, [this] { Plus_Action(); });
    connect(ui.Minus, &AutoButton::Action, this, [this] { Minus_Action(); });
    connect(ui.InfoKomp111, &AutoButton::Action, this, [this] { InfoKomp111_Action(); });
    connect(ui.Import, &AutoButton::Action, this, [this] { Import_Action(); });
    connect(ui.exportButton, &AutoButton::Action, this, [this] { export_Action(); });
    connect(ui.Ausgang1, &AutoButton::Action, this, [this] { Ausgang1_Action(); });
    connect(ui.infoNivo, &AutoButton::Action, this, [this] { infoNivo_Action(); });
    connect(ui.info50, &AutoButton::Action, this, [this] { info50_Action(); });
    connect(ui.gewicht, &QLineEdit::textChanged, this, [this] { gewicht_TextChange(); });
    // The weighting the teacher typed is checked when the field is left, once for each text.
    ui.gewicht->installEventFilter(this);
    connect(ui.gewicht, &QLineEdit::textEdited, this, [this](const QString& t) { m_gewichtVerlassen.tippen(t); });
    // What the teacher types into a field the save writes leaves the window unsaved.
    for (QLineEdit* e : { ui.gewicht, ui.gewichtS, ui.Thema1, ui.Wostu1 })
        connect(e, &QLineEdit::textEdited, this, [this] { edited(); });
    // No ";" or line end can reach a header field.
    for (QLineEdit* e : { ui.gewicht, ui.gewichtS, ui.Thema1 })
        connect(e, &QLineEdit::textChanged, this, [e] {
            // The setText below emits textChanged again, so this lambda runs a second time within
            // the first. The comparison ends that: a text that is already clean is not set again.
            const QString t = e->text();
            const QString clean = zeilenfeld(t);
            if (clean != t)
                e->setText(clean);
        });
    // A weighting the teacher changes takes the results the one before gave; a text set by the
    // window only becomes the one before.
    m_gewichteStand = weightingsOf(ui);
    // QLineEdit emits textEdited only for the user's input, and before textChanged; setText emits
    // textChanged alone. So the flag tells the second lambda who made the change. Typing "40:60"
    // down to "40:6" hands the rules "40:60" as the former weighting. If the last character is
    // deleted, gewicht_TextChange sets "40:60" again; that inner change uses up the flag, and the
    // outer one finds it false and does nothing more.
    for (QLineEdit* e : { ui.gewicht, ui.gewichtS }) {
        connect(e, &QLineEdit::textEdited, this, [this] { m_gewichtGetippt = true; });
        connect(e, &QLineEdit::textChanged, this, [this] {
            const Weightings vorher = m_gewichteStand;
            m_gewichteStand = weightingsOf(ui);
            if (std::exchange(m_gewichtGetippt, false))
                ReportRules(*ui.Listb, ColumnMap::forStudienstufe(), m_shown.mode(), m_gewichteStand)
                    .gewichtungGeaendert(vorher);
        });
    }
}

// Receives the events of StaticText232 and gewicht, on which connectControls installed it. Qt
// delivers a FocusOut as a QFocusEvent, which is what makes the cast valid. The result comes from
// the base class, so neither event is held back from its widget.
bool NotenStudienst::eventFilter(QObject* o, QEvent* e)
{
    // A key on the caption beside the box toggles it; the key goes on.
    if (o == ui.StaticText232 && e->type() == QEvent::KeyPress)
        ui.verschlu->setChecked(!ui.verschlu->isChecked());
    else if (o == ui.gewicht && e->type() == QEvent::FocusOut)
        m_gewichtVerlassen.verlassen(ui.gewicht->text(), zuAnderemFenster(static_cast<QFocusEvent*>(e)));
    return QWidget::eventFilter(o, e);
}

// ---- opening and loading --------------------------------------------------------------------

void NotenStudienst::takeLoadedCourse()
{
    // Event_Open and Import_Action both take their course through here, so the semester is tested
    // on either way, and before Dateneintrag writes anything into the table.
    m_shown = ShownCourse::nimmAktuellen();
    // A semester outside 1 to 4 is no list of this window: it shows nothing of it.
    const QString sem = StudienstDaten::kopfSemesterFehler(m_shown.kurs);
    // A null string means no error. An empty string that is not null still counts as one, so
    // isEmpty() would give a different answer here.
    if (!sem.isNull()) {
        Dialogs::msgBox(QStringLiteral("Die Liste ist fehlerhaft: Das Semester \"%1\" im Kopf der Liste "
                                       "liegt nicht zwischen 1 und 4.")
                            .arg(sem.left(StudienstDaten::ImportTextLength)),
            QStringLiteral("Die Liste wird nicht angezeigt."));
        // The new, empty ShownCourse takes the place of the refused course; the callers go on with
        // it and so fill the window with no data of the faulty list.
        m_shown = ShownCourse();
    }
}

void NotenStudienst::Event_Open(const QString& liste)
{
    // The import bar starts out hidden; AutoButton8_Action brings it up.
    Hide(false);
    m_saved = true;
    const KursDatei::Quelle quelle = KursDatei::oeffnen(fenster(), liste);
    // the course loaded before is a list of another stage: not shown here
    if (quelle == KursDatei::Quelle::Fremd)
        Dialogs::msgBox(kNichtStudienstufe);
    // Only a list read now or one loaded before fills the window. In the other cases the table
    // stays as the constructor left it, and the steps on position and print settings still run.
    if (quelle == KursDatei::Quelle::Gelesen || quelle == KursDatei::Quelle::Geladen) {
        ui.verschlu->setChecked(CurrentCourse::verschluesselt());
        // a list without students: an empty window for that course, said
        takeLoadedCourse();
        // Works from m_shown, so it has to come after takeLoadedCourse.
        Dateneintrag();
        ListeOhneSchueler::gesagt(m_shown);
        if (KursDatei::andereStufe(m_shown.kurs, fenster()))
            Dialogs::msgBox(kNichtStudienstufe);
    }
    if (PrintSettings::druckfenster) {
        WindowHelpers::WindowToCenter1(this);
        Druckeinstellung::instance()->show();
    } else {
        WindowHelpers::WindowToCenter(this);
        // exists() is asked first, so that instance() is called here only when there is a window
        // to hide.
        if (Druckeinstellung::exists())
            Druckeinstellung::instance()->hide();
    }
    // Set at the very end: whatever the filling above did to the mark, a window just opened counts
    // as saved.
    setSaved(true);
}

void NotenStudienst::Import_Action()
{
    // On false the course shown, the table and the saved mark are left alone. Everything after it
    // replaces them, so no further question may come below this point.
    if (!KursDatei::neuLaden(ui.Listb, [this] { return sicher(); }, [this] { return Sichern(); }, fenster(),
            [this] { return ungesichert(); }))
        return;
    ui.verschlu->setChecked(CurrentCourse::verschluesselt());
    takeLoadedCourse();
    // After a refused semester m_shown is empty and its stage means nothing; asking hatKurs first
    // avoids a second message on top of the one already shown.
    if (m_shown.hatKurs && KursDatei::andereStufe(m_shown.kurs, fenster()))
        Dialogs::msgBox(kNichtStudienstufe);
    Dateneintrag();
    ListeOhneSchueler::gesagt(m_shown);
    setSaved(true);
}

// ---- closing -------------------------------------------------------------------------------

bool NotenStudienst::saveCheck()
{
    // Points the window at the file of its present course before mayClose runs, as a load or a
    // save may have changed it since.
    setWindowFilePath(m_shown.datei);
    return App::mayClose({ ui.Listb }, [this] { return sicher(); }, [this] { return Sichern(); },
        [this] { return ungesichert(); });
}

void NotenStudienst::Ausgang1_Action()
{
    // An entry that cannot be ended keeps the window open, before any question about saving is
    // asked.
    if (!App::endEdits({ ui.Listb }))
        return;
    if (!sicher()) {
        if (App::frageEnde(ungesichert()) != App::Ende::Schliessen)
            return; // "Daten sichern": the user saves with the save button
        // The user has just agreed to close without saving. The mark is set so that close(), which
        // leads through closeEvent to saveCheck, does not ask the same question again.
        m_saved = true;
    }
    close();
}

void NotenStudienst::closeEvent(QCloseEvent* e)
{
    App::closeIf(e, QStringLiteral("NotenStudienst"), [this] { return saveCheck(); });
}

void NotenStudienst::resizeEvent(QResizeEvent* e)
{
    // The base class goes first; after that the caption row and the list are fitted to the
    // window's new size.
    QWidget::resizeEvent(e);
    ReportForm::folgen(this, ui.form, ui.ListBoxHeader1, ui.Listb);
}

// ---- import bar, text size, encipherment ------------------------------------------------

void NotenStudienst::Hide(bool visible)
{
    // The argument tells whether the widgets are to be seen: true shows them, despite the method's
    // name. The element type of the list is written out because the pointers are of different
    // classes and none could be deduced from them.
    for (QWidget* w : std::initializer_list<QWidget*> { ui.InfoKomp11, ui.InfoKomp1, ui.impor1,
             ui.BevelButton1, ui.Check[0], ui.Check[1], ui.Check[2], ui.Check[3] })
        w->setVisible(visible);
}

// BevelButton1 stands for the whole bar, as Hide treats its widgets alike. isHidden() reports the
// widget's own setting and, unlike isVisible(), does not depend on whether the window is on the
// screen.
void NotenStudienst::AutoButton8_Action() { Hide(ui.BevelButton1->isHidden()); }

void NotenStudienst::Groesse(bool larger)
{
    // The fraction is cut off before the step: 9.5 counts as 9 and becomes 10 or 8. From 6, a step
    // down gives 5, which is raised to 6 again.
    const int s = int(listTextSize());
    // The list stays readable: never below 6.
    ui.Listb->setTextSize(std::max(6, larger ? s + 1 : s - 1));
}


void NotenStudienst::AutoButton5_Action() { Druckeinstellung::toggle(); }

// ---- weightings, proposal, check ---------------------------------------------------------

void NotenStudienst::gewicht_TextChange()
{
    // A blank field falls back to "40:60". Once the signals are connected, this setText calls the
    // method again from within, and the inner call takes the lower branch.
    if (ui.gewicht->text().trimmed().isEmpty()) {
        ui.gewicht->setText(QStringLiteral("40:60"));
        ui.info50->setVisible(false);
        return;
    }
    // Compares the exact text: "50:50" shows the button, while "50 : 50" does not.
    ui.info50->setVisible(ui.gewicht->text() == QLatin1String("50:50"));
}

void NotenStudienst::gewicht_LostFocus()
{
    // value() copes with a missing part where an index would not: "40:60" gives "40" and "60",
    // while "40" without a colon gives "40" and an empty string.
    const QString t = ui.gewicht->text();
    const QStringList parts = t.split(u':');
    // Numbers beyond the int range are held at its end, and so refused as any sum over 100.
    const int written = tk::IVal(parts.value(0));
    const int oral = tk::IVal(parts.value(1));
    ZensurenDat::pruefegewichtung(written, oral, true);
}

void NotenStudienst::gewichtS_TextChange()
{
    const QString t = ui.gewichtS->text();
    // The count belongs to the window's course; it reaches the program-wide one by a save.
    if (t.trimmed().isEmpty()) {
        // A blank field stands for equal weights over four columns, which the label then says.
        // Text made up of blanks is also cleared; that calls the method once more with an empty
        // text, and the inner test stops it there.
        m_shown.kurs.KlausAnz = 4;
        if (!t.isEmpty())
            ui.gewichtS->setText(QString());
        ui.StaticText191->setText(QStringLiteral("gleiche Gew."));
        return;
    }
    // the columns the weights stand for (a single share of 100 weighs that many)
    const int n = ZensurenDat::leseTeilgewichte(t).teile;
    // Stored at each change of the text, so the count in the course keeps up with the field. With
    // 3 parts, as in "30:30:40", the label reads "s1:s2:s3".
    m_shown.kurs.KlausAnz = n;
    if (n == 2)
        ui.StaticText191->setText(QStringLiteral("s1 : s2"));
    else if (n == 3)
        ui.StaticText191->setText(QStringLiteral("s1:s2:s3"));
    else if (n == 4)
        ui.StaticText191->setText(QStringLiteral("s1:s2:s3:s4"));
}


void NotenStudienst::Vorschlag_Action()
{
    // The rules read the cells, so a grade still being typed has to be in the table first.
    ui.Listb->commitEdit();
    ReportRules rules(*ui.Listb, ColumnMap::forStudienstufe(), m_shown.mode(),
        weightingsOf(ui));
    Choice c;
    c.target = Target::Hj1;
    c.ausTeilnoten = ui.ausTeilnoten->isChecked();
    // The lambda lets the rules put the cursor into the weighting field without knowing this
    // window.
    rules.Vorschlag(c, [this] { ui.gewicht->setFocus(); });
    // The proposal may have written grades, so the window counts as unsaved afterwards, even if no
    // cell changed.
    m_saved = false;
}

// Covers the case of a single cell: column and former text become a hash with one entry, and the
// overload for whole rows does the work.
void NotenStudienst::ergebnisseFolgen(int row, int col, const QString& before)
{
    ergebnisseFolgen(row, { { col, before } });
}

// The hash maps each changed column to the text it held before; the new texts are in the table
// already. The rules are built anew at each call and so use the weightings in the fields at that
// moment.
void NotenStudienst::ergebnisseFolgen(int row, const QHash<int, QString>& vorher)
{
    ReportRules(*ui.Listb, ColumnMap::forStudienstufe(), m_shown.mode(), weightingsOf(ui))
        .zeileGeaendert(row, vorher);
}

// Uses the same column map, target and ausTeilnoten choice as Vorschlag_Action, so a check judges
// by the settings a proposal would use. A change to those choices belongs in both. Unlike the
// proposal, it leaves the saved mark alone.
void NotenStudienst::Kontrolle_Action()
{
    ui.Listb->commitEdit();
    ReportRules rules(*ui.Listb, ColumnMap::forStudienstufe(), m_shown.mode(),
        weightingsOf(ui));
    Choice c;
    c.target = Target::Hj1;
    c.ausTeilnoten = ui.ausTeilnoten->isChecked();
    rules.Kontrolle(c, [this] { ui.gewicht->setFocus(); });
}

// ---- information texts -----------------------------------------------------------------

void NotenStudienst::info50_Action()
{
    InfoWindow::showText(QString::fromUtf8(
        "\nIm Zweifelsfall gibt die laufende Kursarbeit den Ausschlag.\n"));
}

void NotenStudienst::InfoKomp111_Action()
{
    // The advice to delete the weighting rests on gewichtS_TextChange, where a blank field means
    // equal weights; text and handler have to agree.
    InfoWindow::showText(QString::fromUtf8(
        "\nSollen alle schriftlichen Noten eines Halbjahres gleich gewichtet werden, dann löschen "
        "Sie die zugehörige Gewichtung.\n\nGeben Sie sonst die Gewichtung als Zahlen ein, die "
        "durch \":\" getrennt sind, z.B. 40:60 bei zwei, 30:30:40 bei drei oder 20:20:30:30 bei "
        "vier Arbeiten; die Summe muss für jedes Halbjahr 100 ergeben."));
}

void NotenStudienst::infoNivo_Action()
{
    // The click described at the end of the text reaches the window through onCellClick, which the
    // constructor ties to Listb_CellClick.
    InfoWindow::showText(QString::fromUtf8(
        "\nNiveauangaben:\n\nEin blauer Punkt in der Spalte hinter dem Schülernamen bedeutet, dass "
        "der Schüler auf erhöhtem Anforderungsniveau bewertet wird. Dieses ist in K1-, P1-Kursen "
        "immer erfüllt, in binnendifferenzierten Kursen (K1/2, P1/2) mus die Angabe vom "
        "Kurslehrer eingetragen werden.\nFür alle anderen Kurse ist nur grundlegendes Niveau "
        "möglich.\nDer Eintrag / eine Änderung erfolgt durch Klick in das Feld."));
}

void NotenStudienst::InfoKomp1_Action()
{
    InfoWindow::showText(QString::fromUtf8(
        "\nHier können die Noten importiert werden, die in der Halbjahresliste gesammelt "
        "wurden.\n\nDie dort als schriftlich gekennzeichneten Noten werden einzeln importiert und "
        "es wird eine Gesamtnote aus den übrigen mündlichen Leistungen erzeugt, entsprechend der "
        "angegebenen Gewichtung. "));
}

void NotenStudienst::InfoKomp11_Action()
{
    InfoWindow::showText(QString::fromUtf8(
        "\nNotenimport\n\nHier werden nur Noten der schriftlichen Arbeiten importiert, die mit "
        "diesem Programm ausgewertet wurden."));
}
