#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Network {
class Message;
}

// Settles a new player's nationality, and with it the region. Its result stands once it has switched itself off.
class NationalityWindow : public platform::Component {
 public:
  enum class RESULT { NONE, CLOSE, ERROR };

  void SetInit() { mState = STATE::INIT; }
  static bool CheckNationality(int id) { return id != 0; }

  void OnStep() override;

  int mSelectNationalityID = 0;
  RESULT mResult = RESULT::NONE;

 private:
  enum class STATE { INIT, WAIT, ERROR };

  bool CallbackMessage(Network::Message& message);
  void CallSelectNationality();
  void OnButtonClickOk();
  void Close(RESULT result);

  std::string mDeviceCountry;
  std::string mAPICountry;
  STATE mState = STATE::INIT;

  COMPONENT(NationalityWindow)
};
