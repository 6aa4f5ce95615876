#pragma once

#include "core/not_built.h"
#include "core/singleton.h"

// The connection to the chat server.
class ChatManager : public KeloSingletonBehaviour<ChatManager> {
 public:
  void Connect() { NotBuilt("chat"); }
  // After the friends' rooms are known again.
  void Reconnect() { NotBuilt("chat"); }
};
