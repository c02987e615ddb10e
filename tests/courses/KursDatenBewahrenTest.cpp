// What the course editor keeps: a refused import changes nothing, a save names what it would
// leave out or hand to another student before it writes, keeps what it did not change as it
// was read, and asks before it replaces a file that changed since the editor read it.
#include "KursTestUtil.h"
#include "support/CourseListText.h"
#include "support/Said.h"

#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/Errors.h"
#include "core/FileStamp.h"
#include "core/ShownCourse.h"

#include <QClipboard>
#include <QDir>
#include <QPushButton>

class KursBewahrenTest : public KursTest {
protected:
    void TearDown() override
    {
        if (m_countingPrefs)
            gm::setPrefsWriter({});
        KursTest::TearDown();
    }
    bool load(const QString& p)
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        return gm::LeseDaten("UTF-8", p);
    }
    QString list(const QString& name, const QString& header, const QStringList& students,
        const QString& end = "\n")
    {
        return writeFile(name, courseListText(header, students, end).toUtf8());
    }
    QString text(const QString& name) const { return QString::fromUtf8(readFile(name)); }
    void countPrefsWrites()
    {
        m_countingPrefs = true;
        gm::setPrefsWriter([this] { ++prefsWrites; });
    }
    int prefsWrites = 0;
    static QString empty28() { return QString(";").repeated(28); }

private:
    bool m_countingPrefs = false;
};

// The editor refuses a list of more than forty students before the reader takes it: the
// current course, its file, the folder settings and the preferences stay as they were, and the
// window keeps the course it shows.
TEST_F(KursBewahrenTest, RefusedImportChangesNothing)
{
    QDir(dir()).mkpath("SEK I");
    QDir(dir()).mkpath("Anderswo");
    gm::PfadNoten = QDir::toNativeSeparators(path("SEK I"));
    gm::PfadNotenSEKII = QDir::toNativeSeparators(path("Oberstufe"));
    const QString mine = list("SEK I/082-K Ges 1 (Ab).txt",
        "StS;2;Klasse 8;K;3;Gesellschaft 1;Herr Abel;2;Mo 1/2;0;;;;;;;;;", { "Kaya, Deniz;8c;2" });
    ASSERT_TRUE(load(mine));
    QFile::copy(QStringLiteral(ZEL_FIXTURES) + "/courses/S1-P1 Bio (Xy).txt",
        path("Anderswo/S1-P1 Bio (Xy).txt"));
    KursDaten* w = open();
    const QString pfad = gm::pfad;
    const QVector<QStringList> table = gm::SchDat;
    const QString datei = CurrentCourse::datei();
    const quint64 stand = ShownCourse::stand();
    countPrefsWrites();

    ScriptedDialogs d;
    d.openFile(path("Anderswo/S1-P1 Bio (Xy).txt"), "Wählen Sie eine Kursliste");
    d.message("mehr als 40");
    w->Import1_Action();

    EXPECT_EQ(gm::pfad, pfad);
    EXPECT_EQ(gm::SchDat, table);
    EXPECT_EQ(gm::KGroesse, 1);
    EXPECT_EQ(ShownCourse::stand(), stand) << "no load happened";
    EXPECT_EQ(gm::PfadNoten, QDir::toNativeSeparators(path("SEK I")));
    EXPECT_EQ(gm::PfadNotenSEKII, QDir::toNativeSeparators(path("Oberstufe")));
    EXPECT_EQ(CurrentCourse::datei(), datei);
    EXPECT_EQ(prefsWrites, 0);
    EXPECT_EQ(w->ui.nam[0]->text(), "Kaya");
    EXPECT_FALSE(w->gesperrt());
    EXPECT_TRUE(w->ui.export_->isEnabled());
    EXPECT_EQ(w->loadedPath(), QFileInfo(mine).absoluteFilePath());

    // A list it can show is read as every load is, and counts as one.
    const QString small = list("Anderswo/S1-P1 Deu (Xy).txt",
        "Gy;1;Studienstufe;P1;1;Deutsch ;Frau X;4;Mo 1/2;0;;;;;;;;;", { "Zorn, Zoe;S1" });
    d.openFile(small, "Wählen Sie eine Kursliste");
    w->Import1_Action();
    EXPECT_EQ(w->ui.nam[0]->text(), "Zorn");
    EXPECT_GT(ShownCourse::stand(), stand);
    EXPECT_EQ(gm::PfadNotenSEKII, QDir::toNativeSeparators(path("Anderswo")));
}

// A nameless line read from the file and a typed row with only a class and a tutor are named
// before anything is written; "Abbrechen" writes nothing, the other answer leaves them out.
TEST_F(KursBewahrenTest, RowsThatWouldBeLeftOutAreNamedFirst)
{
    const QString p = list("S3-P3 Bio (Xy).txt", "Gy;3;Studienstufe;P3;3;Biologie ;Frau X;4;Mo 1/2;0;;;;;;;;;",
        { "Adam, Ada;S3;1;2", ";S3;13;14", "Berg, Bo;S3;3;4" });
    const QByteArray before = readFile("S3-P3 Bio (Xy).txt");
    ASSERT_TRUE(load(p));
    KursDaten* w = open();
    EXPECT_TRUE(w->ui.nam[1]->text().isEmpty());
    w->ui.kls[5]->setText("7b");
    w->ui.tut[5]->setText("Mu");
    const QString asked = "Diese Zeilen stehen ohne Nachnamen und werden nicht gesichert: "
                          "Zeile 2: Klasse \"S3\", 2 weitere Einträge (Noten); "
                          "Zeile 6: Klasse \"7b\", Tutor \"Mu\".";
    {
        ScriptedDialogs d; // a save dialog here would fail the test
        d.message(asked, "Abbrechen");
        EXPECT_FALSE(w->sichern());
    }
    EXPECT_EQ(readFile("S3-P3 Bio (Xy).txt"), before);
    EXPECT_EQ(gm::SchDat[2][3], "13") << "the row is still in the course";
    {
        ScriptedDialogs d; // sorting would drop them too
        d.message("fallen beim Ordnen weg", "Abbrechen");
        w->Ordnen_Action();
    }
    EXPECT_EQ(gm::KGroesse, 3);
    ScriptedDialogs d;
    d.message(asked, "Ohne diese Zeilen sichern");
    d.saveFile(p);
    ASSERT_TRUE(w->sichern());
    const QStringList lines = text("S3-P3 Bio (Xy).txt").split('\n');
    EXPECT_EQ(lines.mid(1), QStringList({ "Adam, Ada;S3;1;2", "Berg, Bo;S3;3;4", "" }));
}

// A row with grades that gets another student's name asks whether the grades stay or go; a
// corrected spelling of the same student and a row without grades ask nothing.
TEST_F(KursBewahrenTest, AnotherStudentsNameOverGradesAsks)
{
    const QString header = "Gy;3;Studienstufe;P3;3;Biologie ;Frau X;4;Mo 1/2;0;;;;;;;;;";
    const QStringList students = { "Adler, Ben;S3;13;14", "Berg, Bo;S3", "Mueller, Cem;S3;10" };
    const QString ahrens = QString::fromUtf8("Ahrens, Jörn;S3");
    struct Case {
        QString answer;
        bool saved;
        QString first; // line 1 of the saved list
    } cases[] = {
        { "Abbrechen", false, {} },
        { QString::fromUtf8("Noten löschen"), true, ahrens + empty28() },
        { "Noten behalten", true, ahrens + ";13;14" },
    };
    for (const Case& c : cases) {
        delete KursDaten::existing();
        const QString p = list("S3-P3 Bio (X).txt", header, students);
        const QByteArray before = readFile("S3-P3 Bio (X).txt");
        ASSERT_TRUE(load(p));
        KursDaten* w = open();
        w->ui.nam[0]->setText("Ahrens");
        w->ui.vornam[0]->setText(QString::fromUtf8("Jörn"));
        w->ui.nam[1]->setText("Dorn"); // no grades to hand over
        w->ui.nam[2]->setText(QString::fromUtf8("Müller")); // the same student, spelled anew
        ScriptedDialogs d;
        d.message(QString::fromUtf8("In diesen Zeilen steht jetzt ein anderer Schüler als der, "
                                    "dessen Noten sie tragen: Zeile 1: \"Adler, Ben\" ist jetzt "
                                    "\"Ahrens, Jörn\"."),
            c.answer);
        if (c.saved)
            d.saveFile(p);
        EXPECT_EQ(w->sichern(), c.saved) << qPrintable(c.answer);
        const QStringList lines = text("S3-P3 Bio (X).txt").split('\n');
        if (!c.saved) {
            EXPECT_EQ(readFile("S3-P3 Bio (X).txt"), before);
            continue;
        }
        EXPECT_EQ(lines.value(1), c.first) << qPrintable(c.answer);
        EXPECT_EQ(lines.value(2), "Dorn, Bo;S3");
        EXPECT_EQ(lines.value(3), QString::fromUtf8("Müller, Cem;S3;10"));
    }
}

// Rows of two real students: a shortening, a completion or a letter or two changed names
// another student, so every such row with grades is in the question; "Noten löschen" writes
// them without the grades of the student they showed, "Noten behalten" with them.
TEST_F(KursBewahrenTest, EveryOtherNameOverGradesIsInTheQuestion)
{
    const QString header = "Gy;1;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;";
    const QString p = list("081-K Mat 1 (Xy).txt", header,
        { "Adler, Ben;8a;1;4", "Berg, Bo;8a;1;4", "Meier, Anna;8a;2;2", "Hansen, Tim;8a;3;3",
            "Yilmaz, Emre;8a;12;13" });
    const QString asked = QString::fromUtf8(
        "dessen Noten sie tragen: Zeile 1: \"Adler, Ben\" ist jetzt \"Ahrens, Jörn\"; "
        "Zeile 2: \"Berg, Bo\" ist jetzt \"Bergmann, Bo\"; "
        "Zeile 3: \"Meier, Anna\" ist jetzt \"Meier, Anne\"; "
        "Zeile 4: \"Hansen, Tim\" ist jetzt \"Jansen, Tim\"; "
        "Zeile 5: \"Yilmaz, Emre\" ist jetzt \"Yildiz, Emre\".");
    struct Case {
        QString answer;
        QStringList lines;
    } cases[] = {
        { QString::fromUtf8("Noten löschen"),
            { QString::fromUtf8("Ahrens, Jörn;8a"), "Bergmann, Bo;8a", "Meier, Anne;8a",
                "Jansen, Tim;8a", "Yildiz, Emre;8a" } },
        { "Noten behalten",
            { QString::fromUtf8("Ahrens, Jörn;8a;1;4"), "Bergmann, Bo;8a;1;4", "Meier, Anne;8a;2;2",
                "Jansen, Tim;8a;3;3", "Yildiz, Emre;8a;12;13" } },
    };
    for (const Case& c : cases) {
        delete KursDaten::existing();
        ASSERT_TRUE(load(p));
        KursDaten* w = open();
        const QStringList typed[] = { { "Ahrens", QString::fromUtf8("Jörn") }, { "Bergmann", "Bo" },
            { "Meier", "Anne" }, { "Jansen", "Tim" }, { "Yildiz", "Emre" } };
        for (int r = 0; r < 5; ++r) {
            w->ui.nam[r]->setText(typed[r][0]);
            w->ui.vornam[r]->setText(typed[r][1]);
        }
        ScriptedDialogs d;
        d.message(asked, c.answer);
        d.saveFile(path("neu.txt"));
        ASSERT_TRUE(w->sichern()) << qPrintable(d.transcript.join(" / "));
        const QStringList lines = text("neu.txt").split('\n').mid(1, 5);
        for (int i = 0; i < 5; ++i) {
            const QString l = lines.value(i);
            EXPECT_TRUE(l.startsWith(c.lines[i])) << qPrintable(l);
            EXPECT_TRUE(l.mid(c.lines[i].size()).remove(u';').isEmpty()) << qPrintable(l);
        }
    }
}

// "Noten löschen" takes the grades out of the lines written, when they are written: a save
// cancelled after it (in the save dialog, or at the changed-file question) leaves the row's
// cells in the window and in the program-wide course, and the old name typed back saves the
// student with the grades and without a question.
TEST_F(KursBewahrenTest, GradesDroppedOnlyWhenTheSaveWrites)
{
    const QString header = "Gy;1;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;";
    const QString drop = QString::fromUtf8("Noten löschen");
    enum class Cancel { SaveDialog, ChangedFile };
    for (Cancel how : { Cancel::SaveDialog, Cancel::ChangedFile }) {
        delete KursDaten::existing();
        const QString p = list("081-K Mat 1 (Xy).txt", header, { "Adler, Ben;8a;1;4", "Berg, Bo;8a;2;5" });
        ASSERT_TRUE(load(p));
        KursDaten* w = open();
        w->ui.nam[0]->setText("Ahrens");
        w->ui.vornam[0]->setText(QString::fromUtf8("Jörn"));
        {
            ScriptedDialogs d;
            d.message("ist jetzt \"Ahrens, Jörn\"", drop);
            if (how == Cancel::SaveDialog) {
                d.saveFile("");
            } else {
                // another program changes the list meanwhile
                list("081-K Mat 1 (Xy).txt", header, { "Adler, Ben;8a;1;4", "Berg, Bo;8a;2;3" });
                d.saveFile(p);
                d.message(Said::changed(p), "Abbrechen");
            }
            EXPECT_FALSE(w->sichern());
        }
        EXPECT_EQ(w->zeile(0).further.mid(0, 2), QStringList({ "1", "4" })) << int(how);
        EXPECT_EQ(w->kurs().SchDat[1][3], "1");
        EXPECT_EQ(gm::SchDat[1][1], "Adler, Ben");
        EXPECT_EQ(gm::SchDat[1][3], "1");
        EXPECT_EQ(gm::SchDat[1][4], "4");

        w->ui.nam[0]->setText("Adler");
        w->ui.vornam[0]->setText("Ben");
        ScriptedDialogs d;
        d.saveFile(p); // no question about the row
        if (how == Cancel::ChangedFile)
            d.message(Said::changed(p), "Ersetzen"); // still changed since the editor read it
        ASSERT_TRUE(w->sichern());
        EXPECT_FALSE(d.transcript.join(" ").contains("ist jetzt"));
        EXPECT_EQ(text("081-K Mat 1 (Xy).txt").split('\n').value(1), "Adler, Ben;8a;1;4");
    }
}

// An untouched open-and-save writes the file as it was read: line ends, blanks around cells,
// short lines, an empty last field, header fields after the nineteenth and student fields after
// the thirtieth. An edit changes only the fields it touches.
TEST_F(KursBewahrenTest, UntouchedSaveKeepsTheFileAsRead)
{
    QStringList tail;
    for (int k = 3; k <= 30; ++k)
        tail << QString::number(k);
    const QString header = "Gy;3 ;Studienstufe;P3;3;Biologie ;Frau Xylander;4;Mo 1/2,Do 1;2;40;50;"
                           "40:60;1:1;30;Zellen;4/4;1;GyN;Extra;;";
    const QStringList students = { "Adam, Ada;S3 (Xy)", "Berg, Bo;S3; 2 ;3;",
        "Cem, Can;S3;" + tail.join(';') + ";x31;x32" };
    const QString p = list("S3-P3 Bio (Xy).txt", header, students, "\r\n");
    const QByteArray before = readFile("S3-P3 Bio (Xy).txt");
    ASSERT_TRUE(load(p));
    KursDaten* w = open();
    {
        ScriptedDialogs d;
        d.allowAnyMessage(); // the timetable's note
        d.saveFile(p);
        ASSERT_TRUE(w->sichern()) << qPrintable(d.transcript.join(" / "));
    }
    EXPECT_EQ(readFile("S3-P3 Bio (Xy).txt"), before);

    // An edit: the teacher's name and a corrected surname (the grades kept at the question);
    // the rest stays as read.
    w->ui.LName->setText("Frau Xylander-Yy");
    w->ui.nam[1]->setText("Bergh");
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.message("\"Berg, Bo\" ist jetzt \"Bergh, Bo\"", "Noten behalten");
        d.saveFile(p);
        ASSERT_TRUE(w->sichern());
    }
    QString want = QString::fromUtf8(before);
    want.replace("Frau Xylander;", "Frau Xylander-Yy;").replace("Berg, Bo;", "Bergh, Bo;");
    EXPECT_EQ(text("S3-P3 Bio (Xy).txt"), want);
}

// A kept short line that a sort moved to the end is written as read: its line ends, so the list
// does not look cut off when read again.
TEST_F(KursBewahrenTest, SortedShortLineLastIsWrittenAsRead)
{
    const QString p = list("082-K Mat 1 (Xy).txt", "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;",
        { "Zeh, Ida;8a", "Adam, Eva;8a;;2" + QString(";").repeated(26) });
    ASSERT_TRUE(load(p));
    KursDaten* w = open();
    w->Ordnen_Action();
    ScriptedDialogs d;
    d.allowAnyMessage();
    d.saveFile(p);
    ASSERT_TRUE(w->sichern());
    const QStringList lines = text("082-K Mat 1 (Xy).txt").split('\n');
    EXPECT_EQ(lines.value(1), "Adam, Eva;8a;;2" + QString(";").repeated(26));
    EXPECT_EQ(lines.value(2), "Zeh, Ida;8a");
    ScriptedDialogs again; // no message
    ASSERT_TRUE(gm::LeseDaten("UTF-8", p));
    EXPECT_FALSE(gm::ListeUnvollstaendig);
}

// Another program changes the list after the editor read it: the save says so and asks;
// "Abbrechen" keeps the other change, "Ersetzen" writes. After its own save the editor's next
// save asks nothing.
TEST_F(KursBewahrenTest, FileChangedSinceReadIsNotReplacedUnasked)
{
    const QString header = "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;";
    const QString p = list("081-K Mat 1 (Krä).txt", header, { "Adam, Eva;8a;;2" });
    ASSERT_TRUE(load(p));
    KursDaten* w = open();
    // another window or program adds a student and saves
    list("081-K Mat 1 (Krä).txt", header, { "Adam, Eva;8a;;2", "Neumann, Ida;8b" });
    const QByteArray theirs = readFile("081-K Mat 1 (Krä).txt");
    w->ui.kls[0]->setText("8c");
    {
        ScriptedDialogs d;
        d.saveFile(p);
        d.message(Said::changed(p), "Abbrechen");
        EXPECT_FALSE(w->sichern());
    }
    EXPECT_EQ(readFile("081-K Mat 1 (Krä).txt"), theirs);
    {
        ScriptedDialogs d;
        d.saveFile(p);
        d.message(Said::changed(p), "Ersetzen");
        ASSERT_TRUE(w->sichern());
    }
    EXPECT_TRUE(text("081-K Mat 1 (Krä).txt").contains("Adam, Eva;8c;;2"));
    w->ui.kls[0]->setText("8d");
    ScriptedDialogs d;
    d.saveFile(p); // nothing else: the file is what the editor wrote
    ASSERT_TRUE(w->sichern());
}

// A list taken from the clipboard is proposed as "(??)" with the note, so it is not written
// over the file it was copied from unawares.
TEST_F(KursBewahrenTest, ClipboardListIsProposedAsQuestionMarks)
{
    const QString header = "Gy;1;Studienstufe;P1;1;Biologie ;Frau Xy;4;Mo 1/2;2;40;50;40:60;1:1;30;"
                           "Zellen;4/4;1;";
    const QString p = list("S1-P1 Bio (Xy).txt", header, { "Adam, Ada;S1;1;2;;;;;;;;12;13" });
    const QByteArray before = readFile("S1-P1 Bio (Xy).txt");
    ASSERT_TRUE(load(p));
    QApplication::clipboard()->setText("Gy;1;Studienstufe;P1;1;Biologie ;Frau Xy;4;Mo 1/2;0;;;;;;;;;\n"
                                       "Adam, Ada;S1;1;2\n");
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDatenClip());
    }
    KursDaten* w = open();
    EXPECT_TRUE(w->loadedPath().isEmpty());
    // The clipboard brings no file name: the teacher names stage, subject and teacher here.
    w->ui.KlassStuf->choose(10);
    w->ui.Fach1->choose(18);
    w->ui.LKuerzel->setText("Xy");
    ScriptedDialogs d;
    d.message("'?" "?' in der Klammer");
    d.saveFile("");
    EXPECT_FALSE(w->sichern());
    EXPECT_TRUE(d.transcript.join("|").contains("S1-P1 Bio (?" "?).txt]")) << qPrintable(d.transcript.join("|"));
    EXPECT_EQ(readFile("S1-P1 Bio (Xy).txt"), before);
}

// A list read from a file after a clipboard load is a file list: a cut-off one is not replaced
// unasked.
TEST_F(KursBewahrenTest, FileListAfterAClipboardLoadIsAFileList)
{
    QApplication::clipboard()->setText("Gy;1;Studienstufe;P1;1;Biologie ;Frau Xy;4;Mo 1/2;0;;;;;;;;;\n"
                                       "Adam, Ada;S1;1;2\n");
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDatenClip());
    }
    const QString p = list("082-K Mat 1 (Xy).txt", "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;",
        { "Adam, Eva;8a;;2;;", "Cem, C" });
    writeFile("082-K Mat 1 (Xy).txt", readFile("082-K Mat 1 (Xy).txt").chopped(1)); // no line end
    const QByteArray before = readFile("082-K Mat 1 (Xy).txt");
    ASSERT_TRUE(load(p));
    KursDaten* w = open();
    EXPECT_EQ(w->loadedPath(), QFileInfo(p).absoluteFilePath());
    ScriptedDialogs d;
    d.saveFile(p);
    d.message("Die Kursliste sah beim Laden unvollständig aus", "Abbrechen");
    EXPECT_FALSE(w->sichern());
    EXPECT_EQ(readFile("082-K Mat 1 (Xy).txt"), before);
}

// A course typed into the empty window becomes the program-wide course by its save, counted as
// a load and with its file; a loaded course saved under another name takes that name along.
TEST_F(KursBewahrenTest, SavedCourseIsTheCurrentOneWithItsFile)
{
    const QString other = list("092-K Deu 1 (Ab).txt",
        "StS;2;Klasse 9;K;0;Deutsch 1;Frau Ab;4;Di 1/2;0;;;;;;;;;", { "Berg, Bo;9b;;5" });
    ASSERT_TRUE(load(other));
    gm::KursAusKursliste = false; // a table the editor does not take (names only)
    const ShownCourse elsewhere = ShownCourse::nimmAktuellen();
    KursDaten* w = open();
    EXPECT_TRUE(w->ui.nam[0]->text().isEmpty());
    w->ui.Fach1->choose(2);
    w->ui.nam[0]->setText("Neu");
    {
        ScriptedDialogs d;
        d.saveFile(path("neu.txt"));
        ASSERT_TRUE(w->sichern());
    }
    EXPECT_FALSE(elsewhere.istAktuell()) << "the other window's course was replaced: a load";
    EXPECT_EQ(gm::SchDat[1][1], "Neu,"); // as the file reads back
    EXPECT_EQ(QFileInfo(gm::pfad).absoluteFilePath(), path("neu.txt"));

    w->ui.nam[0]->setText("Neumann");
    ScriptedDialogs d;
    d.saveFile(path("anders.txt"));
    ASSERT_TRUE(w->sichern());
    EXPECT_EQ(QFileInfo(gm::pfad).absoluteFilePath(), path("anders.txt"));
    EXPECT_EQ(gm::SchDat[1][1], "Neumann,"); // as the file reads back
}

// An untouched save keeps the header fields the reader derives as they were read (the stage
// "S3" or "VS1" in field 3, "-1" in field 18): the file keeps its bytes, so no other window
// holding it finds it changed. An edited field is the only one rewritten.
TEST_F(KursBewahrenTest, UntouchedHeaderFieldsStayAsRead)
{
    struct Case {
        const char* file;
        const char* header;
    } cases[] = {
        { "S3-P3 Bio (Xy).txt", "Gy;3;S3;P3;3;Biologie ;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;GyN" },
        { "VS1-G Mat 1 (Abc).txt", "Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;-1;HH" },
        { "092-K Deu 1 (Xy).txt", "Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH" },
    };
    for (const Case& c : cases) {
        delete KursDaten::existing();
        const QString p = list(c.file, c.header, { "Adam, Ada;x;1;2", "Berg, Bo;x;3;4" });
        const QByteArray before = readFile(c.file);
        ASSERT_TRUE(load(p));
        KursDaten* w = open();
        {
            ScriptedDialogs d;
            d.allowAnyMessage();
            d.saveFile(p);
            ASSERT_TRUE(w->sichern());
        }
        EXPECT_EQ(readFile(c.file), before) << c.file;
        w->ui.LName->setText("Frau Neu");
        {
            ScriptedDialogs d;
            d.allowAnyMessage();
            d.saveFile(p);
            ASSERT_TRUE(w->sichern());
        }
        QStringList want = QString(c.header).split(';');
        want[6] = "Frau Neu";
        EXPECT_EQ(text(c.file).section('\n', 0, 0), want.join(';')) << c.file;
    }
}

// A new course of another stage or school form made over an old list does not inherit the
// old course's grading: header fields 10 to 18 start empty, in the file and in the
// program-wide course the save leaves.
TEST_F(KursBewahrenTest, AnotherStageStartsWithoutTheOldGrading)
{
    const QString header = "Gy;3;S3;P3;3;Biologie ;Frau X;4;Mo 1/2;2;40;50;50:50;1:1;30;Zellen;60;11;GyN";
    struct Case {
        const char* what;
        std::function<void(KursDaten*)> change;
        QString head; // fields 1 to 3 written
    } cases[] = {
        { "stage", [](KursDaten* w) { w->ui.KlassStuf->choose(5); w->ui.Hj->choose(1); },
            "Gy;1;091" },
        { "school form", [](KursDaten* w) { w->ui.schulf->choose(2); }, "StS;3;S3" },
    };
    for (const Case& c : cases) {
        delete KursDaten::existing();
        QFile::remove(path("neu.txt"));
        const QString p = list("S3-P3 Bio (Xy).txt", header, { "Adam, Ada;S3;12;13" });
        ASSERT_TRUE(load(p));
        KursDaten* w = open();
        c.change(w);
        w->ui.nam[0]->setText("Zorn");
        w->ui.vornam[0]->setText("Zoe");
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.message("Der Kurs hat jetzt eine andere", "Leeren");
        d.message("ist jetzt \"Zorn, Zoe\"", QString::fromUtf8("Noten löschen"));
        d.saveFile(path("neu.txt"));
        ASSERT_TRUE(w->sichern()) << c.what << d.transcript.join(" / ").toStdString();
        const QStringList written = text("neu.txt").section('\n', 0, 0).split(';');
        EXPECT_EQ(written.mid(0, 3).join(';'), c.head) << c.what;
        EXPECT_EQ(written.mid(9).join(';'), "0;;;;;;;;;GyN") << c.what;
        EXPECT_EQ(gm::GewichtLfkKl, "") << c.what;
        EXPECT_EQ(gm::ArtBerechn, -1) << c.what;
    }
}

// A list of a header alone empties the window's rows: the import says so, and the window
// holds what the file holds.
TEST_F(KursBewahrenTest, ImportedListWithoutStudentsIsNamed)
{
    const QString p = list("082-K Mat 1 (Xy).txt", "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;",
        { "Adam, Eva;8a;;2" });
    ASSERT_TRUE(load(p));
    KursDaten* w = open();
    const QString leer = list("091-K Deu 1 (Xy).txt", "Gy;1;Klasse 9;K;0;Deutsch 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;", {});
    ScriptedDialogs d;
    d.openFile(leer, "Wählen Sie eine Kursliste");
    d.message(QString::fromUtf8("Die Liste enthält keine Schüler."));
    w->Import1_Action();
    EXPECT_TRUE(w->ui.nam[0]->text().isEmpty());
    EXPECT_EQ(w->ui.Fach1->caption().left(3), "Deu");
    EXPECT_TRUE(w->sicher());
}

// A list of a header alone, loaded before the window opens, is shown as the import shows it:
// its course, no rows; students typed in are saved under the header as read.
TEST_F(KursBewahrenTest, AListWithoutStudentsOpensWithItsCourse)
{
    const char* header = "Gy;1;Klasse 9;K;0;Deutsch 1;Herr Xy;4;Mo 1/2;2;35;45;30:70;;;Thema;;-1;HH";
    const QString leer = list("091-K Deu 1 (Xy).txt", header, {});
    ASSERT_TRUE(load(leer));
    KursDaten* w = open();
    EXPECT_EQ(w->ui.Fach1->caption().left(3), "Deu");
    EXPECT_EQ(w->ui.LName->text(), "Herr Xy");
    EXPECT_TRUE(w->ui.nam[0]->text().isEmpty());
    EXPECT_TRUE(w->sicher());
    w->ui.nam[0]->setText("Adam");
    w->ui.vornam[0]->setText("Eva");
    ScriptedDialogs d;
    d.allowAnyMessage();
    d.saveFile(leer);
    ASSERT_TRUE(w->sichern());
    EXPECT_EQ(text("091-K Deu 1 (Xy).txt").section('\n', 0, 0), header);
}

// A list in Windows Latin 1 loaded under the "MacRoman" pick: the editor reads the lines again
// as the load read them, so a line whose name reads "ƒrger" keeps the field after the thirtieth.
TEST_F(KursBewahrenTest, LinesReadAgainUnderThePickOfTheLoadKeepTheirFurtherFields)
{
    const QByteArray header = "Gy;2;Klasse 9;K;0;Deutsch 1;Frau Ab;4;Mo 1/2;0;;;;;;;;;HH\n";
    const QString file = writeFile("092-K Deu 1 (Ab).txt",
        header + "\xC4rger, Anna;9a" + QByteArray(29, ';') + "weiter\nBerg, Ben;9b"
            + QByteArray(29, ';') + "\n");
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("MacRoman", file));
    }
    ASSERT_EQ(gm::SchDat[1][1], QString::fromUtf8("ƒrger, Anna"));
    KursDaten* w = open();
    w->ui.kls[1]->setText("9c");
    ScriptedDialogs d;
    d.allowAnyMessage();
    d.saveFile(file, "Sichern Sie die Datei");
    ASSERT_TRUE(w->sichern()) << qPrintable(d.transcript.join(" / "));
    const QStringList lines = text("092-K Deu 1 (Ab).txt").split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8("ƒrger, Anna;9a;"))) << qPrintable(lines[1]);
    EXPECT_TRUE(lines[1].endsWith(";weiter")) << qPrintable(lines[1]);
    EXPECT_TRUE(lines[2].startsWith("Berg, Ben;9c")) << qPrintable(lines[2]);
}
