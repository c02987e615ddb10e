// The grid reader on small grid files and the listing of the grid folder.
#include "competencies/Raster.h"

#include "support/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace
{

// Each call fills a fresh KompRaster, so fields the text does not set show their defaults. A test
// about what survives a second reading must call Raster::lies itself on one object.
KompRaster read(
    const QString& text, const QString& name = "KompetenzDeutsch.txt", int* hinweise = nullptr)
{
    KompRaster r;
    const int h = Raster::lies(r, name, text);
    if (hinweise)
        *hinweise = h;
    return r;
}

// Raster:5 disagrees with the three names after Texte: a reading of this text ends with three
// levels, because the names decide the count.
const char* kHead = "Mein Raster\nRaster:5\nTexte:a, b ,c\nSchule:X\n1.0 Lesen\n1.1 - liest\n--\n";

} // namespace

TEST(RasterLesen, GridWithHeadKeys)
{
    // The text mixes CR LF with bare LF, and wraps the level names over two lines, to show that
    // neither disturbs the reading.
    const KompRaster r = read(QString::fromUtf8(
        "  Überfachlich \r\nRaster:5\r\nTexte:sehr schwach, schwach,\r\n mittel, stark, sehr "
        "stark\r\n"
        "Schule:Testschule\r\nÜberschrift: Stufen \r\nNummerierung:NEIN\r\n"
        "1.0 Lesen (Anrede: Die Schülerin)\r\n1.1 - liest flüssig\r\n--\r\n1.2 - liest vor--\r\n"
        "2.0 Schreiben\n2.1 - schreibt\n--\n"));
    EXPECT_EQ(r.Kompetenzname, QString::fromUtf8("Überfachlich"));
    EXPECT_EQ(r.SkalaAnz, 5);
    EXPECT_EQ(r.KompetenzSkala[3], "mittel");
    EXPECT_EQ(r.KompetenzSkala[5], "sehr stark");
    EXPECT_EQ(r.Kompueberschrift, "Stufen");
    EXPECT_FALSE(r.Nummer);
    // The title is cut right before "(Anrede", so the space in front of the bracket stays. The
    // form of address loses its article: "Die Schülerin" becomes "Schülerin".
    EXPECT_EQ(r.KompetenzTitel[1], "Lesen ");
    EXPECT_EQ(r.KompetenzAnrede[1], QString::fromUtf8("Schülerin"));
    EXPECT_EQ(r.KompetenzTitel[2], "Schreiben");
    EXPECT_EQ(r.KompetenzAnrede[2], QString::fromUtf8("Der Schüler/die Schülerin"));
    // A competency runs up to its "--" and line ends arrive as a single CR, hence the trailing
    // "\r". For 1.2 the "--" follows the last word directly, so no CR is left.
    EXPECT_EQ(r.komp(1, 1), QString::fromUtf8("1.1 - liest flüssig\r"));
    EXPECT_EQ(r.komp(1, 2), "1.2 - liest vor");
    EXPECT_EQ(r.komp(2, 1), "2.1 - schreibt\r");
    EXPECT_TRUE(r.komp(1, 3).isEmpty());
    EXPECT_TRUE(r.KompetenzTitel[3].isEmpty());
}

TEST(RasterLesen, WithoutHeadKeysTheDefaultsHold)
{
    const KompRaster r
        = read(QString::fromUtf8("Zeile eins \nZeile zwei\n1.0 Lesen\n1.1 - x\n--\n"));
    // Without head keys everything before "1.0" is the title, even over several lines. Outer white
    // space goes, but the blank before the inner line break stays.
    EXPECT_EQ(r.Kompetenzname, QString("Zeile eins \rZeile zwei"));
    EXPECT_EQ(r.SkalaAnz, 5);
    EXPECT_EQ(r.KompetenzSkala[1], "sehr schwach");
    EXPECT_EQ(r.KompetenzSkala[3], "mittel/ normal");
    EXPECT_EQ(r.Kompueberschrift, QString::fromUtf8("Ausprägung der Kompetenzen"));
    EXPECT_TRUE(r.Nummer);
}

TEST(RasterLesen, LevelNames)
{
    // One or two trailing commas add no level, a third adds an empty fourth one. Eight names are
    // cut to six with a hint, and a list without any name falls back to the five default levels
    // with another hint.
    struct Case {
        const char* names;
        int count;
        const char* last;
        int hinweis;
    } cases[] = {
        { "a, b ,c", 3, "c", 0 },
        { "a, b ,c,", 3, "c", 0 },
        { "a, b ,c,,", 3, "c", 0 },
        { "a, b ,c,,,", 4, "", 0 },
        { "1,2,3,4,5,6,7,8", 6, "6", Raster::MehrAlsSechsStufen },
        { "", 5, "sehr stark", Raster::KeineStufennamen },
        { ",", 5, "sehr stark", Raster::KeineStufennamen },
    };
    for (const Case& c : cases) {
        // Starting at -1 makes a hint that was never written back fail, even in the rows that
        // expect 0.
        int h = -1;
        const KompRaster r = read(QString("T\nRaster:7\nTexte:%1\nSchule:X\n1.0 A\n1.1 - x\n--\n")
                                      .arg(QString::fromUtf8(c.names)),
            "KompetenzX.txt", &h);
        EXPECT_EQ(r.SkalaAnz, c.count) << c.names;
        // Levels count from 1, so the index equal to the count is the last level.
        EXPECT_EQ(r.KompetenzSkala[std::size_t(c.count)], QString::fromUtf8(c.last)) << c.names;
        EXPECT_EQ(h, c.hinweis) << c.names;
    }
    EXPECT_FALSE(Raster::hinweisText(Raster::MehrAlsSechsStufen).isEmpty());
}

TEST(RasterLesen, NumberingEntry)
{
    // Only NEIN directly after the colon switches numbering off here. The second row differs in
    // blank, case and extra word at once, so it does not tell which of them matters.
    struct Case {
        const char* entry;
        bool nummer;
    } cases[] = { { "Nummerierung:NEIN\n", false }, { "Nummerierung: nein danke\n", true },
        { "", true } };
    for (const Case& c : cases) {
        const KompRaster r = read(QString("T\n%1 1.0 A\n1.1 - x\n--\n").arg(c.entry));
        EXPECT_EQ(r.Nummer, c.nummer) << c.entry;
    }
}

TEST(RasterLesen, ADateInTheTitleIsTakenForTheMarkers)
{
    const KompRaster r = read("Stand 11.1.2020 Raster\n1.0 Lesen\n1.1 - liest\n--\n1.2 - x\n--\n");
    // "11.1.2020" holds "1.1" and "1.2": the first two competencies are cut from the title on.
    EXPECT_TRUE(r.komp(1, 1).startsWith("1.1.2020")) << qPrintable(r.komp(1, 1));
    EXPECT_TRUE(r.komp(1, 2).startsWith("1.2020")) << qPrintable(r.komp(1, 2));
}

TEST(RasterLesen, MissingMarkersGiveEmptyTexts)
{
    // No "--" after a competency, a category heading without i.1, "(Anrede" without ")".
    const KompRaster r = read(QString::fromUtf8(
        "T\n1.0 Lesen (Anrede: Die Schülerin\n1.1 - a\n--\n2.0 Hören\n2.1 - hört\n3.0 Ohne"));
    EXPECT_EQ(r.KompetenzTitel[1], "Lesen ");
    // An opened but unclosed "(Anrede" gives an empty form of address, not the default that a
    // heading without "(Anrede" gets.
    EXPECT_TRUE(r.KompetenzAnrede[1].isEmpty());
    // Without a closing "--" the competency is dropped, not extended to the end of the text.
    EXPECT_TRUE(r.komp(2, 1).isEmpty());
    EXPECT_TRUE(r.KompetenzTitel[3].isEmpty()); // 3.0 without 3.1
}

TEST(RasterLesen, AnEmptyFileKeepsTitleLevelsAndNumbering)
{
    // Both readings must go into the same object: title and levels come from the first, while the
    // kind, texts and headings follow the second.
    KompRaster r;
    Raster::lies(r, "KompetenzA.txt", QString::fromUtf8(kHead));
    Raster::lies(r, "KompetenzIVK.txt", "");
    EXPECT_EQ(r.KompArt, "zIVK");
    EXPECT_EQ(r.Kompetenzname, "Mein Raster");
    EXPECT_EQ(r.SkalaAnz, 3);
    EXPECT_TRUE(r.komp(1, 1).isEmpty());
    EXPECT_TRUE(r.KompetenzTitel[1].isEmpty());
    EXPECT_TRUE(r.Kompueberschrift.isEmpty());
}

TEST(RasterLesen, GridKind)
{
    // The kind keeps the "z" of "Kompetenz" and drops the extension, if there is one. Names with
    // "fueb" in either case give the fixed "Fueb", without the digit in "fueb2".
    EXPECT_EQ(Raster::kompArt("KompetenzIVK.txt"), "zIVK");
    EXPECT_EQ(Raster::kompArt("KompetenzenFueb.txt"), "Fueb");
    EXPECT_EQ(Raster::kompArt("kompetenzenfueb2.txt"), "Fueb");
    EXPECT_EQ(Raster::kompArt("KompetenzMathe"), "zMathe");
}

TEST(RasterLesen, NoBytesEverMakeTheReaderFail)
{
    // Files that are no grid: whatever the searches find, never a crash or a level count of 0.
    for (const char* t : { "\x89PNG\r\n\x1a\n", "Raster:", "Raster:Texte:Schule:", "--1.0--1.1",
             "4.0 x 4.1", "Nummerierung:Überschrift:1.0" }) {
        KompRaster r;
        // fromLatin1 turns each byte into one character, so the 0x89 reaches the reader, where
        // fromUtf8 would replace it as invalid.
        Raster::lies(r, "Kompe.png", QString::fromLatin1(t));
        EXPECT_GT(r.SkalaAnz, 0) << t;
        EXPECT_LE(r.SkalaAnz, Raster::MaxStufen) << t;
    }
}

TEST(RasterZerlege, Fields)
{
    QStringList f;
    // Fields are stored from index 1, and a separator at the end opens no further field.
    EXPECT_EQ(Raster::zerlege1("a; b ;", ";", f), 2);
    EXPECT_EQ(f.value(1), "a");
    EXPECT_EQ(f.value(2), "b");
    EXPECT_EQ(Raster::zerlege1("a;;b", ";", f), 3);
    // value() also returns an empty string for a missing index, so the count of 3 above is what
    // proves the empty field exists. The list is reused, so this also shows that the earlier "b"
    // is gone.
    EXPECT_TRUE(f.value(2).isEmpty());
}

class RasterOrdner : public ProgramFolderTest
{
};

TEST_F(RasterOrdner, CrossSubjectGridFirstOthersInListingOrder)
{
    for (const char* n : { "KompetenzDeutsch.txt", "kompetenzMathe.txt", "Logo.jpg", "Notizen.txt",
             "kompetenzenfueb.txt" })
        writeFile(QString("Kompetenzraster/") + n, "x");
    // The size is asserted, not just expected, because first() on an empty list is undefined.
    const QStringList files = Raster::HoleFiles(Raster::ordner());
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(files.first(), "kompetenzenfueb.txt");
    EXPECT_TRUE(files.contains("KompetenzDeutsch.txt"));
    EXPECT_TRUE(files.contains("kompetenzMathe.txt"));
    EXPECT_TRUE(Raster::HoleFiles(path("fehlt")).isEmpty());
}

// The reader's time grows with the size of the grid, not with its square: a grid of many CR LF
// lines takes per megabyte at 8 MB about what it takes at 1 MB.
TEST(RasterLesen, TimePerMegabyteIsFlat)
{
    // a small grid repeated: most markers are missing, so every search runs to the end
    auto grid = [](int megabytes) {
        const QString one = "Raster\r\nRaster:5\r\nTexte:a, b, c, d, e\r\nSchule:x\r\n"
                            "1.0 Lesen\r\n1.1 liest\r\n--\r\n1.2 schreibt\r\n--\r\n";
        QString t;
        // size() counts UTF-16 units, so a "megabyte" here is a million characters, overshot by
        // less than one block.
        while (t.size() < megabytes * 1000000)
            t += one;
        return t;
    };
    auto msPerMb = [&](int megabytes) {
        const QString t = grid(megabytes);
        QElapsedTimer clock;
        clock.start();
        KompRaster r;
        Raster::lies(r, "KompetenzDeutsch.txt", t);
        EXPECT_EQ(r.komp(1, 1), "1.1 liest\r") << megabytes;
        // The clock counts whole milliseconds; at least 1 is taken so that the result is never
        // zero.
        return double(std::max<qint64>(clock.elapsed(), 1)) / megabytes;
    };
    const double one = std::max(msPerMb(1), 20.0); // below 20 ms the clock says little
    const double eight = msPerMb(8);
    // Quadratic time would make the cost per megabyte about eight times as high at 8 MB, so a
    // factor of 3 leaves room for noise. With the floor of 20 the limit is never below 60 ms/MB.
    EXPECT_LT(eight, 3 * one) << "1 MB: " << one << " ms/MB, 8 MB: " << eight << " ms/MB";
}
