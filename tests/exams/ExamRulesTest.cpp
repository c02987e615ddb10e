// The exam grade rule and the point tables of the written German and Mathematics exams.
#include "exams/ExamRules.h"

#include "core/Grades.h"

#include <gtest/gtest.h>

using namespace ExamRules;

namespace
{

Levels gymnasium()
{
    return { false, false, false, QStringLiteral("Gy"), QStringLiteral("10") };
}
Levels sts9()
{
    return { true, true, false, QStringLiteral("StS"), QStringLiteral(" 9") };
}
Levels msaGy()
{
    return { true, false, true, QStringLiteral("Gy"), QStringLiteral("10") };
}

} // namespace

TEST(ExamGrade, FromWrittenAndOral)
{
    const struct {
        Levels l;
        const char *written, *oral, *grade;
    } cases[] = {
        { gymnasium(), "2", "3", "2" }, // 11 + 8 = 9.5 -> 10 "2-"
        { gymnasium(), "2-", "3+", "2" }, // 10 + 9
        { gymnasium(), "3", "4", "3" }, // 8 + 5 = 6.5 -> 7 "3-"
        { gymnasium(), "2", "2", "2 " }, // a grade without tendency keeps its blank
        { gymnasium(), "nb", "3", "4" }, // "nb" counts 0: 4 -> "4-"
        { gymnasium(), "2", "nb", "4" }, // 5.5 -> 6 "4+"
        { gymnasium(), "kB", "3", "4" },
        { gymnasium(), "*krank", "3", "4" },
        { gymnasium(), "1+", "1+", "1" },
        { gymnasium(), "6", "6", "6" },
        { sts9(), "E3", "G2", "E4 " }, // 17 + 11 = 14 -> "-5"
        { sts9(), "G2+", "G1", "E4" }, // 12 + 14 = 13 -> "E4-"
        { sts9(), "G6", "G6", "G6" }, // 0 -> "100" -> "G6" at a Stadtteilschule
        // the level of the result is the oral grade's; "kB" has none and leaves the written's
        { sts9(), "E3", "kB", "G3" }, // 17 + 0 = 8.5 -> 9 "G3+"
        { sts9(), "kB", "E3", "G3" },
        { sts9(), "E3", "nb", "3" }, // "nb" is no levelled grade: 9 "3+"
        // a grade of a levelled list written without its level (from a file) gives none, as a
        // mean of such grades does: E3 and a plain 3 are no "1"
        { sts9(), "E3", "3", "" },
        { sts9(), "3", "G2", "" },
        { sts9(), "3", "4", "" }, // both without their level: no plain grade in a levelled list
        { msaGy(), "3", "4", "" },
        { { true, true, false, "StS", "06" }, "2", "3", "2" }, // no levels below class 7
        { gymnasium(), "3-", "", "3" }, // written alone at a Gymnasium without MSA
        { gymnasium(), "nb", "", "nb" },
        { sts9(), "E3", "", "" }, // at a Stadtteilschule written alone gives none
        { msaGy(), "3", "", "" }, // nor in a Gymnasium MSA list
        { gymnasium(), "", "3", "" }, // oral alone: never
        { sts9(), "", "G3", "" },
        { gymnasium(), "", "", "" },
        { msaGy(), "-", "3", "" }, // the "MSAGy" prefill counts as empty
        { gymnasium(), "-", "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotePruefung(QString::fromUtf8(c.written), QString::fromUtf8(c.oral), c.l),
            QString::fromUtf8(c.grade))
            << c.written << " / " << c.oral;
}

TEST(ExamGrade, GradeValuesBothWays)
{
    const Levels l = sts9();
    const struct {
        const char *text, *value;
    } toValue[] = { { "1+", "15" }, { "2+", "12" }, { "5-", "1" }, { "6+", "0" }, { "G2", "111" },
        { "E3", "-8" }, { "E1+", "-15" }, { "nb", "nb" }, { "", "" } };
    for (const auto& c : toValue)
        EXPECT_EQ(ZensurenDat::ZahlNote(QString::fromUtf8(c.text), true, gradeMode(l)),
            QString::fromUtf8(c.value))
            << c.text;
    // below class 7 a level letter is no level: the text reads as no digit
    EXPECT_EQ(ZensurenDat::ZahlNote(
                  QStringLiteral("G2"), true, gradeMode({ true, true, false, "StS", "06" })),
        "16");
    const struct {
        const char *value, *text;
    } back[] = { { "15", "1+" }, { "14", "1 " }, { "13", "1-" }, { "1", "5-" }, { "0", "6" },
        { "111", "G2 " }, { "-8", "E3 " }, { "-15", "E1+" }, { "100", "G6" } };
    for (const auto& c : back)
        EXPECT_EQ(ZensurenDat::ZahlNote(QString::fromUtf8(c.value), false, gradeMode(l)),
            QString::fromUtf8(c.text))
            << c.value;
    EXPECT_EQ(ZensurenDat::ZahlNote(QStringLiteral("100"), false, gradeMode(gymnasium())), "G6+");
    // levels count as the list was read: in a Gymnasium MSA list, and after the switch was
    // turned off; a list read without levels takes none when the switch is turned on
    const ZensurenDat::Wert e3 = ZensurenDat::WertSEKI(QStringLiteral("E3"), gradeMode(msaGy()));
    EXPECT_EQ(e3.value, 17);
    EXPECT_TRUE(e3.levelled);
    EXPECT_EQ(NotePruefung("E3", "G2", { true, false, false, "Gy", " 9" }), "E4 ");
    EXPECT_EQ(NotePruefung("2", "3", { false, true, false, "StS", " 9" }), "2");
    EXPECT_FALSE(ZensurenDat::WertSEKI(QStringLiteral("G2"), gradeMode({ false, true, false, "StS", " 9" })).levelled);
}

TEST(PointTables, MathematicsBandEdges)
{
    const struct {
        int points;
        const char* grade;
    } cases[] = { { -1, "" }, { 0, "G6" }, { 17, "G6" }, { 18, "G5-" }, { 23, "G5+" },
        { 35, "G3+" }, { 36, "G2-" }, { 38, "G2-" }, { 39, "G2" }, { 44, "G2+" }, { 45, "E4-" },
        { 54, "E4" }, { 59, "E4+" }, { 60, "E3-" }, { 74, "E3+" }, { 89, "E2+" }, { 94, "E1-" },
        { 95, "E1" }, { 100, "E1" }, { 101, "" } };
    for (const auto& c : cases)
        EXPECT_EQ(HoleEndergMathe(c.points), QString::fromLatin1(c.grade)) << c.points;
}

TEST(PointTables, GermanHalfPointBands)
{
    const struct {
        double points;
        const char* grade;
    } cases[] = { { -0.5, "" }, { 0, "G6" }, { 8, "G6" }, { 8.25, "" }, { 8.5, "G5" }, { 16, "G5" },
        { 16.5, "G4" }, { 24.5, "G3-" }, { 27.5, "G3" }, { 38, "G3+" }, { 49, "G2+" },
        { 49.5, "E4-" }, { 51, "E4-" }, { 51.5, "E4" }, { 60, "E4+" }, { 62.5, "E3" },
        { 80, "E2+" }, { 82, "E1-" }, { 90, "E1" }, { 90.5, "" } };
    for (const auto& c : cases)
        EXPECT_EQ(HoleEndergDeu(c.points), QString::fromLatin1(c.grade)) << c.points;
}

TEST(PointTables, SubjectsCapsAndMessages)
{
    EXPECT_EQ(subjectOf(QStringLiteral("Mathematik 2")), Subject::Mathematics);
    EXPECT_EQ(subjectOf(QStringLiteral("deutsch")), Subject::German);
    EXPECT_EQ(subjectOf(QStringLiteral("Englisch")), Subject::None);
    int math = 0, german = 0;
    for (int a = 0; a < 4; ++a) {
        math += taskCap(Subject::Mathematics, a);
        german += taskCap(Subject::German, a);
    }
    EXPECT_EQ(math, 100);
    EXPECT_EQ(german, 90);
    EXPECT_EQ(capMessage(Subject::Mathematics, 0), "Fehler :  Bewertung Aufgabe I > 34");
    EXPECT_EQ(capMessage(Subject::German, 1), "Fehler :  Bewertung E1 > 10");
    EXPECT_EQ(capMessage(Subject::German, 3), "Fehler :  Bewertung  Bereich III > 20");
}
