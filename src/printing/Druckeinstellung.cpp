/*
 * Feeds the palette's controls into the print globals: an edited margin, spacing, size, font, line
 * switch or end text goes straight into PrintSettings or Drucken, which the printouts read. Beside
 * that it tracks which window the palette belongs to. s_owner holds that window, and a Follower
 * event filter on it moves a docked palette along and hides the palette when the window hides or
 * is destroyed. The button entry points set the owner before they call instance(), because a new
 * palette shows itself in its constructor and may then be the active window.
 */
#include "printing/Druckeinstellung.h"

#include "app/WindowClose.h"
#include "platform/WindowRegistry.h"

#include "printing/Drucken.h"

#include "controls/AutoButton.h"
#include "app/NamedPictures.h"
#include "core/Errors.h"
#include "platform/ChoiceButton.h"
#include "platform/TextFuncs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>

namespace {


// Clears itself when the window is deleted, so null means either no owner yet or an owner that has
// gone.
QPointer<QWidget> s_owner;

// Compares window by address only, so it may be called while that window is being destroyed. A
// window that has lost the palette to another living owner does not match and leaves it open.
void hideWithOwner(QObject* window, bool gone = false)
{
    // a window being deleted has cleared the guarded pointer already
    const bool owns = s_owner.data() == window || (gone && s_owner.isNull());
    if (owns && Druckeinstellung::exists())
        Druckeinstellung::existing()->hide();
}

// On a window the palette served: keeps a docked palette beside it while it moves, and hides
// the palette when the window it belongs to closes.
class Follower : public QObject {
public:
    // Being a child of the window, the filter is deleted with it. Qt emits destroyed before it
    // deletes children, so this connection still runs.
    explicit Follower(QWidget* window) : QObject(window), m_window(window)
    {
        connect(window, &QObject::destroyed, this, [window] { hideWithOwner(window, true); });
    }
    // Spontaneous hides come from the window system, such as minimising, and leave the palette
    // alone; only a hide by the program counts as closing. Returning false lets the window handle
    // its events as usual.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_window)
            return false;
        if (e->type() == QEvent::Move && m_docked && Druckeinstellung::exists())
            Druckeinstellung::dock(m_window, m_top);
        else if (e->type() == QEvent::Hide && !e->spontaneous())
            hideWithOwner(m_window);
        return false;
    }
    // Stays false for a window known only through belongTo: the palette then hides with it but
    // does not move along.
    bool m_docked = false;
    int m_top = 0;

private:
    QWidget* m_window;
};

// Reuses the window's Follower, so repeated calls of follow and belongTo install no second filter.
// dynamic_cast is needed because Follower has no Q_OBJECT.
Follower* followerOf(QWidget* window)
{
    for (QObject* c : window->children())
        if (auto* f = dynamic_cast<Follower*>(c))
            return f;
    auto* f = new Follower(window);
    window->installEventFilter(f);
    return f;
}

// The window a print-settings button was pressed in.
QWidget* activeWorkWindow()
{
    // With the palette itself active this gives null, which belongTo ignores, so the previous
    // owner stays.
    QWidget* w = QApplication::activeWindow();
    return w && !qobject_cast<Druckeinstellung*>(w) ? w : nullptr;
}

} // namespace

std::function<void(const QString&)> Druckeinstellung::showInfo;

void Druckeinstellung::destroyInstance()
{
    delete existing();
}

void Druckeinstellung::dock(QWidget* window, int topOffset)
{
    if (!window)
        return;
    Druckeinstellung* pal = instance();
    const QRect g = window->geometry();
    // For a window at (100, 50), 800 wide, and an offset of 30 the palette lands at (904, 80); its
    // own size is kept.
    pal->setGeometry(g.x() + g.width() + 4, g.y() + topOffset, pal->width(), pal->height());
    pal->repaint();
}

// Places nothing itself: the palette moves at the window's next Move event, so a caller that wants
// it in place now also calls dock.
void Druckeinstellung::follow(QWidget* window, int topOffset)
{
    if (!window)
        return;
    Follower* f = followerOf(window);
    f->m_docked = true;
    f->m_top = topOffset;
    s_owner = window;
}

void Druckeinstellung::belongTo(QWidget* window)
{
    if (!window)
        return;
    // The filter has to see the moves and hides of the top-level window, so a child widget is
    // traded for its window first.
    window = window->window();
    followerOf(window);
    s_owner = window;
}

QWidget* Druckeinstellung::owner() { return s_owner.data(); }

void Druckeinstellung::showOrFocus()
{
    belongTo(activeWorkWindow());
    Druckeinstellung* pal = instance();
    // A palette just made by instance() is already visible, so that call goes to the focus branch.
    if (!pal->isVisible())
        pal->show();
    else
        pal->ui.Zusatztext1->setFocus();
}

void Druckeinstellung::toggle()
{
    belongTo(activeWorkWindow());
    Druckeinstellung* pal = instance();
    if (pal->isVisible()) {
        pal->hide();
    } else {
        pal->show();
        pal->ui.Zusatztext1->setFocus();
    }
}

Druckeinstellung::Druckeinstellung()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Druckeinstellung"));
    ui.setupUi(this);
    ui.CheckLinien->setChecked(true);

    // The margin handlers run at each change of the text, typed or set by code; text with no
    // leading number counts as 0 before the bounds apply.
    connect(ui.RaOben2, &QLineEdit::textChanged, this,
            [](const QString& t) { PrintSettings::RaOb = PrintSettings::boundedMargin(numberOf(t)); });
    connect(ui.RaLinks2, &QLineEdit::textChanged, this,
            [](const QString& t) { PrintSettings::RaLi = PrintSettings::boundedMargin(numberOf(t)); });
    connect(ui.ZA, &QLineEdit::textChanged, this,
            [](const QString& t) { Drucken::ZA = PrintSettings::boundedSpacing(numberOf(t)); });
    connect(ui.exportButton, &QToolButton::clicked, this, [this] { export_Action(); });
    connect(ui.SizeMenu, &ChoiceButton::itemChosen, this,
            [this](int, const QString& t) { SizeMenu_Action(t); });
    connect(ui.Schrift, &ChoiceButton::itemChosen, this,
            [this](int, const QString& t) { Schrift_Action(t); });
    connect(ui.CheckLinien, &QCheckBox::toggled, this,
            [](bool on) { Drucken::DruckLinie = on; });
    connect(ui.AutoButton1, &AutoButton::Action, this, [this] { AutoButton1_Action(); });
    connect(ui.BevelButton1, &QToolButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(ui.BevelButton2, &QToolButton::clicked, this, [this] { BevelButton2_Action(); });
    connect(ui.Zusatztext1, &QTextEdit::textChanged, this,
            [this] { Drucken::Zusatztext = ui.Zusatztext1->toPlainText(); });
    // Labels have no click signal; their mouse presses reach the palette through eventFilter.
    ui.StaticText111->installEventFilter(this);
    ui.InfoKomp11->installEventFilter(this);

    // opening: the snippet list, the buttons' open steps, then the window's
    ComboBem1_Open();
    // Connected after ComboBem1_Open, so filling the list at opening does not call
    // ComboBem1_Change.
    connect(ui.ComboBem1, &QComboBox::currentIndexChanged, this,
            [this](int i) { ComboBem1_Change(i); });
    for (const QString& s : sizeEntries())
        ui.SizeMenu->addItem(s);
    ui.SizeMenu->setCaption(QString::number(PrintSettings::FontSize));
    for (const QString& f : QFontDatabase::families())
        ui.Schrift->addItem(f);
    ui.Schrift->setCaption(PrintSettings::FontName);
    // The margin fields are connected by now, so filling them sends the stored margins through
    // boundedMargin and back into PrintSettings.
    Event_Open();
    // The active window is read before show(), which can make the palette itself active.
    QWidget* front = QApplication::activeWindow();
    belongTo(activeWorkWindow());
    const QRect over = front ? front->geometry()
                             : (QGuiApplication::primaryScreen()
                                    ? QGuiApplication::primaryScreen()->availableGeometry()
                                    : QRect(0, 0, 800, 600));
    // 65 and 263 are half of the fixed 130 x 527 size: over a window centred on (500, 400) the top
    // left corner is (435, 137).
    move(over.center() - QPoint(65, 263));
    show();
}

void registerWindow_Druckeinstellung()
{
    registerWindow<Druckeinstellung>(QStringLiteral("Druckeinstellung"));
}

void Druckeinstellung::Event_Open()
{
    ui.SizeMenu->setCaption(QString::number(PrintSettings::FontSize));
    ui.Schrift->setCaption(PrintSettings::FontName);
    ui.RaLinks2->setText(QString::number(PrintSettings::RaLi));
    ui.RaOben2->setText(QString::number(PrintSettings::RaOb));
}

QStringList Druckeinstellung::sizeEntries()
{
    return {QStringLiteral("7"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
            QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("24"),
            QStringLiteral("36"), QStringLiteral("72")};
}

namespace {
double leadingNumber(const QString& text)
{
    // Only a point separates decimals: " 12.5 mm" gives 12.5, ".5" gives 0.5, "3,5" gives 3 and
    // "abc" gives 0.
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}
} // namespace

int Druckeinstellung::numberOf(const QString& text)
{
    return tk::ToInt(leadingNumber(text));
}

void Druckeinstellung::export_Action()
{
    // Read from the fields again, so what is saved follows the fields, within the bounds, even if
    // other code has changed the globals since.
    PrintSettings::RaOb = PrintSettings::boundedMargin(numberOf(ui.RaOben2->text()));
    PrintSettings::RaLi = PrintSettings::boundedMargin(numberOf(ui.RaLinks2->text()));
    globalsModule::prefspeichern(false);
}

void Druckeinstellung::SizeMenu_Action(const QString& entry)
{
    ui.SizeMenu->setCaption(entry);
    // Only the stored size is bounded; the caption keeps the entry as chosen.
    PrintSettings::FontSize = PrintSettings::boundedSize(numberOf(entry));
}

void Druckeinstellung::Schrift_Action(const QString& font)
{
    ui.Schrift->setCaption(font);
    PrintSettings::FontName = font;
}

void Druckeinstellung::StaticText111_MouseDown()
{
    // setChecked emits toggled, and that connection updates Drucken::DruckLinie.
    ui.CheckLinien->setChecked(!ui.CheckLinien->isChecked());
}

void Druckeinstellung::AutoButton1_Action()
{
    hide();
}

void Druckeinstellung::closeEvent(QCloseEvent* e)
{
    // the palette lives for the run: closing only hides it
    App::closeIf(e, QStringLiteral("Druckeinstellung"), [] { return false; });
    hide();
}

bool Druckeinstellung::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == ui.StaticText111)
            StaticText111_MouseDown();
        else if (o == ui.InfoKomp11)
            InfoKomp11_MouseDown();
    }
    // The press is only observed: passing it to the base class lets the label receive it too.
    return QWidget::eventFilter(o, e);
}
