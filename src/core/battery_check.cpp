/*
 * Starts at 60 frames per second and switches between 60 and 30 on each click.
 */
#include "core/battery_check.h"

#include "platform/app.h"

REGISTER_COMPONENT(BatteryCheck);

using platform::App;

namespace {

constexpr int kFastRate = 60;
constexpr int kSlowRate = 30;

}  // namespace

void BatteryCheck::OnWake() {
  App::SetTargetFrameRate(kFastRate);
  node()->KeepAcrossScenes();
  m_pluginObject.emplace().Init(NativeUtility::GetPlayerActivity());
}

void BatteryCheck::OnClickFpsButton() {
  // Any rate other than 60, not just 30, becomes 60.
  App::SetTargetFrameRate(App::TargetFrameRate() == kFastRate ? kSlowRate : kFastRate);
}
