#pragma once

#include <string>
#include <string_view>

#include "core/utility.h"
#include "masterdata/text_data.h"

namespace UnionClient {

// The text of a key, and the text of a key formatted with its arguments, for the union's screens.
inline std::string Text(std::string_view key) { return TextDataManager::Change(key); }

template <class... Args>
std::string Format(std::string_view key, const Args&... args) {
  return Utility::StringFormat(Text(key), args...);
}

}  // namespace UnionClient
