// The assessment text file, the assessment window, and the class-test window's hand-over and
// import.
#include "ArbeitTestEnv.h"

#include <QMenuBar>

#include "app/App.h"
#include "controls/AutoButton.h"
#include "classtests/Bewertung.h"
#include "classtests/Bewertungstext.h"
#include "controls/splitters/SmartSplitter.h"
#include "core/CourseLoad.h"
#include "support/Shots.h"
#include "support/WriteFaults.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>

TEST(BewertungstextTest, FileNames)
{
    struct Case {
        const char* student;
        const char* file;
    };
    for (const Case& c : { Case { "Meier, Anna", "Meier_Anna" }, Case { "Meier, Anna, Lena", "Meier_Anna, Lena" },
             Case { "Ohnekomma", "Ohnekomma" }, Case { "../x, y", "..x_y" }, Case { "a/b, c", "ab_c" },
             Case { "", "" }, Case { "..", "" }, Case { "/", "" },
             // characters that name another file or none elsewhere; no trailing dot or blank
             Case { "Meier: Anna", "Meier Anna" }, Case { "Meier, Anna.", "Meier_Anna" },
             Case { "Meier, Anna ", "Meier_Anna" }, Case { "a\"b<c>d|e?f*g, h", "abcdefg_h" },
             Case { "Meier, Anna. .", "Meier_Anna" }, Case { "?*", "" } })
        EXPECT_EQ(Bewertungstext::dateiName(c.student), c.file) << c.student;
}

TEST(BewertungstextTest, CommentsStayOnOneLineAndReadBack)
{
    Bewertungstext::Inhalt c;
    c.kommentar[0] = "gut\r\nweiter";
    c.kommentar[1] = "a\nb";
    c.kommentar[2] = "a\r\n\nb";
    c.kommentar[3] = "lone\rcr & und";
    c.punkte[0] = "7";
    c.punkte[9] = "3,5";
    const QString text = Bewertungstext::text(c, "\r\n");
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 21); // 20 lines, each ended
    EXPECT_EQ(lines[0], "gut&weiter");
    EXPECT_EQ(lines[1], "7");
    EXPECT_EQ(lines[2], "a&b");
    EXPECT_EQ(lines[4], "a&&b");
    EXPECT_EQ(lines[6], "lone&cr & und");
    EXPECT_EQ(lines[19], "3,5");
    const Bewertungstext::Inhalt back = Bewertungstext::read(text.toUtf8());
    EXPECT_EQ(back.zeilen, 10);
    EXPECT_EQ(back.kommentar[0], "gut&weiter");
    EXPECT_EQ(back.punkte[9], "3,5");
    // Saving what was read writes the same line again.
    EXPECT_EQ(Bewertungstext::text(back, "\r\n"), text);
}

TEST(BewertungstextTest, ReadTakesCompletePairsOnly)
{
    auto numbered = [](int n, const char* end) {
        QByteArray b;
        for (int i = 1; i <= n; ++i)
            b += QByteArray::number(i) + end;
        return b;
    };
    struct Case {
        QByteArray bytes;
        int rows;
    };
    for (const Case& c : { Case { numbered(21, "\n"), 10 }, Case { numbered(3, "\n"), 1 }, Case { numbered(1, "\n"), 0 },
             Case { "", 0 }, Case { numbered(30, "\r\n"), 10 }, Case { numbered(4, "\r"), 2 },
             Case { "\xEF\xBB\xBF" "a\nb", 1 }, Case { numbered(2, ""), 0 } }) {
        const Bewertungstext::Inhalt r = Bewertungstext::read(c.bytes);
        EXPECT_EQ(r.zeilen, c.rows) << c.bytes.toStdString();
    }
    const Bewertungstext::Inhalt bom = Bewertungstext::read("\xEF\xBB\xBF" "a\nb\n");
    EXPECT_EQ(bom.kommentar[0], "a");
    EXPECT_EQ(bom.punkte[0], "b");
}

class BewertungTest : public ArbeitTest {
protected:
    void TearDown() override
    {
        delete Bewertung::existing();
        ArbeitTest::TearDown();
    }
    // A course with a nameless student between two named ones, and a class test over it.
    NoteArbeit* openCourse()
    {
        NoteArbeit* w = openNew(courseFile({ "Meier, Anna;8a", " ;8b", "Schulz, Bo;8a", "Zorn, Cem;8a" }));
        w->ui.S[0]->setText("A1");
        w->ui.S[2]->setText("A3");
        w->ui.pz[0]->setText("12.5");
        w->ui.pz[1]->setText("8");
        w->ui.pz[2]->setText("x");
        return w;
    }
    static void selectRow(NoteArbeit* w, int r)
    {
        w->ui.ListBox1->selectionModel()->select(w->ui.ListBox1->model()->index(r, 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static void click(AutoButton* b)
    {
        b->MouseDownAt(3, 3);
        b->MouseUpAt(3, 3);
    }
    QString texte() { return path("Texte"); }
};

TEST_F(BewertungTest, HandOverStepSaveAndImportBack)
{
    NoteArbeit* w = openCourse();
    ASSERT_EQ(tags(w), QList<int>({ 1, 3, 4 }));
    selectRow(w, 1); // Schulz, Bo: student 3
    QDir().mkpath(texte());
    ScriptedDialogs d;
    d.message("Wollen Sie das Fenster wirklich schließen?", "Schließen");
    d.folder(texte(), "Wählen Sie den Ordner für die Bewertungstexte bzw. richten Sie ihn ein");
    QTest::mouseClick(w->ui.BewertTexte, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(NoteArbeit::exists());
    ASSERT_TRUE(Bewertung::exists());
    Bewertung* b = Bewertung::existing();
    EXPECT_EQ(b->nummer(), 3);
    EXPECT_EQ(b->ui.SchNam->text(), "Schulz, Bo");
    EXPECT_EQ(b->ui.Aufg[0]->text(), "A1");
    EXPECT_EQ(b->ui.pu[0]->text(), "(12)");
    EXPECT_EQ(b->ui.pu[1]->text(), "(8)");
    EXPECT_EQ(b->ui.pu[2]->text(), "(0)");
    EXPECT_FALSE(b->ui.Editf[1]->isHidden()); // a maximum without a name stays
    EXPECT_FALSE(b->ui.Editf[2]->isHidden()); // a name with maximum 0 stays
    EXPECT_TRUE(b->ui.Editf[3]->isHidden());
    EXPECT_TRUE(b->ui.SmSpl[4]->isHidden());
    EXPECT_FALSE(b->ui.SmSpl[3]->isHidden());
    EXPECT_TRUE(b->sicher());

    b->ui.Editf[0]->setFocus();
    QTest::keyClicks(b->ui.Editf[0], "gut");
    QTest::keyClick(b->ui.Editf[0], Qt::Key_Return);
    QTest::keyClicks(b->ui.Editf[0], "weiter");
    QTest::keyClicks(b->ui.Note[0], "10;");
    QTest::keyClicks(b->ui.Note[2], "4");
    EXPECT_FALSE(b->sicher());
    // Back passes over the nameless student 2.
    click(b->ui.links1);
    EXPECT_EQ(b->nummer(), 1);
    EXPECT_EQ(b->ui.SchNam->text(), "Meier, Anna");
    EXPECT_TRUE(b->ui.Note[0]->text().isEmpty());
    const QByteArray saved = FileIO::readBytes(texte() + "/Schulz_Bo");
    const QStringList lines = QString::fromUtf8(saved).split('\n');
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], "gut&weiter");
    EXPECT_EQ(lines[1], "10;");
    EXPECT_EQ(lines[5], "4");
    // Stepping without an edit writes nothing.
    click(b->ui.rechts1);
    EXPECT_EQ(b->nummer(), 3);
    EXPECT_FALSE(QFileInfo::exists(texte() + "/Meier_Anna"));
    EXPECT_EQ(b->ui.Editf[0]->toPlainText(), "gut&weiter");
    EXPECT_EQ(b->ui.Note[0]->text(), "10;");
    EXPECT_TRUE(b->sicher());
    click(b->ui.rechts1);
    click(b->ui.rechts1); // the last student stays
    EXPECT_EQ(b->nummer(), 4);
    QTest::keyClicks(b->ui.Note[1], "6");

    // The exit saves and brings the class-test window back.
    d.message(kAsk, "Neue Liste");
    d.openFile(path("Kurse/") + kCourse, "Wählen Sie eine Kursliste");
    click(b->ui.Ausgang1);
    QApplication::processEvents();
    EXPECT_FALSE(Bewertung::exists());
    ASSERT_TRUE(NoteArbeit::exists());
    EXPECT_TRUE(QFileInfo::exists(texte() + "/Zorn_Cem"));
    w = NoteArbeit::existing();
    ASSERT_EQ(tags(w), QList<int>({ 1, 3, 4 }));
    w->ui.ListBox1->setCell(0, 1, "keep");
    for (int k = 0; k < 3; ++k)
        w->ui.pz[k]->setText("10");

    // The import fills each row through its row tag; no ";" reaches a cell.
    d.folder(texte(), "Wählen Sie den Ordner für die Bewertungstexte");
    w->PushButton2_Action();
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), "keep"); // Meier has no file
    EXPECT_EQ(w->ui.ListBox1->Cell(1, 1), "10 ");
    EXPECT_EQ(w->ui.ListBox1->Cell(1, 3), "4");
    EXPECT_EQ(w->ui.ListBox1->Cell(1, 2), "");
    EXPECT_EQ(w->ui.ListBox1->Cell(2, 2), "6");
    EXPECT_FALSE(w->sicher());
}

TEST_F(BewertungTest, CloseBoxAsksAndAFailedReadIsNeverOverwritten)
{
    ASSERT_EQ(loadCourse({ "Meier, Anna", "Schulz, Bo" }), 2);
    QDir().mkpath(texte() + "/Meier_Anna"); // a folder where the file should be: unreadable
    ScriptedDialogs d;
    d.folder(texte());
    d.message("Der Bewertungstext kann nicht gelesen werden.");
    Bewertung* b = Bewertung::instance();
    EXPECT_FALSE(b->speichernErlaubt());
    QTest::keyClicks(b->ui.Note[0], "5");
    d.message("Der Bewertungstext wird nicht gesichert.");
    click(b->ui.rechts1);
    EXPECT_TRUE(QFileInfo(texte() + "/Meier_Anna").isDir());
    EXPECT_TRUE(b->speichernErlaubt());

    // Close box with edits: "Daten sichern" saves, then closes.
    QTest::keyClicks(b->ui.Note[0], "7");
    d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
    EXPECT_TRUE(b->close());
    // the question names the student and the rows not saved
    EXPECT_TRUE(d.transcript.join('\n').contains("Nicht gesichert:\nSchulz, Bo: Punkte Aufgabe 1"))
        << d.transcript.join('\n').toStdString();
    EXPECT_EQ(QString::fromUtf8(FileIO::readBytes(texte() + "/Schulz_Bo")).split('\n').value(1), "7");
    QApplication::processEvents();
    EXPECT_FALSE(Bewertung::exists());
}

TEST_F(BewertungTest, FormOrderFocusAndPicture)
{
    BewertungAuftrag auftrag;
    auftrag.schueler << "Meier, Anna";
    for (int k = 0; k < 10; ++k) {
        auftrag.aufgaben[k] = QString("Aufgabe %1").arg(k + 1);
        auftrag.maxima[k] = 10 + k;
    }
    ScriptedDialogs d;
    d.folder(QString()); // cancelled: the program folder
    Bewertung* b = Bewertung::instanceWith(auftrag);
    EXPECT_EQ(b->auftrag().aufgaben[9], "Aufgabe 10");
    b->show();
    QApplication::processEvents();
    // The form's 883 x 550 below the menu bar, which moved every control down by its height.
    const QMenuBar* bar = b->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    const int barHeight = bar->sizeHint().height();
    EXPECT_GT(barHeight, 0);
    EXPECT_EQ(b->size(), QSize(883, 550 + barHeight));
    EXPECT_GE(b->ui.Aufg[0]->y(), barHeight);
    auto next = [](QWidget* w) {
        QWidget* n = w->nextInFocusChain();
        while (w->isAncestorOf(n) || n->focusPolicy() == Qt::NoFocus)
            n = n->nextInFocusChain();
        return n;
    };
    EXPECT_EQ(next(b->ui.Editf[9]), b->ui.Note[1]);
    EXPECT_EQ(next(b->ui.Editf[0]), b->ui.Editf[1]);
    EXPECT_EQ(next(b->ui.Note[9]), b->ui.Note[0]);
    EXPECT_TRUE(b->ui.Editf[0]->acceptRichText());
    EXPECT_FALSE(b->ui.Editf[1]->acceptRichText());
    EXPECT_EQ(b->ui.pu[9]->text(), "(19)");
    for (int k = 0; k < 10; ++k)
        EXPECT_FALSE(b->ui.Editf[k]->isHidden());
    // Cancelled dialogs: the file goes beside the program.
    QTest::keyClicks(b->ui.Note[0], "3");
    d.folder(QString());
    ASSERT_TRUE(b->sichern());
    EXPECT_TRUE(QFileInfo::exists(path("Meier_Anna")));
    saveShot(b->grab(), "classtests/Bewertung-10.png");
}

class BewertungSaveFaults : public BewertungTest, public WriteFaultParam {};
TEST_P(BewertungSaveFaults, KeepTheOldTextAndSaySo)
{
    ASSERT_EQ(loadCourse({ "Meier, Anna" }), 1);
    QDir().mkpath(texte());
    Bewertung* b = nullptr;
    {
        ScriptedDialogs d;
        d.folder(texte());
        b = Bewertung::instance();
    }
    expectWriteFault(texte() + "/Meier_Anna",
        [&](ScriptedDialogs& d) {
            // The old file came after the window found none: the save asks first.
            if (QFileInfo(texte() + "/Meier_Anna").isFile())
                d.message("wurde geändert, seit dieses Fenster sie gelesen hat", "Ersetzen");
            b->loescheText();
            b->file.clear();
            b->ui.Note[0]->setText("9");
            ASSERT_FALSE(b->sicher()); // the typed grade is unsaved
            EXPECT_FALSE(b->sichern());
            EXPECT_FALSE(b->sicher());
        },
        "Der Bewertungstext konnte nicht gesichert werden. Die bisherige Datei ist unverändert.");
}
ZEL_WRITE_FAULTS(BewertungSaveFaults);

// A file read and saved again keeps its comments as they were, no-break spaces too (from a
// UTF-8 file and from a Latin 1 one); a line break typed into a comment is saved as "&".
TEST_F(BewertungTest, ReadAndSavedCommentsKeepTheirCharacters)
{
    ASSERT_EQ(loadCourse({ "Meier, Anna" }), 1);
    QDir().mkpath(texte());
    const struct {
        QByteArray file;
        QString comment;
        bool latin1;
    } cases[] = {
        { "gut\xC2\xA0gemacht\n3\n", QString::fromUtf8("gut\u00A0gemacht"), false },
        { "sch\xF6n\xA0und 2\xA0" "Fehler\n3\n", QString::fromUtf8("sch\u00F6n\u00A0und 2\u00A0Fehler"), true },
    };
    for (const auto& c : cases) {
        writeFile("Texte/Meier_Anna", c.file);
        delete Bewertung::existing();
        ScriptedDialogs d;
        d.folder(texte());
        if (c.latin1)
            d.message("nicht in UTF-8 geschrieben");
        Bewertung* b = Bewertung::instance();
        EXPECT_EQ(b->kommentar(0), c.comment);
        // an edit that leaves the text as read: the save writes it back
        b->ui.Note[0]->clear();
        b->ui.Note[0]->setText("3");
        ASSERT_FALSE(b->sicher());
        ASSERT_TRUE(b->sichern());
        const Bewertungstext::Inhalt saved
            = Bewertungstext::read(FileIO::readBytes(texte() + "/Meier_Anna"));
        EXPECT_EQ(saved.kommentar[0], c.comment);
        EXPECT_EQ(saved.punkte[0], "3");
    }
    Bewertung* b = Bewertung::existing();
    b->ui.Editf[1]->setPlainText("a\nb\u2029c\u2028d");
    ASSERT_FALSE(b->sicher());
    ASSERT_TRUE(b->sichern());
    EXPECT_EQ(Bewertungstext::read(FileIO::readBytes(texte() + "/Meier_Anna")).kommentar[1],
        "a&b&c&d");
}

// Each row's assessment text is found by the row's own student, whatever course another
// window loaded since; a text that is not UTF-8 is read as Windows Latin 1 and said so once.
TEST_F(BewertungTest, ImportFindsEachRowsFileByItsOwnStudent)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a", "Berg, Jan;8a" }));
    QDir().mkpath(texte());
    writeFile("Texte/Adam_Eva", "gut\n1\n");
    writeFile("Texte/Berg_Jan", "sch\xF6n\n9\n"); // Latin 1
    ASSERT_TRUE(gm::LeseDaten("UTF-8",
        writeCourse({ "Berg, Jan;8a", "Adam, Eva;8a" }, "081-K Deu 1 (Xy).txt",
            "StS;1;Klasse 8;K;2;Deutsch 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;")));
    w->ui.pz[0]->setText("10");
    ScriptedDialogs d;
    d.folder(texte(), "Wählen Sie den Ordner für die Bewertungstexte");
    d.message("nicht in UTF-8 geschrieben");
    w->PushButton2_Action();
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 0), "Adam, Eva");
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), "1");
    EXPECT_EQ(w->ui.ListBox1->Cell(1, 1), "9");
}

// An assessment text in Windows Latin 1 names the line first so read, opened in its window
// (which writes it back) and taken into a class test (which writes nothing to it).
TEST_F(BewertungTest, ATextNotInUtf8NamesItsLineAndWhetherItIsSaved)
{
    const QString latin = QString::fromUtf8("Die Datei \"Berg_Jan\" ist nicht in UTF-8 geschrieben. "
                                            "Sie wurde als Windows Latin 1 gelesen");
    const QString line = QString::fromUtf8(" Betroffen: Zeile 1. Die erste so gelesene Zeile des "
                                           "Bewertungstexts ist Zeile 1: \"Schön\"; bitte prüfen Sie");
    const QString other = QString::fromUtf8(", ob sie stimmt. Als Mac Roman gelesen hieße Zeile 1 "
                                            "\"Schˆn\" statt \"Schön\".");
    QDir().mkpath(texte());
    writeFile("Texte/Berg_Jan", "Sch\xF6n\n9\n");
    {
        ASSERT_EQ(loadCourse({ "Berg, Jan" }), 1);
        ScriptedDialogs d;
        d.folder(texte());
        d.message("nicht in UTF-8 geschrieben");
        Bewertung::instance();
        ASSERT_EQ(d.messages().size(), 1);
        EXPECT_EQ(d.messages().first().section(" | ", 0, 0),
            latin + QString::fromUtf8("; beim nächsten Sichern wird sie in UTF-8 geschrieben.") + line
                + " vor dem Sichern" + other);
    }
    delete Bewertung::existing();
    NoteArbeit* w = openNew(courseFile({ "Berg, Jan;8a" }));
    w->ui.pz[0]->setText("10");
    ScriptedDialogs d;
    d.folder(texte(), "Wählen Sie den Ordner für die Bewertungstexte");
    d.message("nicht in UTF-8 geschrieben");
    w->PushButton2_Action();
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), "9");
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_EQ(d.messages().first().section(" | ", 0, 0), latin + "; gesichert wurde nichts." + line + other);
}

TEST(BewertungstextTest, TextsNotInUtf8)
{
    const Bewertungstext::Inhalt latin = Bewertungstext::read("M\xFC" "de\n3\n");
    EXPECT_EQ(latin.kommentar[0], QString::fromUtf8("Müde"));
    EXPECT_FALSE(latin.hinweis.isEmpty());
    EXPECT_FALSE(latin.abgelehnt);
    const Bewertungstext::Inhalt utf8 = Bewertungstext::read("M\xC3\xBC" "de\n3\n");
    EXPECT_EQ(utf8.kommentar[0], QString::fromUtf8("Müde"));
    EXPECT_TRUE(utf8.hinweis.isEmpty());
    const Bewertungstext::Inhalt wide = Bewertungstext::read(QByteArray("\xFF\xFEM\0\n\0", 6));
    EXPECT_TRUE(wide.abgelehnt);
    EXPECT_EQ(wide.zeilen, 0);
    EXPECT_FALSE(wide.hinweis.isEmpty());
}

// The hand-over gives the assessment window the class test's students, whatever course was
// loaded since; stepping stays among them.
TEST_F(BewertungTest, HandOverTakesTheStudentsOfTheTestShown)
{
    NoteArbeit* w = openCourse();
    ASSERT_TRUE(gm::LeseDaten("UTF-8",
        writeCourse({ "Other, One;9a", "Other, Two;9a", "Other, Three;9a", "Other, Four;9a", "Other, Five;9a" },
            "092-K Deu 1 (Xy).txt", "Gy;2;Klasse 9;K;0;Deutsch 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;")));
    selectRow(w, 1); // Schulz, Bo: student 3
    QDir().mkpath(texte());
    ScriptedDialogs d;
    d.message("Wollen Sie das Fenster wirklich schließen?", "Schließen");
    d.folder(texte(), "Wählen Sie den Ordner für die Bewertungstexte bzw. richten Sie ihn ein");
    QTest::mouseClick(w->ui.BewertTexte, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(Bewertung::exists());
    Bewertung* b = Bewertung::existing();
    EXPECT_EQ(b->ui.SchNam->text(), "Schulz, Bo");
    click(b->ui.rechts1);
    EXPECT_EQ(b->ui.SchNam->text(), "Zorn, Cem");
    click(b->ui.rechts1);
    EXPECT_EQ(b->ui.SchNam->text(), "Zorn, Cem") << "the last student of the test stays";
    click(b->ui.links1);
    click(b->ui.links1);
    EXPECT_EQ(b->ui.SchNam->text(), "Meier, Anna");
}

// Stepping to a student whose file brings a notice: the notice comes over that student's text,
// and the rows the file does not fill are empty, also the ones the student before had filled.
TEST_F(BewertungTest, ANoticeOfTheFileComesOverItsTextAndUnfilledRowsAreEmpty)
{
    struct Watching : ScriptedDialogs {
        Bewertung* b = nullptr;
        QStringList seen; // rows 0 and 1 of comments and points at each message
        using ScriptedDialogs::message;
        int message(const Dialogs::MessageRequest& r) override
        {
            if (b)
                seen << b->ui.Editf[0]->toPlainText() + "|" + b->ui.Note[0]->text() + "|"
                        + b->ui.Editf[1]->toPlainText() + "|" + b->ui.Note[1]->text();
            return ScriptedDialogs::message(r);
        }
    };
    ASSERT_EQ(loadCourse({ "Meier, Anna", "Schulz, Bo" }), 2);
    QDir().mkpath(texte());
    ASSERT_TRUE(FileIO::writeBytes(texte() + "/Meier_Anna", "eins\n1\nzwei\n2\n"));
    ASSERT_TRUE(FileIO::writeBytes(texte() + "/Schulz_Bo", "M\xFC" "de\n3\n")); // Latin 1
    Watching d;
    d.folder(texte());
    Bewertung* b = Bewertung::instance();
    EXPECT_EQ(b->kommentar(1), "zwei");
    d.b = b;
    d.message("");
    click(b->ui.rechts1);
    EXPECT_EQ(d.seen, QStringList({ QString::fromUtf8("Müde|3||") }));
    for (int k = 1; k < Bewertungstext::Rows; ++k) {
        EXPECT_EQ(b->kommentar(k), "") << k;
        EXPECT_EQ(b->ui.Note[k]->text(), "") << k;
    }
    EXPECT_FALSE(b->ui.Editf[1]->document()->isUndoAvailable());
    EXPECT_TRUE(b->sicher());
}

// A save over the text another program changed since the window read it names the lines it
// changed (and not the teacher's grade); the file rewritten in another form alone asks nothing.
TEST_F(BewertungTest, ASaveOverAChangedTextNamesItsLinesAndAChangeOfFormAsksNothing)
{
    ASSERT_EQ(loadCourse({ "Meier, Anna" }), 1);
    QDir().mkpath(texte());
    const struct {
        const char* name;
        QByteArray theirs;
        QStringList named;
    } cases[] = {
        { "changed", "sehr gut\n3\n",
            { "Kommentar 1: in der Datei geändert; beim Ersetzen wieder der Text, den dieses Fenster gelesen hat" } },
        { "form only", "\xEF\xBB\xBFgut\r\n3\r\n", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("Texte/Meier_Anna", "gut\n3\n");
        delete Bewertung::existing();
        ScriptedDialogs d;
        d.folder(texte());
        Bewertung* b = Bewertung::instance();
        writeFile("Texte/Meier_Anna", c.theirs);
        b->ui.Note[0]->setText("4");
        if (!c.named.isEmpty())
            d.message("wurde geändert, seit dieses Fenster sie gelesen hat", "Abbrechen");
        const int before = int(d.transcript.size());
        EXPECT_EQ(b->sichern(), c.named.isEmpty());
        const QStringList asked = d.transcript.mid(before);
        if (c.named.isEmpty()) {
            EXPECT_TRUE(asked.isEmpty()) << asked.join("\n").toStdString();
            EXPECT_EQ(Bewertungstext::read(FileIO::readBytes(texte() + "/Meier_Anna")).punkte[0], "4");
        } else {
            ASSERT_EQ(asked.size(), 1);
            for (const QString& n : c.named)
                EXPECT_TRUE(asked[0].contains(n)) << asked[0].toStdString();
            EXPECT_FALSE(asked[0].contains("\"4\"")) << asked[0].toStdString();
            EXPECT_EQ(readFile("Texte/Meier_Anna"), c.theirs);
        }
    }
}

// The quit names the window by the student's file and what is unsaved for the student;
// "Abbrechen" keeps the window as it is.
TEST_F(BewertungTest, TheQuitNamesTheStudentsFileAndTheRowsUnsaved)
{
    ASSERT_EQ(loadCourse({ "Meier, Anna", "Schulz, Bo" }), 2);
    ASSERT_TRUE(QDir().mkpath(texte()));
    writeFile("Texte/Meier_Anna", "gut\n4\n\n\n");
    Bewertung* b = nullptr;
    {
        ScriptedDialogs d;
        d.folder(texte());
        b = Bewertung::instance();
    }
    b->show();
    QTest::keyClicks(b->ui.Note[1], "5");
    b->ui.Editf[0]->setPlainText("sehr gut");
    ScriptedDialogs d;
    d.message("Wollen Sie das Fenster wirklich schließen?", "Abbrechen");
    EXPECT_FALSE(App::quit());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(d.transcript.value(0),
        QString::fromUtf8("Wollen Sie das Fenster wirklich schließen? | „Meier_Anna“: Nicht gesicherte Daten gehen "
                          "verloren.\nNicht gesichert:\nMeier, Anna: Kommentar Aufgabe 1, Punkte Aufgabe 2"));
}
