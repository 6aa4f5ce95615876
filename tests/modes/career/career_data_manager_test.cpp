/*
 * Checks how the career keeps its state: server replies go into CareerDataManager, and the tests
 * read back what it derives from them together with the master tables. The manager is reached
 * through a static accessor, so each test sets the replies, selections and tables it depends on.
 * The later tests go on to the code that reads this state, such as area unlocking, mission rows,
 * raid prizes, the league table and the result screen. Most steps depend on order, since a second
 * reply is merged with or weighed against what the first one left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "avatar/uniform_item_set.h"
#include "core/award_item.h"
#include "core/other_user.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/career_tables.h"
#include "match/scene/match_scene.h"
#include "model/official_game_npc_club_id.h"
#include "model/opponent_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "modes/career/career_area_select.h"
#include "modes/career/career_data_manager.h"
#include "modes/career/career_raid_scene.h"
#include "modes/career/league_result_scene.h"
#include "modes/career/league_texts.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"

namespace {

using Type = CareerDataManager::Type;

// Fixture with three areas and two leagues small enough to work out by hand. The tests call the
// manager directly and open no screen.
class CareerDataManagerTest : public GameTest {
 protected:
  CareerDataManagerTest() {
    // The game's constants, so that no lookup misses and leaves the game bound for the title.
    harness::LoadSampleTables();
    // Set after the sample tables so that these rows are the ones in force. Area 2 asks for
    // evaluation 1 of area 1, and area 3 asks for evaluation 2 of area 2.
    SetTable<CareerAreasDataManager>(
        "id,name,area_type,career_mode_id,unlock_area_evaluations,time_zone_type,start_at,end_at\n"
        "1,Coast,1,1,,1,2030-01-01 00:00:00,2031-01-01 00:00:00\n"
        "2,Valleys,1,1,\"[{\"\"career_area_id\"\":1,\"\"area_evaluation_type\"\":1}]\",1,2030-01-01 "
        "00:00:00,2031-01-01 "
        "00:00:00\n"
        "3,Plains,1,2,\"[{\"\"career_area_id\"\":2,\"\"area_evaluation_type\"\":2}]\",1,2030-01-01 00:00:00,2031-01-01 "
        "00:00:00\n");
    // The Cup has three official games, no friendlies and one named opponent, club 7. The Shield
    // has five, played home and away, with two friendlies after each official game and no
    // opponents listed.
    SetTable<CareerLeaguesDataManager>(
        "id,name,career_area_id,official_game_num,home_and_away,friendly_game_num,official_game_npc_club_ids\n"
        "1,Cup,1,3,0,0,\"[{\"\"npc_club_id\"\":7,\"\"required_flag\"\":1,\"\"club_power\"\":900,\"\"club_level\"\":3,"
        "\"\"skill1_level\"\":1,\"\"skill2_level\"\":1,\"\"skill3_level\"\":1,\"\"setplay_skill_level\"\":1}]\"\n"
        "2,Shield,1,5,1,2,\n");
    career = CareerDataManager::Instance();
    // The selected type decides which entry of mSelectLeagueNo and mSelectAreaNo is read, and the
    // tests fill the NORMAL ones.
    career->mSelectTypeNo = Type::NORMAL;
  }

  // Makes new objects on each call, so a test can tell whether the manager kept its earlier area
  // or took over the new one.
  static std::vector<std::shared_ptr<UserCareerArea>> Areas(std::initializer_list<std::pair<int, const char*>> list) {
    std::vector<std::shared_ptr<UserCareerArea>> areas;
    for (const auto& [id, stars] : list)
      areas.push_back(std::make_shared<UserCareerArea>(UserCareerArea{id, stars, 0}));
    return areas;
  }

  // Selects a league with the given number of matches behind it. The result is new each time, so
  // its other numbers, such as wins and ranking, are at their defaults.
  void Play(int league, int played) {
    career->mSelectLeagueNo[Type::NORMAL] = league;
    career->mUserCareerLeagueResult = std::make_shared<UserCareerLeagueResult>();
    career->mUserCareerLeagueResult->play_now_league = played;
  }

  Ref<CareerDataManager> career;
};

TEST_F(CareerDataManagerTest, EvaluationsReadFromTheRightAndFlagsFromTheLeft) {
  // The text is read as a binary number with the first star at the right end: "011" is 2 + 1 = 3
  // and "110" is 4 + 2 = 6. An empty text gives 0.
  for (const auto& [text, clear] : {std::pair("011", 3), {"111", 7}, {"100", 4}, {"110", 6}, {"", 0}}) {
    EXPECT_EQ(CareerDataManager::GetClearParam(std::string(text)), clear) << text;
  }
  EXPECT_EQ(CareerDataManager::GetClearParam(std::nullopt), 0);
  // Here position 0 is the leftmost character, the opposite of the stars. A position past the end
  // and a missing text both count as not set.
  EXPECT_TRUE(CareerDataManager::IsNoFlag(std::string("10"), 0));
  EXPECT_FALSE(CareerDataManager::IsNoFlag(std::string("10"), 1));
  EXPECT_FALSE(CareerDataManager::IsNoFlag(std::string("10"), 5));
  EXPECT_FALSE(CareerDataManager::IsNoFlag(std::nullopt, 0));
}

// Friendlies come between official games; the first match is official.
TEST_F(CareerDataManagerTest, LeagueProgressCountsOfficialGamesAmongFriendlies) {
  // The Shield repeats every three matches, one official and two friendlies, so matches 0, 3, 6
  // and so on are official. Before the first match there is no previous one, and the answer is
  // false.
  Play(2, 0);
  EXPECT_TRUE(career->IsCareerLeagueOfficalGame());
  EXPECT_FALSE(career->IsPrevCareerLeagueOfficalGame());
  Play(2, 3);
  EXPECT_TRUE(career->IsCareerLeagueOfficalGame());
  EXPECT_TRUE(career->IsPrevCareerLeagueOfficalGame() == false);
  // After four matches the next is number 4, a friendly (4 % 3 = 1), and the previous was number
  // 3, an official game. Numbers 0 and 3 make two official games so far.
  Play(2, 4);
  EXPECT_FALSE(career->IsCareerLeagueOfficalGame());
  EXPECT_TRUE(career->IsPrevCareerLeagueOfficalGame());
  EXPECT_EQ(career->GetCareerLeagueOfficalGameNum(), 2);
  // Five official games, doubled for home and away.
  EXPECT_EQ(career->GetCareerLeagueOfficalGameNumMax(), 10);
  // Without a result the manager falls back to the first official game instead of failing.
  career->mUserCareerLeagueResult = nullptr;
  EXPECT_EQ(career->GetCareerLeagueOfficalGameNum(), 1);
  EXPECT_TRUE(career->IsPrevCareerLeagueOfficalGame());
  // No table row has this id, and the maximum falls back to 1.
  career->mSelectLeagueNo[Type::NORMAL] = 99;
  EXPECT_EQ(career->GetCareerLeagueOfficalGameNumMax(), 1);
}

// A league result wins over the table, even without its ranking; without one the table's own row counts.
TEST_F(CareerDataManagerTest, TheUsersNumbersComeFromTheResultOrElseTheTable) {
  auto own = std::make_shared<LeagueRanking>(LeagueRanking{.ranking = 2, .win = 4});
  career->SetLeagueRanking({own});
  // The new result has no ranking of its own, so 0 comes back although the table says 2. The two
  // sources are not mixed.
  Play(1, 2);
  EXPECT_EQ(career->GetMyRanking(), 0);
  career->mUserCareerLeagueResult->win = 1;
  EXPECT_EQ(career->GetMyWin(), 1);
  career->mUserCareerLeagueResult = nullptr;
  EXPECT_EQ(career->GetMyRanking(), 2);
  EXPECT_EQ(career->GetMyWin(), 4);
  // With neither a result nor a row in the table, the ranking is 0.
  career->SetLeagueRanking({});
  EXPECT_EQ(career->GetMyRanking(), 0);
}

TEST_F(CareerDataManagerTest, OnlyAreasOpenedAfterTheFirstStatusAreNewAndChosen) {
  // The first status has nothing to be compared with, so its areas are not marked as new.
  career->SetCareerStatusResonse(std::nullopt, std::nullopt, Areas({{1, "001"}}), Areas({}), nullptr);
  ASSERT_TRUE(career->mCareerStatusResponse.mOpenNormalAreas);
  EXPECT_FALSE(career->mCareerStatusResponse.mOpenNormalAreas->front()->isAdd);
  // Kept as a pointer to show below that the next status updates this same object.
  const auto first = career->mCareerStatusResponse.mOpenNormalAreas->front();

  career->SetCareerStatusResonse(std::nullopt, std::nullopt, Areas({{1, "011"}, {2, "000"}}), Areas({}), nullptr);
  const auto& areas = *career->mCareerStatusResponse.mOpenNormalAreas;
  ASSERT_EQ(areas.size(), 2u);
  // Compares pointers: a known area is updated in place, so whoever holds it sees the new stars.
  EXPECT_EQ(areas[0], first);
  EXPECT_EQ(areas[0]->clear, 3);
  EXPECT_TRUE(areas[1]->isAdd);
  // The newly opened area becomes the selected one, and the choice is also written to the save
  // data.
  EXPECT_EQ(career->mSelectAreaNo[Type::NORMAL], 2);
  EXPECT_EQ(SaveDataManager::Data()->career_select_normal_area, 2);
  EXPECT_TRUE(career->IsAddArea());
}

TEST_F(CareerDataManagerTest, ARaidIsKeptWithItsCostAndAStatusWithoutOneClearsIt) {
  // The drops are read from the left, so "01" means that slot 1 is taken and slot 0 is not.
  auto raid = std::make_shared<UserCareerRaidResult>(
      UserCareerRaidResult{.career_raid_id = 4, .raid_level = 3, .match_point_cost = 6, .raid_drops = "01"});
  career->SetCareerStatusResonse(std::nullopt, std::nullopt, std::nullopt, std::nullopt, raid);
  EXPECT_EQ(career->GetLeagueRaidId(), 4);
  EXPECT_EQ(career->GetCareerRaidLevel(), 3);
  EXPECT_TRUE(career->IsRaidDropItem(1));
  EXPECT_FALSE(career->IsRaidDropItem(0));
  career->SetCareerStatusResonse(std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr);
  EXPECT_FALSE(career->IsLeagueRaid());
  // Without a raid the id falls back to 1, not 0, so the id alone cannot tell whether there is a
  // raid. IsLeagueRaid() does.
  EXPECT_EQ(career->GetLeagueRaidId(), 1);
  EXPECT_EQ(career->GetCareerRaidEndAt(), "");
  // The cost outlives the raid it came with, because a status without a raid does not reset it.
  EXPECT_EQ(career->m_MatchPointCost, 6);
}

TEST_F(CareerDataManagerTest, ADropMarksItsSlotAndTheStringKeepsFiveSlots) {
  career->MergeLeagues({std::make_shared<UserCareerLeague>(UserCareerLeague{1, "000", "10", 1})});
  career->mSelectLeagueNo[Type::NORMAL] = 1;
  // The position in this list is the slot in the drop string. Item 11 stands at index 2.
  career->mDropAwardItemList = {{2, 1, 100}, {2, 21, 1}, {2, 11, 1}};
  career->SetUpdatePanelData(std::make_shared<GetItem>(GetItem{.target_type = 2, .target_value = 11, .cnt = 1}));
  // The string "10" is filled up with zeros to five slots, and then slot 2 is set: "10000" becomes
  // "10100".
  EXPECT_EQ(career->GetResponseLeagueData(1)->league_drops, "10100");
  // The same item in another count is another drop.
  career->SetUpdatePanelData(std::make_shared<GetItem>(GetItem{.target_type = 2, .target_value = 21, .cnt = 2}));
  EXPECT_EQ(career->GetResponseLeagueData(1)->league_drops, "10100");
  // Longer than five slots, so the next update has to cut it. Slot 0 is set already and stays so.
  career->GetResponseLeagueData(1)->league_drops = "1111111";
  career->SetUpdatePanelData(std::make_shared<GetItem>(GetItem{.target_type = 2, .target_value = 1, .cnt = 100}));
  EXPECT_EQ(career->GetResponseLeagueData(1)->league_drops, "11111");
}

// A league that joins known ones is new; the first visit of an area marks nothing.
TEST_F(CareerDataManagerTest, LeaguesAreMergedByIdAndNewOnesOfARefreshAreMarked) {
  // The return value tells whether a league was added to known ones. On the first merge there were
  // none, so it is false and nothing is marked.
  EXPECT_FALSE(career->MergeLeagues({std::make_shared<UserCareerLeague>(UserCareerLeague{1, "001", "", 1})}));
  EXPECT_FALSE(career->GetResponseLeagueData(1)->isAdd);
  EXPECT_EQ(career->GetResponseLeagueData(1)->name, "Cup");
  // League 1 is known and only takes the new stars, while league 2 joins it and makes the result
  // true.
  EXPECT_TRUE(career->MergeLeagues({std::make_shared<UserCareerLeague>(UserCareerLeague{1, "011", "", 1}),
                                    std::make_shared<UserCareerLeague>(UserCareerLeague{2, "000", "", 0})}));
  EXPECT_EQ(career->GetResponseLeagueData(1)->clear, 3);
  EXPECT_TRUE(career->GetResponseLeagueData(2)->isAdd);
  // An unknown id gives null, so callers have to check before they use the league.
  EXPECT_EQ(career->GetResponseLeagueData(3), nullptr);
}

TEST_F(CareerDataManagerTest, AnNpcOpponentFieldsDistinctLevelOneFootballersAndPlaysAtTheLeaguesStrength) {
  auto deck = std::make_shared<TeamData>();
  deck->user_footballer_id1 = 10;
  deck->user_footballer_id2 = 10;  // Repeated: left out.
  deck->user_footballer_id_keeper = 47;
  deck->ParamToWork(false);
  auto club = std::make_shared<OtherUser>();
  club->user_id = 7;
  // The list of footballers is empty, so the opponent's are made from the ids in the deck: 10 once
  // and 47 for the keeper, two in all.
  career->SetOpponentData(club, deck, {}, "key", 5);
  ASSERT_TRUE(career->mOpponentData);
  EXPECT_EQ(career->mOpponentType, OpponentType::NpcTeam);
  EXPECT_EQ(career->mOpponentData->user_footballers.size(), 2u);
  EXPECT_EQ(career->mTransactionKey, "key");
  // The Cup lists club 7, which is the opponent's user id, so its strength comes from that
  // league's row.
  career->mSelectLeagueNo[Type::NORMAL] = 1;
  EXPECT_EQ(career->GetNpcClubStatus()->club_power, 900);
  // A reply without a club keeps what was there.
  career->SetOpponentData(nullptr, deck, {}, "other", 6);
  EXPECT_EQ(career->mTransactionKey, "key");
  EXPECT_EQ(career->m_NpcParamCorrectionSeed, 5);
  // The Shield names no opponents, and -1 tells that there is no strength to play at.
  career->mSelectLeagueNo[Type::NORMAL] = 2;
  EXPECT_EQ(career->GetNpcClubStatus()->club_power, -1);
}

// A club without kits plays in the default ones (the shirt, pants and socks after the first): the kit it wears follows
// the items as they are once replaced, not as they came.
TEST_F(CareerDataManagerTest, AnOpponentWithoutKitsWearsTheDefaultOnes) {
  auto club = std::make_shared<OtherUser>();
  club->user_id = 7;
  career->SetOpponentData(club, std::make_shared<TeamData>(), {}, "key", 5);
  const auto& worn = career->mOpponentData->user;
  // The items and the kit made from them are checked separately, since a kit built before the
  // items were replaced would still have the old ids.
  EXPECT_EQ(worn->field_uniform_items->shirt_item_id, 102);
  EXPECT_EQ(worn->field_uniform->shirt_id, 102);
  EXPECT_EQ(worn->field_uniform->shoes_id, 131);
  EXPECT_EQ(worn->keeper_uniform->socks_id, 182);
  EXPECT_EQ(worn->keeper_uniform->gloves_id, 196);
}

TEST_F(CareerDataManagerTest, AnAreaIsListedOnlyWhenTheStarsItAsksForAreThere) {
  const auto valleys = CareerAreasDataManager::Get(2);
  const auto plains = CareerAreasDataManager::Get(3);
  // Area 1 has no stars, so area 2 stays locked. Area 3 stays locked too although the status lists
  // it, because the stars decide and not the listing.
  career->SetCareerStatusResonse(std::nullopt, std::nullopt, Areas({{1, "000"}, {2, "001"}, {3, "000"}}), Areas({}),
                                 nullptr);
  const auto& open = *career->mCareerStatusResponse.mOpenNormalAreas;
  EXPECT_FALSE(CareerAreaSelect::IsUnlocked(*valleys, open));
  // Type 2 asks for a clear value of 3: stars 1 and 2.
  EXPECT_FALSE(CareerAreaSelect::IsUnlocked(*plains, open));
  // The clear value is compared by size, not star by star: "100" is 4, which passes the 3 asked
  // for although stars 1 and 2 are missing.
  career->SetCareerStatusResonse(std::nullopt, std::nullopt, Areas({{1, "001"}, {2, "100"}}), Areas({}), nullptr);
  EXPECT_TRUE(CareerAreaSelect::IsUnlocked(*valleys, *career->mCareerStatusResponse.mOpenNormalAreas));
  EXPECT_TRUE(CareerAreaSelect::IsUnlocked(*plains, *career->mCareerStatusResponse.mOpenNormalAreas));
}

// Only the standing screen stands in three missions for a league that names none; its detail and dialog list none.
TEST_F(CareerDataManagerTest, MissionTextsGuardTheirTypesAndALeagueWithoutMissionsListsNone) {
  // Types on both sides of the known range give an empty text instead of reaching outside it.
  EXPECT_EQ(LeagueConditionText(0, 3), "");
  EXPECT_EQ(LeagueConditionText(7, 3), "");
  // The awards arrive as JSON text. One that cannot be parsed counts as no missions, the same as
  // an empty list.
  AreaParam league{
      .mId = 1, .mClear = 2, .mAwardItems = std::string("not json"), .mPanelType = AreaParam::PanelType::LEAGUE};
  EXPECT_TRUE(MissionRows(league).empty());
  league.mAwardItems = "[]";
  EXPECT_TRUE(MissionRows(league).empty());
  // The missions are listed out of order on purpose, as the rows must come back sorted by
  // evaluation type. The condition type 9 is unknown and gives an empty text.
  league.mAwardItems = R"([{"league_evaluation_type":3,"condition_type":9,"condition_value":1,"league_award_items":[]},
                          {"league_evaluation_type":1,"condition_type":1,"condition_value":1,"league_award_items":[]}])";
  // 4 is "100", the third star, so the mission of type 3 counts as cleared.
  league.mClear = 4;
  const auto missions = MissionRows(league);
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[0].evaluation_type, 1);
  EXPECT_EQ(MissionAwardPanel::ConditionText(missions[1]), "");
  EXPECT_TRUE(missions[1].is_clear);
}

TEST_F(CareerDataManagerTest, TheNextCountPrizeIsTheNearestAboveTheWinsOrTheLevel) {
  // The prizes are out of order, so the search has to look for the smallest count above the wins
  // instead of taking the first that fits.
  CareerRaidsData raid;
  raid.win_count_award_items = R"([{"win_count":5,"target_type":2,"target_value":1,"cnt":1},
                                   {"win_count":2,"target_type":2,"target_value":1,"cnt":1},
                                   {"win_count":4,"target_type":2,"target_value":1,"cnt":1}])";
  // With 3 wins the nearest prize is at 4, and the number is what is still missing: 4 - 3 = 1.
  auto next = CareerRaidScene::FindNextAward(raid, 3, 1);
  EXPECT_FALSE(next.complete);
  EXPECT_EQ(next.number, 1);
  // A prize at exactly the reached count is already won, so 5 wins leave nothing above.
  EXPECT_TRUE(CareerRaidScene::FindNextAward(raid, 5, 1).complete);
  raid.win_count_award_items.clear();
  raid.level_count_award_items = R"([{"level_count":5,"target_type":2,"target_value":1,"cnt":1},
                                     {"level_count":8,"target_type":2,"target_value":1,"cnt":1},
                                     {"level_count":7,"target_type":2,"target_value":1,"cnt":1}])";
  // Without win prizes the levels are used. At level 6 the nearest is 7, and here the number is
  // the level itself, not the distance to it.
  next = CareerRaidScene::FindNextAward(raid, 0, 6);
  EXPECT_TRUE(next.by_level);
  EXPECT_EQ(next.number, 7);
  // Beyond every level there is nothing left to win.
  EXPECT_TRUE(CareerRaidScene::FindNextAward(raid, 12, 9).complete);
}

// The raid's match shows the boss club: its emblem replaces whatever the last club played left behind.
TEST_F(CareerDataManagerTest, ARaidMatchIsPlayedAgainstTheBossClubsEmblem) {
  SetTable<CareerRaidsDataManager>("id,club_name,emblem_item_id\n6,Boss Club,4107");
  // The raid's opponent must be set first, as the team is then built from it and the emblem looked
  // up by raid 6.
  career->SetOpponentDataRaid(std::make_shared<TeamData>(), 6, "key", 1);
  // Leftovers of an earlier match. Both must be overwritten, the domain with 0 since the boss club
  // has none.
  MatchScene::m_OpponentEmblemID = 12;
  MatchScene::m_OpponentDomainID = 3;
  CareerRaidScene::createCareerOpponentTeam();
  EXPECT_EQ(MatchScene::m_OpponentEmblemID, 4107);
  EXPECT_EQ(MatchScene::m_OpponentDomainID, 0);
  EXPECT_TRUE(TeamManager::FindOpposingTeam());
}

TEST_F(CareerDataManagerTest, TheTableIsRankedOnceTheLeagueHasOne) {
  auto own = std::make_shared<LeagueRanking>(LeagueRanking{.club_name = "Us", .ranking = 3});
  career->SetLeagueRanking({own, std::make_shared<LeagueRanking>(LeagueRanking{.club_name = "A", .ranking = 1}),
                            std::make_shared<LeagueRanking>(LeagueRanking{.club_name = "B", .ranking = 2})});
  // Starts at -1, which is no valid row, to show that setData() writes the position of the user's
  // own club.
  int my_id = -1;
  auto rows = CareerRankingScene::setData(my_id);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].mName, "A");
  // Sorted by rank the rows are A, B and Us, so the user's club is at index 2.
  EXPECT_EQ(my_id, 2);
  // The row is shared with the manager, so this changes the stored table. With the user's rank at
  // 0 the table counts as unranked: the rows keep the order they came in, and A shows 0 instead of
  // its 1.
  own->ranking = 0;
  rows = CareerRankingScene::setData(my_id);
  EXPECT_EQ(my_id, 0);
  EXPECT_EQ(rows[1].mRank, 0);
}

TEST_F(CareerDataManagerTest, AResultShowsTheCeremonyOnlyForAWonLeagueThatIsOver) {
  auto own = std::make_shared<LeagueRanking>(LeagueRanking{.ranking = 1});
  // First place in the final table and no raid: both the end of the league and the championship
  // hold.
  career->SetSaveCareerMatchResponse(nullptr, {own}, nullptr, {}, {}, nullptr);
  career->mSelectLeagueNo[Type::NORMAL] = 1;
  EXPECT_TRUE(LeagueResultScene::isLeagueEnd());
  EXPECT_TRUE(LeagueResultScene::isChampionship());
  // The same table with a raid attached. The raid takes precedence, so the result no longer counts
  // as the end of a league.
  career->SetSaveCareerMatchResponse(nullptr, {own}, nullptr, {}, {},
                                     std::make_shared<UserCareerRaidResult>(UserCareerRaidResult{.career_raid_id = 1}));
  EXPECT_FALSE(LeagueResultScene::isLeagueEnd());
  EXPECT_TRUE(LeagueResultScene::isCareerRaid());
}

}  // namespace
