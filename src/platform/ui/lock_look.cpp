/*
 * Tints the graphics below a node while a clear shade locks it, and turns them white again when
 * the lock goes or the component is disabled. `shown_tint_` remembers the last tint given, so the
 * tree is walked only when the wanted one differs.
 */
#include "platform/ui/lock_look.h"

#include <utility>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scrim.h"

namespace platform {
namespace {

// Its own graphics, those of the controls inside it aside, which keep their own look.
void TintTree(const Node& node, const Color& tint) {
  node.ForEach<Graphic>([&](Graphic& graphic) { graphic.SetTint(tint); });
  for (const auto& child : node.raw_children()) {
    if (!child->Get<Control>()) TintTree(*child, tint);
  }
}

}  // namespace

REGISTER_COMPONENT(LockLook);

bool LockLook::ShowsLocked() const { return node() && node()->IsActiveInTree() && Scrim::LocksInSight(*node()); }

void LockLook::RefreshEvery() {
  for (const Canvas* canvas : Canvas::Roots())
    for (const Ref<LockLook>& look : canvas->node()->GetAllInChildren<LockLook>()) look->Refresh();
}

void LockLook::OnDisable() {
  if (shown_tint_ == Color::White() || !node()) return;
  shown_tint_ = Color::White();
  TintTree(*node(), shown_tint_);
}

void LockLook::Refresh() {
  // A control above gives these graphics its own look, and a tint set here would replace it.
  if (!node() || node()->GetInParents<Control>()) return;
  const Color tint = ShowsLocked() ? disabled_tint : Color::White();
  if (tint == std::exchange(shown_tint_, tint)) return;
  TintTree(*node(), tint);
}

}  // namespace platform
