// The WebSocket upgrade, which opens the connection.

#include "platform/net/web_socket_connection.h"

namespace platform::web_socket {

template <typename Stream>
void ConnectionOver<Stream>::Upgrade() {
  // Set before the cancel, since an expired deadline may already have its handler queued without
  // an error; OnDeadline then sees the flag and leaves the socket alone.
  before_upgrade_ = false;
  deadline_.cancel();
  socket_->set_option(
      beast::websocket::stream_base::timeout{kHandshakeTimeout, beast::websocket::stream_base::none(), false});
  // An IPv6 host needs brackets before the port: ::1 with port 80 becomes [::1]:80.
  const std::string host = url_->host.find(':') == std::string::npos ? url_->host : "[" + url_->host + "]";
  socket_->async_handshake(host + ":" + std::to_string(url_->port),
                           (url_->path.empty() ? "/" : url_->path) + url_->query, Then(&ConnectionOver::OnUpgraded));
}

template <typename Stream>
void ConnectionOver<Stream>::OnUpgraded() {
  open_ = true;
  Raise(on_open_);
  connecting_.reset();
  // Starts on messages that Send could only queue while open_ was false.
  WriteNext();
  ReadNext();
}

template class ConnectionOver<PlainStream>;
template class ConnectionOver<SecureStream>;

}  // namespace platform::web_socket
