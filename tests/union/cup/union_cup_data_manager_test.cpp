#include "union/cup/union_cup_data_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "api/command.h"
#include "api/network_manager.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/region_tables.h"
#include "match/session/match_scene_data.h"
#include "model/opponent_data.h"
#include "platform/base/json_mapper.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "tests/support/world_test.h"
#include "ui/dialog_manager.h"
#include "union/guild.h"

namespace {

class UnionCupDaysTest : public WorldTest {
 protected:
  UnionCupDaysTest() {
    // Day N runs from 10:00 to 20:00 on the Nth of June; day 3 is followed by no pause (its end is day 4's start).
    std::string row = "1";
    for (int day = 1; day <= 7; ++day) {
      const std::string end = day == 3 ? "2031-06-04 10:00:00" : "2031-06-0" + std::to_string(day) + " 20:00:00";
      row += ",2031-06-0" + std::to_string(day) + " 10:00:00," + end;
    }
    std::string header = "id";
    for (int day = 1; day <= 7; ++day)
      header += ",day_" + std::to_string(day) + "_start_at,day_" + std::to_string(day) + "_end_at";
    SetTable<GuildCupSchedulesDataManager>(header + "\n" + row);
  }
  ~UnionCupDaysTest() override { GameStateManager::mIsServerBasedTime = false; }

  static void At(const std::string& time) {
    NetworkManager::mIsServerTimeCheck = GameStateManager::mIsServerBasedTime = true;
    GameStateManager::UpdateServerTime(time);
  }

  UnionCup::Messanger messenger;
};

TEST_F(UnionCupDaysTest, ADayAndThePauseAfterItShareItsNumber) {
  const std::pair<const char*, std::pair<int, bool>> moments[] = {
      {"2031-05-31 12:00:00", {0, false}},                                       // before the cup
      {"2031-06-01 10:00:00", {1, false}},                                       // the first day's start counts
      {"2031-06-01 23:00:00", {1, true}},                                        // the pause after day 1
      {"2031-06-02 19:59:59", {2, false}}, {"2031-06-02 23:00:00", {2, true}},   // between day 2 and day 3
      {"2031-06-04 09:59:59", {3, false}},                                       // day 3 has no pause
      {"2031-06-04 10:00:01", {4, false}}, {"2031-06-07 12:00:00", {7, false}},  // the last day
      {"2031-06-08 12:00:00", {0, false}},                                       // after the cup
  };
  for (const auto& [time, expected] : moments) {
    At(time);
    EXPECT_EQ(messenger.GetGuildCupDay(1), expected.first) << time;
    EXPECT_EQ(messenger.GetGuildCupInterval(1), expected.second) << time;
  }
  EXPECT_EQ(messenger.GetGuildCupDay(0), 1);  // no schedule: the first day
  const auto union_cup = UnionCupDataManager::GetInstance();
  union_cup->mMessanger->mCurrentGuildCupScheduleId = 1;
  EXPECT_EQ(union_cup->GetGuildCupDay(), 0);
  At("2031-06-03 12:00:00");
  EXPECT_EQ(union_cup->GetGuildCupDay(), 3);
  EXPECT_EQ(union_cup->mGuildCupDay, 3);
  EXPECT_EQ(union_cup->GetNextGuildCupDay(), 4);
  EXPECT_EQ(messenger.GetGuildCupDay(9), 0);
  EXPECT_FALSE(messenger.GetGuildCupInterval(9));
}

TEST(UnionCupWinBonusTest, EachStartedUnitOfLevelsAboveTheClubMovesOneBonusOn) {
  std::string constants = "name,value\nGUILD_CUP_MATCH_LEVEL_DIFF_UNIT,5\nGUILD_CUP_MATCH_LEVEL_DIFF_MAX,25\n";
  for (int step = 0; step < 6; ++step)
    constants += "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_" + std::to_string(step) + "," + std::to_string(100 + step) + "\n";
  SetTable<GameConstantDataManager>(constants);
  const auto union_cup = UnionCupDataManager::GetInstance();
  const std::pair<int, int> cases[] = {{-3, 100}, {0, 100},  {1, 101},  {5, 101},
                                       {6, 102},  {24, 105}, {25, 105}, {90, 105}};
  for (const auto& [difference, bonus] : cases)
    EXPECT_EQ(union_cup->GetWinLvBonus(20, 20 + difference), bonus) << difference;

  SetTable<GameConstantDataManager>(
      "name,value\nGUILD_CUP_MATCH_LEVEL_DIFF_UNIT,0\nGUILD_CUP_MATCH_LEVEL_DIFF_WIN_0,100");
  EXPECT_EQ(union_cup->GetWinLvBonus(20, 30), 0);
}

// The change of opponent: the request, the new opponent taken over, and a refusal that the caller answers itself.
class UnionCupChangeOpponentTest : public WorldTest {
 protected:
  UnionCupChangeOpponentTest() {
    auto user = std::make_shared<UserData>();
    user->guild_point = 40;
    GameStateManager::mUserData.mValue(user);
    union_cup->mTransactionKey = "cup-key";
    union_cup->mMessanger->mCurrentGuildCupScheduleId.reset();
  }

  std::vector<bool> Change(bool tells) {
    std::vector<bool> outcomes;
    union_cup->mMessanger->ChangeGuildCupMatchOpponent([&outcomes, tells](bool changed) {
      outcomes.push_back(changed);
      return tells;
    });
    // The change is in flight like any other request of the messenger, under its own command.
    EXPECT_TRUE(union_cup->mMessanger->IsConnect());
    EXPECT_EQ(union_cup->mMessanger->mCommand, Network::Command::ChangeGuildCupMatchOpponent);
    WaitForTransport();
    EXPECT_FALSE(union_cup->mMessanger->IsConnect());
    return outcomes;
  }

  PreparedReplies replies;
  Ref<UnionCupDataManager> union_cup = UnionCupDataManager::GetInstance();
};

TEST_F(UnionCupChangeOpponentTest, TheNewOpponentReplacesTheOldOneOnTheMatchScreen) {
  OtherUser other;
  other.user_id = 8;
  platform::Json reply = platform::Json::Object();
  reply["opponent"] = platform::ToJson(Opponent{.other_user = std::make_shared<OtherUser>(other)});
  reply["opponent_guild_ranking"] = 3;
  reply["opponent_week_max_point"] = 120;
  replies.Add(reply);
  EXPECT_EQ(Change(true), std::vector<bool>{true});
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent[0].path, "change_guild_cup_match_opponent");
  EXPECT_EQ(replies.sent[0].body["now_play_day"].AsInt(), 1);
  EXPECT_EQ(replies.sent[0].body["transaction_key"].AsString(), "cup-key");
  EXPECT_EQ(union_cup->mMessanger->mPreUnionPenant, 40);

  union_cup->UpdateChangeOpponent();
  ASSERT_TRUE(union_cup->mOpponent && union_cup->mOpponent->other_user);
  EXPECT_EQ(union_cup->mOpponent->other_user->user_id, 8);
  EXPECT_EQ(union_cup->mOpponentWeekMaxPoint, 120);
  EXPECT_EQ(union_cup->mOpponentGuildRanking, std::nullopt);  // an opponent in no union has no ranking
  EXPECT_EQ(MatchSceneData::GetInstance()->m_OpponentOtherUser, union_cup->mOpponent->other_user);
}

TEST_F(UnionCupChangeOpponentTest, ARefusalIsNeverTakenForANewOpponent) {
  replies.AddStatus(Network::StatusCode::NOT_ENOUGH_GUILD_POINT);
  EXPECT_EQ(Change(true), std::vector<bool>{false});
  EXPECT_EQ(union_cup->mMessanger->mStatusCode, Network::StatusCode::NOT_ENOUGH_GUILD_POINT);
  EXPECT_FALSE(OpenDialog());  // the caller has told the user

  replies.AddStatus(Network::StatusCode::GUILD_CUP_NOT_JOIN);
  EXPECT_EQ(Change(false), std::vector<bool>{false});
  EXPECT_FALSE(OpenDialog());  // the messenger answers this one itself
}

// A dialog that offers to send a cup request again keeps the cup's screens waiting until the resend is answered, so
// that no screen acts on a reply that has not come; an error that leads back to the title ends the wait as refused.
TEST_F(UnionCupChangeOpponentTest, ARetryDialogKeepsTheWaitUntilTheResendIsAnswered) {
  UnionCup::Messanger& messenger = *union_cup->mMessanger;
  SaveDataManager::Data()->region_id = 1;
  SetTable<RegionDataManager>("id,retry_count,timeout_open_stream\n1,0,500");
  SetTable<GameConstantDataManager>("name,value\nAPI_MANUAL_RETRY_MAX,3");
  replies.AddFailure(Network::StatusCode::CLIENT_NETWORK_ERROR_SEND_END_IE);
  messenger.GetGuildCupRanks(1);
  WaitForTransport();
  Step(2);
  ASSERT_TRUE(DialogManager::GetInstance()->IsExistErrorDialog());
  EXPECT_TRUE(messenger.IsConnect());
  replies.AddStatus(Network::StatusCode::GUILD_CUP_RANKING_NOT_FOUND);
  AnswerDialog();
  WaitForTransport();
  Step(2);
  EXPECT_FALSE(messenger.IsConnect());
  EXPECT_EQ(messenger.mStatusCode, Network::StatusCode::GUILD_CUP_RANKING_NOT_FOUND);

  replies.AddStatus(Network::StatusCode::MAINTENANCE);
  messenger.GetGuildCupRanks(1);
  WaitForTransport();
  Step(2);
  ASSERT_TRUE(DialogManager::GetInstance()->IsExistErrorDialog());
  EXPECT_TRUE(messenger.IsConnect());
  AnswerDialog();
  Step(2);
  EXPECT_FALSE(messenger.IsConnect());
  EXPECT_NE(messenger.mStatusCode, Network::StatusCode::SUCCESS);
  EXPECT_NE(messenger.mStatusCode, Network::StatusCode::BEFORE_SEND);
}

// The union cup's own request for the user's union: the caches are emptied first, the union and its count of
// invitations are taken, and a club in no union is marked so without an error dialog.
TEST_F(UnionCupChangeOpponentTest, TheCupsUnionRequestEmptiesTheCachesAndMarksAClubWithoutAUnion) {
  UnionCup::Messanger& messenger = *union_cup->mMessanger;
  messenger.mTransactionKey = "old-key";
  platform::Json reply = platform::Json::Object();
  reply["guild"] = platform::ToJson(Guild{.guild_id = 7});
  reply["guild_inviting_count"] = 2;
  reply["current_guild_cup_schedule_id"] = nullptr;
  reply["current_guild_cup_result"] = nullptr;
  reply["guild_notices"] = platform::Json::Array();
  reply["total_count"] = 0;
  replies.Add(reply);
  messenger.GetGuild(std::nullopt);
  EXPECT_TRUE(messenger.mTransactionKey.empty()) << "a request without a union's id starts afresh";
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().path, "get_guild");
  EXPECT_FALSE(messenger.IsConnect());
  EXPECT_EQ(messenger.mStatusCode, Network::StatusCode::SUCCESS);
  ASSERT_TRUE(messenger.mGuild);
  EXPECT_EQ(messenger.mGuild->guild_id, 7);
  EXPECT_EQ(messenger.mGuildInvitingCount, 2);
  EXPECT_FALSE(messenger.mMasterDownload);

  replies.AddStatus(Network::StatusCode::GUILD_NOT_BELONG);
  messenger.GetGuild(7);
  WaitForTransport();
  EXPECT_TRUE(messenger.mNotBelong);
  EXPECT_FALSE(OpenDialog()) << "the messenger answers it itself";
}

class UnionCupFromMenuTest : public GameTest {
 protected:
  PreparedReplies replies;
};

// The union cup asked for from the game menu, with tables to set up first: from the tap until the cup's information
// is asked for, a request or the set-up holds the screen in every frame, so no tap between them can send a request
// of its own beside the cup's.
TEST_F(UnionCupFromMenuTest, NoFrameBetweenTheTablesSetUpAndTheCupsRequestLetsATapThrough) {
  replies.Add(R"({"versions": [{"data_name": "no_such_table", "file_url": "", "version": 1}]})");
  replies.AddStatus(Network::StatusCode::GUILD_NOT_BELONG);
  const Ref<NetworkManager> network = NetworkManager::mInstance();
  const Ref<GameTotalDataManager> tables = GameTotalDataManager::mInstance();
  UnionCupDataManager::GetInstance()->GoToUnionCupSceneFromMenu();
  for (int frame = 0; frame < 60 && replies.sent.size() < 2; ++frame) {
    Step();
    ASSERT_TRUE(replies.sent.size() == 2 || network->m_ProcessCount() > 0 || tables->Preparation())
        << "nothing held the screen after frame " << frame;
  }
  ASSERT_EQ(replies.sent.size(), 2u);
  EXPECT_EQ(replies.sent[0].path, "get_master_versions");
  EXPECT_EQ(replies.sent[1].path, "get_guild_cup_info");
}

}  // namespace
