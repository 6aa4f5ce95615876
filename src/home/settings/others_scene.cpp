/*
 * Shows the saved settings as toggles and turns a tap into a stored value and its effect.
 * OnButtonClickOption passes a toggle's number on to the right setter, and values are stored
 * through Change, which saves only a real difference, so a repeated choice has no sound or effect.
 * Resolution and language ask in a dialog first; the language is also sent to the server and
 * stored only when that succeeds. A resolution choice that is not carried out leaves
 * m_isCancelResolution set, and OnStep puts the toggle back.
 */
#include "home/settings/others_scene.h"

#include <algorithm>
#include <utility>

#include "api/user_messages.h"
#include "avatar/club_info_design_select_window.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "home/menu_common.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "services/vexmo_manager.h"
#include "shop/item_messages.h"
#include "title/sns_lamp.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/select_window_dialog.h"

REGISTER_COMPONENT(OthersScene);

namespace {

using Resolution = CommonParam::RESOLUTION;

constexpr int kFastRate = 60;
constexpr int kSlowRate = 30;
// The saved flag is a number, not a bool; anything but 1 is shown as off.
constexpr int kNotificationsOn = 1;
constexpr int kNotificationsOff = 2;

bool IsYes(int result) { return result == static_cast<int>(BaseDialog::Result::Yes); }

// Saves at once. False when the setting has that value already.
template <class T>
bool Change(T SaveData::* setting, T value) {
  // exchange writes the new value and hands back the old one, so an equal pair means there is
  // nothing to save. T comes from both arguments: a value of another type than the field does not
  // compile.
  if (std::exchange((*SaveDataManager::Data()).*setting, value) == value) return false;
  SaveDataManager::Save();
  return true;
}

void SaveLanguage(int language_id) {
  // Holds the id alone and nothing of the page, so the reply does not need the page to be there
  // still.
  const auto on_reply = [language_id](Network::Message& reply) {
    if (!reply.mIsSuccess) return false;
    const auto save = SaveDataManager::Data();
    save->m_ChangeLanguage = true;
    save->m_LanguageID(DataBase::Language{language_id});
    save->m_OldLanguageID(DataBase::Language{language_id});
    // Saved before ChangeRegion, so that what it sets off finds the new language on record.
    SaveDataManager::Save();
    GameStateManager::ChangeRegion();
    return true;
  };
  Network::Send<Network::MessageSaveUser>(on_reply, Network::MessageSaveUser::Changes{.language_id = language_id});
}

}  // namespace

void OthersScene::OnWake() { RegisterScene(SceneName::OTHERS); }

void OthersScene::OnStart() { e_SNSLamp->SNSLampCheckStart(); }

void OthersScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
}

void OthersScene::SetActive(bool active) {
  SceneBaseInMenuCommon::SetActive(active);
  if (!active) return;
  if (e_SecretarySelect) e_SecretarySelect->node()->SetActive(false);
  e_SNSElement->SetActive(!GameStateManager::DISABLE_OTHERS_FLG);
  e_DivElement->SetActive(!GameStateManager::DISABLE_DIVISION_FLG);
  e_ScrollRect->SetNormalizedY(1);
  LabelTimeLists();
  // Closing also reloads the saved times and their two labels on the page, so it is called even
  // though the window need not be open.
  CloseTimeDialog();
  ShowSavedChoices();
}

void OthersScene::OnStep() {
  // While this holds, the rest of the step waits: no back key is handled here, and a refused
  // resolution stays marked until a later step.
  if (e_SNSLamp->SnsLampCheckEndGet()) return;
  // The flag is cleared as it is read, so one refusal restores the toggle once.
  if (std::exchange(m_isCancelResolution, false)) ShowResolution();
  const Ref<BackButtonManager> back_key = BackButtonManager::Instance();
  back_key->BackButtonProc(node());
  back_key->BackButtonProc(e_TimeSetting, [this] { OnClickClose(); });
  if (e_SecretarySelect) back_key->BackButtonProc(e_SecretarySelect->node(), [this] { OnClickCloseSecretaryWindow(); });
}

void OthersScene::ShowSavedChoices() {
  const auto save = SaveDataManager::Data();
  // One toggle of each pair is switched on and its partner is not touched here. A frame rate other
  // than 60 shows as FPS_30.
  for (const toggleType chosen : {save->m_EnableBgm ? BGM_ON : BGM_OFF, save->m_SeEnable ? SE_ON : SE_OFF,
                                  save->m_FrameRate == kFastRate ? FPS_60 : FPS_30,
                                  save->m_LocalNotificationFlag == kNotificationsOn ? COM_ANDROID_ON : COM_ANDROID_OFF,
                                  save->m_IsCampaignSecretary ? SECRETARY_ON : SECRETARY_OFF}) {
    e_Toggle.at(chosen)->SetOnSilently(true);
  }
  ShowResolution();
}

void OthersScene::ShowResolution() {
  // Any saved value but NORMAL_SPEC shows as high.
  const bool is_normal = SaveDataManager::Data()->m_Resolution == Resolution::NORMAL_SPEC;
  e_Toggle.at(is_normal ? RESOLUTION_N : RESOLUTION_H)->SetOnSilently(true);
}

void OthersScene::OnButtonClickOption(int type) {
  // A toggle that is off is ignored. When the music is switched off, a call with BGM_ON ends here
  // and the one with BGM_OFF saves false.
  if (!e_Toggle.at(type)->is_on()) return;
  // NOTIFICATION_START and NOTIFICATION_END have no case: they belong to the time window and
  // OnClickTimeToggle.
  switch (type) {
    case BGM_ON:
    case BGM_OFF:
      return SetMusic(type == BGM_ON);
    case SE_ON:
    case SE_OFF:
      return SetEffects(type == SE_ON);
    case FPS_60:
    case FPS_30:
      return SetFrameRate(type == FPS_60 ? kFastRate : kSlowRate);
    case RESOLUTION_H:
    case RESOLUTION_N:
      return AskForResolution(type == RESOLUTION_H ? Resolution::HIGH_SPEC : Resolution::NORMAL_SPEC);
    case COM_ANDROID_ON:
    case COM_ANDROID_OFF:
      return SetNotifications(type == COM_ANDROID_ON);
    case SECRETARY_ON:
    case SECRETARY_OFF:
      return SetCampaignSecretary(type == SECRETARY_ON);
  }
}

void OthersScene::SetMusic(bool on) {
  if (!Change(&SaveData::m_EnableBgm, on)) return;
  Sound::PlayDecideSE();
  Sound::mEnableBgm(on);
  if (on && GameStateManager::IsInGame()) Sound::Play(GameStateManager::DEFAULT_BGM_PLAY, true);
}

void OthersScene::SetEffects(bool on) {
  if (!Change(&SaveData::m_SeEnable, on)) return;
  // Set before the sound, so that switching on can be heard; switching off plays nothing, unlike
  // the other settings.
  Sound::mEnableSe(on);
  if (on) Sound::PlayDecideSE();
}

// It takes effect at the next scene change.
void OthersScene::SetFrameRate(int rate) {
  if (Change(&SaveData::m_FrameRate, rate)) Sound::PlayDecideSE();
}

void OthersScene::SetCampaignSecretary(bool on) {
  if (Change(&SaveData::m_IsCampaignSecretary, on)) Sound::PlayDecideSE();
}

void OthersScene::SetNotifications(bool on) {
  if (!Change(&SaveData::m_LocalNotificationFlag, on ? kNotificationsOn : kNotificationsOff)) return;
  Sound::PlayDecideSE();
  const auto& user = GameStateManager::mUserData.mValue();
  on ? GameStateManager::LocalNotificationRegist(user) : GameStateManager::LocalNotificationCancel(user);
}

void OthersScene::AskForResolution(Resolution resolution) {
  if (resolution == SaveDataManager::Data()->m_Resolution) return;
  Sound::PlayDecideSE();
  // With another dialog open the question is not asked, so the choice counts as refused and the
  // next OnStep restores the toggle.
  m_isCancelResolution = DialogManager::GetInstance()->IsExistDialogAll();
  if (m_isCancelResolution) return;
  const auto on_answer = Bind([this, resolution](Ref<Dialog>, int result) {
    // With NORMAL_SPEC saved, a tap on RESOLUTION_H moves the toggle at once; any answer but Yes
    // sets the flag, and ShowResolution puts RESOLUTION_N back on.
    m_isCancelResolution = !IsYes(result);
    if (m_isCancelResolution) return;
    Change(&SaveData::m_Resolution, resolution);
    GameStateManager::GotoTitle(true);
  });
  DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change("MSG_ASSET_D_DLCHECK_TOTITLE"),
                                                    BaseDialog::ButtonType::YesNoClose, on_answer);
}

void OthersScene::OnButtonClickLanguage() {
  Sound::PlayDecideSE();
  LanguageDataManager::LoadIfEmpty();
  auto languages = LanguageDataManager::MakeList();
  // Languages with an equal seq keep the order of the list.
  std::ranges::stable_sort(languages, {}, [](const auto& language) { return language->seq; });
  std::vector<SelectWindowDialog::DataParam> rows;
  // A row number, not a language id; it stays 0 when the saved language is not in the list.
  int chosen = 0;
  for (const auto& language : languages) {
    if (DataBase::Language{language->id} == SaveDataManager::Data()->m_LanguageID())
      chosen = static_cast<int>(rows.size());
    // The code "en" gives MSG_LANGUAGE_T_SELECT_AFTER_EN.
    const std::string key = "MSG_LANGUAGE_T_SELECT_AFTER_" + platform::ToUpper(language->language_code);
    rows.push_back({language->id, language->name, TextDataManager::Change(key), language->language_code});
  }
  const auto on_answer = Bind([this](Ref<Dialog> dialog, int result) {
    // The toggle id is used as a language id, which is the first value of each row.
    if (result == static_cast<int>(SelectWindowDialog::Result::Ok))
      AskForLanguage(dialog->Get<SelectWindowDialog>()->GetToggleId());
  });
  DialogManager::GetInstance()->CallSelectDialog(rows, chosen, SelectWindowDialog::TitleType::Language,
                                                 SelectWindowDialog::ButtonType::OkClose, on_answer);
}

void OthersScene::AskForLanguage(int language_id) {
  if (DataBase::Language{language_id} == SaveDataManager::Data()->m_LanguageID()) return;
  Sound::PlayDecideSE();
  if (DialogManager::GetInstance()->IsExistDialogAll()) return;
  // A refusal needs no undoing, as nothing has been stored yet and the page has no toggle for the
  // language.
  DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change("MSG_ERC_D_CHECK01"),
                                                    BaseDialog::ButtonType::YesNoClose,
                                                    [language_id](Ref<Dialog>, int result) {
                                                      if (IsYes(result)) SaveLanguage(language_id);
                                                    });
}

void OthersScene::OnButtonClickDivision() {
  constexpr int kChanged = 1;
  DialogManager::GetInstance()->CallDivisionDialog([](Ref<Dialog>, int result) {
    // Nothing is stored here: only the result 1 leads on to the title, and not while another
    // dialog is open.
    if (result == kChanged && !DialogManager::GetInstance()->IsExistDialogAll()) GameStateManager::GotoTitle();
  });
}

// Registering for pushes puts the reminders back to their default, and the page says so.
void OthersScene::OnButtonClickNotification() {
  Sound::PlayDecideSE();
  VexmoManager::RegisterPUSH(Bind([this] {
    const auto flag = GameConstantDataManager::GetConstantData("LOCAL_NOTIFICATION_DEFAULT_FLAG");
    // Without the constant or the save data the setting stays as it is, and the toggle is moved
    // only if the value did change.
    if (!flag || !SaveDataManager::Data() || !Change(&SaveData::m_LocalNotificationFlag, flag->intValue)) return;
    e_Toggle.at(flag->intValue == kNotificationsOn ? COM_ANDROID_ON : COM_ANDROID_OFF)->SetOnSilently(true);
  }));
  platform::Device::OpenUrl("package:" + platform::Settings::Get("app_url_scheme_1"));
}

void OthersScene::OnButtonClickSecretarySelect() {
  Sound::PlayDecideSE();
  const auto on_reply = Bind([this](Network::Message& reply) {
    // The select window is optional: without it a good reply is accepted and nothing opens.
    if (!reply.mIsSuccess || !e_SecretarySelect) return reply.mIsSuccess;
    e_SecretarySelect->Init(ClubInfoDesignSelectWindow::Mode::SECRETARY,
                            reply.As<Network::MessageGetUserItemStacks>()->mItems);
    e_SecretarySelect->SetActive(true);
    e_BgBlack->SetActive(true);
    BackButtonManager::Instance()->AddList(e_SecretarySelect->node());
    return true;
  });
  Network::Send<Network::MessageGetUserItemStacks>(on_reply, static_cast<int>(ItemCategoryId::ASSISTANT));
}

void OthersScene::OnClickCloseSecretaryWindow() {
  Sound::PlayCancelSE();
  // e_SecretarySelect must exist; OnStep offers this method to the back key only when it does.
  // e_BgBlack is shared with the time window.
  e_SecretarySelect->SetActive(false);
  e_BgBlack->SetActive(false);
  BackButtonManager::Instance()->DeleteList(e_SecretarySelect->node());
}
