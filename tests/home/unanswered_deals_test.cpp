#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "home/unanswered_deals.h"
#include "platform/base/json.h"
#include "social/trade.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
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

}  // namespace
