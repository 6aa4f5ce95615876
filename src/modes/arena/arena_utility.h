#pragma once

namespace Arena {

class ArenaUtility {
 public:
  static void SceneChangeArenaLeague();
};

}  // namespace Arena
