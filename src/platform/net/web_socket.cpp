#include "platform/net/web_socket.h"

#include "platform/net/web_socket_connection.h"

namespace platform {

std::shared_ptr<WebSocket::Connection> web_socket::PlainConnection(const WebSocket& socket, std::optional<Url> url) {
  return std::make_shared<ConnectionOver<beast::tcp_stream>>(socket, std::move(url));
}

WebSocket::WebSocket(std::string url) : url_(std::move(url)) {}

WebSocket::~WebSocket() {
  // A handler that is still running may connect again.
  std::unique_lock lock(mutex_);
  while (const std::shared_ptr<Connection> connection = std::exchange(connection_, nullptr)) {
    lock.unlock();
    connection->Drop();
    lock.lock();
  }
}

void WebSocket::Connect() {
  std::unique_lock lock(mutex_);
  if (connection_ && !connection_->IsOver()) return;
  const std::shared_ptr<Connection> previous = std::move(connection_);
  const std::optional<Url> url = Url::Parse(url_);
  if (url && url->scheme == "wss") {
    connection_ = web_socket::SecureConnection(*this, url);
  } else {
    connection_ = web_socket::PlainConnection(*this, url);
  }
  connection_->Start();
  lock.unlock();
  if (previous) previous->Drop();
}

void WebSocket::Send(std::string message) {
  if (const auto connection = Current(); connection && !connection->IsOver()) connection->Send(std::move(message));
}

void WebSocket::Close() {
  if (const auto connection = Current(); connection && !connection->IsOver()) connection->Close();
}

bool WebSocket::IsOpen() const {
  const auto connection = Current();
  return connection && connection->IsOpen();
}

std::shared_ptr<WebSocket::Connection> WebSocket::Current() const {
  const std::lock_guard lock(mutex_);
  return connection_;
}

}  // namespace platform
