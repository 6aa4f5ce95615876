#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/json.h"

struct AwardItem;
struct Opponent;
struct TeamData;
struct OwnedFootballerData;
struct PcFootballerData;
struct CachedOpponentData;
struct ArenaOpponentList;
struct ArenaOpponent;
struct ArenaRanking;
struct ArenaRankingValues;
enum class ArenaMatchType : int32_t;

namespace Arena {

struct SearchValues;

// The arena's flows (entering it and its screens, starting a match of each kind) and its small helpers.
class ArenaUtility {
 public:
  enum class AwardItemTargetType { None, PC_FOOTBALLER, ITEM, MAX_FOOTBALLER, TITLE, FORMATION };

  // Every flow does nothing while an arena request is in flight.
  static void SceneChangeArenaLeague();
  static void SceneChangeArenaRanking();
  static void SceneChangeArenaScout();
  static void SceneChangeArenaMatchHistories();
  // With `use_history` the list repeats the search remembered from before the match.
  static void SceneChangePracticeMatchOpponents(bool use_history);
  // Also does nothing while a dialog is open.
  static void EntryArenaMatch(ArenaMatchType type);
  static void SceneChangeMatch(const std::shared_ptr<Opponent>& opponent, ArenaMatchType type);
  // The action runs only when the request succeeded.
  static void CallGetArenaPracticeMatchOpponents(int ranking_id, std::function<void()> action);
  static void CallGetArenaPracticeMatchOpponents(const SearchValues& values, std::function<void()> action);
  static void CallGetArenaPracticeMatchOpponents(int ranking_id, int max_rarity, int max_total_rarity,
                                                 int max_total_weight, std::function<void()> action);

  static void ShowLeagueRewardDialog(std::function<void(int)> callback);
  static void ShowRankingRewardDialog(int schedule_id, std::function<void(int)> callback);

  // The keeper, then the field players in deck order; nothing when one of them is missing.
  static std::optional<std::vector<std::shared_ptr<OwnedFootballerData>>> GetStarterFootballerList(
      const Opponent* opponent);
  static int GetStarterTotalCost(const Opponent* opponent);
  static int GetTotalCost(const std::vector<std::shared_ptr<OwnedFootballerData>>* footballers);
  static int GetTotalWeight(const std::vector<std::shared_ptr<OwnedFootballerData>>* footballers);
  static std::string GetFormationName(const TeamData* team);
  static std::string GetFormationName(const Opponent* opponent);

  static AwardItemTargetType GetAwardItemTargetType(const AwardItem* item);
  static bool IsAwardItemPcFootballer(const AwardItem* item);
  static bool IsAwardItemItem(const AwardItem* item);
  static bool IsAwardItemMaxFootballer(const AwardItem* item);
  static bool IsAwardItemTitle(const AwardItem* item);
  static bool IsAwardItemFormation(const AwardItem* item);

  // "+" from 1 up; 0 and below as they are.
  static std::string GetGoalDiffText(int diff);
  // Throws when the text is no date-time.
  static platform::DateTime GetLocalTimeZone(const std::string& utc);
  // Empty when the text is no date-time.
  static std::string GetLocalDateTimeString(const std::string& utc);

  // One text per field effect; nothing when there are none.
  static std::optional<std::vector<std::string>> GetFieldEffectTextListByRankingId(int ranking_id);
  static std::optional<std::vector<std::string>> GetFieldEffectTextListByGroup(int group);
  // The footballer's power in percent under the period's field effects; 100 when unchanged.
  static int ApplyFieldEffect(int ranking_id, const PcFootballerData* footballer, const TeamData* team);
  static bool HasFieldEffect(int ranking_id, const PcFootballerData* footballer, const TeamData* team);
  static bool HasFieldEffectOmitTeam(int ranking_id, const PcFootballerData* footballer);

  // Readers of the arena's replies. With a key the key must be there; null or {} gives an empty result. False for a
  // malformed reply.
  static bool SetCachedOpponentDataFromJson(const platform::Json& data, std::shared_ptr<CachedOpponentData>& result,
                                            std::string_view key);
  static bool SetArenaOpponentListFromJson(const platform::Json& data, std::shared_ptr<ArenaOpponentList>& result,
                                           std::string_view key);
  static bool SetArenaOpponentFromJson(const platform::Json& data, std::shared_ptr<ArenaOpponent>& result,
                                       std::string_view key = {});
  static bool SetOpponentFromJson(const platform::Json& data, std::shared_ptr<Opponent>& result, std::string_view key);
  static bool SetArenaRankingFromJson(const platform::Json& data, std::shared_ptr<ArenaRanking>& result,
                                      std::string_view key);
  static bool SetArenaRankingValuesListFromJson(const platform::Json& data,
                                                std::vector<std::shared_ptr<ArenaRankingValues>>& result,
                                                std::string_view key);
  static bool SetArenaRankingValuesFromJson(const platform::Json& data, std::shared_ptr<ArenaRankingValues>& result,
                                            std::string_view key = {});
  // An integer under a key that must be there; null reads as 0.
  static bool SetIntFromJson(const platform::Json& data, int& result, std::string_view key);
  // Null or {} leaves the record empty.
  template <class T>
  static bool SetDataOrNullFromJson(const platform::Json& data, std::shared_ptr<T>& result, std::string_view key);
  // A null list is empty; null or {} elements are empty entries.
  template <class T>
  static bool SetListDataOrNullFromJson(const platform::Json& data, std::vector<std::shared_ptr<T>>& result,
                                        std::string_view key);
};

}  // namespace Arena
