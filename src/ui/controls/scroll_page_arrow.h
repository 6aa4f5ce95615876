#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace platform {
class Tween;
}

// A round arrow beside a row that scrolls sideways: a tap turns the row on by about a view's width, towards the
// arrow's side, as far as its end; a row of whole cells (`WholeCellRow`) by the cells that its view holds. Taps in
// quick succession go on from where the last one was headed.
class ScrollPageArrow : public platform::Component {
 public:
  void OnClickArrow();

  Ref<platform::ScrollView> e_ScrollView;
  // -1 towards the start, 1 towards the end.
  int e_Direction = 1;
  // The share of the view that a tap turns on, so that the item at its edge stays in sight.
  float e_PageShare = 0.9f;
  // A page of this many pixels when above 0, for a row whose cells should move by whole cells.
  float e_PageWidth = 0;
  float e_Seconds = 0.25f;

 private:
  Ref<platform::Tween> m_tween;
  float m_target = 0;

  COMPONENT(ScrollPageArrow, FIELDS(e_ScrollView), OPTIONAL(e_Direction, e_PageShare, e_PageWidth, e_Seconds),
            HANDLERS(OnClickArrow))
};
