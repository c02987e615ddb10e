// The grade calculator: means, weights, conversions, the school form and level menus.
#include "ListeTestEnv.h"

#include "lists/Notenrechner.h"

#include "core/Grades.h"
#include "platform/ChoiceButton.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Checks the grade calculator by loading a course, opening the window on it, filling grades and
// weights, and running the actions behind its buttons. The calculator takes its mode from the
// current course when it opens and keeps it from then on, so the course has to be loaded first and
// the window deleted before the next case. Grades are turned into numbers, averaged plainly and by
// weight, and the mean is turned back into a grade on the scale of the school form and stage.
class NotenrechnerTest : public ListeTest
{
protected:
    void TearDown() override
    {
        // The base fixture looks after a Liste window, so the calculator has to be removed here.
        delete Notenrechner::existing();
        ListeTest::TearDown();
    }
    // Hides the base's open(), which shows the course list. It works on the one shared calculator,
    // so a test that needs a new one has to delete the old one first.
    Notenrechner* open()
    {
        auto* w = Notenrechner::instance();
        w->show();
        QApplication::processEvents();
        return w;
    }
    // The course the calculator opens on, loaded from its list: SEK I of the school form and
    // the class level ("08") given.
    void seki(const char* form, const char* stage)
    {
        // The number drops the leading zero: "08" makes "Klasse 8" in the header, while the file
        // name keeps the stage as given and starts with "081".
        const QString klasse = QString::number(QString::fromLatin1(stage).toInt());
        course(QString::fromLatin1(stage) + QStringLiteral("1-K Mat 1 (Ab).txt"),
            QStringLiteral("%1;1;Klasse %2;K;0;Mathematik 1;Frau Abel;;;;;;;;;;;;").arg(form, klasse));
        ASSERT_TRUE(gm::SEKI);
    }
    // An upper-school course (points).
    void points()
    {
        course("S3-P1 Bio 2 (Xy).txt", "Gy;3;Studienstufe;P1;1;Biologie 2;Herr Xylander;;;;;;;;;;;;");
        ASSERT_FALSE(gm::SEKI);
        ASSERT_FALSE(gm::VoJa);
    }
    // A Vorbereitungsjahr course (grades, no SEK I).
    void vorbereitungsjahr()
    {
        course("VJ1-K Deu 1 (Ab).txt", "Gy;1;Vorbereitungsjahr;K;0;Deutsch 1;Frau Abel;;;;;;;;;;;;");
        ASSERT_FALSE(gm::SEKI);
        ASSERT_TRUE(gm::VoJa);
    }
    void course(const QString& name, const QString& header)
    {
        loadCourseList(QStringLiteral("Kurse/") + name, header, { "Adam, Eva;8a" });
    }
    static void enter(Notenrechner* w, const QStringList& grades, const QStringList& weights = {})
    {
        // Fills all five pairs. value(i) gives an empty string past the end of a list, so a short
        // list, or none for the weights, clears the fields that are left.
        for (int i = 0; i < 5; ++i) {
            w->ui.NotenFeld[i]->setText(grades.value(i));
            w->ui.Gewicht[i]->setText(weights.value(i));
        }
    }
    static QStringList plain(Notenrechner* w)
    {
        // In order: the sum of the values, the number of grades, their mean, and the grade for
        // that mean.
        return { w->ui.Ergebnis1->text(), w->ui.Ergebnis11->text(), w->ui.Ergebnis12->text(),
            w->ui.Ergebnis->text() };
    }
    static QStringList weighted(Notenrechner* w)
    {
        // In order: the sum of value times weight, the divisor, the weighted mean, and its grade.
        // The divisor stays 100 even when the weights make 80.
        return { w->ui.Ergebnis13->text(), w->ui.Ergebnis111->text(), w->ui.Ergebnis121->text(),
            w->ui.Ergebnis14->text() };
    }
};

TEST_F(NotenrechnerTest, Means)
{
    // For Gy, grade 2 counts 11 and grade 3 counts 8: the sum is 19, the mean 9.5, and a half goes
    // up to 10, which is "2-". With weights 50 and 30 the same grades give 550 + 240 = 790,
    // divided by 100 that is 7.9, which goes to 8, a plain 3. With levels, E2 counts 20 and G3
    // counts 8, so the mean of 14 is an E4.
    const struct {
        const char* name;
        std::function<void()> course;
        // Grades such as nb and kB count 0 but are still counted, so they lower the mean: 2, 3 and
        // nb give 19 / 3. With no grade at all the count is 0, and mean and grade stay empty,
        // since there is nothing to divide by.
        QStringList grades, weights, plain, weighted;
        const char* message; // "" for none
    } cases[] = {
        { "Gymnasium without weights", [this] { seki("Gy", "08"); }, { "2", "3" }, {},
            { "19", "2", "9.5", "2-" }, { "", "", "", "" }, "" },
        { "points", [this] { points(); }, { "10", "11" }, {}, { "21", "2", "10.5", "11" },
            { "", "", "", "" }, "" },
        { "grades of a Vorbereitungsjahr course",
            [this] { vorbereitungsjahr(); },
            { "2", "3-", "2+" }, { "50", "25", "25" }, { "30", "3", "10", "2-" },
            { "1025", "100", "10.25", "2-" }, "" },
        { "weights 60 and 40", [this] { seki("Gy", "08"); }, { "1", "4" }, { "60", "40" },
            { "19", "2", "9.5", "2-" }, { "1040", "100", "10.4", "2-" }, "" },
        { "weights that make 80", [this] { seki("Gy", "08"); }, { "2", "3" }, { "50", "30" },
            { "19", "2", "9.5", "2-" }, { "790", "100", "7.9", "3 " },
            "Die Gewichtungen der Noten ergeben zusammen 80 % und nicht 100 %." },
        { "nb counts 0", [this] { seki("Gy", "08"); }, { "2", "3", "nb" }, {},
            { "19", "3", QString::number(19.0 / 3), "4+" }, { "", "", "", "" }, "" },
        { "E and G grades", [this] { seki("StS", "08"); }, { "E2", "G3" }, {},
            { "28", "2", "14", "E4 " }, { "", "", "", "" }, "" },
        { "E and G grades, then nb", [this] { seki("StS", "08"); }, { "E2", "G3", "nb" }, {},
            { "28", "3", QString::number(28.0 / 3), "G3+" }, { "", "", "", "" }, "" },
        { "nb, then E and G grades", [this] { seki("StS", "08"); }, { "nb", "E2", "G3" }, {},
            { "28", "3", QString::number(28.0 / 3), "G3+" }, { "", "", "", "" }, "" },
        { "only kB", [this] { seki("StS", "08"); }, { "kB", "kB" }, {}, { "0", "2", "0", "G6" },
            { "", "", "", "" }, "" },
        { "points with nb and *, which count 0", [this] { points(); }, { "10", "nb", "*" },
            {}, { "10", "3", QString::number(10.0 / 3), "3" }, { "", "", "", "" }, "" },
        { "points exactly on a half", [this] { points(); }, { "15", "14" }, { "50", "50" },
            { "29", "2", "14.5", "15" }, { "1450", "100", "14.5", "15" }, "" },
        { "grades exactly on a half", [this] { seki("Gy", "08"); }, { "2", "2-", "2+", "5-" },
            { "25", "25", "25", "25" }, { "34", "4", "8.5", "3+" }, { "850", "100", "8.5", "3+" },
            "" },
        { "no grade", [this] { seki("Gy", "08"); }, {}, {}, { "0", "0", "", "" }, { "", "", "", "" },
            "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the course of the case before, so that each case depends on its own course alone.
        gm::resetAllForTests();
        c.course();
        Notenrechner* w = open();
        enter(w, c.grades, c.weights);
        ScriptedDialogs d;
        // A message is announced only where one is due; the empty text stands for none.
        if (QString(c.message).size())
            d.message(c.message);
        w->PushButton1_Action();
        EXPECT_EQ(plain(w), c.plain);
        EXPECT_EQ(weighted(w), c.weighted);
        // Without this, open() would show the same calculator again, still in the mode of the
        // earlier course.
        delete w;
    }
}

// A grade or weight that is not of its kind, typed and not yet left: named, nothing computed.
TEST_F(NotenrechnerTest, ValuesOutsideTheirKindAreNamedAndNothingIsComputed)
{
    // What is valid depends on the course: "11" is fine as points but refused where there are
    // grades, and "E2" needs a school form with levels. The message counts the fields from 1, so a
    // fault in NotenFeld[1] is reported for the 2. Note.
    const struct {
        const char* name;
        std::function<void()> course;
        QStringList grades, weights;
        const char* message;
    } cases[] = {
        { "a word as a grade", [this] { seki("Gy", "08"); }, { "2", "abc" }, {}, "Fehlerhafte Note bei der 2. Note: „abc“." },
        { "a grade beyond 6", [this] { seki("Gy", "08"); }, { "7" }, {}, "Fehlerhafte Note bei der 1. Note: „7“." },
        { "a level in a course without levels", [this] { seki("Gy", "08"); }, { "E2" }, {}, "Fehlerhafte Note bei der 1. Note: „E2“." },
        { "points above 15", [this] { points(); }, { "10", "18" }, {}, "Fehlerhafte Note bei der 2. Note: „18“." },
        { "points in a Vorbereitungsjahr course, which has grades",
            [this] { vorbereitungsjahr(); },
            { "2", "11" }, {}, "Fehlerhafte Note bei der 2. Note: „11“." },
        { "negative points", [this] { points(); }, { "-3" }, {}, "Fehlerhafte Note bei der 1. Note: „-3“." },
        { "points with a comma", [this] { points(); }, { "7,5" }, {}, "Fehlerhafte Note bei der 1. Note: „7,5“." },
        { "a weight beyond the int range", [this] { seki("Gy", "08"); }, { "2", "3" }, { "99999999999", "40" },
            "Fehlerhafte Gewichtung der 1. Note: „99999999999“." },
        { "a weight above 100", [this] { seki("Gy", "08"); }, { "2", "3" }, { "60", "140" },
            "Fehlerhafte Gewichtung der 2. Note: „140“." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gm::resetAllForTests();
        c.course();
        Notenrechner* w = open();
        enter(w, c.grades, c.weights);
        for (int i = 0; i < 5; ++i) // as typed, whatever the fields' tidying on the way
            w->ui.Gewicht[i]->setText(c.weights.value(i));
        ScriptedDialogs d;
        d.message(c.message);
        w->PushButton1_Action();
        // The valid values beside the faulty one must not leave a partial result: all eight fields
        // stay as empty as they were on opening.
        EXPECT_EQ(plain(w), (QStringList { "", "", "", "" }));
        EXPECT_EQ(weighted(w), (QStringList { "", "", "", "" }));
        delete w;
    }
}

TEST_F(NotenrechnerTest, MissingWeightStopsBeforeAnyFieldChanges)
{
    seki("Gy", "08");
    Notenrechner* w = open();
    enter(w, { "2", "3" });
    w->PushButton1_Action();
    const QStringList before = plain(w);
    // The only weight belongs to the fourth field, which has no grade. As soon as one weight is
    // given, the grades need theirs, and the first one without is named.
    enter(w, { "1", "4" }, { "", "", "", "50" });
    ScriptedDialogs d;
    d.message("Es fehlt die Gewichtung der 1. Note");
    w->PushButton1_Action();
    EXPECT_EQ(plain(w), before);
    // 11 is the value of the earlier grade 2. The new grade 1 would have put 14 here, so the check
    // for weights has to come before the conversion.
    EXPECT_EQ(w->ui.Umr[0]->text(), "11") << "values of the grades computed before";
}

TEST_F(NotenrechnerTest, CompletingAndTypingWeights)
{
    Notenrechner* w = open();
    enter(w, {}, { "30", "20", "", "10", "5" });
    // Completes to 100 from the weights before the button: 100 - 30 - 20 = 50. The weights after
    // it are emptied, because 10 and 5 would push the sum past 100.
    QTest::mouseClick(w->ui.Ergaenze[2], Qt::LeftButton);
    EXPECT_EQ(w->ui.Gewicht[2]->text(), "50");
    EXPECT_EQ(w->ui.Gewicht[3]->text(), "");
    EXPECT_EQ(w->ui.Gewicht[4]->text(), "");
    // Three reasons to refuse: no weight stands before the button, the weights before it already
    // make 100, or they exceed it with 60 + 50 = 110.
    const struct {
        QStringList weights;
        int button;
        const char* message;
    } refused[] = { { { "", "", "", "", "" }, 1, "Es fehlt eine Gewichtung." },
        { { "50", "30", "20" }, 3, "Summe der Werte beträgt bereits 100." },
        { { "60", "50" }, 2, "Summe der Werte > 100." } };
    for (const auto& r : refused) {
        enter(w, {}, r.weights);
        ScriptedDialogs d;
        d.message(r.message);
        w->Ergaenze_Action(r.button);
        // A refused completion leaves the field as it was; value() gives the empty string for a
        // field that the case does not list.
        EXPECT_EQ(w->ui.Gewicht[r.button]->text(), r.weights.value(r.button)) << r.message;
    }
    enter(w, {});
    // A weight cannot begin with 0, so the key leaves the field empty.
    QTest::keyClicks(w->ui.Gewicht[0], "0");
    EXPECT_EQ(w->ui.Gewicht[0]->text(), "");
    // The letter is dropped and the digits on both sides of it stay.
    QTest::keyClicks(w->ui.Gewicht[0], "5x7");
    EXPECT_EQ(w->ui.Gewicht[0]->text(), "57");
    QTest::keyClicks(w->ui.Gewicht[0], "9");
    EXPECT_EQ(w->ui.Gewicht[0]->text(), "57") << "two digits at most";
    // This button empties the weights, while PushButton5 clears the grades and leaves the weights.
    QTest::mouseClick(w->ui.PushButton2, Qt::LeftButton);
    EXPECT_EQ(w->ui.Gewicht[0]->text(), "");
}

// A Vorbereitungsjahr course has grades; a stage chosen in the menu reads by that stage.
TEST_F(NotenrechnerTest, AStageChosenReplacesTheVorbereitungsjahr)
{
    vorbereitungsjahr();
    Notenrechner* w = open();
    w->ui.NotenFeld[0]->setText("k.b.");
    w->NotenFeld_LostFocus(0);
    EXPECT_EQ(w->ui.NotenFeld[0]->text(), "kB") << "tidied as a grade";
    // The choice has to end the Vorbereitungsjahr in the calculator's mode as well. If that stayed
    // in force, 10 and 11 would be refused as grades.
    w->ui.KlassStuf->choose(7); // Oberstufe: points
    enter(w, { "10", "11" });
    w->PushButton1_Action();
    EXPECT_EQ(plain(w), (QStringList { "21", "2", "10.5", "11" }));
    // Switching back must bring the grade scale back, so 2 and 3 count 11 and 8 again and not 2
    // and 3 points.
    w->ui.KlassStuf->choose(4); // class 8: grades
    enter(w, { "2", "3" });
    w->PushButton1_Action();
    EXPECT_EQ(plain(w), (QStringList { "19", "2", "9.5", "2-" }));
}

TEST_F(NotenrechnerTest, GradeFieldsAreTidiedWhenLeft)
{
    seki("Gy", "08");
    Notenrechner* w = open();
    w->ui.NotenFeld[0]->setText("k.b.");
    w->NotenFeld_LostFocus(0);
    EXPECT_EQ(w->ui.NotenFeld[0]->text(), "kB");
    w->ui.KlassStuf->choose(7); // Oberstufe: points
    // Points as their kind takes them; "16" is no points and not cut into 1.
    for (const auto& [in, out] : { std::pair { "16", "16" }, std::pair { "07", "7" }, std::pair { "E3+", "E3+" },
             std::pair { "NB", "nb" }, std::pair { " * ", "*" } }) {
        w->ui.NotenFeld[1]->setText(in);
        w->NotenFeld_LostFocus(1);
        EXPECT_EQ(w->ui.NotenFeld[1]->text(), out);
    }
    QTest::keyClicks(w->ui.NotenFeld[2], "12345");
    EXPECT_EQ(w->ui.NotenFeld[2]->text(), "1234") << "four characters at most";
}

// Leaving a grade field takes only what the grade kind takes (its tidying of case, blanks and dots,
// E5/E6 written as G2/G3); anything else stays as typed and the count names it.
TEST_F(NotenrechnerTest, GradeFieldsAreNeverRepaired)
{
    // Here typed is the entry, left is what the field holds once it has been left, and refused
    // says whether the count then rejects it. Rejected entries keep their text to the letter, so
    // the user finds what was typed both in the field and in the message.
    const struct {
        const char* form;
        const char* typed;
        const char* left;
        bool refused;
    } cases[] = {
        { "StS", "-E2", "-E2", true },
        { "StS", "E22", "E22", true },
        { "StS", "EE2", "EE2", true },
        { "Gy", "nbxyz", "nbxyz", true },
        { "Gy", "-3", "-3", true },
        { "Gy", "k.b.", "kB", false },
        { "Gy", " 2- ", "2-", false },
        { "StS", "e2", "E2", false },
        { "StS", "E5", "G2", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        gm::resetAllForTests();
        seki(c.form, "08");
        Notenrechner* w = open();
        w->ui.NotenFeld[0]->setText(c.typed);
        w->NotenFeld_LostFocus(0);
        EXPECT_EQ(w->ui.NotenFeld[0]->text(), c.left);
        // Entries that were accepted end with the check of the tidied text; only the others go on
        // to the count.
        if (c.refused) {
            ScriptedDialogs d;
            d.message(QStringLiteral("Fehlerhafte Note bei der 1. Note: „%1“.").arg(c.left));
            w->PushButton1_Action();
            EXPECT_EQ(plain(w), (QStringList { "", "", "", "" }));
        }
        delete w;
    }
}

TEST_F(NotenrechnerTest, ValuesTableAndClearing)
{
    seki("StS", "08");
    Notenrechner* w = open();
    enter(w, { "E3", "G3", "2+", "6", "kB" }, { "25" });
    // Converts the grades without averaging them: E3 is 17, G3 is 8, and 6 and kB are both 0. A
    // grade without a level letter counts like a G grade here, so 2+ is 12.
    QTest::mouseClick(w->ui.PushButton3, Qt::LeftButton);
    QStringList values;
    for (QLineEdit* f : w->ui.Umr)
        values << f->text();
    EXPECT_EQ(values, (QStringList { "17", "8", "12", "0", "0" }));
    QTest::mouseClick(w->ui.PushButton4, Qt::LeftButton);
    // Value times weight, 17 * 25 = 425. The second grade has no weight and gives 0 instead of an
    // error.
    EXPECT_EQ(w->ui.umrgew[0]->text(), "425");
    EXPECT_EQ(w->ui.umrgew[1]->text(), "0");
    // an emptied grade keeps its old value
    w->ui.NotenFeld[1]->clear();
    w->PushButton3_Action();
    // The conversion passes over empty grade fields, so the 8 of the removed G3 stays until the
    // fields are cleared.
    EXPECT_EQ(w->ui.Umr[1]->text(), "8");

    const Grid* t = w->ui.Listbox1;
    // The rows are G grades, E grades, values and grades without a level. Column 0 holds the
    // labels, so a value n stands in column n + 1: G2+ is 12 and stands in 13, E4- is 13 and
    // stands in 14, E1+ is 24 and stands in 25.
    ASSERT_EQ(t->RowCount(), 4);
    EXPECT_EQ(t->Cell(0, 0), "G-Note");
    EXPECT_EQ(t->Cell(0, 1), "G6");
    EXPECT_EQ(t->Cell(0, 13), "G2+");
    EXPECT_EQ(t->Cell(0, 17), "");
    EXPECT_EQ(t->Cell(1, 13), "");
    EXPECT_EQ(t->Cell(1, 14), "E4-");
    EXPECT_EQ(t->Cell(1, 25), "E1+");
    EXPECT_EQ(t->Cell(2, 25), "24");
    EXPECT_EQ(t->Cell(3, 16), "1+");

    // Nothing has been averaged in this test, so a text is put in to show that the button empties
    // the result too.
    w->ui.Ergebnis->setText("x");
    QTest::mouseClick(w->ui.PushButton5, Qt::LeftButton);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w->ui.NotenFeld[i]->text(), "");
        EXPECT_EQ(w->ui.Umr[i]->text(), "");
        EXPECT_EQ(w->ui.umrgew[i]->text(), "");
    }
    EXPECT_EQ(w->ui.Ergebnis->text(), "");
    EXPECT_EQ(w->ui.Gewicht[0]->text(), "25") << "the weights stay";
    saveShot(w->grab(), "lists/notenrechner.png");
}

// The two menus set the calculator's own mode; the current course keeps its school form, stage,
// SEK I flag and Vorstufe flag, so no window opened later takes the calculator's choice.
TEST_F(NotenrechnerTest, MenusSetTheCalculatorsModeAndLeaveTheCurrentCourse)
{
    // Set to true because the reset state is false elsewhere in this check; a calculator that
    // wrote its own flag back would be noticed.
    gm::vorstuf = true;
    auto courseUntouched = [] {
        EXPECT_EQ(gm::Schulform, "");
        EXPECT_EQ(gm::StufeKurz, "");
        EXPECT_FALSE(gm::SEKI);
        EXPECT_TRUE(gm::vorstuf);
    };
    {
        Notenrechner* w = open();
        EXPECT_EQ(w->ui.schulf->caption(), "");
        EXPECT_EQ(w->ui.KlassStuf->caption(), "");
        w->ui.KlassStuf->choose(4); // 8
        // With no school form chosen, picking a class settles on Gy, so the mode is complete
        // enough to read grades.
        EXPECT_EQ(w->mode().Schulform, "Gy");
        // The class entries run from 5 upwards: entry 1 gives "05", entry 4 gives "08" and entry 6
        // gives "10".
        EXPECT_EQ(w->mode().StufeKurz, "08");
        EXPECT_TRUE(w->mode().SEKI);
        courseUntouched();
        w->ui.schulf->choose(2); // StS
        w->ui.KlassStuf->choose(6); // 10
        EXPECT_EQ(w->mode().Schulform, "StS");
        EXPECT_EQ(w->mode().StufeKurz, "10");
        enter(w, { "E3" });
        w->PushButton3_Action();
        EXPECT_EQ(w->ui.Umr[0]->text(), "17") << "E grades count in the calculator";
        // The same grade is read once more with the mode of the shared state, which has no school
        // form and therefore no E grades.
        EXPECT_EQ(ZensurenDat::WertSEKI("E3", CourseMode::fromGlobals()).value, 0) << "but not in the current course";
        w->ui.KlassStuf->choose(7); // Oberstufe
        EXPECT_FALSE(w->mode().SEKI);
        EXPECT_EQ(w->mode().StufeKurz, "O");
        w->ui.schulf->choose(1);
        EXPECT_EQ(w->mode().Schulform, "Gy");
        EXPECT_FALSE(w->mode().SEKI);
        EXPECT_EQ(w->mode().StufeKurz, "O") << "a school form leaves the Oberstufe";
        // The empty entry takes back the stage, and with it SEK I.
        w->ui.KlassStuf->choose(0);
        EXPECT_FALSE(w->mode().SEKI);
        EXPECT_EQ(w->mode().StufeKurz, "");
        courseUntouched();
        EXPECT_EQ(Kurs::fromGlobals().Schulform, "");
        delete w;
    }
    seki("StS", "09");
    Notenrechner* w = open();
    EXPECT_EQ(w->ui.schulf->caption(), "StS");
    EXPECT_EQ(w->ui.KlassStuf->caption(), "9");
    // A course loaded by another window meanwhile changes nothing in the calculator.
    points();
    // The shared state now stands for points, where E2 and G3 would be refused. That they still
    // average to 14, an E4, shows that the calculator goes by the mode it opened with.
    enter(w, { "E2", "G3" });
    w->PushButton1_Action();
    EXPECT_EQ(w->ui.Ergebnis->text(), "E4 ");
    delete w;
    // An upper-school course of a school form the menu does not offer: neither menu shows it.
    course("S3-P1 Bio 2 (Xy).txt", "AGy;3;Studienstufe;P1;1;Biologie 2;Herr Xylander;;;;;;;;;;;;");
    ASSERT_EQ(gm::Schulform, "AGy");
    ASSERT_FALSE(gm::SEKI);
    // The stage is kept for comparison at the end, when the calculator has moved on to class 5.
    const QString stufe = gm::StufeKurz;
    w = open();
    EXPECT_EQ(w->ui.schulf->caption(), "");
    EXPECT_EQ(w->ui.KlassStuf->caption(), "");
    w->ui.KlassStuf->choose(1);
    // AGy is not on the menu, so choosing a class falls back on Gy in the calculator while the
    // course keeps AGy.
    EXPECT_EQ(w->mode().Schulform, "Gy");
    EXPECT_EQ(w->mode().StufeKurz, "05");
    EXPECT_EQ(gm::Schulform, "AGy");
    EXPECT_EQ(gm::StufeKurz, stufe);
}

// A course whose school form is read in another case is a Stadtteilschule course all the same:
// the calculator shows "StS" and reads the course's level letters.
TEST_F(NotenrechnerTest, ASchoolFormReadInAnotherCaseIsTheStadtteilschule)
{
    loadCourseList("081-K Mat 1 (Xy).txt", "sts;1;Klasse 8;K;1;Mathematik 1;Herr Xy;4;Mo 1/2;2;;;40:60;;;;;;",
        { "Adam, Eva;8a" });
    // The course keeps the text exactly as read, so the comparison that ignores case has to happen
    // where the form is used.
    ASSERT_EQ(gm::Schulform, "sts");
    Notenrechner* w = open();
    EXPECT_EQ(w->ui.schulf->caption(), "StS");
    EXPECT_EQ(w->ui.KlassStuf->caption(), "8");
    w->ui.KlassStuf->choose(5); // 9
    // Choosing another class must not lose the levels that came with the school form.
    EXPECT_TRUE(w->mode().levelled());
    enter(w, { "E2", "G3" });
    w->PushButton1_Action();
    EXPECT_EQ(w->ui.Ergebnis->text(), "E4 ");
    delete w;
}

TEST_F(NotenrechnerTest, FocusFollowsTheCreationOrder)
{
    Notenrechner* w = open();
    // Follows the focus chain to the next widget that can take the focus, passing over labels and
    // disabled fields. The chain is a ring, so at worst the search comes back to where it began.
    auto next = [](QWidget* from) {
        QWidget* n = from->nextInFocusChain();
        while (n->focusPolicy() == Qt::NoFocus || !n->isEnabled())
            n = n->nextInFocusChain();
        return n;
    };
    // The order is that of creation and not of position: field 2 comes before 0 and 1, and the
    // result field lies between 3 and 4. Creating the widgets in another sequence would change how
    // Tab moves.
    EXPECT_EQ(next(w->ui.NotenFeld[2]), w->ui.NotenFeld[0]);
    EXPECT_EQ(next(w->ui.NotenFeld[0]), w->ui.NotenFeld[1]);
    EXPECT_EQ(next(w->ui.NotenFeld[3]), w->ui.Ergebnis);
    EXPECT_EQ(next(w->ui.Ergebnis), w->ui.NotenFeld[4]);
    // There is no weight before the first one to complete from, so this entry is null, and code
    // that walks over the buttons has to expect that.
    EXPECT_EQ(w->ui.Ergaenze[0], nullptr) << "no completion under the first weight";
    EXPECT_EQ(w->ui.NotenFeld[2]->geometry(), QRect(306, 76, 34, 22));
    EXPECT_EQ(w->ui.Listbox1->geometry(), QRect(20, 261, 810, 101));
    QTest::keyClicks(w->ui.Ergebnis1, "123456");
    EXPECT_EQ(w->ui.Ergebnis1->text(), "123456") << "the sum fields take any length";
}
