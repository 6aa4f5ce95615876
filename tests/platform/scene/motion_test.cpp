/*
 * Checks motion over time by stepping the world a known number of seconds and comparing positions
 * or a driven field with values worked out by hand. Easing curves, tweens, paths, the animator and
 * the clip player are covered in turn. A small probe component gives the animator a field to drive
 * and a handler to call, both found by name from the XML.
 */
#include "platform/scene/animator.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/layout.h"
#include "platform/scene/tween.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class MotionProbe : public Component {
 public:
  float level = 0;
  int ends = 0;
  void OnEnd() { ++ends; }
  // The animator's XML reaches these as "MotionProbe.level" and "OnEnd", so the names here and
  // there must agree.
  COMPONENT(MotionProbe, FIELDS(level), HANDLERS(OnEnd))
};
REGISTER_COMPONENT(MotionProbe);

using Motion = WorldTest;

TEST_F(Motion, EveryCurveRunsFromZeroToOne) {
  for (const Ease ease : EnumValues<Ease>()) {
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-3f) << EnumName(ease);
    EXPECT_NEAR(Eased(ease, 1), 1, 1e-3f) << EnumName(ease);
  }
  // OutQuad at one half is 1 - 0.5 * 0.5 = 0.75. The bounce is sampled at 0.2, inside its first
  // arc, where it is 7.5625 times t squared.
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Eased(Ease::OutBounce, 0.2f), 7.5625f * 0.04f);
}

TEST_F(Motion, NewMoveReplacesTheRunningOneWithoutItsCompletion) {
  const Ref<Node> node = Node::Create("a");
  std::string ends;
  Tween::Move(node, {10, 0, 0}, {.seconds = 1, .ease = Ease::Linear})->on_complete.Add([&] { ends += "first"; });
  // The scaling runs beside the moves and must survive the replacement of the first one, reaching
  // 2 at the end.
  Tween::ScaleBy(node, Vec3(2), {.seconds = 1});
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(node->Position().x, 5);
  Tween::Move(node, {0, 3, 0}, {.seconds = 1})->on_complete.Add([&] { ends += "second"; });
  StepSeconds(2);
  EXPECT_EQ(ends, "second");
  EXPECT_TRUE(node->Position() == Vec3(0, 3, 0) && node->local_scale() == Vec3(2) && !node->Get<Tween>());
}

TEST_F(Motion, PathIsWalkedAtAnEvenSpeedFacingForward) {
  const Ref<Node> node = BuildTemplate(R"(<node>
      <TweenPath path-name="run" points="0 0 0, 2 0 0, 8 0 0"/>
      <StoredTween kind="path" path="run" speed="4" ease="linear" orient-to-path="true" look-time="0"/>
    </node>)",
                                       "Runner")
                             ->Clone();
  // At speed 4 the path of length 8 is half walked after one second, so x is 4. Giving both
  // segments equal time would put the node at 2, the middle point.
  StepSeconds(1);
  EXPECT_NEAR(node->Position().x, 4, 0.01f);
  EXPECT_NEAR(node->Forward().x, 1, 0.01f);
}

TEST_F(Motion, AnimatorFollowsTriggersDrivesFieldsAndSendsEachEventOnce) {
  const Ref<Node> node = Node::Create("a");
  const Ref<MotionProbe> probe = node->Add<MotionProbe>();
  const Ref<Animator> animator = node->Add<Animator>();
  animator->SetController(AnimatorController::Parse(R"(<animator>
      <state name="Wait"/>
      <state name="Fill" seconds="1" trigger="Go"><track field="MotionProbe.level" keys="0: 0; 1: 8"/><event call="OnEnd"/></state>
      <transition from="Fill" to="Wait" when="round=2" exit="1"/>
    </animator>)",
                                                    "Fill.anim"));
  animator->SetTrigger("Go");
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(probe->level, 4);
  // Well past the state's end: the transition still waits for round to be 2, so the state holds
  // its last value, 8, and its event must not repeat.
  StepSeconds(2);
  EXPECT_TRUE(animator->IsIn("Fill") && probe->ends == 1 && probe->level == 8);
  animator->SetInt("round", 2);
  Step();
  EXPECT_EQ(animator->StateName(), "Wait");
}

TEST_F(Motion, AnimatorInStepWithPhysicsAdvancesByWholeFixedSteps) {
  const Ref<Node> node = Node::Create("a");
  const Ref<MotionProbe> probe = node->Add<MotionProbe>();
  const Ref<Animator> animator = node->Add<Animator>();
  animator->SetController(AnimatorController::Parse(R"(<animator>
      <state name="Fill" seconds="1"><track field="MotionProbe.level" keys="0: 0; 1: 100"/></state>
    </animator>)",
                                                    "Fill.anim"));
  animator->animate_in_fixed_step = true;
  Step();  // One frame of 1/32 s holds one physics step of 0.02 s.
  EXPECT_NEAR(probe->level, 2, 1e-3f);
  Step(2);  // 3/32 s: four steps.
  EXPECT_NEAR(probe->level, 8, 1e-3f);
  animator->animate_in_fixed_step = false;
  Step();
  // Back on frame time, the clip goes on from 0.08 s by one whole frame: 8 + 3.125. Time left over
  // from the fixed steps is not added.
  EXPECT_NEAR(probe->level, 8 + 100 * kFrame, 1e-3f);
}

TEST_F(Motion, ClipPlayerCrossFadesAndPlaysBackwards) {
  const auto slide = [](float from, float to) {
    return std::make_shared<AnimationClip>(
        AnimationClip{"", 1, false, {{.times = {0, 1}, .values = {Vec4(from), Vec4(to)}}}});
  };
  const Ref<Node> node = Node::Create("a");
  const Ref<ClipPlayer> player = node->Add<ClipPlayer>();
  player->AddClip(slide(10, 10), "Hold");
  player->AddClip(slide(0, 4), "Slide");
  player->Play("Hold");
  // Set before the fade starts, so that the clip begins at its end, 4. After 0.25 s it has run
  // back to 3, and half of the 0.5 s fade has passed, which gives (10 + 3) / 2 = 6.5.
  player->State("Slide")->speed = -1;
  player->CrossFade("Slide", 0.5f);
  StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(node->Position().x, (10 + 3) / 2.f);
  StepSeconds(1);
  EXPECT_TRUE(!player->IsPlaying() && node->Position().x == 0);
}

}  // namespace
}  // namespace platform
