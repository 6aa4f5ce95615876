#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chat/channel_frame.h"
#include "platform/base/json.h"

namespace platform {
class WebSocket;
}

// The client of the chat server's channel protocol, over one WebSocket. Everything here runs on the main thread: the
// WebSocket's handlers only hand what they report to `post`, which the owner runs on the main thread, and `Update`
// plays the timers out on platform::Clock, so that virtual time plays them too.
namespace ChatChannels {

inline constexpr int64_t kReplyTimeoutMicroseconds = 10'000'000;
inline constexpr int64_t kRejoinMicroseconds = 1'000'000;
inline constexpr int64_t kHeartbeatMicroseconds = 30'000'000;

class Socket;

// One request: a join or a push. One handler for each status of its reply: "ok", "error" or "timeout".
class Push {
 public:
  using Handler = std::function<void(const platform::Json& response)>;
  // A handler registered after its reply arrived runs at once.
  Push& Receive(const std::string& status, Handler handler);

 private:
  friend class Channel;
  friend class Socket;

  void Start(int64_t now);
  // Runs the handler of the status, unless the request already has its answer.
  void Answer(const std::string& status, const platform::Json& response);

  std::string event_;
  platform::Json payload_;
  std::string ref_;
  int64_t deadline_ = 0;
  bool answered_ = false, sent_ = false;
  std::map<std::string, Handler> handlers_;
  std::optional<std::pair<std::string, platform::Json>> received_;
};

class Channel : public std::enable_shared_from_this<Channel> {
 public:
  enum class State { Closed, Errored, Joining, Joined, Leaving };
  using Handler = std::function<void(const platform::Json& payload)>;

  Channel(Socket& socket, std::string topic) : socket_(&socket), topic_(std::move(topic)) {}

  const std::string& topic() const { return topic_; }
  State state() const { return state_; }
  // The join frame is sent once the socket is open; the reply's time-out runs from now.
  std::shared_ptr<Push> Join();
  // Sends the leave frame while joining or joined, and closes the channel here.
  void Leave();
  bool CanPush() const;
  // Kept until the channel is joined while the socket is not open. Throws for a channel that was never joined.
  std::shared_ptr<Push> Send(const std::string& event, platform::Json payload);
  // One handler for each event; binding again replaces it.
  void On(const std::string& event, Handler handler) { bindings_[event] = std::move(handler); }
  void Off(const std::string& event) { bindings_.erase(event); }

 private:
  friend class Socket;

  void SendJoin(int64_t now);
  void Fail(int64_t now);
  void Deliver(const ChannelFrame& frame);
  void Tick(int64_t now);
  void SocketOpened(int64_t now);
  // A frame of this channel has gone out and its reply has not come.
  bool AwaitsReply() const;

  Socket* socket_;
  std::string topic_;
  State state_ = State::Closed;
  std::shared_ptr<Push> join_;
  bool joined_once_ = false;
  // The timed rejoin; a rejoin that fails again waits for the next opening of the socket.
  std::optional<int64_t> rejoin_at_;
  bool rejoin_spent_ = false;
  std::vector<std::shared_ptr<Push>> pending_;  // Sent, waiting for replies.
  std::vector<std::shared_ptr<Push>> buffer_;   // Not yet sent.
  std::map<std::string, Handler> bindings_;
};

class Socket {
 public:
  enum class State { Closed, Closing, Connecting, Open };
  using Post = std::function<void(std::function<void()>)>;
  using Factory = std::function<std::unique_ptr<platform::WebSocket>(const std::string& url)>;

  Socket(Factory factory, Post post);
  ~Socket();
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  // The parameters go into the query as key=value, joined with "&", unescaped.
  void Open(const std::string& endpoint, const std::vector<std::pair<std::string, std::string>>& parameters);
  void Close();
  State state() const { return state_; }
  // A second channel on a topic replaces the first, which is left.
  std::shared_ptr<Channel> MakeChannel(const std::string& topic);
  // The timers: replies' time-outs, rejoins and heartbeats. While a reply is awaited, virtual time waits for the
  // server as it does for an HTTP transfer, so that a slow server is not taken for a silent one.
  void Update();

  // The process-wide counter of references: the first request of a run carries "1".
  static std::string NextRef();

  // A text that the WebSocket received, handed to the channel of its topic; what no channel takes is dropped.
  void Receive(const std::string& text);

 private:
  friend class Channel;

  void Write(const ChannelFrame& frame);
  void OnOpen();
  void OnClose();
  void Forget(const Channel* channel);

  Factory factory_;
  Post post_;
  std::unique_ptr<platform::WebSocket> web_socket_;
  State state_ = State::Closed;
  std::vector<std::shared_ptr<Channel>> channels_;
  std::optional<int64_t> next_heartbeat_;
  // What the WebSocket's handlers reach on the main thread: nothing once the socket is gone, and nothing of an
  // earlier WebSocket once a newer one was opened.
  std::shared_ptr<Socket*> self_ = std::make_shared<Socket*>(this);
  uint64_t generation_ = 0;
  uint64_t heard_ = 0;  // Messages of the current WebSocket handed to the main thread.
  static inline std::atomic<uint64_t> s_ref{0};
};

}  // namespace ChatChannels
