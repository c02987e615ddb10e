// A control character written as UTF-8 in a test list or a half-year list is read as "?" and
// said, as the list-text rule says it.
#include "CoreTestEnv.h"
#include "core/HalfYearList.h"
#include "core/TestList.h"

TEST_F(CoreTest, AControlCharacterWrittenAsUtf8InAListIsReadAsAQuestionMarkAndSaid)
{
    {
        ScriptedDialogs d;
        d.message("Steuerzeichen (U+0085)");
        TestList::Content c;
        ASSERT_EQ(TestList::read("StS;081;K;Mathematik 1;Frau X;0;P\nA;B;;;;;;;;\n10;10;;;;;;;;\n"
                                 "90;80;65;50;35;20;\nBerg,\xC2\x85 Anna;5;5;;;;;;;;;10;2\n",
                                 c),
                  TestList::Refusal::None);
        EXPECT_EQ(c.rows.value(0).cells.value(0), "Berg,? Anna");
    }
    {
        ScriptedDialogs d;
        d.message("Steuerzeichen (U+009D)");
        HalfYearList::Content c;
        ASSERT_EQ(HalfYearList::read("StS;082;K;Mathematik 1;Frau X;N\nA;B;;;;;;;;;;;;\n"
                                     "50;50;;;;;;;;;;;;\nBerg,\xC2\x9D Anna;2;3;;;;;;;;;;;;\n",
                                     c),
                  HalfYearList::Refusal::None);
        EXPECT_EQ(c.rows.value(0).cells.value(0), "Berg,? Anna");
    }
}
