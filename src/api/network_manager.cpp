/*
 * Carries one request at a time from Send to its callback. Send packs its arguments into a ReqWork
 * and starts Process, which takes the single slot, awaits Exchange, holds the outcome back for
 * least_wait and ends in Finish. Exchange either lets responder answer or builds the request with
 * MakeRequest, follows the transfer stage by stage and has ReadResponse take the reply. What goes
 * wrong during the exchange is stored in the ReqWork through SetError, so the callback receives it
 * as values and not as an exception.
 */
#include "api/network_manager.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "api/chain_validation_helper.h"
#include "api/network_define.h"
#include "core/common_object.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "core/uuid_utility.h"
#include "masterdata/text_data.h"
#include "platform/base/clock.h"
#include "platform/base/compression.h"
#include "platform/base/crypto.h"
#include "platform/base/settings.h"
#include "platform/base/start_times.h"
#include "platform/base/text.h"
#include "platform/net/http.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(NetworkManager);

namespace {

using Network::NetworkDefine;
using Network::StatusCode;
using platform::HttpError;
using platform::HttpStage;
using platform::Settings;

constexpr const char* kTemplatePath = "Common/Network/NetworkManager";
constexpr size_t kSaltSize = 16;

// The wire format has no salt byte 255.
std::string MakeSalt() {
  std::string salt;
  // Erasing 255 can leave the salt short, so the loop draws again for the gap alone: if 1 of 16
  // bytes is dropped, the next round asks for 1. The result has exactly kSaltSize bytes.
  while (salt.size() < kSaltSize) {
    salt += platform::SecureRandomBytes(kSaltSize - salt.size());
    std::erase(salt, '\xff');
  }
  return salt;
}

std::string EncryptRijndael128(std::string_view body, const std::string& salt) {
  std::string key;
  std::string iv;
  // The passphrase is the same for each request; the salt is what varies the key and the IV. 256
  // and 128 are their sizes in bits. The receiver has to derive both from the same salt, which
  // MakeRequest sends in the URL.
  Utility::GenerateKeyFromPassphrase(Settings::Get("request_passphrase"), salt, 256, key, 128, iv);
  // Compression has to come before encryption, because encrypted bytes hardly shrink.
  return platform::AesCbcEncrypt(platform::GzipCompress(body), key, iv);
}

std::string EncryptRsa(std::string_view salt) {
  return platform::RsaEncrypt(salt, Settings::Get("request_public_key"));
}

StatusCode CodeOfFailure(const platform::HttpResponse& response) {
  // A bad request is told by its error alone, so it is tested before the stage. Other failures are
  // classified by the last stage the transfer reached.
  if (response.error == HttpError::BadRequest) return StatusCode::CLIENT_NETWORK_ERROR_REQUEST;
  switch (response.last_stage) {
    case HttpStage::Connecting:
      return StatusCode::CLIENT_NETWORK_ERROR_SEND_END;
    case HttpStage::Sending:
      return StatusCode::CLIENT_NETWORK_ERROR_SEND_END_IE;
    case HttpStage::Waiting:
      return StatusCode::CLIENT_NETWORK_ERROR_RECEIVE_END_WE;
    default:
      return StatusCode::CLIENT_NETWORK_ERROR_RECEIVE_END_IOE;
  }
}

// Connecting and waiting for the answer have a deadline each. While a body moves, the read/write time-out watches.
Task AwaitStage(platform::HttpTransfer& transfer, HttpStage stage, NetworkManager::ReqWork& work) {
  // ignoreTimeout lifts only these two deadlines. The idle time-out that MakeRequest sets stays in
  // force.
  const bool has_deadline = !work.ignoreTimeout && (stage == HttpStage::Connecting || stage == HttpStage::Waiting);
  // The setting is in milliseconds and the clock in seconds, so 15000 would give 15.0. Exchange
  // calls this anew for each stage, so waiting gets a full deadline however long connecting took.
  const double deadline = platform::Clock::MonotonicSeconds() + NetworkDefine::GetTimeOutOpenStreamTime() / 1000.0;
  while (transfer.Stage() == stage) {
    if (has_deadline && platform::Clock::MonotonicSeconds() >= deadline) {
      // The flag and the error are set before the abort. Exchange sees the error and skips
      // ReadResponse, so the time-out stays the reported outcome.
      work.is_timeout = true;
      work.SetError("timeout abort", StatusCode::CLIENT_UNKNOWN_ERROR);
      transfer.Abort();
      co_return;
    }
    co_await platform::NextFrame();
  }
}

}  // namespace

Ref<NetworkManager> NetworkManager::m_instance;

void NetworkManager::ReqWork::SetError(std::string text, StatusCode code) {
  error = std::move(text);
  if (error_code == StatusCode::NON) error_code = code;
}

Ref<NetworkManager> NetworkManager::GetInstance() {
  // m_instance is not assigned here: waking the instantiated node runs OnWake, which registers it.
  if (!m_instance) platform::Instantiate(kTemplatePath);
  return m_instance;
}

void NetworkManager::OnWake() {
  // A second copy removes itself before it touches anything, so the first keeps its session, URLs
  // and request counter.
  if (m_instance) return node()->Destroy();
  m_instance = this;
  node()->KeepAcrossScenes();
  CommonObject::Attach(node());
  platform::SetHttpCertificateCheck(ValidateSslServerCertificate);
  UpdateUUID();
  EndServerTimeCheck();
  const Network::ServerEnv& env = NetworkDefine::serverEnv();
  SetURLRedirect(env.urlServer, env.assetUrl, env.webviewUrl, env.otherUrl, env.env, env.chatUrl);
}

void NetworkManager::OnQuit() { node()->Destroy(); }

void NetworkManager::UpdateUUID() { mUUID = UUIDUtility::Get(); }

void NetworkManager::SetURLRedirect(std::string api_url, std::string asset_url, std::string web_url,
                                    std::string other_url, std::string env, std::string chat_url) {
  mApiURL = std::move(api_url);
  mAssetURL = std::move(asset_url);
  mWebviewURL = std::move(web_url);
  mOtherURL = std::move(other_url);
  mEnv = std::move(env);
  if (!chat_url.empty()) mChatURL = std::move(chat_url);
}

std::string NetworkManager::GetEncryptUserId() const {
  const std::shared_ptr<UserData> user = GameStateManager::mUserData.mValue();
  // Both are needed: the id comes from the user, and the session id goes into its encryption, so
  // the text changes with the session.
  if (!user || !IsSession()) return {};
  const std::string text = platform::Base64Encode(Utility::EncryptUserId(user->user_id, mSessionId));
  // Makes the Base64 text fit for a URL: "ab+/cd==" becomes "ab_-cd..". The usual URL-safe
  // alphabet maps + to - and / to _, the other way round, so a standard decoder would misread
  // this.
  return platform::Replace(platform::Replace(platform::Replace(text, "=", "."), "/", "-"), "+", "_");
}

bool NetworkManager::ValidateSslServerCertificate(const std::string& host,
                                                  const std::vector<platform::Certificate>& presented) {
  using Network::ChainValidationHelper;
  // Any validation result other than kNone yields false.
  return ChainValidationHelper::Validate(host, presented, TrustedRootCertificates::Decode()) ==
         ChainValidationHelper::kNone;
}

std::string NetworkManager::UrlEncodeRfc3986(std::string_view text) { return platform::EscapeUriData(text); }

platform::TaskHandle NetworkManager::Send(std::string idnt, Callback callback, std::string url,
                                          std::optional<std::string> param, bool urlEncode, bool ignore_timeout,
                                          float least_wait) {
  ReqWork work;
  work.idnt = std::move(idnt);
  work.callback = std::move(callback);
  work.url = std::move(url);
  work.param = std::move(param);
  work.urlEncode = urlEncode;
  work.ignoreTimeout = ignore_timeout;
  work.least_wait = least_wait;
  return StartTask(Process(std::move(work)));
}

// Takes the work by value so that the coroutine owns it. Exchange and its helpers hold references
// to it, which stay valid because Process awaits them.
Task NetworkManager::Process(ReqWork work) {
  // With networking off, the callback is asked first. If it returns true, the task ends here,
  // before the counter and the wait display are touched.
  if (!NetworkDefine::IsEnableNetwork() && work.callback && work.callback(false, {}, false, StatusCode::NON)) co_return;
  // The throw comes before the counter is raised, so a refused request leaves the one in flight
  // undisturbed.
  if (m_processCount > 0) {
    throw std::runtime_error("NetworkManager already access: " + work.idnt + " was sent while " + m_processIdnt +
                             " waited for its reply");
  }
  DialogManager::mInstance()->AddNetworkAccess();
  ++m_processCount;
  m_processIdnt = work.idnt;
  const float sent_at = platform::Time::RealNow();
  // Finish must run even after an exception: it lowers the counter, and without that each later
  // request would be refused.
  try {
    co_await Exchange(work);
  } catch (const std::exception& error) {
    work.SetError(error.what(), StatusCode::CLIENT_NETWORK_ERROR_REQUEST);
  }
  // Only the remainder is waited: with least_wait 1.0 and a reply after 0.3 seconds, 0.7 are left.
  // A slower reply, or a least_wait of 0, adds nothing.
  if (const float left = work.least_wait - (platform::Time::RealNow() - sent_at); left > 0)
    co_await platform::RealSeconds(left);
  Finish(work);
}

Task NetworkManager::Exchange(ReqWork& work) {
  // The request carries the session as it is now. It leaves in the next frame, so no outcome arrives inside Send.
  const std::string session_id = mSessionId;
  co_await platform::NextFrame();
  // An empty limit hits each request, otherwise only the one with that idnt. The exception is
  // caught in Process and reported like a real failure, even when a responder is set.
  if (eDebugForceErrorNetwork && (eDebugForceErrorLimitIdnt.empty() || eDebugForceErrorLimitIdnt == work.idnt)) {
    throw std::runtime_error("DEBUG FORCE ERROR");
  }
  if (responder) co_return responder(work);

  if (platform::StartTimes::IsOn()) platform::StartTimes::Mark("request " + work.idnt);
  platform::HttpTransfer transfer(MakeRequest(work, session_id));
  while (!transfer.IsDone()) co_await AwaitStage(transfer, transfer.Stage(), work);
  if (!work.error) ReadResponse(transfer.Response(), work);
  if (platform::StartTimes::IsOn()) platform::StartTimes::Mark("reply " + work.idnt);
}

platform::HttpRequest NetworkManager::MakeRequest(const ReqWork& work, const std::string& session_id) const {
  // The URL is escaped before the query is added below, since the query values are escaped on
  // their own and would otherwise be escaped twice.
  platform::HttpRequest request{.url = work.urlEncode ? platform::EscapeUri(work.url) : work.url,
                                .headers = {{"User-Agent", NetworkDefine::USER_AGENT},
                                            {"Accept-Encoding", "gzip"},
                                            {"Cache-Control", "no-cache, no-store"},
                                            {"X-UUID", mUUID}},
                                .idle_timeout_ms = NetworkDefine::GetTimeOutReadWriteTime()};
  if (!NetworkDefine::BASIC_PATH().empty()) {
    request.user = Settings::Get("authorization_user_name");
    request.password = Settings::Get("authorization_password");
  }
  if (work.param) {
    // One salt serves both steps: it derives the key for the body and travels RSA-encrypted as
    // "key". A fresh salt for only one of them would make the body unreadable.
    const std::string salt = MakeSalt();
    request.body = EncryptRijndael128(*work.param, salt);
    request.headers.emplace_back("Content-Type", "application/octet-stream");
    // Base64 can contain +, / and =, which have a meaning in a query, hence the escaping. The "?"
    // requires that a URL sent with a body has no query yet.
    request.url += "?key=" + UrlEncodeRfc3986(platform::Base64Encode(EncryptRsa(salt)));
    // The session id is added only to requests with a body; a GET goes out without it.
    if (!session_id.empty()) request.url += "&session_id=" + UrlEncodeRfc3986(session_id);
  }
  return request;
}

void NetworkManager::ReadResponse(const platform::HttpResponse& response, ReqWork& work) {
  if (response.error != HttpError::None) return work.SetError(response.error_text, CodeOfFailure(response));
  // Only 200 counts as success; another 2xx status, such as 204, is reported as an error too.
  if (response.status != 200) {
    return work.SetError("HTTP " + std::to_string(response.status), StatusCode::CLIENT_NETWORK_ERROR_CODE);
  }
  // Accept-Encoding is set by hand, so the body is unpacked by hand. Catching here gives a damaged
  // body a receive code; in Process it would get the request code.
  try {
    work.html = response.Header("Content-Encoding") == "gzip" ? platform::GzipDecompress(response.body) : response.body;
  } catch (const std::exception& error) {
    work.SetError(error.what(), StatusCode::CLIENT_NETWORK_ERROR_RECEIVE_END_IOE);
  }
}

void NetworkManager::Finish(const ReqWork& work) {
  const bool success = !work.error;
  // The slot is freed before the callback runs, so the callback may send the next request itself.
  --m_processCount;
  const Ref<DialogManager> dialogs = DialogManager::mInstance();
  if (dialogs->IsNetworkAccess()) dialogs->SubNetworkAccess();

  // Without a callback a success counts as handled and a failure does not. With one, only its
  // return value counts: false after a success also opens the dialog.
  const bool handled = work.callback ? work.callback(success, work.html, work.is_timeout, work.error_code) : success;
  if (!handled) {
    dialogs->CallAppliDialogBase(Utility::StringFormat(TextDataManager::Change("MSG_ERROR_01"), 1),
                                 BaseDialog::ButtonType::Ok, nullptr);
  }
}
