/*
 * Calls the avatar controller's LoadMotion2 on wake, or from a static task that then waits one
 * frame.
 */
#include "match/presentation/load_motion_scene.h"

#include "avatar/avatar_controller.h"

REGISTER_COMPONENT(LoadMotionScene);

Task LoadMotionScene::PlayTheScene() {
  PlayerAvatar::AvatarController::LoadMotion2();
  co_await platform::NextFrame();
}

void LoadMotionScene::OnWake() { PlayerAvatar::AvatarController::LoadMotion2(); }
