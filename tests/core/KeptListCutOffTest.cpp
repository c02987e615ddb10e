// When a header-and-rows list looks cut off, and how its last line ends when written again.
#include "core/KeptList.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

KeptList::Gelesen read(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QRegularExpression("\r\n|\r|\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return KeptList::aus(QStringLiteral("/tmp/kept/Pr.txt"), bytes, lines, false);
}

} // namespace

TEST(KeptListCutOff, OnlyAShortLastRowWithoutALineEndLooksCutOff)
{
    struct C {
        const char* bytes;
        int felder;
        bool cut;
    };
    const C cases[] = {
        { "K;1\nAbel;2;3;4\nBerg;2", 0, true }, // fewer fields than the row before, no line end
        { "K;1\nAbel;2;3;4\nBerg;2\n", 0, false }, // the line ended: written whole
        { "K;1\nAbel;2;3;4\nBerg;2;3;4", 0, false }, // as many fields as the row before
        { "K;1\nAbel;2\nBerg;2;3;4", 0, false }, // more fields
        { "K;1\nAbel;2;3;4\nBerg;2\n\n", 0, false }, // blank lines after it
        { "K;1\nAbel;2", 4, true }, // the only row, held to the fields of a whole row
        { "K;1\nAbel;2;3;4", 4, false },
        { "K;1\nAbel;2", 0, false }, // the only row, no count of a whole row
        { "K;1\nAbel;2;3;4;5;6\nBerg;2;3;4", 4, false }, // as many as a whole row has
        { "K;1\nAbel;2;3;4;5;6\nBerg;2;3", 4, true },
        { "K;1", 0, false }, // no row at all
    };
    for (const C& c : cases)
        EXPECT_EQ(KeptList::abgeschnitten(read(c.bytes), c.felder), c.cut) << c.bytes << " / " << c.felder;
    EXPECT_FALSE(KeptList::abgeschnitten(KeptList::Gelesen {}, 4)) << "nothing read";
}

TEST(KeptListCutOff, TheTextEndsItsLastLineAsRead)
{
    for (const char* bytes : { "K;1\r\nAbel;2\r\nBerg;3", "K;1\r\nAbel;2\r\nBerg;3\r\n", "K;1\nAbel;2\n\nBerg;3\n\n",
             "K;1\rAbel;2\r" }) {
        const KeptList::Gelesen g = read(bytes);
        EXPECT_EQ(KeptList::text(g, g.kopf, g.zeilen), QString::fromUtf8(bytes)) << bytes;
    }
    // a row added after the last one read ends as the last line read did
    const KeptList::Gelesen g = read("K;1\r\nAbel;2");
    EXPECT_EQ(KeptList::text(g, g.kopf, { "Abel;2", "Cem;4" }), "K;1\r\nAbel;2\r\nCem;4");
}
