#include "avatar/club_info_design_select_window.h"

#include "core/not_built.h"

void ClubInfoDesignSelectWindow::Init(Mode, const ItemStackList&) { NotBuilt("club design"); }
