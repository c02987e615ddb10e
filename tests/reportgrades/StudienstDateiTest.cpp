// The Studienstufe window's exchange: saving and reloading, the clipboard, the two imports,
// write faults, and the participant list printout.
#include "StudienstTestEnv.h"
#include "core/FileStamp.h"
#include "reportgrades/StudienstDaten.h"
#include <QFileInfo>

#include "core/Cipher.h"
#include "platform/PageSetupText.h"
#include "printing/PrintPreview.h"
#include "support/WriteFaults.h"
#include "support/Said.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QPrinter>

namespace
{
// Drives the Studienstufe grade window through saving, the clipboard, two imports and printing,
// and checks the grid, the files and the printed texts. Most tests write a course list, open it in
// a window, script the answers to the coming dialogs and then call the action. The usual list has
// a blank line after the first student, so grid row 1 belongs to student 3. Many tests also follow
// sicher(), which tells whether the window counts as saved: a refused or cancelled import must not
// change it, and a failed save must not turn it true.
QString cipherText(const QString& file)
{
    // A file that cannot be deciphered gives an empty string, so a search for a student's line in
    // it fails.
    bool ok = false;
    const QString t = gm::Entschluesseln(file, &ok);
    return ok ? t : QString();
}
} // namespace

// A grade cell of the grid is saved one field further on, counted from 0: the 11 entered in cell 9
// appears in field 10. The level mark of cell 1 goes to field 13 instead, as 1 when raised and 2
// when not, so the click on Adam's mark leaves a 2 there.
TEST_F(StudienstTest, SaveAndReloadPlainKeepsEveryStudentInHisLine)
{
    const QString file = courseFile(threeWithGap());
    NotenStudienst* w = openOn(file);
    enter(w, 1, 9, "11");
    clickCell(w, 0, 1); // clears Adam's level mark
    ScriptedDialogs d;
    d.saveFile(file, "Sichern Sie die Datei");
    ASSERT_TRUE(w->Sichern());
    EXPECT_TRUE(w->sicher());
    const QStringList lines = QString::fromUtf8(readFile("Kurse/S1-K Bio 2 (Xy).txt")).split('\n');
    // Header, three students and the empty rest after the last line feed. The blank line of the
    // list is not written.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH")
        << "the header as read: nothing of it changed";
    // The lines keep the fields they held as read.
    EXPECT_EQ(lines[1], "Adam, Eva;S1 (Ab);x3;10;2;1;12;11;;;12;13;12;2;f15");
    EXPECT_EQ(lines[2], "Berg, Ann;S1 (Cd);y3;4;0;;9;;;;11;10;10;2;g15");
    EXPECT_TRUE(lines[3].startsWith("Chen, Li;(Ef);z3;;;;A;"));
    delete w;

    // Opened again: the same cells.
    NotenStudienst* again = openOn(file);
    EXPECT_EQ(row(again, 1).join('|'), "Berg, Ann||4|0||9||||11|10|10");
    EXPECT_FALSE(again->ui.Listb->raisedLevel(0, 1));
}

// The dialog returns the .txt name, but with verschlu ticked the list is written beside it as
// .bin. The text file left over is then the twin to be deleted.
TEST_F(StudienstTest, SaveEncipheredDeletesThePlainTwinOnlyAfterWriting)
{
    const QString file = courseFile(threeWithGap());
    NotenStudienst* w = openOn(file);
    w->ui.verschlu->setChecked(true);
    ScriptedDialogs d;
    d.saveFile(file, "Sichern Sie die Datei");
    d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", "Löschen");
    ASSERT_TRUE(w->Sichern());
    const QString bin = path("Kurse/S1-K Bio 2 (Xy).bin");
    EXPECT_FALSE(QFileInfo::exists(file));
    const QString text = cipherText(bin);
    EXPECT_TRUE(text.contains("Berg, Ann;S1 (Cd);y3;4;0;;9;;;;9;10;10;2;g15"));
    delete w;
    NotenStudienst* again = openOn(bin);
    EXPECT_EQ(again->ui.Listb->rowCount(), 3);
    // Opening a .bin ticks the box, so the list does not turn into plain text at the next save
    // unless the user unticks it.
    EXPECT_TRUE(again->ui.verschlu->isChecked());
}

TEST_F(StudienstTest, FailedEncipheredSaveKeepsThePlainTwin)
{
    const QString file = courseFile(threeWithGap());
    NotenStudienst* w = openOn(file);
    w->ui.verschlu->setChecked(true);
    // A list just opened counts as saved. The mark gives the failed save something to get wrong:
    // sicher() must not become true.
    w->markUnsaved();
    // The write breaks off after one byte. The deletion has been agreed to in the dialog, yet
    // acting on it now would destroy the one complete list.
    FileIO::setFailAfterBytes(1);
    ScriptedDialogs d;
    d.saveFile(file, "Sichern Sie die Datei");
    d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", "Löschen");
    // the enciphered list is a new file
    d.message("Die Kursliste konnte nicht gesichert werden. Es wurde keine Datei angelegt.");
    EXPECT_FALSE(w->Sichern());
    EXPECT_TRUE(QFileInfo::exists(file)) << "the plain list goes only after the .bin is written";
    EXPECT_FALSE(w->sicher());
}

TEST_F(StudienstTest, IncompleteListIsReplacedOnlyWhenAsked)
{
    // The last line stops after its fourth field and has no line end, which is what the reader
    // takes for a cut-off list.
    QString text = QString(kHeader) + "\nAdam, Eva;S1;;1;;;;;;;;;;;\nBerg, Ann;S1;;2";
    const QString file = writeFile("Kurse/S1-K Bio 2 (Xy).txt", text.toUtf8());
    NotenStudienst* w = nullptr;
    {
        ScriptedDialogs told;
        told.allowAnyMessage(); // the reader says the list looks cut off
        w = openOn(file);
    }
    ASSERT_TRUE(w->kurs().ListeUnvollstaendig);
    ScriptedDialogs d;
    d.saveFile(file, "Sichern Sie die Datei");
    // Abbrechen has to stop the save before the file is touched. Whatever the reader could not
    // take in would otherwise be lost on disk as well.
    d.message("Die Kursliste sah beim Laden unvollständig aus.", "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(QString::fromUtf8(readFile("Kurse/S1-K Bio 2 (Xy).txt")), text);
}

// Joins the window fixture with the write fault parameter. ZEL_WRITE_FAULTS below supplies the
// faults with which the test body is run.
class StudienstSaveFaults : public StudienstTest, public WriteFaultParam {};

TEST_P(StudienstSaveFaults, KeepTheOldListAndSaySo)
{
    QDir(dir()).mkpath("Ziel");
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    w->markUnsaved();
    const QString target = path("Ziel/S1-K Bio 2 (Xy).txt");
    expectWriteFault(target,
        [&](ScriptedDialogs& d) {
            d.saveFile(target);
            // Whether a file stands at the target depends on the fault, so the question about
            // replacing it is scripted only when there is one.
            if (QFileInfo(target).isFile()) // a file this window did not read
                d.message(Said::foreign(target), "Ersetzen");
            w->export_Action();
        },
        QStringList { "Die Kursliste konnte nicht gesichert werden. Die bisherige Datei ist unverändert.",
            "Datei oder Ordner ist schreibgeschützt!" });
    EXPECT_FALSE(w->sicher());
}
ZEL_WRITE_FAULTS(StudienstSaveFaults);

// The clipboard form holds fourteen fields per student, up to and including the level. The
// fifteenth field of the file is not carried, and there is no line feed at the end, so header and
// three students make four pieces.
TEST_F(StudienstTest, ClipboardRoundTrip)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    enter(w, 0, 10, "14");
    w->ClipExp_Action();
    const QString clip = QApplication::clipboard()->text();
    const QStringList lines = clip.split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].split(';').value(17), "-1");
    // The total is still 12 although 0.4 * 12 + 0.6 * 14 = 13.2 would give 13: entering M does not
    // start a calculation.
    EXPECT_EQ(lines[1], "Adam, Eva;S1 (Ab);x3;10;2;1;12;11;;;12;14;12;1");
    EXPECT_TRUE(gm::clip);
    // Recorded with the 14 just entered, which has not been saved. A grid filled from the file
    // again would not match.
    const QStringList before = { row(w, 0).join('|'), row(w, 1).join('|'), row(w, 2).join('|') };

    {
        ScriptedDialogs d;
        d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Abbruch");
        w->ClipImp_Action();
    }
    ScriptedDialogs d;
    d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
    w->ClipImp_Action();
    EXPECT_EQ(QStringList({ row(w, 0).join('|'), row(w, 1).join('|'), row(w, 2).join('|') }),
        before);
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(w->kurs().StufeKurz, "S") << "the stage code of header field 3 is kept";
    EXPECT_EQ(w->kurs().stufe, "Studienstufe");
    // A clipboard course is saved under a proposed name with "(\?\?)".
    d.message("Bitte ersetzen Sie beim Sichern '\?\?'");
    d.saveFile(path("Kurse/S1-K Bio 2 (Xy).txt"));
    // the list there holds grades the clipboard list does not carry: the program asks
    d.message(Said::foreign(path("Kurse/S1-K Bio 2 (Xy).txt")), "Ersetzen");
    ASSERT_TRUE(w->Sichern());
    // The backslashes keep the question marks from forming a trigraph: two of them before a
    // closing bracket can be read as "]".
    EXPECT_TRUE(d.transcript.join('|').contains("S1-K Bio 2 (\?\?)")) << d.transcript.join('|').toStdString();
    EXPECT_EQ(QString::fromUtf8(readFile("Kurse/S1-K Bio 2 (Xy).txt")).section(';', 2, 2), "S1");
}

// Check[n] stands for grid cell n + 5, so with 0 and 2 ticked the grades go to cell 7. Names match
// regardless of case and of a comma at the end. The grade is field 12 of the line, trimmed: Adam
// gets 14, not the 3 or the 5 before it.
TEST_F(StudienstTest, ClassTestImportIntoTheHighestTickedColumn)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    const QString list = writeFile("A1.txt",
        QString("Gy;S1;K;Bio;Frau X;0;P\nT1;;;;;;;;;\n10;;;;;;;;;\n1;2;3;4;5;6;\n"
                "ADAM, EVA,;3;;;;;;;;;;5; 14 \nBerg, Ann (S1);;;;;;;;;;;;\nChen, Li;;;;;;;;;;;;nb\n")
            .toUtf8());
    {
        // With no column ticked the action must end at this message. No file dialog is scripted
        // for it.
        ScriptedDialogs d;
        d.message("Bitte die Spalte für die Klausur kennzeichnen.");
        w->BevelButton1_Action();
    }
    w->ui.Check[0]->setChecked(true);
    w->ui.Check[2]->setChecked(true);
    ScriptedDialogs d;
    d.openFile(list, "Wählen Sie die Klausurdatei mit den Noten");
    w->BevelButton1_Action();
    EXPECT_EQ(w->ui.Listb->text(0, 7), "14");
    EXPECT_EQ(w->ui.Listb->text(1, 7), "") << "a line without a grade writes nothing";
    EXPECT_EQ(w->ui.Listb->text(2, 7), "nb");
    EXPECT_EQ(w->ui.Listb->text(0, 5), "12") << "only the chosen column";
    EXPECT_FALSE(w->sicher());
}

TEST_F(StudienstTest, RefusedTestListChangesNothing)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    w->ui.Check[1]->setChecked(true);
    // The first line, which holds the course data in the accepted list above, is empty. The list
    // is refused as a whole, though Adam's line carries a 9 in the right field.
    const QString list = writeFile("A1.txt", QByteArray("\nT1\n10\n1\nAdam, Eva;;;;;;;;;;;;9\n"));
    ScriptedDialogs d;
    d.openFile(list);
    d.allowAnyMessage();
    w->BevelButton1_Action();
    EXPECT_EQ(d.messages().size(), 1);
    EXPECT_EQ(w->ui.Listb->text(0, 6), "11");
    EXPECT_TRUE(w->sicher());
}

// Columns marked (s) are written, the others oral. Their percentages give the weighting: 20 + 20 =
// 40 and 30 + 30 = 60. S becomes 12 because nb is left out of the mean; counted as 0 it would give
// 6. M is (30 * 10 + 30 * 11) / 60 = 10.5, rounded to 11.
TEST_F(StudienstTest, HalfYearImportWritesGradesWeightingAndTheTable)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    gm::PfadHj = QDir::toNativeSeparators(dir());
    const QString list = writeFile("H-S1-K Bio 2 (Xy).txt",
        QString("Gy;S1;K;Bio;Frau X;P\nK1 (s);K2 (s);m1;m2\n20;20;30;30\n"
                "Berg, Ann;12;nb;10;11;9\nnobody;1;1;1;1;1\n")
            .toUtf8());
    {
        ScriptedDialogs d;
        d.openFile(list, "Wählen Sie die Datei mit den Halbjahresnoten");
        d.message("Wollen Sie die Halbjahresnoten wirklich laden?", "Abbruch");
        w->impor1_Action();
    }
    EXPECT_EQ(w->ui.gewicht->text(), "40:60");
    EXPECT_TRUE(w->sicher());
    ScriptedDialogs d;
    d.openFile(list);
    d.message("Wollen Sie die Halbjahresnoten wirklich laden?", "Laden");
    w->impor1_Action();
    // the total 10 her S 9 and M 10 gave goes: S 12 and M 11 give another
    EXPECT_EQ(row(w, 1).join('|'), "Berg, Ann||4|0||12|nb|||12|11|");
    EXPECT_FALSE(w->sicher());
    // The written tests reach the student table once, with the copy back.
    w->DatenUebernehmen();
    EXPECT_EQ(w->kurs().SchDat[3].value(7), "12");
    EXPECT_EQ(w->kurs().SchDat[3].value(8), "nb");
    EXPECT_TRUE(w->kurs().SchDat[2].join("").isEmpty()) << "the blank line stays";
}

// The grid holds what the import gave; the save writes the course from the grid alone: an edit
// after the import is what the file gets, and a cancelled save leaves the file and the window
// unsaved.
TEST_F(StudienstTest, AnEditAfterTheHalfYearImportIsWhatTheSaveWrites)
{
    const QString file = courseFile(threeWithGap());
    const QByteArray before = readFile("Kurse/S1-K Bio 2 (Xy).txt");
    NotenStudienst* w = openOn(file);
    gm::PfadHj = QDir::toNativeSeparators(dir());
    {
        ScriptedDialogs d;
        d.openFile(writeFile("H-S1-K Bio 2 (Xy).txt",
                       QByteArray("Gy;S1;K;Bio;Frau X;P\nK1 (s);K2 (s);m1;m2\n20;20;30;30\nBerg, Ann;12;nb;10;11\n")),
            "Wählen Sie die Datei mit den Halbjahresnoten");
        d.message("Wollen Sie die Halbjahresnoten wirklich laden?", "Laden");
        w->impor1_Action();
    }
    // schrCell counts the written tests from 1. This is the cell in which the import has just put
    // 12, while the nb in the second test stays.
    enter(w, 1, StudienstDaten::schrCell(1), "13");
    EXPECT_EQ(w->ui.Listb->text(1, StudienstDaten::schrCell(1)), "13");
    {
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
        // An empty name stands for a cancelled file dialog. The window must then refuse to close,
        // as it holds the only copy of the import and of the edit.
        d.saveFile("");
        EXPECT_FALSE(w->close());
    }
    EXPECT_EQ(readFile("Kurse/S1-K Bio 2 (Xy).txt"), before) << "nothing written";
    EXPECT_FALSE(w->sicher());
    ScriptedDialogs d;
    d.saveFile(file, "Sichern Sie die Datei");
    ASSERT_TRUE(w->Sichern());
    EXPECT_TRUE(w->sicher());
    // the S of 12 the import gave is no longer what 13 gives: it goes, as the total 10 the
    // S and M before the import gave went with the import
    EXPECT_TRUE(QString::fromUtf8(readFile("Kurse/S1-K Bio 2 (Xy).txt"))
                    .contains("Berg, Ann;S1 (Cd);y3;4;0;;13;nb;;;;11;;2;g15"))
        << readFile("Kurse/S1-K Bio 2 (Xy).txt").toStdString();
}

TEST_F(StudienstTest, HalfYearImportRefusesBadLists)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    struct Case {
        QByteArray text;
        bool asks;
        QString message;
    };
    // The first three are refused for their form: an empty first line, an empty file, a header
    // with nothing after it. The fourth is well formed, but its written columns add up to 60 + 50
    // = 110 percent.
    const Case cases[] = {
        { "\nK1 (s)\n20\nBerg, Ann;1\n", false, "Liste kann nicht gelesen werden. Falsches Format." },
        { "", false, "Liste kann nicht gelesen werden. Falsches Format." },
        { "Gy;S1\n", false, "Liste kann nicht gelesen werden. Falsches Format." },
        // the list is checked before the question, as in the Vorstufe
        { "Gy\nK1 (s);K2 (s)\n60;50\nBerg, Ann;1;1\n", false,
            "Die Prozente der schriftlichen Spalten ergeben mehr als 100 %." },
    };
    // One window serves all cases. That works because a refused list leaves the grid, the
    // weighting and the saved state alone; a case that wrote something would show up in the next
    // ones too.
    for (const Case& c : cases) {
        const QString list = writeFile("H-x.txt", c.text);
        ScriptedDialogs d;
        d.openFile(list);
        if (c.asks)
            d.message("Wollen Sie die Halbjahresnoten wirklich laden?", "Laden");
        d.message(c.message);
        w->impor1_Action();
        EXPECT_EQ(row(w, 1).join('|'), "Berg, Ann||4|0||9||||9|10|10") << c.text.constData();
        EXPECT_EQ(w->ui.gewicht->text(), "40:60");
        EXPECT_TRUE(w->sicher());
    }
}

// ---- printout ----

TEST_F(StudienstTest, ParticipantListOnTheRecordingSurface)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    w->ui.gewichtS->setText("20:40:40");
    // These settings are static and outlive a test, so the ones the positions below depend on are
    // set here. With ZA at 0 the rows come out 15 points apart.
    PrintSettings::FontSize = 10;
    Drucken::ZA = 0;
    PrintSettings::RaLi = 0;
    PrintSettings::RaOb = 0;
    Drucken::factor = 1;
    Drucken::Zusatztext = "Ende";
    Clock::setShortDateFormat("MM/dd/yyyy"); // another language: the date stays German
    gm::Schuljahr = "1999 / 2000"; // the heading takes the printout's own year
    RecordingSurface g;
    w->TeilnehmerMS(g, 1);
    // Restored before the first ASSERT, which leaves the test at once on failure and would pass
    // the foreign date format on to later tests.
    Clock::setShortDateFormat({});
    // The checks below follow the pointer from find() without testing it, so a missing text has to
    // end the test here.
    for (const char* t : { "Kursteilnehmerliste", "3.", "(20:40:40;  s:m = 40:60)", "Ende",
             "15.10.2024" })
        ASSERT_TRUE(g.find(t)) << t << " in " << g.texts().join(" | ").toStdString();
    EXPECT_EQ(gm::Schuljahr, "1999 / 2000");
    EXPECT_TRUE(g.find("Schuljahr 2024 / 2025")) << g.texts().join(" | ").toStdString();
    const auto* title = g.find("Kursteilnehmerliste");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->y, 25);
    EXPECT_TRUE(g.find("Kurs: K Biologie 2"));
    EXPECT_TRUE(g.find("Thema: Zellen"));
    EXPECT_TRUE(g.find("im Semester: 60"));
    // Rows 15 points apart from 150; the class of Chen is his tutor; Chen is abroad.
    const auto* n3 = g.find("3.");
    ASSERT_TRUE(n3);
    EXPECT_EQ(n3->y, 135 + 3 * 15);
    EXPECT_TRUE(g.find("Chen, Li (Ausl.)"));
    EXPECT_TRUE(g.find("Ef"));
    // "S1 (Ab)" is printed without the tutor, and the blank before the bracket stays.
    EXPECT_TRUE(g.find("S1 "));
    EXPECT_TRUE(g.find("(20:40:40;  s:m = 40:60)"));
    // The lines at the foot count one row more than there are students: 160 + 60 = 220 for the
    // weightings, 240 for the closing text.
    EXPECT_EQ(g.find("(20:40:40;  s:m = 40:60)")->y, 160 + 4 * 15);
    EXPECT_EQ(g.find("Ende")->y, 180 + 4 * 15);
    EXPECT_EQ(g.find("15.10.2024")->y, 160 + 3 * 15);
    EXPECT_EQ(g.PageCount(), 1);
}

TEST_F(StudienstTest, LongParticipantListGoesOnAFurtherPage)
{
    QStringList s;
    for (int i = 1; i <= 60; ++i)
        s << QString("S%1, V;S1").arg(i);
    NotenStudienst* w = openOn(courseFile(s));
    PrintSettings::FontSize = 10;
    // Sixty rows of 24 points need 1440, well over the 842 of a page.
    Drucken::ZA = 24;
    Drucken::factor = 1;
    RecordingSurface g(595, 842);
    w->TeilnehmerMS(g, 1);
    EXPECT_GE(g.PageCount(), 2);
    EXPECT_TRUE(g.find("60.")) << "no row is lost";
    // y grows down the page, so a text beyond 842 would lie below the paper and be lost in print.
    for (const auto& op : g.ops) {
        if (op.kind == "text") {
            EXPECT_LE(op.y, 842) << op.text.toStdString();
        }
    }
}

TEST_F(StudienstTest, TheLastRowGoesOnWithTheNoteWhenTheNoteWouldRunPastTheFoot)
{
    QStringList s;
    for (int i = 1; i <= 6; ++i)
        s << QString("S%1, V;S1").arg(i);
    NotenStudienst* w = openOn(courseFile(s));
    PrintSettings::FontSize = 10;
    Drucken::ZA = 100; // six rows fit above 802; the note would stand at 160 + 7 x 100
    PrintSettings::RaOb = 0;
    Drucken::factor = 1;
    // The note with the weightings is printed even without a closing text, so the page break has
    // to fall in the same place both times.
    for (const char* end : { "", "Ende" }) {
        Drucken::Zusatztext = end;
        RecordingSurface g(595, 842);
        w->TeilnehmerMS(g, 1);
        ASSERT_EQ(g.PageCount(), 2) << end;
        ASSERT_TRUE(g.find("5.") && g.find("6.")) << end;
        EXPECT_EQ(g.find("5.")->page, 1) << end;
        // Row 6 alone would fit at 135 + 6 * 100 = 735, but the note would land at 860. The row
        // moves along with it, so the note does not stand on a page without students.
        EXPECT_EQ(g.find("6.")->page, 2) << end;
        for (const auto& op : g.ops)
            EXPECT_LE(op.kind == "text" ? op.y : 0, 832) << op.text.toStdString();
    }
    // The text is static and would otherwise appear in the printouts of later tests.
    Drucken::Zusatztext.clear();
}

TEST_F(StudienstTest, ParticipantListPrintedAsPdf)
{
    NotenStudienst* w = openOn(courseFile(threeWithGap()));
    const QString pdf = path("liste.pdf");
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    ScriptedDialogs d;
    // The dialog is accepted, and the callback gives the printer a file name. Qt switches to PDF
    // output because of the .pdf ending, so no real printer is needed.
    d.printDialog(true, [pdf](QPrinter* p) { p->setOutputFileName(pdf); });
    w->Druck_Action();
    // QFileInfo gives size 0 for a missing file, so this also catches a print run that wrote
    // nothing.
    ASSERT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_TRUE(readFile("liste.pdf").startsWith("%PDF"));
    // With ZEL_SHOTS_DIR set, a copy is kept for viewing. QFile::copy does not overwrite, so a
    // copy from an earlier run has to be removed to get the new one.
    const QString keep = qEnvironmentVariable("ZEL_SHOTS_DIR");
    if (!keep.isEmpty())
        QFile::copy(pdf, keep + "/reportgrades-liste.pdf");
}
