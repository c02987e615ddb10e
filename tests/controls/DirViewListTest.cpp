/*
 * Runs a DirViewList on real folders in a temporary program folder and checks its rows,
 * type-ahead, sorting, events and its behaviour while a folder is being read. scanDir puts one
 * closed row in the list, and setExpanded on that row reads the folder and lists its entries one
 * level deeper. The list's clock and its event pump are static hooks, which the tests replace to
 * decide when time passes and what happens during a pause in a scan. That way closing, rescanning
 * or deleting the list in mid-scan can be played through without threads.
 */
#include "controls/DirViewList.h"
#include "core/globalsModule.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>

namespace {

// The hooks are static and outlive a test, while the functions put into them capture the fixture
// or a test's locals. SetUp therefore saves them and TearDown puts them back; a hook left behind
// would call into an object that is gone.
class DirTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        globalsModule::resetAllForTests();
        savedTicks = DirViewList::tickCount;
        savedEvents = DirViewList::processEvents;
        // The clock stands still unless a test moves ticks, so waiting times are exact and do not
        // depend on the machine.
        DirViewList::tickCount = [this] { return ticks; };
        window.resize(420, 400);
        list = new DirViewList(&window);
        list->setGeometry(0, 0, 420, 400);
        window.show();
    }
    void TearDown() override
    {
        // The list goes while the hooks and the folder still exist. If a test has deleted it
        // already, the QPointer is null and this does nothing; the window no longer knows a
        // deleted child either.
        delete list.data();
        DirViewList::tickCount = savedTicks;
        DirViewList::processEvents = savedEvents;
        globalsModule::resetAllForTests();
        ProgramFolderTest::TearDown();
    }
    // Folder "Kurse": two sub-folders (one hidden), three files (one hidden).
    QString makeTree()
    {
        writeFile("Kurse/09a Deu.txt", QByteArray(1000, 'x'));
        writeFile("Kurse/S1 Mat.txt", QByteArray(1500, 'x'));
        writeFile("Kurse/.versteckt", "x");
        writeFile("Kurse/Archiv/alt.txt", "x");
        QDir().mkpath(path("Kurse/.intern"));
        return QDir::toNativeSeparators(path("Kurse"));
    }
    // Gives the first row whose name column matches, or -1. Rows move whenever a folder opens or
    // closes, so a number from here is good only until the next such change.
    int rowNamed(const QString& name) const
    {
        for (int r = 0; r < list->RowCount(); ++r)
            if (list->Cell(r, 0) == name)
                return r;
        return -1;
    }
    // Hands the key straight to the list's handler, past Qt's event dispatch, with key code 0:
    // only the text can decide what happens.
    void key(const QString& text)
    {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, text);
        list->KeyDown(&e);
    }

    QWidget window;
    // The window owns the list as its child; the QPointer turns null when a test deletes it in
    // mid-scan.
    QPointer<DirViewList> list;
    qint64 ticks = 1000;
    std::function<qint64()> savedTicks;
    std::function<void()> savedEvents;
};

} // namespace

TEST_F(DirTest, OpensWithHeadingsAndScanDirShowsOneClosedRow)
{
    EXPECT_EQ(list->heading(0), "Name");
    EXPECT_EQ(list->heading(1), "Größe");
    EXPECT_EQ(list->lastPressedHeaderColumn(), -1);
    for (int i = 0; i < 12; ++i)
        writeFile(QString("Zwoelf/f%1.txt").arg(i), "x");
    // Given with native separators here and with forward slashes further down; both forms have to
    // work.
    list->scanDir(QDir::toNativeSeparators(path("Zwoelf")));
    ASSERT_EQ(list->RowCount(), 1);
    EXPECT_EQ(list->Cell(0, 0), "Zwoelf");
    EXPECT_EQ(list->Cell(0, 1), "12 items");
    EXPECT_TRUE(list->isFolderRow(0));
    EXPECT_FALSE(list->isExpanded(0));

    writeFile("Eins/a.txt", "x");
    list->scanDir(path("Eins"));
    // The count is put before a fixed word, so a single entry also reads "items".
    EXPECT_EQ(list->Cell(0, 1), "1 items");

    // A scan that finds nothing must leave the former row in place rather than empty the list.
    list->scanDir(QString()); // no item: nothing changes
    list->scanDir(path("gibt es nicht"));
    ASSERT_EQ(list->RowCount(), 1);
    EXPECT_EQ(list->Cell(0, 0), "Eins");
}

TEST_F(DirTest, OpeningListsEntriesOneLevelDeeper)
{
    list->scanDir(makeTree());
    EXPECT_EQ(list->Cell(0, 1), "5 items"); // hidden entries count
    list->setExpanded(0, true);
    QStringList names;
    for (int r = 1; r < list->RowCount(); ++r) {
        names << list->Cell(r, 0);
        EXPECT_EQ(list->rowDepth(r), 1);
    }
    EXPECT_TRUE(names.contains(".intern")); // hidden folders appear
    EXPECT_FALSE(names.contains(".versteckt")); // hidden files do not
    // Five entries are counted but four are listed: the hidden file is in the count and not among
    // the rows.
    EXPECT_EQ(names.size(), 4);
    // Sizes have a decimal comma, and a whole number goes without decimals: 1000 bytes read "1 K",
    // 1500 read "1,5 K".
    EXPECT_EQ(list->Cell(rowNamed("09a Deu.txt"), 1), "1 K");
    EXPECT_EQ(list->Cell(rowNamed("S1 Mat.txt"), 1), "1,5 K");
    EXPECT_EQ(QDir::fromNativeSeparators(list->rowItem(rowNamed("Archiv"))), path("Kurse/Archiv"));
    EXPECT_EQ(list->Cell(0, 0), "Kurse"); // the marker is gone again

    // close and reopen: the folder is read afresh
    list->setExpanded(0, false);
    EXPECT_EQ(list->RowCount(), 1);
    writeFile("Kurse/neu.txt", "x");
    list->setExpanded(0, true);
    EXPECT_GE(rowNamed("neu.txt"), 0);
}

TEST_F(DirTest, MarkerInOwnNameIsLostAfterOpening)
{
    writeFile("Ordner (...)/a.txt", "x");
    list->scanDir(path("Ordner (...)"));
    EXPECT_EQ(list->Cell(0, 0), "Ordner (...)");
    list->setExpanded(0, true);
    // The marker is taken off the cell's text once reading ends, so a folder whose own name ends
    // like it is shown without that ending.
    EXPECT_EQ(list->Cell(0, 0), "Ordner");
}

TEST_F(DirTest, TypeAheadSelectsByPrefixWithinHalfASecond)
{
    list->scanDir(makeTree());
    list->setExpanded(0, true);
    struct Case {
        QVector<QPair<QString, int>> keys; // key, ticks waited before it
        QString selected;                  // "" = no row
    };
    // A key less than 30 ticks after the last one extends the prefix, and at 30 a new prefix
    // begins: "s" and then "x" after 30 looks for "x" alone. The clock runs on from case to case,
    // so the first wait of 100 also cuts off the keys of the case before. Upper and lower case
    // match alike.
    const QVector<Case> cases = {
        {{{"s", 100}, {"1", 10}}, "S1 Mat.txt"},
        {{{"S", 100}, {"1", 29}}, "S1 Mat.txt"},
        {{{"s", 100}, {"x", 30}}, ""},          // pause: "x" alone matches nothing
        {{{"a", 100}}, "Archiv"},
        {{{"k", 100}, {"x", 5}}, ""},
        {{{QString(QChar(31)), 100}}, ""},  // an arrow key clears the selection
    };
    for (const Case& c : cases) {
        // A row is selected beforehand, so that an empty result proves the selection was cleared
        // and not just never made.
        list->setListIndex(2);
        for (const auto& k : c.keys) {
            ticks += k.second;
            key(k.first);
        }
        const int sel = list->ListIndex();
        EXPECT_EQ(sel < 0 ? QString() : list->Cell(sel, 0), c.selected) << c.keys.size();
    }
}

TEST_F(DirTest, TypedKeysSelectOnceArrowKeysMove)
{
    list->scanDir(makeTree());
    list->setExpanded(0, true);
    // Replaces the fixture's clock with a constant: no time passes between the two keys, and they
    // form one prefix.
    DirViewList::tickCount = [] { return qint64(5000); }; // keys in quick succession
    list->setFocus();
    QTest::keyClicks(list, "s1");
    ASSERT_GE(list->ListIndex(), 0);
    EXPECT_EQ(list->Cell(list->ListIndex(), 0), "S1 Mat.txt");
    // These keys go through Qt's dispatch. A key handled twice on its way would leave more than
    // "s1" here.
    EXPECT_EQ(list->typeAhead(), "s1");
}

TEST_F(DirTest, HeaderClickShadesColumnAndSorts)
{
    list->scanDir(makeTree());
    list->setExpanded(0, true);
    QImage img(20, 10, QImage::Format_ARGB32);
    // The blocks around the painters end them before the image is read.
    img.fill(Qt::white);
    {
        QPainter p(&img);
        list->CellBackgroundPaint(p, 1, 1, QRect(0, 0, 20, 10));
    }
    EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(Qt::white));
    list->HeaderPressed(1);
    EXPECT_EQ(list->lastPressedHeaderColumn(), 1);
    {
        QPainter p(&img);
        // The shading belongs to the column: row 2 is painted shaded although row 1 was the one
        // tried before the click.
        list->CellBackgroundPaint(p, 2, 1, QRect(0, 0, 20, 10));
    }
    EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(0xEF, 0xEF, 0xEF));
    // sorted by the size texts, children stay below their folder
    EXPECT_EQ(list->Cell(0, 0), "Kurse");
    QStringList sizes;
    for (int r = 1; r < list->RowCount(); ++r)
        sizes << list->Cell(r, 1);
    // The expected order compares the texts and not the byte counts: "1 K" comes before "1,5 K"
    // because a blank sorts before a comma. Row 0 is left out, since it is the parent of all the
    // others.
    QStringList sorted = sizes;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(sizes, sorted);
}

TEST_F(DirTest, SelectionStoresItemAndRaisesEventsInOrder)
{
    list->scanDir(makeTree());
    list->setExpanded(0, true);
    QStringList log;
    list->onItemClicked = [&](const QString& item) {
        log << "clicked:" + QFileInfo(item).fileName() + " item:" + QFileInfo(list->item()).fileName();
    };
    list->onChange
        = [&] { log << "change item:" + QFileInfo(list->item()).fileName(); };
    list->setListIndex(rowNamed("Archiv"));
    // before the first choice the list's item is the folder it shows
    EXPECT_EQ(log, QStringList({"clicked:Archiv item:Kurse", "change item:Archiv"}));
    // Taking the selection away raises no event and keeps the last chosen item.
    log.clear();
    list->setListIndex(-1);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(QFileInfo(list->item()).fileName(), "Archiv");
}

TEST_F(DirTest, DoubleClickOpensOrClosesThenRaisesEvents)
{
    list->scanDir(makeTree());
    QStringList log;
    list->onItemDoubleClicked = [&](const QString& item) {
        log << "item:" + QFileInfo(item).fileName() + QString(" rows:%1").arg(list->RowCount());
    };
    list->onDoubleClick = [&](int row, int) { log << QString("double %1").arg(row); };
    // The rows need their layout before visualRect gives a place that can be clicked.
    QApplication::processEvents();
    const QPoint p = list->visualRect(list->model()->index(0, 1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p); // the double click's first press
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
    // The row count is taken inside the handler: 5 rows, the folder and its four entries, show
    // that the opening was complete before the event came.
    EXPECT_EQ(log, QStringList({"item:Kurse rows:5", "double 0"}));
    EXPECT_TRUE(list->isExpanded(0));
    log.clear();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(log, QStringList({"item:Kurse rows:1", "double 0"}));
    EXPECT_FALSE(list->isExpanded(0));
}

TEST_F(DirTest, IconsOnlyForRowsAddedWhileSwitchedOn)
{
    list->scanDir(makeTree());
    EXPECT_FALSE(list->hasIcon(0));
    list->displayFinderIcons = true;
    list->setExpanded(0, true);
    // Row 0 was added before the switch was set and stays without an icon; opening the folder does
    // not add one later.
    EXPECT_FALSE(list->hasIcon(0));
    EXPECT_TRUE(list->hasIcon(1));
    EXPECT_EQ(list->dirIcon().size(), QSize(16, 16));
    EXPECT_EQ(list->docIcon().size(), QSize(16, 16));
    EXPECT_EQ(list->dirIcon().cacheKey(), list->dirIcon().cacheKey()); // built once
}

TEST_F(DirTest, ScanDirWithFileGivesRowWithoutItem)
{
    makeTree();
    list->scanDir(path("Kurse/09a Deu.txt"));
    ASSERT_EQ(list->RowCount(), 1);
    EXPECT_EQ(list->Cell(0, 0), "09a Deu.txt");
    EXPECT_EQ(list->Cell(0, 1), "");
    QString clicked = "none yet";
    list->onItemClicked = [&](const QString& i) { clicked = i; };
    // Until a row is chosen, item() is the path given to scanDir. Choosing the row stores the
    // row's own item, which is empty for a file scanned directly.
    EXPECT_EQ(list->item(), path("Kurse/09a Deu.txt"));
    list->setListIndex(0);
    EXPECT_EQ(clicked, "");
    EXPECT_EQ(list->item(), "");
}

TEST_F(DirTest, RemovalAsksWindowAndActsOnSelectedRow)
{
    list->scanDir(makeTree());
    list->setExpanded(0, true);
    QString asked;
    // The handler gets the selected row's item and decides: returning true lets the row go.
    list->onRemoveItem = [&](const QString& item) {
        asked = QFileInfo(item).fileName();
        return true;
    };
    const int before = list->RowCount();
    list->setListIndex(rowNamed("S1 Mat.txt"));
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(asked, "S1 Mat.txt");
    EXPECT_EQ(list->RowCount(), before - 1);
    EXPECT_TRUE(QFile::exists(path("Kurse/S1 Mat.txt"))); // the file stays
}

// The scan lets pending events run; what happens then must not touch freed or stale rows.
TEST_F(DirTest, ScanGuardedAgainstCloseRescanAndSecondScan)
{
    for (int i = 0; i < 6; ++i)
        writeFile(QString("Gross/d%1.txt").arg(i), "x");
    writeFile("Anders/x.txt", "x");
    DirViewList::tickCount = [this] { return ticks += 200; }; // every entry pauses

    // a second scan started during the pause is refused; a rescan ends the first
    list->scanDir(path("Gross"));
    int pauses = 0;
    // Closes the very row whose entries are being added. The scan has to notice this after the
    // pause and stop, or its remaining entries would land under a closed row.
    DirViewList::processEvents = [&] {
        if (++pauses == 1) {
            list->setExpanded(0, false); // closing the row being read
        }
    };
    list->setExpanded(0, true);
    EXPECT_EQ(list->RowCount(), 1);
    EXPECT_EQ(list->Cell(0, 0), "Gross");

    // The hook below holds a reference to this counter, so it starts again at zero for the second
    // round.
    pauses = 0;
    DirViewList::processEvents = [&] {
        // The rescan replaces every row in the middle of the first scan. Afterwards nothing from
        // "Gross" may be added to the new listing.
        if (++pauses == 2)
            list->scanDir(path("Anders"));
    };
    list->setExpanded(0, true);
    ASSERT_EQ(list->RowCount(), 1);
    EXPECT_EQ(list->Cell(0, 0), "Anders");

    // closing the window during the pause
    list->scanDir(path("Gross"));
    // The list is deleted while its own setExpanded is still running further up the stack; after
    // the pause that call must not touch a member any more.
    DirViewList::processEvents = [&] { delete list.data(); };
    list->setExpanded(0, true);
    EXPECT_TRUE(list.isNull());
}

TEST_F(DirTest, SecondOpeningDuringScanIsRefused)
{
    writeFile("Zwei/a/1.txt", "x");
    writeFile("Zwei/b/2.txt", "x");
    writeFile("Zwei/c.txt", "x");
    list->scanDir(path("Zwei"));
    list->setExpanded(0, true);
    list->setExpanded(0, false);
    list->setExpanded(0, true); // a, b, c listed
    const int a = rowNamed("a"), b = rowNamed("b");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    // From here on each look at the clock moves it by 200, which makes the scan pause and call the
    // hook.
    DirViewList::tickCount = [this] { return ticks += 200; };
    bool tried = false;
    DirViewList::processEvents = [&] {
        // The hook runs at each pause, so the flag limits it to one attempt. Checked afterwards,
        // it also proves that a pause took place at all.
        if (!tried) {
            tried = true;
            list->setExpanded(rowNamed("b"), true);
        }
    };
    list->setExpanded(a, true);
    EXPECT_TRUE(tried);
    EXPECT_FALSE(list->isExpanded(rowNamed("b")));
    // The refused opening must not disturb the running one: the file of "a" stands directly below
    // it, at depth 2 under "Zwei" (0) and "a" (1).
    EXPECT_EQ(list->Cell(a + 1, 0), "1.txt");
    EXPECT_EQ(list->rowDepth(a + 1), 2);
    EXPECT_EQ(list->Cell(rowNamed("a"), 0), "a");
}

TEST_F(DirTest, ClosingAnotherRowDuringScanKeepsTheListingWhole)
{
    writeFile("Zwei/a/1.txt", "x");
    for (int i = 1; i <= 3; ++i)
        writeFile(QString("Zwei/b/b%1.txt").arg(i), "x");
    writeFile("Zwei/c.txt", "x");
    list->scanDir(path("Zwei"));
    list->setExpanded(0, true);
    list->setExpanded(rowNamed("a"), true); // Zwei, a, 1.txt, b, c.txt
    ASSERT_EQ(list->RowCount(), 5);
    DirViewList::tickCount = [this] { return ticks += 200; };
    bool closed = false;
    DirViewList::processEvents = [&] {
        if (!closed) {
            closed = true;
            // Closing "a" removes 1.txt, so "b" moves from row 3 to row 2. A scan that kept the
            // number 3 would now be pointing at c.txt and put the entries in the wrong place.
            list->setExpanded(rowNamed("a"), false); // the rows above the scan move up
        }
    };
    list->setExpanded(rowNamed("b"), true);
    ASSERT_TRUE(closed);
    QStringList names;
    for (int r = 0; r < list->RowCount(); ++r)
        names << list->Cell(r, 0);
    EXPECT_EQ(names, (QStringList{"Zwei", "a", "b", "b1.txt", "b2.txt", "b3.txt", "c.txt"}));
    const int b = rowNamed("b");
    EXPECT_TRUE(list->isExpanded(b));
    for (int r = b + 1; r <= b + 3; ++r) {
        EXPECT_EQ(list->rowDepth(r), 2);
        // The stored paths are checked beside the names, since both have to land on the same row
        // when rows shift during the scan.
        EXPECT_EQ(list->rowItem(r), QDir::toNativeSeparators(path("Zwei/b/" + list->Cell(r, 0))));
    }
    EXPECT_EQ(list->rowDepth(rowNamed("c.txt")), 1);
}
