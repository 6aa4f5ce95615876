#pragma once

#include "platform/base/enum.h"

namespace platform {

ENUM(Ease, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint,
     InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, Linear, Spring,
     InBounce, OutBounce, InOutBounce, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, Punch, Step);

// The curve's value at `t`, from about 0 at 0 to about 1 at 1. Only Linear and Spring clamp `t`. Punch is Linear here;
// Step holds 0 until 1.
float Eased(Ease ease, float t);

}  // namespace platform
