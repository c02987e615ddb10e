#include "printing/Drucken.h"

#include <gtest/gtest.h>

TEST(Helpers, CentredBetweenEitherOrder)
{
    RecordingSurface g;
    Drucken::factor = 1;
    g.TextSize = 10;
    Drucken::CntrPrinting1(g, 100, 300, 50, QStringLiteral("0123456789"));
    ASSERT_EQ(g.ops.size(), 1u);
    EXPECT_EQ(g.ops[0].x, 175);
}
