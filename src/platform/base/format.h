// Composite formats, as the text tables use them: Format("{0,4:D2} of {1}", 7, "many").
//
// An item is {index[,width][:pattern]}; a negative width aligns left, and "{{" and "}}" stand for braces. An item
// {index#one|other} writes no number but the word that suits it: "one" for the counts that the reader's language
// says in the singular (1 and -1 in English, and 0 too in French: NumberMarks), else "other"; with three words,
// {index#zero|one|other}, the first is for 0. So "{0} {0#day|days}" reads "1 day" and "0 days", and in French
// "{0} {0#jour|jours}" reads "1 jour" and "0 jour". Numbers
// take D, X, F, N, P and G with optional digits (D2, x2, N0, F1), or a picture ("#", "#,0", "0.0", "00.##", "+0;-0;0").
// Halves round away from zero. Booleans read "True" and "False", and an absent value is empty. A member of an ENUM
// shows its name, or its number when the item has a pattern.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/enum.h"

namespace platform {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a grouped number ("N0", "P", "#,0") writes its thousands and its decimal point, as the reader's language has
// them, and which counts take the singular word of a {index#one|other} item. Other numbers keep "." as their point, so
// that what code writes for itself reads back.
struct NumberMarks {
  std::string group = ",";
  std::string point = ".";
  // Whether 0 reads in the singular, as in French ("0 point"), or in the plural, as in English ("0 points").
  bool zero_is_singular = false;
};
// Asked whenever a grouped number is written, from any thread. Null gives the marks above.
void SetNumberMarks(NumberMarks (*marks)());
NumberMarks CurrentNumberMarks();

// A view of one argument. It refers to texts and objects, and must not outlive them.
class FormatArg {
 public:
  FormatArg(std::nullptr_t) {}
  FormatArg(std::string_view text) : text_(text) {}
  FormatArg(const std::string& text) : text_(text) {}
  FormatArg(const char* text) : text_(text ? text : "") {}
  FormatArg(const char& character) : text_(&character, 1) {}
  FormatArg(float number) : kind_(Kind::kFloat), real_(number) {}
  FormatArg(double number) : kind_(Kind::kDouble), real_(number) {}

  template <std::integral T>
  FormatArg(T number) {
    if constexpr (std::same_as<T, bool>) {
      text_ = number ? "True" : "False";
    } else {
      kind_ = std::is_signed_v<T> ? Kind::kSigned : Kind::kUnsigned;
      size_ = sizeof(T);
      bits_ = static_cast<uint64_t>(number);
    }
  }

  template <typename T>
    requires std::is_enum_v<T>
  FormatArg(T value) : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {
    if constexpr (NamedEnum<T>) {
      if (const EnumMember* member = EnumInfoOf<T>().Find(static_cast<int32_t>(value))) text_ = member->name;
    }
  }

  template <typename T>
  FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg(nullptr)) {}

  // Anything that formats itself, such as DateTime and Decimal.
  template <typename T>
    requires requires(const T& value) { value.ToString(std::string_view()); }
  FormatArg(const T& value)
      : kind_(Kind::kObject), object_(&value), write_([](const void* object, std::string_view pattern) {
          return static_cast<const T*>(object)->ToString(pattern);
        }) {}

  std::string Write(std::string_view pattern) const;
  // The value of a whole number, or of a text that is one.
  std::optional<int64_t> Whole() const;

 private:
  enum class Kind : uint8_t { kText, kSigned, kUnsigned, kFloat, kDouble, kObject };

  Kind kind_ = Kind::kText;
  uint8_t size_ = 0;
  std::string_view text_;
  uint64_t bits_ = 0;
  double real_ = 0;
  const void* object_ = nullptr;
  std::string (*write_)(const void*, std::string_view) = nullptr;
};

// Throws FormatError for a stray brace, an index without an argument or a pattern that does not suit its value.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::initializer_list<FormatArg> list = {FormatArg(args)...};
  return FormatList(format, {list.begin(), list.size()});
}

// One value by itself: ToText(1234, "#,0"). Without a pattern a float shows 7 digits at most and a double 15.
std::string ToText(const FormatArg& value, std::string_view pattern = {});

// Formats the number `digits` x 10^`exponent`, for number types of any size.
std::string FormatDigits(bool negative, std::string_view digits, int exponent, std::string_view pattern);

}  // namespace platform
