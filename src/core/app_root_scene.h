#pragma once

#include "core/scene_changer.h"

// Brings the runtime up, asks for the launch permissions, hands over to the title and removes itself.
class AppRootScene : public platform::Component {
 public:
  void OnWake() override;
  void OnStart() override;
  void OnStep() override;
  void OnQuit() override { Remove(); }

 private:
  enum class STATE { IDLE, INITIALIZE, SCENE_LOAD, SCENE_TRANSITION };

  static constexpr SceneName m_nextScene = SceneName::TITLE;

  STATE m_state = STATE::IDLE;
};
