/*
 * Runs typed grades, points and numbers through the input correctors and compares the outcome with
 * fixed tables. Some correctors return a new string, with an empty one when nothing usable was
 * typed; NoteKorrekt, PunkteKorrekt and korrekteZahlBoolean instead rewrite their argument and
 * report a verdict, so those tests check both text and flag. Only korrekteZensurSEKI1 also takes a
 * course, built here by small helpers, because its rules depend on a flag and on the course. The
 * tests share no state, so their order does not matter.
 */
#include "CoreTestEnv.h"
#include "core/GradeInput.h"
#include "core/Helpers.h"

using namespace ZensurenDat;
namespace g = globalsModule;

namespace {
// One table row: the input and the exact text expected back. An empty result also matches a null
// QString, so these tables do not tell the two apart.
struct Case {
    const char* typed;
    const char* result;
};

CourseMode course(const char* schulform, const char* stufe)
{
    CourseMode m;
    m.Schulform = schulform;
    m.StufeKurz = stufe;
    return m;
}

// A course that does not switch on levels by itself, so the bool argument alone picks the rule set
// in the tests that use it.
CourseMode notLevelledCourse() { return course("Gy", "08"); }
} // namespace

TEST(KorrekteZensurSEKI1, NotLevelled)
{
    const CourseMode m = notLevelledCourse();
    // Signs before the digit are dropped and opposite signs cancel: "+2" and "2+-" both give "2".
    // A second digit is ignored, so "12" becomes "1" and not an error. A 6 takes no sign here, and
    // after a star "*6-" likewise ends as "*6".
    const Case table[] = {
        {"2 -", "2-"}, {"2.", "2"},    {"2++", "2+"}, {"22", "2"},    {"2+-", "2"},
        {"+2", "2"},   {"6+", "6"},    {"7", ""},     {"0", ""},      {"12", "1"},
        {"33+", "3+"}, {"2+2", "2+"},  {"x3", ""},    {"*2+", "*2+"}, {"*6-", "*6"},
        {"*23", "*2"}, {"**3", "*3"},  {"*x3", ""},   {"k.B", "kB"},  {"kb3", "kB"},
        {"N.B.", "nb"}, {" * ", "*"},  {"E3", ""},    {"G3+", "3+"},  {"", ""},
        {"   ", ""},
        // Only well-formed grades come out: a stray character after the digit goes.
        {"1xy", "1"},  {"1x", "1"},
    };
    for (const Case& c : table)
        EXPECT_EQ(korrekteZensurSEKI1(c.typed, false, m), c.result) << "typed " << c.typed;
}

TEST(KorrekteZensurSEKI1, Levelled)
{
    const CourseMode m = notLevelledCourse();
    // An E grade beyond 4 is turned into the G grade three lower, keeping its sign: "E5+" gives
    // "G2+" and "e6-" gives "G3-". A digit without a level letter yields nothing, while marks such
    // as "kB" and a lone star need no letter.
    const Case table[] = {
        {"e2", "E2"},     {"g3-", "G3-"},  {"E 2 +", "E2+"}, {"-E2", "E2"}, {"Ee3", "E3"},
        {"E5", "G2"},     {"E5+", "G2+"},  {"e6-", "G3-"},   {"G6+", "G6"}, {"*e3", "*E3"},
        {"*G6+", "*G6"},  {"E12", "E1"},   {"E7", ""},       {"G0", ""},    {"E", ""},
        {"3+", ""},       {"*3", ""},      {"kB", "kB"},     {"*", "*"},
        // The level letter must be E or G.
        {"A3", ""},       {"*A3", ""},     {"x2+", ""},
    };
    for (const Case& c : table)
        EXPECT_EQ(korrekteZensurSEKI1(c.typed, true, m), c.result) << "typed " << c.typed;
}

TEST(KorrekteZensurSEKI1, LevelledModeFromTheCourse)
{
    struct C {
        const char* schulform;
        const char* stufe;
        bool levelled;
    } table[] = {{"StS", "06", false}, {"StS", "07", true}, {"StS", "10", true},
                 {"Gy", "08", false},  {"StS", "VJ", false}};
    // The flag stays false, so the course alone must turn levels on. Each row is checked both
    // ways: with levels "e2" is accepted and "2" refused, without them the reverse.
    for (const C& c : table) {
        const CourseMode m = course(c.schulform, c.stufe);
        EXPECT_EQ(korrekteZensurSEKI1("e2", false, m), c.levelled ? "E2" : "") << c.stufe;
        EXPECT_EQ(korrekteZensurSEKI1("2", false, m), c.levelled ? "" : "2") << c.stufe;
    }
}

TEST(KorrekteZensurVJ, Table)
{
    const Case table[] = {
        {"2x", "2"},  {"12", "1"},  {"2 +", "2+"}, {"2++", "2+"}, {"2+-", "2"},  {"6+", "6+"},
        {"x2-", "2-"}, {"+-", ""},  {"7", ""},     {"b", ""},     {"nb+", "nb"}, {"*2", "*"},
        {"NB", "NB"}, {"", ""},
        // Only well-formed grades or marks come out.
        {"+2", "2"},  {"n", ""},    {"n+", ""},    {"x9y", ""},   {"-3", "3"},
    };
    for (const Case& c : table)
        EXPECT_EQ(korrekteZensurVJ(c.typed), c.result) << "typed " << c.typed;
}

// Of two equal neighbours (letter case ignored) the second goes, and the character that moves
// up into its place is kept unchecked: runs of three or more are not cut to one.
TEST(DoubledCharacters, RunsAreHalvedNotCollapsed)
{
    const CourseMode m = notLevelledCourse();
    // In "222+" the second 2 goes and the third moves up unchecked, leaving "22+". The sign no
    // longer directly follows the first digit, so the result is "2", whereas "22+" shrinks to "2+"
    // and keeps it.
    const Case plain[] = {{"22+", "2+"}, {"222+", "2"}, {"2222+", "2"}, {"22222+", "2"},
                          {"2+++", "2+"}, {"2+2+", "2+"}};
    for (const Case& c : plain)
        EXPECT_EQ(korrekteZensurSEKI1(c.typed, false, m), c.result) << "typed " << c.typed;
    // "EEE3" still holds two letters after the halving, so no digit follows the first one and the
    // result is empty.
    const Case levelled[] = {{"EE3", "E3"}, {"Ee3", "E3"}, {"EEE3", ""}, {"EEEE3", ""},
                             {"eEe3+", ""}, {"E33-", "E3-"}};
    for (const Case& c : levelled)
        EXPECT_EQ(korrekteZensurSEKI1(c.typed, true, m), c.result) << "typed " << c.typed;
    // "nNnb" loses its N but keeps the next n, which leaves "nnb" and no mark. Typed directly,
    // "nnb" is halved to "nb" and passes.
    const Case vj[] = {{"2+++", ""}, {"2++-", "2"}, {"nnb", "nb"}, {"nNnb", ""}, {"22-", "2-"},
                       {"2--", "2-"}};
    for (const Case& c : vj)
        EXPECT_EQ(korrekteZensurVJ(c.typed), c.result) << "typed " << c.typed;
}

TEST(DoubledCharacters, LongTypedTextGivesTheSameResult)
{
    const CourseMode m = notLevelledCourse();
    const QString pluses = QStringLiteral("2") + QString(100000, u'+');
    EXPECT_EQ(korrekteZensurSEKI1(pluses, false, m), QStringLiteral("2+"));
    EXPECT_EQ(korrekteZensurVJ(pluses), QString());
    EXPECT_EQ(korrekteZensurVJ(QString(100000, u'2') + QStringLiteral("-")), QString());
    EXPECT_EQ(korrekteZensurSEKI1(QStringLiteral("e") + QString(99999, u'3'), true, m),
              QStringLiteral("E3"));
}

// What counts as a digit, a mark letter or one character: ASCII digits alone, n and b in
// either case, a character outside the BMP as one; a result never keeps a line end.
TEST(GradeInput, CharacterClasses)
{
    const CourseMode m = notLevelledCourse();
    struct C {
        // UTF-16 literals, so that a character outside the BMP arrives as its two code units. The
        // four expected columns belong to four calls on the same input.
        const char16_t* typed;
        const char16_t* vj;
        const char16_t* punkte;
        const char16_t* seki;
        const char16_t* levelled;
    } table[] = {
        {u"N", u"", u"nb", u"", u""},
        {u"nB3", u"nB", u"nB", u"nb", u"nb"},
        {u"\U0001F6002-", u"2-", u"2", u"", u""},
        {u"\U0001F60012", u"1", u"12", u"", u""},
        {u"2\U0001F600", u"2", u"2", u"2", u""},
        {u"\u0663", u"", u"", u"", u""},             // Arabic-Indic three
        {u"\uFF13", u"", u"", u"", u""},             // full-width three
        {u"1\u0665", u"1", u"1", u"1", u""},
        {u"\u212A2", u"2", u"2", u"", u""},          // Kelvin sign
        {u"1\u00DF5", u"1", u"15", u"1", u""},
        {u"2\r", u"2", u"2", u"2", u""},
        {u"e2\n", u"2", u"2", u"2", u"E2"},
        {u"\n2-\n", u"", u"2", u"2-", u""},
        {u"\n2\n", u"2", u"2", u"2", u""},
        {u"1\n\n", u"1", u"1", u"1", u""},
    };
    for (const C& c : table) {
        const QString t = QString::fromUtf16(c.typed);
        EXPECT_EQ(korrekteZensurVJ(t), QString::fromUtf16(c.vj)) << "typed " << t.toStdString();
        EXPECT_EQ(korrektePunkte(t), QString::fromUtf16(c.punkte)) << "typed " << t.toStdString();
        EXPECT_EQ(korrekteZensurSEKI1(t, false, m), QString::fromUtf16(c.seki)) << "typed " << t.toStdString();
        EXPECT_EQ(korrekteZensurSEKI1(t, true, m), QString::fromUtf16(c.levelled)) << "typed " << t.toStdString();
    }
}

TEST(NoteKorrekt, Table)
{
    struct C {
        const char* typed;
        const char* text;
        bool valid;
    } table[] = {
        {" 2 ", "2", true},     {"2+", "2+", true},     {"6-", "6-", true},   {"7", "7", false},
        {"2x", "2x", false},    {"2 +", "2 +", false},  {"", "", true},       {"*xyz", "*xyz", true},
        {"NB", "NB", true},     {"k.B", "kB", true},    {"n.b", "nb", true},  {"attest", "*", true},
        {"e3", "E3", true},     {"e1+", "E1+", true},   {"E5", "E5", false},  {"g6+", "G6+", true},
        {"G7", "G7", false},    {"G", "G", false},      {"G1+x", "G1+x", false}, {"\t3-\n", "3-", true},
    };
    for (const C& c : table) {
        QString t = c.typed;
        // Starts as the opposite of the expected value, so the row fails if NoteKorrekt leaves the
        // flag unset.
        bool valid = !c.valid;
        NoteKorrekt(t, valid);
        EXPECT_EQ(t, c.text) << "typed " << c.typed;
        EXPECT_EQ(valid, c.valid) << "typed " << c.typed;
    }
}

TEST(KorrektePunkte, Table)
{
    // Values above 15 fall back to their first digit: "16" gives "1" and "20" gives "2". A stray
    // character does not always end the number, as "1.5" gives "15" but "x1y2" gives "1".
    const Case table[] = {
        {"12", "12"}, {"05", "5"},  {"0", "0"},  {"00", "0"},   {"15", "15"},  {"16", "1"},
        {"20", "2"},  {"123", "1"}, {"1.5", "15"}, {"12*", "12"}, {"*5", "*"},  {"nb", "nb"},
        {"NB", "NB"}, {"nb5", "nb"}, {"n", "nb"}, {"N", "nb"},  {"b", ""},     {"gg", ""},
        {"-3", "3"},  {"", ""},
        // Only "0" to "15" or a mark come out.
        {"012", "12"}, {"005", "5"}, {"x1y2", "1"}, {" 1 2", "1"}, {"1*2", "1"}, {"bn", ""},
    };
    for (const Case& c : table)
        EXPECT_EQ(korrektePunkte(c.typed), c.result) << "typed " << c.typed;
}

TEST(PunkteKorrekt, TrimsAndReportsValidity)
{
    // Valid means something usable remained or nothing was typed: "16" is shortened to "1" yet
    // valid, blanks alone are valid, "gg" is not. Inner blanks go as well, so " 1 2" gives "12"
    // where korrektePunkte alone gives "1".
    struct C {
        const char* typed;
        const char* text;
        bool valid;
    } table[] = {
        {" 1 2", "12", true}, {"12", "12", true}, {"gg", "", false}, {"", "", true},
        {"  ", "", true},     {"nb", "nb", true}, {"b", "", false},  {"16", "1", true},
        {"x", "", false},     {" 7 ", "7", true},
    };
    for (const C& c : table) {
        QString t = c.typed;
        // The call changes t, so it has to come before the text comparison.
        EXPECT_EQ(PunkteKorrekt(t), c.valid) << "typed " << c.typed;
        EXPECT_EQ(t, c.text) << "typed " << c.typed;
    }
}

TEST(KorrekteZahl, Table)
{
    // One leading zero is dropped, not all of them: "007" gives "07". Input of zeros alone, "0" or
    // "00", comes back empty.
    const Case table[] = {{"12", "12"}, {"012", "12"}, {"007", "07"}, {"0", ""}, {"00", ""},
                          {"1a2", "12"}, {"1.5", "15"}, {"-3", "3"},  {"a", ""}};
    for (const Case& c : table)
        EXPECT_EQ(korrekteZahl(c.typed), c.result) << "typed " << c.typed;
}

TEST(KorrekteZahlBoolean, Table)
{
    // The flag tells whether the input was all digits, with empty input counting as such. It is
    // independent of the text: "0" is emptied but still true, " 0" is emptied and false. Unlike
    // korrekteZahl, "012" and "00" keep their zeros.
    struct C {
        const char* typed;
        const char* text;
        bool all;
    } table[] = {{"12", "12", true},  {"012", "012", true}, {"0", "", true},  {"00", "00", true},
                 {"", "", true},      {"1a2", "12", false}, {"a", "", false}, {" 0", "", false},
                 {"1.5", "15", false}};
    for (const C& c : table) {
        QString t = c.typed;
        EXPECT_EQ(g::korrekteZahlBoolean(t), c.all) << "typed " << c.typed;
        EXPECT_EQ(t, c.text) << "typed " << c.typed;
    }
}
