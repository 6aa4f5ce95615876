/*
 * Settles which server the client talks to and how long it waits. The environment is built from
 * the settings by Setup, which also hands its URLs to NetworkManager, or else on first use.
 * Time-outs come from the saved region once its table is loaded, and constants serve until then.
 * ForgetSettings drops the environment and the bundle version, so that the next read takes them
 * anew, but keeps the time-outs.
 */
#include "api/network_define.h"

#include <fmt/format.h>

#include <utility>

#include "api/network_manager.h"
#include "core/native_utility.h"
#include "core/save_data_manager.h"
#include "masterdata/data_basis.h"
#include "masterdata/tables/region_tables.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"

namespace Network {
namespace {

using platform::Settings;
using enum SERVER_TYPE;

// Never connected: the URL redirect replaces both.
constexpr const char* kOtherUrlPlaceholder = "https://localhost/";
constexpr const char* kChatUrlPlaceholder = "ws://localhost/socket";

std::string WithoutFinalSlash(const std::string& url) {
  return url.ends_with('/') ? url.substr(0, url.size() - 1) : url;
}

// With https the separator is found at 5, so the search for the path's slash starts at 8, past the
// two slashes of the scheme. A text without a scheme comes back unchanged.
std::string SchemeAndHost(const std::string& url) {
  const size_t scheme_end = url.find("://");
  return scheme_end == std::string::npos ? url : url.substr(0, url.find('/', scheme_end + 3));
}

}  // namespace

std::string GetStringValue(PUBLISHER publisher) {
  return Settings::Get(fmt::format("publisher_name_{}", static_cast<int>(publisher)), platform::EnumName(publisher));
}

std::string GetStringValue(APP_URL_SCHEME scheme) {
  return Settings::Get(fmt::format("app_url_scheme_{}", static_cast<int>(scheme)),
                       scheme == APP_URL_SCHEME::ORVELL ? "com.ostrel.kpxapp" : "");
}

// viewString is built from the member urlServer, because the parameter has been moved from by
// then. This needs urlServer to stay declared before viewString.
ServerEnv::ServerEnv(std::string _urlServer, SERVER_TYPE _serverType, const std::string& _addName,
                     std::string _assetUrl, std::string _webviewUrl, std::string _otherUrl, std::string _env,
                     std::string _chatUrl)
    : urlServer(std::move(_urlServer)),
      serverType(_serverType),
      viewString(urlServer + "   " + _addName),
      assetUrl(std::move(_assetUrl)),
      webviewUrl(std::move(_webviewUrl)),
      otherUrl(std::move(_otherUrl)),
      env(std::move(_env)),
      chatUrl(std::move(_chatUrl)) {}

std::optional<ServerEnv> NetworkDefine::_dontSetThis_serverEnv;
int NetworkDefine::m_bundleVersion = 0;
int NetworkDefine::m_timeoutMsecReadWrite = 0;
int NetworkDefine::m_timeoutMsecOpenStream = 0;

int NetworkDefine::CLIENT_TYPE() { return static_cast<int>(DataBase::DataBasis::GetOsType()); }

void NetworkDefine::ForgetSettings() {
  m_bundleVersion = 0;
  _dontSetThis_serverEnv.reset();
}

int NetworkDefine::BUNDLE_VERSION() {
  if (m_bundleVersion == 0) m_bundleVersion = AppVersion::GetAppVersionCode();
  return m_bundleVersion;
}

std::string NetworkDefine::BASIC_PATH() { return Settings::Get("basic_path", ""); }

ServerEnv NetworkDefine::ENV_PRODUCTION() {
  const std::string api = Settings::Get("api_url", "");
  return ServerEnv(api, PRODUCTION, "申請用", SchemeAndHost(api), SchemeAndHost(api), kOtherUrlPlaceholder, PRODUCT_ENV,
                   kChatUrlPlaceholder);
}

// The environment must be selected first, since the GetInitial getters read it.
void NetworkDefine::Setup() {
  serverEnv(ENV_PRODUCTION());
  NetworkManager::mInstance()->SetURLRedirect(GetInitialApiUrl(), GetInitialAssetUrl(), GetInitialWebviewUrl(),
                                              GetInitialOtherUrl(), GetInitialEnv(), GetInitialChatUrl());
}

// The reference is good until ForgetSettings, and a later selection changes what it shows.
const ServerEnv& NetworkDefine::serverEnv() {
  if (!_dontSetThis_serverEnv) serverEnv(ENV_PRODUCTION());
  return *_dontSetThis_serverEnv;
}

void NetworkDefine::serverEnv(ServerEnv env) { _dontSetThis_serverEnv = std::move(env); }

// An unknown region leaves the earlier values in place. A stored 0 counts as unset, so the getters
// then return 30000 and 10000.
void NetworkDefine::SetupTimeOutValue() {
  if (RegionDataManager::Count() == 0) return;
  if (const auto region = RegionDataManager::Get(SaveDataManager::Data()->region_id)) {
    m_timeoutMsecReadWrite = region->timeout_read_write;
    m_timeoutMsecOpenStream = region->timeout_open_stream;
  }
}

int NetworkDefine::GetTimeOutReadWriteTime() {
  return m_timeoutMsecReadWrite != 0 ? m_timeoutMsecReadWrite : TIMEOUT_READ_WRITE;
}

int NetworkDefine::GetTimeOutOpenStreamTime() {
  return m_timeoutMsecOpenStream != 0 ? m_timeoutMsecOpenStream : TIMEOUT_OPEN_STREAM;
}

bool NetworkDefine::IsEnableNetwork() {
  return platform::Device::NetworkReachability() != platform::Reachability::None;
}

// Builds on the transport's current mOtherURL, not the initial one, so a redirect is honoured. The
// callback runs before this returns.
void NetworkDefine::GenerateOtherURL(OtherUrlDir otherDir, const std::function<void(const std::string&)>& callback) {
  if (callback)
    callback(WithoutFinalSlash(NetworkManager::mInstance()->mOtherURL) + "/" + platform::EnumLabel(otherDir));
}

}  // namespace Network
