#pragma once

#include "platform/base/enum.h"

// In the order of platform::Ease.
ENUM(EasingCurveType, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic, easeInQuart,
     easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint, easeInSine, easeOutSine, easeInOutSine,
     easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc, linear, spring, easeInBounce,
     easeOutBounce, easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, easeInElastic, easeOutElastic,
     easeInOutElastic, punch);

// For values that are animated by hand: each curve goes from `start` to `end` as `value` goes from 0 to 1.
class EasingUtility {
 public:
  // Punch, and any unknown type, is linear.
  static float GetEasingValue(EasingCurveType type, float start, float end, float value);
  // Between angles in degrees, the shorter way round.
  static float Clerp(float start, float end, float value);

  // `EasingUtility::EaseOutQuad(start, end, value)`
  struct Curve {
    float operator()(float start, float end, float value) const { return GetEasingValue(type, start, end, value); }
    EasingCurveType type;
  };
  using enum EasingCurveType;
  static constexpr Curve Linear{linear}, Spring{spring};
  static constexpr Curve EaseInQuad{easeInQuad}, EaseOutQuad{easeOutQuad};
  static constexpr Curve EaseInQuint{easeInQuint}, EaseOutQuint{easeOutQuint};
  static constexpr Curve EaseInExpo{easeInExpo};
  static constexpr Curve EaseInBack{easeInBack}, EaseOutBack{easeOutBack};
};
