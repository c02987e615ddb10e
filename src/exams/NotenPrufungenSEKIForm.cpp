// The form of the SEK I examinations window: its controls with place, caption, font, colour.
#include "exams/NotenPrufungenSEKI.h"

#include "exams/ExamForm.h"
#include "exams/ExamGrid.h"

#include "app/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/ListBoxHeader.h"
#include "controls/ToggleSwitch.h"
#include "platform/FormFont.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace ExamForm;

void NotenPrufungenSEKIUi::setupUi(QWidget* f)
{
    form = f;
    const auto centre = Qt::AlignHCenter;

    Listb = new ExamGrid(f);
    place(Listb, "Listb", 37, 36, 1037, 466, L | T | R | B);
    Listb->setTextFont(QStringLiteral("System"), 12);
    Listb->setColumnCount(16);
    Listb->setColumnWidths(QStringLiteral("180,8,"));
    gridLook(Listb);

    ListBoxHeader2 = new ListBoxHeader1(f);
    place(ListBoxHeader2, "ListBoxHeader2", 37, 14, 1037, 22, 0);
    ListBoxHeader2->setFocusPolicy(Qt::NoFocus);

    Ausg = pictureButton(f, "Ausg", _x_Exit1(), 1055, 566, 29, 22);
    lehrername = label(f, "lehrername", {}, 119, 549, 244, 20, L | B, 0, true, "#ff0000");
    Kursname = label(f, "Kursname", {}, 97, 514, 255, 20, L | B, 0, true, "#ff0000");
    BerechneG = pushButton(f, "BerechneG", QStringLiteral("Gesamtnote"), 631, 532, 97, 20);
    StaticText43 = label(f, "StaticText43", QStringLiteral("sichern"), 557, 562, 48, 16, R | B, 10,
        true, nullptr, centre);
    StaticText45 = label(f, "StaticText45", QStringLiteral("laden"), 484, 562, 32, 16, R | B, 10,
        true, nullptr, centre);
    StaticText23 = label(f, "StaticText23", QStringLiteral("Kurs:"), 37, 513, 46, 20, L | B, 0,
        false, "#d2060b", centre);
    KursArt = label(f, "KursArt", {}, 47, 534, 38, 20, L | B);
    KursArt->setVisible(false);
    Stufe1 = label(f, "Stufe1", {}, 42, 549, 63, 20, L | B);
    AutoButton1 = pictureButton(f, "AutoButton1", _x_Screen1(), 389, 549, 28, 26);
    AutoButton1->setToolTip(QStringLiteral("Vorschau"));
    AutoButton2 = pictureButton(f, "AutoButton2", _x_Print(), 426, 549, 30, 27);
    AutoButton2->setToolTip(QStringLiteral("Drucken"));
    StaticText21122 = label(f, "StaticText21122",
        QStringLiteral("Zur Eingabe eines PoP-Themas bitte den Schülernamen anklicken."), 934, 513,
        140, 42, R | B, 11, false, nullptr, centre, true);
    Import = pictureButton(f, "Import", _x_txtin(), 486, 528, 29, 32);
    exportButton = pictureButton(f, "export", _x_txtout(), 567, 528, 29, 32);
    verschlu = new QCheckBox(f);
    place(verschlu, "verschlu", 531, 524, 23, 20, R | B);
    verschlu->setFont(formFont(QStringLiteral("System"), 11));
    StaticText232 = label(f, "StaticText232", QStringLiteral("ver-\nschlüs-\nselt"), 521, 542, 40,
        35, R | B, 9, false, "#0000ff", centre, true);
    StaticText232->setFocusPolicy(Qt::ClickFocus);
    StaticText451 = label(f, "StaticText451", QStringLiteral("Prüfungsliste"), 501, 508, 81, 16,
        R | B, 10, true, nullptr, centre);
    StaticText4511 = label(f, "StaticText4511", QStringLiteral("Prüfungs-"), 639, 516, 81, 16,
        R | B, 10, false, nullptr, centre);
    StS = new ToggleSwitch(f);
    place(StS, "StS", 372, 512, 26, 22, R | B);
    StS->setFocusPolicy(Qt::NoFocus);
    StaticText4512 = label(
        f, "StaticText4512", QStringLiteral("Stadtteilschule"), 398, 516, 81, 16, R | B, 11);
    BerechneS = pushButton(f, "BerechneS", QStringLiteral("berechnen"), 765, 549, 136, 20);
    T1MSA = label(f, "T1MSA",
        QStringLiteral("schriftliche Note aus den\nPunktzahlen der Teilaufgaben"), 753, 519, 154,
        30, R | B, 10, false, nullptr, centre, true);
    StaticT = label(f, "StaticT", QStringLiteral("aus mündl./schriftl. Note"), 631, 557, 97, 29,
        R | B, 10, false, nullptr, centre, true);
}
