/*
 * Checks that both bars link and construct without a parent.
 */
#include "controls/splitters/SmartSplitter.h"
#include "controls/splitters/imSplitter.h"
#include <gtest/gtest.h>
TEST(SplitterSmoke, Builds) { SmartSplitter s; imSplitter i; SUCCEED(); }
