/*
 * Makes a TLS connection under shared ownership, which Start needs for its shared_from_this.
 */
#include "platform/net/web_socket_connection.h"

namespace platform {

std::shared_ptr<WebSocket::Connection> web_socket::SecureConnection(const WebSocket& socket, std::optional<Url> url) {
  return std::make_shared<ConnectionOver<SecureStream>>(socket, std::move(url));
}

}  // namespace platform
