/*
 * Drives the start window: button presses open other windows by their registry name, after a
 * folder test where the list needs one, and clear the loaded course where it does not suit the
 * target. The enabled states are recomputed from the window registry, the course flag and the
 * folder lock whenever the window is shown or activated. An event filter on the application
 * catches Return for the list search. The loaded course and the folder paths live in CurrentCourse
 * and globalsModule, shared with the rest of the program.
 */
#include "start/Startfenster.h"

#include "start/StartControls.h"
#include "start/StartDeps.h"

#include "core/CurrentCourse.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/KeyState.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Startfenster::Startfenster() : QWidget(nullptr)
{
    // Row 0 is kept for the count, so the paths start at row 1 and the three rows hold two of them
    // before the table has to grow.
    Daten = QVector<QStringList>(3, QStringList(4, QString()));
    ui.setupUi(this);
    StartDeps::attachMenuBar(this);
    // Freezes the size reached once the form and the menu bar are in place; anything that changes
    // the size has to come before this.
    setFixedSize(size());

    // Bind the handlers.
    connect(ui.BerProgn, &QPushButton::clicked, this, &Startfenster::BerProgn_Action);
    connect(ui.EingabVers, &QPushButton::clicked, this, &Startfenster::EingabVers_Action);
    connect(ui.ZensImport, &QPushButton::clicked, this, &Startfenster::ZensImport_Action);
    connect(ui.Mitteilng, &QPushButton::clicked, this, &Startfenster::Mitteilng_Action);
    connect(ui.DruPrognose1, &QPushButton::clicked, this, &Startfenster::DruPrognose1_Action);
    connect(ui.DruSpiegel1, &QPushButton::clicked, this, &Startfenster::DruSpiegel1_Action);
    connect(ui.EingabVers1, &QPushButton::clicked, this, &Startfenster::EingabVers1_Action);
    connect(ui.Bearbeiten, &QPushButton::clicked, this, &Startfenster::Bearbeiten_Action);
    connect(ui.BerProgn11, &QPushButton::clicked, this, &Startfenster::BerProgn11_Action);
    connect(ui.PushButton1, &QPushButton::clicked, this, &Startfenster::PushButton1_Action);
    connect(ui.DruKompetnz13, &QPushButton::clicked, this, &Startfenster::DruKompetnz13_Action);
    connect(ui.DruSEKIlang, &QPushButton::clicked, this, &Startfenster::DruSEKIlang_Action);
    connect(ui.DruKompetnz1312, &QPushButton::clicked, this, &Startfenster::DruKompetnz1312_Action);
    connect(ui.DruKompetnz131, &QPushButton::clicked, this, &Startfenster::DruKompetnz131_Action);
    connect(ui.DruKompetnz1311, &QPushButton::clicked, this, &Startfenster::DruKompetnz1311_Action);
    connect(ui.DruKompetnz11, &QPushButton::clicked, this, &Startfenster::DruKompetnz11_Action);
    connect(ui.SuchListe, &QPushButton::clicked, this, &Startfenster::SuchListe_Action);
    connect(ui.SuchListe1, &QPushButton::clicked, this, &Startfenster::SuchListe1_Action);
    connect(ui.SuchPrSEKI, &QPushButton::clicked, this, &Startfenster::SuchPrSEKI_Action);
    connect(ui.SuchPrAbi, &QPushButton::clicked, this, &Startfenster::SuchPrAbi_Action);
    connect(ui.PushButton2, &QPushButton::clicked, this, &Startfenster::PushButton2_Action);
    // Row and column of the double-click are dropped here; the handler takes no arguments.
    ui.Listbox1->onDoubleClick = [this](int, int) { Listbox1_DoubleClick(); };
    ui.Listbox2->onDoubleClick = [this](int, int) { Listbox2_DoubleClick(); };
    ui.InfoKomp->MouseDown = [this](int x, int y) { return InfoKomp_MouseDown(x, y); };
    ui.InfoKomp121->MouseDown = [this](int x, int y) { return InfoKomp121_MouseDown(x, y); };
    ui.InfoKomp11->MouseDown = [this](int x, int y) { return InfoKomp11_MouseDown(x, y); };
    ui.InfoKomp1->MouseDown = [this](int x, int y) { return InfoKomp1_MouseDown(x, y); };
    ui.InfoKomp1211->MouseDown = [this](int x, int y) { return InfoKomp1211_MouseDown(x, y); };

    // Creation steps of the bevel buttons: fit their icons.
    for (StartBevelButton* b : {ui.Mitteilng, ui.DruPrognose1, ui.DruSpiegel1, ui.DruKompetnz13,
                                ui.DruSEKIlang, ui.DruKompetnz1312, ui.DruKompetnz131, ui.SuchPrSEKI,
                                ui.SuchPrAbi, ui.DruKompetnz1311, ui.DruKompetnz11})
        fitIcon(b);
    ui.Mitteilng->setEnabled(false);

    // Filtering at the application shows this window the keys before the focused control handles
    // them. It also brings in the events of all other windows, which eventFilter() has to sort
    // out.
    qApp->installEventFilter(this);
    Event_Open();
    show(); // the window is visible from its creation on
}

Startfenster::~Startfenster() = default;

// Stretches the picture to 24 wide and the button height less 8, without keeping its proportions:
// a button 28 high gets 24 by 20. The button must already have its final height, and one without a
// picture is left alone.
void Startfenster::fitIcon(StartBevelButton* b)
{
    const QPixmap old = b->picture();
    if (old.isNull())
        return;
    b->setPicture(old.scaled(24, b->height() - 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void Startfenster::Event_Open()
{
    // The school-information box follows what start-up found beside the program.
    ui.Rectangle3->setVisible(globalsModule::SchuleInfo);
    // Copied once and before updateButtons(), which reads it. A later change of
    // globalsModule::pref therefore does not reach a start window that is already open.
    m_prefLocked = globalsModule::pref;
    updateButtons();
    ui.L_Name1->setFocus();
    StartDeps::centre(this);
}

// Sets each listed button from scratch, so it may be called at any time and in any state. A button
// set by hand elsewhere is overruled at the next call unless the flags agree.
void Startfenster::updateButtons()
{
    // The names are registry keys and have to match those the handlers pass to showWindow();
    // otherwise a button could be enabled for one window and open another.
    const struct {
        QPushButton* button;
        const char* window;
    } buttons[] = {
        {ui.BerProgn, "NotenHalbjahr"},       {ui.EingabVers, "FehlzeitenEingabe"},
        {ui.ZensImport, "NoteArbeit"},        {ui.Mitteilng, "Telefonkette"},
        {ui.DruPrognose1, "Liste"},           {ui.DruSpiegel1, "FehlzeitenDrucken"},
        {ui.EingabVers1, "DatenKalender"},    {ui.Bearbeiten, "KursDaten"},
        {ui.BerProgn11, "Pfaddaten"},         {ui.DruKompetnz13, "NotenStudienst"},
        {ui.DruSEKIlang, "NotenSEKI"},        {ui.DruKompetnz1312, "NotenVorstufe"},
        {ui.DruKompetnz131, "NotenschrAbitur"}, {ui.DruKompetnz1311, "NotenPrufungenSEKI"},
        {ui.DruKompetnz11, "Kompetenzen"},    {ui.SuchListe1, "WindowOrdner"},
    };
    for (const auto& b : buttons) {
        // Being registered is enough for most buttons. With "Telefonkette" registered but no
        // course read, on goes from true to false for Mitteilng; BerProgn11 is held back in the
        // same way by the folder lock.
        bool on = WindowRegistry::has(QString::fromLatin1(b.window));
        if (b.button == ui.Mitteilng)
            on = on && m_courseLoaded;
        if (b.button == ui.BerProgn11)
            on = on && !m_prefLocked;
        b.button->setEnabled(on);
    }
}

void Startfenster::courseLoaded()
{
    // The flag is set rather than the button enabled directly, because the next updateButtons()
    // would undo that.
    m_courseLoaded = true;
    updateButtons();
}

bool Startfenster::event(QEvent* e)
{
    // Windows registered since the last look enable their buttons.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        updateButtons();
    return QWidget::event(e);
}

bool Startfenster::showWindow(const QString& name)
{
    return WindowRegistry::open(name) != nullptr;
}

// Buttons into the working windows.

void Startfenster::BerProgn_Action()
{
    if (StartDeps::folderOk(globalsModule::PfadHj))
        showWindow(QStringLiteral("NotenHalbjahr"));
}

void Startfenster::EingabVers_Action()
{
    showWindow(QStringLiteral("FehlzeitenEingabe"));
}

void Startfenster::ZensImport_Action()
{
    showWindow(QStringLiteral("NoteArbeit"));
}

void Startfenster::Mitteilng_Action()
{
    showWindow(QStringLiteral("Telefonkette"));
}

void Startfenster::DruPrognose1_Action()
{
    showWindow(QStringLiteral("Liste"));
}

void Startfenster::DruSpiegel1_Action()
{
    showWindow(QStringLiteral("FehlzeitenDrucken"));
}

void Startfenster::EingabVers1_Action()
{
    showWindow(QStringLiteral("DatenKalender"));
}

void Startfenster::Bearbeiten_Action()
{
    showWindow(QStringLiteral("KursDaten"));
}

void Startfenster::BerProgn11_Action()
{
    showWindow(QStringLiteral("Pfaddaten"));
}

// The report-grade buttons test the folder first, so a failed press leaves the loaded course
// as it was. A window they open without a course asks for a list.
void Startfenster::DruKompetnz13_Action()
{
    if (!StartDeps::folderOk(globalsModule::PfadNotenSEKII))
        return;
    // Only a course of the other stage is dropped: with SEKI set the loaded one cannot serve this
    // window, while with SEKI unset it stays and the window opens on it. DruSEKIlang_Action() does
    // the reverse.
    if (globalsModule::SEKI)
        CurrentCourse::leeren();
    showWindow(QStringLiteral("NotenStudienst"));
}

void Startfenster::DruSEKIlang_Action()
{
    if (!StartDeps::folderOk(globalsModule::PfadNoten))
        return;
    if (!globalsModule::SEKI)
        CurrentCourse::leeren();
    showWindow(QStringLiteral("NotenSEKI"));
}

void Startfenster::DruKompetnz1312_Action()
{
    if (!StartDeps::folderOk(globalsModule::PfadNotenSEKII))
        return;
    // Unlike the two handlers above, this one clears the course whatever its stage, so the window
    // starts without one.
    CurrentCourse::leeren();
    showWindow(QStringLiteral("NotenVorstufe"));
}

void Startfenster::DruKompetnz131_Action()
{
    // The other handlers here just return when the folder test fails; this one adds its own
    // message. The loaded course is left as it is in both outcomes.
    if (!StartDeps::folderOk(globalsModule::PfadAbitur)) {
        Dialogs::msgBox(textAbiturFolder());
        return;
    }
    showWindow(QStringLiteral("NotenschrAbitur"));
}

void Startfenster::DruKompetnz1311_Action()
{
    if (!StartDeps::folderOk(globalsModule::PfadPruefnoten))
        return;
    // Reset after the folder test and before the window opens, so a failed press does not touch
    // the flag and the window finds it already false.
    globalsModule::prneu = false;
    showWindow(QStringLiteral("NotenPrufungenSEKI"));
}

void Startfenster::DruKompetnz11_Action()
{
    if (!globalsModule::SEKI)
        CurrentCourse::leeren();
    showWindow(QStringLiteral("Kompetenzen"));
}

// "Neu": no course counts as loaded and the window is back in its built state; the folder
// settings stay; nothing is closed, asked or written.
void Startfenster::PushButton1_Action()
{
    CurrentCourse::leeren();
    // Has to go with the disabling below: if the flag stayed true, the next activation of the
    // window would enable the button again through updateButtons().
    m_courseLoaded = false;
    ui.Mitteilng->setEnabled(false);
    for (Grid* g : {ui.Listbox1, ui.Listbox2}) {
        g->DeleteAllRows();
        g->setHeading(1, QStringLiteral(" "));
    }
    ui.L_Name1->clear();
    ui.L_NamePr2->clear();
    // The flag guards text copied from elsewhere: without it the clipboard is left alone. The call
    // resets it, so pressing the button a second time does not empty the clipboard again.
    if (globalsModule::clip)
        StartDeps::emptyOwnClipboard(true);
}

// "Ende": the application's quit path.
void Startfenster::PushButton2_Action()
{
    StartDeps::quit();
}

bool Startfenster::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyRelease) {
        // Forgets the finished press, since a later event may be created at the same address and
        // would then be taken for the old one.
        m_lastKey = nullptr;
    } else if (e->type() == QEvent::KeyPress && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        // Keys for other windows and dialogs are passed over. Example: when L_Name1 ignores a key,
        // the same event object arrives again for its parent; the parent is an ancestor of the
        // last receiver, so passedOn is true and no second search starts.
        if (w->window() == this) {
            // A key the receiver ignores goes on to its parents; look at it only once.
            const bool passedOn = e == m_lastKey && m_lastKeyReceiver && m_lastKeyReceiver != w
                && w->isAncestorOf(m_lastKeyReceiver);
            // The stored event pointer serves for comparison only and must not be dereferenced, as
            // the event may be gone by then.
            m_lastKey = e;
            m_lastKeyReceiver = w;
            if (!passedOn) {
                auto* ke = static_cast<QKeyEvent*>(e);
                // The result is not used: the return below hands on the base class's answer, so
                // the focused control still gets its key.
                Event_KeyDown(ke->key(), ke->text());
                // A message shown meanwhile had keys of its own.
                m_lastKey = e;
                m_lastKeyReceiver = w;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

bool Startfenster::Event_KeyDown(int key, const QString& text)
{
    // Whichever control of this window has the focus, Return searches with the text of L_Name1 and
    // fills Listbox1 with course lists (kind 1); the exam searches have their own buttons.
    if (KeyState::isDown(Qt::Key_Enter) || key == Qt::Key_Return || key == Qt::Key_Enter
        || text == QString(QChar(13)))
        Listensuche(ui.L_Name1->text().trimmed(), ui.Listbox1, 1);
    return false;
}

void registerWindow_Startfenster()
{
    registerWindow<Startfenster>(QStringLiteral("Startfenster"));
    // Each onCourseLoaded() call adds a connection, so the flag keeps it at one when this function
    // runs again. The QApplication must exist by then, as it is the connection's context.
    static bool subscribed = false;
    if (!subscribed) {
        subscribed = true;
        // A course read enables the phone-chain button, making the window when none is open.
        StartDeps::onCourseLoaded(qApp, [] { Startfenster::instance()->courseLoaded(); });
    }
}
