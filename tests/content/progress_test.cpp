// The sample content's pace and earnings, as a player who plays every day meets them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "api/career_records.h"
#include "core/unlock_content_stage_manager.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guidance_tables.h"
#include "masterdata/tables/table_support.h"
#include "tools/catalog/catalog.h"
#include "tools/harness/content.h"

namespace {

int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

// The club's level after that many supporters from level 1.
int LevelAfter(int supporters) {
  int level = 1;
  for (auto row = ClubLevelDataManager::Get(level);
       row && ClubLevelDataManager::Get(level + 1) && supporters >= row->supporter_cnt;
       row = ClubLevelDataManager::Get(level)) {
    supporters -= row->supporter_cnt;
    ++level;
  }
  return level;
}

int SupportersFor(char outcome) {
  return Constant(outcome == 'W'   ? "MATCH_SUPPORTER_WIN"
                  : outcome == 'D' ? "MATCH_SUPPORTER_DRAW"
                                   : "MATCH_SUPPORTER_LOSE");
}

// Two career matches a day: the first day's, the guided final and the first league's opener, are won; the days after
// it go as the case says, and the arena (level 5) is open by the day it names, however the matches went.
TEST(Progress, TwoMatchesADayOpenTheArenaWithinTheFirstWeek) {
  harness::LoadSampleTables();
  const auto arena = UnlockContentDataManager::Get(static_cast<int>(UnlockContentStageManager::UnlockStage::STAGE_4));
  ASSERT_TRUE(arena);
  struct Case {
    std::string after_the_first_day;
    int day;
  };
  for (const Case& c : {Case{"WWWWWDDL", 5}, Case{"DDDDDDDDDD", 6}, Case{"LLLLLLLLLLLL", 7}}) {
    ASSERT_EQ(c.after_the_first_day.size(), 2u * (c.day - 1));
    int supporters = 2 * SupportersFor('W');
    for (const char outcome : c.after_the_first_day) supporters += SupportersFor(outcome);
    EXPECT_GE(LevelAfter(supporters), arena->club_level)
        << c.after_the_first_day << ": " << supporters << " supporters";
  }
}

// A career win is where a club's money comes from: each win brings one of its league's prizes (their weights are
// chances in percent), and club money is the prize that comes more often than not.
TEST(Progress, EveryCareerWinBringsAPrizeMostOftenClubMoney) {
  harness::LoadSampleTables();
  const int money = Constant("GAME_POINT_ITEM_ID"), item = Constant("TARGET_TYPE_ITEM");
  ASSERT_FALSE(CareerLeaguesDataManager::AllData().empty());
  for (const auto& league : CareerLeaguesDataManager::AllData()) {
    std::vector<CareerDropAwardItems> drops;
    DataBase::ReadList(league->drop_award_items, drops);
    int chances = 0, money_chance = 0;
    for (const CareerDropAwardItems& drop : drops) {
      chances += drop.weight;
      if (drop.target_type == item && drop.target_value == money) money_chance += drop.weight;
    }
    EXPECT_EQ(chances, 100) << league->name;
    EXPECT_GT(money_chance, 50) << league->name;
  }
}

}  // namespace

// The secretary's word after a league or an area is chosen by the highest star of the result alone, so each line must
// hold for every set of stars under it: none may say that a lower star was won, or that only a higher one is missing.
TEST(Progress, TheSecretaryClaimsNoStarThatWasNotWon) {
  const catalog::Catalog content(platform::DateTime(2030, 5, 15));
  for (const std::string& language : {std::string(catalog::Catalog::kEnglish), std::string("fr")}) {
    std::map<std::string, std::string> texts;
    for (const catalog::Row& row : content.Rows("assistant_texts", language))
      texts[row.at("text_key")] = row.at("text");
    const std::vector<std::string> league = {"MSG_RESULT_S_LEAGUEAWARD_PRIZE", "MSG_RESULT_S_LEAGUEAWARD1STAR",
                                             "MSG_RESULT_S_LEAGUEAWARD2STAR", "MSG_RESULT_S_LEAGUEAWARD3STAR"};
    const std::vector<std::string> area = {"MSG_RESULT_S_AREAAWARD1STAR", "MSG_RESULT_S_AREAAWARD1STAR",
                                           "MSG_RESULT_S_AREAAWARD2STAR", "MSG_RESULT_S_AREAAWARD3STAR"};
    // What a line may not say unless that star was won, or unless the stars under it are all won.
    const std::vector<std::string> first_won = language == "fr"
                                                   ? std::vector<std::string>{"deux étoiles", "La troisième reste"}
                                                   : std::vector<std::string>{"two stars", "The third is still"};
    // Every set of stars won, its awards in every order.
    for (int mask = 0; mask < 8; ++mask) {
      std::vector<int> won;
      for (int star = 1; star <= 3; ++star)
        if (mask & (1 << (star - 1))) won.push_back(star);
      do {
        int best = 0;
        for (int star : won) best = std::max(best, star);
        for (const auto* keys : {&league, &area}) {
          const std::string& line = texts[(*keys)[best]];
          SCOPED_TRACE(language + " stars won " + std::to_string(mask) + ": " + line);
          EXPECT_FALSE(line.empty());
          if (!(mask & 1)) {
            for (const std::string& claim : first_won) EXPECT_EQ(line.find(claim), std::string::npos);
          }
        }
      } while (std::next_permutation(won.begin(), won.end()));
    }
  }
}
