#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/base/fields.h"

struct Opponent;
struct ArenaClassData;

namespace Arena {

// A club's wins, losses and draws in a class or a ranking period.
struct MatchResult {
  int win = 0;
  int lose = 0;
  int draw = 0;

  RECORD(MatchResult, FIELDS(win, lose, draw))
};

}  // namespace Arena

// A drawn opponent: another user's saved team (type 1) or a computer club (type 2) that the client builds.
struct ArenaOpponent {
  int opponent_type = 0;
  int opponent_id = 0;
  std::shared_ptr<Opponent> opponent;
  std::shared_ptr<Arena::MatchResult> match_result;
};

// The candidates drawn for the coming match, and the tickets already paid for them.
struct ArenaOpponentList {
  std::vector<std::shared_ptr<ArenaOpponent>> arena_opponents;
  int cost = 0;
};

// The opponent state that the server keeps for the user between requests.
struct CachedOpponentData {
  int league_type = 0;  // The kind of match the opponents were drawn for.
  int arena_ranking_id = 0;
  std::shared_ptr<ArenaOpponentList> arena_opponent_list;
  std::shared_ptr<ArenaOpponent> selected_arena_opponent;
};

namespace Arena {

// The arena information that the arena screens fetch: the user's class, ranking periods and points.
struct ResponseArenaInfo {
  using MatchResult = Arena::MatchResult;

  int m_LastEntryAwardRankingId = 0;
  int m_CurrentRankingId = 0;
  int m_NextRankingId = 0;
  int m_NextRankingEntryPeriodFlag = 0;
  int m_Class = 0;
  int m_LeaguePoint = 0;
  std::shared_ptr<MatchResult> m_CurrentClassMatchResult;
  std::shared_ptr<MatchResult> m_CurrentRankingMatchResult;
};

// Wraps the arena's requests and keeps their replies.
class Messenger {
 public:
  void Reset();
};

// The arena's state for the whole run, and the rule questions answered from the last arena information and the
// class table. Without that information every query gives the neutral answer.
class ArenaDataManager : public KeloSingletonBehaviour<ArenaDataManager> {
 public:
  MEMBER_ENUM(ArenaOpponentType, PC = 1, NPC);

  std::shared_ptr<ArenaClassData> GetArenaClassData() const;
  bool HasArenaInfo() const { return static_cast<bool>(mResponseArenaInfo); }
  bool IsRankingClass() const;
  bool IsTopClass() const;
  bool IsOpenRanking() const { return mResponseArenaInfo && mResponseArenaInfo->m_CurrentRankingId > 0; }
  bool IsNextRankingEntryPeriod() const;
  bool HasNextRanking() const { return mResponseArenaInfo && mResponseArenaInfo->m_NextRankingId > 0; }
  int CurrentRankingId() const { return mResponseArenaInfo ? mResponseArenaInfo->m_CurrentRankingId : 0; }
  int NextRankingId() const { return mResponseArenaInfo ? mResponseArenaInfo->m_NextRankingId : 0; }
  // Whether a start must first confirm that the user gives up the next ranking's entry award.
  bool IsTargetConfirmEntryAward() const;

  bool HasCachedOpponentList() const;
  bool HasCachedSelectedOpponent() const;
  std::shared_ptr<ArenaOpponent> mCachedSelectedOpponent() const;
  // An arena match kind; 0 without a cache or for a value that is not one.
  int GetCachedLeagueType() const;
  int GetCachedArenaRankingID() const;
  // The name of the ranking period that the cached opponent was drawn for; empty when it is unknown.
  std::string GetCachedRankingScheduleName() const;

  // The bounds of the last practice-match search; zeros without one.
  struct SearchValues {
    int mMaxRarity = 0;
    int mMaxTotalRarity = 0;
    int mMaxTotalWeight = 0;
  };
  struct PracticeMatchOpponentsHistory {
    SearchValues m_SearchResultSelectedValues;
  };
  SearchValues GetPracticeMatchOpponentsHistorySearchResultSelectedValues() const;

  Messenger mMessenger;
  std::shared_ptr<ResponseArenaInfo> mResponseArenaInfo;
  std::shared_ptr<CachedOpponentData> mCachedOpponentData;
  std::shared_ptr<PracticeMatchOpponentsHistory> mPracticeMatchOpponentsHistory;
  std::shared_ptr<Opponent> mOpponent;
  bool mIsFinishedCurrentRankingMatch = false;  // The match of the current ranking period has been played.
};

}  // namespace Arena
