#pragma once

#include <optional>

#include "platform/base/math.h"

union SDL_Event;

namespace platform {

// Passes the window's mouse, touches and keys on to `Input`.
class WindowInput {
 public:
  // Returns whether the player did something; moving the mouse with no button held is nothing.
  bool Feed(const SDL_Event& event);
  // Keeps the input method on, and beside the text, while text is edited.
  void SyncTextEntry();

 private:
  std::optional<Rect> text_entry_;
};

}  // namespace platform
