/*
 * Drives the lookups around footballers: validity and levels, skill balls, team skills, field
 * effects, arena opponents and training matches. Many of these follow ids from one table to
 * another, so the ids in one table text must agree with those in the next. Objects that hold a
 * user's or a team's state are built by hand and passed in beside the rows. Refused tables, null
 * results, negative codes and exceptions are distinct outcomes here, and callers have to tell them
 * apart.
 */
#include "masterdata/tables/footballer_tables.h"

#include "masterdata/tables/arena_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/field_effect_tables.h"
#include "masterdata/tables/finish_pattern_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/tables/team_skill_tables.h"
#include "masterdata/tables/training_tables.h"
#include "model/opponent_data.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "model/team_skills.h"
#include "tests/masterdata/table_test.h"

namespace {

using FootballerTables = TableTest;

TEST_F(FootballerTables, AFootballerIsValidOnlyWithTheAbilitiesOfHisPosition) {
  PcFootballerData keeper({.rarity_id = 1,
                           .position_id = FootballerPositionType::GK,
                           .nationality_id = 1,
                           .name = "Ode",
                           .abilities = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 3, 4, 5, 6}});
  EXPECT_TRUE(keeper.IsValid());
  // The keeper's total is 1 + 2 + 3 + 4 + 5 + 6 = 21. The ability with value 1 counts for both
  // kinds of player, which is why the field total is 1 and not 0.
  EXPECT_EQ(keeper.GetNpcGoalKeeperTotalParam(), 21);
  EXPECT_EQ(keeper.GetNpcFieldPlayerTotalParam(), 1);
  // Speed is not among a keeper's abilities, so any value other than 0 there makes him invalid.
  keeper.ability_speed = 1;
  EXPECT_FALSE(keeper.IsValid());
  // The length is neither the five characters nor the nine bytes of their UTF-8 form, so it must
  // not be replaced by a plain size.
  EXPECT_EQ(PcFootballerDataManager::GetNameLength("a bｱあ"), 7);
}

TEST_F(FootballerTables, LevelCapsAndBonusPoints) {
  using Levels = FootballerLevelDataManager;
  SetTable<Levels>("id,rarity_id,level,limit_break_number,bonus_point\n1,2,1,0,1\n2,2,2,0,10\n3,2,3,1,100\n4,-1,9,0,5");
  // Only rows whose limit_break_number equals the argument count: 0 gives level 2, while 3 has no
  // row and falls back to level 1.
  EXPECT_EQ(Levels::GetLevelMax(2, 0), 2);
  EXPECT_EQ(Levels::GetLevelMax(2, 3), 1);
  // The unlimited maximum ignores limit breaks and finds level 3; a rarity without rows gives 0,
  // unlike the fallback to 1 above.
  EXPECT_EQ(Levels::UnlimitedLevelMax(2), 3);
  EXPECT_EQ(Levels::UnlimitedLevelMax(7), 0);
  // The points of the levels below 3 are added, 1 + 10 = 11; level -1 means no upper bound and
  // adds the 100 as well.
  EXPECT_EQ(Levels::GetTotalBonusPoint(2, 3), 11);
  EXPECT_EQ(Levels::GetTotalBonusPoint(2, -1), 111);
  EXPECT_THROW(Levels::Get(2, 4), std::runtime_error);

  SetTable<CoachesDataManager>(
      "id,item_id,position_id,footballer_exp\n1,11,1,900\n2,12,0,50\n3,13,0,100\n4,14,0,100\n5,15,5,1");
  CoachesDataManager::MakeSortItemList();
  // Position 0 comes before position 1, so item 11 is last despite its 900 points. Within a
  // position more experience comes first, and the equal items 13 and 14 keep their table order.
  // Item 15 with position 5 is not listed.
  EXPECT_THAT(CoachesDataManager::m_SortItemList, ElementsAre(13, 14, 12, 11));
}

TEST_F(FootballerTables, ASkillBallNamesItsSlotOrWhyItCannotBeUsed) {
  // The first number of each case below is one of these type values, so the constants must be
  // loaded before a ball is checked.
  SetTable<GameConstantDataManager>(
      "name,value\nSKILL_BALL_TYPE_NORMAL,1\nSKILL_BALL_TYPE_SETPLAY,2\nSKILL_BALL_TYPE_PASSIVE,3\n"
      "SKILL_BALL_TYPE_TACTICS,4\nSKILL_BALL_TYPE_NATIONALITY_BOOST,5");
  SetTable<SkillDataManager>(
      "id,skill_id,level,skill_logic_id,skill_type\n101,1,1,1,1\n102,1,2,1,1\n201,2,1,2,2\n301,3,1,3,1\n"
      "401,4,1,4,1\n402,4,2,4,1\n403,4,3,4,1\n501,5,1,5,1\n502,5,2,5,1");
  SetTable<PassiveSkillDataManager>("id,passive_skill_pattern_id,gain\n1,1,105\n2,1,110");
  SetTable<PcFootballerDataManager>("id,position_id,skill_id3,setplay_skill_id,passive_skill_id\n7,1,501,402,1");
  // His skills come from two places: 501, 402 and passive skill 1 from the master row, 101 and 401
  // from what he has learned. The check has to look at both.
  const auto owned = std::make_shared<OwnedFootballerData>(1, 1, OwnedFootballerType::Pc, 7);
  owned->skill_id2 = 101;
  owned->setplay_skill_id = 401;

  // A slot of 0 or more is where the skill goes, whatever slot the ball asks for if he already has
  // a lower level of it: 102 asks for 1 but goes to 2, over 101. Below zero, -1 means an unknown
  // skill or ball type or another footballer, -2 that he has the skill at that level or better, -3
  // a skill of the wrong skill_type, and -4 a skill that does not suit a ball of type 4 or 5.
  const struct {
    const char* ball;  // Type, taught skill, footballer and slot.
    int slot;
    int replaced;
  } cases[] = {
      {"1,301,7,0", 0, 0},  {"1,102,7,1", 2, 2},  {"1,101,7,1", -2, 2}, {"1,502,7,1", 3, 3},  {"1,501,7,0", -2, 3},
      {"1,201,7,0", -3, 0}, {"1,301,8,0", -1, 0}, {"1,999,7,0", -1, 0}, {"2,401,7,0", -2, 4}, {"2,402,7,0", -2, 4},
      {"2,403,7,0", 4, 4},  {"2,301,7,0", 4, 0},  {"3,2,7,0", 5, 5},    {"3,1,7,0", -2, 5},   {"3,9,7,0", -1, 0},
      {"4,102,7,3", -4, 0}, {"4,402,7,3", 3, 0},  {"5,402,7,3", -4, 0}, {"6,301,7,0", -1, 0},
  };
  for (const auto& [ball, slot, replaced] : cases) {
    SetTable<SkillBallDataManager>(
        std::string("item_id,skill_ball_type,skill_primary_id,footballer_id,normal_slot_no\n50,") + ball);
    // Starting at -1 proves that the call writes the replaced slot itself, even when it refuses
    // the ball; 0 then means that no held skill is replaced.
    int override_slot = -1;
    EXPECT_EQ(SkillBallDataManager::CheckSkillBallUseableSlot(50, owned, override_slot), slot) << ball;
    EXPECT_EQ(override_slot, replaced) << ball;
  }
  // A request names the chosen slot for every ball that goes into one of the three skill slots, tactics and
  // nationality boosts included; a set-play or passive ball fills its own slot and names none.
  for (const auto& [type, sent] : {std::pair{1, 2}, {2, 0}, {3, 0}, {4, 2}, {5, 2}}) {
    SkillBallData ball;
    ball.skill_ball_type = type;
    EXPECT_EQ(ball.SlotNumberToSend(2), sent) << "type " << type;
  }
}

TEST_F(FootballerTables, SkillTextsAreKeyedByTheirOrder) {
  // A repeated seq refuses the table, and so does an empty one, because the order serves as a key.
  EXPECT_FALSE(TrySetTable<SkillTextsDataManager>("id,seq\n1,5\n2,5"));
  EXPECT_FALSE(TrySetTable<SkillTextsDataManager>("id,seq,name\n1,,a"));
  SetTable<SkillTextsDataManager>("id,seq,text\n1,9,a\\nb\n2,5");
  EXPECT_EQ(SkillTextsDataManager::GetSkillText(1), "a\nb");
  // Index 0 is the row with the lowest seq, here id 2 with 5. An index past the two rows gives 0
  // instead of failing.
  EXPECT_EQ(SkillTextsDataManager::IndexToSkillID(0), 2);
  EXPECT_EQ(SkillTextsDataManager::IndexToSkillID(2), 0);
}

TEST_F(FootballerTables, TeamSkillTriggers) {
  SetTable<NationalityBoostSkillDataManager>(
      "id,trigger_number_of_people,trigger_nationality_ids\n1,3,\"[10,10]\"\n2,3,\"[10,20]\"");
  ThroughCache<NationalityBoostSkillDataManager>();
  // Each entry of the trigger list counts its players anew: with 10 listed twice, two players
  // count 2 + 2 = 4 and reach 3. In row 2 the count is only 1 + 1 = 2, as nationality 30 is not
  // listed.
  EXPECT_TRUE(NationalityBoostSkillDataManager::Get(1)->EnableTriggerNumberOfPeople({10, 10}));
  EXPECT_FALSE(NationalityBoostSkillDataManager::Get(2)->EnableTriggerNumberOfPeople({10, 20, 30}));

  SetTable<FieldEffectConditionsDataManager>("id,condition_type,target_values\n1,6," + JsonCell("{'values':[12]}") +
                                             "\n2,2");
  SetTable<PassiveSkillPatternDataManager>("id,trigger_type,trigger_if\n1,3,-1\n2,1,1\n3,1,2");
  // The goal difference is 1 - 3 = -2, which reaches the trigger of -1; a draw does not.
  EXPECT_TRUE(PassiveSkillPatternDataManager::Get(1)->IsInSpecifiedGoalDiffRange(1, 3));
  EXPECT_FALSE(PassiveSkillPatternDataManager::Get(1)->IsInSpecifiedGoalDiffRange(1, 1));
  // For this trigger type, trigger_if is the id of a field effect condition. Condition 1 lists
  // formation 12. Condition 2 is of another type, so asking it about formations throws instead of
  // answering false.
  EXPECT_TRUE(PassiveSkillPatternDataManager::Get(2)->IsFormationTypeThatCovers(12));
  EXPECT_THROW(PassiveSkillPatternDataManager::Get(3)->IsFormationTypeThatCovers(12), std::runtime_error);
}

TEST_F(FootballerTables, ABoostIsEnabledForEachOwnerOnceEnoughCountrymenPlay) {
  SetTable<FootballerLevelDataManager>("id,level\n1,1");
  SetTable<PcFootballerDataManager>("id,nationality_id\n1,10\n2,10\n3,20");
  SetTable<SkillDataManager>("id,skill_id\n701,7");
  // The boost is found by skill_id 7, not by the id 701 that the footballer holds.
  SetTable<NationalityBoostSkillDataManager>("id,trigger_number_of_people,trigger_nationality_ids\n7,2,[10]");
  const auto own = [](int id, int skill) {
    auto footballer = std::make_shared<OwnedFootballerData>(id, 5, OwnedFootballerType::Pc, id);
    footballer->setplay_skill_id = skill;
    footballer->SetupMyTeam(1);
    return footballer;
  };
  std::vector<std::shared_ptr<OwnedFootballerData>> pitch = {own(1, 0), nullptr, own(3, 701)};
  // Footballer 3 holds the boost, but only footballer 1 has nationality 10, so the needed two are
  // not reached. The empty place on the pitch must be skipped.
  EXPECT_THAT(NationalityBoostSkillDataManager::EnableNationalityBoostSkillDatas(true, pitch), IsEmpty());

  pitch[1] = own(2, 701);
  const auto enabled = NationalityBoostSkillDataManager::EnableNationalityBoostSkillDatas(true, pitch);
  // Now 1 and 2 are countrymen, and each holder gets an entry of his own. Footballer 3 gets one
  // too, although his own nationality is 20.
  ASSERT_EQ(enabled.size(), 2u);
  EXPECT_EQ(enabled[1]->ownedFootballerID, (OwnedFootballerID{5, 3}));
}

TEST_F(FootballerTables, AnArenaOpponentNeedsItsClubAndItsClassStrength) {
  using Classes = ArenaClassesDataManager;
  std::string footballers = "id,position_id\n11,4";
  std::string columns = "id,formation_id,pc_footballer_id_keeper";
  std::string club = "\n1,1,11";
  // Ten numbered columns beside the keeper's are needed for a full team of eleven, so header and
  // row grow together.
  for (int id = 1; id <= 10; ++id) {
    footballers += "\n" + std::to_string(id) + ",1";
    columns += ",pc_footballer_id" + std::to_string(id);
    club += "," + std::to_string(id);
  }
  SetTable<FootballerLevelDataManager>("id,level\n1,1");
  SetTable<PcFootballerDataManager>(footballers);
  SetTable<FormationDataManager>("id\n1");
  SetTable<ArenaNpcClubDataManager>(columns + club);
  const auto arena_class = std::make_shared<ArenaClassData>();
  arena_class->npc_opponent_configuration_result = ArenaNpcConfiguration{.club_level = 12};

  // Only the configuration for the Npc type was filled in, so a promotion opponent has no strength
  // to use. The next call has the strength, but there is no club 2. Both give null, which callers
  // must expect.
  EXPECT_EQ(Classes::GetOpponent(arena_class, Classes::ArenaNpcType::Promotion, 1), nullptr);
  EXPECT_EQ(Classes::GetOpponent(arena_class, Classes::ArenaNpcType::Npc, 2), nullptr);
  const auto opponent = Classes::GetOpponent(arena_class, Classes::ArenaNpcType::Npc, 1);
  EXPECT_EQ(opponent->other_user->level, 12);
  EXPECT_THAT(IdsOf(opponent->user_footballers), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
}

TEST_F(FootballerTables, FieldEffectsAddUpAndSkillLevelEffectsArePassedOver) {
  // Condition 4 holds the nationality as a text and as a fraction, and neither form may match the
  // number 4.
  SetTable<FieldEffectConditionsDataManager>("id,condition_type,target_values\n1,2," + JsonCell("{'values':[4]}") +
                                             "\n2,6," + JsonCell("{'values':[12]}") + "\n3,7," +
                                             JsonCell("{'values':[20]}") + "\n4,2," + JsonCell("{'values':['4',4.0]}"));
  SetTable<FieldEffectsDataManager>(
      "id,group,condition_id,effect_type,effect_size\n1,1,1,2,1\n2,1,1,1,10\n3,1,2,1,5\n4,1,3,1,-2\n5,1,4,1,50\n6,1,9,"
      "1,50");
  const auto footballer =
      std::make_shared<PcFootballerData>(PcFootballerData::Values{.nationality_id = 4, .playing_year = "2030"});
  const auto deck = std::make_shared<TeamData>();
  deck->formation_id = 12;

  const auto power = FieldEffectsData::EffectType::PLAYER_POWER;
  const auto effects = FieldEffectsDataManager::GetEnableFieldEffects(1, footballer, deck);
  EXPECT_THAT(effects.keys(), ElementsAre(power));
  // The size is a percentage on a base of 100: 100 + 10 + 5 - 2 = 113. Effect 5 fails its
  // condition, effect 6 names condition 9, which does not exist, and effect 1 has the skipped
  // effect_type 2, so it adds no key.
  EXPECT_EQ(effects.at(power).GetEffectSize(), 113);
  // Without a deck there is no formation to compare, so the 5 is missing and 108 remains.
  EXPECT_EQ(FieldEffectsDataManager::GetEnableFieldEffects(1, footballer, nullptr).at(power).GetEffectSize(), 108);
  // This sum covers the formation effect alone and comes without the base of 100.
  EXPECT_EQ(FieldEffectsDataManager::GetFieldEffectSizeForFormation(1, 12), 5);
}

TEST_F(FootballerTables, FormationsGatherTheirNumberedColumns) {
  // Setup gets the text directly here, with none of the numbered columns in its header, and must
  // refuse it.
  EXPECT_FALSE(FormationDataManager::Instance()->Setup("id,name,seq,image\n1"));
  SetTable<FormationDataManager>("id,position_bonus_10,offense_priority_1,defense_adjustment_60\n1,7,8,-9");
  ThroughCache<FormationDataManager>();
  const auto row = FormationDataManager::Get(1);
  // Column numbers start at 1 and the arrays at 0, so position_bonus_10 is found at index 9.
  EXPECT_EQ(std::tuple(row->position_bonus[9], row->offense_priority[0], row->defense_adjustment[59]),
            std::tuple(7, 8, -9));
}

TEST_F(FootballerTables, AGapOutsideEveryDamageRowTakesTheFirstAboveAndTheLastBelow) {
  SetTable<KeeperShotDamageLevelsDataManager>("id,range_min,range_max\n1,0,10\n2,10,20");
  // The lower bound is included and the upper is not, so 10 belongs to row 2. Outside all rows the
  // result is the reverse of the nearest one: 25 gives the first row and -3 the last.
  for (const auto& [gap, id] : {std::pair(10, 2), {9, 1}, {25, 1}, {-3, 2}}) {
    EXPECT_EQ(IdOf(KeeperShotDamageLevelsDataManager::GetDataFromRange(gap)), id) << gap;
  }
}

TEST_F(FootballerTables, ATieUpHandsOutItsFootballersDespiteAGap) {
  const auto cell = [](const std::string& id) {
    return JsonCell("[{'pc_footballer_id':" + id +
                    ",'shirt_item_id':0,'pants_item_id':0,'socks_item_id':0,'shoes_item_id':0,'gloves_item_id':0}]");
  };
  const std::string cells = cell("1") + "," + cell("2") + "," + cell("3");
  SetTable<PcFootballerDataManager>("id,position_id\n1,1\n2,2\n3,4");
  // Columns 2 and 3 are left empty, and the footballers found are numbered without the gap:
  // columns 1, 4 and 5 become indexes 0, 1 and 2.
  SetTable<DailyTrainingAdvertisesDataManager>("id,assign,pc_footballer_id1,pc_footballer_id4,pc_footballer_id5\n1,1," +
                                               cells + "\n2,0," + cells);

  const auto fixed = DailyTrainingAdvertisesDataManager::GetGameSettingData(1);
  // With assign 1 the number is the index itself, and the flag only checks the kind of player:
  // index 2 is the keeper, while index 1 is not and gives -1.
  EXPECT_EQ(fixed->GetFootBallerDataIndex(true, 2), 2);
  EXPECT_EQ(fixed->GetFootBallerDataIndex(true, 1), -1);
  const auto random = DailyTrainingAdvertisesDataManager::GetGameSettingData(2);
  // With assign 0 the number counts among players of the wanted kind, so the first keeper is at
  // index 2.
  EXPECT_EQ(random->GetFootBallerDataIndex(true, 0), 2);
  // The two field players come in random order, 0 then 1 or 1 then 0, so only the sum is fixed. A
  // third request finds nobody left.
  EXPECT_EQ(random->GetFootBallerDataIndex(false, 0) + random->GetFootBallerDataIndex(false, 1), 1);
  EXPECT_EQ(random->GetFootBallerDataIndex(false, 2), -1);
}

}  // namespace
