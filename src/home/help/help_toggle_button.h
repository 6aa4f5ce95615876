#pragma once

#include <functional>

#include "home/help/help_define.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// One line of the help menu. While it is on, its children hang below it.
class HelpToggleButton : public platform::Component {
 public:
  using UpdateTextView = std::function<void(HelpDefine::HelpID id)>;

  static constexpr float ARROW_ANIMATION_TIME = 0.083f;

  void initArrow(int child_count) { e_arrow->SetActive(child_count != 0); }

  Ref<platform::Toggle> eToggle;
  Ref<platform::Text> eText;
  Ref<Node> eActiveTexObj, eToggleChildObj;
  HelpDefine::HelpID mHelpID{};
  UpdateTextView callback;

 private:
  void OnValueChanged(bool on);

  Ref<Node> e_arrow;

  COMPONENT(HelpToggleButton, FIELDS(eToggle, eText, eActiveTexObj, eToggleChildObj, e_arrow), HANDLERS(OnValueChanged))
};
