/*
 * Keeps the chat connected and turns the server's replies and pushes into changes of ChatData and
 * events for the window. Connect opens the socket and joins the control channel, whose reply fills
 * the room lists; GetLatestMsgs joins a room's channel and loads its messages, and SendText pushes
 * onto that channel. Successful replies and server pushes wait in the action queue until OnStep
 * drains it, so their handlers run in order of arrival. A failure is kept in m_nowError, which
 * makes further loads and sends fail until Connect or ResetError clears it.
 */
#include "chat/chat_manager.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "api/chat_websocket_helper.h"
#include "api/network_manager.h"
#include "chat/channel_socket.h"
#include "chat/chat_data.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/net/web_socket.h"

using ChatChannels::Channel;
using ChatChannels::Push;
using ChatChannels::Socket;
using platform::Json;
using Type = ChatError::Type;

std::unique_ptr<Socket> ChatManager::s_socket;

namespace {

constexpr int64_t kReconnectMicroseconds = int64_t{ChatManager::AUTO_RECONNECT_TIME} * 1000;
constexpr const char* kNewMessage = "new:message";
constexpr const char* kAddRoomState = "add:room_state";
constexpr const char* kUpdateRoomState = "update:room_state";

bool IsOpenOrOnItsWay(const Socket* socket) {
  return socket && (socket->state() == Socket::State::Connecting || socket->state() == Socket::State::Open);
}

// The room counts as joined only when it is the very room: a room id that contains another is another room.
bool IsJoined(const std::string& rid) { return !rid.empty() && ChatData::Instance()->m_JoinRoomId == rid; }

}  // namespace

ChatManager::ChatManager() = default;

// Code that has locked m_self elsewhere keeps the cell alive past this object, so the cell is
// nulled: its holder then finds null where a dangling pointer would be.
ChatManager::~ChatManager() { *m_self = nullptr; }

ChatData* ChatManager::chatData() const { return ChatData::Instance(); }

std::shared_ptr<UserData> ChatManager::userData() const { return GameStateManager::mUserData.mValue(); }

void ChatManager::queueMainThreadAction(std::function<void()> action) {
  // The local copy keeps the mutex alive while it is held, even if the member is reset meanwhile.
  // After OnDestroy the member is null and the action is dropped.
  const auto lock = m_mainThreadActionQueueLock;
  if (!action || !lock) return;
  const std::lock_guard guard(*lock);
  m_mainThreadActionQueue.push_back(std::move(action));
}

void ChatManager::drainMainThreadActions() {
  const auto lock = m_mainThreadActionQueueLock;
  if (!lock) return;
  // The mutex stays held while the actions run. It is recursive, so an action may queue another
  // from this thread without a deadlock, and the loop runs the new one in the same drain: a
  // failure met in a reply's handler reaches the window in the same frame.
  const std::lock_guard guard(*lock);
  while (!m_mainThreadActionQueue.empty()) {
    // Moved out and popped before the call, because the action may clear the queue through
    // Disconnect and would otherwise destroy itself while it runs.
    std::function<void()> action = std::move(m_mainThreadActionQueue.front());
    m_mainThreadActionQueue.pop_front();
    action();
  }
}

void ChatManager::OnStep() {
  if (m_autoReconnectTimer && platform::Clock::MonotonicMicroseconds() >= *m_autoReconnectTimer) {
    // Counted from the due time and not from now, so that late frames do not shift the rhythm: a
    // tick due at 30 s and seen at 30.02 s is followed by one at 60 s.
    m_autoReconnectTimer = *m_autoReconnectTimer + kReconnectMicroseconds;
    // The tick only hands its check to the main thread's queue, like the socket's replies.
    queueMainThreadAction([self = std::weak_ptr(m_self)] {
      if (const auto manager = self.lock(); manager && *manager) (*manager)->onReconnectTick();
    });
  }
  if (s_socket) s_socket->Update();
  drainMainThreadActions();
}

void ChatManager::OnPause(bool paused) { paused ? Disconnect() : Connect(); }

void ChatManager::OnDestroy() {
  if (const auto lock = m_mainThreadActionQueueLock) {
    const std::lock_guard guard(*lock);
    m_mainThreadActionQueue.clear();
  }
  // From here on queueMainThreadAction drops its argument, so nothing that closing the socket
  // raises can be queued for a destroyed object.
  m_mainThreadActionQueueLock.reset();
  *m_self = nullptr;
  stopReconnectTimer();
  if (s_socket) s_socket->Close();
  s_socket.reset();
}

// Does nothing but clear the last error while there is a socket in any state but Closed. A missing
// address, token or user is reported as a failed join before a socket is opened or the timer
// starts.
void ChatManager::Connect() {
  m_nowError = Type::INVALID;
  if (s_socket && s_socket->state() != Socket::State::Closed) return;
  const auto network = NetworkManager::mInstance();
  if (!network || network->mChatURL.empty()) return onCommonFailureCallback(Type::JOINCONTROL_INVALID_URL);
  if (GameStateManager::mWebsocketJwt.empty()) return onCommonFailureCallback(Type::JOINCONTROL_INVALID_JWT);
  const std::shared_ptr<UserData> user = userData();
  if (!user) return onCommonFailureCallback(Type::JOINCONTROL_INVALID_JWT);

  connectWebsocket();
  m_controlChannel.reset();
  m_roomChannel.reset();
  m_controlChannel = s_socket->MakeChannel(Utility::StringFormat(CONTROL_CHANNEL_TOPIC_FORMAT, user->user_id));
  const std::shared_ptr<Push> join = m_controlChannel->Join();
  onReplies(*join, Type::JOINCONTROL_OTHER, Type::JOINCONTROL_TIMEOUT,
            [this](const Json& response) { onJoinControlChannelCallback(response); });
  startReconnectTimer();
}

void ChatManager::connectWebsocket() {
  if (!s_socket) {
    s_socket =
        std::make_unique<Socket>([](const std::string& url) { return ChatWebsocketHelper::CreateWebsocket(url); },
                                 [self = std::weak_ptr(m_self)](std::function<void()> action) {
                                   if (const auto manager = self.lock(); manager && *manager)
                                     (*manager)->queueMainThreadAction(std::move(action));
                                 });
  }
  if (s_socket->state() == Socket::State::Closed) {
    s_socket->Open(NetworkManager::mInstance()->mChatURL + "/websocket",
                   {{"vsn", PROTOCOL_VSN}, {"token", GameStateManager::mWebsocketJwt}});
  }
}

void ChatManager::startReconnectTimer() {
  m_autoReconnectTimer = platform::Clock::MonotonicMicroseconds() + kReconnectMicroseconds;
}

// Disconnect comes before Connect because Connect returns early unless the socket is gone or
// Closed. Disconnect also stops the timer, and Connect starts it afresh once the join is sent.
void ChatManager::onReconnectTick() {
  if (IsOpenOrOnItsWay(s_socket.get())) return;
  Disconnect();
  Connect();
}

void ChatManager::Disconnect() {
  stopReconnectTimer();
  if (!s_socket || s_socket->state() == Socket::State::Closed) return;
  LeaveRooms();
  if (m_controlChannel) {
    m_controlChannel->Off(kAddRoomState);
    m_controlChannel->Off(kUpdateRoomState);
    m_controlChannel->Leave();
    m_controlChannel.reset();
  }
  if (const auto lock = m_mainThreadActionQueueLock) {
    const std::lock_guard guard(*lock);
    // Replies of the old connection still waiting here would otherwise act on the state of the
    // next one. Failure events that wait are dropped with them.
    m_mainThreadActionQueue.clear();
  }
  disconnectWebsocket();
}

void ChatManager::disconnectWebsocket() {
  if (s_socket && s_socket->state() != Socket::State::Closed) s_socket->Close();
  s_socket.reset();
}

// m_LastJoinRoomId is left as it is: after the next join of the control channel the window reads
// it to open the same room again.
void ChatManager::LeaveRooms() {
  if (m_roomChannel) {
    m_roomChannel->Off(kNewMessage);
    m_roomChannel->Leave();
    m_roomChannel.reset();
  }
  ChatData* data = chatData();
  if (data->m_JoinRoomData) {
    data->m_JoinRoomData->ClearLogUnread();
    data->m_JoinRoomData.reset();
    data->m_JoinRoomId.clear();
  }
}

void ChatManager::onReplies(Push& push, Type error, Type timeout, std::function<void(const Json&)> ok) {
  // The protocol client runs its handlers on the main thread already; the queue keeps the order of what they raise.
  push.Receive("ok", [self = std::weak_ptr(m_self), ok = std::move(ok)](const Json& response) {
    if (const auto manager = self.lock(); manager && *manager) {
      (*manager)->queueMainThreadAction([ok, response] { ok(response); });
    }
  });
  // Failures skip the queue here: m_nowError is set at once, so a request made before the event is
  // delivered already sees it. Only the event itself is queued.
  push.Receive("error", [this, error](const Json& response) { onCommonFailureCallback(error, &response); });
  push.Receive("timeout", [this, timeout](const Json&) { onCommonFailureCallback(timeout); });
}

void ChatManager::onJoinControlChannelCallback(const Json& response) {
  if (response.IsNull()) return onCommonFailureCallback(Type::JOINCONTROL_EMPTY_RESPONSE);
  const Json* states = response.IsObject() ? response.Find("room_states") : nullptr;
  if (!states || !states->IsArray()) return onCommonFailureCallback(Type::JOINCONTROL_INVALID_FORMAT);
  ChatData* data = chatData();
  data->m_FriendRoomData.clear();
  data->m_UnionRoomData.clear();
  for (const Json& state : states->items()) {
    // The first state that does not parse ends the work. With three states and a bad second one,
    // the first room stays in ChatData, the push handlers below are not set and
    // OnJoinControlCallback is not raised.
    try {
      data->AddRoom(std::make_shared<ChatRoomData>(state));
    } catch (const std::exception& error) {
      platform::LogWarning(std::string("chat: a room state does not parse: ") + error.what());
      return onCommonFailureCallback(Type::JOINCONTROL_INVALID_FORMAT);
    }
  }
  if (!m_controlChannel) return;
  // Set after the rooms are in place, because an update for a room that GetRoom does not find
  // counts as a failure.
  m_controlChannel->On(kAddRoomState, [this](const Json& payload) {
    queueMainThreadAction([this, payload] { onAsyncAddRoomState(payload); });
  });
  m_controlChannel->On(kUpdateRoomState, [this](const Json& payload) {
    queueMainThreadAction([this, payload] { onAsyncUpdateRoomState(payload); });
  });
  OnJoinControlCallback.Invoke();
}

// Works in two passes. For a room not joined yet it only sends the join and returns;
// onJoinRoomCallback then calls it again, IsJoined holds, and the messages are requested. An error
// that still stands refuses both.
void ChatManager::GetLatestMsgs(const std::string& rid, bool isAutoOpen) {
  if (m_nowError != Type::INVALID) return onCommonFailureCallback(Type::GETLATESTMSGS_ALREADY_ERROR);
  ChatData* data = chatData();
  if (!IsJoined(rid)) {
    LeaveRooms();
    data->m_LastJoinRoomId.clear();
    data->m_ForceJoinRoomId.clear();
    if (!s_socket) return onCommonFailureCallback(Type::GETLATESTMSGS_CANNOT_PUSH);
    const std::shared_ptr<Channel> channel =
        s_socket->MakeChannel(Utility::StringFormat(ROOM_CHANNEL_TOPIC_FORMAT, rid));
    const std::shared_ptr<Push> join = channel->Join();
    onReplies(*join, Type::JOINROOM_OTHER, Type::JOINROOM_TIMEOUT,
              [this, rid, weak = std::weak_ptr(channel), isAutoOpen](const Json&) {
                // The handler holds the channel weakly, so it does not keep it alive, and an
                // answer that comes after the channel is gone does nothing.
                if (const auto joined = weak.lock()) onJoinRoomCallback(rid, joined, isAutoOpen);
              });
    // Until its join is answered, the new room is the one the window asked for.
    m_roomChannel = channel;
    return;
  }
  if (!data->m_JoinRoomData) return onCommonFailureCallback(Type::GETLATESTMSGS_NOTFOUND_ROOM_BEFORE);
  if (!m_roomChannel || !m_roomChannel->CanPush()) return onCommonFailureCallback(Type::GETLATESTMSGS_CANNOT_PUSH);
  try {
    const std::shared_ptr<Push> push = m_roomChannel->Send("get:messages", Json::Object({{"start_key", nullptr}}));
    onReplies(*push, Type::GETLATESTMSGS_OTHER, Type::GETLATESTMSGS_TIMEOUT,
              [this, rid, isAutoOpen](const Json& response) { onGetLatestMsgsCallback(response, rid, isAutoOpen); });
  } catch (const std::exception&) {
    onCommonFailureCallback(Type::GETLATESTMSGS_EXCEPTION);
  }
}

void ChatManager::onJoinRoomCallback(const std::string& rid, const std::shared_ptr<Channel>& channel, bool isAutoOpen) {
  ChatData* data = chatData();
  // Written before GetLatestMsgs is called below: without it IsJoined would fail there and the
  // room would be left and joined again without end.
  data->m_JoinRoomId = rid;
  data->m_LastJoinRoomId = rid;
  m_roomChannel = channel;
  data->m_JoinRoomData = data->GetRoom(rid);
  if (!data->m_JoinRoomData) return onCommonFailureCallback(Type::JOINROOM_NOTFOUND_ROOM);
  channel->On(kNewMessage,
              [this](const Json& payload) { queueMainThreadAction([this, payload] { onAsyncNewMessage(payload); }); });
  GetLatestMsgs(rid, isAutoOpen);
}

void ChatManager::onGetLatestMsgsCallback(const Json& response, const std::string& rid, bool isAutoOpen) {
  if (response.IsNull()) return onCommonFailureCallback(Type::GETLATESTMSGS_EMPTY_RESPONSE);
  const std::shared_ptr<ChatRoomData> room = chatData()->GetRoom(rid);
  if (!room) return onCommonFailureCallback(Type::GETLATESTMSGS_NOTFOUND_ROOM_AFTER);
  const Json* messages = response.IsObject() ? response.Find("messages") : nullptr;
  if (!messages || !messages->IsArray()) return onCommonFailureCallback(Type::GETLATESTMSGS_INVALID_FORMAT);

  const int unread = room->Unread;
  room->ClearLog();
  bool malformed = false;
  for (const Json& message : messages->items()) {
    try {
      room->AddLog(std::make_shared<ChatLogData>(message, false), false);
    } catch (const std::exception& error) {
      platform::LogWarning(std::string("chat: a message does not parse: ") + error.what());
      // The messages parsed before the bad one are kept and shown: with the third of five bad, two
      // remain. The failure is reported after the event, so the window has drawn them before its
      // dialog opens.
      malformed = true;
      break;
    }
  }
  // A strict order, so that equal times keep the server's order.
  std::ranges::stable_sort(room->LogDatas, [](const auto& a, const auto& b) { return a->TimeStamp < b->TimeStamp; });
  const int count = static_cast<int>(room->LogDatas.size());
  // The last unread messages are marked when the room was opened automatically: with 10 messages
  // and 3 unread, indexes 7 to 9. If unread exceeds the count, every message is marked. A room the
  // user picked gets no marks.
  for (int i = 0; i < count; ++i) room->LogDatas[i]->SetUnread(isAutoOpen && i >= count - unread);
  if (const auto last = room->LastLogData()) room->UpdateRoom(last->TimeStamp, 0);
  OnGetLatestMsgsCallback.Invoke();
  if (malformed) onCommonFailureCallback(Type::GETLATESTMSGS_INVALID_FORMAT);
}

void ChatManager::SendText(const std::string& rid, const std::string& msg) {
  if (m_nowError != Type::INVALID) return onCommonFailureCallback(Type::SENDTEXT_ALREADY_ERROR);
  if (!IsJoined(rid)) return onCommonFailureCallback(Type::SENDTEXT_NOTFOUND_ROOM);
  if (!m_roomChannel || !m_roomChannel->CanPush()) return onCommonFailureCallback(Type::SENDTEXT_CANNOT_PUSH);
  try {
    const std::shared_ptr<UserData> user = userData();
    const Json eid = user && user->emblem_item_id != 0 ? Json(user->emblem_item_id) : Json();
    const Json data = Json::Object({{"club_name", user ? user->club_name : ""},
                                    {"chat_name", user ? user->short_club_name : ""},
                                    {"eid", eid},
                                    {"text", msg}});
    const std::shared_ptr<Push> push =
        m_roomChannel->Send("new:message", Json::Object({{"event", "text"}, {"data", data}}));
    // The reply only tells the window that sending is over. The text is not added to the log here;
    // a new message enters the log through onAsyncNewMessage.
    onReplies(*push, Type::SENDTEXT_OTHER, Type::SENDTEXT_TIMEOUT, [](const Json&) { OnSendTextCallback.Invoke(); });
  } catch (const std::exception&) {
    onCommonFailureCallback(Type::SENDTEXT_EXCEPTION);
  }
}

void ChatManager::onAsyncNewMessage(const Json& payload) {
  if (payload.IsNull()) return onCommonFailureCallback(Type::NEWMESSAGE_EMPTY_RESPONSE);
  std::shared_ptr<ChatLogData> message;
  try {
    message = std::make_shared<ChatLogData>(payload, true);
  } catch (const std::exception& error) {
    platform::LogWarning(std::string("chat: a new message does not parse: ") + error.what());
    return onCommonFailureCallback(Type::NEWMESSAGE_INVALID_FORMAT);
  }
  const std::shared_ptr<ChatRoomData> room = chatData()->GetRoom(message->Rid);
  if (!room) return onCommonFailureCallback(Type::NEWMESSAGE_OTHER);
  room->AddLog(message, false);
  OnAsyncNewMessageCallback.Invoke();
}

void ChatManager::onAsyncAddRoomState(const Json& payload) {
  if (payload.IsNull()) return onCommonFailureCallback(Type::NEWROOM_EMPTY_RESPONSE);
  try {
    chatData()->AddRoom(std::make_shared<ChatRoomData>(payload));
  } catch (const std::exception&) {
    return onCommonFailureCallback(Type::NEWROOM_INVALID_FORMAT);
  }
  OnAsyncAddRoomStateCallback.Invoke();
}

void ChatManager::onAsyncUpdateRoomState(const Json& payload) {
  if (payload.IsNull()) return onCommonFailureCallback(Type::UPDATEROOM_EMPTY_RESPONSE);
  std::string rid;
  int unread = 0;
  int64_t timestamp = 0;
  try {
    // All three fields are read before the room is touched, so a bad payload changes nothing. The
    // id may come as a string or a number: 42 and "42" name the same room.
    const Json& id = payload.At("rid");
    rid = id.IsString() ? id.AsString() : std::to_string(id.AsInt64());
    unread = payload.At("unread").AsInt();
    timestamp = payload.At("timestamp").AsInt64();
  } catch (const std::exception&) {
    return onCommonFailureCallback(Type::UPDATEROOM_INVALID_FORMAT);
  }
  const std::shared_ptr<ChatRoomData> room = chatData()->GetRoom(rid);
  if (!room) return onCommonFailureCallback(Type::UPDATEROOM_OTHER);
  room->UpdateRoom(timestamp, unread);
  OnAsyncUpdateRoomCallback.Invoke();
}

void ChatManager::onCommonFailureCallback(Type errorType, const Json* response) {
  // m_nowError keeps the type that was reported, while the window may be shown another: a
  // SENDTEXT_OTHER whose reply has a reason and the code 18 is shown as SENDTEXT_NGWORD_01.
  // Without a reason the code is ignored.
  m_nowError = errorType;
  Type shown = errorType;
  if (response && response->IsObject() && response->Has("reason")) {
    const Json* code = response->Find("code");
    if (code && code->IsInt() && code->AsInt64() == static_cast<int>(ChatError::Code::MESSAGE_CONTAINS_NGWORDS))
      shown = Type::SENDTEXT_NGWORD_01;
  }
  // Queued and not raised at once, so a window method whose request fails on the spot returns
  // first, and the window has set its waiting state when the event arrives.
  queueMainThreadAction([shown] { OnCommonFailureCallback.Invoke(shown); });
}
