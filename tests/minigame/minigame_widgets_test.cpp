#include <gtest/gtest.h>

#include "minigame/hard_chaser_widgets.h"
#include "minigame/minigame_result.h"
#include "minigame/target_ring.h"
#include "platform/scene/node.h"
#include "tests/support/world_test.h"
#include "training/training_messages.h"

namespace {

using MiniGameWidgets = WorldTest;

Ref<Node> Holder() { return Node::Create("Holder"); }

TEST_F(MiniGameWidgets, OkActsOnlyWhileTheResultWaitsForIt) {
  const auto result = Holder()->Add<MiniGame::Result>();
  result->OnClickOk();
  EXPECT_EQ(result->state(), MiniGame::Result::State::END);
  result->Init(30, 0, 30, false, {}, {});
  EXPECT_EQ(result->state(), MiniGame::Result::State::SCORE);
  result->OnClickOk();
  EXPECT_EQ(result->state(), MiniGame::Result::State::SCORE) << "a press during the count-up does nothing";
}

TEST_F(MiniGameWidgets, AStaminaBarOfNoFullValueAndARingOfNoTimeStayWhole) {
  const Ref<Node> root = Holder();
  const Ref<Node> bar = Node::Create("Bar", root);
  bar->SetSize({200, 20});
  const auto stamina = root->Add<MiniGame::HardChaserStamina>();
  stamina->eGauge = bar;
  stamina->eStaminaBase = 0;
  stamina->Reset();
  EXPECT_EQ(bar->size().x, 0) << "no division by zero";
  stamina->eStaminaBase = 18;
  stamina->Reset();
  EXPECT_EQ(stamina->SubStamina(6), 12);
  EXPECT_EQ(stamina->SubStamina(20), 0);
  EXPECT_EQ(stamina->SubStamina(2), 0);

  const auto ring = Holder()->Add<TargetRing>();
  ring->eChangeInfo = {{Color::White(), 0}, {Color::Black(), 0}};
  ring->StartTargetRing(root, 0, nullptr);
  Step(3);
  EXPECT_TRUE(std::isfinite(ring->ImageColor().r));
  ring->StartTargetRing(nullptr, 1, nullptr);
  ring->SetChangeInfo({1, 2, 3});
  EXPECT_EQ(ring->eChangeInfo.size(), 2u) << "more times than steps change only the steps there are";
  EXPECT_EQ(ring->eChangeInfo[1].eTime, 2);
}

}  // namespace
