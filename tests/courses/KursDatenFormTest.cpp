/*
 * Opens the course editor window and compares its controls with fixed pixel values, captions and
 * texts. Each test gets the window from the fixture's open() and reaches the widgets through its
 * public ui member. What the window shows at opening comes from the program-wide course in gm, so
 * a test that needs students sets or reads a course before it calls open(). Later steps go through
 * choose(), typed keys or a resize, and the test then reads the resulting state.
 */
#include "KursTestUtil.h"
#include "core/CourseLoad.h"

#include "app/shell/MenuHandlers.h"
#include "platform/WindowRegistry.h"
#include "support/Shots.h"

#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class KursDatenFormTest : public KursTest {};

TEST_F(KursDatenFormTest, FrameAndCentring)
{
    KursDaten* w = open();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Kursdaten / Schülernamen"));
    EXPECT_EQ(w->ui.form->size(), QSize(1028, 634));
    EXPECT_EQ(w->width(), 1028);
    EXPECT_EQ(w->minimumWidth(), 1028);
    EXPECT_EQ(w->maximumWidth(), 32000);
    // the menu bar above the form; the height is fixed
    ASSERT_NE(w->findChild<QMenuBar*>(), nullptr);
    // The form begins directly below the menu bar, so the bar's height, which depends on the
    // style, enters the expected window height as an offset. Only the width can grow, from 1028 to
    // 32000.
    EXPECT_EQ(w->ui.form->y(), w->findChild<QMenuBar*>()->height());
    EXPECT_EQ(w->minimumHeight(), 634 + w->ui.form->y());
    EXPECT_EQ(w->maximumHeight(), w->minimumHeight());
    EXPECT_EQ(w->Breite(), 1028);
    // Hoehe() is the height of the form alone, 634, while minimumHeight() above also includes the
    // menu bar.
    EXPECT_EQ(w->Hoehe(), 634);
    EXPECT_TRUE(w->sicher());
    EXPECT_FALSE(w->ui.HinwKlasse->isVisible());
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // Centring uses integer division on the available area: a width of 1920 gives x = (1920 -
    // 1028) / 2 = 446.
    EXPECT_EQ(w->pos(), QPoint((avail.width() - w->width()) / 2, (avail.height() - w->height()) / 2));
}

TEST_F(KursDatenFormTest, RowGeometry)
{
    KursDaten* w = open();
    EXPECT_EQ(w->ui.nam[0]->geometry(), QRect(27, 136, 114, 22));
    EXPECT_EQ(w->ui.vornam[0]->geometry(), QRect(145, 136, 114, 22));
    // Rows 0 to 19 stand in the left block and rows 20 to 39 in the right one, so row 20 is back
    // at y 136. Rows are 24 pixels apart: row 39 is the twentieth of its block, at 136 + 24 * 19 =
    // 592.
    EXPECT_EQ(w->ui.nam[20]->geometry(), QRect(368, 136, 114, 22));
    EXPECT_EQ(w->ui.vornam[20]->geometry(), QRect(485, 136, 114, 22));
    EXPECT_EQ(w->ui.nam[39]->geometry(), QRect(368, 592, 114, 22));
    EXPECT_EQ(w->ui.kls[7]->geometry(), QRect(262, 136 + 24 * 7, 43, 22));
    // tut[20] lies one pixel higher than kls[20] in the same row, so a single y per row would not
    // match both.
    EXPECT_EQ(w->ui.tut[20]->geometry(), QRect(648, 135, 43, 22));
    EXPECT_EQ(w->ui.kls[20]->geometry(), QRect(602, 136, 43, 22));
    EXPECT_EQ(w->ui.st[4]->geometry(), QRect(31, 115, 68, 17));
    EXPECT_EQ(w->ui.st[10]->geometry(), QRect(648, 115, 43, 17));
    EXPECT_EQ(w->ui.SchBild->geometry(), QRect(722, 136, 106, 118));
    EXPECT_EQ(w->ui.name->geometry(), QRect(703, 256, 145, 20));
}

namespace {

// Follows Qt's focus chain, which is a ring that also holds widgets Tab does not stop at, and
// skips those whose policy lacks the Tab bit. Coming back to w ends the walk, so it terminates
// even if no other widget takes Tab; the result is then w itself. Visibility and enabled state are
// not considered.
QWidget* nextFocusable(QWidget* w)
{
    QWidget* x = w->nextInFocusChain();
    while (x && x != w && !(x->focusPolicy() & Qt::TabFocus))
        x = x->nextInFocusChain();
    return x;
}

} // namespace

TEST_F(KursDatenFormTest, TabOrderRunsThroughTheNameRows)
{
    KursDaten* w = open();
    EXPECT_EQ(nextFocusable(w->ui.Fach2), w->ui.LName);
    EXPECT_EQ(nextFocusable(w->ui.LName), w->ui.nam[0]);
    // Tab goes through the names row by row, but through tut and kls column by column: after the
    // last first name comes LKuerzel, and after tut[39] the top of the kls column.
    EXPECT_EQ(nextFocusable(w->ui.vornam[0]), w->ui.nam[1]);
    EXPECT_EQ(nextFocusable(w->ui.vornam[19]), w->ui.nam[20]);
    EXPECT_EQ(nextFocusable(w->ui.vornam[39]), w->ui.LKuerzel);
    EXPECT_EQ(nextFocusable(w->ui.tut[0]), w->ui.tut[1]);
    EXPECT_EQ(nextFocusable(w->ui.tut[39]), w->ui.kls[0]);
    EXPECT_EQ(nextFocusable(w->ui.kls[19]), w->ui.kls[20]);
}

TEST_F(KursDatenFormTest, MenusAfterFilling)
{
    KursDaten* w = open();
    EXPECT_EQ(w->ui.PopupMenu1->caption(), "alphabetisch");
    EXPECT_EQ(w->ui.Tag1Menu->caption(), "Mo");
    EXPECT_EQ(w->ui.Tag2Menu->caption(), "Mo");
    EXPECT_EQ(w->ui.PopCode->caption(), "UTF-8");
    // These menus have no caption as long as no course is loaded; the object name in the message
    // tells which one failed.
    for (ChoiceButton* b : { w->ui.schulf, w->ui.KlassStuf, w->ui.Fach1, w->ui.Kursart1,
             w->ui.Kursnr1, w->ui.Hj, w->ui.Niveau1 })
        EXPECT_TRUE(b->caption().isEmpty()) << b->objectName().toStdString();
    EXPECT_EQ(w->ui.Fach1->count(), 24);
    // Items count from zero, so item 23 is the last of the 24.
    EXPECT_EQ(w->ui.Fach1->itemText(23), "Sem: Seminar");
    EXPECT_EQ(w->ui.Kursart1->count(), 17);
    EXPECT_EQ(w->ui.Niveau1->itemText(4), "0 = undifferenzierter Kurs");
    EXPECT_EQ(w->ui.EditField1->text(), "UTF-8");
    EXPECT_TRUE(w->ui.EditField1->isReadOnly());
}

TEST_F(KursDatenFormTest, LevelMenuRuleOfTheSchoolForm)
{
    KursDaten* w = open();
    struct Case {
        const char* form;
        int level; // item of KlassStuf
        bool shown;
    } cases[] = {{"StS", 3, true},  {"StS", 6, true},   {"StS", 2, false}, {"StS", 0, false},
                 {"StS", 8, false}, {"Gy", 10, true},   {"", 10, true},    {"Gy", 4, false},
                 {"AGy", 9, false}};
    for (const Case& c : cases) {
        // The stage is set first and the form second, and the check follows both. Cases two to
        // five keep the form StS, so there the stage is what changes: items 3 and 6 show the
        // level, items 2, 0 and 8 hide it.
        w->ui.KlassStuf->choose(c.level);
        w->ui.schulf->choose(w->ui.schulf->indexOf(c.form));
        EXPECT_EQ(w->ui.Niveau1->isVisible(), c.shown) << c.form << " " << c.level;
        // st[13] has to appear and vanish together with Niveau1, while st[16] stays visible in
        // every case.
        EXPECT_EQ(w->ui.st[13]->isVisible(), c.shown);
        EXPECT_TRUE(w->ui.st[16]->isVisible());
    }
}

TEST_F(KursDatenFormTest, SortOrderShowsTheClassNote)
{
    KursDaten* w = open();
    w->ui.PopupMenu1->choose(1);
    EXPECT_TRUE(w->ui.HinwKlasse->isVisible());
    w->ui.PopupMenu1->choose(2);
    EXPECT_FALSE(w->ui.HinwKlasse->isVisible());
}

TEST_F(KursDatenFormTest, MaskedFieldsRefuseWhatTheMaskRefuses)
{
    KursDaten* w = open();
    // keyClicks sends one key at a time, so a refused character is dropped and the rest still
    // arrives: ";" and "!" are lost, and the "x" after three accepted letters is refused too.
    QTest::keyClicks(w->ui.Fach2kurz, "De;u!x");
    EXPECT_EQ(w->ui.Fach2kurz->text(), "Deu");
    QTest::keyClicks(w->ui.Wostu, "a42");
    EXPECT_EQ(w->ui.Wostu->text(), "4");
    // A semicolon separates the fields of a list line, so one inside a name would shift every
    // field after it.
    QTest::keyClicks(w->ui.nam[3], "Mei;er");
    EXPECT_EQ(w->ui.nam[3]->text(), "Meier");
}

TEST_F(KursDatenFormTest, RegistryOpensOneWindow)
{
    // The registry knows the window by name only after this call, so it comes before has() and
    // open().
    registerWindow_KursDaten();
    ASSERT_TRUE(WindowRegistry::has("KursDaten"));
    QWidget* a = WindowRegistry::open("KursDaten");
    QWidget* b = WindowRegistry::open("KursDaten");
    EXPECT_EQ(a, b);
    EXPECT_TRUE(WindowRegistry::isOpen("KursDaten"));
    // the menu item reaches the same window, with what was typed still there
    KursDaten::existing()->ui.nam[0]->setText("Getippt");
    EXPECT_TRUE(MenuHandlers::Dateneingabe_Action());
    EXPECT_EQ(KursDaten::existing(), a);
    // The typed text shows that the window was not rebuilt, which the pointer alone would not
    // prove, as a new object can get the address of a deleted one.
    EXPECT_EQ(KursDaten::existing()->ui.nam[0]->text(), "Getippt");
}

TEST_F(KursDatenFormTest, Screenshots)
{
    setCourse(25);
    KursDaten* w = open();
    EXPECT_TRUE(saveShot(w->grab(), "courses/kursdaten-1028.png"));
    w->resize(1328, 634);
    // Lets the resize and its layout events run before the window is grabbed.
    QApplication::processEvents();
    EXPECT_TRUE(saveShot(w->grab(), "courses/kursdaten-1328.png"));
    // The 300 additional pixels widen the surname field from 114 to 160 and move it from x 27 to
    // 38; y and height stay as they were.
    EXPECT_EQ(w->ui.nam[0]->geometry(), QRect(38, 136, 160, 22));
    // with a photo, its key and the class note
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(QColor(90, 140, 200));
    // QImage::save does not create folders, so the photo folder has to exist first.
    QDir().mkpath(path("Bilder"));
    ASSERT_TRUE(photo.save(path(QString::fromUtf8("Bilder/Schüler03Vor.jpg")), "JPG"));
    w->resize(1028, 634);
    w->showRowPhoto(2);
    w->ui.PopupMenu1->choose(1);
    QApplication::processEvents();
    EXPECT_TRUE(saveShot(w->grab(), "courses/kursdaten-photo.png"));
    EXPECT_FALSE(w->ui.SchBild->isEmpty());
}

TEST_F(KursDatenFormTest, FortyStudentsFillEveryRow)
{
    QStringList liste { "Gy;3;Studienstufe;P1;1;Biologie ;Frau Xylander;4;Mo 1/2,Do 1/2;0;;;;;;;;;GyN" };
    // Both %1 take the number padded to two digits: i = 3 gives "Schüler03, Vorname03;S0 (Tu3)",
    // from 3 % 3 and 3 % 4.
    for (int i = 1; i <= 40; ++i)
        liste << QString("Schüler%1, Vorname%1;S%2 (Tu%3)").arg(i, 2, 10, QChar('0')).arg(i % 3).arg(i % 4);
    liste << ";"; // an empty line after the last student
    ASSERT_TRUE(gm::LeseDaten("UTF-8", writeFile("S3-P1 Bio (Xy).txt", (liste.join('\n') + '\n').toUtf8())));
    // The reader counts the ";" line as a row, 40 + 1, although the editor has only 40 rows to
    // show.
    ASSERT_EQ(gm::KGroesse, 41);
    KursDaten* w = open();
    EXPECT_EQ(w->ui.nam[39]->text(), QString::fromUtf8("Schüler40"));
    QStringList lines;
    w->SchLesen(lines);
    // The empty row is gone from what the window collects and from the editor's own course, so
    // both hold 40.
    EXPECT_EQ(lines.size(), 40);
    EXPECT_EQ(w->kurs().KGroesse, 40);
}
