#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// Shadows on a list's edges, each fading in as the list moves away from that end.
class ListShadowController : public platform::Component {
 public:
  static constexpr float FADE_SPAN = 100;

  void OnStart() override;
  void OnStep() override;

  bool eIsHorizontal = false;
  float eStartFade = FADE_SPAN;
  Ref<platform::CanvasGroup> eCanvasGroup;
  // Of a vertical list.
  Ref<Node> eScrollTrans;
  Ref<platform::ScrollBar> eScrollbar;
  Ref<platform::Image> eImageMaskUp, eImageMaskDown;
  // Of a horizontal one.
  Ref<platform::ScrollView> eScrollRect;
  Ref<platform::Image> eImageMaskLeft, eImageMaskRight;

 private:
  void StepHorizontal() const;
  void StepVertical() const;
  void Shade(const Ref<platform::Image>& shadow, bool shown, float distance = 0) const;

  COMPONENT(ListShadowController, OPTIONAL(eIsHorizontal, eStartFade, eCanvasGroup, eScrollTrans, eScrollbar,
                                           eImageMaskUp, eImageMaskDown, eScrollRect, eImageMaskLeft, eImageMaskRight))
};
