/*
 * Shows the score change of a goal celebration and then plays the score-up animation of the side
 * that scored. OnStart begins a single task that waits for the cut scene to finish starting,
 * writes the texts from the game result and the chance, waits again for the opening animation, and
 * only then plays the score-up and copies the emblems. The match's counters are read as already
 * including the goal being celebrated, so the old score is worked out by taking one off.
 */
#include "match/presentation/score_board.h"

#include "core/utility.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "model/player.h"
#include "platform/scene/animator.h"
#include "platform/scene/world.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "ui/controls/animation_controler.h"
#include "ui/controls/profile_info.h"

REGISTER_COMPONENT(ScoreBoardManager);
REGISTER_COMPONENT(ScoreBoard);

namespace {

std::string Formatted(const char* key, int value) { return Utility::StringFormat(TextDataManager::Change(key), value); }

}  // namespace

// Counts how many of the side's goals up to this one belong to the shooter. With scorers 7, 9, 7,
// 7 and a score of 3, only the first three entries are looked at, so player 7 gets 2 and the later
// goal is left out.
int ScoreBoardManager::ShooterScoreNum(const Ref<Node>& shooter, const GameResult::ByGoal& scorers,
                                       int score_in_cut_scenes) {
  // A side with a single goal so far can only have this one, so the answer needs neither the
  // player nor the list.
  if (score_in_cut_scenes < 2) return 1;
  const Ref<Player> player = shooter ? shooter->Get<Player>() : nullptr;
  if (!player) return 0;
  // The list may be shorter than the score, and the smaller of the two keeps the index inside it.
  const int n = std::min<int>(score_in_cut_scenes, static_cast<int>(scorers.size()));
  int goals = 0;
  for (int i = 0; i < n; ++i) goals += scorers[i] == player->mMemberID;
  return goals;
}

void ScoreBoardManager::OnStart() { StartTask(Fill()); }

Task ScoreBoardManager::Fill() {
  // The celebration puts the scorer in the shooter's place in its first frames.
  co_await platform::NextFrame();
  const Ref<TheGame> game = platform::World::Find<TheGame>();
  if (!game || !eCutScene) {
    co_await platform::NextFrame();
    co_return;
  }
  // The cut scene can go away while this waits. The condition then ends the wait, and the test
  // after it stops the task.
  co_await platform::While([this] { return eCutScene && !eCutScene->StartDone(); });
  if (!eCutScene) co_return;
  const GameResult& result = *game->m_GameResult;
  const int u = result.playerTeamScoreInCutScenes;
  const int o = result.opposingTeamScoreInCutScenes;
  const bool users = eCutScene->IsPlayerTeamAttacking();
  // The scoring side gets an old, a current and a new number, and the other side one unchanged
  // score in two labels. When the player's team makes it 2-1, its Out label is formatted with 1
  // and its In label with 2, while both opposing labels carry 1.
  if (users) {
    SetText(ePlayerTeamScoreOut, Formatted("MSG_MATCH_NOW_T_RESULT", u - 1));
    SetText(ePlayerTeamScore, std::to_string(u));
    SetText(ePlayerTeamScoreIn, Formatted("MSG_MATCH_NOW_T_RESULT", u));
    SetText(eOpposingTeamScoreOut, std::to_string(o));
    SetText(eOpposingTeamScore, Formatted("MSG_MATCH_NOW_T_RESULT_02", o));
  } else {
    SetText(ePlayerTeamScoreOut, std::to_string(u));
    SetText(ePlayerTeamScore, Formatted("MSG_MATCH_NOW_T_RESULT", u));
    SetText(eOpposingTeamScoreOut, Formatted("MSG_MATCH_NOW_T_RESULT_02", o - 1));
    SetText(eOpposingTeamScore, std::to_string(o));
    SetText(eOpposingTeamScoreIn, Formatted("MSG_MATCH_NOW_T_RESULT_02", o));
  }
  const int count = ShooterScoreNum(
      eCutScene->shooter, users ? result.playerTeamScoredPlayer : result.opposingTeamScoredPlayer, users ? u : o);
  if (e_PlayerScoreInfoBase) e_PlayerScoreInfoBase->SetActive(users);
  if (e_OpponentScoreInfoBase) e_OpponentScoreInfoBase->SetActive(!users);
  SetText(eShooterScore, Formatted("MSG_MATCH_NOW_T_GET_POINT", count));
  if (const Ref<Node> scorer = eCutScene->GetScoredPlayer()) {
    if (const Ref<Player> player = scorer->Get<Player>()) {
      SetText(eShootPlayerName, ProfileInfo::NameText(eCutScene->ShownNameOf(scorer), player->mPlayingYear));
    }
  }
  SetText(eGoal, TextDataManager::Change("MSG_MATCH_NOW_T_GOAL_TIME"));
  if (const auto& chance = eCutScene->theResult) {
    if (chance->m_PlayerTeam)
      SetText(ePlayerTeamName, Utility::StringFormat(TextDataManager::Change("MSG_MATCH_NOW_T_RESULT_TEAM_NAME_01"),
                                                     chance->m_PlayerTeam->mTeamName));
    if (chance->m_OpposingTeam)
      SetText(eOpposingTeamName, Utility::StringFormat(TextDataManager::Change("MSG_MATCH_NOW_T_RESULT_TEAM_NAME_02"),
                                                       chance->m_OpposingTeam->mTeamName));
    SetText(eTime, Formatted("MSG_MATCH_NOW_T_GOAL_TIME_NUM", chance->m_WhenItHappend));
  }
  // The texts are all in place before this wait, so the score-up does not roll over stale numbers.
  // With no controller set there is nothing to wait for.
  co_await platform::Until([this] { return !eAnimCtrl || eAnimCtrl->m_IsFinish; });
  if (eAnimator) eAnimator->Play(users ? "PlayerScoreUp" : "OpponentScoreUp");
  // Tested again because the scene may have gone during the wait.
  if (eCutScene) {
    if (ePlayerTeamEmblemEffect && eCutScene->playerTeamEmblem)
      ePlayerTeamEmblemEffect->texture = eCutScene->playerTeamEmblem->texture;
    if (eOpponentTeamEmblemEffect && eCutScene->opposingTeamEmblem)
      eOpponentTeamEmblemEffect->texture = eCutScene->opposingTeamEmblem->texture;
  }
  co_await platform::NextFrame();
}
