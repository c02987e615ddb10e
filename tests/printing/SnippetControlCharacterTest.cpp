// A control character written as UTF-8 in the snippet file is read as "?" and said.
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"

#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QComboBox>

namespace {

// Each test starts and ends without a palette instance, so the first instance() call inside the
// test builds one and reads the snippet file written just before.
class SnippetControlCharacter : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Druckeinstellung::destroyInstance();
        Drucken::resetState();
    }
    void TearDown() override
    {
        Druckeinstellung::destroyInstance();
        ProgramFolderTest::TearDown();
    }
};

} // namespace

TEST_F(SnippetControlCharacter, IsReadAsAQuestionMarkAndSaid)
{
    // The literal is split before "e" because \x9F would otherwise take it in as another hex
    // digit; C2 85 encodes U+0085.
    writeFile("Listen_Vorlagen/Zusatztexte.txt", "(1: Gr\xC3\xBC\xC3\x9F" "e)Sch\xC2\x85ne Ferien\n");
    Druckeinstellung* pal = nullptr;
    {
        ScriptedDialogs d;
        d.message("Steuerzeichen (U+0085)");
        pal = Druckeinstellung::instance();
    }
    // Loading leaves the first free number chosen, with empty text, so row 0 must be picked.
    pal->ui.ComboBem1->setCurrentIndex(0);
    EXPECT_EQ(Drucken::Zusatztext, QStringLiteral("Sch?ne Ferien"));
}
