#pragma once

#include <vector>

namespace platform {

// The live components of one kind, oldest first, for an engine pass that would otherwise search the tree every frame.
// Each adds itself in OnEnable and removes itself in OnDisable. Never destroyed: components may outlive other statics.
template <class T>
std::vector<T*>& LiveList() {
  static auto* list = new std::vector<T*>;
  return *list;
}

}  // namespace platform
