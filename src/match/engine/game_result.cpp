/*
 * Keeps a match's score and tallies and hands them on for display. AddGoal moves a side's score
 * together with its minutes, scorers and owned ids, and GetResult and GoalDifference work from the
 * scores alone. SetStatsData instead shows the stored result and the two TeamStats, so those have
 * to be filled in before it is called. SetMatchMemberName stores names by member slot and needs
 * userLanguageID beforehand.
 */
#include "match/engine/game_result.h"

#include <algorithm>
#include <string>
#include <vector>

#include "match/engine/finish_pattern.h"
#include "model/opponent_data.h"
#include "model/player.h"
#include "model/team.h"

void GameResult::TeamStats::SkillCountUp(const std::vector<int>& skill_emit_players, int intercepter,
                                         const Ref<Team>& team) {
  for (const int member_id : skill_emit_players) skillCountUp(member_id, team);
  skillCountUp(intercepter, team);
}

// An id of 0 means nobody. The simulation passes the same ids for both sides, so an id that finds
// no player, or a player of another team, adds nothing.
void GameResult::TeamStats::skillCountUp(int emit_player, const Ref<Team>& team) {
  const Ref<Player> player = emit_player != 0 ? team->SearchPlayerData(emit_player) : nullptr;
  if (player && player->mHisTeam == team) ++mSkillCount;
}

void GameResult::ResetThemAll() {
  result = Result::NULL_;
  FirstHalfResults = SecondHalfResults = {};
  playerTeamScore = opposingTeamScore = playerTeamScoreInCutScenes = opposingTeamScoreInCutScenes = 0;
  playerTeamScoredTime = opposingTeamScoredTime = playerTeamScoredPlayer = opposingTeamScoredPlayer = {};
  playerTeamMembers = opposingTeamMembers = {};
  playerTeamRatings = opposingTeamRatings = {};
  playerTeamsScoreresList.clear();
  opposingTeamsScoreresList.clear();
  isVictory = isCupNotOpen = false;
  playerEvaluatingDirection = 0;
  playerStats.Reset();
  opposingStats.Reset();
  ResetDropItem();
  ResetRaidAwards();
}

void GameResult::AddGoal(bool is_player_team, int minute, int member_id, int64_t owned_footballer_id) {
  // The score before the goal is its slot: at 2 goals the third goes to slot 2 and the score
  // becomes 3. The arrays have ten slots and at() throws past them. In a half game the opponent
  // starts at 2, so its first goal also takes slot 2, while its list of owned ids starts empty.
  const int slot = (is_player_team ? playerTeamScore : opposingTeamScore)++;
  (is_player_team ? playerTeamScoredTime : opposingTeamScoredTime).at(slot) = minute;
  (is_player_team ? playerTeamScoredPlayer : opposingTeamScoredPlayer).at(slot) = member_id;
  (is_player_team ? playerTeamsScoreresList : opposingTeamsScoreresList).push_back(owned_footballer_id);
}

auto GameResult::GetResult() const -> Result {
  const int lead = GoalDifference(true);
  return lead > 0 ? Result::WIN : lead == 0 ? Result::Draw : Result::Loss;
}

int GameResult::GoalDifference(bool is_player_team) const {
  return is_player_team ? playerTeamScore - opposingTeamScore : opposingTeamScore - playerTeamScore;
}

int GameResult::GetPlayerTeamChanceNum(bool is_2nd_half, bool is_player_team) const {
  // Chances not yet filled in are null and count for neither side.
  const auto is_theirs = [&](const auto& chance) { return chance && chance->m_IsPlayerTeamOffence == is_player_team; };
  return static_cast<int>(std::ranges::count_if(is_2nd_half ? SecondHalfResults : FirstHalfResults, is_theirs));
}

void GameResult::SetMatchMemberName(const Ref<Team>& player_team, const Ref<Team>& opponent_team) {
  for (int slot = 0; slot < kMemberSlots; ++slot) {
    if (player_team) playerTeamMembers[slot] = GetPlayerName(player_team->Members()[slot], false, opponent_team);
    if (opponent_team) opposingTeamMembers[slot] = GetPlayerName(opponent_team->Members()[slot], true, opponent_team);
  }
  // Without an opponent, the last one's emblem, name and domain stay.
  if (!opponent_team) return;
  opponentEmblemID = opponent_team->mEmblermID;
  opponentName = opponent_team->mTeamName;
  opponentDomainID = opponent_team->mNationalityID;
}

std::string GameResult::GetPlayerName(const Ref<Player>& player, bool is_opponent,
                                      const Ref<Team>& opponent_team) const {
  if (!player) return "";
  const auto shares_language = [&] {
    // Only a user's team can share a language; any other opponent appears under mName, even with a
    // given name.
    if (!opponent_team || opponent_team->mUserOrNPC != OpponentType::UserTeam) return false;
    const auto& source = opponent_team->mTeamSource;
    return source && source->user && source->user->language_id == userLanguageID;
  };
  const std::string& given_name = player->mUserFootballerName;
  return !given_name.empty() && (!is_opponent || shares_language()) ? given_name : player->mName;
}

void GameResult::SetStatsData() const {
  StatsData::Result& shown = StatsData::GetInstance()->m_Result;
  // Loss and NULL_ look the same here: both flags are false.
  shown.m_IsWin = result == Result::WIN;
  shown.m_IsDraw = result == Result::Draw;
  SetTeamStatsData(StatsData::Result::Player, playerStats);
  SetTeamStatsData(StatsData::Result::Opponent, opposingStats);
}

void GameResult::SetTeamStatsData(StatsData::Result::Type team_type, const TeamStats& stats) {
  // 100 / (2 * 5) = 10 percent a chance, so 6 chances show as 60 and the ten of a whole match add
  // up to 100.
  constexpr int kPercentPerChance = 100 / (2 * kChancesPerHalf);
  StatsData::Result& shown = StatsData::GetInstance()->m_Result;
  shown.m_Formation.at(team_type) = stats.mFormation;
  shown.m_Score[team_type] = stats.mScore;
  shown.m_Possession[team_type] = stats.mPossession * kPercentPerChance;
  shown.m_SkillActivation[team_type] = stats.mSkillCount;
  shown.m_ShootNum[team_type] = stats.mShootCount;
  shown.m_SetPlay[team_type] = stats.mSetPlayCount;
}
