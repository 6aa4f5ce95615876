/*
 * Carries the touches and the wheel of a frame to UI components as pointer events. Step hands
 * touches to Follow, which keeps one Gesture per touch id in a shared map; the Gesture remembers
 * what is hovered, pressed and dragged, finds its targets with FindHandler and delivers with Send.
 * Both of those ask Handles, so looking for a target and calling it follow the same test. Apart
 * from this, NoteSightLeaving stores where reachable controls lie, and ControlLeftAt looks them up
 * until the next note or a Reset.
 */
#include "platform/ui/pointer_dispatcher.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_trigger.h"

namespace platform {
namespace {

// Pairs the test for one handler interface with the call into it, so that FindHandler and Send can
// work from a PointerAction alone.
struct Route {
  bool (*handles)(Component*);
  void (*call)(Component&, const PointerEvent&);
};

// The cast goes sideways from Component to an unrelated base, hence dynamic_cast. By reference it
// throws std::bad_cast on a component without the interface, so `handles` has to pass first.
template <class Handler, void (Handler::*Method)(const PointerEvent&)>
constexpr Route kRoute{&Node::Is<Handler>, [](Component& component, const PointerEvent& event) {
                         (dynamic_cast<Handler&>(component).*Method)(event);
                       }};

// In the order of PointerAction.
constexpr Route kRoutes[] = {
    kRoute<PointerDownHandler, &PointerDownHandler::OnPointerDown>,
    kRoute<PointerUpHandler, &PointerUpHandler::OnPointerUp>,
    kRoute<PointerClickHandler, &PointerClickHandler::OnPointerClick>,
    kRoute<PointerEnterHandler, &PointerEnterHandler::OnPointerEnter>,
    kRoute<PointerExitHandler, &PointerExitHandler::OnPointerExit>,
    kRoute<PotentialDragHandler, &PotentialDragHandler::OnPotentialDrag>,
    kRoute<BeginDragHandler, &BeginDragHandler::OnBeginDrag>,
    kRoute<DragHandler, &DragHandler::OnDrag>,
    kRoute<EndDragHandler, &EndDragHandler::OnEndDrag>,
    kRoute<DropHandler, &DropHandler::OnDrop>,
    kRoute<WheelHandler, &WheelHandler::OnWheel>,
};

// A PointerTrigger implements many interfaces at once, so having one is not enough: it must also
// want the action, or it would keep the event from nodes further up.
bool Handles(Component& component, PointerAction action) {
  if (!component.IsLive() || !kRoutes[static_cast<int>(action)].handles(&component)) return false;
  const auto* trigger = dynamic_cast<PointerTrigger*>(&component);
  return !trigger || trigger->Wants(action);
}

// One touch, from its start to its end.
class Gesture {
 public:
  void Begin(const Touch& touch) {
    event_ = {.id = touch.id, .position = touch.position, .press_position = touch.position};
    Hover(PointerDispatcher::NodeAt(touch.position));
    InputField::EndEditingUnless(event_.hovered);
    // Fixed at the press: the release must find this same node again to make a click.
    clicked_ = Handler(PointerAction::Click);
    const Ref<Node> down = Handler(PointerAction::Down);
    // A node that handles clicks but not downs still counts as pressed, though no down is sent, so
    // BeginDrag can compare it with the dragged node.
    event_.pressed = down ? down : clicked_;
    event_.dragged = Handler(PointerAction::Drag);
    Send(down, PointerAction::Down);
    Send(event_.dragged, PointerAction::PotentialDrag);
  }

  void Continue(const Touch& touch) {
    event_.position = touch.position;
    event_.delta = touch.delta;
    const bool moved = touch.delta != Vec2(0) && event_.dragged;
    // A finger is dragging long before it reaches what a slow frame finds it over, so the drag begins before those
    // nodes are entered: a target that a begun drag opens to drops hears of the finger coming.
    if (moved && !event_.dragging &&
        glm::distance(event_.position, event_.press_position) >= PointerDispatcher::kDragThreshold) {
      BeginDrag();
    }
    Hover(PointerDispatcher::NodeAt(touch.position));
    // In the frame that begins the drag, this first drag event still carries the whole way from
    // the press as its delta.
    if (moved && event_.dragging) Send(event_.dragged, PointerAction::Drag);
  }

  // A completed touch has just been through Continue, so the hovered node is the one it was
  // released over. A cancelled one gives no click or drop, just the up, the end of a begun drag
  // and the exits.
  void End(bool completed) {
    Send(event_.pressed, PointerAction::Up);
    // Click and drop exclude each other. A node that is both pressed and dragged keeps clicked_
    // through its drag, so a release over it gives a click and no drop.
    if (completed && clicked_ && clicked_ == Handler(PointerAction::Click)) {
      Send(clicked_, PointerAction::Click);
    } else if (completed && event_.dragging) {
      Send(Handler(PointerAction::Drop), PointerAction::Drop);
    }
    if (event_.dragging) Send(event_.dragged, PointerAction::EndDrag);
    event_.dragging = false;
    Hover(nullptr);
  }

 private:
  Ref<Node> Handler(PointerAction action) const { return PointerDispatcher::FindHandler(event_.hovered, action); }
  void Send(Ref<Node> node, PointerAction action) const { PointerDispatcher::Send(node, action, event_); }

  // Pressed at (100, 100) and now at (100, 112), a touch has gone 12 pixels, past the threshold of
  // 10, and delta becomes (0, 12) however little the last frame moved.
  void BeginDrag() {
    // Handlers judge the direction by this delta, and the last pixel of a slow mouse says little about it.
    event_.delta = event_.position - event_.press_position;
    event_.dragging = true;
    Send(event_.dragged, PointerAction::BeginDrag);
    if (event_.pressed == event_.dragged) return;
    Send(event_.pressed, PointerAction::Up);
    // With both cleared, End sends no second up and no click.
    event_.pressed = clicked_ = nullptr;
  }

  // Compares the old and new chains from the hit node to the root. Going from a node to its
  // sibling sends one exit and one enter, and nothing to the parents they share. Exits go out
  // before `hovered` changes, so their handlers still see the old node. A null hit exits
  // everything.
  void Hover(const Ref<Node>& hit) {
    std::vector<Ref<Node>> chain;
    for (Ref<Node> node = hit; node; node = node->parent()) chain.push_back(node);
    const std::vector<Ref<Node>> before = std::exchange(entered_, chain);
    for (const Ref<Node>& node : before) {
      if (std::ranges::count(chain, node) == 0) Send(node, PointerAction::Exit);
    }
    event_.hovered = hit;
    for (const Ref<Node>& node : chain) {
      if (std::ranges::count(before, node) == 0) Send(node, PointerAction::Enter);
    }
  }

  PointerEvent event_;
  Ref<Node> clicked_;
  std::vector<Ref<Node>> entered_;
};

std::map<int, Gesture> gestures;
bool enabled = true;

// A control as the sight that was left showed it.
struct ControlSeen {
  Rect rect;
  std::string name;
};
// Holds copied rectangles and names rather than references, so it stays usable once the controls
// are gone.
std::vector<ControlSeen> sight_left;

// A touch that began while switched off has no gesture, so its later phases are ignored even after
// switching on again. A running gesture is cancelled here, when its touch is next followed, and
// not in SetEnabled itself.
void Follow(const Touch& touch) {
  if (touch.phase == TouchPhase::Began && enabled) return gestures[touch.id].Begin(touch);
  const auto found = gestures.find(touch.id);
  if (found == gestures.end()) return;
  const bool cancelled = !enabled || touch.phase == TouchPhase::Canceled;
  if (!cancelled) found->second.Continue(touch);
  if (!cancelled && touch.phase != TouchPhase::Ended) return;
  found->second.End(!cancelled);
  gestures.erase(found);
}

[[maybe_unused]] const bool hooked = World::AddPhaseHook(World::Phase::Input, &Input::Step);

}  // namespace

Vec2 PointerInNode(const Node& node, Vec2 screen_position) {
  return ScreenToLocal(node, screen_position).value_or(Vec2(0));
}

Ref<Node> PointerDispatcher::NodeAt(Vec2 screen_position) {
  const std::vector<Ref<Graphic>> hits = Canvas::HitTest(screen_position);
  return hits.empty() ? nullptr : hits.front()->node();
}

Ref<Node> PointerDispatcher::FindHandler(const Ref<Node>& start, PointerAction action) {
  for (Node* node = start.get(); node; node = node->raw_parent()) {
    for (const auto& component : node->raw_components()) {
      if (Handles(*component, action)) return node;
    }
  }
  return nullptr;
}

void PointerDispatcher::Send(const Ref<Node>& node, PointerAction action, const PointerEvent& event) {
  if (!node) return;
  // A copy, which also keeps the components alive: a handler may destroy its node.
  const std::vector<std::shared_ptr<Component>> components = node->raw_components();
  for (const auto& component : components) {
    // Asked again right before each call, since an earlier handler in this loop may have changed
    // what is live or wanted.
    if (!Handles(*component, action)) continue;
    Guard("a pointer handler", [&] { kRoutes[static_cast<int>(action)].call(*component, event); });
  }
}

// A control counts when a tap at its middle would reach it, so that those under a dialog or a cover are left out.
void PointerDispatcher::NoteSightLeaving(const std::vector<Ref<Node>>& curtains) {
  sight_left.clear();
  const auto is_curtain = [&](const Ref<Graphic>& hit) {
    return std::ranges::any_of(curtains, [&](const Ref<Node>& curtain) { return hit->node()->IsInside(curtain); });
  };
  for (const Ref<Control>& control : World::FindAll<Control>()) {
    if (!control->CanInteract()) continue;
    const std::optional<Rect> rect = VisibleScreenRect(*control->node());
    if (!rect) continue;
    const std::vector<Ref<Graphic>> hits = Canvas::HitTest(rect->center());
    const auto front = std::ranges::find_if_not(hits, is_curtain);
    // The front graphic may be a part inside the control, such as its label, so the comparison is
    // with the node that a press there would climb to.
    if (front == hits.end() || FindHandler((*front)->node(), PointerAction::Down) != control->node()) continue;
    sight_left.push_back({*rect, control->node()->name});
  }
}

std::optional<std::string> PointerDispatcher::ControlLeftAt(Vec2 screen_position) {
  const ControlSeen* found = nullptr;
  for (const ControlSeen& seen : sight_left) {
    // The smallest area wins: a 40 by 20 control (800) is chosen over a 200 by 100 one (20000)
    // around it. Of equal areas the first noted stays.
    if (seen.rect.Contains(screen_position) &&
        (!found || seen.rect.width * seen.rect.height < found->rect.width * found->rect.height)) {
      found = &seen;
    }
  }
  if (!found) return std::nullopt;
  return found->name;
}

void PointerDispatcher::SetEnabled(bool on) { enabled = on; }
bool PointerDispatcher::IsEnabled() { return enabled; }

void PointerDispatcher::Step() {
  for (const Touch& touch : Input::Touches()) Follow(touch);
  // The wheel needs no gesture: its event is built afresh, with nothing pressed or dragged.
  if (!enabled || Input::Wheel() == Vec2(0)) return;
  const Vec2 position = Input::PointerPosition();
  const PointerEvent event{.position = position, .wheel = Input::Wheel(), .hovered = NodeAt(position)};
  Send(FindHandler(event.hovered, PointerAction::Wheel), PointerAction::Wheel, event);
}

// Running gestures are dropped silently: their nodes get no up, end drag or exit.
void PointerDispatcher::Reset() {
  gestures.clear();
  sight_left.clear();
  enabled = true;
}

}  // namespace platform
