#pragma once

#include <array>
#include <utility>

#include "core/singleton.h"

// Keeps a second button from acting while the first one's screen change is under way.
class ButtonExclusiveControl : public Singleton<ButtonExclusiveControl> {
 public:
  enum class Layer { Global, Num };

  static ButtonExclusiveControl* GetInstance() { return Instance(); }

  // False when the layer is locked already.
  bool Lock(Layer layer) { return !std::exchange(m_IsLock.at(static_cast<size_t>(layer)), true); }
  void Unlock(Layer layer) { m_IsLock.at(static_cast<size_t>(layer)) = false; }
  bool IsLocked(Layer layer) const { return m_IsLock.at(static_cast<size_t>(layer)); }

 private:
  std::array<bool, static_cast<size_t>(Layer::Num)> m_IsLock{};
};
