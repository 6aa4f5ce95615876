/*
 * Declares the window that asks for a transfer ID and password and sends them; OpendWindow starts
 * it with a callback, and CloseWindow ends it by calling that callback.
 */
#pragma once

#include <functional>
#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct DivisionUser;
namespace Network {
class Message;
class MessageChangeUserTerminal;
}  // namespace Network

// Fetches a club to this device by its transfer ID and password.
class DeviceChangeView : public platform::Component {
 public:
  using Callback = std::function<void(bool moved)>;

  void OpendWindow(Callback callback);
  void CloseWindow();

  void OnStep() override;

 private:
  void OnInputEndCheck();
  void OnButtonClickOK();
  void OnButtonClickCancel();
  void OnButtonClickPasswordReset();
  void SendTransfer(std::optional<int> is_rewriting);
  // Handles the reply to SendTransfer; the result tells whether it was dealt with here.
  bool callbackMessage(Network::Message& message);
  void TakeClub(const DivisionUser& club);
  bool ShowRefusal(const Network::MessageChangeUserTerminal& reply);

  Callback m_callback;
  Ref<platform::InputField> eInputFieldId, eInputFieldPass;
  Ref<platform::Button> eButtonOk;
  // Set by cancelling and cleared by OpendWindow; a request being sent doesn't set it.
  bool m_isPushButton = false;
  // True once TakeClub has saved the club's settings; this is what the callback receives as moved.
  bool m_isDeviceChanged = false;

  COMPONENT(DeviceChangeView, FIELDS(eInputFieldId, eInputFieldPass, eButtonOk),
            HANDLERS(OnInputEndCheck, OnButtonClickOK, OnButtonClickCancel, OnButtonClickPasswordReset))
};
