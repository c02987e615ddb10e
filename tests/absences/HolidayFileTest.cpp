// The holiday file's lines: reading, listing, saving by key and deleting field by field.
#include "absences/HolidayFile.h"

#include <gtest/gtest.h>

using namespace HolidayFile;

namespace {

// Joins the four fields of each listed period with bars, so an absent field shows as an empty
// place: "2024;Weihnachten" becomes "2024|Weihnachten||".
QStringList shown(const QStringList& lines)
{
    QStringList out;
    for (const Period& p : listed(lines))
        out << p.year + "|" + p.name + "|" + p.first + "|" + p.last;
    return out;
}

} // namespace

TEST(HolidayFileLines, EveryLineEndAndNoLineAfterTheLastOne)
{
    // A line end closes a line and opens no further one, so "a\rb\r\r" gives a, b and one empty
    // line. The literal with the byte-order mark is split because the hex escape would otherwise
    // take in the digits of 2025.
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r\r", {"a", "b", ""}},
        {"\n\nx\n", {"", "", "x"}},
        {"\xef\xbb\xbf" "2025;Herbst;a;b\n", {"2025;Herbst;a;b"}},
    };
    for (const auto& c : cases) {
        const Content got = parse(c.bytes);
        EXPECT_TRUE(got.ok);
        EXPECT_EQ(got.lines, c.lines) << c.bytes.toStdString();
    }
    // Latin 1 is read by the list-text rule and said; UTF-16 is refused.
    const Content latin = parse("2025;Gr\xfc" "ne Woche;a;b\n");
    EXPECT_TRUE(latin.ok);
    EXPECT_EQ(latin.lines, QStringList{"2025;Grüne Woche;a;b"});
    EXPECT_TRUE(latin.note.contains("Windows Latin 1")) << latin.note.toStdString();
    EXPECT_TRUE(parse("").note.isEmpty());
    // The length is passed because the text holds zero bytes, at the first of which a plain C
    // string would end.
    EXPECT_FALSE(parse(QByteArray("\xff\xfe" "2\0" "0\0", 6)).ok);
}

TEST(HolidayFileLines, ListedByYearWithoutBlankOrYearlessLines)
{
    // Fields come back trimmed, those after the fourth are dropped and missing ones are empty.
    // Within 2023 the order of the lines stays, not that of the names.
    const QStringList lines{"2024;Herbstferien;14.10.2024;25.10.2024",
                            "   ",
                            ";ohne Jahr;01.01.2024;02.01.2024",
                            " 2023 ; Sommerferien ;13.07.2023; 23.08.2023 ;x;y",
                            "2024;Weihnachten",
                            "2023;Herbstferien;02.10.2023;13.10.2023"};
    EXPECT_EQ(shown(lines), (QStringList{"2023|Sommerferien|13.07.2023|23.08.2023",
                                         "2023|Herbstferien|02.10.2023|13.10.2023",
                                         "2024|Herbstferien|14.10.2024|25.10.2024",
                                         "2024|Weihnachten||"}));
}

TEST(HolidayFileLines, SavingReplacesTheLineOfTheSameYearAndName)
{
    // The saved line goes to the end instead of into the old one's place, and the blank line
    // survives.
    QStringList lines{"2025;Herbstferien;20.10.2025;31.10.2025", "", "2024;Herbstferien;x;y"};
    lines = withSaved(lines, "HERBSTFERIEN", "20.10.2025", "30.10.2025");
    EXPECT_EQ(lines, (QStringList{"", "2024;Herbstferien;x;y",
                                  "2025;HERBSTFERIEN;20.10.2025;30.10.2025"}));
    // Another year or another name adds a line.
    lines = withSaved(lines, "Herbstferien", "19.10.2026", "30.10.2026");
    lines = withSaved(lines, "Herbst", "20.10.2025", "30.10.2025");
    // Three lines were left by the first save; 2026 adds one, and "Herbst" another, since a name
    // must match whole.
    EXPECT_EQ(lines.size(), 5);
    // Fields are stored as typed; all three empty give three separators.
    EXPECT_EQ(withSaved({}, "", "", ""), QStringList{";;;"});
    // The year is the last four characters of the first date, whatever they are: "1.4.26" gives
    // "4.26".
    EXPECT_EQ(withSaved({}, " Ostern ", "1.4.26", ""), QStringList{"4.26; Ostern ;1.4.26;"});
}

TEST(HolidayFileLines, DeletingComparesFieldByFieldAndDropsLinesWithoutYear)
{
    const QStringList lines{" 2025 ; Herbstferien ; 20.10.2025 ;31.10.2025 ",
                            "",
                            "2025;Weihnachten",
                            ";;;",
                            "2026;Osterferien;30.03.2026;10.04.2026"};
    const QVector<Period> p = listed(lines);
    // Stops here on a wrong count, as p[0] to p[2] are read below.
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(withoutPeriod(lines, p[0]),
              (QStringList{"2025;Weihnachten", "2026;Osterferien;30.03.2026;10.04.2026"}));
    // The lines that stay keep their blanks. The period without dates matches the line that lacks
    // those fields.
    EXPECT_EQ(withoutPeriod(lines, p[1]),
              (QStringList{" 2025 ; Herbstferien ; 20.10.2025 ;31.10.2025 ",
                           "2026;Osterferien;30.03.2026;10.04.2026"}));
    Period other = p[2];
    other.name = "osterferien";
    // Five lines less the match, the blank one and ";;;" leave two.
    EXPECT_EQ(withoutPeriod(lines, other).size(), 2); // letter case ignored
}

TEST(HolidayFileLines, TypedFieldsLoseSeparatorsAndLineEnds)
{
    // A semicolon left in the name would shift the dates behind it by one field.
    EXPECT_EQ(fieldText("Herbst;ferien\r\n"), "Herbstferien");
    EXPECT_EQ(fieldText("Oster ferien"), "Oster ferien");
}
