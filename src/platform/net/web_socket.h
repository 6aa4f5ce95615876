#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/net/certificate.h"

namespace platform {

// One client connection to a ws or wss address. Set the handlers, then connect; they run on the connection's own
// thread. Every attempt ends with exactly one on_close, after an on_error if it failed. Destroying the socket drops
// the connection, and no handler starts after that.
class WebSocket {
 public:
  static constexpr uint16_t kClosedWithoutStatus = 1005;
  static constexpr uint16_t kClosedAbnormally = 1006;

  explicit WebSocket(std::string url);
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;
  ~WebSocket();

  void Connect();                  // Does nothing while a connection is open or under way.
  void Send(std::string message);  // One text message. It waits for a connection under way, and is lost without one.
  void Close();
  bool IsOpen() const;
  // The caller waits for an answer and has been handed `heard` messages of this connection so far: virtual time stands
  // still until the next message arrives, the connection ends, or the peer has been silent for the patience of HTTP
  // transfers (SetHttpPatience). Once that patience has run out, it waits again only after the peer has spoken.
  void AwaitMessage(uint64_t heard);
  // Messages handed to Send on any socket of the process that are neither written to the network yet nor gone with
  // their connection: what a peer may still be about to receive.
  static int Unwritten() { return s_unwritten_; }

  CertificateCheck certificate_check;  // Without one, a wss address is refused.
  std::function<void()> on_open;
  std::function<void(const std::string& message)> on_message;
  std::function<void(const std::string& error)> on_error;
  std::function<void(uint16_t code, const std::string& reason)> on_close;

  class Connection;

 private:
  std::shared_ptr<Connection> Current() const;

  static inline std::atomic<int> s_unwritten_ = 0;

  std::string url_;
  mutable std::mutex mutex_;
  std::shared_ptr<Connection> connection_;
};

}  // namespace platform
