/*
 * Checks the stadium on show, the fog and ambient light that go with it, the flat shadows under
 * ball and players, and the eviction order of ObjectHolder. The stadium and the environment are
 * reached through static calls, so each test changes state that the whole run shares. Tests that
 * count what is left after a removal call Step first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "avatar/ambient_light_manager.h"
#include "avatar/fog_manager.h"
#include "avatar/object_holder.h"
#include "avatar/plane_shadow.h"
#include "avatar/stadium_manager.h"
#include "platform/base/memory.h"
#include "platform/render/renderer.h"
#include "tests/avatar/avatar_test_base.h"
#include "ui/hsv_color.h"

namespace {

using platform::Environment;
using platform::World;

class StadiumTest : public AvatarTestBase {
 protected:
  // Tests write fog, ambient light and the shadow switch into the shared environment; a default
  // one keeps them from the next test.
  ~StadiumTest() override { Environment::Current() = {}; }

  // InstantiateStadium may write to its argument, as it does for 0, and here it gets this
  // function's copy. The result is null when no stadium came.
  static Ref<Node> Show(int id) {
    StadiumManager::InstantiateStadium(id);
    return StadiumManager::GetStadiumObj();
  }
};

TEST_F(StadiumTest, KeepsOneStadiumAndReusesIt) {
  const Ref<Node> first = Show(3);
  // Moved and then hidden, the stadium must come back as the same node, active and at the origin.
  first->SetPosition({5, 0, 0});
  StadiumManager::SetActive(false);
  EXPECT_EQ(Show(3), first);
  EXPECT_TRUE(first->active() && first->Position() == Vec3(0));
  for (int id = 1; id < StadiumManager::STADIUM_ID_MAX; ++id) EXPECT_TRUE(Show(id)->Find("Field 1")) << id;
  Step();
  // Inactive nodes are counted too, so an earlier stadium that was merely hidden would raise the
  // count above one.
  EXPECT_EQ(World::FindAllNamed("Field 1", platform::Include::Inactive).size(), 1u);

  // A missing bundle and ids out of range give null, not the stadium that was shown before.
  RemoveBundle("stadium4");
  for (int id : {4, -1, 18}) EXPECT_FALSE(Show(id)) << id;
  // Zero asks for a random stadium, and the id drawn is written back to the caller's variable.
  int any = 0;
  StadiumManager::InstantiateStadium(any);
  EXPECT_NE(any, 0);
}

// Matches draw any of the stadiums, one at a time: those shown before hold nothing once the next is shown.
TEST_F(StadiumTest, AStadiumLeftBehindGivesBackItsMeshes) {
  // Each stadium has one mesh named "Field 1", so the number of such entries tells how many
  // stadiums still hold their meshes.
  const auto fields = [] {
    std::size_t count = 0;
    for (const platform::Memory::Holding& holding : platform::Memory::Count(SIZE_MAX)) {
      if (holding.kind != "meshes") continue;
      count += std::ranges::count(holding.largest, std::string("Field 1"), &std::pair<std::string, std::size_t>::first);
    }
    return count;
  };
  for (int id = 1; id < StadiumManager::STADIUM_ID_MAX; ++id) {
    ASSERT_TRUE(Show(id));
    Step();
    EXPECT_EQ(fields(), 1u) << "after stadium " << id;
  }
  StadiumManager::DestroyStadium();
  Step();
  EXPECT_EQ(fields(), 0u);
  // Shown again, it is whole.
  EXPECT_TRUE(Show(5)->Find("Field 1"));
}

// Ids 1 and 12 must not come up. If the draws are even, 500 of them over 15 ids miss a given id
// about once in 10^15 runs, so the whole set can be compared.
TEST_F(StadiumTest, AnAudienceRulesOutTheEmptyGrounds) {
  std::set<int> drawn;
  for (int i = 0; i < 500; ++i) drawn.insert(StadiumManager::GetRandomStadiumId(true));
  EXPECT_EQ(drawn, (std::set{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17}));
}

TEST_F(StadiumTest, LightAndFogFollowTheStadiumOrTheDefault) {
  const Environment& air = Environment::Current();
  // 1 and 17 bring fog and a tinted ambient light; 0 and 18 lie outside the stadiums and get the
  // default, without fog and with equal red and blue.
  for (int id : {0, 1, 17, 18}) {
    FogManager::mInstance()->SetFogFromStadiumID(id);
    AmbientLightManager::mInstance()->SetAmbientLightFromStadiumID(id);
    EXPECT_EQ(air.fog, id == 1 || id == 17);
    EXPECT_EQ(air.ambient.r != air.ambient.b, air.fog);
  }
  // 0.8 times 1.5 is 1.2, which is held at 1 in each channel.
  AmbientLightManager::mInstance()->SetAmbientLightSetting({{0.8f, 0.8f, 0.8f}, 1.5f});
  EXPECT_EQ(air.ambient, Color::White());
  for (Color color : {Color{1, 0.5f, 0}, {1, 0, 0}, {0.25f, 0.5f, 1}, {0.5f, 0, 1}, {0, 1, 0.5f}}) {
    EXPECT_EQ(HSVColor(color).ToColor().ToHex(), color.ToHex());
  }
}

TEST_F(StadiumTest, ShadowsFollowOnTheGroundUnlessTheDeviceHasRealOnes) {
  const Ref<Node> ball = Node::Create("Ball"), player = Built()->node();
  // Real shadows go first because those calls must create nothing; the second pass then creates
  // exactly two, and the flag stays false for the rest of the test.
  for (bool real_time : {true, false}) {
    Environment::Current().real_time_shadows = real_time;
    PlaneShadow::setBallCaster("Ball");
    PlaneShadow::setCaster(player);
    EXPECT_EQ(World::FindAll<PlaneShadow>().size(), real_time ? 0u : 2u);
  }
  ball->SetPosition({3, 4, 5});
  // Only the child moves, so the player's shadow must follow it and not the root. Both shadows
  // take x and z and stay at height 0.
  player->Find("PlayerAvatar")->SetPosition({-2, 1, 6});
  Step(2);
  EXPECT_EQ(World::Find("BallShadow")->Position(), Vec3(3, 0, 5));
  EXPECT_EQ(player->GetInChildren<PlaneShadow>()->node()->Position(), Vec3(-2, 0, 6));
  PlaneShadow::terminate();
  Step();
  EXPECT_FALSE(World::Find<PlaneShadow>());
}

TEST_F(StadiumTest, TheHolderForgetsWhatWasUsedLeastRecently) {
  const Ref<Node> object = Node::Create("Held");
  ObjectHolder holder(2);
  holder.AddObject(object, 1, 0, 0);
  holder.AddObject(object, 2, 0, 0);
  // This lookup also counts as a use: key 1 becomes the more recent, so adding key 3 to a holder
  // of two pushes out key 2.
  EXPECT_TRUE(holder.GetObject(1, 0, 0));
  holder.AddObject(object, 3, 0, 0);
  EXPECT_TRUE(holder.GetObject(1, 0, 0));
  EXPECT_FALSE(holder.GetObject(2, 0, 0));
}

}  // namespace
