// Requests about the present box.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "api/message.h"
#include "core/award_item.h"
#include "core/reply_records.h"
#include "model/user_box.h"

struct OwnedFootballerData;
struct TeamData;

namespace Network {

// A page of presents; without a limit, filter or offset, the whole box.
class MessageGetUserBoxItems : public Message {
 public:
  explicit MessageGetUserBoxItems(Callback callback, std::optional<int> limit = {}, std::optional<int> filter_type = {},
                                  std::optional<int> offset = {});

  std::optional<int> m_limit;
  std::optional<int> m_filterType;
  std::optional<int> m_offset;
  std::vector<std::shared_ptr<UserBox>> mItems;
  int mUserClubhouseCnt = 0;
  int mTotalCount = 0;  // The whole box.
  int mFootballerCount = 0;

 private:
  bool Read(const Json& data) override;
};

// Receives presents; a footballer's receive type says where he goes. `absorb` says that the player agreed to a copy
// of a footballer he owns being absorbed: without it the server refuses such a copy (`USER_BOX_FOOTBALLER_OWNED`), so
// that the question follows what the club holds on the server and not the game's copy of the squad.
class MessageReceiveUserBoxItem : public Message {
 public:
  MessageReceiveUserBoxItem(Callback callback, std::vector<int> ids, std::optional<int> receive_type = {},
                            bool absorb = false);

  std::vector<int> m_boxReceiveIds;
  std::optional<int> m_receiveType;
  // Null when the reply carries none: then the session's stay as they are.
  std::shared_ptr<std::vector<std::shared_ptr<OwnedFootballerData>>> mUserFootballers;
  std::shared_ptr<std::vector<std::shared_ptr<TeamData>>> mUserTeams;
  std::shared_ptr<std::vector<std::shared_ptr<ReceiveItemResult>>> mReceiveItemResults;
  std::shared_ptr<AbsorbResult> mAbsordResult;

 private:
  bool Read(const Json& data) override;
};

// Releases presents for their price.
class MessageSellUserBoxItem : public Message {
 public:
  MessageSellUserBoxItem(Callback callback, int id) : MessageSellUserBoxItem(std::move(callback), std::vector{id}) {}
  MessageSellUserBoxItem(Callback callback, std::vector<int> ids);

  std::vector<int> ids;
  int mGamePoint = 0;
  std::vector<std::shared_ptr<GetItem>> mGetItems;

 private:
  bool Read(const Json& data) override;
};

class MessageGetUserBoxHistories : public Message {
 public:
  MessageGetUserBoxHistories(Callback callback, int page, std::optional<int> type = {});

  int m_page = 1;
  std::optional<int> m_type;
  int mNowPage = 0;
  int mMaxPage = 0;
  int mCountPerPage = 0;
  std::vector<std::shared_ptr<UserBoxHistory>> mUserBoxHistories;
  int mTotalCount = 0;
  int mFootballerCount = 0;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
