/*
 * Checks how the editor fills its controls from the program-wide course when it opens, and what a
 * save writes from them. The tests set the gm fields directly or read a list, then call open(),
 * because the filling happens at opening. Loops over several courses therefore delete the existing
 * window before each round; otherwise the old controls would remain.
 */
#include "KursTestUtil.h"
#include "core/CourseLoad.h"

class KursOeffnenTest : public KursTest {};

TEST_F(KursOeffnenTest, EmptyCourseOpensEmpty)
{
    KursDaten* w = open();
    EXPECT_TRUE(w->sicher());
    for (int r = 0; r < 40; ++r)
        EXPECT_TRUE(w->ui.nam[r]->text().isEmpty());
    // With no course the level menu is visible, whereas a filled window shows or hides it by stage
    // and school form.
    EXPECT_TRUE(w->ui.Niveau1->isVisible());
    EXPECT_TRUE(w->ui.st[13]->isVisible());
    EXPECT_TRUE(w->ui.Stund1->text().isEmpty());
    EXPECT_EQ(w->ui.Tag1Menu->caption(), "Mo"); // not filled without a course
}

TEST_F(KursOeffnenTest, CourseFieldsFillTheControls)
{
    // The first eight members go into the gm fields, the others are what the controls have to show
    // for them.
    struct Case {
        const char* stufe;
        const char* form;
        int sem;
        const char* kuA;
        int niveau;
        const char* nr;
        const char* fachkurz;
        const char* fachnam;
        // expected
        const char* klass;
        const char* hj;
        // P3 and K3 belong to the combined items "P1/2" and "K1/2", and K is spelled out as
        // "Klassenkurs". A kind without an item, such as WP9, is shown as it stands.
        const char* kind;
        // A number the menu offers is chosen there without its leading zero, so "03" becomes "3".
        // Others, such as "13", "2a" or "0", go into the typed field Kursnr2.
        const char* nr1;
        const char* nr2;
        // Where two items share a short name, the full name decides: "Ges" with "Gesellschaft"
        // finds that item, and "Ges" with "Anderes" ends at "Ges: Geschichte". A short name
        // without an item, like "Xyz", goes into the typed fields.
        const char* fach1;
        const char* fach2kurz;
        bool level;
    } cases[] = {
        {"07", "Gy", 1, "WP2", 0, "3", "Mat", "Mathematik", "7", "1", "WP2", "3", "", "Mat: Mathematik", "", false},
        {"S", "Gy", 3, "P3", 1, "03", "Bio", "Biologie", "Studienstufe", "3", "P1/2", "3", "", "Bio: Biologie", "", true},
        {"05", "StS", 2, "K3", 3, "13", "Ges", "Geschichte", "5", "2", "K1/2", "", "13", "Ges: Geschichte", "", true},
        {"VS", "Gy", 2, "K", 0, "2a", "Ges", "Gesellschaft", "Vorstufe", "2", "Klassenkurs", "", "2a", "Ges: Gesellschaft", "", false},
        // a list whose header gives half-year 0 is read as half-year 1
        {"11", "AGy", 0, "", 0, "", "Xyz", "Sonderfach", "", "1", "", "", "", "", "Xyz", false},
        {"10", "Gy", 2, "WP9", 2, "0", "Ges", "Anderes", "10", "2", "WP9", "", "0", "Ges: Geschichte", "", false},
    };
    for (const Case& c : cases) {
        delete KursDaten::existing();
        // One student is enough to make this a course; without any, the controls would not be
        // filled.
        setStudents({"A, B;7a"});
        gm::StufeKurz = c.stufe;
        gm::Schulform = c.form;
        gm::sem = c.sem;
        gm::KuA = c.kuA;
        gm::KursNiveau = c.niveau;
        gm::KursNr = c.nr;
        gm::Fachkurz = c.fachkurz;
        gm::Fachnam = c.fachnam;
        gm::WoSt = 0;
        gm::StuPlan = "Mo 1/2,Do 1";
        KursDaten* w = open();
        const std::string at = std::string(c.stufe) + "/" + c.kuA;
        EXPECT_EQ(w->ui.KlassStuf->caption(), c.klass) << at;
        EXPECT_EQ(w->ui.Hj->caption(), c.hj) << at;
        EXPECT_EQ(w->ui.Kursart1->caption(), c.kind) << at;
        EXPECT_EQ(w->ui.Kursnr1->caption(), c.nr1) << at;
        EXPECT_EQ(w->ui.Kursnr2->text(), c.nr2) << at;
        EXPECT_EQ(w->ui.Fach1->caption(), c.fach1) << at;
        EXPECT_EQ(w->ui.Fach2kurz->text(), c.fach2kurz) << at;
        // The typed subject name appears only together with its typed short name; a subject found
        // in the menu leaves both fields empty.
        EXPECT_EQ(
            w->ui.Fach2->text(), QString(c.fach2kurz).isEmpty() ? QString() : QString(c.fachnam));
        EXPECT_EQ(w->ui.schulf->caption(), c.form);
        EXPECT_EQ(w->ui.Niveau1->isVisible(), c.level) << at;
        EXPECT_EQ(w->ui.st[13]->isVisible(), c.level) << at;
        EXPECT_EQ(w->ui.Wostu->text(), "0");
        // Filling the controls must not count as a change by the user.
        EXPECT_TRUE(w->sicher());
    }
}

TEST_F(KursOeffnenTest, LevelItemsAndTimetable)
{
    setStudents({"A, B;7a"});
    gm::Schulform = "StS";
    gm::StufeKurz = "08";
    gm::KursNiveau = 0;
    gm::StuPlan = "Do 1-3,Di 1";
    {
        ScriptedDialogs d;
        // Do stands before Di in this plan, which brings up the message about the order of the
        // weekdays. The window still shows the days in the order of the plan.
        d.message("Reihenfolge der Wochentage");
        KursDaten* w = open();
        EXPECT_EQ(w->ui.Niveau1->caption(), "");
        EXPECT_EQ(w->ui.Tag1Menu->caption(), "Do");
        // The field holds the number of lessons, not their positions: "1-3" gives 3.
        EXPECT_EQ(w->ui.Stund1->text(), "3");
        EXPECT_EQ(w->ui.Tag2Menu->caption(), "Di");
        EXPECT_EQ(w->ui.Stund2->text(), "1");
    }
    // Lessons are counted from the range: "Mi 3-5" gives 3, "Mo 1/2" gives 2 and the single lesson
    // in "Fr 2" gives 1. An unknown day such as "Xy" shows "Fr" with no lessons, and a missing
    // second day shows "Mo" with none.
    struct {
        const char* plan;
        const char* t1;
        const char* s1;
        const char* t2;
        const char* s2;
    } plans[] = {{"", "Fr", "", "Mo", ""},         {"Mi 3-5", "Mi", "3", "Mo", ""},
                 {"Mo 1,Mo 1/2", "Mo", "1", "Mo", "2"}, {"Xy 1,Fr 2", "Fr", "", "Fr", "1"},
                 {"Sa 1", "Sa", "1", "Mo", ""}};
    for (const auto& p : plans) {
        delete KursDaten::existing();
        gm::StuPlan = p.plan;
        setStudents({"A, B;7a"});
        KursDaten* w = open();
        EXPECT_EQ(w->ui.Tag1Menu->caption(), p.t1) << p.plan;
        EXPECT_EQ(w->ui.Stund1->text(), p.s1) << p.plan;
        EXPECT_EQ(w->ui.Tag2Menu->caption(), p.t2) << p.plan;
        EXPECT_EQ(w->ui.Stund2->text(), p.s2) << p.plan;
    }
}

TEST_F(KursOeffnenTest, HiddenLevelSavesZeroAndEmptyRowsSaveNothing)
{
    setCourse(2);
    gm::Schulform = "Gy";
    gm::StufeKurz = "07";
    gm::sem = 1;
    KursDaten* w = open();
    // The choice is made while the menu is hidden, so the control holds a level that the save has
    // to ignore.
    w->ui.Niveau1->choose(2);
    EXPECT_FALSE(w->ui.Niveau1->isVisible());
    {
        ScriptedDialogs d;
        d.saveFile(path("kurs.txt"));
        ASSERT_TRUE(w->sichern());
        const QString text = QString::fromUtf8(readFile("kurs.txt"));
        // One line for the header and two for the students; the 38 empty rows add none.
        EXPECT_EQ(text.count('\n'), 3);
        // Sections count from zero, so this is the fifth header field, the level.
        EXPECT_EQ(text.section(';', 4, 4), "0");
    }
    // Every row emptied: nothing is written over the list, and the user is told.
    const QByteArray before = readFile("kurs.txt");
    // Both name fields are cleared, since a first name left alone would be reported as a row
    // without a surname.
    for (int r = 0; r < 40; ++r) {
        w->ui.nam[r]->clear();
        w->ui.vornam[r]->clear();
    }
    ScriptedDialogs d;
    // No file dialog is scripted: the save stops before a target is chosen, so the earlier file
    // keeps its bytes.
    d.message("Die Liste enthält keine Schüler. Es wurde nichts gesichert.");
    EXPECT_FALSE(w->sichern());
    EXPECT_EQ(readFile("kurs.txt"), before);
    EXPECT_EQ(gm::KGroesse, 2) << "the course is not emptied either";
}

// The school form of a list read is the Stadtteilschule in any case: its class 8 course shows
// the level, as it does when the form is chosen in the editor.
TEST_F(KursOeffnenTest, ASchoolFormReadInAnotherCaseShowsTheLevel)
{
    ASSERT_TRUE(gm::LeseDaten("UTF-8",
        writeFile("081-K Mat 1 (Xy).txt",
            QByteArray("sts;1;Klasse 8;K;1;Mathematik 1;Herr Xy;4;Mo 1/2;2;;;40:60;;;;;;\nAdam, Eva;8a\n"))));
    // The reader keeps the spelling of the file, so the rule for the level has to compare the
    // school form without regard to case.
    ASSERT_EQ(gm::Schulform, "sts");
    KursDaten* w = open();
    EXPECT_TRUE(w->ui.Niveau1->isVisible());
    EXPECT_TRUE(w->ui.st[13]->isVisible());
    // Choosing a stage applies the level rule once more, apart from the filling at opening, and
    // has to accept "sts" as well.
    w->ui.KlassStuf->choose(3); // 7
    EXPECT_EQ(w->ui.KlassStuf->caption(), "7");
    EXPECT_TRUE(w->ui.Niveau1->isVisible());
}
