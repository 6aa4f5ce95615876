#include <gtest/gtest.h>

#include <algorithm>

#include "avatar/avatar_object.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/npc_club_tables.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/team_define.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "scout/reveal/scout_figures.h"
#include "tests/avatar/avatar_test_base.h"
#include "tools/harness/content.h"

namespace Scout {
namespace {

using platform::Pixel;
using platform::Texture;

constexpr int kKeeper = 47;   // Sample keepers are 47 to 52 of each rarity.
constexpr int kForward = 40;  // And forwards 34 to 46.

class ScoutFiguresTest : public AvatarTestBase {
 protected:
  ScoutFiguresTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    const auto kit = NpcClubDataManager::Get(1);
    user_->user_id = 1;
    user_->field_uniform_items = kit->field_uniform->ToItemSet();
    user_->keeper_uniform_items = kit->keeper_uniform->ToItemSet();
    user_->UpdateWorkUniform();
    GameStateManager::mUserData.mValue() = user_;
  }

  template <class T>
  static Ref<T> Figure() {
    return platform::Node::Create("Figure")->Add<T>();
  }
  static UniformAvatarInfomation Kit(const Ref<Footballer>& figure) {
    return *figure->GetAvatar()->mInfomation()->GetUniformAvatarInfomation();
  }

  std::shared_ptr<UserData> user_ = std::make_shared<UserData>();
};

TEST_F(ScoutFiguresTest, AKeeperWearsTheKeeperKitAndTheNumberHeIsGiven) {
  struct Case {
    int number;
    int worn;
  };
  for (const Case c : {Case{0, 10}, Case{7, 7}, Case{120, 10}}) {
    const auto figure = Figure<Footballer>();
    figure->Init(kKeeper, false, c.number);
    const auto avatar = figure->GetAvatar();
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->node()->tag, TeamDefine::GOALKEEPER_TAG);
    EXPECT_TRUE(avatar->node()->Get<GoalKeeper>());
    EXPECT_EQ(avatar->mInfomation()->uniformNumber, c.worn) << c.number;
    EXPECT_EQ(Kit(figure).shirt_id, user_->keeper_uniform->shirt_id);
    EXPECT_TRUE(avatar->IsBuiltModel());
    EXPECT_EQ(avatar->node()->parent(), figure->node());
  }
}

TEST_F(ScoutFiguresTest, RarityBootsReplaceTheClubsOwnOnlyWhenAskedFor) {
  const auto figure = Figure<Footballer>();
  figure->Init(kForward, true, 0, nullptr, Footballer::SHOES_TEX::SPECIAL);
  EXPECT_EQ(figure->GetAvatar()->node()->tag, TeamDefine::FIELD_PLAYER_TAG);
  EXPECT_EQ(figure->GetPlayer()->m_PcFootballerID, kForward);
  EXPECT_EQ(figure->GetPlayer()->mCurrentLevel, 1);
  EXPECT_EQ(Kit(figure).ToItemSet()->shoes_item_id, 133);
  figure->Init(-1);
  EXPECT_EQ(Kit(figure).ToItemSet()->shoes_item_id, user_->field_uniform_items->shoes_item_id);
  EXPECT_EQ(figure->GetPlayer()->m_PcFootballerID, kForward) << "-1 keeps the footballer";
}

TEST_F(ScoutFiguresTest, CopiesAndHidingFreeTheOldAvatar) {
  const auto source = Figure<Footballer>();
  source->Init(kForward);
  const auto figure = Figure<Footballer>();
  figure->eAnimationName = "ScoutReveal";
  figure->Init(kKeeper);
  const auto old = figure->GetAvatar();
  figure->CopyAvatar(source->GetAvatar());
  Step();
  EXPECT_FALSE(old);
  ASSERT_TRUE(figure->GetAvatar());
  EXPECT_EQ(figure->GetPlayer()->m_PcFootballerID, kForward);
  ASSERT_TRUE(figure->eAnimator->controller());
  EXPECT_EQ(figure->eAnimator->StateName(), "Joy");
  figure->SetActive(false);
  EXPECT_FALSE(figure->GetAvatar());
  EXPECT_FALSE(figure->eAnimator->controller());
}

TEST_F(ScoutFiguresTest, AFigureWithAnAnimatorPlaysItsMotionNotTheAvatarsStandingClip) {
  const auto plain = Figure<Footballer>();
  plain->Init(kForward);
  const auto cheering = Figure<Footballer>();
  cheering->eAnimationName = "ScoutReveal";
  cheering->Init(kForward);
  Step(20);
  EXPECT_FALSE(cheering->GetAvatar()->IsPlayingAnimation());
  const Quat arm = cheering->node()->FindDeep("R_uparm")->local_rotation();
  const Quat standing = plain->node()->FindDeep("R_uparm")->local_rotation();
  EXPECT_LT(std::abs(arm.w), 0.9f) << "the celebration raises his arm";
  EXPECT_GT(std::abs(standing.w), 0.95f);
}

TEST_F(ScoutFiguresTest, WithoutAClubTheFigureIsAStandIn) {
  GameStateManager::mUserData.mValue() = nullptr;
  const auto figure = Figure<Footballer>();
  figure->Init(kKeeper);
  ASSERT_TRUE(figure->GetAvatar());
  EXPECT_EQ(figure->GetAvatar()->node()->name, "DummyPlayer");
  EXPECT_EQ(figure->GetAvatar()->node()->tag, TeamDefine::FIELD_PLAYER_TAG);
  EXPECT_EQ(figure->GetPlayer()->m_PcFootballerID, kKeeper);
}

// At the scale of the kit's atlas, with the model's own skin and the number enlarged to it.
TEST_F(ScoutFiguresTest, TheMobsSkinTakesTheKitColoursAndTheNumberInItsSquare) {
  const Pixel skin{10, 20, 30, 255}, kit{200, 0, 0, 255}, figure{0, 0, 200, 255};
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const int side = 256 * scale;
    std::vector<Pixel> body(static_cast<size_t>(side) * side);
    for (int y = 0; y < side / 2; ++y)  // The top half only: the rest is transparent.
      for (int x = 0; x < side; ++x) body[(side - 1 - y) * side + x] = kit;
    const auto texture = MobPlayer::createAtlasBodyTexture(&body, std::make_shared<Texture>(256, 256, skin),
                                                           std::make_shared<Texture>(64, 64, figure));
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->width(), side);
    // Counted in places from the top left.
    const auto at = [&](int x, int y) { return texture->pixels().at((side - 1 - y * scale) * side + x * scale); };
    EXPECT_EQ(at(0, 0), kit);
    EXPECT_EQ(at(10, 200), skin);
    EXPECT_EQ(at(45, 142), figure);
    EXPECT_EQ(at(108, 205), figure);
    EXPECT_EQ(at(109, 206), skin);
  }
  EXPECT_FALSE(MobPlayer::createAtlasBodyTexture(nullptr, std::make_shared<Texture>(256, 256), nullptr));
}

TEST_F(ScoutFiguresTest, TheMobIsBuiltWhenShownAndFreedWhenHidden) {
  const auto mob = Figure<MobPlayer>();
  mob->eAnimationName = "ScoutMob";
  mob->Init(false, MobPlayer::SHOES_TEX::NORMAL, true);
  ASSERT_TRUE(mob->GetModel());
  const auto skinned = mob->GetModel()->GetInChildren<platform::SkinnedRenderer>();
  ASSERT_TRUE(skinned);
  EXPECT_TRUE(skinned->materials.at(0)->MainTexture());
  EXPECT_TRUE(mob->eAnimator->controller());
  mob->SetActive(false);
  EXPECT_FALSE(mob->GetModel());
  mob->SetActive(true);
  EXPECT_TRUE(mob->GetModel());
}

// Nobody in particular still has a face: his head takes a face picture, undimmed by the head's plain colour.
TEST_F(ScoutFiguresTest, TheMobHasAFace) {
  const auto mob = Figure<MobPlayer>();
  mob->Init(false, MobPlayer::SHOES_TEX::NORMAL, true);
  ASSERT_TRUE(mob->GetModel());
  const auto skinned = mob->GetModel()->GetInChildren<platform::SkinnedRenderer>();
  ASSERT_TRUE(skinned);
  const auto head = std::ranges::find_if(
      skinned->materials, [](const auto& material) { return material && material->name == MobPlayer::HEAD_MATERIAL; });
  ASSERT_NE(head, skinned->materials.end());
  EXPECT_TRUE((*head)->MainTexture());
  EXPECT_EQ((*head)->color(), Color::White());
}

}  // namespace
}  // namespace Scout
