#include "social/club_information.h"

#include "api/user_messages.h"
#include "avatar/render_player.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/not_built.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/top_scene.h"
#include "home/unlock_content_stage_manager.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/layout.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "social/club_info_panels.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/choice_window.h"

REGISTER_COMPONENT(ClubInformation);

namespace {

const std::shared_ptr<UserData>& User() { return GameStateManager::mUserData.mValue(); }

void ShowOk(const std::string& key) {
  DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change(key), BaseDialog::ButtonType::Ok, nullptr);
}

}  // namespace

Ref<ClubInformation> ClubInformation::CreateInstance() {
  if (s_instance) return s_instance;
  const Ref<Node> window = platform::Instantiate(kTemplate);
  if (!window) return nullptr;
  window->name = INSTANCE_NAME;
  s_instance = window->Get<ClubInformation>();
  return s_instance;
}

Ref<ClubInformation> ClubInformation::Instance() { return CreateInstance(); }

void ClubInformation::Close() {
  if (!s_instance) return;
  const Ref<ClubInformation> window = s_instance;
  s_instance = nullptr;
  if (RenderPlayer::IsExistInstance()) RenderPlayer::GetInstance()->ResetTextureBackUp();
  // The home screen's team photo shows the new kit.
  const Ref<TopScene> home = TopScene::Instance();
  if (home && SceneChanger::Instance()->GetNowScene() == SceneName::TOP && window->e_DesignSelectWindow &&
      window->e_DesignSelectWindow->m_IsUniformChange) {
    home->ReloadAdvertise();
  }
  if (window->m_isNgWordLoad && NgWordDataManager::Instance()) NgWordDataManager::Instance()->Reset();
  window->SetActive(false);
  window->node()->Destroy();
}

void ClubInformation::SetActive(bool active) {
  node()->SetActive(active);
  GameStateManager::m_advertiseModeTimerEnable = !active;
}

void ClubInformation::OnEnable() {
  m_state = State::NONE;
  m_setting = Setting::NONE;
  e_ClubInfoWindow->SetActive(true);
  GameStateManager::mIsClubInformation = true;
  BackButtonManager::Instance()->AddList(node());
  if (!NickNameDataManager::IsSetup()) NickNameDataManager::LoadIfEmpty();
  if (!NgWordDataManager::IsSetup()) m_isNgWordLoad = NgWordDataManager::LoadIfEmpty();
}

void ClubInformation::OnDisable() {
  m_state = State::NONE;
  m_setting = Setting::NONE;
  BackButtonManager::Instance()->DeleteList(node());
  GameStateManager::mIsClubInformation = false;
}

void ClubInformation::SetMyClubInfo() {
  m_mode = Mode::MY_CLUB;
  m_state = State::INIT;
  updateClubInfoArea();
  e_ScrollRectClubInfoArea->SetNormalizedY(1);
}

void ClubInformation::SetOtherClubInfo(const std::shared_ptr<OtherUser>& other_user) {
  if (!other_user || (User() && other_user->user_id == User()->user_id)) return SetMyClubInfo();
  m_mode = Mode::OTHER_CLUB;
  m_otherUser = other_user;
  m_state = State::INIT;
  updateClubInfoArea();
  e_ScrollRectClubInfoArea->SetNormalizedY(1);
}

void ClubInformation::OnStep() {
  if (std::exchange(m_clubInfoAreaUpdateRequest, false)) updateClubInfoArea();
  ClubCustomization::OnStep();
  if (m_state == State::NORMAL) StepSettings();
  if (IsIdle()) BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnClickClose(); });
}

void ClubInformation::OnClickClose() {
  if (!IsIdle()) return;
  Sound::PlayCancelSE();
  Close();
}

// What the club is called

bool ClubInformation::RefusesName(const std::string& name) {
  std::string plain = name;
  std::erase_if(plain, [](char c) { return c == '\r' || c == '\n'; });
  if (!NgWordDataManager::IsValid(plain)) {
    ShowOk("MSG_COMMON_NGWORD");
    return true;
  }
  if (!GameCommonManager::IsStringWordCheck(name)) {
    ShowOk("MSG_COMMON_D_NGWORD_02");
    return true;
  }
  return false;
}

void ClubInformation::InputClubNameOnEndEdit(const std::string& typed) {
  const std::string name = GameCommonManager::ConvertClubNameString(typed);
  if (name == m_prevClubName) return e_InputClubName->SetTextSilently(name);
  if (RefusesName(name)) return;
  e_ClubBasicInfoPanel->SetClubName(name);
  e_InputClubName->SetTextSilently(name);
  m_prevClubName = name;
  Network::Send<Network::MessageSaveUser>(Bind(&ClubInformation::callbackMessageSaveUser),
                                          Network::MessageSaveUser::Changes{.clubName = name});
}

void ClubInformation::InputChatNameOnEndEdit(const std::string& typed) {
  const std::string name = GameCommonManager::ConvertChatNameString(typed);
  if (name == m_prevChatName || RefusesName(name)) return;
  m_prevChatName = name;
  Network::Send<Network::MessageSaveUser>(Bind(&ClubInformation::callbackMessageSaveUser),
                                          Network::MessageSaveUser::Changes{.shortClubName = name});
}

bool ClubInformation::callbackMessageSaveUser(Network::Message& message) {
  m_clubInfoAreaUpdateRequest = true;
  if (m_setting == Setting::CLUB_PHRASE_SAVE_WAIT) m_setting = Setting::NONE;
  if (message.mIsSuccess) return true;
  if (message.mStatusCode != Network::StatusCode::USER_ITEM_NOT_FOUND) return false;
  DialogManager::GetInstance()->CallAppliDialogBase(
      Utility::StringFormat(TextDataManager::Change("MSG_ERROR_11"), static_cast<int>(message.mStatusCode)),
      BaseDialog::ButtonType::Ok, nullptr);
  return true;
}

// Greeting and title

void ClubInformation::OnClickClubPhrase() {
  if (!IsIdle() || m_mode != Mode::MY_CLUB) return;
  Sound::PlayDecideSE();
  GameStateManager::GetInstance()->SetLoadingCircle(true, true);
  m_loadingWaitFrame = DEFAULT_LOADING_WAIT_FRAME;
  m_setting = Setting::CLUB_PHRASE_SETTING_WINDOW_OPEN;
}

void ClubInformation::OnClickNickname() {
  if (!IsIdle() || m_mode != Mode::MY_CLUB) return;
  Sound::PlayDecideSE();
  m_setting = Setting::GET_USER_NICKNAME_WAIT;
  Network::Send<Network::MessageGetUserNicknames>(Bind(&ClubInformation::callbackMessageGetUserNicknames));
}

bool ClubInformation::callbackMessageGetUserNicknames(Network::Message& message) {
  m_nicknameSelectList.clear();
  if (!message.mIsSuccess) {
    m_setting = Setting::NONE;
    return false;
  }
  for (const auto& owned : message.As<Network::MessageGetUserNicknames>()->mNicknames) {
    if (const auto title = owned ? NickNameDataManager::Get(owned->id) : nullptr) m_nicknameSelectList.push_back(title);
  }
  m_setting = Setting::NICKNAME_SETTING_WINDOW_OPEN;
  return true;
}

bool ClubInformation::callbackMessageSaveUserNicknames(Network::Message& message) {
  m_clubInfoAreaUpdateRequest = true;
  m_setting = Setting::NONE;
  return message.mIsSuccess;
}

void ClubInformation::StepSettings() {
  switch (m_setting) {
    case Setting::CLUB_PHRASE_SETTING_WINDOW_OPEN:
      if (m_loadingWaitFrame-- >= 1) return;
      m_clubPhraseSelectList = ClubPhraseDataManager::AllData();
      GameStateManager::GetInstance()->SetLoadingCircle(false, true);
      m_choiceWindow->OpenWindow();
      m_choiceWindow->SetTitle(ChoiceWindow::TitleType::CLUB_PHRASE);
      m_choiceWindow->SetSubTitle(TextDataManager::Change("MSG_SALUTATIONSELECT_T_SUBTITLE"));
      for (const auto& phrase : m_clubPhraseSelectList) m_choiceWindow->Add(phrase->phrase);
      m_setting = Setting::CLUB_PHRASE_SETTING_WINDOW_WAIT;
      return;
    case Setting::CLUB_PHRASE_SETTING_WINDOW_WAIT: {
      if (!m_choiceWindow->IsEnd()) return;
      m_setting = Setting::NONE;
      const int chosen = m_choiceWindow->GetSelectedIndex();
      if (m_choiceWindow->IsCancel() || chosen < 0 || chosen >= std::ssize(m_clubPhraseSelectList)) return;
      m_setting = Setting::CLUB_PHRASE_SAVE_WAIT;
      Network::Send<Network::MessageSaveUser>(
          Bind(&ClubInformation::callbackMessageSaveUser),
          Network::MessageSaveUser::Changes{.clubPhraseId = m_clubPhraseSelectList[chosen]->id});
      return;
    }
    case Setting::NICKNAME_SETTING_WINDOW_OPEN:
      m_choiceWindow->OpenWindow();
      m_choiceWindow->SetTitle(ChoiceWindow::TitleType::CLUB_NICKNAME);
      m_choiceWindow->SetSubTitle(TextDataManager::Change("MSG_TITLESELECT_T_SUBTITLE"));
      for (const auto& title : m_nicknameSelectList) m_choiceWindow->Add(title->text);
      m_setting = Setting::NICKNAME_SETTING_WINDOW_WAIT;
      return;
    case Setting::NICKNAME_SETTING_WINDOW_WAIT: {
      if (!m_choiceWindow->IsEnd()) return;
      m_setting = Setting::NONE;
      const int chosen = m_choiceWindow->GetSelectedIndex();
      if (m_choiceWindow->IsCancel() || chosen < 0 || chosen >= std::ssize(m_nicknameSelectList)) return;
      m_setting = Setting::NICKNAME_SAVE_WAIT;
      Network::Send<Network::MessageSaveUserNicknames>(Bind(&ClubInformation::callbackMessageSaveUserNicknames),
                                                       m_nicknameSelectList[chosen]->id);
      return;
    }
    default:
      return;
  }
}

// Other buttons

void ClubInformation::OnClickHelper() {
  if (!IsIdle() || m_mode != Mode::MY_CLUB) return;
  if (KeloUtility::IsLockedCup()) {
    const auto condition =
        UnlockContentStageManager::GetUnlockConditionText(UnlockContentStageManager::UnlockStage::FINAL);
    if (condition) DialogManager::GetInstance()->CallAppliDialogBase(*condition, BaseDialog::ButtonType::Ok, nullptr);
    return;
  }
  Sound::PlayDecideSE();
  NotBuilt("helper footballers", kShowNotice);
}

void ClubInformation::OnClickFormation() {
  if (!IsIdle()) return;
  Sound::PlayDecideSE();
  NotBuilt("starting members from the club information", kShowNotice);
}

void ClubInformation::OnClickBattleDetail() {
  if (!IsIdle()) return;
  Sound::PlayDecideSE();
  NotBuilt("raid record", kShowNotice);
}

void ClubInformation::OnClickOtherClubAction() {
  if (!IsIdle()) return;
  Sound::PlayDecideSE();
  NotBuilt("friends, chat, presents and trades", kShowNotice);
}

// Drawing

void ClubInformation::updateClubInfoArea() {
  const auto& user = User();
  const bool mine = m_mode == Mode::MY_CLUB;
  e_OwnClubSettings->SetActive(mine && user);
  e_OtherClubActions->SetActive(!mine);
  e_ClubMyInfoPanel->node()->SetActive(mine && user);
  if (mine && user) {
    ClubCustomization::updateClubInfoArea();
    ShowMyInfo(*user);
  }
  ShowBasicInfo();
}

void ClubInformation::ShowBasicInfo() {
  const bool mine = m_mode == Mode::MY_CLUB;
  const auto& user = User();
  ClubBasicInfoPanel& panel = *e_ClubBasicInfoPanel;
  panel.node()->SetActive(!mine || user);
  if (mine && !user) return;
  const OtherUser other = mine ? OtherUser{} : *m_otherUser;
  const int level_id = mine ? user->level : other.level;
  const auto level = ClubLevelDataManager::Get(level_id);
  panel.SetEmblemButtonEnabled(mine);
  panel.SetVisibleTitleButton(mine);
  panel.SetVisibleGreetingButton(mine);
  if (mine) {
    panel.SetClubName(user->club_name);
    panel.SetEmblem(user->emblem_item_id.value_or(0));
    panel.SetChatName(user->short_club_name);
    panel.SetClubLevel(user->level, user->level_supporter_cnt, level ? level->supporter_cnt : 0);
    panel.SetNationality(user->nationality_id.value_or(0));
    panel.SetHometown(user->hometown_id);
    panel.SetDivision(user->division_id);
    panel.SetTotalLogin(user->total_login_day);
    panel.SetFriendNum(user->friend_count, level ? level->friend_cnt_max : 0);
    panel.SetGuildName(user->guild_name, user->guild_id);
    panel.SetNickname(user->nickname_id.value_or(0));
    panel.SetGreeting(user->club_phrase_id.value_or(0));
    m_prevClubName = user->club_name;
    m_prevChatName = user->short_club_name;
    e_InputClubName->SetTextSilently(user->club_name);
    e_InputChatName->SetTextSilently(user->short_club_name);
    return;
  }
  panel.SetClubName(other.club_name);
  panel.SetEmblem(other.emblem_item_id);
  panel.SetChatName(other.short_club_name);
  panel.SetClubLevel(other.level, other.level_supporter_cnt, level ? level->supporter_cnt : 0);
  panel.SetNationality(other.nationality_id);
  panel.SetHometown(other.hometown_id);
  panel.SetTotalLogin(other.total_login_day);
  panel.SetNickname(other.nickname_id);
  panel.SetGreeting(other.club_phrase_id);
}

void ClubInformation::ShowMyInfo(const UserData& user) {
  ClubMyInfoPanel& panel = *e_ClubMyInfoPanel;
  panel.SetInvitationId(user.invitation_id);
  panel.SetTotalMoney(user.toll_money, user.free_money);
  panel.SetGamePoint(user.game_point);
  panel.SetMedal(user.medal);
  panel.SetRaidLog(user.total_raid_win, user.total_raid_lose, user.total_raid_draw);
}
