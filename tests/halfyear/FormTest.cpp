// The form of the half-year window: the places that break the regular steps, the focus order
// and the picture buttons.
#include "HalbjahrTestEnv.h"

#include "support/PictureButtons.h"
#include "support/Shots.h"

#include <QFrame>
#include <QPushButton>
#include <QToolButton>

namespace {

// Window coordinates of a control on the form.
QRect onForm(const NotenHalbjahr* w, const QWidget* c)
{
    return QRect(c->mapTo(w->form(), QPoint(0, 0)), c->size());
}

} // namespace

TEST_F(HalbjahrTest, FormPlacesAndFocusOrder)
{
    ScriptedDialogs d;
    d.message(kAsk, "Laden");
    d.openFile("");
    NotenHalbjahr* w = open();
    const struct {
        const QWidget* control;
        QRect at;
    } places[] = {
        {w->ui.ListBox1, {20, 72, 822, 522}},   {w->ui.S[7], {457, 14, 45, 22}},
        {w->ui.S[8], {501, 14, 45, 22}},        {w->ui.S[13], {726, 14, 45, 22}},
        {w->ui.p[5], {367, 42, 30, 22}},        {w->ui.p[6], {412, 41, 30, 22}},
        {w->ui.st[9], {581, 43, 12, 20}},       {w->ui.st[12], {626, 43, 12, 20}},
        {w->ui.st[15], {761, 43, 12, 20}},      {w->ui.st[10], {776, 33, 61, 30}},
        {w->ui.ImEx[2], {233, 599, 43, 20}},    {w->ui.BevelButton1, {864, 250, 133, 22}},
        {w->ui.StaticText113, {859, 312, 146, 23}}, {w->ui.AutoButton4, {991, 455, 17, 17}},
        {w->ui.Ausgang1, {974, 597, 29, 22}},
    };
    for (const auto& p : places)
        EXPECT_EQ(onForm(w, p.control), p.at) << p.control->objectName().toStdString();
    EXPECT_EQ(w->ui.st[11]->text(), "Stufe:");
    EXPECT_EQ(w->ui.ListBox1->columnWidth(0), 120);
    EXPECT_EQ(w->ui.ListBox1->columnWidth(14), 45);
    saveShot(w->grab(), "halfyear/NotenHalbjahr-leer.png");
    // Hiding the hint panel hides its text.
    w->ui.Rectangle3->hide();
    EXPECT_FALSE(w->ui.StaticText113->isVisible());

    // Tab follows the creation order: S(0), p(0), p(1), S(1), ...; the last mark after the
    // school form's neighbours, the last four columns after the print panel.
    EXPECT_EQ(w->ui.S[0]->nextInFocusChain(), w->ui.p[0]);
    QWidget* after = w->ui.ImEx[2]->nextInFocusChain();
    while (after && after->focusPolicy() == Qt::NoFocus)
        after = after->nextInFocusChain();
    EXPECT_EQ(after, static_cast<QWidget*>(w->ui.impor));
    for (const char* name : {"AutoButton2", "AutoButton3", "AutoButton4", "Ausgang1"})
        expectPictureButton(w, name);
}
