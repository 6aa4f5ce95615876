/*
 * Checks the window that renames a footballer and changes his shirt number, from the typed text to
 * the request and the records it updates. The fixture fills a squad of two and opens the window on
 * the first. A test types into the input fields, clicks OK and answers whatever dialog comes up.
 * Refused input must send nothing, while an accepted save must change the player or the cached
 * record even though the prepared reply holds no footballers.
 */
#include <memory>

#include "avatar/avatar_controller.h"

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/stockyard_data_manager.h"
#include "model/team.h"
#include "platform/scene/world.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "squad/profile/player_edit_window.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"
#include "ui/base_dialog.h"

namespace {

using Result = BaseDialog::Result;

class PlayerEditWindowTest : public GameTest {
 protected:
  PlayerEditWindowTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    auto user = std::make_shared<UserData>();
    user->user_id = 1;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
    // Only a footballer whose master row allows renaming will do, because the tests type a new
    // name for him.
    const auto master =
        PcFootballerDataManager::First([](const PcFootballerData& row) { return row.other_can_rename != 0; });
    const auto mate = PcFootballerDataManager::First([&](const PcFootballerData& row) { return row.id != master->id; });
    auto owned = std::make_shared<OwnedFootballerData>(7, 1, OwnedFootballerType::Pc, master->id);
    owned->level = 1;
    owned->other_uniform_number = 7;
    owned->SetupMyTeam(0);
    auto other = std::make_shared<OwnedFootballerData>(8, 1, OwnedFootballerType::Pc, mate->id);
    other->level = 1;
    other->other_uniform_number = 9;
    other->SetupMyTeam(0);
    // Both records belong to the session's squad. The second one's number 9 is what makes that
    // number taken for the first.
    GameStateManager::mOwnedFootballerData.mValue(OwnedFootballerMap{{7, owned}, {8, other}});
    player = owned->CreateAvatar(Node::Create("Squad"), nullptr, false, 0)->node()->Get<Player>();
    player->SetParameter(owned);
    window = PlayerEditWindow::InstantiatePlayerEditWindow();
    window->Init(player, nullptr);
    Step(2);
  }

  platform::InputField& Input(const char* name) const {
    return *window->node()->FindDeep(name)->Get<platform::InputField>();
  }
  static Ref<BaseDialog> OpenDialog() { return platform::World::Find<BaseDialog>(); }
  // Answers the open dialog as a click would, then steps four frames so that the next lookup
  // doesn't find the same dialog. One must be open, since the result is not checked for null.
  static void Answer(Result result) {
    OpenDialog()->SetResult(result);
    Step(4);
  }

  Ref<Player> player;
  Ref<PlayerEditWindow> window;
};

TEST_F(PlayerEditWindowTest, ForbiddenAndBlankNamesAreRefusedBeforeAnyRequest) {
  PreparedReplies replies;
  // The flags are indexed by number - 1, so number 9 sits at index 8.
  EXPECT_EQ(window->UsedNumbers()[8], true);   // Number 9.
  EXPECT_EQ(window->UsedNumbers()[9], false);  // Number 10.
  // One forbidden word, one name of spaces and one of underscores, which counts as blank too. Each
  // refusal raises a dialog that has to be answered before the next name is tried.
  for (const char* name : {"Big Idiot", "   ", "___"}) {
    Input("NameInput").SetText(name);
    window->OnClickOk();
    Step(2);
    ASSERT_TRUE(OpenDialog()) << name;
    Answer(Result::Ok);
  }
  EXPECT_TRUE(replies.sent.empty());
  EXPECT_TRUE(window);
}

TEST_F(PlayerEditWindowTest, ATakenNumberAsksFirstAndTheSaveUpdatesTheFootballer) {
  PreparedReplies replies;
  Input("NameInput").SetText("Rocky");
  Input("NumberInput").SetText("9");
  window->OnClickOk();
  Step(2);
  // Declining keeps the window open with its text, so the second click on OK repeats the same save
  // without typing again.
  Answer(Result::No);
  EXPECT_TRUE(replies.sent.empty());

  // The reply carries no footballer, so the name and number found on the player afterwards can
  // only come from what was sent.
  replies.Add(R"({"user_footballers": []})");
  window->OnClickOk();
  Step(2);
  Answer(Result::Yes);
  WaitForTransport();
  Step(2);
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent[0].body["other_user_footballer_name"].AsString(), "Rocky");
  EXPECT_EQ(replies.sent[0].body["other_uniform_number"].AsInt(), 9);
  // A rename leaves protection out of the request altogether, so saving can't switch it by
  // accident.
  EXPECT_FALSE(replies.sent[0].body.Find("other_protect"));
  EXPECT_EQ(player->mUserFootballerName, "Rocky");
  EXPECT_EQ(player->mOtherUniformNumber, 9);
  EXPECT_FALSE(window);
}

TEST_F(PlayerEditWindowTest, HisMasterNameAndNoNumberAreSentAsEmptyAndMinusOne) {
  PreparedReplies replies;
  replies.Add(R"({"user_footballers": []})");
  // Typing the master name means having no name of one's own. It goes out as an empty string, and
  // a cleared number goes out as -1.
  Input("NameInput").SetText(player->mName);
  Input("NumberInput").SetText("");
  window->OnClickOk();
  WaitForTransport();
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent[0].body["other_user_footballer_name"].AsString(), "");
  EXPECT_EQ(replies.sent[0].body["other_uniform_number"].AsInt(), -1);
}

// A club-house footballer is not in the reply's squad, so the club house's cached record takes the change.
TEST_F(PlayerEditWindowTest, AClubHouseFootballersCachedRecordTakesTheNewNameAndNumber) {
  PreparedReplies replies;
  // A separate copy: if the cache held the session's own record, a change made there would show up
  // here and prove nothing about the club house.
  const auto cached = std::make_shared<OwnedFootballerData>(*player->GetOwnedFootballer());
  StockyardDataManager::mInstance()->Add(cached);
  replies.Add(R"({"user_footballers": []})");
  Input("NameInput").SetText("Rocky");
  Input("NumberInput").SetText("12");
  window->OnClickOk();
  WaitForTransport();
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(cached->other_user_footballer_name, "Rocky");
  EXPECT_EQ(cached->other_uniform_number, 12);
  StockyardDataManager::Release();
}

}  // namespace
