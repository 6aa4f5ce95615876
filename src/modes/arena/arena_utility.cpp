#include "modes/arena/arena_utility.h"

#include "core/not_built.h"

void Arena::ArenaUtility::SceneChangeArenaLeague() { NotBuilt("arena", kShowNotice); }
