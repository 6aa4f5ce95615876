#pragma once

#include "squad/player_panel_base.h"

class PlayerPanel : public PlayerPanelBase {
 public:
  void UpdateParam();
};
