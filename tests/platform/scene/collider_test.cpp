/*
 * Clones small scenes from layout text and checks which bodies a trigger box reports while the
 * world steps, and which collider a ray or a flat point query finds first.
 */
#include "platform/scene/collider.h"

#include <gtest/gtest.h>

#include "platform/scene/layout.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

struct Counter : Component, TriggerListener {
  void OnTriggerEnter(Ref<Collider>) override { ++enters; }
  void OnTriggerExit(Ref<Collider>) override { ++exits; }

  int enters = 0, exits = 0;
};

using ColliderTest = WorldTest;

TEST_F(ColliderTest, ATriggerReactsToBodiesOfItsOwnLayer) {
  // Runner has a body but another layer, and Post has the layer but no body, so both stand at the
  // Gate's centre without counting.
  const Ref<Node> root = BuildTemplate(R"(<node>
      <node scale="1 1 -1">
        <node name="Gate" layer="Ball" pos="0 0 5" rotation="0 45 0"><BoxCollider trigger="true" box-size="8 1 1"/></node>
      </node>
      <node name="Ball" layer="Ball"><SphereCollider/><KinematicBody/></node>
      <node name="Runner" pos="0 0 -5"><BoxCollider/><KinematicBody/></node>
      <node name="Post" layer="Ball" pos="0 0 -5"><BoxCollider/></node>
    </node>)",
                                       "test")
                             ->Clone();
  const Ref<Counter> gate = root->FindDeep("Gate")->Add<Counter>();
  const Ref<Node> ball = root->Find("Ball");
  const auto visit = [&](Vec3 position) {
    ball->SetPosition(position);
    Step(3);
    return std::pair(gate->enters, gate->exits);
  };
  // The mirrored box runs along x = z + 5: (2, 0, -3) lies on that line, while (2, 0, -7) is 2.8
  // away from it.
  EXPECT_EQ(visit({2, 0, -7}), std::pair(0, 0)) << "inside its bounds, beside the mirrored box";
  EXPECT_EQ(visit({2, 0, -3}), std::pair(1, 0));
  // Switching the collider off and on between steps gives a second enter with no exit.
  ball->Get<Collider>()->SetEnabled(false);
  ball->Get<Collider>()->SetEnabled(true);
  EXPECT_EQ(visit({2, 0, -3}), std::pair(2, 0));
  EXPECT_EQ(visit({20, 0, 0}), std::pair(2, 1));
  root->Find("Runner")->layer = LayerOf("Ball");
  EXPECT_EQ(visit({20, 0, 0}), std::pair(3, 1));
}

TEST_F(ColliderTest, HitTestsFindTheNearest) {
  const Ref<Node> root = BuildTemplate(R"(<node>
      <node name="Box" pos="0 0 10"><BoxCollider/><FlatCollider box-size="4 4"/></node>
      <node name="Ball" layer="Ball" pos="0 0 5" scale="2 2 2"><SphereCollider/><FlatCollider box-size="1 1"/></node>
    </node>)",
                                       "test")
                             ->Clone();
  // The scale doubles the ball's radius of 0.5, so its front is at 5 - 1 = 4.
  EXPECT_FLOAT_EQ(Collider::CastRay({}).value().distance, 4);
  EXPECT_FLOAT_EQ(Collider::CastRay({}, LayerMask::Only(0)).value().point.z, 9.5f);
  EXPECT_FALSE(Collider::CastRay({}, {}, 3));
  EXPECT_FALSE(Collider::CastRay({.origin = {1.1f, 0, 0}}));
  // Ball's flat box reaches x = 1 and Box's x = 2; where both cover the point, the nearer z wins.
  EXPECT_EQ(FlatCollider::At({0.9f, 0})->node()->name, "Ball");
  EXPECT_EQ(FlatCollider::At({1.5f, 0})->node()->name, "Box");
  EXPECT_FALSE(FlatCollider::At({2.5f, 0}));
}

}  // namespace
}  // namespace platform
