#pragma once

#include <string_view>

#include "api/status_code.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace Network {
class Message;
}

// The window that shows the club's transfer ID and sets its password. Activating its node opens it.
class PassSetting : public platform::Component {
 public:
  static constexpr const char* PREFAB_NAME = "Common/Others/PassSetting";

  static void CreateInstance();
  static Ref<PassSetting> Instance();
  static bool IsInstance() { return static_cast<bool>(m_instance); }
  static void DeleteInstance();

  // SUCCESS for 8 to 16 ASCII letters and digits with at least one small letter, one capital and one digit.
  static Network::StatusCode inputCheck(std::string_view password);

  void OnEnable() override;
  void OnStep() override;

 private:
  void OnClickOk();
  void OnClickClose();
  void Close();
  bool callbackMessage(Network::Message& message);

  static inline Ref<PassSetting> m_instance;

  Ref<platform::InputField> e_InputField;
  Ref<platform::Text> e_IdText;

  COMPONENT(PassSetting, FIELDS(e_InputField, e_IdText), HANDLERS(OnClickOk, OnClickClose))
};
