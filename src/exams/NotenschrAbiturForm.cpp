// The form of the written-Abitur window: its controls with place, caption, font, colour.
#include "exams/NotenschrAbitur.h"

#include "exams/ExamForm.h"

#include "controls/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/FormParts.h"
#include "controls/ListBoxHeader.h"
#include "controls/ToggleSwitch.h"
#include "platform/FormFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ExamForm;

// Creates the window's controls as children of f and leaves a pointer to each in the struct, which
// owns none of them: Qt deletes the children with the window. The pointers are null until this has
// run, and a second run would lay a second set over the first. Places are x, y, width, height in a
// form of 1116 by 583, and the lock letters name the window edges a control holds to. Creation
// order counts, since Qt stacks later siblings on top and takes the default Tab order from it. No
// handler is connected and no data is read here.
void NotenschrAbiturUi::setupUi(QWidget* f)
{
    const FormParts parts(f);
    const auto centre = Qt::AlignHCenter;
    const QString blue = QStringLiteral("rgb(5,17,255)");

    Berechne = parts.push(f, "Berechne", QStringLiteral("Gesamtnote aus Teilaufg. (Ref./Korref.)"),
        { 270, 552, 246, 20 }, FormStyle().lock(R | B));
    lehrername = parts.label(f, "lehrername", QStringLiteral("Lehrer"), { 13, 525, 235, 23 },
        FormStyle().lock(L | B).bold().color(blue));
    // Centred over the button it names: 1021 + 53/2 and the export button's 1033 + 28/2 both come
    // to about 1047, so move the two together.
    StaticText25 = parts.label(f, "StaticText25", QStringLiteral("sichern"), { 1021, 505, 53, 16 },
        FormStyle().lock(R | B).size(10).align(centre));
    StaticText26 = parts.label(f, "StaticText26", QStringLiteral("laden"), { 954, 505, 43, 16 },
        FormStyle().lock(R | B).size(10).align(centre));
    Schule1 = parts.label(f, "Schule1", QStringLiteral("Schule"), { 13, 549, 46, 25 },
        FormStyle().lock(L | B).bold().color(blue));
    AutoButton1 = parts.pictureButton(
        f, "AutoButton1", _x_Screen1(), { 750, 508, 28, 26 }, FormStyle().lock(R | B));
    AutoButton2 = parts.pictureButton(
        f, "AutoButton2", _x_Print(), { 813, 508, 30, 27 }, FormStyle().lock(R | B));

    Listb = new AbiturGrid(f);
    // Locked at all four edges, the table takes up the room a larger window gives. Its bottom, 33
    // + 434 = 467, leaves the strip below for the controls locked to B.
    parts.put(Listb, "Listb", { 8, 33, 1096, 434 }, FormStyle().lock(L | T | R | B));
    Listb->setTextFont(QStringLiteral("System"), 12);
    Listb->setColumnCount(24);
    Listb->setHasHeading(true);
    // The order is that of NotenschrAbitur::Col from ColName to ColVorsitz; a heading added here
    // also needs the loop bound and the columns after it shifted.
    const char* headings[] = { "Name", "A", "Refer.", "Korref.", "Abweich.", "3.Korr.?", "Vorsitz" };
    for (int c = 0; c < 7; ++c)
        Listb->setHeading(c, QString::fromUtf8(headings[c]));
    // Eight pairs, first marking before second, from ColSub on: k = 0 gives columns 7 and 8, k = 7
    // gives 21 and 22, just before ColAufg at 23.
    for (int k = 0; k < 8; ++k) {
        Listb->setHeading(7 + 2 * k, QStringLiteral("Ref."));
        Listb->setHeading(8 + 2 * k, QStringLiteral("Korr."));
    }
    Listb->setHeading(23, QStringLiteral("Aufg."));
    gridLook(Listb);

    ListBoxHeader2 = new ListBoxHeader1(f);
    parts.put(ListBoxHeader2, "ListBoxHeader2", { 8, 11, 1096, 22 }, FormStyle().lock(0));
    ListBoxHeader2->setFocusPolicy(Qt::NoFocus);
    Kursname = parts.label(f, "Kursname", QStringLiteral("Kurs"), { 13, 501, 235, 23 },
        FormStyle().lock(L | B).bold().color(blue));
    Ausgang1 = parts.pictureButton(
        f, "Ausgang1", _x_Exit1(), { 1073, 548, 29, 22 }, FormStyle().lock(R | B));
    Import = parts.pictureButton(
        f, "Import", _x_txtin(), { 961, 518, 29, 32 }, FormStyle().lock(R | B));
    // The member can't be called export, a C++ keyword, so only the object name carries that word.
    exportButton = parts.pictureButton(
        f, "export", _x_txtout(), { 1033, 519, 28, 32 }, FormStyle().lock(R | B));
    // Druck reads this switch through a callback to choose the detailed or the official page.
    // Without focus, a click on it leaves the keyboard focus where it was.
    Teilaufg = new ToggleSwitch(f);
    parts.put(Teilaufg, "Teilaufg", { 752, 551, 26, 22 }, FormStyle().lock(R | B));
    Teilaufg->setFocusPolicy(Qt::NoFocus);
    TextTeilaufg
        = parts.label(f, "TextTeilaufg", QStringLiteral("mit den Ergebnissen der Teilaufgaben"),
            { 778, 549, 102, 29 }, FormStyle().lock(R | B).size(10).wrap());
    TextProtokoll = parts.label(f, "TextProtokoll",
        QStringLiteral("Bitte das offizielle Protokoll ohne Teil-\naufgaben drucken."),
        { 851, 502, 105, 39 },
        FormStyle().lock(R | B).size(10).color(QStringLiteral("rgb(231,0,0)")).wrap());
    // protokoll() prints whatever text stands in this field as the school's name.
    Schulname = new QLineEdit(f);
    parts.put(Schulname, "Schulname", { 67, 553, 176, 20 }, FormStyle().lock(L | B));
    Schulname->setFrame(false);
    Schulname->setStyleSheet(QStringLiteral("background: rgb(232,232,232);"));
    Uebertragen = parts.push(f, "Uebertragen", QStringLiteral("Noten übertragen"),
        { 603, 508, 135, 20 }, FormStyle().lock(R | B));
    Berechne1 = parts.push(f, "Berechne1", QStringLiteral("Endnoten aus Ref./Korr."),
        { 577, 552, 162, 20 }, FormStyle().lock(R | B));
    verschlu = new QCheckBox(f);
    parts.put(verschlu, "verschlu", { 1001, 517, 23, 20 }, FormStyle().lock(R | B));
    verschlu->setFont(formFont(QStringLiteral("System"), 11));
    StaticText232 = parts.label(f, "StaticText232", QStringLiteral("ver-\nschlüs-\nselt"),
        { 986, 535, 52, 45 }, FormStyle().lock(R | B).size(9).bold().align(centre).wrap());
    // A QLabel takes no focus by default; with this a click on the caption moves the focus here,
    // while Tab still skips it.
    StaticText232->setFocusPolicy(Qt::ClickFocus);
    StaticText261 = parts.label(f, "StaticText261", QStringLiteral("Liste"), { 988, 497, 43, 16 },
        FormStyle().lock(R | B).size(10).bold().align(centre));
    // Each info button stands beside the control it belongs to and shares its bottom lock: this
    // one by Uebertragen, InfoKomp11 by PopupMenu3, InfoKomp1 by Berechne, InfoKomp12 by the
    // caption of Teilaufg.
    InfoKomp = parts.pictureButton(
        f, "InfoKomp", _x_InfominiRot2(), { 577, 509, 19, 20 }, FormStyle().lock(R | B));

    // the task frame; its three controls lie over it and keep their own locks to the window
    Rectangle1 = new QFrame(f);
    parts.put(Rectangle1, "Rectangle1", { 270, 500, 246, 46 }, FormStyle().lock(L | T));
    // The selector matches the object name, so it has to change along with the name given to put.
    Rectangle1->setStyleSheet(
        QStringLiteral("QFrame#Rectangle1 { background: rgb(255,186,54); border: 1px solid black; }"));
    Schule11 = parts.label(f, "Schule11", QStringLiteral("Aufgabe"), { 372, 528, 56, 16 },
        FormStyle().lock(L | B).size(11).color(QStringLiteral("rgb(255,0,0)")).align(centre));
    PopupMenu3 = new QComboBox(f);
    parts.put(PopupMenu3, "PopupMenu3", { 301, 508, 206, 20 }, FormStyle().lock(L | R | B));
    PopupMenu3->setFont(formFont());
    InfoKomp11 = parts.pictureButton(
        f, "InfoKomp11", _x_InfominiRot2(), { 277, 509, 19, 20 }, FormStyle().lock(L | B));

    AutoButton3 = parts.pictureButton(
        f, "AutoButton3", _x_applications(), { 788, 510, 17, 17 }, FormStyle().lock(R | B));
    AutoButton3->setToolTip(QStringLiteral("Druckeinstellungen zeigen"));
    InfoKomp1 = parts.pictureButton(
        f, "InfoKomp1", _x_InfominiRot2(), { 248, 553, 19, 20 }, FormStyle().lock(R | B));
    InfoKomp12 = parts.pictureButton(
        f, "InfoKomp12", _x_InfominiRot2(), { 880, 552, 19, 20 }, FormStyle().lock(R | B));
    TextTeilaufg1 = parts.label(f, "TextTeilaufg1", QStringLiteral("Noch fehl.\nSchüler"),
        { 516, 501, 54, 29 }, FormStyle().lock(R | B).size(10).align(centre).wrap());
    // The captions above and below read as one phrase with this button in the middle.
    AutoButton4 = parts.pictureButton(
        f, "AutoButton4", _x_haken120(), { 533, 528, 18, 18 }, FormStyle().lock(R | B));
    TextTeilaufg11 = parts.label(f, "TextTeilaufg11", QStringLiteral("kenn-\nzeichnen"),
        { 515, 548, 54, 29 }, FormStyle().lock(R | B).size(10).align(centre).wrap());
    // Legend to the name colours AbiturGrid paints from the deduction in the name cell's tag;
    // wording and colours there must agree.
    TextAbzug = parts.label(f, "TextAbzug",
        QStringLiteral("Achtung! Wenn Sie auf den Namen eines Schülers klicken, ändert sich die "
                       "Schriftfarbe. Bedeutung: Grün = Es wurde ein Punkt wegen mangelnder "
                       "Rechtschreibung abgezogen, Rot = Es wurden 2 Punkte abgezogen."),
        { 13, 470, 1093, 23 },
        FormStyle().lock(L | B).size(10).bold().color(QStringLiteral("rgb(255,0,0)")));
}
