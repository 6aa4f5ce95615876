#pragma once

#include <functional>
#include <string>

#include "services/gpg_achievement.h"

// The platform's own achievements, as screens see them. Callbacks run on the main thread.
class ExternalAchievementManager {
 public:
  using Callback = std::function<void(bool success)>;

  // Pass the result on to ProcessAuthenticate.
  static void SignIn(Callback callback);
  // Saves the result.
  static void ProcessAuthenticate(bool success);
  static bool GetIsLogin();
  // The platform's own screen of achievements; nothing while signed out.
  static void ShowAchievementUI();
  static void ReportProgress(const std::string& achievementId, bool isClear, Callback callback);
  static void LoadAchievements(std::function<void(const Halvane::GpgPlugin::Achievements&)> callback);

 private:
  static inline bool s_isLogin = false;
};
