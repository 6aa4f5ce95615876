// The skills that work on a whole team: passive skills, tactics skills, nationality boosts, and the field effects.

#include <fmt/ranges.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/world/skills.h"
#include "tools/world/world.h"

namespace world {
namespace {

// A tactic's id is this plus its place in kTactics, which gives 50 to 57, and the boosts get 70 to
// 73 in the same way. They stay clear of each other and of the footballers' own skills, which end
// at 44, because all of them go into the same tables.
constexpr int kFirstTacticsSkill = 50;
constexpr int kFirstBoostSkill = 70;
// The passive texts, 100 to 113, share a table with those of the tactics and boosts, so they start
// beyond them.
constexpr int kFirstPassiveText = 100;
constexpr int kSkillLevels = 10;
// PassiveId has one digit for the grade, so there is room for nine at most.
constexpr int kPassiveGrades = 3;

struct Condition {
  int type;
  const char* text;
  // The type decides what these are: formations, nationalities or rarities. Empty when everybody
  // meets the condition.
  std::vector<int> values;
};
// Together with the lists for Africa and for Asia and Oceania in kBoosts, these two name each
// nationality from 1 to kNationalities once, which BoostOf relies on.
const std::vector<int> kEurope = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const std::vector<int> kAmericas = {17, 18, 19, 20, 21, 22, 23, 24};
// Each number is a row of kConditions counted from 1, and WriteFieldEffects hands out the ids by
// that count. Both have to keep the same order, or a passive such as Trident would point to other
// formations.
enum ConditionId { Everybody = 1, BackThree, BackFour, BackFive, FrontThree, Europeans, Americans, Underdogs };
// The three back lines share out the formations 1 to 38 without overlap. A front three cuts across
// them: 15 to 18 also have a back three, and 6 to 8 a back four.
const Condition kConditions[] = {
    {1, "All players", {}},
    {6, "Formations with a back three", {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 34, 35, 38}},
    {6, "Formations with a back four", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 24, 33, 36, 37}},
    {6, "Formations with a back five", {25, 26, 27, 28, 29, 30, 31, 32}},
    {6, "Formations with a front three", {6, 7, 8, 15, 16, 17, 18}},
    {2, "Players from Europe", kEurope},
    {2, "Players from the Americas", kAmericas},
    {4, "Players of rarity 1 to 4", {1, 2, 3, 4}},
};

// The numbers go into the trigger_type column as they are, so the order is part of the data.
enum Trigger { InFormation, InFormationType, OffTheBench, OffTheBenchAtScore };
struct Passive {
  const char* name;
  Line owner;
  Trigger trigger;
  // Its meaning hangs on the trigger: a formation's id, a ConditionId, or the score when he comes
  // on, with -1 for behind, 0 for level and 1 for ahead.
  int trigger_if;
  bool against;  // It weakens the opponent.
  int reach;     // A Line, or 0 for the owner.
  int step;      // Points for each grade.
  const char* when;
};
// The place in this list makes the ids of the pattern, the text and the skills, so a new passive
// goes at the end. Each Line needs at least one, because SetTeamSkills picks among those of the
// footballer's line.
constexpr Passive kPassives[] = {
    {"Strike Partner", Line::Forward, InFormation, 1, false, 1, 2, "in a flat 4-4-2"},
    {"Trident", Line::Forward, InFormationType, FrontThree, false, 1, 2, "in a formation with a front three"},
    {"Lock Picker", Line::Forward, InFormationType, BackFive, true, 3, 2, "when they play a back five"},
    {"Super Sub", Line::Forward, OffTheBenchAtScore, -1, false, 0, 8, "when he comes on with your team behind"},
    {"Diamond Cutter", Line::Midfield, InFormation, 2, false, 2, 2, "in a diamond 4-4-2"},
    {"Engine Room", Line::Midfield, InFormationType, BackThree, false, 2, 2, "in a formation with a back three"},
    {"Fresh Legs", Line::Midfield, OffTheBench, 0, false, 0, 5, "when he comes on at half time"},
    {"Deadlock Breaker", Line::Midfield, OffTheBenchAtScore, 0, false, 1, 3, "when he comes on with the scores level"},
    {"Line Leader", Line::Defence, InFormationType, BackFour, false, 3, 1, "in a formation with a back four"},
    {"Fortress", Line::Defence, InFormationType, BackFive, false, 3, 2, "in a formation with a back five"},
    {"Wing Clipper", Line::Defence, InFormationType, FrontThree, true, 1, 2, "when they play a front three"},
    {"Closer", Line::Defence, OffTheBenchAtScore, 1, false, 3, 3, "when he comes on with your team ahead"},
    {"Sweeper Keeper", Line::Goal, InFormationType, BackThree, false, 0, 3, "behind a back three"},
    {"Organiser", Line::Goal, InFormationType, BackFour, false, 3, 1, "when he plays behind a back four"},
};

struct Tactics {
  const char* name;
  int attack;  // Counter, possession, centre, flanks.
  bool defending;
  const char* moves;
};
// The attacking tactics fill the places 0 to 3 and the defending ones 4 to 7. Tactic adds 4 to
// reach the second half, and SetTeamSkills swaps neighbours within a half, so both depend on this
// layout.
constexpr Tactics kTactics[] = {
    {"Lightning Break", 1, false, "counter-attacks"},    {"Keep Ball", 2, false, "passing moves"},
    {"Through the Middle", 3, false, "central attacks"}, {"Wing Play", 4, false, "attacks down the flanks"},
    {"Rest Defence", 1, true, "counter-attacks"},        {"High Press", 2, true, "passing moves"},
    {"Narrow Block", 3, true, "central attacks"},        {"Touchline Trap", 4, true, "attacks down the flanks"},
};
// The same for both sides. What marks a defending tactic is the 2 in its turn, team and effect
// columns.
constexpr int kTacticsGain = 5;

struct Boost {
  const char* name;
  const char* where;
  std::vector<int> nationalities;
  int people;
  // In percent of the normal abilities, so 103 means 3% more.
  int gain;
};
const Boost kBoosts[] = {
    {"Old World School", "Europe", kEurope, 9, 103},
    {"American Rhythm", "the Americas", kAmericas, 5, 105},
    {"African Pride", "Africa", {25, 26, 27, 28, 29}, 4, 106},
    {"Pacific Spirit", "Asia and Oceania", {30, 31, 32}, 3, 108},
};

std::string TextOf(const Tactics& tactics) {
  return tactics.defending ? fmt::format("The opponent's skills fire less often in their {}.", tactics.moves)
                           : fmt::format("Your team's skills fire more often in your {}.", tactics.moves);
}

// The sentence is translated with its numbers already in it. A changed gain or head count
// therefore makes a new English text, which needs its own French or the generator stops.
std::string TextOf(const Boost& boost) {
  return fmt::format("With {} or more players from {} on the pitch, their abilities rise by {}%.", boost.people,
                     boost.where, boost.gain - 100);
}

// The first passive at grade 1 is 11, and the fourteenth at grade 3 is 143.
int PassiveId(int index, int grade) { return (index + 1) * 10 + grade; }

std::string Describe(const Passive& passive) {
  // Indexed by reach, in the order of Line. The empty name only holds the place of 0, which
  // returns before the lookup, and 3 is the highest reach that has a name.
  constexpr const char* kLineNames[] = {"", "forwards", "midfielders", "defenders"};
  if (passive.reach == 0) return fmt::format("Raises his own abilities {}.", passive.when);
  return fmt::format("{} {} {}.", passive.against ? "Weakens the opposing" : "Strengthens your",
                     kLineNames[passive.reach], passive.when);
}

void AddText(Table& texts, int id, std::string_view name, const std::string& text) {
  texts.NewRow().Set("id", id).Set("seq", id).Translated("name", std::string(name), French(name));
  texts.Translated("text", text, French(text));
}

// The three grades of a passive share one pattern and one text, and differ only in name and gain.
void WritePassives(const std::string& folder, Table& texts) {
  Table skills, patterns;
  for (int i = 0; i < std::ssize(kPassives); ++i) {
    const Passive& passive = kPassives[i];
    AddText(texts, kFirstPassiveText + i, passive.name, Describe(passive));
    patterns.NewRow().Set("id", i + 1).Set("trigger_type", int{passive.trigger}).Set("trigger_if", passive.trigger_if);
    // Counts along with the columns, whose order has to match Line: a reach of 2 writes 0, 0, 1,
    // 0.
    int reach = 0;
    for (const char* column : {"apply_oneself", "apply_fw", "apply_mf", "apply_df"})
      patterns.Set(column, int{passive.reach == reach++});
    for (int grade = 1; grade <= kPassiveGrades; ++grade) {
      // A step of 2 gives 4, 6 and 8 points for the grades 1 to 3. Lock Picker works against the
      // opponent, so it gets -4, -6 and -8, stored as gains of 96, 94 and 92.
      const int points = (passive.against ? -1 : 1) * passive.step * (grade + 1);
      skills.NewRow().Set("id", PassiveId(i, grade));
      skills.Translated("name", fmt::format("{} {:+}%", passive.name, points),
                        fmt::format("{} {:+} %", French(passive.name), points));
      skills.Translated("short_name", passive.name, French(passive.name));
      skills.Set("passive_skill_pattern_id", i + 1).Set("gain", 100 + points);
      skills.Set("skill_text_id", kFirstPassiveText + i).Set("target_team_type", passive.against ? 2 : 1);
    }
  }
  skills.Write(folder, "passive_skills", "world");
  patterns.Write(folder, "passive_skill_patterns", "world");
}

// The level makes no difference to these, but computer clubs ask for any, and a boost is named by its level 0.
void WriteSlotSkills(const std::string& folder, Table& texts) {
  Table skills, logics, tactics, boosts;
  const auto add = [&](int id, const char* name, const std::string& text) {
    AddText(texts, id, name, text);
    logics.NewRow().Set("id", id).Set("seq", id).Translated("name", name, French(name));
    for (int level = 0; level <= kSkillLevels; ++level) {
      // The same layout as KeyOf in skills.cpp, through which AddTeamSkillBall finds level 1.
      // SetTeamSkills builds it by hand for skill_id3, so all three have to agree.
      skills.NewRow().Set("id", id * 100 + level).Set("skill_id", id).Set("level", level);
      skills.Translated("name", name, French(name)).Translated("short_name", name, French(name));
      skills.Set("skill_logic_id", id).Set("skill_type", 1);
      skills.Set("seq", id * 100 + level).Set("skill_text_id", id);
    }
  };
  // Counts up with the table, to match the first id plus index that ThirdSkill and SetTeamSkills
  // work out.
  int id = kFirstTacticsSkill;
  for (const Tactics& each : kTactics) {
    add(id, each.name, TextOf(each));
    tactics.NewRow().Set("id", id).Set("skill_primary_id", id).Set("trigger_tactics_type", each.attack);
    for (const char* column : {"trigger_attack_turn_type", "target_team_type", "effect_type"})
      tactics.Set(column, each.defending ? 2 : 1);
    tactics.Set("gain", kTacticsGain);
    ++id;
  }
  id = kFirstBoostSkill;
  for (const Boost& each : kBoosts) {
    add(id, each.name, TextOf(each));
    boosts.NewRow().Set("id", id).Set("skill_primary_id", id).Set("gain", each.gain);
    boosts.Set("trigger_nationality_ids", fmt::format("[{}]", fmt::join(each.nationalities, ",")));
    boosts.Set("trigger_number_of_people", each.people);
    ++id;
  }
  skills.Write(folder, "skills", "team");
  logics.Write(folder, "skill_logics", "team");
  tactics.Write(folder, "tactics_skills", "world");
  boosts.Write(folder, "nationality_boost_skills", "world");
}

// Each condition has a group of the same number, which makes those who meet it a tenth stronger.
void WriteFieldEffects(const std::string& folder) {
  Table conditions, effects;
  int id = Everybody;
  for (const Condition& condition : kConditions) {
    conditions.NewRow().Set("id", id).Set("condition_type", condition.type);
    conditions.Translated("text", condition.text, French(condition.text));
    // The doubled braces come out as single ones, so the text is JSON such as
    // {"values":[1,2,3,4]}, with an empty list for all players.
    conditions.Set("target_values", fmt::format(R"({{"values":[{}]}})", fmt::join(condition.values, ",")));
    effects.NewRow()
        .Set("id", id)
        .Set("group", id)
        .Set("condition_id", id)
        .Set("effect_type", 1)
        .Set("effect_size", 10);
    ++id;
  }
  conditions.Write(folder, "field_effect_conditions", "world");
  effects.Write(folder, "field_effects", "world");
}

// Gives the place in kBoosts of the one boost that lists the nationality: 20 gives 1, American
// Rhythm.
int BoostOf(int nationality) {
  const auto boost = std::ranges::find_if(
      kBoosts, [&](const Boost& each) { return std::ranges::count(each.nationalities, nationality); });
  return static_cast<int>(boost - kBoosts);
}

// Defenders always get a defending tactic, forwards never, and midfielders in 40 percent of cases.
// Only a midfielder costs the extra roll.
int Tactic(Line line, Dice& dice) {
  const bool defending = line == Line::Defence || (line == Line::Midfield && dice.Chance(40));
  return (defending ? 4 : 0) + dice.Roll(0, 3);
}

// Returns an id without a level and never 0, so the caller can use 0 for no skill.
int ThirdSkill(Line line, int nationality, Dice& dice) {
  if (dice.Chance(35)) return kFirstBoostSkill + BoostOf(nationality);
  return kFirstTacticsSkill + Tactic(line, dice);
}

}  // namespace

void SetTeamSkills(Table& footballers, int footballer_id, std::string_view name, int rarity, Line line,
                   int nationality) {
  Dice dice(9000 + footballer_id);
  std::vector<int> fitting;
  for (int i = 0; i < std::ssize(kPassives); ++i) {
    if (kPassives[i].owner == line) fitting.push_back(i);
  }
  // Rarities up to 5 get grade 1, 6 gets 2 and 7 gets 3.
  const int grade = std::clamp(rarity - 4, 1, kPassiveGrades);
  // The chance is 0 at rarity 1, 17 percent at 2 and above 100, so certain, at 7.
  footballers.Set("passive_skill_id", dice.Chance((rarity - 1) * 17) ? PassiveId(dice.Pick(fitting), grade) : 0);
  // Rarity 3 and below give a chance of 0 or less, which no roll from 1 to 100 meets. Rarity 4 has
  // 20 percent and 7 has 80.
  const bool has_third = line != Line::Goal && dice.Chance((rarity - 3) * 20);
  const int third = has_third ? ThirdSkill(line, nationality, dice) : 0;
  footballers.Set("skill_id3", third ? third * 100 + 1 : 0);
  // A field player's ball of a team skill that he has not got: a boost of his part of the world, or else a tactic of
  // his line.
  if (line == Line::Goal) return;
  // Dice of their own, so that the ball's tactic doesn't hang on how many rolls the skills above
  // took.
  Dice ball_dice(9500 + footballer_id);
  if (footballer_id % 2 == 0) {
    int boost = BoostOf(nationality) % std::ssize(kBoosts);
    // If he already has the boost, the next one is used, and the last wraps round to the first.
    // The ball then belongs to another part of the world.
    if (kFirstBoostSkill + boost == third) boost = (boost + 1) % std::ssize(kBoosts);
    AddTeamSkillBall(footballer_id, name, rarity,
                     {kFirstBoostSkill + boost, kBoosts[boost].name, TextOf(kBoosts[boost]), true});
  } else {
    int tactic = Tactic(line, ball_dice);
    // Swaps neighbours, 4 with 5 or 6 with 7, so a defending tactic stays a defending one.
    if (kFirstTacticsSkill + tactic == third) tactic ^= 1;
    AddTeamSkillBall(footballer_id, name, rarity,
                     {kFirstTacticsSkill + tactic, kTactics[tactic].name, TextOf(kTactics[tactic]), false});
  }
}

// Both writers add to one table of texts, so it is written only after they have finished.
void WriteTeamSkills(const std::string& folder) {
  Table texts;
  WriteSlotSkills(folder, texts);
  WritePassives(folder, texts);
  texts.Write(folder, "skill_texts", "team");
  WriteFieldEffects(folder);
}

}  // namespace world
