/*
 * Checks a decimal number with a 96-bit coefficient: how it rounds quotients and products, how it
 * takes over floats, and which exceptions it raises when a result does not fit.
 */
#include "platform/base/decimal.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Decimal, RoundsAtTheLargestScaleThatFits) {
  // As many decimals are kept as the coefficient can hold, up to 28. 33.3… fits with 29 digits,
  // but 83.3… with 29 would pass the largest coefficient, 79228162514264337593543950335, and loses
  // one.
  EXPECT_EQ((Decimal(2) / 3).ToString(), "0.6666666666666666666666666667");
  EXPECT_EQ((Decimal(100) / 3).ToString(), "33.333333333333333333333333333");
  EXPECT_EQ((Decimal(-250) / 3).ToString(), "-83.33333333333333333333333333");
  // The rounded third gives 0.999…, which ToInt cuts to 0; two thirds were rounded up, so three
  // times that lies just above 2.
  EXPECT_EQ((Decimal(1) / 3 * 3).ToInt(), 0);
  EXPECT_EQ((Decimal(2) / 3 * 3).Ceiling(), 3);

  const Decimal smallest = Decimal::Parse("0.0000000000000000000000000001");
  // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_EQ(smallest * Decimal(2.5f), smallest * 2);
  EXPECT_EQ(smallest * Decimal(3.5f), smallest * 4);
}

TEST(Decimal, TakesFloatsAsTheyWereWritten) {
  EXPECT_EQ((Decimal(1.1f) + Decimal(0.07f)).ToString(), "1.17");
  // A float is taken with seven significant digits, so 16777216 ends in 20.
  EXPECT_EQ(Decimal(16777216.0f).ToString(), "16777220");
  EXPECT_EQ(Decimal(-1.5f).ToInt(), -1);
  EXPECT_EQ(Decimal(-1.5f).Floor(), -2);
  EXPECT_EQ(Decimal(0.0f), 0);
}

TEST(Decimal, ReportsWhatItCannotHold) {
  EXPECT_THROW(Decimal::Parse("79228162514264337593543950335") + 1, std::overflow_error);
  EXPECT_THROW(Decimal(int64_t{1} << 31).ToInt(), std::overflow_error);
  EXPECT_THROW(Decimal(1) / 0, std::domain_error);
}

}  // namespace
}  // namespace platform
