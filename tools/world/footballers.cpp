/*
 * Generates the footballers that players can hold, 52 for each rarity, and makes renamed copies of
 * them for the computer clubs. A footballer's id settles his line, role, rarity and nationality,
 * and seeds the dice that draw his name, abilities and looks. The finished rows stay in one shared
 * table and the names in one shared set, both kept for the whole run. WriteFootballers must
 * therefore run before the first AddComputerFootballer, which looks up a row to copy and must
 * avoid the names already given. The role profiles also feed the ability allocations and, through
 * StrengthOf, the position bonuses of the formations.
 */
#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

#include "platform/base/fields.h"
#include "tools/world/skills.h"
#include "tools/world/world.h"

namespace world {
namespace {

// The order must match RoleProfile::strengths, and the first twelve also match the columns of the
// position bonuses, which ask StrengthOf by index. Each name ends up in a column name, so
// "deffense" is written out as ability_deffense.
constexpr const char* kAbilities[] = {"finish", "heading",    "control",       "assist",   "vision",    "deffense",
                                      "tackle", "kick_power", "kick_accuracy", "speed",    "toughness", "stamina",
                                      "saving", "jump",       "positioning",   "reaction", "coaching"};

struct RoleProfile {
  float across;  // Where the role plays: -1 left to 1 right, and 0 back to 4 front.
  float along;
  // Rows for the outfield give only twelve numbers and leave the last five at zero, which
  // AddFootballer writes as an ability of 0.
  std::array<int, 17> strengths;  // In tenths of the footballer's average.
};

// Indexed by Role, so the rows must stay in the order of that enum, with the goalkeeper last.
constexpr RoleProfile kProfiles[] = {
    {0, 0, {5, 13, 8, 7, 8, 14, 14, 10, 7, 9, 14, 11}},
    {-1, 0.3f, {6, 8, 10, 11, 8, 12, 12, 9, 9, 12, 10, 13}},
    {1, 0.3f, {6, 8, 10, 11, 8, 12, 12, 9, 9, 12, 10, 13}},
    {0, 1.2f, {6, 9, 10, 10, 11, 12, 13, 9, 8, 8, 12, 12}},
    {0, 2, {8, 7, 12, 12, 13, 9, 9, 9, 11, 9, 9, 12}},
    {-1, 1.1f, {7, 7, 10, 12, 8, 11, 10, 9, 10, 13, 9, 14}},
    {1, 1.1f, {7, 7, 10, 12, 8, 11, 10, 9, 10, 13, 9, 14}},
    {-1, 2, {9, 7, 12, 13, 10, 8, 7, 9, 12, 13, 8, 12}},
    {1, 2, {9, 7, 12, 13, 10, 8, 7, 9, 12, 13, 8, 12}},
    {-0.7f, 2.8f, {11, 7, 13, 13, 12, 6, 6, 10, 12, 12, 8, 10}},
    {0.7f, 2.8f, {11, 7, 13, 13, 12, 6, 6, 10, 12, 12, 8, 10}},
    {0, 2.8f, {11, 7, 14, 14, 14, 6, 5, 10, 13, 9, 8, 9}},
    {0, 3.4f, {13, 8, 13, 12, 12, 5, 5, 11, 12, 12, 8, 9}},
    {0, 3.8f, {14, 11, 12, 9, 9, 5, 5, 12, 11, 12, 10, 10}},
    {-1, 3.6f, {12, 7, 14, 12, 9, 5, 5, 11, 12, 15, 8, 10}},
    {1, 3.6f, {12, 7, 14, 12, 9, 5, 5, 11, 12, 15, 8, 10}},
    {0, 4, {13, 14, 11, 9, 8, 5, 5, 13, 10, 9, 14, 9}},
    {0, 4.2f, {15, 11, 11, 7, 9, 5, 5, 13, 12, 13, 10, 9}},
    {0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 12, 10, 10, 11, 8}},
};

// The footballers of one rarity, in the order of their ids. Each line starts with what a 4-4-2 needs.
const std::vector<std::pair<Line, std::vector<Role>>> kLines = {
    {Line::Defence, {CB, CB, LB, RB, CB, CB, LB, RB, CB, CB, LWB, RWB, CB, CB, LB, RB}},
    {Line::Midfield, {CMF, DMF, LM, RM, CAM, CMF, DMF, LM, RM, CAM, CMF, DMF, LAM, RAM, CAM, CMF, CMF}},
    {Line::Forward, {ST, CF, FW, LW, RW, SS, ST, CF, FW, LW, RW, SS, ST}},
    {Line::Goal, {GK, GK, GK, GK, GK, GK}},
};
// The sum of the lists in kLines: 16 + 17 + 13 + 6. It must change with them, or the ids of one
// rarity would run into those of the next.
constexpr int kPerRarity = 52;

// Surnames are made of a start and an ending that sound right together and belong to nobody in particular.
struct Culture {
  // No nationality may be missing from all the cultures, since CultureOf relies on finding one.
  // The lists hold 1 to 32, once each.
  std::vector<int> nationalities;
  const char* starts;
  const char* endings;
  // A culture that starts at 0 also opens the wider range of hair and eye colours in SetLooks, for
  // those of its men whose skin is 0 or 1.
  int lightest_skin;
  int darkest_skin;
};

const Culture kCultures[] = {
    {{1, 23, 24, 32},
     "Ash Brad Cald Dun Fern Gar Hal Kes Lang Mar Pen Red Stan Thorn Whit",
     "wick by mere well combe ridge holt stow",
     0,
     4},
    {{2, 18, 19, 20, 21, 22},
     "Alv Bel Cas Dor Esp Gal Lar Mont Nav Per Quil Sal Tor Val Zam",
     "edo illo ares uela ondo ante eda iro",
     1,
     3},
    {{3, 14}, "Alt Bran Eich Falk Grun Hart Kess Lind Rot Stein Wald Zell", "auer ner holz bach rich feld hoff", 0, 2},
    {{4}, "Bell Cast Dasc Ferr Gal Lomb Mor Pal Riv Sart Tan Vesc", "ori etto aldi ucci one esi ano", 1, 2},
    {{5, 8}, "Beau Char Del Font Gir Lam Mar Roch Sav Val Ver", "vaux elle ignac mont ois eron court", 0, 5},
    {{6}, "Aal Berg Dijk Hoog Klei Meer Ooster Veen Zand", "stra huis kamp hout beek ink", 0, 4},
    {{7, 17}, "Alm Bar Cam Fig Jun Lind Mour Pint Rib Tav Vin", "eiro inho ares elo alho anto ildo", 1, 5},
    {{9, 16}, "Bran Drag Grub Jel Kral Mil Rad Stan Vuk Zor", "ovic etic anic ulic enko asic", 0, 1},
    {{10}, "Bor Czar Gor Jas Mal Sow Wil Zar", "ecki owiak niak czyk ewski", 0, 1},
    {{11, 12, 13}, "Alm Berg Ek Fjell Hav Lind Nor Orl Sol Vik", "gren qvist heim stad lund mark", 0, 1},
    {{15}, "Ak Bay Er Gun Kara Oz Tan Yil", "soy dal taner kut seven", 1, 2},
    {{25, 26, 27, 28}, "Ade Aki Bam Dia Eko Kwa Mbe Ndo Oko Sen Tou", "nde kola ro mbo fori lu nkwo", 4, 5},
    {{29}, "Ben Haj Mans Ouar Tah Zer", "ouri dani rafi mali soud", 2, 3},
    {{30}, "Aki Fuji Hoshi Kaze Mizu Naru Taki Yuki", "mori zaki hara saka no se", 1, 2},
    {{31}, "Baek Do Hyun Seok Woo Yeon", "-jin -ho -min -tae -su", 1, 2},
};

// More endings of each culture's surnames, for the men of computer clubs alone, in the order of kCultures: with them
// there are names enough for everybody, and those of the footballers that players hold stay as they were.
constexpr const char* kComputerEndings[] = {
    "ton ford ley field worth hurst", "ero ino ega aldo uero anes", "mann berger stedt haus dorf",
    "elli azzi otti ese ardo",        "ier ard ault ette ange",     "man sma dorp veld ens",
    "ota ado uim esa elho",           "ov ski ar inac ek",          "ak ik ewicz ocki ala",
    "berg dahl strom sen vall",       "oglu can han ak ertan",      "ba we se nta la",
    "ani aoui idi assi oudi",         "kawa yama da ta moto",       "-woo -hyun -jun -seong -won",
};
// Catches a missing or extra entry only; the order of the two arrays has to be kept by hand.
static_assert(std::size(kComputerEndings) == std::size(kCultures));

// Returns a reference into kCultures itself, not a copy, because UnusedComputerName works out the
// culture's index from its address.
const Culture& CultureOf(int nationality) {
  return *std::ranges::find_if(
      kCultures, [&](const Culture& culture) { return std::ranges::count(culture.nationalities, nationality); });
}

// Draws again until the name is new, so a culture needs more pairs than it has footballers: the
// one starting with "Baek" has 6 * 5 = 30. Each retry moves the dice on, and so alters what is
// drawn for this footballer afterwards.
std::string UnusedName(const Culture& culture, Dice& dice, std::set<std::string>& used) {
  for (;;) {
    std::string name(dice.Pick(platform::SplitList(culture.starts)));
    name += dice.Pick(platform::SplitList(culture.endings));
    if (used.insert(name).second) return name;
  }
}

// 1 to 50: high in his own role, and falling with the distance from it.
void SetAptitudes(Table& table, Role role, int rarity, Dice& dice) {
  for (int other = CB; other < GK; ++other) {
    const float distance =
        std::hypot(kProfiles[role].across - kProfiles[other].across, kProfiles[role].along - kProfiles[other].along);
    // At rarity 3 with a roll of 0, a role 1.4 away loses 19 (19.6 cut down) and gets 39 - 19 =
    // 20, while his own role gets 45.
    const int aptitude = other == role ? 42 + rarity + dice.Roll(0, 1)
                                       : 36 + rarity + dice.Roll(-3, 2) - static_cast<int>(distance * 14);
    // A goalkeeper gets 0 for every outfield role, though the dice are still rolled.
    table.Set(fmt::format("position_bonus_{}", kRoleNames[other]), role == GK ? 0 : std::clamp(aptitude, 2, 50));
  }
}

// The draws share one sequence with the rest of the footballer, and some branches draw nothing, so
// adding, removing or moving a draw changes all the looks after it.
void SetLooks(Table& table, const Culture& culture, Role role, Dice& dice) {
  const int skin = dice.Roll(culture.lightest_skin, culture.darkest_skin);
  const bool fair = skin <= 1 && culture.lightest_skin == 0;
  const int hair_color = dice.Chance(4) ? 7 : fair ? dice.Roll(1, 5) : dice.Roll(0, skin <= 2 ? 1 : 0);
  // Repeated values make a shape likelier.
  const int hair = skin >= 4 ? dice.Pick(std::array{0, 1, 1, 4, 6, 7, 9})
                             : dice.Pick(std::array{0, 0, 1, 2, 2, 3, 5, 6, 7, 8, 8, 9, 10, 11});
  const bool tall = role == GK || role == CB || role == CF;
  table.Set("model_body_size", tall ? dice.Roll(1, 2) : dice.Roll(0, 1)).Set("model_skin_no", skin);
  table.Set("model_hair_shape_no", hair).Set("model_hair_color_no", hair_color);
  table.Set("model_hair_texture_no", hair == 4 || hair == 9 || skin >= 4 ? 2 : dice.Roll(0, 1));
  table.Set("model_face_shape_no", dice.Roll(0, 5))
      .Set("model_texture_wrinkle_no", dice.Chance(30) ? dice.Roll(1, 3) : 0);
  table.Set("model_texture_eye_no", fair ? dice.Roll(0, 7) : dice.Pick(std::array{0, 1, 4, 5, 7}));
  table.Set("model_texture_eyebrow_no", hair_color == 4 ? 4 : hair_color == 3 || hair_color == 5 ? 5 : dice.Roll(0, 3));
  table.Set("model_texture_mouth_no", dice.Roll(0, 5));
  table.Set("model_texture_beard_no", dice.Chance(55) ? 0 : hair_color <= 2 ? dice.Roll(1, 5) : 1);
  for (const char* look : {"smile_eye", "smile_mouth", "sad_eye", "sad_mouth"})
    table.Set(fmt::format("face_param_{}", look), 447);
}

// Every footballer's name, those that players hold and those of the computer clubs.
std::set<std::string>& TakenNames() {
  static std::set<std::string> names;
  return names;
}

// The footballers that players can hold, whom the computer clubs' men copy.
Table& PlayersFootballers() {
  static Table table;
  return table;
}

// One that nobody has yet, from the culture's starts and its endings and those kept for computer clubs.
std::string UnusedComputerName(const Culture& culture, Dice& dice) {
  // The players' endings come first and the extra ones after them, in a local list, so the names
  // of the players' footballers cannot come from the extra endings.
  const auto starts = platform::SplitList(culture.starts);
  auto endings = platform::SplitList(culture.endings);
  const auto more = platform::SplitList(kComputerEndings[&culture - kCultures]);
  endings.insert(endings.end(), more.begin(), more.end());
  // The limit turns a culture that is nearly used up into an error instead of an endless loop.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::string name(dice.Pick(starts));
    name += dice.Pick(endings);
    if (TakenNames().insert(name).second) return name;
  }
  throw std::runtime_error("the computer clubs' men have run out of names");
}

void AddFootballer(Table& table, int id, int rarity, Line line, Role role, std::set<std::string>& names) {
  // Seeding by id keeps one footballer's draws apart from another's. Only a name clash, through
  // the shared set, links them.
  Dice dice(id);
  const int nationality = id * 13 % kNationalities + 1;
  const Culture& culture = CultureOf(nationality);
  // The top rarity is tested first, so there an id divisible by both 4 and 3 gets 3. Id 210, of
  // rarity 5, gets 2.
  const int specialty = rarity == kRarities && id % 4 == 0 ? 3 : rarity >= 5 && id % 3 == 0 ? 2 : 1;
  const std::string name = UnusedName(culture, dice, names);
  // A sample name stands alone, without a year after it; the draw stays, so that the rest of each footballer is as it
  // was.
  dice.Roll(2021, 2026);
  table.NewRow().Set("id", id).Set("name", name).Set("playing_year", "");
  table.Set("rarity_id", rarity).Set("position_id", static_cast<int>(line)).Set("nationality_id", nationality);
  table.Set("other_pc_footballers_specialty_id", specialty).Set("weight", rarity * 2 + specialty - 1);
  // Roles on the left get 0 without a draw; the others draw, with 1 the likeliest.
  table.Set("preferred_foot", kProfiles[role].across < 0 ? 0 : dice.Pick(std::array{0, 1, 1, 1, 1, 2}));
  table.Set("other_can_sell", specialty == 3 ? 0 : 1).Set("other_sell_price", 50 * rarity * rarity);
  // The floor at 0 comes before squaring, as rarity 1 would otherwise earn (-2) * (-2) = 4. Rarity
  // 5 earns 4.
  table.Set("other_sell_medal", std::max(rarity - 3, 0) * std::max(rarity - 3, 0));
  table.Set("other_can_present", 1).Set("other_can_trade", 1).Set("other_can_rename", rarity <= 2 ? 1 : 0);
  table.Set("growth_footballer_id", 0);
  table.Set("talent_mental_toughness", dice.Roll(2, 5) + rarity / 2)
      .Set("talent_captaincy", dice.Roll(1, 5) + rarity / 2);
  // Rarity 5 with specialty 2 gives 28 + 25 + 2 = 55, give or take 2. A strength of 13 then makes
  // 55 * 13 / 10 = 71, before a roll of up to 4 either way.
  const int average = 28 + 5 * rarity + 2 * (specialty - 1) + dice.Roll(-2, 2);
  for (size_t i = 0; i < std::size(kAbilities); ++i) {
    const int strength = kProfiles[role].strengths[i];
    table.Set(fmt::format("ability_{}", kAbilities[i]), strength == 0 ? 0 : average * strength / 10 + dice.Roll(-4, 4));
  }
  // These two are not handed the dice, so they leave the draws for aptitudes and looks alone.
  SetSkills(table, id, name, rarity, role);
  SetTeamSkills(table, id, name, rarity, line, nationality);
  SetAptitudes(table, role, rarity, dice);
  SetLooks(table, culture, role, dice);
}

// A role's strengths also say where automatically spent ability points go.
void WriteAllocations(const std::string& folder) {
  Table table;
  for (int role = CB; role <= GK; ++role) {
    table.NewRow().Set("id", role + 1);
    for (size_t i = 0; i < std::size(kAbilities); ++i) {
      // Strengths of 6 or less get no points: 14 becomes 8, and 5 becomes 0.
      table.Set(fmt::format("ability_{}", kAbilities[i]), std::max(kProfiles[role].strengths[i] - 6, 0));
    }
  }
  table.Write(folder, "ability_allocations", "roles");
}

}  // namespace

int StrengthOf(Role role, int ability) { return kProfiles[role].strengths.at(ability); }

int FootballerId(int rarity, Line line, int index) {
  // Ids start at 1 and `index` at 0. Rarity 2, midfield, index 3 is 52 + 1 + 3, plus 16 for the
  // defenders before it: 72.
  int id = (rarity - 1) * kPerRarity + 1 + index;
  for (auto entry = kLines.begin(); entry->first != line; ++entry) id += static_cast<int>(entry->second.size());
  return id;
}

// The ids come out in ascending order, which SetSquad relies on when it drops the first third.
// Goalkeepers never appear, since no slot has their role.
std::vector<int> FootballersForSlot(int rarity, int formation_id, int slot) {
  std::vector<int> ids;
  for (const auto& [line, roles] : kLines) {
    for (int i = 0; i < std::ssize(roles); ++i) {
      if (FitsSlot(roles[i], formation_id, slot)) ids.push_back(FootballerId(rarity, line, i));
    }
  }
  return ids;
}

void AddComputerFootballer(Table& table, int id, int like) {
  Dice dice(id);
  // The same formula as in AddFootballer, applied to the id of the man copied, so that the new
  // name suits his nationality.
  const std::string name = UnusedComputerName(CultureOf(like * 13 % kNationalities + 1), dice);
  table.NewRowLike(PlayersFootballers(), std::to_string(like),
                   {{"id", std::to_string(id)}, {"name", name}, {"growth_footballer_id", std::to_string(like)}});
}

void WriteFootballers(const std::string& folder) {
  Table& table = PlayersFootballers();
  std::set<std::string>& names = TakenNames();
  // Ids are visited in ascending order, which decides who keeps a name when two footballers draw
  // the same one.
  for (int rarity = 1; rarity <= kRarities; ++rarity) {
    for (const auto& [line, roles] : kLines) {
      for (int i = 0; i < std::ssize(roles); ++i)
        AddFootballer(table, FootballerId(rarity, line, i), rarity, line, roles[i], names);
    }
  }
  table.Write(folder, "pc_footballers", "world");
  WriteAllocations(folder);
}

}  // namespace world
