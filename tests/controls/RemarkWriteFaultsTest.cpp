// Note saves under every write fault, and a save whose removal of the other form fails.
#include "RemarkTestEnv.h"
#include "support/WriteFaults.h"

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

using RemarkFiles::Kind;
using RemarkFiles::StoreResult;

class NoteWriteFaults : public NoteTest, public WriteFaultParam {
protected:
    // Saves in one form while the other form lies beside it (where the fault leaves a folder).
    void saveBesideTheOtherForm(bool enciphered)
    {
        globalsModule::verschluesseltAnm = true;
        ScriptedDialogs first;
        ASSERT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "geheim", course),
                  StoreResult::Stored);
        const QByteArray cipher = bytes(remark("bin"));
        QDir(remarkDir()).removeRecursively();
        const QString target = remark(enciphered ? "bin" : "txt");
        const QString other = QFileInfo(remark(enciphered ? "txt" : "bin")).fileName();
        globalsModule::verschluesseltAnm = enciphered;
        expectWriteFault(target, [&](ScriptedDialogs& d) {
            if (QFileInfo::exists(remark(enciphered ? "txt" : "bin")))
                d.message(enciphered ? "Soll die Textdatei" : "Soll die verschlüsselte Datei", "Löschen");
            EXPECT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "neu", course),
                      StoreResult::Failed);
        }, "konnte nicht gespeichert werden",
            {enciphered ? cipher : QByteArray("alt\n"), {{other, enciphered ? "alt\n" : cipher}}});
    }
};

TEST_P(NoteWriteFaults, PlainSaveKeepsBothFormsAndSaysSo) { saveBesideTheOtherForm(false); }
TEST_P(NoteWriteFaults, EncipheredSaveKeepsBothFormsAndSaysSo) { saveBesideTheOtherForm(true); }
ZEL_WRITE_FAULTS(NoteWriteFaults, WriteFaults::MakesFolder);

// The other form cannot be removed once the new file is written: a file mounted onto itself
// cannot be deleted, not even by root.
class NoteRemovalFails : public NoteTest {
protected:
    void TearDown() override
    {
        if (!m_bound.isEmpty())
            ::umount(QFile::encodeName(m_bound).constData());
        NoteTest::TearDown();
    }
    bool pin(const QString& file)
    {
        const QByteArray f = QFile::encodeName(file);
        if (::mount(f.constData(), f.constData(), nullptr, MS_BIND, nullptr) != 0)
            return false;
        m_bound = file;
        return true;
    }
    QString m_bound;
};

TEST_F(NoteRemovalFails, TheUserIsToldWhichFormIsReadAndAHiddenNoteIsNotSaved)
{
    const struct {
        bool enciphered;
        StoreResult result; // what the save reports
        QString readBack;   // what the next reading shows
    } cases[] = {
        // the kept plain file hides the new enciphered note from every reader
        {true, StoreResult::Failed, "alt"},
        // a kept enciphered file is not read beside the new plain one
        {false, StoreResult::Stored, "neu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enciphered ? "enciphered save" : "plain save");
        QDir(remarkDir()).removeRecursively();
        {
            ScriptedDialogs d;
            d.allowAnyMessage();
            globalsModule::verschluesseltAnm = !c.enciphered;
            ASSERT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "alt", course),
                      StoreResult::Stored);
        }
        const QString other = remark(c.enciphered ? "txt" : "bin");
        if (!pin(other))
            GTEST_SKIP() << "a file cannot be mounted onto itself here (" << std::strerror(errno) << ")";
        globalsModule::verschluesseltAnm = c.enciphered;
        ScriptedDialogs d;
        d.message(c.enciphered ? "Soll die Textdatei" : "Soll die verschlüsselte Datei", "Löschen");
        d.message("konnte nicht gelöscht werden");
        EXPECT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "neu", course), c.result);
        if (c.result == StoreResult::Failed) {
            EXPECT_TRUE(d.messages().last().contains("vorgezogen")) << d.messages().last().toStdString();
        }
        ::umount(QFile::encodeName(m_bound).constData());
        m_bound.clear();
        EXPECT_TRUE(exists(other));
        EXPECT_EQ(RemarkFiles::readNote(Kind::Remark, "Berg, Anna M.", course), c.readBack);
    }
}
