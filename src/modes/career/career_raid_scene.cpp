/*
 * Runs the raid boss screen: it shows the boss, the prizes and the time left, then leads into the
 * match, or back to the career when the boss or the raid has gone. init loads the tables, fills
 * the screen and sets the state to IDLE; from there OnStep carries out one state a frame in
 * updateState, on times kept by updateTime. The button handlers act only in IDLE, while dialog
 * answers and network replies move things on by setting the state or changing the scene.
 * CareerDataManager holds the current raid and the opponent data shared with the match.
 */
#include "modes/career/career_raid_scene.h"

#include <algorithm>
#include <memory>

#include "chat/chat_window.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "home/web/web_view_dialog.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "match/engine/game_result.h"
#include "match/engine/the_game.h"
#include "match/scene/match_scene.h"
#include "match/session/match_scene_data.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "modes/career/career_data_manager.h"
#include "modes/career/career_messages.h"
#include "modes/career/raid_boss_player.h"
#include "platform/scene/layout.h"
#include "platform/ui/if_present.h"
#include "platform/ui/text.h"
#include "shop/item_manager.h"
#include "ui/back_button_manager.h"
#include "ui/button_exclusive_control.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_image.h"

REGISTER_COMPONENT(CareerRaidScene);

namespace {

using Ready = CareerRaidScene::ReadyState;

Ref<CareerDataManager> Career() { return CareerDataManager::Instance(); }

// Looked up at each call, not kept, and null when the tables have no row for the current raid id,
// so callers test it.
std::shared_ptr<const CareerRaidsData> Raid() { return CareerRaidsDataManager::Get(Career()->GetLeagueRaidId()); }

}  // namespace

// Picks the award that the mission text announces. A readable win-count list decides alone: the
// level list is not consulted, even if every win award has been passed. Returning next untouched
// means that nothing is left to earn.
CareerRaidScene::NextAward CareerRaidScene::FindNextAward(const CareerRaidsData& raid, int win, int raid_level) {
  NextAward next;
  std::vector<CareerRaidWinCountAward> by_wins;
  if (DataBase::ParseCell(raid.win_count_award_items)) {
    DataBase::ReadList(raid.win_count_award_items, by_wins, {.skip_null = true, .skip_broken = true});
    if (by_wins.empty()) return next;
    // Finds the smallest win count above win, in whatever order the list comes. The first entry is
    // only a starting point and may be one already reached, hence the second half of the test.
    // With 3 wins and awards at 1, 5 and 10, the choice moves from 1 to 5, since 1 is not above 3,
    // and 10 does not displace 5.
    const CareerRaidWinCountAward* chosen = &by_wins.front();
    for (const auto& award : by_wins) {
      if (award.win_count > win && (award.win_count < chosen->win_count || chosen->win_count <= win)) chosen = &award;
    }
    // Still at or below win, so no entry was above it and every win award has been reached.
    if (chosen->win_count <= win) return next;
    // The number is what is still missing, not the target: with 3 wins and an award at 5 it is 2.
    return {false, false, chosen->win_count - win, chosen->target_type, chosen->target_value, chosen->cnt};
  }
  if (!DataBase::ParseCell(raid.level_count_award_items)) return next;
  std::vector<CareerRaidLevelCountAward> by_level;
  DataBase::ReadList(raid.level_count_award_items, by_level, {.skip_null = true, .skip_broken = true});
  const CareerRaidLevelCountAward* chosen = nullptr;
  for (const auto& award : by_level) {
    // A level equal to the boss's still counts, whereas a win count must be above the wins. At
    // level 7 with awards at 5, 10 and 20 the choice is 10.
    if (award.level_count >= raid_level && (!chosen || award.level_count < chosen->level_count)) chosen = &award;
  }
  // Complete when no award is left at or above the boss's level.
  if (!chosen) return next;
  // Here the number is the level itself, 10 in that case, not the distance to it; by_level makes
  // the screen choose the matching text.
  return {false, true, chosen->level_count, chosen->target_type, chosen->target_value, chosen->cnt};
}

void CareerRaidScene::OnWake() {
  RegisterScene(SceneName::CAREER_RAID);
  if (eRaidModel) eRaidModel->node()->SetActive(true);
}

void CareerRaidScene::init() {
  SceneBaseInMenuCommon::init();
  Sound::Play(Sound::BGM::ID_007, true);
  Career()->ParamLoad();
  const auto menu = MenuCommon::Instance();
  menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  menu->SetOnButtonClickReturnCallback(nullptr);
  // The tables must be there before the three calls below, which look the raid up in them.
  // setAwardData also has to precede SetGameStatus, which draws the prize list it fills.
  CareerRaidsDataManager::LoadIfEmpty();
  setAwardData();
  SetRaidBossStatus();
  SetGameStatus();
  m_readyState = Ready::IDLE;
  SetText(eTitleText, TextDataManager::Change("MSG_MATCH_BEFORE_T_MATCHCLASS_02"));
}

void CareerRaidScene::exit() {
  SceneBaseInMenuCommon::exit();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
}

void CareerRaidScene::setAwardData() {
  const auto career = Career();
  // Cleared before the raid is looked up, so that a missing raid leaves no prizes of an earlier
  // one.
  career->mDropAwardItemList.clear();
  const auto raid = Raid();
  if (!raid) return;
  if (eRaidModel) eRaidModel->Init(*raid);
  std::vector<AwardItem> drops;
  DataBase::ReadList(raid->drop_award_items, drops);
  for (const AwardItem& drop : drops) {
    // Each prize passes through its substitute first, and one that yields nothing is left out, so
    // the list can be shorter than the table's.
    if (const auto item = GameCommonManager::GetSubsutituteAwardItem(std::make_shared<AwardItem>(drop)))
      career->mDropAwardItemList.push_back(*item);
  }
}

void CareerRaidScene::SetRaidBossStatus() {
  const auto raid = Raid();
  if (!raid) return;
  const auto career = Career();
  SetText(eRightTitle,
          Utility::StringFormat(TextDataManager::Change("MSG_MATCH_BEFORE_T_EXPLAIN_03_NAME"), raid->club_name));
  SetText(eRaidLevelText, Utility::StringFormat(TextDataManager::Change("MSG_MATCH_BEFORE_T_EXPLAIN_03"),
                                                career->GetCareerRaidLevel()));
  m_updateTime = 0;
  updateTime(true);
  // The boss's departure and the raid's end are told as they come, not only when "Prepare" is tapped.
  m_clockTurned = false;
  if (platform::DateTime::TryParse(career->GetCareerRaidEndAt(), m_endAt)) WatchMoment(m_endAt);
  WatchMoment(raid->time_zone_type, raid->end_at);
  // Kept so that the price on the button and the one that CHECK_COST compares are the same number.
  s_matchPointCost = career->m_MatchPointCost;
  SetText(eCostText,
          Utility::StringFormat(TextDataManager::Change("MSG_MATCH_BEFORE_B_MATCH_POINT"), s_matchPointCost));
  if (eRaidPlayerIcon) GameCommonManager::SetEmblemItemImage(eRaidPlayerIcon, raid->emblem_item_id, true);
}

void CareerRaidScene::SetGameStatus() {
  const auto career = Career();
  const auto& prizes = career->mDropAwardItemList;
  for (int i = 0; i < static_cast<int>(ePrizeIcon.size()) && i < PRIZE_NUM; ++i) {
    const Ref<AwardIcon>& icon = ePrizeIcon[i];
    if (!icon) continue;
    // Icons beyond the prize list are switched off, not left with old contents: with two prizes,
    // the third icon and those after it are hidden.
    const bool shown = i < static_cast<int>(prizes.size());
    icon->node()->SetActive(shown);
    if (!shown) continue;
    icon->SetParam(prizes[i]);
    // A prize for which IsRaidDropItem is false is drawn at half brightness.
    const float shade = career->IsRaidDropItem(i) ? 1.0f : 0.5f;
    icon->SetColor(shade, shade, shade, 1);
  }
  const auto& challenge = career->mCareerStatusResponse.mChallengeRaid;
  SetText(eRecordText, challenge ? Utility::StringFormat(TextDataManager::Change("MSG_LEAGUE_T_RECORD"), challenge->win,
                                                         challenge->draw, challenge->lose)
                                 : std::string());
  const auto raid = Raid();
  // With no challenge on record the search starts from 0 wins and level 0. With no raid either,
  // the default NextAward is used.
  const NextAward next =
      raid ? FindNextAward(*raid, challenge ? challenge->win : 0, challenge ? challenge->raid_level : 0) : NextAward{};
  if (next.complete) {
    SetText(eMissionText, TextDataManager::Change("MSG_MATCH_BEFORE_T_AWARD_COMPLETE"));
    SetText(eMissionItem, TextDataManager::Change("MSG_COMMON_T_HYPHEN"));
    return;
  }
  SetText(eMissionText, Utility::StringFormat(TextDataManager::Change(next.by_level ? "MSG_MATCH_BEFORE_T_AWARD_NUM_01"
                                                                                    : "MSG_MATCH_BEFORE_T_AWARD"),
                                              next.number));
  // The substitute's id is what gets looked up, so the name shown is that of the award really
  // given. Type 2 is sought among the items and shown with its count; other types are sought among
  // the footballers and shown without one. An id that the table lacks gives an empty name.
  const int id = GameCommonManager::GetSubsutituteID(next.target_type, next.target_value);
  std::string name;
  if (next.target_type == 2) {
    const auto item = ItemDataManager::Get(id);
    name = item ? item->name : std::string();
    SetText(eMissionItem,
            Utility::StringFormat(TextDataManager::Change("MSG_MATCH_BEFORE_T_AWARD_KIND"), name) +
                Utility::StringFormat(TextDataManager::Change("MSG_MATCH_BEFORE_T_AWARD_GET_NUM"), next.cnt));
  } else {
    const auto footballer = PcFootballerDataManager::Get(id);
    name = footballer ? footballer->name : std::string();
    SetText(eMissionItem, Utility::StringFormat(TextDataManager::Change("MSG_MATCH_BEFORE_T_AWARD_KIND"), name));
  }
}

void CareerRaidScene::updateTime(bool is_remaining_time) {
  // Runs down in real time and lets the rest through about once a second; passing true skips the
  // wait and also resets the visible timer.
  m_updateTime -= platform::Time::RealDelta();
  if (m_updateTime > 0 && !is_remaining_time) return;
  m_updateTime = 1;
  const auto now = GameStateManager::GetCurrentTime();
  platform::TimeSpan remaining;
  // Held at zero when the limit has passed and also when GetRaidLimitTime gives none, so zero
  // covers both cases.
  m_remainingTimeEvent =
      Career()->GetRaidLimitTime(remaining) && remaining.Ticks() > 0 ? remaining : platform::TimeSpan{};
  // Not held at zero: once the boss's stay is over this turns negative, which followClock tests
  // for. An end time that does not parse leaves the last value in place.
  if (platform::DateTime::TryParse(Career()->GetCareerRaidEndAt(), m_endAt)) m_remainingTimeRaid = m_endAt - now;
  if (is_remaining_time && e_RemainTime) {
    e_RemainTime->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::MINUTE_1);
    e_RemainTime->SetTimer(m_remainingTimeRaid, true);
  }
}

void CareerRaidScene::OnStep() {
  // The times come first so that the two calls after it judge by them; a state set by followClock
  // is then acted on in the same frame.
  updateTime(false);
  followClock();
  updateState();
  BackButtonManager::Instance()->BackButtonProc(node());
}

// While the screen rests, a boss whose stay is over says that he has gone and the career comes back, and a raid whose
// period is over says so and is left, as "Prepare" would have found.
void CareerRaidScene::followClock() {
  // The flag is cleared only past this test, so a moment that comes while a dialog is open or a
  // scene is changing is kept and told afterwards.
  if (!m_clockTurned || m_readyState != Ready::IDLE || DialogManager::GetInstance()->IsExistDialogAll() ||
      SceneChanger::Instance()->IsSceneChanging())
    return;
  m_clockTurned = false;
  // Forced, because the regular refresh may be up to a second old and could still show a little
  // time left at the very moment of the end.
  updateTime(true);
  platform::DateTime end_at;
  if (platform::DateTime::TryParse(Career()->GetCareerRaidEndAt(), end_at) && m_remainingTimeRaid.Ticks() <= 0) {
    // No case in updateState handles this state and the buttons need IDLE, so nothing else starts
    // while the dialog leads out of the scene.
    m_readyState = Ready::END_OF_SCENE;
    stayTimeOverDialog();
    return;
  }
  // An empty end_at means a raid without an end. The departure of the boss was tested first and
  // wins if both have come.
  const auto raid = Raid();
  if (raid && !raid->end_at.empty() && !GameStateManager::IsBeforeTime(raid->time_zone_type, raid->end_at))
    m_readyState = Ready::ALREADY_PAST;
}

// Shows a question or, without yes_no, a plain notice. The answer is true only for Yes, so any
// other way of closing counts as no. The answer may be null when the caller only needs the text
// shown.
void CareerRaidScene::Ask(const char* key, bool yes_no, std::function<void(bool yes)> answer) {
  DialogManager::GetInstance()->CallAppliDialogBase(
      TextDataManager::Change(key), yes_no ? BaseDialog::ButtonType::YesNo : BaseDialog::ButtonType::Ok,
      [answer](Ref<Dialog>, int result) {
        if (answer) answer(result == static_cast<int>(BaseDialog::Result::Yes));
      },
      true, {}, false, platform::TextAlign::Top);
}

void CareerRaidScene::updateState() {
  switch (m_readyState) {
    case Ready::IDLE:
      // Repeated every frame at rest, so any path that returns to IDLE gives back the global lock
      // that "Prepare" took, without unlocking it itself.
      ButtonExclusiveControl::GetInstance()->Unlock(ButtonExclusiveControl::Layer::Global);
      break;
    case Ready::CHECK_REMAINING_TIME_EVENT_ZERO:
      // The raid counts as past when the event time is zero while the boss's time is not: 0 and
      // two hours lead to ALREADY_PAST, 30 minutes and two hours lead to CHECK_COST.
      m_readyState = m_remainingTimeEvent.Ticks() != 0 || m_remainingTimeRaid.Ticks() == 0 ? Ready::CHECK_COST
                                                                                           : Ready::ALREADY_PAST;
      break;
    case Ready::ALREADY_PAST:
      // No answer is passed, because GO_BACK waits for the dialog to close by looking for it each
      // frame.
      Ask("MSG_MATCH_BEFORE_D_JUSTBEFORE_04", false, nullptr);
      m_readyState = Ready::GO_BACK;
      break;
    case Ready::CHECK_COST: {
      const auto user = GameStateManager::mUserData.mValue();
      // Points equal to the cost are enough: with a cost of 3, 3 points pass and 2 lead to the
      // items. No user data counts as too few.
      m_readyState =
          user && user->match_point >= s_matchPointCost ? Ready::CHECK_REMAINING_TIME_EVENT : Ready::TRY_USE_ITEM;
      break;
    }
    case Ready::CHECK_REMAINING_TIME_EVENT:
      // The time left must be more than m_needTime; exactly that much already brings the warning.
      m_readyState = m_remainingTimeEvent > m_needTime ? Ready::SUCCESS : Ready::END_SOON_EVENT;
      break;
    case Ready::END_SOON_EVENT: {
      // Set before the question, so that the answer has the last word on the state. While the
      // dialog is open, IDLE alone does not let "Prepare" in, as its handler also looks for open
      // dialogs.
      m_readyState = Ready::IDLE;
      const Ref<CareerRaidScene> self = this;
      Ask("MSG_MATCH_BEFORE_D_JUSTBEFORE_01", true, [self](bool yes) {
        if (self) self->m_readyState = yes ? Ready::GO_TO_NEXT : Ready::IDLE;
      });
      break;
    }
    case Ready::CHECK_REMAINING_TIME_RAID:
      m_readyState =
          m_remainingTimeRaid > m_needTime || m_remainingTimeRaid.Ticks() <= 0 ? Ready::SUCCESS : Ready::END_SOON_RAID;
      break;
    case Ready::END_SOON_RAID: {
      m_readyState = Ready::IDLE;
      const Ref<CareerRaidScene> self = this;
      Ask("MSG_MATCH_BEFORE_D_JUSTBEFORE_02", true, [self](bool yes) {
        if (self) self->m_readyState = yes ? Ready::GO_TO_NEXT : Ready::IDLE;
      });
      break;
    }
    case Ready::SUCCESS:
      m_readyState = Ready::GO_TO_NEXT;
      break;
    case Ready::TRY_USE_ITEM: {
      // Moves on before the call, so that this case does not open the item choice again next frame
      // and a callback that runs at once is not overwritten. A used item goes back to CHECK_COST,
      // because one may not cover the cost; the round repeats until it does or the player
      // declines.
      m_readyState = Ready::TRY_USE_ITEM_WAIT;
      const Ref<CareerRaidScene> self = this;
      ItemManager::ItemUseCategory(ItemCategoryId::FOR_MATCH, [self](bool used) {
        if (self) self->m_readyState = used ? Ready::CHECK_COST : Ready::FAILED;
      });
      break;
    }
    case Ready::FAILED:
      m_readyState = Ready::IDLE;
      break;
    case Ready::GO_TO_NEXT:
      // The send happens once, since the state then leaves this case; callbackMessage returns it
      // to IDLE, or leads out of the scene.
      Network::Send<Network::MessageGetCareerRaidMatchOpponent>(Bind(&CareerRaidScene::callbackMessage),
                                                                Career()->GetLeagueRaidId());
      m_readyState = Ready::END_OF_SCENE;
      break;
    case Ready::GO_BACK:
      // Stays in this state until the notice from ALREADY_PAST has been closed.
      if (DialogManager::GetInstance()->IsExistBaseDialog()) break;
      // Both flags are set before the request, so they already stand when its reply opens the
      // career scene.
      Career()->mIsLeagueClear = true;
      Career()->mIsEventLeagueTimeUp = true;
      Network::Send<Network::MessageRetireRaid>(Bind(&CareerRaidScene::callbackMessageFromEventEnd),
                                                Career()->GetLeagueRaidId());
      m_readyState = Ready::END_OF_SCENE;
      break;
    default:
      break;
  }
}

void CareerRaidScene::OnButtonClickGetReady() {
  // Lock comes last because it takes effect when it succeeds: a tap refused for another reason
  // must not leave the buttons locked.
  if (m_readyState != Ready::IDLE || DialogManager::GetInstance()->IsExistDialogAll() || ChatWindow::IsOpened() ||
      !ButtonExclusiveControl::GetInstance()->Lock(ButtonExclusiveControl::Layer::Global))
    return;
  Sound::PlayDecideSE();
  m_readyState = Ready::CHECK_REMAINING_TIME_EVENT_ZERO;
}

void CareerRaidScene::OnButtonClickGiveUp() {
  if (m_readyState != Ready::IDLE) return;
  Sound::PlayDecideSE();
  const auto raid = Raid();
  // Taken at the tap, so that a Yes retires the raid the question named, whatever the current raid
  // is by then.
  const int raid_id = Career()->GetLeagueRaidId();
  DialogManager::GetInstance()->CallAppliDialogBase(
      Utility::StringFormat(TextDataManager::Change("MSG_RAID_D_RETIRE"), raid ? raid->club_name : std::string()),
      BaseDialog::ButtonType::YesNoClose, Bind([this, raid_id](Ref<Dialog>, int result) {
        if (result != static_cast<int>(BaseDialog::Result::Yes)) return;
        Network::Send<Network::MessageRetireRaid>(Bind(&CareerRaidScene::callbackMessage), raid_id);
      }),
      true, TextDataManager::Change("MSG_MATCH_BEFORE_B_RETIRE"), false, platform::TextAlign::Top);
}

void CareerRaidScene::OnButtonClickStarters() {
  if (m_readyState != Ready::IDLE) return;
  Sound::PlayDecideSE();
  SceneChanger::Instance()->SceneChange(SceneName::FORMATION, true);
}

void CareerRaidScene::OnButtonClickRaidStatus() {
  if (m_readyState != Ready::IDLE) return;
  Sound::PlayDecideSE();
  const std::string url =
      WebViewUrlDataManager::UrlForUser("URL_WEBVIEW_TYPE_RAID_AWARD", {std::to_string(Career()->GetLeagueRaidId())});
  DialogManager::GetInstance()->CallWebViewDialog(WebViewDialog::ButtonType::Close,
                                                  TextDataManager::Change("MSG_WEBCOMMON_T_TITLE_AWARDINFO"), "", url,
                                                  false, false, nullptr);
}

void CareerRaidScene::OnButtonClickAwardPanel(int id) {
  // The id has to fit both the fixed number of prizes and the icons really present.
  if (id < 0 || id >= PRIZE_NUM || id >= static_cast<int>(ePrizeIcon.size()) || m_readyState != Ready::IDLE) return;
  if (ePrizeIcon[id]) ePrizeIcon[id]->OnButtonClick();
  Sound::PlayDecideSE();
}

void CareerRaidScene::initTheGame(const Ref<TheGame>& game, int raid_id) {
  const auto raid = CareerRaidsDataManager::Get(raid_id);
  const auto fallback = GameConstantDataManager::Get("DEFAULT_STADIUM_ID");
  game->m_MatchType = TheGame::MatchType::CareerRaidMatch;
  // Three steps: the raid's own stadium, then the default from the constants, then 1 if the tables
  // have neither.
  game->m_StadiumID = raid ? raid->stadium_type : (fallback ? fallback->intValue : 1);
  game->m_Is2ndHalf = false;
  game->mIsYaocho = false;
}

// The boss club's footballers take the strength of the reply, and the opposing side is built.
void CareerRaidScene::createCareerOpponentTeam() {
  const auto career = Career();
  // The match's panels show the boss club's emblem, not that of the last club played.
  MatchScene::m_OpponentEmblemID = career->mEmblemNo;
  MatchScene::m_OpponentDomainID = 0;
  MatchScene::CorrectNpcOpponent();
  // Reads the opponent's data and type from CareerDataManager, so SetOpponentDataRaid must have
  // run before this method.
  const Ref<Team> team = TeamManager::InstantiateOpposingTeam(career->mOpponentData, career->mOpponentType);
  if (team && career->mOpponentType == OpponentType::NpcTeam) team->mNpcTeamSource = career->mNpcOpponent;
}

// Takes the replies to "Prepare" and to giving up. The first prepares the match and opens the
// formation scene; the second updates the career's areas and shows a closing notice.
bool CareerRaidScene::callbackMessage(Network::Message& message) {
  if (const auto opponent = message.As<Network::MessageGetCareerRaidMatchOpponent>()) {
    if (!message.mIsSuccess) {
      // Only these two refusals mean that the boss or the raid has gone. They leave the state at
      // END_OF_SCENE while the dialog leads away; any other failure returns to IDLE so that the
      // player can try again.
      if (message.mStatusCode != Network::StatusCode::CAREER_RAID_EXPIRED &&
          message.mStatusCode != Network::StatusCode::CAREER_RAID_STAY_TIME_OVER) {
        m_readyState = Ready::IDLE;
        return false;
      }
      stayTimeOverDialog();
      return true;
    }
    const auto career = Career();
    const int raid_id = career->GetLeagueRaidId();
    // A raid that the tables lack builds no boss: the match does not start.
    if (!CareerRaidsDataManager::Get(raid_id)) {
      m_readyState = Ready::IDLE;
      return false;
    }
    career->SetRaidClubStatus(opponent->mClubPower, opponent->mSkill1Level, opponent->mSkill2Level,
                              opponent->mSkill3Level, opponent->mSetplaySkillLevel);
    career->SetOpponentDataRaid(opponent->mUserTeam, raid_id, opponent->mTransactionKey,
                                opponent->mParamCorrectionSeed);
    GameStateManager::mGameMode = GameStateManager::GameMode::Career;
    GameStateManager::mIsCareerMatchType = GameStateManager::CareerMatchType::Raid;
    const Ref<Node> object = platform::Instantiate(THE_GAME_TEMPLATE);
    const Ref<TheGame> game = object ? object->Get<TheGame>() : nullptr;
    if (!game) {
      m_readyState = Ready::IDLE;
      return false;
    }
    // Made only when the template brings none, so that an existing result object is kept.
    if (!game->m_GameResult) game->m_GameResult = std::make_shared<GameResult>();
    initTheGame(game, raid_id);
    createCareerOpponentTeam();
    MatchSceneData::GetInstance()->m_OpponentOtherUser = nullptr;
    SceneChanger::Instance()->SceneChange(SceneName::FORMATION, true);
    // IDLE even though the scene is changing, so that updateState releases the button lock.
    m_readyState = Ready::IDLE;
    return true;
  }
  if (const auto retire = message.As<Network::MessageRetireRaid>()) {
    if (!message.mIsSuccess) return false;
    Career()->SetCareerStatusResonse(retire->mCurrentNormalAreaId, retire->mCurrentEventAreaId,
                                     retire->mOpenNormalAreas, retire->mOpenEventAreas, nullptr);
    retireMessageDialog();
    return true;
  }
  return false;
}

void CareerRaidScene::retireMessageDialog() {
  DialogManager::GetInstance()->CallAppliDialogBase(
      TextDataManager::Change("MSG_MATCH_BEFORE_D_RETIRE_02"), BaseDialog::ButtonType::OkClose,
      [](Ref<Dialog>, int) {
        const auto career = Career();
        // The career scene follows when this was a league raid or no next opponent is waiting.
        // Otherwise the league still has a match to play, and the way leads to CAREER_BLANK.
        if (career->IsLeagueRaid() || !career->mNextMatchUser) {
          career->GotoCareerScene();
        } else {
          SceneChanger::Instance()->SceneChange(SceneName::CAREER_BLANK, true);
        }
      },
      true, {}, false, platform::TextAlign::Top);
}

void CareerRaidScene::stayTimeOverDialog() {
  DialogManager::GetInstance()->CallAppliDialogBase(
      TextDataManager::Change("MSG_RAID_D_RETURN"), BaseDialog::ButtonType::OkClose, Bind([this](Ref<Dialog>, int) {
        Network::Send<Network::MessageGetCareerStats>(Bind(&CareerRaidScene::callbackMessageFromEventEnd));
      }),
      true, {}, false, platform::TextAlign::Top);
}

// Final step of both ways out after an ending: each successful reply stores the new areas before
// GotoCareerScene, so that the career opens on them. Unlike callbackMessage it shows no retirement
// notice, as the player has already been told.
bool CareerRaidScene::callbackMessageFromEventEnd(Network::Message& message) {
  const auto career = Career();
  if (const auto stats = message.As<Network::MessageGetCareerStats>()) {
    if (!message.mIsSuccess) return false;
    career->SetCareerStatusResonse(stats->mCurrentNormalAreaId, stats->mCurrentEventAreaId, stats->mOpenNormalAreas,
                                   stats->mOpenEventAreas, nullptr);
    career->GotoCareerScene();
    return true;
  }
  if (const auto retire = message.As<Network::MessageRetireRaid>()) {
    if (!message.mIsSuccess) {
      // A retirement refused because the event area, the raid or the boss's stay has already ended
      // is no failure here. The areas that its reply would have brought are fetched with the
      // career stats, which come back to this same method.
      const auto status = message.mStatusCode;
      if (status != Network::StatusCode::CAREER_EVENT_AREA_EXPIRED &&
          status != Network::StatusCode::CAREER_RAID_EXPIRED &&
          status != Network::StatusCode::CAREER_RAID_STAY_TIME_OVER)
        return false;
      Network::Send<Network::MessageGetCareerStats>(Bind(&CareerRaidScene::callbackMessageFromEventEnd));
      return true;
    }
    career->SetCareerStatusResonse(retire->mCurrentNormalAreaId, retire->mCurrentEventAreaId, retire->mOpenNormalAreas,
                                   retire->mOpenEventAreas, nullptr);
    career->GotoCareerScene();
    return true;
  }
  return false;
}
