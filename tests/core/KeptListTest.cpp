// A list kept as it was read: a save writes the lines the window did not change as read, and of
// a changed line only the fields that changed, in the file's line end; the stamp and the line
// ends of the header-and-rows lists are those of the very bytes read.
#include "core/KeptList.h"

#include <gtest/gtest.h>

namespace
{

const QString kPath = QStringLiteral("/tmp/kept/Liste.txt");

} // namespace

TEST(KeptListPatch, UntouchedLinesAndUnknownFieldsStayAsRead)
{
    // the file holds fields the program does not read (after the second) and a blank line
    const QByteArray file = "Kopf;1;unbekannt\r\nAbel;2;;extra\r\n\r\nBerg;3;;zz\r\n";
    const QString form = QStringLiteral("Kopf;1\nAbel;2\nBerg;3\n");
    const struct {
        const char* what;
        const char* now; // the program's form at the save
        QByteArray written;
    } cases[] = {
        { "nothing changed", "Kopf;1\nAbel;2\nBerg;3\n", file },
        { "a field changed", "Kopf;1\nAbel;5\nBerg;3\n",
            "Kopf;1;unbekannt\r\nAbel;5;;extra\r\n\r\nBerg;3;;zz\r\n" },
        { "a field beyond the line's end", "Kopf;1\nAbel;2\nBerg;3;;;;neu\n",
            "Kopf;1;unbekannt\r\nAbel;2;;extra\r\n\r\nBerg;3;;zz;;neu\r\n" },
        { "a field emptied, a row added", "Kopf;1\nAbel;\nBerg;3\nCelik;4\n",
            "Kopf;1;unbekannt\r\nAbel;;;extra\r\n\r\nBerg;3;;zz\r\nCelik;4\r\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptList::AsRead kept;
        kept.gelesen(kPath, file, form, { 0, 1, 3 });
        EXPECT_EQ(kept.bytes(QString::fromUtf8(c.now)), c.written);
    }
}

TEST(KeptListPatch, TheLastLineEndsAsRead)
{
    const QByteArray file = "Kopf;1\rAbel;2;x";
    KeptList::AsRead kept;
    kept.gelesen(kPath, file, QStringLiteral("Kopf;1\nAbel;2\n"));
    EXPECT_EQ(kept.lineEnd(), "\r");
    EXPECT_EQ(kept.bytes(QStringLiteral("Kopf;1\nAbel;3\n")), QByteArray("Kopf;1\rAbel;3;x"));
}

TEST(KeptListPatch, ReplacingFieldsKeepsTheOthers)
{
    EXPECT_EQ(KeptList::ersetze(QStringLiteral(" a ;b;c"), { { 1, QStringLiteral("B") } }), " a ;B;c");
    EXPECT_EQ(KeptList::ersetze(QStringLiteral("a"), { { 3, QStringLiteral("d") } }), "a;;;d");
    // only the fields in which the program's forms differ
    EXPECT_EQ(KeptList::ersetze(QStringLiteral("a; 2 ;x"), QStringLiteral("a;2"), QStringLiteral("a;2")),
        "a; 2 ;x");
    EXPECT_EQ(KeptList::ersetze(QStringLiteral("a; 2 ;x"), QStringLiteral("a;2"), QStringLiteral("b;2")),
        "b; 2 ;x");
}

// The stamp and the line ends of a header-and-rows list are taken from the bytes the lines were
// read from, not from the file as it is later.
TEST(KeptListRead, StampAndLineEndsAreThoseOfTheBytesRead)
{
    const QByteArray bytes = "Kopf;Pr\r\nAbel;2\r\n\r\nBerg;3";
    const QStringList lines { "Kopf;Pr", "Abel;2", "", "Berg;3" };
    const KeptList::Gelesen g = KeptList::aus(kPath, bytes, lines, false);
    EXPECT_TRUE(g.gesetzt);
    EXPECT_EQ(g.stamp, FileStamp::ofBytes(kPath, bytes));
    EXPECT_FALSE(g.stamp == FileStamp::ofBytes(kPath, bytes + "\r\n"));
    EXPECT_EQ(g.zeilenende, "\r\n");
    EXPECT_FALSE(g.schlussZeilenende);
    EXPECT_EQ(g.kopf, "Kopf;Pr");
    EXPECT_EQ(g.zeilen, QStringList({ "Abel;2", "Berg;3" }));
    EXPECT_EQ(KeptList::text(g, g.kopf, g.zeilen), QString::fromUtf8(bytes));

    // an enciphered list's bytes show no line end: a later plain save ends its lines with "\n"
    const KeptList::Gelesen e = KeptList::aus(kPath, "\x01\x02\r\x03", lines, true);
    EXPECT_EQ(e.stamp, FileStamp::ofBytes(kPath, "\x01\x02\r\x03"));
    EXPECT_EQ(e.zeilenende, "\n");
    EXPECT_TRUE(e.schlussZeilenende);

    // after a save: the stamp of the bytes written
    const KeptList::Gelesen w
        = KeptList::geschrieben(kPath, "Kopf;Pr\nAbel;4\n", "Kopf;Pr", { "Abel;4" }, "Kopf;Pr\nAbel;4\n");
    EXPECT_EQ(w.stamp, FileStamp::ofBytes(kPath, "Kopf;Pr\nAbel;4\n"));
    EXPECT_EQ(w.zeilen, QStringList({ "Abel;4" }));
}
