/*
 * Compares the printed form of numbers, line end included, with fixed texts.
 */
#include "common/print.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "tests/support/printed.h"

TEST(Print, NumbersHaveTwelveDigitsAndIntegersAPoint) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // At most 12 significant digits are kept. A whole number gets its .0 within the signed 32-bit
  // range, so 2147483647 has it and 2147483648 does not.
  const std::pair<double, const char*> cases[] = {
      {5, "5.0\n"},
      {-352, "-352.0\n"},
      {0.0, "0.0\n"},
      {-0.0, "-0.0\n"},
      {0.25, "0.25\n"},
      {2.0 / 3, "0.666666666667\n"},
      {0.000015, "1.5e-05\n"},
      {2147483647.0, "2147483647.0\n"},
      {2147483648.0, "2147483648\n"},
      {-2147483648.0, "-2147483648.0\n"},
      {-2147483649.0, "-2147483649\n"},
      {inf, "inf\n"},
      {-inf, "-inf\n"},
  };
  for (const auto& [number, line] : cases) EXPECT_EQ(printed([&] { print(number); }), line);
}
