// The results table (keys, clicks, painting), the typing rules of the fields, the student
// photo, and a picture of the window.
#include "ArbeitTestEnv.h"

#include "support/Shots.h"
#include "support/WriteFaults.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>
#include <QUrl>

// These tests drive a class-test window opened on a small course list, through its table ListBox1,
// its entry fields and its photo well. Keys and clicks go in as a user's would, and the results
// are read back from the table's cells, the name label and the files on disk. The photo tests
// share one path: picture writes an image file, drop hands it to the well, and export2 stores it
// in the folder Bilder under a key made from the student's name. A student has to be chosen before
// that store. Dialogs are scripted, so a message is queued before the step that raises it.
class TabelleTest : public ArbeitTest
{
protected:
    // Writes a plain red image and returns its full path. QImage::save creates no folders, so the
    // parent folder is made first, and the suffix of the name decides the format, png or jpg.
    QString picture(const QString& name, int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString p = path(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        EXPECT_TRUE(img.save(p));
        return p;
    }
    // Plays a file drag in the order Qt uses, enter first and then the drop. sendEvent returns
    // only after the event was handled, so the mime data may live on the stack.
    void drop(PhotoWell* well, const QString& file)
    {
        QMimeData md;
        md.setUrls({ QUrl::fromLocalFile(file) });
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &md, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(well, &enter);
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on with no photo dropped.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent d(QPointF(5, 5), Qt::CopyAction, &md, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(well, &d);
    }
};

// Full points are set for the fields 0, 1 and 4, which belong to columns 1, 2 and 5. Tab therefore
// goes from column 2 straight to 5, and from 5 to column 1 of the next row.
TEST_F(TabelleTest, KeysMoveTheEditCell)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a", "Berg, Jan;8a", "Celik, Ece;8b" }));
    // tasks 1, 2 and 5 in use
    for (int i : { 0, 1, 4 })
        w->ui.pz[i]->setText("5");
    // Left does not skip as Tab does: from column 5 it goes to 4, a task not in use, and at column
    // 1 it stays. Up and Down wrap round the three rows. Tab or Right past the last task of the
    // last row goes back to column 1 of the same row.
    const struct {
        QPoint from; // column, row
        Qt::Key key;
        QPoint to;
    } cases[] = {
        { { 2, 0 }, Qt::Key_Tab, { 5, 0 } },
        { { 5, 0 }, Qt::Key_Tab, { 1, 1 } },
        { { 5, 0 }, Qt::Key_Left, { 4, 0 } },
        { { 1, 1 }, Qt::Key_Left, { 1, 1 } },
        { { 5, 2 }, Qt::Key_Right, { 1, 2 } },
        { { 10, 2 }, Qt::Key_Tab, { 1, 2 } },
        { { 3, 2 }, Qt::Key_Down, { 3, 0 } },
        { { 3, 0 }, Qt::Key_Up, { 3, 2 } },
        { { 11, 1 }, Qt::Key_Tab, { 1, 2 } },
    };
    for (const auto& c : cases) {
        // The points hold the column in x and the row in y, while EditCell takes the row first.
        w->ui.ListBox1->EditCell(c.from.y(), c.from.x());
        key(w, c.key);
        EXPECT_EQ(editCell(w), c.to) << c.from.x() << "," << c.from.y() << " key " << c.key;
        // The name label has to follow the row the key led to, also when the move wrapped.
        EXPECT_EQ(w->ui.name->text(),
            QString(c.to.y() == 0   ? "Adam, Eva"
                    : c.to.y() == 1 ? "Berg, Jan"
                                    : "Celik, Ece"));
    }
    // A moving key leaves no trace in the cell it opened, another key goes into the cell.
    w->ui.ListBox1->EditCell(0, 1);
    // The 4 is typed in column 1 and not confirmed with Return; the Right key alone has to store
    // it, which the check of Cell(0, 1) below shows.
    typeInCell(w, "4");
    key(w, Qt::Key_Right);
    // The editor itself: the cell it opened holds nothing typed.
    ASSERT_TRUE(w->ui.ListBox1->ActiveEditor());
    EXPECT_TRUE(w->ui.ListBox1->ActiveEditor()->text().isEmpty());
    typeInCell(w, "3");
    key(w, Qt::Key_Return);
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), "4");
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 2), "3");
}

// Here no cell editor is open and the keys go to the grid itself. Its selection does not wrap as
// the edit cell does: Down on the last row stays there.
TEST_F(TabelleTest, ListKeysShowTheStudentTheSelectionMovesTo)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a", "Berg, Jan;8a", "Celik, Ece;8b" }));
    Grid* g = w->ui.ListBox1;
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(w->ui.name->text(), "Adam, Eva") << "no row selected: row 0";
    g->setListIndex(2);
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(w->ui.name->text(), "Celik, Ece") << "stops at the last row";
    // The label still shows Celik from the step before, so the name Adam can only come from this
    // key.
    g->setListIndex(1);
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(w->ui.name->text(), "Adam, Eva");
}

TEST_F(TabelleTest, ClicksShowTheStudentAndLeaveTheListSaved)
{
    // The second name has no comma, so it cannot be split into surname and first name; the label
    // must still show it.
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a", "Ohnekomma;8a" }));
    // The list has to count as saved before the click, or the same check after it would prove
    // nothing.
    ASSERT_TRUE(w->sicher());
    clickCell(w, 1, 0);
    EXPECT_EQ(w->ui.name->text(), "Ohnekomma");
    EXPECT_FALSE(w->ui.ListBox1->isEditing()) << "a name opens no editor";
    EXPECT_EQ(w->ui.ListBox1->cellType(1, 0), Grid::TypeNormal);
    EXPECT_TRUE(w->sicher()) << "a mere click changes nothing";
    clickCell(w, 0, 3);
    EXPECT_TRUE(w->ui.ListBox1->isEditing());
    EXPECT_EQ(w->ui.name->text(), "Adam, Eva");
    key(w, Qt::Key_Return);
    clickCell(w, 0, 12);
    // editCell gives column and row, so this point is column 12 of row 0.
    EXPECT_NE(editCell(w), QPoint(12, 0)) << "the grade of a new list is not typed";
}

TEST_F(TabelleTest, FieldsRefuseWhatTheListCannotHold)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }));
    // Without the ';' the typed text is "Aufgabe_mit_zwoelf"; its first 11 characters are
    // "Aufgabe_mit".
    QTest::keyClicks(w->ui.S[2], "Aufg;abe_mit_zwoelf");
    EXPECT_EQ(w->ui.S[2]->text(), "Aufgabe_mit") << "no ';', at most 11 characters";
    // The letter and the point are refused, which leaves 1, 2, 3 and 4; the field stops after
    // three digits.
    QTest::keyClicks(w->ui.pz[2], "1a2.34");
    EXPECT_EQ(w->ui.pz[2]->text(), "123");
    w->ui.E[0]->clear();
    QTest::keyClicks(w->ui.E[0], "5;0");
    EXPECT_EQ(w->ui.E[0]->text(), "50");
    // Task 1 gets its full points first, so that the 12 typed below is a possible result for it.
    w->ui.pz[0]->setText("20");
    w->ui.ListBox1->EditCell(0, 1);
    typeInCell(w, "1;2");
    key(w, Qt::Key_Return);
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), "12");
    // Text set by code is not cut, and it can be shortened.
    w->ui.S[3]->setText("Eine lange Aufgabe");
    EXPECT_EQ(w->ui.S[3]->text(), "Eine lange Aufgabe");
    w->ui.S[3]->setFocus();
    // The cursor goes to the end with nothing marked, so that Backspace takes exactly one
    // character.
    w->ui.S[3]->end(false);
    QTest::keyClick(w->ui.S[3], Qt::Key_Backspace);
    EXPECT_EQ(w->ui.S[3]->text(), "Eine lange Aufgab");
    // After Backspace the text has 17 characters, still more than the 11 that can be typed, so a
    // further letter is refused.
    QTest::keyClick(w->ui.S[3], Qt::Key_X);
    EXPECT_EQ(w->ui.S[3]->text(), "Eine lange Aufgab");
}

TEST_F(TabelleTest, RowsAndCellsArePaintedAsDesigned)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a", "Berg, Jan;8a" }));
    Grid* g = w->ui.ListBox1;
    // Both cells of row 1 get the same text in the same bold type, so a difference in colour can
    // only come from the column.
    g->setCell(1, 11, "2,3");
    g->setCellBold(1, 11, true);
    g->setCell(1, 12, "2,3");
    g->setCellBold(1, 12, true);
    // Calls the window's paint handlers directly on a small image. It starts out green, a colour
    // the checks use for "not painted", and antialiasing is off so that single pixels carry exact
    // colours.
    auto paint = [&](int row, int col, bool text) {
        QImage img(60, 20, QImage::Format_RGB32);
        img.fill(Qt::green);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        if (text)
            EXPECT_TRUE(w->ListBox1_CellTextPaint(p, row, col, img.rect()));
        else
            EXPECT_TRUE(w->ListBox1_CellBackgroundPaint(p, row, col, img.rect()));
        return img;
    };
    QImage even = paint(0, 3, false);
    EXPECT_EQ(QColor(even.pixel(10, 10)), QColor(255, 247, 255));
    EXPECT_EQ(QColor(even.pixel(10, 1)), QColor(106, 0, 0)) << "frame line along the top";
    EXPECT_EQ(QColor(even.pixel(1, 10)), QColor(106, 0, 0)) << "and along the left edge";
    EXPECT_EQ(QColor(paint(1, 3, false).pixel(10, 10)), QColor(255, 255, 255));
    g->setListIndex(0);
    // With row 0 selected the handler still returns true, but the green of the empty image shows
    // through.
    EXPECT_EQ(QColor(paint(0, 3, false).pixel(10, 10)), QColor(Qt::green))
        << "a selected row gets no fill";

    // Looks for one pixel of exactly this colour anywhere, because where the letters fall depends
    // on the font.
    auto hasColour = [](const QImage& img, const QColor& c) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (QColor(img.pixel(x, y)) == c)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasColour(paint(1, 12, true), QColor(0, 0, 255)))
        << "a grade from part of the weights in blue";
    EXPECT_FALSE(hasColour(paint(1, 11, true), QColor(0, 0, 255))) << "the total stays black";
    // Without this check, a cell in which no text was drawn would pass the one before.
    EXPECT_TRUE(hasColour(paint(1, 11, true), QColor(0, 0, 0)));
}

// The label under the photo shows the student's name whole, surname and first name apart, in
// a size that fits the label; the photo is still stored under its key.
TEST_F(TabelleTest, TheLabelUnderThePhotoShowsTheWholeName)
{
    const QString longName = "Müller-Lüdenscheidt, Gösta-Friederike";
    NoteArbeit* w = openNew(courseFile({ longName + ";8a", "Li, Wei;8a" }));
    clickCell(w, 0, 0);
    EXPECT_EQ(w->ui.name->text(), longName);
    EXPECT_LE(w->ui.name->fontMetrics().horizontalAdvance(longName), w->ui.name->contentsRect().width());
    // The size chosen for the long name, kept for comparison. QFont::pixelSize gives -1 for a font
    // set in points, so the comparison relies on the label's font being set in pixels.
    const int small = w->ui.name->font().pixelSize();
    clickCell(w, 1, 0);
    EXPECT_EQ(w->ui.name->text(), "Li, Wei");
    EXPECT_GT(w->ui.name->font().pixelSize(), small) << "a short name at the label's own size";
    clickCell(w, 0, 0);
    drop(w->ui.SchBild, picture("Fotos/neu.png", 40, 20));
    {
        ScriptedDialogs d;
        QTest::mouseClick(w->ui.export2, Qt::LeftButton);
    }
    // The key is the whole surname and the first three letters of the first name:
    // "Gösta-Friederike" gives "Gös".
    EXPECT_TRUE(QFileInfo(path("Bilder/Müller-LüdenscheidtGös.jpg")).isFile());
}

TEST_F(TabelleTest, PhotoOfTheStudentIsShownAndStored)
{
    NoteArbeit* w = openNew(courseFile({ "Müller, Annika;8a", "Berg, Jan;8a" }));
    clickCell(w, 0, 0);
    EXPECT_EQ(w->ui.name->text(), "Müller, Annika");
    EXPECT_TRUE(w->ui.SchBild->isEmpty());
    drop(w->ui.SchBild, picture("Fotos/neu.png", 400, 200));
    ASSERT_FALSE(w->ui.SchBild->isEmpty());
    // The well keeps the proportions: 400 by 200 is scaled by 0.24 to 96 by 48.
    EXPECT_EQ(w->ui.SchBild->picture().size(), QSize(96, 48));
    EXPECT_EQ(w->ui.name->text(), "Müller, Annika") << "a drop keeps the student";
    // Whether the list counts as saved at this point is not what is tested, only that storing the
    // photo does not change it.
    const bool wasSaved = w->sicher();
    {
        ScriptedDialogs d; // stored without a word
        QTest::mouseClick(w->ui.export2, Qt::LeftButton);
    }
    EXPECT_EQ(w->sicher(), wasSaved) << "the photo is not part of the list";
    // Read back from the disk, so this checks the file itself: it holds the reduced picture, not
    // the 400 by 200 one.
    const QImage stored(path("Bilder/MüllerAnn.jpg"));
    ASSERT_FALSE(stored.isNull());
    EXPECT_EQ(stored.size(), QSize(96, 48));

    // Another student and back: the stored photo is shown.
    clickCell(w, 1, 0);
    // Berg has no photo file, so the well must be emptied and not keep Müller's picture.
    EXPECT_TRUE(w->ui.SchBild->isEmpty());
    clickCell(w, 0, 0);
    EXPECT_EQ(w->ui.SchBild->picture().size(), QSize(96, 48));
}

// Another list in the window: no student is shown until one is chosen, and the photo still in
// the well is not stored as the new first student's.
TEST_F(TabelleTest, ALoadedListShowsNoStudentUntilOneIsChosen)
{
    const QString other = courseFile({ "Berg, Jan;8a" }, "082-K Mat 2 (Xy).txt");
    const QString list = listFile("A1-081-K Mat 1 (Xy).txt",
        "StS;081;K;Mathematik 1;Herr Xy;1;P\nA1;;;;;;;;;\n10;;;;;;;;;\n;;;;;;\n"
        "Celik, Ece;7;;;;;;;;;;7;G3\n");
    // Each case pairs a way of loading with the photo file that would appear if the picture in the
    // well were stored for the new list's first student: "Berg, Jan" gives BergJan.jpg.
    const Load loads[] = {
        { "a new list of a course",
            [&](NoteArbeit* w, ScriptedDialogs& d) {
                d.openFile(other, "Wählen Sie eine Kursliste");
                w->Import1_Action();
            },
            "Bilder/BergJan.jpg" },
        { "a class-test list",
            [&](NoteArbeit* w, ScriptedDialogs& d) {
                d.openFile(list, "Wählen Sie die Datei mit der Arbeit");
                w->Import_Action();
            },
            "Bilder/CelikEce.jpg" },
    };
    const QString png = picture("Fotos/neu.png", 40, 20);
    for (const Load& c : loads) {
        NoteArbeit* w = openNew(courseFile({ "Müller, Annika;8a" }));
        expectNoStudentAfter(w, png, c);
        // Each case gets its own window; this one goes before the next is opened.
        delete w;
    }
}

TEST_F(TabelleTest, PhotoNotStoredWithoutAStudent)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }));
    // The well takes a photo although no name was clicked; only storing it needs a student.
    drop(w->ui.SchBild, picture("Fotos/neu.png", 50, 100));
    ScriptedDialogs d;
    d.message(
        "Bitte klicken Sie zuerst den Namen des Schülers an, dessen Bild gespeichert werden soll.");
    w->export2_Action();
    // The refusal comes before anything is written: not even the folder is made.
    EXPECT_FALSE(QFileInfo::exists(path("Bilder")));
}

TEST_F(TabelleTest, WindowWithTwentyFiveStudents)
{
    NoteArbeit* w = openNew(courseFile(students(25)));
    const char* names[] = { "Aufg. 1", "Aufg. 2", "Aufg. 3", "Aufg. 4", "Aufg. 5" };
    for (int i = 0; i < 5; ++i) {
        w->ui.S[i]->setText(names[i]);
        w->ui.pz[i]->setText(QString::number(4 + i));
    }
    w->ui.ArbeitNr->setText("2");
    // The remainder keeps each value below the task's full points: column 1 has 4 points and gets
    // 0 to 3, column 5 has 8 and gets 0 to 7.
    for (int r = 0; r < 25; ++r)
        for (int c = 1; c <= 5; ++c)
            w->ui.ListBox1->setCell(r, c, QString::number((r + c) % (3 + c)));
    w->UmschaltPunkte();
    // Selects row 3, so that rows 0 and 1, whose colours are probed below, keep their stripes.
    clickCell(w, 3, 0);
    QApplication::processEvents();
    const QPixmap shot = w->grab();
    // Equal sizes mean one image pixel for each window pixel, which the coordinates used below
    // rely on.
    EXPECT_EQ(shot.size(), w->size());
    saveShot(shot, "classtests/NoteArbeit-25.png");
    // The grab shows the striped rows: an even row tinted, an odd one white, both framed.
    const QImage img = shot.toImage();
    Grid* g = w->ui.ListBox1;
    // Maps a point inside a cell from the grid's viewport to the whole window, since the picture
    // was taken of the window.
    auto at = [&](int row, int col, QPoint offset) {
        const QRect cell = g->visualRect(g->model()->index(row, col));
        return img.pixelColor(g->viewport()->mapTo(w, cell.topLeft() + offset));
    };
    // The test fills columns 1 to 5 only, so no digits from it lie over the probed pixel in column
    // 8.
    EXPECT_EQ(at(0, 8, { 10, 10 }), QColor(255, 247, 255));
    EXPECT_EQ(at(1, 8, { 10, 10 }), QColor(255, 255, 255));
    EXPECT_EQ(at(0, 8, { 10, 1 }), QColor(106, 0, 0));
    EXPECT_EQ(g->ListIndex(), 3);
}

// Joins the photo helpers with the test parameter that TEST_P needs.
class ArbeitPhotoFaults : public TabelleTest, public WriteFaultParam
{
};

TEST_P(ArbeitPhotoFaults, KeepTheOldPhotoAndSaySo)
{
    NoteArbeit* w = openNew(courseFile({ "Berg, Anna;8a" }));
    w->showStudent(0);
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // The image is handed straight to the drop handler, so the test needs no picture file of its
    // own.
    w->SchBild_DropObject({}, img);
    ASSERT_EQ(w->ui.name->text(), "Berg, Anna");
    expectWriteFault(
        path("Bilder/BergAnn.jpg"),
        [&](ScriptedDialogs&) { QTest::mouseClick(w->ui.export2, Qt::LeftButton); },
        "Das Bild konnte nicht gespeichert werden.");
}
ZEL_WRITE_FAULTS(ArbeitPhotoFaults, WriteFaults::MakesFolder);

// "Meier, Anna" and "Meier, Annabel" have one photo file: storing for one must not replace the
// other's photo, and neither is shown the other's.
TEST_F(TabelleTest, TwoStudentsOfOnePhotoFileAreRefused)
{
    // Both Meiers have the key MeierAnn; Anna is row 0 and Annabel row 2.
    NoteArbeit* w = openNew(courseFile({ "Meier, Anna;8a", "Berg, Jan;8a", "Meier, Annabel;8a" }));
    const QString anna = picture("Bilder/MeierAnn.jpg", 40, 30);
    // The bytes are compared, not the picture, so even storing the same image anew could show.
    const QByteArray before = readFile("Bilder/MeierAnn.jpg");
    ScriptedDialogs d;
    d.message("Die Bilder von „Meier, Annabel“ und „Meier, Anna“ kämen in dieselbe Datei");
    clickCell(w, 2, 0);
    EXPECT_EQ(w->ui.name->text(), "Meier, Annabel");
    EXPECT_TRUE(w->ui.SchBild->isEmpty()) << "Annabel is not shown Anna's photo";
    // The well was empty; with a new photo in it, export2 has something that could overwrite
    // Anna's file.
    drop(w->ui.SchBild, picture("Fotos/neu.png", 400, 200));
    d.message("Die Bilder von „Meier, Annabel“ und „Meier, Anna“ kämen in dieselbe Datei");
    QTest::mouseClick(w->ui.export2, Qt::LeftButton);
    EXPECT_EQ(readFile("Bilder/MeierAnn.jpg"), before) << "Anna's photo stays";
    // Both messages were used up: one came on choosing Annabel, the other on storing.
    EXPECT_EQ(d.pending(), 0);
}
