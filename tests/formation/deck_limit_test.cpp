/*
 * Deck limits are judged here by the text of their reports, which a short message table turns into
 * a compact list of lines. The first tests fill a LimitInfo by hand and call its checks directly;
 * the later ones build a whole team and let DeckLimit collect the numbers itself. Tables, the
 * half-time flag, the player's team and the union cup are global state, so they have to be in
 * place before a report is asked for.
 */
#include "formation/deck_limit.h"
#include "formation/team_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/tables/regulation_tables.h"
#include "masterdata/text_data.h"
#include "model/opponent_data.h"
#include "model/team_builder.h"
#include "model/team_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"
#include "union/cup/union_cup_data_manager.h"

namespace {

using Limit = DeckLimit::LimitInfo;
using MatchType = TheGame::MatchType;

// Short formats, so that a report reads as the list of its lines: a broken line is in brackets.
constexpr const char* kTexts =
    "id,text_key,text\n"
    "1,MSG_FORMATION_D_REGULATION_24,X\n"
    "2,MSG_COMMON_B_OK,ok\n"
    "3,MSG_COMMON_FONTCOLOR_YELLOW,[{0}]\n"
    "4,MSG_FORMATION_D_REGULATION_05,level>={0} {1};\n"
    "5,MSG_FORMATION_D_REGULATION_06,level<={0} {1};\n"
    "6,MSG_FORMATION_D_REGULATION_07,level {0}-{1} {2};\n"
    "7,MSG_FORMATION_D_REGULATION_08,level={0} {1};\n"
    "8,MSG_FORMATION_D_REGULATION_11,each {0}-{1} {2};\n"
    "9,MSG_FORMATION_D_REGULATION_12,each={0} {1};\n"
    "10,MSG_FORMATION_D_REGULATION_14,cost<={0} {1};\n"
    "11,MSG_FORMATION_D_REGULATION_15,cost {0}-{1} {2};\n"
    "12,MSG_FORMATION_D_REGULATION_19,{0}<={1} {2};\n"
    "13,MSG_FORMATION_D_REGULATION_29,no {0} {1};\n"
    "14,MSG_FORMATION_D_REGULATION_30,subs<={0} {1};\n"
    "15,MSG_FORMATION_D_REGULATION_23,<{0}>\n"
    "16,MSG_FORMATION_D_REGULATION_17,nations>={0} {1};\n"
    "17,MSG_FORMATION_D_REGULATION_NEED_FOOTBALLER_LIST,({0})\n"
    "18,MSG_FORMATION_D_REGULATION_INDENT,-\n"
    "19,MSG_FORMATION_D_REGULATION_BLANK_LINE,|\n"
    "20,MSG_FORMATION_D_REGULATION_21,MET;\n"
    "21,MSG_FORMATION_D_REGULATION_22,BROKEN;\n"
    "22,MSG_FORMATION_D_REGCHECK_02,<{0}>\n"
    "23,MSG_FORMATION_D_REGULATION_MAX_RENTAL_SELECT_FRIEND,rent {0};\n"
    "24,MSG_FORMATION_D_REGULATION_10,each<={0} {1};\n"
    "25,MSG_COMMON_T_PLAYERNAME,{0}{1}\n"
    "26,MSG_FORMATION_D_REGULATION_01,banned:\n";

class DeckLimitTest : public GameTest {
 protected:
  DeckLimitTest() {
    SetTable<TextDataManager>(kTexts);
    // The REGULATION_TYPE numbers are what the violation checks further down pass as their type,
    // such as 7 for level, so the two must agree.
    SetTable<GameConstantDataManager>(
        "name,value\nSUBSTITUTION_NUM_MAX,3\nREGULATION_TYPE_NORMAL,1\nREGULATION_TYPE_LEVEL_LIMIT,7\n"
        "REGULATION_TYPE_NATIONALITY_LIMIT,6\nREGULATION_TYPE_SPECIALITY_LIMIT,4\nREGULATION_TYPE_HAVE_LIMIT,8");
    SetTable<PcFootballerSpecialtiesDataManager>("id,name\n1,Ace\n2,Rock");
  }
  void TearDown() override {
    // The flag is static and outlives the test; left on, it would turn on the substitution check
    // for the tests that follow.
    GameStateManager::mFormationEditIs2ndHalf = false;
    GameTest::TearDown();
  }

  static std::string Lines(const Limit& limit, const Limit* compare = nullptr) {
    std::string log;
    // The report is appended to the log. Without a second limit this one is judged alone; with
    // one, it leaves out a line that the other limit reports instead.
    limit.CheckRegulation(log, compare);
    return log;
  }
  // A limit with only the deck-cost bound that the test sets.
  static Limit Cost(int now, int min, int max, bool main = false) {
    Limit limit;
    // Reset comes first, so that the checks not set below stay out of the report. A minimum or
    // maximum of 0 means no bound on that side.
    limit.Reset();
    limit.m_nowCost = now;
    limit.m_deckMinCost = min;
    limit.m_deckMaxCost = max;
    limit.m_isMain = main;
    return limit;
  }
};

TEST_F(DeckLimitTest, ABoundSharedByBothRegulationsIsReportedOnceByTheStricter) {
  struct Case {
    int basic_max, special_max;
    const char *basic_lines, *special_lines;
  } cases[] = {
      {60, 60, "", "cost<=60 ok;"},   // A tie goes to the main limit.
      {50, 60, "cost<=50 ok;", ""},   // The basic one is stricter.
      {0, 60, "", "cost<=60 ok;"},    // The other has none.
      {77, 40, "", "[cost<=40 X;]"},  // Broken by the special one alone.
  };
  for (const Case& c : cases) {
    // Both limits hold the same deck cost of 45 and are compared in both directions. With 77 and
    // 40, the basic limit gives way to the stricter 40, and 45 breaks that.
    const Limit basic = Cost(45, 0, c.basic_max), special = Cost(45, 0, c.special_max, true);
    EXPECT_EQ(Lines(basic, &special), c.basic_lines) << c.basic_max << " " << c.special_max;
    EXPECT_EQ(Lines(special, &basic), c.special_lines) << c.basic_max << " " << c.special_max;
  }
}

TEST_F(DeckLimitTest, RangesThatShareABoundOrOverlapAreStillChecked) {
  // Nested with a shared bound: the inner range reports, and the deck breaks it.
  Limit basic = Cost(70, 10, 60), special = Cost(70, 20, 60, true);
  std::string both = Lines(basic, &special) + Lines(special, &basic);
  EXPECT_EQ(both, "[cost 20-60 X;]");
  // Overlapping: neither lies within the other, so each reports.
  basic = Cost(80, 10, 50);
  special = Cost(80, 30, 70, true);
  // 80 is over both maxima, and 10-50 and 30-70 each allow costs that the other forbids, so
  // neither line can stand for both.
  both = Lines(basic, &special) + Lines(special, &basic);
  EXPECT_EQ(both, "[cost 10-50 X;][cost 30-70 X;]");
  // The same range once, from the main limit; inside it there is no line.
  special = Cost(80, 10, 50, true);
  EXPECT_EQ(Lines(basic, &special) + Lines(special, &basic), "[cost 10-50 X;]");
  EXPECT_EQ(Lines(Cost(30, 10, 50)), "");
}

TEST_F(DeckLimitTest, LevelLinesFollowTheirBoundsAndPreDecision) {
  // A range is listed only when broken, while a maximum alone is listed either way: 15 in 10-20
  // gives nothing, 3 under 30 gives an ok line. With pre set the level itself is not judged, so 40
  // against 30 still reads ok and a broken range vanishes.
  struct Case {
    int level, min, max;
    bool pre;
    const char* lines;
  } cases[] = {
      {15, 10, 20, false, ""},
      {25, 10, 20, false, "[level 10-20 X;]"},
      {25, 10, 20, true, ""},
      {40, 0, 30, false, "[level<=30 X;]"},
      {3, 0, 30, false, "level<=30 ok;"},
      {40, 0, 30, true, "level<=30 ok;"},
      {5, 10, 0, false, "[level>=10 X;]"},
      {5, 10, 10, false, "[level=10 X;]"},  // Below an exact level is broken too.
      {12, 10, 10, false, "[level=10 X;]"},
      {10, 10, 10, false, ""},
      {5, 10, 10, true, ""},
  };
  for (const Case& c : cases) {
    Limit limit = Cost(0, 0, 0);
    limit.m_nowLv = c.level;
    limit.m_minLv = c.min;
    limit.m_maxLv = c.max;
    limit.m_preDicision = c.pre;
    EXPECT_EQ(Lines(limit), c.lines) << c.level << " " << c.min << "-" << c.max << " " << c.pre;
  }
}

TEST_F(DeckLimitTest, SingleCostRangesJudgeTheCheapestFootballerToo) {
  // A range has to hold at both ends of the team: 1-4 in 2-5 fails by its lowest, 2-6 by its
  // highest. With a minimum of 0 only the highest counts, so 1-6 against 5 fails by its 6.
  struct Case {
    int lowest, highest, min, max;
    const char* lines;
  } cases[] = {
      {2, 4, 2, 5, ""}, {1, 4, 2, 5, "[each 2-5 X;]"}, {2, 6, 2, 5, "[each 2-5 X;]"}, {2, 3, 3, 3, "[each=3 X;]"},
      {3, 3, 3, 3, ""}, {1, 6, 0, 5, "[each<=5 X;]"},
  };
  for (const Case& c : cases) {
    Limit limit = Cost(0, 0, 0);
    limit.m_nowMinRarity = c.lowest;
    limit.m_nowMaxRarity = c.highest;
    limit.m_minRarities = c.min;
    limit.m_maxRarities = c.max;
    EXPECT_EQ(Lines(limit), c.lines) << c.lowest << "-" << c.highest << " in " << c.min << "-" << c.max;
  }
}

TEST_F(DeckLimitTest, SpecialtyLimitsNameTheirGroupOrSpecialty) {
  Limit limit = Cost(0, 0, 0);
  limit.m_checkRarityType = {1, 2};
  limit.m_nowRarityTypeTotal = 1;
  // For specialties 0 is a real bound that bans the whole group, so one such footballer breaks it;
  // -1 is what switches the check off, unlike the 0 of the cost and level bounds.
  limit.m_maxRarityTypeTotal = 0;
  EXPECT_EQ(Lines(limit), "[no <Ace><Rock> X;]");
  limit.m_maxRarityTypeTotal = -1;
  EXPECT_EQ(Lines(limit), "");

  // Each pair is a specialty id and its limit. Three aces against 2 break it; id 9 has no row in
  // the specialty table and so gives no line, though 1 is over 0; no Rock against 0 is listed as
  // met.
  const PitchLimitSpecialties ace{1, 2}, unknown{9, 0}, rock{2, 0};
  limit.m_nowRarityType = {RarityChecker(&ace, 3), RarityChecker(&unknown, 1), RarityChecker(&rock, 0)};
  EXPECT_EQ(Lines(limit), "[Ace<=2 X;]no Rock ok;");
  EXPECT_FALSE(limit.m_nowRarityType->at(0).mSafeLimit);
  EXPECT_EQ(RarityChecker(nullptr, 0).mLimit.pc_footballer_specialty_id, 0);
}

TEST_F(DeckLimitTest, SubstitutionsAreCheckedOnlyAtHalfTime) {
  Limit limit = Cost(0, 0, 0);
  limit.m_maxSubstitutionNum = 3;
  limit.m_nowSubstitutionNum = 4;
  std::string log;
  // The result tells whether the limit is broken. Outside the second half, 4 against 3 counts for
  // nothing and the log stays untouched.
  EXPECT_FALSE(limit.CheckSubstitution(log));
  EXPECT_EQ(log, "");
  GameStateManager::mFormationEditIs2ndHalf = true;
  EXPECT_TRUE(limit.CheckSubstitution(log));
  EXPECT_EQ(log, "[subs<=3 X;]");
  limit.m_nowSubstitutionNum = 3;
  log.clear();
  EXPECT_FALSE(limit.CheckSubstitution(log));
  EXPECT_EQ(log, "subs<=3 ok;");
}

TEST_F(DeckLimitTest, TheServersViolationsShowAsBrokenLinesAndOnlyTheLastOne) {
  SetTable<RegulationDataManager>(
      "id,club_level_max,club_level_min,pitch_limit_total_nationality,pitch_limit_total_nationalities,"
      "pitch_limit_specialties\n1,30,5,2,[],\"[{\"\"pc_footballer_specialty_id\"\":1,\"\"limit_value\"\":2}]\"");
  const auto check = [](int type, std::string data) {
    return std::make_shared<RegulationCheck>(RegulationCheck{type, std::move(data)});
  };
  const auto log = [](std::vector<std::shared_ptr<RegulationCheck>> list) {
    return DeckLimit::GetRegulationErrorLog(list, MatchType::FriendlyMatch, CUP_TYPE::INVALID, -1);
  };
  // An unknown type, 99, writes nothing and does not wipe the line before it, whereas a known type
  // replaces it, as the nationality check does below.
  EXPECT_EQ(log({check(7, "max"), check(99, "x")}), "[level<=30 X;]");
  EXPECT_EQ(log({check(7, "min")}), "[level>=5 X;]");
  EXPECT_EQ(log({check(7, "max"), check(6, "")}), "[nations>=2 X;]()");
  EXPECT_EQ(log({check(4, "1")}), "[Ace<=2 X;]");
  EXPECT_EQ(log({check(4, "2")}), "") << "a specialty the regulation does not limit";
  EXPECT_EQ(log({check(4, "two"), check(8, "1.5")}), "") << "data that is no number";
  EXPECT_EQ(log({}), "");
}

// Checks of a whole match, on a built team.
class DeckLimitMatchTest : public DeckLimitTest {
 protected:
  DeckLimitMatchTest() {
    // The sample tables come first, and the small ones are then put in their place; in the other
    // order the samples would cover them.
    harness::LoadSampleTables();
    SetTable<TextDataManager>(kTexts);
    SetTable<GameConstantDataManager>("name,value\nSUBSTITUTION_NUM_MAX,3\nREGULATION_TYPE_NORMAL,1");
    SetTable<RegulationDataManager>("id,pitch_limit_total_rarity_max,pitch_limit_total_specialty\n1,0,-1\n2,40,-1");
    SetTable<RegulationCupScheduleDataManager>("id,name,regulation_id,max_rental_select_friend\n4,Spring,2,3");
    SetTable<ChallengeCupScheduleDataManager>("id,name\n4,Summit");
    GameStateManager::mUserData.UpdateData(std::make_shared<UserData>());
    const auto user = std::make_shared<UserData>();
    const auto deck = std::make_shared<TeamData>();
    OwnedFootballerMap squad;
    // Owned ids run from 1 to 11 in the order of the list. The first ten fill field slots 0 to 9
    // and the last becomes the goalkeeper, so the list must keep eleven entries.
    int owned = 0;
    for (const int master : {53, 54, 55, 56, 69, 70, 71, 72, 86, 87, 99}) {
      const auto footballer = std::make_shared<OwnedFootballerData>(++owned, 1, OwnedFootballerType::Pc, master);
      footballer->SetupMyTeam(20);
      squad[owned] = footballer;
      if (owned <= 10) deck->fieldPlayers[owned - 1] = owned;
    }
    deck->goalKeeper = 11;
    deck->deck_num = deck->formation_id = 1;
    deck->WorkToParam();
    team_ = BuildTeam(std::make_shared<OpponentData>(user, deck, squad), TeamDefine::TEAM::PLAYER);
    // Eleven footballers at 4 make a deck cost of 44: over the regulation cup's 40 and under the
    // 77 that the other reports show.
    for (const Ref<Player>& player : team_->PlayersOnThePitch()) player->mRarityCount = 4;
    TeamManager::GetInstance()->mPlayerTeam = team_;
  }

  Ref<Team> team_;
};

TEST_F(DeckLimitMatchTest, AReportFramesItsLinesAndRestoresTheInputs) {
  DeckLimit limit;
  limit.mCareerLeagueID = 5;
  bool over = false;
  EXPECT_EQ(limit.GetRegulationResultLog(MatchType::CareerRaidMatch, 7, CUP_TYPE::INVALID, false, false, over, false,
                                         false, false),
            "|cost<=77 ok;");
  // The 7 passed in holds for that call only; the field still has its 5 afterwards.
  EXPECT_EQ(limit.mCareerLeagueID, 5);
  EXPECT_FALSE(over);

  over = true;
  EXPECT_EQ(limit.GetRegulationResultLog(MatchType::CareerMatch, std::nullopt, CUP_TYPE::INVALID, true, false, over,
                                         false, false, false),
            "");
  EXPECT_TRUE(over) << "an empty report leaves the flag";

  // Cup 4 points to regulation 2 with its maximum of 40. That is stricter than 77, so only the
  // broken line for 40 appears, under the cup's title and rental line.
  const std::string report = limit.GetRegulationResultLog(
      MatchType::RegulationRepresentationGame, 4, CUP_TYPE::REGULATION_CUP, true, false, over, false, false, false);
  EXPECT_EQ(report, "<Spring>rent 3;[BROKEN;][cost<=40 X;]|");
  EXPECT_TRUE(over);
  EXPECT_EQ(limit.mMatchType, MatchType::RepresentationGame);
}

TEST_F(DeckLimitMatchTest, AChallengeCupHasNoSpecialRegulationAndNoRentalLine) {
  DeckLimit limit;
  bool over = true;
  // Looked up first, a regulation cup leaves its record behind; the challenge cup's report must not show it.
  limit.GetRegulationResultLog(MatchType::RegulationRepresentationGame, 4, CUP_TYPE::REGULATION_CUP, true, false, over,
                               false, false, false);
  // Both cups have id 4, so the cup type alone decides which schedule is read.
  EXPECT_EQ(limit.GetRegulationResultLog(MatchType::RepresentationGame, 4, CUP_TYPE::CHALLENGE_CUP, true, false, over,
                                         false, false, false),
            "<Summit>MET;cost<=77 ok;|");
  // The flag was true before the challenge cup's report, so it is that report, with its limits
  // met, that cleared it.
  EXPECT_FALSE(over);
  EXPECT_TRUE(limit.IsLimitCheck(false, false, false, nullptr, false));
}

TEST_F(DeckLimitMatchTest, AUnionCupMatchIsTitledWithItsCupAndDay) {
  SetTable<TextDataManager>(std::string(kTexts) +
                            "900,MSG_COMMON_T_TELOPDEFAULT01,{0}\n901,MSG_COMMON_T_TELOPDEFAULT02, day {0}\n");
  DeckLimit limit;
  bool over = false;
  EXPECT_EQ(limit.GetRegulationResultLog(MatchType::GuildMatch, std::nullopt, CUP_TYPE::INVALID, true, false, over,
                                         false, false, false),
            "MET;cost<=77 ok;|")
      << "no title while the cup is not known";
  // A guild match is passed no id; its title comes from this manager. The two added texts give the
  // cup's name and the day, which are joined and then set in the title's angle brackets.
  const auto cup = UnionCupDataManager::GetInstance();
  cup->mSchedule = std::make_shared<GuildCupSchedulesData>();
  cup->mSchedule->name = "Autumn";
  cup->mGuildCupDay = 3;
  EXPECT_EQ(limit.GetRegulationResultLog(MatchType::GuildMatch, std::nullopt, CUP_TYPE::INVALID, true, false, over,
                                         false, false, false),
            "<Autumn day 3>MET;cost<=77 ok;|");
}

}  // namespace
