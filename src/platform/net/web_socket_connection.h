#pragma once

// The connection behind WebSocket, for the two files that build one: each kind of stream is compiled on its own, since
// the library's templates take long to build.

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <optional>
#include <thread>
#include <utility>

#include "platform/base/clock.h"
#include "platform/base/log.h"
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
  virtual ~Connection() = default;

  bool IsOpen() const { return open_; }
  bool IsOver() const { return over_; }

  void Start() {
    thread_ = std::thread([self = shared_from_this()] {
      self->Open();
      self->io_.run();
    });
  }

  void Send(std::string message) {
    boost::asio::post(io_, [this, message = std::move(message)] {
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

  void Drop() {
    dropped_ = true;
    io_.stop();
    // A handler may destroy its own socket; the thread then keeps this object alive until it returns.
    thread_.get_id() == std::this_thread::get_id() ? thread_.detach() : thread_.join();
  }

 protected:
  virtual void Open() = 0;
  // The first message of the outbox, or else the closing frame if one is due.
  virtual void WriteNext() = 0;
  virtual void CloseSocket() = 0;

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
    CloseSocket();
    io_.stop();
    Raise(on_close_, code, reason);
    connecting_.reset();
  }

  boost::asio::io_context io_;
  std::optional<BusyScope> connecting_{std::in_place};
  std::deque<std::string> outbox_;
  std::atomic<bool> open_ = false;
  bool closing_ = false;
  const decltype(on_open) on_open_;
  const decltype(on_message) on_message_;

 private:
  const decltype(on_error) on_error_;
  const decltype(on_close) on_close_;
  std::atomic<bool> over_ = false, dropped_ = false;
  std::thread thread_;
};

namespace web_socket {

namespace asio = boost::asio;
namespace beast = boost::beast;
using beast::error_code;

constexpr std::chrono::seconds kHandshakeTimeout(10);

using SecureStream = beast::ssl_stream<beast::tcp_stream>;

template <typename Stream>
class ConnectionOver final : public WebSocket::Connection {
 public:
  ConnectionOver(const WebSocket& socket, std::optional<Url> url) : Connection(socket), url_(std::move(url)) {
    if constexpr (kSecure) {
      peer_ = {url_->host, socket.certificate_check};
      InstallCertificateCheck(tls_.emplace(asio::ssl::context::tls_client).native_handle(), peer_);
      socket_.emplace(io_, *tls_);
    } else {
      socket_.emplace(io_);
    }
  }

 private:
  static constexpr bool kSecure = std::is_same_v<Stream, SecureStream>;

  // A completion handler that goes on with `step` unless the operation failed.
  template <typename... Results>
  auto Then(void (ConnectionOver::*step)(Results...)) {
    return [this, step](error_code error, auto... results) {
      if (error) return Fail(peer_.refused ? "The server's certificate was refused" : error.message());
      if constexpr (sizeof...(Results) == 0) {
        (this->*step)();
      } else {
        (this->*step)(results...);
      }
    };
  }

  beast::tcp_stream& Tcp() { return beast::get_lowest_layer(*socket_); }

  void Open() override {
    if (!url_ || url_->scheme != (kSecure ? "wss" : "ws")) return Fail("That is no WebSocket address");
    resolver_.async_resolve(url_->host, std::to_string(url_->port), Then(&ConnectionOver::OnResolved));
  }

  void OnResolved(asio::ip::tcp::resolver::results_type endpoints) {
    Tcp().expires_after(kHandshakeTimeout);
    Tcp().async_connect(endpoints, Then(&ConnectionOver::OnConnected));
  }

  void OnConnected() {
    if constexpr (kSecure) {
      SSL_set_tlsext_host_name(socket_->next_layer().native_handle(), url_->host.c_str());
      socket_->next_layer().async_handshake(asio::ssl::stream_base::client, Then(&ConnectionOver::Upgrade));
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    Tcp().expires_never();
    socket_->set_option(
        beast::websocket::stream_base::timeout{kHandshakeTimeout, beast::websocket::stream_base::none(), false});
    const std::string host = url_->host.find(':') == std::string::npos ? url_->host : "[" + url_->host + "]";
    socket_->async_handshake(host + ":" + std::to_string(url_->port),
                             (url_->path.empty() ? "/" : url_->path) + url_->query, Then(&ConnectionOver::OnUpgraded));
  }

  void OnUpgraded() {
    open_ = true;
    Raise(on_open_);
    connecting_.reset();
    WriteNext();
    ReadNext();
  }

  void ReadNext() {
    socket_->async_read(inbox_, [this](error_code error, size_t size) {
      if (error == beast::websocket::error::closed || (error && closing_)) return EndAsAgreed();
      if (error) return Fail(error.message());
      Raise(on_message_, beast::buffers_to_string(inbox_.data()));
      inbox_.consume(size);
      ReadNext();
    });
  }

  void WriteNext() override {
    if (!outbox_.empty()) {
      socket_->async_write(asio::buffer(outbox_.front()), Then(&ConnectionOver::OnWritten));
    } else if (closing_) {
      socket_->async_close(beast::websocket::close_reason(), [this](error_code) { EndAsAgreed(); });
    }
  }

  void OnWritten() {
    outbox_.pop_front();
    WriteNext();
  }

  void EndAsAgreed() {
    const beast::websocket::close_reason& reason = socket_->reason();
    End(reason.code != 0 ? reason.code : WebSocket::kClosedWithoutStatus, reason.reason.c_str());
  }

  void CloseSocket() override { Tcp().close(); }

  std::optional<Url> url_;
  TlsPeer peer_;
  asio::ip::tcp::resolver resolver_{io_};
  std::optional<asio::ssl::context> tls_;
  std::optional<beast::websocket::stream<Stream, /*deflateSupported=*/false>> socket_;
  beast::flat_buffer inbox_;
};

// Built in web_socket.cpp and web_socket_secure.cpp.
std::shared_ptr<WebSocket::Connection> PlainConnection(const WebSocket& socket, std::optional<Url> url);
std::shared_ptr<WebSocket::Connection> SecureConnection(const WebSocket& socket, std::optional<Url> url);

}  // namespace web_socket
}  // namespace platform
