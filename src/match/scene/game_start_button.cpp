/*
 * Takes a match from the start button to the running game. StartTheGame checks the day and the
 * deck's limits, saveTeam notes the deck and asks whether edits go to the server, GameStart asks
 * the match to start, and StartGameAfter deals with the answer. Most steps continue in a dialog or
 * network callback, so control comes back later and state is read afresh there. Init has to come
 * first, as it supplies the match, the deck limit and the team manager. A start that is given up
 * has to release the start flag and the screen's lock, which CancelStart does.
 */
#include "match/scene/game_start_button.h"

#include <utility>

#include "avatar/stadium_manager.h"
#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "formation/deck_limit.h"
#include "formation/team_messages.h"
#include "home/top_scene.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "match/engine/the_game.h"
#include "match/scene/scene_texts.h"
#include "match/session/match_messages.h"
#include "model/edit_team_data.h"
#include "model/team.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/career/career_data_manager.h"
#include "shop/item_manager.h"
#include "ui/button_exclusive_control.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"
#include "union/cup/union_cup_data_manager.h"

REGISTER_COMPONENT(GameStartButton);

namespace {

using namespace match_screen;
using MatchType = TheGame::MatchType;
using GameMode = GameStateManager::GameMode;
using ButtonType = BaseDialog::ButtonType;
using Network::StatusCode;

bool IsYes(int result) { return result == static_cast<int>(BaseDialog::Result::Yes); }

bool IsCup(MatchType type) {
  return type == MatchType::RepresentationGame || type == MatchType::RegulationRepresentationGame;
}

std::shared_ptr<EditTeamData> Edit() { return TeamManager::GetInstance()->mEditTeam; }

void Save() { SaveDataManager::Save(); }

std::string Now() { return GameStateManager::GetCurrentTime().ToString(); }

}  // namespace

// Prepares the deck limit for the match's own type, with the schedule or league id that type is
// checked against. With no match there is no deck limit either, and StartTheGame stops before it
// would need one.
void GameStartButton::Init(const Ref<TheGame>& match) {
  game = match;
  if (game) {
    game->m_IsStarting = false;
    deckLimit = std::make_shared<DeckLimit>();
    deckLimit->mMatchType = game->m_MatchType;
    const auto& cup = GameStateManager::mCurrentCupData;
    switch (game->m_MatchType) {
      case MatchType::RepresentationGame:
        deckLimit->mCupScheduleID = cup->mSelectCupScheId;
        deckLimit->mCupType = cup->mSelectCupType;
        break;
      case MatchType::RegulationRepresentationGame:
        deckLimit->mRegulationCupScheduleID = cup->mSelectCupScheId;
        break;
      case MatchType::CareerMatch:
      case MatchType::CareerRaidMatch:
        deckLimit->mCareerLeagueID = CareerDataManager::Instance()->GetLeagueId();
        break;
      default:
        break;
    }
    // Called once the match type and ids are filled in, the same order as in CheckEntryCupLimit.
    deckLimit->SetUpCupParam(false);
  }
  teamManager = TeamManager::GetInstance();
}

// INVALID stands for a match that is not a cup match, and makes saveTeam skip its notes on the cup
// deck. A RepresentationGame counts as NORMAL_CUP unless CHALLENGE_CUP was selected.
CUP_TYPE GameStartButton::CupTypeOfStart() const {
  if (!game) return CUP_TYPE::INVALID;
  if (game->m_MatchType == MatchType::RepresentationGame)
    return GameStateManager::mCurrentCupData->mSelectCupType == CUP_TYPE::CHALLENGE_CUP ? CUP_TYPE::CHALLENGE_CUP
                                                                                        : CUP_TYPE::NORMAL_CUP;
  return game->m_MatchType == MatchType::RegulationRepresentationGame ? CUP_TYPE::REGULATION_CUP : CUP_TYPE::INVALID;
}

// Undoes what pressing start did: the global flag and the formation screen's lock. The flag alone
// would leave the screen locked. The hook is optional, like the others of m_formation.
void GameStartButton::CancelStart() {
  GameStateManager::mIsStartGame = false;
  if (m_formation.CancelLock) m_formation.CancelLock();
}

void GameStartButton::StartTheGame() {
  // Raised before the checks, so each path below that does not go on to the match has to lower it
  // again.
  GameStateManager::mIsStartGame = true;
  if (!game) return;
  if (checkDayOver(static_cast<int>(game->m_MatchType))) return;
  const bool pre_decision = IsCup(game->m_MatchType);
  // The callback handed to the check calls the start off, so a refusal here only needs to return.
  const bool allowed = deckLimit->IsLimitCheck(
      false, pre_decision, false,
      [this] {
        CheckEntryCupLimit(static_cast<int>(game->m_MatchType));
        CancelStart();
      },
      true);
  if (!allowed) return;
  // At half-time the line-up goes straight into play. Clearing the editing flag drops the question
  // of saving, and the arena award question is passed over too.
  if (game->m_Is2ndHalf) {
    Edit()->m_IsEditing = false;
    GameStart();
    return;
  }
  const CUP_TYPE cup_type = CupTypeOfStart();
  if (game->m_MatchType == MatchType::ArenaMatch && Arena::ArenaDataManager::Instance()->IsTargetConfirmEntryAward()) {
    bool limit_over = false;
    const std::string log = deckLimit->GetRegulationResultLog(MatchType::ArenaMatch, std::nullopt, deckLimit->mCupType,
                                                              true, false, limit_over, false, true, false);
    // Asked only when a limit is exceeded and there is a text that says which. Yes goes on to
    // saveTeam, and any other answer calls the start off.
    if (limit_over && !log.empty()) {
      const std::string question =
          Text("MSG_ARENA_D_FORMATION_REGULATION_03") + Text("MSG_ARENA_D_FORMATION_CONFIRM_ENTRY_AWARD") +
          Text("MSG_ARENA_D_FORMATION_REGULATION_03") + Text("MSG_ARENA_D_FORMATION_REGULATION_03") + log;
      DialogManager::GetInstance()->CallAppliDialogBase(question, ButtonType::YesNo,
                                                        [this, cup_type](Ref<Dialog>, int result) {
                                                          if (IsYes(result)) return saveTeam(cup_type);
                                                          CancelStart();
                                                        });
      return;
    }
  }
  saveTeam(cup_type);
}

// Stops a guild match when the union cup's day number is 0, and returns true when it did. The
// start is called off at once, but the match is torn down and the screen left only when the user
// closes the message.
bool GameStartButton::checkDayOver(int match_type) {
  if (static_cast<MatchType>(match_type) != MatchType::GuildMatch) return false;
  if (UnionCupDataManager::GetInstance()->GetGuildCupDay() != 0) return false;
  DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_ERROR_97"), ButtonType::Ok, [this](Ref<Dialog>, int) {
    destroyMatchGameData();
    if (m_formation.Leave) m_formation.Leave(true, UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene);
  });
  CancelStart();
  return true;
}

void GameStartButton::saveTeam(CUP_TYPE cup_type) {
  const auto save = SaveDataManager::Data();
  const auto edit = Edit();
  const auto deck = edit->m_CurrentTeamData();
  // The deck used is noted before any question is asked, so it is remembered even if the start is
  // called off later. A missing entry or schedule value is stored as 0, and the challenge cup does
  // not touch the schedule.
  if (cup_type != CUP_TYPE::INVALID && deck) {
    const int deck_num = deck->deck_num;
    const auto& cup = GameStateManager::mCurrentCupData;
    const auto entry = cup->mPossibilityCup->GetEntryCup(cup->mSelectCupType);
    const int schedule = entry && entry->target_schedule_value ? *entry->target_schedule_value : 0;
    if (cup_type == CUP_TYPE::CHALLENGE_CUP) save->m_Challenge_cup_main_deck_num = deck_num;
    if (cup_type == CUP_TYPE::NORMAL_CUP) save->m_Cup_main_deck_num = deck_num;
    if (cup_type == CUP_TYPE::REGULATION_CUP) save->m_Regulation_cup_main_deck_num = deck_num;
    if (cup_type != CUP_TYPE::CHALLENGE_CUP) save->m_Regist_deck_num_cup_schedule_id = schedule;
    Save();
  }
  // Stays empty outside the arena and guild modes, and goes into the save message like that.
  std::optional<int> deck_type;
  if (GameStateManager::mGameMode == GameMode::Arena)
    deck_type = GameConstantDataManager::Get("DECK_TYPE_ARENA_FORMATION")->intValue;
  if (GameStateManager::mGameMode == GameMode::Guild)
    deck_type = GameConstantDataManager::Get("DECK_TYPE_GUILD_CUP")->intValue;
  const Ref<Team> team = teamManager->mPlayerTeam;
  const int helpers = team ? team->GetSettingFriendPlayerNum() : 0;
  // A deck with helpers is never saved.
  if (!edit->m_IsEditing || helpers > 0) {
    if (team) team->UpdateTeamData();
    GameStart();
    return;
  }
  DialogManager::GetInstance()->CallAppliDialogBase(
      Format("MSG_FORMATION_D_DECKCHECK_BEFORE_MATCH", deck ? deck->deck_name : std::string()), ButtonType::YesNoClose,
      [this, deck_type, cup_type](Ref<Dialog>, int result) {
        // The edit data and the team are fetched again, because this runs only once the user has
        // answered.
        const auto edit = Edit();
        const Ref<Team> team = teamManager->mPlayerTeam;
        // No and closing the dialog both end up here, and neither calls the start off.
        if (!IsYes(result)) {
          // Played as edited, and the server's deck stays as it was.
          edit->m_IsEditing = false;
          if (team) team->UpdateTeamData();
          GameStart();
          return;
        }
        // Saving would change the deck on the server, so it is first checked against the cup the
        // team is entered in.
        if (!CheckEntryCupLimit(static_cast<int>(game->m_MatchType))) return CancelStart();
        if (team) team->UpdateTeamData();
        const auto deck = edit->m_CurrentTeamData();
        Network::Send<Network::MessageSaveUserTeam>(Bind(&GameStartButton::callbackMessage), deck_type,
                                                    deck ? deck->deck_num : 0, deck, static_cast<int>(cup_type),
                                                    std::nullopt);
      });
}

// The match starts only after a successful save has been confirmed by the user. On failure the
// edit is reset, the start flag is lowered, and the screen's own handler, if there is one, decides
// the result.
bool GameStartButton::callbackMessage(Network::Message& reply) {
  if (reply.mIsSuccess) {
    // The teams in the reply go into the game state first, and the edit data is reloaded after
    // that.
    GameStateManager::UpdateTeamData(reply.As<Network::MessageSaveUserTeam>()->mUserTeams);
    Edit()->Reload();
    DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_FORMATION_D_DECKCHECK_05"), ButtonType::Ok,
                                                      [this](Ref<Dialog>, int) {
                                                        TopScene::UpdateMaxTeamPower();
                                                        GameStart();
                                                      });
    return true;
  }
  Edit()->Reset();
  GameStateManager::mIsStartGame = false;
  if (!m_formation.SaveTeamError) return false;
  if (m_formation.CancelLock) m_formation.CancelLock();
  return m_formation.SaveTeamError(reply);
}

// Checks the edited deck against the limits of the cup the team is entered in, while another kind
// of match is being started. Cup matches pass, as do teams with no entry of type 1 or 2, or when
// the screen reports no entry.
bool GameStartButton::CheckEntryCupLimit(int match_type) {
  const auto type = static_cast<MatchType>(match_type);
  if (IsCup(type)) return true;
  int cup_flag = 0;
  if (m_formation.GetEntryCupInfo && !m_formation.GetEntryCupInfo(cup_flag)) return true;
  const auto edit = Edit();
  if (edit->mEntryCupType != 1 && edit->mEntryCupType != 2) return true;
  // A separate limit is used so that the member, set up for the match being started, keeps its
  // values. Entry type 2 with schedule 15 gives a regulation cup limit for schedule 15, and an
  // absent schedule becomes 0.
  DeckLimit limit;
  if (edit->mEntryCupType == 1) {
    limit.mMatchType = MatchType::RepresentationGame;
    limit.mCupScheduleID = edit->mEntryScheduleValue.value_or(0);
  } else {
    limit.mMatchType = MatchType::RegulationRepresentationGame;
    limit.mRegulationCupScheduleID = edit->mEntryScheduleValue.value_or(0);
  }
  limit.SetUpCupParam(false);
  return limit.IsLimitCheck(false, true, true, nullptr, false);
}

void GameStartButton::GameStart() {
  // The time of play and the cup phase are noted at kick-off only, not again for the second half.
  // They are saved before the match is asked to start, so a start that is then refused has been
  // noted too.
  if (!game->m_Is2ndHalf) {
    const auto save = SaveDataManager::Data();
    switch (game->m_MatchType) {
      case MatchType::CareerMatch:
        save->m_CareerLastPlayed = Now();
        Save();
        break;
      case MatchType::GuildMatch:
        save->m_UnionLastPlayed = Now();
        Save();
        break;
      case MatchType::ArenaMatch:
        save->m_ArenaLastPlayed = Now();
        Save();
        break;
      case MatchType::RepresentationGame:
      case MatchType::RegulationRepresentationGame:
        if (save->m_EntryCupType != 0 && save->m_EntryTargetScheduleValue != 0 &&
            (save->m_EntryCupType == 1 || save->m_EntryCupType == 2)) {
          const auto& result = GameStateManager::mCurrentCupData->mCurrentResult;
          // With no current result or phase the id is stored as 0.
          save->m_CupLastPhaseId = result && result->target_phase_id ? *result->target_phase_id : 0;
          Save();
        }
        break;
      default:
        break;
    }
  }
  game->StartingGame([this](bool result, Network::Message* reply) { return StartGameAfter(result, reply); });
}

// Runs when the user has closed an error message. If the screen stays, its lock is released so
// that it can be used again, and a fader that exists is faded in so that the screen can be seen.
void GameStartButton::AfterDialog(bool leave, SceneName scene) {
  if (m_formation.Leave) m_formation.Leave(leave, scene);
  if (!leave && m_formation.CancelLock) m_formation.CancelLock();
  if (FaderGame::IsInstance()) FaderGame::Instance()->FadeStart(Fader::Type::FADE_IN, FaderGame::DEFAULT_FADE_TIME);
}

// Sorts the outcomes of a start: success closes the formation screen for the match, some errors
// leave the match and the screen in place, and others tear the match down and leave. A message is
// shown through `tell`, and the cases that return false show none from here.
bool GameStartButton::StartGameAfter(bool result, Network::Message* reply) {
  if (result) {
    if (m_formation.EndForMatch) m_formation.EndForMatch();
    return true;
  }
  const auto tell = [this](const std::string& text, bool leave, SceneName scene) {
    // The flag and scene are captured by value, since the dialog is closed after this method has
    // returned.
    DialogManager::GetInstance()->CallAppliDialogBase(
        text, ButtonType::Ok, [this, leave, scene](Ref<Dialog>, int) { AfterDialog(leave, scene); });
  };
  if (!reply) {
    tell(std::string(), true, SceneName::INVALID);
    return true;
  }
  const SceneName union_origin = UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene;
  switch (reply->mStatusCode) {
    case StatusCode::NOT_ENOUGH_MATCH_POINT:
      // The start is called off before the item is offered. Using the item does not start the
      // match by itself, so the button has to be pressed again.
      CancelStart();
      OfferMatchItem();
      return true;
    case StatusCode::CUP_REGULATION_VIOLATION: {
      std::string text = Text("MSG_COMMON_D_REGULATION");
      // The start can be refused on either of two messages, and each carries its own check result.
      // The match is still needed here to word the violations, and it is kept afterwards.
      if (const auto cup = reply->As<Network::MessageStartCupMatch>()) {
        text += DeckLimit::GetRegulationErrorLog(cup->mRegulationCheck, game);
      } else if (const auto save = reply->As<Network::MessageSaveCupMatch>()) {
        text += DeckLimit::GetRegulationErrorLog(save->mRegulationCheck, game);
      }
      tell(text, false, SceneName::INVALID);
      return true;
    }
    case StatusCode::GUILD_CUP_NOT_JOIN:
      destroyMatchGameData();
      tell(Text("MSG_ERROR_130"), true, union_origin);
      return true;
    case StatusCode::GUILD_CUP_NOT_OPEN:
      destroyMatchGameData();
      tell(Text("MSG_ERROR_97"), true, union_origin);
      return true;
    case StatusCode::GUILD_CUP_DAY_NOT_MATCH:
      destroyMatchGameData();
      return false;
    case StatusCode::NOT_ENOUGH_GUILD_POINT:
      tell(Text("MSG_GUILDCUP_D_GUILDCUPUSERMAIN3"), false, SceneName::INVALID);
      return true;
    case StatusCode::GUILD_CUP_UPPER_LIMIT_TODAY_MATCH:
      tell(Text("MSG_CUPTOP_D_02"), false, SceneName::INVALID);
      return true;
    case StatusCode::CAREER_EVENT_AREA_EXPIRED:
      destroyMatchGameData();
      // The league is marked as cleared because its event area has run out, and the fader is
      // destroyed before the message is shown.
      CareerDataManager::Instance()->mIsLeagueClear = true;
      FaderGame::ForceDestroy();
      tell(Text("MSG_GAME_D_FINISHEVENT"), true, SceneName::INVALID);
      return true;
    case StatusCode::ARENA_RANKING_MATCH_EXPIRED:
    case StatusCode::ARENA_RANKING_MATCH_EXPIRED_SWITCH_LEAGUE:
      // The match stays: the start is called off so that the screen can be used again.
      CancelStart();
      if (ButtonExclusiveControl::GetInstance())
        ButtonExclusiveControl::GetInstance()->Unlock(ButtonExclusiveControl::Layer::Global);
      return false;
    default:
      // The match is torn down: the formation screen leaves for the mode's screen once the error is read.
      destroyMatchGameData();
      if (m_formation.Leave) m_formation.Leave(true, SceneName::INVALID);
      return false;
  }
}

// Offers the item at once if the item stacks are already loaded, and otherwise fetches them first.
// The item is looked up through the lambda only when needed, so after a fetch it is read from the
// new stacks. A failed fetch offers nothing.
void GameStartButton::OfferMatchItem() {
  const auto item = [] {
    const auto stack = ItemManager::GetUseItemCategory(ItemCategoryId::FOR_MATCH);
    return stack ? ItemDataManager::Get(stack->item_id) : nullptr;
  };
  if (!GameStateManager::mItemStack.mValue().empty()) return CallUseItemDialog(item());
  ItemManager::GetItemStacks(ItemCategoryId::FOR_MATCH, [this, item](bool success) {
    if (success) CallUseItemDialog(item());
  });
}

// The item use asks the user itself (with the count held, the advert, or the shop when none is held), so it is
// not asked here a second time.
void GameStartButton::CallUseItemDialog(const std::shared_ptr<ItemData>& item) {
  if (!item) return;
  ItemManager::ItemUseCategory(ItemCategoryId::FOR_MATCH, [](bool) {});
}

// Clears everything built for the match. It copes with a match that is already gone, so a second
// call is harmless to that part, and code that runs after it must not use `game`.
void GameStartButton::destroyMatchGameData() {
  TheGame::DestroyFinishPatternObjects();
  TheGame::DestroyMotion();
  if (game) {
    // Reset while the match still exists, since the result is reached through it.
    game->m_GameResult->ResetThemAll();
    game->node()->Destroy();
    game = nullptr;
  }
  if (!teamManager) teamManager = TeamManager::GetInstance();
  const Ref<Team> team = teamManager->mPlayerTeam;
  // An edited line-up or one with helpers must not outlive the match, so the default team is
  // loaded in its place.
  if (!Edit()->IsEqualsOriginalTeamData() || (team && team->GetSettingFriendPlayerNum() > 0))
    teamManager->LoadDefaultPlayerTeam();
  StadiumManager::DestroyStadium();
  teamManager->DestroyOpposingTeam();
  // The guild uniform is worn for the match only: the stored uniform and the team's flag are
  // cleared before the team is dressed again.
  if (team && team->mIsUseGuildUniform) {
    GameStateManager::mInstance()->ClearGuildUniform();
    team->mIsUseGuildUniform = false;
    StartTask(teamManager->UpdateTeamUniform());
  }
}
