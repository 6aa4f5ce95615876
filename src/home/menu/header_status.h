/*
 * Declares the status bar's component, which remembers the last signal and division it drew so
 * that polling redraws those two only on a change. The Text, Image and Node references are bound
 * through the field list at the end, and the methods use them without a null check.
 */
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// The header's status bar: clock, battery, signal, division and time zone.
class HeaderStatus : public platform::Component {
 public:
  static constexpr const char* TIME_ZONE_NAME_UTC = "UTC";
  // Inclusive: a level equal to this already shows red.
  static constexpr int BATTERY_RED_THRESHOLD = 20;
  static constexpr float UPDATE_TIME = 1;

  enum class AIR_WAVES_TYPE { NONE, CARRIER, WIFI };

  void OnWake() override;
  void OnStep() override;

 private:
  void ShowTimeZone();
  void ShowDivision();
  void ShowBattery();
  void ShowSignal();
  void DrawSignal();

  Ref<platform::Text> e_TimeText, e_BatteryText, e_RegionText, e_DivText;
  Ref<platform::Image> e_BatteryNormal, e_BatteryRed;
  Ref<Node> e_Wifi, e_UtcBase, eDivBase;
  std::vector<Ref<Node>> e_SignalBars;  // Weakest first.
  Color e_UtcColor, e_RegionColor;

  AIR_WAVES_TYPE airWaveType = AIR_WAVES_TYPE::NONE;
  int airWaveLevel = 0;
  int m_CurrentDivision = 1;
  // Real seconds left until the next refresh.
  float m_subUpdateTime = 0;

  COMPONENT(HeaderStatus, FIELDS(e_TimeText, e_BatteryText, e_RegionText, e_DivText, e_BatteryNormal, e_BatteryRed,
                                 e_Wifi, e_UtcBase, eDivBase, e_SignalBars, e_UtcColor, e_RegionColor))
};
