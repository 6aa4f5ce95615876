#include "modes/arena/arena_utility.h"

#include "core/not_built.h"

void Arena::ArenaUtility::SceneChangeArenaLeague() { NotBuilt("arena", kShowNotice); }

std::optional<std::vector<std::string>> Arena::ArenaUtility::GetFieldEffectTextListByGroup(int) {
  NotBuilt("arena");
  return std::nullopt;
}

void Arena::ArenaUtility::SceneChangePracticeMatchOpponents(bool) { NotBuilt("arena", kShowNotice); }
