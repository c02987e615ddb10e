// The form of the written-Abitur window: its controls with place, caption, font, colour.
#include "exams/NotenschrAbitur.h"

#include "exams/ExamForm.h"

#include "app/AutoButton.h"
#include "app/NamedPictures.h"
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

void NotenschrAbiturUi::setupUi(QWidget* f)
{
    const auto centre = Qt::AlignHCenter;
    const char* blue = "rgb(5,17,255)";

    Berechne = pushButton(f, "Berechne", QStringLiteral("Gesamtnote aus Teilaufg. (Ref./Korref.)"),
        270, 552, 246, 20);
    lehrername = label(f, "lehrername", QStringLiteral("Lehrer"), 13, 525, 235, 23, L | B, 0, true,
        blue);
    StaticText25 = label(f, "StaticText25", QStringLiteral("sichern"), 1021, 505, 53, 16, R | B, 10,
        false, nullptr, centre);
    StaticText26 = label(f, "StaticText26", QStringLiteral("laden"), 954, 505, 43, 16, R | B, 10,
        false, nullptr, centre);
    Schule1 = label(f, "Schule1", QStringLiteral("Schule"), 13, 549, 46, 25, L | B, 0, true, blue);
    AutoButton1 = pictureButton(f, "AutoButton1", _x_Screen1(), 750, 508, 28, 26);
    AutoButton2 = pictureButton(f, "AutoButton2", _x_Print(), 813, 508, 30, 27);

    Listb = new AbiturGrid(f);
    place(Listb, "Listb", 8, 33, 1096, 434, L | T | R | B);
    Listb->setTextFont(QStringLiteral("System"), 12);
    Listb->setColumnCount(24);
    Listb->setHasHeading(true);
    const char* headings[] = { "Name", "A", "Refer.", "Korref.", "Abweich.", "3.Korr.?", "Vorsitz" };
    for (int c = 0; c < 7; ++c)
        Listb->setHeading(c, QString::fromUtf8(headings[c]));
    for (int k = 0; k < 8; ++k) {
        Listb->setHeading(7 + 2 * k, QStringLiteral("Ref."));
        Listb->setHeading(8 + 2 * k, QStringLiteral("Korr."));
    }
    Listb->setHeading(23, QStringLiteral("Aufg."));
    gridLook(Listb);

    ListBoxHeader2 = new ListBoxHeader1(f);
    place(ListBoxHeader2, "ListBoxHeader2", 8, 11, 1096, 22, 0);
    ListBoxHeader2->setFocusPolicy(Qt::NoFocus);
    Kursname = label(f, "Kursname", QStringLiteral("Kurs"), 13, 501, 235, 23, L | B, 0, true, blue);
    Ausgang1 = pictureButton(f, "Ausgang1", _x_Exit1(), 1073, 548, 29, 22);
    Import = pictureButton(f, "Import", _x_txtin(), 961, 518, 29, 32);
    exportButton = pictureButton(f, "export", _x_txtout(), 1033, 519, 28, 32);
    Teilaufg = new ToggleSwitch(f);
    place(Teilaufg, "Teilaufg", 752, 551, 26, 22, R | B);
    Teilaufg->setFocusPolicy(Qt::NoFocus);
    TextTeilaufg = label(f, "TextTeilaufg", QStringLiteral("mit den Ergebnissen der Teilaufgaben"),
        778, 549, 102, 29, R | B, 10, false, nullptr, Qt::AlignLeft, true);
    TextProtokoll = label(f, "TextProtokoll",
        QStringLiteral("Bitte das offizielle Protokoll ohne Teil-\naufgaben drucken."), 851, 502,
        105, 39, R | B, 10, false, "rgb(231,0,0)", Qt::AlignLeft, true);
    Schulname = new QLineEdit(f);
    place(Schulname, "Schulname", 67, 553, 176, 20, L | B);
    Schulname->setFrame(false);
    Schulname->setStyleSheet(QStringLiteral("background: rgb(232,232,232);"));
    Uebertragen = pushButton(f, "Uebertragen", QStringLiteral("Noten übertragen"), 603, 508, 135, 20);
    Berechne1 = pushButton(f, "Berechne1", QStringLiteral("Endnoten aus Ref./Korr."), 577, 552,
        162, 20);
    verschlu = new QCheckBox(f);
    place(verschlu, "verschlu", 1001, 517, 23, 20, R | B);
    verschlu->setFont(formFont(QStringLiteral("System"), 11));
    StaticText232 = label(f, "StaticText232", QStringLiteral("ver-\nschlüs-\nselt"), 986, 535, 52,
        45, R | B, 9, true, nullptr, centre, true);
    StaticText232->setFocusPolicy(Qt::ClickFocus);
    StaticText261 = label(f, "StaticText261", QStringLiteral("Liste"), 988, 497, 43, 16, R | B, 10,
        true, nullptr, centre);
    InfoKomp = pictureButton(f, "InfoKomp", _x_InfominiRot2(), 577, 509, 19, 20);

    // the task frame; its three controls lie over it and keep their own locks to the window
    Rectangle1 = new QFrame(f);
    place(Rectangle1, "Rectangle1", 270, 500, 246, 46, L | T);
    Rectangle1->setStyleSheet(
        QStringLiteral("QFrame#Rectangle1 { background: rgb(255,186,54); border: 1px solid black; }"));
    Schule11 = label(f, "Schule11", QStringLiteral("Aufgabe"), 372, 528, 56, 16, L | B, 11, false,
        "rgb(255,0,0)", centre);
    PopupMenu3 = new QComboBox(f);
    place(PopupMenu3, "PopupMenu3", 301, 508, 206, 20, L | R | B);
    PopupMenu3->setFont(formFont());
    InfoKomp11 = pictureButton(f, "InfoKomp11", _x_InfominiRot2(), 277, 509, 19, 20, L | B);

    AutoButton3 = pictureButton(f, "AutoButton3", _x_applications(), 788, 510, 17, 17);
    AutoButton3->setToolTip(QStringLiteral("Druckeinstellungen zeigen"));
    InfoKomp1 = pictureButton(f, "InfoKomp1", _x_InfominiRot2(), 248, 553, 19, 20);
    InfoKomp12 = pictureButton(f, "InfoKomp12", _x_InfominiRot2(), 880, 552, 19, 20);
    TextTeilaufg1 = label(f, "TextTeilaufg1", QStringLiteral("Noch fehl.\nSchüler"), 516, 501, 54,
        29, R | B, 10, false, nullptr, centre, true);
    AutoButton4 = pictureButton(f, "AutoButton4", _x_haken120(), 533, 528, 18, 18);
    TextTeilaufg11 = label(f, "TextTeilaufg11", QStringLiteral("kenn-\nzeichnen"), 515, 548, 54,
        29, R | B, 10, false, nullptr, centre, true);
    TextAbzug = label(f, "TextAbzug",
        QStringLiteral("Achtung! Wenn Sie auf den Namen eines Schülers klicken, ändert sich die "
                       "Schriftfarbe. Bedeutung: Grün = Es wurde ein Punkt wegen mangelnder "
                       "Rechtschreibung abgezogen, Rot = Es wurden 2 Punkte abgezogen."),
        13, 470, 1093, 23, L | B, 10, true, "rgb(255,0,0)");
}
