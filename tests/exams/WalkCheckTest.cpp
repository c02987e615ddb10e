// The walk's check of the exam and Abitur windows against their files: quiet while a window
// shows its file, a finding when it shows other values while it says it has nothing unsaved,
// quiet again once the file changed since (the next save asks).
#include "AbiturTestEnv.h"
#include "ExamTestEnv.h"

#include "../walk/WalkListWindows.h"

class WalkCheckExamTest : public ExamTest {};
class WalkCheckAbiturTest : public AbiturTest {};

TEST_F(WalkCheckExamTest, TheWalksWindowCheckSeesAnExamWindowThatDoesNotShowItsFile)
{
    const QString file = list(kDeu);
    NotenPrufungenSEKI* w = openOn(file);
    ASSERT_TRUE(w->sicher());
    EXPECT_EQ(WalkListWindows::faults(), QStringList());
    w->ui.Listb->setCell(1, NotenPrufungenSEKI::ColOral, "G1");
    ASSERT_TRUE(w->sicher());
    EXPECT_EQ(WalkListWindows::faults(),
        QStringList("NotenPrufungenSEKI has nothing unsaved, but its row 2 oral grade is \"G1\" in "
                    "the window and \"G3\" in Pr-101-WP1 Deu 1 (Xy).txt"));
    writeFile(QStringLiteral("Pruefungen/") + kDeu, readFile(QStringLiteral("Pruefungen/") + kDeu) + "\n");
    EXPECT_EQ(WalkListWindows::faults(), QStringList());
}

TEST_F(WalkCheckAbiturTest, TheWalksWindowCheckSeesAnAbiturWindowThatDoesNotShowItsFile)
{
    const QString file = list("schrAbi-Bio.txt");
    NotenschrAbitur* w = openOn(file);
    ASSERT_TRUE(w->sicher());
    EXPECT_EQ(WalkListWindows::faults(), QStringList());
    w->ui.Listb->setAbzug(1, 2);
    ASSERT_TRUE(w->sicher());
    EXPECT_EQ(WalkListWindows::faults(),
        QStringList("NotenschrAbitur has nothing unsaved, but its row 2 spelling deduction is \"2\" "
                    "in the window and \"1\" in schrAbi-Bio.txt"));
    writeFile("Abitur/schrAbi-Bio.txt", readFile("Abitur/schrAbi-Bio.txt") + "\n");
    EXPECT_EQ(WalkListWindows::faults(), QStringList());
}

// A list saved before any was read holds no pupils, which the reader refuses: the window shows
// no rows of it, and that is what the file holds.
TEST_F(WalkCheckAbiturTest, AListSavedWithNoPupilsIsNoFinding)
{
    d.openFile(QString(), "Wählen Sie eine Prüfungs-Kursliste");
    NotenschrAbitur* w = openOn(QString());
    ASSERT_TRUE(saveTo(w, path("Abitur/neu.txt")));
    ASSERT_TRUE(w->sicher());
    ASSERT_EQ(w->stamp().path(), path("Abitur/neu.txt"));
    EXPECT_EQ(WalkListWindows::faults(), QStringList());
}
