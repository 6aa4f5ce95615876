#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <tuple>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "shop/button_item.h"
#include "shop/exchange/exchange_dialog.h"
#include "shop/exchange/exchange_messages.h"
#include "shop/exchange/exchange_tickets_dialog.h"
#include "shop/exchange/medal_trade_dialog.h"
#include "shop/item_buy_dialog.h"
#include "shop/item_dialog.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"

namespace {

constexpr int kDrink = 1, kSilverCoach = 3, kRematchTicket = 6, kRedwick = 7, kDrinkItem = 11, kLuckyBandOffer = 106;

class ExchangeTest : public GameTest {
 protected:
  ExchangeTest() {
    harness::LoadSampleTables();
    ExchangeMedalDataManager::LoadIfEmpty();
    GameStateManager::GetInstance();
  }

  void Hold(int medals, int drinks) {
    auto user = std::make_shared<UserData>();
    user->level = 20;
    user->medal = medals;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
    GameStateManager::mItemStack.UpdateData(ItemStackList{std::make_shared<ItemStack>(kDrinkItem, 2, drinks)});
  }

  Ref<ExchangeDialog> Open(int offer, int done) {
    DialogManager::GetInstance()->CallExchangeMedalDialog(
        ExchangeDialogButtonType::ChangeClose,
        std::const_pointer_cast<ExchangeMedalData>(ExchangeMedalDataManager::Get(offer)), done, nullptr);
    Step(2);
    return platform::World::Find<ExchangeDialog>();
  }

  // The window of a deal paid in each currency: "shop, club money", "shop, coins", "shop, medals", "shop, item" (a
  // Spark of Talent), "medal exchange" (medals) and "ticket exchange" (Star Tickets), with `held` of its currency.
  Ref<Node> OpenDeal(const std::string& deal, int held) {
    constexpr int kMoneyDrink = 101, kCoinDrinks = 102, kFlame = 701, kSpark = 31, kStar = 91, kGoldCoachOffer = 101;
    Hold(0, 0);
    const auto& user = GameStateManager::mUserData.mValue();
    if (deal == "shop, club money") user->game_point = held;
    if (deal == "shop, coins") user->free_money = held;
    if (deal == "shop, medals" || deal == "medal exchange") user->medal = held;
    if (deal == "shop, item")
      GameStateManager::mItemStack.UpdateData(ItemStackList{std::make_shared<ItemStack>(kSpark, 2, held)});
    if (deal == "ticket exchange")
      GameStateManager::mItemStack.UpdateData(ItemStackList{std::make_shared<ItemStack>(kStar, 2, held)});
    if (deal.starts_with("shop")) {
      const int offer = deal == "shop, club money" ? kMoneyDrink
                        : deal == "shop, coins"    ? kCoinDrinks
                        : deal == "shop, medals"   ? kLuckyBandOffer
                                                   : kFlame;
      DialogManager::GetInstance()->CallItemShop(ItemDialogButtonType::PurchaseClose, offer, 0, -1, "", nullptr, {},
                                                 nullptr);
    } else if (deal == "medal exchange") {
      DialogManager::GetInstance()->CallExchangeMedalDialog(
          ExchangeDialogButtonType::ChangeClose,
          std::const_pointer_cast<ExchangeMedalData>(ExchangeMedalDataManager::Get(kDrink)), 0, nullptr);
    } else {
      DialogManager::GetInstance()->CallExchangeTicketsDialog(
          ExchangeTicketsExchangeDialogButtonType::ChangeClose,
          std::const_pointer_cast<ExchangeTicketsData>(ExchangeTicketsDataManager::Get(kGoldCoachOffer)), 0, nullptr);
    }
    Step(2);
    if (const Ref<ItemDialog> shop = platform::World::Find<ItemDialog>()) return shop->node();
    if (const Ref<ExchangeCountDialog> exchange = platform::World::Find<ExchangeCountDialog>()) return exchange->node();
    return nullptr;
  }
};

// The drink costs 5 medals, may be exchanged three times a day, and stacks up to 99.
TEST_F(ExchangeTest, TheCountIsBoundByStackRoomMedalsAndQuotaButNeverBelowOne) {
  struct Case {
    int medals, drinks, done, most;
  };
  for (const Case& test : {Case{800, 97, 0, 2}, Case{10, 0, 0, 2}, Case{800, 0, 2, 1}, Case{800, 0, 3, 1},
                           Case{800, 99, 0, 1}, Case{0, 0, 0, 1}}) {
    Hold(test.medals, test.drinks);
    const Ref<ExchangeDialog> dialog = Open(kDrink, test.done);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetMaximum(), test.most) << test.medals << " medals, " << test.drinks << " drinks, " << test.done;
    DialogManager::GetInstance()->AllClose();
    Step(2);
  }
  Hold(800, 0);
  EXPECT_EQ(Open(kRedwick, 0)->GetMaximum(), 1);  // A footballer comes one at a time.
}

// Every deal with a count stops at what the club can pay, in each currency, as at the room and the quota left: its
// "after" figure never reads below zero, and one that cannot be paid once locks its button, which says why, where the
// shop's stepper went on to "Medals after -100" with Buy live.
TEST_F(ExchangeTest, TheCountStopsAtWhatTheClubCanPayInEveryCurrency) {
  const auto text = [](const char* key) { return TextDataManager::Change(key); };
  struct Case {
    const char* deal;
    int held, most;
    std::string reason;  // Empty where one can be paid.
  };
  const Case cases[] = {
      {"shop, club money", 10000, 3, ""},
      {"shop, club money", 2000, 1, text("MSG_COMMON_D_SHORTAGE_MONEY")},
      {"shop, coins", 120, 2, ""},
      {"shop, coins", 40, 1, text("MSG_COMMON_D_SHORTAGE_COIN")},
      {"shop, medals", 800, 2, ""},
      {"shop, medals", 100, 1, text("MSG_COMMON_D_SHORTAGE_MEDAL")},
      {"shop, item", 12, 2, ""},
      {"shop, item", 3, 1, Utility::StringFormat(text("MSG_COMMON_D_SHORTAGE01"), "Spark of Talent")},
      {"medal exchange", 12, 2, ""},
      {"medal exchange", 3, 1, text("MSG_COMMON_D_SHORTAGE_MEDAL")},
      {"ticket exchange", 7, 2, ""},
      {"ticket exchange", 2, 1, Utility::StringFormat(text("MSG_COMMON_D_SHORTAGE01"), "Star Ticket")},
  };
  for (const Case& test : cases) {
    const std::string deal = test.deal;
    SCOPED_TRACE(fmt::format("{} with {} held", deal, test.held));
    const Ref<Node> window = OpenDeal(deal, test.held);
    ASSERT_TRUE(window);
    const Ref<ItemDialog> shop = window->Get<ItemDialog>();
    const Ref<ExchangeCountDialog> exchange = window->Get<ExchangeCountDialog>();
    for (int tap = 0; tap < 5; ++tap) shop ? shop->OnButtonClickRight() : exchange->OnButtonClickRight();
    Step(2);
    EXPECT_EQ(shop ? shop->GetInputValue() : exchange->GetInputValue(), test.most);
    std::string texts;
    for (const Ref<platform::Text>& shown : window->GetAllInChildren<platform::Text>()) texts += shown->text() + "|";
    EXPECT_THAT(texts, testing::Not(testing::HasSubstr("-"))) << "no figure below zero";
    const Ref<LockButton> button = window->FindDeep(shop ? "Purchase" : "Change")->Get<LockButton>();
    ASSERT_TRUE(button);
    // Club Money and Kelo Coins can be had: there Buy stays live and leads to the way to get more.
    const bool can_be_had = deal == "shop, club money" || deal == "shop, coins";
    EXPECT_EQ(button->mLocked(), !test.reason.empty() && !can_be_had);
    if (!test.reason.empty()) {
      EXPECT_THAT(texts, testing::HasSubstr(test.reason)) << "the window says why";
      // The locked button answers a tap with the reason, the shop's with its own shortage message.
      shop ? shop->OnButtonClickPurchase() : exchange->OnButtonClickChange();
      Step(3);
      if (exchange) EXPECT_EQ(DialogText(), test.reason);
    }
    DialogManager::GetInstance()->AllClose();
    Step(2);
  }
}

// The window of every deal names its rows one way, whatever it is paid in: "Price in X", "X held", "X after", where
// the medals' price read "Medals" and the tickets' "Tickets" beside "Price in Club Money".
TEST_F(ExchangeTest, EveryCurrencysRowsAreNamedOneWay) {
  const auto label = [](const Ref<Node>& window, const char* row) {
    const Ref<Node> found = window->FindDeep(row);
    const Ref<Node> text = found ? found->FindDeep("Label") : nullptr;
    return text && text->IsActiveInTree() ? text->Get<platform::Text>()->text() : std::string("no ") + row;
  };
  const auto lower = [](std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  for (const char* deal :
       {"shop, club money", "shop, coins", "shop, medals", "shop, item", "medal exchange", "ticket exchange"}) {
    SCOPED_TRACE(deal);
    const Ref<Node> window = OpenDeal(deal, 100000);
    ASSERT_TRUE(window);
    const bool shop = window->Get<ItemDialog>() != nullptr;
    const std::string price = label(window, shop ? "Row1" : "Cost");
    const std::string held = label(window, shop ? "Row2" : "Held");
    const std::string after = label(window, shop ? "Row3" : "After");
    ASSERT_THAT(held, testing::EndsWith(" held"));
    const std::string currency = held.substr(0, held.size() - 5);
    EXPECT_EQ(lower(price), lower("Price in " + currency));
    EXPECT_EQ(after, currency + " after");
    DialogManager::GetInstance()->AllClose();
    Step(2);
  }
}

// The exchanges and the shop ask "how many" with one control: the same buttons with the same captions around the same
// field, and the count beside them said the same way.
TEST_F(ExchangeTest, TheExchangeAndTheShopAskHowManyWithOneStepper) {
  const auto look = [](const Ref<Node>& dialog) {
    std::string look;
    for (const char* name : {"Minus", "Plus"}) {
      const Ref<Node> button = dialog->FindDeep(name);
      if (!button) return fmt::format("no {}", name);
      const Ref<Node> label = button->FindDeep("Label");
      look += fmt::format("{} {}x{} \"{}\"; ", name, button->size().x, button->size().y,
                          label ? label->Get<platform::Text>()->text() : "");
    }
    const Ref<platform::InputField> field = dialog->GetInChildren<platform::InputField>();
    const Ref<Node> count = dialog->FindDeep("QuantityText");
    if (!field || !count) return look + "no field";
    return look + fmt::format("field {}x{}; {}", field->node()->size().x, field->node()->size().y,
                              count->Get<platform::Text>()->text());
  };
  Hold(800, 0);
  const Ref<ExchangeDialog> exchange = Open(kDrink, 0);
  ASSERT_TRUE(exchange);
  exchange->OnButtonClickRight();
  Step(2);
  const std::string exchanged = look(exchange->node());
  DialogManager::GetInstance()->AllClose();
  Step(2);
  DialogManager::GetInstance()->CallItemShop(ItemDialogButtonType::PurchaseClose, kLuckyBandOffer, 0, -1, "", nullptr,
                                             {}, nullptr);
  Step(2);
  const Ref<ItemDialog> bought = platform::World::Find<ItemDialog>();
  ASSERT_TRUE(bought);
  bought->OnButtonClickRight();
  Step(2);
  EXPECT_EQ(look(bought->node()), exchanged);
  EXPECT_THAT(exchanged, testing::EndsWith("; Quantity"));
}

// The purchase question holds what it gives as tall as it reads, up to its box, and its price follows just beneath:
// "Lucky Band ×2" stood over a stretch of empty box before the price. A list too long for the box scrolls in it.
TEST_F(ExchangeTest, APurchaseQuestionsPriceFollowsWhatItGives) {
  const auto gap = [&](const std::string& list) {
    DialogManager::GetInstance()->CallItemBuyDialog("Buy Lucky Band?", "You receive", list, 600, 3,
                                                    ItemBuyDialogButtonType::YesNoClose, nullptr);
    Step(3);
    const Ref<Node> dialog = platform::World::Find<ItemBuyDialog>()->node();
    const platform::Rect body = platform::ScreenRect(*dialog->FindDeep("Body"));
    const platform::Rect text = platform::ScreenRect(*dialog->FindDeep("List"));
    const platform::Rect price = platform::ScreenRect(*dialog->FindDeep("Money"));
    const bool bar = dialog->FindDeep("Body")->FindDeep("Bar")->IsActiveInTree();
    DialogManager::GetInstance()->AllClose();
    Step(2);
    // Screen rects have y upwards: the price stands below the list's box.
    const float beneath = body.y - (price.y + price.height);
    return std::tuple{beneath + std::max(0.0f, body.height - text.height), beneath, bar};
  };
  const auto [short_gap, short_box_gap, short_bar] = gap("\nLucky Band ×2\n");
  EXPECT_LE(short_gap, 17) << "no empty stretch between the list and the price";
  EXPECT_FALSE(short_bar);
  std::string many;
  for (int line = 0; line < 20; ++line) many += fmt::format("Energy Drink ×{}\n", line + 1);
  const auto [long_gap, long_box_gap, long_bar] = gap(many);
  EXPECT_LE(long_box_gap, 17);
  EXPECT_TRUE(long_bar) << "a long list scrolls in its box";
}

// An offer that ends tells its time left once, on the card, as the shop's dialog does; and the medals held read the
// same in the exchange and in the shop.
TEST_F(ExchangeTest, AnOfferThatEndsTellsItsTimeLeftOnceAndTheMedalsHeldReadTheSameAsInTheShop) {
  const auto countdowns = [](const Ref<Node>& dialog) { return dialog->GetAllInChildren<RemainingTime>().size(); };
  const auto held_label = [](const Ref<Node>& dialog, const char* row) {
    const Ref<Node> held = dialog->FindDeep(row);
    const Ref<Node> label = held ? held->FindDeep("Label") : nullptr;
    return label ? label->Get<platform::Text>()->text() : std::string("no label");
  };
  Hold(800, 0);
  const Ref<ExchangeDialog> exchange = Open(kSilverCoach, 0);
  ASSERT_TRUE(exchange);
  Step(3);
  EXPECT_EQ(countdowns(exchange->node()), 1u);
  const std::string exchanged = held_label(exchange->node(), "Held");
  DialogManager::GetInstance()->AllClose();
  Step(2);
  DialogManager::GetInstance()->CallItemShop(ItemDialogButtonType::PurchaseClose, kLuckyBandOffer, 0, -1, "", nullptr,
                                             {}, nullptr);
  Step(3);
  const Ref<ItemDialog> bought = platform::World::Find<ItemDialog>();
  ASSERT_TRUE(bought);
  EXPECT_EQ(held_label(bought->node(), "Row2"), exchanged);
  EXPECT_EQ(exchanged, TextDataManager::Change("MSG_MEDAL_T_MEDAL_POSSESSION"));
}

// The dialog's card counts what would be left after this exchange, and says so: the list's card says what is left now.
// An offer whose last one is being chosen is still to be had, so its card is not drawn as used up.
TEST_F(ExchangeTest, ThePreviewCountsWhatIsLeftAfterThisExchangeAndIsNotDrawnUsedUp) {
  Hold(800, 0);
  const Ref<ExchangeDialog> dialog = Open(kRedwick, 0);
  ASSERT_TRUE(dialog);
  Step(3);
  const Ref<ButtonItem> card = dialog->node()->GetInChildren<ButtonItem>();
  ASSERT_TRUE(card);
  std::vector<std::string> texts;
  for (const Ref<platform::Text>& text : card->node()->GetAllInChildren<platform::Text>())
    texts.push_back(text->text());
  EXPECT_THAT(texts,
              testing::Contains(Utility::StringFormat(TextDataManager::Change("MSG_SHOP_T_ITEMINFO_LEFT_AFTER"), 0)));
  ASSERT_TRUE(card->e_LockImage);
  EXPECT_FALSE(card->e_LockImage->mLocked());
}

TEST_F(ExchangeTest, ATypedCountIsKeptWithinOneAndTheMost) {
  Hold(800, 0);
  const Ref<ExchangeDialog> dialog = Open(kDrink, 0);
  const Ref<platform::InputField> input = dialog->node()->GetInChildren<platform::InputField>();
  for (const auto& [typed, count] :
       {std::pair("0", 1), std::pair("-5", 1), std::pair("abc", 1), std::pair("5000", 3)}) {
    input->SetText(typed);
    dialog->InputEndEdit();
    EXPECT_EQ(dialog->GetInputValue(), count) << typed;
    EXPECT_EQ(input->text(), std::to_string(count));
  }
  EXPECT_EQ(dialog->GetTotal(), 15);
}

TEST_F(ExchangeTest, RematchTicketsAreSkippedAndOnlyBoxDeliveriesSaySo) {
  EXPECT_TRUE(MedalTradeDialog::IsSkipItem(*ExchangeMedalDataManager::Get(kRematchTicket)));
  EXPECT_FALSE(MedalTradeDialog::IsSkipItem(*ExchangeMedalDataManager::Get(kDrink)));
  using Results = std::vector<ExchangeResult>;
  EXPECT_FALSE(MedalTradeDialog::WentToTheBox(std::nullopt));
  EXPECT_FALSE(MedalTradeDialog::WentToTheBox(Results{{1, 1, 5, 1}, {2, 1, 5, 1}, {5, 2, 11, 1}, {8, 2, 1, 10}}));
  for (const int into_the_box : {3, 4, 6, 7})
    EXPECT_TRUE(MedalTradeDialog::WentToTheBox(Results{{5, 2, 11, 1}, {into_the_box, 2, 11, 1}}));
}

// The words after an exchange say where its prizes went: any prize delivered into the present box, a copy of a
// footballer the club already holds among them, says that some or all of it went there.
TEST_F(ExchangeTest, TheWordsAfterAnExchangeSayWhenAPrizeWentToTheBox) {
  using Results = std::vector<ExchangeResult>;
  const struct {
    std::optional<Results> results;
    int count;
    std::string said;
  } cases[] = {
      {std::nullopt, 1, "You received Redwick ×1."},
      {Results{{1, 1, 5, 1}}, 1, "You received Redwick ×1."},
      {Results{{4, 1, 5, 1}}, 1, "You received Redwick ×1. Some or all of it went to your present box."},
      {Results{{4, 1, 5, 1}, {4, 1, 5, 1}}, 2, "You received Redwick ×2. Some or all of it went to your present box."},
      {Results{{1, 1, 5, 1}, {4, 1, 5, 1}}, 2, "You received Redwick ×2. Some or all of it went to your present box."},
      {Results{{3, 1, 5, 1}}, 1, "You received Redwick ×1. Some or all of it went to your present box."},
  };
  for (const auto& [results, count, said] : cases) {
    EXPECT_EQ(ExchangeScreen::DoneText(results, "MSG_MEDAL_D_COMPLETION", "MSG_MEDAL_D_COMPLETION02", "Redwick", count),
              said);
    EXPECT_EQ(
        ExchangeScreen::DoneText(results, "MSG_TICKET_D_COMPLETION", "MSG_TICKET_D_COMPLETION02", "Redwick", count),
        said);
  }
}

// After an exchange the medals held read as on opening, thousands grouped, and are the club's new count.
TEST_F(ExchangeTest, AfterAnExchangeTheMedalsHeldReadAsOnOpening) {
  Hold(12'345, 0);
  const Ref<Node> root = platform::Instantiate("Common/Shop/MedalTradeDialog");
  const Ref<MedalTradeDialog> screen = root->Get<MedalTradeDialog>();
  PreparedReplies replies;
  replies.Add(R"({"user_exchange_medals": [{"exchange_medal_id": 1, "now_exchange_count": 0,
                  "exchange_limit_end_time": ""}], "user_item_stacks": []})");
  screen->Init();
  WaitForTransport();
  Step(4);
  const auto held = [&] { return root->FindDeep("Medals")->Find("Value")->Get<platform::Text>()->text(); };
  EXPECT_EQ(held(), "12,345");
  screen->OnButtonClick(ExchangeMedalDataManager::Get(kDrink));
  Step(2);
  platform::World::Find<ExchangeDialog>()->OnButtonClickChange();
  Step(3);
  replies.Add(R"({"user_exchange_medals": [{"exchange_medal_id": 1, "now_exchange_count": 1,
                  "exchange_limit_end_time": ""}], "exchange_results": [{"exchange_result": 5, "target_type": 2,
                  "target_value": 11, "cnt": 1}], "user_teams": null, "user_footballers": null,
                  "user_item_stacks": null})");
  AnswerDialog(BaseDialog::Result::Yes);
  WaitForTransport();
  Step(3);
  GameStateManager::mUserData.mValue()->medal = 12'340;
  AnswerDialog();
  Step(3);
  EXPECT_EQ(held(), "12,340");
}

// Medals spent elsewhere while the exchange was being confirmed: the screen says that medals are short and sends
// nothing.
TEST_F(ExchangeTest, TooFewMedalsAtTheConfirmationSendNothing) {
  Hold(800, 0);
  const Ref<Node> root = platform::Instantiate("Common/Shop/MedalTradeDialog");
  const Ref<MedalTradeDialog> screen = root->Get<MedalTradeDialog>();
  PreparedReplies replies;
  replies.Add(R"({"user_exchange_medals": [{"exchange_medal_id": 1, "now_exchange_count": 0,
                  "exchange_limit_end_time": ""}], "user_item_stacks": []})");
  screen->Init();
  WaitForTransport();
  Step(4);
  screen->OnButtonClick(ExchangeMedalDataManager::Get(kDrink));
  Step(2);
  const Ref<ExchangeDialog> count = platform::World::Find<ExchangeDialog>();
  ASSERT_TRUE(count);
  count->OnButtonClickRight();
  count->OnButtonClickChange();
  Step(3);
  ASSERT_FALSE(DialogText().empty());
  GameStateManager::mUserData.mValue()->medal = 9;
  const size_t sent = replies.sent.size();
  AnswerDialog(BaseDialog::Result::Yes);
  Step(3);
  EXPECT_EQ(DialogText(), Utility::StringFormat(TextDataManager::Change("MSG_COMMON_D_SHORTAGE01"),
                                                TextDataManager::Change("MSG_CLUBINFO_T_MEDAL")));
  EXPECT_EQ(replies.sent.size(), sent);
}

// A reply that holds null keeps the session's footballers and items, which it would otherwise empty.
TEST_F(ExchangeTest, AReplyWithNullListsKeepsWhatTheSessionHolds) {
  Hold(800, 20);
  OwnedFootballerMap squad;
  squad[5] = std::make_shared<OwnedFootballerData>(5, 1, OwnedFootballerType::Pc, 110);
  GameStateManager::mOwnedFootballerData.UpdateData(squad);
  PreparedReplies replies;
  replies.Add(R"({"user_exchange_medals": [], "exchange_results": null, "user_teams": null,
                  "user_footballers": null, "user_item_stacks": null})");
  const auto exchange = Call<Network::MessageExchangeMedalItem>(TakeResult, 12, 3);
  ASSERT_TRUE(exchange->mIsSuccess);
  EXPECT_EQ(replies.sent.back().body["exchange_medal_id"].AsInt(), 12);
  EXPECT_EQ(replies.sent.back().body["count"].AsInt(), 3);
  EXPECT_TRUE(exchange->mUserFootballers.empty());
  EXPECT_FALSE(exchange->mUserItemStacks);
  exchange->Apply();
  EXPECT_EQ(GameStateManager::mOwnedFootballerData.mValue().size(), 1u);
  EXPECT_EQ(GameStateManager::HaveItemStack(kDrinkItem), 20);
  replies.Add(R"({"user_exchange_medals": [], "exchange_results": [], "user_teams": [], "user_footballers": []})");
  EXPECT_FALSE(Call<Network::MessageExchangeMedalItem>(TakeResult, 12, 3)->mIsSuccess);
}

}  // namespace

namespace {

class TicketTabTest : public GameTest {
 protected:
  TicketTabTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    auto user = std::make_shared<UserData>();
    user->level = 20;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
  }
};

// Offers that never end gave a tab that counted none held, as the count came only with a longer time left.
TEST_F(TicketTabTest, ATicketWhoseOffersNeverEndCountsTheTicketsHeld) {
  SetTable<ExchangeTicketsDataManager>(
      "id,name,exchange_num,exchange_items,time_zone_type,start_at,end_at,exchange_ticket_item_id,exchange_ticket_item_"
      "seq\n"
      "1,Gold Coach,3,\"[{\"\"target_type\"\":2,\"\"target_value\"\":23,\"\"cnt\"\":1}]\",1,2020-01-01 00:00:00,,91,1");
  const Ref<Node> root = platform::Instantiate("Common/Shop/ExchangeTicketsDialog");
  const Ref<ExchangeTicketsDialog> dialog = root->Get<ExchangeTicketsDialog>();
  PreparedReplies replies;
  replies.Add(R"({"user_exchange_tickets": [{"exchange_ticket_id": 1, "now_exchange_count": 0,
                  "exchange_limit_end_time": ""}], "user_item_stacks": [{"item_id": 91, "category": 0, "cnt": 7}]})");
  dialog->Init();
  WaitForTransport();
  Step(4);
  const auto texts = root->GetAllInChildren<platform::Text>();
  EXPECT_TRUE(std::ranges::any_of(texts, [](const auto& text) { return text->text() == "×7"; }));
  EXPECT_EQ(dialog->m_selectExchangeItemId, 91);
}

}  // namespace
