/*
 * Boots the game over several frames: OnWake sets up the services, OnStart asks for permissions,
 * and OnStep walks through loading and changing to the next scene. The state stays IDLE until the
 * permission callback moves it on, so no scene load starts before the request is answered.
 */
#include "core/app_root_scene.h"

#include "core/debug.h"
#include "core/game_common_manager.h"
#include "core/native_utility.h"
#include "services/permission_check.h"
#include "services/push_notification.h"
#include "services/social_network.h"
#include "ui/fader.h"

REGISTER_COMPONENT(AppRootScene);

void AppRootScene::OnWake() {
  Debug::SetUp();
  PushNotification::ResetPushBadge();
  GameCommonManager::SetFrameRateScene(SceneName::APP_ROOT);
  SceneChanger::Instance()->Initialize();
  Fader::Instance();
  SocialNetwork::CreateInstance();
  Debug::Log("country: " + PluginProject().GetLocaleDefaultCountry());
}

void AppRootScene::OnStart() {
  // The game can run whatever the answer is.
  PermissionCheck::Instance()->RequirePermissions(PermissionCheck::PermissionsRequiredOnLaunch(),
                                                  Bind([this](bool, bool) { m_state = STATE::INITIALIZE; }));
}

void AppRootScene::OnStep() {
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  switch (m_state) {
    case STATE::IDLE:
      break;
    case STATE::INITIALIZE:
      m_state = STATE::SCENE_LOAD;
      break;
    case STATE::SCENE_LOAD:
      changer->SceneLoad(m_nextScene);
      m_state = STATE::SCENE_TRANSITION;
      break;
    case STATE::SCENE_TRANSITION:
      // Checked again on each step until the load is done, so the change, and the removal of this
      // node after it, wait for a loaded scene.
      if (!changer->IsLoaded(m_nextScene)) break;
      changer->SceneChange(m_nextScene, false, Fader::FADE_NO_TIME, Fader::DEFAULT_FADE_TIME, true);
      node()->Destroy();
      break;
  }
}
