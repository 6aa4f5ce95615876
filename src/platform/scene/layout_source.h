#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One tag of a layout, theme or animator file, with where it was written. For the scene layer only.
struct Tag {
  struct Attribute {
    std::string name;
    std::string value;
  };

  std::string name;
  std::vector<Attribute> attributes;
  std::vector<Tag> children;
  std::string text;
  std::string where;  // "file:line"

  // Empty when it is absent.
  std::string_view operator[](std::string_view attribute) const;
  [[noreturn]] void Fail(std::string_view reason) const;

  // Throws a LayoutError for bad XML.
  static Tag Parse(std::string_view xml, std::string_view file);
};

// The values of `$name` inside a define, an included layout or an animator.
class Parameters {
 public:
  // From "text icon=ball": names, each with an optional default.
  static Parameters Declare(std::string_view declaration);

  bool Has(std::string_view name) const { return values_.contains(name); }
  void Set(std::string_view name, std::string value) { values_[std::string(name)] = std::move(value); }
  // Whether `if="name"` holds: the value is neither empty nor "false". "name=value" compares.
  bool Holds(std::string_view condition) const;
  // It stops once the result is longer than `most`.
  std::string Substitute(std::string_view text, size_t most = std::string::npos) const;
  const auto& values() const { return values_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
