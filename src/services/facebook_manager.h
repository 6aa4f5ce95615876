#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/device/social.h"
#include "platform/scene/component.h"

namespace platform {
class Texture;
}

// Each operation starts a call of the social library and returns; callers poll its family's checks every frame.
class FacebookManager : public platform::Component {
 public:
  using Permissions = std::vector<std::string>;
  // Result codes of a link share, and of the other posts.
  enum ShareCode { SHARE_ERROR, SHARE_PUBLISHED, SHARE_PUBLISHED_WITH_ID, SHARE_CANCELLED };
  enum PostCode { POST_ERROR, POST_SUCCESS, POST_CANCELLED };

  static Ref<FacebookManager> Instance();
  void FBMInit();

  void FBMLogin(const Permissions& permissions);
  void FBMLoginPublish(const Permissions& permissions);
  bool FBMLoginFinishCheck() const { return m_login.finished; }
  // True means success.
  bool FBMLoginErrorCheck() const { return m_login.succeeded; }
  const std::string& FBMLoginErrorString() const { return m_login.error; }
  bool FBMLoginCancelCheck() const { return m_login.cancelled; }
  void FBMLogout() { Sdk::LogOut(); }
  bool FBMLoginCheck() const { return Sdk::IsLoggedIn(); }
  void FBMGetAppLink();

  // The texts are empty, and the time is MinValue, while nobody is logged in.
  std::string FBMAccessTokenGet() const { return Token().text; }
  std::string FBMUserIDGet() const { return Token().user_id; }
  platform::DateTime FBMAccessTokenLimitGet() const { return Token().expires; }
  void FBMAccessTokenRefresh();
  bool FBMAccessTokenRefreshCheck() const { return m_refresh.finished; }
  const std::string& FBMAccessTokenRefreshGet() const { return m_refresh.text; }

  void FBMFriendInfoGet();
  bool FBMFriendFinishCheck() const { return m_friends.finished; }
  // True means success.
  bool FBMFriendErrorCheck() const { return m_friends.succeeded; }
  const std::string& FBMFriendErrorString() const { return m_friends.error; }
  int FBMFriendCountGet() const { return m_friends.count; }
  int FBMFriendAllCountGet() const { return 0; }

  void FBMShareLink(const std::string& link, const std::string& picture, const std::string& title,
                    const std::string& description);
  // Logs in anew with the right to publish, then shares the app link.
  void FBMShareLinkSet(const std::string& title, const std::string& description, const std::string& picture);
  bool FBMShareLinkFinishCheck() const { return m_shareLink.finished; }
  int FBMShareLinkErrorCheck() const { return m_shareLink.code; }
  // The error, or the id of the post.
  const std::string& FBMShareLinkErrorString() const { return m_shareLink.text; }

  void FBMScreenShot();
  bool FBMScreenShotFinishCheck() const { return m_capture != nullptr; }
  std::shared_ptr<platform::Texture> FBMScreenShotGet() const { return m_capture; }
  const std::string& FBMScreenShotByteGet() const { return m_capturePng; }

  // Logs in anew with the right to publish, then uploads the last screenshot.
  void FBMPhotosSend(const std::string& path, const std::string& caption);
  bool FBMPhotosFinishCheck() const { return m_photos.finished; }
  int FBMPhotosErrorCheck() const { return m_photos.code; }
  const std::string& FBMPhotosErrorString() const { return m_photos.text; }

  void FBMFeedShare(const std::string& title, const std::string& caption, const std::string& description,
                    const std::string& picture);
  bool FBMFeedShareFinishCheck() const { return m_feedShare.finished; }
  int FBMFeedShareErrorCheck() const { return m_feedShare.code; }
  const std::string& FBMFeedShareErrorString() const { return m_feedShare.text; }

  void FBMAppRequest(const std::string& message, const std::string& filter, const std::string& title);
  bool FBMAppRequestFinishCheck() const { return m_appRequest.finished; }
  int FBMAppRequestErrorCheck() const { return m_appRequest.code; }
  const std::string& FBMAppRequestErrorString() const { return m_appRequest.text; }

  void OnWake() override;

  std::string AppLinkURL;

 private:
  using Sdk = platform::SocialSdk;
  struct Login {
    bool finished = false, succeeded = false, cancelled = false;
    std::string error;
  };
  struct Friends {
    bool finished = false, succeeded = false;
    std::string error;
    int count = 0;
  };
  struct Progress {
    bool finished = false;
    int code = 0;
    std::string text;
  };

  static Sdk::Token Token() { return Sdk::CurrentToken().value_or(Sdk::Token()); }
  static Progress JudgePost(const Sdk::Result& result);
  void FBMAuthCallBack(const Sdk::Result& result);
  void FBMDealWithAppLink(const Sdk::Result& result);
  void FBMFriendInfoCallback(const Sdk::Result& result);
  void FBMShareLinkCallback(const Sdk::Result& result);
  Task FBMCapture();
  void PublishAfterNewLogin(Progress FacebookManager::* progress, std::function<void()> publish);

  static inline Ref<FacebookManager> _instance;

  std::string s_appLinkURL;
  Login m_login;
  Friends m_friends;
  Progress m_refresh, m_shareLink, m_photos, m_feedShare, m_appRequest;
  std::shared_ptr<platform::Texture> m_capture;
  std::string m_capturePng;
};
