// The walk's check of the class-test window against its test list: quiet while the window shows
// its file, a finding when it shows other values while it says it has nothing unsaved, quiet
// again once the file changed since (the next save asks).
#include "ArbeitTestEnv.h"

#include "../walk/WalkListWindows.h"

class WalkCheckTest : public ArbeitTest {};

TEST_F(WalkCheckTest, TheWalksWindowCheckSeesAClassTestWindowThatDoesNotShowItsFile)
{
    NoteArbeit* w = openNew(courseFile(students(2)));
    const QString file = listFile("A1-Liste.txt",
        "StS;81;K;Mathematik 1;Herr Xy;2;P\nT1;T2\n10;10\n;;;;;;\nAdam, Eva;4;5;;;;;;;;;9;3\n\n"
        "Berg, Jan;6;7;;;;;;;;;13;2\n");
    ASSERT_TRUE(w->Datenlesen(file));
    ASSERT_TRUE(w->sicher());
    EXPECT_EQ(WalkListWindows::faults(), QStringList());
    w->ui.ListBox1->setCell(1, 2, "8");
    ASSERT_TRUE(w->sicher());
    EXPECT_EQ(WalkListWindows::faults(),
        QStringList("NoteArbeit has nothing unsaved, but its row 2 column 2 is \"8\" in the window "
                    "and \"7\" in A1-Liste.txt"));
    writeFile("Arbeiten/A1-Liste.txt", readFile("Arbeiten/A1-Liste.txt") + "\n");
    EXPECT_EQ(WalkListWindows::faults(), QStringList());
}
