#include <gtest/gtest.h>

#include <tuple>

#include "avatar/avatar_controller.h"
#include "avatar/uniform_item_set.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "home/advertise/advertise_base.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/training_tables.h"
#include "minigame/minigame_cast.h"
#include "minigame/minigame_manager.h"
#include "model/player.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/scene/collider.h"
#include "tests/match/engine/match_test.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/sample_match.h"

namespace {

// A tie-up campaign puts its own footballers into the mini-games: its field players and keepers are counted apart, and
// a slot that it cannot fill goes to the club's own footballer.
class MiniGameCastTest : public GameTest {
 protected:
  MiniGameCastTest() {
    SetTable<GameConstantDataManager>("id,name,value\n1,CAMPAIGN_TYPE_DAILY_TIE_UP_HURDLE,207");
    SetTable<PcFootballerDataManager>("id,rarity_id,position_id\n10,6,1\n11,6,4\n12,6,2");
  }

  static void Campaign(const char* dates) {
    SetTable<CampaignSchedulesDataManager>(std::string("id,campaign_type,target_value,time_zone_type,start_at,end_at\n"
                                                       "1,207,5,0,") +
                                           dates);
  }

  static std::string Cell(int id, int shirt) {
    return JsonCell("[{'pc_footballer_id':" + std::to_string(id) + ",'shirt_item_id':" + std::to_string(shirt) +
                    ",'pants_item_id':2,'socks_item_id':3,'shoes_item_id':4,'gloves_item_id':5}]");
  }

  static void Advertise(int assign) {
    SetTable<DailyTrainingAdvertisesDataManager>("id,assign,pc_footballer_id1,pc_footballer_id2,pc_footballer_id3\n5," +
                                                 std::to_string(assign) + "," + Cell(10, 101) + "," + Cell(12, 102) +
                                                 "," + Cell(11, 103));
  }
};

TEST_F(MiniGameCastTest, ARunningCampaignCastsItsFootballersInTheirKitsAndTheClubFillsTheRest) {
  Campaign("2030-05-01 00:00:00,2030-05-30 00:00:00");
  Advertise(1);
  const auto campaign = MiniGameCast::Campaign();
  ASSERT_TRUE(campaign);
  const MiniGameCast::Casting first = MiniGameCast::FromCampaign(campaign.get(), false, 0, 7);
  EXPECT_EQ(first.pc_footballer_id, 10);
  ASSERT_TRUE(first.uniform);
  EXPECT_EQ(first.uniform->shirt_id, 101);
  EXPECT_EQ(MiniGameCast::FromCampaign(campaign.get(), false, 1, 7).pc_footballer_id, 12);
  const MiniGameCast::Casting keeper = MiniGameCast::FromCampaign(campaign.get(), true, 2, 0);
  EXPECT_EQ(keeper.pc_footballer_id, 11) << "placed: the keeper is the third";
  EXPECT_EQ(keeper.uniform->player_type, PlayerAvatarType::GoalKeeper);
  EXPECT_EQ(MiniGameCast::FromCampaign(campaign.get(), true, 0, 0).pc_footballer_id, 0) << "the first is no keeper";

  const MiniGameCast::Casting beyond = MiniGameCast::FromCampaign(campaign.get(), false, 5, 7);
  EXPECT_EQ(beyond.pc_footballer_id, 0);
  EXPECT_EQ(beyond.position, 7) << "the club's own, at the drawn position";
  EXPECT_FALSE(beyond.uniform);

  Advertise(0);
  const auto shuffled = MiniGameCast::Campaign();
  EXPECT_EQ(MiniGameCast::FromCampaign(shuffled.get(), true, 0, 0).pc_footballer_id, 11)
      << "shuffled: the first keeper, wherever he is listed";
  const int a = MiniGameCast::FromCampaign(shuffled.get(), false, 0, 7).pc_footballer_id;
  const int b = MiniGameCast::FromCampaign(shuffled.get(), false, 1, 7).pc_footballer_id;
  EXPECT_NE(a, b);
  EXPECT_TRUE((a == 10 || a == 12) && (b == 10 || b == 12));
}

TEST_F(MiniGameCastTest, WithoutARunningCampaignTheClubsOwnPlay) {
  Advertise(1);
  Campaign("2030-04-01 00:00:00,2030-04-30 00:00:00");
  EXPECT_FALSE(MiniGameCast::Campaign());
  EXPECT_EQ(MiniGameCast::FromCampaign(nullptr, false, 0, 3).position, 3);
  Campaign("2030-05-01 00:00:00,2030-05-30 00:00:00");
  SetTable<DailyTrainingAdvertisesDataManager>("id,assign\n6,1");
  EXPECT_FALSE(MiniGameCast::Campaign()) << "a campaign without its footballers' row";
}

// Without a campaign's kit a footballer is dressed as the club dresses his side, a keeper in its keeper kit: the plain
// kit that stood in for it dressed the free kick's shooter and keeper alike.
TEST_F(MiniGameCastTest, AFootballerWithoutAKitWearsTheClubsKitForHisSide) {
  GameStateManager::GetInstance();
  const auto user = std::make_shared<UserData>();
  user->field_uniform = std::make_shared<UniformAvatarInfomation>(PlayerAvatarType::FieldPlayer);
  user->field_uniform->shirt_id = 101;
  user->keeper_uniform = std::make_shared<UniformAvatarInfomation>(PlayerAvatarType::GoalKeeper);
  user->keeper_uniform->shirt_id = 161;
  GameStateManager::mUserData.mValue(user);
  for (const auto& [id, keeper, shirt] : {std::tuple{11, true, 161}, std::tuple{10, false, 101}}) {
    const Ref<Node> place = Node::Create("Place");
    MiniGameCast::Cast(place, MiniGameCast::Casting{.pc_footballer_id = id}, keeper);
    const auto avatar = place->GetInChildren<PlayerAvatar::AvatarController>(platform::Include::Inactive);
    ASSERT_TRUE(avatar) << id;
    EXPECT_EQ(avatar->mInfomation()->GetUniformAvatarInfomation()->shirt_id, shirt) << id;
  }
  EXPECT_EQ(user->keeper_uniform->shirt_id, 161) << "the club's own kit is left as it was";
  GameStateManager::mUserData.mValue(nullptr);
}

// Score-up campaigns that run multiply the rate that the screen adds points at; the rookies' ones count only for a club
// up to the level limit, and one that has ended counts for nobody.
TEST_F(MiniGameCastTest, RunningScoreUpCampaignsMultiplyAndTheRookiesOnesStopAboveTheLevelLimit) {
  SetTable<GameConstantDataManager>(
      "id,name,value\n1,CAMPAIGN_TYPE_DAILY_SCORE_UP,205\n2,CAMPAIGN_TYPE_DAILY_ROOKIE_SCORE_UP,206\n"
      "3,ROOKIE_LIMIT_CLUB_LEVEL,10");
  SetTable<CampaignSchedulesDataManager>(
      "id,campaign_type,target_value,time_zone_type,start_at,end_at\n"
      "1,205,2,0,2030-05-01 00:00:00,2030-05-30 00:00:00\n2,205,3,0,2030-05-01 00:00:00,2030-05-30 00:00:00\n"
      "3,206,2,0,2030-05-01 00:00:00,2030-05-30 00:00:00\n4,205,5,0,2030-04-01 00:00:00,2030-04-30 00:00:00");
  EXPECT_EQ(MiniGame::MiniGameManager::CampaignRate(10), 12) << "at the limit the rookies' campaign counts";
  EXPECT_EQ(MiniGame::MiniGameManager::CampaignRate(11), 6);
  SetTable<CampaignSchedulesDataManager>("id,campaign_type,target_value,time_zone_type,start_at,end_at");
  EXPECT_EQ(MiniGame::MiniGameManager::CampaignRate(1), 1);
}

}  // namespace

namespace {

// The club's own footballers, with the sample club as the user's team.
class MiniGameCastOwnTeam : public MatchTest {
 protected:
  void SetUp() override {
    GameStateManager::mInstance();
    TeamManager::GetInstance();
    Step(4);
    harness::LendTeam(users(), TeamManager::FindPlayerTeam());
  }
};

}  // namespace

// A match footballer ready for his cut scenes carries a body; his copy in a mini-game carries none, so that nothing of
// the game's ball physics meets him.
TEST_F(MiniGameCastOwnTeam, AClubFootballersCopyLeavesHisBodyBehind) {
  const Ref<Team> team = TeamManager::FindPlayerTeam();
  ASSERT_TRUE(team);
  const Ref<Player> source = team->GetFieldPlayerData(3);
  ASSERT_TRUE(source);
  source->ReadyForCutScene();
  ASSERT_TRUE(source->node()->Get<platform::KinematicBody>());
  const Ref<Node> place = Node::Create("Place");
  MiniGameCast::Cast(place, 3, false);
  const auto setting = place->Get<AdvertisePlayerSetting>();
  ASSERT_TRUE(setting && setting->Player());
  EXPECT_FALSE(setting->Player()->Get<platform::KinematicBody>());
  EXPECT_TRUE(source->node()->Get<platform::KinematicBody>()) << "the match footballer keeps his";
}
