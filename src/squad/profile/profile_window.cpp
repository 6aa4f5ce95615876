#include "squad/profile/profile_window.h"

#include "core/not_built.h"

void ProfileWindow::DeleteProfileWindow() { NotBuilt("profile"); }
