#include "modes/arena/arena_utility.h"

#include "core/not_built.h"

namespace Arena {

void ArenaUtility::SceneChangeArenaLeague() { NotBuilt("arena", kShowNotice); }
void ArenaUtility::SceneChangeArenaRanking() { NotBuilt("arena", kShowNotice); }
void ArenaUtility::SceneChangeArenaScout() { NotBuilt("arena", kShowNotice); }
void ArenaUtility::SceneChangeArenaMatchHistories() { NotBuilt("arena", kShowNotice); }
void ArenaUtility::SceneChangePracticeMatchOpponents(bool) { NotBuilt("arena", kShowNotice); }

std::optional<std::vector<std::string>> ArenaUtility::GetFieldEffectTextListByGroup(int) {
  NotBuilt("arena");
  return std::nullopt;
}

}  // namespace Arena
