// The form of the about box: the controls with their places, captions and fonts.
#include "update/AboutWindow.h"

#include "app/NamedPictures.h"
#include "controls/FormParts.h"
#include "platform/FormFont.h"

#include <QPushButton>

namespace {

// A label of this form: black or red on a transparent ground.
FormStyle text(double size, bool bold, bool underline, bool red, Qt::Alignment align, bool lines)
{
    return FormStyle()
        .size(size)
        .bold(bold)
        .underline(underline)
        .color(red ? FormParts::rgb(255, 0, 0) : FormParts::rgb(0, 0, 0))
        .fill(QStringLiteral("transparent"))
        .align(align)
        .wrap(lines);
}

QLabel* canvas(
    const FormParts& parts, QWidget* w, const char* name, const QPixmap& picture, FormRect r)
{
    auto* c = parts.put(new QLabel(w), name, r);
    c->setPixmap(picture);
    c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c->setFocusPolicy(Qt::NoFocus);
    c->setAttribute(Qt::WA_TranslucentBackground);
    return c;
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
    const FormParts parts(w);

    StaticText1 = parts.label(w, "StaticText1", QStringLiteral("Ein Programm\n        von\n"),
        { 170, 306, 91, 38 }, text(0, false, false, false, left, true));
    StaticText2
        = parts.label(w, "StaticText2", QStringLiteral("Zelmarant- und\nVersäumnis-\nverwaltung"),
            { 65, 14, 319, 140 }, text(36, true, false, true, centre, true));
    StaticText3 = parts.label(w, "StaticText3", AboutWindow::Maker, { 96, 341, 238, 20 },
        text(14, true, false, true, centre, false));
    StaticText4 = parts.label(w, "StaticText4", QStringLiteral("Version vom "),
        { 134, 518, 89, 20 }, text(0, true, false, true, centre, false));
    StaticText5 = parts.label(w, "StaticText5", QStringLiteral("31.03.2020"), { 226, 518, 88, 20 },
        text(0, true, false, true, left, false));
    StaticText7 = parts.label(w, "StaticText7", QStringLiteral("Homepage:\n"), { 121, 381, 91, 17 },
        text(0, false, false, false, centre, true));
    StaticText8 = static_cast<PressLabel*>(
        parts.label(w, "StaticText8", AboutWindow::HomeHost + QLatin1Char('\n'),
            { 214, 381, 99, 17 }, text(0, false, true, false, centre, true), new PressLabel));
    StaticText9 = parts.label(w, "StaticText9", QStringLiteral("email: "), { 109, 396, 58, 20 },
        text(0, false, false, false, centre, false));
    StaticText10 = static_cast<PressLabel*>(parts.label(w, "StaticText10", AboutWindow::Mail,
        { 161, 395, 170, 20 }, text(0, false, true, false, centre, false), new PressLabel));
    StaticText151 = parts.label(w, "StaticText151",
        QStringLiteral("Notenproramm beenden und Installationsprogramm starten\n\n"),
        { 235, 464, 149, 42 }, text(11, false, false, false, centre, true));
    Canvas1 = canvas(parts, w, "Canvas1", _x_Hinweis(), { 60, 471, 26, 20 });
    Canvas1->hide();
    BevelButton2 = parts.push(w, "BevelButton2", QStringLiteral("Zelmarant-Install"),
        { 93, 471, 134, 22 }, FormStyle().focus(Qt::NoFocus));
    Canvas2 = canvas(parts, w, "Canvas2", _x_Zelmarant(), { 150, 166, 130, 128 });
    BevelButton3 = parts.push(w, "BevelButton3", QStringLiteral("Die letzten Programmänderungen"),
        { 65, 428, 321, 22 }, FormStyle().bold().focus(Qt::NoFocus));
}
