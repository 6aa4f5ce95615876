/*
 * Writes values into text by format strings with numbered items in braces. FormatList copies the
 * plain text and passes each item to WriteItem, which picks the argument, lets FormatArg::Write
 * turn it into text and pads the result. Numbers become decimal Digits first, and WriteNumber then
 * applies either a stock pattern, a letter with an optional precision, or a picture drawn place by
 * place. Grouped output takes its marks from a function that SetNumberMarks installs for the whole
 * process. Bad formats and unsuitable patterns throw FormatError.
 */
#include "platform/base/format.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/base/text.h"

namespace platform {
namespace {

// The significant digits kept of a float and of a double before a pattern applies. As a double,
// 0.1 + 0.2 is 0.300000000000000 at 15 digits and is written as 0.3.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Bounds the padding that one item can ask for, on either side.
constexpr int kMaxWidth = 9999;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number as decimal digits without leading or trailing zeros, and the place of its point among them.
class Digits {
 public:
  // The value is `digits` times ten to the `exponent`. "0150" with -2 loses its leading zero, gets
  // point 3 - 2 = 1, then loses the last zero: "15" with the point after one digit, 1.5. The point
  // may lie outside the digits: 0.05 is "5" with point -1. Digits that are all zeros leave an
  // empty string.
  Digits(bool negative, std::string_view digits, int exponent) : negative_(negative) {
    digits_ = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    point_ = static_cast<int>(digits_.size()) + exponent;
    Normalize();
  }

  bool IsZero() const { return digits_.empty(); }
  // Zero has no sign, so -0.4 rounded to a whole number is written "0", not "-0".
  bool IsNegative() const { return negative_ && !IsZero(); }
  int Point() const { return point_; }
  void Shift(int places) { point_ += IsZero() ? 0 : places; }
  void RoundToDecimals(int decimals) { RoundToSignificant(point_ + decimals); }

  // Rounds halves away from zero, since the sign is kept apart. 9.96 to one decimal is "996" cut
  // to "99" with a 6 dropped: both nines go, "1" remains and the point moves from 1 to 2, which
  // makes 10.
  void RoundToSignificant(int count) {
    if (count >= static_cast<int>(digits_.size())) return;
    // A count of 0 can still round up, as 0.6 to 1. Below 0 the first dropped place is a zero in
    // front of the digits, so the result is zero.
    const bool up = count >= 0 && digits_[count] >= '5';
    digits_.resize(std::max(count, 0));
    if (up) {
      while (digits_.ends_with('9')) digits_.pop_back();
      if (digits_.empty()) {
        digits_ = "1";
        ++point_;
      } else {
        ++digits_.back();
      }
    }
    Normalize();
  }

  std::string Whole(int min_digits) const {
    std::string result;
    // Starting below 0 yields leading zeros: 12 with at least 3 digits runs from -1 and gives
    // "012". For 0.05 the result is "0" with a minimum of 1 and empty with 0.
    for (int i = std::min(0, point_ - min_digits); i < point_; ++i) result += At(i);
    return result;
  }

  std::string Fraction(int min_digits) const {
    std::string result;
    // A negative point yields the zeros after the mark: 0.05 runs from -1 and gives "05".
    for (int i = point_; i < std::max<int>(digits_.size(), point_ + min_digits); ++i) result += At(i);
    return result;
  }

 private:
  // Places beyond the stored digits are zeros, which is why Normalize can drop the trailing ones:
  // 100 is "1" with point 3.
  char At(int index) const { return index >= 0 && index < static_cast<int>(digits_.size()) ? digits_[index] : '0'; }

  void Normalize() {
    while (digits_.ends_with('0')) digits_.pop_back();
    // Gives zero a single form, so that an empty string is enough to recognise it.
    if (IsZero()) point_ = 0;
  }

  bool negative_;
  std::string digits_;
  int point_ = 0;
};

// A letter with an optional precision, such as "N0". The letter is 0 for a picture.
struct StockPattern {
  explicit StockPattern(std::string_view pattern) {
    if (pattern.empty()) {
      letter = 'G';
      return;
    }
    // Clearing this bit turns a lower-case ASCII letter into its capital, so "n0" equals "N0".
    const char upper = pattern[0] & ~0x20;
    const std::string_view rest = pattern.substr(1);
    // Whatever is not one letter with at most two digits stays a picture: "km" does, because "m"
    // is no digit. A lone letter without a meaning is still a stock pattern and is refused later.
    if (upper < 'A' || upper > 'Z' || rest.size() > 2 || !std::ranges::all_of(rest, IsDigit)) return;
    letter = upper;
    if (!rest.empty()) precision = ParseInt(rest);
  }

  char letter = 0;
  std::optional<int> precision;
};

[[noreturn]] void ThrowUnsuitable(std::string_view pattern) {
  throw FormatError("The pattern \"" + std::string(pattern) + "\" does not suit its value");
}

// Null until marks are installed; the defaults of NumberMarks serve until then.
std::atomic<NumberMarks (*)()> number_marks = nullptr;

std::string Plain(const Digits& number, int min_whole, int min_fraction, bool grouped = false) {
  // Only grouped numbers use the installed marks. The others keep the default point whatever is
  // installed.
  const NumberMarks marks = grouped ? CurrentNumberMarks() : NumberMarks{};
  std::string text = number.Whole(min_whole);
  // Goes from right to left, so an insertion does not move the places still to come: "1234567"
  // gets marks at 4, then at 1.
  for (int i = static_cast<int>(text.size()) - 3; grouped && i > 0; i -= 3) text.insert(i, marks.group);
  const std::string fraction = number.Fraction(min_fraction);
  if (!fraction.empty()) text += marks.point + fraction;
  return number.IsNegative() ? "-" + text : text;
}

std::string Fixed(Digits number, int decimals, bool grouped) {
  // `decimals` is used twice: as the most places here and as the fewest below, so 1.5 with 2
  // becomes "1.50".
  number.RoundToDecimals(decimals);
  return Plain(number, 1, decimals, grouped);
}

std::string General(Digits number, int significant) {
  // Must come before the exponent is taken, because rounding can raise it: 999.6 to 3 digits
  // becomes 1000, whose exponent 3 no longer fits, and gives "1E+03".
  if (significant > 0) number.RoundToSignificant(significant);
  const int exponent = number.Point() - 1;
  // No limit on the digits means no exponent form either. With a limit, 0.0001 stays plain and
  // 0.00001 becomes "1E-05".
  if (significant <= 0 || (exponent > -5 && exponent < significant)) return Plain(number, 1, 0);
  number.Shift(-exponent);
  return Plain(number, 1, 0) + (exponent < 0 ? "E-" : "E+") + PadLeft(std::to_string(std::abs(exponent)), 2, '0');
}

// One section of a picture such as "#,0.0' km'".
class Picture {
 public:
  explicit Picture(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '0' || c == '#') {
        AddPlace(c == '0');
      } else if (c == '.') {
        // Only the first point counts; later ones are dropped.
        if (!std::exchange(has_point_, true)) items_.push_back({Role::kPoint});
      } else if (c == ',') {
        // A comma asks for grouping wherever it stands between the first whole place and the
        // point, and is not drawn itself.
        grouped_ |= whole_places_ > 0 && !has_point_;
      } else if (c == '\'' || c == '"') {
        // A quote that is never closed takes the rest of the section as literal text.
        for (++i; i < text.size() && text[i] != c; ++i) items_.push_back({Role::kLiteral, text[i]});
      } else if (c == '\\') {
        if (++i < text.size()) items_.push_back({Role::kLiteral, text[i]});
      } else {
        // The sign is drawn and also multiplies the value by 100.
        if (c == '%') shift_ += 2;
        items_.push_back({Role::kLiteral, c});
      }
    }
  }

  // Kept apart from Draw because DrawPicture must know whether the rounded value is zero before it
  // chooses the section to draw.
  Digits Rounded(Digits number) const {
    number.Shift(shift_);
    number.RoundToDecimals(fraction_places_);
    return number;
  }

  std::string Draw(const Digits& rounded) const {
    const NumberMarks marks = grouped_ ? CurrentNumberMarks() : NumberMarks{};
    const std::string whole = rounded.Whole(min_whole_);
    const std::string fraction = rounded.Fraction(min_fraction_);
    std::string result;
    size_t whole_left = whole.size(), places_left = whole_places_, fraction_done = 0;
    // The first place takes all the digits that the other places have no room for.
    const auto write_whole_down_to = [&](size_t rest) {
      while (whole_left > rest) {
        result += whole[whole.size() - whole_left--];
        // Marks depend on the digits still to come, not on the place: 1234567 has 6 left after the
        // 1, so a mark follows it.
        if (grouped_ && whole_left > 0 && whole_left % 3 == 0) result += marks.group;
      }
    };
    for (const Item& item : items_) {
      if (item.role == Role::kLiteral) {
        result += item.literal;
      } else if (item.role == Role::kWhole) {
        // For 1234 in "0-00" the first place leaves 2 digits and writes "12", then come the
        // hyphen, "3" and "4". With fewer digits than places, the first places write nothing.
        write_whole_down_to(--places_left);
      } else if (item.role == Role::kPoint) {
        // Writes whole digits that had no place, so 12.5 in ".00" is still "12.50". The mark
        // itself appears only with a fraction after it: 3 in "0.#" is "3".
        write_whole_down_to(0);
        if (!fraction.empty()) result += marks.point;
      } else if (fraction_done < fraction.size()) {
        result += fraction[fraction_done++];
      }
    }
    return result;
  }

 private:
  enum class Role { kLiteral, kWhole, kPoint, kFraction };
  struct Item {
    Role role;
    char literal = 0;
  };

  void AddPlace(bool always_shown) {
    items_.push_back({has_point_ ? Role::kFraction : Role::kWhole});
    if (has_point_) {
      ++fraction_places_;
      // The last '0' sets the minimum, so a '#' before it is shown too: "#.#0" has two fixed
      // decimals.
      if (always_shown) min_fraction_ = fraction_places_;
    } else {
      ++whole_places_;
      // After the first '0' later '#' places count as well, so "0#" shows at least two digits.
      if (always_shown || min_whole_ > 0) ++min_whole_;
    }
  }

  std::vector<Item> items_;
  int whole_places_ = 0, min_whole_ = 0, fraction_places_ = 0, min_fraction_ = 0, shift_ = 0;
  bool has_point_ = false, grouped_ = false;
};

// Up to three sections: for positive numbers, for negative ones and for zero.
std::string DrawPicture(const Digits& number, std::string_view pattern) {
  std::vector<std::string> sections = Split(pattern, ';');
  // Missing sections become empty ones, and a section after the third is ignored.
  sections.resize(3);
  // A negative section brings its own sign: -5 in "0;(0)" is "(5)", while in "0" it gets a minus
  // in front.
  const bool own_sign = number.IsNegative() && !sections[1].empty();
  const Picture picture(sections[own_sign ? 1 : 0]);
  const Digits rounded = picture.Rounded(number);
  // Tested after rounding, so -0.4 in "0;(0);none" is "none". Without a third section the first
  // one draws the zero.
  if (rounded.IsZero()) return Picture(sections[sections[2].empty() ? 0 : 2]).Draw(rounded);
  return (rounded.IsNegative() && !own_sign ? "-" : "") + picture.Draw(rounded);
}

std::string WriteNumber(Digits number, std::string_view pattern, int general_digits) {
  const StockPattern stock(pattern);
  switch (stock.letter) {
    case 0:
      return DrawPicture(number, pattern);
    case 'F':
    case 'N':
      return Fixed(number, stock.precision.value_or(2), stock.letter == 'N');
    case 'P':
      // 0.125 becomes 12.5 and is written "12.50 %" with the default marks.
      number.Shift(2);
      return Fixed(number, stock.precision.value_or(2), true) + " %";
    case 'G':
      return General(number, stock.precision.value_or(general_digits));
    default:
      ThrowUnsuitable(pattern);
  }
}

std::string WriteInteger(uint64_t bits, bool is_signed, int size, std::string_view pattern) {
  const bool negative = is_signed && static_cast<int64_t>(bits) < 0;
  // Negating the unsigned bits also gives the right size for the lowest int64_t, which has no
  // positive counterpart.
  const Digits number(negative, std::to_string(negative ? 0 - bits : bits), 0);
  const StockPattern stock(pattern);
  if (stock.letter == 'D') return Plain(number, std::max(1, stock.precision.value_or(1)), 0);
  // The 0 lets "G" without a precision write every digit of an integer.
  if (stock.letter != 'X') return WriteNumber(number, pattern, 0);

  char buffer[16];
  // Keeps the bits of the value's own type, so a one-byte -1 is "FF" and not sixteen F's. `size`
  // must be from 1 to 8.
  const uint64_t own_bits = bits & (~uint64_t{0} >> (64 - 8 * size));
  const std::string_view hex(buffer, std::to_chars(buffer, std::end(buffer), own_bits, 16).ptr);
  return PadLeft(pattern[0] == 'X' ? ToUpper(hex) : hex, stock.precision.value_or(0), '0');
}

// Starts from the digits that the type really holds, so that 0.15f rounds like the 0.15 that was written.
std::string WriteReal(double value, int significant, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buffer[32];
  // The absolute value keeps the layout fixed: one digit, the point, significant - 1 digits, 'e'
  // and the exponent, which the two lines below cut out by position. For 0.15f that is
  // "1.500000e-01", so digits "1500000" with exponent -1 - 6 = -7.
  char* end =
      std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, significant - 1).ptr;
  const std::string digits = buffer[0] + std::string(buffer + 2, significant - 1);
  const int exponent = ParseInt({buffer + significant + 2, end});
  return WriteNumber(Digits(value < 0, digits, exponent - (significant - 1)), pattern, significant);
}

[[noreturn]] void ThrowMalformed(std::string_view format, std::string_view reason) {
  throw FormatError("The format \"" + std::string(format) + "\" has " + std::string(reason));
}

// The word of "zero|one|other" or "one|other" that suits a count.
std::string WriteWordFor(std::string_view format, std::string_view words, const FormatArg& count) {
  const std::vector<std::string> forms = Split(words, '|');
  if (forms.size() != 2 && forms.size() != 3) ThrowMalformed(format, "a bad choice of words");
  // What is not a whole number counts as many.
  const int64_t number = count.Whole().value_or(2);
  if (forms.size() == 3 && number == 0) return forms[0];
  const bool singular = number == 1 || number == -1 || (number == 0 && CurrentNumberMarks().zero_is_singular);
  // Counting from the end fits both lengths: "one" is second to last and "other" last, with or
  // without a form for zero.
  return forms[forms.size() - (singular ? 2 : 1)];
}

// `item` is what stands between the braces.
std::string WriteItem(std::string_view format, std::string_view item, std::span<const FormatArg> args) {
  // A '#' before any colon chooses a word, as in "{0#file|files}"; after the colon it belongs to a
  // picture, as in "{0:#,0}".
  if (const size_t hash = item.find('#'); hash != item.npos && hash < item.find(':')) {
    int index = 0;
    if (!TryParse(item.substr(0, hash), index)) ThrowMalformed(format, "an item without an index");
    // The cast turns a negative index into a huge one, so this test refuses it too.
    if (static_cast<size_t>(index) >= args.size()) ThrowMalformed(format, "an item without an argument");
    return WriteWordFor(format, item.substr(hash + 1), args[index]);
  }
  const size_t colon = item.find(':');
  const std::string_view head = item.substr(0, colon);
  const size_t comma = head.find(',');
  int index = 0, width = 0;
  if (head.empty() || !IsDigit(head[0]) || !TryParse(head.substr(0, comma), index)) {
    ThrowMalformed(format, "an item without an index");
  }
  if (comma != head.npos && (!TryParse(head.substr(comma + 1), width) || width > kMaxWidth || width < -kMaxWidth)) {
    ThrowMalformed(format, "a bad width");
  }
  if (static_cast<size_t>(index) >= args.size()) ThrowMalformed(format, "an item without an argument");
  const std::string text = args[index].Write(colon == item.npos ? "" : item.substr(colon + 1));
  if (width == 0) return text;
  // A positive width aligns to the right and a negative one to the left: "{0,-8}" pads after the
  // text.
  return width > 0 ? PadLeft(text, width) : PadRight(text, -width);
}

// An item that writes nothing takes one blank beside it along, so that "{0} {1}" with an empty second part reads
// "name", not "name ": the blank before it when what follows is no word, else the blank after it when it opens the
// text or a line. `last` is the item's closing brace.
void TakeBlankOfEmptyItem(std::string& result, std::string_view format, size_t& last) {
  const char next = last + 1 < format.size() ? format[last + 1] : '\n';
  // A brace counts as a word because the next item may write one, and so does a byte from 0x80 up,
  // which is part of a non-ASCII character.
  const bool word_follows = IsDigit(next) || (next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z') ||
                            static_cast<unsigned char>(next) >= 0x80 || next == '{';
  if (!result.empty() && result.back() == ' ' && !word_follows) {
    result.pop_back();
  } else if ((result.empty() || result.back() == '\n') && next == ' ') {
    // Moves the caller's position on, so the loop in FormatList skips the blank.
    ++last;
  }
}

}  // namespace

void SetNumberMarks(NumberMarks (*marks)()) { number_marks = marks; }

NumberMarks CurrentNumberMarks() {
  // Loaded once, so the test and the call use the same function even if another thread installs a
  // new one in between.
  const auto marks = number_marks.load();
  return marks ? marks() : NumberMarks{};
}

namespace {

// A whole number written plainly, as std::to_string writes one: digits with an optional minus sign.
std::optional<int64_t> PlainWhole(std::string_view text) {
  int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be used up: "12a", "1,200" and a number too large for int64_t are no plain
  // numbers.
  return error == std::errc() && stop == end && !text.empty() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string FormatArg::Write(std::string_view pattern) const {
  switch (kind_) {
    case Kind::kText:
      // A count handed over as its text is written as the number it reads, so that its pattern groups it too.
      if (!pattern.empty()) {
        if (const std::optional<int64_t> number = PlainWhole(text_)) {
          try {
            return WriteInteger(static_cast<uint64_t>(*number), true, sizeof(int64_t), pattern);
          } catch (const FormatError&) {
            // A pattern that no number takes leaves the text as it is.
          }
        }
      }
      return std::string(text_);
    case Kind::kSigned:
    case Kind::kUnsigned:
      // An integer can carry a text of its own, which stands for it until a pattern asks for the
      // number.
      if (pattern.empty() && !text_.empty()) return std::string(text_);
      return WriteInteger(bits_, kind_ == Kind::kSigned, size_, pattern);
    case Kind::kFloat:
      return WriteReal(real_, kFloatDigits, pattern);
    case Kind::kDouble:
      return WriteReal(real_, kDoubleDigits, pattern);
    case Kind::kObject:
      break;
  }
  return write_(object_, pattern);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string result;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '{' && c != '}') {
      result += c;
    } else if (i + 1 < format.size() && format[i + 1] == c) {
      // A doubled brace stands for a single one, and the second is skipped here.
      result += format[++i];
    } else {
      const size_t end = format.find_first_of("{}", i + 1);
      // Items do not nest, so an opening brace before the closing one is an error, as is a closing
      // brace on its own.
      if (c == '}' || end == format.npos || format[end] == '{') ThrowMalformed(format, "a stray brace");
      const std::string text = WriteItem(format, format.substr(i + 1, end - i - 1), args);
      result += text;
      // Must be set before the call below, which looks at what follows the closing brace and may
      // move `i` past a blank.
      i = end;
      if (text.empty()) TakeBlankOfEmptyItem(result, format, i);
    }
  }
  return result;
}

std::optional<int64_t> FormatArg::Whole() const {
  if (kind_ == Kind::kSigned) return static_cast<int64_t>(bits_);
  if (kind_ == Kind::kUnsigned) return static_cast<int64_t>(bits_);
  if (kind_ != Kind::kText) return std::nullopt;
  // A number already written for reading, with its thousands grouped.
  std::string digits(text_);
  // Turns "1,200" into 1200; "1.5" still fails below, because the parse stops at the point.
  std::erase_if(digits, [](char c) { return c == ',' || c == ' '; });
  int64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? std::optional(number)
                                                                                         : std::nullopt;
}

std::string ToText(const FormatArg& value, std::string_view pattern) { return value.Write(pattern); }

std::string FormatDigits(bool negative, std::string_view digits, int exponent, std::string_view pattern) {
  const Digits number(negative, digits, exponent);
  // Without a pattern the digits keep the decimals they came with: "150" with exponent -2 is
  // "1.50", although Digits itself drops the zero.
  return pattern.empty() ? Plain(number, 1, -exponent) : WriteNumber(number, pattern, 0);
}

}  // namespace platform
