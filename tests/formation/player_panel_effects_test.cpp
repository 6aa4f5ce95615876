#include <gtest/gtest.h>

#include "formation/formation_list.h"
#include "formation/player_panel.h"
#include "formation/select_role_window.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "platform/scene/animator.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "squad/panel_effect_manage.h"
#include "tests/support/game_test.h"

namespace {

using platform::Node;

class PlayerPanelEffectsTest : public GameTest {
 protected:
  PlayerPanelEffectsTest() {
    PlayerPanel::ResetView();
    effects_ = Node::Create("Effects")->Add<PanelEffectManage>();
    for (int category = 0; category < 5; ++category)
      effects_->ePositionFrames.push_back(
          platform::FindTemplate("Scene/Formation/Frame/Position" + std::to_string(category)));
    panel_ = platform::Instantiate("Scene/Formation/PlayerCard")->Get<PlayerPanel>();
    player_ = Node::Create("Footballer")->Add<FieldPlayer>();
  }
  void Show(int category) {
    player_->mPositionCategory = category;
    panel_->SetPlayer(player_, PlayerPanelBase::Category::Field, true);
    panel_->UpdateParam();
  }
  Color Frame() const { return panel_->e_PlayerFrame->Get<platform::Image>()->border_color; }

  Ref<PanelEffectManage> effects_;
  Ref<PlayerPanel> panel_;
  Ref<FieldPlayer> player_;
};

TEST_F(PlayerPanelEffectsTest, EachPositionGetsItsOwnFrameInTheOldFramesPlace) {
  ASSERT_TRUE(panel_ && panel_->e_PlayerFrame);
  const Ref<Node> parent = panel_->e_PlayerFrame->parent();
  const int index = panel_->e_PlayerFrame->SiblingIndex();
  const Color neutral = Frame();
  Show(1);
  const Color forward = Frame();
  EXPECT_NE(forward, neutral);
  EXPECT_EQ(panel_->e_PlayerFrame->parent(), parent);
  EXPECT_EQ(panel_->e_PlayerFrame->SiblingIndex(), index) << "it stays under the face and the figures";
  Show(3);
  EXPECT_NE(Frame(), forward);
  Step(1);
  int frames = 0;
  for (int i = 0; i < parent->ChildCount(); ++i) frames += parent->Child(i)->name == "Edge";
  EXPECT_EQ(frames, 1) << "the old frames are gone";

  const Ref<PlayerPanel> copy = panel_->Clone().As<PlayerPanel>();
  ASSERT_TRUE(copy && copy->e_PlayerFrame);
  EXPECT_EQ(copy->e_PlayerFrame->Get<platform::Image>()->border_color, Frame()) << "a dragged copy keeps the frame";
}

TEST_F(PlayerPanelEffectsTest, TheFlagFadesWithTheSharedClockOnlyInTheTypeView) {
  Show(2);
  Step(1);
  const Ref<Node> flag = panel_->e_NationalityFlag->node();
  EXPECT_FALSE(flag->active());
  EXPECT_FALSE(effects_->mNationalityFlagEffectEnable);
  PlayerPanel::NextView();
  Step(1);
  EXPECT_TRUE(flag->active());
  EXPECT_TRUE(effects_->mNationalityFlagEffectEnable);
  StepSeconds(PanelEffectManage::FLAG_PULSE_SECONDS / 2);
  EXPECT_GT(panel_->e_NationalityFlag->color.a, 0);
  EXPECT_NEAR(panel_->e_NationalityFlag->color.a, effects_->mNationalityFlagAlphaColor, 0.1f);
  PlayerPanel::NextView();
  Step(1);
  EXPECT_FALSE(flag->active());
  EXPECT_FALSE(effects_->mNationalityFlagEffectEnable);
}

TEST_F(PlayerPanelEffectsTest, AFrameShownAgainPulsesInStepWithTheSharedClock) {
  const Ref<Node> clock = Node::Create("Foot", effects_->node());
  effects_->mFootEffect = clock->Add<platform::Animator>();
  const auto pulse = platform::AnimatorController::Load("pulse state=Foot_Ef seconds=1.2");
  effects_->mFootEffect->SetController(pulse);
  const Ref<GoalKeeper> keeper = Node::Create("Keeper")->Add<GoalKeeper>();
  panel_->SetPlayer(keeper, PlayerPanelBase::Category::Field, true);
  panel_->UpdateParam();
  ASSERT_TRUE(panel_->mFootEffect && panel_->mFootEffect->node()->IsActiveInTree());
  const auto phase = [](float time) { return time - std::floor(time); };
  StepSeconds(0.5f);
  panel_->Disp(false);
  StepSeconds(0.3f);
  panel_->Disp(true);
  Step(1);
  EXPECT_NEAR(phase(panel_->mFootEffect->NormalizedTime()), phase(effects_->mFootEffFrame()), 0.05f);
}

TEST_F(PlayerPanelEffectsTest, TheBoostShowsItsArrowAndColourForAGainAndALoss) {
  const auto header = panel_->eHeaderType->Get<FormationPanel::HeaderType>();
  ASSERT_TRUE(header && header->eBoostGain);
  header->SetParam(player_);
  EXPECT_FALSE(header->eBoostGain->node()->active()) << "an unboosted footballer shows none";
  for (const auto& [rate, sprite] : {std::pair{104, header->eBoostGainUpSprite}, {96, header->eBoostGainDownSprite}}) {
    player_->m_fieldEffectRate = rate;
    header->SetParam(player_);
    EXPECT_TRUE(header->eBoostGain->node()->active()) << rate;
    EXPECT_EQ(header->eBoostGain->sprite, sprite) << rate;
    EXPECT_EQ(header->eBoostGainText->color, header->eBoostGain->color) << rate;
  }
  EXPECT_NE(header->eBoostGainUpSprite, header->eBoostGainDownSprite);
}

TEST_F(PlayerPanelEffectsTest, ARoleCardsFriendEffectBlinksInStepWithTheCardItCameFrom) {
  panel_->mFriendEffect->node()->SetActive(true);
  StepSeconds(0.5f);
  const Ref<Node> card = Node::Create("Role");
  const Ref<RolePlayerPanel> role = card->Add<RolePlayerPanel>();
  role->eFriendEffect = Node::Create("Friend", card);
  role->eFriendEffect->SetActive(false);
  role->mFriendEffect = role->eFriendEffect->Add<platform::Animator>();
  role->mFriendEffect->SetController(platform::AnimatorController::Load("pulse state=Friend_Ef seconds=1.2"));
  role->SetFriendEffectAnimationTime(panel_);
  EXPECT_TRUE(role->eFriendEffect->active());
  Step(1);
  const float source = panel_->mFriendEffect->NormalizedTime();
  EXPECT_GT(source, 0.2f);
  EXPECT_NEAR(role->mFriendEffect->NormalizedTime(), source, 0.05f);
}

TEST_F(PlayerPanelEffectsTest, WithoutTheSharedClockThereIsNoFootEffectAndTheFrameStays) {
  effects_->node()->DestroyNow();
  player_->mPositionCategory = 1;
  const Color neutral = Frame();
  panel_->SetPlayer(player_, PlayerPanelBase::Category::Field, true);
  panel_->UpdateParam();
  EXPECT_FALSE(panel_->eFootEffect->active());
  EXPECT_EQ(Frame(), neutral);
}

}  // namespace

namespace {

// The explanation plays "In" when it is switched on and stays until "Out" has played to its end.
class FormationExplainTest : public GameTest {};

TEST_F(FormationExplainTest, SlidesInAndHidesOnlyAfterItsOutAnimation) {
  const Ref<Node> panel = Node::Create("Explain");
  panel->SetActive(false);
  const Ref<platform::Animator> animator = panel->Add<platform::Animator>();
  animator->SetController(platform::AnimatorController::Load(
      "fade start=Idle in-trigger=In out-trigger=Out in-end=OnAnimationFinish out-end=OnAnimationFinish"));
  const Ref<AnimationControler> control = panel->Add<AnimationControler>();
  const Ref<FormationMenu::FormartionExplain> explain = panel->Add<FormationMenu::FormartionExplain>();
  explain->eAnim = animator;
  explain->eAnimControl = control;

  explain->Init(3, true);
  EXPECT_TRUE(panel->active());
  Step(2);
  EXPECT_EQ(animator->StateName(), "In");
  StepSeconds(0.3f);
  EXPECT_TRUE(control->m_IsFinish);

  explain->Exit();
  Step(2);
  EXPECT_EQ(animator->StateName(), "Out");
  EXPECT_TRUE(panel->active()) << "it stays while it fades out";
  StepSeconds(0.3f);
  EXPECT_FALSE(panel->active());

  explain->Init(5, true);
  explain->ForceExit();
  EXPECT_FALSE(panel->active()) << "forced out at once";
}

}  // namespace
