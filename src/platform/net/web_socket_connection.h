#pragma once

// The connection behind WebSocket, for the files that build one.

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <limits>
#include <optional>
#include <thread>
#include <utility>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/net/tls.h"
#include "platform/net/url.h"
#include "platform/net/web_socket.h"

namespace platform {

// One attempt, with its thread. Apart from the public functions, everything here runs on that thread.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
 public:
  explicit Connection(const WebSocket& socket)
      : on_open_(socket.on_open),
        on_message_(socket.on_message),
        on_error_(socket.on_error),
        on_close_(socket.on_close) {}
  virtual ~Connection() { Written(kAll); }

  bool IsOpen() const { return open_; }
  bool IsOver() const { return over_; }

  void Start() {
    thread_ = std::thread([self = shared_from_this()] {
      self->Open();
      self->io_.run();
    });
  }

  void Send(std::string message) {
    ++unwritten_;
    ++s_unwritten_;
    // An end that came meanwhile has counted everything as gone.
    if (over_ || dropped_) Written(kAll);
    boost::asio::post(io_, [this, message = std::move(message)] {
      if (over_) return Written(1);
      outbox_.push_back(message);
      if (open_ && outbox_.size() == 1 && !closing_) WriteNext();
    });
  }

  void Close() {
    boost::asio::post(io_, [this] {
      if (std::exchange(closing_, true)) return;
      if (!open_) return End(kClosedAbnormally, "");
      if (outbox_.empty()) WriteNext();
    });
  }

  void Await(uint64_t heard) {
    boost::asio::post(io_, [this, heard] {
      // A message on its way answers already; after a silence as long as the patience, only a new message counts.
      if (!open_ || heard != heard_ || awaiting_ || given_up_) return;
      awaiting_.emplace();
      patience_.expires_after(std::chrono::milliseconds(HttpPatience()));
      patience_.async_wait([this](boost::system::error_code error) {
        if (error) return;
        awaiting_.reset();
        given_up_ = true;
      });
    });
  }

  void Drop() {
    dropped_ = true;
    io_.stop();
    Written(kAll);
    // A handler may destroy its own socket; the thread then keeps this object alive until it returns.
    thread_.get_id() == std::this_thread::get_id() ? thread_.detach() : thread_.join();
  }

 protected:
  virtual void Open() = 0;
  // The first message of the outbox, or else the closing frame if one is due.
  virtual void WriteNext() = 0;
  virtual void CloseSocket() = 0;

  // Messages taken off the count: written, or gone with the connection.
  void Written(int count) {
    int left = unwritten_;
    int taken = 0;
    do {
      taken = std::min(count, left);
      if (taken <= 0) return;
    } while (!unwritten_.compare_exchange_weak(left, left - taken));
    s_unwritten_ -= taken;
  }
  static constexpr int kAll = std::numeric_limits<int>::max();

  // Before a message is handed on.
  void Heard() {
    ++heard_;
    given_up_ = false;
    awaiting_.reset();
    patience_.cancel();
  }

  template <typename Handler, typename... Args>
  void Raise(const Handler& handler, const Args&... args) {
    if (handler && !dropped_) Guard("WebSocket handler", [&] { handler(args...); });
  }

  void Fail(const std::string& error) {
    if (!over_ && !closing_) Raise(on_error_, error);
    End(kClosedAbnormally, "");
  }

  void End(uint16_t code, const std::string& reason) {
    if (over_.exchange(true)) return;
    open_ = false;
    Written(kAll);
    CloseSocket();
    io_.stop();
    Raise(on_close_, code, reason);
    connecting_.reset();
    awaiting_.reset();
  }

  boost::asio::io_context io_;
  std::optional<BusyScope> connecting_{std::in_place};
  // See Await.
  std::optional<BusyScope> awaiting_;
  boost::asio::steady_timer patience_{io_};
  uint64_t heard_ = 0;
  bool given_up_ = false;
  std::deque<std::string> outbox_;
  std::atomic<bool> open_ = false;
  bool closing_ = false;
  const decltype(on_open) on_open_;
  const decltype(on_message) on_message_;

 private:
  const decltype(on_error) on_error_;
  const decltype(on_close) on_close_;
  std::atomic<bool> over_ = false, dropped_ = false;
  // Handed to Send and not yet written; see WebSocket::Unwritten.
  std::atomic<int> unwritten_ = 0;
  std::thread thread_;
};

namespace web_socket {

namespace asio = boost::asio;
namespace beast = boost::beast;
using beast::error_code;

constexpr std::chrono::seconds kHandshakeTimeout(10);

// Bare sockets, since the library's own stream wrappers multiply the code each operation instantiates.
using PlainStream = asio::ip::tcp::socket;
using SecureStream = asio::ssl::stream<PlainStream>;

// The library's templates take long to build, so the members are defined in one file for each step, for both kinds of
// stream: web_socket.cpp makes and destroys the connection, web_socket_connect.cpp reaches the server,
// web_socket_upgrade.cpp opens the WebSocket, and web_socket_read.cpp and web_socket_write.cpp carry its messages.
template <typename Stream>
class ConnectionOver final : public WebSocket::Connection {
 public:
  ConnectionOver(const WebSocket& socket, std::optional<Url> url);
  ~ConnectionOver() override;

 private:
  static constexpr bool kSecure = std::is_same_v<Stream, SecureStream>;

  // A completion handler that goes on with `step` unless the operation failed.
  template <typename... Results>
  auto Then(void (ConnectionOver::*step)(Results...)) {
    return [this, step](error_code error, auto... results) {
      if (error) return Fail(Failure(error));
      if constexpr (sizeof...(Results) == 0) {
        (this->*step)();
      } else {
        (this->*step)(results...);
      }
    };
  }
  std::string Failure(const error_code& error) const;

  PlainStream& Tcp() { return beast::get_lowest_layer(*socket_); }

  void Open() override;
  void OnResolved(asio::ip::tcp::resolver::results_type endpoints);
  void OnDeadline(error_code error);
  void OnConnected();
  void Upgrade();
  void OnUpgraded();
  void ReadNext();
  void WriteNext() override;
  void OnWritten();
  void EndAsAgreed();
  void CloseSocket() override;

  std::optional<Url> url_;
  TlsPeer peer_;
  asio::ip::tcp::resolver resolver_{io_};
  // Bounds connecting and the TLS handshake; the upgrade has the WebSocket stream's own timeout.
  asio::steady_timer deadline_{io_};
  bool before_upgrade_ = true, timed_out_ = false;
  std::optional<asio::ssl::context> tls_;
  std::optional<beast::websocket::stream<Stream, /*deflateSupported=*/false>> socket_;
  beast::flat_buffer inbox_;
};

// Built in web_socket.cpp.
std::shared_ptr<WebSocket::Connection> PlainConnection(const WebSocket& socket, std::optional<Url> url);
std::shared_ptr<WebSocket::Connection> SecureConnection(const WebSocket& socket, std::optional<Url> url);

}  // namespace web_socket
}  // namespace platform
