/*
 * Builds the lottery's requests and reads their replies. Each constructor hands its command and
 * callback to Message and, where the request has parameters, adds them under the server's names.
 * Read then copies the reply into the public fields and returns false at the first part that is
 * missing or does not convert. Parts are stored one after another, so after a failure the earlier
 * ones may already be filled.
 */
#include "scout/gacha_messages.h"

#include "api/command.h"
#include "model/team_data.h"

namespace Network {
namespace {

// A null element of these lists stays a null entry; the readers skip it.
template <class T>
bool ReadList(const Json& data, std::string_view key, std::vector<std::shared_ptr<T>>& list) {
  // The key is checked first, so a reply without the list fails instead of passing as an empty
  // list.
  return JsonUtility::IsKeyData(data, key) && JsonUtility::GetData(data, key, list);
}

}  // namespace

MessageGetPlayGachas::MessageGetPlayGachas(Callback callback, std::vector<std::string> check_list,
                                           CallbackErrorDialog on_error_dialog)
    : Message(Command::GetPlayGachas, std::move(callback), std::move(on_error_dialog), std::move(check_list)) {}

bool MessageGetPlayGachas::Read(const Json& data) {
  if (!ReadList(data, "user_gachas", mUserGachas) || !ReadList(data, "user_tickets", mUserTickets)) return false;
  if (!IsKeyData(data, "retry_gacha_status") || !GetData(data, "retry_gacha_status", mRetryGachaStatus)) {
    // Whatever a failed conversion left behind is dropped, so a status is present only after a
    // full read.
    mRetryGachaStatus = nullptr;
    return false;
  }
  return true;
}

MessagePlayGacha::MessagePlayGacha(Callback callback, const std::optional<std::string>& transaction_key,
                                   int gacha_schedule_id, int step, std::optional<int> user_priority_ticket,
                                   const std::vector<MasterVersion>& master_versions,
                                   const std::vector<int>& campaign_schedule_ids, bool is_day_free)
    : Message(Command::PlayGacha, std::move(callback)) {
  Param("transaction_key", transaction_key);
  Param("gacha_schedule_id", gacha_schedule_id);
  Param("step", step);
  Param("use_priority_ticket", user_priority_ticket);
  Param("master_versions", master_versions);
  Param("campaign_schedule_ids", campaign_schedule_ids);
  // The flag goes out as the number 1 or 0, not as a JSON boolean.
  Param("is_day_free", is_day_free ? 1 : 0);
}

bool MessagePlayGacha::Read(const Json& data) {
  // The chain stops at the first failure, so the order of the calls decides which fields are
  // filled by then.
  if (!ReadList(data, "gacha_results", mGachaResults) || !GetData(data, "transaction_key", mTransactionKey) ||
      !GetData(data, "retry_end_time", mRetryEndTime) || !GetData(data, "retry_num", mRetryNum) ||
      !ReadList(data, "user_gachas", mUserGachas) || !ReadList(data, "user_tickets", mUserTickets) ||
      !GetUserTeams(data, mUserTeams))
    return false;
  // Read into a list of its own and handed over only when complete, so mUserFootballers never
  // holds half a list.
  auto footballers = std::make_shared<std::vector<std::shared_ptr<OwnedFootballerData>>>();
  if (!GetOwnFootballers(data, *footballers)) return false;
  mUserFootballers = std::move(footballers);
  return true;
}

MessageCancelRetryGacha::MessageCancelRetryGacha(Callback callback, const std::optional<std::string>& transactionKey,
                                                 int gachaScheduleId)
    : Message(Command::CancelRetryGacha, std::move(callback)) {
  // The parameter is given in both cases; without a transaction key its value is an empty Json.
  Param("transaction_key", transactionKey ? Json(*transactionKey) : Json());
  Param("gacha_schedule_id", gachaScheduleId);
}

bool MessageCancelRetryGacha::Read(const Json& data) {
  if (!ReadList(data, "gacha_results", mGachaResults) || !ReadList(data, "user_gachas", mUserGachas) ||
      !ReadList(data, "user_tickets", mUserTickets) || !GetUserTeams(data, mUserTeams))
    return false;
  // A null list is a valid reply and leaves mUserFootballers as it was. A missing key also looks
  // null here, so IsKeyData tells the two apart and makes that one fail.
  if (data["user_footballers"].IsNull()) return IsKeyData(data, "user_footballers");
  auto footballers = std::make_shared<std::vector<std::shared_ptr<OwnedFootballerData>>>();
  if (!GetOwnFootballers(data, *footballers)) return false;
  mUserFootballers = std::move(footballers);
  return true;
}

MessageResetBoxGacha::MessageResetBoxGacha(Callback callback, int _gachaScheduleId)
    : Message(Command::ResetBoxGacha, std::move(callback)) {
  Param("gacha_schedule_id", _gachaScheduleId);
}

// The refreshed lottery states are all that this reply has to carry.
bool MessageResetBoxGacha::Read(const Json& data) { return ReadList(data, "user_gachas", mUserGachas); }

MessageGetGachaHistories::MessageGetGachaHistories(Callback callback, int page)
    : Message(Command::GetGachaHistories, std::move(callback)) {
  Param("page", page);
}

bool MessageGetGachaHistories::Read(const Json& data) {
  // The page numbers are required even when the list itself is null.
  if (!GetData(data, "now_page", mNowPage) || !GetData(data, "max_page", mMaxPage) ||
      !GetData(data, "count_per_page", mCountPerPage))
    return false;
  // An explicit null succeeds and leaves mGachaHistories without a value; a missing key fails.
  if (data["gacha_histories"].IsNull()) return IsKeyData(data, "gacha_histories");
  // Filled apart from the field, so entries of a failed read do not reach mGachaHistories.
  std::vector<std::shared_ptr<GachaHistory>> entries;
  if (!GetListData(data, "gacha_histories", entries)) return false;
  mGachaHistories = std::move(entries);
  return true;
}

}  // namespace Network
