#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/gpg_achievement.h"

namespace Halvane::GpgPlugin {

// The calls into the platform's game service. Every answer arrives on the main thread.
class GpgBridge {
 public:
  using Action = std::function<void()>;

  static void Login(Action connected, Action cancelled, Action failed);
  static void Logout(Action done);
  static bool IsConnected();
  // The list is fetched once; from then on these answer at once.
  static void GetAchievements(std::function<void(const Achievements&)> callback);
  static void GetAchievement(const std::string& id, std::function<void(GpgAchievement&)> callback);
  // A report that fails never calls back.
  static void ReportProgress(const std::string& id, int score, ResultCallback callback);

  static inline std::optional<GpgAchievementJSONArray> s_achievement;

 private:
  static void WithList(Action use);
};

class GpgLoginUser {
 public:
  void Authenticate(ResultCallback callback);

  bool authenticated = false;
};

// The game service as a social platform. It has achievements, and no friends, scores or leaderboards.
class GpgPluginPlatform {
 public:
  static GpgPluginPlatform* Instance();
  static void Activate() { Active = Instance(); }

  void LoadAchievements(std::function<void(const Achievements&)> callback) {
    GpgBridge::GetAchievements(std::move(callback));
  }
  // False for an id that the service does not list.
  void ReportProgress(const std::string& id, double progress, ResultCallback callback);

  // Null until the first sign-in.
  static inline GpgPluginPlatform* Active = nullptr;
  GpgLoginUser localUser;
};

}  // namespace Halvane::GpgPlugin
