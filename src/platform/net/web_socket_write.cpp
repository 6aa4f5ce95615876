// Writing messages, and then the closing frame.

#include "platform/net/web_socket_connection.h"

namespace platform::web_socket {

template <typename Stream>
void ConnectionOver<Stream>::WriteNext() {
  if (!outbox_.empty()) {
    // The buffer points into the front message, which therefore stays queued until OnWritten.
    socket_->async_write(asio::buffer(outbox_.front()), Then(&ConnectionOver::OnWritten));
  } else if (closing_) {
    socket_->async_close(beast::websocket::close_reason(), [this](error_code) { EndAsAgreed(); });
  }
}

template <typename Stream>
void ConnectionOver<Stream>::OnWritten() {
  outbox_.pop_front();
  Written(1);
  // Carries on until the outbox is empty, then sends the closing frame if Close came meanwhile.
  WriteNext();
}

template class ConnectionOver<PlainStream>;
template class ConnectionOver<SecureStream>;

}  // namespace platform::web_socket
