#include <memory>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/club_tables.h"
#include "platform/scene/world.h"
#include "shop/item_manager.h"
#include "shop/item_use_messages.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"
#include "ui/base_dialog.h"
#include "ui/dialog_manager.h"

namespace {

using Result = BaseDialog::Result;
constexpr int kEnergyDrink = 11;

class ItemManagerTest : public GameTest {
 protected:
  ItemManagerTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    auto user = std::make_shared<UserData>();
    user->level = 10;
    user->match_point = 0;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
  }

  // Answers the dialog that is open.
  static void Answer(Result result) {
    Step(2);
    const auto dialog = platform::World::Find<BaseDialog>();
    ASSERT_TRUE(dialog);
    dialog->SetResult(result);
    Step(4);
  }

  std::vector<bool> ends;
  ItemManager::Callback Record() {
    return [this](bool success) { ends.push_back(success); };
  }
};

TEST_F(ItemManagerTest, AMatchItemIsOfferedUsedAndReportedOnce) {
  PreparedReplies replies;
  replies.Add(R"({"items": [{"item_id": 11, "category": 2, "cnt": 3}]})");
  ItemManager::ItemUseCategory(ItemCategoryId::FOR_MATCH, Record());
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().body["category"].AsInt(), 2);
  replies.Add("{}");
  Answer(Result::Yes);
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().path, "use_item");
  EXPECT_EQ(replies.sent.back().body["item_id"].AsInt(), kEnergyDrink);
  EXPECT_TRUE(ends.empty());
  Answer(Result::Ok);
  EXPECT_EQ(ends, std::vector<bool>{true});
}

TEST_F(ItemManagerTest, WithoutTheItemOrWithFullPointsNothingIsSent) {
  PreparedReplies replies;
  replies.Add(R"({"items": []})");
  ItemManager::ItemUseCategory(ItemCategoryId::FOR_MATCH, Record());
  WaitForTransport();
  // The count-0 stack names the item to buy.
  EXPECT_EQ(ItemManager::GetUseItemCategory(ItemCategoryId::FOR_MATCH)->cnt, 0);
  Answer(Result::No);
  EXPECT_EQ(ends, std::vector<bool>{false});

  GameStateManager::mUserData.mValue()->match_point =
      ClubLevelDataManager::Get(GameStateManager::mUserData.mValue()->level)->match_point_max;
  replies.Add(R"({"items": [{"item_id": 11, "category": 2, "cnt": 3}]})");
  ItemManager::ItemUseCategory(ItemCategoryId::FOR_MATCH, Record());
  WaitForTransport();
  Answer(Result::Yes);
  Answer(Result::Ok);
  EXPECT_EQ(ends, (std::vector<bool>{false, false}));
  EXPECT_EQ(replies.sent.size(), 2u);
}

TEST_F(ItemManagerTest, ARefusedTicketAsksAboutTheRunningBoostAndTheMaintenanceAndSendsBothFlags) {
  constexpr int kTicket = 14;
  PreparedReplies replies;
  const auto ticket = std::make_shared<ItemStack>(kTicket, 2);
  ticket->category = static_cast<int>(ItemCategoryId::EXP_UP_TICKET);
  // The item dialog that offers the ticket belongs to the item box; the use check is what it calls.
  replies.Add(R"({"items": [{"item_id": 14, "category": 4, "cnt": 2}]})");
  ItemManager::ItemUse(kTicket, Record());
  WaitForTransport();
  Step(2);
  if (OpenDialog()) AnswerDialog();
  Step(2);
  replies.AddStatus(Network::StatusCode::REWRITING_TICKET);
  ItemManager::GetInstance()->CheckItemUse(ticket);
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().path, "use_exp_ticket");
  EXPECT_FALSE(replies.sent.back().body.Has("is_rewriting"));
  Step(2);
  EXPECT_EQ(DialogText(), "A boost of this kind is already running.");

  replies.Add(R"({"maintenance_start_at": "2099-01-01 00:00:00"})",
              Network::StatusCode::ITEM_NOT_USE_BEFORE_MAINTENANCE);
  Answer(Result::Yes);
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().body["is_rewriting"].AsInt(), 1);
  EXPECT_FALSE(replies.sent.back().body.Has("is_forcing"));
  Step(2);
  EXPECT_NE(DialogText().find("maintenance"), std::string::npos) << DialogText();

  replies.Add("{}");
  Answer(Result::Yes);
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().body["is_rewriting"].AsInt(), 1);
  EXPECT_EQ(replies.sent.back().body["is_forcing"].AsInt(), 1);
  EXPECT_EQ(ItemManager::GetInstance()->mUseTicketResultCode, Network::StatusCode::SUCCESS);
  Step(2);
  EXPECT_EQ(DialogText(), "You used Experience Ticket.");
  EXPECT_EQ(replies.sent.size(), 4u);  // The stack fetch and three uses.
}

using ItemServerTest = ServerTest;

TEST_F(ItemServerTest, AMatchItemRefillsThePointsButIsNotSpentOnFullOnes) {
  harness::LoadSampleTables();
  LogInToSeasonedClub();
  EXPECT_EQ(Call<Network::MessageUseItem>(TakeResult, kEnergyDrink)->mStatusCode,
            Network::StatusCode::ITEM_NEED_NOT_BE_USED);
  server.Control("user match_point 0");
  const auto used = Call<Network::MessageUseItem>(TakeResult, kEnergyDrink);
  ASSERT_TRUE(used->mIsSuccess);
  EXPECT_EQ(used->mUserData->match_point, used->mUserData->match_point_max());
}

}  // namespace
