#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

class Painter;

// Something that a canvas draws in its node's rectangle. Fields can be changed at any time: nothing has to be told.
class Graphic : public Component {
 public:
  Color color;
  // Whether a pointer stops here, however transparent it is.
  bool hit_target = true;
  // Adds its light to what lies beneath.
  bool additive = false;

  // A second colour that everything drawn is multiplied by: what controls and cross-fades change.
  Color Tint() const;
  void SetTint(const Color& tint) { CrossFadeTint(tint, 0); }
  // These run on real time.
  void CrossFadeTint(const Color& tint, float seconds);
  void CrossFadeAlpha(float alpha, float seconds) { CrossFadeTint(tint_to_.WithAlpha(alpha), seconds); }
  void SetAlpha(float alpha) { color.a = alpha; }

  // What a layout group gives it when nothing else is said.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight(float /*width*/) const { return 0; }

  // In the node's own coordinates. It must not change the tree.
  virtual void Draw(Painter& painter) const = 0;

 protected:
  Rect rect() const { return node()->LocalRect(); }

 private:
  Color tint_from_, tint_to_;
  float fade_start_ = 0, fade_seconds_ = 0;

  COMPONENT(Graphic, FIELDS(color, hit_target, additive))
};

// Takes hits and draws nothing.
class HitArea : public Graphic {
 public:
  void Draw(Painter&) const override {}
};

}  // namespace platform
