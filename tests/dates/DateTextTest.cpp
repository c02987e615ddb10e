#include "dates/KalenderDat.h"

#include <gtest/gtest.h>

TEST(DateText, Placeholder) { EXPECT_EQ(KalenderDat::tagnr("Mo"), 2); }
