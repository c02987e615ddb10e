// The one stage vocabulary: codes, SEK I or not, names, the code with its semester, and the
// readings each list kind makes of a code, side by side.
#include "CoreTestEnv.h"

#include "core/CourseList.h"
#include "core/HalfYearList.h"
#include "core/Stufen.h"
#include "core/TestList.h"

#include <gtest/gtest.h>

namespace
{

using A = Stufen::Art;

TEST(Stufen, EachCodeHasItsNameKindAndFlags)
{
    const struct {
        const char* code;
        const char* name;
        std::optional<A> art;
        bool seki, vorstufe, voJa;
    } table[] = {
        { "05", "Klasse 5", A::SekI, true, false, false },
        { "08", "Klasse 8", A::SekI, true, false, false },
        { "10", "Klasse 10", A::SekI, true, false, false },
        { "VJ", "Vorbereitungsjahr", A::Vorstufe, false, true, true },
        { "vs", "Vorstufe", A::Vorstufe, false, true, false },
        { "O", "Orientierungsphase", A::Vorstufe, false, true, false },
        { "s", "Studienstufe", A::Studienstufe, false, false, false },
        // no stage
        { "8", "", std::nullopt, false, false, false },
        { "11", "", std::nullopt, false, false, false },
        { "04", "", std::nullopt, false, false, false },
        { "", "", std::nullopt, false, false, false },
        { "Be", "", std::nullopt, false, false, false },
    };
    for (const auto& c : table) {
        EXPECT_EQ(Stufen::name(c.code), QString::fromUtf8(c.name)) << c.code;
        EXPECT_EQ(Stufen::art(c.code), c.art) << c.code;
        EXPECT_EQ(Stufen::seki(c.code), c.seki) << c.code;
        EXPECT_EQ(Stufen::vorstufe(c.code), c.vorstufe) << c.code;
        EXPECT_EQ(Stufen::voJa(c.code), c.voJa) << c.code;
        EXPECT_EQ(Stufen::bekannt(c.code), c.art.has_value()) << c.code;
        const KursStufe s = Stufen::ausCode(c.code, 2, 2);
        EXPECT_EQ(s.stufeKurz, QString(c.code)) << c.code;
        EXPECT_EQ(s.stufe, QString::fromUtf8(c.name)) << c.code;
        EXPECT_EQ(s.seki, c.seki) << c.code;
        EXPECT_EQ(s.vorstuf, c.vorstufe) << c.code;
        EXPECT_EQ(s.voJa, c.voJa) << c.code;
        EXPECT_EQ(s.sem, 2) << c.code;
    }
    EXPECT_EQ(Stufen::mitSemester("08", 1), "081");
    EXPECT_EQ(Stufen::mitSemester("S", 3), "S3");
    EXPECT_EQ(Stufen::mitSemester("", 2), "2");
}

// The same text read as a course list's header field 3, a test list's field 2 and a half-year
// list's field 2: where the readings differ, the row says how.
TEST(Stufen, EachListKindReadsItsCodeItsOwnWay)
{
    const struct {
        const char* feld;
        const char* kopf;  // header field 3 of a course list: the code, "-" for none
        const char* test;  // test list: the code
        int testSem;
        const char* halb;  // half-year list: the code
        int halbSem;
        bool halbSeki;
    } table[] = {
        { "081", "08", "08", 1, "08", 1, true },
        { "102", "10", "10", 2, "10", 2, true },
        { "S3", "S", "S", 3, "S", 3, false },
        { "vj2", "VJ", "vj", 2, "vj", 2, false },
        { "VS1", "VS", "VS", 1, "VS", 1, false },
        { "O1", "O", "O", 1, "O", 1, false },
        // names only the course list's field takes
        { "Klasse 8", "08", "Klasse ", 8, "Klasse ", 8, false },
        { "Vorstufe", "VS", "Vorstuf", 1, "Vorstuf", 1, false },
        { "Studienstufe", "S", "Studienstuf", 1, "Studienstuf", 1, false },
        // a code of no class: the half-year list counts any leading digit as SEK I
        { "111", "-", "11", 1, "11", 1, true },
        { "51", "-", "5", 1, "5", 1, true },
        // a semester digit alone names no stage
        { "1", "-", "", 1, "", 1, false },
        { "S0", "S", "S", 1, "S", 1, false },
        { "Klasse 08", "-", "Klasse 0", 8, "Klasse 0", 8, false },
        { "", "-", "", 1, "", 1, false },
    };
    for (const auto& c : table) {
        const std::optional<KursStufe> kopf = Stufen::ausKopffeld(c.feld, 3, 1);
        if (QString(c.kopf) == "-") {
            EXPECT_FALSE(kopf) << c.feld;
        } else {
            ASSERT_TRUE(kopf) << c.feld;
            EXPECT_EQ(kopf->stufeKurz, QString(c.kopf)) << c.feld;
            EXPECT_EQ(kopf->stufe, Stufen::name(c.kopf)) << c.feld;
            EXPECT_EQ(kopf->sem, 3) << c.feld << ": the course's semester, not the field's digit";
        }
        const KursStufe test = Stufen::ausTestliste(c.feld);
        EXPECT_EQ(test.stufeKurz, QString(c.test)) << c.feld;
        EXPECT_EQ(test.sem, c.testSem) << c.feld;
        EXPECT_EQ(test.seki, Stufen::seki(c.test)) << c.feld;
        EXPECT_EQ(test.vorstuf, Stufen::vorstufe(c.test)) << c.feld;
        EXPECT_EQ(test.stufe, Stufen::name(c.test)) << c.feld;
        EXPECT_EQ(TestList::stageOf(c.feld).stufeKurz, test.stufeKurz) << c.feld;

        const KursStufe halb = Stufen::ausHalbjahresliste(c.feld);
        EXPECT_EQ(halb.stufeKurz, QString(c.halb)) << c.feld;
        EXPECT_EQ(halb.sem, c.halbSem) << c.feld;
        EXPECT_EQ(halb.hj, c.halbSem % 2 == 1 ? 1 : 2) << c.feld;
        EXPECT_EQ(halb.seki, c.halbSeki) << c.feld;
        EXPECT_EQ(halb.stufe, QString(c.feld)) << c.feld << ": the level code itself";
        EXPECT_EQ(HalfYearList::levelOf(c.feld).seki, halb.seki) << c.feld;
    }
    EXPECT_TRUE(Stufen::ausHalbjahresliste("VJ1").voJa);
    EXPECT_TRUE(Stufen::ausHalbjahresliste("Vj2").voJa);
    EXPECT_FALSE(Stufen::ausHalbjahresliste("VS1").voJa);
    EXPECT_EQ(Stufen::ausTestliste("082").hj, 2);
    EXPECT_EQ(Stufen::ausTestliste("08x").hj, 0) << "no digit: the half-year is not set";
}

// A names-only course of a test or half-year list of a stage before the Studienstufe is one:
// the Vorstufe window takes it as its own.
TEST(Stufen, ANamesOnlyCourseOfAVorstufeListIsAVorstufeCourse)
{
    TestList::Content t;
    t.header = QStringList { "Gy", "VS1", "K", "Mathematik 1", "Frau Xy", "0", "P" };
    EXPECT_TRUE(TestList::kurs(t).vorstuf);
    EXPECT_TRUE(TestList::kurs(t).stufeVorstufe());
    HalfYearList::Content h;
    h.header = QStringList { "Gy", "O1", "K", "Mathematik 1", "Frau Xy", "P" };
    EXPECT_TRUE(HalfYearList::kurs(h).vorstuf);
}

// A list goes to the window of the stage it has: its file name's, else its header's.
TEST(Stufen, AListsKindIsItsNamesStageElseItsHeaders)
{
    const struct {
        const char* name;
        const char* kopf;
        A art;
    } table[] = {
        { "Sport 9a (Xy).txt", "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4", A::SekI },
        { "Stud Bio (Xy).txt", "Gy;1;Klasse 10;K;0;Biologie 1;Frau X;4", A::SekI },
        { "Mathe 8b (Xy).txt", "Gy;1;081;K;0;Mathematik 1;Frau X;4", A::SekI },
        { "Bio Kurs (Xy).txt", "Gy;3;S3;K;0;Biologie 1;Frau X;4", A::Studienstufe },
        { "Vorstufe Bio (Xy).txt", "Gy;1;Vorstufe;K;0;Biologie 1;Frau X;4", A::Vorstufe },
        { "Mat 1.txt", "Gy;1;VS1;K;0;Mathematik 1;Frau X;4", A::Vorstufe },
        // the name's stage comes first
        { "S1-K Bio 2 (Xy).txt", "Gy;1;Klasse 8;K;0;Biologie 2;Frau X;4", A::Studienstufe },
        { "081-K Mat 1 (Xy).txt", "Gy;1;S1;K;0;Mathematik 1;Frau X;4", A::SekI },
        // no stage anywhere: the name's first letter
        { "Sport (Xy).txt", "Gy;1;;K;0;Sport 1;Frau X;4", A::Studienstufe },
        { "Mat 7b (Xy).txt", "Gy;1;1;K;0;Mathematik 1;Frau X;4", A::Vorstufe },
        { "Mat 7b (Xy).txt", "", A::Vorstufe },
    };
    for (const auto& c : table)
        EXPECT_EQ(CourseList::artDerListe(c.name, c.kopf), c.art) << c.name << " / " << c.kopf;
}

class StufenLoad : public CoreTest
{
};

// A course list whose name gives no stage is read with the stage its header names: a SEK I
// semester above 2 is 2, and a class 10 (or a Stadtteilschule class 9) in half-year 2 in an exam
// subject has its exam, the subject's code taken from the course name.
TEST_F(StufenLoad, AStageOnlyTheHeaderGivesDecidesTheSemesterAndTheExam)
{
    globalsModule::Faecher[1] = "Mat  Mathematik";
    const struct {
        const char* name;
        const char* header;
        int sem;
        bool pruefung;
    } table[] = {
        { "102-K Mat 1 (Xy).txt", "StS;2;Klasse 10;K;0;Mathematik 1;Herr Xy;4", 2, true },
        { "Mat 10b (Xy).txt", "StS;2;Klasse 10;K;0;Mathematik 1;Herr Xy;4", 2, true },
        { "Mat 10b (Xy).txt", "StS;2;102;K;0;Mathematik 1;Herr Xy;4", 2, true },
        { "Mat 9b (Xy).txt", "StS;2;Klasse 9;K;0;Mathematik 1;Herr Xy;4", 2, true },
        { "Mat 9b (Xy).txt", "Gy;2;Klasse 9;K;0;Mathematik 1;Herr Xy;4", 2, false },
        { "Mat 10b (Xy).txt", "StS;1;Klasse 10;K;0;Mathematik 1;Herr Xy;4", 1, false },
        { "Mat 10b (Xy).txt", "StS;2;S1;K;0;Mathematik 1;Herr Xy;4", 2, false },
        { "Mat 8b (Xy).txt", "Gy;3;Klasse 8;K;0;Mathematik 1;Herr Xy;4", 2, false },
        { "Mat 8b (Xy).txt", "Gy;3;S3;K;0;Mathematik 1;Herr Xy;4", 3, false },
    };
    for (const auto& c : table) {
        const Kurs k = CourseList::lies({ c.header, "Adam, Eva;10a" }, c.name, Kurs::leer());
        EXPECT_EQ(k.sem, c.sem) << c.name << " / " << c.header;
        EXPECT_EQ(k.pruefung, c.pruefung) << c.name << " / " << c.header;
        EXPECT_EQ(k.fachkuerzel(), "Mat") << c.name << " / " << c.header;
    }
}

} // namespace
