// The lottery's requests.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/message.h"
#include "masterdata/master_version.h"
#include "model/owned_footballer_data.h"
#include "scout/gacha_records.h"

// Declared outside Network so that the name means the global type. The shared pointers below do
// not need its full definition here.
struct TeamData;

namespace Network {

// Fetches the user's state in the lotteries, the tickets, and the draw that waits for a retry.
class MessageGetPlayGachas : public Message {
 public:
  // The check list and the error callback go to Message unchanged; of the requests here, only this
  // one passes them.
  MessageGetPlayGachas(Callback callback, std::vector<std::string> check_list, CallbackErrorDialog on_error_dialog);

  std::vector<std::shared_ptr<UserGacha>> mUserGachas;
  std::vector<std::shared_ptr<UserTicket>> mUserTickets;
  // Null after a failed read, while the two lists above may already be filled.
  std::shared_ptr<RetryGachaStatus> mRetryGachaStatus;

 private:
  bool Read(const Json& data) override;
};

// One draw; with a transaction key, the retry of the draw that waits.
class MessagePlayGacha : public Message {
 public:
  MessagePlayGacha(Callback callback, const std::optional<std::string>& transaction_key, int gacha_schedule_id,
                   int step, std::optional<int> user_priority_ticket, const std::vector<MasterVersion>& master_versions,
                   const std::vector<int>& campaign_schedule_ids, bool is_day_free);

  std::vector<std::shared_ptr<GachaResult>> mGachaResults;
  // Names this draw; a later retry or cancel passes such a key back.
  std::string mTransactionKey;
  std::string mRetryEndTime;
  int mRetryNum = 0;
  std::vector<std::shared_ptr<UserGacha>> mUserGachas;
  std::vector<std::shared_ptr<UserTicket>> mUserTickets;
  std::vector<std::shared_ptr<TeamData>> mUserTeams;
  // Null when the reply did not map.
  std::shared_ptr<std::vector<std::shared_ptr<OwnedFootballerData>>> mUserFootballers;

 private:
  bool Read(const Json& data) override;
};

// Accepts the draw that waits, as it is.
class MessageCancelRetryGacha : public Message {
 public:
  // The key and the schedule id together tell the server which draw is meant.
  MessageCancelRetryGacha(Callback callback, const std::optional<std::string>& transactionKey, int gachaScheduleId);

  std::vector<std::shared_ptr<GachaResult>> mGachaResults;
  std::vector<std::shared_ptr<UserGacha>> mUserGachas;
  std::vector<std::shared_ptr<UserTicket>> mUserTickets;
  std::vector<std::shared_ptr<TeamData>> mUserTeams;
  // Null does not mean failure here: a reply whose list is null is accepted and leaves it unset.
  std::shared_ptr<std::vector<std::shared_ptr<OwnedFootballerData>>> mUserFootballers;

 private:
  bool Read(const Json& data) override;
};

// Fills an empty box again.
class MessageResetBoxGacha : public Message {
 public:
  MessageResetBoxGacha(Callback callback, int _gachaScheduleId);

  // Replaces nothing by itself; whoever handles the reply has to take the new states over.
  std::vector<std::shared_ptr<UserGacha>> mUserGachas;

 private:
  bool Read(const Json& data) override;
};

// Fetches one page of the draw history.
class MessageGetGachaHistories : public Message {
 public:
  MessageGetGachaHistories(Callback callback, int page);

  // The three numbers stay 0 until a reply is read.
  int mNowPage = 0;
  int mMaxPage = 0;
  int mCountPerPage = 0;
  // Without a value when the reply's list was null or could not be read; an empty list that was
  // read is a value.
  std::optional<std::vector<std::shared_ptr<GachaHistory>>> mGachaHistories;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
