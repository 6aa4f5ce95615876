/*
 * Refresh finds or adds a canvas group once, then switches its alpha between 0 and 1.
 */
#include "ui/controls/guide_hand.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/scrim.h"

REGISTER_COMPONENT(GuideHand);

void GuideHand::Refresh() {
  if (!m_group) m_group = node()->Get<platform::CanvasGroup>();
  if (!m_group) m_group = node()->Add<platform::CanvasGroup>();
  m_group->alpha = platform::Scrim::Over(*node()) ? 0.f : 1.f;
}
