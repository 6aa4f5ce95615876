#include "shop/trade_window_dialog.h"

#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/bundle.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "shop/button_item.h"
#include "social/trade.h"
#include "social/trade_records.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"

namespace {

// The trade's item list over a club with two snacks, one of them already offered.
class TradeWindowDialogTest : public GameTest {
 protected:
  TradeWindowDialogTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    auto user = std::make_shared<UserData>();
    user->level = 10;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
  }
  // The mark's picture on the offered snack's button, once the list is drawn.
  std::shared_ptr<platform::Texture> MarkOfTheOfferedSnack() {
    replies.Add(R"({"items": [{"item_id": 12, "category": 1, "cnt": 2}]})");
    DialogManager::GetInstance()->CallItemTradeListDialog({{.trade_type = 1, .item_id = 12, .item_count = 1}},
                                                          ItemCategoryId::NONE, nullptr);
    WaitForTransport();
    Step(4);
    for (const Ref<ButtonItem>& button : platform::World::FindAll<ButtonItem>()) {
      if (!button->node()->IsActiveInTree() || button->GetItemId() != 12) continue;
      const Ref<Node> mark = button->node()->FindDeep("Mark");
      if (!mark || !mark->IsActiveInTree()) return nullptr;
      const auto& sprite = mark->Get<platform::Image>()->sprite;
      return sprite ? sprite->texture : nullptr;
    }
    return nullptr;
  }

  PreparedReplies replies;
};

// The mark of an offered item is the picture of the language bundle while the list is open, and the layout's own
// picture without that bundle; closing the list drops the bundle's picture.
TEST_F(TradeWindowDialogTest, TheOfferedMarkIsTheLanguageBundlesPictureElseTheLayouts) {
  const std::shared_ptr<platform::Texture> fallback = MarkOfTheOfferedSnack();
  ASSERT_TRUE(fallback) << "the offered snack is marked";
  EXPECT_FALSE(TradeUtil::GetItemSelectedTexture());
  for (const auto& dialog : platform::World::FindAll<Dialog>()) dialog->Finish(0);
  Step(3);

  platform::WriteFile(
      Utility::GetCachePath() + TradeUtil::LANGUAGE_ASSET_BUNDLE_NAME + AssetBundleLoader::EXTENSION_SAVE,
      platform::Bundle::Pack(platform::Bundle::ReadFolder(platform::SourceFolder() / "content/bundles/language_item")));
  const std::shared_ptr<platform::Texture> localised = MarkOfTheOfferedSnack();
  ASSERT_TRUE(localised);
  EXPECT_EQ(localised, TradeUtil::GetItemSelectedTexture());
  EXPECT_NE(localised, fallback);
  for (const auto& dialog : platform::World::FindAll<Dialog>()) dialog->Finish(0);
  Step(3);
  EXPECT_FALSE(TradeUtil::GetItemSelectedTexture()) << "dropped with the list";
}

}  // namespace
