#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "modes/arena/arena_messenger.h"
#include "modes/arena/arena_records.h"
#include "platform/base/fields.h"

struct Opponent;
struct ArenaClassData;
enum class ArenaMatchType : int32_t;

namespace Arena {

// The arena's state for the whole run, and the rule questions answered from the last arena information and the
// class table. Without that information every query gives the neutral answer.
class ArenaDataManager : public KeloSingletonBehaviour<ArenaDataManager> {
 public:
  MEMBER_ENUM(ArenaOpponentType, PC = 1, NPC);
  MEMBER_ENUM(ArenaRankingStatus, NONE = -1, OPEN, COUNTING);
  static constexpr int MAX_CLASS_NEED_ARENA_CLASS_GUIDE = 2;

  using SearchValues = Arena::SearchValues;
  // The last practice search, so that the list can be drawn again after the match.
  struct PracticeMatchOpponentsHistory {
    int m_ArenaRankingId = 0;  // 0 for a search by limits.
    SearchValues m_SearchResultSelectedValues;
  };

  // Master versions, the start of the table update, the arena's own tables, then the arena information.
  void GetArenaInfo(Messenger::CallbackAfterMessage callback);
  static void masterDataSetup();

  void SetArenaTicket(int count) { mArenaTicket = count; }
  // Also builds the computer clubs among the opponents.
  void SetCachedOpponentData(std::shared_ptr<CachedOpponentData> data);
  void SetOpponent(std::shared_ptr<Opponent> opponent) { mOpponent = std::move(opponent); }

  std::shared_ptr<ArenaClassData> GetArenaClassData() const;
  bool HasArenaInfo() const { return static_cast<bool>(mResponseArenaInfo); }
  bool IsRankingClass() const;
  bool IsTopClass() const;
  bool IsNeedArenaClassGuideClass() const;
  bool IsOpenRanking() const { return mResponseArenaInfo && mResponseArenaInfo->m_CurrentRankingId > 0; }
  bool IsNextRankingEntryPeriod() const;
  bool HasNextRanking() const { return mResponseArenaInfo && mResponseArenaInfo->m_NextRankingId > 0; }
  bool CanEntryRankingMatch() const { return mResponseArenaInfo && mResponseArenaInfo->m_CanEntryRanking != 0; }
  bool CanEntryPromotionMatch() const { return mResponseArenaInfo && mResponseArenaInfo->m_CanEntryPromotion != 0; }
  int CurrentRankingId() const { return mResponseArenaInfo ? mResponseArenaInfo->m_CurrentRankingId : 0; }
  int NextRankingId() const { return mResponseArenaInfo ? mResponseArenaInfo->m_NextRankingId : 0; }
  // The league points still missing for promotion, at least 0.
  int GetPromotionNeedPoint() const;
  // League and ranking matches cost the class's tickets; the others nothing.
  int GetRequiredArenaTicket(ArenaMatchType type) const;
  bool HasRequiredArenaTicket(ArenaMatchType type) const { return mArenaTicket >= GetRequiredArenaTicket(type); }
  bool HasLastRankingAwards() const { return mResponseArenaInfo && mResponseArenaInfo->m_LastRankingAwards; }
  bool HasLastEntryAwards() const { return mResponseArenaInfo && mResponseArenaInfo->m_LastEntryAwards; }
  // Today's arena matches, whatever their result.
  int GetTotalTodayMatchResult() const;
  // Whether a start must first confirm that the user gives up the next ranking's entry award.
  bool IsTargetConfirmEntryAward() const;
  bool HasArenaRankingData() const { return static_cast<bool>(mMessenger.mArenaRankingData); }
  ArenaRankingStatus GetArenaRankingStatus() const;

  bool HasCachedOpponentList() const;
  bool HasCachedSelectedOpponent() const;
  static bool IsEnableOpponent(const Opponent* opponent);
  // A computer club of the arena comes as another club's eleven whose footballers are of the computer's kind.
  static bool IsComputerClub(const Opponent* opponent);
  static bool IsEnableArenaOpponent(const ArenaOpponent* opponent);
  // An arena match kind; None for a value that is not one.
  static ArenaMatchType CastArenaMatchType(int value);
  std::shared_ptr<ArenaOpponentList> mCachedOpponentList() const;
  void mCachedOpponentList(std::shared_ptr<ArenaOpponentList> list);
  std::shared_ptr<ArenaOpponent> mCachedSelectedOpponent() const;
  void mCachedSelectedOpponent(std::shared_ptr<ArenaOpponent> opponent);
  // An arena match kind; 0 without a cache or for a value that is not one.
  int GetCachedLeagueType() const;
  int GetCachedArenaRankingID() const;
  // The name of the ranking period that the cached opponent was drawn for; empty when it is unknown.
  std::string GetCachedRankingScheduleName() const;

  int GetPracticeMatchOpponentsHistoryArenaRankingId() const;
  void SetPracticeMatchOpponentsHistoryArenaRankingId(int id);
  // Zeros without a history.
  SearchValues GetPracticeMatchOpponentsHistorySearchResultSelectedValues() const;
  void SetPracticeMatchOpponentsHistorySearchResultSelectedValues(const SearchValues& values);
  void ClearPracticeMatchOpponentsHistory() { mPracticeMatchOpponentsHistory.reset(); }

  Messenger mMessenger;
  // The messenger's last arena information.
  std::shared_ptr<ResponseArenaInfo>& mResponseArenaInfo = mMessenger.mResponseArenaInfo;
  int mArenaTicket = 0;
  std::shared_ptr<CachedOpponentData> mCachedOpponentData;
  std::shared_ptr<PracticeMatchOpponentsHistory> mPracticeMatchOpponentsHistory;
  std::shared_ptr<Opponent> mOpponent;
  bool mIsFinishedCurrentRankingMatch = false;  // The ranking period ended before the match was saved.

 private:
  void SetNpcArenaOpponent(const std::shared_ptr<ArenaOpponent>& opponent) const;
};

}  // namespace Arena
