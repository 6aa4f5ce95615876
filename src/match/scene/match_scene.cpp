// The match screen's life and the checks before a match: cost, deadline, helpers, then the match object and the
// formation screen.
#include "match/scene/match_scene.h"
#include "match/scene/scene_texts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/arena_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "match/scene/result_window_manager.h"
#include "match/session/match_messages.h"
#include "match/session/match_scene_data.h"
#include "model/cup_helper.h"
#include "model/official_game_npc_club_id.h"
#include "model/opponent_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_utility.h"
#include "modes/career/career_data_manager.h"
#include "modes/cup/cup_messages.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "shop/item_manager.h"
#include "ui/back_button_manager.h"
#include "ui/button_exclusive_control.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/nick_name_panel.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"
#include "union/cup/union_cup_data_manager.h"
#include "union/cup/union_cup_messages.h"

// Runs the screen before and after a match as a state machine stepped once per OnStep. The start
// button puts it in CHECK_COST, and from there each step, dialog answer or network reply sets the
// next m_readyState, until GoToNext creates the TheGame object with the opposing team and opens
// the formation screen. What kind of match it is comes from the static GameStateManager, and
// clubs, results and helpers are shared through MatchSceneData and the mode's data manager.
// Whether a TheGame exists decides which half of the screen is shown, so leaving early has to go
// through SceneChangeReset.
REGISTER_COMPONENT(MatchScene);

namespace {

using namespace match_screen;

using GameMode = GameStateManager::GameMode;
using ButtonType = BaseDialog::ButtonType;
using Layer = ButtonExclusiveControl::Layer;

constexpr const char* kFriendlyHelperKey = "ecenf_yqm";  // The fixed key of a friendly's helper request.

// Any result other than Yes counts as a refusal, so closing a YesNoClose dialog has the same
// effect as answering No.
bool IsYes(int result) { return result == static_cast<int>(BaseDialog::Result::Yes); }

void Tell(const std::string& key, Dialog::Callback callback = nullptr) {
  DialogManager::GetInstance()->CallAppliDialogBase(Text(key), ButtonType::Ok, std::move(callback));
}

// The league is looked up again by the career's current id on each call. Callers test the result
// for null and keep their earlier values when there is none.
std::shared_ptr<CareerLeaguesData> CurrentLeague() {
  return CareerLeaguesDataManager::Get(CareerDataManager::Instance()->GetLeagueId());
}

// The master's unlevelled abilities plus the correction: a keeper's six, or the twelve of the slot that he fills.
void CorrectFootballer(OwnedFootballerData& footballer, const Player::Correction& correction) {
  // The skill level is set before the guard below, so a footballer without dynamic or master data
  // still gets it while his abilities stay as they are.
  footballer.SetNpcSkillLevel(correction);
  if (!footballer.dynamicData || !footballer.commonData) return;
  DynamicFootballerData& dynamic = *footballer.dynamicData;
  // Abilities are assigned as master value plus correction, never added to what is already there,
  // so applying the same correction twice gives the same abilities. Indices 0 to 11 are the field
  // abilities in the order of field[] below, and 12 to 16 belong to keepers alone.
  const std::array<int, 17> base = footballer.commonData->UnlevelAbilities();
  if (footballer.commonData->IsGoalKeeper()) {
    int* const keeper[] = {&dynamic.toughness,   &dynamic.saving,   &dynamic.jump,
                           &dynamic.positioning, &dynamic.reaction, &dynamic.coarching};
    // A keeper's toughness shares index 10 with the field players, and index 11, their stamina, is
    // left out. The position in this list is also the index in Param: saving, for example, is
    // base[12] + Param[1].
    constexpr int kBase[] = {10, 12, 13, 14, 15, 16};
    for (int i = 0; i < 6; ++i) *keeper[i] = base[kBase[i]] + correction.GoalkeeperParam.Param[i];
    return;
  }
  // The position of the id in FootballerID is also the index of his parameters: a footballer found
  // at position 3 takes FieldPlayerParam[3]. One who fills no field slot is not found and keeps
  // his abilities.
  const auto slot = std::ranges::find(correction.FootballerID, footballer.footballer_id);
  if (slot == correction.FootballerID.end()) return;
  const auto& param = correction.FieldPlayerParam[slot - correction.FootballerID.begin()].Param;
  int* const field[] = {&dynamic.finish,        &dynamic.heading, &dynamic.control,   &dynamic.assist,
                        &dynamic.vision,        &dynamic.defense, &dynamic.tackle,    &dynamic.kick_power,
                        &dynamic.kick_accuracy, &dynamic.speed,   &dynamic.toughness, &dynamic.stamina};
  for (int i = 0; i < 12; ++i) *field[i] = base[i] + param[i];
}

}  // namespace

// Each mode keeps its drawn opponent in a different place. Guild and arena opponents have their
// own user type and are converted, the others hand out the stored user. Null means that nothing
// has been drawn or that the mode has no opponent, so callers must test it.
std::shared_ptr<UserData> MatchScene::TheOpponent() {
  switch (GameStateManager::mGameMode) {
    case GameMode::Career: {
      const auto career = CareerDataManager::Instance();
      return career->mOpponentData ? career->mOpponentData->user : nullptr;
    }
    case GameMode::Cup: {
      const auto& cup = GameStateManager::mCurrentCupData;
      return cup && cup->mOpponentData ? cup->mOpponentData->user : nullptr;
    }
    case GameMode::Guild: {
      const auto union_cup = UnionCupDataManager::GetInstance();
      return union_cup->mOpponent && union_cup->mOpponent->other_user
                 ? union_cup->mOpponent->other_user->GetConvertUserData()
                 : nullptr;
    }
    case GameMode::FriendlyMatch: {
      const auto& opponent = MatchSceneData::GetInstance()->m_FriendlyMatchOpponentData;
      return opponent ? opponent->user : nullptr;
    }
    case GameMode::Arena: {
      const auto arena = Arena::ArenaDataManager::Instance();
      return arena->mOpponent && arena->mOpponent->other_user ? arena->mOpponent->other_user->GetConvertUserData()
                                                              : nullptr;
    }
    default:
      return nullptr;
  }
}

bool MatchScene::IsTimeRemaining(platform::TimeSpan span) { return span.Ticks() != 0; }

// The comparison is strict, so a span equal to the needed one is not enough.
bool MatchScene::IsTimeRemainingEnough(platform::TimeSpan span, platform::TimeSpan needed) { return span > needed; }

void MatchScene::OnWake() {
  // The tutorial works on the lists held by this component through these pointers. They are set at
  // wake so that they are in place before init calls Initialize.
  m_Tutorial.m_MatchTutorialDatas = &m_MatchTutorialDatas;
  m_Tutorial.m_ResultTutorialDatas = &m_ResultTutorialDatas;
  RegisterScene(SceneName::MATCH);
}

void MatchScene::OnEnable() {
  // The table is indexed by the number of m_type, so its order has to follow the Type enum. It has
  // twelve entries, and a kind numbered 12 or higher would read past its end.
  static constexpr Sound::BGM kMusic[] = {Sound::BGM::ID_005, Sound::BGM::ID_007, Sound::BGM::ID_005,
                                          Sound::BGM::ID_006, Sound::BGM::ID_006, Sound::BGM::ID_006,
                                          Sound::BGM::ID_006, Sound::BGM::ID_006, Sound::BGM::ID_000,
                                          Sound::BGM::ID_000, Sound::BGM::ID_000, Sound::BGM::ID_000};
  Sound::Play(kMusic[static_cast<int>(m_type)], true);
  SetBackground();
  if (eVersus) eVersus->SetActive(true);
  if (eVersusEffect) eVersusEffect->SetActive(false);
}

void MatchScene::OnDestroy() { TeamManager::ClearFieldEffect(); }

void MatchScene::init() {
  SceneBaseInMenuCommon::init();
  // A TheGame in the world means that a match has been started, so the screen shows the result;
  // otherwise it is the screen before a match. This has to come before DeriveKind, which reads
  // m_menuType in the arena case, and before the tutorial is initialized.
  m_menuType = platform::World::Find<TheGame>() ? MenuType::Result : MenuType::Before;
  MenuCommon::Instance()->ChangeMenuType(m_menuType == MenuType::Before ? MenuCommon::MENU_TYPE::OTHER_NOFOOTER
                                                                        : MenuCommon::MENU_TYPE::NORETURN_NOFOOTER);
  if (eVersus) eVersus->SetActive(true);
  if (eVersusEffect) eVersusEffect->SetActive(false);
  // All four start buttons are hidden first, and DeriveKind then shows the one for this mode.
  // Without this, a button from an earlier visit could stay visible beside the new one. The list
  // of objects may be shorter than the enum, hence the bounds check.
  for (const int part :
       {MATCH_OBJ_START_BTN, MATCH_OBJ_START_BTN_COST, MATCH_OBJ_START_BTN_PENNANT, MATCH_OBJ_START_BTN_ARENATICKET}) {
    if (part < static_cast<int>(eMatchObject.size()) && eMatchObject[part]) eMatchObject[part]->SetActive(false);
  }
  m_dropShown = false;
  DeriveKind();
  ShowPanel(eMatch, eMatchObj, false);
  ShowPanel(eResult, eResultObj, false);
  ShowPanel(eStats, eStatsObj, false);
  settingMenu();
  m_readyState = ReadyState::IDLE;
  MenuCommon::Instance()->SetOnButtonClickReturnCallback([this] { OnButtonClickBack(); });
  m_Tutorial.Initialize(static_cast<int>(m_type), m_menuType == MenuType::Result);
}

void MatchScene::exit() { SceneBaseInMenuCommon::exit(); }

// The kind of match, its start button and cost, and both clubs in the hand-over record.
void MatchScene::DeriveKind() {
  const GameMode mode = GameStateManager::mGameMode;
  int start_button = -1;
  switch (mode) {
    case GameMode::Career:
      switch (GameStateManager::mIsCareerMatchType) {
        case GameStateManager::CareerMatchType::Raid:
          m_type = Type::CAREER_RAID;
          break;
        case GameStateManager::CareerMatchType::Friend:
          m_type = Type::CAREER_FRIEND;
          break;
        default:
          m_type = Type::CAREER_OFFICIAL;
      }
      start_button = MATCH_OBJ_START_BTN_COST;
      // Without a league the cost keeps its previous value.
      if (const auto league = CurrentLeague()) m_matchPointCost = league->match_point_cost;
      break;
    case GameMode::FriendlyMatch:
      m_type = GameStateManager::mIsFriendlyMatchType == GameStateManager::FriendlyMatchType::Free
                   ? Type::FREE
                   : Type::FRIENDLY_MATCH;
      start_button = MATCH_OBJ_START_BTN;
      m_matchPointCost = 0;
      break;
    case GameMode::Cup:
      // The continental and world stages share one kind, and every other grade is an ordinary cup.
      // Both kinds take the same route later, through GetCupHelpers.
      m_type = GameStateManager::mCupGrade == CUP_STEP::CONTINENT || GameStateManager::mCupGrade == CUP_STEP::WORLD
                   ? Type::CUP_WORLD
                   : Type::CUP;
      start_button = MATCH_OBJ_START_BTN_COST;
      m_matchPointCost = GameStateManager::mCurrentCupData->GetMatchPointCost();
      break;
    case GameMode::Guild:
      m_type = Type::GUILD;
      // No match point cost is set here because CheckCost tests guild points against the union
      // cup's schedule instead.
      start_button = MATCH_OBJ_START_BTN_PENNANT;
      break;
    case GameMode::Arena: {
      m_arenaResultStep = ArenaResultStep::NONE;
      using ArenaType = GameStateManager::ArenaMatchType;
      switch (GameStateManager::mArenaMatchType) {
        case ArenaType::League:
          m_type = Type::ARENA_LEAGUE;
          break;
        case ArenaType::Ranking:
          m_type = Type::ARENA_RANKING;
          break;
        case ArenaType::Promotion:
          m_type = Type::ARENA_PROMOTION;
          break;
        case ArenaType::Practice:
          m_type = Type::ARENA_PRACTICE;
          break;
        default:
          break;
      }
      start_button = MATCH_OBJ_START_BTN_ARENATICKET;
      m_matchPointCost = 0;
      const auto arena = Arena::ArenaDataManager::Instance();
      // The flag is cleared before the message is shown, so the notice appears once, on the result
      // screen of the ranking match that set it, and not again on the next init.
      if (m_type == Type::ARENA_RANKING && m_menuType == MenuType::Result && arena->mIsFinishedCurrentRankingMatch) {
        arena->mIsFinishedCurrentRankingMatch = false;
        DialogManager::GetInstance()->CallAppliDialogError(Text("MSG_ERROR_208"), ButtonType::Ok, true, nullptr,
                                                           Network::StatusCode::SUCCESS);
      }
      break;
    }
    default:
      return;  // Top, Opening and the club information keep the kind and set nothing up.
  }
  if (start_button >= 0 && start_button < static_cast<int>(eMatchObject.size()) && eMatchObject[start_button]) {
    m_buttonObj = eMatchObject[start_button];
    m_buttonObj->SetActive(true);
    if (const auto label = m_buttonObj->Find("BtnText")) {
      if (const auto text = label->Get<platform::Text>()) text->SetText(Text("MSG_MATCH_BEFORE_B_PREPARE"));
    }
  }
  SetUpMatchData();
}

// Fills the two sides of the hand-over record. The opponent's user data must be set before the
// career case runs, because that case looks up his table row by m_TeamName.
void MatchScene::SetUpMatchData() {
  MatchSceneData& data = *MatchSceneData::GetInstance();
  data.m_PlayerMatchData->m_UserData->Set(GameStateManager::mUserData.mValue());
  MatchSceneData::MatchUserData& opponent = *data.m_OpponentMatchData->m_UserData;
  MatchSceneData::MatchResult& own = *data.m_PlayerMatchData->m_Result;
  MatchSceneData::MatchResult& theirs = *data.m_OpponentMatchData->m_Result;
  // When the mode has no opponent yet, the record keeps what it held before.
  if (const std::shared_ptr<UserData> user = TheOpponent()) opponent.Set(user);
  switch (GameStateManager::mGameMode) {
    case GameMode::Career: {
      const auto career = CareerDataManager::Instance();
      if (const auto& result = career->mUserCareerLeagueResult) own.SetMatchResult(*result);
      // The first row of the ranking is taken as the player's own. When it exists, it replaces
      // everything SetMatchResult has just written; the league result counts only while the
      // ranking is empty.
      if (!career->mLeagueRanking.empty()) {
        const auto& mine = career->mLeagueRanking.front();
        own = {0, 0, mine->ranking, mine->point, mine->goal_diff, mine->win, mine->lose, mine->draw};
      }
      // The opponent is matched by club name and the first match wins. If no row carries the name,
      // his points and rank stay as they were.
      for (const auto& row : career->mLeagueRanking) {
        if (row->club_name != opponent.m_TeamName) continue;
        theirs.m_Point = row->point;
        theirs.m_AdvantagePoint = row->goal_diff;
        theirs.m_Rank = row->ranking;
        theirs.m_Win = row->win;
        theirs.m_Lose = row->lose;
        theirs.m_Draw = row->draw;
        break;
      }
      break;
    }
    case GameMode::Cup: {
      const auto& cup = GameStateManager::mCurrentCupData;
      // The club's standing in the phase, which the save of the match brings up to date, and the opponent's as the
      // draw reported it.
      own = {0,
             0,
             cup->GetCurrentMyRank(),
             cup->GetCurrentMyPoints(),
             cup->GetCurrentMyGoalDiff(),
             cup->GetCurrentMyWin(),
             cup->GetCurrentMyLose(),
             cup->GetCurrentMyDraw()};
      theirs = {0,
                0,
                cup->GetOppnentRank(),
                cup->GetOppnentPoints(),
                cup->GetOppnentGoalDiff(),
                cup->GetOppnentWin(),
                cup->GetOppnentLose(),
                cup->GetOppnentDraw()};
      break;
    }
    case GameMode::Guild: {
      const auto union_cup = UnionCupDataManager::GetInstance();
      // A guild without a ranking is recorded as rank 0.
      own.m_Rank = union_cup->mGuildRanking.value_or(0);
      theirs.m_Rank = union_cup->mOpponentGuildRanking.value_or(0);
      break;
    }
    case GameMode::Arena: {
      const auto arena = Arena::ArenaDataManager::Instance();
      const auto& info = arena->mResponseArenaInfo;
      // Only ranking and league matches have a running record. For promotion and practice it stays
      // null, and wins, losses and draws become 0 instead of keeping the numbers of an earlier
      // match.
      std::shared_ptr<Arena::ResponseArenaInfo::MatchResult> record;
      if (info && m_type == Type::ARENA_RANKING) record = info->m_CurrentRankingMatchResult;
      if (info && m_type == Type::ARENA_LEAGUE) record = info->m_CurrentClassMatchResult;
      own.m_Win = record ? record->win : 0;
      own.m_Lose = record ? record->lose : 0;
      own.m_Draw = record ? record->draw : 0;
      // The opponent's own record in the class or ranking period, as the draw reported it.
      const auto selected = arena->mCachedSelectedOpponent();
      const auto theirs_record = (m_type == Type::ARENA_RANKING || m_type == Type::ARENA_LEAGUE) && selected
                                     ? selected->match_result
                                     : nullptr;
      theirs.m_Win = theirs_record ? theirs_record->win : 0;
      theirs.m_Lose = theirs_record ? theirs_record->lose : 0;
      theirs.m_Draw = theirs_record ? theirs_record->draw : 0;
      break;
    }
    default:
      break;
  }
}

void MatchScene::OnStep() {
  // The time left is refreshed before the state is stepped, so CheckRemainingTime judges the value
  // of this same step. When the screen has no deadline, m_remainingTime is not touched.
  if (m_isRemainingTimeExist && eCommonData.m_TimeText) m_remainingTime = eCommonData.m_TimeText->GetRemainingTime();
  StepReadyState();
}

// Performs at most one state per step. States not listed, such as WAIT_DIALOG,
// WAIT_NETWORK_MESSAGE, TRY_USE_ITEM_WAIT and END_OF_SCENE, do nothing here: the first three are
// left by a callback, and the last one waits for the scene to change.
void MatchScene::StepReadyState() {
  switch (m_readyState) {
    case ReadyState::IDLE:
      // A running tutorial takes the whole step, so neither the release of the button lock nor the
      // back button is handled until it has finished.
      if (m_Tutorial.IsRunning()) {
        m_Tutorial.Update(node());
        return;
      }
      // Going back to IDLE is how a cancelled or failed start gives the buttons back: the global
      // lock taken by GoToFormationScene is released here on the next step, so those paths need no
      // unlock of their own.
      ButtonExclusiveControl::GetInstance()->Unlock(Layer::Global);
      if (m_menuType == MenuType::Before) BackButtonManager::Instance()->BackButtonProc(node());
      return;
    case ReadyState::CHECK_COST:
      return CheckCost();
    case ReadyState::CHECK_REMAINING_TIME:
      return CheckRemainingTime();
    case ReadyState::ALREADY_PAST:
      Tell("MSG_MATCH_BEFORE_D_JUSTBEFORE_05");
      // The message has only been opened at this point. GO_BACK waits until no dialog is left
      // before it leaves, so the user can read it first.
      m_readyState = ReadyState::GO_BACK;
      return;
    case ReadyState::END_SOON:
      return AskEndSoon();
    case ReadyState::SUCCESS:
      return OnSuccess();
    case ReadyState::TRY_USE_ITEM:
      // The waiting state is set before the call so that the next step does not ask again, and so
      // that a callback that answers at once is not overwritten. After an item is used the cost is
      // checked again, so one that restores too little leads back to the item question.
      m_readyState = ReadyState::TRY_USE_ITEM_WAIT;
      ItemManager::ItemUseCategory(ItemCategoryId::FOR_MATCH, [this](bool used) {
        m_readyState = used ? ReadyState::CHECK_COST : ReadyState::FAILED;
      });
      return;
    case ReadyState::FAILED:
      m_readyState = ReadyState::IDLE;
      return;
    case ReadyState::GO_TO_NEXT:
      GoToNext();
      // GoToNext may itself set IDLE when the match cannot be set up. END_OF_SCENE is therefore
      // entered only if the state is unchanged; overwriting it would leave the screen dead after a
      // failed start.
      if (m_readyState == ReadyState::GO_TO_NEXT) m_readyState = ReadyState::END_OF_SCENE;
      return;
    case ReadyState::GO_BACK:
      if (DialogManager::GetInstance()->IsExistBaseDialog()) return;
      // OnButtonClickBack takes the global lock itself and returns at once when it cannot, so the
      // lock held since the start button was pressed has to be released first.
      ButtonExclusiveControl::GetInstance()->Unlock(Layer::Global);
      OnButtonClickBack();
      m_readyState = ReadyState::END_OF_SCENE;
      return;
    default:
      return;
  }
}

void MatchScene::GoToFormationScene() {
  // The lock stops a second press in the same step. The state test below then ignores presses
  // while a start is under way, which relies on the enum listing the idle state before CHECK_COST
  // and the later steps after it.
  if (!ButtonExclusiveControl::GetInstance()->Lock(Layer::Global)) return;
  if (m_readyState >= ReadyState::CHECK_COST) return;
  m_readyState = ReadyState::CHECK_COST;
  Sound::PlayDecideSE();
}

// The cost is only compared here, nothing is deducted. A union cup match needs guild points, and a
// shortage ends the attempt with a message, while other matches need match points and a shortage
// offers an item.
void MatchScene::CheckCost() {
  const auto& user = GameStateManager::mUserData.mValue();
  if (m_type == Type::GUILD) {
    const auto& schedule = UnionCupDataManager::GetInstance()->mSchedule;
    if (!user || (schedule && user->guild_point < schedule->guild_point_cost)) {
      Tell("MSG_GUILDCUP_D_GUILDCUPUSERMAIN3");
      m_readyState = ReadyState::IDLE;
      return;
    }
    m_readyState = ReadyState::CHECK_REMAINING_TIME;
    return;
  }
  // Having exactly the cost is enough: with a cost of 5, a user with 5 points goes on and one with
  // 4 is offered an item. Friendly and arena matches have cost 0, so they pass whenever the user
  // holds no negative balance.
  m_readyState =
      !user || user->match_point < m_matchPointCost ? ReadyState::TRY_USE_ITEM : ReadyState::CHECK_REMAINING_TIME;
}

// Sorts the time left into three cases: zero means too late, up to the limit asks the user, more
// goes straight on. A match without a deadline skips the test.
void MatchScene::CheckRemainingTime() {
  if (!m_isRemainingTimeExist) {
    m_readyState = ReadyState::SUCCESS;
  } else if (!IsTimeRemaining(m_remainingTime)) {
    m_readyState = ReadyState::ALREADY_PAST;
  } else {
    // With 15 minutes left, an arena match asks for confirmation while a cup match goes on.
    // Exactly 10 minutes in a cup still asks, because the comparison is strict.
    const int minutes = GameStateManager::mGameMode == GameMode::Arena ? 20 : 10;
    m_readyState = IsTimeRemainingEnough(m_remainingTime, platform::TimeSpan(0, minutes, 0)) ? ReadyState::SUCCESS
                                                                                             : ReadyState::END_SOON;
  }
}

// Warns that the event may end before the match is finished. The wording depends on the kind, and
// cups, guild cups and rankings have their name put into the text.
void MatchScene::AskEndSoon() {
  std::string text;
  switch (m_type) {
    case Type::CAREER_OFFICIAL:
      text = Text("MSG_MATCH_RESULT_D_JUSTBEFORE_01");
      break;
    case Type::CAREER_RAID:
      text = Text("MSG_MATCH_RESULT_D_JUSTBEFORE_02");
      break;
    case Type::CUP:
    case Type::CUP_WORLD:
      text = Utility::StringFormat(Text("MSG_MATCH_BEFORE_D_JUSTBEFORE_03"),
                                   GameStateManager::mCurrentCupData->GetCupName());
      break;
    case Type::GUILD: {
      const auto union_cup = UnionCupDataManager::GetInstance();
      text = Utility::StringFormat(Text("MSG_MATCH_BEFORE_D_JUSTBEFORE_03"),
                                   union_cup->mSchedule ? union_cup->mSchedule->name : std::string(),
                                   std::to_string(union_cup->mGuildCupDay));
      break;
    }
    case Type::ARENA_RANKING:
      text = Utility::StringFormat(Text("MSG_MATCH_BEFORE_D_JUSTBEFORE_03_ARENA"),
                                   Arena::ArenaDataManager::Instance()->GetCachedRankingScheduleName());
      break;
    default:
      break;
  }
  // Set before the dialog opens, so that the next step does not open a second one.
  m_readyState = ReadyState::WAIT_DIALOG;
  DialogManager::GetInstance()->CallAppliDialogBase(text, ButtonType::YesNoClose, [this](Ref<Dialog>, int result) {
    if (!IsYes(result)) {
      m_readyState = ReadyState::IDLE;
      return;
    }
    m_readyState = ReadyState::SUCCESS;
    // Called directly, so the helper request or the move to the next state starts with the answer
    // and not one step later. OnSuccess always replaces SUCCESS with another state, so the step
    // does not run it a second time.
    OnSuccess();
  });
}

// Cups, friendly matches and the union cup first fetch helpers from the server. Career, arena and
// free matches have none and go straight to GO_TO_NEXT.
void MatchScene::OnSuccess() {
  switch (m_type) {
    case Type::CUP:
    case Type::CUP_WORLD:
    case Type::FRIENDLY_MATCH:
      return GetCupHelpers();
    case Type::GUILD:
      return GetGuildCupHelpers();
    default:
      m_readyState = ReadyState::GO_TO_NEXT;
  }
}

void MatchScene::GetCupHelpers() {
  const auto& cup = GameStateManager::mCurrentCupData;
  // Cleared before anything can return, so a match that skips the request starts with no helpers
  // instead of those of an earlier cup.
  cup->mCupFriendList.clear();
  const auto& result = cup->mCurrentResult;
  // A friendly match borrows the current cup's result to carry its type, so the request below can
  // be built in the same way for both modes. This changes the shared result, not a copy.
  if (GameStateManager::mGameMode == GameMode::FriendlyMatch && result)
    result->cup_type = static_cast<int>(CUP_TYPE::FRIENDLY_MATCH);
  // Without a cup type there is nothing to ask for, and a challenge cup is played without helpers.
  if (!result || !result->cup_type || *result->cup_type == static_cast<int>(CUP_TYPE::CHALLENGE_CUP)) {
    m_readyState = ReadyState::GO_TO_NEXT;
    return;
  }
  const std::string key =
      GameStateManager::mGameMode == GameMode::FriendlyMatch ? kFriendlyHelperKey : cup->mTransactionKey;
  m_readyState = ReadyState::WAIT_NETWORK_MESSAGE;
  Network::Send<Network::MessageGetCupHelpers>(Bind(&MatchScene::OnCupHelpers), *result->cup_type,
                                               result->target_schedule_value, result->target_phase_id, std::nullopt,
                                               key);
}

// Returns true when the reply has been dealt with here, including the case of a cup that is no
// longer scheduled, which leaves for the cup screen once the dialog is answered. Other failures
// return false and put the screen back to IDLE, so the start can be tried again.
bool MatchScene::OnCupHelpers(Network::Message& message) {
  if (message.mIsSuccess) {
    GameStateManager::mCurrentCupData->mCupFriendList = message.As<Network::MessageGetCupHelpers>()->mHelpers;
    m_readyState = ReadyState::GO_TO_NEXT;
    return true;
  }
  if (message.mStatusCode == Network::StatusCode::CUP_SCHEDULE_NOT_FOUND) {
    DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_CUPMENU_D_06"), ButtonType::OkClose,
                                                      [this](Ref<Dialog>, int) { LeaveScene(SceneName::CUP); });
    return true;
  }
  m_readyState = ReadyState::IDLE;
  return false;
}

void MatchScene::GetGuildCupHelpers() {
  const auto union_cup = UnionCupDataManager::GetInstance();
  // Day 0 means that no cup day is running. The user is told and then taken back to the screen
  // from which the union cup menu was opened.
  if (union_cup->GetGuildCupDay() == 0) {
    Tell("MSG_ERROR_97", [](Ref<Dialog>, int) {
      SceneChanger::Instance()->SceneChange(UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene, true);
    });
    m_readyState = ReadyState::IDLE;
    return;
  }
  // Union cup helpers are kept in the current cup's list as well, because GoToNext reads them from
  // there for both modes.
  GameStateManager::mCurrentCupData->mCupFriendList.clear();
  m_readyState = ReadyState::WAIT_NETWORK_MESSAGE;
  Network::Send<Network::MessageGetGuildCupHelpers>(Bind(&MatchScene::OnGuildCupHelpers), union_cup->mGuildCupDay,
                                                    std::nullopt, union_cup->mTransactionKey);
}

bool MatchScene::OnGuildCupHelpers(Network::Message& message) {
  if (!message.mIsSuccess) {
    m_readyState = ReadyState::IDLE;
    return false;
  }
  const auto reply = message.As<Network::MessageGetGuildCupHelpers>();
  auto& helpers = GameStateManager::mCurrentCupData->mCupFriendList;
  helpers.clear();
  // The union cup has its own helper type, and each one is converted so that the match sees a
  // single kind.
  for (const auto& helper : reply->mHelpers) helpers.push_back(helper->GetCupHelper());
  const auto union_cup = UnionCupDataManager::GetInstance();
  // The opponent's uniforms are only stored here; CreateOpponentTeam reads them when it builds his
  // team. The reply must therefore be processed before GO_TO_NEXT.
  union_cup->mOpponentFieldGuildUniformItems = reply->mOpponentFieldGuildUniformItems;
  union_cup->mOpponentKeeperGuildUniformItems = reply->mOpponentKeeperGuildUniformItems;
  union_cup->mFieldGuildUniformItems = reply->mFieldGuildUniformItems;
  union_cup->mKeeperGuildUniformItems = reply->mKeeperGuildUniformItems;
  const auto state = GameStateManager::mInstance();
  if (reply->mFieldGuildUniformItems) state->UpdateGuildUniform(reply->mFieldGuildUniformItems);
  if (reply->mKeeperGuildUniformItems) state->UpdateGuildUniform(reply->mKeeperGuildUniformItems);
  // The guild uniform is worn only when both the field and the keeper set are present, the same
  // rule that CreateOpponentTeam applies to the opponent. The flag is set before UpdateTeamUniform
  // is started below.
  if (reply->mFieldGuildUniformItems && reply->mKeeperGuildUniformItems) {
    if (const auto team = TeamManager::FindPlayerTeam()) team->mIsUseGuildUniform = true;
  }
  StartTask(TeamManager::GetInstance()->UpdateTeamUniform());
  m_readyState = ReadyState::GO_TO_NEXT;
  return true;
}

// Sets the match type and a first stadium on a new match object. Returns false without an object
// or for a cup type that it does not know, and GoToNext then gives up the start.
bool MatchScene::InitTheGame(const Ref<TheGame>& game) {
  if (!game) return false;
  using MatchType = TheGame::MatchType;
  switch (GameStateManager::mGameMode) {
    case GameMode::Career:
      game->m_MatchType = GameStateManager::mIsCareerMatchType == GameStateManager::CareerMatchType::Raid
                              ? MatchType::CareerRaidMatch
                              : MatchType::CareerMatch;
      break;
    case GameMode::Cup:
      switch (GameStateManager::mCurrentCupData->mSelectCupType) {
        case CUP_TYPE::NORMAL_CUP:
        case CUP_TYPE::CHALLENGE_CUP:
        case CUP_TYPE::BEGINNER_CUP:
          game->m_MatchType = MatchType::RepresentationGame;
          break;
        case CUP_TYPE::REGULATION_CUP:
          game->m_MatchType = MatchType::RegulationRepresentationGame;
          break;
        default:
          return false;
      }
      break;
    case GameMode::Guild:
      game->m_MatchType = MatchType::GuildMatch;
      break;
    case GameMode::FriendlyMatch:
      game->m_MatchType = MatchType::FriendlyMatch;
      break;
    case GameMode::Arena:
      game->m_MatchType = MatchType::ArenaMatch;
      break;
    default:
      break;
  }
  if (const auto& user = GameStateManager::mUserData.mValue()) {
    // The stadium of the club's own level is the default. GoToNext replaces it for career, cup,
    // union cup and arena matches when their data is there, so a friendly match is played in the
    // user's own stadium.
    if (const auto level = ClubLevelDataManager::Get(user->level)) game->m_StadiumID = level->stadium_type;
  }
  game->mIsYaocho = false;
  game->m_Is2ndHalf = false;
  return true;
}

// Builds everything the formation screen needs, in a fixed order: match object, type, result,
// rewards and helpers, then the opposing team, and the scene change last. On a failed setup it
// destroys what it created and sets IDLE, since a leftover TheGame would make the next init show
// the result screen.
void MatchScene::GoToNext() {
  const Ref<Node> object = platform::Instantiate(eTheGame);
  const Ref<TheGame> game = object ? object->Get<TheGame>() : nullptr;
  if (!game) return;
  // What an earlier match handed over is no longer this one's.
  MatchSceneData& data = *MatchSceneData::GetInstance();
  data.mNewUserData = nullptr;
  data.mUser_footballers.reset();
  if (!InitTheGame(game)) {
    // A cup of no known type cannot be played: the screen stays usable.
    object->Destroy();
    m_readyState = ReadyState::IDLE;
    return;
  }
  // SceneChangeReset uses m_GameResult without testing it, so it has to exist before anything
  // below can lead there.
  if (!game->m_GameResult) game->m_GameResult = std::make_shared<GameResult>();
  game->m_CupHelpers.clear();
  game->m_LeagueName = SettingTitleText(m_type, m_menuType).value_or(std::string());
  switch (GameStateManager::mGameMode) {
    case GameMode::Career:
      if (const auto league = CurrentLeague()) {
        game->m_StadiumID = league->stadium_type;
        game->m_AwardWinExp = league->award_win_footballer_exp;
        game->m_AwardLoseExp = league->award_lose_footballer_exp;
        game->m_AwardDrawExp = league->award_draw_footballer_exp;
      }
      break;
    case GameMode::Cup: {
      const auto& cup = GameStateManager::mCurrentCupData;
      game->m_StadiumID = cup->mStadiumType;
      game->m_AwardWinExp = cup->mAwardWinExp;
      game->m_AwardLoseExp = cup->mAwardLoseExp;
      game->m_AwardDrawExp = cup->mAwardDrawExp;
      game->m_CupHelpers = cup->mCupFriendList;
      break;
    }
    case GameMode::Guild:
      if (const auto& schedule = UnionCupDataManager::GetInstance()->mSchedule) {
        game->m_StadiumID = schedule->stadium_type;
        game->m_AwardWinExp = schedule->award_win_footballer_exp;
        game->m_AwardLoseExp = schedule->award_lose_footballer_exp;
        game->m_AwardDrawExp = schedule->award_draw_footballer_exp;
      }
      game->m_CupHelpers = GameStateManager::mCurrentCupData->mCupFriendList;
      break;
    case GameMode::FriendlyMatch:
      // A free match keeps the empty list, because OnSuccess fetched no helpers for it and the
      // cup's list may belong to something else.
      if (m_type != Type::FREE) game->m_CupHelpers = GameStateManager::mCurrentCupData->mCupFriendList;
      break;
    case GameMode::Arena:
      if (const auto& info = Arena::ArenaDataManager::Instance()->mResponseArenaInfo) {
        int stadium = 0;
        // The stadium changes only when the class has one; otherwise the default from InitTheGame
        // stays.
        if (ArenaClassesDataManager::TryGetStadiumId(info->m_Class, stadium)) game->m_StadiumID = stadium;
      }
      break;
    default:
      break;
  }
  CreateOpponentTeam(*game);
  // CreateOpponentTeam reports nothing when opponent data is absent, it simply creates no team.
  // Looking for the team afterwards covers that case for every mode.
  if (!TeamManager::FindOpposingTeam()) {
    // Without an opponent there is no match: nothing is left behind, and the screen stays usable.
    SceneChangeReset();
    m_readyState = ReadyState::IDLE;
    return;
  }
  SceneChanger::Instance()->SceneChange(SceneName::FORMATION, true);
}

// Creates the opposing team from the mode's drawn opponent and notes his emblem and division. When
// the data is absent it creates nothing, which GoToNext detects.
void MatchScene::CreateOpponentTeam(TheGame& /*game*/) {
  switch (GameStateManager::mGameMode) {
    case GameMode::Career: {
      const auto career = CareerDataManager::Instance();
      m_OpponentEmblemID = career->mEmblemNo;
      m_OpponentDomainID = 0;
      if (career->mOpponentType != OpponentType::NpcTeam) {
        TeamManager::InstantiateOpposingTeam(career->mOpponentData, career->mOpponentType);
      } else if (career->mOpponentData) {
        // The correction changes the footballers of mOpponentData themselves, so it has to run
        // before the team is built from them.
        CorrectNpcOpponent();
        const Ref<Team> team = TeamManager::InstantiateOpposingTeam(career->mOpponentData, OpponentType::NpcTeam);
        team->mNpcTeamSource = career->mNpcOpponent;
      }
      break;
    }
    case GameMode::Cup: {
      const auto& cup = GameStateManager::mCurrentCupData;
      const auto user = cup->mOpponentData ? cup->mOpponentData->user : nullptr;
      m_OpponentEmblemID = user ? user->emblem_item_id.value_or(0) : 0;
      m_OpponentDomainID = user ? user->division_id : 0;
      // A tutorial club takes precedence over a drawn opponent. A user without a nationality
      // passes -1.
      if (cup->mTutorialClubData) {
        const auto& own = GameStateManager::mUserData.mValue();
        TeamManager::InstantiateNPCTeam(cup->mTutorialClubData, cup->mTutorialClubData->formation_id,
                                        own ? own->nationality_id.value_or(-1) : -1);
      } else if (cup->mOpponentData) {
        TeamManager::InstantiateOpposingTeam(cup->mOpponentData, OpponentType::UserTeam);
      }
      break;
    }
    case GameMode::Guild: {
      const auto union_cup = UnionCupDataManager::GetInstance();
      const auto& opponent = union_cup->mOpponent;
      if (!opponent || !opponent->other_user) break;
      m_OpponentEmblemID = opponent->other_user->emblem_item_id;
      m_OpponentDomainID = opponent->other_user->division_id;
      // The union cup's opponent is repackaged as OpponentData, so that the team is built the same
      // way as a cup opponent's.
      const auto team = TeamManager::InstantiateOpposingTeam(
          std::make_shared<OpponentData>(opponent->other_user->GetConvertUserData(), opponent->user_team,
                                         opponent->user_footballers),
          OpponentType::UserTeam);
      // Both sets are needed, as for the user's own team in OnGuildCupHelpers.
      if (union_cup->mOpponentFieldGuildUniformItems && union_cup->mOpponentKeeperGuildUniformItems)
        team->mIsUseGuildUniform = true;
      break;
    }
    case GameMode::FriendlyMatch: {
      const auto& opponent = MatchSceneData::GetInstance()->m_FriendlyMatchOpponentData;
      if (!opponent) break;
      m_OpponentEmblemID = opponent->user ? opponent->user->emblem_item_id.value_or(0) : 0;
      m_OpponentDomainID = opponent->user ? opponent->user->division_id : 0;
      TeamManager::InstantiateOpposingTeam(opponent, OpponentType::UserTeam);
      break;
    }
    case GameMode::Arena: {
      const auto& opponent = Arena::ArenaDataManager::Instance()->mOpponent;
      if (!opponent || !opponent->other_user) break;
      m_OpponentEmblemID = opponent->other_user->emblem_item_id;
      m_OpponentDomainID = opponent->other_user->division_id;
      const auto user = opponent->other_user->GetConvertUserData();
      std::shared_ptr<OpponentData> data;
      // The footballers of a computer club are put into a map keyed by their id first, while those
      // of a real user are passed on as they came.
      if (Arena::ArenaDataManager::IsComputerClub(opponent.get())) {
        OwnedFootballerMap footballers;
        for (const auto& footballer : opponent->user_footballers) footballers.emplace(footballer->id, footballer);
        data = std::make_shared<OpponentData>(user, opponent->user_team, std::move(footballers));
      } else {
        data = std::make_shared<OpponentData>(user, opponent->user_team, opponent->user_footballers);
      }
      TeamManager::InstantiateOpposingTeam(data, OpponentType::UserTeam);
      break;
    }
    default:
      break;
  }
}

// A computer club of the career plays at the strength that its league gives it.
void MatchScene::CorrectNpcOpponent() {
  const auto career = CareerDataManager::Instance();
  const auto status = career->GetNpcClubStatus();
  const auto& opponent = career->mOpponentData;
  // Without a status, an opponent or his deck, the club plays with the abilities it already has.
  if (!status || !opponent || !opponent->user_team) return;
  Player::Correction correction;
  correction.ClubPower = status->club_power;
  const TeamData& deck = *opponent->user_team;
  // Keeping each field player at his deck position matters, because CorrectFootballer uses that
  // position to pick his parameters.
  for (int i = 0; i < TeamDefine::FIELD_PLAYER_NUM; ++i)
    correction.FootballerID[i] = static_cast<int>(deck.fieldPlayers[i]);
  correction.FootballerIDKeeper = static_cast<int>(deck.goalKeeper);
  correction.TeamPower = 0;
  // The team's power is the sum over all footballers of the club, not only those in the deck:
  // totals of 300 and 250 give 550. It is taken before the loop at the end overwrites their
  // abilities.
  for (const auto& footballer : opponent->user_footballers) correction.TeamPower += footballer->GetTotal();
  correction.Skill1Level = status->skill1_level;
  correction.Skill2Level = status->skill2_level;
  correction.Skill3Level = status->skill3_level;
  correction.SetplaySkillLevel = status->setplay_skill_level;
  // The correction must hold the deck, the powers and the skill levels by now, and the loop below
  // applies its parameters to each footballer.
  NpcParamCorrection().SetNpcParamCorrection(correction, deck.formation_id, career->m_NpcParamCorrectionSeed);
  for (const auto& footballer : opponent->user_footballers) CorrectFootballer(*footballer, correction);
}

void MatchScene::LeaveScene(SceneName scene) {
  // The match has to be cleared away before the scene changes: a TheGame still in the world would
  // make the next visit to this screen open as a result.
  SceneChangeReset();
  SceneChanger::Instance()->SceneChange(scene, true);
}

// Leaves for the screen the mode belongs to. It is reached from the return button and from
// GO_BACK, and does nothing while another action holds the global lock.
void MatchScene::OnButtonClickBack() {
  if (!ButtonExclusiveControl::GetInstance()->Lock(Layer::Global)) return;
  switch (GameStateManager::mGameMode) {
    case GameMode::Career: {
      CareerDataManager::Instance()->mIsLeagueClear = true;
      // With less than a second left, the user is told that the event has ended, and the scene
      // changes only after he closes the message.
      if (m_isRemainingTimeExist && m_remainingTime < platform::TimeSpan(0, 0, 1)) {
        Tell("MSG_GAME_D_FINISHEVENT",
             [](Ref<Dialog>, int) { SceneChanger::Instance()->SceneChange(SceneName::CAREER, true); });
      } else {
        SceneChanger::Instance()->SceneChange(SceneName::CAREER, true);
      }
      return;
    }
    case GameMode::Cup:
      SceneChanger::Instance()->SceneChange(SceneName::CUP, true);
      return;
    case GameMode::Guild:
      SceneChanger::Instance()->SceneChange(SceneName::UNION_CUP_USER_MENU, true);
      return;
    case GameMode::FriendlyMatch:
      SceneChanger::Instance()->SceneChange(SceneName::FRIENDLY_MATCH, true);
      return;
    case GameMode::Arena: {
      using ArenaType = GameStateManager::ArenaMatchType;
      const ArenaType type = GameStateManager::mArenaMatchType;
      // Leaving a league or ranking match means retiring from it, so it needs a confirmation, and
      // the scene changes only after the server has accepted the retirement. A failed reply
      // returns false and keeps the screen.
      if (type == ArenaType::League || type == ArenaType::Ranking) {
        // A dialog that is already open must not be covered by a second one. The lock has just
        // been taken above, so it is given back here.
        if (DialogManager::GetInstance()->IsExistDialogAll())
          return ButtonExclusiveControl::GetInstance()->Unlock(Layer::Global);
        DialogManager::GetInstance()->CallWarningDialog(
            Text("MSG_ARENA_D_RETIRE_CONFIRM"), [](Ref<Dialog>, int result) {
              if (!IsYes(result)) return;
              Network::Send<Network::MessageRetireArenaMatch>([](Network::Message& reply) {
                if (!reply.mIsSuccess) return false;
                Arena::ArenaUtility::SceneChangeArenaLeague();
                return true;
              });
            });
      } else if (type == ArenaType::Practice) {
        Arena::ArenaUtility::SceneChangePracticeMatchOpponents(true);
      } else {
        Arena::ArenaUtility::SceneChangeArenaLeague();
      }
      return;
    }
    default:
      return;
  }
}

// Removes the match object and the opposing team, so that no match is under way. Without a TheGame
// it does nothing, so it can be called before a match has been created.
void MatchScene::SceneChangeReset() {
  const Ref<TheGame> game = platform::World::Find<TheGame>();
  // Remembered because the teams can no longer tell afterwards. The player's default team is
  // loaded again only if an opposing team was removed, and only after the match object is gone.
  bool destroyed_opponent = false;
  if (game && TeamManager::FindOpposingTeam()) {
    TeamManager::GetInstance()->DestroyOpposingTeam();
    destroyed_opponent = true;
  }
  if (game) {
    game->m_GameResult->ResetThemAll();
    // Destroyed at once rather than through Destroy, so the match is already gone when the default
    // team is loaded below and the caller goes on.
    game->node()->DestroyNow();
  }
  if (destroyed_opponent) TeamManager::GetInstance()->LoadDefaultPlayerTeam();
}
