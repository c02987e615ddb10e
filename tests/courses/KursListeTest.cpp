#include "courses/KursDaten.h"
#include "courses/KursListe.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace KursListe;

TEST(KursListe, Umlaute)
{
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
    EXPECT_EQ(comparisonText("Li, Wei;7a", Order::Name), "Li, W&Li, Wei;7a");
    EXPECT_EQ(comparisonText("Bec, U;7a (Ab);x", Order::Klasse), "7a Bec, &Bec, U;7a (Ab);x");
    EXPECT_EQ(comparisonText("Bec, U;7a;x", Order::Klasse), "7aBec, &Bec, U;7a;x");
    EXPECT_EQ(comparisonText("Bec, U;7a (Ab);x", Order::Tutor), "AbBec, &Bec, U;7a (Ab);x");
    EXPECT_EQ(comparisonText("Bec, U;7a;x", Order::Tutor), " Bec, &Bec, U;7a;x");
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
        int item;
    } nrs[] = {{"3", 3}, {"03", 3}, {"12", 12}, {"13", 0}, {"0", 0}, {"2a", 0}, {"", 0}};
    for (const auto& c : nrs)
        EXPECT_EQ(kursNrItem(c.nr), c.item) << c.nr;
    EXPECT_EQ(fileName("07", 1, "WP2", "Mat", "2", "Xy"), "071-WP2 Mat 2 (Xy).txt");
    EXPECT_EQ(fileName("S", 3, "P3", "Bio", "", "Xy"), "S3-P3 Bio (Xy).txt");
}
