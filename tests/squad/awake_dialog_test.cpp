/*
 * Drives the awakening dialog through its click handlers, with the server's replies prepared in
 * advance. The fixture puts one footballer in the club house and four item stacks in the session.
 * Each test opens the dialog on him and steps two frames before reading its tabs or rows. Replies
 * are queued before the exec click, and the outcome is read only after WaitForTransport and two
 * more steps.
 */
#include <memory>

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/user_data.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/stockyard_data_manager.h"
#include "platform/base/format.h"
#include "platform/scene/world.h"
#include "squad/profile/growth/awake_dialog.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"

namespace {

class AwakeDialogTest : public GameTest {
 protected:
  AwakeDialogTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    auto user = std::make_shared<UserData>();
    user->user_id = 1;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
    const auto master = PcFootballerDataManager::First([](const PcFootballerData& row) { return !row.IsGoalKeeper(); });
    owned = std::make_shared<OwnedFootballerData>(7, 1, OwnedFootballerType::Pc, master->id);
    owned->level = 1;
    owned->limit_break = 4;
    owned->SetupMyTeam(0);
    player = owned->CreateAvatar(Node::Create("Squad"), nullptr, false, 0)->node()->Get<Player>();
    player->SetParameter(owned);
    // In the club house, not in the squad.
    StockyardDataManager::mInstance()->Add(owned);
    // The arguments run item id, category, count. Items 31 and 32 share category 31 and fill the
    // AWAKE tab, 61 of category 30 is the single SPIRIT entry, and 11 is there to be left out of
    // ETC.
    GameStateManager::mItemStack.UpdateData(
        ItemStackList{std::make_shared<ItemStack>(31, 31, 3), std::make_shared<ItemStack>(32, 31, 1),
                      std::make_shared<ItemStack>(61, 30, 2), std::make_shared<ItemStack>(11, 2, 5)});
  }
  // The club house manager is a singleton that outlives the fixture. Without the release,
  // footballer 7 would still be in it when the next test starts.
  ~AwakeDialogTest() override { StockyardDataManager::Release(); }

  std::shared_ptr<OwnedFootballerData> owned;
  Ref<Player> player;
};

TEST_F(AwakeDialogTest, TabsListItemsWithPointsHighestIdFirstAndTheSelectionMeetsTheRequirement) {
  const auto dialog = AwakeDialog::Show(player, nullptr);
  Step(2);
  ASSERT_EQ(dialog->TabList(AwakeDialog::ToggleType::AWAKE).size(), 2u);
  EXPECT_EQ(dialog->TabList(AwakeDialog::ToggleType::AWAKE).front()->item_id, 32);
  EXPECT_EQ(dialog->RequiredPoint(), 100);
  dialog->OnChangeToggleEtc(true);
  EXPECT_TRUE(dialog->TabList(AwakeDialog::ToggleType::ETC).empty());  // Match items carry no points.
  dialog->OnChangeToggleSpirit(true);
  ASSERT_EQ(dialog->TabList(AwakeDialog::ToggleType::SPIRIT).size(), 1u);
}

TEST_F(AwakeDialogTest, ASuccessStoresTheFootballerWhereHeLivesAndEveryStackAndStaysOpen) {
  PreparedReplies replies;
  const Ref<Player> shown = player;
  int calls = 0;
  const auto dialog = AwakeDialog::Show(player, [&](const Ref<Player>& awakened) {
    ++calls;
    EXPECT_EQ(awakened, shown);
  });
  Step(2);
  const auto rows = dialog->node()->GetAllInChildren<AwakeListElement>();
  ASSERT_FALSE(rows.empty());
  // The rows follow the tab's order, so the front one is item 32, of which there is one. Its 200
  // points cover the 100 required, and the request spends the pair [32,1].
  rows.front()->OnClickAddButton();  // One Flame of Talent: 200 points.
  EXPECT_EQ(dialog->sumAwakePoint(), 200);

  // A copy, so that awake level 1 can reach the club house only through the reply and not through
  // the record the fixture added there.
  auto after = std::make_shared<OwnedFootballerData>(*owned);
  after->awake_level = 1;
  replies.Add(platform::Format(R"({{"user_footballer": {0}, "items": [{{"item_id": 31, "category": 31, "cnt": 3}}]}})",
                               platform::ToJson(*after).Dump()));
  dialog->OnClickExecButton();
  WaitForTransport();
  Step(2);
  EXPECT_EQ(replies.sent.back().body["consumed_items"].Dump(), "[[32,1]]");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(player->mAwakeLevel, 1);
  EXPECT_EQ(StockyardDataManager::mInstance()->Get(7)->awake_level, 1);
  EXPECT_FALSE(GameStateManager::mOwnedFootballerData.mValue().contains(7));
  // Four stacks went in and one is left: the reply's items replace the whole set, so 61 and 11 go
  // along with the spent 32.
  EXPECT_EQ(GameStateManager::mItemStack.mValue().size(), 1u);
  EXPECT_EQ(dialog->sumAwakePoint(), 0);
  EXPECT_TRUE(AwakeDialog::Instance());
}

TEST_F(AwakeDialogTest, ARefusalClosesTheDialog) {
  PreparedReplies replies;
  const auto dialog = AwakeDialog::Show(player, nullptr);
  Step(2);
  dialog->node()->GetAllInChildren<AwakeListElement>().front()->OnClickAddButton();
  // The selection already covers the required points, so the click does send a request. The
  // refusal comes from the reply's status and, unlike a success, leaves no dialog instance.
  replies.AddStatus(Network::StatusCode::NOT_ENOUGH_AWAKE_POINT);
  dialog->OnClickExecButton();
  WaitForTransport();
  Step(2);
  EXPECT_FALSE(AwakeDialog::Instance());
}

}  // namespace
