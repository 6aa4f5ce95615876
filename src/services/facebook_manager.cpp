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
  if (!Sdk::IsInitialized()) Sdk::Init(nullptr, [](bool shown) { platform::Time::SetScale(shown ? 1 : 0); });
}

void FacebookManager::FBMLogin(const Permissions& permissions) {
  m_login = {};
  Sdk::LogInToRead(permissions, Bind(&FacebookManager::FBMAuthCallBack));
}

void FacebookManager::FBMLoginPublish(const Permissions& permissions) {
  m_login = {};
  Sdk::LogInToPublish(permissions, Bind(&FacebookManager::FBMAuthCallBack));
}

void FacebookManager::FBMAuthCallBack(const Sdk::Result& result) {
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
  Sdk::RefreshToken(Bind([this](const Sdk::Result&) { m_refresh = {true, 0, Token().text}; }));
}

void FacebookManager::FBMFriendInfoGet() {
  m_friends = {};
  Sdk::Api("/me?fields=friends", Sdk::Method::Get, {}, Bind(&FacebookManager::FBMFriendInfoCallback));
}

void FacebookManager::FBMFriendInfoCallback(const Sdk::Result& result) {
  const platform::Json answer = platform::Json::Parse(result.raw).value_or(nullptr);
  m_friends = {true, result.error.empty() && answer.IsObject(), result.error, 0};
  if (m_friends.succeeded) m_friends.count = static_cast<int>(answer["friends"]["data"].size());
}

void FacebookManager::FBMShareLink(const std::string& link, const std::string& picture, const std::string& title,
                                   const std::string& description) {
  m_shareLink = {};
  Sdk::ShareLink({link, title, {}, description, picture}, Bind(&FacebookManager::FBMShareLinkCallback));
}

void FacebookManager::FBMShareLinkSet(const std::string& title, const std::string& description,
                                      const std::string& picture) {
  PublishAfterNewLogin(&FacebookManager::m_shareLink,
                       Bind([=, this] { FBMShareLink(AppLinkURL, picture, title, description); }));
}

void FacebookManager::FBMShareLinkCallback(const Sdk::Result& result) {
  if (!result.error.empty()) {
    m_shareLink = {true, SHARE_ERROR, result.error};
  } else if (result.cancelled) {
    m_shareLink = {true, SHARE_CANCELLED, {}};
  } else {
    m_shareLink = {true, result.post_id.empty() ? SHARE_PUBLISHED : SHARE_PUBLISHED_WITH_ID, result.post_id};
  }
}

void FacebookManager::PublishAfterNewLogin(Progress FacebookManager::* progress, std::function<void()> publish) {
  this->*progress = {};
  Sdk::LogOut();
  Sdk::LogInToPublish({"publish_actions"}, Bind([this, progress, publish](const Sdk::Result& result) {
                        if (result.error.empty() && Sdk::IsLoggedIn()) return publish();
                        this->*progress = {true, POST_ERROR,
                                           result.error.empty() ? "Permissions Login Error" : result.error};
                      }));
}

void FacebookManager::FBMScreenShot() {
  m_capture = nullptr;
  m_capturePng.clear();
  StartTask(FBMCapture());
}

Task FacebookManager::FBMCapture() {
  co_await platform::EndOfFrame();
  m_capture = platform::App::Capture();
  m_capturePng = m_capture->EncodePng();
}

FacebookManager::Progress FacebookManager::JudgePost(const Sdk::Result& result) {
  if (result.cancelled) return {true, POST_CANCELLED, "Cancel"};
  return {true, result.error.empty() && !result.raw.empty() ? POST_SUCCESS : POST_ERROR, result.error};
}

void FacebookManager::FBMPhotosSend(const std::string& path, const std::string& caption) {
  PublishAfterNewLogin(&FacebookManager::m_photos, Bind([=, this] {
    m_photos.finished = !m_capture;
    if (m_photos.finished) return;
    Sdk::Api(path, Sdk::Method::Post, {{"image", m_capturePng, "Screenshot.png"}, {"caption", caption}},
             Bind([this](const Sdk::Result& result) { m_photos = JudgePost(result); }));
  }));
}

void FacebookManager::FBMFeedShare(const std::string& title, const std::string& caption, const std::string& description,
                                   const std::string& picture) {
  m_feedShare = {};
  Sdk::FeedShare({AppLinkURL, title, caption, description, picture},
                 Bind([this](const Sdk::Result& result) { m_feedShare = JudgePost(result); }));
}

void FacebookManager::FBMAppRequest(const std::string& message, const std::string& filter, const std::string& title) {
  m_appRequest = {};
  Sdk::AppRequest(message, filter, 0, title,
                  Bind([this](const Sdk::Result& result) { m_appRequest = JudgePost(result); }));
}
