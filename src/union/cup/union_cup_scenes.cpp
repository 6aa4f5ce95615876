/*
 * Runs the union cup's top menu and the user's own cup page, with a day watch that tells each of
 * them when the cup day it was built for has changed or closed. Both scenes read the cup from the
 * shared messenger in init, fill their watch from the same schedule id, and poll it from OnStep
 * while they have no request of their own. The top menu opens the cup information and the ranking
 * as child views and takes the return button back when they close. The user page works through a
 * small state machine: clicks request a state, and later steps send the request, wait for its
 * reply and go back to idle.
 */
#include "union/cup/union_cup_scenes.h"

#include <optional>
#include <string>

#include "api/command.h"
#include "api/union_cup_records.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "home/web/web_view_dialog.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shop/item_manager.h"
#include "social/rental_player.h"
#include "title/simple_tutorial_manager.h"
#include "ui/back_button_manager.h"
#include "ui/button_exclusive_control.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_image.h"
#include "ui/dialogs/award_param.h"
#include "ui/fader.h"
#include "union/cup/union_cup_data_manager.h"
#include "union/cup/union_cup_info.h"
#include "union/cup/union_cup_ranking.h"
#include "union/cup/union_cup_ranking_view.h"
#include "union/cup/union_cup_ui.h"
#include "union/union_screen_support.h"
#include "union/union_utility.h"

REGISTER_COMPONENT(UnionCup::GuildCupTopMenuScene);
REGISTER_COMPONENT(UnionCup::UnionCupUserMenu);

namespace UnionCup {

using namespace Ui;

namespace {

// The fallback is used only when the constant has no row. A row that holds 0 gives 0, so callers
// get a number without a null test of their own.
int ConstantOr(const char* name, int otherwise) {
  const auto constant = GameConstantDataManager::GetConstantData(name);
  return constant ? constant->intValue : otherwise;
}

void Say(const std::string& text, std::function<void(int)> then = nullptr) {
  UnionClient::UnionMessageDialog(text, BaseDialog::ButtonType::Ok, std::move(then));
}

void ChangeTo(SceneName scene) { SceneChanger::Instance()->SceneChange(scene, true); }

// Returned by reference because init assigns to it. Being local to the function, it is built on
// first use and does not depend on the order in which globals are set up.
Ref<GuildCupTopMenuScene>& ShownTopMenu() {
  static Ref<GuildCupTopMenuScene> shown;
  return shown;
}

// The award that the user's page shows next, for the week total of the running cup.
const GuildWeekTotalPointItemData* NextAward() {
  Messanger& messenger = Messenger();
  const auto& result = messenger.mCurrentUserGuildCupResult();
  // Without a running cup the id is 0. If no schedule is found, get_next_award turns the null into
  // "no award", so no test is needed here.
  const auto schedule = GuildCupSchedulesDataManager::Get(messenger.mCurrentGuildCupScheduleId.value_or(0));
  return UnionCupUserMenu::get_next_award(schedule.get(), result ? result->week_total_point : std::nullopt);
}

// The award as its icon shows it.
AwardItem IconOf(const GuildWeekTotalPointItemData& award) {
  AwardItem item;
  item.target_type = award.target_type;
  // The value is passed through GetSubsutituteID, so it can differ from the award's own
  // target_value. setAward works with both: this one for the icon and names, the raw one for the
  // max footballer lookup.
  item.target_value = GameCommonManager::GetSubsutituteID(award.target_type, award.target_value);
  item.cnt = award.cnt;
  return item;
}

// Whether the running cup's play day has closed its matches: between two days, and after the last.
bool DayClosed() {
  Messanger& messenger = Messenger();
  const int schedule_id = messenger.mCurrentGuildCupScheduleId.value_or(0);
  // The schedule is tested first, so having no cup reads as "not closed" and leaves the page's
  // buttons to the match count alone. A remaining time of exactly zero already counts as closed.
  return GuildCupSchedulesDataManager::Get(schedule_id) &&
         messenger.GetLimitTime(schedule_id, false) <= platform::TimeSpan();
}

// The title of a cup on a day: the bare name outside its days.
std::string CupTitle(int schedule_id) {
  const auto schedule = GuildCupSchedulesDataManager::Get(schedule_id);
  if (!schedule) return std::string();
  // On day 3 the title carries the name and "3"; on day 0 it is the name alone.
  const int day = Messenger().GetGuildCupDay(schedule_id);
  return day < 1 ? schedule->name : Format("MSG_GUILDCUP_T_BESTSCORE2", schedule->name, std::to_string(day));
}

}  // namespace

// --- What day a screen shows.

void UnionCupDayWatch::Fill(int schedule_id) {
  // Takes the snapshot that Check compares with, so it has to run whenever a screen is filled. It
  // also clears m_done from an earlier visit when the schedule exists.
  Messanger& messenger = Messenger();
  m_told = s_told;
  m_scheduleId = schedule_id;
  m_day = messenger.GetGuildCupDay(schedule_id);
  m_open = messenger.GetLimitTime(schedule_id, false) > platform::TimeSpan();
  // An id without a schedule leaves nothing to watch, and Check then returns at its first test.
  m_done = GuildCupSchedulesDataManager::Get(schedule_id) == nullptr;
}

// Returns true on the one call that starts leaving the screen. The early returns lose nothing: day
// and limit are compared afresh at each call, so a change that happens behind a dialog or a
// request is found once that is over.
bool UnionCupDayWatch::Check() {
  if (m_done || SceneChanger::Instance()->IsSceneChanging() || Messenger().IsConnect()) return false;
  if (DialogManager::IsExistInstance() && DialogManager::GetInstance()->IsExistDialogAll()) return false;
  Messanger& messenger = Messenger();
  const int day = messenger.GetGuildCupDay(m_scheduleId);
  const bool open = messenger.GetLimitTime(m_scheduleId, false) > platform::TimeSpan();
  // Filled on day 2 with matches open, this stays quiet until the limit runs out or the day
  // changes. Filled on day 2 when already closed, m_open is false, so only a change of day gets
  // past.
  if (day == m_day && (open || !m_open)) {
    // A move of s_told is taken in here while the day stands still. A difference further down
    // therefore means that it moved after the last quiet check.
    m_told = s_told;
    return false;
  }
  // Set before either way out, so the steps that follow cannot open a second dialog or start a
  // second change.
  m_done = true;
  // When s_told has moved, the cup scene is entered at once, without this watch's own dialog.
  if (m_told != s_told) {
    UnionCupDataManager::GetInstance()->GoToUnionCupSceneFromMenu();
    return true;
  }
  // A day that has begun is told as begun; one whose matches have closed, the seventh's too, as over.
  const std::string text = day != m_day && day >= 1
                               ? Format("MSG_GUILD_D_TIMER_ZERO_NEXT_START", day)
                               : Format("MSG_GUILD_D_TIMER_ZERO_TODAY_END", m_day == 0 ? 7 : m_day);
  // Traced through the choice above: from day 2 to day 3 the start text gets 3; day 2 closing
  // while still day 2 gives the end text with 2; from day 7 to day 0 gives the end text with 7, as
  // does a screen that was filled on day 0.
  Say(text, [](int) { UnionCupDataManager::GetInstance()->GoToUnionCupSceneFromMenu(); });
  return true;
}

// --- The top menu.

Ref<GuildCupTopMenuScene> GuildCupTopMenuScene::Shown() { return ShownTopMenu(); }

void GuildCupTopMenuScene::OnWake() { RegisterScene(SceneName::UNION_CUP_TOP_MENU); }

void GuildCupTopMenuScene::init() {
  const auto menu = MenuCommon::Instance();
  // Done before the early return below, so the footer is hidden on the way back from the club
  // information window too.
  if (menu) menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  // Back from the club information window, the views stay as they were; an open ranking keeps its own way back.
  if (GameStateManager::mIsClubInformation) {
    if (!mUnionCupRanking && menu) menu->SetOnButtonClickReturnCallback(Bind([this] { BackToScene(); }));
    return;
  }
  // Views left from an earlier visit go first. Both calls do nothing when there is no view.
  destroyUnionCupInfo();
  destroyRanking();
  SceneBaseInMenuCommon::init();
  ShownTopMenu() = Ref<GuildCupTopMenuScene>(this);
  GameStateManager::mGameMode = GameStateManager::GameMode::Guild;
  // Forgets a ranking request from an earlier visit; otherwise updateMessage would take the next
  // finished reply for its own.
  m_state = NetworkState::NONE;
  Show(eUnionMainObj, true);
  Messanger& messenger = Messenger();
  // The id counts only together with a cup result. Without one it becomes 0, and the title, the
  // countdown and the day watch all depend on a schedule being found for it.
  const int schedule_id = messenger.mCurrentGuildCupResult ? messenger.mCurrentGuildCupScheduleId.value_or(0) : 0;
  if (GuildCupSchedulesDataManager::Get(schedule_id)) {
    if (eRemainingTime) {
      // Between two days, and once the day's matches have closed while the hub rests, there is nothing to count down.
      Show(eTimePanelImage, true);
      eRemainingTime->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
      eRemainingTime->SetTimer(messenger.GetLimitTime(schedule_id, false), true);
      eRemainingTime->PutAwayWhenEnded(eTimePanelImage);
    }
    Set(eGuildCupTitleText, CupTitle(schedule_id));
  }
  m_dayWatch.Fill(schedule_id);
  if (eSituation)
    eSituation->Init(Ref<GuildCupTopMenuScene>(this), messenger.mGuild, schedule_id, messenger.mCurrentGuildCupResult);
  Show(eBtnLobby, true);
  Show(eBtnGetReady, true);
  SimpleTutorialManager::CheckShow(SimpleTutorialManager::Mode::GuildCup, nullptr);
  if (menu) menu->SetOnButtonClickReturnCallback(Bind([this] { BackToScene(); }));
}

// What init sets beyond its layout: the standing of the user's union, with its members' rows.
std::vector<GameCommonManager::TexturePtr> GuildCupTopMenuScene::PicturesItWillShow() {
  // Back from the club information window the views stay as they were.
  if (GameStateManager::mIsClubInformation || !eSituation || !UnionCupDataManager::HasInstance()) return {};
  Messanger& messenger = Messenger();
  return UnionCupSituation::PicturesItWillShow(messenger.mGuild, messenger.mCurrentGuildCupResult);
}

void GuildCupTopMenuScene::exit() {
  // The club information window opens over the scene, which keeps its views for the way back.
  if (GameStateManager::mIsClubInformation) return;
  // The child views are taken down before the base class leaves, while the scene that their
  // callbacks point to is still in place.
  destroyUnionCupInfo();
  destroyRanking();
  SceneBaseInMenuCommon::exit();
}

void GuildCupTopMenuScene::destroyUnionCupInfo() {
  if (!m_unionCupInfoObj) return;
  // Exit has to reach the component while its object still exists. Clearing the reference
  // afterwards makes ClickCupInfo create a new view next time.
  if (const auto info = m_unionCupInfoObj->Get<UnionCupInfo>()) info->Exit();
  m_unionCupInfoObj->Destroy();
  m_unionCupInfoObj = nullptr;
}

void GuildCupTopMenuScene::ClickCupInfo() {
  Sound::PlayDecideSE();
  if (!UnionCupDataManager::HasInstance()) return;
  const std::optional<int> schedule_id = Messenger().mCurrentGuildCupScheduleId;
  if (!schedule_id) return;
  // The view is created at the first opening and kept: backFromUnionCupInfo does not destroy it,
  // so a later opening runs Init again on the same object.
  if (!m_unionCupInfoObj) m_unionCupInfoObj = platform::Instantiate(m_unionCupInfoTemplate, node());
  const auto info = m_unionCupInfoObj ? m_unionCupInfoObj->Get<UnionCupInfo>() : nullptr;
  if (!info) return;
  m_unionCupInfoObj->SetActive(true);
  // Hidden only once the information component has been found, so a failed creation leaves the
  // menu on screen.
  Show(eUnionMainObj, false);
  info->Init(*schedule_id, Bind([this] {
    // The view can call back after the scene's node is gone, and then nothing of the scene may be
    // touched.
    if (node()) backFromUnionCupInfo();
  }));
}

void GuildCupTopMenuScene::backFromUnionCupInfo() {
  Show(eUnionMainObj, true);
  // Points the return button at this scene again. Without this, it could still act for the view
  // that has just been left.
  if (const auto menu = MenuCommon::Instance()) menu->SetOnButtonClickReturnCallback(Bind([this] { BackToScene(); }));
  if (const auto info = m_unionCupInfoObj ? m_unionCupInfoObj->Get<UnionCupInfo>() : nullptr) info->Exit();
}

void GuildCupTopMenuScene::OnStep() {
  SceneBaseInMenuCommon::OnStep();
  // The back button belongs to an open dialog first; the scene handles it only when there is none.
  if (!DialogManager::IsExistInstance() || !DialogManager::GetInstance()->IsExistDialogAll())
    BackButtonManager::Instance()->BackButtonProc(node());
  // Comes before the day watch: it sets m_state back to NONE when a ranking reply has arrived, so
  // the watch can run again in the same step.
  updateMessage();
  if (m_state == NetworkState::NONE) m_dayWatch.Check();
}

void GuildCupTopMenuScene::ClickRanking() {
  Sound::PlayDecideSE();
  if (GameStateManager::DISABLE_UNION_FLG || m_state != NetworkState::NONE || Messenger().IsConnect()) return;
  // Set before sending, so a second tap is refused above and updateMessage knows that the next
  // reply is for the ranking.
  m_state = NetworkState::GET_GUILD_CUP_RANKING;
  Messenger().GetGuildCupRanks(Messenger().mCurrentGuildCupScheduleId.value_or(0));
}

void GuildCupTopMenuScene::ClickGetReady() {
  Sound::PlayDecideSE();
  ChangeTo(SceneName::UNION_CUP_USER_MENU);
}

void GuildCupTopMenuScene::ClickLobby() {
  Sound::PlayDecideSE();
  if (!GameStateManager::DISABLE_UNION_FLG) ChangeTo(SceneName::UNION);
}

void GuildCupTopMenuScene::BackToScene() {
  // One way out at a time: a press while a change is under way, or a second one, does nothing. The latch is held only
  // while the change that it started runs, and the next scene frees it.
  const auto changer = SceneChanger::Instance();
  if (changer->IsSceneChanging()) return;
  const auto latch = ButtonExclusiveControl::GetInstance();
  if (!latch->Lock(ButtonExclusiveControl::Layer::Global)) return;
  const SceneName from = Cup().mUnionCupTopMenuFromScene;
  const auto menu = MenuCommon::Instance();
  // The menu's default return serves only the way back to the top scene. Without a menu, or from
  // another scene, it is a plain change to the scene of origin.
  if (from == SceneName::TOP && menu) {
    menu->DefaultOnButtonClickReturn();
  } else {
    ChangeTo(from);
  }
  // If neither way started a change, the lock must be given back here, or every later press would
  // be turned away at Lock.
  if (!changer->IsSceneChanging()) latch->Unlock(ButtonExclusiveControl::Layer::Global);
}

// Called at every step as the receiving half of ClickRanking: it does nothing until that request
// is pending and the connection has ended.
void GuildCupTopMenuScene::updateMessage() {
  using Network::StatusCode;
  Messanger& messenger = Messenger();
  if (m_state != NetworkState::GET_GUILD_CUP_RANKING || messenger.IsConnect()) return;
  // The common error handling is trying again: the reply is still to come.
  if (messenger.mStatusCode == StatusCode::BEFORE_SEND) return;
  // Released before the outcome is looked at, so that a failed reply also lets the ranking be
  // asked for again.
  m_state = NetworkState::NONE;
  // A cup without a ranking yet opens the view with its line for a missing ranking.
  const bool shown =
      (messenger.mCommand == Network::Command::GetGuildCupRanks && messenger.mStatusCode == StatusCode::SUCCESS) ||
      messenger.mStatusCode == StatusCode::GUILD_CUP_RANKING_NOT_FOUND;
  if (!shown) return;
  if (!mUnionCupRanking) {
    const Ref<Node> view = platform::Instantiate(UnionCupRanking::kTemplate, node());
    mUnionCupRanking = view ? view->Get<UnionCupRanking>() : nullptr;
    // Without the component the main object has not been hidden yet, so the user stays on a
    // working menu.
    if (!mUnionCupRanking) return;
  } else {
    // A view that is still there is reused, with its panels built anew for the new reply.
    mUnionCupRanking->RegeneratePanels();
  }
  mUnionCupRanking->node()->SetActive(true);
  // The callback destroys the view through backFromRanking, so each return from the ranking ends
  // with mUnionCupRanking null.
  mUnionCupRanking->Init(Bind([this] { backFromRanking(); }), false);
  Show(eUnionMainObj, false);
}

void GuildCupTopMenuScene::backFromRanking() {
  Show(eUnionMainObj, true);
  destroyRanking();
  if (const auto menu = MenuCommon::Instance()) menu->SetOnButtonClickReturnCallback(Bind([this] { BackToScene(); }));
}

void GuildCupTopMenuScene::destroyRanking() {
  if (!mUnionCupRanking) return;
  // Finalizing comes before Destroy because it works on the live view. The null afterwards matters
  // to init, which leaves the return button alone as long as a ranking is set.
  mUnionCupRanking->finalize();
  mUnionCupRanking->node()->Destroy();
  mUnionCupRanking = nullptr;
}

// --- The user menu.

void UnionCupUserMenu::OnWake() { RegisterScene(SceneName::UNION_CUP_USER_MENU); }

// Takes the first row whose threshold lies strictly above the total, which is the nearest award
// only if the list is in ascending order. With rows at 100, 300 and 500, a total of 300 gives the
// 500 row, a total of 500 gives null, and no total at all gives the 100 row.
const GuildWeekTotalPointItemData* UnionCupUserMenu::get_next_award(const GuildCupSchedulesData* schedule,
                                                                    std::optional<int> week_total_point) {
  if (!schedule) return nullptr;
  for (const GuildWeekTotalPointItemData& row : schedule->mWeekTotalPointAwardItems) {
    if (!week_total_point || row.week_total_point > *week_total_point) return &row;
  }
  return nullptr;
}

// What init sets beyond its layout: the icon of the user's rank in the union and the next award's.
std::vector<GameCommonManager::TexturePtr> UnionCupUserMenu::PicturesItWillShow() {
  std::vector<GameCommonManager::TexturePtr> pictures;
  if (!UnionCupDataManager::HasInstance()) return pictures;
  const auto& result = Messenger().mCurrentUserGuildCupResult();
  // Uses the same rank test and the same NextAward as init. A change to what init shows has to be
  // made here too, or the pictures named here no longer match.
  if (result && result->in_guild_ranking)
    pictures.push_back(GameCommonManager::RankingIconPicture(*result->in_guild_ranking));
  if (const GuildWeekTotalPointItemData* award = NextAward()) pictures.push_back(AwardIcon::PictureOf(IconOf(*award)));
  return pictures;
}

void UnionCupUserMenu::init() {
  SceneBaseInMenuCommon::init();
  // Equal states mean that no change is pending, so the first step starts IDLE from its INIT
  // phase.
  m_now_state = m_next_state = STATE::IDLE;
  m_internal_state = INTERNAL_STATE::INIT;
  const std::pair<Ref<platform::Text>, const char*> labels[] = {
      {eTitleText, "MSG_GUILDCUP_T_CUPTITLE_2"},
      {eScorePanelTitleText, "MSG_GUILDCUP_T_PLAYERSCORE"},
      {eBestScoreTitleText, "MSG_GUILDCUP_T_PLAYERRANKING"},
      {eCurrentScoreTitleText, "MSG_GUILDCUP_T_NOWSCORE"},
      {eMatchCountTitleText, "MSG_GUILDCUP_T_TODAYGAMENUM2"},
      {eAwardPanelTitleText, "MSG_GUILDCUP_T_NEXTREASURE"},
      {eTotalScoreTitleText, "MSG_GUILDCUP_T_TOTALSCOREINGAME"},
      {eNextAwardTitleText, "MSG_GUILDCUP_T_NEXTTOTALPOINTNEED"},
      {eAwardDetailTitleText, "MSG_GUILDCUP_T_PRIZEITEM"},
      {ePennantTitleText, "MSG_GUILDCUP_T_UNIONPENNANT"},
      {eBtnAwardText, "MSG_COMMON_B_REWARDLIST"},
      {eBtnLobbyText, "MSG_GUILDCUP_B_GUILDLOBBY01"},
      {eBtnGetReadyText, "MSG_COMMON_B_NEXTGAME"},
      {eBtnFormationText, "MSG_CLUBHOUSE_B_FORMATION"},
      {eBtnDispatchText, "MSG_COMMON_B_UNIONPLAYER"},
      {eBtnResetText, "MSG_GUILDCUP_B_RESET"}};
  for (const auto& [text, key] : labels) Set(text, Format(key));

  Messanger& messenger = Messenger();
  const int schedule_id = messenger.mCurrentGuildCupScheduleId.value_or(0);
  const auto schedule = GuildCupSchedulesDataManager::Get(schedule_id);
  const auto user = GameStateManager::mUserData.mValue();
  m_matchCountMax = ConstantOr("GUILD_CUP_DAY_MAX_GAME", 10);
  const auto& result = messenger.mCurrentUserGuildCupResult();

  // Ranks 1 to 3 are their own icons; below, the common icon carries the rank in words.
  const bool ranked = result && result->in_guild_ranking;
  // Both start hidden, so a visit without a rank does not keep what an earlier visit showed.
  Show(eRankScoreText, false);
  Show(eRankScoreTexture, false);
  // Without a rank the row says so rather than stay blank.
  Show(eRankNotExistText, !ranked);
  Set(eRankNotExistText, Text("MSG_GUILD_T_NO_GAMEPLAY_DATA"));
  if (ranked) {
    const int rank = *result->in_guild_ranking;
    Show(eRankScoreText, rank > GameCommonManager::RANKING_ICON_BASE_BORDER);
    Set(eRankScoreText, Format("MSG_GUILDCUP_T_GUILDRANK6", Ordinal(rank)));
    if (eRankScoreTexture) {
      eRankScoreTexture->SetActive(true);
      GameCommonManager::SetRankingIconImage(eRankScoreTexture, rank);
    }
  }
  if (eNextGameLockImage) eNextGameLockImage->InitColor(Color::Named("white"));
  if (eResetLockImage) eResetLockImage->InitColor(Color::Named("white"));

  // Stays 0 without a result: the count line then reads 0 out of the maximum, and the day does not
  // count as finished.
  int count = 0;
  if (result) {
    Set(eSituationText, Format("MSG_GUILDCUP_T_BESTSCORE2", schedule ? schedule->name : std::string(),
                               std::to_string(messenger.GetGuildCupDay(schedule_id))));
    const bool best = result->week_max_point.has_value();
    Show(eBestScoreNotExistText, !best);
    Show(eBestScoreText, best);
    Show(eTodayBestScoreText, best);
    if (best) {
      Set(eBestScoreText, Format("MSG_GUILDCUP_T_BESTSCORE", *result->week_max_point));
      Set(eTodayBestScoreText, Format("MSG_GUILDCUP_T_TODAYSCORE", messenger.GetGuildCupTodayMaxScore()));
    } else {
      Set(eBestScoreNotExistText, Text("MSG_GUILD_T_NO_GAMEPLAY_DATA"));
    }
    Set(eCurrentScoreText,
        Format("MSG_GUILDCUP_T_TOTALPOINT", Messanger::sumOneDayScore(messenger.getCurrentSchedulePoints(false, 0))));
    count = messenger.GetMatchCount();
    const bool total = result->week_total_point.has_value();
    Show(eTotalScoreText, total);
    Show(eTotalScoreNotExistText, !total);
    if (total) {
      Set(eTotalScoreText, Format("MSG_GUILDCUP_T_TOTALPOINT", *result->week_total_point));
    } else {
      Set(eTotalScoreNotExistText, Text("MSG_GUILD_T_NO_GAMEPLAY_DATA"));
    }
  } else {
    Set(eBestScoreText, Format("MSG_GUILDCUP_T_BESTSCORE", 0));
    Set(eCurrentScoreText, Format("MSG_GUILDCUP_T_TOTALPOINT", 0));
    Set(eTotalScoreText, Format("MSG_GUILDCUP_T_TOTALPOINT", 0));
  }
  // The match count is compared for equality with the daily maximum. Between two days the day's matches are over
  // whatever was played: the next game and the whistle are greyed, and a tap is told when the next day starts.
  const bool finished = result && count == m_matchCountMax;
  const bool closed = DayClosed();
  // The two locks mirror each other while the day is open. With a maximum of 10, after 4 matches
  // the next game is free and the whistle locked; after 10 it is the other way round. Once the day
  // has closed both are locked.
  if (eNextGameLockImage) eNextGameLockImage->mLocked(finished || closed);
  if (eResetLockImage) eResetLockImage->mLocked(!finished || closed);
  Set(eMatchCountText, Format("MSG_GUILDCUP_T_TODAYGAMENUM", count, m_matchCountMax));
  // Emptied first because only setAward fills it; when no award is left it stays blank.
  Set(eNextAwardText, std::string());

  Show(eTimePanelImage, schedule != nullptr);
  if (schedule && eRemainingTime) {
    eRemainingTime->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
    eRemainingTime->SetTimer(messenger.GetLimitTime(schedule_id, false), true);
    eRemainingTime->PutAwayWhenEnded(eTimePanelImage);
  }
  // Filled with the id that the page was built from, 0 included, so the watch follows the same cup
  // as the texts above.
  m_dayWatch.Fill(schedule_id);
  // The union points use the match count's key.
  if (user)
    Set(ePennantText, Format("MSG_GUILDCUP_T_TODAYGAMENUM", user->guild_point, ConstantOr("MAX_GUILD_POINT", 0)));
  if (const auto menu = MenuCommon::Instance()) {
    menu->SetOnButtonClickReturnCallback(Bind([this] { onClickBackButton(); }));
    menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  }
  // Loaded only if it is not set up yet; exit resets it.
  if (!WebViewUrlDataManager::IsSetup()) WebViewUrlDataManager::Load();

  const std::optional<int> week_total = result ? result->week_total_point : std::nullopt;
  const GuildWeekTotalPointItemData* award = NextAward();
  Show(eNextAwardBaseObj, award != nullptr);
  Show(eAwardDetailBaseObj, award != nullptr);
  Show(eAwardNotExistText, award == nullptr);
  if (eAwardIcon) eAwardIcon->SetEnable(award != nullptr);
  if (award) {
    setAward(*award, week_total);
  } else {
    Set(eAwardNotExistText, Text("MSG_GUILDCUP_T_GUILD_ACHIEVEMENTNOITEM"));
  }
  enableHelp(true);
}

// The award's icon, what it is, and the points that it still needs.
void UnionCupUserMenu::setAward(const GuildWeekTotalPointItemData& award, std::optional<int> week_total_point) {
  const AwardItem item = IconOf(award);
  if (eAwardIcon) eAwardIcon->SetParam(item);
  // Gives an empty line when the footballer has no data of its own, and names the specialty only
  // when there is one with a non-empty name.
  const auto footballer_line = [](const std::shared_ptr<OwnedFootballerData>& footballer) {
    const auto& pc = footballer->pcData;
    if (!pc) return std::string();
    const auto specialty = PcFootballerSpecialtiesDataManager::Get(pc->other_pc_footballers_specialty_id);
    if (specialty && !specialty->name.empty())
      return Format("MSG_ACHIEVEMENT_D_GETPLAYER", specialty->name, pc->name, pc->playing_year);
    return Format("MSG_COMMON_T_PLAYERNAME", pc->name, pc->playing_year);
  };
  switch (static_cast<TARGET_TYPE>(award.target_type)) {
    case TARGET_TYPE::STATUS_FOOTBALLER:
      // The lookup takes the award's raw value, while the footballer itself is built from the
      // substituted one. An unknown row leaves the detail text as it was.
      if (const auto max = MaxFootballerDataManager::Get(award.target_value)) {
        auto footballer = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, item.target_value);
        footballer->SetupMaxFootballer(max);
        Set(eAwardDetailText, footballer_line(footballer));
      }
      break;
    case TARGET_TYPE::ITEM:
      if (const auto row = ItemDataManager::Get(item.target_value))
        Set(eAwardDetailText, Format("MSG_ACHIEVEMENT_D_GETITEM", row->name, std::to_string(award.cnt)));
      break;
    case TARGET_TYPE::FOOTBALLER: {
      auto footballer = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, item.target_value);
      footballer->SetupMyTeam(award.cnt);
      Set(eAwardDetailText, footballer_line(footballer));
      break;
    }
    // Other award types still get their icon and missing points, but their detail text is not
    // touched.
    default:
      break;
  }
  // An award at 500 with a total of 320 shows 180; with no total yet it shows the full 500. As
  // get_next_award only returns rows above the total, the number is at least 1 whenever there is a
  // total.
  Set(eNextAwardText, Format("MSG_GUILDCUP_T_NEXTTOTALPOINT2", award.week_total_point - week_total_point.value_or(0)));
}

void UnionCupUserMenu::enableHelp(bool enable) {
  if (!e_HelpButton) return;
  if (const auto button = e_HelpButton->Get<platform::Button>()) button->SetInteractable(enable);
}

void UnionCupUserMenu::exit() {
  SceneBaseInMenuCommon::exit();
  // Reverses init's change of menu type, so the next scene does not inherit the hidden footer.
  if (const auto menu = MenuCommon::Instance()) menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
  if (WebViewUrlDataManager::IsSetup()) WebViewUrlDataManager::Instance()->Reset();
}

// Each state passes through INIT, MAIN and TERM. After a tap on the next game, one step closes
// IDLE and enters MATCHING, the next runs its INIT and sends the request, and later ones run its
// MAIN once the connection is free.
void UnionCupUserMenu::OnStep() {
  SceneBaseInMenuCommon::OnStep();
  // Nothing moves during a fade or a connection. The MAIN branches that read mStatusCode rely on
  // this: they are reached only when the connection has ended.
  if ((Fader::IsInstance() && Fader::Instance()->IsFade()) || Messenger().IsConnect()) return;
  // Ending the old state before step keeps its MAIN from running once more after a change was
  // requested, since step does nothing in TERM.
  if (m_next_state != m_now_state && m_internal_state == INTERNAL_STATE::MAIN) m_internal_state = INTERNAL_STATE::TERM;
  step();
  if (m_next_state != m_now_state && m_internal_state == INTERNAL_STATE::TERM) {
    m_now_state = m_next_state;
    m_internal_state = INTERNAL_STATE::INIT;
    // The help button can be pressed only in IDLE, matching the test in ClickHelp.
    enableHelp(m_now_state == STATE::IDLE);
  }
  // Left out while a state is active or requested, so the watch cannot pull the page away in the
  // middle of a match request or a reset.
  if (m_now_state == STATE::IDLE && m_next_state == STATE::IDLE) m_dayWatch.Check();
}

void UnionCupUserMenu::step() {
  using Network::StatusCode;
  Messanger& messenger = Messenger();
  const bool init = m_internal_state == INTERNAL_STATE::INIT;
  const bool main = m_internal_state == INTERNAL_STATE::MAIN;
  switch (m_now_state) {
    case STATE::IDLE:
      if (init) {
        m_internal_state = INTERNAL_STATE::MAIN;
      } else if (main && (!DialogManager::IsExistInstance() || !DialogManager::GetInstance()->IsExistDialogAll())) {
        BackButtonManager::Instance()->BackButtonProc(node());
      }
      break;
    case STATE::MATCHING:
      if (init) {
        Sound::PlayDecideSE();
        // On day 0 no opponent is asked for. The page goes back to idle behind the notice, and
        // confirming it leads to the scene from which the top menu was entered.
        if (Cup().GetGuildCupDay() != 0) {
          messenger.GetGuildCupMatchOpponent();
        } else {
          Say(Text("MSG_ERROR_97"),
              [](int) { ChangeTo(UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene); });
          request(STATE::IDLE);
        }
        m_internal_state = INTERNAL_STATE::MAIN;
      } else if (main && m_next_state == m_now_state) {
        // Without a reply the common error handling is asking to try again, or leaves for the title.
        if (messenger.mStatusCode == StatusCode::BEFORE_SEND) break;
        // A reply without an opponent is taken as none: the screen stays.
        if (messenger.mCommand == Network::Command::GetGuildCupMatchOpponent &&
            messenger.mStatusCode == StatusCode::SUCCESS && messenger.mOpponent) {
          Cup().GoToMatch();
          // TERM without a newly requested state holds the machine still: step does nothing from
          // here on, so GoToMatch is not called again while the scene is leaving.
          m_internal_state = INTERNAL_STATE::TERM;
        } else {
          request(STATE::IDLE);
        }
      }
      break;
    case STATE::RESET:
      if (init) {
        messenger.UseRematchGuildCup();
        m_internal_state = INTERNAL_STATE::MAIN;
      } else if (main && m_next_state == m_now_state) {
        if (messenger.mStatusCode == StatusCode::BEFORE_SEND) break;
        // Every status but success ends in the idle screen; the dialogs that leave the screen still do.
        if (messenger.mStatusCode == StatusCode::SUCCESS) {
          request(STATE::RESET_SUCCESS);
        } else {
          // Only a lack of tickets gets the shop offer from here; for other failures this state
          // opens no dialog of its own.
          if (messenger.mStatusCode == StatusCode::NOT_ENOUGH_REVENGE_TICKET) openShopDialog();
          request(STATE::IDLE);
        }
      }
      break;
    case STATE::RESET_SUCCESS:
      if (init) {
        // Marks the dialog as unanswered; the MAIN branch waits until this becomes 0.
        m_dialog_result = -1;
        const auto item = m_useWhistle ? ItemDataManager::Get(m_useWhistle->item_id) : nullptr;
        m_internal_state = INTERNAL_STATE::MAIN;
        // Without a known whistle there is nothing to name in the text, so the state ends without
        // a dialog.
        if (!item) {
          request(STATE::IDLE);
          break;
        }
        // The text gets the stack's count and one less: a count of 3 reads as 3 and 2.
        Say(Format("MSG_GUILDCUP_D_GUILDCUPUSERMAIN2", std::to_string(m_useWhistle->cnt),
                   std::to_string(m_useWhistle->cnt - 1), item->name),
            [](int result) {
              CallBackDialogCommon(result);
              // Changes to this same scene, because the match count and the two locks are set only
              // in init.
              ChangeTo(SceneName::UNION_CUP_USER_MENU);
            });
      } else if (main && m_dialog_result == 0 && m_next_state == m_now_state) {
        request(STATE::IDLE);
      }
      break;
    case STATE::RESET_FAILURE:
      if (init) {
        m_dialog_result = -1;
        Say(Text("MSG_GUILDCUP_D_GUILDCUPUSERMAIN4"), [](int result) { CallBackDialogCommon(result); });
        m_internal_state = INTERNAL_STATE::MAIN;
      } else if (main && m_dialog_result == 0 && m_next_state == m_now_state) {
        request(STATE::IDLE);
      }
      break;
    case STATE::HELPER:
    case STATE::DISPATCHER:
      // The helpers' scene opens over the page with its window, and the page is idle again when it closes.
      if (init) {
        // Stays in INIT and asks again at each step until the load that the click started is done.
        if (!RentalPlayer::IsLoaded()) break;
        // A scene that is already active is neither opened nor initialised a second time; the
        // state just goes on to wait for it to close.
        if (!RentalPlayer::IsActive()) {
          RentalPlayer::SceneSetActive(true);
          if (const Ref<RentalPlayer> rental = RentalPlayer::GetScene())
            rental->Init(m_now_state == STATE::HELPER ? RentalPlayer::WINDOW::HELPER : RentalPlayer::WINDOW::GUILD,
                         true);
        }
        m_internal_state = INTERNAL_STATE::MAIN;
      } else if (main && !RentalPlayer::IsActive()) {
        request(STATE::IDLE);
      }
      break;
    default:
      if (init) m_internal_state = INTERNAL_STATE::MAIN;
      break;
  }
}

void UnionCupUserMenu::ClickHelper() {
  if (m_now_state != STATE::IDLE) return;
  // The load has to be started here, since the HELPER state only waits for it and never starts
  // one.
  RentalPlayer::SceneLoad();
  request(STATE::HELPER);
  Sound::PlayDecideSE();
}

void UnionCupUserMenu::ClickDispatcher() {
  if (m_now_state != STATE::IDLE) return;
  RentalPlayer::SceneLoad();
  request(STATE::DISPATCHER);
  Sound::PlayDecideSE();
}

void UnionCupUserMenu::ClickNextGame() {
  if (m_now_state != STATE::IDLE) return;
  if (Messenger().GetMatchCount() == m_matchCountMax) {
    // Played here only for a refused tap; for an accepted one, the first step of MATCHING plays
    // it.
    Sound::PlayDecideSE();
    // Between two days no whistle gives the day's matches back: the next day is the way on.
    if (DayClosed()) return Messenger().OpenDayNotMatchErrorDialog();
    Say(Text("MSG_GUILDCUP_D_10GAMEFINISH"));
    return;
  }
  request(STATE::MATCHING);
}

void UnionCupUserMenu::ClickReset() {
  // Only while idle: a second tap during a request would send a second one.
  if (m_now_state != STATE::IDLE || m_next_state != STATE::IDLE) return;
  // Drops the stack of an earlier attempt, so RESET_SUCCESS cannot name a whistle that was not
  // chosen this time.
  m_useWhistle = nullptr;
  Sound::PlayDecideSE();
  if (Cup().GetGuildCupDay() == 0) {
    Say(Text("MSG_ERROR_97"), [](int) { ChangeTo(UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene); });
    return;
  }
  // Between two days a whistle has no matches to give back, whatever was played: the tap says when the next day
  // starts, as the next game's does.
  if (DayClosed()) return Messenger().OpenDayNotMatchErrorDialog();
  // A whistle is accepted only when the day's matches are used up: with a maximum of 10, a tap
  // after 4 matches is answered with the 10 that are needed.
  if (Messenger().GetMatchCount() != m_matchCountMax) {
    Say(Format("MSG_GUILDCUP_D_GUILDCUPUSERMAIN4", std::to_string(m_matchCountMax)));
    return;
  }
  const auto category = static_cast<ItemCategoryId>(ConstantOr(REMATCH_WHISTLE, 0));
  // The stacks are fetched before the question is asked, as its text needs the current count;
  // CallbackMessageItemStack carries on from there.
  ItemManager::GetItemStacks(category, Bind([this](bool ok) { CallbackMessageItemStack(ok); }));
}

void UnionCupUserMenu::CallbackMessageItemStack(bool is_success) {
  if (is_success) {
    m_useWhistle = ItemManager::GetUseItemCategory(static_cast<ItemCategoryId>(ConstantOr(REMATCH_WHISTLE, 0)));
    // An empty stack is treated like no stack at all, and both lead to the shop offer.
    if (m_useWhistle && m_useWhistle->cnt > 0) {
      const auto item = ItemDataManager::Get(m_useWhistle->item_id);
      // Only the result 1, the Yes button, goes on to RESET, which then spends the whistle; any
      // other answer leaves the page idle.
      UnionClient::UnionMessageDialog(Format("MSG_GUILDCUP_D_GUILDCUPUSERMAIN1", item ? item->name : std::string(),
                                             std::to_string(m_matchCountMax), std::to_string(m_useWhistle->cnt)),
                                      BaseDialog::ButtonType::YesNo,
                                      Bind([this](int result) { request(result == 1 ? STATE::RESET : STATE::IDLE); }));
    } else {
      openShopDialog();
    }
  }
  // Reached on every path, a failed fetch included. The page stays idle while a question is open,
  // and the answer makes its own request later.
  request(STATE::IDLE);
}

// The shop opens on the offer that holds the whistle: it finds an offer by the item inside.
void UnionCupUserMenu::openShopDialog() {
  const auto item = ItemDataManager::GetItemFromCategoryID(ItemCategoryId::UNION_WHISTLE, 0);
  // The id 0 stands in when the category has no item; the dialog then opens with an empty name.
  const int item_id = item ? item->id : 0;
  UnionClient::UnionMessageDialog(Format("MSG_MATCH_BEFORE_D_USE_ITEM_CHECK2", item ? item->name : std::string()),
                                  BaseDialog::ButtonType::YesNo, Bind([this, item_id](int result) {
                                    // The Yes branch requests no state, because both callers
                                    // request IDLE themselves right after this call.
                                    if (result == 1)
                                      return ItemManager::ItemShop(ItemShopDialog::DrawType::ITEM, item_id, nullptr);
                                    request(STATE::IDLE);
                                  }));
}

void UnionCupUserMenu::ClickAward() {
  if (m_now_state != STATE::IDLE) return;
  Sound::PlayDecideSE();
  const std::string url = UnionCupInfo::PageUrl(UnionCupInfo::ButtonType::INDIVISUAL_REWARD,
                                                Messenger().mCurrentGuildCupScheduleId.value_or(0));
  // Without a page for this cup the tap has no effect beyond its sound.
  if (url.empty()) return;
  DialogManager::GetInstance()->CallWebViewDialog(WebViewDialog::ButtonType::Close, Text("MSG_COMMON_B_REWARDLIST"), "",
                                                  url, false, false, nullptr);
}

void UnionCupUserMenu::ClickHelp() {
  if (m_now_state != STATE::IDLE) return;
  Sound::PlayDecideSE();
  SimpleTutorialManager::Show(SimpleTutorialManager::Mode::GuildCup, nullptr);
}

void UnionCupUserMenu::ClickStartingMember() {
  if (m_now_state != STATE::IDLE) return;
  Sound::PlayDecideSE();
  ChangeTo(SceneName::FORMATION);
}

void UnionCupUserMenu::ClickLobby() {
  if (m_now_state != STATE::IDLE) return;
  Sound::PlayDecideSE();
  ChangeTo(SceneName::UNION);
}

// Leads to the top menu whatever scene the cup was entered from; the way further back is decided
// there, in BackToScene.
void UnionCupUserMenu::onClickBackButton() { ChangeTo(SceneName::UNION_CUP_TOP_MENU); }

}  // namespace UnionCup
