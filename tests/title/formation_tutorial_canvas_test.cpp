#include <gtest/gtest.h>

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
  EXPECT_EQ(Named("Panel")->Get<platform::Canvas>()->order, 46);
  arrow->SetDragObject(Named("Other"));
  EXPECT_FALSE(Named("Panel")->Get<platform::Canvas>()) << "the panel that the arrow leaves goes back to its place";
  arrow->SetDragObject(nullptr);
  EXPECT_FALSE(Named("Other")->Get<platform::Canvas>());
}

}  // namespace
