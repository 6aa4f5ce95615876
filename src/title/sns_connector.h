#pragma once

#include "platform/ui/forward.h"
#include "title/sns_procedure.h"

// Links the club to a social account, so that it can later be fetched to another device.
class SnsLink : public SnsProcedure {
 public:
  enum class SnsCooperationType { FACEBOOK, APPLE };

  void SnsLogin(SnsCooperationType type);

 protected:
  virtual const char* SuccessKey() const = 0;
  virtual void OnLinked(SnsCooperationType /*type*/) {}

 private:
  Task LinkFacebook();
  Task LinkApple();
  Task Override(SnsCooperationType type, std::string token);
  Task Conclude(SnsCooperationType type, Network::StatusCode status);
};

// The link as the settings screen offers it, with a lamp for each provider.
class SNSConnector : public SnsLink {
 public:
  void SnsFacebookLoginButton() { SnsLogin(SnsCooperationType::FACEBOOK); }
  void SnsAppleLoginButton() { SnsLogin(SnsCooperationType::APPLE); }

  void OnWake() override;

 private:
  void ShowMask(bool shown) override;
  const char* SuccessKey() const override { return "MSG_SNSLINK_D_01"; }
  void OnLinked(SnsCooperationType type) override;

  Ref<platform::Toggle> e_LampFacebook, e_LampApple;
  Ref<platform::Button> e_ButtonApple;
  Ref<Node> e_BgBlack, e_TopMask;

  COMPONENT(SNSConnector, OPTIONAL(e_LampFacebook, e_LampApple, e_ButtonApple, e_BgBlack, e_TopMask),
            HANDLERS(SnsFacebookLoginButton, SnsAppleLoginButton))
};
