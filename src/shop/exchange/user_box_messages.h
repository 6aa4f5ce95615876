// Requests about the present box.
#pragma once

#include "api/message.h"

namespace Network {

// Releases one present for its price.
class MessageSellUserBoxItem : public Message {
 public:
  MessageSellUserBoxItem(Callback callback, int user_box_id) : Message(Command::SellUserBoxItem, std::move(callback)) {
    Param("user_box_id", user_box_id);
  }
};

}  // namespace Network
