#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class Player;
class ProfileWindow;
namespace Network {
class Message;
}

// Renames one of the user's footballers, when his master record allows it, and sets his uniform number from 1 to 99.
// Names pass the NG-word check before anything is sent.
class PlayerEditWindow : public platform::Component {
 public:
  static constexpr const char* RESOURCES_PATH = "Scene/Formation/Window/PlayerEditWindowNew";
  static constexpr const char* NUMBER_RESOURCES_PATH = "Scene/Formation/Window/Number";

  static Ref<PlayerEditWindow> InstantiatePlayerEditWindow();
  static void DeletePlayerEditWindow();
  static void DeletePlayerEditWindow(const Ref<PlayerEditWindow>& window);

  void Init(const Ref<Player>& player, const Ref<ProfileWindow>& profile_window);
  bool CanRename() const;
  const std::vector<bool>& UsedNumbers() const { return m_uniformNumberList; }
  // The number field's text normalised: "" or "-" clear it, others are clamped to 1 to 99. Text that is no 32-bit
  // integer clears it too.
  static std::string NormalisedNumber(const std::string& text);

  void OnClickClose();
  void OnClickResetFootballerName();
  void OnClickResetUniformNumber();
  void OnClickOk();
  void InputFieldFootballerNameOnEndEdit(std::string text);
  void EndInputFieldUniformNumber(std::string text);

  void OnStep() override;

 private:
  void BuildUsedNumbers();
  platform::Task BuildCells();
  // Empty when the name is refused; the refusal has been shown.
  std::optional<std::string> CheckedName(const std::string& text);
  void saveUserFootballer();
  bool callbackMessage(Network::Message& message);
  void Release();
  static void ShowMessage(const std::string& text, int buttons, std::function<void(int)> answer);

  Ref<Node> eNumberContainer;
  Ref<platform::Text> eTextNameText, eCannotChangeText, eTextNameRuleText;
  Ref<platform::InputField> eInputFieldFootballerName;
  Ref<platform::Text> eTextYearText, eTextDefaultFootballerName;
  Ref<Node> eButtonResetFootballerName;
  Ref<platform::InputField> eInputFieldUniformNumber;

  std::vector<bool> m_uniformNumberList;
  Ref<Player> m_player;
  Ref<ProfileWindow> m_profileWindow;
  bool m_released = false;

  COMPONENT(PlayerEditWindow,
            OPTIONAL(eNumberContainer, eTextNameText, eCannotChangeText, eTextNameRuleText, eInputFieldFootballerName,
                     eTextYearText, eTextDefaultFootballerName, eButtonResetFootballerName, eInputFieldUniformNumber),
            HANDLERS(OnClickClose, OnClickResetFootballerName, OnClickResetUniformNumber, OnClickOk,
                     InputFieldFootballerNameOnEndEdit, EndInputFieldUniformNumber))
};

// One cell of the overview of uniform numbers, taken or free.
class PlayerEditUniformNumber : public platform::Component {
 public:
  void Init(int number, bool used_uniform_number);

  Ref<Node> eUsedUniformNumber, eNotUsedUniformNumber;

  COMPONENT(PlayerEditUniformNumber, OPTIONAL(eUsedUniformNumber, eNotUsedUniformNumber))
};
