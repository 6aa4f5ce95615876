#pragma once

#include <array>

#include "model/team_define.h"
#include "platform/scene/component.h"

class Team : public platform::Component {
 public:
  // Each carries a Player.
  Ref<Node> mGoalKeeper;
  std::array<Ref<Node>, TeamDefine::FIELD_PLAYER_NUM> mFieldPlayers;
  std::array<Ref<Node>, TeamDefine::SUB_PLAYER_NUM> mSubPlayers;
};
