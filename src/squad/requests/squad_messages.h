#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/message.h"

namespace PlayerSort {
class SettingData;
}

namespace Network {

// The decks of the own club, or of another one, with their footballers.
class MessageGetUserTeam : public Message {
 public:
  // No user id reads the own club, no deck type every deck.
  MessageGetUserTeam(Callback callback, std::optional<int> user_id, std::optional<int> deck_type,
                     CallbackErrorDialog on_error_dialog = nullptr);

  int mCupType = 0;
  std::optional<int> mTargetScheduleValue;
  std::vector<std::shared_ptr<TeamData>> mUserTeams;
  OwnedFootballerMap mUserFootballers;
  std::vector<int> mFormationIds;

 private:
  bool Read(const Json& data) override;

  std::optional<int> m_userId;
  std::optional<int> m_deckType;
};

// A footballer's own name, uniform number or protection. What is not given keeps its value.
class MessageSaveUserFootballer : public Message {
 public:
  MessageSaveUserFootballer(Callback callback, int64_t user_footballer_id, std::optional<std::string> name,
                            std::optional<int> uniform_number, std::optional<int> protect);

  // The whole squad.
  std::vector<std::shared_ptr<OwnedFootballerData>> mUserFootballers;

 private:
  bool Read(const Json& data) override;
};

// What a club-house page asks the server for: the page, the positions, one filter and the sort. Absent values are
// left out of the request.
struct StockQuery {
  // The page of `page_size` footballers at `page`, sorted and filtered as `setting` says.
  static StockQuery FromSetting(const PlayerSort::SettingData& setting, int page_size, int page);

  std::optional<int> limit;
  // CB, LB, RB, DMF, CMF, CAM, SS, LWB, RWB, LM, RM, LAM, RAM, FW, LW, RW, CF, ST, GK.
  std::array<std::optional<int>, 19> positions{};
  std::optional<int> filter_type;
  std::optional<int> filter_value;
  std::optional<int> sort_keyword;  // The direction.
  std::optional<int> sort_type;     // The key.
  std::optional<int> offset;
};

// One page of the club house. "limit" 0 asks for the counts only.
class MessageGetUserFootballerStocks : public Message {
 public:
  MessageGetUserFootballerStocks(Callback callback, const StockQuery& query);

  std::vector<std::shared_ptr<OwnedFootballerData>> mUserFootballerStocks;
  int mTotalCount = 0;
  int m_FilterCount = 0;

 protected:
  MessageGetUserFootballerStocks(Command command, Callback callback);
  void AddQuery(const StockQuery& query);
  bool Read(const Json& data) override;
};

// Takes footballers out of the club house into the squad, and reads the page again.
class MessageReceiveUserFootballerStocks : public MessageGetUserFootballerStocks {
 public:
  MessageReceiveUserFootballerStocks(Callback callback, const std::vector<int>& user_footballer_ids,
                                     const StockQuery& query);

 private:
  // A filter that now finds nobody still reports the page.
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode status) override;
};

// Sends footballers from the squad to the club house.
class MessageSendUserFootballerStocks : public Message {
 public:
  MessageSendUserFootballerStocks(Callback callback, const std::vector<int>& user_footballer_ids);

  std::vector<std::shared_ptr<TeamData>> mUserTeams;
  std::vector<std::shared_ptr<OwnedFootballerData>> mUserFootballers;

 private:
  bool Read(const Json& data) override;
};

class MessageUseItemLimitBreak : public Message {
 public:
  MessageUseItemLimitBreak(Callback callback, int user_footballer_id, int item_id);

  std::shared_ptr<OwnedFootballerData> mOwnedFootballer;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
