/*
 * Reacts to a menu line's toggle by turning its arrow, showing or hiding its children and
 * reporting its page, or `top` when it goes off.
 */
#include "home/help/help_toggle_button.h"

#include "platform/scene/tween.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

REGISTER_COMPONENT(HelpToggleButton);

void HelpToggleButton::OnValueChanged(bool on) {
  const Vec3 turned(0, 0, on ? -90 : 0);
  // An arrow hidden in the tree is turned at once, without a tween.
  if (e_arrow->IsActiveInTree()) {
    platform::Tween::Start(e_arrow, platform::TweenKind::LocalRotateTo, turned, {.seconds = ARROW_ANIMATION_TIME});
  } else {
    e_arrow->SetLocalEuler(turned);
  }
  eToggleChildObj->SetActive(on && eToggleChildObj->ChildCount() > 0);
  if (callback) callback(on ? mHelpID : HelpDefine::HelpID::top);
}
