// The instance, and the start and end of a session.
#include "core/game_state_manager.h"

#include <stdexcept>
#include <utility>

#include "api/account_messages.h"
#include "api/login_bonus_records.h"
#include "api/network_manager.h"
#include "avatar/stadium_manager.h"
#include "core/cup_info_all.h"
#include "core/game_hooks.h"
#include "core/native_utility.h"
#include "core/save_data_manager.h"
#include "core/scene_base.h"
#include "core/scene_changer.h"
#include "core/singleton.h"
#include "core/start_game_info.h"
#include "core/tutorial_data.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/async_asset_bundle_download.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "match/engine/the_game.h"
#include "model/owned_footballer_data.h"
#include "model/team_manager.h"
#include "platform/base/log.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "services/local_notification_manager.h"
#include "services/push_notification.h"
#include "ui/dialog_manager.h"

// Holds the one session of the game and takes it from the log-in reply to the way back to the
// title. StartGame with data fills the shared slots; StartGame without arguments reads the user
// from them, so it must come second, and it picks the first screen and sets m_execute, without
// which OnStep does nothing. ExitGame clears that flag and the slots. GotoTitle and ChangeRegion
// go through it before they reset a title scene that is still there, or leave flags on the
// instance when there is none. Features outside take part through GameHooks.
REGISTER_COMPONENT(GameStateManager);

CUP_STEP GameStateManager::mCupGrade = CUP_STEP::IN_COUNTRY;
// The pointer is const, so its holders share one object throughout; only the contents can change.
const std::shared_ptr<CupInfoAll> GameStateManager::mCurrentCupData = std::make_shared<CupInfoAll>();

namespace {

using TutorialFlag = TutorialData::Define::EventFlag;

// Steps are compared as numbers, so a later step counts as having reached the earlier ones. Throws
// while no user is held.
bool HasReached(TutorialFlag step) { return GameStateManager::TutorialStatus() >= TutorialData::ToID(step); }

SaveData& Saved() {
  if (!SaveDataManager::Data()) throw std::runtime_error("the save record is not loaded");
  return *SaveDataManager::Data();
}

// HasReached reads the user from mUserData and not from the argument, so the slot must be filled
// before this is called.
void TakeTutorialProgress(const UserData& user) {
  TutorialsDataManager::LoadIfEmpty();
  Saved().m_TutorialEventData->ReceiveUserSaveData(user.v260_tutorial_status);
  Saved().m_TutorialEventData->ReceiveFirstFlagData(user.game_status);
  if (HasReached(TutorialFlag::V260_TUTORIAL_STATUS_COMPLETE)) TutorialsDataManager::Instance()->Reset();
}

// The title needs these before the next log-in.
void RememberWhereTheClubIs(const UserData& user) {
  SaveData& saved = Saved();
  const auto language = static_cast<DataBase::Language>(user.language_id);
  // Log-in runs this each time, so the record is written only when something differs. A
  // nationality missing from the reply counts as unchanged in this comparison.
  if (saved.m_LanguageID() == language && saved.nationality_id == user.nationality_id.value_or(saved.nationality_id) &&
      saved.m_HometownId == user.hometown_id && saved.region_id == user.region_id &&
      saved.division_id == user.division_id) {
    return;
  }
  saved.m_LanguageID(language);
  saved.nationality_id = user.nationality_id.value_or(0);
  saved.m_HometownId = user.hometown_id;
  saved.region_id = user.region_id;
  saved.division_id = user.division_id;
  SaveDataManager::Save();
}

// True on the first play of a day, on which the cup notice is shown again.
bool BeginLoginDay(const std::shared_ptr<LoginBonusAll>& bonus) {
  // A missing bonus counts as a day already begun, and the saved flag stays as it is.
  if (!bonus || !bonus->IsTodayFirstPlay()) return false;
  Saved().m_LoginCupNotice = false;
  SaveDataManager::Save();
  return true;
}

void CloseSessionWindows() {
  GameHooks::OnCloseSessionWindows::Run();
  DialogManager::GetInstance()->DestroyAppliDialog();
  GameHooks::OnEndTutorialGuide::Run();
}

// Starts the way back, and gives the title scene if the one that exists now will be the one shown.
Ref<Node> HeadForTitle() {
  // Without force this does nothing when no session is running, so heading for the title twice
  // does not end the session twice.
  GameStateManager::ExitGame(false);
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  // Asked before ReturnToTitle, since that call could alter the answer.
  const bool was_changing = changer->IsSceneChanging();
  // A switch that is cut short may still unload the title.
  if (changer->ReturnToTitle() && was_changing) return nullptr;
  // This can be empty as well; callers treat that like the null above.
  return GameStateManager::GetInstance()->mTitleScene;
}

}  // namespace

GameStateManager::GameStateManager() = default;

GameStateManager::~GameStateManager() = default;

Ref<GameStateManager> GameStateManager::GetInstance() {
  // Relies on Instantiate running OnWake before it returns, as OnWake is what sets m_instance.
  if (!m_instance) platform::Instantiate("Common/Game/GameStateManager");
  return m_instance;
}

void GameStateManager::OnWake() {
  // A second copy removes its own node and leaves the first in charge.
  if (m_instance) return node()->Destroy();
  // Must be set before ExitGame below, which calls GetInstance and would otherwise instantiate
  // another manager.
  m_instance = this;
  CommonObject::Attach(node());
  for (BodyAtlas* atlas :
       {&m_fieldBodyTextures, &m_keeperBodyTextures, &m_guildFieldBodyTextures, &m_guildKeeperBodyTextures}) {
    atlas->resize(BODY_ATLAS_TEXELS * BODY_ATLAS_TEXELS);
  }
  SetLoadingCircleActive(false);
  // Forced, so that the slots are emptied whether or not m_execute is set.
  ExitGame(true);
}

void GameStateManager::OnStep() {
  if (!m_execute) return;
  m_nowTime = m_updateDataTimer.GetElapsed();
  // The flag is up only during a step in which the clock's reading has changed. StartSessionClock
  // raises it beforehand, so the first step of a session counts as one too.
  if (!m_secUpdateFlag && m_nowTime != m_lastSecCheckTime) {
    m_secUpdateFlag = true;
    m_lastSecCheckTime = m_nowTime;
  }
  platform::Guard("regenerating match points", UpdateHealCost);
  if (m_secUpdateFlag) platform::Guard("watching the login day", WatchLoginDay);
  // The screen hears the clock on every step of a session, not only when the reading has changed.
  if (SceneChanger::IsInstance()) {
    if (const Ref<SceneBase> screen = SceneChanger::Instance()->ShownController())
      platform::Guard("telling the screen of the clock", [&] { screen->HearClock(); });
  }
  // A squad left here waits until a session is running, because of the return at the top.
  if (!m_squadToTake.empty()) platform::Guard("taking the squad", [] { TakeSquad(std::move(m_squadToTake)); });
  // Lowered last, so that everything called during the step can still see it.
  m_secUpdateFlag = false;
}

void GameStateManager::OnPause(bool paused) {
  // Notifications are registered as the app goes away and cancelled as it comes back. With no user
  // both calls do nothing, though the badge is still reset on return.
  if (paused) return LocalNotificationRegist(mUserData.mValue());
  LocalNotificationCancel(mUserData.mValue());
  PushNotification::ResetPushBadge();
}

void GameStateManager::OnQuit() { node()->Destroy(); }

// The reference points into the slot, so it must not be kept past ClearSlots.
const UserData& GameStateManager::HeldUser() {
  if (!mUserData.mValue()) throw std::runtime_error("the session has no user");
  return *mUserData.mValue();
}

int GameStateManager::TutorialStatus() { return HeldUser().v260_tutorial_status; }

void GameStateManager::StartGame(const std::shared_ptr<StartGameInfo>& start_data) {
  if (!start_data) return;
  StartGame(start_data->mUserData, start_data->mTeamDataList, start_data->mOwnedFootballers, start_data->mFormations,
            start_data->mLoginBonusAll, start_data->mUserBadges, start_data->mAdStatuses, start_data->mEntryCups);
}

void GameStateManager::StartGame(std::shared_ptr<UserData> user_data, TeamDataList team_data_list,
                                 OwnedFootballerMap own_footballer, std::vector<int> formation_list,
                                 std::shared_ptr<LoginBonusAll> login_bonus_all, std::shared_ptr<UserBadges> user_badge,
                                 AdStatusList ad_statuses, const EntryCupList& entry_cups) {
  if (!user_data) return;
  GetInstance();
  // While a session runs, a new start is ignored until the title's opening has ended.
  if (m_execute && !GameHooks::IsTitleOpeningEnd::Ask()) return;

  mGameMode = GameMode::None;
  mUserId = user_data->user_id;
  // When a feature already holds a bonus for its screen, the new one does not replace
  // m_bonusDataAll.
  if (!GameHooks::HeldLoginBonus::Ask()) m_bonusDataAll = login_bonus_all;
  mUserBadge = std::move(user_badge);
  mAdStatuses = std::move(ad_statuses);
  SetEntryCupData(entry_cups);
  StartSessionClock();
  // The callbacks are put in place before the slots are filled further down, so that they are
  // there when the data arrives.
  mUserData.mOnSetup = {UserDataSetup};
  mOwnedFootballerData.mOnSetup = {OwnedFootballerDataSetup};
  StartGameEtc();
  // exchange sets the mark and returns its old value, so the record is saved only the first time.
  if (!std::exchange(Saved().m_MakeUserData, true)) SaveDataManager::Save();

  // The log-in reply is mapped before the tables that the footballers refer to have arrived.
  for (const auto& [id, footballer] : own_footballer) footballer->AfterSetup();
  // The user goes in first, as TakeTutorialProgress needs it in the slot, and the teams before the
  // footballers, whose callback calls UpdateTeamData. The user's pointer is copied, not moved,
  // because it is used again below.
  mUserData.InitialData(user_data);
  mTeamData.InitialData(std::move(team_data_list));
  mOwnedFootballerData.UpdateData(std::move(own_footballer));
  mFomationData.UpdateData(std::move(formation_list));

  SetRegionGroup(user_data->region_id);
  TakeTutorialProgress(*user_data);
  // Until sign-up is reached, the saved language and places are left alone.
  if (HasReached(TutorialFlag::V260_TUTORIAL_STATUS_SIGN_UP)) RememberWhereTheClubIs(*user_data);
  // The answer is dropped here; only HoldLoginBonus turns it into mUnreceivedLoginBonus.
  BeginLoginDay(login_bonus_all);
  LocalNotificationInitialize(user_data);
  m_instance->UpdateUserUniform();
}

void GameStateManager::StartSessionClock() {
  m_secUpdateFlag = true;
  m_updateDataTimer.Start();
  m_lastSecCheckTime = m_nowTime = m_updateDataTimer.GetElapsed();
  m_loginDay = DateTime();
}

void GameStateManager::StartGame() { StartGameGetCallbackNextFinish(); }

void GameStateManager::StartGameGetCallbackNextFinish() {
  AssetBundleLoader::UnLoadCurrentAssetBundle();
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  // Both steps are needed: a player who signed up but has not customised the club is sent back to
  // registration.
  const bool must_register = !HasReached(TutorialFlag::V260_TUTORIAL_STATUS_SIGN_UP) ||
                             !HasReached(TutorialFlag::V260_TUTORIAL_STATUS_CLUB_CUSTOMIZED);
  // Stores the new state and yields the one from the previous start. The start that follows a
  // finished registration thus sees true, and goes to the home screen without the log-in bonus.
  const bool has_just_registered = std::exchange(m_isInitialLogin, must_register);
  if (must_register) {
    Sound::Play(Sound::BGM::ID_004, true);
    changer->SceneChange(SceneName::INITIAL_REGISTRATION, true);
    AsyncAssetBundleDownload::GetInstance()->DLStart(AsyncAssetBundleDownload::TUTORIAL_DOWNLOAD_PROGRESS::COMPLETE,
                                                     {});
  } else if (!HasReached(TutorialFlag::V260_TUTORIAL_STATUS_PLAY_GACHA)) {
    changer->SceneChange(SceneName::SCOUT, true);
  } else if (has_just_registered || !GameHooks::HasLoginBonusContents::Ask()) {
    Sound::Play(DEFAULT_BGM_PLAY, true);
    changer->SceneChange(SceneName::TOP, true);
  } else {
    Sound::Play(DEFAULT_BGM_PLAY, true);
    // The bonus is handed over before the scene is asked for, and before m_bonusDataAll is dropped
    // below.
    GameHooks::OnShowLoginBonus::Run(m_bonusDataAll, *m_entryCups);
    changer->SceneChange(SceneName::LOGIN_BONUS, true);
  }
  m_bonusDataAll = nullptr;
  // Set last, so that a first start keeps OnStep idle until a screen has been chosen.
  m_execute = true;
}

void GameStateManager::StartGameEtc() {
  mUnreceivedLoginBonus = false;
  mIsStartGame = false;
}

// Fills the same four slots in the same order as StartGame, but sets no callbacks and starts no
// clock; those already in force stay.
void GameStateManager::InitializeUserDataOnSignUp(const Network::MessageSignUp& msg) {
  mUserData.InitialData(msg.mUserData);
  mTeamData.InitialData(msg.mUserTeams);
  mOwnedFootballerData.UpdateData(msg.mUserFootballers);
  mFomationData.UpdateData(msg.mUserFormations);
}

void GameStateManager::OwnedFootballerDataSetup(const OwnedFootballerMap& footballers) {
  if (!footballers.empty()) UpdateTeamData();
}

void GameStateManager::SetRegionGroup(int region_id) {
  // Emptied first, as an earlier start may have been for another region. A region can belong to
  // several groups, and one without rows leaves the list empty.
  mUserRegionGroup.clear();
  for (const auto& row : RegionGroupDataManager::GetFromRegionId(region_id))
    mUserRegionGroup.push_back(row->region_group);
}

void GameStateManager::HoldLoginBonus(const std::shared_ptr<LoginBonusAll>& login_bonus_all) {
  // The hook runs for every reply, even one without a bonus; the flag below is raised only on the
  // first play of a day.
  GameHooks::OnHoldLoginBonus::Run(login_bonus_all);
  if (BeginLoginDay(login_bonus_all)) mUnreceivedLoginBonus = true;
}

void GameStateManager::GotoTitle(bool isDelete, bool isMaintenance) {
  const Ref<Node> title = HeadForTitle();
  // m_instance needs no test here, because HeadForTitle has already gone through GetInstance.
  m_instance->m_IsCashDelete = isDelete;
  GameHooks::OnGotoTitle::Run();
  if (title) {
    using GameHooks::TitleReset;
    GameHooks::ResetTitleScene::Run(title, isMaintenance ? TitleReset::AfterNews : TitleReset::Title, isDelete);
  } else {
    // With no title scene to reset, the request is left in flags on the instance.
    m_instance->mIsMaintenance = isMaintenance;
    m_instance->mIsBackToTitle = true;
  }
}

void GameStateManager::ChangeRegion() {
  if (const Ref<Node> title = HeadForTitle()) {
    GameHooks::ResetTitleScene::Run(title, GameHooks::TitleReset::ChangeLanguage, true);
  } else {
    m_instance->mIsChangeRegion = true;
  }
}

void GameStateManager::ClearSlots() {
  // The callbacks go before the data, so that emptying the slots cannot call into a session that
  // is ending.
  mUserData.ResetOnSetup();
  mOwnedFootballerData.ResetOnSetup();
  mUserData.ClearData();
  mTeamData.ClearData();
  mOwnedFootballerData.ClearData();
  mFomationData.ClearData();
  mItemStack.ClearData();
}

void GameStateManager::ExitGame(bool force) {
  GetInstance();
  if (!m_execute && !force) return;
  // Cleared before the hooks run, so that an unforced ExitGame called from one of them returns at
  // the test above.
  m_execute = false;
  m_updateDataTimer.Stop();
  ClearSlots();
  Sound::StopBgm();
  CloseSessionWindows();
  NetworkManager::GetInstance()->EndSession();
  mUserId = 0;
  mCompulsoryNotice.clear();
  // A cup's deck screen left for the title, as by a maintenance, is not opened for the entry again by the next match.
  mIsDeckSignUp = false;
}

// Goes further than ExitGame, down to match types, badges, shop choices and entry cups, yet runs
// no hook, ends no network session and does not create the instance.
void GameStateManager::ForgetSession() {
  ClearSlots();
  mUserId = 0;
  mUserRegionGroup.clear();
  mUpdateLocation.clear();
  mNewClientVersion = mLowestClientVersion = 0;
  mIsServerBasedTime = mUnreceivedLoginBonus = mIsDeckSignUp = mIsStartGame = false;
  mCompulsoryNotice.clear();
  mGameMode = GameMode::None;
  mIsCareerMatchType = CareerMatchType::Official;
  mIsFriendlyMatchType = FriendlyMatchType::Friend;
  mArenaMatchType = ArenaMatchType::None;
  mCupGrade = CUP_STEP::IN_COUNTRY;
  mIsReMatch = mIsClubInformation = mFormationEditIs2ndHalf = false;
  mDailyTrainingGameId = mDailyTrainingTotalPoint = mDailyTrainingMaxPoint = 0;
  mDailyTrainingClearFlag = {};
  mUserAbroads.clear();
  mUserItemStock = 0;
  mUserBadge = nullptr;
  mAdStatuses.clear();
  mWebsocketJwt.clear();
  mGachaJumpScheduleId = mGachaScrollScheduleId = 0;
  mShopDrawType = ItemShopDrawType::INVALID;
  mShopItemId = 0;
  s_FriendSceneEntryType = FriendSceneEntryType::NORMAL;
  m_advertiseModeTimerEnable = false;
  m_execute = m_isInitialLogin = m_secUpdateFlag = false;
  m_bonusDataAll = nullptr;
  // Without a manager, the next start cancels the notifications for its user again; see
  // LocalNotificationInitialize.
  localNotificationManager = nullptr;
  // A new empty list and not null, because choosing the first screen dereferences it.
  m_entryCups = std::make_shared<CurrentCupList>();
  m_updateDataTimer.Stop();
  m_nowTime = m_lastSecCheckTime = m_startTimeCostMatch = {};
  m_recoveryTimeCostMatch = 0;
}

void GameStateManager::ExitGameEtc() {
  // The motion is destroyed only when DestroyFinishPatternObjects returns true.
  if (TheGame::DestroyFinishPatternObjects()) TheGame::DestroyMotion();
  if (const Ref<TheGame> match = platform::World::Find<TheGame>()) match->node()->Destroy();
  TeamManager::DestroyManager();
  StadiumManager::DestroyStadium();
}

LocalNotificationManager& GameStateManager::LocalNotifications() {
  if (!localNotificationManager) localNotificationManager = std::make_shared<LocalNotificationManager>();
  return *localNotificationManager;
}

void GameStateManager::LocalNotificationInitialize(const std::shared_ptr<UserData>& user) {
  // An existing manager shows that notifications have been dealt with since the last reset, so
  // only the first start cancels what may still be scheduled.
  if (!localNotificationManager) LocalNotificationCancel(user);
}

void GameStateManager::LocalNotificationRegist(const std::shared_ptr<UserData>& user) {
  // The user is tested first, so that a call without one does not create the manager and spoil the
  // test above.
  if (user) LocalNotifications().registAll(user);
}

void GameStateManager::LocalNotificationCancel(const std::shared_ptr<UserData>& user) {
  if (user) LocalNotifications().cancelAll(user);
}
