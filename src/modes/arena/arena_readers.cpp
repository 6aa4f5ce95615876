/*
 * Turns the JSON of arena replies into shared records. A record reader clears its result, lets
 * Select pick the object, fills a fresh record and hands it over only when all of its fields were
 * read, so a failed read leaves the result null. False means a missing key or a value of the wrong
 * kind, and it passes up through the nested readers until the outermost record fails too. An empty
 * value is a success with a null result, so callers test both the return value and the pointer.
 * Apart from this reading, the last function merges awards into a rank band.
 */
#include "api/json_helper.h"
#include "core/other_user.h"
#include "model/opponent_data.h"
#include "modes/arena/arena_records.h"
#include "modes/arena/arena_utility.h"

namespace Arena {

using platform::Json;

namespace {

// A null pointer, JSON null and {} count as empty. An empty array or string does not; it goes on
// to the reader that asked for it.
bool IsEmpty(const Json* value) { return !value || value->IsNull() || (value->IsObject() && value->size() == 0); }

// The object to read: the dictionary itself without a key, else its member, which must be there. Null when the
// result is empty; `ok` false for a missing key.
const Json* Select(const Json& data, std::string_view key, bool& ok) {
  ok = true;
  if (key.empty()) return IsEmpty(&data) ? nullptr : &data;
  // An empty parent passes before the key is looked up: {} read with key "rank" gives null with ok
  // true, while {"win":1} read with the same key gives null with ok false.
  if (IsEmpty(&data)) return nullptr;
  const Json* value = data.Find(key);
  if (!value) {
    ok = false;
    return nullptr;
  }
  return IsEmpty(value) ? nullptr : value;
}

// Each element with the element reader; null or {} elements become empty entries.
template <class T, class Reader>
bool ReadList(const Json& data, std::vector<std::shared_ptr<T>>& result, std::string_view key, Reader reader) {
  result.clear();
  if (IsEmpty(&data)) return true;
  const Json* list = data.Find(key);
  if (!list) return false;
  // A null list reads as an empty one, but {} in its place fails, because it is neither null nor
  // an array.
  if (list->IsNull()) return true;
  if (!list->IsArray()) return false;
  for (const Json& element : list->items()) {
    std::shared_ptr<T> entry;
    // The entries read so far stay in the list after a failure. The record readers drop them with
    // their unfinished record; a caller that passes its own list must ignore it on false.
    if (!reader(element, entry)) return false;
    result.push_back(std::move(entry));
  }
  return true;
}

}  // namespace

// Does not go through Select: the key must be there even when the object is {}, and an empty key
// does not stand for the object itself. Null reads as 0, true as 1, and a fraction is cut toward
// zero, so 2.9 gives 2 and -2.9 gives -2. Any other kind fails and leaves 0, even a string of
// digits.
bool ArenaUtility::SetIntFromJson(const Json& data, int& result, std::string_view key) {
  result = 0;
  const Json* value = data.Find(key);
  if (!value) return false;
  if (value->IsNull()) return true;
  if (value->IsInt()) {
    result = value->AsInt();
    return true;
  }
  if (value->IsFloat()) {
    result = static_cast<int>(value->AsDouble());
    return true;
  }
  if (value->IsBool()) {
    result = value->AsBool() ? 1 : 0;
    return true;
  }
  return false;
}

template <class T>
bool ArenaUtility::SetDataOrNullFromJson(const Json& data, std::shared_ptr<T>& result, std::string_view key) {
  result.reset();
  bool ok = true;
  const Json* value = Select(data, key, ok);
  if (!value) return ok;
  // Parsed into a local first, so that a failure in FromJson leaves the result null and not half
  // filled.
  T record;
  if (!JsonHelper::FromJson(*value, record)) return false;
  result = std::make_shared<T>(std::move(record));
  return true;
}

template <class T>
bool ArenaUtility::SetListDataOrNullFromJson(const Json& data, std::vector<std::shared_ptr<T>>& result,
                                             std::string_view key) {
  return ReadList(data, result, key, [](const Json& element, std::shared_ptr<T>& entry) {
    // The empty key makes Select take the element itself, so a null or {} element succeeds and
    // leaves its entry null.
    return SetDataOrNullFromJson(element, entry, {});
  });
}

// The template bodies live in this source file, so other source files can link only to the types
// instantiated here. A further record type that is read elsewhere needs its own line.
template bool ArenaUtility::SetDataOrNullFromJson(const Json&, std::shared_ptr<MatchResult>&, std::string_view);
template bool ArenaUtility::SetDataOrNullFromJson(const Json&, std::shared_ptr<RankingMatchResult>&, std::string_view);
template bool ArenaUtility::SetDataOrNullFromJson(const Json&, std::shared_ptr<RankingAwards>&, std::string_view);
template bool ArenaUtility::SetDataOrNullFromJson(const Json&, std::shared_ptr<OtherUser>&, std::string_view);

// Once the opponent is not empty, its three keys must be present, though each of them may hold
// null.
bool ArenaUtility::SetOpponentFromJson(const Json& data, std::shared_ptr<Opponent>& result, std::string_view key) {
  result.reset();
  bool ok = true;
  const Json* value = Select(data, key, ok);
  if (!value) return ok;
  auto opponent = std::make_shared<Opponent>();
  if (!SetDataOrNullFromJson(*value, opponent->other_user, "other_user") ||
      !SetDataOrNullFromJson(*value, opponent->user_team, "user_team"))
    return false;
  std::vector<std::shared_ptr<OwnedFootballerData>> footballers;
  if (!SetListDataOrNullFromJson(*value, footballers, "user_footballers")) return false;
  for (auto& footballer : footballers) {
    // Empty elements are dropped here, so user_footballers gets no null pointers: three elements
    // with a null in the middle give two footballers. Positions therefore need not match the
    // reply's.
    if (!footballer) continue;
    footballer->AfterSetup();
    opponent->user_footballers.push_back(footballer);
  }
  result = std::move(opponent);
  return true;
}

// Succeeds with a null team or record when the reply has null for "opponent" or "match_result", so
// both pointers need a test before use.
bool ArenaUtility::SetArenaOpponentFromJson(const Json& data, std::shared_ptr<ArenaOpponent>& result,
                                            std::string_view key) {
  result.reset();
  bool ok = true;
  const Json* value = Select(data, key, ok);
  if (!value) return ok;
  auto opponent = std::make_shared<ArenaOpponent>();
  if (!SetIntFromJson(*value, opponent->opponent_type, "opponent_type") ||
      !SetIntFromJson(*value, opponent->opponent_id, "opponent_id") ||
      !SetOpponentFromJson(*value, opponent->opponent, "opponent") ||
      !SetDataOrNullFromJson(*value, opponent->match_result, "match_result"))
    return false;
  result = std::move(opponent);
  return true;
}

bool ArenaUtility::SetArenaOpponentListFromJson(const Json& data, std::shared_ptr<ArenaOpponentList>& result,
                                                std::string_view key) {
  result.reset();
  bool ok = true;
  const Json* value = Select(data, key, ok);
  if (!value) return ok;
  auto list = std::make_shared<ArenaOpponentList>();
  // Empty elements stay as null entries here, which keeps each opponent at the index it had in the
  // reply.
  if (!ReadList(*value, list->arena_opponents, "arena_opponents",
                [](const Json& element, std::shared_ptr<ArenaOpponent>& entry) {
                  return SetArenaOpponentFromJson(element, entry);
                }) ||
      !SetIntFromJson(*value, list->cost, "cost"))
    return false;
  result = std::move(list);
  return true;
}

// One bad leaf fails the whole record: a list without "cost" makes the list reader return false,
// and the result here stays null as well.
bool ArenaUtility::SetCachedOpponentDataFromJson(const Json& data, std::shared_ptr<CachedOpponentData>& result,
                                                 std::string_view key) {
  result.reset();
  bool ok = true;
  const Json* value = Select(data, key, ok);
  if (!value) return ok;
  auto cached = std::make_shared<CachedOpponentData>();
  if (!SetIntFromJson(*value, cached->league_type, "league_type") ||
      !SetIntFromJson(*value, cached->arena_ranking_id, "arena_ranking_id") ||
      !SetArenaOpponentListFromJson(*value, cached->arena_opponent_list, "arena_opponent_list") ||
      !SetArenaOpponentFromJson(*value, cached->selected_arena_opponent, "selected_arena_opponent"))
    return false;
  result = std::move(cached);
  return true;
}

bool ArenaUtility::SetArenaRankingValuesFromJson(const Json& data, std::shared_ptr<ArenaRankingValues>& result,
                                                 std::string_view key) {
  result.reset();
  bool ok = true;
  const Json* value = Select(data, key, ok);
  if (!value) return ok;
  auto row = std::make_shared<ArenaRankingValues>();
  if (!SetIntFromJson(*value, row->rank, "rank") || !SetIntFromJson(*value, row->win, "win") ||
      !SetIntFromJson(*value, row->lose, "lose") || !SetIntFromJson(*value, row->draw, "draw") ||
      !SetIntFromJson(*value, row->goal_diff, "goal_diff") || !SetIntFromJson(*value, row->point, "point") ||
      !SetIntFromJson(*value, row->total_goal, "total_goal") ||
      !SetDataOrNullFromJson(*value, row->other_user, "other_user"))
    return false;
  result = std::move(row);
  return true;
}

bool ArenaUtility::SetArenaRankingValuesListFromJson(const Json& data,
                                                     std::vector<std::shared_ptr<ArenaRankingValues>>& result,
                                                     std::string_view key) {
  return ReadList(data, result, key, [](const Json& element, std::shared_ptr<ArenaRankingValues>& entry) {
    return SetArenaRankingValuesFromJson(element, entry);
  });
}

// Null for "top" or "rival" gives an empty list, but leaving either key out fails the whole table.
bool ArenaUtility::SetArenaRankingFromJson(const Json& data, std::shared_ptr<ArenaRanking>& result,
                                           std::string_view key) {
  result.reset();
  bool ok = true;
  const Json* value = Select(data, key, ok);
  if (!value) return ok;
  auto ranking = std::make_shared<ArenaRanking>();
  if (!SetIntFromJson(*value, ranking->schedule_id, "schedule_id") ||
      !SetArenaRankingValuesListFromJson(*value, ranking->top, "top") ||
      !SetArenaRankingValuesListFromJson(*value, ranking->rival, "rival") ||
      !SetIntFromJson(*value, ranking->rank, "rank"))
    return false;
  result = std::move(ranking);
  return true;
}

}  // namespace Arena

// Searches from the front and keeps the order of first arrival. With a count of 5 held, adding 3
// leaves 5 and adding 8 gives 8, not 13. As long as items grows only through here, it holds one
// entry for each pair of type and value.
void ArenaRankingAwardsClusteredData::add(const AwardItem& item) {
  for (auto& held : items) {
    if (held.target_type == item.target_type && held.target_value == item.target_value) {
      if (item.cnt > held.cnt) held.cnt = item.cnt;
      return;
    }
  }
  items.push_back(item);
}
