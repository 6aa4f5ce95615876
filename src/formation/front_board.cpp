/*
 * Fills the opponent's panel and the header board of the formation screen. EnemyInfo takes the
 * opposing team and picks, by screen mode and game mode, between no record, the union score and
 * the team's results in short or full form. FrontBoardManager works in two steps: ShowScore keeps
 * the mode and sets the headings, then SetBoard shows the parts that the mode needs. As SetBoard
 * also runs at start, a ShowScore that comes later needs another SetBoard after it.
 */
#include "formation/front_board.h"

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "match/engine/game_result.h"
#include "match/engine/the_game.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/if_present.h"
#include "platform/ui/text.h"
#include "union/cup/union_cup_data_manager.h"

REGISTER_COMPONENT(FormationMenu::EnemyInfo);
REGISTER_COMPONENT(FormationMenu::FrontBoardManager);

namespace FormationMenu {
namespace {

using GameMode = GameStateManager::GameMode;

std::string Text(std::string_view key) { return TextDataManager::Change(key); }

}  // namespace

void EnemyInfo::Init(Type _type) {
  const Ref<Team> team = TeamManager::GetInstance()->mOpposingTeam;
  // With no opponent the panel keeps what it shows.
  if (!team) return;
  GetTeamInfo(team);
  // True for career matches other than official ones; their opponent shows no record on the Select
  // and Score screens.
  const bool career_side = GameStateManager::mGameMode == GameMode::Career &&
                           GameStateManager::mIsCareerMatchType != GameStateManager::CareerMatchType::Official;
  const ArenaMatchType arena = GameStateManager::mArenaMatchType;
  // Another club's eleven looked at outside a match has no record of a match to show: its team carries none.
  if (_type == Type::Survey || ((_type == Type::Select || _type == Type::Score) && career_side) ||
      GameStateManager::mGameMode == GameMode::FriendlyMatch || arena == ArenaMatchType::Promotion) {
    // With enable false the whole record is hidden, so the last argument has no effect.
    setRecord(team, false, false);
  } else if (GameStateManager::mGameMode == GameMode::Guild) {
    setUnionScore();
  } else {
    // These arena matches show only wins, draws and losses. For League, brief is true, so detail
    // is false and the points and goal lines are hidden.
    const bool brief =
        arena == ArenaMatchType::League || arena == ArenaMatchType::Ranking || arena == ArenaMatchType::Practice;
    setRecord(team, true, !brief);
  }
}

// Reads _team without a check, so a caller must pass a team, as Init does.
void EnemyInfo::GetTeamInfo(const Ref<Team>& _team) {
  if (eTeamName) eTeamName->SetText(Utility::StringFormat(Text("MSG_FORMATION_T_ENEMY_TEAM_01"), _team->mTeamName));
  if (eEmblem) GameCommonManager::SetEmblemItemImage(eEmblem, _team->mEmblermID, true);
  if (eNationality) GameCommonManager::SetNationalityImage(eNationality, _team->mNationalityID, true);
}

void EnemyInfo::setRecord(const Ref<Team>& _team, bool enable, bool detail) {
  SetShown(eRecordObj, enable);
  if (!enable) return;
  const TeamResult& result = _team->mResult;
  if (eRecord) {
    eRecord->SetText(Utility::StringFormat(Text("MSG_COMMON_T_RESULT02"), result.mWin, result.mDraw, result.mLoose));
    // Without the two detail lines the record sits lower, by default at y -118 instead of -98.
    eRecord->node()->SetLocalPosition(detail ? eRecordDefaultPosition : eRecordNonDetailPosition);
  }
  if (eVictory) eVictory->SetText(Utility::StringFormat(Text("MSG_COMMON_T_RESULT04_PTS"), result.mWinPts));
  if (ePenalty) ePenalty->SetText(Utility::StringFormat(Text("MSG_COMMON_T_RESULT03_GD"), result.mGoalPts));
  SetShown(eVictory, detail);
  SetShown(ePenalty, detail);
  // The union score shares this panel. Each of the two set functions hides the other's lines, so
  // the panel can be filled again for another mode.
  SetShown(eUnionScore, false);
}

void EnemyInfo::setUnionScore() {
  SetShown(eRecordObj, true);
  if (eRecord) {
    // The record's text serves as the caption here, so it also goes back to its default position,
    // which a short record may have changed.
    eRecord->SetText(Text("MSG_MATCH_BEFORE_T_UNION_SCORE_01"));
    eRecord->node()->SetLocalPosition(eRecordDefaultPosition);
  }
  SetShown(eUnionScore, true);
  if (eUnionScore) {
    const auto best = UnionCupDataManager::GetInstance()->mOpponentWeekMaxPoint;
    // A missing score shows a hyphen, while a score of 0 is printed as 0.
    eUnionScore->SetText(Utility::StringFormat(Text("MSG_MATCH_BEFORE_T_UNION_SCORE_02"),
                                               best ? std::to_string(*best) : Text("MSG_COMMON_T_HYPHEN")));
  }
  SetShown(eVictory, false);
  SetShown(ePenalty, false);
}

void FrontBoardManager::ShowScore(Type _type) {
  // Kept even for a mode that has no heading, because SetBoard decides by it.
  m_type = _type;
  // LABEL_LIST ends at index 6, Survey. Type::All is 7, so it returns here and leaves headings and
  // m_showScore unchanged.
  if (static_cast<int>(_type) > 6) return;
  switch (_type) {
    case Type::Edit:
      m_showScore = false;
      SetShown(eLabelText, true);
      if (eLabelText) {
        eLabelText->SetText(
            Text(GameStateManager::mGameMode == GameMode::Arena ? "MSG_ARENA_T_FORMATION_HEADLINE" : LABEL_LIST[0]));
      }
      SetShown(e_HalfTimeLabelText, false);
      break;
    case Type::Score:
      m_showScore = true;
      SetShown(e_HalfTimeLabelText, true);
      // Score is 5, which picks "MSG_FORMATION_T_HEADER_STATE_05". It goes to the half-time label,
      // and the usual label is hidden.
      if (e_HalfTimeLabelText) e_HalfTimeLabelText->SetText(Text(LABEL_LIST[static_cast<int>(_type)]));
      SetShown(eLabelText, false);
      break;
    // The headings need no change, since SetBoard hides the whole board in this mode.
    case Type::Survey:
      m_showScore = false;
      break;
    default:
      m_showScore = false;
      SetShown(eLabelText, true);
      // Select, Rematch and Briefing, 1 to 3, share one heading; Entry, 4, has its own.
      if (eLabelText) eLabelText->SetText(Text(LABEL_LIST[static_cast<int>(_type)]));
      SetShown(e_HalfTimeLabelText, false);
      break;
  }
}

void FrontBoardManager::SetBoard() {
  if (m_type == Type::Survey) return SetShown(eRootBoard, false);
  SetShown(eRootBoard, true);
  SetShown(eScoreBoard, m_showScore);
  if (m_showScore) SetScore();
}

void FrontBoardManager::SetScore() {
  const Ref<TheGame> game = platform::World::Find<TheGame>();
  // The score comes from the running match; without one the old texts and crests stay.
  if (!game) return;
  if (ePlayerScore) {
    ePlayerScore->SetText(Utility::StringFormat(Text("MSG_FORMATION_T_POINT_01"), game->m_GameResult->playerTeamScore));
    SetEmblem(eOwnEmblem, true);
  }
  if (eOpposeScore) {
    eOpposeScore->SetText(
        Utility::StringFormat(Text("MSG_FORMATION_T_POINT_03"), game->m_GameResult->opposingTeamScore));
    SetEmblem(eOppEmblem, false);
  }
}

void FrontBoardManager::SetEmblem(const Ref<Node>& _emblem, bool _own) {
  const Ref<TheGame> game = platform::World::Find<TheGame>();
  if (!game || !_emblem) return;
  // A match can lack the team asked for, and then the crest stays as it was.
  const Ref<Team> team = _own ? game->m_PlayerTeam : game->m_OpposingTeam;
  if (team) GameCommonManager::SetEmblemItemImage(_emblem, team->mEmblermID, true);
}

}  // namespace FormationMenu
