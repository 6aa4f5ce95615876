/*
 * Enabled lights join a shared list and leave it when disabled; the one Environment is made on
 * first use.
 */
#include "platform/render/light.h"

#include "platform/scene/live_list.h"

namespace platform {

REGISTER_COMPONENT(Light);

void Light::OnEnable() { LiveList<Light>().push_back(this); }

void Light::OnDisable() { std::erase(LiveList<Light>(), this); }

Environment& Environment::Current() {
  static Environment environment;
  return environment;
}

}  // namespace platform
