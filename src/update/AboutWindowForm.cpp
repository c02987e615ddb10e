// The form of the about box: the controls with their places, captions and fonts.
#include "update/AboutWindow.h"

#include "app/NamedPictures.h"
#include "platform/FormFont.h"

#include <QPushButton>

namespace {

QLabel* label(QWidget* w, QLabel* l, const char* name, const QString& text, int x, int y, int width,
              int height, double size, bool bold, bool underline, bool red, Qt::Alignment align,
              bool lines)
{
    l->setParent(w);
    l->setObjectName(QString::fromLatin1(name));
    l->setText(text);
    l->setGeometry(x, y, width, height);
    l->setFont(formFont(QStringLiteral("System"), size, bold, false, underline));
    l->setStyleSheet(red ? QStringLiteral("color: rgb(255, 0, 0); background: transparent;")
                         : QStringLiteral("color: rgb(0, 0, 0); background: transparent;"));
    l->setAlignment(align | (lines ? Qt::AlignTop : Qt::AlignVCenter));
    l->setWordWrap(lines);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

QLabel* canvas(QWidget* w, const char* name, const QPixmap& picture, int x, int y, int width, int height)
{
    auto* c = new QLabel(w);
    c->setObjectName(QString::fromLatin1(name));
    c->setPixmap(picture);
    c->setGeometry(x, y, width, height);
    c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c->setFocusPolicy(Qt::NoFocus);
    c->setAttribute(Qt::WA_TranslucentBackground);
    return c;
}

QPushButton* bevel(QWidget* w, const char* name, const QString& caption, int x, int y, int width,
                   int height, bool bold)
{
    auto* b = new QPushButton(caption, w);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, width, height);
    b->setFont(formFont(QStringLiteral("System"), 0, bold));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

void AboutWindowUi::setupUi(QWidget* w)
{
    w->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    w->setWindowTitle(QString());
    w->setFixedSize(DesignWidth, DesignHeight);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 231));
    w->setPalette(pal);
    const auto left = Qt::AlignLeft;
    const auto centre = Qt::AlignHCenter;

    StaticText1 = label(w, new QLabel, "StaticText1",
                        QStringLiteral("Ein Programm\n        von\n"), 170, 306, 91, 38, 0, false, false,
                        false, left, true);
    StaticText2 = label(w, new QLabel, "StaticText2",
                        QStringLiteral("Zelmarant- und\nVersäumnis-\nverwaltung"), 65, 14, 319, 140, 36,
                        true, false, true, centre, true);
    StaticText3 = label(w, new QLabel, "StaticText3", AboutWindow::Maker, 96, 341, 238, 20, 14, true,
                        false, true, centre, false);
    StaticText4 = label(w, new QLabel, "StaticText4", QStringLiteral("Version vom "), 134, 518, 89, 20,
                        0, true, false, true, centre, false);
    StaticText5 = label(w, new QLabel, "StaticText5", QStringLiteral("31.03.2020"), 226, 518, 88, 20, 0,
                        true, false, true, left, false);
    StaticText7 = label(w, new QLabel, "StaticText7", QStringLiteral("Homepage:\n"), 121, 381, 91, 17, 0,
                        false, false, false, centre, true);
    StaticText8 = static_cast<PressLabel*>(label(w, new PressLabel, "StaticText8",
                        AboutWindow::HomeHost + QLatin1Char('\n'), 214, 381, 99, 17, 0, false, true,
                        false, centre, true));
    StaticText9 = label(w, new QLabel, "StaticText9", QStringLiteral("email: "), 109, 396, 58, 20, 0,
                        false, false, false, centre, false);
    StaticText10 = static_cast<PressLabel*>(label(w, new PressLabel, "StaticText10", AboutWindow::Mail,
                        161, 395, 170, 20, 0, false, true, false, centre, false));
    StaticText151 = label(w, new QLabel, "StaticText151",
                          QStringLiteral("Notenproramm beenden und Installationsprogramm starten\n\n"), 235,
                          464, 149, 42, 11, false, false, false, centre, true);
    Canvas1 = canvas(w, "Canvas1", _x_Hinweis(), 60, 471, 26, 20);
    Canvas1->hide();
    BevelButton2 = bevel(w, "BevelButton2", QStringLiteral("Zelmarant-Install"), 93, 471, 134, 22, false);
    Canvas2 = canvas(w, "Canvas2", _x_Zelmarant(), 150, 166, 130, 128);
    BevelButton3 = bevel(w, "BevelButton3", QStringLiteral("Die letzten Programmänderungen"), 65, 428,
                         321, 22, true);
}
