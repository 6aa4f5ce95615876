#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace platform {

// A declared field that an animation reads and writes as up to four numbers.
struct DrivenField {
  Ref<Component> component;
  const Field* field = nullptr;

  // On the node's last component that has the field. `owner` narrows it to one class. Tests false when there is none.
  static DrivenField Find(const Node& node, std::string_view field, std::string_view owner = {});
  // The alpha of the node's canvas group, which is added when missing.
  static DrivenField GroupAlpha(Node& node);

  explicit operator bool() const { return static_cast<bool>(component); }
  Vec4 Read() const;
  void Write(Vec4 numbers) const;
};

}  // namespace platform
