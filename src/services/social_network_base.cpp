/*
 * Carries out the Android side of SocialNetworkBase: LINE is reached through an app check and a
 * link, Twitter through the Microblog plugin. The plugin's results do not come back through these
 * methods but through its events, which SocialNetwork listens to.
 */
#include "services/social_network_base.h"

#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/device/social.h"

using platform::Microblog;

std::string SocialNetworkDefine::m_TwitterConsumerKeyAndroid() {
  return platform::Settings::Get("microblog_consumer_key_android", "");
}

std::string SocialNetworkDefine::m_TwitterConsumerSelectAndroid() {
  return platform::Settings::Get("microblog_consumer_secret_android", "");
}

bool SocialNetworkAndroid::LineIsInstalled() {
  try {
    // A lookup that throws a standard exception counts as not installed, so the caller gets a
    // plain answer.
    return platform::IsAppInstalled("jp.naver.line.android");
  } catch (const std::exception&) {
    return false;
  }
}

void SocialNetworkAndroid::LinePostMessage(const std::string& msg) {
  // The text becomes part of the link's path, where a raw "?" or "#" would cut it short, hence the
  // escaping.
  platform::Device::OpenUrl("line://msg/text/" + platform::EscapeForm(msg));
}

void SocialNetworkAndroid::TwitterInitialize() {
  Microblog::Init(SocialNetworkDefine::m_TwitterConsumerKeyAndroid(),
                  SocialNetworkDefine::m_TwitterConsumerSelectAndroid(), "twitterplugin");
}

bool SocialNetworkAndroid::TwitterIsLoggedIn() { return Microblog::IsLoggedIn(); }
void SocialNetworkAndroid::TwitterShowLoginDialog() { Microblog::ShowLoginDialog(); }
void SocialNetworkAndroid::TwitterPostMessage(const std::string& msg) { Microblog::PostStatus(msg); }
void SocialNetworkAndroid::TwitterLogout() { Microblog::LogOut(); }
