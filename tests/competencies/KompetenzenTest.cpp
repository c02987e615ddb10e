// The competency window driven as the teacher uses it.
#include "KompTestUtil.h"

#include <functional>


#include "app/App.h"
#include "controls/AutoButton.h"
#include "controls/InfoWindow.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "support/CourseListText.h"
#include "support/GradeWindowTest.h"
#include "support/Said.h"

class KompFenster : public KompTest
{
};

TEST_F(KompFenster, OpensWithTheCourseTheGridsAndTheFolder)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Kompetenzen der Schüler"));
    // The blank name line has no row; every row keeps its student-table row.
    ASSERT_EQ(w->ui.SchuelerList->RowCount(), 4);
    EXPECT_EQ(w->ui.SchuelerList->Cell(0, 0), "van Beispiel");
    EXPECT_EQ(w->ui.SchuelerList->Cell(0, 1), "Anna");
    EXPECT_EQ(w->studentRow(0), 1);
    EXPECT_EQ(w->ui.SchuelerList->Cell(1, 1), "Anna M.");
    EXPECT_EQ(w->studentRow(1), 3);
    EXPECT_EQ(w->ui.Kurs->text(), gm::KursNam);
    EXPECT_EQ(w->ui.Lehrername->text(), "Frau Xylander");
    // The cross-subject grid first, read and shown.
    EXPECT_EQ(w->KompFiles().first(), "KompetenzenFueb.txt");
    EXPECT_EQ(w->ui.PopupMenu1->caption(), "KompetenzenFueb.txt");
    EXPECT_EQ(w->raster().KompArt, "Fueb");
    EXPECT_TRUE(w->ui.Numm->isChecked());
    EXPECT_EQ(w->ui.Libo[1]->RowCount(), 9);
    EXPECT_TRUE(w->ui.titel->text().isEmpty());
    EXPECT_TRUE(w->ui.kurz->isChecked());
    EXPECT_FALSE(w->ui.fett->isChecked());
    // The course competency folder beside the list folder, named in the preferences.
    const QString folder = path("Listen/Komp-071 Deu (Xy)");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir::fromNativeSeparators(gm::PfadKomp), folder);
    EXPECT_TRUE(readFile("Zelmarant.pref").contains("#PfadKomp " + folder.toUtf8()));
    EXPECT_TRUE(w->sicher());
    EXPECT_TRUE(Druckeinstellung::instance()->isVisible());
}

// The stage shown is the course's: a course list whose name gives no stage shows the stage its
// header names, in the short or the long form; the stage of the name goes before any other.
TEST_F(KompFenster, TheStageShownIsTheOneTheCourseHas)
{
    const struct {
        const char* name;
        const char* feld3;
        const char* shown;
    } cases[] = {
        { "Deu 7a (Xy).txt", "Klasse 7", "Klasse 7" },
        { "Deu 7a (Xy).txt", "071", "Klasse 7" },
        { "Deu 7a (Xy).txt", "Deutsch", "" },
        { "081-K Deu 1 (Xy).txt", "Klasse 7", "Klasse 8" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.feld3);
        const QString file = writeFile("Listen/SEKI/" + QString(c.name),
            courseListText(QString("Gy;1;%1;K;0;Deutsch 7a;Frau Xylander;4;;0;;;;;;;;;").arg(c.feld3),
                { "Berg, Anna;7a" })
                .toUtf8());
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.openFile(file, "Kursliste");
        Kompetenzen* w = Kompetenzen::instance();
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(w->ui.Hj1->text(), QString(c.shown));
        delete w;
        CurrentCourse::leeren(); // the next window loads again
    }
}

TEST_F(KompFenster, MissingGridFolderIsReported)
{
    QDir(path("Kompetenzraster")).removeRecursively();
    ScriptedDialogs d;
    d.openFile(coursePath, "Kursliste");
    d.message("existiert nicht");
    Kompetenzen* w = Kompetenzen::instance();
    EXPECT_EQ(w->ui.PopupMenu1->count(), 0);
    EXPECT_EQ(w->ui.Libo[1]->RowCount(), 0);
}

TEST_F(KompFenster, LevelClicksKeepOneMarkPerRow)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 0);
    clickCell(w, 1, 1, 2);
    clickCell(w, 1, 1, 4);
    clickCell(w, 1, 2, 3);
    clickCell(w, 1, 0, 1); // heading row
    clickCell(w, 1, 3, 0); // text column
    EXPECT_EQ(levels(w, 1), "43000000");
    EXPECT_FALSE(w->sicher());
    // A row without a competency can be marked but saves "0".
    clickCell(w, 1, 5, 5);
    EXPECT_EQ(levels(w, 1), "43000000");
}

TEST_F(KompFenster, InTheIvkGridOneMarkPerBoxAndNoneBeyondItsLevels)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    w->ui.PopupMenu1->choose(w->ui.PopupMenu1->indexOf("KompetenzIVK.txt"));
    EXPECT_EQ(w->raster().SkalaAnz, 3);
    choose(w, 0);
    clickCell(w, 1, 2, 3);
    clickCell(w, 2, 1, 2);
    clickCell(w, 1, 1, 1);
    EXPECT_FALSE(w->ui.Libo[1]->marked(2, 3));
    EXPECT_TRUE(w->ui.Libo[1]->marked(1, 1));
    EXPECT_TRUE(w->ui.Libo[2]->marked(1, 2));
    clickCell(w, 1, 2, 4); // beyond the grid's three levels
    EXPECT_FALSE(w->ui.Libo[1]->marked(2, 4));
    EXPECT_TRUE(w->ui.Libo[1]->marked(1, 1));
}

TEST_F(KompFenster, SaveWritesTheFileAndAChoiceReadsItBack)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    const int anna = rowOf(w, "van Beispiel", "Anna M.");
    choose(w, anna);
    EXPECT_EQ(w->name1(), "vanBeispielAnnaM.txt");
    EXPECT_EQ(w->ui.SchName->text(), "Anna M. van Beispiel");
    clickCell(w, 1, 1, 3);
    clickCell(w, 1, 2, 4);
    w->SchSpeichern_Action();
    EXPECT_TRUE(w->sicher());
    EXPECT_EQ(readFile(subjectFile("Fueb", "vanBeispielAnnaM.txt").mid(dir().size() + 1)),
        "34000000;00000000;00000000;00000000;\n");
    choose(w, 0);
    EXPECT_EQ(levels(w, 1), "00000000");
    choose(w, anna);
    EXPECT_EQ(levels(w, 1), "34000000");
}

TEST_F(KompFenster, AStudentIsNeverShownAnotherStudentsLevels)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    // A file of "van Beispiel, Anna" directly in the course folder: Anna M.'s shortened name.
    writeFile("Listen/Komp-071 Deu (Xy)/KompFueb vanBeispielAnna.txt", "5;;;;Anna");
    choose(w, rowOf(w, "van Beispiel", "Anna M."));
    EXPECT_EQ(levels(w, 1), "00000000");
    EXPECT_TRUE(w->zusatztext().isEmpty());
    choose(w, rowOf(w, "van Beispiel", "Anna"));
    EXPECT_EQ(levels(w, 1), "50000000");
}

TEST_F(KompFenster, LevelStringsMarkOnlyLevelsTheGridHas)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 0);
    d.message("nicht hat");
    w->KompDaten({ QString(), "61", "0x", "", "" });
    EXPECT_EQ(levels(w, 1), "01000000"); // "6" marks nothing, "1" level 1 of row 2
    EXPECT_EQ(levels(w, 2), "00000000"); // "0" and "x" mark nothing
    for (int c = 1; c <= 5; ++c)
        EXPECT_FALSE(w->ui.Libo[1]->marked(1, c)) << c;
}

// The prompt when another student is chosen, the course or the grid changes, and on closing.
struct PromptCase {
    const char* what;
    const char* answer;
    bool saved; // the first student's file written
    bool stays; // closing: the window stays open
};

class KompPrompt : public KompTest, public ::testing::WithParamInterface<PromptCase>
{
};

TEST_P(KompPrompt, AsksBeforeLevelsAreDropped)
{
    const PromptCase& c = GetParam();
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 0);
    clickCell(w, 1, 1, 5);
    ASSERT_FALSE(w->sicher());
    d.message("Sollen die Kompetenzen von „Anna van Beispiel“ gesichert werden?",
        QString::fromUtf8(c.answer));
    const QString what = c.what;
    if (what == "student") {
        choose(w, 2);
        EXPECT_EQ(w->name1(), QString::fromUtf8("MüllerHansPeter.txt"));
    } else if (what == "course") {
        d.openFile(coursePath, "Kursliste");
        w->Import1_Action();
        EXPECT_TRUE(w->name1().isEmpty());
        EXPECT_EQ(levels(w, 1), "00000000");
    } else if (what == "grid") {
        w->ui.PopupMenu1->choose(w->ui.PopupMenu1->indexOf("KompetenzDeutsch.txt"));
        EXPECT_EQ(w->raster().KompArt, "zDeutsch");
    } else {
        w->close();
        QApplication::processEvents();
    }
    EXPECT_EQ(QFile::exists(subjectFile("Fueb", "vanBeispielAnna.txt")), c.saved) << c.what;
    EXPECT_EQ(Kompetenzen::exists(), what != "close" || c.stays);
    if (Kompetenzen::exists()) {
        EXPECT_TRUE(w->sicher());
    }
    EXPECT_EQ(d.pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Wege, KompPrompt,
    ::testing::Values(PromptCase { "student", "Sichern", true, false },
        PromptCase { "student", "Nein, weiter", false, false },
        PromptCase { "course", "Sichern", true, false },
        PromptCase { "course", "Nein, weiter", false, false },
        PromptCase { "grid", "Sichern", true, false },
        PromptCase { "grid", "Nein, weiter", false, false },
        PromptCase { "close", "Sichern", true, false },
        PromptCase { "close", "Nein, weiter", false, false }),
    [](const auto& info) {
        return std::string(info.param.what) + (info.param.saved ? "Sichern" : "Weiter");
    });

// "Nein, weiter" before another course list, then no list chosen: the levels shown stay, and
// stay unsaved, so the next choice of a student asks again.
TEST_F(KompFenster, NoCourseLoadedAfterNoKeepsTheLevelsUnsaved)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 0);
    clickCell(w, 1, 1, 5);
    d.message("Sollen die Kompetenzen von „Anna van Beispiel“ gesichert werden?", "Nein, weiter");
    d.openFile(QString(), "Kursliste");
    w->Import1_Action();
    EXPECT_EQ(levels(w, 1), "50000000");
    EXPECT_FALSE(w->sicher());
    d.message("Sollen die Kompetenzen von „Anna van Beispiel“ gesichert werden?", "Sichern");
    choose(w, 2);
    EXPECT_EQ(readFile(subjectFile("Fueb", "vanBeispielAnna.txt").mid(dir().size() + 1)),
        "50000000;00000000;00000000;00000000;\n");
    EXPECT_EQ(d.pending(), 0);
}

// A click that leaves the levels a save writes as they are (on the level already marked, in a row
// without a competency) leaves nothing unsaved: choosing another student asks nothing.
TEST_F(KompFenster, ClicksThatChangeNoLevelAskNothing)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 0);
    clickCell(w, 1, 1, 3);
    w->SchSpeichern_Action();
    ASSERT_TRUE(w->sicher());
    const qsizetype shown = d.transcript.size();
    clickCell(w, 1, 1, 3);
    EXPECT_TRUE(w->sicher()) << "the level already marked";
    clickCell(w, 1, 5, 2);
    EXPECT_TRUE(w->sicher()) << "a row without a competency";
    choose(w, 2);
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(d.transcript.size(), shown) << d.transcript.join(" / ").toStdString();
    clickCell(w, 1, 2, 4);
    EXPECT_FALSE(w->sicher()) << "a level set";
}

TEST_F(KompFenster, AFailedWriteIsReportedAndNothingIsLost)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 0);
    clickCell(w, 1, 1, 2);
    w->SchSpeichern_Action();
    const QString file = subjectFile("Fueb", "vanBeispielAnna.txt");
    const QByteArray old
        = QFile(file).exists() ? readFile(file.mid(dir().size() + 1)) : QByteArray();
    ASSERT_EQ(old, "20000000;00000000;00000000;00000000;\n");
    clickCell(w, 1, 1, 4);
    FileIO::setFailAfterBytes(1);
    d.message("konnten nicht gesichert werden");
    w->SchSpeichern_Action();
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(readFile(file.mid(dir().size() + 1)), old);
    // Closing: "Sichern" fails again, the window stays with its marks.
    d.message("Sollen die Kompetenzen von „Anna van Beispiel“ gesichert werden?", "Sichern");
    d.message("konnten nicht gesichert werden");
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(Kompetenzen::exists());
    EXPECT_EQ(levels(w, 1), "40000000");
    // Choosing another student: the failed save keeps the student shown.
    d.message("Sollen die Kompetenzen von „Anna van Beispiel“ gesichert werden?", "Sichern");
    d.message("konnten nicht gesichert werden");
    choose(w, 2);
    EXPECT_EQ(w->name1(), "vanBeispielAnna.txt");
    EXPECT_EQ(levels(w, 1), "40000000");
    FileIO::setFailAfterBytes(-1);
    w->SchSpeichern_Action();
    EXPECT_TRUE(w->sicher());
    EXPECT_EQ(readFile(file.mid(dir().size() + 1)), "40000000;00000000;00000000;00000000;\n");
}

TEST_F(KompFenster, RemarksThroughTheNoteEditor)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 0);
    w->Zusatz_Action();
    RemarkEditor* ed = RemarkEditor::instance();
    EXPECT_EQ(ed->windowTitle(), "Anmerkung: ");
    EXPECT_FALSE(ed->ui.PushButton1->isVisible());
    EXPECT_FALSE(ed->ui.CheckBox1->isVisible());
    EXPECT_TRUE(w->sicher());
    ed->ui.TextArea1->setPlainText("Zeile eins; mit Semikolon\nZeile zwei");
    EXPECT_FALSE(w->sicher());
    w->SchSpeichern_Action();
    const QString file = subjectFile("Fueb", "vanBeispielAnna.txt").mid(dir().size() + 1);
    EXPECT_EQ(readFile(file),
        "00000000;00000000;00000000;00000000;Zeile eins; mit Semikolon\nZeile zwei\n");

    // Typed, the editor closed before the save: the typed text is saved all the same.
    ed->ui.TextArea1->setPlainText("Neu getippt");
    ed->Ausgang11_Action();
    QApplication::processEvents();
    EXPECT_FALSE(gm::windowisopen);
    EXPECT_EQ(w->zusatztext(), "Neu getippt");
    EXPECT_FALSE(w->sicher());
    w->SchSpeichern_Action();
    EXPECT_TRUE(readFile(file).endsWith(";Neu getippt\n"));

    // Choosing the student again opens the editor with the remarks, titled with the name.
    choose(w, 2);
    EXPECT_FALSE(RemarkEditor::exists() && gm::windowisopen);
    choose(w, 0);
    ASSERT_TRUE(RemarkEditor::exists());
    EXPECT_EQ(RemarkEditor::instance()->windowTitle(), "Zusatztext: Anna van Beispiel");
    EXPECT_EQ(RemarkEditor::instance()->ui.TextArea1->toPlainText(), "Neu getippt");
    EXPECT_TRUE(w->sicher());
    // A student without remarks hides the open editor, without closing it.
    choose(w, 2);
    EXPECT_TRUE(gm::windowisopen);
    EXPECT_FALSE(RemarkEditor::instance()->isVisible());
    EXPECT_TRUE(RemarkEditor::instance()->ui.TextArea1->toPlainText().isEmpty());
}

TEST_F(KompFenster, TheNoteEditorDeletedWhileTheWindowWatchesIt)
{
    // Under the sanitizers the window's filter must not take the dying editor for a note
    // editor (it did, on every event of the editor's destruction).
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 0);
    w->Zusatz_Action();
    ASSERT_TRUE(RemarkEditor::exists());
    RemarkEditor::instance()->ui.TextArea1->setPlainText("Getippt");
    delete RemarkEditor::instance();
    QApplication::processEvents();
    EXPECT_FALSE(RemarkEditor::exists());
    w->SchSpeichern_Action();
    EXPECT_TRUE(w->isVisible());
}

TEST_F(KompFenster, ImportReplacesMarksAndRemarks)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 0);
    clickCell(w, 2, 2, 1);
    const QString imp = writeFile("anderswo/KompFueb x.txt", "12;0003;;;Aus der Datei\n");
    d.openFile(QString(), "Kompetenztext"); // cancelled: nothing changes
    w->Auswaehlen1_Action();
    EXPECT_EQ(levels(w, 2), "01000000");
    const QString coursePath = gm::pfad;
    d.openFile(imp, "Kompetenztext");
    w->Auswaehlen1_Action();
    EXPECT_EQ(levels(w, 1), "12000000");
    EXPECT_EQ(levels(w, 2), "00000000"); // row 4 of box 2 has no competency
    EXPECT_EQ(w->zusatztext(), "Aus der Datei");
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(RemarkEditor::instance()->windowTitle(), "Zusatztext: Anna van Beispiel");
    // reading a student's file leaves the course's list file the course's
    EXPECT_EQ(gm::pfad, coursePath);
}

TEST_F(KompFenster, LetterLocatorMarksSurnames)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    auto bold = [&](int r) { return w->ui.SchuelerList->item(r, 0)->font().bold(); };
    EXPECT_EQ(w->ui.Alpha->Cell(0, 12), "M");
    EXPECT_EQ(w->ui.Alpha->Cell(1, 0), "N");
    w->Alpha_CellClick(0, 12); // M: Müller and meyer
    EXPECT_FALSE(bold(0));
    EXPECT_TRUE(bold(2));
    EXPECT_TRUE(bold(3));
    w->Alpha_CellClick(1, 8); // V: van Beispiel twice
    EXPECT_TRUE(bold(0));
    EXPECT_TRUE(bold(1));
    EXPECT_FALSE(bold(2));
    EXPECT_EQ(w->ui.SchuelerList->selectionModel()->selectedRows().size(), 0);
    EXPECT_TRUE(w->name1().isEmpty());
}

TEST_F(KompFenster, AllSelectedTheFirstIsChosenAndNoSelectionKeepsIt)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    w->Auswaehlen_Action();
    EXPECT_EQ(w->ui.SchuelerList->selectionModel()->selectedRows().size(), 4);
    EXPECT_EQ(w->name1(), "vanBeispielAnna.txt");
    w->ui.SchuelerList->clearSelection();
    EXPECT_EQ(w->name1(), "vanBeispielAnna.txt");
    EXPECT_EQ(w->ui.SchName->text(), "Anna van Beispiel");
}

TEST_F(KompFenster, GridChoiceSetsTheSheetHeading)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    w->PopupMenu1_Action("KompetenzenFueb.txt"); // the grid in use: nothing read
    EXPECT_EQ(
        w->ui.titel->text(), QString::fromUtf8("Einschätzungsbogen für überfachliche Kompetenzen"));
}

TEST_F(KompFenster, InformationOnTheLevels)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    w->InfoKomp_Action();
    ASSERT_TRUE(InfoWindow::exists());
    EXPECT_EQ(InfoWindow::existing()->ui.message->text(),
        QString::fromUtf8("\nDie Kompetenzen sind aufsteigend mit  den Ausprägungen:\n"
                          " 1 = sehr schwach, 2 = schwach, 3 = mittel, 4 = stark, 5 = sehr stark\n"
                          "zu lesen.\n\n"
                          "Es können eigene Kompetenzraster angelegt werden.\n"
                          "Siehe dazu das Merkblatt 'Info Kompetenzraster'"));
    InfoWindow::existing()->close();
}

TEST_F(KompFenster, QuitWithAFailedSaveKeepsTheWindow)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 0);
    clickCell(w, 1, 2, 5);
    FileIO::setFailAfterBytes(1);
    d.message("Sollen die Kompetenzen von „Anna van Beispiel“ gesichert werden?", "Sichern");
    d.message("konnten nicht gesichert werden");
    EXPECT_FALSE(App::quit());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(levels(w, 1), "05000000");
}

TEST_F(KompFenster, SavesIntoItsOwnCourseWhateverAnotherWindowLoaded)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    // Another window loads a course of another subject and teacher meanwhile.
    ASSERT_TRUE(gm::LeseDaten("UTF-8",
        writeFile("Listen/092-K Mat 1 (Ab).txt",
            "Gy;1;Klasse 9;K;0;Mathematik 1;Herr Ab;4;Mo 1/2;0;;;;;;;;;ABC\nFremd, Fritz;9z\n")));
    ASSERT_EQ(gm::Fachkurz, "Mat");
    ASSERT_EQ(gm::Lehrerkurz, "Ab");
    choose(w, 1);
    clickCell(w, 1, 1, 1);
    w->SchSpeichern_Action();
    EXPECT_TRUE(QFile::exists(subjectFile("Fueb", "vanBeispielAnnaM.txt")));
    EXPECT_FALSE(QDir(path("Listen/Komp-071 Deu (Xy)/KompFueb Mat")).exists());
    EXPECT_EQ(w->kurs().SchDat[3].value(2), "7b (Xy)");
}

// "Liste laden" opens its dialog in the folder of the lists of the window's own course (SEK I
// here), also after another window read an upper-school list; a cancelled dialog keeps the
// window's course and asks no second time.
TEST_F(KompFenster, TheListDialogStartsInTheFolderOfItsOwnCoursesKind)
{
    const QString upper = writeFile("Listen/Oberstufe/S1-GK Bio 2 (X).txt",
        courseListText("Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH",
            { "Kahn, Tom;S1" })
            .toUtf8());
    Kompetenzen* w = nullptr;
    {
        ScriptedDialogs d;
        w = open(d);
    }
    ASSERT_TRUE(w->kurs().SEKI);
    ASSERT_TRUE(anotherWindowReads(upper));
    ASSERT_FALSE(gm::SEKI);
    FolderDialogs d;
    d.openFile("", "Kursliste");
    w->ui.Import1->Action();
    EXPECT_EQ(d.folders, QStringList { QDir::toNativeSeparators(path("Listen/SEKI")) });
    EXPECT_EQ(w->ui.SchuelerList->RowCount(), 4);
    EXPECT_EQ(w->kurs().SchDat[3].value(2), "7b (Xy)");
}

TEST_F(KompFenster, ThePaletteStandsBesideTheWindow)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    w->move(100, 50);
    QApplication::processEvents();
    Druckeinstellung* p = Druckeinstellung::instance();
    EXPECT_EQ(p->x(), w->x() + w->width() + 4);
    EXPECT_EQ(p->y(), w->y());
    p->hide();
    w->AutoButton4_Action();
    EXPECT_TRUE(p->isVisible());
}

TEST_F(KompFenster, LevelsWithNoStudentChosenStayUnsavedAndTheWindowSaysSo)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    clickCell(w, 1, 1, 3); // nobody chosen yet
    ASSERT_FALSE(w->sicher());
    d.message("Es ist kein Schüler gewählt.");
    w->SchSpeichern_Action();
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(levels(w, 1), "30000000");
    // Closing with "Sichern": nothing can be saved, so the window stays with its marks.
    d.message("Sollen die Kompetenzen gesichert werden?", "Sichern");
    d.message("Es ist kein Schüler gewählt.");
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(Kompetenzen::exists());
    EXPECT_EQ(levels(w, 1), "30000000");
    // Imported levels likewise.
    const QString imp = writeFile("anderswo/KompFueb x.txt", "5;;;;\n");
    d.openFile(imp, "Kompetenztext");
    w->Auswaehlen1_Action();
    d.message("Es ist kein Schüler gewählt.");
    w->SchSpeichern_Action();
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(levels(w, 1), "50000000");
    EXPECT_EQ(d.pending(), 0);
    d.message("Sollen die Kompetenzen gesichert werden?", "Nein, weiter");
    EXPECT_TRUE(w->close());
}

// The grid view has one level column per level of the grid, and only those can be marked.
TEST_F(KompFenster, TheViewOffersExactlyTheGridsLevels)
{
    writeFile("Kompetenzraster/KompetenzSechs.txt",
        "Sechs Stufen\nRaster:6\nTexte:a, b, c, d, e, f\nSchule:x\n1.0 Lesen\n1.1 - liest\n--\n"
        "1.2 - schreibt\n--\n");
    struct Case {
        const char* grid;
        int levels;
        QStringList symbols;
    } cases[] = {
        { "KompetenzenFueb.txt", 5, { "-\n-", "-", "o", "+", "+\n+" } },
        { "KompetenzIVK.txt", 3, { "1", "2", "3" } },
        { "KompetenzSechs.txt", 6, { "1", "2", "3", "4", "5", "6" } },
    };
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 0);
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        if (!first) // the marks of the grid before are dropped
            d.message(
                "Sollen die Kompetenzen von „Anna van Beispiel“ gesichert werden?", "Nein, weiter");
        first = false;
        w->ui.PopupMenu1->choose(w->ui.PopupMenu1->indexOf(c.grid));
        ASSERT_EQ(w->raster().SkalaAnz, c.levels);
        for (int box = 1; box <= 4; ++box)
            EXPECT_EQ(w->ui.Libo[std::size_t(box)]->columnCount(), 1 + c.levels) << box;
        QStringList shown;
        for (int col = 1; col <= c.levels; ++col)
            shown << Kompetenzen::levelSymbol(col, c.levels);
        EXPECT_EQ(shown, c.symbols);
        // The highest level can be marked and is saved; nothing beyond it exists.
        clickCell(w, 1, 1, c.levels);
        EXPECT_EQ(levels(w, 1), QString::number(c.levels) + "0000000");
        EXPECT_FALSE(w->ui.Libo[1]->marked(1, c.levels + 1));
    }
    // A level file's "6" is shown in the six-level grid.
    w->KompDaten({ QString(), "06", "", "", "" });
    EXPECT_TRUE(w->ui.Libo[1]->marked(2, 6));
}

// Names whose level files would have one name: neither is read or saved, and the message names
// both; a student without a clash keeps the file name.
TEST_F(KompFenster, StudentsSharingALevelFileAreRefused)
{
    const QString course = writeFile("Listen/andere/071-WP2 Deu 01 (Xy).txt",
        QString::fromUtf8(
            "Gy;1;Klasse 7;WP2;0;Deutsch 01;Frau Xylander;3;Mi 1-3;2;40;50;40:60;1:1;;"
            "Lesen;3/3;2;GyN\n"
            "van Beispiel, Anna;7a\nvanBeispiel, Anna;7b\nvan Bei spiel, Ann a;7c\n"
            "Berg, Jan;7a\n")
            .toUtf8());
    ScriptedDialogs d;
    d.openFile(course, "Kursliste");
    Kompetenzen* w = Kompetenzen::instance();
    w->show();
    const QString shared = subjectFile("Fueb", "vanBeispielAnna.txt");
    writeFile(shared.mid(dir().size() + 1), "4;;;;von wem?\n");
    d.message("„Anna van Beispiel“, „Anna vanBeispiel“ und „Ann a van Bei spiel“ kämen in "
              "dieselbe Datei „KompFueb vanBeispielAnna.txt“");
    choose(w, rowOf(w, "van Beispiel", "Anna"));
    EXPECT_EQ(levels(w, 1), "00000000") << "another student's levels shown";
    EXPECT_TRUE(w->zusatztext().isEmpty());
    clickCell(w, 1, 1, 2);
    d.message("„Anna van Beispiel“, „Anna vanBeispiel“ und „Ann a van Bei spiel“");
    w->SchSpeichern_Action();
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(readFile(shared.mid(dir().size() + 1)), "4;;;;von wem?\n");
    // Jan's file keeps its name.
    d.message("Sollen die Kompetenzen von „Anna van Beispiel“ gesichert werden?", "Nein, weiter");
    choose(w, rowOf(w, "Berg", "Jan"));
    EXPECT_EQ(w->name1(), "BergJan.txt");
    clickCell(w, 1, 1, 3);
    w->SchSpeichern_Action();
    EXPECT_TRUE(w->sicher());
    EXPECT_EQ(readFile(subjectFile("Fueb", "BergJan.txt").mid(dir().size() + 1)),
        "30000000;00000000;00000000;00000000;\n");
    EXPECT_EQ(d.pending(), 0);
}

// Grid and level files in Windows Latin 1 are read with a message; UTF-16 is refused.
TEST_F(KompFenster, GridAndLevelFilesThatAreNotUtf8)
{
    writeFile("Kompetenzraster/KompetenzLatin.txt",
        QByteArray("Sprachstand\nRaster:3\nTexte:wenig, einiges, viel\nSchule:x\n1.0 H\xF6ren\n"
                   "1.1 - versteht Fragen\n--\n"));
    writeFile("Kompetenzraster/KompetenzBreit.txt",
        QByteArray("\xFF\xFE"
                   "S\0p\0",
            6));
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    d.message("KompetenzLatin.txt\" ist nicht in UTF-8 geschrieben");
    w->ui.PopupMenu1->choose(w->ui.PopupMenu1->indexOf("KompetenzLatin.txt"));
    EXPECT_EQ(w->raster().KompetenzTitel[1], QString::fromUtf8("Hören"));
    const KompRaster before = w->raster();
    d.message("KompetenzBreit.txt\" ist in UTF-16");
    w->ui.PopupMenu1->choose(w->ui.PopupMenu1->indexOf("KompetenzBreit.txt"));
    EXPECT_EQ(w->raster().KompetenzTitel[1], before.KompetenzTitel[1]);
    // A level file in Latin 1: levels and remarks with their umlauts.
    d.message("KompetenzLatin.txt\" ist nicht in UTF-8 geschrieben");
    w->ui.PopupMenu1->choose(w->ui.PopupMenu1->indexOf("KompetenzLatin.txt"));
    const QString file = subjectFile("zLatin", "vanBeispielAnna.txt");
    writeFile(file.mid(dir().size() + 1), QByteArray("2;;;;Sch\xF6n gel\xF6st\n"));
    d.message("vanBeispielAnna.txt\" ist nicht in UTF-8 geschrieben");
    choose(w, 0);
    EXPECT_EQ(levels(w, 1), "20000000");
    EXPECT_EQ(w->zusatztext(), QString::fromUtf8("Schön gelöst"));
    EXPECT_FALSE(w->zusatztext().contains(QChar(0xFFFD)));
}

// A grid, a student's level file and a level file chosen from elsewhere, each in Windows
// Latin 1, name the line first so read by what the file holds and whether anything was saved.
TEST_F(KompFenster, FilesNotInUtf8NameTheLineOfWhatTheyHold)
{
    writeFile("Kompetenzraster/KompetenzLatin.txt",
        QByteArray("Sprachstand\nRaster:3\nTexte:wenig, einiges, viel\nSchule:x\n1.0 H\xF6ren\n"
                   "1.1 - versteht Fragen\n--\n"));
    const QString levelFile = subjectFile("zLatin", "vanBeispielAnna.txt");
    const QString chosen = writeFile("anderswo/KompLatin.txt", "2;;;;Gut gel\xF6st\n");
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    struct Case {
        const char* what;
        std::function<void()> read;
        QString said;
    } cases[] = {
        {"grid",
            [&] {
                d.message("nicht in UTF-8 geschrieben");
                w->ui.PopupMenu1->choose(w->ui.PopupMenu1->indexOf("KompetenzLatin.txt"));
            },
            QString::fromUtf8("Die Datei \"KompetenzLatin.txt\" ist nicht in UTF-8 geschrieben. Sie "
                              "wurde als Windows Latin 1 gelesen; gesichert wurde nichts. Betroffen: "
                              "Zeile 5. Die erste so gelesene Zeile des Kompetenzrasters ist Zeile 5: "
                              "\"1.0 Hören\"; bitte prüfen Sie, ob sie stimmt. Als Mac Roman gelesen "
                              "hieße Zeile 5 \"1.0 Hˆren\" statt \"1.0 Hören\".")},
        {"levels",
            [&] {
                writeFile(levelFile.mid(dir().size() + 1), QByteArray("2;;;;Sch\xF6n gel\xF6st\n"));
                d.message("nicht in UTF-8 geschrieben");
                choose(w, 0);
            },
            QString::fromUtf8("Die Datei \"KompzLatin vanBeispielAnna.txt\" ist nicht in UTF-8 geschrieben. Sie "
                              "wurde als Windows Latin 1 gelesen; beim nächsten Sichern wird sie in "
                              "UTF-8 geschrieben. Betroffen: Zeile 1. Die erste so gelesene Zeile der "
                              "Kompetenzstufen ist Zeile 1: \"2;;;;Schön gelöst\"; bitte prüfen Sie "
                              "vor dem Sichern, ob sie stimmt. Als Mac Roman gelesen hieße Zeile 1 "
                              "\"2;;;;Schˆn gelˆst\" statt \"2;;;;Schön gelöst\".")},
        {"chosen",
            [&] {
                d.openFile(chosen, "Kompetenztext");
                d.message("nicht in UTF-8 geschrieben");
                w->Auswaehlen1_Action();
            },
            QString::fromUtf8("Die Datei \"KompLatin.txt\" ist nicht in UTF-8 geschrieben. Sie wurde "
                              "als Windows Latin 1 gelesen; gesichert wurde nichts. Betroffen: Zeile 1. "
                              "Die erste so gelesene Zeile der Kompetenzstufen ist Zeile 1: \"2;;;;Gut "
                              "gelöst\"; bitte prüfen Sie, ob sie stimmt. Als Mac Roman gelesen hieße "
                              "Zeile 1 \"2;;;;Gut gelˆst\" statt \"2;;;;Gut gelöst\".")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype before = d.messages().size();
        c.read();
        ASSERT_EQ(d.messages().size(), before + 1);
        // the message, without the path shown beneath it
        EXPECT_EQ(d.messages().last().section(" | ", 0, 0), c.said);
    }
}

// A level file the window could not read (UTF-16) is not written over without a word.
TEST_F(KompFenster, ALevelFileThatCouldNotBeReadIsReplacedOnlyAfterAsking)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    const int anna = rowOf(w, "van Beispiel", "Anna M.");
    const QString file = subjectFile("Fueb", "vanBeispielAnnaM.txt").mid(dir().size() + 1);
    const QByteArray wide("\xFF\xFE" "3\0;\0", 6);
    choose(w, 0);
    writeFile(file, wide);
    d.message("vanBeispielAnnaM.txt\" ist in UTF-16");
    choose(w, anna);
    clickCell(w, 1, 2, 5);
    d.message(Said::foreign(path(file)), "Abbrechen");
    w->SchSpeichern_Action();
    EXPECT_EQ(readFile(file), wide);
    EXPECT_FALSE(w->sicher());
    d.message(Said::foreign(path(file)), "Ersetzen");
    w->SchSpeichern_Action();
    EXPECT_TRUE(w->sicher());
    EXPECT_NE(readFile(file), wide);
}

// An untouched level file saved again stays byte for byte (CRLF, short level strings, blanks,
// Windows Latin 1 remarks); one changed by another program since it was read is replaced only
// after the question; after the save the file written is the one read.
TEST_F(KompFenster, ALevelFileSavedUntouchedStaysAndOneChangedSinceIsReplacedOnlyAfterAsking)
{
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"CRLF", "34000000;00000000;00000000;00000000;Gut.\r\n"},
        {"short levels", "34;;;;\n"},
        {"blanks and no line end", " 3 ; ; ; ;  Text  "},
        {"Windows Latin 1", "3;;;;Sch\xF6n\n"},
    };
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    const int anna = rowOf(w, "van Beispiel", "Anna M.");
    const QString file = subjectFile("Fueb", "vanBeispielAnnaM.txt").mid(dir().size() + 1);
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        choose(w, 0);
        writeFile(file, f.bytes);
        d.allowAnyMessage(); // the Latin 1 note
        choose(w, anna);
        d.allowAnyMessage(false);
        w->SchSpeichern_Action();
        EXPECT_EQ(readFile(file), f.bytes);
    }
    choose(w, 0);
    writeFile(file, "34000000;00000000;00000000;00000000;\n");
    choose(w, anna);
    clickCell(w, 1, 2, 5);
    writeFile(file, "55000000;00000000;00000000;00000000;von anderswo\n");
    d.message(Said::changed(path(file)), "Abbrechen");
    w->SchSpeichern_Action();
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(readFile(file), "55000000;00000000;00000000;00000000;von anderswo\n");
    d.message(Said::changed(path(file)), "Ersetzen");
    w->SchSpeichern_Action();
    EXPECT_TRUE(w->sicher());
    EXPECT_EQ(readFile(file), "35000000;00000000;00000000;00000000;\n");
    clickCell(w, 1, 1, 1);
    w->SchSpeichern_Action(); // no question: the file is what this window wrote
    EXPECT_EQ(readFile(file), "15000000;00000000;00000000;00000000;\n");
}

// A save after one level clicked over a level file holding what the window does not show (the
// rows and boxes the grid lists no competency for, levels the grid lacks, characters past the
// eighth, blanks and line ends, remarks with CRLF through the open note editor): the file then
// differs in that level alone.
struct KeptCase {
    const char* name;
    QByteArray before;
    int box, row, level; // the click
    const char* remarks; // typed into the note editor (nullptr: as read)
    QByteArray after;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KompKeeps : public KompTest, public ::testing::WithParamInterface<KeptCase>
{
};

TEST_P(KompKeeps, WhatTheWindowDoesNotShowStaysAsRead)
{
    const KeptCase& c = GetParam();
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    const QString file = subjectFile("Fueb", "vanBeispielAnnaM.txt").mid(dir().size() + 1);
    writeFile(file, c.before);
    d.allowAnyMessage(); // the levels the grid lacks
    choose(w, rowOf(w, "van Beispiel", "Anna M."));
    d.allowAnyMessage(false);
    clickCell(w, c.box, c.row, c.level);
    if (c.remarks) {
        w->Zusatz_Action();
        RemarkEditor::instance()->ui.TextArea1->setPlainText(c.remarks);
    }
    w->SchSpeichern_Action();
    EXPECT_TRUE(w->sicher()) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(readFile(file).toStdString(), c.after.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Stufendatei, KompKeeps,
    ::testing::Values(
        KeptCase { "HiddenRowsAndBoxes", "20004000;00000009;00000000;33330000;eine Bemerkung\n",
            2, 1, 3, nullptr, "20004000;30000009;00000000;33330000;eine Bemerkung\n" },
        KeptCase { "LevelTheGridLacksUntouched", "60000000123;00000000;00000000;00000000;\n", 1, 2,
            2, nullptr, "62000000123;00000000;00000000;00000000;\n" },
        KeptCase { "LevelTheGridLacksSet", "60000000123;00000000;00000000;00000000;\n", 1, 1, 2,
            nullptr, "20000000123;00000000;00000000;00000000;\n" },
        KeptCase { "BlanksAndCrlfRemarksInTheEditor",
            " 20000000 ;00000000;00000000;00000000; Text\r\nzweite Zeile \r\n", 1, 1, 3, nullptr,
            " 30000000 ;00000000;00000000;00000000; Text\r\nzweite Zeile \r\n" },
        KeptCase { "ShortLevelStrings", "2;;;;\n", 1, 2, 4, nullptr, "24000000;;;;\n" },
        KeptCase { "TooFewFields", "2", 1, 2, 4, nullptr,
            "24000000;00000000;00000000;00000000;\n" },
        KeptCase { "ChangedRemarksKeepTheLineEnd",
            "20000000;00000000;00000000;33330000;alt\r\n", 1, 1, 1, "neu",
            "10000000;00000000;00000000;33330000;neu\r\n" },
        KeptCase { "EmptyRemarksFilled", "20000000;00000000;00000000;33330000;\r\n", 1, 1, 1,
            "neu", "10000000;00000000;00000000;33330000;neu\r\n" },
        KeptCase { "ByteOrderMark", "\xEF\xBB\xBF" "20000000;00000000;00000000;00000000;Bemerkung\n",
            1, 1, 4, nullptr, "\xEF\xBB\xBF" "40000000;00000000;00000000;00000000;Bemerkung\n" }),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

// Imported levels are saved as the imported file holds them, what the grid does not show too;
// after a switch to another grid, that grid's file is not built from the file read before.
TEST_F(KompFenster, ImportedAndOtherGridsLevelsKeepTheirOwnFile)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    const QString file = subjectFile("Fueb", "vanBeispielAnnaM.txt").mid(dir().size() + 1);
    writeFile(file, "20000000;00000000;00000000;33330000;eigene\n");
    choose(w, rowOf(w, "van Beispiel", "Anna M."));
    const QString imp
        = writeFile("anderswo/KompFueb x.txt", "00000000;00000000;00000000;44440000;importiert\n");
    d.openFile(imp, "Kompetenztext");
    w->Auswaehlen1_Action();
    w->SchSpeichern_Action();
    EXPECT_EQ(readFile(file), "00000000;00000000;00000000;44440000;importiert\n");

    w->ui.PopupMenu1->choose(w->ui.PopupMenu1->indexOf("KompetenzDeutsch.txt"));
    clickCell(w, 1, 1, 1);
    w->SchSpeichern_Action();
    const QString other
        = subjectFile(w->raster().KompArt, "vanBeispielAnnaM.txt").mid(dir().size() + 1);
    EXPECT_EQ(readFile(other), "10000000;00000000;00000000;00000000;importiert\n");
    EXPECT_EQ(readFile(file), "00000000;00000000;00000000;44440000;importiert\n");
}

// A student's levels loaded from a file leave the window saved when the save writes what it
// wrote before, and closing then asks nothing; a level a save keeps from the file, though the
// grid cannot show it, is a change.
TEST_F(KompFenster, LoadedLevelsOfTheStudentsOwnFileLeaveTheWindowSaved)
{
    const char* own = "20000000;00000000;00000000;33330000;eigene\n";
    const struct {
        const char* what;
        const char* imported;
        bool unsaved;
    } cases[] = {
        { "the student's file as it is", own, false },
        { "other levels", "10000000;00000000;00000000;33330000;eigene\n", true },
        { "other remarks", "20000000;00000000;00000000;33330000;andere\n", true },
        { "a level in a row without a competency", "20000000;00040000;00000000;33330000;eigene\n",
            true },
    };
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    const QString file = subjectFile("Fueb", "vanBeispielAnnaM.txt").mid(dir().size() + 1);
    writeFile(file, own);
    const int anna = rowOf(w, "van Beispiel", "Anna M.");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        choose(w, anna == 0 ? 1 : 0);
        choose(w, anna);
        ASSERT_TRUE(w->sicher());
        ASSERT_EQ(levels(w, 1), "20000000");
        const QString imp = writeFile("anderswo/KompFueb x.txt", c.imported);
        d.openFile(imp, "Kompetenztext");
        w->Auswaehlen1_Action();
        EXPECT_EQ(!w->sicher(), c.unsaved);
        if (c.unsaved) {
            d.message("gesichert werden?", "Nein, weiter");
            EXPECT_TRUE(w->gesichert());
        }
        EXPECT_EQ(d.pending(), 0);
    }
    ScriptedDialogs none;
    EXPECT_TRUE(w->close()) << "closing asks nothing";
    EXPECT_EQ(readFile(file), own);
}

// A save over the level file another program changed since names what the file now holds;
// the file rewritten in another form alone (line end, byte-order mark) asks nothing.
TEST_F(KompFenster, ASaveOverAChangedLevelFileNamesItAndAChangeOfFormAsksNothing)
{
    const struct {
        const char* name;
        QByteArray theirs;
        QString named;
    } cases[] = {
        { "form only", "\xEF\xBB\xBF" "34000000;00000000;00000000;00000000;\r\n", {} },
        { "changed", "55000000;00000000;00000000;00000000;von anderswo\n",
            "Kompetenz „1.1 - arbeitet konzentriert“: in der Datei geändert; beim Ersetzen wieder der Text, den "
            "dieses Fenster gelesen hat\nBemerkungen: in der Datei geändert; beim Ersetzen wieder der Text, den "
            "dieses Fenster gelesen hat\n" },
    };
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    const int anna = rowOf(w, "van Beispiel", "Anna M.");
    const QString file = subjectFile("Fueb", "vanBeispielAnnaM.txt").mid(dir().size() + 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose(w, 0);
        writeFile(file, "34000000;00000000;00000000;00000000;\n");
        choose(w, anna);
        clickCell(w, 1, 2, 5);
        writeFile(file, c.theirs);
        if (!c.named.isEmpty())
            d.message(Said::changed(path(file)), "Abbrechen");
        const int before = int(d.transcript.size());
        w->SchSpeichern_Action();
        const QStringList asked = d.transcript.mid(before);
        if (c.named.isEmpty()) {
            EXPECT_TRUE(asked.isEmpty()) << asked.join("\n").toStdString();
            EXPECT_TRUE(readFile(file).contains("35000000"));
        } else {
            ASSERT_EQ(asked.size(), 1);
            EXPECT_TRUE(asked[0].contains(c.named)) << asked[0].toStdString();
            EXPECT_EQ(readFile(file), c.theirs);
        }
    }
}
