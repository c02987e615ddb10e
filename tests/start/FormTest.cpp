// The start window's form: places, captions, colours and the built state.
#include "StartTestEnv.h"

#include "app/NamedPictures.h"
#include "platform/Grid.h"
#include "support/Shots.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Checks the start window as it is built, before a course or a search changes it: position and
// nesting of its controls, captions, colours, pictures, focus and tab order. The expected
// positions leave out the menu bar, so barHeight() gives the bar's height, or 0 if there is no bar
// named MenuBar1, and formRect() subtracts it. The last test fills the window, saves a picture of
// it and counts pixels; it uses plain window coordinates, menu bar included, because the picture
// covers the whole window.
int barHeight(QWidget* w)
{
    auto* bar = w->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
    return bar ? bar->height() : 0;
}

// Geometry in the window's content coordinates (below the menu bar).
QRect formRect(Startfenster* w, QWidget* c)
{
    // mapTo() adds up the offsets of the nested frames. Listbox1 sits at (334, 8) in Rectangle6,
    // which stands at (24, 178) on the form; together that is the expected (358, 186).
    const QPoint p = c->mapTo(w, QPoint(0, 0)) - QPoint(0, barHeight(w));
    return QRect(p, c->size());
}

} // namespace

TEST_F(StartWindowTest, WindowFrame)
{
    Startfenster* w = window();
    EXPECT_EQ(w->windowTitle(), "Was ist wo?");
    EXPECT_EQ(w->width(), 872);
    EXPECT_EQ(w->height() - barHeight(w), 541);
    EXPECT_EQ(w->minimumSize(), w->maximumSize()); // not resizable
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->isVisible());
    // findChildren() also counts nested widgets, so controls inside the frames are part of the 56.
    EXPECT_EQ(w->findChildren<QWidget*>().size() >= 56, true);
}

TEST_F(StartWindowTest, ControlsStandWhereTheFormPutsThem)
{
    Startfenster* w = window();
    // Each rectangle is x, y, width and height on the form, also for controls whose parent is a
    // frame.
    const struct {
        QWidget* c;
        QRect r;
    } table[] = {
        {w->ui.BerProgn, {647, 173, 207, 24}},       {w->ui.EingabVers, {647, 374, 207, 24}},
        {w->ui.ZensImport, {647, 105, 207, 24}},     {w->ui.Label2, {639, 84, 207, 20}},
        {w->ui.Mitteilng, {647, 260, 207, 24}},      {w->ui.Label3, {639, 133, 198, 40}},
        {w->ui.DruPrognose1, {647, 228, 207, 24}},   {w->ui.DruSpiegel1, {647, 436, 207, 24}},
        {w->ui.EingabVers1, {647, 404, 207, 24}},    {w->ui.Bearbeiten, {647, 58, 207, 24}},
        {w->ui.BerProgn11, {647, 13, 207, 24}},      {w->ui.Rectangle1, {105, 475, 617, 48}},
        {w->ui.Label10, {112, 477, 590, 42}},        {w->ui.Rectangle2, {774, 475, 81, 48}},
        {w->ui.PushButton1, {785, 488, 57, 20}},     {w->ui.Rectangle4, {20, 14, 594, 282}},
        {w->ui.Label1, {173, 22, 304, 24}},          {w->ui.DruSEKIlang, {60, 97, 180, 24}},
        {w->ui.DruKompetnz13, {393, 97, 187, 24}},   {w->ui.DruKompetnz1312, {393, 133, 187, 24}},
        {w->ui.Rectangle3, {283, 53, 63, 114}},      {w->ui.Label12, {286, 60, 57, 71}},
        {w->ui.InfoKomp, {305, 135, 20, 20}},        {w->ui.Rectangle6, {24, 178, 585, 114}},
        {w->ui.L_Name1, {280, 194, 41, 22}},         {w->ui.SuchListe, {201, 228, 109, 24}},
        {w->ui.InfoKomp121, {322, 230, 20, 20}},     {w->ui.SuchListe1, {37, 247, 122, 24}},
        {w->ui.Listbox1, {358, 186, 240, 94}},       {w->ui.Label18, {201, 260, 159, 21}},
        {w->ui.Rectangle5, {20, 308, 594, 156}},     {w->ui.Label15, {164, 313, 304, 22}},
        {w->ui.InfoKomp11, {33, 318, 20, 20}},       {w->ui.InfoKomp1, {574, 318, 20, 20}},
        {w->ui.DruKompetnz1311, {40, 356, 190, 24}}, {w->ui.DruKompetnz131, {437, 356, 157, 24}},
        {w->ui.Listbox2, {242, 340, 183, 70}},       {w->ui.L_NamePr2, {307, 416, 55, 22}},
        {w->ui.SuchPrSEKI, {192, 416, 103, 24}},     {w->ui.SuchPrAbi, {374, 416, 104, 24}},
        {w->ui.Label25, {289, 436, 89, 21}},         {w->ui.DruKompetnz11, {647, 315, 207, 24}},
        {w->ui.InfoKomp1211, {734, 487, 28, 22}},    {w->ui.Separator1, {639, 45, 218, 4}},
        {w->ui.PushButton2, {20, 487, 57, 20}},
    };
    for (const auto& row : table) {
        ASSERT_NE(row.c, nullptr);
        EXPECT_EQ(formRect(w, row.c), row.r) << row.c->objectName().toStdString();
    }
    // Children of the frames are hidden and shown with them.
    EXPECT_EQ(w->ui.Listbox1->parentWidget(), w->ui.Rectangle6);
    EXPECT_EQ(w->ui.Rectangle6->parentWidget(), w->ui.Rectangle4);
    EXPECT_EQ(w->ui.InfoKomp->parentWidget(), w->ui.Rectangle3);
    EXPECT_EQ(w->ui.PushButton1->parentWidget(), w->ui.Rectangle2);
    EXPECT_EQ(w->ui.Label10->parentWidget(), w->ui.Rectangle1);
}

TEST_F(StartWindowTest, CaptionsKeepTheirBlanksAndAlignment)
{
    Startfenster* w = window();
    EXPECT_EQ(w->ui.Mitteilng->text(), "  Vordruck Telefonkette");
    EXPECT_EQ(w->ui.DruPrognose1->text(), "  Schülerlisten");
    EXPECT_EQ(w->ui.DruSpiegel1->text(), "  Fehlzeitenreport");
    EXPECT_EQ(w->ui.Mitteilng->captionAlignment(), Qt::AlignLeft);
    EXPECT_EQ(w->ui.DruKompetnz11->text(), "Kompetenzen eingeben");
    EXPECT_EQ(w->ui.DruKompetnz11->captionAlignment(), Qt::AlignHCenter);
    EXPECT_TRUE(w->ui.DruKompetnz11->picture().isNull());
    // The print buttons carry their picture fitted to 24 x 16.
    for (StartBevelButton* b : {w->ui.Mitteilng, w->ui.DruPrognose1, w->ui.DruSpiegel1})
        EXPECT_EQ(b->picture().size(), QSize(24, 16)) << b->objectName().toStdString();
    for (StartBevelButton* b : {w->ui.SuchListe, w->ui.DruSEKIlang, w->ui.SuchPrAbi})
        EXPECT_TRUE(b->picture().isNull()) << b->objectName().toStdString();
    EXPECT_EQ(w->ui.Label12->text().split('\n'),
              (QStringList{"Infor-", "mation", "zur Noten-", "eingabe"}));
    EXPECT_TRUE(w->ui.Label10->text().endsWith("klicken Sie auf \"Neu\"."));
    EXPECT_TRUE(w->ui.Label10->font().bold());
    EXPECT_EQ(w->ui.Label10->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_TRUE(w->ui.BerProgn11->font().italic());
    // The caption under the exam-list field starts below the field.
    EXPECT_GT(w->ui.Label25->y() + w->ui.Label25->contentsRect().top(),
              w->ui.L_NamePr2->geometry().bottom());
    // None of the buttons presses on Return.
    for (QPushButton* b : w->findChildren<QPushButton*>())
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->objectName().toStdString();
}

TEST_F(StartWindowTest, PictureBoxesShowTheProgramsOwnPictures)
{
    Startfenster* w = window();
    // Compared as QImage, since QPixmap has no comparison of its contents.
    const QImage hint = _x_Hinweis().toImage();
    const QImage info = _x_InfominiRot2().toImage();
    // Two null images compare equal. Without these checks a picture missing both here and in the
    // box would pass as a match.
    ASSERT_FALSE(hint.isNull()); // "Hinweis.tif" of the program's pictures
    ASSERT_FALSE(info.isNull());
    EXPECT_EQ(w->ui.InfoKomp1211->backdrop().toImage(), hint);
    for (StartCanvas* c : {w->ui.InfoKomp, w->ui.InfoKomp121, w->ui.InfoKomp11, w->ui.InfoKomp1})
        EXPECT_EQ(c->backdrop().toImage(), info) << c->objectName().toStdString();
}

TEST_F(StartWindowTest, ADisabledButtonShowsItsPictureGreyed)
{
    Startfenster* w = window();
    StartBevelButton* b = w->ui.DruPrognose1;
    ASSERT_FALSE(b->picture().isNull());
    // The picture's place: 24 wide, 6 from the right edge, 4 free above and below. For the 207 x
    // 24 button this is x = 207 - 6 - 24 = 177, y = 4, height 16. Cutting it out keeps a changed
    // caption from making the two images differ.
    const QRect pic(b->width() - 6 - 24, 4, 24, b->height() - 8);
    // Set by hand, because without a registered target window the button starts disabled.
    b->setEnabled(true);
    const QImage on = b->grab().toImage().copy(pic);
    b->setEnabled(false);
    const QImage off = b->grab().toImage().copy(pic);
    EXPECT_NE(on, off);
}

TEST_F(StartWindowTest, FramesHaveTheirColours)
{
    Startfenster* w = window();
    const struct {
        StartRect* r;
        QColor fill;
        int border;
        QColor borderColor;
    } table[] = {
        {w->ui.Rectangle1, QColor(0xD2, 0x06, 0x0B), 1, QColor(0, 0, 0)},
        {w->ui.Rectangle2, QColor(0xFF, 0xFF, 0xFF), 5, QColor(0, 0xFF, 0)},
        {w->ui.Rectangle4, QColor(0xFF, 0xFA, 0xF5), 2, QColor(0xFF, 0, 0)},
        {w->ui.Rectangle3, QColor(0xFF, 0xFF, 0x98), 2, QColor(0xD2, 0x06, 0x0B)},
        {w->ui.Rectangle6, QColor(0xFF, 0xFF, 0xBF), 0, QColor(0xFF, 0xFF, 0xBF)},
        {w->ui.Rectangle5, QColor(0xF3, 0xFF, 0xFF), 2, QColor(0, 0, 0xFF)},
    };
    for (const auto& row : table) {
        EXPECT_EQ(row.r->fill(), row.fill) << row.r->objectName().toStdString();
        EXPECT_EQ(row.r->borderWidth(), row.border) << row.r->objectName().toStdString();
        // A frame with border width 0, here Rectangle6, has its border colour left out of the
        // comparison.
        if (row.border > 0) {
            EXPECT_EQ(row.r->borderColor(), row.borderColor) << row.r->objectName().toStdString();
        }
    }
    EXPECT_EQ(w->ui.SuchListe->captionColor(), QColor(0xFF, 0, 0));
    EXPECT_EQ(w->ui.SuchListe->background(), QColor(Qt::white));
    EXPECT_EQ(w->ui.SuchPrSEKI->captionColor(), QColor(0, 0, 0xFF));
    EXPECT_EQ(w->ui.SuchPrAbi->captionColor(), QColor(0xBB, 0x04, 0x01));
}

TEST_F(StartWindowTest, BuiltStateOfListsAndFields)
{
    Startfenster* w = window();
    for (Grid* g : {w->ui.Listbox1, w->ui.Listbox2}) {
        EXPECT_EQ(g->RowCount(), 0);
        EXPECT_EQ(g->ColumnCount(), 2);
        EXPECT_EQ(g->heading(1), " ");
        // Column 0 holds the path of a found list and has no width; the user sees the name in
        // column 1.
        EXPECT_EQ(g->columnWidth(0), 0);
        EXPECT_EQ(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    EXPECT_TRUE(w->ui.L_Name1->text().isEmpty());
    EXPECT_TRUE(w->ui.L_NamePr2->text().isEmpty());
    EXPECT_EQ(w->Daten.size(), 3);
    EXPECT_EQ(w->Daten[0].size(), 4);
    // The abbreviation field has the focus once the window is active.
    w->activateWindow();
    // Makes the window active for Qt without waiting for the window system; the focus check below
    // needs an active window.
    QApplication::setActiveWindow(w);
    EXPECT_EQ(QApplication::focusWidget(), w->ui.L_Name1);
}

TEST_F(StartWindowTest, KeyboardOrderOfTheSearchAreas)
{
    Startfenster* w = window();
    QApplication::setActiveWindow(w);
    const QList<QWidget*> order{w->ui.Listbox1, w->ui.L_Name1, w->ui.L_NamePr2, w->ui.Listbox2,
                                w->ui.PushButton2};
    for (int i = 0; i + 1 < order.size(); ++i) {
        // Focus is set again for each step, so one wrong step does not carry over into the next.
        order[i]->setFocus();
        QTest::keyClick(order[i], Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i + 1]) << i;
    }
    // Tab leaves the abbreviation field without typing into it.
    EXPECT_TRUE(w->ui.L_Name1->text().isEmpty());
    // Neither policy accepts Tab: SuchListe takes the focus from a click, SuchPrSEKI not at all.
    // That keeps the two buttons out of the order above.
    EXPECT_EQ(w->ui.SuchListe->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(w->ui.SuchPrSEKI->focusPolicy(), Qt::NoFocus);
}

// Not an assertion: a picture of the window to look at.
TEST_F(StartWindowTest, Screenshot)
{
    // Registered before window() builds the start window, so the buttons are drawn enabled.
    addAllWindows();
    writeFile("InfoSchule.pdf", "%PDF-1.4\n");
    // Shows the yellow school box; it has to be set before the window is made.
    globalsModule::SchuleInfo = true;
    Startfenster* w = window();
    w->ui.L_Name1->setText("Mü");
    w->ui.Listbox1->setHeading(1, "Kurslisten: Mü");
    w->ui.Listbox1->AddRow(QStringList{"/x/09a Mathe (Mü).txt", "09a Mathe (Mü).txt"});
    w->ui.Listbox1->AddRow(QStringList{"/x/S2 Physik (Mü).bin", "S2 Physik (Mü).bin"});
    w->courseLoaded();
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    EXPECT_TRUE(saveShot(shot, "start/startfenster.png"));

    // What the picture shows: the whole window, the school box in its yellow with the red
    // frame, the green frame of "Neu", the two found lists written into the list box, the
    // phone-chain button enabled by the course.
    EXPECT_EQ(shot.size(), w->size());
    // Place of a control in the picture, counted from the window's top left corner with the menu
    // bar, unlike formRect(). It relies on the picture having the window's size, one pixel for
    // one.
    auto in = [&](QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
    // Share of the pixels in r with exactly this colour, from 0 to 1. The mask removes the alpha
    // byte: a pixel 0xFFFFFF98 and the given 0xFFFF98 both become 0xFFFF98. r must not be empty,
    // since its area is the divisor.
    auto share = [&](const QRect& r, QRgb colour) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += (shot.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return double(n) / (r.width() * r.height());
    };
    const QRect school = in(w->ui.Rectangle3);
    // The label and the picture lie on the fill, so a good part of it has other colours; 0.3 of 63
    // x 114 = 7182 pixels is about 2155.
    EXPECT_GT(share(school, 0xFFFF98), 0.3);
    // The left two pixel columns are the 2 wide red border: 2 x 114 = 228 pixels, of which at
    // least 206 must match exactly.
    EXPECT_GT(share(QRect(school.left(), school.top(), 2, school.height()), 0xD2060B), 0.9);
    const QRect neu = in(w->ui.Rectangle2);
    EXPECT_GT(share(QRect(neu.left(), neu.top(), neu.width(), 2), 0x00FF00), 0.9);
    EXPECT_EQ(w->ui.Listbox1->RowCount(), 2);
    EXPECT_EQ(w->ui.Listbox1->Cell(1, 1), "S2 Physik (Mü).bin");
    EXPECT_EQ(w->ui.Listbox1->heading(1), "Kurslisten: Mü");
    const QRect list = in(w->ui.Listbox1);
    // The area leaves out 24 pixels for the heading and 2 at the other edges: 236 x 68 = 16048
    // pixels. Below 0.98 means that at least 321 of them are not white, as the text of the two
    // rows makes them.
    EXPECT_LT(share(list.adjusted(2, 24, -2, -2), 0xFFFFFF), 0.98); // rows drawn below the heading
    EXPECT_TRUE(w->ui.Mitteilng->isEnabled());
    EXPECT_TRUE(w->ui.Rectangle3->isVisible());
    EXPECT_EQ(w->ui.L_Name1->text(), "Mü");
}
