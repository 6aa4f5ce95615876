/*
 * Plays the flame effect in stepped game time and checks it through its nodes. The fixture puts a
 * flame template and a loop under one root, and the tests count the root's further children as
 * flames in flight. Each test starts flights with PlayFireAnimation and then looks at what an
 * arrival or a stop leaves behind.
 */
#include <gtest/gtest.h>

#include "formation/tactics_skill_window.h"
#include "platform/scene/animator.h"
#include "platform/scene/node.h"
#include "tests/support/game_test.h"

namespace {

using platform::Node;

class TacticsSkillEffectTest : public GameTest {
 protected:
  TacticsSkillEffectTest() {
    const Ref<Node> root = Node::Create("Effect");
    // The root stays inactive until both fields of the effect are set, so that nothing that runs
    // on activation finds them empty.
    root->SetActive(false);
    const Ref<Node> flame = Node::Create("Flame", root);
    flame->SetActive(false);
    flame->Add<platform::Animator>()->SetController(platform::AnimatorController::Load("Scene/Formation/TacticsFlame"));
    flame->Add<TacticsSkillChangeEffectMover>();
    loop_ = Node::Create("Loop", root);
    loop_->Add<platform::Animator>()->SetController(
        platform::AnimatorController::Load("pulse state=loop start=loop seconds=1.2"));
    effect_ = root->Add<TacticsSkillChangeEffect>();
    effect_->m_fireAnimatorObj = flame;
    effect_->m_loopAnimatorObj = loop_;
    root->SetActive(true);
    from_ = Node::Create("Card");
    to_ = Node::Create("Button");
    to_->SetPosition({300, 100, 0});
  }
  // The template and the loop are the two standing children, so four children mean two flames in
  // flight.
  int Flames() const { return effect_->node()->ChildCount() - 2; }

  Ref<TacticsSkillChangeEffect> effect_;
  Ref<Node> loop_, from_, to_;
};

TEST_F(TacticsSkillEffectTest, TheFlameFliesByItsAnimationAndTheFirstArrivalStartsTheLoop) {
  EXPECT_FALSE(loop_->active()) << "stopped when it is made";
  effect_->PlayFireAnimation(from_, to_);
  const Ref<Node> flame = effect_->node()->Child(2);
  EXPECT_EQ(flame->Position(), Vec3(0, 0, 0));
  StepSeconds(0.4f);
  effect_->PlayFireAnimation(from_, to_);
  EXPECT_EQ(Flames(), 2);
  const Vec3 midway = flame->Position();
  EXPECT_GT(midway.x, 0);
  EXPECT_LT(midway.x, 300);
  EXPECT_FLOAT_EQ(midway.y * 3, midway.x) << "both axes follow the one path";
  EXPECT_EQ(loop_->Position(), to_->Position());

  // Now 0.8 s have passed: the first flame has ended, while the second, sent at 0.4 s, is only 0.4
  // s old.
  StepSeconds(0.4f);
  EXPECT_EQ(Flames(), 1) << "the first flame is gone at its end";
  ASSERT_TRUE(loop_->active());
  const auto loop = loop_->Get<platform::Animator>();
  Step(10);
  const float time = loop->NormalizedTime();
  StepSeconds(0.4f);
  EXPECT_EQ(Flames(), 0);
  EXPECT_GT(loop->NormalizedTime(), time) << "a later arrival does not restart the loop";
}

TEST_F(TacticsSkillEffectTest, StoppingDuringAFlightRemovesTheFlameAndNoLoopFollows) {
  effect_->PlayFireAnimation(from_, to_);
  StepSeconds(0.2f);
  effect_->StopAllAnimation();
  EXPECT_EQ(Flames(), 0);
  // One second outlasts a whole flight, which the test above sees end within 0.8 s.
  StepSeconds(1);
  EXPECT_FALSE(loop_->active());
}

}  // namespace
