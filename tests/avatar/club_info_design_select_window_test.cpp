#include <gtest/gtest.h>

#include "avatar/club_info_design_select_window.h"
#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/user_data.h"
#include "platform/scene/layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"

namespace {

class DesignSelectStripTest : public GameTest {
 protected:
  DesignSelectStripTest() {
    harness::LoadSampleTables();
    GameStateManager::mUserData.mValue(user);
  }

  // Opens the emblem picker on `count` emblems, the club using the one at `in_use`, and returns how far the strip's
  // left end stands right of the view's left edge, and its right end left of the view's right edge.
  std::pair<float, float> Open(int count, int in_use) {
    ItemStackList items;
    for (int i = 0; i < count; ++i) items.push_back(std::make_shared<ItemStack>(9000 + i));
    user->emblem_item_id = 9000 + in_use;
    if (root) root->DestroyNow();
    root = platform::BuildTemplate(R"(<canvas><include src="Common/Window/_DesignSelect"/></canvas>)", "test.xml")
               ->Clone();
    const auto window = root->GetInChildren<ClubInfoDesignSelectWindow>();
    window->Init(ClubInfoDesignSelectWindow::Mode::EMBLEM, items);
    window->SetActive(true);
    Step(20);
    const auto strip = root->FindDeep("Strip")->Get<platform::ScrollView>();
    const float scale = platform::Canvas::RootOf(*root)->ScaleFactor();
    const auto view = platform::ScreenRect(*strip->node()), content = platform::ScreenRect(*strip->content);
    cell = root->FindDeep("Content")->Child(0)->size().x;
    return {(content.x - view.x) / scale, (view.max().x - content.max().x) / scale};
  }

  std::shared_ptr<UserData> user = std::make_shared<UserData>();
  Ref<Node> root;
  float cell = 0;
};

// The item in use comes as near the middle as whole panels allow; neither end shows room beyond it; a short strip
// stands in the middle, whichever of its items is in use.
TEST_F(DesignSelectStripTest, TheItemInUseComesToTheMiddleAndAShortStripStandsInTheMiddle) {
  {
    const auto [before, after] = Open(10, 0);
    EXPECT_NEAR(before, 0, 0.5f);
    // The view holds a whole number of panels with their gaps, so that the strip's ends show none cut.
    const float held = (before + after + 10 * cell + 9 * 8 + 8) / (cell + 8);
    EXPECT_NEAR(held, std::round(held), 0.02f) << held;
  }
  // An item in the middle of the strip comes as near the view's middle as whole panels allow: none cut at either edge.
  for (const int in_use : {3, 5, 6}) {
    const auto [before, after] = Open(10, in_use);
    const float view = before + after + 10 * cell + 9 * 8, pitch = cell + 8;
    EXPECT_NEAR(before / pitch, std::round(before / pitch), 0.01f) << "a panel cut at the left, item " << in_use;
    const float middle = before + in_use * pitch + cell / 2;
    EXPECT_LE(std::abs(middle - view / 2), pitch / 2 + 0.5f) << "item " << in_use << " away from the middle";
  }
  {
    const auto [before, after] = Open(10, 9);
    EXPECT_NEAR(after, 0, 0.5f);
  }
  for (const int in_use : {0, 2}) {
    const auto [before, after] = Open(3, in_use);
    EXPECT_GT(before, 0);
    EXPECT_NEAR(before, after, 0.5f) << "three choices, the club using choice " << in_use;
  }
}

}  // namespace
