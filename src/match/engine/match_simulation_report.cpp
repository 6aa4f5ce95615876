// Grading a computed half, and the report that goes to the server.

#include <algorithm>
#include <optional>
#include <vector>

#include "masterdata/tables/footballer_tables.h"
#include "match/engine/coach_evaluation_grading.h"
#include "match/engine/match_members.h"
#include "match/engine/match_simulation.h"
#include "model/cup_helper.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/base/json_mapper.h"

namespace {

// An empty list becomes an absent value, so a report field built through this holds either at
// least one entry or nothing at all.
template <class T>
std::optional<std::vector<T>> NoneIfEmpty(std::vector<T> list) {
  // Emptiness is tested before the move. The list came in by value, so moving from it takes
  // nothing from the caller.
  return list.empty() ? std::nullopt : std::optional(std::move(list));
}

// Pairs scorer i with minute i. A scorer without a minute gets 0: ids {7, 9} with the single
// minute 12 give {7, 12} and {9, 0}. No goals give no list.
std::optional<std::vector<ScorerFootballer>> ScorersOf(const std::vector<int64_t>& ids,
                                                       const GameResult::ByGoal& minutes) {
  std::vector<ScorerFootballer> scorers;
  for (size_t i = 0; i < ids.size(); ++i)
    scorers.push_back({static_cast<int>(ids[i]), i < minutes.size() ? minutes[i] : 0});
  return NoneIfEmpty(std::move(scorers));
}

}  // namespace

// The order matters. The result must stand before saveRatings picks the experience base by it, the
// ratings before setupStatsInfo copies them, and the possession before setSendingMatchResultData
// reads it.
void MatchSimulation::ReportHalf() {
  // The chances are stored in the result first, because the grading looks through both halves
  // there for who was involved.
  GameResult& result = *m_GameResult;
  (m_Is2ndHalf ? result.SecondHalfResults : result.FirstHalfResults) = m_Chances;
  result.result = result.GetResult();
  // A half game is not graded, so this call leaves both rating lists as they were.
  if (!mIsHalfGame) {
    if (m_Is2ndHalf) CoachEvaluationGrading(m_PlayerEvaluationGrading.mPlayerChanceNum).Grading(result, m_PlayerTeam);
    // Grading inside saveRatings rates both teams. saveRatingsOpponent only collects what it left
    // in the members, so it has to come second.
    saveRatings(false);
    saveRatingsOpponent(false);
  }
  setSendingPlayerScorerData(false);
  setSendingOpposingScorerData(false);
  // Possession adds up over the halves: 3 in the first and 2 in the second make 5. Running this
  // twice for one half would count that half twice.
  for (const bool side : {true, false})
    result.StatsOf(side).mPossession += result.GetPlayerTeamChanceNum(m_Is2ndHalf, side);
  setSendingMatchResultData();
  // At half time the report has scores, counts, scorers and ratings. Experience, helpers and the
  // team stats wait for the end of the match.
  if (!m_Is2ndHalf) return;

  result.opponentName = m_OpposingTeam->mTeamName;
  setSendingExpData(false);
  setSendingHelperResultData();
  setupStatsInfo();
  removePlayersEvaluationLog();
}

void MatchSimulation::SetGiveUpData() {
  GameResult& result = *m_GameResult;
  // One goal above the higher score makes it a defeat from any standing: 3-1 becomes 3-4, and 0-2
  // becomes 0-3. The result is derived only afterwards, so that it sees the new score.
  result.opposingTeamScore = std::max(result.opposingTeamScore, result.playerTeamScore) + 1;
  result.result = result.GetResult();
  // With give_up set, nothing is graded: both rating lists and the experience list are present but
  // empty, while the scorer lists are absent.
  saveRatings(true);
  saveRatingsOpponent(true);
  setSendingExpData(true);
  setSendingPlayerScorerData(true);
  setSendingOpposingScorerData(true);
  // Takes no give_up flag: helpers are still reported, by the ratings that their members hold at
  // this moment.
  setSendingHelperResultData();
  m_Is2ndHalf = true;
  setSendingMatchResultData();
}

void MatchSimulation::saveRatings(bool give_up) {
  GameResult& result = *m_GameResult;
  // Replaces any list of an earlier half, and leaves an empty list rather than none when the user
  // gives up.
  result.userRatingList.emplace();
  if (give_up) return;
  // Anything other than a win or a loss takes the draw's base. After the first half this is the
  // standing at half time, and the grading of the second half sets the experience again from the
  // final result.
  const int exp_base = result.result == GameResult::Result::WIN    ? m_AwardWinExp
                       : result.result == GameResult::Result::Loss ? m_AwardLoseExp
                                                                   : m_AwardDrawExp;
  // Writes the rating into the members of both teams, so it must run before RatingsOf reads them.
  m_PlayerEvaluationGrading.Grading(result, m_PlayerTeam, m_OpposingTeam, exp_base, m_Is2ndHalf);
  result.userRatingList = RatingsOf(true, GameResult::kMemberSlots);
  // The last entry is no footballer: it carries only playerEvaluatingDirection as its rate, and
  // the other fields keep their defaults.
  result.userRatingList->push_back({.rate = result.playerEvaluatingDirection});
}

// Covers the pitch slots only, as the opponent's bench is never rated.
void MatchSimulation::saveRatingsOpponent(bool give_up) {
  m_GameResult->opposingRatingList = give_up ? std::vector<Rating>() : RatingsOf(false, kPitchSlots);
}

// Also writes each name and rating into the member's slot of the result.
std::vector<Rating> MatchSimulation::RatingsOf(bool is_player_team, int slots) {
  GameResult& result = *m_GameResult;
  auto& names = is_player_team ? result.playerTeamMembers : result.opposingTeamMembers;
  auto& rates = is_player_team ? result.playerTeamRatings : result.opposingTeamRatings;
  std::vector<Rating> ratings;
  const auto members = (is_player_team ? m_PlayerTeam : m_OpposingTeam)->Members();
  for (int slot = 0; slot < slots; ++slot) {
    const Ref<Player>& member = members[slot];
    // An empty slot adds no entry and leaves its name and rate in the result untouched. The list
    // can thus be shorter than slots, and a position in it is not a slot number.
    if (!member) continue;
    names[slot] = result.GetPlayerName(member, !is_player_team, m_OpposingTeam);
    rates[slot] = member->mRatingOnThePlay;
    ratings.push_back({member->MasterFootballerID(), names[slot], rates[slot], member->IsStartingMember() ? 1 : 0});
  }
  return ratings;
}

// A given-up match reports an empty list, but a finished match without a single footballer of the
// user's own reports none. Helpers are left out here and reported by setSendingHelperResultData.
void MatchSimulation::setSendingExpData(bool give_up) {
  m_sendParam_ExpData.emplace();
  if (give_up) return;
  std::vector<Experience> gains;
  for (const auto& member : AllMembers(*m_PlayerTeam)) {
    if (!member->IsHelper()) gains.push_back({static_cast<int>(member->m_OwnedFootballerID), member->mEXPinTheGame});
  }
  m_sendParam_ExpData = NoneIfEmpty(std::move(gains));
}

void MatchSimulation::setSendingHelperResultData() {
  std::vector<RentedHelper> helpers;
  for (const auto& member : AllMembers(*m_PlayerTeam)) {
    // A helper who stayed on the bench has no rating.
    const auto lent = member->IsHelper() ? member->mHelperData->user_footballer : nullptr;
    // lent is null both for an ordinary member and for a helper without footballer data, so this
    // one test drops both.
    if (!lent || member->mRatingOnThePlay < 1) continue;
    helpers.push_back({member->UserID(), static_cast<int>(lent->footballer_type), lent->footballer_id, member->mScore});
  }
  m_sendParam_HelperResultData = NoneIfEmpty(std::move(helpers));
}

void MatchSimulation::setSendingPlayerScorerData(bool give_up) {
  m_sendParam_PlayerScorerData =
      give_up ? std::nullopt : ScorersOf(m_GameResult->playerTeamsScoreresList, m_GameResult->playerTeamScoredTime);
}

void MatchSimulation::setSendingOpposingScorerData(bool give_up) {
  m_sendParam_OpposingScorerData =
      give_up ? std::nullopt : ScorersOf(m_GameResult->opposingTeamsScoreresList, m_GameResult->opposingTeamScoredTime);
}

// Copies the final lists and scores into each side's stats, so it has to follow saveRatings and
// saveRatingsOpponent.
void MatchSimulation::setupStatsInfo() {
  GameResult& result = *m_GameResult;
  for (const bool own : {true, false}) {
    GameResult::TeamStats& stats = result.StatsOf(own);
    stats.mScore = own ? result.playerTeamScore : result.opposingTeamScore;
    stats.mFormation = (own ? m_PlayerTeam : m_OpposingTeam)->mFormationID;
    stats.mRatings = own ? result.userRatingList : result.opposingRatingList;
    stats.mScoreres = own ? result.playerTeamScoredPlayer : result.opposingTeamScoredPlayer;
    stats.mScoredTime = own ? result.playerTeamScoredTime : result.opposingTeamScoredTime;
  }
}

void MatchSimulation::setSendingMatchResultData() {
  const GameResult& result = *m_GameResult;
  m_sendParam_PlayerScore = result.playerTeamScore;
  m_sendParam_OpponentScore = result.opposingTeamScore;
  m_sendParam_PlayerFormation = m_PlayerTeam->mFormationID;
  m_sendParam_OpponentFormation = m_OpposingTeam->mFormationID;
  m_sendParam_PlayerPossessionCnt = result.playerStats.mPossession;
  m_sendParam_OpponentPossessionCnt = result.opposingStats.mPossession;
  m_sendParam_PlayerSkillCnt = result.playerStats.mSkillCount;
  m_sendParam_OpponentSkillCnt = result.opposingStats.mSkillCount;
  m_sendParam_PlayerShootCnt = result.playerStats.mShootCount;
  m_sendParam_OpponentShootCnt = result.opposingStats.mShootCount;
  m_sendParam_PlayerSetPlayCnt = result.playerStats.mSetPlayCount;
  m_sendParam_OpponentSetPlayCnt = result.opposingStats.mSetPlayCount;
  // Cleared first, so that the report names just the one database and its version, however often
  // it is filled.
  m_checkMasterVersions.clear();
  m_checkMasterVersions[PcFootballerDataManager::GetDatabaseName()] = PcFootballerDataManager::GetMasterVersion();
}

// Most values come from the m_sendParam fields, but the two rating lists are read from the result
// itself. Call it after ReportHalf or SetGiveUpData, or it reports defaults or an earlier state.
platform::Json MatchSimulation::GetMatchStatsPropertys() const {
  using platform::ToJson;
  return platform::Json::Object({
      {"user_score", m_sendParam_PlayerScore},
      {"opponent_score", m_sendParam_OpponentScore},
      {"user_scorer_footballers", ToJson(m_sendParam_PlayerScorerData)},
      {"opponent_scorer_footballers", ToJson(m_sendParam_OpposingScorerData)},
      {"user_formation", m_sendParam_PlayerFormation},
      {"opponent_formation", m_sendParam_OpponentFormation},
      {"user_possession", m_sendParam_PlayerPossessionCnt},
      {"opponent_possession", m_sendParam_OpponentPossessionCnt},
      {"user_skill", m_sendParam_PlayerSkillCnt},
      {"opponent_skill", m_sendParam_OpponentSkillCnt},
      {"user_shoot", m_sendParam_PlayerShootCnt},
      {"opponent_shoot", m_sendParam_OpponentShootCnt},
      {"user_set_play", m_sendParam_PlayerSetPlayCnt},
      {"opponent_set_play", m_sendParam_OpponentSetPlayCnt},
      {"user_rating_footballers", ToJson(m_GameResult->userRatingList)},
      {"opponent_rating_footballers", ToJson(m_GameResult->opposingRatingList)},
  });
}

// Lists one id for each helper, so a user who lent two appears twice. A null team and a team
// without helpers both give nothing.
std::optional<std::vector<int>> MatchSimulation::getUseFrienduserIds(const Ref<Team>& team) {
  if (!team) return std::nullopt;
  std::vector<int> lenders;
  for (const auto& member : AllMembers(*team)) {
    if (member->IsHelper()) lenders.push_back(member->UserID());
  }
  return NoneIfEmpty(std::move(lenders));
}
