#pragma once

#include <functional>
#include <string>

#include "platform/scene/event.h"
#include "platform/ui/control.h"

namespace platform {

class Button : public Control, public PointerClickHandler {
 public:
  Event<> on_click;
  // For a button whose handler plays none: what the sound hook is called with on a click.
  std::string sound;

  static void SetSoundHook(std::function<void(const std::string& sound)> hook);

  // As if tapped: does nothing unless the button can be interacted with.
  void Click();
  void OnPointerClick(const PointerEvent&) override { Click(); }

  COMPONENT(Button, OPTIONAL(on_click, sound))
};

}  // namespace platform
