/*
 * Runs several topics, each a Channel, over one WebSocket. The WebSocket's callbacks are posted as
 * actions that end in OnOpen, Receive or OnClose, which pass the event to the channels, while
 * Update drives time-outs, rejoins and heartbeats. A Push is matched to its reply by its ref and
 * waits in pending_ once sent, or in buffer_ until the channel is joined. Join has to come before
 * Send. Handlers may add or remove channels and pushes, so the loops that can reach them walk over
 * copies.
 */
#include "chat/channel_socket.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/base/clock.h"
#include "platform/net/web_socket.h"

namespace ChatChannels {
namespace {

using platform::Json;

int64_t Now() { return platform::Clock::MonotonicMicroseconds(); }

const Json& ResponseOf(const Json& payload) {
  // Lives as long as the program, so a reference to it can be returned when there is no response.
  static const Json kNone;
  const Json* response = payload.IsObject() ? payload.Find("response") : nullptr;
  return response ? *response : kNone;
}

}  // namespace

Push& Push::Receive(const std::string& status, Handler handler) {
  // A handler that is added after the answer has come runs at once with the kept response;
  // otherwise it replaces an earlier one for the same status.
  if (received_ && received_->first == status) {
    if (handler) handler(received_->second);
  } else {
    handlers_[status] = std::move(handler);
  }
  return *this;
}

// Also run for each rejoin: the handlers stay, and clearing the answer lets them be called again.
void Push::Start(int64_t now) {
  deadline_ = now + kReplyTimeoutMicroseconds;
  answered_ = false;
  received_.reset();
}

void Push::Answer(const std::string& status, const Json& response) {
  // Only the first answer after a Start counts, so a reply that comes after the time-out calls
  // nobody.
  if (std::exchange(answered_, true)) return;
  received_.emplace(status, response);
  const auto found = handlers_.find(status);
  if (found != handlers_.end() && found->second) {
    const Handler handler = found->second;  // A handler may replace itself.
    handler(response);
  }
}

std::shared_ptr<Push> Channel::Join() {
  // The join push is made once and sent again with the same ref on every rejoin, so its handlers
  // last and Deliver can tell the join's replies by that ref.
  if (!join_) {
    join_ = std::make_shared<Push>();
    join_->event_ = ChannelEvents::kJoin;
    join_->payload_ = Json::Object();
    join_->ref_ = Socket::NextRef();
  }
  SendJoin(Now());
  return join_;
}

void Channel::SendJoin(int64_t now) {
  state_ = State::Joining;
  join_->Start(now);
  // If the socket is not open, the join stays unsent in state Joining, and SocketOpened sends it
  // later.
  join_->sent_ = false;
  if (socket_ && socket_->state() == Socket::State::Open) {
    join_->sent_ = true;
    socket_->Write({topic_, ChannelEvents::kJoin, join_->ref_, join_->payload_});
  }
}

void Channel::Leave() {
  if (socket_ && (state_ == State::Joining || state_ == State::Joined) && socket_->state() == Socket::State::Open) {
    socket_->Write({topic_, ChannelEvents::kLeave, Socket::NextRef(), Json::Object()});
  }
  state_ = State::Closed;
  rejoin_at_.reset();
  // Pushes still waiting are dropped here without calling their handlers.
  pending_.clear();
  buffer_.clear();
  if (socket_) socket_->Forget(this);
  socket_ = nullptr;
}

bool Channel::CanPush() const { return socket_ && socket_->state() == Socket::State::Open && state_ == State::Joined; }

std::shared_ptr<Push> Channel::Send(const std::string& event, Json payload) {
  // Join only has to have been called, not answered: until the ok arrives, pushes go into the
  // buffer.
  if (!join_) throw std::logic_error("push on " + topic_ + " before it was joined");
  auto push = std::make_shared<Push>();
  push->event_ = event;
  push->payload_ = std::move(payload);
  push->ref_ = Socket::NextRef();
  // The time-out runs from here for a buffered push too, and sending it later does not extend it.
  push->Start(Now());
  if (CanPush()) {
    push->sent_ = true;
    socket_->Write({topic_, event, push->ref_, push->payload_});
    pending_.push_back(push);
  } else {
    buffer_.push_back(push);
  }
  return push;
}

void Channel::Fail(int64_t now) {
  if (state_ == State::Closed || state_ == State::Leaving) return;
  state_ = State::Errored;
  // A rejoin that is already due keeps its time. After the one timed attempt no other is planned
  // until a join succeeds, though a socket that opens anew still makes an errored channel join.
  if (!rejoin_spent_ && !rejoin_at_) rejoin_at_ = now + kRejoinMicroseconds;
}

void Channel::SocketOpened(int64_t now) {
  if (state_ == State::Errored) {
    SendJoin(now);
  } else if (state_ == State::Joining && join_ && !join_->sent_) {
    // This join was asked for while the socket was not open; its deadline is not started afresh.
    join_->sent_ = true;
    socket_->Write({topic_, ChannelEvents::kJoin, join_->ref_, join_->payload_});
  }
}

bool Channel::AwaitsReply() const {
  // Errored counts as well, because Deliver still accepts the join's reply in that state.
  const bool join_awaited =
      join_ && join_->sent_ && !join_->answered_ && (state_ == State::Joining || state_ == State::Errored);
  return join_awaited || !pending_.empty();
}

void Channel::Deliver(const ChannelFrame& frame) {
  // A handler may call Leave, which drops the socket's reference to this channel; this one keeps
  // it alive until the return.
  const std::shared_ptr<Channel> keep = shared_from_this();
  const int64_t now = Now();
  if (frame.event == ChannelEvents::kReply) {
    const Json* status = frame.payload.IsObject() ? frame.payload.Find("status") : nullptr;
    // A reply without a readable status is treated as a failure.
    const std::string state = status && status->IsString() ? status->AsString() : "error";
    if (join_ && frame.ref == join_->ref_) {
      // A join that has timed out can still be answered. An ok then opens the channel, but the
      // push has already had its one answer, so its handlers stay silent.
      if (state_ != State::Joining && state_ != State::Errored) return;
      if (state == "ok") {
        state_ = State::Joined;
        joined_once_ = true;
        rejoin_spent_ = false;
        rejoin_at_.reset();
        // What waited for the join goes out now.
        for (const std::shared_ptr<Push>& push : std::exchange(buffer_, {})) {
          push->sent_ = true;
          socket_->Write({topic_, push->event_, push->ref_, push->payload_});
          pending_.push_back(push);
        }
      } else {
        Fail(now);
      }
      // Answered last, so that a handler for ok finds the channel joined and what it sends follows
      // the buffered pushes.
      join_->Answer(state, ResponseOf(frame.payload));
      return;
    }
    const auto found = std::ranges::find_if(pending_, [&](const auto& push) { return frame.ref == push->ref_; });
    if (found == pending_.end()) return;
    const std::shared_ptr<Push> push = *found;
    // Removed before its handler runs, since the handler may change pending_ and make the iterator
    // invalid.
    pending_.erase(found);
    push->Answer(state, ResponseOf(frame.payload));
    return;
  }
  // What the server pushes has no ref; an event with one is accepted only if it names this
  // channel's join.
  if (frame.ref && (!join_ || *frame.ref != join_->ref_)) return;
  if (frame.event == ChannelEvents::kClose) {
    state_ = State::Closed;
    rejoin_at_.reset();
    return;
  }
  if (frame.event == ChannelEvents::kError) return Fail(now);
  const auto bound = bindings_.find(frame.event);
  if (bound != bindings_.end() && bound->second) {
    const Handler handler = bound->second;
    handler(frame.payload);
  }
}

void Channel::Tick(int64_t now) {
  const std::shared_ptr<Channel> keep = shared_from_this();
  // Also while the socket that failed it is closed: the time-out runs from the join, not from the sending.
  if (join_ && (state_ == State::Joining || state_ == State::Errored) && !join_->answered_ && now >= join_->deadline_) {
    // Fails first, so that a time-out handler already sees the errored state.
    Fail(now);
    join_->Answer("timeout", Json());
  }
  for (const std::shared_ptr<Push>& push : std::vector(pending_)) {
    if (now < push->deadline_) continue;
    std::erase(pending_, push);
    push->Answer("timeout", Json());
  }
  for (const std::shared_ptr<Push>& push : std::vector(buffer_)) {
    if (now < push->deadline_) continue;
    std::erase(buffer_, push);
    push->Answer("timeout", Json());
  }
  if (rejoin_at_ && now >= *rejoin_at_ && socket_) {
    if (socket_->state() == Socket::State::Open) {
      rejoin_at_.reset();
      // Marked as spent before sending, so that a failure of this join plans no further one. While
      // the socket is not open, the attempt is put off and not used up.
      rejoin_spent_ = true;
      if (state_ == State::Errored) SendJoin(now);
    } else {
      rejoin_at_ = now + kRejoinMicroseconds;
    }
  }
}

Socket::Socket(Factory factory, Post post) : factory_(std::move(factory)), post_(std::move(post)) {}

Socket::~Socket() {
  *self_ = nullptr;
  // Others may still hold these channels, so their pointers to this socket are cleared.
  for (const std::shared_ptr<Channel>& channel : channels_) channel->socket_ = nullptr;
  web_socket_.reset();
}

std::string Socket::NextRef() { return std::to_string(++s_ref); }

void Socket::Open(const std::string& endpoint, const std::vector<std::pair<std::string, std::string>>& parameters) {
  if (state_ != State::Closed) return;
  std::string url = endpoint;
  for (size_t i = 0; i < parameters.size(); ++i) {
    url += (i == 0 ? "?" : "&") + parameters[i].first + "=" + parameters[i].second;
  }
  web_socket_ = factory_(url);
  if (!web_socket_) return;
  // Each connection has its own number, so an action posted by an earlier one is dropped when it
  // finally runs. The weak pointer does the same for a Socket that is gone.
  const uint64_t generation = ++generation_;
  const std::weak_ptr<Socket*> self = self_;
  const Post post = post_;
  // On the WebSocket's thread: only hand over.
  const auto on_main = [self, generation, post](std::function<void(Socket&)> action) {
    post([self, generation, action = std::move(action)] {
      const auto socket = self.lock();
      if (socket && *socket && (*socket)->generation_ == generation) action(**socket);
    });
  };
  web_socket_->on_open = [on_main] { on_main([](Socket& socket) { socket.OnOpen(); }); };
  web_socket_->on_message = [on_main](const std::string& text) {
    on_main([text](Socket& socket) {
      // Counts messages that Decode rejects too; Update passes this count to AwaitMessage.
      ++socket.heard_;
      socket.Receive(text);
    });
  };
  web_socket_->on_close = [on_main](uint16_t, const std::string&) {
    on_main([](Socket& socket) { socket.OnClose(); });
  };
  // Set before Connect, because OnOpen does nothing in any state but Connecting.
  state_ = State::Connecting;
  heard_ = 0;
  web_socket_->Connect();
}

void Socket::Close() {
  if (state_ == State::Closed || !web_socket_) return;
  // OnClose makes it Closed, and until then Open does nothing.
  state_ = State::Closing;
  web_socket_->Close();
}

std::shared_ptr<Channel> Socket::MakeChannel(const std::string& topic) {
  for (const std::shared_ptr<Channel>& channel : std::vector(channels_)) {
    // A topic has one channel at most: the old one leaves and takes itself off channels_, hence
    // the copy.
    if (channel->topic() == topic) channel->Leave();
  }
  auto channel = std::make_shared<Channel>(*this, topic);
  channels_.push_back(channel);
  return channel;
}

void Socket::Forget(const Channel* channel) {
  std::erase_if(channels_, [&](const auto& held) { return held.get() == channel; });
}

void Socket::Update() {
  const int64_t now = Now();
  for (const std::shared_ptr<Channel>& channel : std::vector(channels_)) channel->Tick(now);
  if (state_ == State::Open && next_heartbeat_ && now >= *next_heartbeat_) {
    Write({ChannelEvents::kHeartbeatTopic, ChannelEvents::kHeartbeat, std::nullopt, Json::Object()});
    next_heartbeat_ = now + kHeartbeatMicroseconds;
  }
  if (state_ == State::Open && web_socket_ &&
      std::ranges::any_of(channels_, [](const auto& channel) { return channel->AwaitsReply(); })) {
    web_socket_->AwaitMessage(heard_);
  }
}

void Socket::Write(const ChannelFrame& frame) {
  if (web_socket_) web_socket_->Send(frame.Encode());
}

void Socket::OnOpen() {
  // Close may have been called while connecting; the late opening is then ignored.
  if (state_ != State::Connecting) return;
  state_ = State::Open;
  const int64_t now = Now();
  // The first heartbeat goes out at once, ahead of any join, and Update sends the following ones.
  Write({ChannelEvents::kHeartbeatTopic, ChannelEvents::kHeartbeat, std::nullopt, Json::Object()});
  next_heartbeat_ = now + kHeartbeatMicroseconds;
  for (const std::shared_ptr<Channel>& channel : std::vector(channels_)) channel->SocketOpened(now);
}

void Socket::Receive(const std::string& text) {
  const std::optional<ChannelFrame> frame = ChannelFrame::Decode(text);
  if (!frame) return;
  for (const std::shared_ptr<Channel>& channel : std::vector(channels_)) {
    if (channel->topic() == frame->topic) {
      channel->Deliver(*frame);
      return;
    }
  }
}

void Socket::OnClose() {
  state_ = State::Closed;
  next_heartbeat_.reset();
  const int64_t now = Now();
  // This only marks the channels and sets their rejoin times; the socket stays Closed until Open
  // is called again.
  for (const std::shared_ptr<Channel>& channel : std::vector(channels_)) channel->Fail(now);
}

}  // namespace ChatChannels
