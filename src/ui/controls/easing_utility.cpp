/*
 * Curve types become platform::Ease values by their number, so the two enums must keep the same
 * order.
 */
#include "ui/controls/easing_utility.h"

#include "platform/base/easing.h"

using platform::Ease;

static_assert(static_cast<int>(EasingCurveType::punch) == static_cast<int>(Ease::Punch));

float EasingUtility::GetEasingValue(EasingCurveType type, float start, float end, float value) {
  const Ease ease = type >= easeInQuad && type < punch ? static_cast<Ease>(type) : Ease::Linear;
  return start + (end - start) * platform::Eased(ease, value);
}

float EasingUtility::Clerp(float start, float end, float value) {
  const float change = end - start;
  // From 350 to 10 the change of -340 becomes +20, so the result runs up to 370 unwrapped.
  const float turn = change < -180 ? change + 360 : change > 180 ? change - 360 : change;
  return start + turn * value;
}
