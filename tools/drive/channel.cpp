/*
 * Wraps a Unix socket pair that passes whole messages, each Channel owning its descriptor until it
 * is closed or moved from.
 */
#include "tools/drive/channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace drive {

std::pair<Channel, Channel> Channel::OpenPair() {
  int ends[2];
  // SOCK_SEQPACKET keeps the borders between messages; SOCK_CLOEXEC closes both ends on exec.
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::system_error(errno, std::generic_category(), "socketpair");
  }
  return {Channel(ends[0]), Channel(ends[1])};
}

void Channel::Send(const std::string& message) const {
  // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE, which would by default end the process.
  TEMP_FAILURE_RETRY(send(socket_, message.data(), message.size(), MSG_NOSIGNAL));
}

std::optional<std::string> Channel::Receive() const {
  constexpr size_t kLongestMessage = 1 << 16;
  std::string message(kLongestMessage, '\0');
  const ssize_t length = TEMP_FAILURE_RETRY(recv(socket_, message.data(), message.size(), 0));
  // A closed peer reads as length 0, just as an empty message would.
  if (length <= 0) return std::nullopt;
  message.resize(length);
  return message;
}

void Channel::Close() {
  // The exchange leaves -1 behind, so the destructor does nothing after an explicit Close.
  if (socket_ >= 0) close(std::exchange(socket_, -1));
}

}  // namespace drive
