// The form of the print-settings palette.
#include "printing/Druckeinstellung.h"

#include "controls/AutoButton.h"
#include "app/NamedPictures.h"
#include "platform/ChoiceButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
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

} // namespace

void DruckeinstellungUi::setupUi(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Drucken"));
    window->setFixedSize(130, 527);
    window->setAutoFillBackground(true);
    QPalette bg = window->palette();
    bg.setColor(QPalette::Window, QColor(206, 206, 205));
    window->setPalette(bg);

    const QString tip = QStringLiteral("Ein Wert von 3 ergibt etwas mehr als 1 mm.");
    RaOben2 = field(window, QRect(95, 112, 29, 22), tip);
    At = label(window, QStringLiteral("oben"), QRect(62, 114, 29, 20), 12, true, kGreen);
    RaLinks2 = field(window, QRect(95, 88, 29, 22), tip);
    StaticText26 = label(window, QStringLiteral("links"), QRect(62, 90, 30, 20), 12, true, kGreen);
    StaticText27 = label(window, QStringLiteral("Ränder:"), QRect(5, 90, 52, 16), 0, true, kGreen);
    {
        QFont f = StaticText27->font();
        f.setUnderline(true);
        StaticText27->setFont(f);
    }
    ZA = field(window, QRect(95, 138, 29, 20),
               QStringLiteral("Zeilenabstand: \n0   = entsprechend der Zeichensatzgröße,\n"
                              "24 = Zeilenabstand im Kursheft"));
    ZA->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    StaticText23 = label(window, QStringLiteral("Zeilenabstand"), QRect(9, 138, 82, 20), 11, true,
                         kGreen, Qt::AlignRight | Qt::AlignVCenter);
    StaticText23->setToolTip(QStringLiteral("Zeilenabstand: "));
    exportButton = new QToolButton(window);
    exportButton->setObjectName(QStringLiteral("export"));
    exportButton->setGeometry(87, 197, 36, 37);
    StaticText142 = label(window, QStringLiteral("Druckein-\nstellungen\nsichern"),
                          QRect(9, 195, 68, 40), 11, true, Qt::black,
                          Qt::AlignRight | Qt::AlignVCenter);
    SizeMenu = new ChoiceButton(window);
    SizeMenu->setGeometry(81, 55, 43, 24);
    StaticText6 = label(window, QStringLiteral("Schrift-\ngröße"), QRect(27, 54, 54, 28), 11, true,
                        kRed, Qt::AlignCenter);
    Schrift = new ChoiceButton(window);
    Schrift->setGeometry(6, 28, 118, 22);
    {
        QFont f = Schrift->font();
        f.setPixelSize(11);
        Schrift->setFont(f);
    }
    StaticText61 = label(window, QStringLiteral("Schrift"), QRect(33, 8, 70, 17), 0, true, kRed,
                         Qt::AlignCenter);
    CheckLinien = new QCheckBox(window);
    CheckLinien->setGeometry(103, 165, 24, 21);
    StaticText111 = label(window, QStringLiteral("Zwischen-\nlinien (Listen)"),
                          QRect(9, 161, 82, 29), 11, true, kGreen);
    BevelButton1 = bevel(window, QStringLiteral("sichern"), QRect(54, 466, 53, 22));
    BevelButton2 = bevel(window, QStringLiteral("laden"), QRect(54, 437, 53, 22));
    StaticText21111 = label(window, QStringLiteral("End-\ntexte"), QRect(15, 437, 35, 29), 10,
                            true, QColor(0, 84, 0), Qt::AlignCenter);
    StaticText9 = label(window, QStringLiteral("Zusätzlicher Endtext:"), QRect(8, 248, 117, 18),
                        11, false, QColor(255, 0, 0), Qt::AlignCenter);
    Zusatztext1 = new QTextEdit(window);
    Zusatztext1->setGeometry(8, 268, 117, 127);
    Zusatztext1->setAcceptRichText(false);
    Zusatztext1->setTabChangesFocus(true);
    Zusatztext1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QFont f = Zusatztext1->font();
        f.setPixelSize(11);
        Zusatztext1->setFont(f);
    }
    ComboBem1 = new QComboBox(window);
    ComboBem1->setGeometry(8, 407, 117, 20);
    ComboBem1->setEditable(true);
    ComboBem1->setInsertPolicy(QComboBox::NoInsert);
    ComboBem1->setCompleter(nullptr);
    {
        QFont f = ComboBem1->font();
        f.setPixelSize(11);
        ComboBem1->setFont(f);
    }
    InfoKomp11 = new QLabel(window);
    InfoKomp11->setGeometry(20, 464, 25, 25);
    InfoKomp11->setPixmap(_x_InfominiRot().scaled(25, 25, Qt::KeepAspectRatio,
                                                   Qt::SmoothTransformation));
    AutoButton1 = new AutoButton(window);
    AutoButton1->setObjectName(QStringLiteral("AutoButton1"));
    AutoButton1->setBackdrop(_x_close3());
    AutoButton1->setGeometry(104, 501, 20, 20);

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
}
