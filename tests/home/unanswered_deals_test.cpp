#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "api/command.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "home/unanswered_deals.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/json.h"
#include "platform/base/json_mapper.h"
#include "social/trade.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tools/catalog/catalog.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"

namespace {

constexpr int kAshby = 5;

// A club whose proposal to Ashby Wanderers waits for its answer as the game closes.
class UnansweredTradeTest : public GameTest {
 protected:
  UnansweredTradeTest() {
    harness::LoadSampleTables();
    auto user = std::make_shared<UserData>();
    user->user_id = 1;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
    SaveDataManager::Data()->m_UnansweredTradeDecision = {TradeUtil::kProposedTrade, "Ashby Wanderers", true, kAshby};
  }
  ~UnansweredTradeTest() override { GameStateManager::mUserData.mValue(nullptr); }

  // A reading of the trades: none runs, and the window with the club has `notice` to tell (null: nothing).
  static platform::Json Trades(const platform::Json& notice = platform::Json()) {
    return platform::Json::Object({{"trade", platform::Json()},
                                   {"friends", platform::Json::Array()},
                                   {"trade_notify", notice},
                                   {"user_footballers", platform::Json::Array()},
                                   {"user_item_stacks", platform::Json::Array()}});
  }
  static platform::Json Cancelled() {
    return *platform::Json::Parse(R"({"id": 9, "alive": 1, "type": 4, "target_club_name": "Ashby Wanderers"})");
  }

  // The start's reading, to its end.
  std::string ReadAtStart() {
    std::string told = "unread";
    UnansweredDeals::Read([&told](std::string text) { told = std::move(text); }, true);
    WaitForTransport();
    Step(2);
    return told;
  }
};

// The start asks whether a trade runs, then, with none, asks the club's window for its news, which that reading uses
// up: the note stays until that second answer has come, so that a reading that fails there, or a game closed while it
// is on its way, leaves the news to the next start; and what it told stays until its message has been in sight.
TEST_F(UnansweredTradeTest, TheClubsNewsIsKeptFromItsReadingUntilItsMessageHasBeenSeen) {
  PreparedReplies replies;
  replies.Add(Trades());
  replies.AddStatus(Network::StatusCode::NOT_ENOUGH_MONEY);
  ReadAtStart();
  DialogManager::GetInstance()->AllClose();
  Step(2);
  ASSERT_EQ(replies.sent.size(), 2u);
  EXPECT_EQ(SaveDataManager::Data()->m_UnansweredTradeDecision.trade_id, TradeUtil::kProposedTrade)
      << "a failed reading keeps the note";

  replies.Add(Trades());
  replies.Add(Trades(Cancelled()));
  const std::string told = ReadAtStart();
  EXPECT_EQ(told, "Ashby Wanderers has cancelled the trade.");
  EXPECT_EQ(SaveDataManager::Data()->m_UnansweredTradeDecision.trade_id, 0) << "read whole, the note goes";
  // The game closes as the message comes in: the next start, whose reading of the club finds nothing left, tells it.
  EXPECT_EQ(ReadAtStart(), told);
  EXPECT_EQ(replies.sent.size(), 4u) << "what was read is not asked again";

  const Ref<Node> message =
      DialogManager::GetInstance()->CallAppliDialogBase(told, BaseDialog::ButtonType::Ok, [](Ref<Dialog>, int) {});
  UnansweredDeals::ForgetWhenSeen(message);
  StepSeconds(1);
  EXPECT_EQ(ReadAtStart(), "") << "seen, it is told no more";
}

// An arena draw whose reveal never showed, a ticket for two Energy Drinks, and a trade that Ashby Wanderers cancelled:
// read in English, kept as the game closes while their message comes in, and told at a start in French.
TEST_F(UnansweredTradeTest, WhatIsKeptIsToldInTheLanguageOfTheStartThatTellsIt) {
  SaveDataManager::Data()->m_UnansweredDeals = {
      {.command = static_cast<int>(Network::Command::PlayArenaGacha),
       .sent_at = "2030-05-15T12:00:00Z",
       .args = R"({"is_more_than_once": 0})",
       .answer = R"({"gacha_results": [{"target_type": 2, "target_value": 11, "cnt": 2}], "ticket_id": 95,
                     "ticket_cost": 1, "quantity": 1})"}};
  PreparedReplies replies;
  replies.Add(Trades());
  replies.Add(Trades(Cancelled()));
  const std::string english = ReadAtStart();
  EXPECT_NE(english.find("Arena Lottery Ticket ×1"), std::string::npos) << english;
  EXPECT_NE(english.find("Energy Drink ×2"), std::string::npos) << english;
  EXPECT_TRUE(english.ends_with("Ashby Wanderers has cancelled the trade.")) << english;

  // As a switch to French reads the language's tables.
  catalog::Catalog content(platform::DateTime::UtcNow());
  for (DataBase::IManagerBase* table :
       std::initializer_list<DataBase::IManagerBase*>{TextDataManager::Instance(), ItemDataManager::Instance()})
    ASSERT_TRUE(table->Setup(content.Csv(table->DatabaseName(), "fr"), 2)) << table->LastError();
  const std::string french = ReadAtStart();
  EXPECT_TRUE(french.starts_with("Votre club a reçu ceci plus tôt")) << french;
  EXPECT_NE(french.find("Un tirage de la loterie de l'arène, pour Ticket de loterie de l'arène ×1 :"),
            std::string::npos)
      << french;
  EXPECT_NE(french.find("Boisson énergisante ×2"), std::string::npos) << french;
  EXPECT_TRUE(french.ends_with("Ashby Wanderers a annulé l'échange.")) << french;
  EXPECT_EQ(replies.sent.size(), 2u) << "what was read is not asked again";
}

// An older game kept the texts as they read: they are told as they stand, before what this one keeps.
TEST_F(UnansweredTradeTest, TextsThatAnOlderGameKeptAreToldAsTheyStand) {
  SaveDataManager::Data()->m_UnansweredTradeDecision = {};
  platform::ReadJson(*platform::Json::Parse(R"({"purchases": [], "deals": ["Energy Drink ×2\n"],
                                               "alone": ["Ashby Wanderers has cancelled the trade."],
                                               "left_matches": ["Your Coastal League match was cut off."]})"),
                     platform::ValueOf(SaveDataManager::Data()->m_Untold), platform::JsonKeys::MayBeMissing);
  SaveDataManager::Data()->m_Untold.alone_texts.push_back(KeptText::Of("MSG_DEALS_D_UNANSWERED_TRADE", {"Harwick"}));
  const std::string told = ReadAtStart();
  const size_t deal = told.find("Energy Drink ×2"), trade = told.find("Ashby Wanderers has cancelled the trade.");
  EXPECT_NE(deal, std::string::npos) << told;
  EXPECT_NE(trade, std::string::npos) << told;
  EXPECT_LT(deal, trade) << told;
  EXPECT_GT(told.find("The trade with Harwick was made earlier"), trade) << told;
  EXPECT_EQ(SaveDataManager::Data()->m_Untold.left_match_texts,
            std::vector<KeptText>{KeptText("Your Coastal League match was cut off.")});
}

}  // namespace
