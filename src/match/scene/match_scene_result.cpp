// After the match: the switch between result and statistics, the awards after Next, and the way back to the mode.
#include <vector>

#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "home/secretary_window.h"
#include "masterdata/tables/arena_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "match/scene/career_queries.h"
#include "match/scene/match_scene.h"
#include "match/scene/result_window_manager.h"
#include "match/scene/scene_texts.h"
#include "match/session/match_scene_data.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_league_promotion_complete.h"
#include "modes/arena/arena_utility.h"
#include "modes/career/career_data_manager.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "ui/back_button_manager.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_param.h"
#include "ui/fader.h"
#include "union/cup/union_cup_data_manager.h"

namespace {

using namespace match_screen;

using GameMode = GameStateManager::GameMode;
using SendType = GetItem::SendType;

// Shared by the drop, raid, union cup and arena award dialogs; the promotion dialog has its own
// title.
constexpr const char* kAwardTitle = "MSG_MATCH_RESULT_T_DROPAWARD_01";

// The new-player flag defaults to 0, so an award is marked as new only when the caller passes the
// flag itself, as the career drop does.
AwardParam ParamOf(const AwardItem& item, int is_new = 0) {
  AwardParam param;
  param.target_type = item.target_type;
  param.target_value = item.target_value;
  param.cnt = item.cnt;
  param.is_new_footballer = is_new;
  return param;
}

// Picks the text key from the way the drop was received. The four present box results share one
// message, and a null drop or a result not listed here falls back to the plain one.
const char* DropMessage(const std::shared_ptr<GetItem>& drop) {
  if (!drop) return "MSG_RESULT_D_GETAWARD1";
  switch (static_cast<SendType>(drop->get_result)) {
    case SendType::STOCK_YARD:
      return "MSG_RESULT_D_GETAWARD2";
    case SendType::PRESENT_BOX_FOR_STOCK_YARD_OVER:
    case SendType::PRESENT_BOX_FOR_DUPLICATION_PLAYER:
    case SendType::PRESENT_BOX_FOR_POSSESSION_ITEM_OVER:
    case SendType::PRESENT_BOX_FOR_BONUS_ITEM:
      return "MSG_RESULT_D_GETAWARD3";
    default:
      return "MSG_RESULT_D_GETAWARD1";
  }
}

using ButtonType = BaseDialog::ButtonType;

// The callback is optional: without one, closing the message leads to no further step here.
void Say(const std::string& text, Dialog::Callback callback = nullptr) {
  DialogManager::GetInstance()->CallAppliDialogBase(text, ButtonType::Ok, std::move(callback));
}

// The name of the union points as an item, empty when the item is unknown.
std::string UnionPointItemName() {
  const auto item = ItemDataManager::Get(GameConstantDataManager::Get("GUILD_POINT_ITEM_ID")->intValue);
  return item ? item->name : std::string();
}

// Compares the current user data with the previous value: 120 points before and 150 now give 30.
// It is 0 when either value is missing and can be negative after points were spent, so the caller
// tests for more than 0.
int GuildPointGain() {
  const auto& now = GameStateManager::mUserData.mValue();
  const auto& before = GameStateManager::mUserData.mPrevValue();
  return now && before ? now->guild_point - before->guild_point : 0;
}

// The items that the save kept on the device until the result had shown them.
void ForgetShownItems() {
  // Held by reference, so the clear below changes the save data itself and Save writes it out.
  auto& growth = SaveDataManager::Data()->m_UnreportedMatchGrowth;
  // With nothing kept there is nothing to remove, and the write is skipped.
  if (growth.items.empty()) return;
  growth.items.clear();
  SaveDataManager::Save();
}

}  // namespace

// Registers the statistics panel with the back button manager. GoToResultScene removes that entry
// again, so the two methods have to stay a pair.
void MatchScene::GoToStatsWindow() {
  ShowPanel(eCommons, eCommonsObj, false);
  ShowPanel(eMatch, eMatchObj, false);
  ShowPanel(eResult, eResultObj, false);
  ShowPanel(eStats, eStatsObj, true);
  BackButtonManager::Instance()->AddList(eStats, false);
}

// Undoes GoToStatsWindow for the result and common panels; the match panel is left as it is.
void MatchScene::GoToResultScene() {
  ShowPanel(eResult, eResultObj, true);
  ShowPanel(eCommons, eCommonsObj, true);
  ShowPanel(eStats, eStatsObj, false);
  BackButtonManager::Instance()->DeleteList(eStats);
}

// One dialog at a time; each completion clears what it showed and runs this again.
void MatchScene::GoToDropWindow() {
  const Ref<TheGame> game = platform::World::Find<TheGame>();
  if (!game) return;
  GameResult& result = *game->m_GameResult;
  MatchSceneData& data = *MatchSceneData::GetInstance();
  const auto again = [this](Ref<Dialog>, int) { GoToDropWindow(); };

  const auto& drop = result.mDropItem;
  // A drop object with get_result 0 counts as no drop.
  const bool has_drop = drop && drop->get_result != 0;
  const int pennants = GuildPointGain();
  // The flag is needed because the point gain is worked out from user data, which ResetDropItem on
  // the game result does not touch. Without it, a gain of 30 would still be 30 on the next pass
  // and the same dialog would open again.
  if (!m_dropShown && (has_drop || pennants > 0)) {
    std::vector<AwardParam> items;
    if (has_drop) {
      // Only career mode passes on the new-player flag of the drop; in other modes it is forced to
      // 0.
      items.push_back(ParamOf(AwardItem{drop->target_type, drop->target_value, drop->cnt},
                              GameStateManager::mGameMode == GameMode::Career ? drop->is_new_footballer : 0));
    }
    if (pennants > 0) {
      items.push_back(ParamOf(AwardItem{GameConstantDataManager::Get("TARGET_TYPE_ITEM")->intValue,
                                        GameConstantDataManager::Get("GUILD_POINT_ITEM_ID")->intValue, pennants}));
    }
    m_dropShown = true;
    // The drop and the points share one dialog. The message follows the drop when there is one,
    // and points alone use the plain text.
    DialogManager::GetInstance()->CallAwardDialog(Text(kAwardTitle),
                                                  Text(has_drop ? DropMessage(drop) : "MSG_RESULT_D_GETAWARD1"), items,
                                                  [game, again](Ref<Dialog> dialog, int answer) {
                                                    // The game is tested again because this runs later,
                                                    // when the dialog is answered.
                                                    if (game) game->m_GameResult->ResetDropItem();
                                                    again(dialog, answer);
                                                  });
    return;
  }
  if (!result.mRaidAwards.empty()) {
    std::vector<AwardParam> items;
    for (const auto& award : result.mRaidAwards) items.push_back(ParamOf(award));
    DialogManager::GetInstance()->CallAwardDialog(Text(kAwardTitle), Text("MSG_MATCH_RESULT_T_RAIDAWARD_02"), items,
                                                  [game, again](Ref<Dialog> dialog, int answer) {
                                                    // The list has to be cleared before the next pass,
                                                    // which would otherwise stop at the raid awards
                                                    // again.
                                                    if (game) game->m_GameResult->ResetRaidAwards();
                                                    again(dialog, answer);
                                                  });
    return;
  }
  if (data.mGuildCupGetItems && !data.mGuildCupGetItems->empty()) {
    std::vector<AwardParam> items;
    for (const auto& item : *data.mGuildCupGetItems)
      items.push_back(ParamOf(AwardItem{item->target_type, item->target_value, item->cnt}));
    DialogManager::GetInstance()->CallAwardDialog(Text(kAwardTitle), Text("MSG_RESULT_D_GETAWARD1"), items,
                                                  [again](Ref<Dialog> dialog, int answer) {
                                                    // Clears the union cup items first, so that the
                                                    // following pass gets beyond this block.
                                                    MatchSceneData::GetInstance()->ResetGuildCupGetItems();
                                                    again(dialog, answer);
                                                  });
    return;
  }
  // Reached only when no award dialog is left to open, so the kept items are not dropped from the
  // save while awards are still being shown.
  ForgetShownItems();
  // The range test relies on the enum order: every type from ARENA_LEAGUE to ARENA_PRACTICE is
  // treated as an arena match, including one inserted between them.
  if (m_type >= Type::ARENA_LEAGUE && m_type <= Type::ARENA_PRACTICE) return ArenaResultSequence();
  // The union match does not leave the scene here; the result window takes over with the score.
  if (m_type == Type::GUILD) return eResultWindow->SetUnionScoreResultWindow();
  ReturnAnyMode();
}

// A step machine that calls itself. League and ranking go GET_POINT, GET_AWARD, FINISH; a won
// promotion match goes PROMOTE, GET_AWARD, FINISH; a promotion match not won and the other arena
// types go straight to FINISH. Steps that open a dialog or effect return, and the callback resumes
// the sequence, so m_arenaResultStep must hold the right step before each re-entry.
void MatchScene::ArenaResultSequence() {
  const auto arena = Arena::ArenaDataManager::Instance();
  switch (m_arenaResultStep) {
    case ArenaResultStep::NONE: {
      using ArenaType = GameStateManager::ArenaMatchType;
      const ArenaType type = GameStateManager::mArenaMatchType;
      m_arenaResultStep = type == ArenaType::League || type == ArenaType::Ranking ? ArenaResultStep::GET_POINT
                          : type == ArenaType::Promotion                          ? ArenaResultStep::PROMOTE
                                                                                  : ArenaResultStep::FINISH;
      return ArenaResultSequence();
    }
    case ArenaResultStep::GET_POINT: {
      const auto& info = arena->mResponseArenaInfo;
      // Without arena info or a row for the class there is no need_point to show, so the point
      // dialog is skipped and the awards follow.
      const auto row = info ? ArenaClassesDataManager::GetDataByLevel(info->m_Class) : nullptr;
      if (!row) {
        m_arenaResultStep = ArenaResultStep::GET_AWARD;
        return ArenaResultSequence();
      }
      const Ref<DialogManager> dialogs = DialogManager::GetInstance();
      // The step stays at GET_POINT while the dialog is open, so a second call would land here
      // again; this keeps it from opening another one.
      if (dialogs->IsExistArenaMatchPoint()) return;
      const Ref<TheGame> game = platform::World::Find<TheGame>();
      const MatchSceneData& data = *MatchSceneData::GetInstance();
      const auto result = game ? game->m_GameResult->result : GameResult::Result::NULL_;
      const auto next = [this](Ref<Dialog> dialog, int answer) {
        // Only answer 0 from a dialog that still exists moves on; otherwise the step remains
        // GET_POINT.
        if (answer != 0 || !dialog) return;
        m_arenaResultStep = ArenaResultStep::GET_AWARD;
        ArenaResultSequence();
      };
      // A match without a result opens no dialog, and the awards follow at once.
      if (!dialogs->CallArenaMatchPointDialog(row->need_point, data.mGetArenaLeaguePoint, info->m_LeaguePoint,
                                              data.mArenaStreakCount, static_cast<int>(result), next)) {
        m_arenaResultStep = ArenaResultStep::GET_AWARD;
        return ArenaResultSequence();
      }
      return;
    }
    case ArenaResultStep::PROMOTE: {
      const Ref<TheGame> game = platform::World::Find<TheGame>();
      // A draw does not promote: 2 to 2 gives false, as does a missing game.
      const bool won = game && game->m_GameResult->playerTeamScore > game->m_GameResult->opposingTeamScore;
      if (!won) {
        m_arenaResultStep = ArenaResultStep::FINISH;
        return ArenaResultSequence();
      }
      // The class held in the arena info is taken as the one before promotion, and the new class
      // is one higher: 3 leads to 4. Without the info it counts as 0.
      const int before = arena->mResponseArenaInfo ? arena->mResponseArenaInfo->m_Class : 0;
      const Ref<Node> object = platform::Instantiate(ePromotionEffect, node());
      const Ref<ArenaLeaguePromotionComplete> effect = object ? object->Get<ArenaLeaguePromotionComplete>() : nullptr;
      // If the effect cannot be created, the promotion message is still shown, and the sequence
      // goes on from there.
      if (!effect) return ShowPromotion(before + 1);
      m_classImages.clear();
      effect->StartEffect(before, before + 1, m_classImages, [this, before](Ref<ArenaLeaguePromotionComplete> done) {
        // The effect's node is removed before the message opens.
        if (done) done->node()->Destroy();
        ShowPromotion(before + 1);
      });
      return;
    }
    case ArenaResultStep::GET_AWARD: {
      MatchSceneData& data = *MatchSceneData::GetInstance();
      if (data.mArenaResultPlayAward && !data.mArenaResultPlayAward->empty()) {
        std::vector<AwardParam> items;
        for (const auto& award : *data.mArenaResultPlayAward) items.push_back(ParamOf(*award));
        DialogManager::GetInstance()->CallAwardDialog(Text(kAwardTitle), Text("MSG_RESULT_D_GETAWARD1"), items,
                                                      [this](Ref<Dialog>, int) {
                                                        // The step is still GET_AWARD on re-entry. With the
                                                        // awards reset, that call finds none and moves to
                                                        // FINISH.
                                                        MatchSceneData::GetInstance()->ResetArenaResultPlayAward();
                                                        ArenaResultSequence();
                                                      });
        return;
      }
      m_arenaResultStep = ArenaResultStep::FINISH;
      return ArenaResultSequence();
    }
    case ArenaResultStep::FINISH:
      return ReturnAnyMode();
  }
}

// Both ways through PROMOTE end here. Only result 0 continues, to the awards, so this callback is
// what keeps a won promotion match moving.
void MatchScene::ShowPromotion(int new_class) {
  DialogManager::GetInstance()->CallSecretaryWindowDialog(
      Text("MSG_ARENA_T_PROMOTE_CLASS_TITLE"),
      Utility::StringFormat(GameStateManager::GetAssistantMessage("MSG_ARENA_S_PROMOTE_CLASS"),
                            std::to_string(new_class)),
      SecretaryWindow::ButtonType::OK, {}, [this](Ref<Dialog>, int result) {
        if (result != 0) return;
        m_arenaResultStep = ArenaResultStep::GET_AWARD;
        ArenaResultSequence();
      });
}

// Chooses the exit by game mode, not by m_type. Modes without a case of their own go to the top
// scene.
void MatchScene::ReturnAnyMode() {
  switch (GameStateManager::mGameMode) {
    case GameMode::Career:
      GoToCareerScene();
      break;
    case GameMode::Cup:
      GoToCupScene();
      break;
    case GameMode::Guild:
      GoToGuildCup();
      break;
    case GameMode::FriendlyMatch:
      GoToFriendlyMatchScene();
      break;
    case GameMode::Arena:
      // The arena exit has no method of its own here, so the reset is done in place; the other
      // exits do it themselves.
      SceneChangeReset();
      Arena::ArenaUtility::SceneChangeArenaLeague();
      break;
    default:
      GoToTopScene();
      break;
  }
  // The cases break instead of returning so that the result panel is hidden whichever exit was
  // taken.
  ShowPanel(eResult, eResultObj, false);
}

void MatchScene::GoToTopScene() {
  SceneChangeReset();
  // Set before the footer button is triggered, so that the flag is already in place when the press
  // is handled.
  MenuCommon::Instance()->SetBackToScene(true);
  MenuCommon::Instance()->OnButtonClickFooterMenu(0);
}

// After an official league match with no next opponent the ranking follows. With a next opponent
// it is LEAGUE_RESULT for a league raid and CAREER_BLANK otherwise. Outside official league
// matches, a league raid also gives LEAGUE_RESULT, and the rest goes through GoToCareer.
void MatchScene::GoToCareerScene() {
  // Checked before the reset, because the raid exit does its own.
  if (m_type == Type::CAREER_RAID) return GoToCareerRaidScene();
  SceneChangeReset();
  const auto career = CareerDataManager::Instance();
  SceneName next = SceneName::INVALID;
  if (career_queries::WasOfficialLeagueMatch()) {
    if (!career->mNextMatchUser) {
      career->mIsResultRanking = true;
      next = SceneName::LEAGUE_RANKING;
    } else {
      next = career_queries::IsLeagueRaid() ? SceneName::LEAGUE_RESULT : SceneName::CAREER_BLANK;
    }
  } else if (career_queries::IsLeagueRaid()) {
    next = SceneName::LEAGUE_RESULT;
  }
  // INVALID means that no branch above picked a scene.
  if (next == SceneName::INVALID) return career_queries::GoToCareer();
  SceneChanger::Instance()->SceneChange(next, true);
}

void MatchScene::GoToCareerRaidScene() {
  SceneChangeReset();
  career_queries::GoToCareer();
}

void MatchScene::GoToCupScene() {
  SceneChangeReset();
  SceneChanger::Instance()->SceneChange(SceneName::CUP, true);
}

void MatchScene::GoToFriendlyMatchScene() {
  SceneChangeReset();
  SceneChanger::Instance()->SceneChange(SceneName::FRIENDLY_MATCH, true);
}

namespace {

// The team's flag is cleared before the uniform update starts, and the update runs as a task on
// the given scene. With no player team, only the flag is skipped.
void DropUnionUniform(SceneBase& host) {
  GameStateManager::mInstance()->ClearGuildUniform();
  if (const auto team = TeamManager::FindPlayerTeam()) team->mIsUseGuildUniform = false;
  host.StartTask(TeamManager::GetInstance()->UpdateTeamUniform());
}

}  // namespace

void MatchScene::GoToGuildCup() {
  SceneChangeReset();
  DropUnionUniform(*this);
  const auto union_cup = UnionCupDataManager::GetInstance();
  // The match is marked as finished only when leaving from the result menu, not from another menu
  // of this scene.
  if (m_menuType == MenuType::Result) union_cup->mFinishMatch = true;
  // Stays the target when there is no messenger to ask about the schedule.
  SceneName next = SceneName::UNION_CUP_USER_MENU;
  if (const auto& messenger = union_cup->mMessanger) {
    // A missing schedule id is looked up as 0.
    const int schedule = messenger->mCurrentGuildCupScheduleId.value_or(0);
    next = SceneName::UNION;
    // Day 0 keeps UNION as the target. On any other day, an interval leads to the cup's top menu
    // and a running day to the user menu.
    if (messenger->GetGuildCupDay(schedule) != 0)
      next = messenger->GetGuildCupInterval(schedule) ? SceneName::UNION_CUP_TOP_MENU : SceneName::UNION_CUP_USER_MENU;
  }
  SceneChanger::Instance()->SceneChange(next, true);
}

// Goes back to the formation with the same game object, set up again, flagged as a rematch and
// with its results cleared. Without a game nothing happens.
void MatchScene::GoToRematch() {
  const Ref<TheGame> game = platform::World::Find<TheGame>();
  if (!game) return;
  InitTheGame(game);
  GameStateManager::mIsReMatch = true;
  game->m_CutSceneIndex = 0;
  SceneChanger::Instance()->SceneChange(SceneName::FORMATION, true);
  game->m_GameResult->ResetThemAll();
}

void MatchScene::OnButtonClickChangeOpponent() {
  // Works only before a union match and while the screen is idle. ChangeOpponent leaves the idle
  // state, so further presses are ignored while a request is running.
  if (m_readyState != ReadyState::IDLE || m_menuType != MenuType::Before || m_type != Type::GUILD) return;
  Sound::PlayDecideSE();
  const auto& locked = eMatchData.e_ChangeOpponent;
  if (locked && locked->mLocked()) return Say(Text("MSG_GUILDCUP_D_GUILDCUPUSERMAIN3"));
  const auto user = GameStateManager::mUserData.mValue();
  // Missing user data counts as 0 points.
  const int points = user ? user->guild_point : 0;
  const int cost = GameConstantDataManager::Get("GUILD_CUP_CHANGE_COST")->intValue;
  // The question shows the balance before and after: with 50 points and a cost of 20 it names 50
  // and 30. Nothing is deducted here; a shortage comes back as a status in OnOpponentChanged.
  const std::string question =
      Utility::StringFormat(Text("MSG_GUILDCUP_D_GUILDCUPKICKOFFBEFORE3"), std::to_string(points),
                            std::to_string(points - cost), UnionPointItemName());
  DialogManager::GetInstance()->CallAppliDialogBase(question, ButtonType::YesNo, [this](Ref<Dialog>, int result) {
    if (result == static_cast<int>(BaseDialog::Result::Yes)) ChangeOpponent();
  });
}

void MatchScene::ChangeOpponent() {
  const auto union_cup = UnionCupDataManager::GetInstance();
  // Set before the request goes out; OnOpponentChanged returns it to IDLE when the change fails.
  m_readyState = ReadyState::WAIT_NETWORK_MESSAGE;
  // On day 0 no request is sent, and closing the message leads to the scene from which the cup's
  // top menu was entered.
  if (union_cup->GetGuildCupDay() == 0) {
    return Say(Text("MSG_ERROR_97"), [](Ref<Dialog>, int) {
      SceneChanger::Instance()->SceneChange(UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene, true);
    });
  }
  union_cup->mMessanger->ChangeGuildCupMatchOpponent([this](bool changed) { return OnOpponentChanged(changed); });
}

// The result is handed back to the messenger: true when the outcome was dealt with here, by the
// new opponent or a message, and false for the remaining statuses.
bool MatchScene::OnOpponentChanged(bool changed) {
  using Network::StatusCode;
  if (changed) {
    StartTask(ShowNewOpponent());
    return true;
  }
  // Makes the button usable again for the failures that stay on this screen.
  m_readyState = ReadyState::IDLE;
  // For failures that end the stay here: the scene change waits until the message is closed.
  const auto leave = [this](const char* key) {
    Say(Text(key), [this](Ref<Dialog>, int) {
      SceneChangeReset();
      SceneChanger::Instance()->SceneChange(UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene, true);
    });
    return true;
  };
  switch (UnionCupDataManager::GetInstance()->mMessanger->mStatusCode) {
    case StatusCode::GUILD_CUP_NOT_JOIN:
      return leave("MSG_ERROR_130");
    case StatusCode::GUILD_CUP_NOT_OPEN:
      return leave("MSG_ERROR_97");
    // Too few points or the daily limit only show a message; the player stays on the screen with
    // the current opponent.
    case StatusCode::NOT_ENOUGH_GUILD_POINT:
      Say(Text("MSG_GUILDCUP_D_GUILDCUPUSERMAIN3"));
      return true;
    case StatusCode::GUILD_CUP_UPPER_LIMIT_TODAY_MATCH:
      Say(Text("MSG_CUPTOP_D_02"));
      return true;
    // For these statuses the scene is reset, but no message is opened here.
    case StatusCode::GUILD_CUP_DAY_NOT_MATCH:
    case StatusCode::TRANSACTION_NOT_FOUND:
    case StatusCode::INVALID_TRANSACTION_STATE:
    case StatusCode::GUILD_NOT_FOUND:
      SceneChangeReset();
      return false;
    default:
      return false;
  }
}

// Behind a fade, the screen is built again for the new opponent; then the points that the change cost are shown.
Task MatchScene::ShowNewOpponent() {
  const auto fader = Fader::Instance();
  fader->FadeStart(Fader::Type::FADE_OUT, Fader::DEFAULT_FADE_TIME, true);
  while (fader->IsFade()) co_await platform::NextFrame();
  const auto union_cup = UnionCupDataManager::GetInstance();
  // Must come before init, so that the screen is rebuilt from the updated opponent, and after the
  // fade-out, so that the rebuild is not seen.
  union_cup->UpdateChangeOpponent();
  init();
  fader->FadeStart(Fader::Type::FADE_IN, Fader::DEFAULT_FADE_TIME, true);
  while (fader->IsFade()) co_await platform::NextFrame();
  // Read after the change, so the message can set the earlier points beside the current balance.
  const auto user = GameStateManager::mUserData.mValue();
  Say(Utility::StringFormat(Text("MSG_GUILDCUP_D_GUILDCUPKICKOFFBEFORE1"),
                            std::to_string(union_cup->mMessanger->mPreUnionPenant),
                            std::to_string(user ? user->guild_point : 0), UnionPointItemName()));
}
