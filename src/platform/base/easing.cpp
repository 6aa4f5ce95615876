/*
 * Computes easing curves from one "in" formula per family. Eased splits the enum value into a
 * family and a form, then mirrors or halves that formula for the other two forms. This arithmetic
 * relies on the order of the Ease members: families stand in threes, with Linear and Spring
 * between two runs of them.
 */
#include "platform/base/easing.h"

#include <cmath>
#include <numbers>

#include "platform/base/math.h"

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at height 1, because 7.5625 is 2.75 squared. At t = 1 / 2.75 the first
// gives 1 and the second 0.25 + 0.75.
float BounceOut(float t) {
  const auto arc = [t](float centre, float floor) {
    return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + floor;
  };
  return t < 1 / 2.75f      ? arc(0, 0)
         : t < 2 / 2.75f    ? arc(1.5f, 0.75f)
         : t < 2.5f / 2.75f ? arc(2.25f, 0.9375f)
                            : arc(2.625f, 0.984375f);
}

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// The "in" form of each family, by the family's first member. The other two forms mirror it.
float EaseIn(Ease family, float t, bool in_out) {
  switch (family) {
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InExpo:
      return std::exp2(10 * (t - 1));
    case Ease::InCirc:
      return 1 - std::sqrt(std::max(1 - t * t, 0.f));
    case Ease::InBounce:
      return 1 - BounceOut(1 - t);
    case Ease::InBack:
      // The in-out form halves the curve, so a larger overshoot keeps the dip below 0 at about
      // 0.1.
      return Back(t, in_out ? kOvershoot * 1.525f : kOvershoot);
    default:
      // The formula is not 0 at t = 0, so both ends are pinned.
      return t == 0 || t == 1
                 ? t
                 : -std::exp2(10 * (t - 1)) * std::sin((t - 1 - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod);
  }
}

float Spring(float t) {
  // `t` must not exceed 1, as the power of a negative base would be NaN.
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Spring) return Spring(Clamp01(t));
  if (ease == Ease::Step) return t >= 1 ? 1 : 0;
  if (ease == Ease::Linear || ease < Ease::InQuad || ease > Ease::InOutElastic) return Clamp01(t);
  // InOutBack is 28 and InBounce 23, so 5 % 3 gives form 2 and the family is 26, InBack.
  const int form = (static_cast<int>(ease) - (ease > Ease::Spring ? static_cast<int>(Ease::InBounce) : 0)) % 3;
  const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == 0) return EaseIn(family, t, false);
  if (form == 1) return 1 - EaseIn(family, 1 - t, false);
  return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

}  // namespace platform
