#pragma once

#include <memory>
#include <string>

#include "core/singleton.h"
#include "services/social_network_base.h"

// Logs in to and posts a text on three services. Callers poll the flags; an empty text is dropped and leaves them.
class SocialNetwork : public KeloSingletonBehaviour<SocialNetwork> {
 public:
  bool LineIsInstalled() { return m_base->LineIsInstalled(); }
  void LinePostMessage(const std::string& msg);

  void TwitterInitialize();
  bool TwitterIsLoggedIn();
  void TwitterShowLoginDialog();
  void TwitterPostMessage(const std::string& msg);
  void TwitterLogout() { m_base->TwitterLogout(); }

  void FacebookLogin();
  bool FacebookIsLoggedIn() const;
  bool FacebookIsLoginFinish() const;
  bool FacebookIsLoginSucceeded() const;
  bool FacebookIsLoginCanceled() const;
  // `graph` is the address of a picture.
  void FacebookPostMessage(const std::string& msg, const std::string& graph, const std::string& title,
                           const std::string& app_url);
  bool FacebookIsPostFinish() const;
  // Not after a cancelled share, since callers claim a reward for it.
  bool FacebookIsPostSucceeded() const;

  void OnEnable() override;
  void OnDisable() override;

  bool TwitterIsLoginFinish = false;
  bool TwitterIsLoginSucceeded = false;
  bool TwitterIsPostFinish = false;
  bool TwitterIsPostSucceeded = false;

 private:
  std::unique_ptr<SocialNetworkBase> m_base = std::make_unique<SocialNetworkAndroid>();
  bool m_isTwitterInitialized = false;
  int m_loginListener = 0;
  int m_requestListener = 0;
};
