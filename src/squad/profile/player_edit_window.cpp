#include "squad/profile/player_edit_window.h"

#include "core/not_built.h"

void PlayerEditWindow::DeletePlayerEditWindow() { NotBuilt("profile"); }
