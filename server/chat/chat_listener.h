// The chat's WebSocket listener: wss on the loopback address with the server's own TLS identity, at "/websocket".
// The upgrade needs the token of a log-in ("token" in the query). Every frame is handed to the chat's hub on the
// server's loop, and what the hub sends goes out on the listener's thread.
#pragma once

#include <memory>
#include <string>

#include "server/framework/database.h"
#include "server/framework/main_loop.h"

namespace server {

struct Identity;

class ChatListener {
 public:
  // Port 0 takes a free one. Throws when the port cannot be had.
  ChatListener(const Identity& identity, int port, MainLoop& loop, Database& db);
  ~ChatListener();

  int port() const;
  // Serves on a thread of its own until the process ends.
  void Start();
  // Returns once the frames that have reached the listener so far are handed on to the hub, so that a journey's
  // control line does not overtake a frame that the game sent before it.
  void Settle();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace server
