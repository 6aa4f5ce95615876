#include "social/friend_scene.h"

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "home/menu_common.h"
#include "masterdata/tables/club_tables.h"
#include "platform/scene/world.h"
#include "social/friend_image_window.h"
#include "ui/back_button_manager.h"

REGISTER_COMPONENT(FriendList::FriendListSceneBase);
REGISTER_COMPONENT(FriendList::FriendScene);
REGISTER_COMPONENT(FriendList::FriendlyMatchScene);

namespace FriendList {

void FriendListSceneBase::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  Sound::Play(Sound::BGM::ID_000, true);
  // Over the club information window the list keeps what it shows.
  if (!GameStateManager::mIsClubInformation) e_CanvasFriend->Init(ListMode(), nullptr);
  m_initAt = platform::Time::RealNow();
}

bool FriendListSceneBase::waitInit() {
  // Asked for as the screen left began to fade out, the list is mostly in by now.
  constexpr float kLongestWait = 0.25f;
  return !e_CanvasFriend->AwaitsItsList() || platform::Time::RealNow() - m_initAt >= kLongestWait;
}

void FriendListSceneBase::exit() {
  if (!GameStateManager::mIsClubInformation) {
    FriendImageWindow::ClearImageCache();
    e_CanvasFriend->Uninit();
  }
  SceneBaseInMenuCommon::exit();
}

void FriendListSceneBase::OnStep() { BackButtonManager::Instance()->BackButtonProc(node()); }

void FriendScene::OnWake() { RegisterScene(SceneName::FRIEND); }

void FriendScene::init() {
  NickNameDataManager::LoadIfEmpty();
  FriendListSceneBase::init();
}

void FriendlyMatchScene::OnWake() { RegisterScene(SceneName::FRIENDLY_MATCH); }

}  // namespace FriendList
