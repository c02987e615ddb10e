// The written-Abitur list opened and saved untouched comes back byte for byte; a change rewrites
// only its fields; the ticks and the task field come from the list just loaded; a save asks
// before replacing a list changed on disk; values that are no markings are refused.
#include "AbiturTestEnv.h"

#include "core/FileStamp.h"
#include "support/Said.h"

namespace
{
const QByteArray kUnusual
    = "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi;Extra\r\n"
      "12:Muster, Anna(w); 11 ;12;+1;;12;4;5;6;;;;;;;;;;;;;;Biologie gA Ökologie;-1;Feld25\r\n"
      "1234:Berg, Ben(m);;;;\r\n"
      "\r\n"
      "Celik, Cem;;;;;;;;;;;;;;;;;;;;;;;\r\n";
}

TEST_F(AbiturTest, UntouchedListIsSavedByteForByte)
{
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        { "CRLF, padded cells, extra fields, short line, blank line, empty last field", kUnusual },
        { "LF, no line end after the last line",
            "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n"
            "7:Dorn, Dana(w);9;;;;;;;;;;;;;;;;;;;;;Biologie gA Genetik;-2\n"
            "8:Ernst, Eva(w);10;11;;;;;;;;;;;;;;;;;;;;" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = writeFile("Abitur/schrAbi-Bio.txt", c.bytes);
        NotenschrAbitur* w = openOn(file);
        ASSERT_EQ(w->pfad(), file);
        ASSERT_TRUE(saveTo(w, file));
        EXPECT_EQ(readFile("Abitur/schrAbi-Bio.txt"), c.bytes);
        reopen();
    }
}

TEST_F(AbiturTest, AChangedCellRewritesItsFieldAlone)
{
    const QString file = writeFile("Abitur/schrAbi-Bio.txt", kUnusual);
    NotenschrAbitur* w = openOn(file);
    AbiturGrid* g = w->ui.Listb;
    ASSERT_EQ(g->Cell(1, 0), "Berg, Ben");
    g->setCell(1, NotenschrAbitur::ColKorr, "9");
    ASSERT_TRUE(saveTo(w, file));
    QByteArray want = kUnusual;
    want.replace("1234:Berg, Ben(m);;;;\r\n", "1234:Berg, Ben(m);;9;;\r\n");
    EXPECT_EQ(readFile("Abitur/schrAbi-Bio.txt"), want);
}

// After a list whose pupils name a task, a list in which nobody names one ticks nobody, and the
// save writes the task still chosen into no line.
TEST_F(AbiturTest, TicksAndTaskFieldsComeFromTheListJustLoaded)
{
    const QString first = writeFile("Abitur/schrAbi-Bio1.txt",
        "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n"
        "1:Adam, Ali(m);;;;;;;;;;;;;;;;;;;;;;Biologie gA Ökologie\n");
    NotenschrAbitur* w = openOn(first);
    ASSERT_EQ(w->aufgabeText(), "Biologie gA Ökologie");
    EXPECT_EQ(ticks(w), QStringList({ "x" }));
    const QByteArray second = "GK;Biologie;4;Frau Xy;Bio;;;gA;Gymnasium Nord;B4;sAbi\n"
                              "2:Berg, Ben(m);10;;;;;;;;;;;;;;;;;;;;;\n"
                              "3:Celik, Cem(m);11;\n";
    const QString other = writeFile("Abitur/schrAbi-Bio2.txt", second);
    d.openFile(other, "Wählen Sie eine Prüfungsliste");
    w->Import_Action();
    ASSERT_EQ(w->ui.Listb->Cell(0, 0), "Berg, Ben");
    EXPECT_EQ(ticks(w), QStringList({ "-", "-" }));
    ASSERT_TRUE(saveTo(w, other));
    EXPECT_EQ(readFile("Abitur/schrAbi-Bio2.txt"), second);
    // the list names no task: none is chosen; the teacher chooses one and ticks Cem, whose
    // line alone gets it
    EXPECT_EQ(w->aufgabeText(), "");
    choose(w, "Biologie gA Ökologie");
    EXPECT_EQ(ticks(w), QStringList({ "-", "-" }));
    clickCell(w, 1, NotenschrAbitur::ColA);
    ASSERT_TRUE(saveTo(w, other));
    EXPECT_EQ(text("Abitur/schrAbi-Bio2.txt"),
        QString::fromUtf8("GK;Biologie;4;Frau Xy;Bio;;;gA;Gymnasium Nord;B4;sAbi\n"
                          "2:Berg, Ben(m);10;;;;;;;;;;;;;;;;;;;;;\n"
                          "3:Celik, Cem(m);11;;;;;;;;;;;;;;;;;;;;;Biologie gA Ökologie\n"));
}

TEST_F(AbiturTest, ASaveAsksBeforeReplacingAListChangedOnDisk)
{
    const QString file = list("schrAbi-Bio.txt");
    NotenschrAbitur* w = openOn(file);
    w->ui.Listb->setCell(0, NotenschrAbitur::ColRef, "8");
    const QByteArray changed = readFile("Abitur/schrAbi-Bio.txt") + "9:Neu, Nina(w);;\n";
    writeFile("Abitur/schrAbi-Bio.txt", changed);
    d.saveFile(file, "Sichern Sie die Prüfungsnoten");
    d.message(Said::changed(file), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(readFile("Abitur/schrAbi-Bio.txt"), changed);
    d.saveFile(file, "Sichern Sie die Prüfungsnoten");
    d.message(Said::changed(file), "Ersetzen");
    EXPECT_TRUE(w->Sichern());
    EXPECT_TRUE(text("Abitur/schrAbi-Bio.txt").contains("1234:Berg, Ben(m);8;"));
}

// The question over a list changed on disk names what the other program changed that this save
// would undo; a change of form is not asked about.
TEST_F(AbiturTest, TheChangedQuestionNamesWhatTheSaveWouldDrop)
{
    const QByteArray mine = "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n"
                            "12:Muster, Anna(w);11;;;;;;;;;;;;;;;;;;;;;Biologie gA Genetik\n";
    const struct {
        const char* what;
        QByteArray theirs;
        const char* named; // "" for no question
    } cases[] = {
        { "a pupil added", mine + "9:Neu, Nina(w);;\n", "Neu, Nina: in der Datei neu; beim Ersetzen fehlt die Zeile wieder" },
        { "a grade changed", QByteArray(mine).replace(";11;", ";13;"),
            "Muster, Anna, Referent: in der Datei \"13\" statt \"11\"; beim Ersetzen wieder \"11\"" },
        { "the teacher changed", QByteArray(mine).replace("Frau Xy", "Herr Ab"),
            "Kopfzeile, Lehrer: in der Datei \"Herr Ab\" statt \"Frau Xy\"" },
        { "only the line ends", QByteArray(mine).replace("\n", "\r\n"), "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = writeFile("Abitur/schrAbi-Bio.txt", mine);
        NotenschrAbitur* w = openOn(file);
        writeFile("Abitur/schrAbi-Bio.txt", c.theirs);
        d.transcript.clear();
        d.saveFile(file, "Sichern Sie die Prüfungsnoten");
        if (*c.named) {
            d.message(Said::changed(file), "Abbrechen");
            EXPECT_FALSE(w->Sichern());
            EXPECT_TRUE(d.transcript.join('\n').contains(QString::fromUtf8(c.named)))
                << d.transcript.join('\n').toStdString();
            EXPECT_EQ(readFile("Abitur/schrAbi-Bio.txt"), c.theirs);
        } else {
            EXPECT_TRUE(w->Sichern());
        }
        reopen();
    }
}

// The save asks the program's own question, never the platform's: none over the list the
// window read, unchanged, and over another existing file the question that it is not that list.
TEST_F(AbiturTest, OverAnExistingFileTheSaveAsksItsOwnQuestion)
{
    struct Spy : ScriptedDialogs {
        using ScriptedDialogs::saveFile;
        QList<bool> confirm;
        QString saveFile(const Dialogs::FileRequest& r) override
        {
            confirm << r.confirmOverwrite;
            return ScriptedDialogs::saveFile(r);
        }
    } spy;
    const QString file = list("schrAbi-Bio.txt");
    const QString other = list("schrAbi-Phy.txt");
    const QByteArray before = readFile("Abitur/schrAbi-Phy.txt");
    NotenschrAbitur* w = openOn(file);
    w->ui.Listb->setCell(0, NotenschrAbitur::ColRef, "8");
    spy.saveFile(file, "Sichern Sie die Prüfungsnoten");
    ASSERT_TRUE(w->Sichern());
    spy.saveFile(file, "Sichern Sie die Prüfungsnoten");
    ASSERT_TRUE(w->Sichern()); // the file it wrote
    EXPECT_TRUE(spy.messages().isEmpty()) << spy.transcript.join(" / ").toStdString();
    spy.saveFile(other, "Sichern Sie die Prüfungsnoten");
    spy.message(Said::foreign(other), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(readFile("Abitur/schrAbi-Phy.txt"), before);
    EXPECT_EQ(spy.confirm, QList<bool>({ false, false, false }));
}

// Loading another list over unsaved grades asks the program's question before unsaved data is
// replaced; "Daten sichern" saves first.
TEST_F(AbiturTest, LoadOverUnsavedGradesAsksAndCanSaveFirst)
{
    const QString file = list("schrAbi-Bio.txt");
    NotenschrAbitur* w = openOn(file);
    clickCell(w, 0, NotenschrAbitur::ColRef);
    typeIntoGrid(w->ui.Listb, "8");
    keyIntoGrid(w->ui.Listb, Qt::Key_Return);
    ASSERT_FALSE(w->sicher());
    d.message("Wollen Sie wirklich neu laden?", "Abbrechen");
    w->Import_Action();
    EXPECT_EQ(w->ui.Listb->Cell(0, NotenschrAbitur::ColRef), "8");
    d.message("Wollen Sie wirklich neu laden?", "Daten sichern");
    d.saveFile(file, "Sichern Sie die Prüfungsnoten");
    d.openFile(QString(), "Wählen Sie eine Prüfungsliste");
    w->Import_Action();
    EXPECT_TRUE(text("Abitur/schrAbi-Bio.txt").contains("1234:Berg, Ben(m);8;"));
    EXPECT_TRUE(w->sicher());
}

// A line of blanks between two pupils is no pupil: saved untouched and after a change of the
// second pupil, both pupils' lines are in the file and the blank line between them.
TEST_F(AbiturTest, ALineOfBlanksBetweenTwoPupilsKeepsBoth)
{
    const QByteArray head = "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n"
                            "7:Dorn, Dana(w);9;;;;;;;;;;;;;;;;;;;;;;\n"
                            " \t \n";
    const QString file = writeFile("Abitur/schrAbi-Bio.txt", head + "8:Ernst, Eva(w);10;;;;;;;;;;;;;;;;;;;;;;\n");
    NotenschrAbitur* w = openOn(file);
    ASSERT_EQ(w->ui.Listb->RowCount(), 2);
    ASSERT_TRUE(saveTo(w, file));
    EXPECT_EQ(readFile("Abitur/schrAbi-Bio.txt"), head + "8:Ernst, Eva(w);10;;;;;;;;;;;;;;;;;;;;;;\n");
    w->ui.Listb->setCell(1, NotenschrAbitur::ColKorr, "12");
    ASSERT_TRUE(saveTo(w, file));
    EXPECT_EQ(readFile("Abitur/schrAbi-Bio.txt"), head + "8:Ernst, Eva(w);10;12;;;;;;;;;;;;;;;;;;;;;\n");
}

// A list whose last line breaks off inside a pupil, without a line end, is named when read, and
// a save over it asks first; a short last line that ends with its line end is no cut.
TEST_F(AbiturTest, ACutOffListIsNamedAndItsSaveAsks)
{
    const QByteArray head = "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n";
    const struct {
        QByteArray bytes;
        bool cut;
    } cases[] = {
        { head + "1:Abel, An", true },
        { head + "7:Dorn, Dana(w);9;;;;;;;;;;;;;;;;;;;;;\n8:Ernst, Eva(w);10;11", true },
        { head + "1:Abel, An\n", false },
        { head + "7:Dorn, Dana(w);9;;;;;;;;;;;;;;;;;;;;;\n8:Ernst, Eva(w);10;;;;;;;;;;;;;;;;;;;;;", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        const QString file = writeFile("Abitur/schrAbi-Bio.txt", c.bytes);
        if (c.cut)
            d.message("Die Prüfungsliste sieht unvollständig aus");
        NotenschrAbitur* w = openOn(file);
        EXPECT_EQ(d.pending(), 0);
        if (c.cut) {
            d.saveFile(file, "Sichern Sie die Prüfungsnoten");
            d.message("Die Prüfungsliste sah beim Laden unvollständig aus", "Abbrechen");
            EXPECT_FALSE(w->Sichern());
            EXPECT_EQ(readFile("Abitur/schrAbi-Bio.txt"), c.bytes);
            // saved elsewhere: no question
            QFile::remove(path("Abitur/schrAbi-Bio2.txt"));
            ASSERT_TRUE(saveTo(w, path("Abitur/schrAbi-Bio2.txt")));
        } else {
            ASSERT_TRUE(saveTo(w, file));
            EXPECT_EQ(readFile("Abitur/schrAbi-Bio.txt"), c.bytes);
        }
        reopen();
    }
}

// A list without the Abitur mark (and no list of another kind, which the reader refuses) is
// saved as an Abitur list: its header becomes the ten fields read and the mark; its pupil lines
// stay as read.
TEST_F(AbiturTest, AListWithoutTheMarkIsSavedWithTheHeaderOfAnAbiturList)
{
    const QByteArray pupil = "5:Adam, Eva(w);;;;;;;;;;;;;;;;;;;;;;;;;;;;";
    const QString file = writeFile("Abitur/schrAbi-Ges.txt",
        "GK;Geschichte;1;Frau X;Ges;;;gA;S;C;;;40:60\n" + pupil + "\n");
    NotenschrAbitur* w = openOn(file);
    ASSERT_EQ(w->pfad(), file);
    ASSERT_TRUE(saveTo(w, file));
    EXPECT_EQ(readFile("Abitur/schrAbi-Ges.txt"), "GK;Geschichte;1;Frau X;Ges;;;gA;S;C;sAbi\n" + pupil + "\n");
}
