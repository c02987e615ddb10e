// An exam list and an Abitur list opened and saved untouched come back byte for byte (line ends,
// padded cells, short lines, fields the windows do not know, blank lines); a change rewrites
// only the fields it changed; a save asks before it replaces a list another program changed.
#include "ExamTestEnv.h"

#include "core/CurrentCourse.h"
#include "core/FileStamp.h"
#include "support/Said.h"

namespace
{

struct Case {
    const char* name;
    QByteArray bytes;
    QStringList messages; // shown by the load and the save, in order
};

// Saves the window's list into file through the save dialog; the save shows messages.
bool saveOver(ScriptedDialogs& d, NotenPrufungenSEKI* w, const QString& file,
    const QStringList& messages = {})
{
    d.saveFile(file, "Sichern Sie die Noten");
    for (const QString& m : messages)
        d.message(m);
    return w->Sichern();
}

} // namespace

TEST_F(ExamTest, UntouchedListIsSavedByteForByte)
{
    const Case cases[] = {
        { "CRLF, padded cells, extra fields, short line, blank line, nameless line",
            "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr;;Extra\r\n"
            "Abel, Anna, 10b;;; 2 ;;;3;2 ;;;SEKII;1;2;3;4;;;;Zusatz19;Zusatz20\r\n"
            "Berg, Ben;;;4;;;;;;;MSA\r\n"
            "\r\n"
            "Celik, Cem;;;;;;;;;;SEKII;;;;;;;;\r\n"
            ";;;5;;;;;;;SEKII;;;;;;;\r\n",
            {} },
        { "LF, no line end after the last line", "Gy;9;Krs;Physik 1;Frau Zu;Pr\nAdam, Ali;;;3;;;;;;;SEKII\nBerg, Ben;;;2;;;1;;;;SEKII",
            {} },
        { "Stadtteilschule with targets, an empty last field",
            "StS;Klasse 10;WP1;Deutsch 1;Frau Xylander;Pr;\n"
            "Abel, Anna;;;E3;;;G2;E4 ;;G2;MSA;14,5;5;20;10;;;\n"
            "Berg, Ben;;;G4;;;G3;G4;;G3+;ESA;;;;;;;;x;\n"
            "Celik, Cem;;;;;;;;;;;;;;;;;\n",
            { "Das Abschlussziel fehlt bei Celik, Cem. Bitte ergänzen." } },
        { "CR line ends", "Gy;10;Krs;Chemie 2;Herr Yi;Pr;MSAGy\rAdam, Ali;;;;;;;;;;MSAGy\r", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = writeFile("Pruefungen/Pr-Liste.txt", c.bytes);
        NotenPrufungenSEKI* w = openOn(file);
        ASSERT_EQ(w->pfad(), file);
        ASSERT_TRUE(saveOver(d, w, file, c.messages));
        EXPECT_EQ(readFile("Pruefungen/Pr-Liste.txt"), c.bytes);
        discard(NotenPrufungenSEKI::existing());
    }
}

TEST_F(ExamTest, AChangedCellRewritesItsFieldAlone)
{
    const QByteArray before = "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr;;Extra\r\n"
                              "Abel, Anna, 10b;;; 2 ;;;3;2 ;;;MSA;1;2;3;4;;;;Zusatz19;Zusatz20\r\n"
                              "Berg, Ben;;;4;;;;;;;MSA\r\n";
    const QString file = writeFile("Pruefungen/Pr-Liste.txt", before);
    NotenPrufungenSEKI* w = openOn(file);
    w->ui.Listb->EditCell(1, NotenPrufungenSEKI::ColOral);
    typeInto(w, "2");
    const QByteArray typed = w->ui.Listb->Cell(1, NotenPrufungenSEKI::ColOral).toUtf8();
    ASSERT_TRUE(typed.startsWith('2'));
    EXPECT_FALSE(w->sicher());
    ASSERT_TRUE(saveOver(d, w, file));
    // Ben's oral grade (field 7) is new; his short line gets the fields up to it, the school
    // form's target "MSA" stays as read, and Anna's line and the header are as they were
    EXPECT_EQ(readFile("Pruefungen/Pr-Liste.txt"),
        QByteArray("Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr;;Extra\r\n"
                   "Abel, Anna, 10b;;; 2 ;;;3;2 ;;;MSA;1;2;3;4;;;;Zusatz19;Zusatz20\r\n"
                   "Berg, Ben;;;4;;;" + typed + ";;;;MSA\r\n"));
    // the switch changes the school form in the header and the target of every MSA pupil
    QTest::mouseClick(w->ui.StS, Qt::LeftButton);
    ASSERT_TRUE(saveOver(d, w, file));
    EXPECT_EQ(readFile("Pruefungen/Pr-Liste.txt"),
        QByteArray("StS;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr;;Extra\r\n"
                   "Abel, Anna, 10b;;; 2 ;;;3;2 ;;;MSA;1;2;3;4;;;;Zusatz19;Zusatz20\r\n"
                   "Berg, Ben;;;4;;;" + typed + ";;;;MSA\r\n"));
}

TEST_F(ExamTest, ACourseListTakenAsANewExamListIsWrittenAsAnExamList)
{
    const QString file = list(kKurs);
    const QByteArray course = readFile(QStringLiteral("Pruefungen/") + kKurs);
    d.message("Keine Prüfungsliste?");
    NotenPrufungenSEKI* w = openOn(file);
    ASSERT_TRUE(w->Datenlesen(file));
    const QString target = path("Pruefungen/Pr-Neu.txt");
    ASSERT_TRUE(saveOver(d, w, target));
    const QStringList lines = text("Pruefungen/Pr-Neu.txt").split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(";Pr")) << lines[0].toStdString();
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].count(';'), 17) << lines[i].toStdString();
    EXPECT_EQ(readFile(QStringLiteral("Pruefungen/") + kKurs), course);
}

// Another program changes the list after the window read it: the save asks before replacing
// it, and "Abbrechen" leaves the file and the window as they were.
TEST_F(ExamTest, ASaveAsksBeforeReplacingAListChangedOnDisk)
{
    const QString file = writeFile("Pruefungen/Pr-Liste.txt",
        "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr\nAbel, Anna;;;2;;;;;;;MSA\n");
    NotenPrufungenSEKI* w = openOn(file);
    w->ui.Listb->EditCell(0, NotenPrufungenSEKI::ColOral);
    typeInto(w, "3");
    const QByteArray other = "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr\nAbel, Anna;;;1;;;;;;;MSA\n";
    writeFile("Pruefungen/Pr-Liste.txt", other);
    d.saveFile(file, "Sichern Sie die Noten");
    d.message(Said::changed(file), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(readFile("Pruefungen/Pr-Liste.txt"), other);
    EXPECT_FALSE(w->sicher());
    d.saveFile(file, "Sichern Sie die Noten");
    d.message(Said::changed(file), "Ersetzen");
    EXPECT_TRUE(w->Sichern());
    EXPECT_TRUE(text("Pruefungen/Pr-Liste.txt").contains("Abel, Anna;;;2;;;3;"));
    // what the window wrote is now what it read: the next save asks nothing
    EXPECT_TRUE(saveOver(d, w, file));
}

// The question over a list changed on disk names what the other program changed that this save
// would undo; a change of form is not asked about.
TEST_F(ExamTest, TheChangedQuestionNamesWhatTheSaveWouldDrop)
{
    const QByteArray mine = "Gy;Klasse 10;Krs;Mathematik 2;Herr Yi;Pr\nAbel, Anna;;;2;;;;;;;MSA\n";
    const struct {
        const char* what;
        QByteArray theirs;
        const char* named; // "" for no question
    } cases[] = {
        { "a pupil added", mine + "Cem, Ali;;;3;;;;;;;ESA\n", "Cem, Ali: in der Datei neu; beim Ersetzen fehlt die Zeile wieder" },
        { "a grade changed", QByteArray(mine).replace(";2;", ";1;"),
            "Abel, Anna, schriftlich: in der Datei \"1\" statt \"2\"; beim Ersetzen wieder \"2\"" },
        { "the teacher changed", QByteArray(mine).replace("Herr Yi", "Frau Ab"),
            "Kopfzeile, Lehrer: in der Datei \"Frau Ab\" statt \"Herr Yi\"" },
        { "only the line ends", QByteArray(mine).replace("\n", "\r\n"), "" },
    };
    for (const auto& c : cases) {
        const QString file = writeFile("Pruefungen/Pr-Liste.txt", mine);
        NotenPrufungenSEKI* w = openOn(file);
        writeFile("Pruefungen/Pr-Liste.txt", c.theirs);
        d.saveFile(file, "Sichern Sie die Noten");
        if (*c.named) {
            d.message(Said::changed(file), "Abbrechen");
            EXPECT_FALSE(w->Sichern()) << c.what;
            EXPECT_TRUE(d.transcript.join('\n').contains(QString::fromUtf8(c.named)))
                << c.what << ": " << d.transcript.join('\n').toStdString();
            EXPECT_EQ(readFile("Pruefungen/Pr-Liste.txt"), c.theirs) << c.what;
        } else {
            EXPECT_TRUE(w->Sichern()) << c.what;
        }
        delete w;
    }
}

// The name the dialog chose is put right (".bin" for an enciphered list): an existing file of
// the corrected name, which the dialog did not offer, is not replaced without a question.
TEST_F(ExamTest, ASaveAsksBeforeReplacingAFileTheDialogDidNotOffer)
{
    const QString file = list(kDeu);
    NotenPrufungenSEKI* w = openOn(file);
    const QByteArray foreign = "schon da";
    writeFile("Pruefungen/Pr-Andere.bin", foreign);
    w->ui.verschlu->setChecked(true);
    d.saveFile(path("Pruefungen/Pr-Andere.txt"), "Sichern Sie die Noten");
    d.message(Said::foreign(path("Pruefungen/Pr-Andere.bin")), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(readFile("Pruefungen/Pr-Andere.bin"), foreign);
}

// The list's course of names is the program-wide course after the load: that counts as a load,
// so a window that showed another course no longer hands it back over this one.
TEST_F(ExamTest, TheLoadCountsAsALoadOfTheProgramWideCourse)
{
    ASSERT_TRUE(gm::LeseDaten("UTF-8", writeCourseList("Kurse/081-K Bio 3 (Xy).txt",
        "Gy;1;Klasse 8;K;0;Biologie 3;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC", { "Adler, Ben;8a" })));
    ShownCourse other = ShownCourse::nimmAktuellen();
    ASSERT_TRUE(other.istAktuell());
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    EXPECT_FALSE(other.istAktuell());
    EXPECT_EQ(gm::Schulform, "StS");
    EXPECT_EQ(gm::StufeKurz, "10");
    EXPECT_EQ(gm::SchDat[1][1], "Abel, Anna"); // nothing of the course before stays
    EXPECT_EQ(gm::KursNam, "Deutsch 1");
    // the school-form switch is no load: the program-wide course stays
    ShownCourse again = ShownCourse::nimmAktuellen();
    QTest::mouseClick(w->ui.StS, Qt::LeftButton);
    EXPECT_EQ(gm::Schulform, "StS");
    EXPECT_TRUE(again.istAktuell());
}

// A line of blanks between two pupils is no pupil: saved untouched and after a change of the
// second pupil, both pupils' lines are in the file and the blank line between them.
TEST_F(ExamTest, ALineOfBlanksBetweenTwoPupilsKeepsBoth)
{
    const QByteArray bytes = "Gy;9;Krs;Physik 1;Frau Zu;Pr\n"
                             "Adam, Ali;;;3;;;;;;;SEKII\n"
                             "   \n"
                             "Berg, Ben;;;2;;;;;;;SEKII\n";
    const QString file = writeFile("Pruefungen/Pr-Liste.txt", bytes);
    NotenPrufungenSEKI* w = openOn(file);
    ASSERT_EQ(w->ui.Listb->RowCount(), 2);
    ASSERT_TRUE(saveOver(d, w, file));
    EXPECT_EQ(readFile("Pruefungen/Pr-Liste.txt"), bytes);
    w->ui.Listb->setCell(1, NotenPrufungenSEKI::ColOral, "1");
    ASSERT_TRUE(saveOver(d, w, file));
    EXPECT_EQ(readFile("Pruefungen/Pr-Liste.txt"),
        QByteArray("Gy;9;Krs;Physik 1;Frau Zu;Pr\n"
                   "Adam, Ali;;;3;;;;;;;SEKII\n"
                   "   \n"
                   "Berg, Ben;;;2;;;1;;;;SEKII\n"));
}

// An exam list whose last line breaks off, without a line end, inside a pupil (fewer fields
// than the line before): named when read, and a save over it asks first.
TEST_F(ExamTest, ACutOffListIsNamedAndItsSaveAsks)
{
    const QByteArray bytes = "Gy;9;Krs;Physik 1;Frau Zu;Pr\nAdam, Ali;;;3;;;;;;;SEKII\nBerg, Be";
    const QString file = writeFile("Pruefungen/Pr-Liste.txt", bytes);
    d.message("Die Prüfungsliste sieht unvollständig aus");
    NotenPrufungenSEKI* w = openOn(file);
    EXPECT_EQ(d.pending(), 0);
    ASSERT_EQ(w->ui.Listb->RowCount(), 2);
    d.saveFile(file, "Sichern Sie die Noten");
    d.message("Die Prüfungsliste sah beim Laden unvollständig aus", "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(readFile("Pruefungen/Pr-Liste.txt"), bytes);
}

// Opening the window, with or without a list, writes no program-wide field beside the one
// counted load of the list.
TEST_F(ExamTest, OpeningWritesNoProgramWideFieldUncounted)
{
    CurrentCourse::leeren(false);
    show(); // the open dialog cancelled
    EXPECT_FALSE(gm::SEKI);
    discard(NotenPrufungenSEKI::existing());
    const quint64 before = ShownCourse::stand();
    openOn(list(kDeu));
    EXPECT_EQ(ShownCourse::stand(), before + 1);
    EXPECT_TRUE(gm::SEKI); // the list's course, with the load
}

// The target each pupil's line gets is the one the columns "Ziel ESA" and "Ziel MSA" show: at a
// Gymnasium every pupil shows "x" under "Ziel MSA", and a pupil without a target gets the one
// the column shows; a target the reader shows under the marks stays as read.
TEST_F(ExamTest, TheSaveWritesTheTargetTheColumnsShow)
{
    const struct {
        const char* header;
        const char* target; // as read
        const char* esa; // the marks shown
        const char* msa;
        const char* saved;
    } cases[] = {
        { "Gy;Klasse 10;Krs;Physik 1;Frau Zu;Pr", "", "", "x", "SEKII" },
        { "Gy;Klasse 10;Krs;Physik 1;Frau Zu;Pr", "ESA", "", "x", "ESA" },
        { "Gy;Klasse 10;Krs;Physik 1;Frau Zu;Pr", " ", "", "x", "SEKII" },
        { "Gy;Klasse 10;Krs;Physik 1;Frau Zu;Pr", "MSA", "", "x", "MSA" },
        { "Gy;Klasse 10;Krs;Physik 1;Frau Zu;Pr", "sekii", "", "x", "sekii" },
        { "AGy;Klasse 10;Krs;Physik 1;Frau Zu;Pr", "", "", "x", "MSA" },
        { "Gy;Klasse 10;Krs;Physik 1;Frau Zu;Pr;MSAGy", "", "", "x", "MSAGy" },
        { "StS;Klasse 10;WP1;Physik 1;Frau Zu;Pr", "ESA", "x", "", "ESA" },
        { "StS;Klasse 10;WP1;Physik 1;Frau Zu;Pr", "SEKII", "", "x", "SEKII" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.header) + " / " + c.target);
        const QString file = writeFile("Pruefungen/Pr-Ziel.txt",
            QByteArray(c.header) + "\nAdam, Ali;;;3;;;2;;;;" + c.target + ";;;;;;;\n");
        NotenPrufungenSEKI* w = openOn(file);
        EXPECT_EQ(w->ui.Listb->Cell(0, NotenPrufungenSEKI::ColEsa), c.esa);
        EXPECT_EQ(w->ui.Listb->Cell(0, NotenPrufungenSEKI::ColMsa), c.msa);
        ASSERT_TRUE(saveOver(d, w, file));
        EXPECT_EQ(text("Pruefungen/Pr-Ziel.txt").split('\n').value(1).split(';').value(10), c.saved);
        discard(NotenPrufungenSEKI::existing());
    }
}

// The save dialog asks no platform question before a file is replaced: the window asks its own,
// none over the list it read or wrote, and over another existing file the question that it is
// not that list.
TEST_F(ExamTest, OverAnExistingFileTheSaveAsksItsOwnQuestion)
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
    const QString file = list(kDeu);
    const QString other = list(kMat);
    const QByteArray before = readFile(QStringLiteral("Pruefungen/") + kMat);
    spy.allowAnyMessage(); // the targets the list lacks
    NotenPrufungenSEKI* w = openOn(file);
    ASSERT_FALSE(w->ui.verschlu->isChecked());
    w->ui.Listb->setCell(0, NotenPrufungenSEKI::ColOral, "G3");
    spy.saveFile(file, "Sichern Sie die Noten");
    ASSERT_TRUE(w->Sichern());
    spy.saveFile(file, "Sichern Sie die Noten");
    ASSERT_TRUE(w->Sichern()); // the file it wrote
    spy.allowAnyMessage(false);
    spy.saveFile(other, "Sichern Sie die Noten");
    spy.message(Said::foreign(other), "Abbrechen");
    EXPECT_FALSE(w->Sichern());
    EXPECT_EQ(readFile(QStringLiteral("Pruefungen/") + kMat), before);
    EXPECT_EQ(spy.confirm, QList<bool>({ false, false, false }));
}

// The school-form switch turned on and off gives back the list's own school form, and away from
// the Stadtteilschule every row stays under "Ziel MSA" as the list reads back: a click or a typed
// mark takes none off, and the marks set under the switch on come back with it.
TEST_F(ExamTest, AwayFromTheStadtteilschuleTheWindowShowsWhatTheListReadsBack)
{
    using W = NotenPrufungenSEKI;
    {
        const QString file = writeFile("Pruefungen/Pr-Ziel.txt",
            "AGy;Klasse 10;Krs;Physik 1;Frau Zu;Pr\nAdam, Ali;;;3;;;2;;;;MSA;;;;;;;\n"
            "Berg, Ben;;;2;;;2;;;;MSA;;;;;;;\n");
        W* w = openOn(file);
        QTest::mouseClick(w->ui.StS, Qt::LeftButton);
        ASSERT_EQ(w->schulform(), "StS");
        QTest::mouseClick(w->ui.StS, Qt::LeftButton);
        EXPECT_EQ(w->schulform(), "AGy");
        EXPECT_TRUE(w->sicher());
        // the mark cannot be taken off, clicked or typed
        clickCell(w, 0, W::ColMsa);
        clickCell(w, 1, W::ColEsa);
        ExamGrid* g = w->ui.Listb;
        g->setCell(1, W::ColMsa, QString());
        g->EditCell(1, W::ColMsa);
        typeInto(w, "ja");
        for (int r : { 0, 1 }) {
            EXPECT_EQ(g->Cell(r, W::ColMsa), "x") << r;
            EXPECT_EQ(g->Cell(r, W::ColEsa), "") << r;
        }
        EXPECT_TRUE(w->sicher());
        g->setCell(0, W::ColOral, "3");
        ASSERT_TRUE(saveOver(d, w, file));
        const QStringList lines = text("Pruefungen/Pr-Ziel.txt").split('\n');
        EXPECT_EQ(lines.value(0).section(';', 0, 0), "AGy");
        EXPECT_EQ(lines.value(1).split(';').value(10), "MSA");
        EXPECT_EQ(lines.value(2).split(';').value(10), "MSA");
        discard(W::existing());
    }
    {
        // a Stadtteilschule list switched off and on keeps its targets
        const QString file = writeFile("Pruefungen/Pr-Ziel.txt",
            "StS;Klasse 10;WP1;Physik 1;Frau Zu;Pr\nAdam, Ali;;;E3;;;G2;;;;ESA;;;;;;;\n"
            "Berg, Ben;;;E2;;;E2;;;;MSA;;;;;;;\n");
        W* w = openOn(file);
        ExamGrid* g = w->ui.Listb;
        QTest::mouseClick(w->ui.StS, Qt::LeftButton);
        EXPECT_EQ(w->schulform(), "Gy");
        EXPECT_EQ(g->Cell(0, W::ColEsa), "");
        EXPECT_EQ(g->Cell(0, W::ColMsa), "x");
        QTest::mouseClick(w->ui.StS, Qt::LeftButton);
        EXPECT_EQ(w->schulform(), "StS");
        EXPECT_EQ(g->Cell(0, W::ColEsa), "x");
        EXPECT_EQ(g->Cell(0, W::ColMsa), "");
        EXPECT_EQ(g->Cell(1, W::ColMsa), "x");
        EXPECT_TRUE(w->sicher());
        discard(W::existing());
    }
}
