/*
 * Writes a colour and an intensity into the current environment, taken from settings that live on
 * a template and are chosen by stadium id or by default.
 */
#include "avatar/ambient_light_manager.h"

#include "platform/render/light.h"
#include "platform/scene/layout.h"
#include "ui/hsv_color.h"

REGISTER_COMPONENT(AmbientLightManager);

Ref<AmbientLightManager> AmbientLightManager::GetInstance() {
  const Ref<Node> settings = platform::FindTemplate(PREFAB_NAME);
  return settings ? settings->Get<AmbientLightManager>() : nullptr;
}

void AmbientLightManager::SetAmbientLightSetting(const AmbientLightSetting& setting) {
  HSVColor color(setting.Color);
  color.V(color.V() * setting.ambientIntensity);
  platform::Environment::Current().ambient = color.ToColor();
  platform::Environment::Current().ambient_intensity = setting.ambientIntensity;
}

void AmbientLightManager::SetAmbientLightFromStadiumID(int id) {
  // Entry 0 of the list is not reachable: with five entries, ids 1 to 4 pick their own and 0, 5 or
  // -1 get the default.
  const bool listed = id > 0 && id < std::ssize(eStadiumAmbientLightSettings);
  SetAmbientLightSetting(listed ? eStadiumAmbientLightSettings[id] : eDefaultAmbientLightSetting);
}
