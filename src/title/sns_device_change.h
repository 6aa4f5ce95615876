#pragma once

#include "title/sns_procedure.h"

namespace Network {
class MessageSocialChangeUserTerminal;
}

// Fetches the club that is linked to a social account to this device.
class SNSDeviceChange : public SnsProcedure {
 public:
  enum class SnsChangeType { FACEBOOK, APPLE };

  void SnsDeviceChangeStart(SnsChangeType type);

 private:
  // How a step ends. The last two get a closing dialog.
  enum class Outcome { GoOn, Done, Cancelled, Failed };
  using Reply = std::shared_ptr<Network::MessageSocialChangeUserTerminal>;

  void ShowMask(bool shown) override { e_MaskObject->SetActive(shown); }
  void OnFinished() override;

  Task Transfer(SnsChangeType type);
  Task TransferByFacebook();
  Task TransferByApple();
  Task Confirm(std::string text);
  Task Move(int sns_type, std::string token, bool binding);
  Task ShowRefusal(Reply reply);
  Task ConfirmAndBind(bool after_binding);
  Task ConfirmClubs(bool after_binding);

  Ref<Node> e_MaskObject;
  Outcome m_outcome = Outcome::GoOn;

  COMPONENT(SNSDeviceChange, FIELDS(e_MaskObject))
};
