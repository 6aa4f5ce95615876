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

bool Arena::ArenaDataManager::HasArenaInfo() const { return NotBuilt("arena"), false; }
bool Arena::ArenaDataManager::IsOpenRanking() const { return NotBuilt("arena"), false; }
bool Arena::ArenaDataManager::HasNextRanking() const { return NotBuilt("arena"), false; }
bool Arena::ArenaDataManager::HasCachedOpponentList() const { return NotBuilt("arena"), false; }
int Arena::ArenaDataManager::GetCachedLeagueType() const { return NotBuilt("arena"), 0; }
int Arena::ArenaDataManager::CurrentRankingId() const { return NotBuilt("arena"), 0; }
int Arena::ArenaDataManager::NextRankingId() const { return NotBuilt("arena"), 0; }

Arena::ArenaDataManager::SearchValues
Arena::ArenaDataManager::GetPracticeMatchOpponentsHistorySearchResultSelectedValues() const {
  NotBuilt("arena");
  return {};
}

std::string Arena::ArenaDataManager::GetCachedRankingScheduleName() const {
  NotBuilt("arena");
  return {};
}

bool Arena::ArenaDataManager::IsTargetConfirmEntryAward() const {
  NotBuilt("arena");
  return false;
}
