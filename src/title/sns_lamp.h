#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct UserSocials;
namespace Network {
class Message;
}

// Asks the server which social accounts are linked. A failure shows no dialog.
class SNSCheck : public platform::Component {
 public:
  void SNSCheckStart();
  // True while the check is still running.
  bool SnsCheckCheckEndGet() const { return m_step != SnsCheckState::FB_STANDBY; }

  void OnStep() override;

 protected:
  virtual void Show(const UserSocials& /*link*/) {}

 private:
  enum class SnsCheckState { FB_STANDBY, FB_CHECK_CHECK, FB_CHECK_CHECK_WAIT };

  bool callbackSocialUserLoginCheckMessage(Network::Message& message);

  SnsCheckState m_step = SnsCheckState::FB_STANDBY;

  COMPONENT(SNSCheck, HANDLERS(SNSCheckStart))
};

// The same, and shows the answer on the settings screen's lamps.
class SNSLamp : public SNSCheck {
 public:
  void SNSLampCheckStart() { SNSCheckStart(); }
  bool SnsLampCheckEndGet() const { return SnsCheckCheckEndGet(); }

 private:
  void Show(const UserSocials& link) override;

  Ref<platform::Toggle> e_LampFacebook, e_LampApple;

  COMPONENT(SNSLamp, OPTIONAL(e_LampFacebook, e_LampApple))
};
