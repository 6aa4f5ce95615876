/*
 * Drives the use of items from both sides. The first tests give the client prepared replies,
 * answer the dialogs it opens, and check the requests sent and the values passed to the recorded
 * callback. The last two send the use messages to a test server and check its status codes, the
 * user data it returns and the stacks that remain. In the client tests a reply is queued before
 * the call or answer that sends its request, and the transport wait comes before the result is
 * read.
 */
#include <memory>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/club_tables.h"
#include "platform/base/date_time.h"
#include "platform/device/stand_in.h"
#include "platform/scene/world.h"
#include "shop/item_base_scene.h"
#include "shop/item_manager.h"
#include "shop/item_messages.h"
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
// Must match the item_id 11 written out in the JSON replies below, where the constant cannot be
// used.
constexpr int kEnergyDrink = 11;

// Each test starts with a level 10 user who has no match points, so a match item has something to
// refill. A test that needs full points or a running boost changes the shared user data itself.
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
    // The steps before the search let a dialog that was just requested appear; those after
    // SetResult let the answer take effect and a following dialog open. ASSERT_TRUE returns only
    // from this helper, not from the test that calls it.
    Step(2);
    const auto dialog = platform::World::Find<BaseDialog>();
    ASSERT_TRUE(dialog);
    dialog->SetResult(result);
    Step(4);
  }

  // Results are appended rather than overwritten, so a callback that ran twice would show as an
  // extra element, and one that never ran as an empty vector.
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
  Step(2);
  EXPECT_EQ(DialogText(), "Not enough match points. Use Energy Drink?\n(You have 3.)") << "the drink and how many";
  // The reply to the use request has to be waiting before Yes is answered, since that answer sends
  // the request.
  replies.Add("{}");
  Answer(Result::Yes);
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().path, "use_item");
  EXPECT_EQ(replies.sent.back().body["item_id"].AsInt(), kEnergyDrink);
  // The successful reply alone does not end the operation: the callback runs only after the
  // closing notice is answered with Ok.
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

  // The drink is now held, but the points are at the maximum for the user's level, so Yes leads to
  // a notice instead of a request. Ok closes that notice and the second false arrives.
  GameStateManager::mUserData.mValue()->match_point =
      ClubLevelDataManager::Get(GameStateManager::mUserData.mValue()->level)->match_point_max;
  replies.Add(R"({"items": [{"item_id": 11, "category": 2, "cnt": 3}]})");
  ItemManager::ItemUseCategory(ItemCategoryId::FOR_MATCH, Record());
  WaitForTransport();
  Answer(Result::Yes);
  Answer(Result::Ok);
  EXPECT_EQ(ends, (std::vector<bool>{false, false}));
  // Both requests are the stack fetches, one for each ItemUseCategory call; a use would have made
  // a third.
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
  // A dialog left open here would be the one that the later lookups find, so it is answered before
  // the use check starts.
  if (OpenDialog()) AnswerDialog();
  Step(2);
  // Marks a boost as running. It is the same ticket as the new one, which is why the question
  // below names Experience Ticket twice.
  GameStateManager::mUserData.mValue()->club_exp_item_id = kTicket;
  // From here each refusal adds one flag to the next request: the first use carries none, the
  // second is_rewriting, the third is_rewriting and is_forcing. A flag must be absent, not zero,
  // until its question has been answered with Yes.
  replies.AddStatus(Network::StatusCode::REWRITING_TICKET);
  ItemManager::GetInstance()->CheckItemUse(ticket);
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().path, "use_exp_ticket");
  EXPECT_FALSE(replies.sent.back().body.Has("is_rewriting"));
  Step(2);
  // The question names the running boost and the new one, unlike the fixed text of the error dialog.
  EXPECT_EQ(DialogText(),
            "Experience Ticket is still running. Use Experience Ticket in its place? The new boost starts from the "
            "beginning.");

  // The start time travels with the refusal, so this reply needs both a body and a status.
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
  // The earlier consent has to be sent again with the new one, as each request carries all the
  // answers given so far.
  EXPECT_EQ(replies.sent.back().body["is_rewriting"].AsInt(), 1);
  EXPECT_EQ(replies.sent.back().body["is_forcing"].AsInt(), 1);
  EXPECT_EQ(ItemManager::GetInstance()->mUseTicketResultCode, Network::StatusCode::SUCCESS);
  Step(2);
  EXPECT_EQ(DialogText(), "You used Experience Ticket.");
  EXPECT_EQ(replies.sent.size(), 4u);  // The stack fetch and three uses.
}

// Each way in which the operation could not go on ends it, so that the match start or the raid never waits for ever.
TEST_F(ItemManagerTest, AnOperationThatCannotGoOnEndsWithFalse) {
  PreparedReplies replies;
  replies.Add(R"({"items": []})");
  ItemManager::ItemUseCategory(ItemCategoryId::BAZAAR, Record());
  WaitForTransport();
  EXPECT_EQ(ends, std::vector<bool>{false}) << "no stack and no item of the category";

  replies.Add(R"({"items": [{"item_id": 11, "category": 2, "cnt": 3}]})");
  ItemManager::ItemUseCategory(ItemCategoryId::FOR_MATCH, Record());
  WaitForTransport();
  // Item 9999 has no row in the tables. The callback still pending from the ItemUseCategory call
  // above receives the false, and does so within this call, without a step or a wait.
  ItemManager::GetInstance()->UseSelectDialog(std::make_shared<ItemStack>(9999, 2, 1));
  EXPECT_EQ(ends, (std::vector<bool>{false, false})) << "a stack without an item row";
}

// An advert chosen in the use question that fails to play ends the operation too.
TEST_F(ItemManagerTest, AFailedAdvertEndsTheOperationWithFalse) {
  platform::StandIn::Reset();
  PreparedReplies replies;
  replies.Add(R"({"items": [{"item_id": 11, "category": 2, "cnt": 3}]})");
  ItemManager::ItemUseCategory(ItemCategoryId::FOR_MATCH, Record());
  WaitForTransport();
  // The outcome is set before the question is answered, because choosing the advert is what starts
  // it.
  platform::StandIn::Script("adverts.show", platform::StandIn::Outcome::Error);
  Answer(Result::Ad);
  WaitForTransport();
  Step(2);
  EXPECT_EQ(ends, std::vector<bool>{false});
  // The one request is the stack fetch.
  EXPECT_EQ(replies.sent.size(), 1u) << "nothing is reported for an advert that did not play";
}

TEST_F(ItemManagerTest, AStackWithoutARowIsNeverOfferedAndARepeatedIdKeepsItsLastCount) {
  PreparedReplies replies;
  // The stack without a row comes first, so taking the first stack of the category would pick
  // 9999. Item 11 appears twice, with counts 1 and 4: the result must be 4, not the first count or
  // the sum of 5.
  replies.Add(R"({"items": [{"item_id": 9999, "category": 2, "cnt": 5}, {"item_id": 11, "category": 2, "cnt": 1},
                            {"item_id": 11, "category": 2, "cnt": 4}]})");
  ItemManager::GetItemStacks(ItemCategoryId::FOR_MATCH, Record());
  WaitForTransport();
  EXPECT_EQ(GameStateManager::HaveItemStack(11), 4);
  EXPECT_EQ(ItemManager::GetUseItemCategory(ItemCategoryId::FOR_MATCH)->item_id, kEnergyDrink);
  EXPECT_FALSE(ItemBaseScene::IsUseItem(9999));
}

using ItemServerTest = ServerTest;

TEST_F(ItemServerTest, AMatchItemRefillsThePointsButIsNotSpentOnFullOnes) {
  harness::LoadSampleTables();
  LogInToSeasonedClub();
  // The club logs in with full points, so the server refuses the drink; once the points are set to
  // 0 the same call succeeds.
  EXPECT_EQ(Call<Network::MessageUseItem>(TakeResult, kEnergyDrink)->mStatusCode,
            Network::StatusCode::ITEM_NEED_NOT_BE_USED);
  server.Control("user match_point 0");
  const auto used = Call<Network::MessageUseItem>(TakeResult, kEnergyDrink);
  ASSERT_TRUE(used->mIsSuccess);
  EXPECT_EQ(used->mUserData->match_point, used->mUserData->match_point_max());
}

TEST_F(ItemServerTest, AnExperienceTicketStartsABoostAndAsksBeforeReplacingItOrMeetingAMaintenance) {
  constexpr int kTicket = 14;
  harness::LoadSampleTables();
  LogInToSeasonedClub();
  // Fetches the stacks anew at each call, so the count is the server's own and not one kept by the
  // client. No stack of the ticket counts as 0.
  const auto held = [] {
    const auto stacks = Call<Network::MessageGetUserItemStacks>(TakeResult, std::nullopt);
    for (const auto& stack : stacks->mItems)
      if (stack->item_id == kTicket) return stack->cnt;
    return 0;
  };
  // A flag that is left out is passed as an empty optional, which lets a test tell "not asked yet"
  // from an answer.
  const auto use = [](int item, std::optional<int> rewriting = {}, std::optional<int> forcing = {}) {
    return Call<Network::MessageUseExpTicket>(TakeResult, item, rewriting, forcing);
  };
  // The two refusals differ in cause: the club holds no item 9999, while the drink is a real item
  // but not an experience ticket.
  for (const auto& [item, status] : {std::pair{9999, Network::StatusCode::USER_ITEM_NOT_FOUND},
                                     std::pair{kEnergyDrink, Network::StatusCode::INVALID_REQUEST_PARAMETER}})
    EXPECT_EQ(use(item)->mStatusCode, status) << item;
  const int before = held();
  // Three uses succeed below and each spends one ticket, so more than three leaves a stack to
  // count even after the last.
  ASSERT_GT(before, 3);

  const auto first = use(kTicket);
  ASSERT_TRUE(first->mIsSuccess);
  EXPECT_EQ(first->mUserData->club_exp_item_id, kTicket);
  platform::DateTime end;
  ASSERT_TRUE(platform::DateTime::TryParse(first->mUserData->club_exp_up_time, end));
  EXPECT_GT(end, platform::DateTime::Parse("2030-05-15 12:59:00")) << "the ticket's hour";
  EXPECT_EQ(held(), before - 1);

  // A running boost is replaced only when the user agrees, and a maintenance within the boost's hour asks again.
  EXPECT_EQ(use(kTicket)->mStatusCode, Network::StatusCode::REWRITING_TICKET);
  // 30 falls within the ticket's hour, so the maintenance would cut the boost short; the 120 set
  // further down falls after it.
  server.Control("maintenance-at 30");
  const auto soon = use(kTicket, 1);
  EXPECT_EQ(soon->mStatusCode, Network::StatusCode::ITEM_NOT_USE_BEFORE_MAINTENANCE);
  // The server's clock runs on while the client's stands, so only the start's presence is certain.
  EXPECT_GT(soon->GetMaintenanceStartAt(), 0);
  EXPECT_EQ(held(), before - 1) << "refusals spend nothing";
  // Forcing answers only the maintenance question. Without the rewriting flag the running boost
  // still refuses the use, and that refusal comes first.
  EXPECT_EQ(use(kTicket, std::nullopt, 1)->mStatusCode, Network::StatusCode::REWRITING_TICKET);
  const auto both = use(kTicket, 1, 1);
  ASSERT_TRUE(both->mIsSuccess);
  EXPECT_EQ(held(), before - 2);
  platform::DateTime later;
  ASSERT_TRUE(platform::DateTime::TryParse(both->mUserData->club_exp_up_time, later));
  EXPECT_GE(later, end) << "the new boost starts from the beginning";

  // A maintenance after the boost's end cuts nothing short, so nothing is asked about it.
  server.Control("maintenance-at 120");
  // Only rewriting is passed, so success shows that no maintenance question was due; with the
  // maintenance at 30 the same arguments were refused.
  ASSERT_TRUE(use(kTicket, 1)->mIsSuccess);
  EXPECT_EQ(held(), before - 3);
  server.Control("maintenance-at off");
}

}  // namespace
