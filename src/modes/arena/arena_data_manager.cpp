#include "modes/arena/arena_data_manager.h"

#include "core/not_built.h"

void Arena::Messenger::Reset() { NotBuilt("arena"); }

bool Arena::ArenaDataManager::IsRankingClass() const { return NotBuilt("arena"), false; }

bool Arena::ArenaDataManager::HasCachedSelectedOpponent() const {
  NotBuilt("arena");
  return false;
}

int Arena::ArenaDataManager::GetCachedArenaRankingID() const {
  NotBuilt("arena");
  return 0;
}

std::shared_ptr<ArenaOpponent> Arena::ArenaDataManager::mCachedSelectedOpponent() const {
  NotBuilt("arena");
  return nullptr;
}
