/*
 * Hands the pages' rarity colour lookup on to GameCommonManager.
 */
#include "scout/scout_stars.h"

#include "core/game_common_manager.h"

namespace Scout {

const char* RarityColour(int rarity) { return GameCommonManager::RarityColour(rarity); }

}  // namespace Scout
