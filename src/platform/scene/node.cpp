/*
 * Implements the node tree: its structure, component lookup, poses and anchored rectangles.
 * Changes of parent or activity go through Lifecycle, linking first and refreshing last, so that
 * hooks see the node in its place. Pose setters store local values and mark the subtree dirty, and
 * LocalToWorld computes the matrices again on demand. Rectangle setters call BeginRect, change an
 * input and call UpdateRect, which derives local position and size from the parent and passes a
 * change on to the children.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace {

// The keeper's layer has the number that the cut scenes' skill triggers know it by.
std::array<std::string, kLayerCount> BuiltInLayers() {
  // An empty name marks a number that LayerOf may still give away.
  return {"Default", "", "", "", "", "UI", "", "", "", "Goal Keeper"};
}

std::array<std::string, kLayerCount>& LayerNames() {
  static std::array<std::string, kLayerCount> names = BuiltInLayers();
  return names;
}

// Stops at the first component for which `found` is true, and gives that one.
template <class F>
Component* Search(const Node& node, Include include, bool descend, const F& found) {
  // A node comes before its children, and one child's whole subtree before the next child.
  for (const auto& component : node.raw_components()) {
    if (found(component.get())) return component.get();
  }
  for (const auto& child : node.raw_children()) {
    // Only children are tested for being active, so the search covers the starting node even when
    // that is switched off.
    if (!descend || (include == Include::ActiveOnly && !child->active())) continue;
    if (Component* component = Search(*child, include, true, found)) return component;
  }
  return nullptr;
}

// The whole subtree is told, since the ancestors of every node in it have changed.
void NotifyNewParent(Node& node) {
  Lifecycle::Notify(&node, &Component::OnParentChanged);
  for (const auto& child : node.raw_children()) NotifyNewParent(*child);
}

float Ratio(float value, float divisor, float otherwise) { return divisor == 0 ? otherwise : value / divisor; }

}  // namespace

// New names count down from the top, clear of the low numbers that code uses without a name.
int LayerOf(std::string_view name) {
  auto& names = LayerNames();
  if (const auto known = std::ranges::find(names, name); known != names.end())
    return static_cast<int>(known - names.begin());
  // Stops above 0, which stays with the default layer.
  for (int layer = kLayerCount - 1; layer > 0; --layer) {
    if (names[layer].empty()) return names[layer] = name, layer;
  }
  throw std::runtime_error("there is no room for the layer " + std::string(name));
}

// A number handed out before this may go to another name afterwards.
void ForgetLayerNames() { LayerNames() = BuiltInLayers(); }

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
  const auto node = std::make_shared<Node>();
  node->name = std::move(name);
  if (parent) node->layer = parent->layer;
  // Linking comes before refreshing, which reads the parent's activity. Without a parent the node
  // becomes a root of the active scene. The tree owns it; the caller gets a reference.
  Lifecycle::Link(node, parent.get(), Scenes::Active());
  Lifecycle::Refresh(*node);
  return node.get();
}

Ref<Node> Node::Clone(const Ref<Node>& parent) const {
  // The copy is filled, named and linked before Refresh wakes it, so OnWake sees the final fields
  // and parent. It keeps the source's layer, unlike a created node, which takes the parent's.
  const std::shared_ptr<Node> copy = Lifecycle::Copy(*this);
  copy->name += "(Clone)";
  Lifecycle::Link(copy, parent.get(), Scenes::Active());
  Lifecycle::Refresh(*copy);
  return copy.get();
}

void Node::Destroy() {
  // The flag keeps repeated calls from queueing the node again. DestroyAfter does not set it, so a
  // node due in five seconds can still be destroyed sooner.
  if (!std::exchange(doomed_, true)) DestroyAfter(0);
}

void Node::DestroyAfter(float seconds) { Lifecycle::DestroyLater(RefBase(this), seconds); }
void Node::DestroyNow() { Lifecycle::DestroyNow(*this); }

void Node::DestroyChildren() {
  // Destroy only queues, so the list does not change under the loop, and the children stay in it
  // until DestroyDue runs.
  for (const auto& child : children_) child->Destroy();
}

void Node::KeepAcrossScenes() {
  // The mark goes on the root, so the whole tree is kept. Templates are left out because Unlink
  // uses the scene number to tell which list holds a root.
  if (scene() != Scenes::kTemplates) Root()->scene_ = Scenes::kKept;
}

void Node::SetLayerOfTree(int new_layer) {
  layer = new_layer;
  for (const auto& child : children_) child->SetLayerOfTree(new_layer);
}

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  // The parent's hooks run before the refresh: they see the new `active_`, while the tree's flags
  // are still the old ones.
  Lifecycle::Notify(parent_, &Component::OnChildrenChanged);
  Lifecycle::Refresh(*this);
}

Ref<Node> Node::Root() const { return parent_ ? parent_->Root() : const_cast<Node*>(this); }

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
  if (parent == parent_) return;
  // IsInside counts the node itself, so this refuses both the node and its descendants, which
  // would close a loop.
  if (parent && parent->IsInside(this)) throw std::runtime_error("cannot put " + Path() + " inside itself");
  // The world pose must be read before the node is unlinked, as it depends on the old parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  const int old_scene = scene();
  Lifecycle::Link(Lifecycle::Unlink(*this), parent.get(), old_scene);
  if (keep == Keep::WorldPose) {
    const Vec3 above = parent_ ? parent_->WorldScale() : Vec3(1);
    // A world scale of 2 under a parent of scale 4 needs a local scale of 0.5. On an axis where
    // the parent is scaled to nothing no value would do, so 1 is used.
    SetLocalScale({Ratio(scale.x, above.x, 1), Ratio(scale.y, above.y, 1), Ratio(scale.z, above.z, 1)});
    SetRotation(rotation);
    SetPosition(position);
  }
  // Only now, so that the hooks see the restored pose.
  NotifyNewParent(*this);
  Lifecycle::Refresh(*this);
}

// A node counts as inside itself.
bool Node::IsInside(const Ref<Node>& ancestor) const {
  return ancestor == this || (parent_ && parent_->IsInside(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  // Roots have no order of their own here: they give 0, and SetSiblingIndex ignores them.
  if (!parent_) return 0;
  return static_cast<int>(std::ranges::find(parent_->children_, this, &std::shared_ptr<Node>::get) -
                          parent_->children_.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto first = parent_->children_.begin();
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, parent_->ChildCount() - 1);
  if (from == to) return;
  // Only the stretch between the two places turns by one. In A, B, C, D, moving A to 2 gives B, C,
  // A, D, and moving D to 1 gives A, D, B, C.
  std::rotate(first + std::min(from, to), first + (from < to ? from + 1 : from), first + std::max(from, to) + 1);
  Lifecycle::Notify(parent_, &Component::OnChildrenChanged);
}

Ref<Node> Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const std::string_view step = path.substr(0, path.find('/'));
  // The step and its slash are cut off. Without a slash the start is held to the end of the path,
  // which leaves an empty rest and so ends the search at that child.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return Find(rest);
  if (step == "..") return parent_ ? parent_->Find(rest) : nullptr;
  for (const auto& child : children_) {
    if (child->name != step) continue;
    // Siblings may share a name. If the first "Panel" has no "Icon", then "Panel/Icon" goes on to
    // the next "Panel".
    if (Ref<Node> found = child->Find(rest)) return found;
  }
  return nullptr;
}

Ref<Node> Node::FindDeep(std::string_view descendant_name) const {
  for (const auto& child : children_) {
    if (child->name == descendant_name) return child.get();
    // Depth first: a match deep below the first child is found before the second child itself is
    // looked at.
    if (Ref<Node> found = child->FindDeep(descendant_name)) return found;
  }
  return nullptr;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

bool Node::Send(std::string_view handler, std::string_view argument) {
  const std::any value = argument.empty() ? std::any() : std::string(argument);
  bool heard = false;
  // The reference is tested again before each call, as an earlier handler may have destroyed the
  // component. `|=` does not stop at the first that hears it, so the others are called too.
  for (const Ref<Component>& component : GetAll<Component>()) heard |= component && component->Call(handler, value);
  return heard;
}

// Takes ownership of the bare pointer.
Component* Node::Attach(Component* owned) { return Attach(std::shared_ptr<Component>(owned)); }

Component* Node::Attach(std::shared_ptr<Component> component) {
  component->node_ = this;
  // Added before the refresh, so that OnWake can find the component on its node. That same hook
  // may destroy it, in which case the caller gets null.
  components_.push_back(component);
  Lifecycle::Refresh(*component);
  return component->IsDestroyed() ? nullptr : component.get();
}

// Remembers the answer for each pair of test and actual class, so a cast runs once per pair and
// thread. This is right only for tests whose answer depends on the class alone, not on the state
// of the component.
bool Node::IsOfClass(Component* component, Test cast) {
  struct Hash {
    size_t operator()(const std::pair<Test, const std::type_info*>& key) const {
      return std::hash<const void*>()(reinterpret_cast<const void*>(key.first)) * 31 ^
             std::hash<const void*>()(key.second);
    }
  };
  thread_local std::unordered_map<std::pair<Test, const std::type_info*>, bool, Hash> known;
  const auto [entry, added] = known.try_emplace({cast, &typeid(*component)}, false);
  if (added) entry->second = cast(component);
  return entry->second;
}

Component* Node::FindComponent(Test test) const {
  for (const auto& component : components_) {
    if (test(component.get())) return component.get();
  }
  return nullptr;
}

Component* Node::FindComponentBelow(Test test, Include include) const { return Search(*this, include, true, test); }

// Starts with the node itself, and the nearest match wins, whether its node is active or not.
Component* Node::FindComponentAbove(Test test) const {
  Component* found = FindComponent(test);
  return found || !parent_ ? found : parent_->FindComponentAbove(test);
}

std::vector<Component*> Node::CollectComponents(Test test, Include include, bool descend) const {
  std::vector<Component*> found;
  Search(*this, include, descend, [&](Component* component) {
    if (test(component)) found.push_back(component);
    // Never reporting a match makes Search visit everything.
    return false;
  });
  return found;
}

void Node::InvalidatePose() {
  // Cleaning goes from the root down, so whatever lies under a dirty node is dirty already.
  if (std::exchange(pose_dirty_, true)) return;
  for (const auto& child : children_) child->InvalidatePose();
}

void Node::SetLocalPosition(Vec3 position) {
  if (position == local_position_) return;
  local_position_ = position;
  // Keeps the anchored position in step, or the next UpdateRect would put the node back. With the
  // anchor point at 50, a local x of 30 is stored as -20.
  if (has_rect_) anchored_position_ = Vec2(position) - AnchorPoint();
  InvalidatePose();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(local_rotation_, rotation) != rotation) InvalidatePose();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(local_scale_, scale) != scale) InvalidatePose();
}

void Node::SetMovesAboutMiddle(bool about_middle, bool chosen) {
  // A call with `chosen` false is only a default and cannot undo an explicit choice, while a later
  // explicit one can.
  if (motion_origin_chosen_ && !chosen) return;
  motion_origin_chosen_ = motion_origin_chosen_ || chosen;
  if (std::exchange(moves_about_middle_, about_middle) != about_middle) InvalidatePose();
}

Mat4 Node::LocalMatrix() const {
  Mat4 local = glm::mat4_cast(local_rotation_);
  // Scaling the columns of the rotation applies the scale first and the rotation after it.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= local_scale_[axis];
  local[3] = Vec4(local_position_, 1);
  if (moves_about_middle_ && has_rect_) {
    // The middle, from the pivot, stays where the unmoved node has it.
    const Vec3 middle((Vec2(0.5f) - pivot_) * size_, 0);
    // The shift cancels what rotation and scale do to the middle. With the pivot at 0, a width of
    // 100 and a scale of 2, the middle would go from 50 to 100, so the node moves by -50.
    local[3] += Vec4(middle - Vec3(local * Vec4(middle, 0)), 0);
  }
  return local;
}

const Mat4& Node::LocalToWorld() const {
  if (!pose_dirty_) return local_to_world_;
  const Mat4 local = LocalMatrix();
  pose_dirty_ = false;
  // Cleans the parents in the same call, so no clean node is left under a dirty one;
  // InvalidatePose stops early on the strength of that.
  return local_to_world_ = parent_ ? parent_->LocalToWorld() * local : local;
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * local_rotation_ : local_rotation_; }
// Multiplied axis by axis, so the skew from a turned node under an unevenly scaled parent is not
// in it.
Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * local_scale_ : local_scale_; }

// A node scaled to nothing has no inverse; every point then maps to its origin.
Vec3 Node::ToLocal(Vec3 world_point) const {
  return glm::determinant(LocalToWorld()) == 0 ? Vec3(0) : Vec3(WorldToLocal() * Vec4(world_point, 1));
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
  // Takes the parent's rotation off from the left, and normalizes so that rounding errors do not
  // build up.
  SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * rotation) : rotation);
}

Vec2 Node::AnchorPoint() const {
  // The node's pivot fraction, taken between the anchors and measured from the parent's pivot. In
  // a parent 200 wide with pivot 0.5, anchors 0 to 1 and an own pivot of 0 give -100, the left
  // edge.
  return parent_ ? (glm::mix(anchor_min_, anchor_max_, pivot_) - parent_->pivot_) * parent_->size_ : Vec2(0);
}

void Node::BeginRect() {
  // Becoming a rectangle must not move the node, so the offset is worked out from the present
  // position. Setters call this before they change an anchor or the pivot.
  if (!std::exchange(has_rect_, true)) anchored_position_ = Vec2(local_position_) - AnchorPoint();
}

void Node::UpdateRect(bool pivot_moved) {
  if (!has_rect_) return;
  const Vec3 position(AnchorPoint() + anchored_position_, local_position_.z);
  if (std::exchange(local_position_, position) != position) InvalidatePose();
  // The delta is added to the stretch between the anchors: across a parent 200 wide, anchors 0 to
  // 1 and a delta of -20 give 180.
  const Vec2 size = size_delta_ + (parent_ ? (anchor_max_ - anchor_min_) * parent_->size_ : Vec2(0));
  // Children depend on this node's size and pivot, not on its position, so a mere move ends here.
  if (std::exchange(size_, size) == size && !pivot_moved) return;
  if (moves_about_middle_) InvalidatePose();
  // The children are laid out before this node's own hooks run, so OnRectChanged finds them in
  // place.
  for (const auto& child : children_) child->UpdateRect();
  Lifecycle::Notify(this, &Component::OnRectChanged);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  BeginRect();
  anchor_min_ = min;
  anchor_max_ = max;
  UpdateRect();
}

void Node::SetPivot(Vec2 pivot) {
  BeginRect();
  // The argument is worked out first, so UpdateRect already sees the new pivot. The flag is needed
  // because the children shift even when the size stays the same.
  UpdateRect(std::exchange(pivot_, pivot) != pivot);
}

void Node::SetAnchoredPosition(Vec2 position) {
  BeginRect();
  anchored_position_ = position;
  UpdateRect();
}

void Node::SetSizeDelta(Vec2 size_delta) {
  BeginRect();
  size_delta_ = size_delta;
  UpdateRect();
}

void Node::SetSize(Vec2 size) {
  // The reverse of the sum in UpdateRect. With stretched anchors the size holds only until the
  // parent's size changes.
  SetSizeDelta(size - (parent_ ? (anchor_max_ - anchor_min_) * parent_->size_ : Vec2(0)));
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  BeginRect();
  size_delta_ = max - min;
  // The offsets run from the anchors to the corners of the box, and the pivot lies its own
  // fraction along. With 10 and -10 the delta is -20, so a pivot of 0.5 gives 10 - 10 = 0.
  anchored_position_ = min + size_delta_ * pivot_;
  UpdateRect();
}

void Node::FillParent() {
  // Each of the two calls updates the rectangle, so OnRectChanged may run twice.
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(Vec2(0), Vec2(0));
}

}  // namespace platform
