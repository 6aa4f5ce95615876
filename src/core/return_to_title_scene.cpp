/*
 * Runs a small state machine from OnStep: it waits for the team manager to finish, requests the
 * title once, then idles until it is unloaded. Fades stay off from init to exit.
 */
#include "core/return_to_title_scene.h"

#include "core/game_state_manager.h"
#include "model/team_manager.h"
#include "ui/fader.h"

REGISTER_COMPONENT(ReturnToTitleScene);

void ReturnToTitleScene::init() {
  Fader::Instance()->m_AllowsFade = false;
  m_updatePhase = PHASE::WAIT_PROCESS;
}

void ReturnToTitleScene::exit() { Fader::Instance()->m_AllowsFade = true; }

void ReturnToTitleScene::OnStep() {
  switch (m_updatePhase) {
    case PHASE::WAIT_PROCESS:
      // Without a team manager there is nothing to wait for, and GetInstance is not called.
      if (!TeamManager::IsExistInstance() || TeamManager::GetInstance()->IsTeamManagerSettingFinishWithModel()) {
        m_updatePhase = PHASE::RETURN_TITLE;
      }
      break;
    case PHASE::RETURN_TITLE:
      // Keeps the phase, so the next step tries again.
      if (SceneChanger::Instance()->IsSceneChanging()) break;
      // First, since a title that is still loaded starts at once and unloads this scene.
      m_updatePhase = PHASE::RETURN_TITLE_WAIT;
      SceneChanger::Instance()->SceneChange(SceneName::TITLE, true);
      GameStateManager::ExitGameEtc();
      break;
    case PHASE::RETURN_TITLE_WAIT:
      break;
  }
}
