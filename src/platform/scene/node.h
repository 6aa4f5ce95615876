#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace platform {

class Component;

// Layers are numbered 0 to 63; a name gets its number on first use, counting down from the top. "Default" is 0
// and "UI" is 5.
inline constexpr int kLayerCount = 64;
int LayerOf(std::string_view name);
// Forgets the names given on use, as a new process starts. Nodes keep their numbers: for a world that was reset.
void ForgetLayerNames();

enum class Include { ActiveOnly, Inactive };
enum class Keep { WorldPose, LocalPose };

// An element of the scene tree: a name, a pose, a UI rectangle, children and components.
class Node final : public Object {
 public:
  // An active node. Without a parent it is a root of the active scene.
  static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);
  // A copy of this tree, live or template, named "...(Clone)", with the same local pose. Declared fields are copied and
  // references inside the tree point into the copy. If it is active there, it has woken when this returns.
  Ref<Node> Clone(const Ref<Node>& parent = nullptr) const;
  // At the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyNow();
  void DestroyChildren();
  bool IsBeingDestroyed() const { return doomed_; }
  // Takes this node's root out of its scene, so that unloading leaves it.
  void KeepAcrossScenes();
  // The index of the scene that holds it, or Scenes::kKept, or Scenes::kTemplates.
  int scene() const { return Root()->scene_; }

  std::string name;
  std::string tag;
  int layer = 0;
  void SetLayerOfTree(int new_layer);

  // Activation. Wake, enable and disable calls are made before SetActive returns.
  void SetActive(bool active);
  bool active() const { return active_; }
  bool IsActiveInTree() const { return active_in_tree_; }

  // The tree.
  Ref<Node> parent() const { return parent_; }
  Ref<Node> Root() const;
  void SetParent(const Ref<Node>& parent, Keep keep = Keep::LocalPose);
  bool IsInside(const Ref<Node>& ancestor) const;  // True for itself too.
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<Node> Child(int index) const { return children_.at(index).get(); }
  std::vector<Ref<Node>> Children() const;  // A snapshot: the tree may change while it is walked.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToBack() { SetSiblingIndex(0); }
  void MoveToFront() { SetSiblingIndex(INT32_MAX); }
  // "Child/Grandchild", inactive nodes too; ".." is the parent. Empty when there is none.
  Ref<Node> Find(std::string_view path) const;
  // The first descendant of that name, depth first.
  Ref<Node> FindDeep(std::string_view descendant_name) const;
  std::string Path() const;

  // Components. T may be a base class.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(Attach(new T));
  }
  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(FindComponent(&Is<T>));
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return Typed<T>(CollectComponents(&Is<T>, Include::Inactive, false));
  }
  // This node first, then depth first. With ActiveOnly, switched-off descendants are skipped.
  template <class T>
  Ref<T> GetInChildren(Include include = Include::ActiveOnly) const {
    return static_cast<T*>(FindComponentBelow(&Is<T>, include));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Include include = Include::ActiveOnly) const {
    return Typed<T>(CollectComponents(&Is<T>, include, true));
  }
  // This node first, then upwards.
  template <class T>
  Ref<T> GetInParents() const {
    return static_cast<T*>(FindComponentAbove(&Is<T>));
  }
  // Calls `visit(I&)` for each component that is an I, which may be an interface.
  template <class I, class F>
  void ForEach(F visit) const {
    for (Component* component : CollectComponents(&Is<I>, Include::Inactive, false))
      visit(dynamic_cast<I&>(*component));
  }
  // Calls the declared handler of that name on each component that has it. False when none has.
  bool Send(std::string_view handler, std::string_view argument = {});
  // Null when the component destroyed itself while waking.
  Component* Attach(std::shared_ptr<Component> component);

  // The pose, relative to the parent.
  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  Vec3 LocalEuler() const { return ToEuler(local_rotation_); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  // A node that pops, pulses or spins in place scales and turns about the middle of its rectangle, wherever its pivot
  // lies: a pivot on a corner places the node, as its anchor asks, and leaves the motion where it is drawn.
  // A motion asks for the middle only where the node's own layout has not chosen (a text drawn at one end of its
  // rectangle keeps to that end).
  bool moves_about_middle() const { return moves_about_middle_; }
  void SetMovesAboutMiddle(bool about_middle, bool chosen = true);

  // The pose in the world.
  // Position, rotation and scale as one matrix, from this node's space into its parent's.
  Mat4 LocalMatrix() const;
  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 ToWorld(Vec3 local_point) const { return LocalToWorld() * Vec4(local_point, 1); }
  Vec3 ToLocal(Vec3 world_point) const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void LookAt(Vec3 world_point, Vec3 up = {0, 1, 0}) { SetRotation(LookRotation(world_point - Position(), up)); }

  // The UI rectangle, y up. The anchors are fractions of the parent's rectangle; the size is the distance between them
  // plus `size_delta`; the pivot lies `anchored_position` from its place between the anchors, and is the node's origin.
  // A node has a rectangle from the first call of one of these setters.
  bool has_rect() const { return has_rect_; }
  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchored_position() const { return has_rect_ ? anchored_position_ : Vec2(local_position_); }
  Vec2 size_delta() const { return size_delta_; }
  Vec2 size() const { return size_; }
  Rect LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
  Vec2 OffsetMin() const { return anchored_position_ - size_delta_ * pivot_; }
  Vec2 OffsetMax() const { return anchored_position_ + size_delta_ * (Vec2(1) - pivot_); }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 size_delta);
  void SetSize(Vec2 size);  // Whatever the anchors are.
  void SetWidth(float width) { SetSize({width, size_.y}); }
  void SetHeight(float height) { SetSize({size_.x, height}); }
  void SetOffsets(Vec2 min, Vec2 max);
  void FillParent();

  // For the engine's own walks over the tree, which change nothing while they walk.
  Node* raw_parent() const { return parent_; }
  const std::vector<std::shared_ptr<Node>>& raw_children() const { return children_; }
  const std::vector<std::shared_ptr<Component>>& raw_components() const { return components_; }

  using Test = bool (*)(Component*);
  // Whether the component is a T, as a dynamic cast tells: found once for each class of component, since a cast that
  // fails compares the names of the classes on its way.
  template <class T>
  static bool Is(Component* component) {
    return IsOfClass(component, &Casts<T>);
  }
  template <class T>
  static std::vector<Ref<T>> Typed(const std::vector<Component*>& components) {
    std::vector<Ref<T>> result(components.size());
    for (size_t i = 0; i < components.size(); ++i) result[i] = static_cast<T*>(components[i]);
    return result;
  }

 private:
  friend class Component;
  friend class Lifecycle;

  template <class T>
  static bool Casts(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
  }
  // What `cast` gives for the component's class, which it is asked once.
  static bool IsOfClass(Component* component, Test cast);

  Component* Attach(Component* owned);
  Component* FindComponent(Test test) const;
  Component* FindComponentBelow(Test test, Include include) const;
  Component* FindComponentAbove(Test test) const;
  std::vector<Component*> CollectComponents(Test test, Include include, bool descend) const;
  Vec2 AnchorPoint() const;
  void BeginRect();
  void UpdateRect(bool pivot_moved = false);
  void InvalidatePose();

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  int scene_ = 0;  // Of a root.
  bool active_ = true;
  bool active_in_tree_ = false;
  bool doomed_ = false;
  bool dying_ = false;
  bool has_rect_ = false;
  bool moves_about_middle_ = false;
  bool motion_origin_chosen_ = false;
  mutable bool pose_dirty_ = true;
  Vec3 local_position_{0};
  Quat local_rotation_{1, 0, 0, 0};
  Vec3 local_scale_{1};
  Vec2 anchor_min_{0.5f};
  Vec2 anchor_max_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 anchored_position_{0};
  Vec2 size_delta_{0};
  Vec2 size_{0};
  mutable Mat4 local_to_world_{1};
};

}  // namespace platform

using platform::Node;
