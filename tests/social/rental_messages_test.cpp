/*
 * Runs the helper messenger against prepared server replies: reading the friends' helpers, saving
 * the own choice, asking for the union's helpers and reading the own team. A test queues a reply,
 * calls the messenger, waits for the transport and, where a dialog or a follow-up is due, steps
 * the game before it looks at the results. IsConnect tells whether the messenger is still waiting,
 * and mStatusCode how the last request ended. The user and the squad live in GameStateManager,
 * outside the messenger, so they are shared by whatever runs in the same test.
 */
#include "social/rental_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "model/cup_helper.h"
#include "platform/base/json_mapper.h"
#include "social/rental_player.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"

namespace {

using Network::StatusCode;
using platform::Json;
using RentalPlayerSetting::Messanger;

// A friend's helper as the server writes it: club `user_id`, played at `played_at`, in `language`.
Json Helper(int user_id, const std::string& played_at, int language = 1, const std::string& custom = "") {
  OtherUser club;
  club.user_id = user_id;
  club.club_name = "Club " + std::to_string(user_id);
  club.played_at = played_at;
  club.language_id = language;
  OwnedFootballerData lent;
  lent.id = 100 + user_id;
  lent.footballer_id = 205;
  lent.footballer_type = OwnedFootballerType::Pc;
  lent.level = 1;
  lent.other_user_footballer_name = custom;
  // The lent footballer goes into the reply twice, under the club and beside it, as separate
  // copies. Whatever a reader does to the name it has to do in both places.
  club.helper_user_footballer = std::make_shared<OwnedFootballerData>(lent);
  CupHelper helper;
  helper.other_user = std::make_shared<OtherUser>(club);
  helper.user_footballer = std::make_shared<OwnedFootballerData>(lent);
  helper.footballer_type = OwnedFootballerType::Pc;
  helper.footballer_id = 205;
  return platform::ToJson(helper);
}

// A whole friend-setting reply, with places 1 to 5 holding user ids 10 to 50. A null Json for
// `helpers` gives a null list, and the rental limit is left for the test to add.
Json Setting(Json helpers) {
  Json reply = Json::Object();
  reply["manual_mode"] = Json(1);
  for (int place = 1; place <= 5; ++place) reply["cup_helper_user_id_" + std::to_string(place)] = Json(place * 10);
  reply["helpers"] = std::move(helpers);
  return reply;
}

class RentalMessages : public GameTest {
 protected:
  RentalMessages() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    // The same language that Helper uses by default, so lent names stay readable unless a test
    // names another one.
    user->language_id = 1;
    GameStateManager::mUserData.mValue(user);
  }
  // The user is held globally and would otherwise outlast the fixture into the next test.
  ~RentalMessages() override { GameStateManager::mUserData.mValue(nullptr); }

  // Sends the friend-setting read and waits for it, and any dialog it opened.
  void Read(const Json& reply, StatusCode status = StatusCode::SUCCESS) {
    replies.Add(reply, status);
    messanger->GetUserCupHelperSetting();
    WaitForTransport();
    Step(2);
  }
  // A helper without a club is not skipped: its UserID is 0, and that is what stands in the list.
  std::vector<int> Lenders() const {
    std::vector<int> ids;
    for (const auto& helper : *messanger->mFriendHelpers()) ids.push_back(helper->UserID());
    return ids;
  }

  PreparedReplies replies;
  std::shared_ptr<UserData> user = std::make_shared<UserData>();
  std::shared_ptr<Messanger> messanger = std::make_shared<Messanger>();
};

TEST_F(RentalMessages, TheLimitIsOptionalAndTheHelpersComeNewestFirstThoseWithoutATimeOrClubLast) {
  Json helpers = Json::Array();
  helpers.Add(Helper(1, "2030-05-10 10:00:00"));
  helpers.Add(Helper(2, "not a time"));
  helpers.Add(Helper(3, "2030-05-14 09:00:00"));
  // This one has the latest time of all, 15 May, but the time belongs to the club. With the club
  // set to null nothing is left to sort by.
  Json lonely = Helper(4, "2030-05-15 09:00:00");
  lonely["other_user"] = Json();
  helpers.Add(lonely);
  helpers.Add(Helper(5, "2030-05-12 09:00:00"));
  struct Case {
    const char* limit;  // Empty: the key is left out.
    std::optional<int> expected;
  };
  // A missing key and a null both mean that there is no limit, which is not the same as a limit of
  // 0.
  for (const Case& c : {Case{"", std::nullopt}, Case{"null", std::nullopt}, Case{"2", 2}}) {
    Json reply = Setting(helpers);
    if (*c.limit) reply["max_rental_select_friend"] = *Json::Parse(c.limit);
    Read(reply);
    EXPECT_FALSE(messanger->IsConnect());
    EXPECT_EQ(messanger->mStatusCode(), StatusCode::SUCCESS) << c.limit;
    EXPECT_EQ(messanger->mMaxRentalSelectFriend(), c.expected) << c.limit;
  }
  // 14 May, 12 May and 10 May come first, then club 2 with its unreadable time, then the helper
  // that lost its club, shown as 0.
  EXPECT_EQ(Lenders(), (std::vector<int>{3, 5, 1, 2, 0}));
  EXPECT_EQ(messanger->mFriendManualMode(), 1);
  EXPECT_EQ(messanger->mFriendHelperUserIds(), (std::array<int, 5>{10, 20, 30, 40, 50}));
}

TEST_F(RentalMessages, ANullListKeepsTheLastHelpersAndABrokenOneChangesNothingButTheStatus) {
  Json helpers = Json::Array();
  helpers.Add(Helper(7, "2030-05-10 10:00:00"));
  Read(Setting(helpers));
  ASSERT_EQ(Lenders(), std::vector<int>{7});

  Json reply = Setting(Json());
  // Setting writes 1, so the 0 shows that the rest of the reply is taken even though its list is
  // null.
  reply["manual_mode"] = Json(0);
  Read(reply);
  EXPECT_EQ(messanger->mStatusCode(), StatusCode::SUCCESS);
  EXPECT_EQ(Lenders(), std::vector<int>{7}) << "a null list leaves the previous one";
  EXPECT_EQ(messanger->mFriendManualMode(), 0);

  Json broken = Json::Array();
  broken.Add(Helper(8, "2030-05-10 10:00:00"));
  // The helper before this one is complete, so storing entries one by one would let club 8 slip
  // in. One missing key has to turn down the whole reply.
  Json short_one = Helper(9, "2030-05-10 10:00:00");
  short_one.Erase("footballer_id");
  broken.Add(short_one);
  Json whole = Setting(broken);
  // The mode differs from the 0 stored by the read before, so a mode taken from the broken reply
  // would show.
  whole["manual_mode"] = Json(1);
  Read(whole);
  EXPECT_EQ(messanger->mStatusCode(), StatusCode::WRONG_JSON);
  EXPECT_FALSE(messanger->IsConnect());
  EXPECT_EQ(Lenders(), std::vector<int>{7});
  EXPECT_EQ(messanger->mFriendManualMode(), 0) << "nothing of the broken reply is kept";
  EXPECT_TRUE(DialogManager::GetInstance()->IsExistErrorDialog());
}

TEST_F(RentalMessages, OnlyAReaderOfTheLendersLanguageSeesItsNamesForItsFootballers) {
  // The user reads language 1. Club 1 played last and so comes first in the list; club 2 writes in
  // language 2, and its name is emptied in both copies.
  Json helpers = Json::Array();
  helpers.Add(Helper(1, "2030-05-10 10:00:00", 1, "Big Joe"));
  helpers.Add(Helper(2, "2030-05-09 10:00:00", 2, "Grand Jo"));
  Read(Setting(helpers));
  const auto& list = *messanger->mFriendHelpers();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->user_footballer->other_user_footballer_name, "Big Joe");
  EXPECT_EQ(list[0]->other_user->helper_user_footballer->other_user_footballer_name, "Big Joe");
  EXPECT_EQ(list[1]->user_footballer->other_user_footballer_name, "");
  EXPECT_EQ(list[1]->other_user->helper_user_footballer->other_user_footballer_name, "");
}

TEST_F(RentalMessages, TheSavesSendTheModeAndFivePlacesAndTheOwnedIdAsTheyAreNamed) {
  replies.Add("{}");
  // Places 2 and 4 are empty. They are sent as 0 in their own keys, and the later places do not
  // move up.
  messanger->SaveUserCupHelperSetting(1, 11, 0, 33, 0, 55);
  WaitForTransport();
  const Json& body = replies.sent.back().body;
  std::vector<std::string> keys;
  for (const auto& [key, value] : body.members()) keys.push_back(key);
  // Just the last six keys are compared, in order, so that fields the request carries ahead of its
  // own do not matter.
  const std::vector<std::string> tail(keys.end() - 6, keys.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"manual_mode", "cup_helper_user_id_1", "cup_helper_user_id_2",
                                            "cup_helper_user_id_3", "cup_helper_user_id_4", "cup_helper_user_id_5"}));
  EXPECT_EQ(body["cup_helper_user_id_3"].AsInt(), 33);
  EXPECT_EQ(body["cup_helper_user_id_2"].AsInt(), 0);
  EXPECT_EQ(messanger->mStatusCode(), StatusCode::SUCCESS);

  replies.Add("{}");
  messanger->SaveUserCupHelperFootballer(1234);
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().body["cup_helper_user_footballer_id"].AsInt(), 1234);
  EXPECT_EQ(replies.sent.back().path, "save_user_cup_helper_footballer");
}

// Outside a union the messenger says so itself: its dialog, no error dialog, and nothing stored.
TEST_F(RentalMessages, AClubWithoutAUnionIsToldSoWithoutAnErrorDialog) {
  replies.AddStatus(StatusCode::GUILD_NOT_BELONG);
  messanger->GetUserGuildCupHelperSetting();
  WaitForTransport();
  Step(3);
  EXPECT_FALSE(messanger->IsConnect());
  EXPECT_EQ(messanger->mStatusCode(), StatusCode::GUILD_NOT_BELONG);
  EXPECT_FALSE(DialogManager::GetInstance()->IsExistErrorDialog());
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_HELPER_D_GUILDHELPER5"));
  EXPECT_FALSE(messanger->mGuild());
  AnswerDialog();
  Step(3);
  // The answer is left in RentalPlayer, not in the messenger, and arrives only once the dialog has
  // been closed.
  EXPECT_EQ(RentalPlayer::mDialogResult(), static_cast<int>(BaseDialog::Result::Ok));
}

// The own club's team, read again: the squad slot takes its footballers; a refusal that leaves no club behind goes back
// to the title once its error dialog is closed, another refusal stays.
TEST_F(RentalMessages, TheOwnTeamFillsTheSquadAndAClubThatIsGoneReturnsToTheTitle) {
  Json list = Json::Array();
  // The squad is keyed by the owned ids, 4 and 9, not by the master ids 53 and 54.
  for (const auto& [id, master] : {std::pair{4, 53}, {9, 54}}) {
    OwnedFootballerData footballer(id, 1, OwnedFootballerType::Pc, master);
    footballer.level = 1;
    list.Add(platform::ToJson(footballer));
  }
  Json team = Json::Object();
  team["cup_type"] = Json(2);
  team["target_schedule_value"] = Json(8);
  team["user_teams"] = Json::Array();
  team["user_footballers"] = list;
  team["formation_ids"] = *Json::Parse(R"([{"formation_id": 3}])");
  replies.Add(team);
  messanger->GetUserTeam();
  WaitForTransport();
  Step(2);
  EXPECT_FALSE(messanger->IsConnect());
  EXPECT_EQ(messanger->mStatusCode(), StatusCode::SUCCESS);
  EXPECT_TRUE(replies.sent.back().body.Has("common"));
  EXPECT_FALSE(replies.sent.back().body.Has("user_id")) << "the own club";
  EXPECT_EQ(GameStateManager::mOwnedFootballerData.mValue().keys(), (std::vector<int64_t>{4, 9}));

  for (const auto& [status, to_title] : {std::pair{StatusCode::GUILD_NOT_BELONG, false},
                                         {StatusCode::USER_NOT_FOUND, true},
                                         {StatusCode::USER_CLUB_NOT_FOUND, true}}) {
    // Reset for each refusal, or the true left by USER_NOT_FOUND would pass for the result of the
    // next one.
    GameStateManager::GetInstance()->mIsBackToTitle = false;
    replies.AddStatus(status);
    messanger->GetUserTeam();
    WaitForTransport();
    Step(2);
    EXPECT_TRUE(DialogManager::GetInstance()->IsExistErrorDialog()) << static_cast<int>(status);
    EXPECT_FALSE(messanger->IsConnect()) << "the error dialog ends the wait";
    EXPECT_EQ(messanger->mStatusCode(), status);
    AnswerDialog();
    Step(3);
    ASSERT_FALSE(DialogManager::GetInstance()->IsExistErrorDialog());
    EXPECT_EQ(GameStateManager::GetInstance()->mIsBackToTitle, to_title) << static_cast<int>(status);
  }
  EXPECT_EQ(GameStateManager::mOwnedFootballerData.mValue().keys(), (std::vector<int64_t>{4, 9}))
      << "a refusal keeps the squad";

  // A system error is the envelope's own: its dialog leads to the title, which ends the wait.
  replies.AddStatus(StatusCode::UNKNOWN_ERROR);
  messanger->GetUserTeam();
  WaitForTransport();
  Step(2);
  EXPECT_TRUE(DialogManager::GetInstance()->IsExistErrorDialog());
  AnswerDialog();
  Step(3);
  EXPECT_FALSE(messanger->IsConnect());
  EXPECT_NE(messanger->mStatusCode(), StatusCode::SUCCESS);
}

// A dialog that offers to send a save again keeps the helpers' screen waiting until the resend is answered, so that
// the success of an earlier read is never taken for the save's.
TEST_F(RentalMessages, ARetryDialogKeepsTheWaitUntilTheResendIsAnswered) {
  // With a retry_count of 0 the failure is not resent quietly but opens the dialog at once, and
  // the manual maximum of 3 leaves room for the resend by hand.
  SaveDataManager::Data()->region_id = 1;
  SetTable<RegionDataManager>("id,retry_count,timeout_open_stream\n1,0,500");
  SetTable<GameConstantDataManager>("name,value\nAPI_MANUAL_RETRY_MAX,3");
  // Leaves SUCCESS in mStatusCode before the save starts. While the retry dialog is open,
  // IsConnect is therefore what shows that the save has no answer yet.
  Read(Setting(Json::Array()));
  ASSERT_EQ(messanger->mStatusCode(), StatusCode::SUCCESS);
  replies.AddFailure(StatusCode::CLIENT_NETWORK_ERROR_SEND_END_IE);
  messanger->SaveUserCupHelperSetting(1, 10, 20, 30, 40, 50);
  WaitForTransport();
  Step(2);
  ASSERT_TRUE(DialogManager::GetInstance()->IsExistErrorDialog());
  EXPECT_TRUE(messanger->IsConnect());
  // Queued before the dialog is answered, because the answer itself sets off the resend.
  replies.Add("{}");
  AnswerDialog();
  WaitForTransport();
  Step(2);
  EXPECT_FALSE(messanger->IsConnect());
  EXPECT_EQ(messanger->mStatusCode(), StatusCode::SUCCESS);
  EXPECT_EQ(replies.sent.back().path, "save_user_cup_helper_setting");
}

}  // namespace
