#pragma once

#include "platform/ui/scroll_view.h"

// Scrolls along its own axis and hands drags across it to the views around it: a list inside a pager.
class StatsScrollRect : public platform::ScrollView {
 public:
  void OnPotentialDrag(const platform::PointerEvent& event) override;
  void OnBeginDrag(const platform::PointerEvent& event) override;
  void OnDrag(const platform::PointerEvent& event) override;
  void OnEndDrag(const platform::PointerEvent& event) override;

 private:
  bool routeToParent = false;

  COMPONENT(StatsScrollRect)
};
