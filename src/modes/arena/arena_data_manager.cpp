#include "modes/arena/arena_data_manager.h"

#include "core/not_built.h"

void Arena::Messenger::Reset() { NotBuilt("arena"); }

bool Arena::ArenaDataManager::IsRankingClass() const { return NotBuilt("arena"), false; }
