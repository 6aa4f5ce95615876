#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

// Sets the flat ambient light. The instance is the component in its template, which only holds the settings.
class AmbientLightManager : public platform::Component {
 public:
  struct AmbientLightSetting {
    ::Color Color;
    float ambientIntensity = 1;

    RECORD(AmbientLightSetting, FIELDS(Color), OPTIONAL(ambientIntensity))
  };

  static constexpr std::string_view PREFAB_NAME = "Common/CrossOver/AmbientLightManager";

  static Ref<AmbientLightManager> GetInstance();
  static Ref<AmbientLightManager> mInstance() { return GetInstance(); }

  void SetAmbientLightSetting(const AmbientLightSetting& setting);
  // The default for 0, and for an id beyond the list.
  void SetAmbientLightFromStadiumID(int id);
  void SetDefault() { SetAmbientLightSetting(eDefaultAmbientLightSetting); }

 private:
  AmbientLightSetting eDefaultAmbientLightSetting;
  std::vector<AmbientLightSetting> eStadiumAmbientLightSettings;

  COMPONENT(AmbientLightManager, FIELDS(eDefaultAmbientLightSetting, eStadiumAmbientLightSettings))
};
