#include "platform/ui/scrim.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/lifecycle.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input.h"
#include "platform/ui/lock_look.h"

namespace platform {
namespace {

constexpr float kUnseen = 0.01f;

std::vector<Scrim*>& LiveScrims() {
  static auto* scrims = new std::vector<Scrim*>;
  return *scrims;
}

// Where a node's layer is painted, as the canvases sort their layers: by camera, the canvases without one last, then by
// the order of the innermost canvas with an order of its own.
std::tuple<float, bool, int> PaintedAt(const Node& node) {
  const Ref<Canvas> root = Canvas::RootOf(node);
  if (!root) return {-std::numeric_limits<float>::infinity(), false, 0};
  int order = root->order;
  for (const Node* above = &node; above && above != root->raw_node(); above = above->raw_parent()) {
    const auto canvas = above->Get<Canvas>();
    if (canvas && canvas->order != 0) {
      order = canvas->order;
      break;
    }
  }
  const float depth = root->camera ? root->camera->depth : std::numeric_limits<float>::infinity();
  return {depth, !root->world_space, order};
}

// A shade that darkens what lies beneath it, shown or coming into sight: its own colour is not left clear.
bool Darkens(const Scrim& scrim) {
  if (scrim.clear()) return false;
  const Ref<Graphic> graphic = scrim.node()->Get<Graphic>();
  return graphic && graphic->enabled() && graphic->color.a > kUnseen;
}

bool Seen(const Scrim& scrim) {
  const Ref<Graphic> graphic = scrim.node()->Get<Graphic>();
  return graphic && graphic->enabled() && graphic->color.a * graphic->Tint().a > kUnseen &&
         CanvasGroup::AlphaOf(*scrim.node()) > kUnseen;
}

// What a clear shade locks shows it: the controls and what stands among them.
void RefreshLockedLooks() {
  Control::RefreshEveryTint();
  LockLook::RefreshEvery();
}

// Where what a shade lays over the screen takes presses: the shade, with the window that it holds or, when it holds
// none, the window beside it under their common parent.
std::vector<Ref<Node>> WhereItTakesPresses(const Ref<Node>& shade) {
  const std::vector<Ref<Node>> inside = shade->Children();
  const bool holds = std::ranges::any_of(inside, [](const Ref<Node>& child) {
    return static_cast<bool>(child->GetInChildren<Graphic>(Include::Inactive));
  });
  if (holds || !shade->parent()) return {shade};
  return {shade->parent()};
}

// A window or a question that laid its shade goes, while it still takes presses where it lies: a tap made on it that
// has not reached it yet, as the second of a quick double tap on its Close, is for nothing (Input::WentFromFront), and
// not for what its going uncovers.
void ShadesGoing(Node& going) {
  std::vector<std::vector<Ref<Node>>> gone;
  for (const Scrim* scrim : LiveScrims()) {
    if (!scrim->clear() && scrim->node()->IsInside(&going)) gone.push_back(WhereItTakesPresses(scrim->node()));
  }
  for (const std::vector<Ref<Node>>& nodes : gone) Input::WentFromFront(nodes);
}

}  // namespace

REGISTER_COMPONENT(Scrim);

// A window or a question that lays its shade over the screen has come in front of it: it takes a press only once the
// player can have seen it (Input::CameInFront). A clear shade, which keeps the screen in sight while a request is out,
// brings nothing to see.
// While a clear shade locks the screen, a shade that comes over a part of it, or goes, changes what shows that lock.
void Scrim::OnEnable() {
  Lifecycle::going = &ShadesGoing;
  LiveScrims().push_back(this);
  if (clear_ || AnyClear()) RefreshLockedLooks();
  if (!clear_) Input::CameInFront(WhereItTakesPresses(node()));
}

void Scrim::OnDisable() {
  std::erase(LiveScrims(), this);
  if (clear_ || AnyClear()) RefreshLockedLooks();
}

bool Scrim::AnyClear() { return std::ranges::any_of(LiveScrims(), &Scrim::clear_); }

void Scrim::SetClear(bool clear) {
  if (clear == std::exchange(clear_, clear)) return;
  if (std::ranges::find(LiveScrims(), this) != LiveScrims().end()) RefreshLockedLooks();
}

bool Scrim::Over(const Node& node) {
  const auto beneath = PaintedAt(node);
  return std::ranges::any_of(LiveScrims(), [&](const Scrim* scrim) {
    return scrim->node().get() != &node && Seen(*scrim) && PaintedAt(*scrim->node()) > beneath;
  });
}

bool Scrim::LocksInSight(const Node& node) {
  if (!ClearOver(node)) return false;
  const auto beneath = PaintedAt(node);
  return std::ranges::none_of(LiveScrims(), [&](const Scrim* scrim) {
    return scrim->node().get() != &node && Darkens(*scrim) && PaintedAt(*scrim->node()) > beneath;
  });
}

bool Scrim::ClearOver(const Node& node) {
  const auto& live = LiveScrims();
  if (std::ranges::none_of(live, &Scrim::clear_)) return false;
  const auto beneath = PaintedAt(node);
  return std::ranges::any_of(live, [&](const Scrim* scrim) {
    return scrim->clear_ && scrim->node().get() != &node && PaintedAt(*scrim->node()) > beneath;
  });
}

}  // namespace platform
