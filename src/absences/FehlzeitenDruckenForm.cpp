// The form of the absence report window: every control with its place, texts and font.
#include "absences/FehlzeitenDrucken.h"

#include "controls/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/FormParts.h"
#include "controls/ToggleSwitch.h"
#include "platform/Grid.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QColor kBlue(0, 0, 255), kRed(255, 0, 0);

// A label of this form: its colour always set.
FormStyle text(double size = 0, const QColor& color = Qt::black,
    Qt::Alignment align = Qt::AlignLeft, bool bold = false)
{
    return FormStyle().size(size).color(color).align(align).bold(bold);
}

// A field of this form: the inherited font, black on white.
const FormStyle kEntry
    = FormStyle().keepFont().color(QColor(Qt::black)).fill(QStringLiteral("white"));

} // namespace

void FehlzeitenDruckenUi::setupUi(QWidget* form)
{
    const FormParts parts(form);
    form->setWindowFlags(Qt::Window);
    form->setWindowTitle(QStringLiteral("Drucken"));
    form->setFixedSize(689, 527);
    form->setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    StaticText3 = parts.label(
        form, "StaticText3", QStringLiteral("Kurs:"), { 261, 14, 40, 20 }, text(0, kBlue));

    SchList = new Grid(form);
    SchList->setObjectName(QStringLiteral("SchList"));
    SchList->setGeometry(13, 14, 206, 480);
    SchList->setColumnCount(2);
    SchList->setHasHeading(true);
    SchList->setHeading(0, QStringLiteral("Name"));
    SchList->setHeading(1, QStringLiteral("Vorn."));
    SchList->setColumnWidths(QStringLiteral("120,*"));
    SchList->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SchList->horizontalHeader()->setStretchLastSection(true);
    SchList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SchList->setSelectionBehavior(QAbstractItemView::SelectRows);
    SchList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SchList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SchList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SchList->setGridStyle(Qt::DotLine);

    Datum11 = parts.field(form, "Datum11", { 349, 297, 84, 22 }, kEntry);
    Datum21 = parts.field(form, "Datum21", { 480, 297, 84, 22 }, kEntry);
    PlanA1
        = parts.label(form, "PlanA1", QStringLiteral("von"), { 320, 298, 30, 20 }, text(0, kRed));
    PlanA11
        = parts.label(form, "PlanA11", QStringLiteral("bis"), { 445, 298, 26, 20 }, text(0, kRed));
    Fab = parts.field(form, "Fab", { 583, 127, 32, 22 }, kEntry);
    Fab->setText(QStringLiteral("0"));
    StaticText1 = parts.label(
        form, "StaticText1", QStringLiteral("Stunden"), { 620, 129, 49, 20 }, text(11));
    Uab = parts.field(form, "Uab", { 583, 154, 32, 22 }, kEntry);
    Uab->setText(QStringLiteral("0"));
    Vab = parts.field(form, "Vab", { 583, 181, 32, 22 }, kEntry);
    Vab->setText(QStringLiteral("0"));
    PlanA12 = parts.label(form, "PlanA12", QStringLiteral("Zeitraum:"), { 237, 298, 82, 20 },
        text(0, kRed).underline());

    BevelButton1 = parts.bevel(form, "BevelButton1", {}, { 228, 469, 122, 24 }, FormStyle());
    BevelButton1->setIcon(QIcon(_x_ArrowButtonLmin()));
    BevelButton1->setText(QStringLiteral("Alle auswählen"));
    BevelButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    PlanA112 = parts.label(form, "PlanA112",
        QStringLiteral("Hinweis: Gedruckt wird, wenn eine der Bedingungen erfüllt "
                       "ist.  Dabei werden alle Versäumnisse berücksichtigt, nicht "
                       "nur die des angegebenen Zeitraumes."),
        { 236, 211, 429, 32 }, text(11, QColor(5, 17, 255), Qt::AlignHCenter));
    PlanA112->setWordWrap(true);
    StaticText6 = parts.label(form, "StaticText6", QStringLiteral("Fehlzeiten >"),
        { 427, 128, 149, 20 }, text(0, Qt::black, Qt::AlignRight));
    StaticText7 = parts.label(form, "StaticText7", QStringLiteral("unentsch. Fehlzeiten >"),
        { 427, 154, 149, 20 }, text(0, Qt::black, Qt::AlignRight));
    StaticText8 = parts.label(form, "StaticText8", QStringLiteral("Anzahl der Verspätungen  >"),
        { 391, 183, 185, 20 }, text(0, Qt::black, Qt::AlignRight));
    StaticText13 = parts.label(
        form, "StaticText13", QStringLiteral("Stunden"), { 620, 156, 49, 20 }, text(11));
    StaticText14 = parts.label(
        form, "StaticText14", QStringLiteral("Stunden"), { 620, 183, 49, 20 }, text(11));
    StaticText15 = parts.label(form, "StaticText15", QStringLiteral("drucken nur, wenn ..."),
        { 431, 106, 145, 20 }, text(0, QColor(145, 4, 1)));
    lehrername = parts.label(form, "lehrername", QString(), { 331, 46, 212, 20 }, text(0, kBlue));
    Kursart = parts.label(form, "Kursart", QString(), { 323, 14, 27, 20 }, text(0, kBlue));
    Kursname = parts.label(form, "Kursname", QString(), { 331, 14, 212, 20 }, text(0, kBlue));
    StaticText31 = parts.label(
        form, "StaticText31", QStringLiteral("Lehrer:"), { 261, 46, 59, 20 }, text(0, kBlue));
    Stufe1 = parts.label(form, "Stufe1", QString(), { 236, 14, 35, 20 }, text(0, kBlue));

    const QString importTip =
        QStringLiteral("Schüler des Kurses laden, deren Fehlzeiten erfasst werden sollen");
    Import = parts.bevel(form, "Import", {}, { 430, 460, 32, 34 }, FormStyle().keepFont());
    Import->setIcon(QIcon(_x_txtin()));
    Import->setToolTip(importTip);
    StaticText12 = parts.label(form, "StaticText12", QStringLiteral("Kurs-\nliste\nladen"),
        { 398, 460, 30, 33 }, text(9, Qt::black, Qt::AlignLeft, true));
    StaticText12->setToolTip(importTip);

    AutoButton2 = parts.pictureButton(form, "AutoButton2", _x_Print(), { 541, 469, 30, 27 });
    AutoButton3 = parts.pictureButton(form, "AutoButton3", _x_Screen1(), { 505, 469, 28, 25 });
    StaticText18 = parts.label(form, "StaticText18", QStringLiteral("Zeigen / drucken"),
        { 505, 440, 93, 22 }, text(10, kBlue, Qt::AlignHCenter));
    AutoButton4 = parts.pictureButton(form, "AutoButton4", _x_applications(), { 581, 472, 17, 17 });

    const QRect places[2] = {{237, 73, 282, 22}, {237, 263, 282, 22}};
    const QString captions[2] = {QStringLiteral("Mitteilungen an Schüler"),
                                 QStringLiteral("Leerformular (Querformat)")};
    for (int i = 0; i < 2; ++i) {
        auto* t = new ToggleSwitch(form);
        t->setObjectName(QStringLiteral("dru"));
        t->setProperty("Index", i);
        t->setGeometry(places[i]);
        t->setFocusPolicy(Qt::NoFocus);
        t->Initialize(12, captions[i], false, Qt::black, Qt::black);
        dru[std::size_t(i)] = t;
    }
    Ausgang11 = parts.pictureButton(form, "Ausgang11", _x_Exit1(), { 641, 487, 29, 22 });

    QWidget::setTabOrder(SchList, Datum11);
    QWidget::setTabOrder(Datum11, Datum21);
    QWidget::setTabOrder(Datum21, Fab);
    QWidget::setTabOrder(Fab, Uab);
    QWidget::setTabOrder(Uab, Vab);
}
