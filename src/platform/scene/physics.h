#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/render/layer_mask.h"
#include "platform/scene/collider.h"
#include "platform/scene/component.h"

namespace platform {

// A component that derives from this too hears when its node's rigid body, or a collider that one strikes, first
// touches a solid collider. A collider is solid unless it is a trigger; a rigid body meets the solid colliders that
// share its node's layer.
class CollisionListener {
 public:
  virtual void OnCollisionEnter(Ref<Collider> /*other*/) {}

 protected:
  ~CollisionListener() = default;
};

// How a surface gives back a blow. A rigid body's own values meet a collider's as the product of the two.
struct PhysicsMaterial {
  float bounciness = 0.5f;
  float friction = 0.5f;

  RECORD(PhysicsMaterial, FIELDS(bounciness, friction))
};

// Sets the material of the colliders on its node.
class SurfaceMaterial final : public Component {
 public:
  PhysicsMaterial material;

  COMPONENT(SurfaceMaterial, FIELDS(material))
};

// A body that the physics moves: it falls, spins and bounces off the solid colliders of its layer, stepped on the fixed
// step. Its shape is the SphereCollider on its node. Code that places the node while the body sleeps should call
// `Teleport` after it, which also stops it.
class RigidBody final : public Component {
 public:
  float mass = 0.43f;
  float linear_damping = 0.05f;
  float angular_damping = 0.2f;
  bool use_gravity = true;
  // Radians a second that its spin never exceeds, however hard a blow or a torque turns it.
  float max_angular_velocity = 7;
  PhysicsMaterial material;

  // At once.
  void AddImpulse(Vec3 impulse);
  void AddAngularImpulse(Vec3 impulse);
  // In the next fixed step.
  void AddForce(Vec3 force);
  void AddTorque(Vec3 torque);

  Vec3 Velocity() const;
  Vec3 AngularVelocity() const;
  void SetVelocity(Vec3 velocity);
  void SetAngularVelocity(Vec3 velocity);
  void Teleport();

  void OnEnable() override;
  void OnDisable() override;

  struct Body;
  Body* body() const { return body_; }

 private:
  Body* body_ = nullptr;

  COMPONENT(RigidBody, FIELDS(mass, linear_damping, angular_damping, use_gravity, max_angular_velocity, material))
};

struct SweepHit {
  Ref<Collider> collider;
  Vec3 point{0};
  float distance = 0;
};

namespace Physics {

// Every collider of those layers that a sphere moving from `from` to `to` touches, triggers too, nearest first.
std::vector<SweepHit> SphereCastAll(Vec3 from, Vec3 to, float radius, LayerMask layers);

}  // namespace Physics

}  // namespace platform
