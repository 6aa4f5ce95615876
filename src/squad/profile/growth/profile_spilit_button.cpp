/*
 * Shows how many limit breaks a footballer has, and greys the whole button when it cannot be used.
 */
#include "squad/profile/growth/profile_spilit_button.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(ProfileSpilitButton);

void ProfileSpilitButton::OnWake() {
  for (const auto& mark : eLimitBreakImages) {
    if (mark) mark->node()->SetActive(false);
  }
}

void ProfileSpilitButton::SetLimitBreakImage(int limit_break_count) {
  if (limit_break_count < 0 || limit_break_count > static_cast<int>(eLimitBreakImages.size())) return;
  for (size_t i = 0; i < eLimitBreakImages.size(); ++i) {
    // Sets each mark on or off, so a lower count also clears marks; a count of 2 lights indexes 0
    // and 1.
    if (eLimitBreakImages[i]) eLimitBreakImages[i]->node()->SetActive(static_cast<int>(i) < limit_break_count);
  }
}

void ProfileSpilitButton::SetActive(bool is_active) {
  const auto button = Get<platform::Button>();
  const auto image = Get<platform::Image>();
  if (!button || !image) return;
  button->SetEnabled(is_active);
  image->color = is_active ? ACTIVE_COLOR : INACTIVE_COLOR;
  // Inactive children are tinted too, so a mark that is switched on later already has the right
  // colour.
  for (const auto& child : node()->GetAllInChildren<platform::Image>(platform::Include::Inactive)) {
    child->color = image->color;
  }
  for (const auto& text : node()->GetAllInChildren<platform::Text>(platform::Include::Inactive)) {
    text->color = image->color;
  }
}
