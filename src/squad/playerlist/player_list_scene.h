#pragma once

#include "core/scene_base.h"

class PlayerList;

// The player list: the squad outside the club house, picked to be sent there.
class PlayerListScene : public SceneBaseInMenuCommon {
 public:
  MEMBER_ENUM(State, IN, WAIT, OUT);

  void OnWake() override { RegisterScene(SceneName::PLAYER_LIST); }
  void OnQuit() override { node()->Destroy(); }
  void init() override;
  void exit() override;
  void OnStep() override;

  Ref<PlayerList> ePlayerList;

 private:
  void Leave(int next);

  State m_state = State::OUT;

  COMPONENT(PlayerListScene, FIELDS(ePlayerList))
};
