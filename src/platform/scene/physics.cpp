/*
 * Moves rigid bodies in one shared Bullet world, tells listeners of new touches and answers sphere
 * sweeps. Colliders follow their nodes: SyncSolids copies their poses into Bullet before a step or
 * a sweep. Rigid bodies go the other way: StepPhysics hands over the gathered forces, steps the
 * world and writes the resulting poses to the nodes. Touches are told last, since listeners may
 * destroy what they hear about. A RigidBody is on the live list only while its `body_` exists,
 * which StepPhysics relies on without a test.
 */
#include "platform/scene/physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "platform/base/log.h"
#include "platform/scene/live_list.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

namespace platform {

// The body's side: Bullet's object and the shape it was made with.
struct RigidBody::Body {
  std::unique_ptr<btSphereShape> shape;
  std::unique_ptr<btRigidBody> body;
  Vec3 pending_force{0};
  Vec3 pending_torque{0};
};

namespace {

btVector3 Bt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Keeps the axis and shortens the vector: with a limit of 7, a spin of length 14 is scaled by 0.5.
// A negative limit switches the cap off, and a length of 0 is never divided by.
void LimitSpin(btRigidBody& body, float limit) {
  const btVector3 spin = body.getAngularVelocity();
  const btScalar length = spin.length();
  if (limit >= 0 && length > limit) body.setAngularVelocity(spin * (limit / length));
}

btTransform ToTransform(Vec3 origin, const glm::mat3& axes) {
  // glm stores the axes as columns, while Bullet's constructor takes its numbers row by row.
  const btMatrix3x3 basis(axes[0].x, axes[1].x, axes[2].x, axes[0].y, axes[1].y, axes[2].y, axes[0].z, axes[1].z,
                          axes[2].z);
  return btTransform(basis, Bt(origin));
}

// A collider's object in the physics world, remade when its shape changes size.
struct Solid {
  // The map's key is a bare address, which a later collider may get again; this weak reference
  // shows that the first one is gone.
  Ref<Collider> collider;
  Vec3 half_size{-1};
  float radius = -1;
  bool trigger = false;
  int layer = -1;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;
};

// User index of an object: a body or a solid.
constexpr int kBodyIndex = 1;
constexpr int kSolidIndex = 2;
constexpr int kSubsteps = 8;

struct PhysicsWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Keeps pointers to the members above it, so they must stay declared before it.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::map<Collider*, Solid> solids;
  std::set<std::pair<const void*, const void*>> touching;

  PhysicsWorld() { world.setGravity(btVector3(0, -9.81f, 0)); }
};

PhysicsWorld& TheWorld() {
  static auto* world = new PhysicsWorld;
  return *world;
}

// The physics world filters by 32 groups: a layer and the one 32 above it share a group.
int LayerBit(int layer) { return int(1u << (layer & 31)); }

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& shape) {
  const Vec3 half = shape.half_size;
  const int long_axes = (half.x > 0) + (half.y > 0) + (half.z > 0);
  if (shape.radius > 0 && long_axes == 0) return std::make_unique<btSphereShape>(shape.radius);
  if (shape.radius > 0 && long_axes == 1) {
    if (half.x > 0) return std::make_unique<btCapsuleShapeX>(shape.radius, half.x * 2);
    if (half.y > 0) return std::make_unique<btCapsuleShape>(shape.radius, half.y * 2);
    return std::make_unique<btCapsuleShapeZ>(shape.radius, half.z * 2);
  }
  return std::make_unique<btBoxShape>(Bt(glm::max(half + shape.radius, Vec3(0.001f))));
}

// The nearest surface on the node or above it, else the defaults. SyncSolids asks only when it
// makes an object, so a changed material shows at the next remake.
PhysicsMaterial MaterialOf(const Node& node) {
  const Ref<SurfaceMaterial> surface = node.GetInParents<SurfaceMaterial>();
  return surface ? surface->material : PhysicsMaterial{};
}

// Every live collider but the bodies' own is an object, placed where its node is now.
void SyncSolids(PhysicsWorld& physics) {
  for (auto it = physics.solids.begin(); it != physics.solids.end();) {
    const bool live =
        it->second.collider && it->second.collider->IsLive() && std::ranges::count(LiveList<Collider>(), it->first) > 0;
    if (live) {
      ++it;
      continue;
    }
    // The world holds a bare pointer, so the object must leave it before erase frees the object.
    physics.world.removeCollisionObject(it->second.object.get());
    it = physics.solids.erase(it);
  }
  for (Collider* collider : LiveList<Collider>()) {
    const Node& node = *collider->raw_node();
    if (node.Get<RigidBody>()) continue;
    const Collider::Shape shape = collider->WorldShape();
    if (!IsFinite(shape.centre)) continue;
    Solid& solid = physics.solids[collider];
    // Movement alone only sets the transform below. The tolerance of 1e-5 keeps rounding in the
    // world shape from causing a remake at every step.
    const bool remake = !solid.object ||
                        glm::any(glm::greaterThan(glm::abs(solid.half_size - shape.half_size), Vec3(1e-5f))) ||
                        std::abs(solid.radius - shape.radius) > 1e-5f || solid.trigger != collider->trigger ||
                        solid.layer != node.layer;
    if (remake) {
      if (solid.object) physics.world.removeCollisionObject(solid.object.get());
      solid.collider = collider;
      solid.half_size = shape.half_size;
      solid.radius = shape.radius;
      solid.trigger = collider->trigger;
      solid.layer = node.layer;
      solid.shape = MakeShape(shape);
      solid.object = std::make_unique<btCollisionObject>();
      solid.object->setCollisionShape(solid.shape.get());
      solid.object->setUserPointer(collider);
      solid.object->setUserIndex(kSolidIndex);
      solid.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                      (collider->trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
      solid.object->setActivationState(DISABLE_DEACTIVATION);
      const PhysicsMaterial material = MaterialOf(node);
      solid.object->setRestitution(material.bounciness);
      solid.object->setFriction(material.friction);
      // The mask of -1 accepts every group. Bullet needs both sides to agree, so the body's mask,
      // its own layer's bit, decides what it meets.
      physics.world.addCollisionObject(solid.object.get(), LayerBit(node.layer), -1);
    }
    solid.object->setWorldTransform(ToTransform(shape.centre, shape.axes));
  }
}

void Notify(Node* node, const Ref<Collider>& other) {
  if (!node || !other) return;
  for (const Ref<Component>& component : node->GetAll<Component>()) {
    auto* listener = dynamic_cast<CollisionListener*>(component.get());
    if (listener && other->IsLive()) Guard("a collision", [&] { listener->OnCollisionEnter(other); });
  }
}

// New touches between a body and a solid that is not a trigger, told to both sides.
void ReportContacts(PhysicsWorld& physics) {
  // A pair is fresh only if the last step lacked it: a ball that touches in steps 1 to 3, parts in
  // step 4 and touches again in step 5 is told of at 1 and 5.
  std::set<std::pair<const void*, const void*>> now;
  std::vector<std::pair<RigidBody*, Collider*>> fresh;
  for (int i = 0; i < physics.dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = physics.dispatcher.getManifoldByIndexInternal(i);
    bool touches = false;
    // Bullet can hold a manifold for a pair that is only near, so at least one point must be
    // closer than 0.01.
    for (int k = 0; k < manifold->getNumContacts(); ++k) touches |= manifold->getContactPoint(k).getDistance() < 0.01f;
    if (!touches) continue;
    const btCollisionObject *a = manifold->getBody0(), *b = manifold->getBody1();
    // Bullet gives the two in either order. After the swap `a` is a body if either is, and a pair
    // of solids drops out below.
    if (a->getUserIndex() != kBodyIndex) std::swap(a, b);
    if (a->getUserIndex() != kBodyIndex || (b->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) {
      continue;
    }
    const auto pair = std::make_pair(a->getUserPointer(), b->getUserPointer());
    now.insert(pair);
    if (physics.touching.count(pair) == 0) {
      // The user index tells which type the bare pointer has. Another body is represented by its
      // SphereCollider; without one `other` is null and the touch is told to nobody.
      auto* other = b->getUserIndex() == kSolidIndex
                        ? static_cast<Collider*>(b->getUserPointer())
                        : static_cast<RigidBody*>(b->getUserPointer())->raw_node()->Get<SphereCollider>().get();
      fresh.emplace_back(static_cast<RigidBody*>(a->getUserPointer()), other);
    }
  }
  // Stored before listeners run: one that disables a body makes OnDisable erase its pairs from
  // this set, and a later assignment would bring them back.
  physics.touching = std::move(now);
  // Refs first: a listener may destroy either side.
  std::vector<std::pair<Ref<RigidBody>, Ref<Collider>>> told(fresh.begin(), fresh.end());
  for (auto& [body, other] : told) {
    if (!body || !other) continue;
    const Ref<Collider> own = body->node()->Get<SphereCollider>();
    Notify(body->raw_node(), other);
    if (other && own) Notify(other->raw_node(), own);
  }
}

void StepPhysics() {
  if (LiveList<RigidBody>().empty()) return;
  PhysicsWorld& physics = TheWorld();
  // Must come before the step: Bullet's objects carry bare collider pointers, which ReportContacts
  // follows, and this removes those of dead colliders.
  SyncSolids(physics);
  for (RigidBody* owner : LiveList<RigidBody>()) {
    RigidBody::Body& body = *owner->body();
    // Bullet keeps an applied force through all the substeps and clears it when stepSimulation
    // ends, so the sum is handed over once and then zeroed.
    if (body.pending_force != Vec3(0)) body.body->applyCentralForce(Bt(body.pending_force));
    if (body.pending_torque != Vec3(0)) body.body->applyTorque(Bt(body.pending_torque));
    body.pending_force = body.pending_torque = Vec3(0);
  }
  // Short substeps keep a fast ball from passing through a post, where swept contacts would take its bounce away.
  physics.world.stepSimulation(Time::kFixedDelta, kSubsteps, Time::kFixedDelta / kSubsteps);
  for (RigidBody* owner : LiveList<RigidBody>()) {
    LimitSpin(*owner->body()->body, owner->max_angular_velocity);
    const btTransform& place = owner->body()->body->getWorldTransform();
    const btQuaternion turn = place.getRotation();
    owner->raw_node()->SetPosition(Glm(place.getOrigin()));
    owner->raw_node()->SetRotation(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
  }
  ReportContacts(physics);
}

const bool hooked = World::AddPhaseHook(World::Phase::Physics, StepPhysics);

// Every hit of a sweep, not only the nearest.
struct AllHits : btCollisionWorld::ConvexResultCallback {
  explicit AllHits(LayerMask layers) : layers(layers) {}

  // Tests the node's full layer number, as Bullet's groups would take layers 5 and 37 for one. The
  // index comes first because a body's user pointer is no Collider; sweeps therefore never report
  // bodies.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object->getUserIndex() == kSolidIndex &&
           layers.Has(static_cast<const Collider*>(object->getUserPointer())->raw_node()->layer);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool /*normal_in_world*/) override {
    hits.emplace_back(result.m_hitFraction, result.m_hitCollisionObject, Glm(result.m_hitPointLocal));
    // The closest fraction is never lowered from its starting 1, so Bullet goes on to report hits
    // farther away.
    return m_closestHitFraction;
  }

  LayerMask layers;
  std::vector<std::tuple<float, const btCollisionObject*, Vec3>> hits;
};

}  // namespace

REGISTER_COMPONENT(SurfaceMaterial);
REGISTER_COMPONENT(RigidBody);

// Reads the fields once: apart from `max_angular_velocity`, a change to them waits for the next
// enable. The sphere's radius is fixed here too, at 0.11 when the node has no SphereCollider.
void RigidBody::OnEnable() {
  const Ref<SphereCollider> sphere = node()->Get<SphereCollider>();
  const float radius = sphere ? sphere->WorldShape().radius : 0.11f;
  body_ = new Body;
  body_->shape = std::make_unique<btSphereShape>(std::max(radius, 0.001f));
  btVector3 inertia(0, 0, 0);
  // Bullet takes a mass of 0 for an object that never moves.
  const float body_mass = std::max(mass, 0.001f);
  body_->shape->calculateLocalInertia(body_mass, inertia);
  body_->body = std::make_unique<btRigidBody>(body_mass, nullptr, body_->shape.get(), inertia);
  body_->body->setUserPointer(this);
  body_->body->setUserIndex(kBodyIndex);
  body_->body->setDamping(linear_damping, angular_damping);
  body_->body->setRestitution(material.bounciness);
  body_->body->setFriction(material.friction);
  body_->body->setRollingFriction(0.02f);
  // An applied force does not wake a sleeping body, so this one is never put to sleep.
  body_->body->setActivationState(DISABLE_DEACTIVATION);
  // Set before addRigidBody, which gives the world's gravity to a body without this flag.
  if (!use_gravity) body_->body->setFlags(body_->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  LiveList<RigidBody>().push_back(this);
  PhysicsWorld& physics = TheWorld();
  physics.world.addRigidBody(body_->body.get(), LayerBit(node()->layer), LayerBit(node()->layer));
  if (!use_gravity) body_->body->setGravity(btVector3(0, 0, 0));
  // Comes after addRigidBody, since Teleport updates the body's box in the broadphase, and it has
  // one only once it is in the world.
  Teleport();
}

void RigidBody::OnDisable() {
  std::erase(LiveList<RigidBody>(), this);
  PhysicsWorld& physics = TheWorld();
  physics.world.removeRigidBody(body_->body.get());
  // A contact that still holds after the next enable then counts as new, and no old address is
  // left for a later object to match.
  std::erase_if(physics.touching, [this](const auto& pair) { return pair.first == this || pair.second == this; });
  delete std::exchange(body_, nullptr);
}

// A zero or broken vector does nothing, so that no NaN reaches the body.
void RigidBody::AddImpulse(Vec3 impulse) {
  if (body_ && IsFinite(impulse)) body_->body->applyCentralImpulse(Bt(impulse));
}

void RigidBody::AddAngularImpulse(Vec3 impulse) {
  if (!body_ || !IsFinite(impulse)) return;
  body_->body->applyTorqueImpulse(Bt(impulse));
  LimitSpin(*body_->body, max_angular_velocity);
}

void RigidBody::AddForce(Vec3 force) {
  // Gathered until StepPhysics: calls with 3 and 4 along one axis act as a force of 7 over the
  // whole next step. Teleport and OnDisable drop what is pending.
  if (body_ && IsFinite(force)) body_->pending_force += force;
}

void RigidBody::AddTorque(Vec3 torque) {
  if (body_ && IsFinite(torque)) body_->pending_torque += torque;
}

Vec3 RigidBody::Velocity() const { return body_ ? Glm(body_->body->getLinearVelocity()) : Vec3(0); }
Vec3 RigidBody::AngularVelocity() const { return body_ ? Glm(body_->body->getAngularVelocity()) : Vec3(0); }

void RigidBody::SetVelocity(Vec3 velocity) {
  if (body_ && IsFinite(velocity)) body_->body->setLinearVelocity(Bt(velocity));
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (body_ && IsFinite(velocity)) body_->body->setAngularVelocity(Bt(velocity));
}

// The step never reads a node's pose into a body, so a node moved without this call is put back by
// the next step.
void RigidBody::Teleport() {
  if (!body_) return;
  const Quat turn = node()->Rotation();
  btTransform place(btQuaternion(turn.x, turn.y, turn.z, turn.w), Bt(node()->Position()));
  body_->body->setWorldTransform(place);
  body_->body->getMotionState();
  body_->body->setLinearVelocity(btVector3(0, 0, 0));
  body_->body->setAngularVelocity(btVector3(0, 0, 0));
  body_->body->clearForces();
  body_->pending_force = body_->pending_torque = Vec3(0);
  TheWorld().world.updateSingleAabb(body_->body.get());
}

namespace Physics {

std::vector<SweepHit> SphereCastAll(Vec3 from, Vec3 to, float radius, LayerMask layers) {
  std::vector<SweepHit> found;
  if (!IsFinite(from) || !IsFinite(to) || glm::distance(from, to) < 1e-6f || radius <= 0) return found;
  PhysicsWorld& physics = TheWorld();
  // StepPhysics does nothing while there is no RigidBody, so the sweep brings the solids up to
  // date itself. updateAabbs then refits the boxes that the sweep searches.
  SyncSolids(physics);
  physics.world.updateAabbs();
  AllHits hits(layers);
  const btSphereShape sphere(radius);
  physics.world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), Bt(from)),
                                btTransform(btQuaternion::getIdentity(), Bt(to)), hits);
  std::ranges::sort(hits.hits, [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
  const float length = glm::distance(from, to);
  for (const auto& [fraction, object, point] : hits.hits) {
    // The fraction is of the sphere's path: 0.25 of a length of 4 gives a distance of 1.
    found.push_back({static_cast<Collider*>(object->getUserPointer()), point, fraction * length});
  }
  return found;
}

}  // namespace Physics

}  // namespace platform
