/*
 * Writes the tables of growth: what each footballer level costs and gives, a set of footballers at
 * their full level, and what each club level asks for and allows. The figures are computed from
 * rarity and level. The first two tables share LevelCap, so they agree on where a footballer stops
 * without limit breaks.
 */
#include <algorithm>
#include <iterator>

#include "tools/world/world.h"

namespace world {
namespace {

constexpr int kLimitBreaks = 4;
constexpr int kLevelsPerBreak = 5;
constexpr int kClubLevels = 100;

int LevelCap(int rarity) { return 15 + 5 * rarity; }

void WriteFootballerLevels(const std::string& folder) {
  Table table;
  for (int rarity = 1; rarity <= kRarities; ++rarity) {
    // The ids stay distinct while levels are below 100. Rarity 4 runs to 35 + 20 = 55, so it takes
    // 401 to 455.
    for (int level = 1; level <= LevelCap(rarity) + kLimitBreaks * kLevelsPerBreak; ++level) {
      table.NewRow().Set("id", rarity * 100 + level).Set("rarity_id", rarity).Set("level", level);
      table.Set("experience", 40 + level * (10 + 2 * rarity) + level * level).Set("bonus_point", level > 1 ? 1 : 0);
      table.Set("add_sell_price", (level - 1) * 5 * rarity);
      // Rounds up to the number of breaks that the level needs. With a cap of 20, level 20 gives 4
      // / 5 = 0, level 21 gives 1 and level 26 gives 2. The max keeps low levels from going
      // negative.
      table.Set("limit_break_number", std::max(level - LevelCap(rarity) + kLevelsPerBreak - 1, 0) / kLevelsPerBreak);
      table.Set("ability_rise_ratio", (level - 1) / 100.0);
    }
  }
  table.Write(folder, "footballer_levels", "curve");
}

void WriteMaxFootballers(const std::string& folder) {
  Table table;
  int id = 0;
  for (const int rarity : {4, 5, 6}) {
    for (const Line line : {Line::Forward, Line::Midfield, Line::Defence, Line::Goal}) {
      table.NewRow()
          .Set("id", ++id)
          .Set("pc_footballer_id", FootballerId(rarity, line, 0))
          .Set("level", LevelCap(rarity));
    }
  }
  table.Write(folder, "max_footballers", "rewards");
}

// The supporters that a level asks for. The first levels come quickly, so that a club that plays a couple of matches
// a day, won or lost, opens the arena at level 5 within its first week; from there each level asks more.
int SupportersForLevel(int level) {
  constexpr int kFirstLevels[] = {60, 90, 95, 100};
  // Levels start at 1, which reads entry 0. Level 4 asks for 100; level 5 is the first by formula,
  // 40 + 75 + 125 = 240.
  if (level <= static_cast<int>(std::size(kFirstLevels))) return kFirstLevels[level - 1];
  return 40 + 15 * level + 5 * level * level;
}

void WriteClubLevels(const std::string& folder) {
  Table table;
  for (int level = 1; level <= kClubLevels; ++level) {
    table.NewRow().Set("id", level).Set("level", level).Set("supporter_cnt", SupportersForLevel(level));
    table.Set("match_point_max", 20 + level / 2).Set("training_point_max", 5).Set("friend_cnt_max", 10 + level / 2);
    // Goes up at levels 4, 9, 14 and so on, and stays at 11 from level 49.
    table.Set("footballer_cnt_max", 58 + 2 * level).Set("stadium_type", std::min(1 + (level + 1) / 5, 11));
    const int coins = level % 5 == 0 ? 250 : 50;
    table.Set("levelup_award_items",
              level == 1 ? "" : fmt::format(R"([{{"target_type":2,"target_value":2,"cnt":{}}}])", coins));
  }
  table.Write(folder, "club_levels", "curve");
}

}  // namespace

void WriteLevels(const std::string& folder) {
  WriteFootballerLevels(folder);
  WriteMaxFootballers(folder);
  WriteClubLevels(folder);
}

}  // namespace world
