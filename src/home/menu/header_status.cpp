/*
 * Keeps the status bar up to date by polling instead of waiting for events. Waking draws
 * everything that does not need the device, and from then on a countdown in real time rereads the
 * clock, battery and signal at a fixed interval. The signal takes two steps: one method reads the
 * network and stores kind and strength, another draws the icons from those stored values. The
 * division is redrawn only when the user's differs from the one last shown, and the time zone only
 * on waking.
 */
#include "home/menu/header_status.h"

#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/native_utility.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/device/device.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(HeaderStatus);

using platform::Device;
using platform::Reachability;

void HeaderStatus::OnWake() {
  DrawSignal();
  ShowDivision();
  ShowTimeZone();
}

void HeaderStatus::OnStep() {
  m_subUpdateTime -= platform::Time::RealDelta();
  if (m_subUpdateTime > 0) return;
  // The countdown starts at 0, so the first step after creation already fills in the clock,
  // battery and signal.
  m_subUpdateTime = UPDATE_TIME;
  e_TimeText->SetText(
      Utility::StringFormat(TextDataManager::Change("MSG_HEADER_T_005"), LocalTimeZone::Now().ToString("HH:mm")));
  ShowBattery();
  ShowSignal();
  const auto& user = GameStateManager::mUserData.mValue();
  if (user && user->division_id != m_CurrentDivision) ShowDivision();
}

void HeaderStatus::ShowTimeZone() {
  std::string name = LocalTimeZone::GetTimeZoneName();
  // A device that gives no zone name is shown as UTC, with the UTC colour and base.
  if (name.empty()) name = TIME_ZONE_NAME_UTC;
  const bool is_utc = name == TIME_ZONE_NAME_UTC;
  e_UtcBase->SetActive(is_utc);
  e_RegionText->color = is_utc ? e_UtcColor : e_RegionColor;
  e_RegionText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_HEADER_T_004"), name));
}

void HeaderStatus::ShowDivision() {
  const auto& user = GameStateManager::mUserData.mValue();
  // Stored before drawing, since OnStep compares against it to decide whether to draw again.
  // Without user data it falls back to 1.
  m_CurrentDivision = user ? user->division_id : 1;
  eDivBase->SetActive(!GameStateManager::DISABLE_DIVISION_FLG);
  e_DivText->SetText(eDivBase->active()
                         ? Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_DIVISION"), m_CurrentDivision)
                         : "");
}

void HeaderStatus::ShowBattery() {
  const int level = PluginProject().GetLevel();
  e_BatteryText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_HEADER_T_006"), level));
  // Exactly one of the two gauges shows: at 20 the red one, at 21 the normal one. Both get the
  // same fill, so 20 gives 0.2.
  e_BatteryNormal->node()->SetActive(level > BATTERY_RED_THRESHOLD);
  e_BatteryRed->node()->SetActive(level <= BATTERY_RED_THRESHOLD);
  e_BatteryNormal->fill_amount = e_BatteryRed->fill_amount = static_cast<float>(level) / 100;
}

// The icon changes only when the kind of connection or its strength does.
void HeaderStatus::ShowSignal() {
  const Reachability network = Device::NetworkReachability();
  if (network == Reachability::None) {
    if (airWaveType == AIR_WAVES_TYPE::NONE) return;
    airWaveType = AIR_WAVES_TYPE::NONE;
    airWaveLevel = 0;
    return DrawSignal();
  }
  const AIR_WAVES_TYPE type = network == Reachability::Carrier ? AIR_WAVES_TYPE::CARRIER : AIR_WAVES_TYPE::WIFI;
  const int level = PluginProject().GetNetworkLevel(type == AIR_WAVES_TYPE::CARRIER);
  if (type == airWaveType && level == airWaveLevel) return;
  airWaveType = type;
  airWaveLevel = level;
  DrawSignal();
}

void HeaderStatus::DrawSignal() {
  // No connection means no bars. With a level of 2 the bars at index 0 and 1 light up and the rest
  // go dark.
  const int bars = airWaveType == AIR_WAVES_TYPE::NONE ? 0 : airWaveLevel;
  e_Wifi->SetActive(airWaveType == AIR_WAVES_TYPE::WIFI);
  for (int bar = 0; bar < std::ssize(e_SignalBars); ++bar) e_SignalBars[bar]->SetActive(bar < bars);
}
