/*
 * Builds figures through the club's and the union's display components and checks the name, tag,
 * number and kit each one ends with. The fixture fills small master-data tables and places a club
 * record in GameStateManager, where the displays look when a call hands them no uniform. That
 * record is static state, so the fixture takes it out again when a test ends. Repeated Init calls
 * on one display show what is kept and what is replaced.
 */
#include <gtest/gtest.h>

#include "avatar/club_info_client.h"
#include "avatar/uniform_item_set.h"
#include "core/game_state_manager.h"
#include "core/uniform_items.h"
#include "core/user_data.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/item_tables.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "platform/scene/animator.h"
#include "tests/avatar/avatar_test_base.h"
#include "tests/support/tables.h"

namespace {

// The first two are ids in the fixture's footballer table, while 999 has no row there, so a
// display given it finds no footballer.
constexpr int kForward = 1, kKeeper = 2, kUnknown = 999;

// Two shirts, gloves for either side, and a union shirt; a forward and a keeper.
class FootballerDisplays : public AvatarTestBase {
 protected:
  // Every item row has its own colour id, so a colour found on a figure tells which row it was
  // read from: 4 can only come from shirt 502, and 6 only from gloves 503.
  FootballerDisplays() {
    SetTable<ItemDataManager>(
        "id,category,avatar_part_type,avatar_player_type,avatar_shirt_color_id,avatar_gloves_color_id\n"
        "501,5,1,0,3,0\n502,5,1,0,4,0\n503,5,5,1,0,6\n504,5,5,0,0,7");
    SetTable<GuildItemsDataManager>(
        "id,category,avatar_part_type,avatar_player_type,avatar_shirt_color_id\n"
        "801,2,1,0,9");
    SetTable<PcFootballerDataManager>("id,name,position_id\n1,Pereda,1\n2,Orlen,4");
    SetTable<FootballerLevelDataManager>("id,rarity_id,level\n1,0,1");
    user_->field_uniform = std::make_shared<UniformAvatarInfomation>(PlayerAvatarType::FieldPlayer);
    user_->keeper_uniform = std::make_shared<UniformAvatarInfomation>(PlayerAvatarType::GoalKeeper);
    // The club itself wears 501. Tests dress figures in 502, so a change that leaked into the
    // club's record would show.
    user_->field_uniform_items->shirt_item_id = 501;
    GameStateManager::mUserData.mValue() = user_;
  }
  // The static holder shares ownership of the record, so without this it would outlive the fixture
  // and reach the next test.
  ~FootballerDisplays() override { GameStateManager::mUserData.mValue() = nullptr; }

  template <class Display>
  Ref<Display> Make() {
    return Node::Create("Display")->Add<Display>();
  }

  // As a member it exists before the constructor's body runs, which fills it in and hands it to
  // GameStateManager.
  const std::shared_ptr<UserData> user_ = std::make_shared<UserData>();
};

// Init without an edit number falls back on these, so the 11 expected of the forward in the tests
// below is the FW value here.
TEST_F(FootballerDisplays, ShirtNumbersFollowThePosition) {
  using ClubInfoClient::Footballer;
  EXPECT_EQ(Footballer::UniformNumber(FootballerPositionType::FW), 11);
  EXPECT_EQ(Footballer::UniformNumber(FootballerPositionType::MF), 7);
  EXPECT_EQ(Footballer::UniformNumber(FootballerPositionType::DF), 2);
  EXPECT_EQ(Footballer::UniformNumber(FootballerPositionType::GK), 1);
}

TEST_F(FootballerDisplays, TheClubDisplayBuildsHimWithHisComponentAndKeepsHimOnAnotherKit) {
  const auto display = Make<ClubInfoClient::Footballer>();
  FieldUniformItems field;
  field.shirt_item_id = 502;
  display->Init(field, KeeperUniformItems{}, kForward, true);
  ASSERT_TRUE(display->GetAvatar());
  EXPECT_EQ(display->GetAvatar()->node()->name, "Pereda");
  EXPECT_EQ(display->GetAvatar()->node()->tag, "Field Player");
  // The component on the figure follows the position: a forward carries a FieldPlayer, the keeper
  // further below a GoalKeeper.
  ASSERT_TRUE(display->GetPlayer().As<FieldPlayer>());
  EXPECT_EQ(display->GetPlayer()->m_PcFootballerID, kForward);
  EXPECT_EQ(display->GetAvatar()->mInfomation()->uniformNumber, 11);

  // Both kits are empty and the id is -1, so a name that is still Pereda can only have been kept
  // from the call before.
  display->Init(FieldUniformItems{}, KeeperUniformItems{}, -1, true);
  EXPECT_EQ(display->GetAvatar()->node()->name, "Pereda") << "-1 keeps the footballer";
  // A copy by value, since a pointer to the record would show any change on both sides of the
  // comparison.
  const UniformAvatarInfomation before = *user_->field_uniform;
  display->UpdateUniform(field, KeeperUniformItems{});
  EXPECT_EQ(user_->field_uniform->shirt_id, before.shirt_id) << "the club's own record stays as it was";
  EXPECT_EQ(user_->field_uniform_items->shirt_item_id, 501);

  // No row matches 999, so the figure gets a placeholder name, and the player component holds 0,
  // not the id that was passed.
  display->Init(field, KeeperUniformItems{}, kUnknown, true);
  EXPECT_EQ(display->GetAvatar()->node()->name, "DummyPlayer");
  EXPECT_EQ(display->GetPlayer()->m_PcFootballerID, 0) << "a stranger has no parameters";
}

TEST_F(FootballerDisplays, OnlyAKeeperWearsGlovesAndAGivenPartTakesItsItemsColour) {
  UniformItems items;
  items.shirt_item_id = 502;
  items.gloves_item_id = 503;
  UniformAvatarInfomation keeper(PlayerAvatarType::GoalKeeper), field(PlayerAvatarType::FieldPlayer);
  // Both figures get the same items, so any difference between them comes from their own player
  // type. The last argument goes with the side: false for the keeper, true for the field player.
  FootballerDisplay::ClubAtlas(keeper, &items, false);
  FootballerDisplay::ClubAtlas(field, &items, true);
  EXPECT_EQ(std::tuple(keeper.gloves_id, keeper.gloves_color_id), std::tuple(503, 6));
  EXPECT_EQ(field.gloves_id, 0);
  EXPECT_EQ(std::tuple(field.shirt_id, field.shirt_color_id), std::tuple(502, 4));

  GuildUniformItems union_kit;
  union_kit.shirt_guild_item_id = 801;
  union_kit.pants_guild_item_id = 877;  // No such record: the club's part stays.
  UniformAvatarInfomation worn(PlayerAvatarType::FieldPlayer);
  worn.pants_id = 42;
  FootballerDisplay::UnionAtlas(worn, &union_kit, true);
  // The shirt's id and colour come from guild row 801, and pants 42 survive because 877 finds
  // nothing to replace them with.
  EXPECT_EQ(std::tuple(worn.shirt_id, worn.shirt_color_id, worn.pants_id), std::tuple(801, 9, 42));
}

TEST_F(FootballerDisplays, TheUnionDisplayTakesItsEditNumberAndItsSide) {
  const auto display = Make<UnionClient::Footballer>();
  const UniformAvatarInfomation field(PlayerAvatarType::FieldPlayer), keeper(PlayerAvatarType::GoalKeeper);
  // The given number wins over the position's: a keeper would otherwise wear 1.
  display->Init(field, keeper, kKeeper, 23, false, nullptr, nullptr);
  ASSERT_TRUE(display->GetAvatar());
  EXPECT_EQ(display->GetAvatar()->mInfomation()->uniformNumber, 23);
  EXPECT_TRUE(display->GetPlayer().As<GoalKeeper>());
  EXPECT_EQ(display->GetAvatar()->node()->tag, "Goal Keeper");

  // In this overload the number comes after the side flag. With -1 the position's number is used,
  // and the null uniforms together with the last true make the display turn to the club's record.
  display->Init(nullptr, nullptr, kForward, true, -1, true);
  EXPECT_EQ(display->GetAvatar()->mInfomation()->uniformNumber, 11);
  EXPECT_EQ(display->GetAvatar()->node()->name, "Pereda");
  GameStateManager::mUserData.mValue() = nullptr;
  display->Init(nullptr, nullptr, kForward, true, -1, true);
  EXPECT_EQ(display->GetAvatar()->node()->name, "DummyPlayer") << "without a club record only the figure comes";
  // The ceremony's editing scenes give the uniform and have no club: the footballer comes with his face.
  display->Init(field, keeper, kForward, 9, true, nullptr, nullptr);
  EXPECT_EQ(display->GetAvatar()->node()->name, "Pereda");
  EXPECT_EQ(display->GetAvatar()->mInfomation()->uniformNumber, 9);
  display->Init(nullptr, nullptr, kForward, true, -1, false);
  EXPECT_EQ(display->GetAvatar()->node()->name, "Pereda") << "the club's uniform was not asked for";
}

TEST_F(FootballerDisplays, ClearingTheUnionDisplayRemovesTheAvatarAndTheAnimatorsController) {
  const auto display = Make<UnionClient::Footballer>();
  display->eAnimator = display->node()->Add<platform::Animator>();
  display->eAnimator->SetController(platform::AnimatorController::Load("pop"));
  // Nothing has been built yet, so this call has only the controller to remove and must cope
  // without an avatar.
  display->Clear();
  EXPECT_FALSE(display->eAnimator->controller());
  display->Init(nullptr, nullptr, kForward, true, -1, true);
  // Held across Clear to show that the node itself is destroyed and not just let go by the
  // display. No Step lies between, so it is gone at once.
  const Ref<Node> avatar = display->GetAvatar()->node();
  display->Clear();
  EXPECT_FALSE(display->GetAvatar());
  EXPECT_FALSE(avatar);
}

}  // namespace
