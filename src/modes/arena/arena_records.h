#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "core/other_user.h"
#include "masterdata/tables/arena_class_records.h"
#include "model/gacha_result.h"
#include "model/opponent_data.h"
#include "platform/base/fields.h"

// The records of the arena's replies. A field that holds a record or a list is empty when the reply carried nothing
// for it; a list of opponents or histories may hold empty entries, for the reply's empty elements.

namespace Arena {

// A club's wins, losses and draws in a class or a ranking period.
struct MatchResult {
  int win = 0;
  int lose = 0;
  int draw = 0;

  RECORD(MatchResult, FIELDS(win, lose, draw))
};

// The user's record in a ranking period, with the goal difference and the goals scored.
struct RankingMatchResult : MatchResult {
  int goal_diff = 0;
  int total_goal = 0;

  RECORD(RankingMatchResult, FIELDS(goal_diff, total_goal))
};

// The limits of a search for practice opponents; 0 is no limit.
struct SearchValues {
  int mMaxRarity = 0;
  int mMaxTotalRarity = 0;
  int mMaxTotalWeight = 0;
};

}  // namespace Arena

// Awards of a ranking period that are still to be presented. An `id` below 1 means there is nothing to present.
struct RankingAwards {
  std::vector<AwardItem> award_items;
  int rank = 0;  // The final rank reached.
  int id = 0;    // The ranking period; sent back when the awards are marked as read.

  RECORD(RankingAwards, FIELDS(award_items, rank, id))
};

// A drawn opponent: another user's saved team (type 1) or a computer club (type 2) that the client builds.
struct ArenaOpponent {
  int opponent_type = 0;
  int opponent_id = 0;  // For a computer club, its row of the arena's computer clubs.
  std::shared_ptr<Opponent> opponent;
  std::shared_ptr<Arena::MatchResult> match_result;  // The opponent's own record in the class or period.

  RECORD(ArenaOpponent, FIELDS(opponent_type, opponent_id, opponent, match_result))
};

// The candidates drawn for the coming match, and the tickets already paid for them.
struct ArenaOpponentList {
  std::vector<std::shared_ptr<ArenaOpponent>> arena_opponents;
  int cost = 0;

  RECORD(ArenaOpponentList, FIELDS(arena_opponents, cost))
};

// The opponent state that the server keeps for the user between requests.
struct CachedOpponentData {
  int league_type = 0;  // The kind of match the opponents were drawn for.
  int arena_ranking_id = 0;
  std::shared_ptr<ArenaOpponentList> arena_opponent_list;
  std::shared_ptr<ArenaOpponent> selected_arena_opponent;

  RECORD(CachedOpponentData, FIELDS(league_type, arena_ranking_id, arena_opponent_list, selected_arena_opponent))
};

// One row of a ranking table.
struct ArenaRankingValues {
  int rank = 0;
  int win = 0;
  int lose = 0;
  int draw = 0;
  int goal_diff = 0;
  int point = 0;
  int total_goal = 0;
  std::shared_ptr<OtherUser> other_user;

  RECORD(ArenaRankingValues, FIELDS(rank, win, lose, draw, goal_diff, point, total_goal, other_user))
};

// One ranking table: the leading clubs, the clubs around the user, and the user's rank.
struct ArenaRanking {
  int schedule_id = 0;
  std::vector<std::shared_ptr<ArenaRankingValues>> top;
  std::vector<std::shared_ptr<ArenaRankingValues>> rival;
  int rank = 0;

  RECORD(ArenaRanking, FIELDS(schedule_id, top, rival, rank))
};

struct ArenaRankingData {
  std::shared_ptr<ArenaRanking> current_ranking;
  std::shared_ptr<ArenaRanking> before_ranking;
  std::shared_ptr<ArenaRanking> total_league_ranking;
  int status = 0;  // 0 open, 1 counting.
};

// One rank band of a ranking-award list, with its awards.
struct ArenaRankingAwardsClusteredData {
  ArenaRankingAwardsClusteredData(int start, int end) : start(start), end(end) {}

  // An award of the same kind and value as one held raises that one's count to the larger, and adds nothing.
  void add(const AwardItem& item);

  template <class Row>
  static ArenaRankingAwardsClusteredData GetClusterData(const Row& row) {
    ArenaRankingAwardsClusteredData data(row.condition_min, row.condition_max);
    data.add(AwardItem{row.target_type, row.target_value, row.cnt});
    return data;
  }

  int start = 0;
  int end = 0;
  std::vector<AwardItem> items;
};

// One played match.
struct ArenaMatchResultHistory {
  std::string match_time;  // UTC, as the server writes it.
  int user_score = 0;
  int opponent_score = 0;
  int opponent_type = 0;
  int opponent_id = 0;
  std::shared_ptr<OtherUser> opponent_user;  // Never read for a computer club.

  RECORD(ArenaMatchResultHistory,
         FIELDS(match_time, user_score, opponent_score, opponent_type, opponent_id, opponent_user))
};

struct ArenaMatchResultHistories {
  std::shared_ptr<Arena::MatchResult> total_match_result;
  std::vector<std::shared_ptr<ArenaMatchResultHistory>> match_histories;
  std::vector<std::shared_ptr<ArenaMatchResultHistory>> practice_histories;
};

// The arena lottery: its prize list and the tickets it takes.
struct ArenaGachaInfoData {
  virtual ~ArenaGachaInfoData() = default;

  std::vector<ArenaGachaResult> mGachaAwardList;
  int mTicketCost = 0;
  int mTicketId = 0;
  int mTicketHoldCount = 0;
  int mNewFlag = 0;
  int mBadgeCount = 0;
  int mQuantity = 0;  // The draws of a multiple draw.
  int mGachaScheduleId = 0;
};

// A draw: the lottery as it stands after it, what it gave, and the reveal to play.
struct ArenaPlayGachaData : ArenaGachaInfoData {
  std::vector<GachaResult> mGachaResults;
  int mEffectType = -1;  // -1 none, 0 normal, 1 special.
};

namespace Arena {

// The arena information: the user's class, ranking periods, points, tickets and the awards still to present.
struct ResponseArenaInfo {
  using MatchResult = Arena::MatchResult;

  std::shared_ptr<RankingAwards> m_LastRankingAwards;
  int m_LastEntryAwardRankingId = 0;
  std::shared_ptr<RankingAwards> m_LastEntryAwards;
  int m_CurrentRankingId = 0;
  int m_NextRankingId = 0;
  int m_AfterNextRankingId = 0;
  int m_NextRankingEntryPeriodFlag = 0;
  int m_ArenaGachaSheduleId = 0;
  int m_Class = 0;
  int m_CurrentRank = 0;
  int m_LeaguePoint = 0;
  int m_CanEntryRanking = 0;
  int m_CanEntryPromotion = 0;
  int m_ArenaTicket = 0;
  std::shared_ptr<MatchResult> m_TodayMatchResult;
  std::shared_ptr<MatchResult> m_CurrentClassMatchResult;
  // Today's ranking matches in play order: 0 lost, 1 drawn, 2 won. Absent for null.
  std::optional<std::vector<int>> m_CurrentRankingTodayMatchResults;
  std::shared_ptr<RankingMatchResult> m_CurrentRankingMatchResult;
  std::shared_ptr<CachedOpponentData> m_CachedOpponentData;
  int m_ScoutBadgeCount = 0;
};

struct ResponseArenaMatchOpponents {
  std::shared_ptr<CachedOpponentData> m_CachedOpponentData;
  int m_ArenaTicket = 0;
};

struct ResponseArenaMatchOpponent {
  std::shared_ptr<CachedOpponentData> m_CachedOpponentData;
};

struct ResponseArenaPracticeMatchOpponents {
  std::shared_ptr<CachedOpponentData> m_cachedOpponentData;
};

}  // namespace Arena
