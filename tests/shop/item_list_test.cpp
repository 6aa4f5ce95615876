/*
 * Opens the item list on a prepared reply of 400 stacks and reads back the counts on its visible
 * buttons, first at the start and then scrolled to the far end. The reply is queued before the
 * dialog asks for it, and the transport wait and the steps come before any button is read. The
 * total number of buttons is held to ten at both ends, so the list cannot pass by making one
 * button for each stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "platform/scene/world.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shop/button_item.h"
#include "shop/item_base_scene.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"

namespace {

class ItemListTest : public GameTest {
 protected:
  ItemListTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    auto user = std::make_shared<UserData>();
    user->level = 10;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
  }

  // The counts on the buttons that the list shows, from left to right.
  static std::vector<std::string> ShownCounts() {
    // Each text is paired with its button's x position, so the sort gives the order on screen
    // whatever order FindAll returns.
    std::vector<std::pair<float, std::string>> shown;
    for (const Ref<ButtonItem>& button : platform::World::FindAll<ButtonItem>()) {
      if (!button->node()->IsActiveInTree()) continue;
      const Ref<Node> count = button->node()->FindDeep("Price");
      shown.emplace_back(button->GetPosX(),
                         count && count->IsActiveInTree() ? count->Get<platform::Text>()->text() : "not shown");
    }
    std::ranges::sort(shown);
    std::vector<std::string> counts;
    for (const auto& [x, text] : shown) counts.push_back(text);
    return counts;
  }
};

// A club may hold hundreds of stacks: the list makes only the buttons that its view shows, and each shows the stack of
// its place as the list scrolls, to the last one.
TEST_F(ItemListTest, AListOfHundredsOfStacksIsShownOnTheButtonsInView) {
  constexpr int kStacks = 400;
  std::string stacks;
  for (int count = 1; count <= kStacks; ++count) {
    // Stacks differ only in their count, which runs from 1 to 400 and so doubles as the stack's
    // place: "×399" can only come from the last but one.
    stacks += (stacks.empty() ? "" : ",") + std::string(R"({"item_id": 12, "category": 1, "cnt": )") +
              std::to_string(count) + "}";
  }
  PreparedReplies replies;
  replies.Add(R"({"items": [)" + stacks + "]}");
  DialogManager::GetInstance()->CallItemListDialog(ItemCategoryId::NONE, nullptr);
  WaitForTransport();
  Step(4);
  const Ref<ItemBaseScene> box = platform::World::Find<ItemBaseScene>();
  ASSERT_TRUE(box);
  EXPECT_LE(platform::World::FindAll<ButtonItem>().size(), 10u) << "the buttons in view and the template";
  std::vector<std::string> counts = ShownCounts();
  ASSERT_FALSE(counts.empty());
  EXPECT_EQ(counts.front(), "×1");
  EXPECT_EQ(counts[1], "×2");

  const Ref<platform::ScrollView> list = box->node()->FindDeep("List")->Get<platform::ScrollView>();
  // The farthest the content can travel: its right edge then meets the right edge of the viewport.
  // The position set below is negative because the content moves left.
  const float end = list->content->size().x - list->viewport->size().x;
  // 200 * 232 is 46,400, a lower bound that a list sized only for its visible buttons would miss.
  ASSERT_GT(end, 200 * 232.f) << "the content is as long as all the stacks";
  list->content->SetAnchoredPosition(Vec2(-end, 0));
  Step(3);
  counts = ShownCounts();
  ASSERT_FALSE(counts.empty());
  EXPECT_EQ(counts.back(), "×400");
  EXPECT_EQ(counts[counts.size() - 2], "×399");
  EXPECT_LE(platform::World::FindAll<ButtonItem>().size(), 10u);
}

}  // namespace
