/*
 * Owns the node trees and decides which hooks each component is due. Refresh compares what a node
 * or component should be with what its flags record, and calls wake, enable or disable hooks for
 * the difference. Enabled components take a slot in the live list, which RunPhase walks after
 * RunStarts has handled those not started yet. Destruction sends the hooks first, then retires the
 * objects to a graveyard. DestroyDue empties that and renumbers the live slots, so it must not run
 * from inside a hook of a phase.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/scene/event.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace {

// The deadline is a moment on the ScaledSeconds clock, not a countdown.
struct Doomed {
  Ref<Object> object;
  double when;
};

// The two node lists own their trees, while `live` holds bare pointers. A component must therefore
// give up its slot before its memory goes.
struct State {
  std::vector<std::shared_ptr<Node>> roots;
  std::vector<std::shared_ptr<Node>> templates;
  std::vector<Component*> live;  // In the order of enabling, with holes until the frame ends.
  std::vector<Ref<Component>> unstarted;
  std::vector<Doomed> doomed;
  // What was destroyed keeps its memory until the frame ends, since its own code may still be running.
  std::vector<std::shared_ptr<Object>> graveyard;
};

// Allocated and not deleted, so it is still usable while other statics are torn down.
State& state = *new State;

// An exception from one hook is logged under the component's actual class, and the caller goes on
// with the next component.
void Call(Component& component, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (const std::exception& error) {
    LogException(TypeName(typeid(component)), error);
  }
}

using CopyMap = std::unordered_map<const Object*, Object*>;

// A reference to something inside the copied tree moves to its counterpart. One that leads outside
// is not in the map and stays as it is.
void Repoint(RefBase& reference, const CopyMap& copies) {
  if (const auto copy = copies.find(reference.object()); copy != copies.end()) reference = RefBase(copy->second);
}

// Records behind a shared pointer belong to the source as well, so they are left alone.
void Repoint(const Value& value, const CopyMap& copies) {
  if (value.kind() == Kind::Reference) {
    Repoint(value.As<RefBase>(), copies);
  } else if (value.kind() == Kind::Event) {
    for (NamedHandler& handler : value.As<EventBase>().named_handlers) Repoint(handler.target, copies);
  } else if (value.kind() == Kind::List) {
    for (size_t i = 0; i < value.Count(); ++i) Repoint(value.At(i), copies);
  } else if (value.kind() == Kind::Map) {
    value.EachEntry([&](Value, Value entry) { Repoint(entry, copies); });
  } else if (value.kind() == Kind::Record) {
    for (const Field& field : value.record().fields) Repoint(value[field], copies);
  }
}

}  // namespace

void Lifecycle::Link(std::shared_ptr<Node> node, Node* parent, int scene) {
  // The reference is taken first, as `node` is moved from below. The parent must be set before
  // UpdateRect, which reads its size and pivot, and the hook comes last so that it finds the new
  // child in place.
  Node& linked = *node;
  linked.parent_ = parent;
  linked.scene_ = scene;
  (parent ? parent->children_ : scene == Scenes::kTemplates ? state.templates : state.roots).push_back(std::move(node));
  linked.InvalidatePose();
  linked.UpdateRect();
  Notify(parent, &Component::OnChildrenChanged);
}

std::shared_ptr<Node> Lifecycle::Unlink(Node& node) {
  // Taken before the erase, which may drop the last other owner. The caller must hold on to the
  // result or the node is gone.
  auto owned = std::static_pointer_cast<Node>(node.shared_from_this());
  Node* parent = std::exchange(node.parent_, nullptr);
  std::erase(parent ? parent->children_ : node.scene_ == Scenes::kTemplates ? state.templates : state.roots, owned);
  Notify(parent, &Component::OnChildrenChanged);
  return owned;
}

const std::vector<std::shared_ptr<Node>>& Lifecycle::Roots() { return state.roots; }

std::shared_ptr<Node> Lifecycle::CopyShape(const Node& source, std::vector<std::pair<const Object*, Object*>>& copies) {
  // The copy has its own fresh flags for woken, live and dying, whatever the source has been
  // through. Each node and component is paired with its counterpart for the second pass in Copy.
  auto copy = std::make_shared<Node>();
  copies.emplace_back(&source, copy.get());
  copy->name = source.name;
  copy->tag = source.tag;
  copy->layer = source.layer;
  copy->active_ = source.active_;
  copy->has_rect_ = source.has_rect_;
  copy->moves_about_middle_ = source.moves_about_middle_;
  copy->motion_origin_chosen_ = source.motion_origin_chosen_;
  copy->local_position_ = source.local_position_;
  copy->local_rotation_ = source.local_rotation_;
  copy->local_scale_ = source.local_scale_;
  for (Vec2 Node::* part : {&Node::anchor_min_, &Node::anchor_max_, &Node::pivot_, &Node::anchored_position_,
                            &Node::size_delta_, &Node::size_}) {
    (*copy).*part = source.*part;
  }
  for (const auto& component : source.components_) {
    // Without a type there is no create function to make the counterpart with.
    if (!component->type()) continue;
    Component& made = *copy->components_.emplace_back(component->type()->create());
    made.node_ = copy.get();
    made.enabled_ = component->enabled_;
    copies.emplace_back(component.get(), &made);
  }
  for (const auto& child : source.children_)
    copy->children_.emplace_back(CopyShape(*child, copies))->parent_ = copy.get();
  return copy;
}

std::shared_ptr<Node> Lifecycle::Copy(const Node& source) {
  // The whole shape is built before any field is copied, because a field may refer to a node or
  // component that comes later in the tree. For example, a reference to the source's third child
  // must find the copy's third child in the map.
  std::vector<std::pair<const Object*, Object*>> pairs;
  std::shared_ptr<Node> root = CopyShape(source, pairs);
  const CopyMap copies(pairs.begin(), pairs.end());
  // The map already has the nodes; from here on the pairs must be components only, as the casts
  // below rely on it.
  std::erase_if(pairs, [](const auto& pair) { return typeid(*pair.second) == typeid(Node); });
  for (const auto& [from, to] : pairs) {
    auto& original = const_cast<Component&>(static_cast<const Component&>(*from));
    for (const Field& field : original.type()->record.fields) {
      const Value value = static_cast<Component*>(to)->FieldValue(field);
      if (field.type->copy) field.type->copy(value.data(), original.FieldValue(field).data());
      Repoint(value, copies);
    }
  }
  // A separate loop, so that each hook sees the fields of the whole copy filled in.
  for (const auto& [from, to] : pairs) static_cast<Component*>(to)->OnCopiedFrom(static_cast<const Component&>(*from));
  return root;
}

void Lifecycle::MoveComponents(Node& from, Node& to) {
  for (const auto& component : std::exchange(from.components_, {})) to.Attach(component);
}

// Only sets flags and gathers components, parents before children; the hooks run later, from
// Refresh, when the tree's flags agree. Where a node's state does not change, its subtree cannot
// change through it, so the walk stops there.
void Lifecycle::SpreadActivity(Node& node, bool parent_active, std::vector<Ref<Component>>& changed) {
  const bool active = parent_active && node.active_ && !node.dying_;
  if (active == node.active_in_tree_) return;
  node.active_in_tree_ = active;
  for (const auto& component : node.components_) changed.push_back(component.get());
  for (const auto& child : node.children_) SpreadActivity(*child, active, changed);
}

// Each component looks at its node again when its turn comes, so a root that switches itself off while it wakes holds
// back everything after it.
void Lifecycle::Refresh(Node& node) {
  // A root of the templates counts as having an inactive parent, which is what keeps templates
  // from waking.
  const bool parent_active = node.parent_ ? node.parent_->active_in_tree_ : node.scene_ != Scenes::kTemplates;
  // Must come before SpreadActivity, while the flags still show the tree as active.
  if (going && node.active_in_tree_ && !(parent_active && node.active_ && !node.dying_)) going(node);
  std::vector<Ref<Component>> changed;
  SpreadActivity(node, parent_active, changed);
  for (const Ref<Component>& component : changed) {
    if (component) Refresh(*component);
  }
}

void Lifecycle::Refresh(Component& component) {
  // Asked anew each time, since the hooks called below may switch the node off, destroy the
  // component or move it.
  const auto is_active = [&] { return !component.dying_ && component.node_ && component.node_->active_in_tree_; };
  if (is_active() && !component.woken_) {
    // Set before the call, so that a Refresh from within OnWake does not wake it twice. Waking
    // does not depend on `enabled_`.
    component.woken_ = true;
    Call(component, &Component::OnWake);
  }
  // Tasks depend on the node, not on `enabled_`: disabling just the component leaves them running.
  if (!is_active()) component.StopAllTasks();
  const bool live = is_active() && component.enabled_;
  if (live == component.live_) return;
  SetLive(component, live);
  Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::SetLive(Component& component, bool live) {
  component.live_ = live;
  if (!live) {
    // A hole rather than an erase, because RunPhase may be walking the list by index. With A, B, C
    // live, switching B off leaves A, null, C, and switching it on again puts it in slot 3.
    state.live[component.live_slot_] = nullptr;
    return;
  }
  component.live_slot_ = static_cast<int>(state.live.size());
  state.live.push_back(&component);
  if (!component.started_) state.unstarted.push_back(&component);
}

void Lifecycle::Notify(Node* node, void (Component::*hook)()) {
  // The conditions are checked again on each turn, and by index, since a hook may add or remove
  // components or destroy the node.
  for (size_t i = 0; node && !node->dying_ && i < node->components_.size(); ++i) {
    if (node->components_[i]->woken_) Call(*node->components_[i], hook);
  }
}

void Lifecycle::DestroyLater(const RefBase& object, float seconds) {
  state.doomed.push_back({object.object(), ScaledSeconds() + seconds});
}

void Lifecycle::SendDestroy(Component& component) {
  // With `dying_` set, Refresh sees the component as inactive, so OnDisable comes before
  // OnDestroy. A component that never woke gets neither.
  if (std::exchange(component.dying_, true)) return;
  Refresh(component);
  if (component.woken_) Call(component, &Component::OnDestroy);
}

void Lifecycle::Retire(Component& component) {
  if (component.live_) SetLive(component, false);
  component.StopAllTasks();
  component.dying_ = true;
  component.node_ = nullptr;
  component.MarkDestroyed();
  // A listener made with Bind keeps its component alive, which may be this one.
  if (const ComponentType* type = component.type()) {
    for (const Field& field : type->record.fields) {
      if (field.type->kind == Kind::Event) component.FieldValue(field).Reset(0);
    }
  }
  state.graveyard.push_back(component.shared_from_this());
}

void Lifecycle::Retire(Node& node) {
  // The lists are taken out first, so nobody finds the parts through the node while they are
  // retired. No destroy hooks are sent here; DestroyNow has done that.
  for (const auto& component : std::exchange(node.components_, {})) Retire(*component);
  for (const auto& child : std::exchange(node.children_, {})) Retire(*child);
  node.dying_ = node.doomed_ = true;
  node.parent_ = nullptr;
  node.MarkDestroyed();
  state.graveyard.push_back(node.shared_from_this());
}

void Lifecycle::DestroyNow(Component& component) {
  if (component.dying_) return;
  SendDestroy(component);
  // The hook may have destroyed the whole node, and then `node_` is null already.
  if (component.IsDestroyed()) return;
  Node& node = *component.node_;
  Retire(component);
  std::erase_if(node.components_, [&](const auto& held) { return held.get() == &component; });
}

void Lifecycle::DestroyNow(Node& node) {
  if (node.dying_) return;
  // Set first, so that Refresh switches the whole tree off before the first OnDestroy is sent.
  node.dying_ = node.doomed_ = true;
  Refresh(node);
  // A component may rescue a subtree from its hook, by giving it another parent.
  for (const Ref<Component>& component : node.GetAllInChildren<Component>(Include::Inactive)) {
    if (component && component->node_->IsInside(&node)) SendDestroy(*component);
  }
  // A hook may have led to this node being destroyed already. Otherwise the pointer from Unlink
  // keeps it alive until the graveyard holds it.
  if (!node.IsDestroyed()) Retire(*Unlink(node));
}

void Lifecycle::DestroyDue() {
  std::vector<Doomed> later;
  // Destroy hooks may doom more objects, and those that are due go in this same call. The ones not
  // due are kept aside, or the loop would never end.
  while (!state.doomed.empty()) {
    for (const Doomed& doomed : std::exchange(state.doomed, {})) {
      if (doomed.object && doomed.when > ScaledSeconds()) {
        later.push_back(doomed);
      } else if (const Ref<Node> node = doomed.object.As<Node>()) {
        DestroyNow(*node);
      } else if (const Ref<Component> component = doomed.object.As<Component>()) {
        DestroyNow(*component);
      }
    }
  }
  state.doomed = std::move(later);
  // Moved out of the state before it is freed, so that a destructor which reaches back here finds
  // an empty list.
  std::exchange(state.graveyard, {}).clear();
  std::erase(state.live, nullptr);
  // Removing the holes shifts the slots: in A, null, C, the slot of C goes from 2 to 1.
  for (size_t i = 0; i < state.live.size(); ++i) state.live[i]->live_slot_ = static_cast<int>(i);
}

void Lifecycle::DestroyEverything() {
  // A destroy hook may bring a singleton back; a few rounds see the end of that.
  for (int round = 0; round < 8; ++round) {
    // Walks a copy, since DestroyNow takes each root out of the original list.
    for (const auto& root : std::vector(state.roots)) DestroyNow(*root);
  }
  for (const auto& root : std::vector(state.templates)) DestroyNow(*root);
  DestroyDue();
}

void Lifecycle::RunStarts() {
  while (!state.unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(state.unstarted, {})) {
      // A component that is not live now keeps `started_` false and is queued again by SetLive
      // when it is next enabled. One queued twice starts once.
      if (component && component->live_ && !std::exchange(component->started_, true))
        Call(*component, &Component::OnStart);
    }
  }
}

void Lifecycle::RunPhase(void (Component::*hook)()) {
  RunStarts();
  // The count is fixed up front, so a component enabled by a hook waits for the next phase, after
  // its OnStart.
  for (size_t i = 0, count = state.live.size(); i < count; ++i) {
    if (state.live[i]) Call(*state.live[i], hook);
  }
}

}  // namespace platform
