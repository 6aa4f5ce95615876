#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "api/status_code.h"
#include "platform/net/certificate.h"
#include "platform/scene/component.h"

namespace platform {
struct HttpRequest;
struct HttpResponse;
}  // namespace platform

// The one transport to the game server: one request at a time, its body compressed and encrypted. It also holds the
// session and the base URLs in force.
class NetworkManager : public platform::Component {
 public:
  // True: the outcome has been handled. False leaves a general error dialog to the transport.
  using Callback =
      std::function<bool(bool success, const std::string& html, bool is_timeout, Network::StatusCode error_code)>;

  struct ReqWork {
    // The text names the latest failure, the code the first.
    void SetError(std::string text, Network::StatusCode code);

    std::string idnt;  // The request's class name.
    Callback callback;
    std::string url;
    std::optional<std::string> param;  // Without a body the request is a GET.
    bool urlEncode = true;
    bool ignoreTimeout = false;
    // The least time that the request's wait stands on the screen, its outcome held back until then.
    float least_wait = 0;

    bool is_timeout = false;
    std::optional<std::string> error;
    std::string html;
    Network::StatusCode error_code = Network::StatusCode::NON;
  };

  static Ref<NetworkManager> GetInstance();
  static Ref<NetworkManager> mInstance() { return GetInstance(); }

  // A second request while one is in flight is refused with a logged error, and its callback never runs.
  platform::TaskHandle Send(std::string idnt, Callback callback, std::string url, std::optional<std::string> param,
                            bool urlEncode = true, bool ignore_timeout = false, float least_wait = 0);
  int m_ProcessCount() const { return m_processCount; }

  void StartSession(std::string sessionId) { mSessionId = std::move(sessionId); }
  void EndSession() { mSessionId.clear(); }
  bool IsSession() const { return !mSessionId.empty(); }
  void StartServerTimeCheck() { mIsServerTimeCheck = true; }
  void EndServerTimeCheck() { mIsServerTimeCheck = false; }
  void UpdateUUID();
  // An empty `chat_url` keeps the previous one.
  void SetURLRedirect(std::string api_url, std::string asset_url, std::string web_url, std::string other_url,
                      std::string env, std::string chat_url);
  // For web-view addresses. Empty without a user or a session.
  std::string GetEncryptUserId() const;

  static bool ValidateSslServerCertificate(const std::string& host,
                                           const std::vector<platform::Certificate>& presented);
  static std::string UrlEncodeRfc3986(std::string_view text);

  std::string mUUID;
  std::string mSessionId;
  static inline bool mIsServerTimeCheck = false;
  std::string mApiURL;
  std::string mAssetURL;
  std::string mWebviewURL;
  std::string mOtherURL;
  std::string mEnv;
  std::string mChatURL;

  // When set, it fills in each request's outcome in place of the network. Tests answer with prepared replies this way.
  std::function<void(ReqWork&)> responder;

 private:
  void OnWake() override;
  void OnQuit() override;

  Task Process(ReqWork work);
  Task Exchange(ReqWork& work);
  platform::HttpRequest MakeRequest(const ReqWork& work, const std::string& session_id) const;
  static void ReadResponse(const platform::HttpResponse& response, ReqWork& work);
  void Finish(const ReqWork& work);

  static Ref<NetworkManager> m_instance;

  bool eDebugForceErrorNetwork = false;
  bool eDebugForceErrorServer = false;
  std::string eDebugForceErrorLimitIdnt;
  int m_processCount = 0;
  // The request that waits for its reply, to name it when another is sent.
  std::string m_processIdnt;

  COMPONENT(NetworkManager, OPTIONAL(eDebugForceErrorNetwork, eDebugForceErrorServer, eDebugForceErrorLimitIdnt))
};
