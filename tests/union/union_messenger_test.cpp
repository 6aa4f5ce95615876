#include "union/union_messenger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "api/network_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/region_tables.h"
#include "model/owned_footballer_data.h"
#include "platform/base/json_mapper.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "ui/dialog_manager.h"
#include "union/union_messages.h"

namespace {

using Network::StatusCode;
using platform::Json;
using UnionClient::UnionMessenger;

// A union record with its leaders, as the server sends it.
std::string GuildJson(int guild_id, int master, int sub1, int sub2, int members = 3) {
  return R"({"guild_id": )" + std::to_string(guild_id) + R"(, "master_user_id": )" + std::to_string(master) +
         R"(, "master_club_name": "A", "master_short_club_name": "A", "sub_master1_user_id": )" + std::to_string(sub1) +
         R"(, "sub_master1_club_name": "", "sub_master1_short_club_name": "", "sub_master2_user_id": )" +
         std::to_string(sub2) +
         R"(, "sub_master2_club_name": "", "sub_master2_short_club_name": "", "nationality_id": 1,
           "language_id": 0, "division_id": 1, "field_guild_uniform_items": null,
           "keeper_guild_uniform_items": null, "guild_member_count": )" +
         std::to_string(members) + R"(, "guild_emblem_guild_item_id": 1, "guild_name": "Kelo Union",
           "guild_stance_id": 1, "guild_comment": "hi", "guild_search_no": 12345678901})";
}

std::string NoticeJson(int type) {
  return R"({"guild_notice_type": )" + std::to_string(type) +
         R"(, "target_user_id": 2, "target_club_name": "B", "guild_id": 7, "guild_name": "Kelo Union",
           "guild_target_value1": null, "guild_target_value2": null, "guild_target_value3": null,
           "display_date": "2030-05-15 12:00:00"})";
}

std::string MemberJson(int user_id) {
  GuildMember member;
  member.other_user = std::make_shared<OtherUser>();
  member.other_user->user_id = user_id;
  member.other_user->played_at = "2030-05-15 12:00:00";
  return platform::ToJson(member).Dump();
}

class UnionMessengerTest : public GameTest {
 protected:
  UnionMessengerTest() {
    auto user = std::make_shared<UserData>();
    user->user_id = 1;
    user->guild_id = 7;
    GameStateManager::mUserData.mValue(user);
  }
  ~UnionMessengerTest() override {
    UnionMessenger::DestroyInstance();
    GameStateManager::mUserData.mValue(nullptr);
  }

  // Waits for the request in flight, as a screen does.
  static UnionMessenger& Wait() {
    WaitForTransport();
    Step(2);
    return *UnionMessenger::Instance();
  }

  // The own union read, with its leader 1 and sub-leaders 2 and 3.
  UnionMessenger& ReadOwnGuild() {
    replies.Add(R"({"guild": )" + GuildJson(7, 1, 2, 3) +
                R"(, "guild_inviting_count": 2, "current_guild_cup_schedule_id": null,
                    "current_guild_cup_result": null, "guild_notices": [)" +
                NoticeJson(1) + R"(], "total_count": 5})");
    UnionMessenger::Instance()->GetGuild();
    return Wait();
  }

  PreparedReplies replies;
};

// The own union's read empties the caches first and keeps its log as the own one; another union's read keeps its log
// apart. A success without the union is no answer.
TEST_F(UnionMessengerTest, AGuildReadRoutesItsLogAndNeedsItsGuild) {
  UnionMessenger& messenger = ReadOwnGuild();
  EXPECT_FALSE(replies.sent.back().body.Has("guild_id"));
  ASSERT_TRUE(messenger.mGuild());
  EXPECT_EQ(messenger.mGuild()->guild_search_no, 12345678901);
  EXPECT_EQ(messenger.mGuildInvitingCount(), 2);
  EXPECT_EQ(messenger.mGuildNoticeMy().size(), 1u);
  EXPECT_EQ(messenger.mNoticeTotalCountMy(), 5);
  EXPECT_FALSE(messenger.IsConnect());

  replies.Add(R"({"guild": )" + GuildJson(9, 4, 0, 0) +
              R"(, "guild_inviting_count": 0, "current_guild_cup_schedule_id": 2, "current_guild_cup_result": null,
                  "guild_notices": [)" +
              NoticeJson(2) + "," + NoticeJson(3) + R"(], "total_count": 2})");
  messenger.GetGuild(9);
  Wait();
  EXPECT_EQ(replies.sent.back().body["guild_id"].AsInt(), 9);
  EXPECT_EQ(messenger.mGuildNoticeOther().size(), 2u);
  EXPECT_EQ(messenger.mGuildNoticeMy().size(), 1u);
  EXPECT_EQ(messenger.mCurrentGuildCupScheduleId(), 2);

  // A read of the own union forgets what was cached before it is sent.
  replies.Add(R"({"guild": null, "guild_inviting_count": 0, "current_guild_cup_schedule_id": null,
                  "current_guild_cup_result": null, "guild_notices": [], "total_count": 0})");
  messenger.GetGuild();
  EXPECT_FALSE(messenger.mGuild());
  EXPECT_TRUE(messenger.mGuildNoticeOther().empty());
  Wait();
  EXPECT_EQ(messenger.mStatusCode(), StatusCode::WRONG_JSON);
  EXPECT_FALSE(messenger.IsConnect());
}

// The refusals that the screens answer themselves open no error dialog; GUILD_NOT_BELONG says the club is out.
TEST_F(UnionMessengerTest, HandledRefusalsSetTheNotBelongingMark) {
  UnionMessenger& messenger = *UnionMessenger::Instance();
  // The refusal's user record is the club's as stored: a club expelled while away holds no union any more.
  UserData expelled = *GameStateManager::mUserData.mValue();
  expelled.guild_id = 0;
  platform::Json refusal = platform::Json::Object();
  refusal["common"] = platform::Json::Object({{"user", platform::ToJson(expelled)}});
  replies.Add(refusal, StatusCode::GUILD_NOT_BELONG);
  messenger.GetGuildUsers();
  Wait();
  EXPECT_TRUE(messenger.mNotBelong());
  EXPECT_EQ(messenger.mStatusCode(), StatusCode::GUILD_NOT_BELONG);
  EXPECT_FALSE(DialogManager::GetInstance()->IsExistErrorDialog());
  EXPECT_EQ(GameStateManager::mUserData.mValue()->guild_id, 0);

  replies.AddStatus(StatusCode::GUILD_CUP_NOT_WITHDRAW);
  messenger.ForcedWithdrawGuilds(5);
  Wait();
  EXPECT_FALSE(messenger.mNotBelong());
  EXPECT_FALSE(DialogManager::GetInstance()->IsExistErrorDialog());

  // A leave that the server refuses is no handled refusal: its error dialog opens and the wait ends.
  replies.AddStatus(StatusCode::LEAVE_IMPOSSIBLE);
  messenger.CancelGuildUsers();
  Wait();
  EXPECT_EQ(messenger.mStatusCode(), StatusCode::LEAVE_IMPOSSIBLE);
  EXPECT_TRUE(DialogManager::GetInstance()->IsExistErrorDialog());
  EXPECT_FALSE(messenger.IsConnect());
}

// A save sends only what it is given, and the cached union takes the roles as the server moves them.
TEST_F(UnionMessengerTest, ASaveMirrorsTheServersRoleSwaps) {
  UnionMessenger& messenger = ReadOwnGuild();
  replies.Add("{}");
  messenger.SaveGuild(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, 1);
  Wait();
  const auto& body = replies.sent.back().body;
  EXPECT_EQ(body["sub_master1_user_id"].AsInt(), 1);
  for (const char* key : {"master_user_id", "sub_master2_user_id", "guild_comment", "field_guild_uniform_items"})
    EXPECT_FALSE(body.Has(key)) << key;
  // The leader who took sub-leader 1's slot swapped with its holder.
  EXPECT_EQ(messenger.mGuild()->master_user_id, 2);
  EXPECT_EQ(messenger.mGuild()->sub_master1_user_id, 1);
  EXPECT_EQ(messenger.mGuild()->guild_comment, "hi");

  // A new leader who held a slot leaves it empty.
  replies.Add("{}");
  messenger.SaveGuild(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "new", 3);
  Wait();
  EXPECT_EQ(messenger.mGuild()->master_user_id, 3);
  EXPECT_EQ(messenger.mGuild()->sub_master2_user_id, 0);
  EXPECT_EQ(messenger.mGuild()->sub_master1_user_id, 1);
  EXPECT_EQ(messenger.mGuild()->guild_comment, "new");

  // A refused save changes nothing.
  replies.AddStatus(StatusCode::REQUIREMENTS);
  messenger.SaveGuild(nullptr, nullptr, 9, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
  Wait();
  EXPECT_EQ(messenger.mGuild()->master_user_id, 3);
  EXPECT_EQ(messenger.mGuild()->nationality_id, 1);
}

// The member lists follow each answer, and the counts follow the lists.
TEST_F(UnionMessengerTest, MemberListsAndCountsFollowTheReplies) {
  UnionMessenger& messenger = ReadOwnGuild();
  replies.Add(R"({"guild_members": [)" + MemberJson(1) + "," + MemberJson(5) + "," + MemberJson(6) +
              R"(], "guild_inviting": null, "guild_invited": []})");
  messenger.GetGuildUsers();
  Wait();
  EXPECT_EQ(messenger.mGuildMembers().size(), 3u);
  EXPECT_EQ(messenger.mGuild()->guild_member_count, 3);
  // A null list keeps the cache: the count of the union read stands.
  EXPECT_EQ(messenger.mGuildInvitingCount(), 2);

  // Another union's members come without its applications and invitations, which leaves the own ones as they were.
  replies.Add(R"({"guild_members": [], "guild_inviting": [)" + MemberJson(8) + "," + MemberJson(9) +
              R"(], "guild_invited": [)" + MemberJson(10) + "]}");
  messenger.GetGuildUsers();
  Wait();
  replies.Add(R"({"guild_members": [)" + MemberJson(20) + R"(], "guild_inviting": null, "guild_invited": null})");
  messenger.GetGuildUsers(9);
  Wait();
  EXPECT_EQ(messenger.mGuildMembers().size(), 1u);
  EXPECT_EQ(messenger.mGuildInviting().size(), 2u);
  EXPECT_EQ(messenger.mGuildInvitingCount(), 2);
  EXPECT_EQ(messenger.mGuildInvited().size(), 1u);
  // The reply itself reads a null list as an empty one, and tells that it was null.
  replies.Add(R"({"guild_members": [], "guild_inviting": null, "guild_invited": []})");
  bool read = false;
  Network::Send<Network::MessageGetGuildUsers>(
      [&read](Network::Message& message) {
        const auto reply = message.As<Network::MessageGetGuildUsers>();
        read = reply && reply->mGuildInviting.empty() && !reply->mHasGuildInviting && reply->mHasGuildInvited;
        return true;
      },
      9);
  Wait();
  EXPECT_TRUE(read);
  replies.Add(R"({"guild_members": [)" + MemberJson(1) + "," + MemberJson(5) + "," + MemberJson(6) +
              R"(], "guild_inviting": null, "guild_invited": null})");
  messenger.GetGuildUsers();
  Wait();

  replies.Add(R"({"guild_inviting": [)" + MemberJson(8) + "]}");
  messenger.AcceptGuildJoinProposals(9);
  Wait();
  EXPECT_EQ(messenger.mGuildInvitingCount(), 1);
  EXPECT_EQ(messenger.mGuild()->guild_member_count, 4);

  // Expelling one who is not listed removes nothing, but the count follows the list.
  replies.Add("{}");
  messenger.ForcedWithdrawGuilds(42);
  Wait();
  EXPECT_EQ(messenger.mGuildMembers().size(), 3u);
  EXPECT_EQ(messenger.mGuild()->guild_member_count, 3);
  replies.Add("{}");
  messenger.ForcedWithdrawGuilds(5);
  Wait();
  EXPECT_EQ(messenger.mGuildMembers().size(), 2u);
  EXPECT_EQ(messenger.mGuild()->guild_member_count, 2);

  // A reply without one of its three lists fails whole, and keeps what was cached.
  replies.Add(R"({"guild_members": [], "guild_inviting": []})");
  messenger.GetGuildUsers();
  Wait();
  EXPECT_EQ(messenger.mStatusCode(), StatusCode::WRONG_JSON);
  EXPECT_EQ(messenger.mGuildMembers().size(), 2u);
}

// The published wish is whatever the reply carries, null included; a reply without the key fails.
TEST_F(UnionMessengerTest, TheWishIsReplacedByTheReplyNullIncluded) {
  UnionMessenger& messenger = *UnionMessenger::Instance();
  replies.Add(R"({"guild_scout_user": {"other_user": null, "hope_stance": 1, "hope_nationality_id": 1,
                  "hope_language_id": 0, "message": "me", "set_time": ""}})");
  messenger.GuildScoutConditionSetting(1, 1, 0, "me");
  Wait();
  ASSERT_TRUE(messenger.mGuildScoutUser());
  EXPECT_EQ(replies.sent.back().body["guild_stance_id"].AsInt(), 1);

  replies.Add(R"({"guild_statuses": [{"guild": null, "comment": "", "propose_time": ""}], "guild_scout_user": null})");
  messenger.GetGuildUserProposals(2);
  Wait();
  EXPECT_FALSE(messenger.mGuildScoutUser());
  ASSERT_EQ(messenger.mGuildStatuses().size(), 1u);
  EXPECT_FALSE(messenger.mGuildStatuses()[0]->guild);

  replies.Add(R"({"guild_statuses": []})");
  messenger.GetGuildUserProposals(2);
  Wait();
  EXPECT_EQ(messenger.mStatusCode(), StatusCode::WRONG_JSON);
  EXPECT_EQ(messenger.mGuildStatuses().size(), 1u);
}

// The searches send what the server reads: the union search its value even when null and the mode as its flag, the
// club search no nationality of its own.
TEST_F(UnionMessengerTest, SearchesSendTheirKeys) {
  UnionMessenger& messenger = *UnionMessenger::Instance();
  replies.Add(R"({"guild_join_candidates": null})");
  messenger.GetGuildCandidates(20, 5, std::nullopt, UnionMessenger::UnionSearchMode::SCOUT, 0);
  Wait();
  const auto& unions = replies.sent.back().body;
  EXPECT_TRUE(unions.Has("value") && unions["value"].IsNull());
  EXPECT_EQ(unions["search_flg"].AsInt(), 1);
  EXPECT_EQ(unions["own_nationality"].AsInt(), 0);
  EXPECT_TRUE(messenger.mGuildJoinCandidates().empty());

  replies.Add(R"({"guild_scout_candidates": []})");
  messenger.GetGuildScoutCandidates(std::nullopt, 3, std::nullopt);
  Wait();
  const auto& clubs = replies.sent.back().body;
  EXPECT_FALSE(clubs.Has("value"));
  EXPECT_FALSE(clubs.Has("own_nationality"));
  EXPECT_FALSE(clubs.Has("cnt"));
}

// The union's items come ordered by their rows' `seq`; the log and trophy requests tell whose they were.
TEST_F(UnionMessengerTest, ItemsAreOrderedAndTheLastAskedUnionIsKnown) {
  SetTable<GuildItemsDataManager>("id,seq\n1,3\n2,1\n3,2");
  UnionMessenger& messenger = *UnionMessenger::Instance();
  replies.Add(R"({"items": [{"guild_item_id": 1, "category": 2, "cnt": 1}, {"guild_item_id": 2, "category": 1,
                  "cnt": 1}, {"guild_item_id": 3, "category": 1, "cnt": 1}]})");
  messenger.GetGuildItemStacks();
  Wait();
  ASSERT_EQ(messenger.mGuildItemStacks().size(), 3u);
  EXPECT_EQ(messenger.mGuildItemStacks()[0]->guild_item_id, 2);
  EXPECT_EQ(messenger.mGuildItemStacks()[2]->guild_item_id, 1);

  EXPECT_TRUE(messenger.IsMyGuildData());
  replies.Add(R"({"guild_get_achievements": [], "guild_achievement_statuses": []})");
  messenger.GetGuildAchievements(9);
  Wait();
  EXPECT_FALSE(messenger.IsMyGuildData());
  replies.Add(R"({"guild_notice": [)" + NoticeJson(4) + R"(], "total_count": 1})");
  messenger.GetGuildNotices(7, 20, 0);
  Wait();
  EXPECT_TRUE(messenger.IsMyGuildData());
  EXPECT_EQ(messenger.mGuildNoticeMy().size(), 1u);
  // The plural key of the guild read is no page here.
  replies.Add(R"({"guild_notices": [], "total_count": 0})");
  messenger.GetGuildNotices();
  Wait();
  EXPECT_EQ(messenger.mStatusCode(), StatusCode::WRONG_JSON);
}

class UnionCupTimersTest : public GameTest {
 protected:
  UnionCupTimersTest() {
    // Day N runs from 10:00 to 20:00 on the Nth of June.
    std::string header = "id";
    std::string row = "1";
    for (int day = 1; day <= 7; ++day) {
      header += ",day_" + std::to_string(day) + "_start_at,day_" + std::to_string(day) + "_end_at";
      row += ",2031-06-0" + std::to_string(day) + " 10:00:00,2031-06-0" + std::to_string(day) + " 20:00:00";
    }
    SetTable<GuildCupSchedulesDataManager>(header + "\n" + row);
  }
  ~UnionCupTimersTest() override { GameStateManager::mIsServerBasedTime = false; }

  static void At(const std::string& time) {
    NetworkManager::mIsServerTimeCheck = GameStateManager::mIsServerBasedTime = true;
    GameStateManager::UpdateServerTime(time);
  }
};

TEST_F(UnionCupTimersTest, TheCountdownsRunToTheNextDayAndToTheDaysEnd) {
  At("2031-06-02 22:00:00");  // In the pause after day 2.
  EXPECT_EQ(UnionMessenger::GetGuildCupDay(1), 2);
  EXPECT_DOUBLE_EQ(UnionMessenger::GetNextPhaseBeginTimer(1).TotalHours(), 12);
  EXPECT_DOUBLE_EQ(UnionMessenger::GetLimitTime(1, false).TotalHours(), 0);
  At("2031-06-07 12:00:00");  // On the last day.
  EXPECT_DOUBLE_EQ(UnionMessenger::GetNextPhaseBeginTimer(1).TotalHours(), 0);
  EXPECT_DOUBLE_EQ(UnionMessenger::GetLimitTime(1, false).TotalHours(), 8);
  EXPECT_DOUBLE_EQ(UnionMessenger::GetLimitTime(1, true).TotalHours(), 8);
  At("2031-06-08 12:00:00");  // After the cup.
  EXPECT_EQ(UnionMessenger::GetGuildCupDay(1), 0);
  EXPECT_DOUBLE_EQ(UnionMessenger::GetLimitTime(1, true).TotalHours(), 0);
  // Schedule 0 is the first day, but has no row to count down to.
  EXPECT_EQ(UnionMessenger::GetGuildCupDay(0), 1);
  EXPECT_DOUBLE_EQ(UnionMessenger::GetLimitTime(0, false).TotalHours(), 0);
}

// A pause counts as the day before it; where a day ends as the next begins there is no pause, and the instant that
// ends one window and starts the next belongs to the earlier.
TEST_F(UnionCupTimersTest, APauseBelongsToTheDayBeforeIt) {
  std::string header = "id";
  std::string row = "2";
  for (int day = 1; day <= 7; ++day) {
    header += ",day_" + std::to_string(day) + "_start_at,day_" + std::to_string(day) + "_end_at";
    const std::string start = day == 2 ? "2031-06-01 20:00:00" : "2031-06-0" + std::to_string(day) + " 10:00:00";
    row += "," + start + ",2031-06-0" + std::to_string(day) + " 20:00:00";
  }
  SetTable<GuildCupSchedulesDataManager>(header + "\n" + row);
  const struct {
    const char* at;
    int day;
    bool pause;
    double next_hours;
  } cases[] = {
      {"2031-06-01 09:00:00", 0, false, 0}, {"2031-06-01 15:00:00", 1, false, 5}, {"2031-06-01 20:00:00", 1, false, 0},
      {"2031-06-02 21:00:00", 2, true, 13}, {"2031-06-03 10:00:00", 2, true, 0},  {"2031-06-06 22:00:00", 6, true, 12},
      {"2031-06-07 20:00:00", 7, false, 0}, {"2031-06-07 20:00:01", 0, false, 0},
  };
  for (const auto& c : cases) {
    At(c.at);
    EXPECT_EQ(UnionMessenger::GetGuildCupDay(2), c.day) << c.at;
    EXPECT_EQ(UnionMessenger::GetGuildCupInterval(2), c.pause) << c.at;
    EXPECT_DOUBLE_EQ(UnionMessenger::GetNextPhaseBeginTimer(2).TotalHours(), c.next_hours) << c.at;
  }
  EXPECT_FALSE(UnionMessenger::GetGuildCupInterval(99));
}

}  // namespace

namespace {

// The union box's requests send what they are given and read their footballers and decks as the box gives them.
TEST_F(UnionMessengerTest, TheBoxRequestsSendAndReadTheirKeys) {
  UnionMessenger& messenger = *UnionMessenger::Instance();
  replies.Add(R"({"user_footballers": null, "user_teams": null})");
  messenger.SendGuildBoxes(1, 71, std::nullopt);
  Wait();
  EXPECT_EQ(messenger.mStatusCode(), StatusCode::SUCCESS);
  EXPECT_FALSE(replies.sent.back().body.Has("cnt"));
  EXPECT_EQ(replies.sent.back().body["send_id"].AsInt(), 71);

  replies.Add(R"({"user_footballers": [], "user_teams": null})");
  messenger.ReceiveGuildBoxItem(5);
  Wait();
  EXPECT_EQ(messenger.mStatusCode(), StatusCode::SUCCESS);
  EXPECT_TRUE(messenger.mUserTeams().empty());
  replies.Add(R"({"user_footballers": []})");
  messenger.ReceiveGuildBoxItem(5);
  Wait();
  EXPECT_EQ(messenger.mStatusCode(), StatusCode::WRONG_JSON);

  replies.Add(R"({"items": null, "total_count": 4, "processing_guild_box_count": 0})");
  messenger.GetGuildBoxItems(10, UnionMessenger::GUILD_BOX_FILTER_TYPE::ALL, 0);
  Wait();
  EXPECT_EQ(replies.sent.back().body["filter_type"].AsInt(), 1);
  EXPECT_EQ(messenger.mBoxItemTotalCount(), 4);
}

}  // namespace

namespace {

// A club let into a union while away: the session still says it has none, but the reply's user record names the
// union, and the log is filed as the club's own.
TEST_F(UnionMessengerTest, TheLogFollowsTheUnionThatTheReplysUserRecordNames) {
  GameStateManager::mUserData.mValue()->guild_id = 0;
  UserData user = *GameStateManager::mUserData.mValue();
  user.guild_id = 7;
  Json reply = *Json::Parse(R"({"guild": )" + GuildJson(7, 1, 0, 0) +
                            R"(, "guild_inviting_count": 0, "current_guild_cup_schedule_id": null,
                                "current_guild_cup_result": null, "guild_notices": [)" +
                            NoticeJson(1) + R"(], "total_count": 1})");
  reply["common"] = Json::Object({{"user", platform::ToJson(user)}});
  replies.Add(reply);
  UnionMessenger::Instance()->GetGuild();
  UnionMessenger& messenger = Wait();
  EXPECT_EQ(messenger.mStatusCode(), StatusCode::SUCCESS);
  EXPECT_EQ(messenger.mGuildNoticeMy().size(), 1u);
  EXPECT_TRUE(messenger.mGuildNoticeOther().empty());
  EXPECT_EQ(GameStateManager::mUserData.mValue()->guild_id, 7);
}

}  // namespace

namespace {

// A new union is founded with the game's starting emblem and kits, and the founder's comment only when there is one.
TEST_F(UnionMessengerTest, FoundingSendsTheStartingKitsAndEmblem) {
  std::string constants = "name,value\nINIT_GUILD_EMBLEM_ITEM_ID,1\n";
  int item = 2;
  for (const char* player : {"FIELD", "KEEPER"})
    for (const char* part : {"SHIRT", "PANTS", "SOCKS", "SHOES", "GLOVES"})
      constants += std::string("INIT_GUILD_") + player + "_" + part + "_ITEM_ID," + std::to_string(item++) + "\n";
  SetTable<GameConstantDataManager>(constants);
  replies.Add("{}");
  UnionMessenger::Instance()->GuildSignUp("Kelo Union", 1, 0, 2, std::nullopt,
                                          "dummy_union_room_id_2030/05/15_12:00:00");
  Wait();
  const Json& body = replies.sent.back().body;
  EXPECT_EQ(replies.sent.back().path, "guild_sign_up");
  EXPECT_EQ(body["field_guild_uniform_items"]["shirt_guild_item_id"].AsInt(), 2);
  EXPECT_EQ(body["keeper_guild_uniform_items"]["gloves_guild_item_id"].AsInt(), 11);
  EXPECT_EQ(body["guild_emblem_guild_item_id"].AsInt(), 1);
  EXPECT_EQ(body["guild_stance_id"].AsInt(), 2);
  EXPECT_FALSE(body.Has("guild_comment"));
  EXPECT_EQ(body["guild_chat_room_no"].AsString(), "dummy_union_room_id_2030/05/15_12:00:00");
}

// A dialog that offers to send a request again keeps the screen waiting until the resend is answered, so that the
// screen shows what was saved; an error that leads back to the title ends the wait, as no reply comes.
TEST_F(UnionMessengerTest, ARetryDialogKeepsTheWaitUntilTheResendIsAnswered) {
  UnionMessenger& messenger = ReadOwnGuild();
  SaveDataManager::Data()->region_id = 1;
  SetTable<RegionDataManager>("id,retry_count,timeout_open_stream\n1,0,500");
  SetTable<GameConstantDataManager>("name,value\nAPI_MANUAL_RETRY_MAX,3");
  replies.AddFailure(StatusCode::CLIENT_NETWORK_ERROR_SEND_END_IE);
  messenger.SaveGuild(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, 2, std::nullopt);
  Wait();
  ASSERT_TRUE(DialogManager::GetInstance()->IsExistErrorDialog());
  EXPECT_TRUE(messenger.IsConnect());
  replies.Add("{}");
  AnswerDialog();
  Wait();
  EXPECT_FALSE(messenger.IsConnect());
  EXPECT_EQ(messenger.mStatusCode(), StatusCode::SUCCESS);
  EXPECT_EQ(messenger.mGuild()->guild_stance_id, 2);

  replies.AddStatus(StatusCode::MAINTENANCE);
  messenger.GetGuildUsers();
  Wait();
  ASSERT_TRUE(DialogManager::GetInstance()->IsExistErrorDialog());
  EXPECT_TRUE(messenger.IsConnect());
  AnswerDialog();
  Step(2);
  EXPECT_FALSE(messenger.IsConnect());
  EXPECT_NE(messenger.mStatusCode(), StatusCode::SUCCESS);
}

}  // namespace
