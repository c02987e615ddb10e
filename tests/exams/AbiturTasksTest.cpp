// The yearly task file of the written Abitur.
#include "exams/AbiturTasks.h"

#include "support/TestEnv.h"

#include <QDir>
#include <QFile>

class AbiturTasksTest : public ProgramFolderTest
{
};

TEST_F(AbiturTasksTest, LinesFieldsAndHeadings)
{
    writeFile("Abi/Abituraufgaben 2025.txt",
        " Mathematik eA Analysis ; 7 ;3+(2+2); 70=12-18-20-25-25 ;20=100;10;a+b+c+;Noten\n"
        "\n"
        "Biologie gA;3.9;3;100=100\n"
        "Physik;x;1;1;2;3;1+2+3+4+5+6+7+8+9+10+11;BWE;mehr;und mehr\n");
    // Entry 0 of aufgaben is the empty row that namen() lists first, so the tasks read count from
    // 1 and anzahl() leaves that row out.
    AbiturAufgaben t;
    QString why;
    ASSERT_TRUE(t.lies(path("Abi"), 2025, &why)) << why.toStdString();
    ASSERT_EQ(t.anzahl(), 3); // the blank line adds no task
    EXPECT_EQ(t.namen(), QStringList({ "", "Mathematik eA Analysis", "Biologie gA", "Physik" }));
    const AbiturAufgabe& m = t.aufgaben[1];
    EXPECT_EQ(m.spalten, 7);
    EXPECT_EQ(m.schema, "3+(2+2)");
    EXPECT_EQ(m.gewicht1, "70=12-18-20-25-25");
    EXPECT_EQ(m.gewicht3, "10");
    // The plus at the end of "a+b+c+" adds no fourth, empty heading.
    EXPECT_EQ(m.ueberschriften, QStringList({ "a", "b", "c" }));
    EXPECT_TRUE(m.notenModus());
    // a short line: its missing fields are empty, not the line before's
    const AbiturAufgabe& b = t.aufgaben[2];
    // "3.9" is cut to 3, not rounded to 4.
    EXPECT_EQ(b.spalten, 3);
    EXPECT_EQ(b.gewicht2, "");
    EXPECT_TRUE(b.ueberschriften.isEmpty());
    // The line ends after its fourth field; only "Noten" in the eighth, as in the Mathematik line,
    // turns this mode on here.
    EXPECT_FALSE(b.notenModus());
    const AbiturAufgabe& p = t.aufgaben[3];
    // "x" is no number and counts as 0 columns; the task is kept all the same.
    EXPECT_EQ(p.spalten, 0);
    // The line has eleven headings, of which nine are kept.
    EXPECT_EQ(p.ueberschriften.size(), 9);
    // The eighth field is still found behind the long heading list, and the two surplus fields
    // after it change nothing.
    EXPECT_EQ(p.bewert, "BWE");
}

TEST_F(AbiturTasksTest, EveryLineIsRead)
{
    QByteArray text;
    for (int i = 1; i <= 60; ++i)
        text += QStringLiteral("Aufgabe %1;2;2;100=50-50;;;x+y;Noten\n").arg(i).toUtf8();
    writeFile("Abi/Abituraufgaben 2026.txt", text);
    AbiturAufgaben t;
    ASSERT_TRUE(t.lies(path("Abi"), 2026, nullptr));
    EXPECT_EQ(t.anzahl(), 60);
    // Index 60 is the last line's task, since the empty row takes index 0.
    EXPECT_EQ(t.aufgaben[60].name, "Aufgabe 60");
}

TEST_F(AbiturTasksTest, MissingFileIsNamedAndLeavesNoTasks)
{
    AbiturAufgaben t;
    // A task from before the call: the failed read has to clear it, or the old year's tasks would
    // stay on offer.
    t.aufgaben << AbiturAufgabe::ausZeile("alt;1");
    QString why;
    EXPECT_FALSE(t.lies(path("Abi"), 2025, &why));
    EXPECT_TRUE(why.contains("Abituraufgaben 2025.txt"));
    EXPECT_EQ(t.anzahl(), 0);
    EXPECT_EQ(t.namen(), QStringList { "" });
    // a link to a file of another name is refused by its name
    writeFile("Abi/andere.txt", "A;1\n");
    // The path asked for has the right name, so only a look at the link's target can refuse it.
    ASSERT_TRUE(QFile::link(path("Abi/andere.txt"), path("Abi/Abituraufgaben 2024.txt")));
    EXPECT_FALSE(t.lies(path("Abi"), 2024, &why));
    // The missing file above also gives false; the exact text shows that this refusal has another
    // reason.
    EXPECT_EQ(why, "Das ist nicht die Liste mit den Abituraufgaben der Fächer");
    // an empty file: no task, only the empty row
    writeFile("Abi/Abituraufgaben 2023.txt", "");
    // Having no tasks is not a failure: the read returns true, unlike the one for a missing file.
    EXPECT_TRUE(t.lies(path("Abi"), 2023, &why));
    EXPECT_EQ(t.namen(), QStringList { "" });
}

TEST_F(AbiturTasksTest, TaskFileNotInUtf8)
{
    // The result and the message are separate: the Latin 1 file is read and still reported, while
    // a null text stands for no message at all. The byte D6 is Ö in Latin 1 but ÷ in Mac Roman,
    // hence the two readings quoted. The last case gives its length, 6, because the bytes contain
    // zeros at which a plain literal would end.
    const struct {
        QByteArray bytes;
        bool read;
        const char* told;
    } cases[] = {
        { "Biologie gA \xD6kologie;2;1;100=50-50;0;0;Teil A+Teil B;Noten\n", true,
            "Die Datei \"%1\" ist nicht in UTF-8 geschrieben. Sie wurde als Windows Latin 1 "
            "gelesen; gesichert wurde nichts. Betroffen: Zeile 1. Die erste so gelesene "
            "Abituraufgabe steht in Zeile 1: \"Biologie gA Ökologie;2;1;100=50-50;0;0;Teil A+Teil "
            "B;Noten\"; bitte prüfen Sie, ob sie stimmt. Als Mac Roman gelesen hieße Zeile 1 "
            "\"Biologie gA ÷kologie;2;1;100=50-50;0;0;Teil A+Teil B;Noten\" statt \"Biologie gA "
            "Ökologie;2;1;100=50-50;0;0;Teil A+Teil B;Noten\"." },
        { "Biologie gA \xC3\x96kologie;2;1;100=50-50;0;0;Teil A+Teil B;Noten\n", true, nullptr },
        { QByteArray("\xFE\xFF\0B\0i", 6), false,
            "Die Datei \"%1\" ist in UTF-16 oder als Binärdatei geschrieben und kann nicht "
            "gelesen werden." },
    };
    for (const auto& c : cases) {
        // Each round overwrites the same file, so the list and the message are made anew to carry
        // nothing over.
        writeFile("Abi/Abituraufgaben 2025.txt", c.bytes);
        AbiturAufgaben t;
        QString message;
        EXPECT_EQ(t.lies(path("Abi"), 2025, &message), c.read);
        EXPECT_EQ(message, c.told ? QString::fromUtf8(c.told).arg(QDir::toNativeSeparators(
                                        path("Abi/Abituraufgaben 2025.txt")))
                                  : QString());
        if (c.read) {
            ASSERT_EQ(t.anzahl(), 1);
            // Both encodings of the Ö must end in the same name.
            EXPECT_EQ(t.aufgaben[1].name, "Biologie gA Ökologie");
        } else {
            EXPECT_EQ(t.anzahl(), 0);
        }
    }
}
