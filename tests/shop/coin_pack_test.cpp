#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "home/unanswered_deals.h"
#include "masterdata/tables/shop_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "shop/in_app_purchase_manager.h"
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

namespace {

// A purchase that the server credited as the player bought it, whose thank-you the game closed before showing, is
// told at the next start, once its message has been in sight: the store had used it up, so nothing else would deliver
// it again, and a start closed while the message came in tells it again.
TEST_F(CoinPackTest, ACreditedPurchaseWhoseThanksNeverShowedIsToldAtTheNextStartOnce) {
  auto user = std::make_shared<UserData>();
  user->level = 10;
  user->AfterSetup();
  GameStateManager::mUserData.mValue(user);
  SaveDataManager::Data()->m_UnthankedPurchases = {{"transaction-1", "com.kelo.coins.60"}};
  const Ref<InAppPurchaseManager> purchases = InAppPurchaseManager::GetInstance();
  const auto told = std::make_shared<std::string>();
  purchases->StartTask(purchases->DeliverHeldAtStart(told));
  Step(3);
  EXPECT_TRUE(
      told->starts_with("A purchase paid for earlier had reached your club, but the game could not tell you then:"))
      << *told;
  EXPECT_NE(told->find("60 Kelo Coins"), std::string::npos) << *told;
  EXPECT_TRUE(SaveDataManager::Data()->m_UnthankedPurchases.empty());
  const auto again = std::make_shared<std::string>("unset");
  purchases->StartTask(purchases->DeliverHeldAtStart(again));
  Step(3);
  EXPECT_EQ(*again, *told) << "not yet seen";
  const Ref<Node> message =
      DialogManager::GetInstance()->CallAppliDialogBase(*again, BaseDialog::ButtonType::Ok, [](Ref<Dialog>, int) {});
  UnansweredDeals::ForgetWhenSeen(
      message, {&SaveData::Untold::purchases, &SaveData::Untold::delivered, &SaveData::Untold::credited_earlier});
  StepSeconds(1);
  const auto seen = std::make_shared<std::string>("unset");
  purchases->StartTask(purchases->DeliverHeldAtStart(seen));
  Step(3);
  EXPECT_EQ(*seen, "");
}

}  // namespace

namespace {

// What a start found to tell and the game closed before showing is told at the next start in the language read then:
// the player who has switched to French since reads it in French, the product's name too.
TEST_F(CoinPackTest, AnUntoldPurchaseIsToldInTheLanguageOfTheStartThatTellsIt) {
  auto user = std::make_shared<UserData>();
  user->level = 10;
  user->AfterSetup();
  GameStateManager::mUserData.mValue(user);
  SaveDataManager::Data()->m_UnthankedPurchases = {{"transaction-1", "com.kelo.coins.60"}};
  const Ref<InAppPurchaseManager> purchases = InAppPurchaseManager::GetInstance();
  const auto told = std::make_shared<std::string>();
  purchases->StartTask(purchases->DeliverHeldAtStart(told));
  Step(3);
  EXPECT_NE(told->find("60 Kelo Coins"), std::string::npos) << *told;

  // As a switch to French reads the language's tables.
  SetTable<TextDataManager>(
      "id,text_key,text\n1,MSG_BILLING_RESTORE_05,\"Un achat payé plus tôt était bien arrivé, mais le jeu n'avait pas "
      "pu vous le dire : {0}.\"");
  SetTable<IapShopItemDataManager>("id,product_type,name\n1,com.kelo.coins.60,60 pièces Kelo");
  const auto again = std::make_shared<std::string>();
  purchases->StartTask(purchases->DeliverHeldAtStart(again));
  Step(3);
  EXPECT_TRUE(again->starts_with("Un achat payé plus tôt était bien arrivé")) << *again;
  EXPECT_NE(again->find("60 pièces Kelo"), std::string::npos) << *again;
}

}  // namespace
