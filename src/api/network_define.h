#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/enum.h"

namespace Network {

ENUM(SERVER_TYPE, PRODUCTION, PRE_PRODUCTION, STAGING, OLD_STA, DEVELOP);
ENUM(PUBLISHER, INVALID = -1, HALVANE = 1, ORVELL, MAX);
ENUM(APP_URL_SCHEME, HALVANE, ORVELL);

// These texts are settings: "publisher_name_N" and "app_url_scheme_N", with the member's number.
std::string GetStringValue(PUBLISHER publisher);
std::string GetStringValue(APP_URL_SCHEME scheme);

struct ServerEnv {
  ServerEnv(std::string _urlServer, SERVER_TYPE _serverType, const std::string& _addName, std::string _assetUrl,
            std::string _webviewUrl, std::string _otherUrl, std::string _env, std::string _chatUrl);

  std::string urlServer;  // Ends in "/".
  SERVER_TYPE serverType;
  std::string viewString;
  std::string assetUrl;
  std::string webviewUrl;
  std::string otherUrl;
  std::string env;
  std::string chatUrl;
};

// Which server the client talks to, what it says about itself, and how long it waits.
class NetworkDefine {
 public:
  MEMBER_ENUM(OtherUrlDir, MIGRATE_PASSWARD_RESET LABEL("password/password"));

  static constexpr const char* PRODUCT_ENV = "manage-kelo";
  static constexpr const char* STAGING_ENV = "staging-kelo";
  static constexpr const char* SANDBOX_ENV = "sandbox-kelo";
  static constexpr const char* API_PATH_V1 = "api/v100/";
  static constexpr const char* URL_API_VER = API_PATH_V1;
  static constexpr const char* USER_AGENT = "KPX";
  static constexpr int CLIENT_VERSION = 53;
  static constexpr int ClientEdition = 4;
  static constexpr int Publisher = 2;
  static constexpr int AppUrlScheme = 1;
  static constexpr int TIMEOUT_READ_WRITE = 30000;
  static constexpr int TIMEOUT_OPEN_STREAM = 10000;

  static int CLIENT_TYPE();
  static int BUNDLE_VERSION();
  // The setting "basic_path". When it is not empty, requests carry basic authentication.
  static std::string BASIC_PATH();

  // Production's address is the setting "api_url"; the others' are the settings named in network_define.cpp.
  static ServerEnv ENV_PRODUCTION();

  // Selects production, and sets the transport's base URLs back to it.
  static void Setup();
  static const ServerEnv& serverEnv();
  static void serverEnv(ServerEnv env);

  static std::string URL_SERVER() { return serverEnv().urlServer; }
  static std::string GetInitialApiUrl() { return serverEnv().urlServer; }
  static std::string GetInitialAssetUrl() { return serverEnv().assetUrl; }
  static std::string GetInitialWebviewUrl() { return serverEnv().webviewUrl; }
  static std::string GetInitialOtherUrl() { return serverEnv().otherUrl; }
  static std::string GetInitialEnv() { return serverEnv().env; }
  static std::string GetInitialChatUrl() { return serverEnv().chatUrl; }
  static SERVER_TYPE ServerType() { return serverEnv().serverType; }
  static bool IS_TEST_SERVER() { return ServerType() >= SERVER_TYPE::OLD_STA; }

  // Takes the saved region's time-outs. Both are in milliseconds.
  static void SetupTimeOutValue();
  static int GetTimeOutReadWriteTime();
  static int GetTimeOutOpenStreamTime();

  static bool IsEnableNetwork();
  // Forgets what was taken from the settings, for when they are loaded again.
  static void ForgetSettings();
  static bool IsUsePackMasterServer() { return true; }
  static void GenerateOtherURL(OtherUrlDir otherDir, const std::function<void(const std::string&)>& callback);

 private:
  static std::optional<ServerEnv> _dontSetThis_serverEnv;
  static int m_bundleVersion;
  static int m_timeoutMsecReadWrite;
  static int m_timeoutMsecOpenStream;
};

}  // namespace Network
