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

inline void SetText(const Ref<platform::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

inline void Show(const Ref<Node>& object, bool show) {
  if (object) object->SetActive(show);
}

template <class T>
void Show(const Ref<T>& component, bool show) {
  if (component) component->node()->SetActive(show);
}

}  // namespace match_screen
