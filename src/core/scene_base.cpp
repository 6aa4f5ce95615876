/*
 * Gives scene controllers their shared steps for registering, showing, parking and being
 * destroyed. ActivateScene wraps SetActive in the entry and exit hooks, which menu scenes extend
 * with the back key's list and game hooks. Cut-scenes override SetActive to have themselves
 * deleted on leaving.
 */
#include "core/scene_base.h"

#include <utility>

#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "ui/back_button_manager.h"
#include "ui/button_exclusive_control.h"

void SceneBase::RegisterScene(SceneName scene) {
  SceneChanger::Instance()->SetSceneObject(scene, this);
  ActivateScene(false, false);
}

void SceneBase::afterInit() { ButtonExclusiveControl::GetInstance()->Unlock(ButtonExclusiveControl::Layer::Global); }

void SceneBase::SetActive(bool active) { node()->SetActive(active); }

void SceneBase::ActivateScene(bool active, bool is_call) {
  // SetActive may delete the scene, as a cut-scene's does, so the controller is held until the
  // last step.
  const auto keep_alive = shared_from_this();
  if (is_call) active ? init() : exit();
  SetActive(active);
  if (is_call && active) afterInit();
}

void SceneBase::StartHearingClock() { m_clock.Start(); }

// A tap's work that holds the buttons may send a request of its own at any frame until it lets go of them, so a turn
// that sends one waits for it.
void SceneBase::HearClock() {
  if (ButtonExclusiveControl::GetInstance()->IsLocked(ButtonExclusiveControl::Layer::Global)) return;
  if (m_clock.Turned()) OnClockTurn();
}

void SceneBase::DestroyScene() {
  terminate();
  node()->Destroy();
}

void SceneBaseInMenuCommon::init() {
  const Ref<BackButtonManager> back_key = BackButtonManager::Instance();
  // A false flag skips the adding for one entry only, as the exchange sets it back to true.
  if (std::exchange(back_key->mIsAddBackButton, true)) back_key->AddList(node());
  GameHooks::OnMenuSceneInit::Run();
}

void SceneBaseInMenuCommon::afterInit() {
  SceneBase::afterInit();
  GameHooks::OnMenuSceneAfterInit::Run();
}

void SceneBaseInMenuCommon::exit() {
  if (BackButtonManager::Instance()->mIsAddBackButton) BackButtonManager::Instance()->DeleteList(node());
  GameHooks::OnMenuSceneExit::Run();
}

void SceneBaseForCut::SetActive(bool active) {
  const auto leaving = active ? std::nullopt : GameHooks::CutSceneLeavingGame::Ask();
  if (!leaving) return SceneBase::SetActive(active);
  // DeleteScene calls SetActive(false) again on a scene still active; the flag ends that second
  // call here.
  if (std::exchange(m_deleteRequest, true)) return;
  const auto keep_alive = shared_from_this();
  SceneChanger::Instance()->DeleteScene(*leaving);
}
