// Small steps that the cup hub's panels repeat on their parts, each of which may be missing from a layout.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace cup_ui {

inline void Show(const Ref<Node>& part, bool shown) {
  if (part) part->SetActive(shown);
}
template <class T>
void Show(const Ref<T>& part, bool shown) {
  if (part) part->node()->SetActive(shown);
}
// A part by its path below `root`; a lone name is also found deeper, where a layout has grouped the parts.
inline Ref<Node> Part(const Ref<Node>& root, std::string_view path) {
  if (!root) return nullptr;
  if (const Ref<Node> found = root->Find(path)) return found;
  return path.find('/') == std::string_view::npos ? root->FindDeep(path) : nullptr;
}
// The part, shown or hidden; nothing when it is missing.
inline void ShowAt(const Ref<Node>& root, std::string_view path, bool shown) { Show(Part(root, path), shown); }
inline Ref<platform::Text> TextAt(const Ref<Node>& root, std::string_view path) {
  const Ref<Node> found = Part(root, path);
  return found ? found->Get<platform::Text>() : nullptr;
}
inline void SetText(const Ref<platform::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}
inline void SetTextAt(const Ref<Node>& root, std::string_view path, std::string value) {
  SetText(TextAt(root, path), std::move(value));
}

}  // namespace cup_ui
