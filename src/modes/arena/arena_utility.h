#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Arena {

class ArenaUtility {
 public:
  static void SceneChangeArenaLeague();
  // One text per field effect of the group; nothing when it has none.
  static std::optional<std::vector<std::string>> GetFieldEffectTextListByGroup(int group);
  // With `use_history` the list shows the opponents drawn before.
  static void SceneChangePracticeMatchOpponents(bool use_history);
};

}  // namespace Arena
