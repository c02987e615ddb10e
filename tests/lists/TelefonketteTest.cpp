// The phone chain: placing, filling, clearing, and its page.
#include "ListeTestEnv.h"

#include "lists/Telefonkette.h"

#include "controls/AutoButton.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QTest>

using Op = RecordingSurface::Op;

// Fixture whose tests share one window at a time: instance() hands out the window, and existing()
// finds it again for the clean-up. The helpers read the private state of a chain as plain lists
// and strings, so that a whole chain can be compared in one line.
class TelefonketteTest : public ListeTest
{
protected:
    void TearDown() override
    {
        // The window goes before the base class clears up. Left alive, it would carry its placed
        // students into the next test. A test that opened no window has nothing to delete, and
        // deleting null does nothing.
        delete Telefonkette::existing();
        ListeTest::TearDown();
    }
    Telefonkette* open()
    {
        auto* w = Telefonkette::instance();
        w->show();
        // Lets the events of showing run first, so that later mouse clicks meet a window that is
        // laid out.
        QApplication::processEvents();
        return w;
    }
    // Texts of positions 0 to 30 in order. Field 31 exists too but lies outside the window and is
    // no position, so it is left out here.
    static QStringList positions(const Telefonkette* w)
    {
        QStringList l;
        for (int p = 0; p < 31; ++p)
            l << w->ui.nam[p]->text();
        return l;
    }
    // One character for each row of the list, '1' for a placed student: "001001" means that rows 2
    // and 5 stand in the chain.
    static QString marks(const Telefonkette* w)
    {
        QString s;
        for (int r = 0; r < w->ui.Listbox1->RowCount(); ++r)
            s += w->marked(r) ? '1' : '0';
        return s;
    }
    static void select(Telefonkette* w, std::initializer_list<int> rows)
    {
        // The rows below are added one by one with Select, which keeps what was selected before,
        // so the old selection has to go first.
        w->ui.Listbox1->clearSelection();
        for (int r : rows)
            w->ui.Listbox1->selectionModel()->select(w->ui.Listbox1->model()->index(r, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static void clickField(Telefonkette* w, int p)
    {
        QTest::mouseClick(w->ui.nam[p], Qt::LeftButton, {}, QPoint(5, 5));
    }
};

TEST_F(TelefonketteTest, DisplayNames)
{
    // The name is split at the first comma: "Schmidt, Anna, Lena" becomes "Anna, Lena" plus
    // "Schmidt". Blanks after that comma go, but one before it stays with the surname, hence the
    // blank at the end of "Anna Müller ". An empty first name still leaves the joining blank, and
    // a cell without a comma comes back unchanged.
    const struct {
        const char *cell, *shown;
    } cases[] = { { "Müller, Anna", "Anna Müller" }, { "Müller,Anna", "Anna Müller" },
        { "Müller , Anna", "Anna Müller " }, { "Schmidt, Anna, Lena", "Anna, Lena Schmidt" },
        { "Müller, ", " Müller" }, { "Müller", "Müller" }, { "", "" } };
    for (const auto& c : cases)
        EXPECT_EQ(Telefonkette::displayName(QString::fromUtf8(c.cell)), QString::fromUtf8(c.shown))
            << c.cell;
}

TEST_F(TelefonketteTest, FillingFortyAndFiveStudents)
{
    // More students than the 31 positions, so the fill has to stop at the last position and leave
    // nine rows unmarked.
    setStudents(students(40));
    Telefonkette* w = open();
    ASSERT_EQ(w->ui.Listbox1->RowCount(), 40);
    EXPECT_EQ(w->ui.Listbox1->Cell(0, 0), "Vorname01 Name01");
    QTest::mouseClick(w->ui.PushButton1, Qt::LeftButton);
    // Rows go into the positions in list order. The number is padded to two digits: p = 0 expects
    // "Vorname01 Name01", p = 30 expects "Vorname31 Name31".
    for (int p = 0; p < 31; ++p)
        EXPECT_EQ(
            w->ui.nam[p]->text(), QStringLiteral("Vorname%1 Name%1").arg(p + 1, 2, 10, QChar('0')));
    EXPECT_EQ(marks(w), QString(31, '1') + QString(9, '0'));
    const QStringList full = positions(w);
    w->PushButton1_Action();
    EXPECT_EQ(positions(w), full) << "a second fill changes nothing";
    EXPECT_TRUE(w->ui.nam[31]->text().isEmpty()) << "the field outside the window is no position";

    // The old window must be gone before open(), or instance() would hand back the one that holds
    // the forty students.
    delete w;
    gm::resetAllForTests();
    setStudents(students(5));
    w = open();
    w->PushButton1_Action();
    const QStringList p = positions(w);
    // Qt treats a null and an empty string as equal, so QString() matches any field without text,
    // here and in the comparisons with whole lists of QString().
    EXPECT_EQ(p.mid(0, 5).count(QString()), 0);
    EXPECT_EQ(p.mid(5), QStringList(26, QString()));
    // The chain is a binary tree in five columns of 1, 2, 4, 8 and 16 positions. Position p calls
    // 2p + 1 and 2p + 2, so position 1 calls 3 and 4.
    EXPECT_EQ(w->ui.nam[4]->text(), "Vorname05 Name05") << "the second one that position 1 calls";
}

TEST_F(TelefonketteTest, EmptiedPositionFreesItsStudentAndClearingFreesAll)
{
    setStudents(students(40));
    Telefonkette* w = open();
    w->PushButton1_Action();
    w->ui.nam[3]->selectAll();
    // Emptied through the keyboard as a user would do it. The change of text alone has to free row
    // 3, and the neighbour in row 4 must keep its mark.
    QTest::keyClick(w->ui.nam[3], Qt::Key_Delete);
    EXPECT_EQ(w->ui.nam[3]->text(), "");
    EXPECT_FALSE(w->marked(3));
    EXPECT_TRUE(w->marked(4));
    // Rows 3 and 31 to 39 are unmarked now and position 3 is the one gap, so the fill has to
    // choose the lowest free row.
    w->PushButton1_Action();
    EXPECT_EQ(w->ui.nam[3]->text(), "Vorname04 Name04") << "the first unmarked row";

    QTest::mouseClick(w->ui.PushButton2, Qt::LeftButton);
    EXPECT_EQ(positions(w), QStringList(31, QString()));
    EXPECT_EQ(marks(w), QString(40, '0'));
}

// Opened again from another course's window: an empty chain takes the course without a word;
// one with students placed asks first, and "Abbrechen" keeps the chain and its course.
TEST_F(TelefonketteTest, AnotherCourseAsksBeforeItClearsPlacedStudents)
{
    sekiCourse();
    setStudents(students(6));
    // Taken before upperCourse() and setStudents() replace the current course. Later calls can
    // then offer either course to the window.
    const ShownCourse first = ShownCourse::nimmAktuellen();
    Telefonkette* w = open();
    upperCourse("Studienstufe", 3, false);
    setStudents({ "Zander, Zoe;S1 (Qq)" });
    const ShownCourse other = ShownCourse::nimmAktuellen();
    {
        ScriptedDialogs d; // nothing placed: nothing asked
        Telefonkette::zeige(other);
        EXPECT_EQ(w->ui.Listbox1->Cell(0, 0), "Zoe Zander");
        // Back to the first course, so that the students placed below belong to it and the
        // question can name it as the one to be cleared.
        Telefonkette::zeige(first);
        EXPECT_TRUE(d.messages().isEmpty());
    }
    select(w, { 2 });
    clickField(w, 7);
    const QStringList placed = positions(w);
    ASSERT_EQ(placed[7], "Vorname03 Name03");
    const QString question = Telefonkette::clearText(first.kurs, other.kurs);
    EXPECT_TRUE(question.contains("„K Deutsch 1“")) << question.toStdString();
    {
        // The script has its own block because its destructor fails the test if the question never
        // came up. That ties the question to this one call.
        ScriptedDialogs d;
        d.message(question, "Abbrechen");
        // Refusing still returns the open window. The checks below show that positions, course,
        // list and marks are all as before.
        EXPECT_EQ(Telefonkette::zeige(other), w);
    }
    EXPECT_EQ(positions(w), placed);
    EXPECT_EQ(w->kurs().KursNam, first.kurs.KursNam);
    EXPECT_EQ(w->ui.Listbox1->Cell(2, 0), "Vorname03 Name03");
    EXPECT_TRUE(w->marked(2));
    {
        ScriptedDialogs d;
        // The same question again, now agreed to: the positions are emptied and the list and
        // course change together.
        d.message(question, "Leeren");
        Telefonkette::zeige(other);
    }
    EXPECT_EQ(positions(w), QStringList(31, QString()));
    EXPECT_EQ(w->ui.Listbox1->Cell(0, 0), "Zoe Zander");
    EXPECT_EQ(w->kurs().KursNam, other.kurs.KursNam);
}

// The same course again, its grades changed since: the chain of its students stays, nothing asked,
// and the page head is the course's as it is now.
TEST_F(TelefonketteTest, TheSameStudentsAgainKeepTheChain)
{
    sekiCourse();
    setStudents(students(6));
    Telefonkette* w = Telefonkette::zeige(ShownCourse::nimmAktuellen());
    w->PushButton1_Action();
    const QStringList placed = positions(w);
    // A changed grade and teacher make the new snapshot differ from the one held, while the names
    // stay the same. The names decide whether the chain is kept; the teacher must still reach
    // kurs().
    gm::SchDat[2][13] = "3";
    gm::LehrerNam = "Frau Berg";
    {
        ScriptedDialogs d;
        EXPECT_EQ(Telefonkette::zeige(ShownCourse::nimmAktuellen()), w);
        EXPECT_TRUE(d.messages().isEmpty()) << d.messages().join(" / ").toStdString();
    }
    EXPECT_EQ(positions(w), placed);
    EXPECT_EQ(marks(w), "111111");
    EXPECT_EQ(w->kurs().LehrerNam, "Frau Berg");
}

TEST_F(TelefonketteTest, PlacingByClicks)
{
    setStudents(students(6));
    Telefonkette* w = open();
    // Each click places the next selected row that has no mark yet: position 7 takes row 2,
    // position 8 takes row 5, and position 9 finds nothing left.
    select(w, { 2, 5 });
    clickField(w, 7);
    clickField(w, 8);
    clickField(w, 9);
    EXPECT_EQ(w->ui.nam[7]->text(), "Vorname03 Name03");
    EXPECT_EQ(w->ui.nam[8]->text(), "Vorname06 Name06");
    EXPECT_EQ(w->ui.nam[9]->text(), "") << "only marked rows are selected";
    EXPECT_EQ(marks(w), "001001");

    // a click on an occupied position replaces its student, who can be placed again
    select(w, { 0 });
    // Position 7 held row 2. Its mark has to move to row 0 while row 5 in position 8 keeps its
    // own, which gives "100001".
    clickField(w, 7);
    EXPECT_EQ(w->ui.nam[7]->text(), "Vorname01 Name01");
    EXPECT_EQ(marks(w), "100001");
    select(w, { 2 });
    // Works only if the replacement above really freed row 2, since a marked row is not placed a
    // second time.
    clickField(w, 0);
    EXPECT_EQ(w->ui.nam[0]->text(), "Vorname03 Name03");

    // typed by hand: no mark until a position is emptied
    w->ui.nam[20]->setText("Vorname02 Name02");
    EXPECT_FALSE(w->marked(1));
    // Emptying a field works out the marks afresh from the texts. Row 1 now gets its mark from the
    // name typed into position 20, and row 2 loses its mark because its name stands nowhere.
    w->ui.nam[0]->clear();
    EXPECT_TRUE(w->marked(1));
    EXPECT_FALSE(w->marked(2));
}

// Two students of the same name: each position of that name marks one of their rows, so the
// student taken out of a position is placed again, and no one twice.
TEST_F(TelefonketteTest, StudentsOfTheSameNameStandInOnePositionEach)
{
    // Rows 0 and 2 both show as "Anna Müller", as the part after the semicolon is not in the name.
    // A position holds just this text, so it cannot tell which of the two rows it came from.
    setStudents({ "Müller, Anna;8a (Tu)", "Berg, Ben;8a (Tu)", "Müller, Anna;8b (Tu)",
        "Celik, Cem;8a (Tu)", "Dorn, Dora;8a (Tu)" });
    Telefonkette* w = open();
    w->PushButton1_Action();
    const QStringList full = positions(w);
    ASSERT_EQ(full.mid(0, 5),
        QStringList({ "Anna Müller", "Ben Berg", "Anna Müller", "Cem Celik", "Dora Dorn" }));
    // Position 2 still holds one Anna Müller. The marks are matched from the top of the list, so
    // row 0 keeps its mark and row 2 becomes free, although the emptied position had been filled
    // from row 0.
    w->ui.nam[0]->clear();
    EXPECT_EQ(marks(w), "11011") << "one Anna Müller stands in a position";
    w->PushButton1_Action();
    EXPECT_EQ(positions(w), full) << "the other is placed again";

    w->PushButton2_Action();
    select(w, { 0, 2 });
    clickField(w, 0);
    clickField(w, 1);
    EXPECT_EQ(marks(w), "10100");
    select(w, { 4 });
    // Replacing by a click frees row 0 and leaves row 2 marked, unlike the emptying above. Which
    // row is freed does not matter, as long as one of the two stays marked.
    clickField(w, 0); // Dora takes the place of one Anna Müller
    EXPECT_EQ(marks(w), "00101");
    w->PushButton1_Action();
    // The fill skips the two occupied positions and places the free rows 0, 1 and 3 in positions 2
    // to 4. Position 5 stays empty because the five students are used up.
    EXPECT_EQ(positions(w).mid(0, 6),
        QStringList({ "Dora Dorn", "Anna Müller", "Anna Müller", "Ben Berg", "Cem Celik", "" }));
}

TEST_F(TelefonketteTest, NoCourseOpensEmpty)
{
    Telefonkette* w = open();
    EXPECT_EQ(w->ui.Listbox1->RowCount(), 0);
    w->PushButton1_Action();
    EXPECT_EQ(positions(w), QStringList(31, QString()));
    // Opening the window also brings up the print palette, even without a course.
    EXPECT_TRUE(Druckeinstellung::instance()->isVisible());
    EXPECT_EQ(w->ui.PushButton2->text(), " löschen");
}

// ---- the page ----------------------------------------------------------------------------------

namespace
{

RecordingSurface page(const Kurs& k, const QStringList& texts)
{
    RecordingSurface g(595, 842);
    // The factor is shared by all drawing, and a preview sets it to 1.75. It is put back to 1
    // before drawing so that recorded coordinates are the plain layout numbers.
    Drucken::factor = 1;
    Drucken::Texteigenschaft(g);
    KettenDruck::Telefk(g, 595, k, texts, "15.03.2021");
    return g;
}

// For a recorded line, w and h hold the end point and not a size. The comparison is exact and
// minds the direction, so the same line drawn from its other end is not found.
bool hasLine(const RecordingSurface& g, double x1, double y1, double x2, double y2)
{
    return std::any_of(g.ops.begin(), g.ops.end(), [&](const Op& o) {
        return o.kind == "line" && o.x == x1 && o.y == y1 && o.w == x2 && o.h == y2;
    });
}

} // namespace

TEST_F(TelefonketteTest, PageBoxesAndLines)
{
    // Samples from each of the five columns. Boxes are 118 wide and 32 or 33 high, with the
    // baseline 12 below the top in the first two columns and 10 in the others. Leaf tops lie 43
    // and then 42 apart (104, 147, 189), so they do not follow one whole step.
    const struct {
        int p, x1, x2, top, bottom, baseline;
    } boxes[] = { { 0, 20, 138, 415, 447, 427 }, { 1, 80, 198, 247, 280, 259 },
        { 2, 80, 198, 587, 620, 599 }, { 3, 156, 274, 167, 200, 177 },
        { 6, 156, 274, 677, 710, 687 }, { 7, 294, 412, 125, 157, 135 },
        { 14, 294, 412, 720, 752, 730 }, { 15, 432, 550, 104, 137, 114 },
        { 16, 432, 550, 147, 180, 157 }, { 17, 432, 550, 189, 222, 199 },
        { 30, 432, 550, 742, 775, 752 } };
    for (const auto& b : boxes) {
        const KettenDruck::Box got = KettenDruck::box(b.p);
        // Compared as vectors, so that a failure prints all five numbers of the box together.
        EXPECT_EQ((std::vector<int> { got.x1, got.x2, got.top, got.bottom, got.baseline }),
            (std::vector<int> { b.x1, b.x2, b.top, b.bottom, b.baseline }))
            << b.p;
    }
    // The second round proves that everything drawn moves with the margins. Left and top get the
    // same value, so a single m serves for x and y.
    for (int margin : { 0, 10 }) {
        SCOPED_TRACE(margin);
        PrintSettings::RaLi = margin;
        PrintSettings::RaOb = margin;
        Kurs k;
        k.KuA = "K";
        k.Fachnam = "Deutsch";
        k.Lehrerkurz = "Ab";
        QStringList texts(31);
        texts[0] = "Anna Berg";
        texts[30] = "Tom Zorn";
        Drucken::Zusatztext = "Bitte weitersagen";
        RecordingSurface g = page(k, texts);
        int lines = 0;
        for (const Op& o : g.ops)
            lines += o.kind == "line";
        EXPECT_EQ(lines, 185);
        const int m = margin;
        // joining lines of the table
        EXPECT_TRUE(hasLine(g, m + 70, m + 265, m + 70, m + 415));
        // Leaves box 0 at its lower edge, 447, just as the line before ends at its upper edge,
        // 415.
        EXPECT_TRUE(hasLine(g, m + 70, m + 447, m + 70, m + 605));
        EXPECT_TRUE(hasLine(g, m + 146, m + 185, m + 146, m + 247));
        EXPECT_TRUE(hasLine(g, m + 146, m + 620, m + 146, m + 695));
        // From this column on the joining line stands 10 to the right of the boxes: 274 + 10 = 284
        // here and 412 + 10 = 422 below.
        EXPECT_TRUE(hasLine(g, m + 284, m + 652, m + 284, m + 737));
        EXPECT_TRUE(hasLine(g, m + 422, m + 717, m + 422, m + 760));
        EXPECT_TRUE(hasLine(g, m + 422, m + 122, m + 432, m + 122)) << "stub of leaf 15";
        EXPECT_TRUE(hasLine(g, m + 412, m + 142, m + 422, m + 142)) << "right stub of box 7";
        EXPECT_TRUE(hasLine(g, m + 45, m + 75, m + 550, m + 75)) << "the rule";
        const Op* head = g.find("Kurs K Deutsch");
        ASSERT_TRUE(head);
        EXPECT_EQ(head->x, m + 50);
        EXPECT_EQ(head->y, m + 44);
        EXPECT_TRUE(head->bold);
        EXPECT_EQ(head->size, 14);
        // The recording surface counts 0.6 of the font size per character: 12 * 8.4 = 100.8, and
        // 545 - 100.8 = 444.2 is cut to 444 at margin 0.
        EXPECT_EQ(g.find("Telefonkette")->x, int(595 - 50 + m - 12 * 0.6 * 14))
            << "ends at the page width less 50";
        ASSERT_TRUE(g.find("Stand 15.03.2021"));
        EXPECT_EQ(g.find("Ab")->y, m + 60) << "the abbreviation for an empty teacher name";
        const Op* name = g.find("Anna Berg");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->size, 9);
        EXPECT_TRUE(name->bold);
        // Centred between the box edges 20 and 138: nine characters of 5.4 take 48.6, and (159 -
        // 48.6) / 2 = 55.2 is cut to 55.
        EXPECT_EQ(name->x, m + int((20 + 138 + 1 - 9 * 5.4) / 2));
        EXPECT_EQ(name->y, m + 427);
        EXPECT_EQ(g.find("Tom Zorn")->y, m + 752);
        const Op* end = g.find("Bitte weitersagen");
        ASSERT_TRUE(end);
        EXPECT_EQ(end->x, m + 50);
        EXPECT_EQ(end->y, m + 760);
        EXPECT_FALSE(end->bold);
        EXPECT_EQ(g.PageCount(), 1);
    }
}

// Instructions longer than the room under the chain go on under the head of a second page,
// every line above the sheet's foot, none left out.
TEST_F(TelefonketteTest, LongExtraTextGoesOnOnASecondPage)
{
    Kurs k;
    k.KuA = "K";
    k.Fachnam = "Deutsch";
    k.LehrerNam = "Frau Abel";
    QString text;
    for (int i = 1; i <= 180; ++i) // about 1,600 characters
        text += QStringLiteral("Wort%1 ").arg(i, 3, 10, QLatin1Char('0'));
    Drucken::Zusatztext = text;
    // Thirty-one empty names still give the complete chain, so the extra text has no more room
    // than on a filled page.
    const RecordingSurface g = page(k, QStringList(31));
    EXPECT_EQ(g.PageCount(), 2);
    QStringList words;
    for (const Op& o : g.ops) {
        if (o.kind != "text" || !o.text.startsWith("Wort"))
            continue;
        words << o.text.split(' ', Qt::SkipEmptyParts);
        // The baseline plus a fifth of the size stands for the lowest point of the letters. At
        // size 10 the baseline may therefore lie at 832.5 at most, half a unit being allowed for
        // rounding.
        EXPECT_LE(o.y + 0.2 * o.size, 842 - 8 + 0.5) << o.text.toStdString() << " on page " << o.page;
        // The text must not be squeezed to make it fit.
        EXPECT_EQ(o.scaleX, 1);
    }
    // Words are gathered in drawing order over both pages, so the count and the last word together
    // show that nothing was lost at the page break.
    EXPECT_EQ(words.size(), 180);
    EXPECT_EQ(words.value(179), "Wort180");
    int heads = 0;
    for (const Op& o : g.ops)
        heads += o.kind == "text" && o.text == "Telefonkette";
    EXPECT_EQ(heads, 2) << "the second page has the head";
}

TEST_F(TelefonketteTest, PageHeadComesFromTheCourseTakenAtOpening)
{
    sekiCourse();
    setStudents(students(3));
    Telefonkette* w = open();
    w->PushButton1_Action();
    upperCourse("Studienstufe", 3, false); // another window loads another course
    RecordingSurface g(595, 842);
    Drucken::factor = 1;
    Drucken::Texteigenschaft(g);
    // Draws from what the window holds, not from the current course, which is the other one by
    // now.
    KettenDruck::Telefk(g, 595, w->kurs(), w->pageTexts(), "x");
    EXPECT_TRUE(g.find("Kurs K Deutsch"));
    EXPECT_TRUE(g.find("Frau Abel"));
    EXPECT_TRUE(g.find("Vorname01 Name01"));
    EXPECT_FALSE(g.find("Kurs P1 Biologie"));
}

TEST_F(TelefonketteTest, PreviewAtOnePointSevenFiveAndOnePdf)
{
    sekiCourse();
    setStudents(students(31));
    Telefonkette* w = open();
    // The extra text as typed into the print palette, which opens with the window.
    // A few sentences of instructions: more than the room under the chain holds.
    Drucken::Zusatztext = QString("Bitte ruft den Nächsten in der Kette sofort an und sprecht "
                                  "nicht auf den Anrufbeantworter. ").repeated(14)
        + "Bitte bis 20 Uhr weitergeben.";
    w->PushButton1_Action();
    // Starts at 0, so the check below fails if the preview never shows and the hook never runs.
    double f = 0;
    QSize size;
    PrintPreview::setShowHook([&](PrintPreview& p) {
        f = Drucken::factor;
        size = Drucken::p.value(0).size();
        saveShot(Drucken::p.value(0), "lists/telefonkette-vorschau.png");
        p.Ausgang11_Action();
    });
    QTest::mouseClick(w->ui.AutoButton3, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f, 1.75);
    // Fractions are cut, not rounded: 1041.25 gives 1041 and 1473.5 gives 1473.
    EXPECT_EQ(size, QSize(int(595 * 1.75), int(842 * 1.75)));

    const QString pdf = pdfPath("telefonkette");
    ScriptedDialogs d;
    d.printDialog(true, toPdf(pdf));
    Clock::setShortDateFormat("M/d/yy"); // the system's form plays no part
    QTest::mouseClick(w->ui.AutoButton2, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    // Needs pdftotext on the path. It reads the text back from the finished PDF, so the check
    // covers real printing and not just the recorded calls.
    QProcess text;
    text.start("pdftotext", { pdf, "-" });
    text.waitForFinished(20000);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("Stand 15.03.2021")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Bitte bis 20 Uhr weitergeben.")) << printed.toStdString();
    // pdftotext ends each page with a form feed, so two of them mean two pages.
    EXPECT_EQ(printed.count('\f'), 2) << "the rest of the text on a second page";
    saveShot(w->grab(), "lists/telefonkette.png");
}

TEST_F(TelefonketteTest, FormPlacesAndFocusOrder)
{
    Telefonkette* w = open();
    EXPECT_EQ(w->ui.nam[0]->geometry(), QRect(184, 230, 171, 22));
    EXPECT_EQ(w->ui.nam[8]->geometry(), QRect(495, 84, 158, 22));
    EXPECT_EQ(w->ui.nam[30]->geometry(), QRect(665, 450, 158, 22));
    EXPECT_LT(w->ui.nam[31]->geometry().right(), 0) << "outside the window";
    EXPECT_EQ(w->ui.lines.size(), 60);
    // The number in a line's name is not its Index, so neither can be worked out from the other.
    EXPECT_EQ(w->ui.lines.value("Separator30")->property("Index").toInt(), 57);
    EXPECT_EQ(w->ui.lines.value("Separator15")->geometry(), QRect(229, 124, 9, 104));
    // focus: 7, the hidden field, 8; from 30 to the list and the two buttons
    auto next = [](QWidget* from) {
        QWidget* n = from->nextInFocusChain();
        while (n->focusPolicy() == Qt::NoFocus || !n->isEnabled())
            n = n->nextInFocusChain();
        return n;
    };
    // Field 31 cannot be seen but still takes the focus, so it remains a stop between 7 and 8.
    EXPECT_EQ(next(w->ui.nam[7]), w->ui.nam[31]);
    EXPECT_EQ(next(w->ui.nam[31]), w->ui.nam[8]);
    EXPECT_EQ(next(w->ui.nam[30]), w->ui.Listbox1);
    EXPECT_EQ(next(w->ui.Listbox1), w->ui.PushButton1);
    EXPECT_EQ(next(w->ui.PushButton1), w->ui.PushButton2);
    // With autoDefault on, Return in a field of a dialog could press this button and fill the
    // chain.
    EXPECT_FALSE(w->ui.PushButton1->autoDefault());
}
