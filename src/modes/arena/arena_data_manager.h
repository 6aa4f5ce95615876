#pragma once

#include <memory>
#include <string>

#include "core/singleton.h"

struct Opponent;

struct ArenaOpponent {
  int opponent_type = 0;
  int opponent_id = 0;
  std::shared_ptr<Opponent> opponent;
};

namespace Arena {

// The arena information that the arena screens fetch: the user's class, ranking period and points.
struct ResponseArenaInfo {
  struct MatchResult {
    int win = 0;
    int lose = 0;
    int draw = 0;
  };

  int m_Class = 0;
  int m_CurrentRankingId = 0;
  int m_LeaguePoint = 0;
  std::shared_ptr<MatchResult> m_CurrentClassMatchResult;
  std::shared_ptr<MatchResult> m_CurrentRankingMatchResult;
};

// Wraps the arena's requests and keeps their replies.
class Messenger {
 public:
  void Reset();
};

class ArenaDataManager : public KeloSingletonBehaviour<ArenaDataManager> {
 public:
  bool IsRankingClass() const;
  bool HasCachedSelectedOpponent() const;
  int GetCachedArenaRankingID() const;
  // Whether a start must first confirm that the user gives up the next ranking's entry award.
  bool IsTargetConfirmEntryAward() const;
  // The name of the ranking period that the cached opponent belongs to; empty when it is unknown.
  std::string GetCachedRankingScheduleName() const;
  std::shared_ptr<ArenaOpponent> mCachedSelectedOpponent() const;
  bool HasArenaInfo() const;
  bool IsOpenRanking() const;
  bool HasNextRanking() const;
  bool HasCachedOpponentList() const;
  // An arena match kind; 0 without a cache.
  int GetCachedLeagueType() const;
  int CurrentRankingId() const;
  int NextRankingId() const;
  // The bounds of the last practice-match search; zeros without one.
  struct SearchValues {
    int mMaxRarity = 0;
    int mMaxTotalRarity = 0;
    int mMaxTotalWeight = 0;
  };
  SearchValues GetPracticeMatchOpponentsHistorySearchResultSelectedValues() const;

  Messenger mMessenger;
  std::shared_ptr<ResponseArenaInfo> mResponseArenaInfo;
  std::shared_ptr<Opponent> mOpponent;
  bool mIsFinishedCurrentRankingMatch = false;  // The match of the current ranking period has been played.
};

}  // namespace Arena
