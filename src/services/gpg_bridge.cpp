/*
 * Links the game's sign-in and achievement calls to the device's game service. Achievement
 * requests go through WithList, which fetches the list on first need and keeps it for later ones.
 * Progress reports look up the cached achievement first and then go back out through the bridge.
 */
#include "services/gpg_bridge.h"

#include "platform/device/game_service.h"

namespace Halvane::GpgPlugin {

using platform::GameService;

void GpgBridge::Login(Action connected, Action cancelled, Action failed) {
  GameService::Login(std::move(connected), std::move(cancelled), std::move(failed));
}

void GpgBridge::Logout(Action done) { GameService::Logout(std::move(done)); }
bool GpgBridge::IsConnected() { return GameService::IsConnected(); }

// Two requests made before the first answer both start a fetch. The first answer fills the list
// and the second finds it filled, so objects already handed out are not replaced.
void GpgBridge::WithList(Action use) {
  if (s_achievement) return use();
  GameService::FetchAchievements([use] {
    if (!s_achievement) s_achievement.emplace(GameService::AchievementsJson());
    use();
  });
}

void GpgBridge::GetAchievements(std::function<void(const Achievements&)> callback) {
  WithList([callback] { callback(s_achievement->GetAchievements()); });
}

void GpgBridge::GetAchievement(const std::string& id, std::function<void(GpgAchievement&)> callback) {
  WithList([id, callback] { callback(*s_achievement->GetAchievement(id)); });
}

void GpgBridge::ReportProgress(const std::string& id, int score, ResultCallback callback) {
  GameService::ReportProgress(id, score, [callback] { callback(true); });
}

void GpgLoginUser::Authenticate(ResultCallback callback) {
  // The one user lives as long as the program.
  const auto finish = [this, callback](bool success) {
    // Once true it stays true: a later cancelled or failed attempt doesn't clear it.
    authenticated |= success;
    if (callback) callback(success);
  };
  GpgBridge::Login([finish] { finish(true); }, [finish] { finish(false); }, [finish] { finish(false); });
}

GpgPluginPlatform* GpgPluginPlatform::Instance() {
  static GpgPluginPlatform instance;
  return &instance;
}

void GpgPluginPlatform::ReportProgress(const std::string& id, double progress, ResultCallback callback) {
  GpgBridge::GetAchievement(id, [=](GpgAchievement& achievement) {
    // An unlisted id yields a blank record, whose empty id differs from the one asked for. An
    // empty id passes this test but is refused by the achievement's own ReportProgress.
    if (achievement.root->id != id) return callback(false);
    // Changes the cached record only; the report that follows doesn't carry the percentage.
    achievement.root->percentCompleted = progress;
    achievement.ReportProgress(callback);
  });
}

}  // namespace Halvane::GpgPlugin
