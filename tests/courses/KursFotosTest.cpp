/*
 * Drives the photo part of the course window KursDaten through its widgets and slots, in a fresh
 * program folder. A test sets the student list first and then calls open(), which writes and loads
 * that list and shows the window. Choosing a row puts its name under the well SchBild and looks
 * for its picture in Bilder; a drop replaces the picture shown, and PushButton2 stores it. The
 * file name is a key made of the surname and the first three characters of the first name, so most
 * tests here check which key a name gives and when storing is refused.
 */
#include "KursTestUtil.h"

#include "controls/KursFotos.h"
#include "core/Kurs.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

class KursFotosTest : public KursTest {
protected:
    // The data is JPEG whatever the extension of name, so incoming/foto.png in a test below holds
    // a JPEG too. The save is checked with EXPECT because gtest's ASSERT macros need a function
    // that returns void.
    QString picture(const QString& name, int w, int h, QColor c = Qt::red)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(c);
        const QString p = path(name);
        // QImage::save creates no folders, so the parent has to exist first.
        QDir().mkpath(QFileInfo(p).absolutePath());
        EXPECT_TRUE(img.save(p, "JPG"));
        return p;
    }
    // Sends the two events of a file dragged onto the well: enter, then drop. In a real drag Qt
    // delivers the drop only where the enter was accepted, hence the check in between. A failed
    // ASSERT leaves just this helper; the calling test goes on.
    void drop(PhotoWell* well, const QString& file)
    {
        QMimeData md;
        md.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &md, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(well, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent d(QPointF(5, 5), Qt::CopyAction, &md, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(well, &d);
    }
};

TEST_F(KursFotosTest, ClickShowsThePhotoOfTheRow)
{
    setStudents({QString::fromUtf8("Müller, Annika;7a"), "Jo, Jo;7a"});
    picture(QString::fromUtf8("Bilder/MüllerAnn.jpg"), 400, 300);
    KursDaten* w = open();
    QTest::mouseClick(w->ui.nam[0], Qt::LeftButton);
    EXPECT_EQ(w->ui.name->text(), QString::fromUtf8("Müller, Annika"));
    ASSERT_FALSE(w->ui.SchBild->isEmpty());
    // 400 x 300 is scaled to fit a square of 96 with its proportions kept: 96 / 400 = 0.24 and 300
    // * 0.24 = 72.
    EXPECT_EQ(w->ui.SchBild->picture().size(), QSize(96, 72));
    QTest::mouseClick(w->ui.nam[1], Qt::LeftButton);
    EXPECT_EQ(w->ui.name->text(), "Jo, Jo");
    // This row has no file in Bilder and must clear the well, or Annika's photo would stay above
    // another name.
    EXPECT_TRUE(w->ui.SchBild->isEmpty());
    // a click into a first-name field changes nothing
    QTest::mouseClick(w->ui.vornam[0], Qt::LeftButton);
    EXPECT_EQ(w->ui.name->text(), "Jo, Jo");
}

// The label under the photo follows a correction of the name shown, and the photo is stored
// under the corrected name's key.
TEST_F(KursFotosTest, TheNameUnderThePhotoFollowsACorrection)
{
    setStudents({"Mueller, Anna;7a"});
    KursDaten* w = open();
    QTest::mouseClick(w->ui.nam[0], Qt::LeftButton);
    EXPECT_EQ(w->ui.name->text(), "Mueller, Anna");
    // The row is not clicked again, so the label has to react to the edit itself.
    w->ui.nam[0]->setText(QString::fromUtf8("Müller"));
    EXPECT_EQ(w->ui.name->text(), QString::fromUtf8("Müller, Anna"));
    w->SchBild_DropObject(picture("incoming/p.jpg", 10, 10), {});
    ScriptedDialogs d;
    w->PushButton2_Action();
    EXPECT_TRUE(QFileInfo(path(QString::fromUtf8("Bilder/MüllerAnn.jpg"))).isFile());
    EXPECT_FALSE(QFileInfo(path("Bilder/MuellerAnn.jpg")).exists());
}

// The row's key is MüllerAnn; a file with only two letters of the first name, MüllerAn, does not
// count as its photo.
TEST_F(KursFotosTest, NoFallbackToAShorterKey)
{
    setStudents({QString::fromUtf8("Müller, Annika;7a")});
    picture(QString::fromUtf8("Bilder/MüllerAn.jpg"), 50, 40);
    KursDaten* w = open();
    w->showRowPhoto(0);
    EXPECT_TRUE(w->ui.SchBild->isEmpty());
}

TEST_F(KursFotosTest, DroppedFileShowsAndIsStoredInBilder)
{
    setStudents({QString::fromUtf8("Müller, Annika;7a")});
    const QString src = picture("incoming/foto.jpg", 300, 400, Qt::blue);
    KursDaten* w = open();
    QTest::mouseClick(w->ui.nam[0], Qt::LeftButton);
    EXPECT_FALSE(QFileInfo(path("Bilder")).exists()); // showing creates no folder
    drop(w->ui.SchBild, src);
    ASSERT_FALSE(w->ui.SchBild->isEmpty());
    EXPECT_EQ(w->ui.SchBild->picture().size(), QSize(72, 96));
    EXPECT_TRUE(w->sicher()); // photos are no course data
    QTest::mouseClick(w->ui.PushButton2, Qt::LeftButton);
    const QString stored = path(QString::fromUtf8("Bilder/MüllerAnn.jpg"));
    ASSERT_TRUE(QFileInfo(stored).isFile());
    // The picture scaled for the well is what gets stored, not the dropped 300 x 400 original.
    EXPECT_EQ(QImage(stored).size(), QSize(72, 96));
    // the stored photo shows again after another row was chosen
    w->ui.nam[1]->setText("Leer");
    QTest::mouseClick(w->ui.nam[1], Qt::LeftButton);
    EXPECT_TRUE(w->ui.SchBild->isEmpty());
    QTest::mouseClick(w->ui.nam[0], Qt::LeftButton);
    EXPECT_FALSE(w->ui.SchBild->isEmpty());
}

TEST_F(KursFotosTest, NothingIsStoredWithoutAPictureOrUnderAShortKey)
{
    const QString src = picture("incoming/foto.png", 20, 20);
    KursDaten* w = open();
    w->showRowPhoto(3); // empty row: empty key
    w->PushButton2_Action(); // empty well: nothing
    EXPECT_FALSE(QFileInfo(path("Bilder")).exists());
    w->SchBild_DropObject(src, {});
    ScriptedDialogs d;
    // The expected message is queued before the action that raises it. The well holds a picture
    // now, so it is the empty key that stops the save.
    d.message("zuerst den Namen");
    w->PushButton2_Action();
    EXPECT_FALSE(QFileInfo(path("Bilder/.jpg")).exists());
    // A key of one letter is refused like an empty one.
    w->ui.nam[3]->setText("X");
    w->showRowPhoto(3);
    w->SchBild_DropObject(src, {});
    d.message("zuerst den Namen");
    w->PushButton2_Action();
    EXPECT_FALSE(QFileInfo(path("Bilder/X.jpg")).exists());
}

TEST_F(KursFotosTest, KeysLoseSeparatorsAndControlCharacters)
{
    KursDaten* w = open();
    w->ui.nam[0]->setText("../Evil");
    w->ui.vornam[0]->setText("A/\tb");
    w->showRowPhoto(0);
    EXPECT_EQ(w->ui.name->text(), "../Evil, A/b");
    const QString src = picture("incoming/p.jpg", 10, 10);
    w->SchBild_DropObject(src, {});
    w->PushButton2_Action();
    // The key ends in A, not Ab: the first three characters of the first name are A, slash and
    // tab, and the last two are dropped after the cut. With its slash gone, the leading ".." is
    // plain text in a file name and no step out of Bilder.
    EXPECT_TRUE(QFileInfo(path("Bilder/..EvilA.jpg")).isFile());
    EXPECT_FALSE(QFileInfo(path("Evil.jpg")).exists());
}

TEST_F(KursFotosTest, UnreadableDropEmptiesTheWell)
{
    const QString src = picture("incoming/foto.jpg", 30, 30);
    const QString bad = writeFile("incoming/kaputt.jpg", "kein Bild");
    KursDaten* w = open();
    w->SchBild_DropObject(src, {});
    ASSERT_FALSE(w->ui.SchBild->isEmpty());
    w->SchBild_DropObject(bad, {});
    EXPECT_TRUE(w->ui.SchBild->isEmpty());
    // One pixel over the limit: the width 97 becomes 96 and the height 96 * 96 / 97 = 95.01
    // becomes 95. Without a path, the image passed along is used.
    QImage dragged(97, 96, QImage::Format_RGB32);
    dragged.fill(Qt::green);
    w->SchBild_DropObject({}, dragged);
    EXPECT_EQ(w->ui.SchBild->picture().size(), QSize(96, 95));
}

// The row's key is the one the other windows build from the name the save stores.
TEST_F(KursFotosTest, KeyOfARowIsTheKeyOfItsStoredName)
{
    KursDaten* w = open();
    w->ui.nam[0]->setText(" Li ");
    w->ui.vornam[0]->setText(" Weilin");
    w->showRowPhoto(0);
    EXPECT_EQ(w->ui.name->text(), "Li, Weilin");
    QStringList lines;
    w->SchLesen(lines);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(BildSchluessel(lines[0].section(';', 0, 0)), "LiWei");
}

// Rows whose names give one photo file: the photo of one is neither shown for nor replaced by
// the other, also when the names are typed after loading.
TEST_F(KursFotosTest, TwoRowsOfOnePhotoFileAreRefused)
{
    setStudents({"Meier, Anna;7a", "Berg, Jan;7a"});
    picture("Bilder/MeierAnn.jpg", 40, 30);
    const QByteArray before = readFile("Bilder/MeierAnn.jpg");
    const QString src = picture("incoming/foto.jpg", 300, 400, Qt::blue);
    KursDaten* w = open();
    // Row 2 is the first free one after the two loaded students. Its key meierAnn differs from
    // MeierAnn in case alone, which is enough to count as the same file.
    w->ui.nam[2]->setText("meier");
    w->ui.vornam[2]->setText("Anne");
    ScriptedDialogs d;
    d.message(QString::fromUtf8(
        "Die Bilder von „meier, Anne“ und „Meier, Anna“ kämen in dieselbe Datei „meierAnn.jpg“"));
    QTest::mouseClick(w->ui.nam[2], Qt::LeftButton);
    EXPECT_EQ(w->ui.name->text(), "meier, Anne");
    EXPECT_TRUE(w->ui.SchBild->isEmpty());
    drop(w->ui.SchBild, src);
    d.message(QString::fromUtf8("Die Bilder von „meier, Anne“ und „Meier, Anna“"));
    QTest::mouseClick(w->ui.PushButton2, Qt::LeftButton);
    EXPECT_EQ(readFile("Bilder/MeierAnn.jpg"), before) << "Anna's photo stays";
    EXPECT_FALSE(QFileInfo(path("Bilder/meierAnn.jpg")).exists());
    // Once the name is told apart, the photo is stored under its own key.
    w->ui.vornam[2]->setText("Berta");
    QTest::mouseClick(w->ui.nam[2], Qt::LeftButton);
    drop(w->ui.SchBild, src);
    QTest::mouseClick(w->ui.PushButton2, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo(path("Bilder/meierBer.jpg")).isFile());
    EXPECT_EQ(readFile("Bilder/MeierAnn.jpg"), before);
    // Both queued messages were used up, one on choosing the row and one on trying to store.
    EXPECT_EQ(d.pending(), 0);
}
