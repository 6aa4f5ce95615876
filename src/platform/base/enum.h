#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares a 32-bit `enum class` whose names and labels are known at run time:
//
//   ENUM(Command, Invalid = -1, Login LABEL("login"), SignUp LABEL("sign_up") = 7);
//
// A value is a decimal or hex literal, or an earlier member. Inside a class, use MEMBER_ENUM.
#define ENUM(Name, ...)                      \
  enum class Name : int32_t { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; }
#define MEMBER_ENUM(Name, ...)               \
  enum class Name : int32_t { __VA_ARGS__ }; \
  [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; }
#define LABEL(text)

namespace platform {

struct EnumMember {
  std::string name;
  int32_t value = 0;
  std::optional<std::string> label;
};

class EnumInfo {
 public:
  explicit EnumInfo(std::string_view declaration);

  const std::vector<EnumMember>& members() const { return members_; }
  const EnumMember* Find(int32_t value) const;
  const EnumMember* Find(std::string_view name) const;
  // Ignores case, '_' and '-', so that layouts can write "upper-left".
  const EnumMember* FindLoosely(std::string_view name) const;
  std::string NameOf(int32_t value) const;
  const std::string& LabelOf(int32_t value) const;

 private:
  std::vector<EnumMember> members_;
};

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
  static const EnumInfo info(EnumDeclaration(E()));
  return info;
}

// The member's name, or the number as text when the value is no member.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumInfoOf<E>().NameOf(static_cast<int32_t>(value));
}

// Throws when the value has no label.
template <NamedEnum E>
const std::string& EnumLabel(E value) {
  return EnumInfoOf<E>().LabelOf(static_cast<int32_t>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  const EnumMember* member = EnumInfoOf<E>().Find(name);
  return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumMember& member : EnumInfoOf<E>().members()) values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace platform
