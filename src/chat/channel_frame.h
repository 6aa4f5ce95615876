#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.h"

// One frame of the chat's channel protocol: a WebSocket text message holding one compact JSON object with the keys
// "topic", "event", "ref" and "payload", in that order. The game and the chat server both speak it.
struct ChannelFrame {
  std::string topic;
  std::string event;
  std::optional<std::string> ref;  // Null in heartbeats and in what the server pushes.
  platform::Json payload = platform::Json::Object();

  std::string Encode() const;
  // Nothing unless the text is such an object with a string topic and event and a string or null ref; a ref that is
  // a number is read as its decimal text. The payload is kept as it came, null when it is missing; one that is no
  // object is sent as an empty object.
  static std::optional<ChannelFrame> Decode(std::string_view text);
};

namespace ChannelEvents {
inline constexpr const char* kJoin = "phx_join";
inline constexpr const char* kLeave = "phx_leave";
inline constexpr const char* kReply = "phx_reply";
inline constexpr const char* kClose = "phx_close";
inline constexpr const char* kError = "phx_error";
inline constexpr const char* kHeartbeat = "heartbeat";
inline constexpr const char* kHeartbeatTopic = "phoenix";
}  // namespace ChannelEvents
