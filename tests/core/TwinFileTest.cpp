// The question whether the other form of a list goes: on its default button only the twin the
// window read, as it read it, is deleted.
#include "CoreTestEnv.h"

#include "core/FileStamp.h"
#include "core/TwinFile.h"
#include "support/Said.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{

class TwinFileTest : public CoreTest
{
};

TEST_F(TwinFileTest, OnlyTheTwinTheWindowReadAsItStandsGoesByDefault)
{
    struct Case {
        const char* name;
        bool changedSince; // another program wrote the twin after the window read it
        bool goes; // deleted on the default button
    };
    const Case cases[] = { { "read, unchanged", false, true }, { "changed since", true, false } };
    for (const Case& c : cases) {
        QDir(dir()).mkpath("Kurse");
        const QString plain = path("Kurse/081-K Mat 1 (Xy).txt");
        writeFile("Kurse/081-K Mat 1 (Xy).txt", "Gy;1;Klasse 8\nAdam, Eva;8a;2\n");
        const FileStamp read = FileStamp::of(plain);
        if (c.changedSince)
            writeFile("Kurse/081-K Mat 1 (Xy).txt", "Gy;1;Klasse 8\nAdam, Eva;8a;2\nBerg, Jan;8a;5\n");
        ScriptedDialogs d;
        d.allowAnyMessage();
        const TwinFile::Wahl w = TwinFile::fragen(path("Kurse/081-K Mat 1 (Xy).bin"), true, read);
        ASSERT_EQ(d.messages().size(), 1) << c.name;
        EXPECT_TRUE(d.messages()[0].startsWith(Said::deleteTwin())) << c.name;
        EXPECT_EQ(d.messages()[0].contains(Said::twinForeign(false, true)), !c.goes)
            << c.name << ": " << d.messages()[0].toStdString();
        EXPECT_TRUE(TwinFile::nachSchreiben(w)) << c.name;
        EXPECT_EQ(QFile::exists(plain), !c.goes) << c.name;
    }
}

} // namespace
