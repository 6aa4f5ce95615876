/*
 * Checks that the club-house lock follows the footballer and not the panel when the reserve list
 * recycles its panels. The fixture builds the list under a canvas and registers owned data and a
 * footballer for each of 40 ids, one of them abroad. The test switches the mask mode, scrolls so
 * that panels are given new footballers, and looks up by id which panel shows whom.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/game_state_manager.h"
#include "formation/panel_managers.h"
#include "formation/player_panel.h"
#include "model/field_player.h"
#include "model/owned_footballer_data.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "tests/support/game_test.h"
#include "ui/controls/scroll_player_grid_view_control.h"

namespace {

using platform::Node;

// The reserve list of the formation screen, with more footballers than its pool of panels.
class ReserveListTest : public GameTest {
 protected:
  static constexpr int kCount = 40;
  static constexpr int kAbroad = 37;  // Far below the first panels: only a recycled panel shows him.

  ReserveListTest() {
    root_ =
        platform::BuildTemplate(R"(<canvas><include src="Scene/Formation/Reserve/ReserveList"/></canvas>)", "test.xml")
            ->Clone();
    Step(2);
    reserves_ = root_->GetInChildren<ReserveManager>();
    for (int index = 0; index < kCount; ++index) {
      const int64_t id = 100 + index;
      const auto owned = std::make_shared<OwnedFootballerData>(id, 1, OwnedFootballerType::Pc, 1);
      // Only index 37, whose id is 137, is abroad; the others serve as the unlocked comparison.
      owned->other_abroad = index == kAbroad;
      GameStateManager::mOwnedFootballerData.mValue()[id] = owned;
      const Ref<FieldPlayer> player = Node::Create("Footballer", root_)->Add<FieldPlayer>();
      player->m_OwnedFootballerID = id;
      reserves_->SetPlayer(player);
    }
    Step(2);
  }

  // Finds the active panel now showing the given index, or null if there is none. The answer holds
  // until the next scroll, when the panel may be given someone else.
  Ref<PlayerPanel> PanelOf(int index) const {
    for (const Ref<PlayerPanelBase>& panel : reserves_->eScroll->FullList()) {
      const auto shown = panel.As<PlayerPanel>();
      if (shown && shown->node()->active() && shown->mPlayer && shown->mPlayer->m_OwnedFootballerID == 100 + index)
        return shown;
    }
    return nullptr;
  }
  void ScrollToEnd() {
    const Ref<Node> content = reserves_->eScroll->eContentPanel;
    // An offset of the full content height reaches past the last row, and the steps after it give
    // the list time to reassign its panels.
    content->SetAnchoredPosition({0, content->size().y});
    Step(2);
  }

  Ref<Node> root_;
  Ref<ReserveManager> reserves_;
};

TEST_F(ReserveListTest, APanelThatScrollsOntoAFootballerAbroadTakesTheClubHouseLock) {
  ASSERT_TRUE(reserves_ && reserves_->eScroll);
  ASSERT_TRUE(reserves_->eScroll->IsPanelLimitOver());
  ASSERT_FALSE(PanelOf(kAbroad)) << "he has no panel before the list scrolls";

  // The mode is set while he has no panel, so the lock must be applied when a panel is handed to
  // him.
  reserves_->UpdateMaskAll(true);
  ScrollToEnd();
  const Ref<PlayerPanel> abroad = PanelOf(kAbroad);
  ASSERT_TRUE(abroad);
  EXPECT_TRUE(abroad->IsStudyingAbroad());
  EXPECT_TRUE(abroad->IsMasked()) << "in club-house mode he cannot be sent";
  EXPECT_FALSE(PanelOf(kCount - 1)->IsMasked());

  reserves_->UpdateMaskAll(false);
  EXPECT_FALSE(abroad->IsMasked()) << "outside it he is dragged like the others";
  reserves_->eScroll->eContentPanel->SetAnchoredPosition({0, 0});
  Step(2);
  ScrollToEnd();
  // Looked up afresh, because `abroad` may point to a panel that now shows another footballer.
  ASSERT_TRUE(PanelOf(kAbroad));
  EXPECT_FALSE(PanelOf(kAbroad)->IsMasked()) << "scrolling back onto him outside club-house mode leaves him free";
}

}  // namespace
