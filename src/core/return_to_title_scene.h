#pragma once

#include "core/scene_base.h"

// The black stop on the way back to the title, in which the match and team objects are torn down.
class ReturnToTitleScene : public SceneBase {
 public:
  void init() override;
  void exit() override;

  void OnWake() override { RegisterScene(SceneName::RETURN_TO_TITLE); }
  void OnStep() override;

 private:
  enum class PHASE { WAIT_PROCESS, RETURN_TITLE, RETURN_TITLE_WAIT };

  PHASE m_updatePhase = PHASE::WAIT_PROCESS;
};
