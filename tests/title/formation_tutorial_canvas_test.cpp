/*
 * Builds small scenes from markup and checks them: a node with LockRotation keeps its angle while
 * its parent turns, DragArrow raises a dragged node with a Canvas and takes that away again, and
 * the kick-off finger stays on its button. The tests fetch nodes by id, and step the driver where
 * a result takes a frame to appear.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "tests/support/ui_test.h"
#include "title/formation_tutorial.h"

namespace {

class FormationTutorialCanvas : public UiTest {};

TEST_F(FormationTutorialCanvas, TheHandStaysUprightWhileTheArrowTurns) {
  Show(R"(<node id="Arrow" size="100 20" rotation="0 0 70"><node id="Hand"><LockRotation/></node></node>)");
  const Ref<Node> hand = Named("Hand");
  EXPECT_NEAR(hand->Euler().z, 0, 0.01f);
  Named("Arrow")->SetLocalEuler({0, 0, -135});
  driver.Step();
  EXPECT_NEAR(hand->Euler().z, 0, 0.01f);
  // Quaternion mode holds a rotation of the test's choosing. The arrow still stands at -135, so
  // reading 30 shows that the held angle does not add to the parent's.
  hand->Get<LockRotation>()->Mode(LockRotation::RotationMode::Quaternion);
  hand->Get<LockRotation>()->Quaternion(platform::FromEuler({0, 0, 30}));
  driver.Step();
  EXPECT_NEAR(hand->Euler().z, 30, 0.01f);
}

TEST_F(FormationTutorialCanvas, TheArrowLiftsTheDraggedPanelAboveItsLayerAndLetsItGo) {
  Show(R"(<node><Canvas order="45"/><node id="Arrow" size="10 24"><DragArrow/></node></node>
          <node id="Panel" size="80 80"/><node id="Other" size="80 80"/><node id="Target" size="80 80" pos="300 0"/>)");
  const Ref<DragArrow> arrow = Get<DragArrow>("Arrow");
  arrow->SetDragObject(Named("Panel"));
  arrow->SetDragTarget(Named("Target"));
  ASSERT_TRUE(Named("Panel")->Get<platform::Canvas>());
  // One above the 45 of the canvas that holds the arrow. No step runs in between, so the canvas
  // must be there as soon as SetDragObject returns.
  EXPECT_EQ(Named("Panel")->Get<platform::Canvas>()->order, 46);
  arrow->SetDragObject(Named("Other"));
  EXPECT_FALSE(Named("Panel")->Get<platform::Canvas>()) << "the panel that the arrow leaves goes back to its place";
  arrow->SetDragObject(nullptr);
  EXPECT_FALSE(Named("Other")->Get<platform::Canvas>());
}

// The sign at kick-off points at the button itself: through the whole of its finger's glide, the finger's tip (the top
// of the hand that points up) stays on the button.
TEST_F(FormationTutorialCanvas, TheKickOffSignPointsAtTheButtonThroughItsGlide) {
  Show(R"(<node id="Layer" anchor="fill"/>
          <button id="Kickoff" anchor="top-left" pos="892 -296" size="418 56"/>)");
  const Ref<TutorialCanvas> canvas = TutorialCanvas::Load(Named("Layer"));
  ASSERT_TRUE(canvas);
  canvas->EnableKickoffTaphere(Get<platform::Button>("Kickoff"), [] {});
  const platform::Rect button = platform::ScreenRect(*Named("Kickoff"));
  const Ref<Node> finger = canvas->m_KickoffButtonTapHere->FindDeep("Finger");
  ASSERT_TRUE(finger);
  for (int frame = 0; frame < 200; ++frame) {
    driver.Step();
    const platform::Rect hand = platform::ScreenRect(*finger);
    // Here y grows upwards, so max().y is the top edge; one unit less keeps the point within the
    // hand.
    const Vec2 tip{hand.center().x, hand.max().y - 1};
    ASSERT_TRUE(button.Contains(tip)) << "frame " << frame << ": the finger points at " << tip.x << "," << tip.y
                                      << ", off the button at " << button.x << "," << button.y;
  }
}

}  // namespace
