/*
 * Checks how windows are centred and how a student's photo gets into a label. Expected positions
 * are worked out from the first screen's available area instead of being fixed numbers. The photo
 * test uses one label throughout and adds files to Bilder step by step, so its order matters: each
 * call must show the picture of exactly that key or leave the label empty.
 */
#include "app/WindowHelpers.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QWidget>

class WindowHelpersTest : public ProgramFolderTest {};

TEST_F(WindowHelpersTest, WindowToCenter)
{
    const QRect avail = QGuiApplication::screens().first()->availableGeometry();
    struct C {
        int w, h;
    } table[] = {{300, 200}, {301, 201}, {avail.width() + 201, 100}};
    for (const C& c : table) {
        QWidget w;
        w.resize(c.w, c.h);
        WindowHelpers::WindowToCenter(&w);
        // An odd remainder loses its half: 1619 / 2.0 = 809.5 gives 809.
        EXPECT_EQ(w.x(), int((avail.width() - c.w) / 2.0)) << c.w;
        EXPECT_EQ(w.y(), int((avail.height() - c.h) / 2.0)) << c.h;
        WindowHelpers::WindowToCenter1(&w);
        // Taking 130 off before halving puts the window 65 further left.
        EXPECT_EQ(w.x(), int((avail.width() - c.w - 130) / 2.0)) << c.w;
        EXPECT_EQ(w.y(), int((avail.height() - c.h) / 2.0)) << c.h;
    }
    // A window wider than the screen gets a negative left edge, cut toward zero.
    QWidget wide;
    wide.resize(avail.width() + 201, 100);
    WindowHelpers::WindowToCenter(&wide);
    // -201 / 2.0 = -100.5 becomes -100, where rounding down would give -101.
    EXPECT_EQ(wide.x(), -100);
}

TEST_F(WindowHelpersTest, SchuelerBildShowsOnlyTheStudentsOwnPhoto)
{
    QLabel well;
    QPixmap old(10, 10);
    old.fill(Qt::blue);
    well.setPixmap(old);
    WindowHelpers::SchuelerBild(&well, "MuellerAnn");
    EXPECT_TRUE(well.pixmap().isNull()) << "no folder Bilder: the well is cleared";

    QDir().mkpath(path("Bilder"));
    QImage photo(200, 100, QImage::Format_RGB32);
    photo.fill(Qt::green);
    ASSERT_TRUE(photo.save(path("Bilder/MuellerAn.jpg")));
    // The old picture is put back so that an empty label proves this call cleared it.
    well.setPixmap(old);
    WindowHelpers::SchuelerBild(&well, "MuellerAnn");
    EXPECT_TRUE(well.pixmap().isNull()) << "a shortened key may be another student";

    ASSERT_TRUE(photo.save(path("Bilder/MuellerAnn.jpg")));
    WindowHelpers::SchuelerBild(&well, "MuellerAnn");
    ASSERT_FALSE(well.pixmap().isNull());
    // 200x100 shrinks by 0.48 on both sides, keeping its 2:1 shape.
    EXPECT_EQ(well.pixmap().size(), QSize(96, 48));

    // A key with path parts cannot reach outside the photo folder.
    ASSERT_TRUE(photo.save(path("geheim.jpg")));
    WindowHelpers::SchuelerBild(&well, "../geheim");
    EXPECT_TRUE(well.pixmap().isNull());

    writeFile("Bilder/Kaputt.jpg", "no picture");
    WindowHelpers::SchuelerBild(&well, "Kaputt");
    EXPECT_TRUE(well.pixmap().isNull());
}
