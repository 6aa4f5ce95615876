// Reaching the server: the members of ConnectionOver up to the WebSocket upgrade.

#include <boost/asio/connect.hpp>

#include "platform/net/web_socket_connection.h"

namespace platform::web_socket {

template <typename Stream>
void ConnectionOver<Stream>::Open() {
  if (!url_ || url_->scheme != (kSecure ? "wss" : "ws")) return Fail("That is no WebSocket address");
  resolver_.async_resolve(url_->host, std::to_string(url_->port), Then(&ConnectionOver::OnResolved));
}

template <typename Stream>
void ConnectionOver<Stream>::OnResolved(asio::ip::tcp::resolver::results_type endpoints) {
  deadline_.expires_after(kHandshakeTimeout);
  deadline_.async_wait([this](error_code error) { OnDeadline(error); });
  asio::async_connect(Tcp(), endpoints, Then(&ConnectionOver::OnConnected));
}

// Closing the socket ends the operation under way, which then fails with the timeout.
template <typename Stream>
void ConnectionOver<Stream>::OnDeadline(error_code error) {
  if (error || !before_upgrade_) return;
  timed_out_ = true;
  CloseSocket();
}

template <typename Stream>
void ConnectionOver<Stream>::OnConnected() {
  if constexpr (kSecure) {
    SSL_set_tlsext_host_name(socket_->next_layer().native_handle(), url_->host.c_str());
    socket_->next_layer().async_handshake(asio::ssl::stream_base::client, Then(&ConnectionOver::Upgrade));
  } else {
    Upgrade();
  }
}

template class ConnectionOver<PlainStream>;
template class ConnectionOver<SecureStream>;

}  // namespace platform::web_socket
