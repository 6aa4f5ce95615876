/*
 * Separates the platform calls for LINE and Twitter from SocialNetwork, which holds one
 * implementation and adds the flags and the checks for empty texts. The calls that start a login
 * or a post return nothing, so their outcome has to come by another way.
 */
#pragma once

#include <string>

// What differs between platforms in posting a text.
class SocialNetworkBase {
 public:
  // Virtual because SocialNetwork owns the implementation through a pointer to this base.
  virtual ~SocialNetworkBase() = default;
  virtual bool LineIsInstalled() = 0;
  virtual void LinePostMessage(const std::string& msg) = 0;
  virtual void TwitterInitialize() = 0;
  virtual bool TwitterIsLoggedIn() = 0;
  virtual void TwitterShowLoginDialog() = 0;
  virtual void TwitterPostMessage(const std::string& msg) = 0;
  virtual void TwitterLogout() = 0;
};

class SocialNetworkAndroid final : public SocialNetworkBase {
 public:
  bool LineIsInstalled() override;
  void LinePostMessage(const std::string& msg) override;
  void TwitterInitialize() override;
  bool TwitterIsLoggedIn() override;
  void TwitterShowLoginDialog() override;
  void TwitterPostMessage(const std::string& msg) override;
  void TwitterLogout() override;
};

// The application's credentials, which are settings and are never logged.
struct SocialNetworkDefine {
  static std::string m_TwitterConsumerKeyAndroid();
  static std::string m_TwitterConsumerSelectAndroid();
};
