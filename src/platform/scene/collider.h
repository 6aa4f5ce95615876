#pragma once

#include <limits>
#include <optional>

#include "platform/base/math.h"
#include "platform/render/camera.h"
#include "platform/render/layer_mask.h"
#include "platform/scene/component.h"

namespace platform {

class Collider;

// A component that derives from this too hears of the contacts of its node's colliders. After each fixed step, two
// colliders are in contact when they overlap and share a layer, one is a trigger, and one has a KinematicBody on or
// above its node, or a RigidBody on its node. A collider that is switched off leaves its contacts without an exit, and
// enters anew when it comes back.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

// Marks a node that code or tweens move, so that its colliders set off triggers. Nothing pushes it.
class KinematicBody final : public Component {};

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  float distance = 0;
};

class Collider : public Component {
 public:
  Vec3 center{0};
  bool trigger = false;

  // The nearest live collider along a ray. One that holds the ray's origin is not hit.
  static std::optional<RayHit> CastRay(const Ray& ray, LayerMask layers = {},
                                       float max_distance = std::numeric_limits<float>::infinity());

  // Every shape is a box, which may be a point, grown by a radius.
  struct Shape {
    Vec3 centre;
    glm::mat3 axes;
    Vec3 half_size;
    float radius;
  };
  virtual Shape WorldShape() const = 0;
  bool Overlaps(const Collider& other) const;

  void OnEnable() override;
  void OnDisable() override;

  COMPONENT(Collider, FIELDS(center, trigger))
};

class BoxCollider final : public Collider {
 public:
  Vec3 box_size{1};

  Shape WorldShape() const override;

  COMPONENT(BoxCollider, FIELDS(box_size))
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;

  Shape WorldShape() const override;

  COMPONENT(SphereCollider, FIELDS(radius))
};

// A cylinder with round ends along the node's y axis; `height` runs from end to end.
class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;

  Shape WorldShape() const override;

  COMPONENT(CapsuleCollider, FIELDS(radius, height))
};

// A flat box for hit tests in the world's xy plane. With a size of zero it is its node's rectangle.
class FlatCollider final : public Component {
 public:
  Vec2 center{0};
  Vec2 box_size{0};

  // The live one at a world point; of several, the one with the lowest z.
  static Ref<FlatCollider> At(Vec2 world_point);

  void OnEnable() override;
  void OnDisable() override;

  COMPONENT(FlatCollider, FIELDS(center, box_size))
};

}  // namespace platform
