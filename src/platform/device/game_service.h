#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Stands in for the phone's achievements service: "games.login", "games.list" and "games.report".
class GameService {
 public:
  using Action = std::function<void()>;
  struct Achievement {
    std::string id;
    std::string title;
  };

  // What a real service would know from its publisher's console.
  static void SetCatalogue(std::vector<Achievement> (*catalogue)());

  static void Login(Action connected, Action cancelled, Action failed);
  static void Logout(Action done);
  static bool IsConnected();
  // When `done` runs, AchievementsJson holds {"achievements": [...]}.
  static void FetchAchievements(Action done);
  static std::string AchievementsJson();
  // The service's own screen of the achievements, with those that are unlocked. Only while connected.
  static void ShowAchievements();
  // Unlocks it, whatever the score. A failure is never reported.
  static void ReportProgress(const std::string& id, int score, Action done);
};

}  // namespace platform
