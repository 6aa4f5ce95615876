#pragma once

#include <array>
#include <memory>
#include <vector>

#include "api/message.h"
#include "core/item_stack.h"

struct OwnedFootballerData;

namespace Network {

// Spends items with awakening points on a footballer. The reply's "items" are all of the club's stacks.
class MessageAwakening : public Message {
 public:
  using ItemCount = std::array<int, 2>;  // Item id, then count.

  MessageAwakening(Callback callback, int userFootballerId, std::vector<ItemCount> itemIds);

  const int m_userFootballerId;
  const std::vector<ItemCount> m_itemIds;
  std::shared_ptr<OwnedFootballerData> m_OwnedFootballer;
  std::vector<UserItemStack> m_UserItemStacks;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
