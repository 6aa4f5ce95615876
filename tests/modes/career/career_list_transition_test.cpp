/*
 * Runs a one-widget animation component on a bare node and checks where the node ends, how often
 * its end callback fires and what is left attached. Each transition test makes a piece, attaches
 * and starts a transition through the fixture, advances frames, then reads position, scale and a
 * shared counter of ends. Finishing, being hidden, being destroyed and being removed must each
 * report the end once. The last test calls the static easing functions directly, without a node.
 */
#include "modes/career/career_list_transition.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "tests/support/world_test.h"

namespace {

using Type = CareerListTransition::TransitionType;
using Pivot = CareerListTransition::AccordionPivot;

class CareerListTransitionTest : public WorldTest {
 protected:
  // A 200 wide piece resting at x 20.
  Ref<Node> Piece() {
    const Ref<Node> node = Node::Create("Piece");
    node->SetSize({200, 50});
    node->SetAnchoredPosition({20, 7});
    Step();
    return node;
  }

  // The callback captures the fixture, so transitions started in one test all add to the same
  // count.
  void Start(const Ref<Node>& node, Type type, Pivot pivot, float duration = 0.25f) {
    CareerListTransition::Attach(node)->StartTransition(type, pivot, [this] { ++ends_; }, duration);
  }

  int ends_ = 0;
};

TEST_F(CareerListTransitionTest, EachKindEndsAtItsTargetOnceAndRemovesItself) {
  struct Case {
    Type type;
    Pivot pivot;
    float x, scale_x, scale_y;
  };
  // End positions follow from the width of 200: a right-pivot accordion leaves at -200, a middle
  // one at half that, -100, and a wipe at +200. The entering accordions and wipes end at 0, not at
  // the resting 20, while popups and fades keep x at 20.
  const Case cases[] = {
      {Type::ENTER_ACCORDION, Pivot::RIGHT, 0, 1, 1},  {Type::EXIT_ACCORDION, Pivot::RIGHT, -200, 0, 1},
      {Type::ENTER_ACCORDION, Pivot::MIDDLE, 0, 1, 1}, {Type::EXIT_ACCORDION, Pivot::MIDDLE, -100, 0, 1},
      {Type::ENTER_WIPE, Pivot::RIGHT, 0, 1, 1},       {Type::EXIT_WIPE, Pivot::RIGHT, 200, 1, 1},
      {Type::ENTER_WIPE_BACK, Pivot::RIGHT, 0, 1, 1},  {Type::ENTER_POPUP, Pivot::RIGHT, 20, 1, 1},
      {Type::EXIT_POPUP, Pivot::RIGHT, 20, 0, 0},      {Type::EXIT_FADE, Pivot::RIGHT, 20, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ends_ = 0;
    const Ref<Node> node = Piece();
    Start(node, c.type, c.pivot);
    // Twice the default duration of 0.25, so the animation is over.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(node->anchored_position().x, c.x);
    EXPECT_FLOAT_EQ(node->anchored_position().y, 7);
    EXPECT_FLOAT_EQ(node->local_scale().x, c.scale_x);
    EXPECT_FLOAT_EQ(node->local_scale().y, c.scale_y);
    EXPECT_FALSE(node->Get<CareerListTransition>());
    // A fade leaves the piece opaque: only its end callback may hide it.
    EXPECT_FALSE(node->Get<platform::CanvasGroup>());
    EXPECT_EQ(ends_, 1);
    node->Destroy();
    Step();
  }
}

TEST_F(CareerListTransitionTest, AnAccordionFromTheLeftMovesAsItGrowsAndAMiddleOneFades) {
  const Ref<Node> left = Piece();
  Start(left, Type::ENTER_ACCORDION, Pivot::LEFT, 1);
  // The first step runs inside the start call.
  EXPECT_LT(left->anchored_position().x, -150);
  StepSeconds(0.5f);
  EXPECT_GT(left->local_scale().x, 0.3f);
  EXPECT_LT(left->local_scale().x, 0.7f);
  // Position and width stay tied through the whole movement: at scale 0.5, x must be 200 * 0.5 -
  // 200 = -100.
  EXPECT_NEAR(left->anchored_position().x, 200 * left->local_scale().x - 200, 0.01);

  const Ref<Node> middle = Piece();
  Start(middle, Type::EXIT_ACCORDION, Pivot::MIDDLE, 1);
  StepSeconds(0.5f);
  ASSERT_TRUE(middle->Get<platform::CanvasGroup>());
  EXPECT_GT(middle->Get<platform::CanvasGroup>()->alpha, 0.3f);
  EXPECT_LT(middle->Get<platform::CanvasGroup>()->alpha, 0.7f);
}

TEST_F(CareerListTransitionTest, ADestroyedPieceStillReportsItsEnd) {
  const Ref<Node> node = Piece();
  // Two seconds outlast the three frames below, so the reported end can only come from the
  // destruction.
  Start(node, Type::ENTER_WIPE, Pivot::RIGHT, 2);
  Step(3);
  node->Destroy();
  Step();
  EXPECT_EQ(ends_, 1);
}

TEST_F(CareerListTransitionTest, ALongFrameFinishesAtOnceAndAnUnknownKindOnlyKeepsItsCallback) {
  const Ref<Node> node = Piece();
  Start(node, Type::ENTER_WIPE_BACK, Pivot::RIGHT, 0.001f);
  // The duration is shorter than a frame, and the end position is already there before any further
  // frame has run.
  EXPECT_FLOAT_EQ(node->anchored_position().x, 0);
  Step();
  EXPECT_EQ(ends_, 1);

  const Ref<Node> other = Piece();
  Start(other, static_cast<Type>(9), Pivot::RIGHT);
  StepSeconds(2);
  // Still the first piece's end: after two seconds the unknown kind has reported nothing, and
  // removing it below brings the count to 2.
  EXPECT_EQ(ends_, 1);
  EXPECT_FLOAT_EQ(other->anchored_position().x, 20);
  other->Get<CareerListTransition>()->Remove();
  Step();
  EXPECT_EQ(ends_, 2);
}

// A piece that is hidden cannot play, from its start or from the middle of its animation: it ends at once where it
// would have ended, and those who wait for its end (a list that keeps its taps masked until a row has wiped in) are
// told in that frame, not when it is destroyed.
TEST_F(CareerListTransitionTest, AHiddenPieceEndsAtOnceWhereItWouldHaveEnded) {
  struct Case {
    Type type;
    Pivot pivot;
    float x, scale_x, scale_y;
  };
  const Case cases[] = {
      {Type::EXIT_ACCORDION, Pivot::RIGHT, -200, 0, 1}, {Type::ENTER_ACCORDION, Pivot::MIDDLE, 0, 1, 1},
      {Type::ENTER_WIPE_BACK, Pivot::RIGHT, 0, 1, 1},   {Type::EXIT_WIPE, Pivot::RIGHT, 200, 1, 1},
      {Type::EXIT_POPUP, Pivot::RIGHT, 20, 0, 0},       {Type::ENTER_FADE, Pivot::RIGHT, 20, 1, 1},
  };
  for (const bool midway : {false, true}) {
    for (const Case& c : cases) {
      // Kind 3 traces as 3 when hidden before its start and as 103 when hidden midway.
      SCOPED_TRACE(static_cast<int>(c.type) + (midway ? 100 : 0));
      ends_ = 0;
      const Ref<Node> parent = Node::Create("Hidden");
      const Ref<Node> node = Piece();
      node->SetParent(parent);
      // Set after the parent, so that each case starts from a known place whatever the change of
      // parent does to it.
      node->SetAnchoredPosition({c.type == Type::ENTER_WIPE_BACK ? 200.f : 20.f, 7});
      if (midway) {
        Start(node, c.type, c.pivot);
        Step(2);
        EXPECT_EQ(ends_, 0);
        // Only the parent is switched off, so the piece must notice that it is hidden through the
        // tree.
        parent->SetActive(false);
      } else {
        parent->SetActive(false);
        Start(node, c.type, c.pivot);
      }
      // One frame has to be enough here, as waiting out the duration would hide a late end.
      Step();
      EXPECT_EQ(ends_, 1);
      EXPECT_FLOAT_EQ(node->anchored_position().x, c.x);
      EXPECT_FLOAT_EQ(node->anchored_position().y, 7);
      EXPECT_FLOAT_EQ(node->local_scale().x, c.scale_x);
      EXPECT_FLOAT_EQ(node->local_scale().y, c.scale_y);
      EXPECT_FALSE(node->Get<CareerListTransition>());
      EXPECT_FALSE(node->Get<platform::CanvasGroup>());
      parent->Destroy();
      Step();
      // Destroying a piece that has already ended must not report a second end.
      EXPECT_EQ(ends_, 1);
    }
  }
}

TEST_F(CareerListTransitionTest, TheEasingsMeetTheirEndsAndTheBackOnesOvershoot) {
  for (const auto ease :
       {&CareerListTransition::EaseInQuad, &CareerListTransition::EaseOutQuad, &CareerListTransition::EaseInQuint,
        &CareerListTransition::EaseOutQuint, &CareerListTransition::EaseInBack, &CareerListTransition::EaseOutBack}) {
    // A range of 3 to 7 also catches an easing that ignores its start value, which 0 to 1 would
    // let pass.
    EXPECT_NEAR(ease(3, 7, 0), 3, 1e-5);
    EXPECT_NEAR(ease(3, 7, 1), 7, 1e-5);
  }
  EXPECT_GT(CareerListTransition::EaseOutBack(0, 1, 0.7f), 1);
  EXPECT_LT(CareerListTransition::EaseInBack(0, 1, 0.2f), 0);
  // Progress beyond 1 is clamped: unclamped, 2 would give 20.
  EXPECT_FLOAT_EQ(CareerListTransition::Linear(0, 10, 2), 10);
}

}  // namespace
