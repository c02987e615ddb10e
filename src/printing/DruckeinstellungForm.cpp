// The form of the print-settings palette.
#include "printing/Druckeinstellung.h"

#include "app/NamedPictures.h"
#include "controls/AutoButton.h"
#include "controls/FormParts.h"
#include "platform/ChoiceButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

namespace
{

// Green marks the captions for margins, line spacing and grid lines, red those for font and size.
const QColor kGreen(0, 128, 64);
const QColor kRed(210, 6, 11);

// A caption of the palette: sizes as on the form on the inherited font, shrunk until it fits.
FormStyle caption(double size, bool bold, const QColor& color, Qt::Alignment align = Qt::AlignLeft)
{
    return FormStyle().inheritedFace().shrinkToFit().size(size).bold(bold).ink(color).align(align);
}

// The inherited font at 11.
const FormStyle kSmall = FormStyle().inheritedFace().size(11);

} // namespace

// Must run before anything uses the pointers, which are null until then. No layout manager is
// involved: each control gets a fixed x, y, width and height in pixels, so a new one needs free
// space found by hand.
void DruckeinstellungUi::setupUi(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Drucken"));
    // The palette's constructor centres it with half of this size, so a change here needs new
    // offsets there.
    window->setFixedSize(130, 527);
    window->setAutoFillBackground(true);
    QPalette bg = window->palette();
    bg.setColor(QPalette::Window, QColor(206, 206, 205));
    window->setPalette(bg);

    // the controls have no names but export and AutoButton1
    const FormParts parts(window);
    const FormStyle plain = FormStyle().keepFont();
    // Margins count in points of 1/72 inch, so 3 of them are 3 x 25.4 / 72 = 1.06 mm.
    const QString tip = QStringLiteral("Ein Wert von 3 ergibt etwas mehr als 1 mm.");
    // Qt's default tab order is the order of creation, so the top margin comes before the left one
    // although it sits below it.
    RaOben2 = parts.field(window, "", { 95, 112, 29, 22 }, plain);
    RaOben2->setToolTip(tip);
    At = parts.label(
        window, "", QStringLiteral("oben"), { 62, 114, 29, 20 }, caption(12, true, kGreen));
    RaLinks2 = parts.field(window, "", { 95, 88, 29, 22 }, plain);
    RaLinks2->setToolTip(tip);
    StaticText26 = parts.label(
        window, "", QStringLiteral("links"), { 62, 90, 30, 20 }, caption(12, true, kGreen));
    StaticText27 = parts.label(window, "", QStringLiteral("Ränder:"), { 5, 90, 52, 16 },
        caption(0, true, kGreen).underline());
    ZA = parts.field(window, "", { 95, 138, 29, 20 }, plain);
    ZA->setToolTip(QStringLiteral("Zeilenabstand: \n0   = entsprechend der Zeichensatzgröße,\n"
                                  "24 = Zeilenabstand im Kursheft"));
    // a sheet of the field and its children (the context menu too)
    ZA->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    StaticText23 = parts.label(window, "", QStringLiteral("Zeilenabstand"), { 9, 138, 82, 20 },
        caption(11, true, kGreen, Qt::AlignRight));
    StaticText23->setToolTip(QStringLiteral("Zeilenabstand: "));
    // With Qt::TabFocus the button is reached by Tab but takes no focus on a click, so the caret
    // stays in the field being edited.
    exportButton = parts.iconButton(window, "export", _x_txtoutPref(), { 87, 197, 36, 37 },
        plain.stretchIcon().focus(Qt::TabFocus));
    StaticText142 = parts.label(window, "", QStringLiteral("Druckein-\nstellungen\nsichern"),
        { 9, 195, 68, 40 }, caption(11, true, Qt::black, Qt::AlignRight));
    // Created empty; the palette's constructor adds the sizes and sets the caption.
    SizeMenu = parts.put(new ChoiceButton(window), "", { 81, 55, 43, 24 });
    StaticText6 = parts.label(window, "", QStringLiteral("Schrift-\ngröße"), { 27, 54, 54, 28 },
        caption(11, true, kRed, Qt::AlignCenter));
    Schrift = parts.put(new ChoiceButton(window), "", { 6, 28, 118, 22 });
    // put() takes no style, so the font is set in a step of its own.
    FormParts::setFont(Schrift, kSmall);
    StaticText61 = parts.label(window, "", QStringLiteral("Schrift"), { 33, 8, 70, 17 },
        caption(0, true, kRed, Qt::AlignCenter));
    // The box has no text of its own. StaticText111 beside it is the caption, and the palette's
    // event filter makes a press on that label switch the box.
    CheckLinien = parts.check(window, "", {}, { 103, 165, 24, 21 }, plain);
    StaticText111 = parts.label(window, "", QStringLiteral("Zwischen-\nlinien (Listen)"),
        { 9, 161, 82, 29 }, caption(11, true, kGreen));
    BevelButton1 = parts.bevel(
        window, "", QStringLiteral("sichern"), { 54, 466, 53, 22 }, kSmall.focus(Qt::TabFocus));
    BevelButton2 = parts.bevel(
        window, "", QStringLiteral("laden"), { 54, 437, 53, 22 }, kSmall.focus(Qt::TabFocus));
    StaticText21111 = parts.label(window, "", QStringLiteral("End-\ntexte"), { 15, 437, 35, 29 },
        caption(10, true, QColor(0, 84, 0), Qt::AlignCenter));
    StaticText9 = parts.label(window, "", QStringLiteral("Zusätzlicher Endtext:"),
        { 8, 248, 117, 18 }, caption(11, false, QColor(255, 0, 0), Qt::AlignCenter));
    Zusatztext1 = parts.put(new QTextEdit(window), "", { 8, 268, 117, 127 });
    // Pasted text loses its formatting here, in line with the handler, which keeps only
    // toPlainText().
    Zusatztext1->setAcceptRichText(false);
    // Tab moves on to the next control, so it cannot type a tab character into the end text.
    Zusatztext1->setTabChangesFocus(true);
    // A scroll bar that is always there keeps the text width constant, so lines do not wrap anew
    // when the text outgrows the box.
    Zusatztext1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FormParts::setFont(Zusatztext1, kSmall);
    ComboBem1 = parts.combo(window, "", { 8, 407, 117, 20 }, kSmall);
    ComboBem1->setEditable(true);
    // Enter in the edit line adds no entry, so the list holds only what the code puts there;
    // without a completer a typed keyword is not extended to a stored one.
    ComboBem1->setInsertPolicy(QComboBox::NoInsert);
    ComboBem1->setCompleter(nullptr);
    // A plain label serves as the help button; its presses arrive through the palette's event
    // filter.
    InfoKomp11 = parts.put(new QLabel(window), "", { 20, 464, 25, 25 });
    InfoKomp11->setPixmap(
        _x_InfominiRot().scaled(25, 25, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    AutoButton1 = parts.pictureButton(window, "AutoButton1", _x_close3(), { 104, 501, 20, 20 });
}
