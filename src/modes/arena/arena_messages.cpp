/*
 * Builds the arena's requests and turns their JSON replies into records. Constructors name the
 * command and put the arguments into the parameters; the reply side is a chain of small readers
 * joined with &&, so the first field that fails stops the chain and the fields after it keep their
 * initial values. Most handlers store a new record before they fill it, so after a failed read the
 * record may be there but incomplete. Some replies are read although the request was refused, and
 * these still report failure to the caller. The lottery's two replies share the helpers for awards
 * and tickets.
 */
#include "modes/arena/arena_messages.h"

#include "api/command.h"
#include "model/gacha_result.h"
#include "modes/arena/arena_utility.h"

namespace Network {

MessageDeleteArenaOpponents::MessageDeleteArenaOpponents(Callback callback)
    : Message(Command::DeleteArenaMatchOpponents, std::move(callback)) {}

MessageGetArenaRanking::MessageGetArenaRanking(Callback callback, CallbackErrorDialog error)
    : Message(Command::GetArenaRanking, std::move(callback), std::move(error)) {}

MessageGetArenaMatchResultHistories::MessageGetArenaMatchResultHistories(Callback callback, CallbackErrorDialog error)
    : Message(Command::GetArenaMatchResultHistories, std::move(callback), std::move(error)) {}

using Arena::ArenaUtility;

namespace {

// Puts the key before the target, unlike SetIntFromJson, and passes on its result so that reads
// can be chained.
bool ReadInt(const Json& data, std::string_view key, int& value) {
  return ArenaUtility::SetIntFromJson(data, value, key);
}

// The lottery's own keys, in the order that both of its replies share.
bool ReadGachaAwards(const Json& data, ArenaGachaInfoData& info) {
  // The play reply is read into a record that exists before the reply comes, so old awards must go
  // first or they would pile up.
  info.mGachaAwardList.clear();
  const Json* list = data.Find("arena_gacha_results");
  if (!list) return false;
  // Null counts as a valid empty list, whereas a missing key or another type fails the read.
  if (list->IsNull()) return true;
  if (!list->IsArray()) return false;
  for (const Json& element : list->items()) {
    ArenaGachaResult result;
    // One bad award fails the whole reply, though the awards before it stay in the list.
    if (!JsonHelper::FromJson(element, result)) return false;
    info.mGachaAwardList.push_back(result);
  }
  return true;
}

bool ReadTickets(const Json& data, ArenaGachaInfoData& info) {
  return ReadInt(data, "ticket_cost", info.mTicketCost) && ReadInt(data, "ticket_id", info.mTicketId) &&
         ReadInt(data, "ticket_hold_count", info.mTicketHoldCount) && ReadInt(data, "new_flag", info.mNewFlag) &&
         ReadInt(data, "badge_count", info.mBadgeCount);
}

// A history list: an element that fails is kept as far as it was read.
void ReadHistories(const Json& data, std::string_view key, std::vector<std::shared_ptr<ArenaMatchResultHistory>>& out) {
  // Nothing is returned, so a missing key and a value that is no array both end as an empty list.
  // A caller that must tell them apart has to check the key itself.
  out.clear();
  const Json* list = data.Find(key);
  if (!list || !list->IsArray()) return;
  for (const Json& element : list->items()) {
    // Null and {} keep their place as a null pointer, so the list is as long as the reply's. Three
    // elements with an empty one in the middle give entry, null, entry.
    if (element.IsNull() || (element.IsObject() && element.size() == 0)) {
      out.push_back(nullptr);
      continue;
    }
    auto entry = std::make_shared<ArenaMatchResultHistory>();
    // The entry joins the list before it is filled. The list shares the pointer, so the fields
    // read below show up in it, and a failed read needs no clean-up.
    out.push_back(entry);
    // The fields are read in this order up to the first failure. An element without opponent_score
    // keeps its time and user score, while the opponent's type and id stay at their initial values
    // and no opponent user is read.
    if (!JsonUtility::GetData(element, "match_time", entry->match_time) ||
        !ReadInt(element, "user_score", entry->user_score) ||
        !ReadInt(element, "opponent_score", entry->opponent_score) ||
        !ReadInt(element, "opponent_type", entry->opponent_type) ||
        !ReadInt(element, "opponent_id", entry->opponent_id))
      continue;
    // Type 2 entries carry no user to read here, so their opponent_user is left as created. The
    // result is ignored because the entry is kept either way.
    if (entry->opponent_type != 2) ArenaUtility::SetDataOrNullFromJson(element, entry->opponent_user, "opponent_user");
  }
}

}  // namespace

MessageGetArenaInfo::MessageGetArenaInfo(Callback callback, CallbackErrorDialog error,
                                         std::vector<std::string> version_list)
    : Message(Command::GetArenaInfo, std::move(callback), std::move(error), std::move(version_list)) {}

bool MessageGetArenaInfo::CallbackNetworkContent(bool success, const Json& data, StatusCode) {
  // A new record for each reply, so that no value of an earlier one survives a partial read.
  m_ArenaInfo = std::make_shared<Arena::ResponseArenaInfo>();
  auto& info = *m_ArenaInfo;
  // The order decides what a broken reply leaves behind: if class is missing, the ranking ids
  // before it are set, but the rank, points, tickets and everything later are not.
  const bool read =
      ArenaUtility::SetDataOrNullFromJson(data, info.m_LastRankingAwards, "last_ranking_awards") &&
      ReadInt(data, "last_entry_award_ranking_id", info.m_LastEntryAwardRankingId) &&
      ArenaUtility::SetDataOrNullFromJson(data, info.m_LastEntryAwards, "last_entry_awards") &&
      ReadInt(data, "current_ranking_id", info.m_CurrentRankingId) &&
      ReadInt(data, "next_ranking_id", info.m_NextRankingId) &&
      ReadInt(data, "after_next_ranking_id", info.m_AfterNextRankingId) &&
      ReadInt(data, "next_ranking_entry_period_flag", info.m_NextRankingEntryPeriodFlag) &&
      ReadInt(data, "arena_gacha_schedule_id", info.m_ArenaGachaSheduleId) && ReadInt(data, "class", info.m_Class) &&
      ReadInt(data, "current_rank", info.m_CurrentRank) && ReadInt(data, "league_point", info.m_LeaguePoint) &&
      ReadInt(data, "can_entry_ranking", info.m_CanEntryRanking) &&
      ReadInt(data, "can_entry_promotion", info.m_CanEntryPromotion) &&
      ReadInt(data, "arena_ticket", info.m_ArenaTicket) &&
      ArenaUtility::SetDataOrNullFromJson(data, info.m_TodayMatchResult, "today_match_result") &&
      ArenaUtility::SetDataOrNullFromJson(data, info.m_CurrentClassMatchResult, "current_class_match_result") &&
      IsKeyData(data, "current_ranking_today_match_results") &&
      GetData(data, "current_ranking_today_match_results", info.m_CurrentRankingTodayMatchResults) &&
      ArenaUtility::SetDataOrNullFromJson(data, info.m_CurrentRankingMatchResult, "current_ranking_match_result") &&
      ArenaUtility::SetCachedOpponentDataFromJson(data, info.m_CachedOpponentData, "cached_opponent_data") &&
      ReadInt(data, "scout_badge_count", info.m_ScoutBadgeCount);
  // The reply is read before success is looked at, so a refused one still fills m_ArenaInfo with
  // what it carries.
  return read && success;
}

MessageGetArenaMatchOpponents::MessageGetArenaMatchOpponents(Callback callback, CallbackErrorDialog error,
                                                             int league_type, int arena_ranking_schedules_id)
    : Message(Command::GetArenaMatchOpponents, std::move(callback), std::move(error)),
      m_LeagueType(league_type),
      m_ArenaRankingSchedulesId(arena_ranking_schedules_id) {
  Param("league_type", league_type);
  Param("arena_ranking_schedules_id", arena_ranking_schedules_id);
}

bool MessageGetArenaMatchOpponents::CallbackNetworkContent(bool success, const Json& data, StatusCode) {
  // Unlike the arena info, a refused reply is not read at all, and m_ArenaMatchOpponents keeps its
  // former value.
  if (!success) return false;
  m_ArenaMatchOpponents = std::make_shared<Arena::ResponseArenaMatchOpponents>();
  return ArenaUtility::SetCachedOpponentDataFromJson(data, m_ArenaMatchOpponents->m_CachedOpponentData,
                                                     "cached_opponent_data") &&
         ReadInt(data, "arena_ticket", m_ArenaMatchOpponents->m_ArenaTicket);
}

MessageSelectArenaMatchOpponent::MessageSelectArenaMatchOpponent(Callback callback, CallbackErrorDialog error,
                                                                 int league_type, int arena_ranking_schedules_id,
                                                                 int opponent_type, int opponent_id)
    : Message(Command::SelectArenaMatchOpponent, std::move(callback), std::move(error)),
      m_LeagueType(league_type),
      m_ArenaRankingSchedulesId(arena_ranking_schedules_id),
      m_OpponentType(opponent_type),
      m_OpponentId(opponent_id) {
  Param("league_type", league_type);
  Param("arena_ranking_schedules_id", arena_ranking_schedules_id);
  Param("opponent_type", opponent_type);
  Param("opponent_id", opponent_id);
}

bool MessageSelectArenaMatchOpponent::CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) {
  // These two refusals still bring opponent data that the caller needs to catch up with the
  // server.
  const bool read_anyway = statusCode == StatusCode::ARENA_RANKING_MATCH_EXPIRED_SWITCH_LEAGUE ||
                           statusCode == StatusCode::ARENA_UPDATED_USER_TEAM_SHADOW;
  if (!success && !read_anyway) return false;
  m_ArenaMatchOpponent = std::make_shared<Arena::ResponseArenaMatchOpponent>();
  // success comes last on purpose. Tested first, it would stop the chain and the opponent data of
  // the two refusals would never be read. As it stands, the record is filled and the result is
  // still false.
  return ArenaUtility::SetCachedOpponentDataFromJson(data, m_ArenaMatchOpponent->m_CachedOpponentData,
                                                     "cached_opponent_data") &&
         success;
}

bool MessageGetArenaRanking::Read(const Json& data) {
  // The record is replaced before the three rankings are read, so on failure it can hold the
  // current ranking without the others.
  m_ArenaRankingData = std::make_shared<ArenaRankingData>();
  return ArenaUtility::SetArenaRankingFromJson(data, m_ArenaRankingData->current_ranking, "current_ranking") &&
         ArenaUtility::SetArenaRankingFromJson(data, m_ArenaRankingData->before_ranking, "before_ranking") &&
         ArenaUtility::SetArenaRankingFromJson(data, m_ArenaRankingData->total_league_ranking,
                                               "total_league_ranking") &&
         ReadInt(data, "status", m_ArenaRankingData->status);
}

MessageSaveArenaInfoAlreadyRead::MessageSaveArenaInfoAlreadyRead(Callback callback, CallbackErrorDialog error,
                                                                 AlreadyReadType type, int target_id)
    : Message(Command::SaveArenaInfoAlreadyRead, std::move(callback), std::move(error)),
      m_AlreadyReadType(type),
      m_TargetId(target_id) {
  // The type is sent as its number, which starts at 1, so reordering the enum would change the
  // request.
  Param("already_read_type", static_cast<int>(type));
  Param("target_id", target_id);
}

MessageGetArenaPracticeMatchOpponents::MessageGetArenaPracticeMatchOpponents(Callback callback,
                                                                             CallbackErrorDialog error,
                                                                             int arena_ranking_schedules_id,
                                                                             int max_rarity, int max_total_rarity,
                                                                             int max_total_weight)
    : Message(Command::GetArenaPracticeMatchOpponents, std::move(callback), std::move(error)),
      m_Arena_ranking_schedules_id(arena_ranking_schedules_id),
      m_MaxRarity(max_rarity),
      m_MaxTotalRarity(max_total_rarity),
      m_MaxTotalWeight(max_total_weight) {
  // The three limits are sent as given; no range is checked here.
  Param("arena_ranking_schedules_id", arena_ranking_schedules_id);
  Param("max_rarity", max_rarity);
  Param("max_total_rarity", max_total_rarity);
  Param("max_total_weight", max_total_weight);
}

bool MessageGetArenaPracticeMatchOpponents::Read(const Json& data) {
  m_ArenaMatchOpponents = std::make_shared<Arena::ResponseArenaPracticeMatchOpponents>();
  return ArenaUtility::SetCachedOpponentDataFromJson(data, m_ArenaMatchOpponents->m_cachedOpponentData,
                                                     "cached_opponent_data");
}

MessageGetArenaGachaInfo::MessageGetArenaGachaInfo(Callback callback, CallbackErrorDialog error, int gacha_schedule_id)
    : Message(Command::GetArenaGachaInfo, std::move(callback), std::move(error)), m_gachaScheduleId(gacha_schedule_id) {
  Param("arena_gacha_schedule_id", gacha_schedule_id);
}

bool MessageGetArenaGachaInfo::CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) {
  // Only a schedule mismatch gets past this test among the refusals, and mGachaInfo is left alone
  // for the others.
  if (!success && statusCode != StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH) return false;
  mGachaInfo = std::make_shared<ArenaGachaInfoData>();
  // The schedule id is the last field read. After a mismatch it is therefore known only if the
  // awards, tickets and quantity were all read before it. success again stands at the end so that
  // it cannot cut the reading short.
  return ReadGachaAwards(data, *mGachaInfo) && ReadTickets(data, *mGachaInfo) &&
         ReadInt(data, "quantity", mGachaInfo->mQuantity) &&
         ReadInt(data, "arena_gacha_schedule_id", mGachaInfo->mGachaScheduleId) && success;
}

MessagePlayArenaGacha::MessagePlayArenaGacha(Callback callback, CallbackErrorDialog error, int gacha_id,
                                             bool is_more_than_once)
    : Message(Command::PlayArenaGacha, std::move(callback), std::move(error)),
      m_gachaId(gacha_id),
      m_isMoreThanOnce(is_more_than_once ? 1 : 0) {
  // gacha_id goes out under the schedule's key, and the flag below as 1 or 0 instead of a JSON
  // boolean.
  Param("arena_gacha_schedule_id", gacha_id);
  Param("is_more_than_once", m_isMoreThanOnce);
}

bool MessagePlayArenaGacha::CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) {
  if (!success && statusCode != StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH &&
      statusCode != StatusCode::ARENA_GACHA_EXPIRED)
    return false;
  // Filled in place: this handler makes no new record, so pointers already taken to it see the new
  // results.
  auto& play = *m_playGachaResult;
  play.mGachaResults.clear();
  const Json* results = data.Find("gacha_results");
  if (!results) return false;
  // The key must be there, but a value that is no array, such as null, means no prizes and is
  // accepted. This is looser than the award list, where only null is.
  if (results->IsArray()) {
    for (const Json& element : results->items()) {
      GachaResult result;
      if (!JsonHelper::FromJson(element, result)) return false;
      play.mGachaResults.push_back(result);
    }
  }
  int effect = 0;
  if (!ReadGachaAwards(data, play) || !ReadTickets(data, play) || !ReadInt(data, "effect_type", effect)) return false;
  // Codes from 0 to 2 are kept and others fall back to 0. After the shift the stored value is -1,
  // 0 or 1: a reply of 2 gives 1, and a reply of 5 gives -1.
  if (effect < 0 || effect > 2) effect = 0;
  play.mEffectType = effect - 1;
  // As in the lottery info, the schedule id is read before success is applied, so that a refused
  // play can still deliver it.
  return ReadInt(data, "arena_gacha_schedule_id", play.mGachaScheduleId) && ReadInt(data, "quantity", play.mQuantity) &&
         success;
}

bool MessageGetArenaMatchResultHistories::Read(const Json& data) {
  // Built aside and stored only at the end, so a reply that fails leaves mMatchResultHistories as
  // it was.
  auto histories = std::make_shared<ArenaMatchResultHistories>();
  const Json* total = data.Find("total_match_result");
  if (!total) return false;
  // A null total is allowed and leaves total_match_result unset, so users of the record must check
  // it.
  if (!total->IsNull()) {
    Arena::MatchResult result;
    if (!JsonHelper::FromJson(*total, result)) return false;
    histories->total_match_result = std::make_shared<Arena::MatchResult>(result);
  }
  // ReadHistories reports no errors, so the two keys are checked here before either list is read.
  if (!IsKeyData(data, "match_histories") || !IsKeyData(data, "practice_histories")) return false;
  ReadHistories(data, "match_histories", histories->match_histories);
  ReadHistories(data, "practice_histories", histories->practice_histories);
  mMatchResultHistories = std::move(histories);
  return true;
}

}  // namespace Network
