/*
 * Builds small scenes from XML, steps them, and checks collisions, forces and sphere sweeps
 * against the layers and shapes given there. Contacts are recorded by a listener component placed
 * on both bodies. Bounds are loose where the simulation decides the value and tight where plain
 * arithmetic does.
 */
#include "platform/scene/physics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/layout.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

// Keeps the names of struck nodes in the order of contact, so the front entry is the first thing
// hit.
struct Hits : Component, CollisionListener {
  void OnCollisionEnter(Ref<Collider> other) override { names.push_back(other->node()->name); }

  std::vector<std::string> names;
};

using PhysicsTest = WorldTest;

Ref<Node> Build(const char* layout) { return BuildTemplate(layout, "test")->Clone(); }

TEST_F(PhysicsTest, ABallFallsBouncesAndHearsWhatItStrikes) {
  // Ground and Elsewhere fill the same space, with their tops at y = 0, and differ in layer. Only
  // the layer can therefore explain which of them the ball reports.
  const Ref<Node> root = Build(R"(<node>
      <node name="Ground" layer="Ball" pos="0 -0.5 0"><BoxCollider box-size="40 1 40"/>
        <SurfaceMaterial><material bounciness="0.8" friction="0.5"/></SurfaceMaterial></node>
      <node name="Elsewhere" pos="0 -0.5 0"><BoxCollider box-size="40 1 40"/></node>
      <node name="Ball" layer="Ball" pos="0 3 0"><SphereCollider radius="0.11"/>
        <RigidBody><material bounciness="0.8" friction="0.5"/></RigidBody></node>
    </node>)");
  const Ref<Node> ball = root->Find("Ball");
  const Ref<Hits> hits = ball->Add<Hits>();
  const Ref<Hits> ground = root->Find("Ground")->Add<Hits>();
  StepSeconds(0.5f);
  EXPECT_LT(ball->Position().y, 2) << "gravity pulls it";
  float highest_after_bounce = 0;
  bool bounced = false;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    if (ball->Get<RigidBody>()->Velocity().y > 0.5f) bounced = true;
    // Heights count only once the ball has been seen rising; otherwise the fall itself would
    // supply the highest value.
    if (bounced) highest_after_bounce = std::max(highest_after_bounce, ball->Position().y);
  }
  EXPECT_TRUE(bounced);
  EXPECT_GT(highest_after_bounce, 0.5f) << "a lively ball comes back up";
  EXPECT_LT(highest_after_bounce, 3) << "but never higher than it fell from";
  // Stops the test here if nothing was hit, since front() on an empty vector is undefined.
  ASSERT_FALSE(hits->names.empty());
  EXPECT_EQ(hits->names.front(), "Ground") << "only solids of its own layer";
  EXPECT_EQ(ground->names.front(), "Ball") << "both sides hear of it";
}

TEST_F(PhysicsTest, ImpulsesForcesAndBrokenVectors) {
  const Ref<Node> root = Build(R"(<node>
      <node name="Ball" layer="Ball"><SphereCollider radius="0.11"/><RigidBody use_gravity="false" mass="0.5"/></node>
    </node>)");
  const Ref<RigidBody> body = root->Find("Ball")->Get<RigidBody>();
  body->AddImpulse({0, 0, 5});
  // 5 / 0.5 = 10, read without a step in between.
  EXPECT_NEAR(body->Velocity().z, 10, 1e-3) << "an impulse is mass times speed, at once";
  // These three carry values that are not finite and must leave the body's state finite. The small
  // valid spin after them must still take effect.
  body->AddImpulse({NAN, 0, 0});
  body->AddForce({0, INFINITY, 0});
  body->AddTorque({NAN, NAN, NAN});
  body->AddAngularImpulse({0, 0.001f, 0});
  Step(4);
  EXPECT_TRUE(std::isfinite(body->Velocity().x) && std::isfinite(body->AngularVelocity().x));
  EXPECT_GT(body->AngularVelocity().y, 0);
  body->AddAngularImpulse({0, 1, 0});
  EXPECT_NEAR(glm::length(body->AngularVelocity()), 7, 1e-3) << "a hard blow spins it no faster than its limit";
  body->AddTorque({0, 0, 50});
  Step();
  EXPECT_LE(glm::length(body->AngularVelocity()), 7.001f) << "nor does a torque";
  EXPECT_GT(root->Find("Ball")->Position().z, 0.5f) << "the node follows the body";
  const float before = body->Velocity().x;
  // On a mass of 0.5 this is an acceleration of 20, or 0.4 of speed in a fixed step of 0.02 s. A
  // force that went on acting would thus soon exceed the 0.05 allowed below.
  body->AddForce({10, 0, 0});
  Step();
  EXPECT_GT(body->Velocity().x, before) << "a force acts over the next fixed step";
  const float after = body->Velocity().x;
  Step(3);
  EXPECT_NEAR(body->Velocity().x, after, 0.05f) << "and then stops";
  root->Find("Ball")->SetPosition({0, 0, 0});
  // Moving the node alone is not the whole job: Teleport follows the new position and leaves the
  // body at rest.
  body->Teleport();
  EXPECT_EQ(body->Velocity(), Vec3(0));
}

TEST_F(PhysicsTest, ASweptSphereFindsWhatAFastBallPassesBetweenFrames) {
  const Ref<Node> root = Build(R"(<node>
      <node name="Zone" layer="Ball" pos="0 0 5"><BoxCollider trigger="true" box-size="4 4 0.1"/></node>
      <node name="Net" layer="Ball" pos="0 0 8"><CapsuleCollider radius="0.2" height="3"/></node>
      <node name="Other" pos="0 0 6"><BoxCollider box-size="4 4 0.1"/></node>
    </node>)");
  // Other stands between the two expected hits but on another layer, so it must be missing. The
  // trigger counts as a hit, and the nearer one comes first.
  const auto hits = Physics::SphereCastAll({0, 0, 0}, {0, 0, 10}, 0.11f, LayerMask::Only(LayerOf("Ball")));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->node()->name, "Zone");
  EXPECT_EQ(hits[1].collider->node()->name, "Net");
  // The distance is how far the sphere's centre travels until it touches: 5 less half the box's
  // depth, 0.05, and less the radius, 0.11, makes 4.84.
  EXPECT_NEAR(hits[0].distance, 5 - 0.05f - 0.11f, 0.02f);
  // Swept for 4, the sphere's front reaches 4.11, short of the zone's face at 4.95.
  EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, {0, 0, 4}, 0.11f, LayerMask::Only(LayerOf("Ball"))).empty());
  // A sweep of no length has no direction, and must come back empty.
  EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, {0, 0, 0}, 0.11f, {}).empty());
  root->Find("Zone")->SetActive(false);
  // No step lies between switching the zone off and this sweep, so its collider has to drop out of
  // queries at once.
  EXPECT_EQ(Physics::SphereCastAll({0, 0, 0}, {0, 0, 10}, 0.11f, LayerMask::Only(LayerOf("Ball"))).size(), 1u);
}

}  // namespace
}  // namespace platform
