#include "home/top_scene.h"

#include <algorithm>
#include <array>
#include <exception>
#include <numeric>
#include <optional>
#include <ranges>
#include <string>
#include <utility>

#include "api/account_messages.h"
#include "api/command.h"
#include "api/cup_records.h"
#include "api/exchange_records.h"
#include "api/network_manager.h"
#include "api/user_messages.h"
#include "avatar/assistant_image.h"
#include "chat/chat_manager.h"
#include "core/game_common_manager.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/scene_pre_loader.h"
#include "core/sound.h"
#include "core/tutorial_data.h"
#include "core/unlock_content_stage_manager.h"
#include "core/user_badges.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/advertise/advertise.h"
#include "home/advertise/advertise_2d_scene.h"
#include "home/menu_common.h"
#include "home/secretary_manager.h"
#include "home/stadium_level_up.h"
#include "home/top_banner.h"
#include "home/top_body_button.h"
#include "home/unanswered_deals.h"
#include "home/unreported_match_growth.h"
#include "home/web/web_view_dialog.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/assistant_tables.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/guidance_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "modes/career/career_data_manager.h"
#include "platform/base/json_mapper.h"
#include "platform/net/url.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "scout/gacha_messages.h"
#include "scout/gacha_records.h"
#include "services/rewarded_ads_manager.h"
#include "services/web_contact_manager.h"
#include "shop/exchange/exchange_messages.h"
#include "shop/exchange/medal_trade_dialog.h"
#include "shop/item_messages.h"
#include "social/friend_messages.h"
#include "social/trade_messages.h"
#include "social/trade_records.h"
#include "squad/profile/levelup/level_up_report.h"
#include "title/login_bonus_scene.h"
#include "title/simple_tutorial_dialog.h"
#include "title/tutorial_manager.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_param.h"

REGISTER_COMPONENT(TopScene);

namespace {

using namespace Network;
using Footer = MenuCommon::FOOTER_MENUS;
using TutorialFlag = TutorialData::Define::EventFlag;

constexpr int kDeckCount = 5;

const std::shared_ptr<UserData>& User() { return GameStateManager::mUserData.mValue(); }

bool TutorialDisablesButtons() { return TutorialManager::GetInstance()->IsButtonDisable(); }

int PowerOfDeck(int deck_num) {
  const auto deck = GameStateManager::GetTeamData(deck_num);
  if (!deck) return 0;
  std::vector<std::shared_ptr<OwnedFootballerData>> footballers;
  for (const auto& [id, footballer] : GameStateManager::mOwnedFootballerData.mValue())
    footballers.push_back(footballer);
  int param = 0, bonus = 0, boost = 0;
  return Team::GetPower(deck, footballers, param, bonus, boost, true);
}

}  // namespace

void TopScene::UpdateMaxTeamPower() {
  for (int deck = 1; deck <= kDeckCount; ++deck) m_MaxTeamPower = std::max(m_MaxTeamPower, PowerOfDeck(deck));
}

void TopScene::OnWake() {
  MenuCommon::Instance()->SetActive(false);
  e_Advertise->SetActive(false);
  e_AdvertiseLoadingImage->SetActive(true);
  s_instance = this;
  LoadAndBindBodyButton();
  m_advertiseDemo = std::make_unique<Advertise>();
  RegisterScene(SceneName::TOP);
  m_isGetBadge = true;
  RequestBadges({});
  ShowBadges();
  MenuCommon::Instance()->SetItemShopCloseCallback(Bind(&TopScene::ShowBadges));
}

void TopScene::LoadAndBindBodyButton() {
  if (m_topBodyButton) return;
  // Without its template the screen goes on without the buttons.
  const Ref<Node> pattern = platform::FindTemplate("Scene/Top/TopBtn");
  if (!pattern) return;
  m_topBodyButton = pattern->Clone(e_bodyButtonParent)->Get<TopBodyButton>();
}

void TopScene::RemoveBodyButton() {
  if (m_topBodyButton) m_topBodyButton->node()->Destroy();
  m_topBodyButton = nullptr;
}

void TopScene::ResetSecretaryArrow() { e_SecretaryManager->ResetArrowActiveId(); }

void TopScene::RefreshSecretary() {
  e_Secretary->Get<AssistantImage>()->SetImage();
  e_SecretaryManager->InitMessage();
}

void TopScene::init() {
  SceneBaseInMenuCommon::init();
  e_Advertise->SetActive(false);
  mReLogin = false;
  m_state = State::UPDATE_BADGE;
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  if (!menu->IapButtonLock()) menu->SetButtonLock(true);
  menu->SetActive(true);
  menu->ChangeMenuType(MenuCommon::MENU_TYPE::TOP);
}

void TopScene::afterInit() {
  SceneBaseInMenuCommon::afterInit();
  GuideTheTutorial();
  m_isAdvertiseStarted = false;
  ShowKeptPhoto(Advertise2DScene::KeptPhoto());
  m_advertiseTask = StartTask(StartAdvertise());
  if (!WebViewUrlDataManager::IsSetup()) WebViewUrlDataManager::Load();
  e_TopBannerManager->Clear();
  if (m_topBodyButton) m_topBodyButton->Show();
  m_shadowTask.Stop();
  m_shadowTask = StartTask(FollowPlayerShadow());
  StartTask(OpenFooter());
}

// Once the tables are ready and the club's footballers are built, the demo is asked for; the step starts it.
Task TopScene::StartAdvertise() {
  if (GameTotalDataManager::mInstance()->Preparation()) {
    co_await platform::While([] { return GameTotalDataManager::mInstance()->Preparation(); });
  }
  TeamManager::GetInstance();
  e_AdvertiseLoadingImage->SetActive(true);
  co_await platform::Until([] {
    return !TeamManager::IsExistInstance() || TeamManager::GetInstance()->IsTeamManagerSettingFinishWithModel();
  });
  if (!TeamManager::IsExistInstance()) co_return;
  if (const Ref<Team> team = TeamManager::GetInstance()->mPlayerTeam) team->HidePlayers();
  m_advertiseDemo->Load(e_Advertise);
  m_advertiseLoadingImageTimer = 0;
  co_await platform::NextFrame();
}

void TopScene::ShowKeptPhoto(std::shared_ptr<platform::Texture> photo) {
  if (!e_KeptPhoto) return;
  e_KeptPhoto->node()->SetActive(photo != nullptr);
  e_KeptPhoto->texture = std::move(photo);
}

// The shadow under the footballers comes in with their picture, or stands with the kept one.
Task TopScene::FollowPlayerShadow() {
  e_PlayerShadow->color = Color(1, 1, 1, 0);
  while (true) {
    if (e_KeptPhoto && e_KeptPhoto->node()->active()) {
      e_PlayerShadow->color = Color(1, 1, 1, 1);
      co_return;
    }
    if (m_isAdvertiseStarted && Advertise2DScene::m_IsAdvertise2DSetupEnd()) {
      e_PlayerShadow->color = Color(1, 1, 1, 1);
      co_return;
    }
    e_PlayerShadow->color = Color(1, 1, 1, m_advertiseDemo ? m_advertiseDemo->GetSnapShotAlpha() : 0);
    co_await platform::NextFrame();
  }
}

void TopScene::StepAdvertise() {
  if (!m_advertiseDemo) return;
  // The kept photo stood in for the one taken again, which shows the same over it once it has come in whole.
  if (m_isAdvertiseStarted && Advertise2DScene::m_IsAdvertise2DSetupEnd() && e_KeptPhoto && e_KeptPhoto->texture)
    ShowKeptPhoto(nullptr);
  if (!m_isAdvertiseStarted) {
    m_advertiseLoadingImageTimer += platform::Time::Delta();
    if (m_advertiseDemo->Is1stLoaded() && m_advertiseLoadingImageTimer >= e_AdvertiseLoadingImageTime) {
      e_AdvertiseLoadingImage->SetActive(m_advertiseDemo->ForceActivateLoadingImage());
      e_Advertise->SetActive(true);
      m_advertiseDemo->Start();
      m_isAdvertiseStarted = true;
    }
  }
  m_advertiseDemo->Update();
}

// Whether it has started or is still on its way.
void TopScene::StopAdvertise() {
  m_advertiseTask.Stop();
  if (m_advertiseDemo) m_advertiseDemo->Stop();
  m_isAdvertiseStarted = false;
}

void TopScene::ReloadAdvertise() {
  StopAdvertise();
  ShowKeptPhoto(Advertise2DScene::KeptPhoto());
  m_advertiseTask = StartTask(StartAdvertise());
}

void TopScene::OnDestroy() { StopAdvertise(); }

// Between the first draw and the end of the first match only the career button leads on; once that match is over, the
// secretary closes the tutorial and the day's bonus follows. Otherwise the footer takes the buttons the tutorial
// leaves free, which after it are all of them.
void TopScene::GuideTheTutorial() {
  SimpleTutorialsDataManager::LoadIfEmpty();
  const int status = User() ? User()->v260_tutorial_status : 0;
  const int first_draw = TutorialData::ToID(TutorialFlag::V260_TUTORIAL_STATUS_PLAY_GACHA);
  const int match_end = TutorialData::ToID(TutorialFlag::V260_TUTORIAL_STATUS_MATCH_END);
  const auto assistant = AssistantDataManager::GetFromItemId(User() ? User()->assistant_item_id : 0);
  const std::string name = assistant ? assistant->name : "";
  const Ref<DialogManager> dialogs = DialogManager::mInstance();
  if (status >= first_draw && status < match_end) {
    const Ref<Node> dialog =
        dialogs->CallSecretaryDialog(name, GameStateManager::GetAssistantMessage("MSG_TUTORIAL_S_RESTART01"),
                                     Bind([this](Ref<Dialog>, int) { LeaveOnlyCareer(); }));
    if (dialog && m_topBodyButton)
      if (const Ref<Node> career = m_topBodyButton->node()->FindDeep("Career"))
        dialog->Get<SecretaryManager>()->KeepClearOf({career});
  } else if (status == match_end) {
    dialogs->CallSimpleTutorialDialog(
        SimpleTutorial::Define::SimpleTutorialGroup::GAME_SUMMARY_GUIDE, Bind([this, name](Ref<Dialog>, int) {
          DialogManager::mInstance()->CallSecretaryDialog(
              name, GameStateManager::GetAssistantMessage("MSG_TUTORIAL_S_SECRETARY10100"),
              Bind([this](Ref<Dialog>, int) { CompleteTutorial(); }));
        }));
  } else {
    const Ref<MenuCommon> menu = MenuCommon::Instance();
    menu->ResetFooterTapCursor();
    menu->SetFooterBtnDisable(true);
    menu->DispFooterTapCursor(true);
  }
}

void TopScene::LeaveOnlyCareer() {
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  menu->ResetFooterTapCursor();
  menu->SetFooterBtnDisable(true);
  menu->DispFooterTapCursor(true);
  if (!m_topBodyButton) return;
  // Switched off, and drawn so: the lesson's shortcuts do nothing, and must not look as if they would.
  for (const char* name : {"News_Btn", "Info_Btn", "Box_Btn", "Achievement_Btn", "Community_Btn"}) {
    const Ref<Node> shortcut = m_topBodyButton->node()->FindDeep(name);
    if (const auto button = shortcut ? shortcut->Get<platform::Button>() : nullptr) {
      button->SetEnabled(false);
      button->SetInteractable(false);
    }
  }
  m_topBodyButton->TutorialButtonEnable();
}

void TopScene::CompleteTutorial() {
  // The first league's clear has been shown; the next visit to the career starts from its map.
  CareerDataManager::Instance()->mIsLeagueClear = false;
  TutorialData::EventData& progress = *SaveDataManager::Data()->m_TutorialEventData;
  progress.SetEventFlag(TutorialFlag::V260_TUTORIAL_STATUS_COMPLETE);
  progress.SendUserSaveData(Bind([this](Message&) {
                              SaveDataManager::Data()->m_TutorialEventData->ResetCallBack();
                              ShowWhatTheLessonLocks();
                              m_state = State::LOGIN_BONUS;
                              GameStateManager::mUnreceivedLoginBonus = true;
                            }),
                            this);
}

Task TopScene::OpenFooter() {
  co_await platform::While([this] { return m_topBodyButton && m_topBodyButton->IsAnimationRunning(); });
  MenuCommon::Instance()->OpenMenu();
}

void TopScene::exit() {
  SceneBaseInMenuCommon::exit();
  StopAdvertise();
  if (TeamManager::IsExistInstance()) {
    if (const Ref<Team> team = TeamManager::GetInstance()->mPlayerTeam) team->ShowPlayers();
  }
  HoldScreen(false);
  WebViewUrlDataManager::Instance()->Reset();
}

void TopScene::OnStart() {
  mReLogin = false;
  m_state = State::UPDATE_BADGE;
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  menu->SetActive(true);
  menu->ChangeMenuType(MenuCommon::MENU_TYPE::TOP);
  ShowUserParameters();
  WebContactManager::SetUp();
}

void TopScene::OnEnable() {
  ShowStadium();
  ShowUserParameters();
  e_SecretaryManager->InitMessage();
  Sound::Play(Sound::BGM::ID_000, true);
}

// What the enabling sets: the stadium of the club's level behind everything, the club's emblem and the assistant; and
// the first page of the game's summary that the lesson's end opens over it as it comes.
std::vector<std::shared_ptr<platform::Texture>> TopScene::PicturesItWillShow() {
  std::vector<std::shared_ptr<platform::Texture>> pictures = {AssistantImage::PictureToShow()};
  const auto user = GameStateManager::mUserData.mValue();
  if (!user) return pictures;
  if (user->v260_tutorial_status == TutorialData::ToID(TutorialFlag::V260_TUTORIAL_STATUS_MATCH_END)) {
    pictures.push_back(
        SimpleTutorialDialog::FirstPicture(SimpleTutorial::Define::SimpleTutorialGroup::GAME_SUMMARY_GUIDE));
  }
  if (const auto level = ClubLevelDataManager::Get(user->level)) {
    std::shared_ptr<platform::Texture> stadium = StadiumLevelUp::BgPicture(level->stadium_type);
    if (const auto backdrop = e_BgImage ? e_BgImage->Get<platform::Image>() : nullptr)
      stadium = backdrop->WillShow(stadium);
    pictures.push_back(std::move(stadium));
  }
  // The shared loader holds one bundle at a time, as the emblem's image sets it.
  AssetBundleLoader::UnLoadCurrentAssetBundle();
  if (const auto emblem = ItemDataManager::Get(user->emblem_item_id.value_or(0)))
    pictures.push_back(emblem->LoadIcon());
  return pictures;
}

void TopScene::ShowStadium() {
  const auto user = GameStateManager::mUserData.mValue();
  const auto level = user ? ClubLevelDataManager::Get(user->level) : nullptr;
  if (level && level->stadium_type != m_stadiumType && StadiumLevelUp::LoadBgImage(e_BgImage, level->stadium_type))
    m_stadiumType = level->stadium_type;
}

void TopScene::ShowUserParameters() {
  if (!User()) return;
  m_cached_club_name = User()->club_name;
  m_cached_emblem = User()->emblem_item_id.value_or(0);
  e_ClubName->SetText(m_cached_club_name);
  GameCommonManager::SetEmblemItemImage(e_Emblem, m_cached_emblem, true);
  e_TeamPower->SetText(Utility::StringFormat("{0:N0}", PowerOfDeck(GameStateManager::GetCurrentMainDeckNum())));
  e_adButton->SetActive(RewardedAdsManager::mInstance()->IsActive(AD_TYPE::SHOP));
  ShowWhatTheLessonLocks();
}

// The lesson leaves these dead, as it does the shortcuts beside the career, and they are drawn so: "Free rewards"; the
// club's tile, which opens nothing while it leads; and the day's pages, locked by its table as the schedule, which
// stood lit and opened Today's events with its "Play a match" in the middle of the lesson's road.
void TopScene::ShowWhatTheLessonLocks() {
  const bool lesson = TutorialDisablesButtons();
  if (const auto button = e_adButton->Get<platform::Button>()) button->SetInteractable(!lesson);
  const bool pages = TutorialManager::GetInstance()
                         ->GetButtonDisableValue()[static_cast<size_t>(TutorialManager::TopButtons::SCHEDULE)] == 0;
  const std::pair<Ref<Node>, bool> locks[] = {{e_ClubTile, !lesson}, {e_Today, pages}, {e_Schedule, pages}};
  for (const auto& [control, free] : locks)
    if (const auto tap = control ? control->Get<platform::Control>() : nullptr) tap->SetInteractable(free);
}

void TopScene::ShowBadges() {
  if (!m_topBodyButton) return;
  const UserBadges badges = GameStateManager::mUserBadge ? *GameStateManager::mUserBadge : UserBadges{};
  m_topBodyButton->ShowBadges(std::min(badges.user_notice_cnt, BADGE_TEXT_NUM_MAX),
                              std::min(badges.user_box_cnt, BADGE_TEXT_NUM_MAX), badges.achievement_cnt > 0);
  m_topBodyButton->SetActiveCommunityBadge(User() && User()->friend_invited_count != 0);
}

void TopScene::OnStep() {
  // Her dialogs bring their own picture of her.
  const Ref<DialogManager> dialogs = DialogManager::mInstance();
  e_Secretary->SetActive(!dialogs->IsExistSecretaryDialog() && !dialogs->IsExistSecretaryWindowDialog());
  if (!User() || WaitsForMasters()) return;
  if (User()->club_name != m_cached_club_name || User()->emblem_item_id.value_or(0) != m_cached_emblem) {
    ShowUserParameters();
  }
  StepState();
  StepAdvertise();
}

void TopScene::StepState() {
  switch (m_state) {
    case State::UPDATE_BADGE:
      return StepBadge();
    case State::GET_CHAT_MEMBER:
      return StepChatMembers();
    case State::CONTENT_UNLOCK_CHECK:
      return StepContentUnlock();
    case State::LOGIN_BONUS:
      return StepLoginBonus();
    case State::GET_ITEM_STACK:
      m_state = State::GET_ITEM_STACK_WAIT;
      Send<MessageGetUserItemStacks>(Bind(&TopScene::OnItemStacks), std::nullopt);
      return;
    case State::TELL_UNANSWERED_DEALS:
      m_state = State::TELL_UNANSWERED_DEALS_WAIT;
      return UnansweredDeals::Read(Bind([this](std::string told) {
        if (!told.empty()) m_recoveredText = m_recoveredText.empty() ? told : m_recoveredText + "\n\n" + told;
        m_state = State::SCENE_PRE_LOAD;
      }));
    case State::TELL_UNANSWERED_DEALS_WAIT:
      return;
    case State::SCENE_PRE_LOAD:
      HoldScreen(false);
      // The level-ups of a match whose result never reported them, as a failure left it for the home, come first, as
      // that result would have brought them: what was found to tell waits for them. The log-in tells those of a match
      // that the game was closed in.
      if (UnreportedMatchGrowth::Any()) {
        m_reportingGrowth = true;
        StartTask(ReportUnreportedMatchGrowth());
      }
      StartTask(ScenePreLoader::Instance()->ScenePreLoad(SceneName::FORMATION));
      m_state = State::TOP;
      return;
    case State::TOP:
      return StepIdle();
    case State::CONTENT_STATUS_UPDATE_WAIT:
    case State::GET_ITEM_STACK_WAIT:
      return;
  }
}

// While the tables are being prepared the circle turns and nothing else of the screen runs.
bool TopScene::WaitsForMasters() {
  const bool preparing = GameTotalDataManager::mInstance()->Preparation();
  if (preparing != std::exchange(m_preparing, preparing)) {
    if (!preparing) TeamManager::GetInstance();
    GameStateManager::mInstance()->SetLoadingCircle(preparing);
  }
  return preparing;
}

// A dialog opened here may close on another screen, when a tap took the player on while it was coming: the entry
// runs only while the home is the screen, and its hold would otherwise never lift.
void TopScene::RunEntryAgain() {
  if (!IsActiveScene()) return;
  HoldScreen(true);
  m_state = State::UPDATE_BADGE;
}

void TopScene::HoldScreen(bool hold) {
  if (hold == std::exchange(m_holdsScreen, hold)) return;
  hold ? DialogManager::mInstance()->AddNetworkAccess() : DialogManager::mInstance()->SubNetworkAccess();
}

// The first entry takes up the request sent at wake-up; later ones send another, which also checks the tables.
void TopScene::StepBadge() {
  const bool sent_at_wake_up = std::exchange(m_isGetBadge, false);
  if (m_isCallGetBadge) return;
  // The entry's requests follow one another, with tables to set up between them: one mask covers them all, so that
  // no tap lands in a frame between two of them and meets the mask when it lifts.
  HoldScreen(IsActiveScene());
  sent_at_wake_up ? FinishBadgeStep() : RequestBadges(SceneDefine::GetTopSceneMasterCheckList());
}

void TopScene::RequestBadges(std::vector<std::string> tables) {
  UpdateMaxTeamPower();
  m_isCallGetBadge = true;
  const int power = std::max(SaveDataManager::Data()->m_SentMaxTeamPower, m_MaxTeamPower);
  Send<MessageGetBadge>(power, Bind(&TopScene::OnBadges), std::move(tables));
}

bool TopScene::OnBadges(Message& message) {
  if (!node()) return message.mIsSuccess;
  if (message.mIsSuccess) {
    const auto& reply = static_cast<const MessageGetBadge&>(message);
    GameStateManager::mUserBadge = reply.mUserBadges;
    GameStateManager::mAdStatuses = reply.mAdSatuses;
    ShowBadges();
    MenuCommon::Instance()->UpdateBadgeInfo();
    if (e_SecretaryManager->IsValidBadgeAndNaviMsg()) e_SecretaryManager->SetNextNaviMessage();
    if (int& sent = SaveDataManager::Data()->m_SentMaxTeamPower; sent < m_MaxTeamPower) {
      sent = m_MaxTeamPower;
      SaveDataManager::Save();
    }
    FinishBadges(reply.mMasterVersions);
    return true;
  }
  FinishBadgeStep();
  return false;
}

// The tables that the badges' reply brought are set up before the screen is let go. A reply that comes once the home
// has been left ends the step at once: the home's tasks do not run then, and the next entry, which waits for the tables
// itself, would otherwise find the step still waiting for its answer.
void TopScene::FinishBadges(const std::vector<std::shared_ptr<Versions>>& versions) {
  if (versions.empty()) return FinishBadgeStep();
  GameTotalDataManager::mInstance()->SetupAll(versions, true);
  if (!IsActiveScene()) return FinishBadgeStep();
  StartTask(FinishBadgeStepAfterSetup());
}

Task TopScene::FinishBadgeStepAfterSetup() {
  co_await platform::While([] { return !GameTotalDataManager::mInstance()->IsSetupSuccess(); });
  FinishBadgeStep();
}

// Once in the scene's life: the friends' chat rooms, whatever the answer.
void TopScene::StepChatMembers() {
  // The unlock check sends a request of its own, so it waits for this answer.
  if (m_waitChatMember) return;
  if (std::exchange(m_alreadyCallGetChatMember, true)) {
    m_state = State::CONTENT_UNLOCK_CHECK;
    return;
  }
  m_waitChatMember = true;
  Send<MessageGetFriendChatRooms>(Bind([this](Message& reply) {
    m_waitChatMember = false;
    if (reply.mIsSuccess) ChatManager::Instance()->Reconnect();
    m_state = State::CONTENT_UNLOCK_CHECK;
    return true;
  }));
}

void TopScene::FinishBadgeStep() {
  m_state = m_alreadyCallGetChatMember ? State::CONTENT_UNLOCK_CHECK : State::GET_CHAT_MEMBER;
  m_isCallGetBadge = false;
  HoldScreen(IsActiveScene());
  e_TopBannerManager->Create();
}

void TopScene::StepContentUnlock() {
  m_state = State::LOGIN_BONUS;
  m_beforeContentStatus = User()->content_status;
  if (DialogManager::mInstance()->IsExistDialogAll()) return;
  if (m_MaxTeamPower == 0) UpdateMaxTeamPower();
  int stage = 0;
  for (const auto& row : UnlockContentDataManager::MakeList()) {
    if (row->club_level <= User()->level && row->total_team_power <= m_MaxTeamPower) stage = row->id;
  }
  if (stage <= m_beforeContentStatus) return;
  m_state = State::CONTENT_STATUS_UPDATE_WAIT;
  Send<MessageSaveUserContentStatus>(stage, Bind([this](Message& reply) {
                                       m_state = State::LOGIN_BONUS;
                                       return reply.mIsSuccess;
                                     }));
}

// A link that waits to be followed goes first; the bonus stays pending for the next entry.
void TopScene::StepLoginBonus() {
  if (mReLogin) return;
  m_loginDayTurns = GameStateManager::LoginDayTurns();
  if (!GameStateManager::mUnreceivedLoginBonus || mTraningOpen || mAchievementOpen) {
    m_state = State::GET_ITEM_STACK;
  } else if (LoginBonusScene::mLoginBonusAll) {
    GoToLoginBonus();
  } else {
    mReLogin = true;
    Send<MessageLogin>(Bind(&TopScene::OnLogin));
  }
}

bool TopScene::OnLogin(Message& message) {
  mReLogin = false;
  if (!message.mIsSuccess) {
    m_refusedLoginDay = GameStateManager::CurrentLoginDay();
    m_state = State::SCENE_PRE_LOAD;
    return false;
  }
  const auto& reply = static_cast<const MessageLogin&>(message);
  NetworkManager::mInstance()->StartSession(reply.mSessionId);
  SaveDataManager::Data()->division_id = User()->division_id;
  SaveDataManager::Save();
  // A day that began during play opens as its first start would: its bonuses, then the notice of the cups held.
  GameStateManager::HoldLoginBonus(reply.mLoginBonusAll);
  LoginBonusScene::mEntryCups = GameStateManager::GetEntryCupData();
  GameStateManager::mWebsocketJwt = reply.mJwt;
  GoToLoginBonus();
  return true;
}

void TopScene::GoToLoginBonus() {
  if (SceneChanger::Instance()->SceneChange(SceneName::LOGIN_BONUS, true))
    GameStateManager::mUnreceivedLoginBonus = false;
}

bool TopScene::OnItemStacks(Message& message) {
  if (message.mIsSuccess)
    GameStateManager::mItemStack.UpdateData(static_cast<MessageGetUserItemStacks&>(message).mItems);
  m_state = State::TELL_UNANSWERED_DEALS;
  return message.mIsSuccess;
}

// The level-ups of a match that the game was closed in, when the log-in has not told them.
Task TopScene::ReportUnreportedMatchGrowth() {
  co_await UnreportedMatchGrowth::Report([this] { return IsActiveScene(); });
  m_reportingGrowth = false;
}

void TopScene::StepIdle() {
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  const Ref<DialogManager> dialogs = DialogManager::mInstance();
  if (std::exchange(mTraningOpen, false)) {
    menu->OnPointerDownFooterMenu(static_cast<int>(Footer::TRAINING));
    return menu->OnPointerUpFooterMenu();
  }
  if (mAchievementOpen) {
    if (dialogs->IsExistDialogAll() || dialogs->IsNetworkAccess()) return;
    mAchievementOpen = false;
    return OnButtonClickAchievement();
  }
  // A day that began while the home rests is met as on an entry: the server is asked, its bonus shown, and the
  // figures of the day (the match points, the banners' countdowns, the badges) filled again. Not for a day whose log-in
  // the server has refused: the player has had its dialog, and the next entry that he makes asks again, where asking
  // by itself would meet him with the same refusal after every OK. Nor while the player is on his way elsewhere: the
  // reply that told of the new day may be the one that takes him to another screen, whose own request would then meet
  // the home's still waiting.
  if (m_loginDayTurns != GameStateManager::LoginDayTurns() &&
      GameStateManager::CurrentLoginDay() != m_refusedLoginDay && !dialogs->IsExistDialogAll() &&
      !dialogs->IsNetworkAccess() && !menu->IsFooterMenuOpen() && NetworkManager::mInstance()->m_ProcessCount() == 0 &&
      !SceneChanger::Instance()->IsSceneChanging()) {
    return RunEntryAgain();
  }
  // Not while a log-in for the day's bonus is out: its reply may take the player to the bonus first.
  if (const int status = User()->content_status;
      !mReLogin && !menu->IsFooterMenuOpen() && status > m_beforeContentStatus) {
    m_unlockContentNames = UnlockContentStageManager::GetUnlockContentNames(m_beforeContentStatus + 1, status);
    m_unlockMsgIndex = 0;
    ShowUnlockMessage();
    if (m_topBodyButton) m_topBodyButton->UpdateLockStatus();
    menu->UpdateBadgeInfo();
    m_beforeContentStatus = status;
  }
  // What the start found to tell waits for the home's own openings, her guidance and her announcements, and opens
  // once they are done: opened beside her talk, it lay under her and her line.
  if (!m_recoveredText.empty() && !m_reportingGrowth && !dialogs->IsExistDialogAll() && !dialogs->IsNetworkAccess()) {
    UnansweredDeals::ForgetWhenSeen(dialogs->CallAppliDialogBase(std::exchange(m_recoveredText, {}),
                                                                 BaseDialog::ButtonType::Ok, [](Ref<Dialog>, int) {}));
  }
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnBackKey(); });
}

void TopScene::ShowUnlockMessage() {
  if (m_unlockMsgIndex >= m_unlockContentNames.size()) return;
  const std::string feature = TextDataManager::Change(m_unlockContentNames[m_unlockMsgIndex++]);
  DialogManager::mInstance()->CallSecretaryDialogClear(
      TextDataManager::Change("MSG_TOP_S_ADVICE"),
      Utility::StringFormat(GameStateManager::GetAssistantMessage("MSG_TUTORIAL_S_OPENFUNCTION"), feature),
      Bind([this](Ref<Dialog>, int) { ShowUnlockMessage(); }));
}

void TopScene::OnBackKey() {
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  if (menu->IsFooterMenuOpen() && TutorialDisablesButtons()) return;
  if (menu->CloseFooterByBackKey()) return;
  if (!DialogManager::mInstance()->IsExistDialogAll()) {
    const auto on_answer = [](Ref<Dialog>, int result) {
      if (result == 1) GameStateManager::GotoTitle();
    };
    DialogManager::mInstance()->CallAppliDialogBase(TextDataManager::Change("MSG_BACK_D_001"),
                                                    BaseDialog::ButtonType::YesNoClose, on_answer, true, {}, false,
                                                    platform::TextAlign::Top);
  }
}

void TopScene::OnButtonClickNews() {
  Sound::PlayDecideSE();
  DialogManager::mInstance()->CallNewsDialog(Bind([this](Ref<Dialog>, int result) {
    if (result == 0) RunEntryAgain();
  }));
}

void TopScene::OnButtonClickAchievement() {
  Sound::PlayDecideSE();
  DialogManager::mInstance()->CallAchievementListDialog(Bind([this](Ref<Dialog>, int result) {
    if (result != 3) return;
    MenuCommon::Instance()->SetFooterBtnDisable(false);
    MenuCommon::Instance()->UpdateBadgeInfo();
    RunEntryAgain();
  }));
}

void TopScene::OnButtonClickInfo() {
  Sound::PlayDecideSE();
  const std::string url = WebViewUrlDataManager::UrlForUser("URL_WEBVIEW_TYPE_NEWS");
  if (url.empty()) return;
  DialogManager::mInstance()->CallWebViewDialog(WebViewDialog::ButtonType::Close,
                                                TextDataManager::Change("MSG_WEBNEWS_T_TITLE_TOP"), "", url, false,
                                                true, [](Ref<Dialog>, int) {});
}

void TopScene::OpenSchedule() {
  OpenCalendarPage("URL_WEBVIEW_TYPE_SCHEDULE", "MSG_WEBSCHEDULE_T_TITLE_TOP", "MSG_WEBSCHEDULE_B_TODAYBUTTON", false,
                   &TopScene::OpenEvent);
}

void TopScene::OpenEvent() {
  OpenCalendarPage("URL_WEBVIEW_TYPE_EVENT", "MSG_WEBTODAY_T_TITLE_TOP", "MSG_WEBTODAY_B_SCHEDULEBUTTON", true,
                   &TopScene::OpenSchedule);
}

// The two pages switch into each other through their upper button.
void TopScene::OpenCalendarPage(const std::string& type_constant, const std::string& title_key,
                                const std::string& button_key, bool with_secretary, void (TopScene::*other_page)()) {
  const std::string page = WebViewUrlDataManager::UrlForUser(type_constant);
  if (page.empty()) return;
  const auto network = NetworkManager::mInstance();
  const std::string url =
      platform::AddParameter(Utility::StringFormat(page, network->mSessionId), "user_id", network->GetEncryptUserId());
  const auto on_close = Bind([this, other_page](Ref<Dialog>, int result) {
    if (result == 0) RunEntryAgain();
    if (result == 1) (this->*other_page)();
  });
  DialogManager::mInstance()->CallWebViewDialog(WebViewDialog::ButtonType::UpClose, TextDataManager::Change(title_key),
                                                TextDataManager::Change(button_key), url, with_secretary, false,
                                                on_close);
}

void TopScene::OnButtonClickBox() {
  Sound::PlayDecideSE();
  MenuCommon::Instance()->CheckMasters(SceneName::USER_BOX, true);
}

void TopScene::OnButtonClickCommunity() {
  Sound::PlayDecideSE();
  MenuCommon::Instance()->OnButtonClickFooterMenu(static_cast<int>(Footer::COMMUNITY));
}

void TopScene::OnButtonClickEmblem() {
  if (!TutorialDisablesButtons()) MenuCommon::Instance()->OnButtonClickEmblem();
}

void TopScene::OnButtonClickAd() {
  if (TutorialDisablesButtons()) return;
  Sound::PlayDecideSE();
  MenuCommon::Instance()->OnButtonClickFooterMenu(static_cast<int>(Footer::SHOP));
}

HOOK(GameHooks::OnMatchSceneComing) {
  if (TopScene::Instance()) TopScene::Instance()->RemoveBodyButton();
}

HOOK(GameHooks::OnAssistantChanged) {
  if (const Ref<TopScene> home = TopScene::Instance()) home->RefreshSecretary();
}
