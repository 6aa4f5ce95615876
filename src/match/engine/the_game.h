#pragma once

#include "platform/scene/component.h"

class Team;

class TheGame : public platform::Component {
 public:
  static bool DestroyFinishPatternObjects();
  static void DestroyMotion();

  Ref<Team> m_PlayerTeam;
  Ref<Team> m_OpposingTeam;
};
