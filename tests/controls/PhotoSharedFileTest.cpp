/*
 * Checks which students of a course list would end up in one photo file, first on the lookup
 * functions and then on the picture well, which must neither store nor show such a photo. Keys are
 * compared without regard to case, and the asking row is passed along so that it does not count as
 * its own rival. The well tests put a real file under Bilder and script the message they expect.
 */
#include "controls/KursFotos.h"
#include "controls/PhotoWell.h"
#include "core/Kurs.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Two names share a photo file when their keys name one file on a system that does not tell
// case apart.
TEST(PhotoSharedFile, PairsOfNames)
{
    struct Case {
        QString a, b;
        bool shared;
    };
    // "Meier, Anna" and "Meier, Annabel" both give MeierAnn, while "Meier, Ana" gives MeierAna and
    // stays apart.
    const QVector<Case> cases = {
        { "Meier, Anna", "Meier,Anna", true },
        { "Meier, Anna", "  Meier ,  Anna ", true },
        { "Meier, Anna", "meier, anna", true },
        { "Meier, Anna", "MEIER, ANNA", true },
        { "Meier, Anna", "Meier, Annabel", true }, // the key takes three letters of the first name
        { "Meier, Anna", "Meier, Anne", true },
        { "Meier, Anna", "Meier, Anna", true },
        { "Müller, Jörg", "MÜLLER, JÖRG", true },
        { "van Beispiel, Anna", "vanBeispiel, Anna", false }, // the blank stays in the key
        { "van Beispiel, Anna", "Van Beispiel, Anna", true },
        { "Meier, Anna", "Meier, Ana", false },
        { "Meier, Anna", "Meyer, Anna", false },
        { "Meier, Anna", "Meier A, nna", false },
    };
    for (const Case& c : cases) {
        // The unrelated name in the middle puts the pair at rows 0 and 2, so one list serves both
        // directions of the question.
        const QStringList names { c.a, "Berg, Jan", c.b };
        const QStringList others = KursFotos::sharingFile(BildSchluessel(c.a), names, 0);
        // Names come back trimmed at the ends but otherwise as listed: "  Meier ,  Anna " is
        // reported as "Meier ,  Anna".
        if (c.shared)
            EXPECT_EQ(others, QStringList { c.b.trimmed() })
                << c.a.toStdString() << " / " << c.b.toStdString();
        else
            EXPECT_TRUE(others.isEmpty()) << c.a.toStdString() << " / " << c.b.toStdString();
        // the relation holds both ways
        EXPECT_EQ(KursFotos::sharingFile(BildSchluessel(c.b), names, 2).isEmpty(), !c.shared)
            << c.b.toStdString();
    }
}

TEST(PhotoSharedFile, EmptyKeysAndTheOwnRowShareNothing)
{
    // Two rows without a name have equal, empty keys, yet they must not be reported as sharing a
    // file.
    EXPECT_TRUE(KursFotos::sharingFile("", { ", ", ", " }, 0).isEmpty());
    EXPECT_TRUE(KursFotos::sharingFile("BergJan", { "Berg, Jan" }, 0).isEmpty());
    // Rows 2 and 3 fit the key BergJan, row 0 is the one asking and "Jo, Jo" has another key; the
    // result keeps the list order.
    const QStringList names { "Berg, Jan", "Jo, Jo", "berg, jan", "Berg, Janne" };
    EXPECT_EQ(KursFotos::sharingFile("BergJan", names, 0),
        (QStringList { "berg, jan", "Berg, Janne" }));
    // Rows 1 and 2 both fit when case is ignored, but only row 2 gives the key letter for letter,
    // and 2 is the answer expected.
    EXPECT_EQ(KursFotos::rowOf("MeierAnn", { "Berg, Jan", "meier, anna", "Meier, Anna" }), 2);
    EXPECT_EQ(KursFotos::rowOf("MeierAnn", { "Berg, Jan" }), -1);
}

class PhotoWellSharedFile : public ProgramFolderTest {
protected:
    QImage blue() const
    {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::blue);
        return img;
    }
    // Rows 0 and 2 share the key MeierAnn; row 1 has no rival and serves as the counter-check.
    const QStringList names { "Meier, Anna", "Berg, Jan", "Meier,Anne" };
};

// The message names both students and the file, in the words of the remark files.
TEST_F(PhotoWellSharedFile, StoringIsRefusedNamingBoth)
{
    PhotoWell well;
    // The stored photo is red and the dropped one blue, so an overwrite would show in the file's
    // bytes.
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_EQ(KursFotos::save("MeierAnn", red), "");
    const QByteArray before = readFile("Bilder/MeierAnn.jpg");
    well.setPicture(blue());
    {
        ScriptedDialogs d;
        d.message("Die Bilder von „Meier,Anne“ und „Meier, Anna“ kämen in dieselbe Datei "
                  "„MeierAnn.jpg“.");
        // Row 2 is the one saved, so its name comes first in the message; the showing test asks
        // for row 0 and gets the reverse order.
        well.saveAsPhoto("MeierAnn", names, 2);
        ASSERT_EQ(d.transcript.size(), 1);
        EXPECT_TRUE(d.transcript[0].endsWith(
            "Sie werden weder gelesen noch gesichert. Bitte die Namen in der Kursliste "
            "unterscheiden."));
    }
    EXPECT_EQ(readFile("Bilder/MeierAnn.jpg"), before) << "the other student's photo stays";
    EXPECT_FALSE(well.isEmpty()) << "the dropped picture stays in the well";

    // a student of their own stores without a word
    {
        ScriptedDialogs d;
        well.saveAsPhoto("BergJan", names, 1);
    }
    EXPECT_TRUE(QFileInfo(path("Bilder/BergJan.jpg")).isFile());
}

TEST_F(PhotoWellSharedFile, ShowingIsRefusedNamingBoth)
{
    ASSERT_EQ(KursFotos::save("MeierAnn", blue()), "");
    PhotoWell well;
    {
        ScriptedDialogs d;
        d.message("Die Bilder von „Meier, Anna“ und „Meier,Anne“ kämen in dieselbe Datei");
        well.showPhoto("MeierAnn", names, 0);
    }
    EXPECT_TRUE(well.isEmpty()) << "neither student is shown the other's photo";
    {
        ScriptedDialogs d;
        // Key and file are the same as before and only the list is shorter, so the refusal depends
        // on the names alone.
        well.showPhoto("MeierAnn", { "Meier, Anna", "Berg, Jan" }, 0);
    }
    EXPECT_FALSE(well.isEmpty()) << "without the other student the photo shows";
}
