/*
 * Pins down the text rules behind course lists: spelling of names, sort keys, codes for course
 * kinds and stages, file names, and rewriting a line without disturbing what was read. The
 * functions are called directly, without a window or a program folder, mostly over tables of input
 * and expected output. Several of the results are stored in files or select list items, so a
 * changed expectation here also changes how existing lists are read or named.
 */
#include "courses/KursDaten.h"
#include "courses/KursListe.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace KursListe;

TEST(KursListe, Umlaute)
{
    // Each umlaut is replaced at its first occurrence only: Gülün becomes Guelün, while the two
    // different umlauts of Öztür both change. A leading "v." goes, ß stays, and a capital gives Ue
    // even inside a word.
    struct {
        const char* in;
        const char* out;
    } cases[] = {{"Mülle", "Muelle"},     {"Öztür", "Oeztuer"}, {"Gülün", "Guelün"},
                 {"v. Be", "Be"},         {"v.d. ", "d. "},     {"Straß", "Straß"},
                 {"ÄÖÜäöü", "AeOeUeaeoeue"}, {"mÜller", "mUeller"}};
    for (const auto& c : cases) {
        EXPECT_EQ(umlaute(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(KursDaten::Umlaute(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
    }
}

TEST(KursListe, ComparisonTexts)
{
    // The sort key stands before the "&" and the whole line after it. By name it is the first five
    // characters, "Li, W"; by class, up to three characters of the class field come first, so "7a
    // (Ab)" gives "7a " with a blank but "7a" gives none. By tutor, a missing tutor counts as one
    // blank.
    EXPECT_EQ(comparisonText("Li, Wei;7a", Order::Name), "Li, W&Li, Wei;7a");
    EXPECT_EQ(comparisonText("Bec, U;7a (Ab);x", Order::Klasse), "7a Bec, &Bec, U;7a (Ab);x");
    EXPECT_EQ(comparisonText("Bec, U;7a;x", Order::Klasse), "7aBec, &Bec, U;7a;x");
    EXPECT_EQ(comparisonText("Bec, U;7a (Ab);x", Order::Tutor), "AbBec, &Bec, U;7a (Ab);x");
    EXPECT_EQ(comparisonText("Bec, U;7a;x", Order::Tutor), " Bec, &Bec, U;7a;x");
    // The comma takes part in the comparison: at the third character "," sorts before "c", so Be
    // comes before Bec.
    EXPECT_LT(comparisonText("Be, J;", Order::Name), comparisonText("Bec, U;", Order::Name));
    EXPECT_EQ(orderOf("nach Klassen"), Order::Klasse);
    EXPECT_EQ(orderOf("nach Tutor"), Order::Tutor);
    EXPECT_EQ(orderOf("alphabetisch"), Order::Name);
}

TEST(KursListe, KindCodesAndItems)
{
    struct {
        const char* caption;
        const char* code;
    } codes[] = {{"Klassenkurs", "K"}, {"Klassenkurs I", "K1"}, {"Klassenkurs II", "K2"},
                 {"K1/2", "K3"},       {"P1/2", "P3"},          {"WP3", "WP3"},
                 {"", ""},             {"Krs", "Krs"}};
    for (const auto& c : codes)
        EXPECT_EQ(kindCode(c.caption), c.code) << c.caption;
    // Codes and captions are both accepted, but they need not lead to the same item: "Klassenkurs
    // II" is item 3, while its code K2 is item 11. Unknown text gives 0.
    struct {
        const char* code;
        int item;
    } items[] = {{"K", 1},   {"Klassenkurs", 1}, {"Klassenkurs II", 3}, {"K1", 10}, {"K2", 11},
                 {"K3", 12}, {"K1/2", 12},       {"P3", 16},            {"WP5", 8}, {"Pro", 13},
                 {"", 0},    {"K1-2", 0},        {"WP6", 0}};
    for (const auto& c : items)
        EXPECT_EQ(kindItem(c.code), c.item) << c.code;
}

TEST(KursListe, StagesAndCourseNumbers)
{
    const Stufe s7 = stufeAus("7");
    EXPECT_EQ(s7.kurz, "07");
    EXPECT_EQ(s7.text, "Klasse 7");
    EXPECT_TRUE(s7.seki);
    const Stufe vj = stufeAus("Vorbereitungsjahr");
    EXPECT_EQ(vj.kurz, "VJ");
    EXPECT_FALSE(vj.seki);
    // An empty stage still counts as seki and keeps the bare prefix "Klasse " with its blank.
    const Stufe none = stufeAus("");
    EXPECT_EQ(none.kurz, "");
    EXPECT_EQ(none.text, "Klasse ");
    EXPECT_TRUE(none.seki);
    EXPECT_EQ(stufeItem("07"), 3);
    EXPECT_EQ(stufeItem("S"), 10);
    EXPECT_EQ(stufeItem("11"), 0);
    EXPECT_EQ(stufeItem(""), 0);
    struct {
        const char* nr;
        // Only a whole number within the range gives an item: 03 reads as 3, while 0, 13 and 2a
        // give 0.
        int item;
    } nrs[] = {{"3", 3}, {"03", 3}, {"12", 12}, {"13", 0}, {"0", 0}, {"2a", 0}, {"", 0}};
    for (const auto& c : nrs)
        EXPECT_EQ(kursNrItem(c.nr), c.item) << c.nr;
    EXPECT_EQ(fileName("07", 1, "WP2", "Mat", "2", "Xy"), "071-WP2 Mat 2 (Xy).txt");
    // An empty course number drops out together with its blank, so no double blank is left before
    // the bracket.
    EXPECT_EQ(fileName("S", 3, "P3", "Bio", "", "Xy"), "S3-P3 Bio (Xy).txt");
}

// A line written over the line as read keeps the spelling of every field that stays the same,
// the fields after the new ones, and the old length where the added fields are empty.
TEST(KursListe, LinesWrittenOverWhatWasRead)
{
    // Fields are compared without their outer blanks. In the third case " S3 " equals S3 and keeps
    // its blanks, only the name is replaced, and x31 behind the new fields survives. An added
    // empty field is left off unless a filled one follows, as in "S3;;4"; with no old line, every
    // new field is written.
    struct {
        QStringList neu;
        const char* alt;
        const char* out;
    } cases[] = {
        { { "Berg, Bo", "S3", "2", "3" }, "Berg, Bo;S3; 2 ;3", "Berg, Bo;S3; 2 ;3" },
        { { "Berg, Bo", "S3", "", "" }, "Berg, Bo;S3", "Berg, Bo;S3" },
        { { "Bergh, Bo", "S3", "2" }, "Berg,Bo ; S3 ;2;;x31", "Bergh, Bo; S3 ;2;;x31" },
        { { "Berg, Bo", "S3", "", "4" }, "Berg, Bo;S3", "Berg, Bo;S3;;4" },
        { { "Berg, Bo", "S3", "" }, "Berg, Bo;S3;1;", "Berg, Bo;S3;;" },
        { { "Berg, Bo", "S3", "" }, "", "Berg, Bo;S3;" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(wieGelesen(c.neu, QString::fromUtf8(c.alt)), QString::fromUtf8(c.out)) << c.alt;
    EXPECT_EQ(gelesen(" Berg, Bo ;S3; 2 ").mid(0, 4), QStringList({ "Berg, Bo", "S3", "2", "" }));
    // Short lines are padded to 30 fields, so callers can index them without checking the length.
    EXPECT_EQ(gelesen("a").size(), 30);
}

// When a row's new name is the student it showed: the same letters but for case, umlauts
// written out, blanks and hyphens. Every other change may be another student (real pairs of
// two students among them) and is asked about.
TEST(KursListe, SameStudentSpelledAnew)
{
    // Both names must agree after this levelling; there is no tolerance for near misses. One
    // differing letter (Hansen, Jansen), a shortened or empty name, or a missing apostrophe gives
    // false.
    struct {
        const char *n1, *v1, *n2, *v2;
        bool same;
    } cases[] = {
        { "Meier", "Anna", "meier", " Anna", true },
        { "Müller", "Jörg", "Mueller", "Joerg", true },
        { "MÜLLER", "Jörg", "müller", "JÖRG", true },
        { "Strauß", "Eva", "Strauss", "Eva", true },
        { "Meyer-Lüdenscheid", "Ann Kathrin", "Meyer Luedenscheid", "Ann-Kathrin", true },
        { "von Berg", "Jan", "vonBerg", "Jan", true },
        // two students
        { "Meier", "Anna", "Meier", "Anne", false },
        { "Hansen", "Tim", "Jansen", "Tim", false },
        { "Berg", "Bo", "Bergmann", "Bo", false },
        { "Yilmaz", "Emre", "Yildiz", "Emre", false },
        { "Adler", "Ben", "Ahrens", "Jörn", false },
        { "Meier", "Anna", "Meyer", "Anna", false },
        { "Schmidt", "Jan", "Schmitt", "Jan", false },
        { "Dahl", "Ole", "Dahlmann", "Ole", false },
        { "Meier", "A", "Meier", "Anna", false },
        { "Meier", "", "Meier", "Anna", false },
        { "Celik", "Cem", "Celick", "Cem", false },
        { "Meier", "Anna", "Meier", "Paul", false },
        { "Li", "Wei", "Lu", "Wei", false },
        { "Meier", "Anna", "", "Anna", false },
        { "O'Neil", "Kim", "ONeil", "Kim", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(gleicherSchueler(QString::fromUtf8(c.n1), QString::fromUtf8(c.v1),
                      QString::fromUtf8(c.n2), QString::fromUtf8(c.v2)),
            c.same)
            << c.n1 << ", " << c.v1 << " / " << c.n2 << ", " << c.v2;
}
