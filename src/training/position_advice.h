#pragma once

#include "platform/scene/component.h"

class Player;

// The secretary's advice in a footballer's profile on the positions that suit him.
class PositionAdvice : public platform::Component {
 public:
  Ref<Player> m_player;

  COMPONENT(PositionAdvice)
};
