// The walk's check of the half-year window against its list: quiet while the window shows its
// file, a finding when it shows other grades while it says it has nothing unsaved, quiet again
// once the file changed since (the next save asks).
#include "HalbjahrTestEnv.h"

#include "../walk/WalkListWindows.h"

class WalkCheckTest : public HalbjahrTest {};

TEST_F(WalkCheckTest, TheWalksWindowCheckSeesAHalfYearWindowThatDoesNotShowItsFile)
{
    const QString file = listFile("H-Liste.txt",
        "Gy;082;K;Mathematik 8a;Herr Xy;N\nKA 1(s);KA 2;;;;;;;;;;;;\n50;50;;;;;;;;;;;;\n"
        "Beispiel, Jana;2;3-;;;;;;;;;;;;;\n\nMeier, Tom;4;G2;;;;;;;;;;;;;\n");
    NotenHalbjahr* w = openList(file);
    ASSERT_TRUE(w->sicher());
    EXPECT_EQ(WalkListWindows::faults(), QStringList());
    w->ui.ListBox1->setCell(1, 0, "Meyer, Tom");
    ASSERT_TRUE(w->sicher());
    EXPECT_EQ(WalkListWindows::faults(),
        QStringList("NotenHalbjahr has nothing unsaved, but its row 2 column 0 is \"Meyer, Tom\" in "
                    "the window and \"Meier, Tom\" in H-Liste.txt"));
    writeFile("Halbjahr/H-Liste.txt", readFile("Halbjahr/H-Liste.txt") + "\n");
    EXPECT_EQ(WalkListWindows::faults(), QStringList());
}
