#pragma once

#include <string_view>
#include <vector>

#include "platform/render/light.h"
#include "platform/scene/component.h"

// Sets the fog. The instance is the component in its template, which only holds the settings.
class FogManager : public platform::Component {
 public:
  struct FogSetting {
    bool IsEnable = false;
    ::Color Color;
    float Density = 0;
    platform::FogMode Mode = platform::FogMode::Linear;
    float StartDistance = 0;
    float EndDistance = 0;

    RECORD(FogSetting, FIELDS(IsEnable), OPTIONAL(Color, Density, Mode, StartDistance, EndDistance))
  };

  static constexpr std::string_view PREFAB_NAME = "Common/CrossOver/FogManager";

  static Ref<FogManager> GetInstance();
  static Ref<FogManager> mInstance() { return GetInstance(); }

  void SetFogSetting(const FogSetting& setting);
  // The default for 0, and for an id beyond the list.
  void SetFogFromStadiumID(int id);
  void SetDefault() { SetFogSetting(eDefaultFogSetting); }

 private:
  FogSetting eDefaultFogSetting;
  std::vector<FogSetting> eStadiumFogSettings;

  COMPONENT(FogManager, FIELDS(eDefaultFogSetting, eStadiumFogSettings))
};
