// The form of the absence report window: every control with its place, texts and font.
#include "absences/FehlzeitenDrucken.h"

#include "app/AutoButton.h"
#include "app/NamedPictures.h"
#include "controls/ToggleSwitch.h"
#include "platform/FormFont.h"
#include "platform/Grid.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect g, double size = 0,
              const QColor& color = Qt::black, Qt::Alignment align = Qt::AlignLeft,
              bool bold = false)
{
    auto* lb = new QLabel(text, parent);
    lb->setObjectName(QString::fromLatin1(name));
    lb->setGeometry(g);
    lb->setFont(formFont(QStringLiteral("System"), size, bold));
    lb->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    lb->setAlignment(align | Qt::AlignVCenter);
    lb->setTextInteractionFlags(Qt::NoTextInteraction);
    lb->setFocusPolicy(Qt::NoFocus);
    return lb;
}

QLineEdit* field(QWidget* parent, const char* name, const QString& text, QRect g)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(g);
    e->setStyleSheet(QStringLiteral("color: black; background: white;"));
    return e;
}

AutoButton* picture(QWidget* parent, const char* name, const QPixmap& pic, QRect g)
{
    auto* b = new AutoButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setBackdrop(pic);
    b->Toggle = false;
    b->toggleOn = false;
    b->ButtonType = 0;
    b->setGeometry(g);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QToolButton* bevel(QWidget* parent, const char* name, const QPixmap& icon, QRect g)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(QIcon(icon));
    b->setGeometry(g);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

const QColor kBlue(0, 0, 255), kRed(255, 0, 0);

} // namespace

void FehlzeitenDruckenUi::setupUi(QWidget* form)
{
    form->setWindowFlags(Qt::Window);
    form->setWindowTitle(QStringLiteral("Drucken"));
    form->setFixedSize(689, 527);
    form->setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    StaticText3 = label(form, "StaticText3", QStringLiteral("Kurs:"), {261, 14, 40, 20}, 0, kBlue);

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

    Datum11 = field(form, "Datum11", QString(), {349, 297, 84, 22});
    Datum21 = field(form, "Datum21", QString(), {480, 297, 84, 22});
    PlanA1 = label(form, "PlanA1", QStringLiteral("von"), {320, 298, 30, 20}, 0, kRed);
    PlanA11 = label(form, "PlanA11", QStringLiteral("bis"), {445, 298, 26, 20}, 0, kRed);
    Fab = field(form, "Fab", QStringLiteral("0"), {583, 127, 32, 22});
    StaticText1 = label(form, "StaticText1", QStringLiteral("Stunden"), {620, 129, 49, 20}, 11);
    Uab = field(form, "Uab", QStringLiteral("0"), {583, 154, 32, 22});
    Vab = field(form, "Vab", QStringLiteral("0"), {583, 181, 32, 22});
    PlanA12 = label(form, "PlanA12", QStringLiteral("Zeitraum:"), {237, 298, 82, 20}, 0, kRed);
    QFont underlined = PlanA12->font();
    underlined.setUnderline(true);
    PlanA12->setFont(underlined);

    BevelButton1 = bevel(form, "BevelButton1", _x_ArrowButtonLmin(),
                         {228, 469, 122, 24});
    BevelButton1->setText(QStringLiteral("Alle auswählen"));
    BevelButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BevelButton1->setFont(formFont(QStringLiteral("System"), 12, false));

    PlanA112 = label(form, "PlanA112",
                     QStringLiteral("Hinweis: Gedruckt wird, wenn eine der Bedingungen erfüllt "
                                    "ist.  Dabei werden alle Versäumnisse berücksichtigt, nicht "
                                    "nur die des angegebenen Zeitraumes."),
                     {236, 211, 429, 32}, 11, QColor(5, 17, 255), Qt::AlignHCenter);
    PlanA112->setWordWrap(true);
    StaticText6 = label(form, "StaticText6", QStringLiteral("Fehlzeiten >"), {427, 128, 149, 20},
                        0, Qt::black, Qt::AlignRight);
    StaticText7 = label(form, "StaticText7", QStringLiteral("unentsch. Fehlzeiten >"),
                        {427, 154, 149, 20}, 0, Qt::black, Qt::AlignRight);
    StaticText8 = label(form, "StaticText8", QStringLiteral("Anzahl der Verspätungen  >"),
                        {391, 183, 185, 20}, 0, Qt::black, Qt::AlignRight);
    StaticText13 = label(form, "StaticText13", QStringLiteral("Stunden"), {620, 156, 49, 20}, 11);
    StaticText14 = label(form, "StaticText14", QStringLiteral("Stunden"), {620, 183, 49, 20}, 11);
    StaticText15 = label(form, "StaticText15", QStringLiteral("drucken nur, wenn ..."),
                         {431, 106, 145, 20}, 0, QColor(145, 4, 1));
    lehrername = label(form, "lehrername", QString(), {331, 46, 212, 20}, 0, kBlue);
    Kursart = label(form, "Kursart", QString(), {323, 14, 27, 20}, 0, kBlue);
    Kursname = label(form, "Kursname", QString(), {331, 14, 212, 20}, 0, kBlue);
    StaticText31 = label(form, "StaticText31", QStringLiteral("Lehrer:"), {261, 46, 59, 20}, 0,
                         kBlue);
    Stufe1 = label(form, "Stufe1", QString(), {236, 14, 35, 20}, 0, kBlue);

    const QString importTip =
        QStringLiteral("Schüler des Kurses laden, deren Fehlzeiten erfasst werden sollen");
    Import = bevel(form, "Import", _x_txtin(), {430, 460, 32, 34});
    Import->setToolTip(importTip);
    StaticText12 = label(form, "StaticText12", QStringLiteral("Kurs-\nliste\nladen"),
                         {398, 460, 30, 33}, 9, Qt::black, Qt::AlignLeft, true);
    StaticText12->setToolTip(importTip);

    AutoButton2 = picture(form, "AutoButton2", _x_Print(), {541, 469, 30, 27});
    AutoButton3 = picture(form, "AutoButton3", _x_Screen1(), {505, 469, 28, 25});
    StaticText18 = label(form, "StaticText18", QStringLiteral("Zeigen / drucken"),
                         {505, 440, 93, 22}, 10, kBlue, Qt::AlignHCenter);
    AutoButton4 = picture(form, "AutoButton4", _x_applications(),
                          {581, 472, 17, 17});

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
    Ausgang11 = picture(form, "Ausgang11", _x_Exit1(), {641, 487, 29, 22});

    QWidget::setTabOrder(SchList, Datum11);
    QWidget::setTabOrder(Datum11, Datum21);
    QWidget::setTabOrder(Datum21, Fab);
    QWidget::setTabOrder(Fab, Uab);
    QWidget::setTabOrder(Uab, Vab);
}
