/*
 * Builds a raid boss in a studio and checks the name, kit, layer and position of the figure that
 * Init makes from a raid record. The fixture supplies the footballer table and both kits. One boss
 * object is initialised three times, and after each the reset of the teams' players must leave its
 * figure visible and in place.
 */
#include <gtest/gtest.h>

#include "avatar/uniform_item_set.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/player.h"
#include "model/team_manager.h"
#include "modes/career/raid_boss_player.h"
#include "platform/scene/node.h"
#include "tests/avatar/avatar_test_base.h"
#include "tests/support/tables.h"

namespace {

// The last id has no row in the fixture's table, which leads to the figure named DummyPlayer in
// the field kit.
constexpr int kForward = 1, kKeeper = 2, kUnknown = 999;

// A studio on a layer of its own, with the boss's stand in it.
class RaidBossFigures : public AvatarTestBase {
 protected:
  RaidBossFigures() {
    // The position picks the kit: Pereda's 1 gives the field player's, Orlen's 4 the goalkeeper's.
    SetTable<PcFootballerDataManager>("id,name,position_id\n1,Pereda,1\n2,Orlen,4");
    studio_->SetLayerOfTree(platform::LayerOf("RaidBoss"));
    boss_ = Node::Create("Boss", studio_)->Add<RaidBossPlayer>();
    raid_.field_uniform = std::make_shared<UniformAvatarInfomation>(PlayerAvatarType::FieldPlayer);
    raid_.keeper_uniform = std::make_shared<UniformAvatarInfomation>(PlayerAvatarType::GoalKeeper);
  }

  const Ref<Node> studio_ = Node::Create("Studio");
  Ref<RaidBossPlayer> boss_;
  CareerRaidsData raid_;
};

TEST_F(RaidBossFigures, TheBossStaysInTheStudioWhenTheScreenResetsTheTeamsPlayers) {
  struct Case {
    int footballer;
    const char* name;
    PlayerAvatarType side;
  };
  for (const Case c :
       {Case{kForward, "Pereda", PlayerAvatarType::FieldPlayer}, Case{kKeeper, "Orlen", PlayerAvatarType::GoalKeeper},
        Case{kUnknown, "DummyPlayer", PlayerAvatarType::FieldPlayer}}) {
    SCOPED_TRACE(c.name);
    raid_.pc_footballer_id = c.footballer;
    boss_->Init(raid_);
    const auto figure = boss_->Figure();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->node()->name, c.name);
    EXPECT_EQ(figure->mInfomation()->GetUniformAvatarInfomation()->player_type, c.side) << "in the boss club's kit";
    EXPECT_EQ(figure->node()->layer, studio_->layer) << "the studio's camera sees him";

    // Entering the raid screen parks and hides every player of the teams.
    TeamManager::ReadyForNormalScene();
    // The search includes inactive nodes, so a Player that was merely hidden would be found too.
    EXPECT_FALSE(studio_->GetInChildren<Player>(platform::Include::Inactive)) << "he is no team's player";
    EXPECT_TRUE(figure->IsVisible());
    EXPECT_EQ(figure->node()->Position(), boss_->node()->Position());
  }
  // The children are counted after a step; three calls of Init must leave one figure.
  Step();
  EXPECT_EQ(boss_->node()->raw_children().size(), 1u) << "a new raid replaces the boss";
}

}  // namespace
