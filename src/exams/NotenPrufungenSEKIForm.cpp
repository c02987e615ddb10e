// The form of the SEK I examinations window: its controls with place, caption, font, colour.
#include "exams/NotenPrufungenSEKI.h"

#include "exams/ExamForm.h"
#include "exams/ExamGrid.h"

#include "controls/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/FormParts.h"
#include "controls/ListBoxHeader.h"
#include "controls/ToggleSwitch.h"
#include "platform/FormFont.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace ExamForm;

// Builds the controls as children of f, which therefore owns them; the pointers are null until
// this has run. Texts and visibility that depend on a list are set later by takeHeader and layOut.
void NotenPrufungenSEKIUi::setupUi(QWidget* f)
{
    const FormParts parts(f);
    form = f;
    const auto centre = Qt::AlignHCenter;

    Listb = new ExamGrid(f);
    parts.put(Listb, "Listb", { 37, 36, 1037, 466 }, FormStyle().lock(L | T | R | B));
    Listb->setTextFont(QStringLiteral("System"), 12);
    // Must equal NotenPrufungenSEKI::Columns: nine columns up to the PoP grade and seven for
    // points, 9 to 15, which showRows fills by index.
    Listb->setColumnCount(16);
    // Starting widths only; layOut sets them anew for each list read.
    Listb->setColumnWidths(QStringLiteral("180,8,"));
    gridLook(Listb);

    ListBoxHeader2 = new ListBoxHeader1(f);
    // Same left edge and width as the table, and 14 + 22 = 36 is the table's top, so the captions
    // sit directly on their columns.
    parts.put(ListBoxHeader2, "ListBoxHeader2", { 37, 14, 1037, 22 }, FormStyle().lock(0));
    ListBoxHeader2->setFocusPolicy(Qt::NoFocus);

    Ausg = parts.pictureButton(
        f, "Ausg", _x_Exit1(), { 1055, 566, 29, 22 }, FormStyle().lock(R | B));
    // Empty until takeHeader fills it. This label, Kursname, KursArt and Stufe1 also hold data:
    // headerToSave reads their texts back, so text added for display would get into the header.
    lehrername = parts.label(f, "lehrername", {}, { 119, 549, 244, 20 },
        FormStyle().lock(L | B).bold().color(QStringLiteral("#ff0000")));
    Kursname = parts.label(f, "Kursname", {}, { 97, 514, 255, 20 },
        FormStyle().lock(L | B).bold().color(QStringLiteral("#ff0000")));
    BerechneG = parts.push(f, "BerechneG", QStringLiteral("Gesamtnote"), { 631, 532, 97, 20 },
        FormStyle().lock(R | B));
    // The picture buttons for saving and loading carry no text; this label and the next stand
    // below them as their captions.
    StaticText43 = parts.label(f, "StaticText43", QStringLiteral("sichern"), { 557, 562, 48, 16 },
        FormStyle().lock(R | B).size(10).bold().align(centre));
    StaticText45 = parts.label(f, "StaticText45", QStringLiteral("laden"), { 484, 562, 32, 16 },
        FormStyle().lock(R | B).size(10).bold().align(centre));
    StaticText23 = parts.label(f, "StaticText23", QStringLiteral("Kurs:"), { 37, 513, 46, 20 },
        FormStyle().lock(L | B).color(QStringLiteral("#d2060b")).align(centre));
    KursArt = parts.label(f, "KursArt", {}, { 47, 534, 38, 20 }, FormStyle().lock(L | B));
    // Never meant for the eye here, but still needed: it keeps the course kind between takeHeader
    // and headerToSave.
    KursArt->setVisible(false);
    Stufe1 = parts.label(f, "Stufe1", {}, { 42, 549, 63, 20 }, FormStyle().lock(L | B));
    AutoButton1 = parts.pictureButton(
        f, "AutoButton1", _x_Screen1(), { 389, 549, 28, 26 }, FormStyle().lock(R | B));
    AutoButton1->setToolTip(QStringLiteral("Vorschau"));
    AutoButton2 = parts.pictureButton(
        f, "AutoButton2", _x_Print(), { 426, 549, 30, 27 }, FormStyle().lock(R | B));
    AutoButton2->setToolTip(QStringLiteral("Drucken"));
    StaticText21122 = parts.label(f, "StaticText21122",
        QStringLiteral("Zur Eingabe eines PoP-Themas bitte den Schülernamen anklicken."),
        { 934, 513, 140, 42 }, FormStyle().lock(R | B).size(11).align(centre).wrap());
    Import = parts.pictureButton(
        f, "Import", _x_txtin(), { 486, 528, 29, 32 }, FormStyle().lock(R | B));
    // The member cannot bear the control's name, because export is a C++ keyword.
    exportButton = parts.pictureButton(
        f, "export", _x_txtout(), { 567, 528, 29, 32 }, FormStyle().lock(R | B));
    // Decides whether Sichern writes the list enciphered, and is part of stand(), so a changed
    // tick counts as a difference from the saved state. Its caption is the separate label below.
    verschlu = new QCheckBox(f);
    parts.put(verschlu, "verschlu", { 531, 524, 23, 20 }, FormStyle().lock(R | B));
    verschlu->setFont(formFont(QStringLiteral("System"), 11));
    StaticText232 = parts.label(f, "StaticText232", QStringLiteral("ver-\nschlüs-\nselt"),
        { 521, 542, 40, 35 },
        FormStyle().lock(R | B).size(9).color(QStringLiteral("#0000ff")).align(centre).wrap());
    // A QLabel takes no focus by default; with this, a click on the caption moves the focus to it.
    StaticText232->setFocusPolicy(Qt::ClickFocus);
    StaticText451 = parts.label(f, "StaticText451", QStringLiteral("Prüfungsliste"),
        { 501, 508, 81, 16 }, FormStyle().lock(R | B).size(10).bold().align(centre));
    // Ends at 516 + 16 = 532, where BerechneG begins, so label and button read as one:
    // "Prüfungs-Gesamtnote".
    StaticText4511 = parts.label(f, "StaticText4511", QStringLiteral("Prüfungs-"),
        { 639, 516, 81, 16 }, FormStyle().lock(R | B).size(10).align(centre));
    StS = new ToggleSwitch(f);
    parts.put(StS, "StS", { 372, 512, 26, 22 }, FormStyle().lock(R | B));
    // Using the switch leaves the keyboard focus where it was.
    StS->setFocusPolicy(Qt::NoFocus);
    StaticText4512 = parts.label(f, "StaticText4512", QStringLiteral("Stadtteilschule"),
        { 398, 516, 81, 16 }, FormStyle().lock(R | B).size(11));
    // Shown together with T1MSA, and by layOut only while m_MSA is set; the label above it ends at
    // 549, where this button starts, and completes its caption.
    BerechneS = parts.push(f, "BerechneS", QStringLiteral("berechnen"), { 765, 549, 136, 20 },
        FormStyle().lock(R | B));
    T1MSA = parts.label(f, "T1MSA",
        QStringLiteral("schriftliche Note aus den\nPunktzahlen der Teilaufgaben"),
        { 753, 519, 154, 30 }, FormStyle().lock(R | B).size(10).align(centre).wrap());
    // Belongs to BerechneG above it and names the two grades its result comes from.
    StaticT = parts.label(f, "StaticT", QStringLiteral("aus mündl./schriftl. Note"),
        { 631, 557, 97, 29 }, FormStyle().lock(R | B).size(10).align(centre).wrap());
}
