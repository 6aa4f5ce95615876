/*
 * Works out a graphic's tint from real time whenever it is asked, with no update per frame.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/world.h"

namespace platform {

REGISTER_COMPONENT(HitArea);

Color Graphic::Tint() const {
  return fade_seconds_ > 0 ? Lerp(tint_from_, tint_to_, (Time::RealNow() - fade_start_) / fade_seconds_) : tint_to_;
}

void Graphic::CrossFadeTint(const Color& tint, float seconds) {
  if (tint == tint_to_ && seconds > 0) return;
  // Read before the fields below change, so an interrupted fade continues without a jump.
  tint_from_ = Tint();
  tint_to_ = tint;
  fade_start_ = Time::RealNow();
  fade_seconds_ = seconds;
}

}  // namespace platform
