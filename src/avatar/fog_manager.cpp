/*
 * Copies a fog setting, chosen by stadium id or passed in, into the current environment.
 */
#include "avatar/fog_manager.h"

#include "platform/scene/layout.h"

REGISTER_COMPONENT(FogManager);

Ref<FogManager> FogManager::GetInstance() {
  const Ref<Node> settings = platform::FindTemplate(PREFAB_NAME);
  return settings ? settings->Get<FogManager>() : nullptr;
}

void FogManager::SetFogSetting(const FogSetting& setting) {
  platform::Environment& air = platform::Environment::Current();
  air.fog = setting.IsEnable;
  air.fog_color = setting.Color;
  air.fog_density = setting.Density;
  air.fog_mode = setting.Mode;
  air.fog_start = setting.StartDistance;
  air.fog_end = setting.EndDistance;
}

void FogManager::SetFogFromStadiumID(int id) {
  // The id is the index itself, so entry 0 is passed over: with four entries, 1 to 3 have their
  // own and 4 or -1 gets the default.
  SetFogSetting(id > 0 && id < std::ssize(eStadiumFogSettings) ? eStadiumFogSettings[id] : eDefaultFogSetting);
}
