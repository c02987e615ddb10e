// The other form of a list a save writes ("X.txt" beside "X.bin"): the one question before the
// write, naming the right file and whether it is what the window read, and the deletion after
// it; the exam windows save in the form their own box shows.
#include "AbiturTestEnv.h"
#include "ExamTestEnv.h"

#include "core/Cipher.h"
#include "core/ExamList.h"
#include "core/TwinFile.h"
#include "support/TestEnv.h"
#include "support/Said.h"

namespace
{

class TwinFileTest : public ProgramFolderTest
{
protected:
    ScriptedDialogs d;
};

bool exists(const QString& p)
{
    return QFileInfo(p).isFile();
}

} // namespace

TEST_F(TwinFileTest, TheQuestionNamesTheOtherFormAndWhetherTheWindowReadIt)
{
    struct Case {
        const char* name;
        bool enciphered; // the form written
        bool read; // the window read the twin, unchanged since
        const char* question;
        bool warned;
    };
    const Case cases[] = {
        { "enciphered save, the plain list read", true, true, "Soll die Textdatei", false },
        { "enciphered save, a plain list not read", true, false, "Soll die Textdatei", true },
        { "plain save, the enciphered list read", false, true, "Soll die verschlüsselte Datei", false },
        { "plain save, an enciphered list not read", false, false, "Soll die verschlüsselte Datei", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = path(c.enciphered ? "L.bin" : "L.txt");
        const QString twin = writeFile(c.enciphered ? "L.txt" : "L.bin", "alt\n");
        const FileStamp read = c.read ? FileStamp::of(twin) : FileStamp::of(path("other.txt"));
        d.transcript.clear();
        d.message(c.question, "Löschen");
        const TwinFile::Wahl w = TwinFile::fragen(target, c.enciphered, read);
        ASSERT_EQ(d.transcript.size(), 1);
        EXPECT_EQ(d.transcript[0].contains(Said::twinForeign(!c.enciphered, true)), c.warned)
            << d.transcript[0].toStdString();
        EXPECT_EQ(w.zwilling, twin);
        EXPECT_TRUE(w.loeschen);
        // deleted only after the write
        EXPECT_TRUE(exists(twin));
        writeFile(c.enciphered ? "L.bin" : "L.txt", "neu\n");
        EXPECT_TRUE(TwinFile::nachSchreiben(w));
        EXPECT_FALSE(exists(twin));
        QFile::remove(target);
    }
}

TEST_F(TwinFileTest, NoTwinNoQuestion)
{
    const TwinFile::Wahl w = TwinFile::fragen(path("L.bin"), true, FileStamp());
    EXPECT_TRUE(w.zwilling.isEmpty());
    EXPECT_TRUE(TwinFile::nachSchreiben(w));
}

// A twin kept at "Abbruch" is the older form of this list at the next save, not a list the
// window did not load; once it changes it is a stranger again.
TEST_F(TwinFileTest, AKeptTwinIsNamedAsTheOlderFormOfTheList)
{
    const QString plain = writeFile("L.txt", "alt\n");
    const QString target = path("L.bin");
    const FileStamp read = FileStamp::of(plain);
    d.message("Soll die Textdatei", "Abbruch");
    TwinFile::Wahl w = TwinFile::fragen(target, true, read);
    writeFile("L.bin", "neu");
    ASSERT_TRUE(TwinFile::nachSchreiben(w));
    ASSERT_TRUE(exists(plain));

    // the second save: the window now holds what it wrote
    const FileStamp written = FileStamp::of(target);
    d.transcript.clear();
    d.message("Soll die Textdatei", "Abbruch");
    w = TwinFile::fragen(target, true, written);
    writeFile("L.bin", "neu2");
    ASSERT_TRUE(TwinFile::nachSchreiben(w));
    ASSERT_EQ(d.transcript.size(), 1);
    EXPECT_TRUE(d.transcript[0].contains(Said::twinOlder(false)))
        << d.transcript[0].toStdString();
    EXPECT_FALSE(d.transcript[0].contains("nicht die Liste, die dieses Fenster geladen hat"));

    // another program changes the kept twin
    writeFile("L.txt", "anders\n");
    d.transcript.clear();
    d.message("Soll die Textdatei", "Abbruch");
    w = TwinFile::fragen(target, true, FileStamp::of(target));
    ASSERT_EQ(d.transcript.size(), 1);
    EXPECT_TRUE(d.transcript[0].contains(Said::twinForeign(false, true)));
}

// Reproduction: the Abitur list saved enciphered and reopened, "Refer." typed, another window
// reads a plain course list (the program-wide form is plain): the save with the proposed ".bin"
// writes the ".bin". Unticked, the save writes the plain list and asks about the ".bin".
TEST_F(AbiturTest, TheSaveWritesTheFormTheWindowsBoxShows)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    w->ui.verschlu->setChecked(true);
    d.saveFile(path("Abitur/schrAbi-Bio.txt"), "Sichern Sie die Prüfungsnoten");
    d.message("Soll die Textdatei", "Löschen");
    ASSERT_TRUE(w->Sichern());
    ASSERT_TRUE(QFileInfo::exists(path("Abitur/schrAbi-Bio.bin")));
    ASSERT_FALSE(QFileInfo::exists(path("Abitur/schrAbi-Bio.txt")));
    reopen();
    w = openOn(path("Abitur/schrAbi-Bio.bin"));
    ASSERT_TRUE(w->ui.verschlu->isChecked());
    w->ui.Listb->setCell(0, NotenschrAbitur::ColRef, "8");
    ASSERT_TRUE(saveTo(w, path("Abitur/schrAbi-Bio.bin")));
    EXPECT_FALSE(QFileInfo::exists(path("Abitur/schrAbi-Bio.txt")));
    bool ok = false;
    EXPECT_TRUE(gm::Entschluesseln(path("Abitur/schrAbi-Bio.bin"), &ok).contains("1234:Berg, Ben(m);8;"));
    EXPECT_TRUE(ok);

    // unticked: the plain list, and the question about the enciphered one, which the window read
    w->ui.verschlu->setChecked(false);
    d.transcript.clear();
    d.saveFile(path("Abitur/schrAbi-Bio.bin"), "Sichern Sie die Prüfungsnoten");
    d.message("Soll die verschlüsselte Datei mit dem selben Namen gelöscht werden?", "Löschen");
    ASSERT_TRUE(w->Sichern());
    EXPECT_TRUE(text("Abitur/schrAbi-Bio.txt").contains("1234:Berg, Ben(m);8;"));
    EXPECT_FALSE(QFileInfo::exists(path("Abitur/schrAbi-Bio.bin")));
    EXPECT_FALSE(d.transcript.join("\n").contains("Achtung"));
}

class ExamTwinTest : public ExamTest
{
public:
    // The Mathematics list saved enciphered (its plain form deleted), the window opened on it.
    static NotenPrufungenSEKI* openEnciphered(ExamTwinTest& t, ScriptedDialogs& d)
    {
        NotenPrufungenSEKI* w = t.openOn(t.list(kMat));
        w->ui.verschlu->setChecked(true);
        d.saveFile(t.path("Pruefungen/Pr-101-Krs Mat 2 (Yi).txt"), "Sichern Sie die Noten");
        d.message("Soll die Textdatei", "Löschen");
        if (!w->Sichern() || QFileInfo::exists(t.path("Pruefungen/Pr-101-Krs Mat 2 (Yi).txt")))
            return nullptr;
        discard(NotenPrufungenSEKI::existing());
        return t.openOn(t.path("Pruefungen/Pr-101-Krs Mat 2 (Yi).bin"));
    }
};

TEST_F(ExamTwinTest, TheSaveWritesTheFormTheWindowsBoxShows)
{
    const QString bin = path("Pruefungen/Pr-101-Krs Mat 2 (Yi).bin");
    const QString txt = path("Pruefungen/Pr-101-Krs Mat 2 (Yi).txt");
    NotenPrufungenSEKI* w = openEnciphered(*this, d);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->ui.verschlu->isChecked());
    w->ui.Listb->setCell(0, NotenPrufungenSEKI::ColOral, "1");
    d.saveFile(bin, "Sichern Sie die Noten");
    ASSERT_TRUE(w->Sichern());
    EXPECT_FALSE(QFileInfo::exists(txt));
    bool ok = false;
    EXPECT_TRUE(gm::Entschluesseln(bin, &ok).contains("Ebert, Emil;;;;;;1;"));

    // unticked: the question about the enciphered list the window read
    w->ui.verschlu->setChecked(false);
    d.saveFile(bin, "Sichern Sie die Noten");
    d.message("Soll die verschlüsselte Datei mit dem selben Namen gelöscht werden?", "Abbruch");
    ASSERT_TRUE(w->Sichern());
    EXPECT_TRUE(QFileInfo::exists(bin));
    EXPECT_TRUE(text("Pruefungen/Pr-101-Krs Mat 2 (Yi).txt").contains("Ebert, Emil;;;;;;1;"));
}

// The list read is X.bin; another window wrote X.txt since. A plain save to "X" replaces X.txt,
// which is not what this window read: asked, whatever name the dialog gave.
TEST_F(ExamTwinTest, ThePlainFormOfTheListReadIsNoFileTheDialogOffered)
{
    NotenPrufungenSEKI* w = openEnciphered(*this, d);
    ASSERT_TRUE(w);
    const QByteArray other = "Gy;10;Krs;Mathematik 2;Herr Yilmaz;Pr;MSAGy\nNeu, Nina;;;;;;;;;;MSAGy\n";
    writeFile("Pruefungen/Pr-101-Krs Mat 2 (Yi).txt", other);
    w->ui.verschlu->setChecked(false);
    d.saveFile(path("Pruefungen/Pr-101-Krs Mat 2 (Yi).txt"), "Sichern Sie die Noten");
    d.message(Said::foreign(path("Pruefungen/Pr-101-Krs Mat 2 (Yi).txt")).left(30), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(readFile("Pruefungen/Pr-101-Krs Mat 2 (Yi).txt"), other);
}

// The list read is X.txt; another program wrote X.bin since. Before the question whether X.bin
// goes, the save names what X.bin holds that this save would not write: the other form of the
// list read, by what the other side changed in it.
TEST_F(ExamTwinTest, AForeignTwinIsNamedBeforeItGoes)
{
    NotenPrufungenSEKI* w = openOn(list(kMat));
    const QString txt = path("Pruefungen/Pr-101-Krs Mat 2 (Yi).txt");
    const QString bin = path("Pruefungen/Pr-101-Krs Mat 2 (Yi).bin");
    QStringList theirs = text("Pruefungen/Pr-101-Krs Mat 2 (Yi).txt").split('\n', Qt::SkipEmptyParts);
    theirs << "Neu, Nina;;;;;;;;;;MSAGy";
    ASSERT_TRUE(ExamList::write(bin, theirs, true));
    const QByteArray binBytes = readFile("Pruefungen/Pr-101-Krs Mat 2 (Yi).bin");
    d.saveFile(txt, "Sichern Sie die Noten");
    d.message(Said::foreignTwin(txt, bin), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_TRUE(d.transcript.join('\n').contains("Neu, Nina: in der Datei neu; beim Ersetzen fehlt die Zeile wieder")) << d.transcript.join('\n').toStdString();
    EXPECT_EQ(readFile("Pruefungen/Pr-101-Krs Mat 2 (Yi).bin"), binBytes);
}

// The same for a foreign twin that is no exam list: a course list of the same name is named as
// such before the question whether it goes.
TEST_F(ExamTwinTest, AForeignTwinThatIsNoExamListIsNamedBeforeItGoes)
{
    NotenPrufungenSEKI* w = openOn(list(kMat));
    const QString txt = path("Pruefungen/Pr-101-Krs Mat 2 (Yi).txt");
    const QString bin = path("Pruefungen/Pr-101-Krs Mat 2 (Yi).bin");
    const QString courseList = list(kKurs);
    const QStringList course = QString::fromUtf8(readFile(courseList)).split('\n', Qt::SkipEmptyParts);
    ASSERT_TRUE(ExamList::write(bin, course, true));
    const QByteArray binBytes = readFile("Pruefungen/Pr-101-Krs Mat 2 (Yi).bin");
    d.saveFile(txt, "Sichern Sie die Noten");
    d.message(Said::foreignTwin(txt, bin), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_TRUE(d.transcript.join('\n').contains("keine lesbare Prüfungsliste"))
        << d.transcript.join('\n').toStdString();
    EXPECT_EQ(readFile("Pruefungen/Pr-101-Krs Mat 2 (Yi).bin"), binBytes);
}

// The list read is X.txt; another program wrote X.bin since. Before the question whether X.bin
// goes, the save names what X.bin holds that this save would not write: the other form of the
// list read, by what the other side changed in it.
TEST_F(AbiturTest, AForeignTwinIsNamedBeforeItGoes)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    const QString txt = path("Abitur/schrAbi-Bio.txt");
    const QString bin = path("Abitur/schrAbi-Bio.bin");
    QStringList theirs = text("Abitur/schrAbi-Bio.txt").split('\n', Qt::SkipEmptyParts);
    theirs << "9:Neu, Nina(w);;";
    ASSERT_TRUE(AbiturListe::schreibe(bin, theirs, true));
    const QByteArray binBytes = readFile("Abitur/schrAbi-Bio.bin");
    d.saveFile(txt, "Sichern Sie die Prüfungsnoten");
    d.message(Said::foreignTwin(txt, bin), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_TRUE(d.transcript.join('\n').contains("Neu, Nina: in der Datei neu; beim Ersetzen fehlt die Zeile wieder"))
        << d.transcript.join('\n').toStdString();
    EXPECT_EQ(readFile("Abitur/schrAbi-Bio.bin"), binBytes);
}
