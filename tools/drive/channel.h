#pragma once

#include <optional>
#include <string>
#include <utility>

namespace drive {

// One end of a line between two processes that carries whole messages.
class Channel {
 public:
  static std::pair<Channel, Channel> OpenPair();

  Channel(Channel&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
  ~Channel() { Close(); }

  // The message must not be empty.
  void Send(const std::string& message) const;
  // Empty once the other end is closed.
  std::optional<std::string> Receive() const;
  void Close();

 private:
  explicit Channel(int socket) : socket_(socket) {}

  int socket_;
};

}  // namespace drive
