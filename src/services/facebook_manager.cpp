/*
 * Starts calls of the social library and turns their results into state that callers poll. Each
 * login, token refresh or share first resets its own record, then its callback fills the record in
 * and marks it finished. A successful login also fetches the app link, which replaces the default
 * read from the settings in OnWake.
 */
#include "services/facebook_manager.h"

#include "platform/app.h"
#include "platform/base/json.h"
#include "platform/base/settings.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

Ref<FacebookManager> FacebookManager::Instance() {
  if (!_instance) Node::Create("FBManager")->Add<FacebookManager>();
  return _instance;
}

void FacebookManager::OnWake() {
  if (_instance) return node()->Destroy();
  _instance = this;
  node()->KeepAcrossScenes();
  AppLinkURL = s_appLinkURL = platform::Settings::Get("default_app_link", "");
}

void FacebookManager::FBMInit() {
  // Game time stops while the library reports the game hidden and runs at normal speed once it is
  // shown again.
  if (!Sdk::IsInitialized()) Sdk::Init(nullptr, [](bool shown) { platform::Time::SetScale(shown ? 1 : 0); });
}

void FacebookManager::FBMLogin(const Permissions& permissions) {
  // Cleared before the call, so a poll cannot take the previous login's result for this one.
  m_login = {};
  Sdk::LogInToRead(permissions, Bind(&FacebookManager::FBMAuthCallBack));
}

void FacebookManager::FBMLoginPublish(const Permissions& permissions) {
  m_login = {};
  Sdk::LogInToPublish(permissions, Bind(&FacebookManager::FBMAuthCallBack));
}

void FacebookManager::FBMAuthCallBack(const Sdk::Result& result) {
  // An empty error is not enough for success; the library must also report a logged-in user.
  m_login = {true, result.error.empty() && Sdk::IsLoggedIn(), result.cancelled, result.error};
  if (m_login.succeeded) FBMGetAppLink();
}

void FacebookManager::FBMGetAppLink() { Sdk::GetAppLink(Bind(&FacebookManager::FBMDealWithAppLink)); }

void FacebookManager::FBMDealWithAppLink(const Sdk::Result& result) {
  AppLinkURL = result.url.empty() ? s_appLinkURL : result.url;
}

void FacebookManager::FBMAccessTokenRefresh() {
  // Callers wait without a limit, so with nobody to refresh it finishes at once.
  m_refresh = {!Sdk::IsLoggedIn(), 0, {}};
  if (m_refresh.finished) return;
  // Finished means only that the call came back; the text is read from the library's current
  // token, not from the result.
  Sdk::RefreshToken(Bind([this](const Sdk::Result&) { m_refresh = {true, 0, Token().text}; }));
}

void FacebookManager::FBMShareLink(const std::string& link, const std::string& picture, const std::string& title,
                                   const std::string& description) {
  m_shareLink = {};
  Sdk::ShareLink({link, title, {}, description, picture}, Bind(&FacebookManager::FBMShareLinkCallback));
}

void FacebookManager::FBMShareLinkCallback(const Sdk::Result& result) {
  // An error outranks a cancellation when a result carries both.
  if (!result.error.empty()) {
    m_shareLink = {true, SHARE_ERROR, result.error};
  } else if (result.cancelled) {
    m_shareLink = {true, SHARE_CANCELLED, {}};
  } else {
    m_shareLink = {true, result.post_id.empty() ? SHARE_PUBLISHED : SHARE_PUBLISHED_WITH_ID, result.post_id};
  }
}
