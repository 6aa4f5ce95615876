// Reading messages, up to the closing frame.

#include <boost/beast/core/buffers_to_string.hpp>

#include "platform/net/web_socket_connection.h"

namespace platform::web_socket {

template <typename Stream>
void ConnectionOver<Stream>::ReadNext() {
  // Reads one message at a time and starts again from its own completion, until the connection
  // ends.
  socket_->async_read(inbox_, [this](error_code error, size_t size) {
    // Once closing_ is set, any read error counts as the end of the closing, so no on_error comes
    // before on_close.
    if (error == beast::websocket::error::closed || (error && closing_)) return EndAsAgreed();
    if (error) return Fail(error.message());
    Heard();
    Raise(on_message_, beast::buffers_to_string(inbox_.data()));
    // Without this the next read would append its message to this one.
    inbox_.consume(size);
    ReadNext();
  });
}

template <typename Stream>
void ConnectionOver<Stream>::EndAsAgreed() {
  const beast::websocket::close_reason& reason = socket_->reason();
  End(reason.code != 0 ? reason.code : WebSocket::kClosedWithoutStatus, reason.reason.c_str());
}

template class ConnectionOver<PlainStream>;
template class ConnectionOver<SecureStream>;

}  // namespace platform::web_socket
