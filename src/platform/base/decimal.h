#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A sign, a 96-bit coefficient and a power-of-ten scale from 0 to 28. A result is the exact one, rounded at the
// largest scale that fits with ties to even. Overflow throws std::overflow_error, division by zero std::domain_error.
class Decimal {
 public:
  Decimal() = default;
  template <std::signed_integral T>
  Decimal(T value)
      : coefficient_(value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value)),
        negative_(value < 0) {}
  explicit Decimal(float value);   // Enters with 7 significant digits.
  explicit Decimal(double value);  // Enters with 15.

  static Decimal Parse(std::string_view text);  // "-12.50"; throws std::runtime_error.

  Decimal Truncate() const;
  Decimal Floor() const;
  Decimal Ceiling() const;
  Decimal Round(int decimals = 0) const;
  int ToInt() const;  // Toward zero.
  std::string ToString(std::string_view pattern = {}) const;

  Decimal operator-() const;
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
  Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
  Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
  Decimal& operator/=(const Decimal& other) { return *this = *this / other; }
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

 private:
  struct Exact;

  unsigned __int128 coefficient_ = 0;
  int scale_ = 0;
  bool negative_ = false;
};

}  // namespace platform
