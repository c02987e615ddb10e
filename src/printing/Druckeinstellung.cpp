#include "printing/Druckeinstellung.h"

#include "platform/WindowRegistry.h"

#include "printing/Drucken.h"

#include "app/NamedPictures.h"
#include "core/globalsModule.h"
#include "platform/ChoiceButton.h"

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


const QColor kGreen(0, 128, 64);
const QColor kRed(210, 6, 11);

QLabel* label(QWidget* parent, const QString& text, const QRect& r, int pt, bool bold,
              const QColor& color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    // sizes as on the form: one point per pixel
    QFont f = l->font();
    f.setPixelSize(pt > 0 ? pt : 12);
    f.setBold(bold);
    // the installed fonts run wider than the form's: shrink until every line fits
    while (f.pixelSize() > 8) {
        const QFontMetrics fm(f);
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, fm.horizontalAdvance(line));
        if (widest <= r.width())
            break;
        f.setPixelSize(f.pixelSize() - 1);
    }
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    l->setAlignment(align);
    return l;
}

QLineEdit* field(QWidget* parent, const QRect& r, const QString& tip)
{
    auto* e = new QLineEdit(parent);
    e->setGeometry(r);
    e->setToolTip(tip);
    return e;
}

QToolButton* bevel(QWidget* parent, const QString& caption, const QRect& r)
{
    auto* b = new QToolButton(parent);
    b->setText(caption);
    b->setGeometry(r);
    QFont f = b->font();
    f.setPixelSize(11);
    b->setFont(f);
    return b;
}

// Moves a docked palette along with its window.
class Follower : public QObject {
public:
    Follower(QWidget* window, int top) : QObject(window), m_top(top), m_window(window) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_window && e->type() == QEvent::Move && Druckeinstellung::exists())
            Druckeinstellung::dock(m_window, m_top);
        return false;
    }
    int m_top;

private:
    QWidget* m_window;
};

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
    pal->setGeometry(g.x() + g.width() + 4, g.y() + topOffset, pal->width(), pal->height());
    pal->repaint();
}

void Druckeinstellung::follow(QWidget* window, int topOffset)
{
    if (!window)
        return;
    for (QObject* c : window->children()) {
        if (auto* f = dynamic_cast<Follower*>(c)) {
            f->m_top = topOffset;
            return;
        }
    }
    window->installEventFilter(new Follower(window, topOffset));
}

void Druckeinstellung::showOrFocus()
{
    Druckeinstellung* pal = instance();
    if (!pal->isVisible())
        pal->show();
    else
        pal->Zusatztext1->setFocus();
}

void Druckeinstellung::toggle()
{
    Druckeinstellung* pal = instance();
    if (pal->isVisible()) {
        pal->hide();
    } else {
        pal->show();
        pal->Zusatztext1->setFocus();
    }
}

Druckeinstellung::Druckeinstellung()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Druckeinstellung"));
    setWindowTitle(QStringLiteral("Drucken"));
    setFixedSize(130, 527);
    setAutoFillBackground(true);
    QPalette bg = palette();
    bg.setColor(QPalette::Window, QColor(206, 206, 205));
    setPalette(bg);

    const QString tip = QStringLiteral("Ein Wert von 3 ergibt etwas mehr als 1 mm.");
    RaOben2 = field(this, QRect(95, 112, 29, 22), tip);
    At = label(this, QStringLiteral("oben"), QRect(62, 114, 29, 20), 12, true, kGreen);
    RaLinks2 = field(this, QRect(95, 88, 29, 22), tip);
    StaticText26 = label(this, QStringLiteral("links"), QRect(62, 90, 30, 20), 12, true, kGreen);
    StaticText27 = label(this, QStringLiteral("Ränder:"), QRect(5, 90, 52, 16), 0, true, kGreen);
    {
        QFont f = StaticText27->font();
        f.setUnderline(true);
        StaticText27->setFont(f);
    }
    ZA = field(this, QRect(95, 138, 29, 20),
               QStringLiteral("Zeilenabstand: \n0   = entsprechend der Zeichensatzgröße,\n"
                              "24 = Zeilenabstand im Kursheft"));
    ZA->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    StaticText23 = label(this, QStringLiteral("Zeilenabstand"), QRect(9, 138, 82, 20), 11, true,
                         kGreen, Qt::AlignRight | Qt::AlignVCenter);
    StaticText23->setToolTip(QStringLiteral("Zeilenabstand: "));
    exportButton = new QToolButton(this);
    exportButton->setObjectName(QStringLiteral("export"));
    exportButton->setGeometry(87, 197, 36, 37);
    StaticText142 = label(this, QStringLiteral("Druckein-\nstellungen\nsichern"),
                          QRect(9, 195, 68, 40), 11, true, Qt::black,
                          Qt::AlignRight | Qt::AlignVCenter);
    SizeMenu = new ChoiceButton(this);
    SizeMenu->setGeometry(81, 55, 43, 24);
    StaticText6 = label(this, QStringLiteral("Schrift-\ngröße"), QRect(27, 54, 54, 28), 11, true,
                        kRed, Qt::AlignCenter);
    Schrift = new ChoiceButton(this);
    Schrift->setGeometry(6, 28, 118, 22);
    {
        QFont f = Schrift->font();
        f.setPixelSize(11);
        Schrift->setFont(f);
    }
    StaticText61 = label(this, QStringLiteral("Schrift"), QRect(33, 8, 70, 17), 0, true, kRed,
                         Qt::AlignCenter);
    CheckLinien = new QCheckBox(this);
    CheckLinien->setGeometry(103, 165, 24, 21);
    StaticText111 = label(this, QStringLiteral("Zwischen-\nlinien (Listen)"),
                          QRect(9, 161, 82, 29), 11, true, kGreen);
    BevelButton1 = bevel(this, QStringLiteral("sichern"), QRect(54, 466, 53, 22));
    BevelButton2 = bevel(this, QStringLiteral("laden"), QRect(54, 437, 53, 22));
    StaticText21111 = label(this, QStringLiteral("End-\ntexte"), QRect(15, 437, 35, 29), 10,
                            true, QColor(0, 84, 0), Qt::AlignCenter);
    StaticText9 = label(this, QStringLiteral("Zusätzlicher Endtext:"), QRect(8, 248, 117, 18),
                        11, false, QColor(255, 0, 0), Qt::AlignCenter);
    Zusatztext1 = new QTextEdit(this);
    Zusatztext1->setGeometry(8, 268, 117, 127);
    Zusatztext1->setAcceptRichText(false);
    Zusatztext1->setTabChangesFocus(true);
    Zusatztext1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QFont f = Zusatztext1->font();
        f.setPixelSize(11);
        Zusatztext1->setFont(f);
    }
    ComboBem1 = new QComboBox(this);
    ComboBem1->setGeometry(8, 407, 117, 20);
    ComboBem1->setEditable(true);
    ComboBem1->setInsertPolicy(QComboBox::NoInsert);
    ComboBem1->setCompleter(nullptr);
    {
        QFont f = ComboBem1->font();
        f.setPixelSize(11);
        ComboBem1->setFont(f);
    }
    InfoKomp11 = new QLabel(this);
    InfoKomp11->setGeometry(20, 464, 25, 25);
    InfoKomp11->setPixmap(_x_InfominiRot().scaled(25, 25, Qt::KeepAspectRatio,
                                                   Qt::SmoothTransformation));
    AutoButton1 = new QToolButton(this);
    AutoButton1->setObjectName(QStringLiteral("AutoButton1"));
    AutoButton1->setGeometry(104, 501, 20, 20);
    AutoButton1->setAutoRaise(true);
    AutoButton1->setIcon(_x_close3());
    AutoButton1->setIconSize(QSize(18, 18));

    CheckLinien->setChecked(true);

    connect(RaOben2, &QLineEdit::textChanged, this,
            [](const QString& t) { Drucken::RaOb = numberOf(t); });
    connect(RaLinks2, &QLineEdit::textChanged, this,
            [](const QString& t) { Drucken::RaLi = numberOf(t); });
    connect(ZA, &QLineEdit::textChanged, this,
            [](const QString& t) { Drucken::ZA = numberOf(t); });
    connect(exportButton, &QToolButton::clicked, this, [this] { export_Action(); });
    connect(SizeMenu, &ChoiceButton::itemChosen, this,
            [this](int, const QString& t) { SizeMenu_Action(t); });
    connect(Schrift, &ChoiceButton::itemChosen, this,
            [this](int, const QString& t) { Schrift_Action(t); });
    connect(CheckLinien, &QCheckBox::toggled, this,
            [](bool on) { Drucken::DruckLinie = on; });
    connect(AutoButton1, &QToolButton::clicked, this, [this] { AutoButton1_Action(); });
    connect(BevelButton1, &QToolButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(BevelButton2, &QToolButton::clicked, this, [this] { BevelButton2_Action(); });
    connect(Zusatztext1, &QTextEdit::textChanged, this,
            [this] { Drucken::Zusatztext = Zusatztext1->toPlainText(); });
    StaticText111->installEventFilter(this);
    InfoKomp11->installEventFilter(this);

    // opening: the snippet list, the buttons' open steps, then the window's
    ComboBem1_Open();
    connect(ComboBem1, &QComboBox::currentIndexChanged, this,
            [this](int i) { ComboBem1_Change(i); });
    {
        // export icon stretched to the button less 4 pixels
        const QPixmap icon = _x_txtoutPref();
        if (!icon.isNull()) {
            QImage img(exportButton->width() - 4, exportButton->height() - 4,
                       QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter g(&img);
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            g.drawPixmap(img.rect(), icon);
            g.end();
            exportButton->setIcon(QPixmap::fromImage(img));
            exportButton->setIconSize(img.size());
        }
    }
    for (const QString& s : sizeEntries())
        SizeMenu->addItem(s);
    SizeMenu->setCaption(QString::number(Drucken::FontSize));
    for (const QString& f : QFontDatabase::families())
        Schrift->addItem(f);
    Schrift->setCaption(Drucken::FontName);
    Event_Open();
    QWidget* front = QApplication::activeWindow();
    const QRect over = front ? front->geometry()
                             : (QGuiApplication::primaryScreen()
                                    ? QGuiApplication::primaryScreen()->availableGeometry()
                                    : QRect(0, 0, 800, 600));
    move(over.center() - QPoint(65, 263));
    show();
}

void registerWindow_Druckeinstellung()
{
    registerWindow<Druckeinstellung>(QStringLiteral("Druckeinstellung"));
}

void Druckeinstellung::Event_Open()
{
    SizeMenu->setCaption(QString::number(Drucken::FontSize));
    Schrift->setCaption(Drucken::FontName);
    RaLinks2->setText(QString::number(Drucken::RaLi));
    RaOben2->setText(QString::number(Drucken::RaOb));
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
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}
} // namespace

int Druckeinstellung::numberOf(const QString& text)
{
    return int(leadingNumber(text));
}

void Druckeinstellung::export_Action()
{
    Drucken::RaOb = numberOf(RaOben2->text());
    Drucken::RaLi = numberOf(RaLinks2->text());
    globalsModule::prefspeichern(false);
}

void Druckeinstellung::SizeMenu_Action(const QString& entry)
{
    SizeMenu->setCaption(entry);
    Drucken::FontSize = numberOf(entry);
}

void Druckeinstellung::Schrift_Action(const QString& font)
{
    Schrift->setCaption(font);
    Drucken::FontName = font;
}

void Druckeinstellung::StaticText111_MouseDown()
{
    CheckLinien->setChecked(!CheckLinien->isChecked());
}

void Druckeinstellung::AutoButton1_Action()
{
    hide();
}

void Druckeinstellung::closeEvent(QCloseEvent* e)
{
    // the palette lives for the run: closing only hides it
    e->ignore();
    hide();
}

bool Druckeinstellung::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == StaticText111)
            StaticText111_MouseDown();
        else if (o == InfoKomp11)
            InfoKomp11_MouseDown();
    }
    return QWidget::eventFilter(o, e);
}
