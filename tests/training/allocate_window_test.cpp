/*
 * Plays the window that spends a footballer's bonus points on his abilities: single points, the
 * automatic allocation, the reset and the save. The constructor prepares tables, user and save
 * data; Open then adds the footballer and both windows, so a case calls it before anything else. A
 * case queues the server's reply before the action that asks for it, steps the game until the
 * reply is handled, and then compares the window, the request that was sent and the game's own
 * data.
 */
#include "training/allocate_window.h"

#include <gtest/gtest.h>

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/tutorial_data.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/base/json_mapper.h"
#include "platform/scene/world.h"
#include "squad/profile/profile_window.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "title/simple_tutorial_manager.h"
#include "tools/harness/content.h"

namespace {

// The ability that most cases change; the same number is its place in param().
constexpr int kSpeed = AllocateWindow::SPEED;

// A field player with three unspent points, in the allocation window over his profile.
class AllocateWindowTest : public GameTest {
 protected:
  AllocateWindowTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    GameStateManager::SetUserId(1);
    auto user = std::make_shared<UserData>();
    user->user_id = 1;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
    // The guide that the first opening shows has been seen.
    SaveDataManager::Data(std::make_shared<SaveData>());
    // The tutorial record has to exist before a flag can be set on it, so it is put into the save
    // data registered just above.
    SaveDataManager::Data()->m_TutorialEventData = std::make_shared<TutorialData::EventData>();
    SaveDataManager::Data()->m_TutorialEventData->SetFirstFlagNoSave(
        SimpleTutorialManager::ToFlagName(SimpleTutorialManagerMode::CoachDescription));
  }

  // Makes an owned footballer from the first master row of rarity 1 that is, or is not, a keeper,
  // and opens his profile and then the allocation over it. The sample tables must hold such a row
  // for both kinds, as the result is used at once.
  void Open(bool keeper, int64_t id = 7) {
    const auto master = PcFootballerDataManager::First(
        [keeper](const PcFootballerData& row) { return row.IsGoalKeeper() == keeper && row.rarity_id == 1; });
    owned = std::make_shared<OwnedFootballerData>(id, 1, OwnedFootballerType::Pc, master->id);
    owned->level = 4;
    owned->ability_bonus_point = 3;
    owned->SetupMyTeam(0);
    // The map holds the very object that `owned` points to, so a case can still change him through
    // `owned` after Open, as the reset case does.
    GameStateManager::mOwnedFootballerData.mValue(OwnedFootballerMap{{owned->id, owned}});
    const auto avatar = owned->CreateAvatar(Node::Create("Squad"), nullptr, false, 0);
    player = avatar->node()->Get<Player>();
    player->SetParameter(owned);
    player->mHisTeam = Node::Create("Team")->Add<Team>();
    profile = ProfileWindow::InstantiateProfileWindow();
    profile->node()->SetActive(true);
    profile->Init(player, nullptr, ProfileWindow::Type::DEFAULT);
    window = AllocateWindow::InstantiateAllocateWindow();
    // The end callback notes each player it is given, so the size of `answers` tells how often it
    // ran.
    window->Init(player, [this](const Ref<Player>& changed) { answers.push_back(changed); }, false);
    Step(2);
  }

  // Saves as a player would: the button, Yes in the dialog, then the reply. The step in between
  // lets the dialog appear before it is answered, and the last steps let the window act on the
  // reply. The reply must already be queued.
  void Decide() {
    window->OnClickDecideButton();
    Step(1);
    AnswerDialog(BaseDialog::Result::Yes);
    Step(2);
    WaitForTransport();
    Step(2);
  }

  std::shared_ptr<OwnedFootballerData> owned;
  Ref<Player> player;
  Ref<ProfileWindow> profile;
  Ref<AllocateWindow> window;
  std::vector<Ref<Player>> answers;
  PreparedReplies replies;
};

TEST_F(AllocateWindowTest, DecideSendsEveryAbilityWithThePointsAddedAndStaysOpenWithTheReply) {
  Open(false);
  EXPECT_EQ(window->eFpBase->active(), true);
  EXPECT_EQ(window->eGkBase->active(), false);
  // The last argument true adds a point and false takes one back. Two are added and three taken,
  // so the third has nothing left to take and speed is back at its start. The two added afterwards
  // leave 3 - 2 = 1 point.
  window->OnClickUpDownButton(kSpeed, false, true);
  window->OnClickUpDownButton(kSpeed, false, true);
  window->OnClickUpDownButton(kSpeed, false, false);
  window->OnClickUpDownButton(kSpeed, false, false);
  window->OnClickUpDownButton(kSpeed, false, false);
  EXPECT_EQ(window->param()[kSpeed], owned->ability_speed) << "no point below the filling is taken back";
  window->OnClickUpDownButton(kSpeed, false, true);
  window->OnClickUpDownButton(kSpeed, false, true);
  EXPECT_EQ(window->point(), 1);

  // The reply is built on a copy, so preparing it does not change the footballer himself. It
  // carries totals: speed raised by 2, and 1 point left of 3.
  OwnedFootballerData saved = *owned;
  saved.ability_speed += 2;
  saved.ability_bonus_point = 1;
  replies.Add(platform::Json::Object({{"user_footballer", platform::ToJson(saved)}}));
  Decide();
  ASSERT_EQ(replies.sent.size(), 1u);
  const platform::Json& body = replies.sent.back().body;
  // The request carries the points added, not the new total that the reply brings back.
  EXPECT_EQ(body["ability_speed"].AsInt(), 2);
  EXPECT_EQ(body["ability_finish"].AsInt(), 0) << "an ability left alone is sent as 0";
  EXPECT_TRUE(body.Find("ability_coaching"));
  EXPECT_TRUE(window) << "it stays open";
  EXPECT_EQ(window->point(), 1);
  EXPECT_EQ(GameStateManager::mOwnedFootballerData.mValue().get(7)->ability_speed, saved.ability_speed);
  // The end callback runs on a save although the window stays open, so it is no sign of closing.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers.back(), player);
}

// The reset names the footballer by his whole id, as the item box's reset does: cut to 32 bits, an id above 2^31 would
// name another footballer.
TEST_F(AllocateWindowTest, TheResetNamesTheFootballerByHisWholeId) {
  // This is 4294967303; its lower 32 bits are 7, the id that the other cases use, so a cut id
  // would show up as 7.
  const int64_t id = (int64_t{1} << 32) + 7;
  Open(false, id);
  owned->ability_speed = 2;
  const int reset_item = GameConstantDataManager::Get("RESET_ALLOCATE_ITEM_ID")->intValue;
  // The first reply says how many reset items the user holds. It is handled before the second one
  // is queued and the dialog answered, which makes two requests, the reset being the last.
  replies.Add(platform::Json::Object({{"items", platform::Json::Array({platform::Json::Object(
                                                    {{"item_id", reset_item}, {"category", 20}, {"cnt", 2}})})}}));
  window->OnClickResetAllocate();
  Step(2);
  WaitForTransport();
  Step(2);
  replies.Add(
      platform::Json::Object({{"user_footballers", platform::Json::Array()}, {"user_teams", platform::Json::Array()}}));
  AnswerDialog(BaseDialog::Result::Yes);
  Step(2);
  WaitForTransport();
  Step(2);
  ASSERT_EQ(replies.sent.size(), 2u);
  EXPECT_EQ(replies.sent.back().body["user_footballer_id"].AsInt64(), id);
}

// Once the automatic allocation is saved, nothing looks still to be saved: the rows lose the allocation's mark, and
// the button beside Save closes, where it read "Cancel" over points already kept.
TEST_F(AllocateWindowTest, SavedPointsLookSaved) {
  Open(false);
  const auto cancel = [&] { return window->eCancelText->text(); };
  EXPECT_EQ(cancel(), "Close");
  window->OnClickAutoAllocation();
  EXPECT_EQ(cancel(), "Cancel");
  const auto marked = [&] {
    int count = 0;
    for (const Ref<AllocateParam>& row : window->eFpParam)
      count += row->ValidText()->color == AllocateWindow::ABILITY_AUTO_ALLOCATED_COLOR ? 1 : 0;
    return count;
  };
  // An ASSERT, because finding no mark after the save would prove nothing if there had been none
  // before.
  ASSERT_GE(marked(), 1);

  // The keys stand in the order of param(), whose index is used for both below. If the abilities
  // change their order, this list must follow, or the reply would give points to the wrong
  // ability.
  constexpr const char* kKeys[] = {
      "ability_finish",    "ability_heading", "ability_control",    "ability_assist",        "ability_vision",
      "ability_deffense",  "ability_tackle",  "ability_kick_power", "ability_kick_accuracy", "ability_speed",
      "ability_toughness", "ability_stamina", "ability_saving",     "ability_jump",          "ability_positioning",
      "ability_reaction",  "ability_coaching"};
  // Starting from the whole footballer keeps his other fields as they are. The abilities and the
  // points left are then taken from the window, so the server seems to accept exactly what it
  // shows.
  platform::Json saved = platform::ToJson(*owned);
  for (size_t i = 0; i < std::size(kKeys); ++i) saved[kKeys[i]] = window->param()[i];
  saved["ability_bonus_point"] = window->point();
  replies.Add(platform::Json::Object({{"user_footballer", saved}}));
  Decide();
  ASSERT_TRUE(window);
  EXPECT_EQ(marked(), 0) << "the saved points keep no mark of the allocation";
  EXPECT_EQ(cancel(), "Close");
}

// The server's cap, passed when another device spent the same points: both windows close, the profile too.
TEST_F(AllocateWindowTest, APassedCapClosesTheAllocationAndTheProfile) {
  Open(false);
  window->OnClickUpDownButton(kSpeed, false, true);
  replies.AddStatus(Network::StatusCode::LIMIT_BONUS_POINT);
  Decide();
  // A Ref turns false once its object is gone, and the test itself clears neither of them, so this
  // shows that the windows closed.
  EXPECT_FALSE(window);
  EXPECT_FALSE(profile);
  EXPECT_TRUE(answers.empty()) << "closed without its end callback";
}

TEST_F(AllocateWindowTest, AKeeperHasSixRowsAndOnlyThemLimitHim) {
  Open(true);
  EXPECT_EQ(window->eFpBase->active(), false);
  EXPECT_EQ(window->eGkBase->active(), true);
  window->OnClickUpDownButton(AllocateWindow::SAVING, true, true);
  EXPECT_EQ(window->param()[AllocateWindow::SAVING], owned->ability_saving + 1);
  // -1 stands for an ability without a keeper's row. The keeper's rows are 0 to 5, so asking for
  // row 6 gives NUM, one past the last ability.
  EXPECT_EQ(AllocateWindow::GetKeeperIndex(AllocateWindow::SPEED), -1);
  EXPECT_EQ(AllocateWindow::GetPLAYER_PARAM(6), AllocateWindow::NUM);
}

}  // namespace
