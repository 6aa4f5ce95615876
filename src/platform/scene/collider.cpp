/*
 * Keeps track of the live colliders, finds which of them overlap, and answers ray casts and flat
 * hit tests. Each Collider class turns its node's transform into a Shape, and the overlap and ray
 * tests work on that alone. In the physics phase StepTriggers compares the present contacts with
 * those of the step before and tells listeners the difference. The live lists hold raw pointers,
 * so a collider must leave its list in OnDisable, which also edits the shared contact list.
 */
#include "platform/scene/collider.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/live_list.h"
#include "platform/scene/physics.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

using Shape = Collider::Shape;

// Half the length of the box's shadow on the axis. Multiplying from the left takes the axis into
// the box's own frame: an unrotated box of half size (1, 2, 3) reaches 0.6 + 1.6 = 2.2 along (0.6,
// 0.8, 0).
float Reach(const Shape& box, Vec3 axis) { return glm::dot(glm::abs(axis * box.axes), box.half_size); }

// Two boxes are apart exactly when their shadows are apart on one of 15 axes: three from each box
// and nine cross products of their edges. Boxes that just touch overlap.
bool BoxesOverlap(const Shape& a, const Shape& b) {
  const auto separates = [&](Vec3 axis) {
    // Parallel edges give a cross product near zero, which is no direction to test. Other axes
    // need not have length one, since both sides of the comparison grow with it.
    return glm::dot(axis, axis) > 1e-6f &&
           std::abs(glm::dot(b.centre - a.centre, axis)) > Reach(a, axis) + Reach(b, axis);
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(a.axes[i]) || separates(b.axes[i])) return false;
    for (int k = 0; k < 3; ++k) {
      if (separates(glm::cross(a.axes[i], b.axes[k]))) return false;
    }
  }
  return true;
}

bool ShapesOverlap(const Shape& a, const Shape& b) {
  if (a.radius == 0 && b.radius == 0) return BoxesOverlap(a, b);
  const Shape &sphere = a.radius > 0 ? a : b, &other = a.radius > 0 ? b : a;
  // What sticks out past the half size on each axis, in the other shape's frame, is the gap to its
  // box. A sphere centred 1.2 along x from a box of half size 0.5 leaves 0.7, so a radius of 0.5
  // does not reach it.
  const Vec3 outside = glm::max(glm::abs((sphere.centre - other.centre) * other.axes) - other.half_size, 0.f);
  return glm::length(outside) <= a.radius + b.radius;
}

// The distance at which a ray goes in; negative when it does not.
float Entry(const Shape& shape, const Ray& ray) {
  const Vec3 origin = (ray.origin - shape.centre) * shape.axes, direction = ray.direction * shape.axes;
  if (shape.radius > 0) {
    // The ray's direction must have length one here, so that `nearest` is the distance to the
    // point closest to the centre. Aimed at the centre of a sphere of radius 1 from 3 away,
    // `nearest` is 3, `inside` is 1 and the entry is 2.
    const float nearest = -glm::dot(origin, direction);
    const float inside = shape.radius * shape.radius - (glm::dot(origin, origin) - nearest * nearest);
    return inside < 0 ? -1 : nearest - std::sqrt(inside);
  }
  // The ray is in the box while it lies between the faces on all three axes, so the intervals are
  // intersected. From 3 away, at direction 1 and half size 0.5, one axis gives 2.5 to 3.5.
  float in = -INFINITY, out = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, so its offset alone decides, without a
    // division by zero.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > shape.half_size[axis]) return -1;
      continue;
    }
    const float middle = -origin[axis] / direction[axis], half = shape.half_size[axis] / std::abs(direction[axis]);
    in = std::max(in, middle - half);
    out = std::min(out, middle + half);
  }
  // An origin inside the box makes `in` negative, which CastRay takes as a miss.
  return in <= out ? in : -1;
}

// The older collider comes first.
using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

// Never destroyed, so that it can still be used while statics are torn down at exit.
std::vector<Contact>& Contacts() {
  static auto* contacts = new std::vector<Contact>;
  return *contacts;
}

std::vector<Contact> FindContacts() {
  struct Entry {
    Collider* collider;
    int layer;
    bool moves;
    Shape shape;
  };
  // Shapes and parent lookups are worked out once per collider here, not once per pair below.
  std::vector<Entry> entries;
  for (Collider* collider : LiveList<Collider>()) {
    const Node& node = *collider->raw_node();
    const bool moves = node.GetInParents<KinematicBody>() || node.Get<RigidBody>();
    entries.push_back({collider, node.layer, moves, collider->WorldShape()});
  }
  std::vector<Contact> contacts;
  // Starting after `a` yields each pair once, in the order of the live list. That order holds from
  // step to step, so StepTriggers can find the same contact again by plain equality.
  for (auto a = entries.begin(); a != entries.end(); ++a) {
    for (auto b = a + 1; b != entries.end(); ++b) {
      if (a->layer == b->layer && (a->moves || b->moves) && (a->collider->trigger || b->collider->trigger) &&
          a->collider->raw_node() != b->collider->raw_node() && ShapesOverlap(a->shape, b->shape)) {
        contacts.emplace_back(a->collider, b->collider);
      }
    }
  }
  return contacts;
}

// A listener may switch off or destroy anything, so each step checks again.
void Tell(const Contact& contact, void (TriggerListener::*event)(Ref<Collider>)) {
  // Both sides are told, each with the other as argument. Once one side is no longer live, the
  // rest of the contact is dropped.
  for (const auto& [own, other] : {contact, Contact(contact.second, contact.first)}) {
    if (!own || !own->IsLive()) return;
    for (const Ref<Component>& component : own->node()->GetAll<Component>()) {
      auto* listener = dynamic_cast<TriggerListener*>(component.get());
      if (listener && other && other->IsLive()) Guard("a trigger", [&] { (listener->*event)(other); });
    }
  }
}

void StepTriggers() {
  const std::vector<Contact> now = FindContacts();
  // The shared list gets a copy, because a listener that disables a collider erases from it while
  // the loops below run over the local lists.
  const std::vector<Contact> before = std::exchange(Contacts(), now);
  for (const Contact& contact : before) {
    if (std::ranges::count(now, contact) == 0) Tell(contact, &TriggerListener::OnTriggerExit);
  }
  for (const Contact& contact : now) {
    if (std::ranges::count(before, contact) == 0) Tell(contact, &TriggerListener::OnTriggerEnter);
  }
}

const bool hooked = World::AddPhaseHook(World::Phase::Physics, StepTriggers);

}  // namespace

REGISTER_COMPONENT(KinematicBody);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(FlatCollider);

void Collider::OnEnable() { LiveList<Collider>().push_back(this); }

void Collider::OnDisable() {
  std::erase(LiveList<Collider>(), this);
  // With its pairs gone, the next step has nothing to compare them with: no exit is told, and a
  // collider that is back and still overlaps counts as new.
  std::erase_if(Contacts(), [this](const Contact& pair) { return pair.first == this || pair.second == this; });
}

bool Collider::Overlaps(const Collider& other) const { return ShapesOverlap(WorldShape(), other.WorldShape()); }

std::optional<RayHit> Collider::CastRay(const Ray& ray, LayerMask layers, float max_distance) {
  std::optional<RayHit> nearest;
  for (Collider* collider : LiveList<Collider>()) {
    if (!layers.Has(collider->raw_node()->layer)) continue;
    const float distance = Entry(collider->WorldShape(), ray);
    if (distance < 0 || distance > max_distance) continue;
    nearest = RayHit{collider, ray.origin + ray.direction * distance, distance};
    // Shrinking the limit leaves only nearer hits: after hits at 5 and 3, one at 4 is passed over.
    // At equal distances the later collider in the list wins.
    max_distance = distance;
  }
  return nearest;
}

// The axes come from the matrix, so that a box under a mirrored parent is mirrored with it.
Collider::Shape BoxCollider::WorldShape() const {
  const Mat4& to_world = node()->LocalToWorld();
  Shape shape{to_world * Vec4(center, 1), glm::mat3(1), {}, 0};
  for (int axis = 0; axis < 3; ++axis) {
    const float scale = glm::length(Vec3(to_world[axis]));
    // A matrix column is an axis times its scale. An axis scaled to zero keeps its default
    // direction, as it cannot be normalised, and gets a half size of zero.
    if (scale > 0) shape.axes[axis] = Vec3(to_world[axis]) / scale;
    shape.half_size[axis] = std::abs(box_size[axis]) * scale / 2;
  }
  return shape;
}

Collider::Shape SphereCollider::WorldShape() const {
  const Vec3 scale = glm::abs(node()->WorldScale());
  // A sphere stays round under uneven scale by taking the largest: radius 0.5 under a scale of (2,
  // 1, 1) becomes 1.
  return {node()->ToWorld(center), glm::mat3(1), Vec3(0), std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

Collider::Shape CapsuleCollider::WorldShape() const {
  const Mat4& to_world = node()->LocalToWorld();
  const Vec3 scale = glm::abs(node()->WorldScale());
  const float side = std::max(scale.x, scale.z), length = glm::length(Vec3(to_world[1]));
  Shape shape{to_world * Vec4(center, 1), glm::mat3(1), Vec3(0), std::abs(radius) * side};
  if (length > 0) shape.axes[1] = Vec3(to_world[1]) / length;
  if (glm::length(Vec3(to_world[0])) > 0) shape.axes[0] = Vec3(to_world[0]) / glm::length(Vec3(to_world[0]));
  shape.axes[2] = glm::normalize(glm::cross(shape.axes[0], shape.axes[1]));
  // The round ends are part of the height, so the scaled radius comes off: height 2 and radius 0.5
  // leave 0.5. A capsule shorter than its two ends becomes a sphere.
  shape.half_size.y = std::max(std::abs(height) * length / 2 - shape.radius, 0.f);
  return shape;
}

void FlatCollider::OnEnable() { LiveList<FlatCollider>().push_back(this); }

void FlatCollider::OnDisable() { std::erase(LiveList<FlatCollider>(), this); }

Ref<FlatCollider> FlatCollider::At(Vec2 world_point) {
  Ref<FlatCollider> front;
  for (FlatCollider* collider : LiveList<FlatCollider>()) {
    const Node& node = *collider->raw_node();
    const Vec2 half = collider->box_size / 2.f;
    const Rect box = half == Vec2(0) ? node.LocalRect() : Rect::FromCorners(-half, half);
    // The point is given the node's own depth, so that it lies in the node's plane before it is
    // taken into local space.
    const float z = node.Position().z;
    if (!box.Contains(Vec2(node.ToLocal({world_point, z})) - collider->center)) continue;
    // At equal depth the one enabled first stays in front.
    if (!front || z < front->node()->Position().z) front = collider;
  }
  return front;
}

}  // namespace platform
