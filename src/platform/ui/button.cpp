/*
 * Handles a click: when interaction is allowed, a non-empty sound goes to the hook shared by all
 * buttons, then on_click runs.
 */
#include "platform/ui/button.h"

#include <utility>

namespace platform {
namespace {
std::function<void(const std::string&)> sound_hook;
}

REGISTER_COMPONENT(Button);

void Button::SetSoundHook(std::function<void(const std::string&)> hook) { sound_hook = std::move(hook); }

void Button::Click() {
  if (!CanInteract()) return;
  if (sound_hook && !sound.empty()) sound_hook(sound);
  on_click.Invoke();
}

}  // namespace platform
