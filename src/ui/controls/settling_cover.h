#pragma once

#include "platform/scene/component.h"

// A cover over something that has just come into sight. It takes the touches meant for what lies beneath until that
// has been in sight for a moment, so that a tap aimed at what was there before, such as the second tap of a double
// tap, is not taken by what took its place. It switches its node on while it covers and off once it is done. What
// comes while the player has not been touching the screen for a while gets no cover: his first tap is meant for it.
class SettlingCover : public platform::Component {
 public:
  // Covers from now on, for `e_Seconds` of real time in sight, unless the player has not touched the screen lately.
  void Cover();
  bool IsCovering() const;

  void OnStep() override;
  // What its parent shows later, such as the rows of a list that came in, stays under it.
  void OnLateStep() override { node()->MoveToFront(); }

  float e_Seconds = 0.35f;
  // Counts no time while the screen's fader is fading or holds the screen black, for a cover that lies beneath it.
  bool e_UnderFader = false;

 private:
  float m_settledAt = 0;

  COMPONENT(SettlingCover, OPTIONAL(e_Seconds, e_UnderFader))
};
