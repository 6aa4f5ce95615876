// The chat's side on the server's loop: who is connected, which channels each connection has joined, and the frames
// of the channel protocol that it answers. The listener hands it every frame and sends what it returns.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "chat/channel_frame.h"
#include "server/framework/database.h"

namespace server::Chat {

// The server's codes in an error reply.
enum class Code {
  NotAuthorized = 0,
  RoomNotFound = 8,
  NotRoomMember = 15,
  BodyTooLong = 17,
  NgWords = 18,
  Unknown = 99
};

// A text longer than this many characters is refused.
inline constexpr int kMaxTextLength = 200;

// The token that the log-in hands out; a new log-in replaces the club's earlier one.
std::string IssueToken(Database& db, int user_id);
// The club that the token was given to; 0 for none.
int UserOfToken(Database& db, std::string_view token);

class Hub {
 public:
  using Sender = std::function<void(int64_t connection, std::string text)>;
  using Closer = std::function<void(int64_t connection)>;

  static Hub& Get();

  // The listener's ways to send a text and to cut a connection; both may be called on the loop.
  void Attach(Sender send, Closer close);
  void Opened(int64_t connection, int user_id);
  void Closed(int64_t connection);
  // One text that arrived. Never throws: what cannot be read is dropped.
  void Receive(Database& db, int64_t connection, std::string_view text);

  // Pushes to every connection of the club that has joined its control channel.
  void PushToControl(int user_id, const std::string& event, const platform::Json& payload);
  // A stored message reaches the connections in its room; the members elsewhere count it unread, except the club it is
  // by or about and the club whose action made it (`by`, 0 for none).
  void Broadcast(Database& db, const std::string& rid, const platform::Json& message, int by = 0);
  bool IsInRoom(int user_id, const std::string& rid) const;

  // For journeys: cut every connection; hold back every frame until the release; count the frames that arrived.
  void DropAll();
  // Sends a text as it stands to every connection of the club.
  void SendRaw(int user_id, const std::string& text);
  void Hold(bool hold);
  // The connections whose held frames hold a reply to a request.
  int HeldReplies() const;
  int ReceivedCount(const std::string& event) const;

 private:
  struct Connection {
    int user_id = 0;
    std::map<std::string, std::string> joined;  // Topic to the ref of its join.
  };

  void Send(int64_t connection, const ChannelFrame& frame);
  void Reply(int64_t connection, const ChannelFrame& request, bool ok, platform::Json response);
  void Refuse(int64_t connection, const ChannelFrame& request, Code code, const std::string& reason);
  void Handle(Database& db, int64_t connection, Connection& state, const ChannelFrame& frame);
  void Join(Database& db, int64_t connection, Connection& state, const ChannelFrame& frame);
  void Post(Database& db, int64_t connection, Connection& state, const ChannelFrame& frame);

  Sender send_;
  Closer close_;
  std::map<int64_t, Connection> connections_;
  bool hold_ = false;
  struct Held {
    int64_t connection = 0;
    std::string text;
    bool reply = false;
  };
  std::vector<Held> held_;
  std::map<std::string, int> received_;
};

}  // namespace server::Chat
