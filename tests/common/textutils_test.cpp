#include "common/textutils.h"

#include <gtest/gtest.h>

using namespace common;

TEST(Rounder, HalvesRoundUp)
{
    EXPECT_DOUBLE_EQ(Rounder(1.005, 2), 1.01);
}
