// The print-settings palette: fields, menus, export, docking.
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"

#include "app/Preferences.h"
#include "platform/ChoiceButton.h"
#include "support/PictureButtons.h"
#include "support/ScriptedDialogs.h"
#include "support/Shots.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Drives the print-settings palette through its real widgets and checks the values behind it,
// which are static members of PrintSettings and Drucken. The palette is one shared instance,
// created by the first call that needs it, so a value it has to show on opening must be set before
// that call. Typing, menu choices and clicks then have to arrive in the statics at once, while the
// preferences file is expected after the export click. The fixture destroys the instance and
// resets the statics before a test, because both outlive a single test.
class Palette : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Druckeinstellung::destroyInstance();
        PrintSettings::resetStoredSettings();
        Drucken::resetState();
        Preferences::resetPrefsState();
        // MenusAndExportReachThePreferencesFile reads a real file back, so the writer has to be in
        // place before a palette exists.
        Preferences::installPrefsWriter();
    }
    // Takes the palette down while the test's folder is still set up; the base class comes last,
    // in reverse of SetUp.
    void TearDown() override
    {
        Druckeinstellung::destroyInstance();
        // A static too: a value left here would reach the next test.
        Druckeinstellung::showInfo = nullptr;
        QApplication::processEvents();
        ProgramFolderTest::TearDown();
    }
    QString prefs() const { return QString::fromUtf8(readFile("Zelmarant.pref")); }
};

} // namespace

TEST_F(Palette, NewPaletteShowsThePrintState)
{
    PrintSettings::FontSize = 8; // set through the menu bar: not an entry of the palette's menu
    // A font name that is in no menu: the caption has to show the stored name as it is instead of
    // falling back to an installed font.
    PrintSettings::FontName = QStringLiteral("Gibt es nicht");
    PrintSettings::RaOb = 7;
    Druckeinstellung* pal = Druckeinstellung::instance();
    EXPECT_EQ(Druckeinstellung::instance(), pal);
    EXPECT_TRUE(pal->isVisible());
    EXPECT_EQ(pal->windowTitle(), QStringLiteral("Drucken"));
    EXPECT_EQ(pal->size(), QSize(130, 527));
    EXPECT_EQ(pal->ui.SizeMenu->caption(), QStringLiteral("8"));
    EXPECT_EQ(pal->ui.SizeMenu->count(), 10);
    // The caption does not depend on the entries: it reads 8 although the menu has no such entry
    // and indexOf gives -1.
    EXPECT_EQ(pal->ui.SizeMenu->indexOf("8"), -1);
    EXPECT_EQ(pal->ui.Schrift->caption(), QStringLiteral("Gibt es nicht"));
    EXPECT_GT(pal->ui.Schrift->count(), 0);
    EXPECT_EQ(pal->ui.RaLinks2->text(), QStringLiteral("0")); // the digit, not an empty field
    EXPECT_EQ(pal->ui.RaOben2->text(), QStringLiteral("7"));
    // Unlike the margin fields, which show the digit 0, the spacing field starts empty after the
    // reset.
    EXPECT_TRUE(pal->ui.ZA->text().isEmpty());
    EXPECT_TRUE(pal->ui.CheckLinien->isChecked());
    // The box starts ticked while the flag is still false. They agree after the label has been
    // clicked, as GridLineLabelTogglesTheBox walks through.
    EXPECT_FALSE(Drucken::DruckLinie);
    // Filling the fields on opening must not feed a changed number back into the setting.
    EXPECT_EQ(PrintSettings::RaOb, 7);
    EXPECT_EQ(pal->ui.RaOben2->geometry(), QRect(95, 112, 29, 22));
    EXPECT_EQ(pal->ui.Zusatztext1->geometry(), QRect(8, 268, 117, 127));
    EXPECT_EQ(pal->ui.RaOben2->toolTip(), QStringLiteral("Ein Wert von 3 ergibt etwas mehr als 1 mm."));
    EXPECT_EQ(pal->palette().color(QPalette::Window), QColor(206, 206, 205));
}

TEST_F(Palette, FieldsSetTheStateOnEveryKeystroke)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    // The field opens with a number in it, so it is emptied first; the 1 and the 12 below then
    // come from the typed keys alone.
    pal->ui.RaOben2->clear();
    pal->ui.RaOben2->setFocus();
    QTest::keyClick(pal->ui.RaOben2, Qt::Key_1);
    EXPECT_EQ(PrintSettings::RaOb, 1);
    QTest::keyClick(pal->ui.RaOben2, Qt::Key_2);
    EXPECT_EQ(PrintSettings::RaOb, 12);
    // A letter behind the digits leaves the 12 standing, as numberOf gives 12 for "12 mm".
    QTest::keyClick(pal->ui.RaOben2, Qt::Key_A);
    EXPECT_EQ(PrintSettings::RaOb, 12);
    pal->ui.RaOben2->clear();
    EXPECT_EQ(PrintSettings::RaOb, 0);
    pal->ui.RaLinks2->clear();
    QTest::keyClicks(pal->ui.RaLinks2, "-3");
    EXPECT_EQ(PrintSettings::RaLi, -3);
    QTest::keyClicks(pal->ui.ZA, "24");
    EXPECT_EQ(Drucken::ZA, 24);

    // typed values are bounded to what a page holds
    const struct {
        // The eleven-digit texts do not fit a 32-bit int. They still have to end at the nearest
        // limit, not at 0 or at a wrapped number.
        const char* typed;
        // Margins are held to -20..60 and the spacing to 0..200, so one text can give two results:
        // "61" becomes margin 60 but spacing 61, and "-7" stays a margin of -7 but becomes spacing
        // 0.
        int margin, spacing;
    } bounds[] = {{"99999999999", 60, 200}, {"-99999999999", -20, 0}, {"201", 60, 200},
                  {"-7", -7, 0}, {"36", 36, 36}, {"60", 60, 60}, {"61", 60, 61}};
    for (const auto& b : bounds) {
        SCOPED_TRACE(b.typed);
        // QLineEdit reports setText through textChanged and not through textEdited, so a handler
        // tied to typing alone would miss these values.
        pal->ui.RaOben2->setText(QString::fromUtf8(b.typed));
        pal->ui.RaLinks2->setText(QString::fromUtf8(b.typed));
        pal->ui.ZA->setText(QString::fromUtf8(b.typed));
        EXPECT_EQ(PrintSettings::RaOb, b.margin);
        EXPECT_EQ(PrintSettings::RaLi, b.margin);
        EXPECT_EQ(Drucken::ZA, b.spacing);
    }
    pal->ui.ZA->clear();

    // The number is read from the front and ends at the first character that does not belong to a
    // whole number. Nothing is rounded: "2.9" gives 2 and "-2.7" gives -2. A text without a
    // leading digit, such as "a1" or ".5", gives 0.
    const struct {
        const char* text;
        int n;
    } cases[] = {{"", 0}, {"2.9", 2}, {"2,5", 2}, {"12 mm", 12}, {"-3", -3}, {"a1", 0},
                 {"-2.7", -2}, {" 4", 4}, {".5", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Druckeinstellung::numberOf(QString::fromUtf8(c.text)), c.n) << c.text;
}

TEST_F(Palette, MenusAndExportReachThePreferencesFile)
{
    PrintSettings::RaLi = 0;
    Druckeinstellung* pal = Druckeinstellung::instance();
    pal->ui.SizeMenu->choose(pal->ui.SizeMenu->indexOf("14"));
    EXPECT_EQ(PrintSettings::FontSize, 14);
    EXPECT_EQ(pal->ui.SizeMenu->caption(), QStringLiteral("14"));
    // The installed fonts differ between machines, so the expected name is taken from the menu
    // itself.
    const QString font = pal->ui.Schrift->itemText(0);
    pal->ui.Schrift->choose(0);
    EXPECT_EQ(PrintSettings::FontName, font);
    EXPECT_EQ(pal->ui.Schrift->caption(), font);
    pal->ui.RaOben2->setText(QStringLiteral("5"));
    pal->ui.RaLinks2->setText(QStringLiteral("3 mm"));
    EXPECT_FALSE(QFileInfo::exists(path("Zelmarant.pref"))); // nothing stored yet
    QTest::mouseClick(pal->ui.exportButton, Qt::LeftButton);
    const QString text = prefs();
    // Entries have the form "#Key value" and a line end. Matching the line end too keeps "#Size
    // 14" from being satisfied by a longer number such as 140.
    EXPECT_TRUE(text.contains("#Font " + font + "\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("#Size 14\n"));
    EXPECT_TRUE(text.contains("#RaOben 5\n"));
    EXPECT_TRUE(text.contains("#RaLinks 3\n"));
    // line spacing and grid lines are never stored
    EXPECT_FALSE(text.contains("ZA"));
}

// The first click unticks the box while the flag is already false, so the flag does not change;
// from the second click on, box and flag move together.
TEST_F(Palette, GridLineLabelTogglesTheBox)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    QTest::mouseClick(pal->ui.StaticText111, Qt::LeftButton);
    EXPECT_FALSE(pal->ui.CheckLinien->isChecked());
    EXPECT_FALSE(Drucken::DruckLinie);
    QTest::mouseClick(pal->ui.StaticText111, Qt::LeftButton);
    EXPECT_TRUE(pal->ui.CheckLinien->isChecked());
    EXPECT_TRUE(Drucken::DruckLinie);
    QTest::mouseClick(pal->ui.StaticText111, Qt::LeftButton);
    QTest::mouseClick(pal->ui.StaticText111, Qt::LeftButton);
    EXPECT_TRUE(pal->ui.CheckLinien->isChecked());
    EXPECT_TRUE(Drucken::DruckLinie);
}

TEST_F(Palette, CloseButtonOnlyHides)
{
    Druckeinstellung* pal = Druckeinstellung::instance();
    QTest::keyClicks(pal->ui.ZA, "18");
    pal->ui.Zusatztext1->setPlainText(QStringLiteral("Mit freundlichen Grüßen"));
    expectPictureButton(pal, "AutoButton1");
    QTest::mouseClick(pal->ui.AutoButton1, Qt::LeftButton);
    EXPECT_FALSE(pal->isVisible());
    pal->close(); // also the window manager's close only hides
    // Hidden, not destroyed: pal has to stay a valid pointer for the rest of the test, and the
    // typed spacing lives on in its field.
    EXPECT_TRUE(Druckeinstellung::exists());
    Druckeinstellung::showOrFocus();
    EXPECT_EQ(Druckeinstellung::instance(), pal);
    EXPECT_TRUE(pal->isVisible());
    EXPECT_EQ(pal->ui.ZA->text(), QStringLiteral("18"));
    EXPECT_EQ(Drucken::Zusatztext, QStringLiteral("Mit freundlichen Grüßen"));

    Druckeinstellung::toggle();
    EXPECT_FALSE(pal->isVisible());
    Druckeinstellung::toggle();
    EXPECT_TRUE(pal->isVisible());
}

TEST_F(Palette, DocksBesideAWindowAndFollowsIt)
{
    // A stack window, destroyed at the end of the test body and so before TearDown destroys the
    // palette, which has to cope with outliving the window it follows.
    QWidget win(nullptr, Qt::Window);
    win.setGeometry(100, 100, 400, 300);
    win.show();
    QApplication::processEvents();
    Druckeinstellung::dock(&win, 35);
    Druckeinstellung* pal = Druckeinstellung::instance();
    // QRect::right() is x + width - 1, hence the + 1 before the gap of 4: 100 + 400 + 4 = 504
    // across and 100 + 35 = 135 down.
    EXPECT_EQ(pal->geometry().topLeft(), QPoint(win.geometry().right() + 1 + 4, win.geometry().y() + 35));
    Druckeinstellung::follow(&win, 35);
    win.move(150, 120);
    QApplication::processEvents();
    EXPECT_EQ(pal->geometry().x(), win.geometry().x() + win.width() + 4);
    EXPECT_EQ(pal->geometry().y(), win.geometry().y() + 35);
    Druckeinstellung::follow(&win, 25); // the offset of the list windows
    win.move(160, 130);
    QApplication::processEvents();
    EXPECT_EQ(pal->geometry().x(), win.geometry().x() + 404);
    // A second follow() for the same window replaces the offset: 130 + 25 = 155, where the old
    // offset would give 165.
    EXPECT_EQ(pal->geometry().y(), win.geometry().y() + 25);

    // screenshot of the two side by side
    QTextEdit* z = pal->ui.Zusatztext1;
    z->setPlainText(QStringLiteral("Bitte bis Freitag unterschrieben zurückgeben."));
    const QImage pw = pal->grab().toImage();
    EXPECT_TRUE(saveShot(pw, "printing/palette.png"));
    // Leaves room for a border of about 10 pixels around the pair. With the window at 160 and the
    // palette's right() at 693 the picture is 553 wide, and 527 + 25 + 20 = 572 high.
    QImage both(pal->geometry().right() - win.geometry().x() + 20,
                std::max(win.height(), pal->height() + 25) + 20, QImage::Format_RGB32);
    both.fill(Qt::darkGray);
    QPainter g(&both);
    g.drawPixmap(10, 10, win.grab());
    g.drawImage(pal->geometry().x() - win.geometry().x() + 10,
                pal->geometry().y() - win.geometry().y() + 10, pw);
    // The painter has to be finished before the picture it draws on is saved.
    g.end();
    EXPECT_TRUE(saveShot(both, "printing/palette-docked.png"));
}

// The palette belongs to the window that docked or showed it last and hides when that window
// closes or is deleted; a window it no longer belongs to changes nothing.
TEST_F(Palette, HidesWithTheWindowItBelongsTo)
{
    // The palette is the same instance in the three rounds, and a round ends with it hidden, so
    // both branches below show it again before the window goes.
    for (const char* how : {"close", "delete", "shown by its button"}) {
        SCOPED_TRACE(how);
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setGeometry(100, 100, 300, 200);
        window->show();
        QPointer<QWidget> guard(window);
        Druckeinstellung* pal = Druckeinstellung::instance();
        if (std::string(how) == "shown by its button") {
            pal->hide();
            Druckeinstellung::belongTo(window); // what the button does for the active window
            Druckeinstellung::showOrFocus();
        } else {
            pal->show();
            Druckeinstellung::dock(window, 35);
            Druckeinstellung::follow(window, 35);
        }
        ASSERT_TRUE(pal->isVisible());
        EXPECT_EQ(Druckeinstellung::owner(), window);
        if (std::string(how) == "delete")
            delete window;
        else
            window->close();
        // With WA_DeleteOnClose a closed window is deleted by a posted event, which
        // processEvents() does not handle outside an event loop, so it is sent here by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull());
        EXPECT_FALSE(pal->isVisible());
    }

    // two windows: the first one closing leaves the palette with the second
    auto* first = new QWidget(nullptr, Qt::Window);
    auto* second = new QWidget(nullptr, Qt::Window);
    first->show();
    second->show();
    Druckeinstellung* pal = Druckeinstellung::instance();
    pal->show();
    Druckeinstellung::follow(first, 0);
    // The later call takes the palette over from the first window, whose closing must then change
    // nothing.
    Druckeinstellung::follow(second, 0);
    first->close();
    EXPECT_TRUE(pal->isVisible());
    second->close();
    EXPECT_FALSE(pal->isVisible());
    // These two have neither a parent nor WA_DeleteOnClose; closing merely hid them.
    delete first;
    delete second;
}
