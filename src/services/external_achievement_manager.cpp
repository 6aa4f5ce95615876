/*
 * Connects screens to the platform's achievement service through the plugin's active platform
 * object. SignIn has to come first, since it activates that object and the later calls test for
 * it. The outcome reaches the save data only when the caller hands it to ProcessAuthenticate.
 */
#include "services/external_achievement_manager.h"

#include "core/save_data_manager.h"
#include "masterdata/tables/reward_tables.h"
#include "platform/device/game_service.h"
#include "services/gpg_bridge.h"

using Halvane::GpgPlugin::GpgBridge;
using Halvane::GpgPlugin::GpgPluginPlatform;

namespace {

// The simulated service has no publisher's console, so it lists what the tables say that it has.
std::vector<platform::GameService::Achievement> Catalogue() {
  std::vector<platform::GameService::Achievement> list;
  for (const auto& row : ExternalAchievementsDataManager::AllData()) {
    const auto achievement = AchievementsDataManager::Get(row->achievement_id);
    // A row whose achievement is not in the tables is still listed, with its external name as the
    // title.
    list.push_back({row->external_name, achievement ? achievement->name : row->external_name});
  }
  return list;
}

}  // namespace

void ExternalAchievementManager::SignIn(Callback callback) {
  platform::GameService::SetCatalogue(&Catalogue);
  GpgPluginPlatform::Activate();
  GpgPluginPlatform::Active->localUser.Authenticate(std::move(callback));
}

void ExternalAchievementManager::ProcessAuthenticate(bool success) {
  s_isLogin = SaveDataManager::Data()->m_IsExternalAchievementLogin = success;
  SaveDataManager::Save();
}

// Asks the bridge each time and refreshes the cached flag, so the saved login flag plays no part
// here.
bool ExternalAchievementManager::GetIsLogin() { return s_isLogin = GpgBridge::IsConnected(); }

void ExternalAchievementManager::ShowAchievementUI() {
  if (GetIsLogin()) platform::GameService::ShowAchievements();
}

void ExternalAchievementManager::ReportProgress(const std::string& achievementId, bool isClear, Callback callback) {
  if (!GpgPluginPlatform::Active) return callback(false);
  // Progress is all or nothing: 100.0 when cleared, otherwise 0.0.
  GpgPluginPlatform::Active->ReportProgress(achievementId, isClear ? 100.0 : 0.0, std::move(callback));
}

void ExternalAchievementManager::LoadAchievements(
    std::function<void(const Halvane::GpgPlugin::Achievements&)> callback) {
  // Before SignIn the callback is not run at all, whereas ReportProgress answers false.
  if (GpgPluginPlatform::Active) GpgPluginPlatform::Active->LoadAchievements(std::move(callback));
}
