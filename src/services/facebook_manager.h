/*
 * Declares the single component through which the game logs in, refreshes its token and shares
 * links on the social network. Results live in small records, one per family of operations, which
 * private callbacks write and the inline checks read. A check means something only after the
 * matching operation was started and its finish check returns true.
 */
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
  bool FBMLoginCancelCheck() const { return m_login.cancelled; }
  void FBMLogout() { Sdk::LogOut(); }
  bool FBMLoginCheck() const { return Sdk::IsLoggedIn(); }
  void FBMGetAppLink();

  void FBMAccessTokenRefresh();
  bool FBMAccessTokenRefreshCheck() const { return m_refresh.finished; }
  // Empty until the refresh finishes, and also when it finished at once because nobody was logged
  // in.
  const std::string& FBMAccessTokenRefreshGet() const { return m_refresh.text; }

  void FBMShareLink(const std::string& link, const std::string& picture, const std::string& title,
                    const std::string& description);
  bool FBMShareLinkFinishCheck() const { return m_shareLink.finished; }
  // Holds a ShareCode, not a yes or no. SHARE_ERROR is 0, which is also the value after a reset,
  // so test the finish check first.
  int FBMShareLinkErrorCheck() const { return m_shareLink.code; }

  void OnWake() override;

  // Holds the default link until a login or FBMGetAppLink brings a non-empty one.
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

  // Gives a default token when there is no current one, so callers need no test.
  static Sdk::Token Token() { return Sdk::CurrentToken().value_or(Sdk::Token()); }
  void FBMAuthCallBack(const Sdk::Result& result);
  void FBMDealWithAppLink(const Sdk::Result& result);
  void FBMShareLinkCallback(const Sdk::Result& result);

  static inline Ref<FacebookManager> _instance;

  // Despite its prefix this is an ordinary member, the fallback for an empty app link.
  std::string s_appLinkURL;
  // Both kinds of login share this record, so starting one discards the other's result.
  Login m_login;
  Progress m_refresh, m_shareLink;
};
