#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/engine/match_records.h"
#include "match/engine/stats_data.h"
#include "platform/base/fields.h"
#include "platform/scene/ref.h"

class FinishPattern;
class Player;
class Team;
struct GameResultData;

// The record of the match being played. "Player" is the user's side throughout.
class GameResult {
 public:
  MEMBER_ENUM(Result, NULL_, WIN, Draw, Loss);

  static constexpr int kChancesPerHalf = 5;
  static constexpr int kHalfMinutes = 45;
  static constexpr int kMemberSlots = 18;

  // The keeper, the ten field slots, then the seven of the bench.
  template <class T>
  using ByMember = std::array<T, kMemberSlots>;
  // In the order of a side's goals; 0 for the rest.
  using ByGoal = std::array<int, 2 * kChancesPerHalf>;
  using Chances = std::array<std::shared_ptr<FinishPattern>, kChancesPerHalf>;

  struct TeamStats {
    void Reset() { *this = {}; }
    // Counts those of the members who belong to `team`.
    void SkillCountUp(const std::vector<int>& skill_emit_players, int intercepter, const Ref<Team>& team);

    int mScore = 0;
    int mFormation = 0;
    int mPossession = 0;  // The side's chances.
    int mSkillCount = 0;
    int mSkillChanceCount = 0;
    int mShootCount = 0;
    int mSetPlayCount = 0;
    RatingList mRatings;
    ByGoal mScoreres{};
    ByGoal mScoredTime{};

   private:
    void skillCountUp(int emit_player, const Ref<Team>& team);

    RECORD(TeamStats, FIELDS(mScore, mFormation, mPossession, mSkillCount, mSkillChanceCount, mShootCount,
                             mSetPlayCount, mRatings, mScoreres, mScoredTime))
  };

  // Leaves the energies, the rating lists and what describes the opponent.
  void ResetThemAll();
  void ResetDropItem() { mDropItem = nullptr; }
  void ResetRaidAwards() { mRaidAwards.clear(); }

  void AddGoal(bool is_player_team, int minute, int member_id, int64_t owned_footballer_id);
  Result GetResult() const;
  // By how much that side leads.
  int GoalDifference(bool is_player_team) const;
  TeamStats& StatsOf(bool is_player_team) { return is_player_team ? playerStats : opposingStats; }
  int GetPlayerTeamChanceNum(bool is_2nd_half, bool is_player_team) const;

  void SetMatchMemberName(const Ref<Team>& player_team, const Ref<Team>& opponent_team);
  // An opponent's given name is shown only to a user of the same language.
  std::string GetPlayerName(const Ref<Player>& player, bool is_opponent, const Ref<Team>& opponent_team) const;
  void SetStatsData() const;
  static void SetTeamStatsData(StatsData::Result::Type team_type, const TeamStats& stats);

  GameResultData GetGameResultData() const;
  // Loads a server-computed half into the chances that the half results hold. False, with nothing changed, when a
  // chance or an energy list is missing or malformed: such a reply counts as a failed one.
  [[nodiscard]] bool LoadGameResultData(bool is_2nd_half, const GameResultData& data);

  ByMember<std::string> playerTeamMembers;
  ByMember<float> playerTeamRatings{};
  ByMember<float> playerTeamFirstHalfEnergys{};
  ByMember<float> playerTeamSecondHalfEnergys{};
  ByMember<std::string> opposingTeamMembers;
  ByMember<float> opposingTeamRatings{};
  ByMember<float> opposingTeamFirstHalfEnergys{};
  ByMember<float> opposingTeamSecondHalfEnergys{};
  RatingList userRatingList;  // The last entry is the coach.
  RatingList opposingRatingList;
  TeamStats playerStats;
  TeamStats opposingStats;

  int userLanguageID = -1;  // For GetPlayerName; set by whoever starts the match.
  std::string opponentName;
  int opponentDomainID = 0;
  int opponentEmblemID = 0;

  int playerTeamScore = 0;
  int opposingTeamScore = 0;
  int playerTeamScoreInCutScenes = 0;  // The goals shown so far.
  int opposingTeamScoreInCutScenes = 0;
  Chances FirstHalfResults;
  Chances SecondHalfResults;
  ByGoal playerTeamScoredTime{};
  ByGoal opposingTeamScoredTime{};
  ByGoal playerTeamScoredPlayer{};  // Member ids.
  ByGoal opposingTeamScoredPlayer{};
  std::vector<int64_t> playerTeamsScoreresList;  // Owned ids.
  std::vector<int64_t> opposingTeamsScoreresList;

  std::shared_ptr<GetItem> mDropItem;
  std::vector<ResultBonusItem> mRaidAwards;
  float playerEvaluatingDirection = 0;  // The coach's mark.
  float opponentEvaluatingDirection = 0;
  int newFormationId = 0;
  bool isVictory = false;  // From the server: the match is over without being shown.
  bool isCupNotOpen = false;
  Result result = Result::NULL_;
};
