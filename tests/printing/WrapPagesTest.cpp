// Long text with page breaks on the recording surface: size 10 at factor 1, so a line is 12
// units high; with y 100 and bottom 700 exactly 50 lines fit on the first sheet.
#include "printing/Drucken.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class WrapPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        Drucken::resetState();
        PrintSettings::FontName = QStringLiteral("Arial");
        PrintSettings::FontSize = 10;
        PrintSettings::RaLi = 0;
        Drucken::factor = 1;
        Drucken::gPrintOkay = true;
        Drucken::Texteigenschaft(g);
    }
    void fresh()
    {
        g = RecordingSurface();
        Drucken::Texteigenschaft(g);
    }
    void run(const QString& text, int y0 = 100, int bottom = 700)
    {
        y = y0;
        Drucken::WraptextSeitenumbruch(g, 595, 842, text, 47, y, 490, bottom,
                                       QStringLiteral("Bemerkungen 9a"), pages);
    }
    // Body lines (not header, not page numbers) of a page, in order.
    QStringList body(int page) const
    {
        QStringList out;
        for (const auto& op : g.ops)
            if (op.kind == QLatin1String("text") && op.page == page
                && !op.text.startsWith(QLatin1String("Seite "))
                && op.text != QLatin1String("Bemerkungen 9a"))
                out << op.text;
        return out;
    }
    const RecordingSurface::Op* textOn(int page, const QString& t) const
    {
        for (const auto& op : g.ops)
            if (op.kind == QLatin1String("text") && op.page == page && op.text == t)
                return &op;
        return nullptr;
    }
    RecordingSurface g;
    int y = 0;
    int pages = 0;
};

QString lines(int from, int to, const QString& sep = QStringLiteral("\n"))
{
    QStringList l;
    for (int i = from; i <= to; ++i)
        l << QStringLiteral("Zeile %1").arg(i);
    return l.join(sep);
}

} // namespace

TEST_F(WrapPages, TextThatFitsIsDrawnOnce)
{
    run(lines(1, 50));
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(y, 100);
    EXPECT_EQ(g.PageCount(), 1);
    EXPECT_EQ(body(1).size(), 50);
    EXPECT_EQ(g.ops.front().y, 100);
    EXPECT_FALSE(textOn(1, QStringLiteral("Seite 1")));
}

TEST_F(WrapPages, OneBreakWithPageNumbersHeaderAndRule)
{
    run(lines(1, 60));
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(y, 67);
    EXPECT_EQ(g.PageCount(), 2);
    EXPECT_EQ(body(1), lines(1, 50).split('\n'));
    // page 1: "Seite 1" at 9 points, ending at 530, y 730
    const auto* n1 = textOn(1, QStringLiteral("Seite 1"));
    ASSERT_TRUE(n1);
    EXPECT_EQ(n1->size, 9);
    EXPECT_EQ(n1->y, 730);
    EXPECT_EQ(n1->x, int(530 - 7 * 4.5));
    // page 2: header, number, rule, text from 67
    const auto* h = textOn(2, QStringLiteral("Bemerkungen 9a"));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->x, 47);
    EXPECT_EQ(h->y, 45);
    EXPECT_EQ(h->size, 10);
    const auto* n2 = textOn(2, QStringLiteral("Seite 2"));
    ASSERT_TRUE(n2);
    EXPECT_EQ(n2->x, 530 - 35);
    EXPECT_EQ(n2->y, 45);
    bool rule = false;
    for (const auto& op : g.ops)
        if (op.kind == QLatin1String("line") && op.page == 2)
            rule = op.x == 45 && op.y == 47 && op.w == 550 && op.h == 47;
    EXPECT_TRUE(rule);
    EXPECT_EQ(body(2), lines(51, 60).split('\n'));
    const auto* first = textOn(2, QStringLiteral("Zeile 51"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->y, 67);
    EXPECT_EQ(g.TextSize, 10);
}

TEST_F(WrapPages, MarginOffsetMovesHeaderAndRule)
{
    PrintSettings::RaLi = 5;
    run(lines(1, 60));
    const auto* header = textOn(2, QStringLiteral("Bemerkungen 9a"));
    const auto* number2 = textOn(2, QStringLiteral("Seite 2"));
    const auto* number1 = textOn(1, QStringLiteral("Seite 1"));
    ASSERT_TRUE(header && number2 && number1);
    EXPECT_EQ(header->x, 52);
    EXPECT_EQ(number2->x, 535 - 35);
    EXPECT_EQ(number1->x, int(530 - 31.5)); // no offset
}

TEST_F(WrapPages, LineEndingWithColonMovesToTheNextPage)
{
    QStringList l = lines(1, 60).split('\n');
    l[49] += QLatin1Char(':'); // would be the last line of page 1
    run(l.join('\n'));
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(body(1).size(), 49);
    EXPECT_EQ(body(2).first(), QStringLiteral("Zeile 50:"));
    // an earlier colon line stays where it is
    fresh();
    l = lines(1, 60).split('\n');
    l[48] += QLatin1Char(':');
    l[49] += QLatin1Char(':');
    run(l.join('\n'));
    EXPECT_EQ(body(1).size(), 49);
    EXPECT_EQ(body(1).last(), QStringLiteral("Zeile 49:"));
}

TEST_F(WrapPages, FirstLineThatDoesNotFitStartsOnPageTwo)
{
    run(lines(1, 5), 695);
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(body(1).isEmpty());
    EXPECT_TRUE(textOn(1, QStringLiteral("Seite 1")));
    EXPECT_EQ(body(2), lines(1, 5).split('\n'));
}

TEST_F(WrapPages, OverTallLineGoesToAFreshPageOnceAndIsDrawnWhole)
{
    // one paragraph wrapping to 70 lines (840 units), taller than a whole continuation page
    QStringList words;
    for (int i = 0; i < 70; ++i)
        words << QString(90, QLatin1Char('w')); // 450 units: one word per line at width 490
    const QString tall = words.join(' ');
    run(QStringLiteral("kurz\n") + tall + QStringLiteral("\nende"), 600);
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(body(1), QStringList{"kurz"});
    // page 2 holds the whole tall line, from 67, and nothing else of the text
    int onTwo = 0;
    for (const auto& op : g.ops)
        if (op.kind == QLatin1String("text") && op.page == 2 && op.text.startsWith('w'))
            ++onTwo;
    EXPECT_EQ(onTwo, 70);
    EXPECT_EQ(body(3), QStringList{"ende"});
    EXPECT_EQ(y, 67);
    // no page carries only its header
    for (int pg = 2; pg <= g.PageCount(); ++pg)
        EXPECT_FALSE(body(pg).isEmpty()) << pg;

    // as the last line of the text: drawn whole on the fresh page, nothing after it
    fresh();
    run(QStringLiteral("kurz\n") + tall, 600);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(g.PageCount(), 2);

    // alone: page 1 gets only its number, page 2 the whole line
    fresh();
    run(tall, 100);
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(body(1).isEmpty());
}

TEST_F(WrapPages, OverflowInTheLastLineBreaksBeforeIt)
{
    // 49 short lines and a last line wrapping to three: 52 lines do not fit, 49 do
    const QString last = QString(90, 'a') + ' ' + QString(90, 'b') + ' ' + QString(90, 'c');
    run(lines(1, 49) + '\n' + last);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(body(1).size(), 49);
    EXPECT_EQ(body(2).size(), 3);
    // nothing was drawn below the bottom on page 1
    for (const auto& op : g.ops)
        if (op.kind == QLatin1String("text") && op.page == 1 && op.text.startsWith('Z')) {
            EXPECT_LE(op.y, 700);
        }
}

TEST_F(WrapPages, LongTextWithColonLinesOverSeveralPages)
{
    QStringList l = lines(1, 200).split('\n');
    l[49] += ':';  // last line of page 1
    l[98] += ':';  // last line of page 2 (which starts at line 50)
    l[10] += ':';  // a colon line inside a page stays
    run(l.join('\n'));
    // continuation pages take bottom = 700 itself: 58 lines from y 67
    EXPECT_EQ(pages, g.PageCount());
    QStringList all;
    for (int pg = 1; pg <= g.PageCount(); ++pg) {
        const QStringList b = body(pg);
        ASSERT_FALSE(b.isEmpty()) << pg;
        if (pg < g.PageCount()) {
            EXPECT_FALSE(b.last().endsWith(':')) << pg;
        }
        const double limit = pg == 1 ? 600 : 700;
        EXPECT_LE(b.size() * 12, limit) << pg;
        all += b;
    }
    EXPECT_EQ(all, l); // every line once, in order
    EXPECT_EQ(body(1).size(), 49);
    EXPECT_EQ(body(2).first(), QStringLiteral("Zeile 50:"));
    EXPECT_EQ(body(2).size(), 58); // 58 * 12 = 696 <= 700: the space is bottom itself
    EXPECT_EQ(pages, 4);
}

TEST_F(WrapPages, MixedLineEndsGiveTheSamePages)
{
    run(lines(1, 60));
    const auto uniform = g.ops;
    const int pagesUniform = pages;
    fresh();
    QString mixed = QStringLiteral("  \r\n") + lines(1, 20, "\r\n") + '\r' + lines(21, 40, "\r")
                  + '\n' + lines(41, 60) + QStringLiteral("\n\n ");
    run(mixed);
    EXPECT_EQ(pages, pagesUniform);
    ASSERT_EQ(g.ops.size(), uniform.size());
    for (size_t i = 0; i < uniform.size(); ++i) {
        EXPECT_EQ(g.ops[i].text, uniform[i].text);
        EXPECT_EQ(g.ops[i].y, uniform[i].y);
    }
}
