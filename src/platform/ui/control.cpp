/*
 * Derives one tint from a control's state and spreads it over its tree. Setters and pointer events
 * change the state first and then call RefreshTint, which returns early when that tint is already
 * shown.
 */
#include "platform/ui/control.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scrim.h"

namespace platform {
namespace {

constexpr float kReleaseSeconds = 0.12f;

void TintTree(const Node& node, const Color& tint, float seconds, const Color& own_tint) {
  node.ForEach<Graphic>([&](Graphic& graphic) { graphic.CrossFadeTint(own_tint, seconds); });
  for (const auto& child : node.raw_children()) {
    // A child with a control of its own is left to that control. From the children down, graphics
    // take `tint`, whatever the top node was given.
    if (!child->Get<Control>()) TintTree(*child, tint, seconds, tint);
  }
}

}  // namespace

void Control::SetInteractable(bool interactable) {
  interactable_ = interactable;
  RefreshTint();
}

void Control::SetHeld(bool held) {
  held_ = held;
  // Drops a press under way, so that it does not show again when the hold ends.
  if (held) pressed_ = false;
  RefreshTint();
}

bool Control::CanInteract() const {
  return IsLive() && interactable_ && !held_ && CanvasGroup::AllowsInteraction(*node());
}

void Control::OnPointerDown(const PointerEvent&) {
  pressed_ = CanInteract();
  RefreshTint();
}

void Control::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  RefreshTint();
}

bool Control::ShowsDisabled() const { return LooksDisabled() || (node() && Scrim::LocksInSight(*node())); }

void Control::RefreshEveryTint() {
  for (const Canvas* canvas : Canvas::Roots())
    for (const Ref<Control>& control : canvas->node()->GetAllInChildren<Control>()) control->RefreshTint();
}

void Control::OnEnable() { RefreshTint(); }

void Control::OnDisable() {
  pressed_ = false;
  RefreshTint();
}

void Control::RefreshTint() {
  const Color tint = ShowsDisabled() ? disabled_tint : pressed_ ? pressed_tint : Color::White();
  if (tint == shown_tint_ || !node()) return;
  // Worked out before shown_tint_ is overwritten. Leaving the pressed tint fades over 0.12 seconds
  // while the control is live; other changes show at once.
  const bool released = shown_tint_ == pressed_tint && IsLive();
  shown_tint_ = tint;
  const bool keeps_backing = !dims_backing && tint == disabled_tint;
  TintTree(*node(), tint, released ? kReleaseSeconds : 0, keeps_backing ? Color::White() : tint);
}

}  // namespace platform
