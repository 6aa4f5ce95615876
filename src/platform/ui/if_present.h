// Setters for the parts that a layout may leave out: a missing node, component or label is passed over.
#pragma once

#include <string>
#include <utility>

#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace platform {

inline void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

template <class T>
void SetShown(const Ref<T>& component, bool shown) {
  if (component) component->node()->SetActive(shown);
}

inline void SetText(const Ref<Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace platform
