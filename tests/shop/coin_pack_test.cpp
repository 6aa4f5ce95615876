#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "masterdata/tables/shop_tables.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "shop/item_dialog.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"

namespace {

constexpr int kChest = 3;

class CoinPackTest : public GameTest {
 protected:
  CoinPackTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
  }
};

// A pack's bonus that lasts a while shows its countdown under the pack's picture, clock and words together; one that
// ends too far off for its words to be told shows neither, rather than a clock alone.
TEST_F(CoinPackTest, ABonusCountdownShowsItsClockOnlyWithItsWords) {
  for (const int days : {10, 40}) {
    SCOPED_TRACE(fmt::format("the bonus ends in {} days", days));
    const auto now = GameStateManager::GetCurrentTime();
    SetTable<IapShopItemAdditionsDataManager>(fmt::format(
        "id,iap_shop_item_id,shop_addition_items,time_zone_type,start_at,end_at\n"
        "1,{},\"[{{\"\"target_type\"\":2,\"\"target_value\"\":2,\"\"cnt\"\":70}},"
        "{{\"\"target_type\"\":2,\"\"target_value\"\":11,\"\"cnt\"\":3}}]\",0,{},{}",
        kChest, now.AddDays(-1).ToString("yyyy-MM-dd HH:mm:ss"), now.AddDays(days).ToString("yyyy-MM-dd HH:mm:ss")));
    DialogManager::GetInstance()->CallItemShop(ItemDialogButtonType::PurchaseClose, 0, kChest, -1, "€9.99", nullptr, {},
                                               nullptr);
    Step(3);
    const Ref<ItemDialog> pack = platform::World::Find<ItemDialog>();
    ASSERT_TRUE(pack);
    const Ref<Node> clock = pack->node()->FindDeep("TimeLimit");
    ASSERT_TRUE(clock);
    const Ref<Node> words = clock->FindDeep("Countdown");
    ASSERT_TRUE(words);
    EXPECT_EQ(clock->IsActiveInTree(), days < 30);
    if (days < 30) EXPECT_FALSE(words->Get<platform::Text>()->text().empty());
    DialogManager::GetInstance()->AllClose();
    Step(2);
  }
}

}  // namespace
