#pragma once

#include <functional>

#include "platform/scene/component.h"

// Plays the reveal of a footballer. It sits on the root of its scene.
class ScoutDirectorController : public platform::Component {
 public:
  using Callback = std::function<void()>;
  enum class Part { A, B, C };

  void Init(int target_type, int target_value, Callback callback, Part part);
  bool IsEnd() const;
};
