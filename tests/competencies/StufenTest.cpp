// Level files: written and read back, the places a student's file is looked for.
#include "competencies/Stufen.h"

#include "support/TestEnv.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(StufenDatei, WrittenAndReadBack)
{
    Stufen::Stand s;
    // Slot 0 stays a null string: the level strings sit in slots 1 to 4, and format writes those
    // four and then the text.
    s.c = { QString(), "34000000", "00000000", "00000000", "00000000" };
    s.zusatztext = "Erster Absatz; mit Semikolon\n\nZweiter;\nAbsatz";
    const QString text = Stufen::format(s);
    EXPECT_TRUE(text.startsWith("34000000;00000000;00000000;00000000;Erster"));
    EXPECT_TRUE(text.endsWith("Absatz\n"));
    // parse drops the blanks and line breaks around the content. Only the first four semicolons
    // separate fields; the later ones, and the blank line, belong to the text.
    const Stufen::Stand back = Stufen::parse("  " + text + "  \n");
    EXPECT_EQ(back.c, s.c);
    EXPECT_EQ(back.zusatztext, s.zusatztext);

    Stufen::Stand empty;
    empty.c = { QString(), "00000000", "00000000", "00000000", "00000000" };
    EXPECT_EQ(Stufen::format(empty), "00000000;00000000;00000000;00000000;\n");
}

TEST(StufenDatei, ShortAndForeignTexts)
{
    Stufen::Stand s = Stufen::parse("12345");
    EXPECT_EQ(s.c[1], "12345");
    EXPECT_TRUE(s.c[2].isEmpty());
    EXPECT_TRUE(s.zusatztext.isEmpty());
    // Fields missing at the end come back empty: "a;b" fills slots 1 and 2 and nothing else.
    s = Stufen::parse("a;b");
    EXPECT_EQ(s.c[2], "b");
    EXPECT_TRUE(s.zusatztext.isEmpty());
}

TEST(StufenDatei, OnlyDigitsOneToFiveAreLevels)
{
    // A row is a position counted from 1. "12345" at row 5 gives 5; "3" at row 2 lies past the end
    // and gives 0. The minus in "-1" is merely the character of row 1, so row 2 reads 1.
    struct Case {
        const char* levels;
        int row;
        int level;
    } cases[] = { { "0", 1, 0 }, { "6", 1, 0 }, { "9", 1, 0 }, { "x", 1, 0 }, { "12345", 5, 5 },
        { "3", 2, 0 }, { "000000005", 9, 5 }, { "", 1, 0 }, { "-1", 2, 1 } };
    for (const Case& c : cases)
        EXPECT_EQ(Stufen::stufe(c.levels, c.row), c.level) << c.levels << " row " << c.row;
}

TEST(StufenDatei, NamesAreOneFileNameComponent)
{
    EXPECT_EQ(Stufen::subjectFolderName("Fueb", "Deu"), "KompFueb Deu");
    // name1 joins both names and drops the blanks and the full stop, so the only blank in the file
    // name is the one after the prefix.
    EXPECT_EQ(Stufen::fileName("Fueb", Stufen::name1("van Beispiel", "Anna M.")),
        "KompFueb vanBeispielAnnaM.txt");
    EXPECT_FALSE(Stufen::subjectFolderName("../x", "Deu").contains('/'));
    EXPECT_FALSE(Stufen::fileName("", "../../etc.txt").contains('/'));
}

class StufenOrte : public ProgramFolderTest
{
};

TEST_F(StufenOrte, SubjectFolderFirstThenCourseFolderThenShortName)
{
    const QString n1 = Stufen::name1("van Beispiel", "Anna M.");
    EXPECT_TRUE(Stufen::finde(dir(), "Fueb", "Deu", n1, {}).isEmpty());
    // The files appear in rising order of preference, so each new one must win over those already
    // there.
    writeFile("KompFueb vanBeispielAnna.txt", "1");
    EXPECT_EQ(Stufen::finde(dir(), "Fueb", "Deu", n1, {}), path("KompFueb vanBeispielAnna.txt"));
    writeFile("KompFueb vanBeispielAnnaM.txt", "2");
    EXPECT_EQ(Stufen::finde(dir(), "Fueb", "Deu", n1, {}), path("KompFueb vanBeispielAnnaM.txt"));
    writeFile("KompFueb Deu/KompFueb vanBeispielAnnaM.txt", "3");
    EXPECT_EQ(Stufen::finde(dir(), "Fueb", "Deu", n1, {}),
        path("KompFueb Deu/KompFueb vanBeispielAnnaM.txt"));
}

TEST_F(StufenOrte, TheShortNameIsNotReadWhenAnotherStudentHasIt)
{
    const QString annaM = Stufen::name1("van Beispiel", "Anna M.");
    const QString anna = Stufen::name1("van Beispiel", "Anna");
    writeFile("KompFueb vanBeispielAnna.txt", "5;;;;Annas Datei");
    // Anna M. would get Anna's levels through the shortened name: not with Anna in the course.
    EXPECT_TRUE(Stufen::finde(dir(), "Fueb", "Deu", annaM, { anna }).isEmpty());
    // The other way round nothing is ambiguous: the file carries Anna's full name, so Anna M. in
    // the course does not block it.
    EXPECT_EQ(
        Stufen::finde(dir(), "Fueb", "Deu", anna, { annaM }), path("KompFueb vanBeispielAnna.txt"));
    EXPECT_EQ(Stufen::finde(dir(), "Fueb", "Deu", annaM, { Stufen::name1("Muster", "Max") }),
        path("KompFueb vanBeispielAnna.txt"));
}
