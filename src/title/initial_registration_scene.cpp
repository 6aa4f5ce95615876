/*
 * Runs a new player's set-up as a state machine that OnStep advances. OnStart picks the entry
 * point; after that the secretary dialog's callback, the form's IsSignedUp and the customization
 * window's IsLive move m_state on. The last stage saves the tutorial progress, and the reply
 * decides between finishing and sending again. The waiting states have no case of their own in
 * OnStep, so a callback must move m_state out of them.
 */
#include "title/initial_registration_scene.h"

#include "api/user_messages.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/tutorial_data.h"
#include "core/user_data.h"
#include "masterdata/tables/assistant_tables.h"
#include "social/club_customization.h"
#include "title/registration_form.h"
#include "title/title_scene.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

REGISTER_COMPONENT(InitialRegistrationScene);

using TutorialFlag = TutorialData::Define::EventFlag;

void InitialRegistrationScene::OnStart() {
  Sound::Play(Sound::BGM::ID_004, true);
  Fader::Instance()->FadeStart(Fader::Type::FADE_IN, Fader::DEFAULT_FADE_TIME);
  // Any status from sign-up onwards counts as having a club, so a player who left after signing up
  // resumes at the customization and skips the form.
  const bool has_club =
      GameStateManager::TutorialStatus() >= TutorialData::ToID(TutorialFlag::V260_TUTORIAL_STATUS_SIGN_UP);
  m_state = has_club ? STATE::START_CUSTOMIZATION : STATE::START_INTRODUCTION;
}

void InitialRegistrationScene::OnStep() {
  // A return to the title has ended the session, and this scene is fading out.
  if (!GameStateManager::mUserData.mValue()) return;
  switch (m_state) {
    case STATE::START_INTRODUCTION:
      return Introduce();
    case STATE::SIGNING:
      e_RegistrationForm->node()->SetActive(true);
      if (e_RegistrationForm->IsSignedUp) m_state = STATE::START_CUSTOMIZATION;
      break;
    case STATE::START_CUSTOMIZATION:
      e_ClubCustomizationWindow->node()->SetActive(true);
      m_state = STATE::CUSTOMIZING;
      break;
    case STATE::CUSTOMIZING:
      // A failed save is sent again once its error dialog has been answered.
      if (!e_ClubCustomizationWindow->IsLive() && !DialogManager::mInstance()->IsExistErrorDialog())
        SaveCustomizedStatus();
      break;
    case STATE::FINISHED:
      return finish();
    default:
      break;
  }
}

void InitialRegistrationScene::Introduce() {
  // Set before the dialog opens: INTRODUCING falls to the default case, so OnStep does not open a
  // second dialog while the first waits.
  m_state = STATE::INTRODUCING;
  const auto assistant = AssistantDataManager::GetFromItemId(GameStateManager::mUserData.mValue()->assistant_item_id);
  DialogManager::mInstance()->CallSecretaryDialogClear(
      assistant ? assistant->name : "", GameStateManager::GetAssistantMessage("MSG_USER_REGISTRATION_GUIDE"),
      Bind([this](Ref<Dialog>, int) { m_state = STATE::SIGNING; }));
}

void InitialRegistrationScene::SaveCustomizedStatus() {
  TutorialData::EventData& progress = *SaveDataManager::Data()->m_TutorialEventData;
  progress.SetEventFlag(TutorialFlag::V260_TUTORIAL_STATUS_CLUB_CUSTOMIZED);
  // Waits only when the send returns true. Otherwise the state stays CUSTOMIZING, and a later step
  // tries again.
  if (progress.SendUserSaveData(Bind(&InitialRegistrationScene::OnStatusSaved))) m_state = STATE::CUSTOMIZED_WAITING;
}

void InitialRegistrationScene::OnStatusSaved(Network::Message& message) {
  SaveDataManager::Data()->m_TutorialEventData->ResetCallBack();
  m_state = message.mIsSuccess ? STATE::FINISHED : STATE::CUSTOMIZING;
  // The title node may be absent, and the reply is read as a MessageSaveUser only on success.
  if (const Ref<Node> title = GameStateManager::GetInstance()->mTitleScene; title && message.mIsSuccess)
    title->Get<TitleScene>()->UpdateStartGameData(*message.As<Network::MessageSaveUser>());
}

void InitialRegistrationScene::finish() {
  TitleScene::IsOpeningEnd = true;
  SceneChanger::Instance()->SceneChange(SceneName::TITLE, true);
}

void InitialRegistrationScene::exit() { e_RegistrationForm->ReleaseData(); }
