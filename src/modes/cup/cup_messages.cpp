/*
 * Builds the requests of the cup modes and reads their replies. Each constructor names its command
 * and adds the parameters, and the matching Read copies the reply into the message's fields and
 * returns false if it cannot be used. Most of them only parse; the reply on available cups also
 * uses up notes kept in the save data about campaigns already announced, and the helper list is
 * adjusted to the user's language.
 */
#include "modes/cup/cup_messages.h"

#include <algorithm>
#include <utility>

#include "api/command.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "platform/base/json_mapper.h"

namespace Network {

MessageGetPossibilityCup::MessageGetPossibilityCup(Callback callback, std::vector<std::string> version_list)
    : Message(Command::GetPossibilityCup, callback, nullptr, std::move(version_list)) {}

MessageGetUserCupResults::MessageGetUserCupResults(Callback callback, CallbackErrorDialog callbackErrorDialog)
    : Message(Command::GetUserCupResults, std::move(callback), std::move(callbackErrorDialog)) {}

namespace {

// A list whose value is null stays empty; an element that is no object becomes a null entry.
template <class T>
bool ReadRecordList(const Json& data, std::string_view key, std::vector<std::shared_ptr<T>>& list) {
  // Cleared first, so that neither a failed read nor a second one leaves old records in the list.
  list.clear();
  // A missing key is a failure, whereas a key with a null value is accepted as an empty list just
  // below.
  if (!data.Has(key)) return false;
  const Json& value = data[key];
  if (value.IsNull()) return true;
  if (!value.IsArray()) return false;
  for (size_t i = 0; i < value.size(); ++i) {
    const Json& element = value.At(i);
    // The null entry keeps the positions as in the reply: an object followed by a number gives two
    // entries, the second one null. Whoever walks the list has to check for that.
    list.push_back(element.IsObject() ? std::make_shared<T>(platform::FromJson<T>(element)) : nullptr);
  }
  return true;
}

}  // namespace

// Bundles the fields of a reply that has been read. The lists are copied, but the records in them
// stay shared with the message.
PossibilityCupInfo MessageGetPossibilityCup::Possibility() const {
  PossibilityCupInfo possibility;
  possibility.current_cups = mCurrentCups;
  possibility.cup_schedule_ids = mCupScheduleIds;
  possibility.regulation_cup_schedule_ids = mRegulationCupScheduleIds;
  possibility.challenge_cup_schedule_id = mChallengeCupScheduleId;
  possibility.beginner_cup_schedule_id = mBeginnerCupScheduleId;
  possibility.finished_cup_result = mFinishedCupResult;
  possibility.campaign_item = mGetCampaignItems;
  possibility.cup_all_play_campaign_award_world_cup_groups = mCupAllPlayCampaignAwardWorldCupGroups;
  return possibility;
}

namespace {

// Those kept beyond this are the oldest, whose announcement is long past.
constexpr size_t kCampaignsToldKept = 20;

// The whole item written out as JSON serves as its identity, so two items match only if every
// written field is equal. A change to the mapped fields would keep keys saved earlier from
// matching.
std::string CampaignKey(const GetCampaignItem& item) { return platform::ToJson(item).Dump(); }

}  // namespace

// Remembers campaigns that were announced from another reply, so that the next Read of this
// message can leave them out. Equal items are stored as often as they occur, since each note
// cancels just one announcement.
void MessageGetPossibilityCup::NoteCampaignsToldOnTheDevice(
    const std::vector<std::shared_ptr<GetCampaignItem>>& items) {
  auto& told = SaveDataManager::Data()->m_CampaignsToldOnTheDevice;
  for (const auto& item : items) {
    if (item) told.push_back(CampaignKey(*item));
  }
  // New keys are added at the end, so the surplus is cut from the front: with 23 keys the first 3
  // go.
  if (told.size() > kCampaignsToldKept) told.erase(told.begin(), told.end() - kCampaignsToldKept);
  SaveDataManager::Save();
}

bool MessageGetPossibilityCup::Read(const Json& data) {
  // The chain stops at the first part that fails, so the fields after it keep their former values.
  const bool read =
      ReadRecordList(data, "current_cups", mCurrentCups) && GetData(data, "cup_schedule_ids", mCupScheduleIds) &&
      GetData(data, "regulation_cup_schedule_ids", mRegulationCupScheduleIds) &&
      GetData(data, "challenge_cup_schedule_id", mChallengeCupScheduleId) &&
      GetData(data, "beginner_cup_schedule_id", mBeginnerCupScheduleId) &&
      ReadRecordList(data, "finished_cup_results", mFinishedCupResult) &&
      ReadRecordList(data, "get_campaign_items", mGetCampaignItems) &&
      GetData(data, "cup_all_play_campaign_award_world_cup_groups", mCupAllPlayCampaignAwardWorldCupGroups);
  // Leaves before the saved notes are touched. A reply that could not be read must not use them
  // up.
  if (!read) return false;
  // A campaign that a match's answer brought is announced here too, for a game that the answer never reached.
  auto& told = SaveDataManager::Data()->m_CampaignsToldOnTheDevice;
  // With no notes there is nothing to filter, and the save is spared.
  if (told.empty()) return true;
  // Each note removes one item and is then spent. With one note for A and a reply that holds A
  // twice, the first A is dropped and the second is still announced. Null entries have no key and
  // stay in the list.
  std::erase_if(mGetCampaignItems, [&](const std::shared_ptr<GetCampaignItem>& item) {
    if (!item) return false;
    const auto found = std::ranges::find(told, CampaignKey(*item));
    if (found == told.end()) return false;
    told.erase(found);
    return true;
  });
  // Stores the shortened list, so that a note used now does not silence an equal campaign in a
  // later reply.
  SaveDataManager::Save();
  return true;
}

MessageGetCupInfo::MessageGetCupInfo(Callback callback, int cup_type, int target_schedule_value,
                                     std::vector<std::string> version_list)
    : Message(Command::GetCupInfo, std::move(callback), nullptr, std::move(version_list)),
      m_cupType(cup_type),
      m_targetScheduleValue(target_schedule_value) {
  Param("cup_type", cup_type);
  Param("target_schedule_value", target_schedule_value);
}

bool MessageGetCupInfo::Read(const Json& data) { return GetData(data, "current_cup_result", mCurrentCupResult); }

MessageGetCupMatchOpponent::MessageGetCupMatchOpponent(Callback callback, int cup_type,
                                                       std::optional<int> target_schedule_value,
                                                       std::optional<int> target_phase_id)
    : Message(Command::GetCupMatchOpponent, std::move(callback)),
      m_cupType(cup_type),
      m_targetScheduleValue(target_schedule_value),
      m_targetPhaseId(target_phase_id) {
  Param("cup_type", cup_type);
  Param("target_schedule_value", target_schedule_value);
  Param("target_phase_id", target_phase_id);
}

// Stricter than the other replies, because success here promises an opponent with user, team and
// no null footballer. The order counts: the opponent itself is tested before its members are
// followed. An empty list of footballers passes.
bool MessageGetCupMatchOpponent::Read(const Json& data) {
  return GetData(data, "opponent", mOpponent) && GetData(data, "other_result", mOtherResult) &&
         IsKeyData(data, "transaction_key") && GetData(data, "transaction_key", mTransactionKey) && mOpponent &&
         mOpponent->other_user && mOpponent->user_team && mOtherResult &&
         std::ranges::none_of(mOpponent->user_footballers, [](const auto& footballer) { return !footballer; });
}

MessageGetCupRankUsers::MessageGetCupRankUsers(Callback callback, int cup_type,
                                               std::optional<int> target_schedule_value,
                                               std::optional<int> target_phase_id, int page, bool ownRank)
    : Message(Command::GetCupRankUsers, std::move(callback)),
      m_cupType(cup_type),
      m_targetScheduleValue(target_schedule_value),
      m_targetPhaseId(target_phase_id),
      m_page(page),
      m_ownRank(ownRank ? 1 : 0) {
  Param("cup_type", cup_type);
  Param("target_schedule_value", target_schedule_value);
  Param("target_phase_id", target_phase_id);
  Param("page", page);
  // Sent as the number 1 or 0, not as a JSON boolean.
  Param("own_rank", m_ownRank);
}

bool MessageGetCupRankUsers::Read(const Json& data) {
  // Unset and empty are different results here: a null value in the reply leaves the rankings
  // unset, while an empty array gives a list without entries. The reset keeps rankings of an
  // earlier read from passing for the first case.
  mCupRankings.reset();
  if (!GetData(data, "cup_result", mCupResult) || !IsKeyData(data, "cup_rankings")) return false;
  if (!data["cup_rankings"].IsNull() && !ReadRecordList(data, "cup_rankings", mCupRankings.emplace())) return false;
  return GetData(data, "ranking_total_page", mRankingTotalPage) && GetData(data, "page", mPage) &&
         GetData(data, "is_own_rank", mIsOwnRank);
}

bool MessageGetUserCupResults::Read(const Json& data) { return ReadRecordList(data, "cup_results", mCupResults); }

MessageGetCupHelpers::MessageGetCupHelpers(Callback callback, int cup_type, std::optional<int> target_schedule_value,
                                           std::optional<int> target_phase_id, std::optional<int> limit,
                                           std::string transaction_key)
    : Message(Command::GetCupHelpers, std::move(callback)) {
  Param("cup_type", cup_type);
  // A friendly match belongs to no schedule, so the parameter is left out altogether for it.
  if (cup_type != static_cast<int>(CUP_TYPE::FRIENDLY_MATCH)) Param("target_schedule_value", target_schedule_value);
  Param("target_phase_id", target_phase_id);
  Param("limit", limit);
  // Always sent: null when the match has no key.
  Param("transaction_key", transaction_key.empty() ? Json() : Json(transaction_key));
}

// Besides reading the helpers, removes footballer names that come from a user with another
// language. With the user at language 1, a helper at language 2 loses them and one at language 1
// keeps them.
bool MessageGetCupHelpers::Read(const Json& data) {
  if (!GetListData(data, "helpers", mHelpers)) return false;
  const auto& user = GameStateManager::mUserData.mValue();
  for (const auto& helper : mHelpers) {
    // Without both users there is nothing to compare, and such a helper keeps its names.
    if (!helper->other_user || !user || helper->other_user->language_id == user->language_id) continue;
    // The name can sit in two places, on the footballer the other user lends and on the helper's
    // own entry, and either may be absent.
    if (const auto& lent = helper->other_user->helper_user_footballer) lent->other_user_footballer_name.clear();
    if (helper->user_footballer) helper->user_footballer->other_user_footballer_name.clear();
  }
  return true;
}

}  // namespace Network

namespace Network {

MessageGetUserCupStats::MessageGetUserCupStats(Callback callback, int cupType, std::optional<int> cupScheduleId,
                                               std::optional<int> cupPhaseId)
    : Message(Command::GetUserCupStats, std::move(callback)),
      m_cupType(cupType),
      m_targetScheduleValue(cupScheduleId),
      m_targetPhaseId(cupPhaseId) {
  Param("cup_type", cupType);
  Param("target_schedule_value", cupScheduleId);
  Param("target_phase_id", cupPhaseId);
}

// Succeeds or fails with the list alone; nothing else in the reply is looked at.
bool MessageGetUserCupStats::Read(const Json& data) { return GetListData(data, "cup_stats", mCupStats); }

MessageCancelCupEntry::MessageCancelCupEntry(Callback callback, int cup_type, std::optional<int> target_schedule_value)
    : Message(Command::CancelCupEntry, std::move(callback)) {
  Param("cup_type", cup_type);
  Param("target_schedule_value", target_schedule_value);
}

// A reply without the key fails; an empty one succeeds without decks.
bool MessageCancelCupEntry::Read(const Json& data) {
  if (!data.Has("user_teams")) return false;
  // The null test comes first, so in that case GetUserTeams is not called and the decks stay as
  // they were.
  return data["user_teams"].IsNull() || GetUserTeams(data, mUserTeams);
}

}  // namespace Network
