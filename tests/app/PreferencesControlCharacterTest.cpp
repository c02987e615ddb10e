// A control character written as UTF-8 in the preferences file is read as "?" and said.
#include "AppTestSupport.h"

using namespace globalsModule;

TEST_F(AppTest, AControlCharacterInThePreferencesIsReadAsAQuestionMarkAndSaid)
{
    resetAllForTests();
    writeFile("Zelmarant.pref", "#PfadNoten /x/Sch\xC2\x9Aler\n");
    {
        ScriptedDialogs d;
        d.message("Steuerzeichen (U+009A)");
        Preferences::loadPrefs();
    }
    EXPECT_EQ(PfadNoten, "/x/Sch?ler");
}
