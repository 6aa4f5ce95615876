/*
 * Reads, sets and prints variables whose types are known only at run time, each seen as a Value: a
 * ValueType table and a pointer to the data. Value::Parse hands the text to TryParse, which picks
 * a reader by kind; lists and optionals call Parse again for their elements. Print recurses in the
 * same way. FieldDescriber fills the record tables that printing and field lookup use, with
 * offsets measured on a sample instance.
 */
#include "platform/base/fields.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  // For text of white space alone, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes no leading plus, so it is removed here, but "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The number must use up the whole text, so "12px" gives nothing.
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

template <class Number>
bool Store(void* data, int64_t number) {
  // Checked before the cast, which would otherwise wrap: 300 is refused for a uint8_t and the
  // variable keeps its value.
  if (!std::in_range<Number>(number)) return false;
  *static_cast<Number*>(data) = static_cast<Number>(number);
  return true;
}

// Calls `use` with a value of the integer type that has this size and sign.
template <class F>
auto WithIntType(const ValueType& type, F use) {
  // The argument passed to `use` only carries the type; its value is always 0.
  switch (type.size) {
    case 1:
      return type.is_signed ? use(int8_t()) : use(uint8_t());
    case 2:
      return type.is_signed ? use(int16_t()) : use(uint16_t());
    case 4:
      return type.is_signed ? use(int32_t()) : use(uint32_t());
    default:
      return use(int64_t());
  }
}

bool ParseInt(const Value& value, std::string_view text) {
  // Numbers come first for all three kinds, so an enumeration accepts a number that is no member,
  // and a Bool takes a nonzero number as true.
  if (const auto number = ToNumber<int64_t>(text)) return value.SetInt(*number);
  if (value.kind() == Kind::Bool) return (text == "true" || text == "false") && value.SetInt(text == "true");
  const EnumMember* member = value.type().enumeration ? value.type().enumeration().FindLoosely(Trimmed(text)) : nullptr;
  return member && value.SetInt(member->value);
}

template <class Number>
bool ParseFloat(const Value& value, std::string_view text) {
  const auto number = ToNumber<Number>(text);
  if (number) value.As<Number>() = *number;
  return number.has_value();
}

bool ParseFloats(const Value& value, std::string_view text) {
  if (*value.type().id == typeid(Color)) {
    // Text that is no colour in this form falls through and is tried as plain numbers.
    if (const auto color = Color::Parse(Trimmed(text))) return value.As<Color>() = *color, true;
  }
  // The numbers are gathered first, so a bad word leaves the variable as it was.
  std::vector<float> numbers;
  for (std::string_view word : SplitList(text)) {
    const auto number = ToNumber<float>(word);
    if (!number) return false;
    numbers.push_back(*number);
  }
  // This must precede the count rule below, which would take three numbers as a Quat without its
  // last component.
  if (*value.type().id == typeid(Quat) && numbers.size() == 3) {
    return value.As<Quat>() = FromEuler({numbers[0], numbers[1], numbers[2]}), true;
  }
  const size_t count = value.type().size / sizeof(float);
  // One number fills all channels: "2" for a Vec3 becomes 2 2 2.
  if (numbers.size() == 1) numbers.resize(count, numbers[0]);
  // The last of three or more channels may be left out: z, or alpha.
  if (numbers.size() != count && (count < 3 || numbers.size() != count - 1)) return false;
  // Only the numbers given are copied, so a channel that was left out keeps its earlier value.
  std::ranges::copy(numbers, static_cast<float*>(value.data()));
  return true;
}

bool ParseList(const Value& value, std::string_view text) {
  const std::vector<std::string_view> words = SplitList(text);
  // The old elements are gone even if a word fails later. A std::array keeps its length whatever
  // is asked, so too many words are refused below, while too few leave the remaining elements at
  // their defaults.
  value.Reset(words.size());
  if (words.size() > value.Count()) return false;
  for (size_t i = 0; i < words.size(); ++i) value.At(i).Parse(words[i]);
  return true;
}

bool TryParse(const Value& value, std::string_view text) {
  switch (value.kind()) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::Enum:
      return ParseInt(value, text);
    case Kind::Float:
      return ParseFloat<float>(value, text);
    case Kind::Double:
      return ParseFloat<double>(value, text);
    case Kind::String:
      return value.As<std::string>() = text, true;
    case Kind::Floats:
      return ParseFloats(value, text);
    case Kind::Optional:
      // The holder needs an element before At can give a view of it. If the text is bad, that
      // fresh element stays.
      return value.Reset(1), value.At(0).Parse(text), true;
    case Kind::List:
      return ParseList(value, text);
    case Kind::Text:
      return value.type().parse(value.data(), text), true;
    default:
      return false;
  }
}

}  // namespace

std::vector<std::string_view> SplitNames(std::string_view names) {
  std::vector<std::string_view> entries;
  bool quoted = false;
  size_t start = 0;
  // The step past the last character closes the final entry. Commas inside quotes do not split,
  // which keeps a label such as "a, b" whole.
  for (size_t i = 0; i <= names.size(); ++i) {
    if (i == names.size() || (names[i] == ',' && !quoted)) {
      if (const auto entry = Trimmed(names.substr(start, i - start)); !entry.empty()) entries.push_back(entry);
      start = i + 1;
    } else if (names[i] == '"') {
      quoted = !quoted;
    } else if (names[i] == '\\') {
      // Skips the escaped character, so that \" inside a label does not end the quoted part.
      ++i;
    }
  }
  return entries;
}

std::vector<std::string_view> SplitList(std::string_view text) {
  std::vector<std::string_view> words;
  // With a comma present, spaces belong to the entries: "1 2 3,4 5 6" is two vectors, while "1 2
  // 3" is three words. The views point into `text`, which must outlive them.
  const bool by_comma = text.find(',') != text.npos;
  while (!(text = Trimmed(text)).empty()) {
    const size_t end = std::min(text.find_first_of(by_comma ? "," : kWhiteSpace), text.size());
    words.push_back(Trimmed(text.substr(0, end)));
    // An empty entry between two commas is kept, but a comma at the end adds none: "1,,2," gives
    // "1", "" and "2".
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

std::string TypeName(const char* mangled) {
  // The demangler allocates its result with malloc, hence std::free. It returns null for a name it
  // cannot read, and the mangled name is then used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                         std::free);
  return name ? name.get() : mangled;
}

std::string TypeName(const std::type_info& type) { return TypeName(type.name()); }

std::string ValueType::Name() const {
  if (kind == Kind::String) return "string";
  if (kind == Kind::List) return "list of " + element->Name();
  if (kind == Kind::Optional) return element->Name();
  return TypeName(*id);
}

const Field* RecordType::Find(std::string_view field_name) const {
  // Fields of base classes are listed first, so a base's field wins over a later one of the same
  // name.
  const auto found = std::ranges::find(fields, field_name, &Field::name);
  return found == fields.end() ? nullptr : &*found;
}

// The list keeps a view of `name`, which must outlive the record type; RECORD passes a string
// literal.
void FieldDescriber::AddClass(const char* name) { type_.lineage.push_back(name); }

void FieldDescriber::AddAll(FieldUse use, std::string_view names, std::initializer_list<const ValueType*> types,
                            std::initializer_list<const void*> addresses) {
  size_t i = 0;
  // Names, types and addresses run in step, so each macro argument must yield exactly one name.
  for (std::string_view name : SplitNames(names)) {
    if (name.starts_with("this->")) name.remove_prefix(6);
    if (name.ends_with('_')) name.remove_suffix(1);
    // Measured from the complete object even for a base class's field, so the offset applies
    // directly to a pointer to the derived record. It is computed before `i` advances in the next
    // statement.
    const ptrdiff_t offset = static_cast<const char*>(addresses.begin()[i]) - static_cast<const char*>(instance_);
    type_.fields.push_back({std::string(name), types.begin()[i++], offset, use});
  }
}

int64_t Value::GetInt() const {
  return WithIntType(*type_, [&]<class Number>(Number) -> int64_t { return As<Number>(); });
}

bool Value::SetInt(int64_t number) const {
  // Handled apart so that 2 is stored as true; written as a raw byte it would not be a valid bool.
  if (kind() == Kind::Bool) return As<bool>() = number != 0, true;
  return WithIntType(*type_, [&]<class Number>(Number) { return Store<Number>(data_, number); });
}

void Value::AfterSetup() const {
  if (record().after_setup) record().after_setup(data_);
}

void Value::Parse(std::string_view text) const {
  // Elements parse themselves through this method, so for a bad list entry the error names that
  // entry and its type, not the whole list.
  if (!TryParse(*this, text))
    throw std::runtime_error(fmt::format("'{}' is not a value of type {}", text, type_->Name()));
}

std::string Value::Print() const {
  std::vector<std::string> parts;
  switch (kind()) {
    case Kind::Bool:
      return As<bool>() ? "True" : "False";
    case Kind::Int:
    case Kind::Enum:
      return type_->enumeration ? type_->enumeration().NameOf(static_cast<int32_t>(GetInt()))
                                : std::to_string(GetInt());
    case Kind::Float:
      return fmt::to_string(As<float>());
    case Kind::Double:
      return fmt::to_string(As<double>());
    case Kind::String:
      return As<std::string>();
    case Kind::Floats:
      // Treats the object as size / 4 floats in a row, 3 for a Vec3.
      return fmt::to_string(fmt::join(&As<float>(), &As<float>() + type_->size / sizeof(float), " "));
    case Kind::Optional:
      return Count() ? At(0).Print() : "null";
    case Kind::List:
      for (size_t i = 0; i < Count(); ++i) parts.push_back(At(i).Print());
      return fmt::format("[{}]", fmt::join(parts, ","));
    case Kind::Map:
      EachEntry([&](Value key, Value value) { parts.push_back(key.Print() + "=" + value.Print()); });
      return fmt::format("{{{}}}", fmt::join(parts, ","));
    case Kind::Record:
      // Lists derived fields too, in the order of the table. Nested records print themselves by
      // the same path.
      for (const Field& field : record().fields) parts.push_back(field.name + "=" + (*this)[field].Print());
      return fmt::format("{} <{}> ", record().name, fmt::join(parts, ","));
    default:
      // Reached by Text, Reference and Event; a type without a print function shows only its type
      // name.
      return type_->print ? type_->print(data_) : type_->Name();
  }
}

}  // namespace platform
