// What the present box's files share: texts, game constants and the showing of optional parts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace UserBoxSupport {

inline std::string Text(std::string_view key) { return TextDataManager::Change(key); }
template <class... Args>
std::string Formatted(std::string_view key, const Args&... args) {
  return Utility::StringFormat(Text(key), args...);
}
// Empty when the content lacks it; then nothing that needs it happens.
inline std::optional<int64_t> Constant(const char* name) {
  const auto row = GameConstantDataManager::GetConstantData(name);
  return row ? std::optional<int64_t>(row->longValue) : std::nullopt;
}
inline int IntConstant(const char* name) { return static_cast<int>(Constant(name).value_or(-1)); }
inline void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}
inline void Show(const Ref<platform::Text>& text, bool shown) {
  if (text) text->node()->SetActive(shown);
}
inline void Write(const Ref<platform::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace UserBoxSupport
