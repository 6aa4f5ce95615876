/*
 * Takes TLS connections, checks the token of each WebSocket upgrade, and carries texts between the
 * sockets and the chat hub. Sessions, their outboxes and the session table belong to the one
 * thread that runs the io_context. That thread reaches the hub through the main loop's Call, and
 * the hub's sends come back to it through asio::post. A session passes from handshake to request
 * to upgrade, then runs a chain of reads and a chain of writes, whose handlers keep it alive. The
 * constructor binds the port, but connections are accepted only after Start.
 */
#include "server/chat/chat_listener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <future>
#include <map>
#include <stdexcept>
#include <thread>

#include "platform/base/text.h"
#include "server/chat/chat_hub.h"
#include "server/framework/identity.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using beast::error_code;

constexpr std::string_view kPath = "/websocket";
// A frame of the chat is a short text with its names: far larger ones are refused by closing the connection.
constexpr size_t kMaxFrameBytes = 64 * 1024;
// Frames waiting for a client that does not read: beyond these it is dropped rather than held in memory.
constexpr size_t kMaxOutbox = 2048;

// The value of a parameter in the query of a target, as it stands: the game does not escape it.
std::string QueryValue(std::string_view target, std::string_view name) {
  // For the target "/websocket?a=1&token=x=y" and the name "token", the pair "token=x=y" is cut at
  // its first '=' and gives "x=y". The first match wins, and a missing name gives the same empty
  // string as an empty value.
  const size_t question = target.find('?');
  if (question == std::string_view::npos) return {};
  for (const std::string& pair : platform::Split(std::string(target.substr(question + 1)), '&', false)) {
    const size_t equals = pair.find('=');
    if (equals != std::string::npos && std::string_view(pair).substr(0, equals) == name) return pair.substr(equals + 1);
  }
  return {};
}

}  // namespace

// Shared by the listener, its detached thread and the pending handlers, so it can outlive the
// ChatListener. The loop and the database are held by reference and must live at least as long.
struct ChatListener::State : std::enable_shared_from_this<State> {
  class Session;

  State(MainLoop& loop, Database& db) : loop(loop), db(db) {}

  MainLoop& loop;
  Database& db;
  asio::io_context io;
  asio::ssl::context tls{asio::ssl::context::tls_server};
  // Built from io, so it has to be declared after it.
  tcp::acceptor acceptor{io};
  int port = 0;
  // Counts up and is not reused, so a late text for an ended connection cannot reach a newer one.
  // It starts at 1, which leaves 0 for a session that has not been opened.
  int64_t next_connection = 1;
  uint64_t frames = 0;                                 // Handed on to the hub; on the listener's thread.
  std::map<int64_t, std::weak_ptr<Session>> sessions;  // On the listener's thread.

  void Accept();
};

// Owned by its pending handlers alone, since the table holds weak pointers. When the handshake or
// the upgrade fails, no further operation is started, the last reference goes and the socket
// closes with it.
class ChatListener::State::Session : public std::enable_shared_from_this<Session> {
 public:
  Session(State& state, tcp::socket socket) : state_(state), socket_(std::move(socket), state.tls) {}

  void Start() {
    socket_.next_layer().async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](error_code error) {
      if (!error) self->ReadUpgrade();
    });
  }

  // A WebSocket stream allows one write at a time. The text being written stays at the front of
  // the outbox, so a size of 1 after the push means that no write is running and one must be
  // started; otherwise the running chain picks the text up.
  void Write(std::string text) {
    if (ended_) return;
    if (outbox_.size() >= kMaxOutbox) return Drop();
    outbox_.push_back(std::move(text));
    if (outbox_.size() == 1) WriteNext();
  }

  // Closes the TCP socket with no closing handshake. On an open session the pending read then
  // fails, and its handler calls End, which does the cleaning up.
  void Drop() {
    error_code ignored;
    beast::get_lowest_layer(socket_).close(ignored);
  }

 private:
  // The HTTP request is read here rather than by the WebSocket stream, so that path and token can
  // be checked before the upgrade is accepted.
  void ReadUpgrade() {
    http::async_read(socket_.next_layer(), inbox_, request_, [self = shared_from_this()](error_code error, size_t) {
      if (!error) self->Upgrade();
    });
  }

  void Upgrade() {
    const std::string target(request_.target());
    const std::string token = QueryValue(target, "token");
    // The token is looked up only for an upgrade whose target up to '?' is exactly kPath. Call has
    // to finish before this goes on, as the lambda refers to locals and its result decides the
    // outcome; 0 means refused.
    const int user_id = websocket::is_upgrade(request_) && std::string_view(target).substr(0, target.find('?')) == kPath
                            ? state_.loop.Call([&] { return Chat::UserOfToken(state_.db, token); })
                            : 0;
    if (user_id == 0) return Refuse();
    // Sets Beast's usual limits for a server, so a peer that has silently gone makes the read fail
    // instead of keeping the session forever.
    socket_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    socket_.read_message_max(kMaxFrameBytes);
    socket_.async_accept(request_, [self = shared_from_this(), user_id](error_code error) {
      if (!error) self->Opened(user_id);
    });
  }

  void Refuse() {
    // The write refers to the response until it completes, so the handler shares ownership of it.
    auto response = std::make_shared<http::response<http::string_body>>(http::status::forbidden, request_.version());
    response->set(http::field::content_type, "text/plain");
    response->body() = "Forbidden\n";
    response->prepare_payload();
    http::async_write(socket_.next_layer(), *response,
                      [self = shared_from_this(), response](error_code, size_t) { self->Drop(); });
  }

  void Opened(int user_id) {
    id_ = state_.next_connection++;
    state_.sessions[id_] = weak_from_this();
    // Whatever the hub sends during this call is posted to this same thread, so it runs after this
    // handler, when the table already knows the id.
    state_.loop.Call([&] { Chat::Hub::Get().Opened(id_, user_id); });
    inbox_.clear();
    ReadNext();
  }

  void ReadNext() {
    socket_.async_read(inbox_, [self = shared_from_this()](error_code error, size_t size) {
      if (error) return self->End();
      // The text is copied out before its bytes are consumed. The next read starts only after the
      // hub has taken this text, which keeps frames in order, and the count rises after the
      // hand-over because Settle relies on it.
      const std::string text = beast::buffers_to_string(self->inbox_.data());
      self->inbox_.consume(size);
      self->state_.loop.Call([&] { Chat::Hub::Get().Receive(self->state_.db, self->id_, text); });
      ++self->state_.frames;
      self->ReadNext();
    });
  }

  void WriteNext() {
    socket_.text(true);
    // The buffer refers to the front text itself, so the text is popped after the write and not
    // before.
    socket_.async_write(asio::buffer(outbox_.front()), [self = shared_from_this()](error_code error, size_t) {
      if (error) return self->End();
      self->outbox_.pop_front();
      if (!self->outbox_.empty()) self->WriteNext();
    });
  }

  void End() {
    // A failing read and a failing write can both arrive here; the flag lets the hub hear of the
    // close once.
    if (std::exchange(ended_, true)) return;
    outbox_.clear();
    state_.sessions.erase(id_);
    state_.loop.Call([&] { Chat::Hub::Get().Closed(id_); });
    Drop();
  }

  State& state_;
  websocket::stream<asio::ssl::stream<tcp::socket>> socket_;
  beast::flat_buffer inbox_;
  http::request<http::string_body> request_;
  std::deque<std::string> outbox_;
  int64_t id_ = 0;
  bool ended_ = false;
};

void ChatListener::State::Accept() {
  acceptor.async_accept([self = shared_from_this()](error_code error, tcp::socket socket) {
    if (!error) std::make_shared<Session>(*self, std::move(socket))->Start();
    // Accepts the next connection whether or not this one succeeded.
    self->Accept();
  });
}

ChatListener::ChatListener(const Identity& identity, int port, MainLoop& loop, Database& db)
    : state_(std::make_shared<State>(loop, db)) {
  state_->tls.use_certificate_chain_file(identity.tls_certificate_file.string());
  state_->tls.use_private_key_file(identity.tls_key_file.string(), asio::ssl::context::pem);
  const tcp::endpoint endpoint(asio::ip::make_address(kHost), static_cast<unsigned short>(port));
  error_code error;
  // Each step runs only if the one before succeeded, so one check covers them all. The address
  // option must be set before bind to have an effect.
  state_->acceptor.open(endpoint.protocol(), error);
  if (!error) state_->acceptor.set_option(asio::socket_base::reuse_address(true), error);
  if (!error) state_->acceptor.bind(endpoint, error);
  if (!error) state_->acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error) throw std::runtime_error("cannot listen for the chat on port " + std::to_string(port));
  // With port 0 the system picks the number, so it is read back from the socket.
  state_->port = state_->acceptor.local_endpoint().port();

  // The hub is called on the loop, and hands its work to the listener's thread.
  const std::weak_ptr<State> weak = state_;
  Chat::Hub::Get().Attach(
      [weak](int64_t connection, std::string text) {
        if (const auto state = weak.lock()) {
          asio::post(state->io, [state, connection, text = std::move(text)]() mutable {
            // The connection may have ended between the hub's call and this task; its text is then
            // dropped.
            const auto found = state->sessions.find(connection);
            if (found == state->sessions.end()) return;
            if (const auto session = found->second.lock()) session->Write(std::move(text));
          });
        }
      },
      [weak](int64_t connection) {
        if (const auto state = weak.lock()) {
          asio::post(state->io, [state, connection] {
            const auto found = state->sessions.find(connection);
            if (found == state->sessions.end()) return;
            if (const auto session = found->second.lock()) session->Drop();
          });
        }
      });
}

// Takes the listener's callbacks out of the hub. The thread holds its own share of the state and
// goes on running.
ChatListener::~ChatListener() { Chat::Hub::Get().Attach(nullptr, nullptr); }

int ChatListener::port() const { return state_->port; }

void ChatListener::Start() {
  // The first accept is queued before the thread exists, so the acceptor is not used from two
  // threads at once.
  state_->Accept();
  std::thread([state = state_] {
    const auto work = asio::make_work_guard(state->io);
    state->io.run();
  }).detach();
}

// Each round lets the listener's thread take in what its sockets hold, a frame taking a few; after two rounds that
// hand on nothing more, nothing is left on its way.
void ChatListener::Settle() {
  constexpr int kLeastRounds = 3;
  constexpr int kMostRounds = 20;
  uint64_t handed = 0;
  for (int round = 0, quiet = 0; round < kMostRounds && (round < kLeastRounds || quiet < 2); ++round) {
    // Shared with the posted task, which may still run after this function has given up waiting.
    const auto done = std::make_shared<std::promise<uint64_t>>();
    std::future<uint64_t> frames = done->get_future();
    asio::post(state_->io, [state = state_, done] { done->set_value(state->frames); });
    // A listener that is held up elsewhere is not waited for.
    if (frames.wait_for(std::chrono::seconds(1)) != std::future_status::ready) return;
    const uint64_t now = frames.get();
    // Counts of 5, 7, 7, 7 give quiet 0, 0, 1, 2 and end after four rounds; an idle listener ends
    // after three. Round 0 has no earlier count to compare with, so it is never quiet.
    quiet = round > 0 && now == handed ? quiet + 1 : 0;
    handed = now;
  }
}

}  // namespace server
