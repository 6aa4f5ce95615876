#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "chat/chat_error.h"
#include "core/singleton.h"
#include "platform/base/enum.h"
#include "platform/scene/event.h"

class ChatData;
struct UserData;

namespace ChatChannels {
class Channel;
class Push;
class Socket;
}  // namespace ChatChannels

namespace platform {
class Json;
}

// The one connection to the chat server: its channel protocol, the chat state in ChatData, and the events that tell
// the chat window what happened. Every reply reaches the main thread through a locked queue drained each frame, so
// that ChatData and the events are touched there only.
class ChatManager : public KeloSingletonBehaviour<ChatManager> {
 public:
  static constexpr int AUTO_RECONNECT_TIME = 30000;  // Milliseconds.
  static constexpr const char* PROTOCOL_VSN = "1.0.0";
  static constexpr const char* CONTROL_CHANNEL_TOPIC_FORMAT = "control:{0}";
  static constexpr const char* ROOM_CHANNEL_TOPIC_FORMAT = "room:{0}";

  MEMBER_ENUM(EventType, NewMessage LABEL("new:message") = 0, GetMessages LABEL("get:messages") = 1,
              AsyncNewMessage LABEL("new:message") = 2, AsyncAddRoomState LABEL("add:room_state") = 3,
              AsyncUpdateRoomState LABEL("update:room_state") = 4);

  // Raised on the main thread only.
  static inline platform::Event<ChatError::Type> OnCommonFailureCallback;
  static inline platform::Event<> OnJoinControlCallback;
  static inline platform::Event<> OnGetLatestMsgsCallback;
  static inline platform::Event<> OnSendTextCallback;
  static inline platform::Event<> OnAsyncNewMessageCallback;
  static inline platform::Event<> OnAsyncAddRoomStateCallback;
  static inline platform::Event<> OnAsyncUpdateRoomCallback;

  ChatManager();
  ~ChatManager() override;

  void Connect();
  void Disconnect();
  void Reconnect() {
    Disconnect();
    Connect();
  }
  void LeaveRooms();
  void GetLatestMsgs(const std::string& rid, bool isAutoOpen);
  void SendText(const std::string& rid, const std::string& msg);
  void ResetError() { m_nowError = ChatError::Type::INVALID; }

  ChatData* chatData() const;
  std::shared_ptr<UserData> userData() const;

  void OnStep() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  // Work handed to the main thread; safe on any thread. Dropped after destruction.
  void queueMainThreadAction(std::function<void()> action);

 private:
  void connectWebsocket();
  void disconnectWebsocket();
  void startReconnectTimer();
  void stopReconnectTimer() { m_autoReconnectTimer.reset(); }
  void onReconnectTick();
  void drainMainThreadActions();

  void onJoinControlChannelCallback(const platform::Json& response);
  void onJoinRoomCallback(const std::string& rid, const std::shared_ptr<ChatChannels::Channel>& channel,
                          bool isAutoOpen);
  void onGetLatestMsgsCallback(const platform::Json& response, const std::string& rid, bool isAutoOpen);
  void onAsyncNewMessage(const platform::Json& payload);
  void onAsyncAddRoomState(const platform::Json& payload);
  void onAsyncUpdateRoomState(const platform::Json& payload);
  // A failure: with the reply's response, when there is one, whose code 18 turns any failure into banned words.
  void onCommonFailureCallback(ChatError::Type errorType, const platform::Json* response = nullptr);
  // The three handlers of a request.
  void onReplies(ChatChannels::Push& push, ChatError::Type error, ChatError::Type timeout,
                 std::function<void(const platform::Json&)> ok);

  static std::unique_ptr<ChatChannels::Socket> s_socket;
  std::shared_ptr<std::recursive_mutex> m_mainThreadActionQueueLock = std::make_shared<std::recursive_mutex>();
  std::deque<std::function<void()>> m_mainThreadActionQueue;
  std::shared_ptr<ChatChannels::Channel> m_controlChannel;
  std::shared_ptr<ChatChannels::Channel> m_roomChannel;
  ChatError::Type m_nowError = ChatError::Type::INVALID;
  // The next tick of the reconnect timer, on the monotonic clock; none while it is stopped.
  std::optional<int64_t> m_autoReconnectTimer;
  // Lets what the socket's threads queued find whether this object still lives.
  std::shared_ptr<ChatManager*> m_self = std::make_shared<ChatManager*>(this);
};
