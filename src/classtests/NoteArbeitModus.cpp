// The input mode of the class-test window (points per task or grades weighted by percent) and
// the course-level boxes, as loading and opening need them.
#include "classtests/NoteArbeit.h"

#include "classtests/NotenRechnung.h"
#include "classtests/NotenSkala.h"
#include "core/globalsModule.h"
#include "platform/TextFuncs.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace gm = globalsModule;

// Both boxes are cleared first so that no tick of the course shown before survives. A course with
// levels then gets exactly one tick: KursNiveau 2 ticks CheckBox2, and any other value ticks
// CheckBox1, which egSkala() takes as the E/G scale.
void NoteArbeit::SchulformUndNiveau()
{
    ui.CheckBox2->setChecked(false);
    ui.CheckBox1->setChecked(false);
    if (stufenKurs()) {
        ui.GSListe->setText(m_shown.kurs.Schulform);
        ui.GSListe->show();
        ui.CheckBox2->show();
        ui.CheckBox1->show();
        if (m_shown.kurs.KursNiveau == 2)
            ui.CheckBox2->setChecked(true);
        else
            ui.CheckBox1->setChecked(true);
    } else {
        ui.GSListe->hide();
        ui.CheckBox2->hide();
        ui.CheckBox1->hide();
        // Steps 16 to 18 belong to the E/G scale alone, which a course without levels cannot have.
        for (int j = 16; j <= 18; ++j) {
            ui.N[j]->hide();
            ui.Z[j]->hide();
        }
    }
}

int NoteArbeit::prozente()
{
    QStringList values;
    for (QLineEdit* p : ui.pz)
        values << p->text();
    return NotenRechnung::prozente(values);
}

void NoteArbeit::Prozent_Action()
{
    const int sum = prozente();
    // The sum must stand in Gesamt before CheckPruef() runs: that call reads the text to decide
    // whether steps are shown, and Punkteliste() keeps it as m_schwellenSumme, which
    // Berechne_Action() later compares with the maxima.
    ui.Gesamt->setText(QString::number(sum));
    CheckPruef();
    if (ui.RadioPunkte->isChecked() && sum > 0)
        Punkteliste();
}

void NoteArbeit::UmschaltPunkte()
{
    for (int i = 0; i < 10; ++i)
        ui.st[i]->setText(QStringLiteral("P."));
    ui.Prozent->setText(QStringLiteral("Summe?"));
    // This shows every corner field, the sixth included. CheckPruef() below hides the sixth again
    // unless the scale is E/G, so it has to come after this loop.
    for (int k = 0; k < NoteArbeitUi::Corners; ++k) {
        ui.E[k]->show();
        ui.st[15 + k]->show();
    }
    for (QWidget* w : std::initializer_list<QWidget*> { ui.st[11], ui.st[13], ui.StaticText11,
             ui.StaticText8, ui.BewSpeichern, ui.BewLaden, ui.PushButton1 })
        w->show();
    ui.Gesamt->setText(QString::number(prozente()));
    CheckPruef(); // shows the steps of the scale once there are maxima
    Punkteliste();
}

void NoteArbeit::UmschaltProzent()
{
    for (int i = 0; i < 10; ++i)
        ui.st[i]->setText(QStringLiteral("%"));
    ui.Prozent->setText(QStringLiteral("% ?"));
    for (int k = 0; k < NoteArbeitUi::Corners; ++k) {
        ui.E[k]->hide();
        ui.st[15 + k]->hide();
    }
    for (QWidget* w : std::initializer_list<QWidget*> { ui.st[11], ui.st[13], ui.StaticText8,
             ui.StaticText11, ui.BewSpeichern, ui.BewLaden, ui.PushButton1 })
        w->hide();
    for (int j = 0; j < NoteArbeitUi::Steps; ++j) {
        ui.N[j]->hide();
        ui.Z[j]->hide();
    }
    ui.Gesamt->setText(QString::number(prozente()));
}

void NoteArbeit::RadioProzent_Action()
{
    ui.Rectangle1->hide();
    UmschaltProzent();
    // The list is marked unsaved here and not in UmschaltProzent(), so that the switch alone
    // leaves m_saved as it is.
    m_saved = false;
}

void NoteArbeit::RadioPunkte_Action()
{
    ui.Rectangle1->show();
    UmschaltPunkte();
    m_saved = false;
}
