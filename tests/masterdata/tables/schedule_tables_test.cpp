/*
 * Fills schedule tables with a few rows around a fixed clock and asks which row is past, running
 * or coming. Tests move the clock with SetNow and change the club through User(), then repeat a
 * query against the same rows, so the answers must follow the current time and club and can't be
 * fixed at loading. Many dates sit exactly on a limit or one second beyond it, to pin down which
 * ends are inclusive. IdOf and IdsOf reduce the rows found to ids, with -1 for no row.
 */
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/tables/phase_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "tests/masterdata/table_test.h"

namespace {

// The clock starts at 2030-05-15 12:00:00.
using ScheduleTables = TableTest;
using platform::DateTime;

TEST_F(ScheduleTables, CupsOpenByDivisionStageAndClock) {
  using Cups = CupScheduleDataManager;
  // Rows may stop early, and the columns left out count as missing. Row 5 has a start that is no
  // date, so it must not turn up in the answers below.
  SetTable<Cups>(
      "id,division_id,world_cup_group,world_cup_type,entry_start_at,entry_end_at,middle_entry_start_at,middle_entry_"
      "end_at\n"
      "1,2,9,1,2030-05-15,2030-05-16\n"
      "2,0,1,1,2030-05-15 12:00:00,2030-05-16,2030-05-17,2030-05-18\n"
      "3,0,1,2,2030-05-25 12:00:00,2030-05-26,2030-05-27,2030-05-28\n"
      "4,1,1,3,2030-05-25 12:00:00,2030-05-29\n"
      "5,0,8,1,soon,");
  // Row 1 is for division 2. Row 2 has division 0, which fits any division, and its entry opens at
  // exactly the current second, so the start is inclusive.
  EXPECT_EQ(IdOf(Cups::GetHeldPeriodData(1)), 2);
  EXPECT_THAT(IdsOf(Cups::GetNextCupEntryStartList(1)), ElementsAre(3, 4));
  EXPECT_THAT(IdsOf(Cups::GetNextCupEntryEndBeforeList(1, 60)), ElementsAre(2));
  // The earlier stages come back nearest first. Rows 1 and 5 belong to other groups.
  EXPECT_THAT(IdsOf(Cups::GetListBeforeCup(Cups::Get(4))), ElementsAre(3, 2));
  EXPECT_EQ(IdOf(Cups::GetNextCup(Cups::Get(2))), 3);
  // Row 4 is a later stage of the same group but belongs to division 1, while row 3 has division
  // 0.
  EXPECT_EQ(IdOf(Cups::GetNextCup(Cups::Get(3))), -1);

  // This moment lies in row 2's middle entry window, but the row has type 1. Row 3 has type 2, and
  // its middle window does count below.
  SetNow("2030-05-17 12:00:00");
  EXPECT_FALSE(Cups::IsEntryCup(1)) << "an in-country stage has no late entry";
  SetNow("2030-05-27 12:00:00");
  EXPECT_EQ(IdOf(Cups::GetHeldPeriodData(2)), 3);
}

TEST_F(ScheduleTables, CupAwardsAndPraise) {
  CupScheduleData stage;
  stage.world_cup_type = 2;
  stage.cup_award_groups =
      R"([{"rank_group":1,"cup_award_group":10},{"rank_group":2,"cup_award_group":20},{"rank_group":2,"cup_award_group":21}])";
  // Two entries share rank group 2, and the later one, 21, is returned.
  EXPECT_EQ(stage.GetDispAwardGroupId(3, 1), 21);
  EXPECT_EQ(stage.GetDispAwardGroupId(1, 1), 10);
  EXPECT_EQ(stage.GetDispAwardGroupId(3, 2), -1);

  // In group 1 the later of the two marked rows wins. Group 2 has no row with show_top 1, since 2
  // does not count as marked, so its first row is taken.
  SetTable<CupAwardDataManager>("id,group,show_top\n1,1,1\n2,1,1\n3,2,0\n4,2,2");
  EXPECT_EQ(IdOf(CupAwardDataManager::GetMainAward(1)), 2);
  EXPECT_EQ(IdOf(CupAwardDataManager::GetMainAward(2)), 3);

  // Negative limits stand for the two last arguments of the call: -2 is 8 and -1 is 13. UP
  // therefore covers 1 to 8 and DOWN 13 to 99, and rank 9 falls between them and gets no text.
  SetTable<CupPraiseTextsDataManager>("id,rank_min,rank_max,text_key\n1,1,-2,UP\n2,-1,99,DOWN");
  for (const auto& [rank, line] : {std::pair(8, "UP"), {9, ""}, {13, "DOWN"}}) {
    EXPECT_EQ(CupPraiseTextsDataManager::GetPraiseText(0, 0, rank, 8, 13), line);
  }
}

TEST_F(ScheduleTables, NamesTakeTheUsersPlacesOrKeepTheirPlaceholders) {
  SetTable<HometownDataManager>("id,area_id,name\n1,1,Port\n2,9,Lost");
  SetTable<AreaDataManager>("id,name\n1,Coast");
  // Hometown 1 has two rows, and the later one gives phase 6, West. The phase number of 2 set
  // below selects the phase_id2 column.
  SetTable<PhaseGroupsDataManager>("id,hometown_id,phase_id2\n1,1,5\n2,1,6");
  SetTable<PhasesDataManager>("id,name\n5,East\n6,West");
  RegulationCupScheduleData cup;
  // No block is set up here, so its placeholder has to stay in the name while the other two are
  // replaced.
  cup.name = "$hometown_name $area_name $block_name";
  CupPhaseData phase;
  phase.name = "$phase_name final";
  phase.phase_number = 2;

  User().hometown_id = 1;
  EXPECT_EQ(cup.GetRegulationCupName(), "Port Coast $block_name");
  EXPECT_EQ(phase.GetPhaseName(), "West final");
  // Hometown 3 has no row, so both names come back unchanged, placeholders included.
  User().hometown_id = 3;
  EXPECT_EQ(cup.GetRegulationCupName(), cup.name);
  EXPECT_EQ(phase.GetPhaseName(), phase.name);
}

TEST_F(ScheduleTables, MinorCupsFindTheirNextWindow) {
  SetTable<ChallengeCupScheduleDataManager>("id,start_at\n1,2030-05-15\n2,never\n3,2030-06-01\n4,2030-06-01");
  // Row 1 starts at the very time asked about and is not next, row 2 has no readable date, and of
  // the tied rows 3 and 4 the first wins.
  EXPECT_EQ(IdOf(ChallengeCupScheduleDataManager::GetNextOpeningData(DateTime(2030, 5, 15), 1)), 3);
  EXPECT_EQ(IdOf(ChallengeCupScheduleDataManager::GetNextOpeningData(DateTime(2029, 5, 15), 1)), -1);

  SetTable<BeginnerCupPhaseDataManager>("id,start_time,end_time\n1,22:00:00,02:00:00\n2,22:00:00");
  std::string start;
  std::string end;
  // The end is earlier in the day than the start, so it is moved to the following day.
  BeginnerCupPhaseDataManager::Get(1)->GetBeginnerCupStartEndTime(start, end);
  EXPECT_EQ(start + " to " + end, "2030-05-15 22:00:00 to 2030-05-16 02:00:00");
  // The strings still hold the times of row 1, so this also shows that a phase without an end
  // clears both.
  BeginnerCupPhaseDataManager::Get(2)->GetBeginnerCupStartEndTime(start, end);
  EXPECT_EQ(start + end, "");
}

TEST_F(ScheduleTables, UnionCupsArePastCurrentOrComing) {
  using Cups = GuildCupSchedulesDataManager;
  // Rows 3 and 4 have the same dates but differ in division, so the answer for division 1 shows
  // that its own row is chosen.
  SetTable<Cups>(
      "id,division_id,day_1_start_at,day_7_end_at,day_3_start_at,day_3_end_at,day_7_start_at\n"
      "1,1,2030-04-01,2030-04-07\n2,1,2030-04-08,2030-04-14\n3,0,2030-05-13,2030-05-19,2030-05-15,2030-05-16,2030-05-"
      "18\n"
      "4,1,2030-05-13,2030-05-19,2030-05-15,2030-05-16,2030-05-18\n5,1,2030-05-20,2030-05-26,,,2030-05-25\n6,1");
  int day = -1;
  EXPECT_EQ(IdOf(Cups::GetOpeningData(1, day)), 4);
  EXPECT_EQ(day, 3);
  // Midnight of the 16th is the end of day 3 and still belongs to it.
  EXPECT_EQ(Cups::Get(4)->GetDay(DateTime(2030, 5, 16)), 3);
  EXPECT_EQ(IdOf(Cups::GetBefore_7_2_Data(1)), 5);
  EXPECT_EQ(IdOf(Cups::GetBefore_0_Data(1, 3)), -1);
  // Cups 1 and 2 are both over; the one that ended last comes first and the one before it second.
  EXPECT_EQ(IdOf(Cups::GetLastTimeData(1)), 2);
  EXPECT_EQ(IdOf(Cups::GetBeforeLastData(1)), 1);
  // Row 6 has no dates at all, and MinValue reports that there is no time.
  EXPECT_EQ(Cups::Get(6)->GetDateTime(9, false, true), DateTime::MinValue());

  // One second after day 3 ends no day is open, and the old value 3 in day must be overwritten
  // with 0. The cup as a whole still runs until the 19th.
  SetNow("2030-05-16 00:00:01");
  EXPECT_EQ(IdOf(Cups::GetOpeningData(1, day)), -1);
  EXPECT_EQ(day, 0);
  EXPECT_EQ(IdOf(Cups::GetHeldPeriodData(1)), 4);
}

TEST_F(ScheduleTables, RequestsReportTheRunningCampaignsOfAWholeFamily) {
  using Campaigns = CampaignSchedulesDataManager;
  SetTable<GameConstantDataManager>("name,value\nCAMPAIGN_TYPE_SHOP_SALE,301\nCAMPAIGN_TYPE_CAREER_TELOP,401");
  SetTable<Campaigns>(
      "id,campaign_type,division_id,target_value,start_at,end_at\n1,301,2,7,2030-05-01,2030-06-01\n"
      "2,302,0,0,2030-05-01,2030-06-01\n3,401,0,0,2030-05-01,2030-06-01\n4,301,0,8,2030-05-01");
  // Type 302 belongs to the family that starts at 301. Row 1 is left out because of its division,
  // and row 4 because it has no end.
  EXPECT_THAT(Campaigns::GetShopCampaignSheduleIDs().value(), ElementsAre(2));
  // The sale check accepts row 1 although the list above left it out. Item 8 fails, as its
  // campaign has no end date.
  EXPECT_TRUE(Campaigns::IsSaleItemId(7));
  EXPECT_FALSE(Campaigns::IsSaleItemId(8));
  EXPECT_FALSE(Campaigns::IsOpeningCampaign(303, 401));
  EXPECT_TRUE(Campaigns::IsCareerCampaign());
  // A missing constant gives no value at all here, whereas the list on the next line comes back
  // empty.
  EXPECT_FALSE(Campaigns::GetGachaCampaignScheduleIDs()) << "its constant is missing";
  EXPECT_THAT(Campaigns::GetDailyTrainingNormalCampaignTypeList(), IsEmpty());

  SetNow("2030-06-01 00:00:01");
  EXPECT_FALSE(Campaigns::GetShopCampaignSheduleIDs());
}

TEST_F(ScheduleTables, ShopBadgesFollowLevelAndTime) {
  using Shop = ShopItemDataManager;
  // A function and not a stored tuple, because the badges have to be worked out anew after each
  // change of clock or level.
  const auto badges = [] { return std::tuple(Shop::IsLimitLevel(), Shop::IsLimitNumber(), Shop::IsLimitTime()); };
  // The end is 90 days and one second away. One second later it is exactly 90 days, and the time
  // badge appears.
  SetTable<Shop>("id,limit_level,limit_number,start_at,end_at\n1,10,1,2030-05-01,2030-08-13 12:00:01");
  User().level = 10;
  EXPECT_EQ(badges(), std::tuple(true, true, false));
  SetNow("2030-05-15 12:00:01");
  EXPECT_EQ(badges(), std::tuple(true, true, true));
  // The item's level limit is 10, so at level 11 it no longer counts and all its badges go out
  // together.
  User().level = 11;
  EXPECT_EQ(badges(), std::tuple(false, false, false));

  SetTable<ExchangeMedalDataManager>("id,start_at,end_at\n1,2030-05-10,2030-06-01\n2,2030-05-14");
  EXPECT_TRUE(ExchangeMedalDataManager::IsNewProductExists());
  // The visit falls on the very moment row 1 started, so that row is no longer new. Row 2 started
  // later but has no end and does not count.
  SaveDataManager::Data()->m_MedalTradeLastOpenedUtcTime = DateTime(2030, 5, 10);
  EXPECT_FALSE(ExchangeMedalDataManager::IsNewProductExists());

  // Row 1 names edition 4 itself and is kept despite its division 3. Row 2 has edition 0 and is
  // dropped for the same division, and row 4 is for another edition. What remains is ordered by
  // seq.
  SetTable<IapShopItemDataManager>("id,client_edition,division_id,seq\n1,4,3,2\n2,0,3,0\n3,0,1,1\n4,2,0,0");
  EXPECT_THAT(IdsOf(IapShopItemDataManager::MakeList(4, 1)), ElementsAre(3, 1));
}

TEST_F(ScheduleTables, ExchangeProductsAreNewOnlyAfterTheLastVisitAndUpToTheirLevel) {
  using Tickets = ExchangeTicketsDataManager;
  SaveDataManager::Data()->m_ExchangeTicketLastOpenedUtcTime = DateTime(2030, 5, 10);
  User().level = 5;
  // A product is new when it started after the visit, runs now, has an end and fits the club's level.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"2030-05-10 00:00:01,2030-06-01,5", true},  {"2030-05-10 00:00:00,2030-06-01,5", false},
      {"2030-05-10 00:00:01,2030-06-01,4", false}, {"2030-05-10 00:00:01,2030-06-01,0", true},
      {"2030-05-10 00:00:01,,0", false},           {"soon,2030-06-01,0", false},
      {"2030-05-16,2030-06-01,0", false},
  };
  // Each pass replaces the whole table, so a row is judged alone, and its text is printed if it
  // fails.
  for (const auto& [row, is_new] : cases) {
    SetTable<Tickets>("id,start_at,end_at,limit_level\n1," + row);
    EXPECT_EQ(Tickets::IsNewProductExists(), is_new) << row;
  }
  // An exchange type of 3 has no period message even though the product has both dates.
  SetTable<Tickets>("id,start_at,end_at,limit_level,exchange_type\n1,2030-05-10 00:00:01,2030-06-01,0,3");
  EXPECT_EQ(Tickets::Get(1)->PeriodMessageId(), "");
  // A default DateTime means no visit yet, so even a product that started months ago is new.
  SaveDataManager::Data()->m_ExchangeTicketLastOpenedUtcTime = DateTime();
  SetTable<Tickets>("id,start_at,end_at\n1,2030-01-01,2030-06-01");
  EXPECT_TRUE(Tickets::IsNewProductExists()) << "never opened";
}

TEST_F(ScheduleTables, BoostTicketsServeOnlyTheClubAndTheUnion) {
  using Boosts = ExperienceTicketsDataManager;
  // Types 2 and 3 are in use; 1, 6 and 9 make a ticket obsolete. Item 71 appears twice to show
  // which row is found.
  SetTable<Boosts>("id,item_id,experience_type\n1,70,1\n2,71,2\n3,72,3\n4,73,6\n5,74,9\n6,71,3");
  std::vector<bool> obsolete;
  for (const int item : {70, 71, 72, 73, 74}) obsolete.push_back(Boosts::GetItemId(item)->IsObsolete());
  EXPECT_THAT(obsolete, ElementsAre(true, false, false, true, true));
  EXPECT_EQ(IdOf(Boosts::GetItemId(71)), 2) << "the first row of an item";
  EXPECT_EQ(Boosts::GetItemId(99), nullptr);
}

TEST_F(ScheduleTables, CareerAreasAndRaidsRunByTheClock) {
  SetTable<CareerAreasDataManager>(
      "id,area_type,start_at,end_at\n1,1,2030-01-01,2040-01-01\n2,2,2030-05-01,2030-05-16");
  // Row 1 ends 13 months from now, row 2 has no readable end, and row 3 ends after 11 months,
  // which is within the year.
  SetTable<CareerRaidsDataManager>(
      "id,start_at,end_at\n1,2030-05-01,2031-06-15\n2,2030-05-01,later\n3,2030-05-01,2031-04-15");
  EXPECT_TRUE(CareerAreasDataManager::IsCareerAreaEventOpen());
  EXPECT_EQ(IdOf(CareerRaidsDataManager::GetOpeningDataInside1Year()), 3);
  // The event area ended on the 16th, so the full list no longer contains it.
  SetNow("2030-05-17 00:00:00");
  EXPECT_THAT(IdsOf(CareerAreasDataManager::MakeListAll()), ElementsAre(1));
}

}  // namespace
