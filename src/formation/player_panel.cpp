#include "formation/player_panel.h"

#include "core/not_built.h"

void PlayerPanel::UpdateParam() { NotBuilt("formation"); }
