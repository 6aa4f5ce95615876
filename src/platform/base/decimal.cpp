/*
 * Does decimal arithmetic by widening operands to 512-bit integers, combining them there without
 * loss and rounding once on the way back. Parsing, conversion from real numbers, rounding and the
 * operators all end in Exact::Nearest, which settles the scale, the 96-bit limit and the sign.
 * Comparison works on the widened integers directly and needs no rounding. Zero is never stored as
 * negative.
 */
#include "platform/base/decimal.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/base/format.h"
#include "platform/base/text.h"

namespace platform {
namespace {

// Wide enough for a coefficient moved by twice the largest scale.
using Wide = boost::multiprecision::int512_t;

constexpr int kMaxScale = 28;
constexpr int kCoefficientBits = 96;

Wide PowerOfTen(int exponent) { return boost::multiprecision::pow(Wide(10), exponent); }

// For a dividend of 0 or more and a positive divisor.
Wide DivideToEven(const Wide& dividend, const Wide& divisor) {
  const Wide quotient = dividend / divisor;
  const Wide twice_rest = dividend % divisor * 2;
  // Doubling the rest compares it with half the divisor without fractions: 25 / 10 is a tie and
  // stays at the even 2, while 35 / 10 goes from 3 to 4.
  return twice_rest > divisor || (twice_rest == divisor && quotient % 2 != 0) ? quotient + 1 : quotient;
}

[[noreturn]] void ThrowOverflow() { throw std::overflow_error("The value is out of range for a decimal"); }

}  // namespace

// Arithmetic without rounding, and the one rounding step that ends it.
struct Decimal::Exact {
  // `scale` must not be below the value's own, or the exponent would be negative. 1.5 at scale 3
  // gives 1500.
  static Wide Scaled(const Decimal& value, int scale) {
    const Wide size = Wide(value.coefficient_) * PowerOfTen(scale - value.scale_);
    return value.negative_ ? -size : size;
  }

  static Wide Coefficient(const Decimal& value) { return Scaled(value, value.scale_); }

  // The nearest decimal to the fraction, with `scale` decimals or as many as fit.
  static Decimal Nearest(const Wide& numerator, const Wide& denominator, int scale) {
    // Each pass starts again from the exact fraction, so a value that loses decimals is still
    // rounded only once. When even scale 0 does not fit, the loop ends in the overflow error.
    for (scale = std::min(scale, kMaxScale); scale >= 0; --scale) {
      const Wide coefficient = DivideToEven(abs(numerator) * PowerOfTen(scale), abs(denominator));
      if ((coefficient >> kCoefficientBits) != 0) continue;
      Decimal result;
      result.coefficient_ = coefficient.convert_to<unsigned __int128>();
      result.scale_ = scale;
      // A negative fraction that rounds to 0 drops its sign here.
      result.negative_ = coefficient != 0 && (numerator < 0) != (denominator < 0);
      return result;
    }
    ThrowOverflow();
  }

  static Decimal WithoutTrailingZeros(Decimal value) {
    for (; value.scale_ > 0 && value.coefficient_ % 10 == 0; --value.scale_) value.coefficient_ /= 10;
    return value;
  }

  static Decimal FromReal(double value, int significant) {
    // The negated test also catches NaN, for which the comparison is false.
    if (!(std::abs(value) < 1e29)) ThrowOverflow();
    if (std::abs(value) < 1e-30) return {};
    char buffer[32];
    char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific, significant - 1).ptr;
    char* marker = std::find(buffer, end, 'e');
    const Wide digits = ParseLong(Replace({buffer, marker}, ".", ""));
    // The digits are read without their point, so the decimals after it count toward the scale.
    // With 7 digits, 0.25 is "2.500000e-01": 2500000 at scale 6 + 1 = 7, which is stripped to 25
    // at scale 2.
    const int scale = significant - 1 - ParseInt({marker + 1, end});
    return WithoutTrailingZeros(scale < 0 ? Nearest(digits * PowerOfTen(-scale), 1, 0)
                                          : Nearest(digits, PowerOfTen(scale), scale));
  }
};

Decimal::Decimal(float value) : Decimal(Exact::FromReal(value, 7)) {}
Decimal::Decimal(double value) : Decimal(Exact::FromReal(value, 15)) {}

Decimal Decimal::Parse(std::string_view text) {
  // A hundred digits times 10^28 take about 426 bits, so the product in Nearest stays within 512.
  constexpr size_t kMaxLength = 100;
  std::string digits = Trim(text);
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.erase(0, 1);
  int scale = 0;
  if (const size_t point = digits.find('.'); point != digits.npos) {
    // Only the first point goes, so a second one fails the digit check below. "12.50" becomes 1250
    // with 4 - 2 = 2 decimals, and its last zero is kept.
    digits.erase(point, 1);
    scale = static_cast<int>(digits.size() - point);
  }
  if (digits.empty() || digits.size() > kMaxLength || digits.find_first_not_of("0123456789") != digits.npos) {
    throw std::runtime_error("\"" + std::string(text) + "\" is not a valid number");
  }
  Wide size = 0;
  for (const char digit : digits) size = size * 10 + (digit - '0');
  return Exact::Nearest(negative ? -size : size, PowerOfTen(scale), scale);
}

Decimal Decimal::Truncate() const { return Exact::Nearest(Exact::Coefficient(*this) / PowerOfTen(scale_), 1, 0); }

Decimal Decimal::Floor() const {
  const Decimal whole = Truncate();
  // Truncation goes up only for a negative value with a fraction: -2.5 gives -2, so 1 is taken
  // off.
  return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::Ceiling() const { return -(-*this).Floor(); }

Decimal Decimal::Round(int decimals) const {
  // The clamp makes a negative count act as 0, and asking for more decimals than there are adds no
  // zeros.
  return Exact::Nearest(Exact::Coefficient(*this), PowerOfTen(scale_), std::clamp(decimals, 0, scale_));
}

int Decimal::ToInt() const {
  // A truncated value has scale 0, so its coefficient is the integer itself, and 2147483647.9
  // still fits.
  const Wide whole = Exact::Coefficient(Truncate());
  if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
    throw std::overflow_error("The decimal is out of range for an integer");
  }
  return whole.convert_to<int>();
}

std::string Decimal::ToString(std::string_view pattern) const {
  return FormatDigits(negative_, Wide(coefficient_).str(), -scale_, pattern);
}

Decimal Decimal::operator-() const {
  Decimal result = *this;
  result.negative_ = !negative_ && coefficient_ != 0;
  return result;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  using Exact = Decimal::Exact;
  const int scale = std::max(a.scale_, b.scale_);
  return Exact::Nearest(Exact::Scaled(a, scale) + Exact::Scaled(b, scale), PowerOfTen(scale), scale);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  using Exact = Decimal::Exact;
  const int scale = a.scale_ + b.scale_;
  return Exact::Nearest(Exact::Coefficient(a) * Exact::Coefficient(b), PowerOfTen(scale), scale);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  using Exact = Decimal::Exact;
  if (b.coefficient_ == 0) throw std::domain_error("A decimal was divided by zero");
  const int scale = std::max(a.scale_, b.scale_);
  // Both operands have one scale, so the powers of ten cancel. 1 / 8 comes out with 28 decimals
  // and is stripped to 0.125.
  return Exact::WithoutTrailingZeros(Exact::Nearest(Exact::Scaled(a, scale), Exact::Scaled(b, scale), kMaxScale));
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  const int scale = std::max(a.scale_, b.scale_);
  // Equality follows the value and not the scale: 1.5 equals 1.50.
  return Decimal::Exact::Scaled(a, scale).compare(Decimal::Exact::Scaled(b, scale)) <=> 0;
}

}  // namespace platform
