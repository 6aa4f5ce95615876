/*
 * Checks how a player panel moves and how its copies refer back to it. A running move is replaced
 * by a later one, and the end callback must fire once for the move that completes.
 */
#include <gtest/gtest.h>

#include "platform/scene/node.h"
#include "tests/support/world_test.h"
#include "ui/controls/player_panel_base.h"

namespace {

class PanelMovesTest : public WorldTest {};

TEST_F(PanelMovesTest, ANewMoveReplacesARunningOneAndOnlyTheLastEndIsCounted) {
  const Ref<PlayerPanelBase> panel = platform::Node::Create("Panel")->Add<PlayerPanelBase>();
  int ends = 0;
  panel->SetMoveEndCallback([&] { ++ends; });
  panel->SetPos({100, 0}, true);
  StepSeconds(0.3f);
  panel->SetPos({0, 50}, true);
  // The first move would have had 0.8 seconds by now, while its replacement has had only 0.5.
  StepSeconds(0.5f);
  EXPECT_EQ(ends, 0) << "the first move was cut short";
  StepSeconds(0.3f);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(panel->node()->local_position().y, 50);
  // An unanimated move calls back at once, so no step is needed before the count.
  panel->SetPos({7, 8}, false);
  EXPECT_EQ(ends, 2);
  EXPECT_FLOAT_EQ(panel->node()->local_position().x, 7);
}

TEST_F(PanelMovesTest, ACopyKnowsItsBase) {
  const Ref<PlayerPanelBase> panel = platform::Node::Create("Panel")->Add<PlayerPanelBase>();
  const Ref<PlayerPanelBase> copy = panel->Clone();
  EXPECT_TRUE(copy->IsClone());
  EXPECT_EQ(copy->GetBase(), panel);
  EXPECT_EQ(panel->GetBase(), panel);
  EXPECT_EQ(copy->Clone()->GetBase(), panel) << "a copy of a copy";
}

}  // namespace
