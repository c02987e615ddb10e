/*
 * Checks that a photo which cannot be written leads to an error message, once for each write fault
 * the parameter supplies. The picture has to be in the well before the fault is set up around the
 * button click.
 */
#include "KursTestUtil.h"

#include "controls/KursFotos.h"
#include "support/WriteFaults.h"

#include <QPushButton>

class PhotoSaveFaults : public KursTest, public WriteFaultParam {};

TEST_P(PhotoSaveFaults, KeepTheOldPhotoAndSaySo)
{
    setStudents({QString::fromUtf8("Berg, Anna;7a")});
    KursDaten* w = open();
    // Chooses the row whose key, BergAnn, names the target file below.
    w->showRowPhoto(0);
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::blue);
    w->SchBild_DropObject({}, img);
    ASSERT_FALSE(w->ui.SchBild->isEmpty());
    ASSERT_EQ(w->ui.name->text(), "Berg, Anna");
    expectWriteFault(KursFotos::path("BergAnn"),
                     [&](ScriptedDialogs&) { QTest::mouseClick(w->ui.PushButton2, Qt::LeftButton); },
                     "Das Bild konnte nicht gespeichert werden.");
}
ZEL_WRITE_FAULTS(PhotoSaveFaults, WriteFaults::MakesFolder);
