/*
 * Connects the public WebSocket to a connection object that runs over either a plain or a TLS
 * stream. Connect chooses the kind by the URL's scheme and replaces a connection that is over; the
 * other calls go to whichever connection is current. The mutex guards only the pointer to it:
 * callers take a shared copy through Current, which keeps the connection alive while they use it
 * without the lock.
 */
#include "platform/net/web_socket.h"

#include "platform/net/web_socket_connection.h"

namespace platform {
namespace web_socket {

template <typename Stream>
ConnectionOver<Stream>::ConnectionOver(const WebSocket& socket, std::optional<Url> url)
    : Connection(socket), url_(std::move(url)) {
  if constexpr (kSecure) {
    // The peer is filled in before the context, whose callback keeps its address. The context in
    // turn comes before the socket that is built on it. The URL is present here, as Connect picks
    // this kind only for a parsed "wss" address.
    peer_ = {url_->host, socket.certificate_check};
    InstallCertificateCheck(tls_.emplace(asio::ssl::context::tls_client).native_handle(), peer_);
    socket_.emplace(io_, *tls_);
  } else {
    socket_.emplace(io_);
  }
}

template <typename Stream>
ConnectionOver<Stream>::~ConnectionOver() = default;

template <typename Stream>
std::string ConnectionOver<Stream>::Failure(const error_code& error) const {
  // A refusal comes first, since the stream's own error would only tell of a failed handshake.
  if (peer_.refused) return "The server's certificate was refused";
  return timed_out_ ? error_code(beast::error::timeout).message() : error.message();
}

template <typename Stream>
void ConnectionOver<Stream>::CloseSocket() {
  error_code ignored;
  Tcp().close(ignored);
}

// The template's members are defined in this source file, so both variants are instantiated here.
template class ConnectionOver<PlainStream>;
template class ConnectionOver<SecureStream>;

std::shared_ptr<WebSocket::Connection> PlainConnection(const WebSocket& socket, std::optional<Url> url) {
  return std::make_shared<ConnectionOver<PlainStream>>(socket, std::move(url));
}

std::shared_ptr<WebSocket::Connection> SecureConnection(const WebSocket& socket, std::optional<Url> url) {
  return std::make_shared<ConnectionOver<SecureStream>>(socket, std::move(url));
}

}  // namespace web_socket

WebSocket::WebSocket(std::string url) : url_(std::move(url)) {}

WebSocket::~WebSocket() {
  // A handler that is still running may connect again.
  std::unique_lock lock(mutex_);
  // Drop runs without the lock, because a handler that calls Connect needs the same mutex. The
  // loop then looks again and drops whatever such a handler has put in place.
  while (const std::shared_ptr<Connection> connection = std::exchange(connection_, nullptr)) {
    lock.unlock();
    connection->Drop();
    lock.lock();
  }
}

void WebSocket::Connect() {
  std::unique_lock lock(mutex_);
  // A connection that is not over is left alone, so repeated calls do no harm.
  if (connection_ && !connection_->IsOver()) return;
  const std::shared_ptr<Connection> previous = std::move(connection_);
  const std::optional<Url> url = Url::Parse(url_);
  if (url && url->scheme == "wss") {
    connection_ = web_socket::SecureConnection(*this, url);
  } else {
    // An address that does not parse also ends up here, as an empty `url`.
    connection_ = web_socket::PlainConnection(*this, url);
  }
  connection_->Start();
  lock.unlock();
  // The old connection is dropped only after the lock is released, as in the destructor.
  if (previous) previous->Drop();
}

void WebSocket::Send(std::string message) {
  // Without a live connection the message is discarded, not queued for the next one.
  if (const auto connection = Current(); connection && !connection->IsOver()) connection->Send(std::move(message));
}

void WebSocket::Close() {
  if (const auto connection = Current(); connection && !connection->IsOver()) connection->Close();
}

void WebSocket::AwaitMessage(uint64_t heard) {
  if (const auto connection = Current(); connection && !connection->IsOver()) connection->Await(heard);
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
