/*
 * Drives the course editor window KursDaten and checks how its rows are filled, edited, sorted,
 * read back, walked with the keyboard and scaled. A test first puts students into the program-wide
 * course (gm::SchDat), then calls open(), because the editor works on its own copy from then on.
 * Edits go through the ui fields; SchLesen() turns the rows back into file lines and brings
 * w->kurs() up to date, while the program-wide course stays as it was. Window rows count from 0,
 * but students and cells in SchDat count from 1, so row 2 belongs to SchDat[3]. sicher() is true
 * while nothing is unsaved.
 */
#include "KursTestUtil.h"

#include "core/CourseFile.h"
#include "platform/KeyState.h"

#include <QTest>

// Fixture for the row contents. Its cells name their owner, so a cell that ends up with the wrong
// student shows in a comparison.
class KursZeilenTest : public KursTest {
protected:
    static QString further(int student) // cells 3 to 30 of a student of setStudents5()
    {
        // Student 2 gives "g2.3;g2.4;...;g2.30": 28 cells with 27 separators. Behind "name;class;"
        // that makes a full line of 30 cells and 29 semicolons.
        QStringList c;
        for (int k = 3; k <= 30; ++k)
            c << QString("g%1.%2").arg(student).arg(k);
        return c.join(';');
    }
    void setStudents5()
    {
        // The five class cells cover a class with tutor (students 1 and 4), a class alone (2 and
        // 5) and an empty cell (3).
        setStudents({"Meier, Anna;7a (Mü);" + further(1), "Berg, Jan;7b;" + further(2),
                     "Celik, Ece;;" + further(3), "Dahl, Ole;7a (Xy);" + further(4),
                     "Ernst, Eva;7c;" + further(5)});
    }
};

TEST_F(KursZeilenTest, FillShowsNamesClassesAndTutors)
{
    setStudents5();
    KursDaten* w = open();
    EXPECT_EQ(w->ui.nam[0]->text(), "Meier");
    EXPECT_EQ(w->ui.vornam[0]->text(), "Anna");
    EXPECT_EQ(w->ui.kls[0]->text(), "7a");
    EXPECT_EQ(w->ui.tut[0]->text(), QString::fromUtf8("Mü"));
    // A class field without "(" has no tutor here; the printouts' tutor of it is the field.
    EXPECT_EQ(w->ui.kls[1]->text(), "7b");
    EXPECT_EQ(w->ui.tut[1]->text(), "");
    EXPECT_EQ(gm::HoleTutor(gm::SchDat[2][2]), "7b");
    EXPECT_EQ(w->ui.kls[2]->text(), "");
    // Five students fill rows 0 to 4; the remaining rows up to 39 must be blank.
    for (int r = 5; r < 40; ++r)
        EXPECT_TRUE(w->ui.nam[r]->text().isEmpty());
    EXPECT_TRUE(w->sicher()); // filled, then saved
}

TEST_F(KursZeilenTest, UnchangedRowsReadBackAsTheyWereRead)
{
    // The first line has no blank after the comma or before the parenthesis. Lines built from the
    // fields are written "Meier, Anna" and "7a (Mü)", so the exact match below holds only if an
    // untouched row gives back the text it was read from.
    setStudents({"Meier,Anna (Gast);7a(Mü);" + further(1), "Berg, Jan;7b;" + further(2)});
    KursDaten* w = open();
    QStringList lines;
    w->SchLesen(lines);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "Meier,Anna (Gast);7a(Mü);" + further(1));
    EXPECT_EQ(lines[1], "Berg, Jan;7b;" + further(2));
    // Reading brings the editor's own course up to date, so a second read starts from a changed
    // state and must still give the same lines.
    QStringList again;
    w->SchLesen(again);
    EXPECT_EQ(again, lines);
    EXPECT_EQ(w->kurs().KGroesse, 2);
}

TEST_F(KursZeilenTest, ClearedRowDropsItsStudentAndTheOthersKeepTheirCells)
{
    setStudents5();
    KursDaten* w = open();
    // Only the surname is cleared; first name and class stay in the row. The missing surname alone
    // drops the student.
    w->ui.nam[2]->clear();
    w->ui.nam[3]->setText("Dahlmann"); // a corrected name keeps the student's cells
    QStringList lines;
    w->SchLesen(lines);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(further(1)));
    EXPECT_TRUE(lines[1].endsWith(further(2)));
    EXPECT_EQ(lines[2], "Dahlmann, Ole;7a (Xy);" + further(4));
    EXPECT_TRUE(lines[3].endsWith(further(5)));
    EXPECT_EQ(w->kurs().KGroesse, 4);
    // Celik is gone, so Dahlmann moves from student 4 to student 3 and takes the cells along:
    // SchDat[3][30] is "g4.30", not "g3.30".
    EXPECT_EQ(w->kurs().SchDat[3][1], "Dahlmann, Ole");
    EXPECT_EQ(w->kurs().SchDat[3][30], "g4.30");
    // The program-wide course changes only by a save.
    EXPECT_EQ(gm::KGroesse, 5);
    EXPECT_EQ(gm::SchDat[3][1], "Celik, Ece");
    // The read closes the gap in the window as well: the row below moves up to row 2 and the last
    // of the five rows becomes blank.
    EXPECT_EQ(w->ui.nam[2]->text(), "Dahlmann");
    EXPECT_TRUE(w->ui.nam[4]->text().isEmpty());
    // read back again: every student still finds its own cells
    QStringList again;
    w->SchLesen(again);
    EXPECT_EQ(again, lines);
}

TEST_F(KursZeilenTest, NewStudentsGetEmptyCells)
{
    setStudents5();
    KursDaten* w = open();
    // One of five students goes and two come, which leaves six lines; the new ones are lines[4]
    // and lines[5].
    w->ui.nam[2]->clear();
    w->ui.nam[5]->setText("Neu");
    w->ui.vornam[5]->setText("Nina");
    w->ui.nam[6]->setText("Ohne");
    // A tutor of two blanks is not an empty tutor. It is written in parentheses even without a
    // class, which gives the cell " (  )" below.
    w->ui.tut[6]->setText("  ");
    QStringList lines;
    w->SchLesen(lines);
    ASSERT_EQ(lines.size(), 6);
    // One semicolon after the name plus 28 more make 29, so a new student's line has the same 30
    // cells as a full one.
    EXPECT_EQ(lines[4], "Neu, Nina;" + QString(";").repeated(28));
    EXPECT_EQ(lines[5], "Ohne, ; (  )" + QString(";").repeated(28));
    EXPECT_EQ(lines[4].count(';'), 29);
}

TEST_F(KursZeilenTest, RowsWithoutSurnameAreDropped)
{
    setStudents5();
    KursDaten* w = open();
    // Row 10 has just a first name and row 11 just a class, so neither counts as a student and the
    // five loaded lines remain.
    w->ui.vornam[10]->setText("Nur");
    w->ui.kls[11]->setText("7a");
    QStringList lines;
    w->SchLesen(lines);
    EXPECT_EQ(lines.size(), 5);
    // a surname typed later into such a row is a new student without cells
    w->ui.nam[10]->setText("Spaet");
    lines.clear();
    w->SchLesen(lines);
    // "Nur" was typed before the first read, so that read must have left the first name standing
    // in row 10.
    EXPECT_EQ(lines[5], "Spaet, Nur;" + QString(";").repeated(28));
}

TEST_F(KursZeilenTest, ACourseLoadedElsewhereLendsNoCells)
{
    setStudents5();
    KursDaten* w = open();
    // another window loads a course meanwhile
    setStudents({"Fremd, A;9a;x3;x4;x5", "Fremd, B;9a;y3"});
    // The changed surname keeps row 1 from being returned as read. Its line is put together anew,
    // and its further cells must be the editor's "g2.3" and so on, not "y3" from the course loaded
    // since.
    w->ui.nam[1]->setText("Bergmann");
    QStringList lines;
    w->SchLesen(lines);
    ASSERT_EQ(lines.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(lines[i].endsWith(further(i + 1))) << lines[i].toStdString();
}

TEST_F(KursZeilenTest, EditsMarkUnsaved)
{
    setStudents5();
    KursDaten* w = open();
    // One way of changing course data, with a name that is printed when the editor fails to notice
    // it.
    struct Edit {
        const char* what;
        std::function<void(KursDaten*)> act;
    } edits[] = {
        { "surname", [](KursDaten* k) { QTest::keyClick(k->ui.nam[3], Qt::Key_X); } },
        { "first name", [](KursDaten* k) { QTest::keyClick(k->ui.vornam[3], Qt::Key_X); } },
        { "class", [](KursDaten* k) { QTest::keyClick(k->ui.kls[3], Qt::Key_X); } },
        { "tutor", [](KursDaten* k) { QTest::keyClick(k->ui.tut[3], Qt::Key_X); } },
        { "teacher", [](KursDaten* k) { QTest::keyClick(k->ui.LName, Qt::Key_X); } },
        { "school", [](KursDaten* k) { QTest::keyClick(k->ui.Schule, Qt::Key_X); } },
        { "subject menu", [](KursDaten* k) { k->ui.Fach1->choose(3); } },
        { "day menu", [](KursDaten* k) { k->ui.Tag2Menu->choose(3); } },
        { "class to tutor", [](KursDaten* k) { k->Ordnen1_Action(); } },
        { "sorting", [](KursDaten* k) { k->Ordnen_Action(); } },
    };
    for (const Edit& e : edits) {
        // A new window for each edit: the unsaved mark left by the previous one would otherwise
        // hide an edit that sets none.
        delete KursDaten::existing();
        w = open();
        ASSERT_TRUE(w->sicher());
        e.act(w);
        EXPECT_FALSE(w->sicher()) << e.what;
    }
    delete KursDaten::existing();
    w = open();
    w->ui.PopupMenu1->choose(1);
    w->ui.PopCode->choose(2);
    EXPECT_TRUE(w->sicher()) << "sort order and encoding are no course data";
}

TEST_F(KursZeilenTest, ClassToTutor)
{
    setStudents5();
    KursDaten* w = open();
    w->Ordnen1_Action();
    // The class replaces the tutor that was there: "7a (Mü)" becomes an empty class with tutor
    // "7a", and "Mü" is gone.
    EXPECT_EQ(w->ui.tut[0]->text(), "7a");
    EXPECT_EQ(w->ui.kls[0]->text(), "");
    EXPECT_EQ(w->ui.tut[2]->text(), ""); // an empty class empties the tutor too
    EXPECT_EQ(w->ui.tut[3]->text(), "7a");
}

TEST_F(KursZeilenTest, SortKeepsEveryColumnWithItsStudent)
{
    setStudents({"Öztürk, Ali;7b;" + further(1), "Müller, Anna;7a (Xy);" + further(2),
                 "Mueller, Bert;7a;" + further(3), "v. Berg, Jan;7c (Ab);" + further(4),
                 "Bec, Udo;7a (Ab);" + further(5)});
    // the fuller line of student 2 has 30 cells, the last ones empty for the others
    gm::SchDat[2][29] = "";
    gm::SchDat[2][30] = "";
    KursDaten* w = open();
    w->ui.nam[7]->setText("Zander"); // gap closes
    // The keys listed below fit the first five characters of the name cell, with "v. " dropped and
    // umlauts written out after the cut. "Müller" is cut to "Mülle" and becomes "Muelle", which
    // sorts behind "Muell" from "Mueller". Zander, typed into row 7 behind two blank rows, ends in
    // row 5.
    w->Ordnen_Action();
    QStringList names;
    for (int r = 0; r < 6; ++r)
        names << w->ui.nam[r]->text();
    // keys: "Be", "Bec, ", "Muell"(Mueller), "Muelle"(Müller), "Oeztuer", "Zande"
    EXPECT_EQ(names, QStringList({"v. Berg", "Bec", "Mueller", QString::fromUtf8("Müller"),
                                  QString::fromUtf8("Öztürk"), "Zander"}));
    EXPECT_FALSE(w->sicher());
    // Sorting changes the window alone; the rows read back with their own cells.
    EXPECT_EQ(gm::KGroesse, 5);
    EXPECT_EQ(gm::SchDat[1][1], QString::fromUtf8("Öztürk, Ali"));
    QStringList lines;
    w->SchLesen(lines);
    ASSERT_EQ(lines.size(), 6);
    const QStringList wantFurther = {further(4), further(5), further(3)};
    // section(';', 2) skips the name and class cells and compares the rest of the line.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i].section(';', 2), wantFurther[i]) << i;
    EXPECT_EQ(lines[3].section(';', 2), further(2)); // no cell of a neighbour got in
    EXPECT_EQ(lines[5], "Zander, ;" + QString(";").repeated(28));
}

TEST_F(KursZeilenTest, SortByClassAndByTutor)
{
    setStudents({"Adam, A;7b (Zz);", "Bach, B;7a;", "Cole, C;7a (Yy);", "Dorn, D;10a;"});
    KursDaten* w = open();
    w->ui.PopupMenu1->choose(1);
    w->Ordnen_Action();
    QStringList names;
    for (int r = 0; r < 4; ++r)
        names << w->ui.nam[r]->text();
    // Classes compare as text, so "10a" comes before "7a". Within 7a, Cole with a tutor precedes
    // Bach without one.
    EXPECT_EQ(names, QStringList({"Dorn", "Cole", "Bach", "Adam"}));
    w->ui.PopupMenu1->choose(2);
    w->Ordnen_Action();
    names.clear();
    for (int r = 0; r < 4; ++r)
        names << w->ui.nam[r]->text();
    // By tutor, rows without one come first, then Yy and Zz. Bach now precedes Dorn, although Dorn
    // stood above and "10a" sorts before "7a", so neither the earlier order nor the class settles
    // this tie.
    EXPECT_EQ(names, QStringList({"Bach", "Dorn", "Cole", "Adam"}));
}

TEST_F(KursZeilenTest, SortKeysComeFromTheRowsAsShown)
{
    // cells kept as read in another spelling sort like the rows they show
    setStudents({"Li,Ann;7a(Zz);", "Li, Bo;7a;", "Cole, C;7a (Yy);", "Adam, A;7a(Xx);"});
    KursDaten* w = open();
    auto order = [&] {
        QStringList names;
        for (int r = 0; r < 4; ++r)
            names << w->ui.nam[r]->text() + " " + w->ui.vornam[r]->text();
        return names;
    };
    w->Ordnen_Action();
    // Compared as read, "Li, Bo" would precede "Li,Ann", because a blank sorts before a letter. As
    // shown, both have the blank and Ann comes first.
    EXPECT_EQ(order(), QStringList({"Adam A", "Cole C", "Li Ann", "Li Bo"}));
    w->ui.PopupMenu1->choose(1); // by class: with a tutor before without
    w->Ordnen_Action();
    // The raw cells would put Cole's "7a (Yy)" before Adam's "7a(Xx)", since a blank sorts before
    // a parenthesis. In the shown form the tutors decide: Xx, Yy, Zz, then Li Bo without one.
    EXPECT_EQ(order(), QStringList({"Adam A", "Cole C", "Li Ann", "Li Bo"}));
    EXPECT_EQ(w->zeile(2).nameCell, "Li,Ann"); // the cells still go as they were
}

// ---- keys ---------------------------------------------------------------------------------

class KursTastenTest : public KursTest {
protected:
    KursDaten* w = nullptr;
    void start(int students)
    {
        setCourse(students);
        w = open();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        // Key state is kept outside the window, so keys still marked as down by an earlier test
        // are cleared here.
        KeyState::clear();
    }
    void press(QLineEdit* field, Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        // Focus is set anew for each key, so a case does not depend on where the previous one
        // ended.
        field->setFocus();
        QTest::keyClick(field, key, mod);
        QApplication::processEvents();
    }
    // Asks the window for its own focus child, which Qt keeps even when the window is not the
    // active one.
    QWidget* focus() const { return w->focusWidget(); }
};

TEST_F(KursTastenTest, SurnameField)
{
    start(25);
    // One key press: the starting row, the field array and row where focus must land, and whether
    // the name label must change to the target row's student.
    struct Case {
        int row;
        Qt::Key key;
        std::array<QLineEdit*, KursDaten::Rows> KursDatenUi::*set;
        int target;
        bool photo;
    } cases[] = {
        { 5, Qt::Key_Right, &KursDatenUi::vornam, 5, false },
        { 5, Qt::Key_Tab, &KursDatenUi::vornam, 5, false },
        { 5, Qt::Key_Backtab, &KursDatenUi::vornam, 5, false },
        { 39, Qt::Key_Down, &KursDatenUi::nam, 0, true },
        { 19, Qt::Key_Down, &KursDatenUi::nam, 20, true },
        { 0, Qt::Key_Up, &KursDatenUi::nam, 24, true },
        { 0, Qt::Key_Left, &KursDatenUi::nam, 24, true },
        { 20, Qt::Key_Up, &KursDatenUi::nam, 19, true },
    };
    for (const Case& c : cases) {
        // The "-" is a marker: if it is still there after the key, the label was not written.
        w->ui.name->setText("-");
        press(w->ui.nam[c.row], c.key);
        EXPECT_EQ(focus(), (w->ui.*c.set)[c.target]) << c.row << " " << c.key;
        if (c.photo)
            EXPECT_EQ(w->ui.name->text(),
                w->ui.nam[c.target]->text() + ", " + w->ui.vornam[c.target]->text());
        else
            EXPECT_EQ(w->ui.name->text(), "-");
    }
}

TEST_F(KursTastenTest, FirstNameField)
{
    start(12);
    press(w->ui.vornam[5], Qt::Key_Left);
    EXPECT_EQ(focus(), w->ui.nam[5]);
    press(w->ui.vornam[5], Qt::Key_Right);
    EXPECT_EQ(focus(), w->ui.nam[6]);
    // Row 6 holds student 7, hence the 07 in the name.
    EXPECT_EQ(w->ui.name->text(), QString::fromUtf8("Schüler07, Vorname07"));
    press(w->ui.vornam[39], Qt::Key_Down);
    EXPECT_EQ(focus(), w->ui.nam[0]);
    press(w->ui.vornam[0], Qt::Key_Up);
    // Up from the top row stays among the first names and goes to the last of the 12 students, row
    // 11, not to row 39.
    EXPECT_EQ(focus(), w->ui.vornam[11]);
    press(w->ui.vornam[7], Qt::Key_Tab); // the tab order
    EXPECT_EQ(focus(), w->ui.nam[8]);
}

TEST_F(KursTastenTest, ClassAndTutorFields)
{
    start(10);
    // Class and tutor fields follow the same rules, so one loop runs both through a pointer to the
    // field array.
    for (auto set : { &KursDatenUi::kls, &KursDatenUi::tut }) {
        w->ui.name->setText("-");
        press((w->ui.*set)[7], Qt::Key_Left);
        EXPECT_EQ(focus(), w->ui.nam[7]);
        press((w->ui.*set)[7], Qt::Key_Right);
        EXPECT_EQ(focus(), w->ui.nam[8]);
        press((w->ui.*set)[7], Qt::Key_Tab);
        EXPECT_EQ(focus(), w->ui.nam[8]);
        press((w->ui.*set)[7], Qt::Key_Down);
        EXPECT_EQ(focus(), w->ui.vornam[8]);
        press((w->ui.*set)[7], Qt::Key_Up);
        EXPECT_EQ(focus(), w->ui.vornam[6]);
        press((w->ui.*set)[39], Qt::Key_Right);
        EXPECT_EQ(focus(), w->ui.nam[0]);
        press((w->ui.*set)[0], Qt::Key_Up);
        // Unlike the name fields, Up from row 0 goes to the very last row here, although only 10
        // students are loaded.
        EXPECT_EQ(focus(), w->ui.vornam[39]);
        EXPECT_EQ(w->ui.name->text(), "-");
    }
}

TEST_F(KursTastenTest, OnlyTheKeyPressedMoves)
{
    start(10);
    // A key the program still counts as down (its release went to another window, as after
    // Shift let go before Tab) moves nothing: typing stays in its field.
    for (Qt::Key held : {Qt::Key_Backtab, Qt::Key_Tab, Qt::Key_Left, Qt::Key_Down}) {
        KeyState::setDown(held, true);
        for (auto set :
            { &KursDatenUi::nam, &KursDatenUi::vornam, &KursDatenUi::kls, &KursDatenUi::tut }) {
            QLineEdit* f = (w->ui.*set)[3];
            f->clear();
            f->setFocus();
            QTest::keyClicks(f, "ab");
            EXPECT_EQ(focus(), f) << held << " " << f->objectName().toStdString();
            EXPECT_EQ(f->text(), "ab") << held;
        }
        // the key pressed decides, whatever else is held
        press(w->ui.kls[7], Qt::Key_Down);
        EXPECT_EQ(focus(), w->ui.vornam[8]) << held;
        // Without this, the next round would start with two keys marked as down.
        KeyState::clear();
    }
}

TEST_F(KursTastenTest, ReturnMovesNothingAndEmptyCourseStaysInside)
{
    start(0);
    press(w->ui.nam[4], Qt::Key_Return);
    EXPECT_EQ(focus(), w->ui.nam[4]);
    // With 25 students this key leads to row 24; with none there is no last student to go to, and
    // focus must still land on a row that exists.
    press(w->ui.nam[0], Qt::Key_Up); // no students: the last row
    EXPECT_EQ(focus(), w->ui.nam[39]);
}

// ---- resizing -------------------------------------------------------------------------------

TEST_F(KursTest, ResizeScalesTheRowsFromTheLastWidth)
{
    KursDaten* w = open();
    w->resize(1328, 634);
    // Width changes scale x and width of the rows; y and height stay at 136 and 22.
    EXPECT_EQ(w->ui.nam[0]->geometry(), QRect(38, 136, 160, 22));
    EXPECT_EQ(w->ui.tut[20]->geometry(), QRect(915, 135, 60, 22));
    EXPECT_EQ(w->ui.st[4]->x(), 43);
    EXPECT_EQ(w->Breite(), 1328);
    w->resize(1028, 634);
    EXPECT_EQ(w->ui.nam[0]->geometry(), QRect(26, 136, 113, 22));
    // controls locked to the right follow the edge; the others stay
    EXPECT_EQ(w->ui.SchBild->x(), 722);
    w->resize(1128, 634);
    // The window grew by 100 and so did this position, from 722 to 822: a control locked to the
    // right moves by the full difference instead of being scaled.
    EXPECT_EQ(w->ui.SchBild->x(), 822);
    EXPECT_EQ(w->ui.name->x(), 803); // with the well, not over the rows
    EXPECT_EQ(w->ui.PopCode->x(), 870); // with its caption
    EXPECT_EQ(w->ui.Fach2->x(), 352);
    EXPECT_EQ(w->ui.st[0]->x(), 242);
}

TEST_F(KursTest, ResizeByOnePixelAndToTheWidest)
{
    KursDaten* w = open();
    w->resize(1029, 634);
    EXPECT_EQ(w->ui.nam[0]->geometry(), QRect(27, 136, 114, 22));
    EXPECT_EQ(w->Breite(), 1029);
    w->resize(1028, 634);
    // The same 26 and 113 as after shrinking from 1328 in the test above, so a one-pixel step and
    // back leaves no rounding drift.
    EXPECT_EQ(w->ui.nam[0]->geometry(), QRect(26, 136, 113, 22));
    // The widest case starts from a new window, not from one that has already been resized.
    delete KursDaten::existing();
    w = open();
    w->resize(32000, 634);
    EXPECT_EQ(w->ui.tut[20]->x(), 28216);
    EXPECT_EQ(w->ui.nam[39]->y(), 592);
}
