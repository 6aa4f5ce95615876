#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reply_records.h"
#include "match/engine/game_result.h"
#include "match/engine/player_evaluation_grading.h"
#include "model/owned_footballer_data.h"
#include "platform/base/json.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/ref.h"

class FinishPattern;
class Team;

// The rules of a match: two halves of five chances between two filled teams, and the report of each. It reads only the
// tables and the teams, so the game, the server and the tests all play through it:
//
//   match.m_PlayerTeam = ...; match.m_OpposingTeam = ...;
//   match.ResetMatch(); match.PlayHalf();
//   match.m_Is2ndHalf = true; /* substitutions */ match.PlayHalf();
//
// The dice are shared (GameRandom), so one match is computed at a time.
class MatchSimulation {
 public:
  static constexpr int CHANCE_TIMES = GameResult::kChancesPerHalf;
  static constexpr int HALF_MINUTES = GameResult::kHalfMinutes;

  // A fresh record and grader, and rested teams without counts or goals.
  void ResetMatch();
  // A whole half away from the screens: judges the passive skills, then SetUpChances, BeginHalf and ComputeHalf.
  void PlayHalf();
  // Makes the half's five chances, unresolved.
  void SetUpChances();
  // Gives the member ids, notes who is on the pitch, and gives a half game its starting score.
  void BeginHalf();
  // Resolves the chances, grades the half and fills the report.
  void ComputeHalf();
  // Forges a defeat and fills the report for it.
  void SetGiveUpData();
  // After a server-computed half: gives each member the energy and the rating that the result holds for him.
  void setupMatchMemberEnergy(bool is_2nd_half);
  void removePlayersEvaluationLog();

  // The sixteen keys that every report carries.
  platform::Json GetMatchStatsPropertys() const;
  const std::optional<std::vector<Experience>>& SendParamExpData() const { return m_sendParam_ExpData; }
  // The lenders of a team's helpers; nothing without helpers.
  static std::optional<std::vector<int>> getUseFrienduserIds(const Ref<Team>& team);

  Ref<Team> m_PlayerTeam;
  Ref<Team> m_OpposingTeam;
  std::shared_ptr<GameResult> m_GameResult = std::make_shared<GameResult>();
  GameResult::Chances m_Chances;
  PlayerEvaluationGrading m_PlayerEvaluationGrading;
  bool m_Is2ndHalf = false;
  int m_AwardWinExp = 0;
  int m_AwardLoseExp = 0;
  int m_AwardDrawExp = 0;

  // Who was on the pitch when the last half began, by which passive skills know a substitute.
  std::vector<OwnedFootballerID> PreviousHalfPlayerOwnedFootballerIDs;
  std::vector<OwnedFootballerID> PreviousHalfOpponentOwnedFootballerIDs;

  // For scripted matches.
  bool mIsYaocho = false;           // The user wins every duel.
  bool mIsHalfGame = false;         // Only a second half, from 0-2, with three chances for the user.
  bool mIsNoneSkill = false;        // No skill fires.
  bool mIsEmitShotAndGoal = false;  // The user counters until he has scored, and his shot skills always fire.

  // The report, with the result's two rating lists. Counts are for the match so far.
  platform::OrderedMap<std::string, int> m_checkMasterVersions;  // Empty stands for none.
  int m_sendParam_PlayerScore = 0;
  int m_sendParam_OpponentScore = 0;
  int m_sendParam_PlayerFormation = 0;
  int m_sendParam_OpponentFormation = 0;
  int m_sendParam_PlayerPossessionCnt = 0;
  int m_sendParam_OpponentPossessionCnt = 0;
  int m_sendParam_PlayerSkillCnt = 0;
  int m_sendParam_OpponentSkillCnt = 0;
  int m_sendParam_PlayerShootCnt = 0;
  int m_sendParam_OpponentShootCnt = 0;
  int m_sendParam_PlayerSetPlayCnt = 0;
  int m_sendParam_OpponentSetPlayCnt = 0;
  std::optional<std::vector<Experience>> m_sendParam_ExpData;
  std::optional<std::vector<RentedHelper>> m_sendParam_HelperResultData;
  std::optional<std::vector<ScorerFootballer>> m_sendParam_PlayerScorerData;
  std::optional<std::vector<ScorerFootballer>> m_sendParam_OpposingScorerData;

 private:
  int UsersChancesOfHalf() const;
  void divideChances();
  void resetRatings();
  void calculateTheResult(int chance_index);
  int DrawPattern(const FinishPattern& chance) const;
  void calcMatchMemberEnergy(bool is_2nd_half);
  void saveMatchMemberEnergy(bool is_2nd_half);

  void ReportHalf();
  void saveRatings(bool give_up);
  void saveRatingsOpponent(bool give_up);
  std::vector<Rating> RatingsOf(bool is_player_team, int slots);
  void setSendingExpData(bool give_up);
  void setSendingHelperResultData();
  void setSendingPlayerScorerData(bool give_up);
  void setSendingOpposingScorerData(bool give_up);
  void setupStatsInfo();
  void setSendingMatchResultData();
};
