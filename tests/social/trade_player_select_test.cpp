#include "social/trade_player_select.h"

#include <gtest/gtest.h>

#include <memory>

#include "api/status_code.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"

namespace {

using CATEGORY = CanvasTradePlayerSelect::CATEGORY;
using STATE = CanvasTradePlayerSelect::STATE;

// The trade's footballer picker on its own, over a club whose squad and club house are empty.
class TradePlayerSelectTest : public GameTest {
 protected:
  TradePlayerSelectTest() {
    harness::LoadSampleTables();
    GameStateManager::mUserData.mValue(user);
    root_ = platform::BuildTemplate(R"(<canvas><include src="Scene/Trade/TradePlayerSelect"/></canvas>)", "test.xml")
                ->Clone();
    picker_ = root_->GetInChildren<CanvasTradePlayerSelect>(platform::Include::Inactive);
    Step(2);
  }
  ~TradePlayerSelectTest() override { GameStateManager::mUserData.mValue(nullptr); }
  void OpenAndSettle(CATEGORY category) {
    picker_->Open(category, nullptr);
    Step(2);
    WaitForTransport();
    for (int frame = 0; frame < 120 && picker_->state() != STATE::IDLE; ++frame) Step(1);
    Step(30);  // Idle frames: each one used to lower the count again.
  }

  PreparedReplies replies;
  std::shared_ptr<UserData> user = std::make_shared<UserData>();
  Ref<Node> root_;
  Ref<CanvasTradePlayerSelect> picker_;
};

// The picker lowers the network-access count only for the raise of its own reply, and once, so a raise that
// another screen holds stays up however long the picker idles; a club house that finds nothing raises none.
TEST_F(TradePlayerSelectTest, IdleLowersOnlyItsOwnRaiseOnce) {
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  struct Case {
    CATEGORY category;
    const char* reply;
    Network::StatusCode status;
  };
  const Case cases[] = {
      {CATEGORY::RESERVE, R"({"cup_type": 0, "target_schedule_value": null, "user_teams": [], "user_footballers": [],
                            "formation_ids": []})",
       Network::StatusCode::SUCCESS},
      {CATEGORY::CLUB_HOUSE, "{}", Network::StatusCode::FILTER_RESULT_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.category));
    ASSERT_FALSE(dialogs->IsNetworkAccess());
    dialogs->AddNetworkAccess();  // Another screen's request in flight.
    replies.Add(c.reply, c.status);
    OpenAndSettle(c.category);
    EXPECT_EQ(picker_->state(), STATE::IDLE) << DialogText();
    EXPECT_TRUE(dialogs->IsNetworkAccess());
    dialogs->SubNetworkAccess();
    EXPECT_FALSE(dialogs->IsNetworkAccess());
    picker_->Close();
    Step(2);
  }
}

// The present box's reasons and the max footballers are read in by the picker when nothing holds them, and freed again
// when it closes; tables that were in memory before it opened stay there.
TEST_F(TradePlayerSelectTest, FreesTheTablesThatItReadInItself) {
  DataBase::IManagerBase* const tables[] = {PresentReasonsDataManager::Instance(),
                                            MaxFootballerDataManager::Instance()};
  const auto counts = [] { return std::pair{PresentReasonsDataManager::Count(), MaxFootballerDataManager::Count()}; };
  for (DataBase::IManagerBase* table : tables) {
    ASSERT_TRUE(table->Save());
    table->Reset();
  }
  ASSERT_EQ(counts(), std::pair(int64_t{0}, int64_t{0}));
  picker_->Open(CATEGORY::RESERVE, nullptr);
  EXPECT_GT(PresentReasonsDataManager::Count(), 0);
  EXPECT_GT(MaxFootballerDataManager::Count(), 0);
  picker_->Close();
  EXPECT_EQ(counts(), std::pair(int64_t{0}, int64_t{0}));

  ASSERT_TRUE(PresentReasonsDataManager::LoadIfEmpty() && MaxFootballerDataManager::LoadIfEmpty());
  const auto held = counts();
  picker_->Open(CATEGORY::RESERVE, nullptr);
  picker_->Close();
  EXPECT_EQ(counts(), held);
}

}  // namespace
