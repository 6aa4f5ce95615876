#pragma once

#include <optional>
#include <utility>

#include "api/message.h"
#include "core/item_stack.h"
#include "core/session_types.h"

namespace Network {

// Without a category it asks for all of the club's items.
class MessageGetUserItemStacks : public Message {
 public:
  MessageGetUserItemStacks(Callback callback, std::optional<int> category,
                           CallbackErrorDialog on_error_dialog = nullptr)
      : Message(Command::GetUserItemStacks, std::move(callback), std::move(on_error_dialog)), Category(category) {
    Param("category", category);
  }

  const std::optional<int> Category;
  ItemStackList mItems;

 private:
  bool Read(const Json& data) override { return GetListData(data, "items", mItems); }
};

}  // namespace Network
