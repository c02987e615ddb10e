// Pictures of every control and window for looking at them; kept when ZEL_SHOTS_DIR names a
// folder (for example under xvfb-run).
#include "ControlsTestUtil.h"
#include "app/NamedPictures.h"
#include "controls/AutoButton.h"
#include "controls/DirViewList.h"
#include "controls/ListBoxHeader.h"
#include "controls/InfoWindow.h"
#include "controls/RemarkEditor.h"
#include "controls/SelectCellLB.h"
#include "controls/ListBrowser.h"
#include "controls/ToggleSwitch.h"
#include "core/globalsModule.h"
#include "support/Shots.h"
#include "support/TestEnv.h"

#include <QFileInfo>
#include <QPushButton>
#include <QSet>
#include <array>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

namespace {

// Pending events are handled first so that the grab shows the finished layout. With no folder
// named, saveShot still reports true for a real picture, so this check fails for an empty grab in
// either case.
void save(QWidget* w, const QString& name)
{
    QApplication::processEvents();
    EXPECT_TRUE(saveShot(w->grab(), "controls/" + name + ".png")) << name.toStdString();
}

// The picture of a widget as it is shown.
QImage picture(QWidget* w)
{
    QApplication::processEvents();
    return w->grab().toImage();
}

// Colours in a picture (up to a limit): one colour is an empty picture.
int colours(const QImage& img, int limit = 8)
{
    // Every second pixel of every second row is looked at, and both loops stop once the limit is
    // reached. The result is therefore at most 8 by default, so a check must ask for more than a
    // number below 8. A picture without pixels gives 0.
    QSet<QRgb> seen;
    for (int y = 0; y < img.height() && seen.size() < limit; y += 2)
        for (int x = 0; x < img.width() && seen.size() < limit; x += 2)
            seen.insert(img.pixel(x, y));
    return int(seen.size());
}

// The globals outlive a single test, so they are reset on both sides of it: after the folder is
// set up and before it is taken down.
class Shots : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        globalsModule::resetAllForTests();
    }
    void TearDown() override
    {
        globalsModule::resetAllForTests();
        ProgramFolderTest::TearDown();
    }
};

} // namespace

TEST_F(Shots, ControlsWindow)
{
    QWidget w;
    w.resize(640, 560);
    w.setWindowTitle("Steuerelemente");

    const QVector<QPair<QPixmap, QString>> pics = {{_x_Print(), "print"}, {_x_Screen1(), "screen"},
                                                   {_x_Exit1(), "exit"},  {_x_plus2mini(), "plus"},
                                                   {_x_minus2mini(), "minus"}, {_x_InfominiRot2(), "info"}};
    int x = 10;
    QVector<AutoButton*> pressed;
    QVector<std::array<AutoButton*, 3>> faces; // per picture: resting, pressed, disabled
    for (const auto& p : pics) {
        faces.append(std::array<AutoButton*, 3> {});
        // State 0 rests, 1 is pressed and 2 is disabled; they stand below each other at y 10, 50
        // and 90. The sides are at least 26, so a small picture still gets a full button.
        for (int state = 0; state < 3; ++state) {
            auto* b = new AutoButton(&w);
            faces.last()[std::size_t(state)] = b;
            b->setBackdrop(p.first);
            b->setGeometry(x, 10 + state * 40, qMax(26, p.first.width()), qMax(26, p.first.height()));
            if (state == 2)
                b->setEnabled(false);
            // These are only collected here; the press itself follows once the window is shown.
            if (state == 1)
                pressed << b;
        }
        x += 50;
    }
    // After six pictures x is 10 + 6 * 50 = 310, so the caption stands to the right of the
    // buttons, level with the pressed row.
    auto* cap = new QLabel("Ruhe / gedrückt / gesperrt", &w);
    cap->setGeometry(x, 50, 200, 20);

    const QVector<std::tuple<int, QString, bool, bool, QColor>> switches = {
        {0, "Kästchen aus", false, false, Qt::black},
        {0, "Kästchen an", false, true, Qt::black},
        {10, "SEK I: rot aus", false, false, Qt::red},
        {12, "Größe 12 an", false, true, Qt::black},
        {0, "Radio aus", true, false, Qt::black},
        {0, "Radio an", true, true, Qt::black}};
    int y = 140;
    QVector<ToggleSwitch*> toggles;
    for (const auto& [size, text, radio, on, off] : switches) {
        auto* s = new ToggleSwitch(&w);
        toggles << s;
        // y runs on through 140, 162, 184, 206, 228, 250, and the remainder by 66 folds it into
        // two columns of three. The fourth switch has y 206, so it goes to x 210 and, as 66 % 66
        // is 0, back up to 140.
        s->setGeometry(10 + (y >= 206 ? 200 : 0), 140 + ((y - 140) % 66), 180, 22);
        s->Initialize(size, text, radio, off, Qt::darkBlue);
        s->setValue(on);
        y += 22;
    }

    auto* grid = new SelectCellLB(&w);
    grid->setGeometry(10, 240, 300, 140);
    grid->setColumnCount(4);
    grid->setColumnWidths("120,60,60,*");
    for (const char* n : {"Berg, Anna", "Korn, Till", "Lutz, Ida", "Moor, Jan", "Pohl, Eva"})
        grid->AddRow(QStringList{n, "2", "3", "1"});
    auto* header = new ListBoxHeader(&w);
    for (const char* c : {"Name", "Kl 1", "Kl 2", "Zeugnis"})
        header->Add_Header(c);

    auto* tree = new DirViewList(&w);
    tree->setGeometry(330, 240, 300, 300);
    tree->displayFinderIcons = true;
    // The files have to exist before scanDir reads the folder further down.
    writeFile("Listen/091-E Deu (Abc).txt", QByteArray(2300, 'x'));
    writeFile("Listen/S1-P1 Mat (Xyz).txt", QByteArray(800, 'x'));
    writeFile("Listen/Archiv/alt.txt", "x");
    w.show();
    // No release follows, so the buttons keep their pressed face for every picture taken below.
    for (AutoButton* b : pressed)
        b->MouseDownAt(3, 3);
    // The header was given no geometry of its own; attaching it places it above the grid. Events
    // are then handled before the cell positions are asked for, so that the click and the hover
    // use the settled layout.
    header->Attach_to_Listbox(grid);
    QApplication::processEvents();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 2)).center());
    // Row 3 is hovered while the clicked cell is in row 1, so one picture shows both marks.
    ctl::mouse(grid->viewport(), QEvent::MouseMove,
               grid->visualRect(grid->model()->index(3, 0)).center(), Qt::NoButton);
    tree->scanDir(path("Listen"));
    tree->setExpanded(0, true);
    tree->HeaderPressed(0);
    save(&w, "controls");

    // what the picture shows: the window at its size, each button in three faces, the
    // switches as set, the grid with its header above it and the clicked cell, the folder tree
    const QImage all = picture(&w);
    // A grab is measured in device pixels, so at a ratio of 2 the picture is 1280 by 1120.
    EXPECT_EQ(all.size(), QSize(640, 560) * w.devicePixelRatio());
    EXPECT_GT(colours(all), 4);
    // The three buttons of a picture have the same size, so a difference between their grabs comes
    // from what is drawn.
    for (int i = 0; i < faces.size(); ++i) {
        const QImage rest = picture(faces[i][0]);
        EXPECT_GT(colours(rest), 1) << pics[i].second.toStdString() << ": the picture is shown";
        EXPECT_NE(picture(faces[i][1]), rest) << pics[i].second.toStdString() << ": pressed face";
        EXPECT_NE(picture(faces[i][2]), rest) << pics[i].second.toStdString() << ": disabled face";
        EXPECT_FALSE(faces[i][2]->isEnabled());
    }
    for (int i = 0; i < toggles.size(); ++i)
        EXPECT_EQ(toggles[i]->Value(), std::get<3>(switches[i])) << std::get<1>(switches[i]).toStdString();
    EXPECT_NE(picture(toggles[0]), picture(toggles[1])) << "a switch shows whether it is on";
    EXPECT_EQ(header->headers(), (QStringList {"Name", "Kl 1", "Kl 2", "Zeugnis"}));
    EXPECT_TRUE(header->isVisible());
    EXPECT_LE(header->geometry().bottom(), grid->geometry().top()) << "the header stands above the grid";
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->Cell(0, 0), "Berg, Anna");
    QStringList items;
    // rowItem gives a path for files and folders alike; only its last part is compared, so the
    // place of the test folder does not matter.
    for (int r = 0; r < tree->RowCount(); ++r)
        items << QFileInfo(tree->rowItem(r)).fileName();
    EXPECT_TRUE(items.contains("091-E Deu (Abc).txt")) << items.join('|').toStdString();
    EXPECT_TRUE(items.contains("Archiv"));
    EXPECT_TRUE(tree->hasIcon(0));
    EXPECT_GT(colours(picture(tree)), 2);
}

TEST_F(Shots, Windows)
{
    InfoWindow* m = InfoWindow::showText("\nHilfe\n\nKlicken Sie auf einen Namen, um die Anmerkung zu diesem "
                           "Schüler zu sehen. Die Noten werden mit \"sichern\" in die Kursliste "
                           "geschrieben.");
    save(m, "msg");
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(m->ui.message->text().contains("Klicken Sie auf einen Namen")) << m->ui.message->text().toStdString();
    EXPECT_TRUE(m->ui.message->isVisible());
    // A child's geometry is given in its parent's coordinates, so it can be compared with the
    // window's own rect.
    EXPECT_TRUE(m->rect().contains(m->ui.message->geometry())) << "the text lies inside the window";
    EXPECT_GT(colours(picture(m)), 2);
    // The test deletes each window itself, so none stays open behind the next one.
    delete m;

    writeFile("Listen/Alle/091-E Deu (Abc).txt", "a;b;c;d\n");
    writeFile("Listen/Alle/S1-P1 Mat (Xyz).txt", "a;b;c;d\n");
    writeFile("Listen/Alle/Archiv/alt.txt", "x");
    ListBrowser* o = ListBrowser::instanceWith(path("Listen/Alle"));
    o->ui.DirView1->setExpanded(0, true);
    save(o, "windowordner");
    QStringList items;
    for (int r = 0; r < o->ui.DirView1->RowCount(); ++r)
        items << QFileInfo(o->ui.DirView1->rowItem(r)).fileName();
    EXPECT_TRUE(items.contains("091-E Deu (Abc).txt")) << items.join('|').toStdString();
    EXPECT_TRUE(items.contains("S1-P1 Mat (Xyz).txt"));
    // isVisibleTo asks whether the list would show whenever its window does, so this holds even if
    // the window itself is not on screen.
    EXPECT_TRUE(o->ui.DirView1->isVisibleTo(o));
    EXPECT_TRUE(o->rect().contains(o->ui.DirView1->geometry()));
    EXPECT_GT(colours(picture(o->ui.DirView1)), 2);
    delete o;

    RemarkEditor* p = RemarkEditor::instance();
    p->putNote("Anmerkung: Berg, Anna M.", "Arbeitet im Unterricht gut mit.\nHausaufgaben oft "
                                           "unvollständig.");
    save(p, "preview1");
    EXPECT_EQ(p->windowTitle(), "Anmerkung: Berg, Anna M.");
    EXPECT_TRUE(p->ui.TextArea1->toPlainText().startsWith("Arbeitet im Unterricht gut mit."));
    EXPECT_TRUE(p->ui.TextArea1->isVisibleTo(p));
    EXPECT_TRUE(p->ui.PushButton1->isVisibleTo(p));
    EXPECT_EQ(p->ui.PushButton1->text(), "sichern");
    EXPECT_TRUE(p->rect().contains(p->ui.TextArea1->geometry()));
    EXPECT_GT(colours(picture(p->ui.TextArea1)), 2) << "the text is drawn";
    delete p;
}

// Pictures land under ZEL_SHOTS_DIR only; an empty grab fails either way.
TEST_F(Shots, SavedOnlyIntoTheNamedFolder)
{
    // qgetenv gives an empty value both for an unset variable and for one set to nothing, so
    // whether it was set is kept separately for the restoring at the end.
    const QByteArray was = qgetenv("ZEL_SHOTS_DIR");
    const bool wasSet = qEnvironmentVariableIsSet("ZEL_SHOTS_DIR");
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);

    // Without a folder there is no path, and saving a real picture counts as done, while an empty
    // image or pixmap is still refused.
    qunsetenv("ZEL_SHOTS_DIR");
    EXPECT_TRUE(shotPath("a/b.png").isEmpty());
    EXPECT_TRUE(saveShot(red, "a/b.png"));
    EXPECT_FALSE(saveShot(QImage(), "a/b.png"));
    EXPECT_FALSE(saveShot(QPixmap(), "a/b.png"));

    qputenv("ZEL_SHOTS_DIR", path("bilder").toUtf8());
    EXPECT_FALSE(saveShot(QImage(), "a/leer.png"));
    EXPECT_TRUE(saveShot(QPixmap::fromImage(red), "a/b.png"));
    // Reading the file back proves that it was written. The test never made bilder/a, so saving
    // has to create the missing folders.
    EXPECT_EQ(QImage(path("bilder/a/b.png")).size(), QSize(8, 6));
    EXPECT_FALSE(QFileInfo::exists(path("bilder/a/leer.png")));
    // No folder can be made below a plain file, so even a good picture must be reported as not
    // saved.
    writeFile("datei", "x"); // a file where the folder should be
    qputenv("ZEL_SHOTS_DIR", path("datei").toUtf8());
    EXPECT_FALSE(saveShot(red, "c.png"));

    // A failed EXPECT does not leave the function, so the variable is restored in that case too;
    // an ASSERT above would skip this and pass the changed folder on to later tests.
    if (wasSet)
        qputenv("ZEL_SHOTS_DIR", was);
    else
        qunsetenv("ZEL_SHOTS_DIR");
}
