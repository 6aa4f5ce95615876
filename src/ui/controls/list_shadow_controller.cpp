/*
 * Each step works out how far the list has moved from its two ends, scaled to the length of the
 * visible area, and Shade turns each distance into the alpha of that edge's shadow. A list that
 * has nothing to scroll hides both.
 */
#include "ui/controls/list_shadow_controller.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_view.h"

REGISTER_COMPONENT(ListShadowController);

void ListShadowController::OnStart() {
  // Shade divides by this span, so it must be above zero.
  if (eStartFade <= 0) eStartFade = FADE_SPAN;
  if (eCanvasGroup) eCanvasGroup->blocks_hits = false;
  for (const auto& shadow : {eImageMaskUp, eImageMaskDown, eImageMaskLeft, eImageMaskRight}) Shade(shadow, false);
}

void ListShadowController::OnStep() { eIsHorizontal ? StepHorizontal() : StepVertical(); }

void ListShadowController::StepHorizontal() const {
  const Ref<Node> content = eScrollRect ? eScrollRect->content : nullptr;
  const float width = content ? eScrollRect->node()->size().x : 0;
  const float range = content ? content->size().x - width : 0;
  // With a width of 400, content of 1000 and an x of -75, passed is 75 / 600 * 400 = 50. At the
  // default span the left shadow gets alpha 0.5, and the right one, 350 away, is full.
  const float passed = range > 0 ? -content->anchored_position().x / range * width : 0;
  Shade(eImageMaskLeft, range > 0, passed);
  Shade(eImageMaskRight, range > 0, width - passed);
}

void ListShadowController::StepVertical() const {
  const bool scrolls = eScrollTrans && eScrollbar && eScrollbar->node()->IsActiveInTree() && eScrollbar->size() < 1;
  const float height = scrolls ? eScrollTrans->size().y : 0;
  // The bar's value is 1 at the top of the list, where passed is 0.
  const float passed = scrolls ? height * (1 - eScrollbar->value()) : 0;
  Shade(eImageMaskUp, scrolls, passed);
  Shade(eImageMaskDown, scrolls, height - passed);
}

void ListShadowController::Shade(const Ref<platform::Image>& shadow, bool shown, float distance) const {
  if (!shadow) return;
  shadow->node()->SetActive(shown);
  shadow->SetAlpha(platform::Clamp01(distance / eStartFade));
}
