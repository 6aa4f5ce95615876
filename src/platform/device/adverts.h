#pragma once

#include <functional>
#include <string>

namespace platform {

// Stands in for the rewarded-video library: "adverts.ready" and "adverts.show".
class Adverts {
 public:
  enum class Result { Failed, Skipped, Finished };

  static void Initialize(const std::string& game_id, bool test_mode);
  static bool IsInitialized();
  static bool IsReady(const std::string& placement);
  // `offer`, when given, heads the sheet: what watching to the end brings, in the game's words.
  static void Show(const std::string& placement, std::function<void(Result)> on_finish, const std::string& offer = {});
};

}  // namespace platform
