// Where each entry leads, and the road there: a request, the set-up of changed tables, the scene change.
#include <algorithm>
#include <utility>

#include "api/master_messages.h"
#include "chat/chat_window.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/scene_changer.h"
#include "core/unlock_content_stage_manager.h"
#include "home/help/help_window_manager.h"
#include "home/menu_common.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "model/stockyard_data_manager.h"
#include "modes/arena/arena_utility.h"
#include "modes/career/career_data_manager.h"
#include "modes/career/career_messages.h"
#include "modes/cup/cup_messages.h"
#include "platform/device/device.h"
#include "services/kelo_flurry_manager.h"
#include "services/web_contact_manager.h"
#include "shop/item_manager.h"
#include "shop/item_shop_dialog.h"
#include "social/club_information.h"
#include "social/invite_manager.h"
#include "social/mentor_messages.h"
#include "social/trade.h"
#include "title/sns_select.h"
#include "training/training_messages.h"
#include "ui/button_exclusive_control.h"
#include "ui/dialog_manager.h"
#include "union/cup/union_cup_data_manager.h"

namespace {

using Network::Message;
using Network::MessageGetMasterVersions;
using Network::Send;

constexpr int kOwnDisciples = 1;

// The names of the tables that a scene needs, looked up by the scene's own number, so the check
// list must have an entry for each scene in the order of the enum. A scene beyond its end throws.
const SceneDefine::Names& TablesOf(SceneName scene) {
  return SceneDefine::m_MasterCheckList().at(static_cast<size_t>(scene));
}

// A dedicated version request carries its list in a field of its own; every other reply carries it
// in the base message. Telling them apart here lets SetUpAndGo take both kinds. The result refers
// into the reply and is valid no longer than that.
const GameTotalDataManager::VersionList& VersionsIn(const Message& reply) {
  const auto* versions = dynamic_cast<const MessageGetMasterVersions*>(&reply);
  return versions ? versions->mVersionsList : reply.mMasterVersions;
}

// False when there is nothing to say.
bool ShowLockMessage(const std::optional<std::string>& text) {
  if (text) DialogManager::GetInstance()->CallAppliDialogBase(*text, BaseDialog::ButtonType::Ok, nullptr);
  return text.has_value();
}

// New bundles are fetched by the title only.
void ShowVersionUpDialog() {
  DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change("MSG_COMMON_D_VER_UP_02"),
                                                    BaseDialog::ButtonType::Ok,
                                                    [](Ref<Dialog>, int) { GameStateManager::GotoTitle(); });
}

// The window may not be given, in which case nothing opens. It is activated before it is filled
// with the user's own club.
void ShowOwnClub() {
  if (const Ref<ClubInformation> window = ClubInformation::CreateInstance()) {
    window->SetActive(true);
    window->SetMyClubInfo();
  }
}

// The scenes that SceneChange below may go to as they are. A new destination has to be added here,
// or the menu leads to FRIENDLY_MATCH in its place.
bool IsReachedFromMenu(SceneName scene) {
  using enum SceneChanger::SceneName;
  static constexpr SceneName kScenes[] = {TOP,
                                          CUP,
                                          DAILY_TRAINING,
                                          COACHING,
                                          STUDY_ABROAD,
                                          FORMATION,
                                          STOCKYARD,
                                          PLAYER_SELL_LIST,
                                          PLAYER_LIST,
                                          SCOUT,
                                          ITEM_SHOP,
                                          MEDAL_TRADE,
                                          FRIEND,
                                          INVITE,
                                          TRADE,
                                          OTHERS,
                                          JUST_MEET,
                                          FREE_KICK,
                                          CAREER,
                                          LEAGUE_SITUATION,
                                          CAREER_RAID,
                                          LEAGUE_RESULT,
                                          MATCH,
                                          ITEM,
                                          LOGIN_BONUS,
                                          SCOUT_DIRECTOR_CONTROLLER,
                                          UNION,
                                          UNION_CUP_TOP_MENU,
                                          EXCHANGE_TICKETS,
                                          CAREER_BLANK};
  return std::ranges::count(kScenes, scene) > 0;
}

}  // namespace

void MenuCommon::OnButtonClickGame(int index) {
  Sound::PlayDecideSE();
  KeloFlurryManager::FlurryLogEventGameSubMenu(index);
  // A locked entry shows its condition and stops here, before any request is sent.
  if (ShowLockMessage(m_BadgeInfo.m_Game.UseLockMessage(index))) return;
  switch (index) {
    case SUBMENU_GAME_PANELS::CAREER:
      // The request names the tables of the scene it leads to, so one reply brings both the data
      // for the screen and the versions of changed tables. Entries without data of their own ask
      // for the versions alone through CheckMasters.
      Send<Network::MessageGetCareerStats>(Bind(&MenuCommon::OnCareerStats), TablesOf(SceneName::CAREER));
      break;
    case SUBMENU_GAME_PANELS::ARENA:
      return onButtonClickArena();
    case SUBMENU_GAME_PANELS::CUP:
      Send<Network::MessageGetPossibilityCup>(Bind(&MenuCommon::OnPossibilityCup), TablesOf(SceneName::CUP));
      break;
    case SUBMENU_GAME_PANELS::FRIENDLY_MATCH:
      return CheckMasters(SceneName::FRIENDLY_MATCH);
    case SUBMENU_GAME_PANELS::UNION:
      // The union cup is told where it was entered from before it takes over; it finds its own way
      // from there, without CheckMasters.
      UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene = SceneName::TOP;
      return UnionCupDataManager::GetInstance()->GoToUnionCupSceneFromMenu();
  }
}

void MenuCommon::OnButtonClickTraining(int index) {
  Sound::PlayDecideSE();
  KeloFlurryManager::FlurryLogEventTrainingSubMenu(index);
  if (ShowLockMessage(m_BadgeInfo.m_Training.UseLockMessage(index))) return;
  switch (index) {
    case SUBMENU_TRAINING_PANELS::DAILY:
      Send<Network::MessageGetDailyTraining>(Bind(&MenuCommon::OnDailyTraining), TablesOf(SceneName::DAILY_TRAINING));
      break;
    case SUBMENU_TRAINING_PANELS::COACH:
      return CheckMasters(SceneName::COACHING);
    case SUBMENU_TRAINING_PANELS::ABROAD:
      Send<Network::MessageGetAbroadTraining>(Bind(&MenuCommon::OnAbroadTraining), TablesOf(SceneName::STUDY_ABROAD));
      break;
  }
}

void MenuCommon::OnButtonClickTeam(int index) {
  Sound::PlayDecideSE();
  KeloFlurryManager::FlurryLogEventTeamSubMenu(index);
  switch (index) {
    case SUBMENU_TEAM_PANELS::USER_TEAM:
      GameStateManager::mGameMode = GameStateManager::GameMode::Top;
      return CheckMasters(SceneName::FORMATION);
    case SUBMENU_TEAM_PANELS::STOCKYARD:
      // The player list serves more than one entry, so the kind of stock and the game mode are set
      // before the road to it begins.
      StockyardDataManager::mType = StockyardDataManager::StockyardType::DEFAULT;
      GameStateManager::mGameMode = GameStateManager::GameMode::Top;
      return CheckMasters(SceneName::PLAYER_LIST);
    case SUBMENU_TEAM_PANELS::ITEM:
      return CheckMasters(SceneName::ITEM);
    case SUBMENU_TEAM_PANELS::SELL:
      return CheckMasters(SceneName::PLAYER_SELL_LIST);
    case SUBMENU_TEAM_PANELS::USER:
      // The user's own club is a window over the present screen and no scene, so it has its own
      // check.
      return CheckClubInformationMasters();
    case SUBMENU_TEAM_PANELS::USER_FOOTBALLER:
      return CheckMasters(SceneName::PLAYER_LIST);
  }
}

void MenuCommon::OnButtonClickScout(int index) {
  Sound::PlayDecideSE();
  KeloFlurryManager::FlurryLogEventScoutSubMenu(index);
  switch (index) {
    case SUBMENU_SCOUT_PANELS::GACHA:
      // The scout scene is entered directly, without asking for table versions first.
      return SceneChange(SceneName::SCOUT);
    case SUBMENU_SCOUT_PANELS::SHOP:
      return CheckMasters(SceneName::ITEM_SHOP);
    case SUBMENU_SCOUT_PANELS::MEDAL:
      return CheckMasters(SceneName::MEDAL_TRADE);
    case SUBMENU_SCOUT_PANELS::EXCHANGE_TICKETS:
      return CheckMasters(SceneName::EXCHANGE_TICKETS);
  }
}

void MenuCommon::OnButtonClickCommunity(int index) {
  Sound::PlayDecideSE();
  KeloFlurryManager::FlurryLogEventCommunitySubMenu(index);
  switch (index) {
    case SUBMENU_COMMUNITY_PANELS::FRIENDSHIP:
      return CheckMasters(SceneName::FRIEND);
    case SUBMENU_COMMUNITY_PANELS::TEACHERDISCIPLE:
      Send<Network::MessageGetTeacherDisciples>(Bind(&MenuCommon::OnTeacherDisciples), kOwnDisciples,
                                                TablesOf(SceneName::INVITE));
      break;
    case SUBMENU_COMMUNITY_PANELS::UNION:
      return OnButtonClickUnion();
  }
}

void MenuCommon::OnButtonClickOthers(int index) {
  // For the help entry no decide sound is played here.
  if (index != SUBMENU_OTHERS_PANELS::HELP) Sound::PlayDecideSE();
  KeloFlurryManager::FlurryLogEventOthersSubMenu(index);
  switch (index) {
    case SUBMENU_OTHERS_PANELS::OPTION:
      return CheckMasters(SceneName::OTHERS);
    case SUBMENU_OTHERS_PANELS::CHANGEUSERTERMINAL:
      SNSSelect::CreateInstance();
      break;
    case SUBMENU_OTHERS_PANELS::HELP:
      StartTask(HelpWindowManager::mInstance()->Open(HelpDefine::HelpID::top));
      break;
    case SUBMENU_OTHERS_PANELS::SUPPORT:
      WebContactManager::GetInstance(this)->ShowChoiceDialog(false);
      break;
    case SUBMENU_OTHERS_PANELS::ENQUETE:
      // Without an address for this user the entry does nothing more.
      if (const std::string url = WebViewUrlDataManager::UrlForUser("URL_WEBVIEW_TYPE_SURVEY"); !url.empty())
        platform::Device::OpenUrl(url);
      break;
  }
}

void MenuCommon::OnButtonClickTrade() {
  Sound::PlayDecideSE();
  // The check is given true and stands before anything else. If it fails, the club noted for the
  // trade scene is forgotten, so it cannot turn up on a later visit.
  if (!TradeUtil::CheckMyTotalLoginDay(true)) {
    TradeScene::sClubOfNews = std::nullopt;
    return;
  }
  TradeScene::mOpenType = TradeScene::OPEN_TYPE::FROM_OTHER_SCENE;
  CheckMasters(SceneName::TRADE);
}

// Reached from the community panel as well as on its own. An unlocked union is entered directly; a
// locked one only shows the condition for its stage.
void MenuCommon::OnButtonClickUnion() {
  Sound::PlayDecideSE();
  KeloFlurryManager::FlurryLogEventUnion();
  if (!KeloUtility::IsLockedUnion()) return SceneChange(SceneName::UNION);
  ShowLockMessage(UnlockContentStageManager::GetUnlockConditionText(UnlockContentStageManager::UnlockStage::STAGE_5));
}

void MenuCommon::onButtonClickArena() { Arena::ArenaUtility::SceneChangeArenaLeague(); }

void MenuCommon::OnButtonClickEmblem() {
  Sound::PlayDecideSE();
  CheckClubInformationMasters();
}

void MenuCommon::OnButtonClickChat() {
  // SetButtonLock switches the component off while a purchase waits, and the chat stays shut for
  // that time.
  if (enabled()) ChatWindow::Open("");
}

// Opens the coin shop over the present screen. The road has several ends: a refusal at the age
// question, a failed request, a failed set-up or the closing of the shop. Each of them must reach
// EndCoinShop, or the global lock would stay taken and the coin button dead until the next scene
// starts.
void MenuCommon::OnButtonClickKpxCoin() {
  if (SceneChanger::Instance()->IsActive(SceneName::ITEM_SHOP)) return;
  // The match screen gives the global lock back on each frame that it waits, so a second tap while the shop is on its
  // way would open it twice over: the shop keeps its own account.
  if (m_isCoinShopUnderWay || !ButtonExclusiveControl::GetInstance()->Lock(ButtonExclusiveControl::Layer::Global))
    return;
  m_isCoinShopUnderWay = true;
  const auto check_masters = Bind(
      [this] { Send<MessageGetMasterVersions>(Bind(&MenuCommon::OnCoinShopMasters), TablesOf(SceneName::ITEM_SHOP)); });
  // The question gets both ways onward: the first callback goes on to the version request, the
  // second gives everything up.
  ItemShopDialog::ShowYoungProtectIfNeed(check_masters, Bind(&MenuCommon::EndCoinShop));
}

// Three outcomes: a failed request frees the button, an empty list of versions opens the shop at
// once, and changed tables are set up first while a task waits for them.
bool MenuCommon::OnCoinShopMasters(Message& message) {
  if (!message.mIsSuccess) {
    EndCoinShop();
  } else if (VersionsIn(message).empty()) {
    OpenCoinShop();
  } else {
    GameTotalDataManager::mInstance()->SetupAll(VersionsIn(message), true);
    StartTask(OpenCoinShopAfterSetup());
  }
  return message.mIsSuccess;
}

// A set-up that fails says so itself; the coins, and the buttons that their lock holds, are free again then.
Task MenuCommon::OpenCoinShopAfterSetup() {
  const Ref<GameTotalDataManager> masters = GameTotalDataManager::mInstance();
  co_await platform::While([masters] { return masters->Preparation(); });
  // Tables that also call for new bundles do not open the shop, even after a successful set-up;
  // the dialog below sends the user to the title instead.
  if (masters->IsSetupSuccess() && !masters->mIsDlAstMaster) co_return OpenCoinShop();
  EndCoinShop();
  if (masters->IsSetupSuccess()) ShowVersionUpDialog();
}

void MenuCommon::OpenCoinShop() {
  // The shop's close callback ignores its argument: however the shop ends, the lock is given back.
  ItemManager::ItemShop(ItemShopDialog::DrawType::KELO_POINT, 0, Bind([this](bool) { EndCoinShop(); }));
}

void MenuCommon::EndCoinShop() {
  m_isCoinShopUnderWay = false;
  ButtonExclusiveControl::GetInstance()->Unlock(ButtonExclusiveControl::Layer::Global);
  // The callback runs last, when flag and lock are already free, so it may open the shop again. It
  // is called through a local copy, which stays alive even if the action replaces or clears
  // m_itemShopCloseCallback.
  if (const CallbackFunc action = m_itemShopCloseCallback) action();
}

// Asks which of the scene's tables have changed, and lets SetUpAndGo do the rest. The straight
// flag is set on every call, so an old value from a request that failed cannot affect this one;
// Arrive uses it up.
void MenuCommon::CheckMasters(SceneName scene, bool straight) {
  m_goStraight = straight;
  const auto on_reply = Bind([this, scene](Message& reply) { return SetUpAndGo(reply, scene); });
  Send<MessageGetMasterVersions>(on_reply, TablesOf(scene));
}

void MenuCommon::CheckClubInformationMasters() {
  // INVALID stands for the user's own club window, and Arrive turns it back into that. The tables
  // come from a separate list, because the window is no scene with an entry in the scenes' check
  // list.
  const auto on_reply = Bind([this](Message& reply) { return SetUpAndGo(reply, SceneName::INVALID); });
  Send<MessageGetMasterVersions>(on_reply, OtherMasterDefine::m_MasterCheckList()[OtherMasterDefine::CLUB_INFORMATION]);
}

// The meeting point of all replies that lead somewhere. The result says whether the reply was
// accepted, not whether a scene change has begun: a reply that comes too late is accepted and goes
// nowhere.
bool MenuCommon::SetUpAndGo(const Message& reply, SceneName scene) {
  if (!reply.mIsSuccess) return false;
  // A menu that was cleared while the request was in flight, or is on its way somewhere already, stays as it is.
  if (!node() || m_masterWait) return true;
  m_afterMasterSetupScene = scene;
  // No changed tables means no wait, and the destination is reached within the handling of the
  // reply.
  if (VersionsIn(reply).empty()) {
    Arrive();
  } else {
    GameTotalDataManager::mInstance()->SetupAll(VersionsIn(reply), true);
    // Keeping the task marks the menu as busy: OnStep then leaves the header alone, and the test
    // above drops any further reply.
    m_masterWait = StartTask(ArriveAfterMasterSetup());
  }
  return true;
}

// The wait ends in the same pass over the tasks as the set-up does, so the menu's hold takes over from the set-up's
// circle at once: no frame lies between them in which a tap could send a request of its own. A set-up that fails says
// so itself and goes back to the title.
Task MenuCommon::ArriveAfterMasterSetup() {
  const Ref<GameTotalDataManager> masters = GameTotalDataManager::mInstance();
  co_await platform::While([masters] { return masters->Preparation(); });
  if (!masters->IsSetupSuccess()) co_return;
  // If the changed tables call for new bundles, the destination is given up and the user is sent
  // to the title to fetch them.
  masters->mIsDlAstMaster ? ShowVersionUpDialog() : Arrive();
}

void MenuCommon::Arrive() {
  // Nothing changes scene here, so the button locker stays off and the menu can be used again once
  // the club window closes.
  if (m_afterMasterSetupScene == SceneName::INVALID) return ShowOwnClub();
  // The straight road hands the scene over as it is, without the check against the menu's list,
  // and the exchange makes the flag good for one arrival only.
  if (std::exchange(m_goStraight, false)) {
    if (SceneChanger::Instance()->SceneChange(m_afterMasterSetupScene, true)) m_buttonLocker->SetActive(true);
    return;
  }
  SceneChange(m_afterMasterSetupScene);
  // The cup scene takes the circle away once it is ready.
  if (m_afterMasterSetupScene == SceneName::CUP && m_buttonLocker->active())
    GameStateManager::GetInstance()->SetLoadingCircle(true, true);
}

// A scene outside the menu's list leads to FRIENDLY_MATCH, which is how that entry itself gets
// there, as it is not on the list. The locker goes on only if the change was accepted, and
// StartMenu takes it off in the next scene; set after a refusal, it would leave the menu blocked.
void MenuCommon::SceneChange(SceneName scene) {
  if (SceneChanger::Instance()->SceneChange(IsReachedFromMenu(scene) ? scene : SceneName::FRIENDLY_MATCH, true))
    m_buttonLocker->SetActive(true);
}

bool MenuCommon::OnCareerStats(Message& message) {
  // The inner call runs first, so the career data is stored before the tables are set up and
  // before the scene starts. On failure the && stops before the reply is read. The cup and the
  // daily training work the same way.
  return message.mIsSuccess && SetUpAndGo(message, SetCareerDataFromApi(*message.As<Network::MessageGetCareerStats>()));
}

bool MenuCommon::OnPossibilityCup(Message& message) {
  return message.mIsSuccess && SetUpAndGo(message, SetCupDataFromApi(*message.As<Network::MessageGetPossibilityCup>()));
}

bool MenuCommon::OnDailyTraining(Message& message) {
  return message.mIsSuccess &&
         SetUpAndGo(message, SetDailyTrainingDataFromApi(*message.As<Network::MessageGetDailyTraining>()));
}

bool MenuCommon::OnAbroadTraining(Message& message) {
  if (!message.mIsSuccess) return false;
  const auto reply = message.As<Network::MessageGetAbroadTraining>();
  GameStateManager::mUserAbroads = reply->mUserAbroads;
  // Counted afresh from the reply: three stacks of 2, 5 and 1 give 8, and a reply without stacks
  // gives 0.
  GameStateManager::mUserItemStock = 0;
  for (const auto& stack : reply->mUserItemStacks) GameStateManager::mUserItemStock += stack->cnt;
  return SetUpAndGo(message, SceneName::STUDY_ABROAD);
}

bool MenuCommon::OnTeacherDisciples(Message& message) {
  if (!message.mIsSuccess) return false;
  // Assigns only the MentorStatus part of the manager from the reply; everything else that the
  // manager holds stays as it was.
  static_cast<MentorStatus&>(*InviteManager::Instance()) = *message.As<Network::MessageGetTeacherDisciples>();
  // The menu may have been cleared while the request was in flight. The data is kept all the same,
  // but no scene change starts. Tables changed according to this reply are not set up here.
  if (node()) SceneChange(SceneName::INVITE);
  return true;
}

// Stores the reply and chooses the scene that suits it, which OnCareerStats passes straight on to
// SetUpAndGo.
SceneName MenuCommon::SetCareerDataFromApi(const Network::MessageGetCareerStats& msg) {
  const Ref<CareerDataManager> career = CareerDataManager::Instance();
  career->SetCareerStatusResonse(msg.mCurrentNormalAreaId, msg.mCurrentEventAreaId, msg.mOpenNormalAreas,
                                 msg.mOpenEventAreas, msg.mChallengeRaid);
  // By area type; an event area wins over a normal one.
  for (const auto& [type, area] : {std::pair(1, msg.mCurrentNormalAreaId), std::pair(2, msg.mCurrentEventAreaId)}) {
    // An absent area and an area of 0 are treated alike, as not in progress. With a normal area 3
    // and an event area 12, both numbers are stored under their types and the second pass leaves
    // type 2 selected; with the event area absent, type 1 stays. With neither, the earlier
    // selection remains.
    if (area.value_or(0) == 0) continue;
    career->mSelectTypeNo = type;
    career->mSelectAreaNo.at(type) = *area;
  }
  // A raid in progress goes before both kinds of area. After that, a career screen that is already
  // the present scene is reached by way of CAREER_BLANK.
  if (msg.mChallengeRaid) return SceneName::CAREER_RAID;
  return SceneChanger::Instance()->GetNowScene() == SceneName::CAREER ? SceneName::CAREER_BLANK : SceneName::CAREER;
}

SceneName MenuCommon::SetCupDataFromApi(const Network::MessageGetPossibilityCup& msg) {
  GameStateManager::SetCurrentCupData(msg.Possibility());
  return SceneName::CUP;
}

// The daily training's scene takes its points and its game from these globals, so they are filled
// in before the scene is named as the destination.
SceneName MenuCommon::SetDailyTrainingDataFromApi(const Network::MessageGetDailyTraining& msg) {
  GameStateManager::mDailyTrainingTotalPoint = msg.mDailyTotalPoint;
  GameStateManager::mDailyTrainingMaxPoint = msg.mDailyMaxPoint;
  GameStateManager::mDailyTrainingGameId = msg.mDailyTrainingGameType;
  return SceneName::DAILY_TRAINING;
}
