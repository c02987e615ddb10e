// The editor shows what its list holds and writes what the teacher changed: a stage the file
// name does not give comes from the header, a choice of what is shown already changes nothing,
// a name cell keeps what the fields do not show, and closing asks only when the window differs
// from what was read or last saved.
#include "KursTestUtil.h"
#include "support/CourseListText.h"
#include "support/GradeWindowTest.h"

#include "core/Cipher.h"
#include "core/CourseLoad.h"

#include <QClipboard>
#include <QDir>
#include <functional>

namespace {

const char* const kHeader = "Gy;3;Studienstufe;P1;1;Biologie ;Frau Xy;4;Mo 1/2;2;40;50;40:60;1:1;30;"
                            "Zellen;4/4;1;GyN";

} // namespace

class KursWieGelesenTest : public KursTest {
public:
    QString list(const QString& name, const QString& header, const QStringList& students)
    {
        return writeFile(name, courseListText(header, students).toUtf8());
    }
    bool load(const QString& p)
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        return gm::LeseDaten("UTF-8", p);
    }
    QString text(const QString& name) const { return QString::fromUtf8(readFile(name)); }
    QString headerOf(const QString& name) const { return text(name).section('\n', 0, 0); }
    // Saves into target, answering every message by default.
    bool save(KursDaten* w, const QString& target)
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.saveFile(target);
        return w->sichern();
    }
};

// A list whose name gives no stage (from the clipboard, or "Mathe 8a.txt") shows the stage of
// its header: choosing that stage again changes nothing, the grading fields and the level
// (shown with the stage) stay as read.
TEST_F(KursWieGelesenTest, AStageOnlyTheHeaderGivesIsShownAndNoChange)
{
    struct Case {
        const char* what;
        std::function<bool(KursWieGelesenTest*)> load;
    } cases[] = {
        { "clipboard",
            [](KursWieGelesenTest*) {
                QApplication::clipboard()->setText(
                    QString(kHeader) + "\nAdam, Ada;S3;1;2\n");
                ScriptedDialogs d;
                d.allowAnyMessage();
                return gm::LeseDatenClip();
            } },
        { "file without stage",
            [](KursWieGelesenTest* t) {
                return t->load(t->list("Mathe 8a.txt", kHeader, { "Adam, Ada;S3;1;2" }));
            } },
    };
    for (const Case& c : cases) {
        delete KursDaten::existing();
        QFile::remove(path("neu.txt"));
        ASSERT_TRUE(c.load(this)) << c.what;
        KursDaten* w = open();
        EXPECT_EQ(w->ui.KlassStuf->caption(), "Studienstufe") << c.what;
        EXPECT_TRUE(w->ui.Niveau1->isVisible()) << c.what;
        EXPECT_EQ(w->ui.Niveau1->caption(), QString::fromUtf8("1 = erhöhtes Anforderungsniveau"))
            << c.what;
        w->ui.KlassStuf->choose(10);
        EXPECT_TRUE(w->sicher()) << c.what << ": the stage shown, chosen again";
        // The teacher the name would give, which the clipboard does not bring; the subject
        // shown, chosen again.
        w->ui.Fach1->choose(18);
        w->ui.LKuerzel->setText("Xy");
        ASSERT_TRUE(save(w, path("neu.txt"))) << c.what;
        EXPECT_EQ(headerOf("neu.txt"), kHeader) << c.what;
    }
}

// A list from the clipboard brings its subject in the header's course name only: the menu shows
// the item of that name; a subject the menu does not have stands in the typed fields, as from a
// file.
TEST_F(KursWieGelesenTest, TheSubjectOfAClipboardListIsShown)
{
    const struct {
        const char* kursname;
        const char* fach1;
        const char* fach2;
    } cases[] = {
        { "Biologie ", "Bio: Biologie", "" },
        { "mathematik 3", "Mat: Mathematik", "" },
        { "Astronomie 2", "", "Astronomie" },
    };
    for (const auto& c : cases) {
        delete KursDaten::existing();
        QString header = kHeader;
        header.replace("Biologie ", QString::fromUtf8(c.kursname));
        QApplication::clipboard()->setText(header + "\nAdam, Ada;S3;1;2\n");
        {
            ScriptedDialogs d;
            d.allowAnyMessage();
            ASSERT_TRUE(gm::LeseDatenClip()) << c.kursname;
        }
        KursDaten* w = open();
        EXPECT_EQ(w->ui.Fach1->caption(), QString::fromUtf8(c.fach1)) << c.kursname;
        EXPECT_EQ(w->ui.Fach2->text(), QString::fromUtf8(c.fach2)) << c.kursname;
        EXPECT_TRUE(w->sicher()) << c.kursname;
        if (*c.fach1) {
            // Saved with the teacher the clipboard does not bring: the header as read.
            QFile::remove(path("neu.txt"));
            w->ui.LKuerzel->setText("Xy");
            ASSERT_TRUE(save(w, path("neu.txt"))) << c.kursname;
            EXPECT_EQ(headerOf("neu.txt"), header) << c.kursname;
        }
    }
}

// A stage chosen that is header field 3 as read is no change, also where the menu showed
// another (the name's): field 3 and the grading stay; the level follows its own control.
TEST_F(KursWieGelesenTest, AStageEqualToTheHeadersIsNoChange)
{
    const QString p = list("S3-P1 Bio (Xy).txt",
        "Gy;2;Klasse 8;K;0;Biologie ;Frau Xy;4;Mo 1/2;2;40;50;40:60;1:1;30;Zellen;4/4;1;GyN",
        { "Adam, Ada;8a;1;2" });
    ASSERT_TRUE(load(p));
    KursDaten* w = open();
    EXPECT_EQ(w->ui.KlassStuf->caption(), "Studienstufe"); // the name's stage
    w->ui.KlassStuf->choose(4); // 8, as the header holds
    ASSERT_TRUE(save(w, path("neu.txt")));
    EXPECT_EQ(headerOf("neu.txt"),
        "Gy;2;Klasse 8;K;0;Biologie ;Frau Xy;4;Mo 1/2;2;40;50;40:60;1:1;30;Zellen;4/4;1;GyN");
}

// A stage choice runs the level-menu rule of the school form; choosing what a menu shows
// already runs nothing.
TEST_F(KursWieGelesenTest, TheLevelMenuFollowsAStageChoice)
{
    setStudents({ "A, B;5a" });
    gm::Schulform = "StS";
    gm::StufeKurz = "05";
    gm::KursNiveau = 3;
    KursDaten* w = open();
    ASSERT_TRUE(w->ui.Niveau1->isVisible()); // the filling shows it at "StS" for every class
    w->ui.schulf->choose(2); // "StS" again
    w->ui.KlassStuf->choose(1); // "5" again
    EXPECT_TRUE(w->ui.Niveau1->isVisible());
    EXPECT_TRUE(w->sicher());
    struct Step {
        int stufe;
        bool shown;
    } steps[] = { { 4, true }, { 8, false }, { 6, true }, { 10, true }, { 2, false } };
    for (const Step& s : steps) {
        w->ui.KlassStuf->choose(s.stufe);
        EXPECT_EQ(w->ui.Niveau1->isVisible(), s.shown) << s.stufe;
        EXPECT_EQ(w->ui.st[13]->isVisible(), s.shown) << s.stufe;
    }
}

// A name cell with an addition keeps it while the name fields stay untouched: a changed class
// writes the class alone anew; a name without a comma stays without one.
TEST_F(KursWieGelesenTest, ANameCellKeepsWhatTheFieldsDoNotShow)
{
    const QString p = list("082-K Mat 1 (Xy).txt",
        "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;",
        { "Berg, Anna (Gast);8b (Xy);3", "Cem;8b;4" });
    ASSERT_TRUE(load(p));
    KursDaten* w = open();
    EXPECT_EQ(w->ui.vornam[0]->text(), "Anna");
    w->ui.kls[0]->setText("8c");
    w->ui.tut[1]->setText("Ab");
    ASSERT_TRUE(save(w, p));
    const QStringList lines = text("082-K Mat 1 (Xy).txt").split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[1], "Berg, Anna (Gast);8c (Xy);3");
    EXPECT_EQ(lines[2], "Cem;8b (Ab);4");
}

// A corrected surname or first name keeps the addition the fields do not show; a row whose
// student's cells go along with the old name goes without it.
TEST_F(KursWieGelesenTest, ACorrectedNameKeepsItsAddition)
{
    const QString p = list("082-K Mat 1 (Xy).txt",
        "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;",
        { "Berg, Anna (Gast);8b (Xy)", "Kaya,Deniz (Austausch);8b", "Ott, Ida (Gast);8b;2" });
    ASSERT_TRUE(load(p));
    KursDaten* w = open();
    w->ui.vornam[0]->setText("Anne");
    w->ui.nam[1]->setText("Kaja");
    w->ui.nam[2]->setText("Uhl");
    w->ui.vornam[2]->setText("Eva");
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.message("\"Ott, Ida (Gast)\" ist jetzt \"Uhl, Eva\"", "Noten löschen");
        d.saveFile(p);
        ASSERT_TRUE(w->sichern()) << qPrintable(d.transcript.join(" / "));
    }
    const QStringList lines = text("082-K Mat 1 (Xy).txt").split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[1].section(';', 0, 1), "Berg, Anne (Gast);8b (Xy)");
    EXPECT_EQ(lines[2].section(';', 0, 1), "Kaja, Deniz (Austausch);8b");
    EXPECT_EQ(lines[3].section(';', 0, 2), "Uhl, Eva;8b;");
}

// A changed day of the timetable is written anew (five lessons and more too); the other day and
// the entries the window does not show stay as the header holds them.
TEST_F(KursWieGelesenTest, TheTimetableKeepsWhatWasNotChanged)
{
    struct Case {
        QString read;
        std::function<void(KursDaten*)> edit;
        QString written;
    };
    const QVector<Case> cases = {
        { "Mo 3/4,Do 5", [](KursDaten* w) { w->ui.Stund2->setText("2"); }, "Mo 3/4,Do 1/2" },
        { "Di 1/2", [](KursDaten* w) { w->ui.Stund1->setText("1"); }, "Di 1" },
        { "Mo 5-6,Do 1/2,Fr 3", [](KursDaten* w) { w->ui.Tag1Menu->choose(1); /* "Di" */ },
            "Di 1/2,Do 1/2,Fr 3" },
        // five lessons and more as lessons, as the absence window writes them
        { "Mo 1/2,Do 1", [](KursDaten* w) { w->ui.Stund1->setText("6"); }, "Mo 1-6,Do 1" },
    };
    for (const Case& c : cases) {
        delete KursDaten::existing();
        const QString p = list("082-K Mat 1 (Xy).txt",
            "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;" + c.read + ";0;;;;;;;;;", { "Berg, Anna;8b" });
        ASSERT_TRUE(load(p));
        KursDaten* w = open();
        c.edit(w);
        ASSERT_TRUE(save(w, p)) << qPrintable(c.read);
        EXPECT_EQ(headerOf("082-K Mat 1 (Xy).txt").section(';', 8, 8), c.written) << qPrintable(c.read);
    }
}

// A field the save does not read leaves nothing unsaved: a number typed beside the number chosen
// ("oder:"), a subject and its short name typed beside the subject chosen.
TEST_F(KursWieGelesenTest, AFieldTheSaveDoesNotReadLeavesNothingUnsaved)
{
    const QString p = list("082-K Mat 1 (Xy).txt",
        "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;", { "Berg, Anna;8b" });
    ASSERT_TRUE(load(p));
    KursDaten* w = open();
    ASSERT_EQ(w->ui.Kursnr1->caption(), "1");
    ASSERT_TRUE(w->ui.Fach1->caption().startsWith("Mat"));
    for (QLineEdit* e : { w->ui.Kursnr2, w->ui.Fach2, w->ui.Fach2kurz }) {
        QTest::keyClicks(e, "7");
        EXPECT_TRUE(w->sicher()) << e->objectName().toStdString();
    }
    // with no subject chosen the typed one is the course's
    w->ui.Fach1->choose(0);
    EXPECT_FALSE(w->sicher());
}

// Closing asks only when the window differs from what was read or last saved: a letter typed
// and deleted, or a menu item chosen again, leaves nothing unsaved.
TEST_F(KursWieGelesenTest, NothingIsUnsavedThatEqualsWhatWasRead)
{
    const QString p = list("082-K Mat 1 (Xy).txt",
        "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;", { "Berg, Anna;8b" });
    ASSERT_TRUE(load(p));
    KursDaten* w = open();
    struct Case {
        const char* what;
        std::function<void()> edit;
        std::function<void()> back;
    } cases[] = {
        { "surname", [&] { QTest::keyClicks(w->ui.nam[0], "x"); },
            [&] { QTest::keyClick(w->ui.nam[0], Qt::Key_Backspace); } },
        { "new row", [&] { QTest::keyClicks(w->ui.nam[3], "N"); },
            [&] { QTest::keyClick(w->ui.nam[3], Qt::Key_Backspace); } },
        { "teacher", [&] { QTest::keyClicks(w->ui.LName, "x"); },
            [&] { QTest::keyClick(w->ui.LName, Qt::Key_Backspace); } },
        { "subject", [&] { w->ui.Fach1->choose(1); }, [&] { w->ui.Fach1->choose(2); } },
        { "half-year", [&] { w->ui.Hj->choose(1); }, [&] { w->ui.Hj->choose(2); } },
    };
    for (const Case& c : cases) {
        c.edit();
        EXPECT_FALSE(w->sicher()) << c.what;
        c.back();
        EXPECT_TRUE(w->sicher()) << c.what;
    }
    w->ui.Kursart1->choose(1); // "Klassenkurs", as shown
    EXPECT_TRUE(w->sicher());
    // After a save the saved state is what counts.
    w->ui.kls[0]->setText("8c");
    ASSERT_TRUE(save(w, p));
    EXPECT_TRUE(w->sicher());
    w->ui.kls[0]->setText("8b");
    EXPECT_FALSE(w->sicher());
    w->ui.kls[0]->setText("8c");
    EXPECT_TRUE(w->sicher());
    w->close(); // no question
    EXPECT_FALSE(w->isVisible());
}

// Reopened on a list that holds no lessons beside its days and level 0 (its name says P1), the
// editor shows no lessons and no level; untouched, both are written as read.
TEST_F(KursWieGelesenTest, LessonsAndLevelAreShownAsTheFileHoldsThem)
{
    const QString header = "Gy;1;Studienstufe;P1;0;Biologie ;Frau Xy;4;Mo ,Mo ;0;;;;;;;;;GyN";
    const QString p = list("S1-P1 Bio (Xy).txt", header, { "Adam, Ada;S1" });
    ASSERT_TRUE(load(p));
    KursDaten* w = open();
    EXPECT_EQ(w->ui.Tag1Menu->caption(), "Mo");
    EXPECT_EQ(w->ui.Stund1->text(), "");
    EXPECT_EQ(w->ui.Tag2Menu->caption(), "Mo");
    EXPECT_EQ(w->ui.Stund2->text(), "");
    EXPECT_EQ(w->ui.Niveau1->caption(), "");
    w->ui.nam[0]->setText("Abel");
    ASSERT_TRUE(save(w, p));
    EXPECT_EQ(headerOf("S1-P1 Bio (Xy).txt"), header);
}

// A comma in a surname splits "Surname, First name" into the two fields, typed or pasted; a
// surname alone before the comma keeps the first name the row holds.
TEST_F(KursWieGelesenTest, ACommaInTheSurnameGoesOnIntoTheFirstName)
{
    KursDaten* w = open();
    QApplication::clipboard()->setText("Meier, Anna");
    w->ui.nam[0]->setFocus();
    w->ui.nam[0]->paste();
    EXPECT_EQ(w->ui.nam[0]->text(), "Meier");
    EXPECT_EQ(w->ui.vornam[0]->text(), "Anna");

    w->ui.vornam[1]->setText("Jan");
    w->ui.nam[1]->setFocus();
    QTest::keyClicks(w->ui.nam[1], "Berg,");
    EXPECT_EQ(w->ui.nam[1]->text(), "Berg");
    EXPECT_EQ(w->ui.vornam[1]->text(), "Jan");
    EXPECT_EQ(QApplication::focusWidget(), w->ui.vornam[1]) << "typing goes on in the first name";
}

// The list dialogs start in the folder of their kind of list: the import in the list folder of
// the current course's kind (not the folder above it), the first save of a new course in the
// folder of the stage it names.
TEST_F(KursWieGelesenTest, DialogsStartInTheFolderOfTheirKindOfList)
{
    QDir(dir()).mkpath("SEK I");
    QDir(dir()).mkpath("Oberstufe");
    gm::PfadNoten = QDir::toNativeSeparators(path("SEK I"));
    gm::PfadNotenSEKII = QDir::toNativeSeparators(path("Oberstufe"));
    const QString sek1 = list("SEK I/082-K Mat 1 (Xy).txt",
        "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;", { "Berg, Anna;8b" });
    ASSERT_TRUE(load(sek1));
    KursDaten* w = open();
    {
        FolderDialogs d;
        d.openFile("", "Wählen Sie eine Kursliste");
        w->Import1_Action();
        EXPECT_EQ(d.folders, QStringList({ path("SEK I") }));
    }
    delete KursDaten::existing();
    gm::KursAusKursliste = false; // the editor opens empty: a new course
    w = open();
    struct Case {
        int stufe;
        const char* folder;
    } cases[] = { { 10, "Oberstufe" }, { 3, "SEK I" } };
    for (const Case& c : cases) {
        w->ui.KlassStuf->choose(c.stufe);
        w->ui.Hj->choose(1);
        w->ui.Fach1->choose(2);
        w->ui.nam[0]->setText("Neu");
        FolderDialogs d;
        d.saveFile("");
        EXPECT_FALSE(w->sichern());
        EXPECT_EQ(d.folders, QStringList({ path(c.folder) })) << c.stufe;
    }
}

// A list of the upper school made over a SEK I list is saved first in the upper school's
// folder; another stage of the same kind stays beside the list it came from.
TEST_F(KursWieGelesenTest, AListOfTheOtherKindIsSavedInItsFolder)
{
    QDir(dir()).mkpath("SEK I");
    QDir(dir()).mkpath("Oberstufe");
    gm::PfadNoten = QDir::toNativeSeparators(path("SEK I"));
    gm::PfadNotenSEKII = QDir::toNativeSeparators(path("Oberstufe"));
    struct Case {
        int stufe;
        const char* folder;
    } cases[] = { { 10, "Oberstufe" }, { 5, "SEK I" } };
    for (const Case& c : cases) {
        delete KursDaten::existing();
        const QString sek1 = list("SEK I/082-K Mat 1 (Xy).txt",
            "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;", { "Berg, Anna;8b" });
        ASSERT_TRUE(load(sek1));
        KursDaten* w = open();
        w->ui.KlassStuf->choose(c.stufe);
        FolderDialogs d;
        d.saveFile("");
        EXPECT_FALSE(w->sichern());
        EXPECT_EQ(d.folders, QStringList({ path(c.folder) })) << c.stufe;
    }
}

// A list whose name gives no stage, saved with another half-year: field 3 is the stage shown
// (in the short form with the new half-year), so the list reads back of its stage.
TEST_F(KursWieGelesenTest, ANewHalfYearKeepsTheStageOnlyTheHeaderGives)
{
    struct Case {
        const char* what;
        const char* field3; // as read
        int hj;
        const char* written; // field 3 written
        const char* shown; // the stage the editor shows, read again
    } cases[] = {
        { "file, long form", "Klasse 8", 2, "Klasse 8", "8" },
        { "clipboard, long form", "Klasse 8", 2, "Klasse 8", "8" },
        { "file, 081", "081", 2, "082", "8" },
        { "clipboard, S3", "S3", 4, "S4", "Studienstufe" },
        { "file, Studienstufe", "Studienstufe", 4, "Studienstufe", "Studienstufe" },
    };
    for (const Case& c : cases) {
        delete KursDaten::existing();
        QFile::remove(path("neu.txt"));
        QString header = "StS;1;Klasse 8;K;3;Mathematik ;Herr Xy;4;Mo 1/2;2;40;50;40:60;1:1;30;Zahlen;4/4;1;HH";
        header.replace("Klasse 8", QString::fromUtf8(c.field3));
        if (QString(c.what).startsWith("clipboard")) {
            QApplication::clipboard()->setText(header + "\nAdam, Ada;8a;E2;E3\n");
            ScriptedDialogs d;
            d.allowAnyMessage();
            ASSERT_TRUE(gm::LeseDatenClip()) << c.what;
        } else {
            ASSERT_TRUE(load(list("Mathe 8a.txt", header, { "Adam, Ada;8a;E2;E3" }))) << c.what;
        }
        KursDaten* w = open();
        w->ui.Hj->choose(c.hj);
        w->ui.Fach1->choose(2); // "Mat: Mathematik"
        w->ui.LKuerzel->setText("Xy");
        ASSERT_TRUE(save(w, path("neu.txt"))) << c.what;
        QStringList want = header.split(';');
        want[1] = QString::number(c.hj);
        want[2] = QString::fromUtf8(c.written);
        EXPECT_EQ(headerOf("neu.txt"), want.join(';')) << c.what;
        delete KursDaten::existing();
        ASSERT_TRUE(load(path("neu.txt"))) << c.what;
        EXPECT_EQ(open()->ui.KlassStuf->caption(), c.shown) << c.what;
    }
}

// A stage given where the window showed none keeps the header's grading without a word; a
// stage changed (a correction 7 -> 8) asks, naming the fields it would empty: "Leeren" empties
// them, "Behalten" keeps them, "Abbrechen" writes nothing. The students keep their grades.
TEST_F(KursWieGelesenTest, AnotherStageAsksBeforeTheGradingGoes)
{
    const QString grading = "2;40;50;40:60;1:1;30;Zahlen;4/4;1";
    struct Case {
        const char* what;
        const char* field3;
        const char* answer; // "" no question
        const char* fields10to18; // written; "" nothing written
    } cases[] = {
        { "none before", "Klasse ", "", "2;40;50;40:60;1:1;30;Zahlen;4/4;1" },
        { "7 -> 8, emptied", "Klasse 7", "Leeren", "0;;;;;;;;" },
        { "7 -> 8, kept", "Klasse 7", "Behalten", "2;40;50;40:60;1:1;30;Zahlen;4/4;1" },
        { "7 -> 8, cancelled", "Klasse 7", "Abbrechen", "" },
    };
    for (const Case& c : cases) {
        delete KursDaten::existing();
        QFile::remove(path("neu.txt"));
        const QString header = QString("StS;1;%1;K;3;Mathematik ;Herr Xy;4;Mo 1/2;%2;HH")
                                   .arg(QString::fromUtf8(c.field3), grading);
        ASSERT_TRUE(load(list("Mathe 8a.txt", header, { "Adam, Ada;8a;E2;E3" }))) << c.what;
        KursDaten* w = open();
        w->ui.KlassStuf->choose(4); // 8
        w->ui.Fach1->choose(2);
        w->ui.LKuerzel->setText("Xy");
        ScriptedDialogs d;
        if (*c.answer)
            d.message("andere Stufe", QString::fromUtf8(c.answer));
        if (QString(c.answer) != "Abbrechen")
            d.saveFile(path("neu.txt"));
        EXPECT_EQ(w->sichern(), QString(c.answer) != "Abbrechen") << c.what;
        if (*c.answer) {
            const QString said = d.transcript.join('\n');
            EXPECT_TRUE(said.contains(QString::fromUtf8("Feld 11, Gewichtung der Arbeiten im 1. Halbjahr: \"40\"")))
                << c.what << qPrintable(said);
            EXPECT_TRUE(said.contains(QString::fromUtf8("Feld 16, Thema: \"Zahlen\""))) << c.what;
        }
        if (!*c.fields10to18) {
            EXPECT_FALSE(QFile::exists(path("neu.txt"))) << c.what;
            continue;
        }
        const QStringList lines = text("neu.txt").split('\n');
        const QStringList h = lines.value(0).split(';');
        EXPECT_EQ(h.value(2), "Klasse 8") << c.what;
        EXPECT_EQ(h.mid(9, 9).join(';'), QString::fromUtf8(c.fields10to18)) << c.what;
        EXPECT_EQ(lines.value(1), "Adam, Ada;8a;E2;E3") << c.what;
    }
}

// A school form given where the list named none is no other school form: the grading stays without
// a word. One changed asks, and the question's default answer keeps the grading.
TEST_F(KursWieGelesenTest, ASchoolFormGivenWhereNoneWasKeepsTheGrading)
{
    const QString grading = "2;40;50;40:60;1:1;30;Zahlen;4/4;1";
    struct Case {
        const char* what;
        const char* schulform; // as read
        bool asked;
    } cases[] = {
        { "none before", "", false },
        { "StS -> Gy, the default answer", "StS", true },
    };
    for (const Case& c : cases) {
        delete KursDaten::existing();
        QFile::remove(path("neu.txt"));
        const QString header = QString("%1;1;Klasse 8;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;%2;GyN")
                                   .arg(QString::fromUtf8(c.schulform), grading);
        ASSERT_TRUE(load(list("Mathe 8a.txt", header, { "Adam, Ada;8a;2;3" }))) << c.what;
        KursDaten* w = open();
        w->ui.schulf->choose(1); // "Gy"
        ASSERT_EQ(w->ui.schulf->caption(), "Gy");
        w->ui.Fach1->choose(2);
        w->ui.LKuerzel->setText("Xy");
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.saveFile(path("neu.txt"));
        EXPECT_TRUE(w->sichern()) << c.what;
        EXPECT_EQ(d.transcript.join('\n').contains("andere Schulform"), c.asked)
            << c.what << qPrintable(d.transcript.join('\n'));
        const QStringList h = text("neu.txt").split('\n').value(0).split(';');
        EXPECT_EQ(h.value(0), "Gy") << c.what;
        EXPECT_EQ(h.mid(9, 9).join(';'), grading) << c.what;
    }
}

// A class cell with text after the tutor's ")" keeps it when class or tutor is edited.
TEST_F(KursWieGelesenTest, AClassCellKeepsWhatFollowsTheTutor)
{
    const QString p = list("092-K Deu 1 (Xy).txt",
        "Gy;2;Klasse 9;K;0;Deutsch 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;",
        { QString::fromUtf8("Berg, Bo;9a (Xy) Förder;3"), "Cem, Can;9a (Xy)(Zz);4",
            "Dahl, Dan;9a (Xy)(Zz);5" });
    ASSERT_TRUE(load(p));
    KursDaten* w = open();
    EXPECT_EQ(w->ui.tut[0]->text(), "Xy");
    w->ui.kls[0]->setText("9b");
    w->ui.tut[1]->setText("Ab");
    w->ui.tut[2]->clear();
    ASSERT_TRUE(save(w, p));
    const QStringList lines = text("092-K Deu 1 (Xy).txt").split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[1], QString::fromUtf8("Berg, Bo;9b (Xy) Förder;3"));
    EXPECT_EQ(lines[2], "Cem, Can;9a (Ab)(Zz);4");
    EXPECT_EQ(lines[3], "Dahl, Dan;9a ()(Zz);5");
}

// A last student with fewer fields than the one before is no cut-off list when its line ended:
// also in the enciphered form, which keeps no final line end. An untouched save writes the short
// line as read.
TEST_F(KursWieGelesenTest, AShortLastLineThatEndedIsWrittenAsRead)
{
    const QString header = "Gy;1;Klasse 9;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;;;;40:60;;;;;-1;HH";
    const QString students = "Adam, Eva;9a;2;3;4;;;;;;;;2\nCem, Can;9a\n";
    struct Case {
        const char* name;
        bool finalLineEnd; // in the text enciphered
    } cases[] = { { "091-K Mat 1 (Xy).bin", true }, { "091-K Mat 1 (Xy).bin", false },
        { "091-K Mat 1 (Xy).txt", true } };
    for (const Case& c : cases) {
        const char* name = c.name;
        delete KursDaten::existing();
        QFile::remove(path("neu.txt"));
        const QString p = path(name);
        const QString whole = header + "\n" + (c.finalLineEnd ? students : students.chopped(1));
        ASSERT_NE(whole.toUtf8().size() % 8, 0); // the cipher pads it
        if (p.endsWith(".bin"))
            ASSERT_TRUE(gm::verschluesseln(whole, p));
        else
            writeFile(name, whole.toUtf8());
        {
            ScriptedDialogs d; // no message: the list is whole
            ASSERT_TRUE(gm::LeseDaten("UTF-8", p)) << name;
            EXPECT_TRUE(d.transcript.isEmpty()) << name << qPrintable(d.transcript.join('\n'));
        }
        EXPECT_FALSE(gm::ListeUnvollstaendig) << name;
        KursDaten* w = open();
        ASSERT_TRUE(save(w, path("neu.txt"))) << name;
        EXPECT_EQ(text("neu.txt"), header + "\n" + students) << name;
    }
}

// Two spreadsheet cells pasted into a surname split at the tab as at a comma; more cells, or a
// tab into another row field, are refused with the paste message.
TEST_F(KursWieGelesenTest, ATabPastedIntoARowIsNoPartOfAName)
{
    KursDaten* w = open();
    const auto paste = [](QLineEdit* e, const QString& text) {
        QApplication::clipboard()->setText(text);
        e->setFocus();
        e->paste();
        QApplication::processEvents();
    };
    paste(w->ui.nam[0], "Meier\tAnna");
    EXPECT_EQ(w->ui.nam[0]->text(), "Meier");
    EXPECT_EQ(w->ui.vornam[0]->text(), "Anna");
    {
        ScriptedDialogs d;
        d.message("Tabulator");
        paste(w->ui.nam[1], "Ott\tIda\t8a");
        EXPECT_EQ(w->ui.nam[1]->text(), "");
        EXPECT_EQ(w->ui.vornam[1]->text(), "");
    }
    for (QLineEdit* e : { w->ui.vornam[2], w->ui.kls[2], w->ui.tut[2] }) {
        ScriptedDialogs d;
        d.message("ein Tabulator");
        paste(e, "a\tb");
        QApplication::processEvents();
        EXPECT_EQ(e->text(), "") << qPrintable(e->objectName());
    }
}

// The half-year check takes the stage shown, also where only the header gives it.
TEST_F(KursWieGelesenTest, AClassStageOnlyTheHeaderGivesHasTwoHalfYears)
{
    const QString header = "StS;1;Klasse 8;K;3;Mathematik ;Herr Xy;4;Mo 1/2;2;40;50;40:60;1:1;30;Zahlen;4/4;1;HH";
    const QString p = list("Mathe 8a.txt", header, { "Adam, Ada;8a;E2;E3" });
    ASSERT_TRUE(load(p));
    KursDaten* w = open();
    w->ui.Hj->choose(3);
    w->ui.Fach1->choose(2);
    ScriptedDialogs d;
    d.message("Halbjahr falsch.");
    EXPECT_FALSE(w->sichern());
    EXPECT_EQ(headerOf("Mathe 8a.txt"), header);
}
