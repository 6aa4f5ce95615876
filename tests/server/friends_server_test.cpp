#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "api/command.h"
#include "core/user_data.h"
#include "platform/base/enum.h"
#include "platform/base/text.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

class FriendsServerTest : public RivalsServerTest {
 protected:
  static std::vector<std::string> Names(const Json& list) {
    std::vector<std::string> names;
    for (const Json& entry : list.items()) names.push_back(entry["other_user"]["club_name"].AsString());
    return names;
  }
};

// A request goes both ways: the rival's request reaches the player, who accepts it, and both clubs count the friend.
TEST_F(FriendsServerTest, ARequestBecomesAFriendshipOnBothClubs) {
  EXPECT_EQ(As("ashby", "ProposeFriendships user_id=@newest"), 0);
  EXPECT_EQ(As("ashby", "ProposeFriendships user_id=@newest"), static_cast<int>(StatusCode::ALREADY_INVITING));
  EXPECT_EQ(server.Control("club newest friend_invited_count"), "1");
  EXPECT_EQ(StatusOf(Command::ProposeFriendships, With("ashby")), StatusCode::ALREADY_INVITED);

  const Json lists = Post(Command::GetFriendships, R"({"filter_type": 0, "filter_value": ""})");
  ASSERT_EQ(Names(lists["invited"]), std::vector<std::string>{"Ashby Wanderers"});
  EXPECT_EQ(lists["invited"].At(size_t{0})["other_user"]["friendship"].AsInt(), 2);
  EXPECT_TRUE(lists["invited"].At(size_t{0})["other_user"].Has("friend_count"));

  const Json accepted = Post(Command::AcceptFriendshipProposals,
                             R"({"friend_chat_room_no": "room_1", "user_id": )" + std::to_string(Rival("ashby")) + "}");
  EXPECT_EQ(Names(accepted["friends"]), std::vector<std::string>{"Ashby Wanderers"});
  EXPECT_EQ(accepted["friends"].At(size_t{0})["other_user"]["friendship"].AsInt(), 3);
  EXPECT_EQ(accepted["friends"].At(size_t{0})["other_user"]["friend_chat_room_no"].AsString(), "room_1");
  EXPECT_TRUE(accepted["invited"].items().empty());
  EXPECT_EQ(server.Control("club ashby friend_count"), "1");
  EXPECT_EQ(server.Control("club newest friend_count"), "1");
  EXPECT_EQ(server.Control("club newest friend_invited_count"), "0");
  EXPECT_EQ(StatusOf(Command::AcceptFriendshipProposals, With("ashby")), StatusCode::ALREADY_FRIEND);

  // The player heard of the request, and once he has accepted it on the friend screen the notice is no longer new in
  // his inbox; the rival lends its chosen helper to its friend.
  const Json notices = Post(Command::GetUserNotices, R"({"limit": 10, "offset": 0})")["user_notices"];
  ASSERT_FALSE(notices.items().empty());
  EXPECT_EQ(notices.At(size_t{0})["notice_type"].AsInt(), 1);
  EXPECT_EQ(notices.At(size_t{0})["target_club_name"].AsString(), "Ashby Wanderers");
  EXPECT_EQ(notices.At(size_t{0})["read_flag"].AsInt(), 1);
  server.Control("club ashby helper_pc_footballer_id 205");
  const Json helpers = Post(Command::GetCupHelpers, R"({"cup_type": 9, "transaction_key": ""})")["helpers"];
  ASSERT_EQ(helpers.items().size(), 1u);
  EXPECT_EQ(helpers.At(size_t{0})["user_footballer"]["footballer_id"].AsInt(), 205);
  EXPECT_EQ(helpers.At(size_t{0})["other_user"]["club_name"].AsString(), "Ashby Wanderers");

  EXPECT_EQ(StatusOf(Command::CancelFriendships, With("ashby")), StatusCode::SUCCESS);
  EXPECT_EQ(server.Control("club ashby friend_count"), "0");
  EXPECT_EQ(StatusOf(Command::CancelFriendships, With("ashby")), StatusCode::INCONSISTENT);
}

// A request that is no longer there is inconsistent: declined, withdrawn, or taken back by the other side.
// The achievement for making a friend counts on both clubs, the one that asked as well as the one that accepted.
TEST_F(FriendsServerTest, AFriendshipCountsTowardsMakingAFriendOnBothClubs) {
  constexpr const char* kClaim = "ReceiveAchievementAward achievement_id=40";
  const int not_yet = static_cast<int>(StatusCode::REQUIREMENTS_NOT_ACHIEVED);
  ASSERT_EQ(As("ashby", kClaim), not_yet);
  ASSERT_EQ(As("harwick", kClaim), not_yet);
  ASSERT_EQ(As("ashby", "ProposeFriendships user_id=@harwick"), 0);
  ASSERT_EQ(As("harwick", "AcceptFriendshipProposals user_id=@ashby"), 0);
  EXPECT_EQ(As("harwick", kClaim), 0);
  EXPECT_EQ(As("ashby", kClaim), 0);
}

TEST_F(FriendsServerTest, DeclineAndWithdrawNeedTheirRequest) {
  EXPECT_EQ(StatusOf(Command::DeclineFriendshipProposals, With("harwick")), StatusCode::INCONSISTENT);
  EXPECT_EQ(As("harwick", "ProposeFriendships user_id=@newest"), 0);
  EXPECT_EQ(StatusOf(Command::DeclineFriendshipProposals, With("harwick")), StatusCode::SUCCESS);
  EXPECT_EQ(server.Control("club harwick friend_inviting_count"), "0");
  // A request answered is no longer new in the inbox.
  const Json notices = Post(Command::GetUserNotices, R"({"limit": 10, "offset": 0})")["user_notices"];
  ASSERT_FALSE(notices.items().empty());
  EXPECT_EQ(notices.At(size_t{0})["read_flag"].AsInt(), 1);

  Find("stanmoor");
  EXPECT_EQ(StatusOf(Command::ProposeFriendships, With("stanmoor")), StatusCode::SUCCESS);
  EXPECT_EQ(server.Control("club stanmoor friend_invited_count"), "1");
  EXPECT_EQ(As("stanmoor", "DeclineFriendshipProposals user_id=@newest"), 0);
  EXPECT_EQ(StatusOf(Command::WithdrawFriendshipProposals, With("stanmoor")), StatusCode::INCONSISTENT);
  // A request that its club takes back asks nothing any more either.
  EXPECT_EQ(As("harwick", "ProposeFriendships user_id=@newest"), 0);
  EXPECT_EQ(Post(Command::GetBadge)["user_badges"]["user_notice_cnt"].AsInt(), 1);
  EXPECT_EQ(As("harwick", "WithdrawFriendshipProposals user_id=@newest"), 0);
  EXPECT_EQ(Post(Command::GetBadge)["user_badges"]["user_notice_cnt"].AsInt(), 0);
  // Taken back and sent again before the club looked, it asks once: the earlier notice is not new beside the live one.
  EXPECT_EQ(As("harwick", "ProposeFriendships user_id=@newest"), 0);
  EXPECT_EQ(As("harwick", "WithdrawFriendshipProposals user_id=@newest"), 0);
  EXPECT_EQ(As("harwick", "ProposeFriendships user_id=@newest"), 0);
  EXPECT_EQ(Post(Command::GetBadge)["user_badges"]["user_notice_cnt"].AsInt(), 1);
  EXPECT_EQ(As("harwick", "WithdrawFriendshipProposals user_id=@newest"), 0);
  EXPECT_EQ(StatusOf(Command::ProposeFriendships, R"({"user_id": 987654})"), StatusCode::USER_NOT_FOUND);
}

// Club ids run in order, so a game could name any club: a request, a friendly and a look at the club's starting
// members go only to a club that a reply has shown to the caller (a search, a list, a ranking, an opponent, a request
// received). Reading a club by its id shows it to no screen. A club's raid log is its own, shown or not.
TEST_F(FriendsServerTest, ARequestOrAFriendlyGoesOnlyToAClubThatTheCallersScreensShowed) {
  const std::string opponent = R"({"opponent_id": )" + std::to_string(Rival("stanmoor")) + "}";
  const std::string deck = R"({"user_id": )" + std::to_string(Rival("stanmoor")) + R"(, "deck_type": 1})";
  ASSERT_EQ(StatusOf(Command::GetUser, With("stanmoor")), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::ProposeFriendships, With("stanmoor")), StatusCode::USER_NOT_FOUND);
  EXPECT_EQ(StatusOf(Command::GetFriendMatchOpponents, opponent), StatusCode::USER_NOT_FOUND);
  EXPECT_EQ(StatusOf(Command::StartFriendMatch, opponent), StatusCode::USER_NOT_FOUND);
  EXPECT_EQ(StatusOf(Command::GetUserTeam, deck), StatusCode::USER_NOT_FOUND);
  EXPECT_EQ(server.Control("club stanmoor friend_invited_count"), "0");

  Find("stanmoor");
  EXPECT_EQ(StatusOf(Command::GetFriendMatchOpponents, opponent), StatusCode::SUCCESS);
  const Json team = Post(Command::GetUserTeam, deck);
  ASSERT_EQ(team["result_code"].AsInt(), 0);
  ASSERT_EQ(team["user_teams"].items().size(), 1u) << "its main deck";
  EXPECT_FALSE(team["user_footballers"].items().empty()) << "its eleven and bench";
  EXPECT_EQ(StatusOf(Command::GetUserCareerRaidResults, With("stanmoor")), StatusCode::USER_NOT_FOUND);
  EXPECT_EQ(
      StatusOf(Command::GetUserCareerRaidResults, R"({"user_id": )" + server.Control("club newest user_id") + "}"),
      StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::ProposeFriendships, With("stanmoor")), StatusCode::SUCCESS);

  // Harwick asks the player and is turned down: the request showed it, and the player may ask back.
  ASSERT_EQ(As("harwick", "ProposeFriendships user_id=@newest"), 0);
  ASSERT_EQ(StatusOf(Command::DeclineFriendshipProposals, With("harwick")), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::ProposeFriendships, With("harwick")), StatusCode::SUCCESS);
}

// Limits are the club level's: a full club takes no request, and a full inviter sends none.
TEST_F(FriendsServerTest, AFullClubTakesNoMoreFriends) {
  // Elm Park is level 5, with room for 12 friends.
  const char* rivals[] = {"ashby",     "harwick",   "stanmoor", "brightcombe", "puerto",     "torrelinda",
                          "nordhaven", "rosenfeld", "porto",    "beaurive",    "montsoleil", "molendam"};
  for (const char* rival : rivals) {
    ASSERT_EQ(As(rival, "ProposeFriendships user_id=@elm"), 0) << rival;
    ASSERT_EQ(As("elm", std::string("AcceptFriendshipProposals user_id=@") + rival), 0) << rival;
  }
  Find("elm");
  EXPECT_EQ(StatusOf(Command::ProposeFriendships, With("elm")), StatusCode::TARGET_REACHED_MAX_NUM_FRIEND);
  EXPECT_EQ(As("elm", "ProposeFriendships user_id=@newest"),
            static_cast<int>(StatusCode::INVITER_REACHED_MAX_NUM_FRIEND));
}

// Each kind of search finds its clubs among the division's, never the caller.
TEST_F(FriendsServerTest, TheSearchFindsClubsByEachCondition) {
  const auto found = [&](int type, const std::string& value) {
    std::vector<std::string> names;
    const Json reply =
        Post(Command::GetFriendCandidates, R"({"cnt": 20, "type": )" + std::to_string(type) + R"(, "value": ")" +
                                               value + R"(", "own_nationality": 0})");
    for (const Json& club : reply["friend_candidates"].items()) names.push_back(club["club_name"].AsString());
    return names;
  };
  EXPECT_EQ(found(1, "23"), std::vector<std::string>{"Brightcombe Albion"});
  EXPECT_EQ(found(2, "4"), std::vector<std::string>{"Brightcombe Albion"});
  EXPECT_EQ(found(3, "pOrTo "), (std::vector<std::string>{"Porto Sereno", "Porto Claro SC"}));
  EXPECT_EQ(found(3, "%"), std::vector<std::string>{});
  EXPECT_EQ(found(5, "310000000"), std::vector<std::string>{"Ashby Wanderers"});
  EXPECT_EQ(found(1, "abc"), std::vector<std::string>{});
  EXPECT_GE(found(4, "1").size(), 5u);
  EXPECT_EQ(StatusOf(Command::GetFriendCandidates, R"({"type": 9, "value": "1"})"),
            StatusCode::INVALID_REQUEST_PARAMETER);
}

// A friendly match is played against a club's main deck, and its one save grows the player's footballers.
TEST_F(FriendsServerTest, AFriendlyMatchIsStartedAndSavedOnce) {
  const std::string rival = std::to_string(Rival("ashby"));
  Find("ashby");
  const Json opponent = Post(Command::GetFriendMatchOpponents, R"({"opponent_id": )" + rival + "}")["opponent"];
  EXPECT_EQ(opponent["other_user"]["club_name"].AsString(), "Ashby Wanderers");
  EXPECT_EQ(opponent["user_footballers"].items().size(), 18u);
  EXPECT_EQ(StatusOf(Command::GetFriendMatchOpponents, R"({"opponent_id": 987654})"), StatusCode::USER_NOT_FOUND);

  const std::string key =
      Post(Command::StartFriendMatch, R"({"opponent_id": )" + rival + "}")["transaction_key"].AsString();
  const std::string save =
      R"({"transaction_key": ")" + key + R"(", "opponent_id": )" + rival + R"(, "user_score": 2, "opponent_score": 1})";
  EXPECT_EQ(StatusOf(Command::SaveFriendMatch, save), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::SaveFriendMatch, save), StatusCode::TRANSACTION_ALREADY_COMMITTED);
}

// The server plays the friendly: the start sends the first half, the save both. Nothing is at stake: the game tells
// a friendly's footballers' growth and nothing of the club, so the club's money stays as it was.
TEST_F(FriendsServerTest, TheServerPlaysAFriendlyHalfByHalfAndItPaysTheClubNothing) {
  const std::string rival = std::to_string(Rival("ashby"));
  Find("ashby");
  const std::string lineup = MainDeckLineUp();
  const Json start = Post(Command::StartFriendMatchServer, R"({"opponent_id": )" + rival + ", " + lineup + "}");
  ASSERT_EQ(start["result_code"].AsInt(), 0) << start.Dump();
  EXPECT_EQ(start["match_result_data"]["firsthalf_results"].items().size(), 5u);
  const int money = platform::ParseInt(server.Control("user game_point"));

  const std::string save = R"({"transaction_key": ")" + start["transaction_key"].AsString() + R"(", "opponent_id": )" +
                           rival + ", " + lineup + "}";
  const Json saved = Post(Command::SaveFriendMatchServer, save);
  ASSERT_EQ(saved["result_code"].AsInt(), 0) << saved.Dump();
  const Json& result = saved["match_result_data"];
  EXPECT_EQ(result["secondhalf_results"].items().size(), 5u);
  EXPECT_EQ(result["firsthalf_results"].Dump(), start["match_result_data"]["firsthalf_results"].Dump());
  EXPECT_EQ(platform::ParseInt(server.Control("user game_point")), money);
  EXPECT_EQ(StatusOf(Command::SaveFriendMatchServer, save), StatusCode::TRANSACTION_ALREADY_COMMITTED);
  EXPECT_EQ(platform::ParseInt(server.Control("user game_point")), money);
}

// A friendly whose result maintenance refused, on the game's path or the server's, is void: it cost nothing, it pays
// nothing, and the refused save sent once more later pays nothing either.
TEST_F(FriendsServerTest, AFriendlyWhoseResultMaintenanceRefusedIsVoid) {
  const std::string rival = std::to_string(Rival("ashby"));
  Find("ashby");
  const std::string lineup = MainDeckLineUp();
  for (const auto& [start, save] : {std::pair{Command::StartFriendMatch, Command::SaveFriendMatch},
                                    std::pair{Command::StartFriendMatchServer, Command::SaveFriendMatchServer}}) {
    SCOPED_TRACE(platform::EnumLabel(save));
    const std::string money = server.Control("user game_point");
    const Json started = Post(start, R"({"opponent_id": )" + rival + ", " + lineup + "}");
    ASSERT_EQ(started["result_code"].AsInt(), 0) << started.Dump();
    const std::string report = R"({"transaction_key": ")" + started["transaction_key"].AsString() +
                               R"(", "opponent_id": )" + rival + R"(, "user_score": 2, "opponent_score": 1, )" +
                               lineup + "}";
    server.Control(std::string("maintenance-for ") + platform::EnumLabel(save));
    EXPECT_EQ(StatusOf(save, report), StatusCode::MAINTENANCE);
    DialogManager::GetInstance()->AllClose();  // The maintenance notice.
    LogIn();
    EXPECT_EQ(StatusOf(save, report), StatusCode::TRANSACTION_ALREADY_COMMITTED);
    EXPECT_EQ(server.Control("user game_point"), money);
    EXPECT_EQ(server.Control("match-outcome " + started["transaction_key"].AsString()), "void");
  }
}

// The social network's friends who play are the other linked accounts' clubs; a hidden one leaves the shown list, and
// every reward level reached is granted once.
TEST_F(FriendsServerTest, SocialFriendsAreHiddenAndRewardedOnce) {
  const std::string page =
      R"({"sns_type": 1, "access_token": "player.7", "filter_type": 1, "filter_value": 1, "sort_type": 1,
          "sort_value": 1, "offset": 0, "limit": 30})";
  EXPECT_EQ(StatusOf(Command::GetSocialFriendShips, page), StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_UNREGISTERED);
  server.Control("social-link");
  Json reply = Post(Command::GetSocialFriendShips, page);
  EXPECT_EQ(reply["is_sns_friend_count"].AsInt(), 9);
  EXPECT_EQ(reply["total_count"].AsInt(), 9);
  EXPECT_EQ(reply["sns_friend_award"].items().size(), 3u) << "levels of 1, 3 and 5 friends";
  const Json first = reply["sns_friends"].At(size_t{0});
  EXPECT_EQ(first["social_data"]["name"].AsString(), "Sam Whitlow");
  EXPECT_EQ(first["club_name"].AsString(), "Ashby Wanderers");

  const std::string hide = R"({"sns_type": 1, "access_token": "player.8", "target_sns_type": 1,
                               "target_identification_num": ")" +
                           first["social_data"]["id"].AsString() + R"(", "is_disable": 1})";
  EXPECT_EQ(StatusOf(Command::SetDispSocialFriends, hide), StatusCode::SUCCESS);
  reply = Post(Command::GetSocialFriendShips, page);
  EXPECT_EQ(reply["total_count"].AsInt(), 8);
  EXPECT_EQ(reply["is_sns_friend_count"].AsInt(), 9);
  EXPECT_TRUE(reply["sns_friend_award"].items().empty());
  EXPECT_EQ(Post(Command::GetUserSnsFriendAwards)["social_awards"].items().size(), 3u);

  EXPECT_EQ(StatusOf(Command::ProposeSocialFriendships,
                     R"({"sns_type": 1, "access_token": "player.9", "user_id": )" + std::to_string(Rival("elm")) + "}"),
            StatusCode::USER_NOT_FOUND)
      << "no friend on the network";
  EXPECT_EQ(StatusOf(Command::ProposeSocialFriendships, R"({"sns_type": 1, "access_token": "player.9", "user_id": )" +
                                                            std::to_string(Rival("ashby")) + "}"),
            StatusCode::SUCCESS);
  EXPECT_EQ(server.Control("club ashby friend_invited_count"), "1");
}

}  // namespace
