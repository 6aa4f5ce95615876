/*
 * Keeps four public flags that tell how the last Twitter login and post ended, and passes the real
 * work to m_base or to FacebookManager. A Twitter request clears its pair of flags and starts the
 * call, and the listeners added in OnEnable set them when the result arrives. Facebook has no
 * flags here, since its state is asked of FacebookManager at each poll.
 */
#include "services/social_network.h"

#include <utility>

#include "platform/device/social.h"
#include "services/facebook_manager.h"

using platform::Microblog;

// The handles are kept so that OnDisable can remove these two listeners. A result that arrives
// while the component is disabled does not reach the flags.
void SocialNetwork::OnEnable() {
  m_loginListener = Microblog::events().login_finished.Add(Bind([this](bool succeeded) {
    TwitterIsLoginFinish = true;
    TwitterIsLoginSucceeded = succeeded;
  }));
  m_requestListener = Microblog::events().request_finished.Add(Bind([this](bool succeeded) {
    TwitterIsPostFinish = true;
    TwitterIsPostSucceeded = succeeded;
  }));
}

void SocialNetwork::OnDisable() {
  Microblog::events().login_finished.Remove(m_loginListener);
  Microblog::events().request_finished.Remove(m_requestListener);
}

void SocialNetwork::LinePostMessage(const std::string& msg) {
  if (!msg.empty()) m_base->LinePostMessage(msg);
}

void SocialNetwork::TwitterInitialize() {
  // std::exchange returns the old value, so the first call sees false and initializes, and later
  // calls see true and do nothing.
  if (!std::exchange(m_isTwitterInitialized, true)) m_base->TwitterInitialize();
}

bool SocialNetwork::TwitterIsLoggedIn() {
  if (!m_base->TwitterIsLoggedIn()) return false;
  // A session that already exists counts as a finished, successful login, so a caller that polls
  // the flags need not open the dialog.
  TwitterIsLoginFinish = TwitterIsLoginSucceeded = true;
  return true;
}

void SocialNetwork::TwitterShowLoginDialog() {
  // Cleared before the dialog opens, so that a poll cannot read the result of an earlier login and
  // a quick answer is not wiped out.
  TwitterIsLoginFinish = TwitterIsLoginSucceeded = false;
  m_base->TwitterShowLoginDialog();
}

void SocialNetwork::TwitterPostMessage(const std::string& msg) {
  if (msg.empty()) return;
  TwitterIsPostFinish = TwitterIsPostSucceeded = false;
  m_base->TwitterPostMessage(msg);
}

void SocialNetwork::FacebookLogin() { FacebookManager::Instance()->FBMLoginPublish({"publish_actions"}); }
bool SocialNetwork::FacebookIsLoggedIn() const { return FacebookManager::Instance()->FBMLoginCheck(); }
bool SocialNetwork::FacebookIsLoginFinish() const { return FacebookManager::Instance()->FBMLoginFinishCheck(); }
bool SocialNetwork::FacebookIsLoginSucceeded() const { return FacebookManager::Instance()->FBMLoginErrorCheck(); }
bool SocialNetwork::FacebookIsLoginCanceled() const { return FacebookManager::Instance()->FBMLoginCancelCheck(); }
bool SocialNetwork::FacebookIsPostFinish() const { return FacebookManager::Instance()->FBMShareLinkFinishCheck(); }

void SocialNetwork::FacebookPostMessage(const std::string& msg, const std::string& graph, const std::string& title,
                                        const std::string& app_url) {
  // FBMShareLink takes the address first and the text last, nearly the reverse of this method. All
  // four are strings, so the compiler would not notice a swap.
  if (!msg.empty()) FacebookManager::Instance()->FBMShareLink(app_url, graph, title, msg);
}

bool SocialNetwork::FacebookIsPostSucceeded() const {
  // Two codes count as published, with or without an id. Any other code gives false.
  const int code = FacebookManager::Instance()->FBMShareLinkErrorCheck();
  return code == FacebookManager::SHARE_PUBLISHED || code == FacebookManager::SHARE_PUBLISHED_WITH_ID;
}
