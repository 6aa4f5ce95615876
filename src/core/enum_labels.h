#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/base/enum.h"

// The text that an ENUM member carries as LABEL("..."). Throws for a member without one.
template <platform::NamedEnum E>
const std::string& GetLabel(E value) {
  return platform::EnumLabel(value);
}

template <platform::NamedEnum E>
std::optional<std::string> GetLabel(const std::optional<E>& value) {
  return value ? std::optional(GetLabel(*value)) : std::nullopt;
}

// As GetLabel, but empty for a member without a text. A number that is no member still throws.
template <platform::NamedEnum E>
std::string GetStringValue(E value) {
  const platform::EnumMember* member = platform::EnumInfoOf<E>().Find(static_cast<int32_t>(value));
  if (!member) throw std::runtime_error("no enumeration member has the value " + platform::EnumName(value));
  return member->label.value_or("");
}
