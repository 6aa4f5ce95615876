#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/command_forward.h"
#include "api/json_helper.h"
#include "api/status_code.h"
#include "api/versions.h"
#include "core/session_types.h"
#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/task.h"

struct UserData;
namespace platform {
class Node;
}  // namespace platform

namespace Network {

using platform::Json;

// The base of every request to the game server. A request names its command and its parameters in its constructor, and
// maps the keys of a successful reply in Read:
//
//   class MessageGetUserNotices : public Message {
//    public:
//     MessageGetUserNotices(Callback callback, std::optional<int> limit);
//     int mTotalCount = 0;
//
//    private:
//     bool Read(const Json& data) override { return GetData(data, "total_count", mTotalCount); }
//   };
//
//   // In the .cpp, which includes "api/command.h", so that the screens that include the header need not:
//   MessageGetUserNotices::MessageGetUserNotices(Callback callback, std::optional<int> limit)
//       : Message(Command::GetUserNotices, callback) {
//     Param("limit", limit);
//   }
//
// `Network::Send<MessageGetUserNotices>(Bind(&NewsDialog::OnReply), 10)` makes and sends one. A request lives in a
// std::shared_ptr, and keeps itself alive while it is in flight or a dialog refers to it.
class Message : public std::enable_shared_from_this<Message> {
 public:
  // True: the screen has taken the result, success or failure. False asks for the status's error dialog.
  using Callback = std::function<bool(Message& message)>;
  // Asked when the error dialog's button is pressed. True: the screen takes over, and the follow-up is skipped.
  using CallbackErrorDialog = std::function<bool(Message& message, StatusCode status)>;

  // Where an error dialog's button leads.
  enum class StatusCallback { NON, RETURN_TITLE, GO_TO_STORE, NORMAL, RETURN_TOP_MENU, UNION_CUP_USER_MENU };

  static constexpr int TRADE_TICKET_ITEM_ID = 71;
  static constexpr int MAX_RELOGIN_COUNT = 3;
  static constexpr const char* DATE_TOKEN_FORMAT = "yyyy-MM-dd HH:mm:ss.fff";
  static constexpr const char* DATE_PARSE_FORMAT = "yyyyMMdd HHmmss";

  Message(const Message&) = delete;
  Message& operator=(const Message&) = delete;
  virtual ~Message();

  // One attempt. The handle is the transport's task, or empty when SendContent declined.
  platform::TaskHandle Send();
  void ClearState();
  void OnErrorDialog(CallbackErrorDialog hook) { m_callbackErrorDialog = std::move(hook); }
  // Sets mStatusCallback to the follow-up that the current status would get, and shows nothing.
  void checkCallbackStatus();
  bool CallCallbackErrorDialog();

  // Empty when this request is no T.
  template <class T>
  std::shared_ptr<T> As() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }

  static std::string GetUrlWithApi(Command command);

  // While failures are held, a request that fails keeps its outcome until the hold ends, with neither a resend nor a
  // dialog, and then meets it as if it had just arrived: for requests sent behind a screen, such as a logo, or while
  // the screen changes, on which the player could not answer yet. Successes go through at once. Holds nest: each hold
  // is ended by a call with false, and what is held meets its outcome once the last has ended.
  static void HoldFailures(bool hold);
  static bool AreFailuresHeld();
  // A failure that the player is to be asked or told about is held, and no request is in flight: whatever waits for a
  // reply now waits for his answer to that failure, which he can give only once the hold ends.
  static bool OnlyHeldFailuresAwaited();
  // Drops what is held, unheard, and ends the hold: for a world that is thrown away.
  static void ForgetHeldFailures();
  // The note of a deal whose answer is shown by a reveal or a window (a scout draw, a shop purchase, an exchange, a
  // skill item) stays on the device past its answer, until the player has had what it brought before him, so that a
  // game closed before still tells him at the next start: the screen says when it has shown it.
  static void NoteDealShown(Command command);
  // As NoteDealShown, once the window that names what the deal brought has been in sight for a glance, or goes before
  // that, however it goes (its button, the back key, or put away on the way to the title): a game closed while it
  // shows has told it, and one closed before it could be read leaves the note for the next start.
  static void NoteDealShownWhenSeen(const Ref<platform::Node>& window, Command command);
  // Whether two deals' records are of one kind on the server, such as the medal and the ticket exchanges'.
  static bool ShareRecords(Command one, Command other);
  // The tokens of the last requests, which a new request's token never repeats, since the server answers a token it
  // has seen with the reply it gave it. A run of the game that follows another whose clock may not have passed their
  // instants yet, as when the journeys' driver restarts the game on its virtual clock, which outruns the server's,
  // takes them over before its first request.
  static std::vector<std::string> RecentTokens();
  static void TakeOverTokens(const std::vector<std::string>& tokens);

  Command mCommand;
  bool mUrlEncode = true;

  // The outcome of the last attempt. A request that is being retried, or that met a system error, is not done.
  bool mIsDone = false;
  bool mIsSuccess = false;
  StatusCode mStatusCode = StatusCode::NON;
  StatusCallback mStatusCallback = StatusCallback::NON;
  platform::DateTime mServerTime;
  int mUnreceivedLoginBonus = 0;
  std::shared_ptr<UserData> mUserData;
  // The reply brought the squad as the server holds it, as after another club changed it or when a footballer named
  // is no longer the club's.
  bool mSquadCame = false;
  std::vector<std::shared_ptr<Versions>> mMasterVersions;
  // The reply carried a version list, though it may be empty.
  bool mHasMasterVersions = false;

 protected:
  // `version_list` names the master tables whose versions the reply is to report.
  Message(Command command, Callback callbackMessage, CallbackErrorDialog callbackErrorDialog = nullptr,
          std::vector<std::string> version_list = {}, bool ignore_timeout = false,
          std::optional<int> relogin_count = std::nullopt);

  // Adds a key to the body: a number, a text, a Json, a record or a list. An empty optional or pointer adds nothing;
  // `Param(key, Json(optional))` sends it as null.
  template <class T>
  void Param(std::string_view key, const T& value) {
    if constexpr (std::is_class_v<T> && requires { *value; }) {
      if (value) Param(key, *value);
    } else if constexpr (std::is_constructible_v<Json, const T&>) {
      m_params[key] = Json(value);
    } else {
      m_params[key] = platform::ToJson(value);
    }
  }

  // Adds each key of an object.
  void Params(const Json& object);

  // Maps a successful reply. False, or an exception, ends the request with WRONG_JSON.
  virtual bool Read(const Json& /*data*/) { return true; }
  // For a body that cannot be known before it is sent. False sends nothing.
  virtual bool SendContent(std::string& url, Json& data);
  // For a request that also reads failed replies. `data` is null when no object arrived.
  virtual bool CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode);

  Json GetDicWithBaseParam();

  // False when the key is missing or its value does not fit. Null gives an empty text, list, pointer or optional.
  template <class T>
  static bool GetData(const Json& data, std::string_view key, T& value) {
    return JsonUtility::GetData(data, key, value);
  }
  static bool IsKeyData(const Json& data, std::string_view key) { return JsonUtility::IsKeyData(data, key); }
  // As GetData, and fails also for a null element, so that every pointer in the list can be followed.
  template <class T>
  static bool GetListData(const Json& data, std::string_view key, std::vector<T>& list) {
    list.clear();
    return !HasNullElement(data[key]) && GetData(data, key, list);
  }
  // For a key that must be there and may hold null, which leaves the list absent. Every element must map.
  template <class T>
  static bool GetOptionalListData(const Json& data, std::string_view key, std::optional<std::vector<T>>& list) {
    list.reset();
    if (!IsKeyData(data, key)) return false;
    return data[key].IsNull() || GetListData(data, key, list.emplace());
  }
  static bool GetTeamData(const Json& data, std::shared_ptr<TeamData>& team);
  // "user_teams", each marked as the player's own.
  static bool GetUserTeams(const Json& data, std::vector<std::shared_ptr<TeamData>>& teams);
  // "user_footballers". The map form takes them as the player's own and refuses null.
  bool GetOwnedFootballerData(const Json& data, OwnedFootballerMap& footballers) const;
  // "user_teams" and "user_footballers" as above, absent for null.
  static bool GetOptionalUserTeams(const Json& data, std::optional<std::vector<std::shared_ptr<TeamData>>>& teams);
  bool GetOptionalOwnedFootballers(const Json& data,
                                   std::optional<std::vector<std::shared_ptr<OwnedFootballerData>>>& footballers) const;
  static bool GetOwnedFootballerData(const Json& data, std::vector<std::shared_ptr<OwnedFootballerData>>& footballers);
  // The list form for a reply that brings the player's own footballers: the record leaves its owner to whoever
  // receives it, and one of no owner would pass for a computer club's.
  bool GetOwnFootballers(const Json& data, std::vector<std::shared_ptr<OwnedFootballerData>>& footballers) const;
  // The "formation_id" of each object in the list under `key`, which must not be null.
  static bool GetFormationData(const Json& data, std::vector<int>& ids, std::string_view key = "formation_ids");

 private:
  // Silent resends since the last dialog, and dialogs so far, for one kind of failure.
  struct RetryCount {
    int automatic = 0;
    int manual = 0;
  };

  static bool HasNullElement(const Json& list);
  int FootballerOwner() const;
  static void DumpLog(const Json& data);
  const std::string& Token();

  void CallbackNetwork(bool success, const std::string& html, bool is_timeout, StatusCode local_error_code);
  StatusCode ReadEnvelope(const Json& reply, StatusCode status);
  void ReadCommon(const Json& common);
  void GetCommonVersions(const Json& common);
  void MapContent(const Json& reply);
  void Complete();
  // Keeps an outcome of this request until the failures are no longer held.
  void Hold(std::function<void()> outcome) const;
  bool IsUpdateMenuUserParam() const;

  // Failures, in message_errors.cpp.
  bool DispatchFailure(StatusCode status);
  void timeoutProc(bool is_endless);
  void disableNetworkProc(bool is_endless);
  void networkManagerErrorProc(StatusCode status_code, bool is_endless);
  bool isTimeoutAutoRetryApi() const;
  bool RetrySilently(RetryCount& count);
  void AskForRetry(RetryCount& count, bool is_endless, const std::string& retry_text, StatusCode shown_status,
                   const char* give_up_key);
  bool StartReLogin();
  bool CallbackReLoginMessage(Message& message);
  void ShowErrorDialog();
  void RunFollowUp(StatusCallback follow_up);
  void errorToTitle() const;

  Callback m_callbackMessage;
  CallbackErrorDialog m_callbackErrorDialog;
  Json m_params = Json::Object();
  std::vector<std::string> m_reqMasterVersions;
  bool m_ignoreTimeout;
  bool m_dealNoted = false;  // Whether the device keeps a note of this deal's sending, until its answer.
  std::optional<int> m_sessionReLoginCount;
  // A resend that the player asked for keeps its wait in sight for this long, so that a server still out of reach
  // does not bring the question back before the player has seen that the game tried again.
  static constexpr float kAskedResendShown = 1.0f;
  bool m_isResendAsked = false;
  RetryCount m_timeoutRetryCount;
  RetryCount m_networkManagerRetryCount;
  RetryCount m_disableNetworkRetryCount;
  std::string m_tokenStr;
};

// Makes a request from its constructor's arguments and sends it.
template <class T, class... Args>
std::shared_ptr<T> Send(Args&&... args) {
  auto message = std::make_shared<T>(std::forward<Args>(args)...);
  message->Send();
  return message;
}

}  // namespace Network
