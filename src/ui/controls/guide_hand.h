#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// On the hand with which a lesson points at what to tap, and the ring round it. While a question or a window lays its
// shade over the hand, the hand is not drawn: only the hand of what stands in front shows, one at a time, and it comes
// back with the screen when the shade goes.
class GuideHand : public platform::Component {
 public:
  void OnEnable() override { Refresh(); }
  void OnStep() override { Refresh(); }

 private:
  void Refresh();

  Ref<platform::CanvasGroup> m_group;

  COMPONENT(GuideHand)
};
