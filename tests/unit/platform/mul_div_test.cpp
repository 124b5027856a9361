/*
 * Checks the rounding and the failure value of MulDiv against a table.
 */
#include "platform/win_types.h"

#include <gtest/gtest.h>

TEST(MulDivTest, RoundsToNearestWithHalvesAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  };
  // 9*20/8 is 22.5 and gives 23; a zero divisor or a result beyond 32 bits gives -1.
  for (const Case& k :
       {Case{9, 16, 8, 18}, Case{9, 20, 8, 23}, Case{9, 96, 72, 12}, Case{10, 96, 72, 13},
        Case{-9, 20, 8, -23}, Case{9, -20, 8, -23}, Case{1, 1, 2, 1}, Case{1, 1, 3, 0},
        Case{7, 3, 0, -1}, Case{0x7FFFFFFF, 4, 1, -1}}) {
    EXPECT_EQ(MulDiv(k.a, k.b, k.c), k.expected) << k.a << "*" << k.b << "/" << k.c;
  }
}
