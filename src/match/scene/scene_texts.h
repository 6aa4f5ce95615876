// The small helpers that the match screens share: texts by key, and showing what may be absent.
#pragma once

#include <string>
#include <string_view>

#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace match_screen {

inline std::string Text(std::string_view key) { return TextDataManager::Change(key); }

template <class... Args>
std::string Format(std::string_view key, const Args&... args) {
  return Utility::StringFormat(TextDataManager::Change(key), args...);
}

}  // namespace match_screen
