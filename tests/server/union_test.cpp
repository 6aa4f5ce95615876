#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "api/command.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "platform/base/text.h"
#include "tests/support/server_test.h"
#include "ui/dialog_manager.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

int Code(StatusCode status) { return static_cast<int>(status); }

class UnionServerTest : public RivalsServerTest {
 protected:
  StatusCode Found(const std::string& name) { return StatusOf(Command::GuildSignUp, Founding(name)); }
  int OwnGuildId() { return platform::ParseInt(server.Control("club newest guild_id")); }
  // The player founds "Kelo Union", which ashby joins as sub-leader and harwick as a member.
  void FoundWithMembers() {
    ASSERT_EQ(Found("Kelo Union"), StatusCode::SUCCESS);
    for (const char* rival : {"ashby", "harwick"}) {
      ASSERT_EQ(server.Control(std::string("union-apply ") + rival), "0");
      ASSERT_EQ(StatusOf(Command::AcceptGuildJoinProposals, With(rival)), StatusCode::SUCCESS);
    }
    ASSERT_EQ(StatusOf(Command::SaveGuild, R"({"sub_master1_user_id": )" + std::to_string(Rival("ashby")) + "}"),
              StatusCode::SUCCESS);
  }
  std::vector<std::string> Names(const Json& list, const char* record = "other_user", const char* key = "club_name") {
    std::vector<std::string> names;
    for (const Json& entry : list.items()) names.push_back(entry[record][key].AsString());
    return names;
  }
};

// Founding makes the player the leader of a union with its own number, chat room and starting items, and the user
// record of the reply says so.
TEST_F(UnionServerTest, FoundingMakesTheLeaderAndItsUnion) {
  EXPECT_EQ(StatusOf(Command::GetGuild), StatusCode::GUILD_NOT_BELONG);
  EXPECT_EQ(Found("  "), StatusCode::INVALID_REQUEST_PARAMETER);
  // Nor a name that no field of the game gives.
  for (const char* name : {"Kelo \U0001F600 Union", "Kelo\\nUnion"}) {
    DialogManager::GetInstance()->AllClose();  // The standard dialog of a malformed request.
    EXPECT_EQ(Found(name), StatusCode::INVALID_REQUEST_PARAMETER) << name;
  }
  DialogManager::GetInstance()->AllClose();
  EXPECT_EQ(Found("northern lights"), StatusCode::GUILD_NAME_OVERLAP);
  const Json founded = Post(Command::GuildSignUp, Founding("Kelo Union"));
  ASSERT_EQ(founded["result_code"].AsInt(), 0);
  const Json& user = founded["common"]["user"];
  EXPECT_EQ(user["guild_name"].AsString(), "Kelo Union");
  EXPECT_GT(user["guild_id"].AsInt(), 3);
  // The game's room name is no key: the union has a room of its own.
  EXPECT_EQ(user["guild_chat_room_no"].AsString(), "union_room_" + std::to_string(user["guild_id"].AsInt()));
  EXPECT_EQ(Found("Another Union"), StatusCode::GUILD_ALREADY_BELONGS);
  // The log of a union founded a moment ago holds its founder's lead alone: the trophies that any union holds from
  // its founding (one member, a first emblem and kit) are in its trophy room, but no win to announce.
  const std::vector<Json> first = Post(Command::GetGuild)["guild_notices"].items();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first.front()["guild_notice_type"].AsInt(), 5);
  EXPECT_FALSE(Post(Command::GetGuildAchievements)["guild_get_achievements"].items().empty());

  // The sample's current cup runs from 06:00 to 23:00 on each of the seven days after the first start.
  server.Control("clock +1d");
  const Json guild = Post(Command::GetGuild);
  EXPECT_EQ(guild["guild"]["master_user_id"].AsInt(), user["user_id"].AsInt());
  EXPECT_EQ(guild["guild"]["guild_member_count"].AsInt(), 1);
  EXPECT_GE(guild["guild"]["guild_search_no"].AsInt64(), 1'000'000'000);
  // A day later the log tells of the first trophy that the union won since: its first day together.
  const std::vector<Json> notices = guild["guild_notices"].items();
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back()["guild_notice_type"].AsInt(), 5);
  EXPECT_EQ(notices.front()["guild_notice_type"].AsInt(), 8);
  for (const char* key : {"guild_inviting_count", "current_guild_cup_schedule_id", "current_guild_cup_result"})
    EXPECT_TRUE(guild.Has(key)) << key;
  EXPECT_EQ(guild["current_guild_cup_schedule_id"].AsInt(), 2);
  EXPECT_EQ(guild["current_guild_cup_result"]["guild_cup_members"].items().size(), 1u);
  EXPECT_EQ(Post(Command::GetGuildItemStacks)["items"].items().size(), 22u);
  EXPECT_EQ(Post(Command::GetGuildItemStacks, R"({"category": 2})")["items"].items().size(), 4u);

  // An emblem that the union does not hold, or a kit part in another part's place, is refused.
  EXPECT_EQ(StatusOf(Command::SaveGuild, R"({"guild_emblem_guild_item_id": 99})"), StatusCode::GUILD_ITEM_NOT_FOUND);
  EXPECT_EQ(StatusOf(Command::SaveGuild, R"({"field_guild_uniform_items": {"shirt_guild_item_id": 3,
             "pants_guild_item_id": 3, "socks_guild_item_id": 4, "shoes_guild_item_id": 5, "gloves_guild_item_id": 6}})"),
            StatusCode::GUILD_ITEM_NOT_FOUND);
  EXPECT_EQ(StatusOf(Command::SaveGuild, R"({"guild_emblem_guild_item_id": 15})"), StatusCode::SUCCESS);
  // A comment may run over lines, but holds no emoji of two UTF-16 units either.
  EXPECT_EQ(StatusOf(Command::SaveGuild, R"({"guild_comment": "Hello\nall"})"), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::SaveGuild, R"({"guild_comment": "Hello \ud83d\ude00"})"),
            StatusCode::INVALID_REQUEST_PARAMETER);
  DialogManager::GetInstance()->AllClose();
}

// Each command checks the caller's place in the stored union. The refused cases, by role.
TEST_F(UnionServerTest, EveryCommandChecksTheCallersRoleInTheStoredUnion) {
  FoundWithMembers();
  EXPECT_EQ(StatusOf(Command::CancelGuildUsers), StatusCode::LEAVE_IMPOSSIBLE);
  ASSERT_EQ(server.Control("union-apply rosenfeld"), "0");
  const std::string elm = "user_id=@rosenfeld";
  struct Case {
    const char* who;
    std::string command;
    StatusCode expected;
  };
  const std::vector<Case> cases = {
      // A member without a role: no member business, no settings, no lead while the leader plays.
      {"harwick", "AcceptGuildJoinProposals " + elm, StatusCode::REQUIREMENTS},
      {"harwick", "DeclineGuildJoinProposals " + elm, StatusCode::REQUIREMENTS},
      {"harwick", "ForcedWithdrawGuilds user_id=@ashby", StatusCode::REQUIREMENTS},
      {"harwick", "SaveGuild guild_comment=mine", StatusCode::REQUIREMENTS},
      {"harwick", "SaveGuild master_user_id=@harwick", StatusCode::REQUIREMENTS},
      {"harwick", "SaveGuild sub_master2_user_id=@harwick", StatusCode::REQUIREMENTS},
      {"harwick", "ProposeGuildScouts user_id=@lysborg", StatusCode::REQUIREMENTS},
      {"harwick", "GetGuildScoutCandidates type=1 value=7", StatusCode::REQUIREMENTS},
      {"harwick", "CancelGuildUsers", StatusCode::SUCCESS},
      // Now an outsider: nothing of the union's is its own.
      {"harwick", "GetGuildUsers", StatusCode::GUILD_NOT_BELONG},
      {"harwick", "SaveGuild guild_comment=mine", StatusCode::GUILD_NOT_BELONG},
      {"harwick", "AcceptGuildJoinProposals " + elm, StatusCode::GUILD_NOT_BELONG},
      {"harwick", "ForcedWithdrawGuilds user_id=@ashby", StatusCode::GUILD_NOT_BELONG},
      {"harwick", "GetGuildNotices", StatusCode::GUILD_NOT_BELONG},
      // A sub-leader: member business, but never the lead nor the leader's place.
      {"ashby", "ForcedWithdrawGuilds user_id=@newest", StatusCode::REQUIREMENTS},
      {"ashby", "ForcedWithdrawGuilds user_id=@ashby", StatusCode::REQUIREMENTS},
      {"ashby", "SaveGuild master_user_id=@elm", StatusCode::REQUIREMENTS},
      {"ashby", "SaveGuild sub_master2_user_id=@newest", StatusCode::REQUIREMENTS},
      {"ashby", "SaveGuild master_user_id=@ashby", StatusCode::REQUIREMENTS},
      {"ashby", "CancelGuildUsers guild_id=999", StatusCode::SUCCESS},
      {"ashby", "AcceptGuildJoinProposals " + elm, StatusCode::GUILD_NOT_BELONG},
      // Answering for a club that never asked is inconsistent.
      {"brightcombe", "AcceptGuildJoinProposals user_id=@newest", StatusCode::GUILD_INCONSISTENT},
      {"brightcombe", "ForcedWithdrawGuilds user_id=@newest", StatusCode::GUILD_INCONSISTENT},
      {"ashby", "AcceptGuildScoutProposals guild_id=1", StatusCode::GUILD_INCONSISTENT},
      {"ashby", "AcceptGuildScoutProposals guild_id=999", StatusCode::GUILD_NOT_FOUND},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(As(c.who, c.command), Code(c.expected)) << c.who << " " << c.command;
  }
  // The sub-leader that left took its role along.
  const Json guild = Post(Command::GetGuild)["guild"];
  EXPECT_EQ(guild["sub_master1_user_id"].AsInt(), 0);
  EXPECT_EQ(guild["guild_member_count"].AsInt(), 1);
  EXPECT_EQ(Post(Command::GetGuild)["guild_inviting_count"].AsInt(), 1);
}

// The roles move as the game mirrors them: a leader who takes a sub-leader's slot swaps with its holder, a new leader
// leaves its slot empty, and a named club that has left is refused.
TEST_F(UnionServerTest, RolesSwapAsTheGameMirrorsThem) {
  FoundWithMembers();
  const int me = platform::ParseInt(server.Control("club newest user_id"));
  EXPECT_EQ(StatusOf(Command::SaveGuild, R"({"sub_master1_user_id": )" + std::to_string(me) + "}"),
            StatusCode::SUCCESS);
  Json guild = Post(Command::GetGuild)["guild"];
  EXPECT_EQ(guild["master_user_id"].AsInt(), Rival("ashby"));
  EXPECT_EQ(guild["sub_master1_user_id"].AsInt(), me);
  EXPECT_EQ(guild["master_club_name"].AsString(), "Ashby Wanderers");

  // The leader's place in an empty slot would leave the union without a leader.
  EXPECT_EQ(As("ashby", "SaveGuild sub_master2_user_id=@ashby"), Code(StatusCode::REQUIREMENTS));
  // Taking the lead back needs an idle leader.
  EXPECT_EQ(StatusOf(Command::SaveGuild, R"({"master_user_id": )" + std::to_string(me) + "}"),
            StatusCode::REQUIREMENTS);
  server.Control("union-leader-idle 15");
  EXPECT_EQ(StatusOf(Command::SaveGuild, R"({"master_user_id": )" + std::to_string(me) + "}"), StatusCode::SUCCESS);
  guild = Post(Command::GetGuild)["guild"];
  EXPECT_EQ(guild["master_user_id"].AsInt(), me);
  EXPECT_EQ(guild["sub_master1_user_id"].AsInt(), 0);

  EXPECT_EQ(server.Control("union-leave harwick"), "0");
  EXPECT_EQ(StatusOf(Command::SaveGuild, With("harwick").replace(2, 7, "sub_master2_user_id")),
            StatusCode::GUILD_ALREADY_WITHDRAW);
  EXPECT_EQ(StatusOf(Command::SaveGuild, R"({"sub_master1_user_id": )" + std::to_string(Rival("ashby")) +
                                             R"(, "sub_master2_user_id": )" + std::to_string(Rival("ashby")) + "}"),
            StatusCode::GUILD_INCONSISTENT);

  // The log tells each change, newest first.
  const Json notices = Post(Command::GetGuildNotices, R"({"limit": 3, "offset": 0})");
  ASSERT_EQ(notices["guild_notice"].items().size(), 3u);
  EXPECT_EQ(notices["guild_notice"].At(size_t{0})["guild_notice_type"].AsInt(), 2);  // harwick left
  EXPECT_EQ(notices["guild_notice"].At(size_t{0})["target_club_name"].AsString(), "Harwick Athletic");
  EXPECT_GT(notices["total_count"].AsInt(), 3);
}

// Applications and invitations both ways, with their limits; joining drops the rest.
TEST_F(UnionServerTest, ApplicationsAndInvitationsGoBothWays) {
  const std::string join = R"({"type": 1})";
  const std::string scout = R"({"type": 2})";
  // Keys are sent even when they hold nothing.
  Json proposals = Post(Command::GetGuildUserProposals, join);
  EXPECT_TRUE(proposals.Has("guild_scout_user") && proposals["guild_scout_user"].IsNull());
  EXPECT_TRUE(proposals["guild_statuses"].items().empty());

  // A union is asked from its window, which a search opens: one never shown is answered as none.
  EXPECT_EQ(StatusOf(Command::ProposeGuildJoins, R"({"guild_id": 1})"), StatusCode::GUILD_NOT_FOUND);
  EXPECT_EQ(StatusOf(Command::GetGuildUsers, R"({"guild_id": 1})"), StatusCode::GUILD_NOT_FOUND);
  Post(Command::GetGuildCandidates, R"({"type": 1, "value": "0", "search_flg": 0, "own_nationality": 0})");
  for (int guild_id : {1, 2, 3})
    EXPECT_EQ(StatusOf(Command::ProposeGuildJoins, R"({"guild_id": )" + std::to_string(guild_id) + "}"),
              StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::ProposeGuildJoins, R"({"guild_id": 1})"), StatusCode::GUILD_ALREADY_REQUEST);
  EXPECT_EQ(StatusOf(Command::ProposeGuildJoins, R"({"guild_id": 77})"), StatusCode::GUILD_NOT_FOUND);
  EXPECT_EQ(Post(Command::GetGuildUserProposals, join)["guild_statuses"].items().size(), 3u);
  EXPECT_EQ(StatusOf(Command::WithdrawGuildJoinProposals, R"({"guild_id": 2})"), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::WithdrawGuildJoinProposals, R"({"guild_id": 2})"), StatusCode::GUILD_INCONSISTENT);

  // A union invites only a club that seeks one: without its wish the club has nowhere to answer an invitation, and
  // the club that inbox tells of one is never invited (the rivals' control line follows the rule).
  EXPECT_EQ(server.Control("union-invite stanmoor Join us"), std::to_string(Code(StatusCode::GUILD_INCONSISTENT)));
  EXPECT_TRUE(Post(Command::GetGuildUserProposals, scout)["guild_statuses"].items().empty());
  EXPECT_EQ(Post(Command::GetBadge)["user_badges"]["user_notice_cnt"].AsInt(), 0);

  // Publishing the wish lets a leader's search find the club; its union invites it.
  const Json wish = Post(Command::GuildScoutConditionSetting, R"({"guild_stance_id": 1, "message": "hello"})");
  EXPECT_EQ(wish["guild_scout_user"]["message"].AsString(), "hello");
  EXPECT_EQ(As("brightcombe", "GetGuildScoutCandidates type=3 value=" + server.Control("club newest invitation_id")),
            0);
  EXPECT_EQ(server.Control("union-invite stanmoor Join us"), "0");
  EXPECT_EQ(server.Control("union-invite stanmoor"), std::to_string(Code(StatusCode::GUILD_ALREADY_INVITED)));
  EXPECT_EQ(server.Control("union-invite brightcombe"), std::to_string(Code(StatusCode::GUILD_ALREADY_REQUEST)));
  EXPECT_EQ(server.Control("union-invite ashby"), std::to_string(Code(StatusCode::GUILD_NOT_BELONG)));
  proposals = Post(Command::GetGuildUserProposals, scout);
  ASSERT_EQ(proposals["guild_statuses"].items().size(), 1u);
  EXPECT_EQ(proposals["guild_statuses"].At(size_t{0})["comment"].AsString(), "Join us");
  EXPECT_EQ(proposals["guild_statuses"].At(size_t{0})["guild"]["guild_id"].AsInt(), 2);

  // Accepting the invitation joins that union and drops the applications elsewhere.
  const Json joined = Post(Command::AcceptGuildScoutProposals, R"({"guild_id": 2})");
  ASSERT_EQ(joined["result_code"].AsInt(), 0);
  EXPECT_EQ(joined["common"]["user"]["guild_id"].AsInt(), 2);
  EXPECT_EQ(As("brightcombe", "AcceptGuildJoinProposals user_id=@newest"), Code(StatusCode::GUILD_INCONSISTENT));
  EXPECT_EQ(StatusOf(Command::GetGuildUserProposals, join), StatusCode::GUILD_ALREADY_BELONGS);
  const Json users = Post(Command::GetGuildUsers);
  for (const char* key : {"guild_members", "guild_inviting", "guild_invited"}) EXPECT_TRUE(users.Has(key)) << key;
  const std::vector<std::string> members = Names(users["guild_members"]);
  EXPECT_EQ(members.front(), "Stanmoor Swifts");
  EXPECT_EQ(members.back(), joined["common"]["user"]["club_name"].AsString());

  // Another union shows its members only, and its other lists as null.
  const Json other = Post(Command::GetGuildUsers, R"({"guild_id": 1})");
  EXPECT_TRUE(other.Has("guild_inviting") && other["guild_inviting"].IsNull());
  EXPECT_FALSE(other["guild_members"].items().empty());
}

// What a union asks of the club reaches its inbox, and is new there only while it still waits, whoever ended it: an
// invitation that its union takes back, an application that another of the union's leaders answered. What a union did
// with the club is told there too.
TEST_F(UnionServerTest, AUnionsQuestionsAreNewInTheInboxWhileTheyWait) {
  const auto inbox = [this] {
    return Post(Command::GetUserNotices, R"({"limit": 30, "offset": 0})")["user_notices"].items();
  };
  const auto newest = [&](const char* type) {
    for (const Json& notice : inbox())
      if (notice["notice_type"].AsInt() == GameConstantDataManager::Get(type)->intValue) return notice;
    return Json();
  };
  const auto unread = [this] { return Post(Command::GetBadge)["user_badges"]["user_notice_cnt"].AsInt(); };

  Post(Command::GuildScoutConditionSetting, R"({"guild_stance_id": 1, "message": "hello"})");
  ASSERT_EQ(server.Control("union-invite stanmoor Join us"), "0");
  Json invitation = newest("NOTICE_TYPE_RECEIVE_SCOUT");
  ASSERT_FALSE(invitation.IsNull());
  EXPECT_EQ(invitation["read_flag"].AsInt(), 0);
  EXPECT_EQ(invitation["target_guild_id"].AsInt(), 2);
  EXPECT_FALSE(invitation["target_guild_name"].AsString().empty());
  EXPECT_EQ(unread(), 1);
  EXPECT_EQ(As("stanmoor", "WithdrawGuildScoutProposals user_id=@newest"), 0);
  EXPECT_EQ(newest("NOTICE_TYPE_RECEIVE_SCOUT")["read_flag"].AsInt(), 1);
  EXPECT_EQ(unread(), 0);

  // The player's union: ashby, its sub-leader, answers rosenfeld's application before the player does.
  FoundWithMembers();
  EXPECT_EQ(newest("NOTICE_TYPE_GUILD_PROPOSE_JOIN")["read_flag"].AsInt(), 1) << "accepted by the player";
  EXPECT_TRUE(newest("NOTICE_TYPE_GUILD_APP_SUB").IsNull()) << "the player named ashby";
  ASSERT_EQ(server.Control("union-apply rosenfeld"), "0");
  const Json application = newest("NOTICE_TYPE_GUILD_PROPOSE_JOIN");
  ASSERT_FALSE(application.IsNull());
  EXPECT_EQ(application["read_flag"].AsInt(), 0);
  EXPECT_EQ(application["target_club_name"].AsString(), server.Control("club rosenfeld club_name"));
  EXPECT_EQ(As("ashby", "DeclineGuildJoinProposals user_id=@rosenfeld"), 0);
  EXPECT_EQ(newest("NOTICE_TYPE_GUILD_PROPOSE_JOIN")["read_flag"].AsInt(), 1);
  EXPECT_EQ(unread(), 0);

  // Handed the lead, then expelled: each is told once, and asks nothing.
  EXPECT_EQ(StatusOf(Command::SaveGuild, R"({"sub_master1_user_id": )" + server.Control("club newest user_id") + "}"),
            StatusCode::SUCCESS);
  server.Control("clock +8d");
  EXPECT_EQ(server.Control("union-expel"), "0");
  const Json expelled = newest("NOTICE_TYPE_GUILD_FORCED_WITHDRAW");
  ASSERT_FALSE(expelled.IsNull());
  EXPECT_EQ(expelled["read_flag"].AsInt(), 0);
  EXPECT_EQ(expelled["target_guild_name"].AsString(), "Kelo Union");
}

// The typed name is a bound parameter, and its wildcards stand for themselves.
TEST_F(UnionServerTest, TheSearchWordIsTakenAsItIs) {
  ASSERT_EQ(Found("100%_Club"), StatusCode::SUCCESS);
  const auto search = [&](const std::string& type, const std::string& value) {
    const Json reply = Post(Command::GetGuildCandidates, R"({"type": )" + type + R"(, "value": )" + value +
                                                             R"(, "search_flg": 0, "own_nationality": 0})");
    std::vector<std::string> names;
    for (const Json& guild : reply["guild_join_candidates"].items()) names.push_back(guild["guild_name"].AsString());
    return names;
  };

  // The caller's own union is never listed.
  EXPECT_EQ(search("5", R"("union")"), (std::vector<std::string>{"Coastline Union"}));
  EXPECT_EQ(search("5", R"("%")"), std::vector<std::string>{});
  EXPECT_EQ(search("5", R"("' OR 1=1 --")"), std::vector<std::string>{});
  EXPECT_EQ(search("5", "null"), std::vector<std::string>{});
  EXPECT_EQ(search("4", R"("1")"), (std::vector<std::string>{"Coastline Union"}));
  // Any language finds every union, and a union of any language fits every language.
  EXPECT_EQ(search("1", R"("0")").size(), 3u);
  EXPECT_EQ(search("1", R"("8")"), (std::vector<std::string>{"Northern Lights", "Red Quarter"}));
  EXPECT_EQ(StatusOf(Command::GetGuildCandidates, R"({"type": 9, "value": null})"),
            StatusCode::INVALID_REQUEST_PARAMETER);
  const std::string number =
      std::to_string(Post(Command::GetGuild, R"({"guild_id": 2})")["guild"]["guild_search_no"].AsInt64());
  EXPECT_EQ(search("3", "\"" + number + "\""), (std::vector<std::string>{"Coastline Union"}));
  // Another club finds the union by its wildcards as they are.
  EXPECT_EQ(As("ashby", "GetGuildCandidates type=5 value=%_"), 0);
}

// The sample unions wear emblems of their own: none wears the one that a new union starts with, and no two the same.
TEST_F(UnionServerTest, EverySampleUnionWearsAnEmblemOfItsOwn) {
  ASSERT_EQ(Found("Kelo Union"), StatusCode::SUCCESS);
  const auto emblem = [&](const std::string& request) {
    return Post(Command::GetGuild, request)["guild"]["guild_emblem_guild_item_id"].AsInt();
  };
  std::vector<int> emblems{emblem("{}")};
  // A past cup's ranking shows the sample unions.
  Post(Command::GetGuildCupRanks, R"({"guild_cup_schedule_id": 3})");
  for (int id = 1; id <= 3; ++id) emblems.push_back(emblem(R"({"guild_id": )" + std::to_string(id) + "}"));
  std::sort(emblems.begin(), emblems.end());
  EXPECT_EQ(std::adjacent_find(emblems.begin(), emblems.end()), emblems.end()) << platform::Join(emblems, ", ");
}

// Expelling waits for the end of the union cup; a club expelled while away learns it from its next reply.
TEST_F(UnionServerTest, ExpellingWaitsForTheCupAndReachesTheClubAway) {
  FoundWithMembers();
  server.Control("clock +1d");
  Json guild = Post(Command::GetGuild);
  EXPECT_EQ(guild["current_guild_cup_result"]["guild_cup_members"].items().size(), 3u);
  EXPECT_EQ(StatusOf(Command::ForcedWithdrawGuilds, With("harwick")), StatusCode::GUILD_CUP_NOT_WITHDRAW);
  // A week later the cup is over and the next has not begun: no cup week, no cup keys.
  server.Control("clock +7d");
  guild = Post(Command::GetGuild);
  EXPECT_TRUE(guild.Has("current_guild_cup_schedule_id") && guild["current_guild_cup_schedule_id"].IsNull());
  EXPECT_TRUE(guild.Has("current_guild_cup_result") && guild["current_guild_cup_result"].IsNull());
  EXPECT_EQ(StatusOf(Command::ForcedWithdrawGuilds, With("harwick")), StatusCode::SUCCESS);
  EXPECT_EQ(server.Control("club harwick guild_id"), "0");

  // The leader hands the lead to ashby, who expels the player.
  EXPECT_EQ(StatusOf(Command::SaveGuild, R"({"sub_master1_user_id": )" + server.Control("club newest user_id") + "}"),
            StatusCode::SUCCESS);
  EXPECT_EQ(server.Control("union-expel"), "0");
  // The refusal itself tells the player's game that its union is gone.
  const Json refused = Post(Command::GetGuild);
  EXPECT_EQ(refused["result_code"].AsInt(), Code(StatusCode::GUILD_NOT_BELONG));
  EXPECT_EQ(refused["common"]["user"]["guild_id"].AsInt(), 0);
  EXPECT_EQ(refused["common"]["user"]["guild_name"].AsString(), "");
  EXPECT_EQ(Post(Command::GetGuildUserProposals, R"({"type": 2})")["common"]["user"]["guild_id"].AsInt(), 0);
}

// A lone leader disbands, and what the union box still holds goes back; trophies follow the union's values.
TEST_F(UnionServerTest, ALoneLeaderDisbandsAndTrophiesFollowTheValues) {
  ASSERT_EQ(Found("Kelo Union"), StatusCode::SUCCESS);
  const Json trophies = Post(Command::GetGuildAchievements);
  ASSERT_EQ(trophies["guild_achievement_statuses"].items().size(), 5u);
  EXPECT_EQ(trophies["guild_achievement_statuses"].At(size_t{0})["value"].AsInt(), 1);
  EXPECT_FALSE(trophies["guild_get_achievements"].items().empty());
  EXPECT_EQ(StatusOf(Command::GetGuildCupResults, R"({"guild_cup_schedule_id": 999})"),
            StatusCode::GUILD_CUP_SCHEDULE_NOT_FOUND);
  EXPECT_EQ(StatusOf(Command::GetGuildCupResults, R"({"guild_cup_schedule_id": 1})"), StatusCode::SUCCESS);
  // The sample unions played the last two cups: their places are kept, and their logs tell them.
  // Another union's past cup, opened from its ranking.
  Post(Command::GetGuildCupRanks, R"({"guild_cup_schedule_id": 3})");
  const Json past = Post(Command::GetGuildCupResults, R"({"guild_id": 1, "guild_cup_schedule_id": 3})");
  EXPECT_EQ(past["guild_cup_result"]["guild_ranking"].AsInt(), 3);
  EXPECT_FALSE(past["guild_cup_result"]["guild_cup_members"].items().empty());
  const Json log = Post(Command::GetGuildNotices, R"({"guild_id": 1, "limit": 20, "offset": 0})");
  EXPECT_TRUE(std::ranges::any_of(log["guild_notice"].items(), [](const Json& notice) {
    return notice["guild_notice_type"].AsInt() == 7 && notice["guild_target_value1"].AsInt() == 3 &&
           notice["guild_target_value2"].AsInt() == 3;
  }));
  // What was left in the box and never taken goes back to the one who left it.
  server.Control("item-count newest 22 3");
  ASSERT_EQ(StatusOf(Command::SendGuildBoxes, R"({"send_type": 2, "send_id": 22, "cnt": 2})"), StatusCode::SUCCESS);
  const int presents = platform::ParseInt(server.Control("presents"));
  const Json left = Post(Command::CancelGuildUsers);
  ASSERT_EQ(left["result_code"].AsInt(), 0);
  EXPECT_EQ(left["common"]["user"]["guild_id"].AsInt(), 0);
  EXPECT_EQ(left["common"]["user"]["guild_name"].AsString(), "");
  EXPECT_EQ(StatusOf(Command::GetGuild), StatusCode::GUILD_NOT_BELONG);
  EXPECT_EQ(platform::ParseInt(server.Control("presents")), presents + 1);
  EXPECT_EQ(Found("Kelo Union"), StatusCode::SUCCESS);
  EXPECT_EQ(Post(Command::GetGuildBoxItems)["total_count"].AsInt(), 0);
}

// The limits hold however often a request comes: twenty members, ten invitations out, and an answered application
// cannot be answered again.
TEST_F(UnionServerTest, TheLimitsHoldUnderRepeatedRequests) {
  ASSERT_EQ(Found("Kelo Union"), StatusCode::SUCCESS);
  const std::vector<std::string> invited = {"ashby", "harwick",  "torrelinda", "rosenfeld", "beaurive", "montsoleil",
                                            "claro", "hautbois", "brzeg",      "fjellstad", "yesiltepe"};
  // An invitation, like a friend request, goes only to a club that the leader's screens showed.
  EXPECT_EQ(StatusOf(Command::ProposeGuildScouts, With(invited[0])), StatusCode::USER_NOT_FOUND);
  for (const std::string& rival : invited) {
    Find(rival);
    server.Control("union-wish " + rival);
  }
  for (size_t i = 0; i < 10; ++i)
    ASSERT_EQ(StatusOf(Command::ProposeGuildScouts, With(invited[i])), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::ProposeGuildScouts, With(invited[10])), StatusCode::GUILD_LIMIT_SCOUT);
  ASSERT_EQ(StatusOf(Command::WithdrawGuildScoutProposals, With(invited[0])), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::WithdrawGuildScoutProposals, With(invited[0])), StatusCode::GUILD_INCONSISTENT);
  EXPECT_EQ(StatusOf(Command::ProposeGuildScouts, With(invited[10])), StatusCode::SUCCESS);
  for (size_t i = 1; i <= 10; ++i)
    ASSERT_EQ(StatusOf(Command::WithdrawGuildScoutProposals, With(invited[i])), StatusCode::SUCCESS);

  // Nineteen clubs join the founder; the twentieth applicant finds the union full.
  const std::vector<std::string> joining = {"ashby",      "harwick", "torrelinda", "rosenfeld", "beaurive",
                                            "montsoleil", "claro",   "hautbois",   "brzeg",     "fjellstad",
                                            "yesiltepe",  "polje",   "manso",      "punta",     "bahia",
                                            "redwood",    "ilesa",   "keur",       "coral"};
  server.Control("club elm level 9");
  for (const std::string& rival : joining) ASSERT_EQ(server.Control("union-apply " + rival), "0") << rival;
  ASSERT_EQ(server.Control("union-apply elm"), "0");
  for (const std::string& rival : joining)
    ASSERT_EQ(StatusOf(Command::AcceptGuildJoinProposals, With(rival)), StatusCode::SUCCESS) << rival;
  EXPECT_EQ(StatusOf(Command::AcceptGuildJoinProposals, With("ashby")), StatusCode::GUILD_INCONSISTENT);
  EXPECT_EQ(StatusOf(Command::AcceptGuildJoinProposals, With("elm")), StatusCode::GUILD_LIMIT_JOIN);
  Find("lysborg");
  server.Control("club lysborg level 9");
  ASSERT_EQ(server.Control("union-wish lysborg"), "0");
  EXPECT_EQ(StatusOf(Command::ProposeGuildScouts, With("lysborg")), StatusCode::GUILD_LIMIT_JOIN);
  EXPECT_EQ(Post(Command::GetGuild)["guild"]["guild_member_count"].AsInt(), 20);
  EXPECT_EQ(server.Control("club elm guild_id"), "0");
  // The leader's session cannot speak for another club of the union.
  const int me = GameStateManager::mUserId;
  GameStateManager::SetUserId(Rival("ashby"));
  EXPECT_EQ(StatusOf(Command::ForcedWithdrawGuilds, With("harwick")), StatusCode::SESSION_ERROR);
  GameStateManager::SetUserId(me);
  // A full union is not offered to searching clubs.
  const int own = OwnGuildId();
  const Json found = Post(Command::GetGuildCandidates, R"({"type": 5, "value": "Kelo", "search_flg": 0})");
  EXPECT_TRUE(std::ranges::none_of(found["guild_join_candidates"].items(),
                                   [own](const Json& guild) { return guild["guild_id"].AsInt() == own; }));

  // An expelled club can no longer act for the union, and its place is free again.
  server.Control("clock +15h");
  ASSERT_EQ(StatusOf(Command::ForcedWithdrawGuilds, With("harwick")), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::ForcedWithdrawGuilds, With("harwick")), StatusCode::GUILD_INCONSISTENT);
  EXPECT_EQ(As("harwick", "GetGuildUsers"), Code(StatusCode::GUILD_NOT_BELONG));
  EXPECT_EQ(As("harwick", "CancelGuildUsers"), Code(StatusCode::GUILD_NOT_BELONG));
  EXPECT_EQ(As("harwick", "GetGuild guild_id=" + std::to_string(own)), 0);
  EXPECT_EQ(StatusOf(Command::AcceptGuildJoinProposals, With("elm")), StatusCode::SUCCESS);
}

// What a member leaves in the union box leaves the club, waits under its filter and goes to the first member who
// takes it, once; the histories name who left and who took it.
TEST_F(UnionServerTest, TheUnionBoxPassesWhatAMemberLeavesToOneMember) {
  EXPECT_EQ(StatusOf(Command::GetGuildBoxItems), StatusCode::GUILD_NOT_BELONG);
  FoundWithMembers();
  server.Control("item-count newest 22 3");
  const int coaches = platform::ParseInt(server.Control("item 22"));
  // An item that may not change hands, more than is held, and an unknown kind are refused and leave nothing behind.
  EXPECT_EQ(StatusOf(Command::SendGuildBoxes, R"({"send_type": 2, "send_id": 1, "cnt": 1})"),
            StatusCode::CANNOT_TRADE_ITEM);
  EXPECT_EQ(StatusOf(Command::SendGuildBoxes, R"({"send_type": 2, "send_id": 22, "cnt": 9999})"),
            StatusCode::NOT_ENOUGH_ITEM_COUNT);
  EXPECT_EQ(StatusOf(Command::SendGuildBoxes, R"({"send_type": 7, "send_id": 22})"),
            StatusCode::INVALID_REQUEST_PARAMETER);
  ASSERT_EQ(StatusOf(Command::SendGuildBoxes, R"({"send_type": 2, "send_id": 22, "cnt": 2})"), StatusCode::SUCCESS);
  EXPECT_EQ(platform::ParseInt(server.Control("item 22")), coaches - 2);

  // The last footballer signed is on no deck: he leaves the club with his level, unless he is kept back or abroad.
  const Json squad = Post(Command::GetTrade)["user_footballers"];
  const Json last = squad.At(squad.items().size() - 1);
  const std::string last_id = std::to_string(last["id"].AsInt64());
  for (const auto& [field, refusal] : {std::pair{"other_protect", StatusCode::CANNOT_SEND_BOX_ON_PROTECT},
                                       std::pair{"other_abroad", StatusCode::CANNOT_SEND_BOX_ON_ABROAD},
                                       std::pair{"other_trade", StatusCode::CANNOT_SEND_BOX_ON_TRADE}}) {
    server.Control("footballer " + last_id + " " + field + " 1");
    EXPECT_EQ(StatusOf(Command::SendGuildBoxes, R"({"send_type": 1, "send_id": )" + last_id + "}"), refusal) << field;
    server.Control("footballer " + last_id + " " + field + " 0");
  }
  // He was the footballer that the club lent: once he has left it, it lends no one.
  server.Control("user helper_pc_footballer_id " + std::to_string(last["footballer_id"].AsInt()));
  const Json sent =
      Post(Command::SendGuildBoxes, R"({"send_type": 1, "send_id": )" + std::to_string(last["id"].AsInt64()) + "}");
  ASSERT_EQ(sent["result_code"].AsInt(), 0);
  for (const Json& left : sent["user_footballers"].items()) EXPECT_NE(left["id"].AsInt64(), last["id"].AsInt64());
  EXPECT_EQ(sent["common"]["user"]["helper_pc_footballer_id"].AsInt(), 0);

  const Json box = Post(Command::GetGuildBoxItems, R"({"filter_type": 1})");
  ASSERT_EQ(box["items"].items().size(), 2u);
  EXPECT_EQ(box["total_count"].AsInt(), 2);
  EXPECT_EQ(box["processing_guild_box_count"].AsInt(), 2);
  const Json footballer = box["items"].At(0);
  EXPECT_EQ(footballer["target_value"].AsInt(), last["footballer_id"].AsInt());
  EXPECT_EQ(footballer["cnt"].AsInt(), last["level"].AsInt());
  EXPECT_EQ(footballer["send_club_name"].AsString(), Post(Command::GetGuild)["guild"]["master_club_name"].AsString());
  EXPECT_FALSE(footballer["name"].AsString().empty());
  const Json items = Post(Command::GetGuildBoxItems, R"({"filter_type": 2})")["items"];
  ASSERT_EQ(items.items().size(), 1u);
  EXPECT_EQ(items.At(0)["name"].AsString(), "Silver Coach");
  EXPECT_EQ(Post(Command::GetGuildBoxItems, R"({"filter_type": 4, "limit": 1, "offset": 1})")["items"].items().size(),
            0u);

  // Harwick takes the coaches; they are gone for the player, and an outsider cannot reach the box at all.
  const std::string coach_entry = std::to_string(items.At(0)["id"].AsInt());
  const int harwick_coaches = platform::ParseInt(server.Control("item-count harwick 22"));
  EXPECT_EQ(As("harwick", "ReceiveGuildBoxItem id=" + coach_entry), 0);
  EXPECT_EQ(platform::ParseInt(server.Control("item-count harwick 22")), harwick_coaches + 2);
  EXPECT_EQ(StatusOf(Command::ReceiveGuildBoxItem, "{\"id\": " + coach_entry + "}"),
            StatusCode::GUILD_BOX_ITEM_NOTFOUND);
  EXPECT_EQ(As("rosenfeld", "ReceiveGuildBoxItem id=" + std::to_string(footballer["id"].AsInt())),
            Code(StatusCode::GUILD_NOT_BELONG));
  const Json taken = Post(Command::ReceiveGuildBoxItem, "{\"id\": " + std::to_string(footballer["id"].AsInt()) + "}");
  ASSERT_EQ(taken["result_code"].AsInt(), 0);
  EXPECT_TRUE(taken.Has("user_teams"));
  EXPECT_EQ(Post(Command::GetGuildBoxItems)["total_count"].AsInt(), 0);

  const Json received = Post(Command::GetGuildBoxHistories, R"({"page": 1, "type": 1})");
  EXPECT_EQ(received["now_page"].AsInt(), 1);
  EXPECT_EQ(received["max_page"].AsInt(), 1);
  ASSERT_EQ(received["guild_box_receive_histories"].items().size(), 2u);
  EXPECT_EQ(received["guild_box_receive_histories"].At(1)["receive_user_id"].AsInt(), Rival("harwick"));
  EXPECT_TRUE(received["guild_box_send_histories"].items().empty());
  EXPECT_EQ(Post(Command::GetGuildBoxHistories, R"({"page": 5, "type": 2})")["guild_box_send_histories"].items().size(),
            2u);
}

}  // namespace
// The club's own row in its union's members says that it plays now: the request that lists them is play, where the
// row told the request before it, so that a club that sat a while in the lobby read its last play from then.
TEST_F(UnionServerTest, TheClubsOwnLastPlayIsTheListThatShowsIt) {
  server.Control("union-wish newest");
  ASSERT_EQ(server.Control("union-invite brightcombe"), "0");
  ASSERT_EQ(server.Control("as newest AcceptGuildScoutProposals guild_id=1"), "0");
  Post(Command::GetGuild);
  const std::string now = server.Control("clock +10m");
  const std::string me = server.Control("club newest club_name");
  int rows = 0;
  const Json users = Post(Command::GetGuildUsers);
  for (const Json& member : users["guild_members"].items()) {
    if (member["other_user"]["club_name"].AsString() != me) continue;
    ++rows;
    platform::DateTime played, at;
    ASSERT_TRUE(platform::DateTime::TryParse(member["other_user"]["played_at"].AsString(), played));
    ASSERT_TRUE(platform::DateTime::TryParse(now, at));
    EXPECT_LT(std::abs((played - at).TotalSeconds()), 60.0)
        << "played at " << member["other_user"]["played_at"].AsString();
  }
  EXPECT_EQ(rows, 1);
}
