// The option block the SEK I and Vorstufe windows share, on its own controls.
#include "RulesTestEnv.h"

#include "reportgrades/OptionBlock.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

using WeightingFields::Box;

namespace
{

// The block's controls on a bare form, with what the block reports.
struct Block {
    // Declared first because initialisers run in declaration order and every control below takes
    // the form as its parent. The order of the fields matters too: Qt chains widgets for Tab in
    // the order they are created under one window.
    QWidget form;
    QLineEdit* gewicht = OptionBlock::makeField(&form, OptionBlock::Field::Gewicht);
    QLineEdit* between = new QLineEdit(&form); // next in the tab chain after gewicht
    QLineEdit* gewichtS = OptionBlock::makeField(&form, OptionBlock::Field::GewichtS);
    QLineEdit* gewichtS2 = OptionBlock::makeField(&form, OptionBlock::Field::GewichtS2);
    QLabel* hintS = new QLabel(&form);
    QLabel* hintS2 = new QLabel(&form);
    QWidget* info50 = new QWidget(&form);
    OptionBlock::Controls c;
    int unsaved = 0;
    std::vector<std::pair<int, int>> counts;
    std::vector<int> targets;
    std::vector<std::pair<Box, bool>> boxes;
    OptionBlock* block = nullptr;

    // The handlers only record what they are told, so a test compares whole lists and notices a
    // missing, repeated or misordered report. They capture this, so a Block has to stay where it
    // was built. The OptionBlock comes last because it is handed the filled controls and handlers.
    explicit Block(OptionBlock::Behaviour b)
    {
        c.gewicht = gewicht;
        c.gewichtS = gewichtS;
        c.gewichtS2 = gewichtS2;
        c.hintS = hintS;
        c.hintS2 = hintS2;
        c.info50 = info50;
        for (auto& r : c.target)
            r = new QRadioButton(&form);
        for (auto& x : c.boxes)
            x = new QCheckBox(&form);
        OptionBlock::Handlers h;
        h.onUnsaved = [this] { ++unsaved; };
        h.onCount = [this](int halfYear, int n) { counts.emplace_back(halfYear, n); };
        h.onTarget = [this](int i) { targets.push_back(i); };
        h.onBox = [this](Box x, bool on) { boxes.emplace_back(x, on); };
        block = new OptionBlock(&form, c, b, h);
    }
};

} // namespace

TEST_F(RulesTest, OptionBlockReportsUnsavedAfterItsBehaviour)
{
    ScriptedDialogs d;
    d.allowAnyMessage();
    struct Case {
        bool anyTextChange, typed;
        int unsaved;
    } cases[] = {
        { true, false, 1 }, // SEK I: a text the window sets counts
        { true, true, 1 },
        { false, false, 0 }, // Vorstufe: only typing counts
        { false, true, 1 },
    };
    for (const Case& k : cases) {
        // A fresh block for each case, since the behaviour is passed in at construction.
        Block b({ .anyTextChangeUnsaved = k.anyTextChange, .tabToWrittenWeights = false });
        b.form.show();
        for (QLineEdit* e : { b.gewicht, b.gewichtS, b.gewichtS2 }) {
            // Reset for each field, so the expected 1 means exactly one report for one change, not
            // a sum over the three fields.
            b.unsaved = 0;
            if (k.typed) {
                e->setFocus();
                // End only moves the cursor, so the single "1" typed next is the one edit that can
                // count.
                QTest::keyClick(e, Qt::Key_End);
                QTest::keyClicks(e, "1");
            } else {
                // Qt's setText emits textChanged but not textEdited, which is how a text set by
                // the window differs from typing.
                e->setText("30:70");
            }
            EXPECT_EQ(b.unsaved, k.unsaved) << e->toolTip().toStdString() << " any " << k.anyTextChange
                                            << " typed " << k.typed;
        }
    }
}

TEST_F(RulesTest, OptionBlockCountsAndHintsPerHalfYear)
{
    Block b({});
    b.gewichtS->setText("40:60");
    b.gewichtS2->setText("20:30:50");
    b.gewichtS2->setText("  ");
    // One entry per setText: "40:60" gives half-year 1 two weights, "20:30:50" gives half-year 2
    // three, and the blank text reports 4. Emptying the two spaces must not add a second { 2, 4 }.
    const std::vector<std::pair<int, int>> counts { { 1, 2 }, { 2, 3 }, { 2, 4 } };
    EXPECT_EQ(b.counts, counts);
    EXPECT_EQ(b.hintS->text(), "s1 : s2");
    EXPECT_EQ(b.hintS2->text(), "gleiche Gew.");
    EXPECT_EQ(b.gewichtS2->text(), "") << "a blank field is emptied";
    // The overall weighting does not stay empty: clearing it leaves "40:60" in the field.
    b.gewicht->setText("");
    EXPECT_EQ(b.gewicht->text(), "40:60");
    b.gewicht->setText("50:50");
    // isHidden() rather than isVisible(), because the form is never shown here and isVisible()
    // would be false for each of its children.
    EXPECT_FALSE(b.info50->isHidden());
    const Weightings w = b.block->weightings(true);
    EXPECT_EQ(w.gewicht, "50:50");
    EXPECT_EQ(w.gewichtS, "40:60");
    EXPECT_TRUE(w.Gewauf2);
}

TEST_F(RulesTest, OptionBlockTabFromWrittenOralField)
{
    ScriptedDialogs d;
    d.allowAnyMessage();
    for (const bool toWritten : { true, false }) {
        Block b({ .anyTextChangeUnsaved = true, .tabToWrittenWeights = toWritten });
        b.form.show();
        QApplication::setActiveWindow(&b.form);
        // Without an active window focusWidget() has nothing to return, so the test stops here
        // instead of comparing a null pointer.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&b.form));
        b.gewicht->setFocus();
        QTest::keyClick(b.gewicht, Qt::Key_Tab);
        // With the flag set, Tab jumps past the neighbour to gewichtS; without it Qt's own chain
        // applies and leads to between.
        EXPECT_EQ(QApplication::focusWidget(), toWritten ? b.gewichtS : b.between) << toWritten;
    }
}

TEST_F(RulesTest, OptionBlockShowsTargetAndTicksWithoutReporting)
{
    Block b({});
    // click() acts like the user and is reported, which gives the lists a known entry that the
    // silent calls below must leave unchanged.
    b.c.boxes[std::size_t(Box::ausHj12)]->click();
    b.c.target[2]->click();
    const std::vector<std::pair<Box, bool>> clicked { { Box::ausHj12, true } };
    EXPECT_EQ(b.boxes, clicked);
    EXPECT_EQ(b.targets, std::vector<int> { 2 });
    EXPECT_EQ(b.block->target(), 2);

    // Box ausHj12 was ticked by the click but is not set in t, so showTicks has to clear a box as
    // well as tick two, both without a report.
    WeightingFields::SourceBoxes t;
    t.ausTeilnoten = t.ausallem1 = true;
    b.block->showTicks(t);
    b.block->showTarget(-1);
    EXPECT_EQ(b.boxes, clicked);
    EXPECT_EQ(b.targets, std::vector<int> { 2 });
    // -1 stands for no target chosen, both as the argument of showTarget and as the result of
    // target().
    EXPECT_EQ(b.block->target(), -1);
    const WeightingFields::SourceBoxes shown = b.block->ticks();
    for (Box x : { Box::ausTeilnoten, Box::gleichHj2, Box::ausHj, Box::ausHj12, Box::ausallem, Box::ausallem1 })
        EXPECT_EQ(shown[x], t[x]) << int(x);
    // After the selection was cleared, a target can still be shown, and the list still holds just
    // the click on 2.
    b.block->showTarget(1);
    EXPECT_EQ(b.block->target(), 1);
    EXPECT_EQ(b.targets, std::vector<int> { 2 });
}
