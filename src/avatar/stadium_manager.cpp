#include "avatar/stadium_manager.h"

#include "core/not_built.h"

void StadiumManager::DestroyStadium() { NotBuilt("stadium"); }
