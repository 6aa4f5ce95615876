/*
 * Builds two tables of clubs, one from a fixed list and one generated country by country, each row
 * complete with kits, formations, squad and set-piece takers. WriteRivals walks kRivals.
 * WriteCountryClubs reads areas, home towns and nationalities from the content tables and fills up
 * each country that can be chosen, passing over names already held by rivals or career clubs. Both
 * derive id, dice, shapes, emblem and invitation number from a running number i, so a club
 * inserted in the middle changes those behind it. Squad draws from the same dice as the row around
 * it, which makes the order of the rolls part of the result.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string_view>

#include "platform/base/resources.h"
#include "tools/world/world.h"

// Other players' clubs, which the local server keeps as clubs of its own. They differ in what the social features
// look at: level, home, how long ago and how often they played, edition and union.
namespace world {
namespace {

// A rival's place in kRivals matters as much as its fields, since the id is that place plus one.
// The handle must be unique, as kSocialNames refers to it.
struct Rival {
  const char* handle;  // The one word by which journeys name it.
  const char* name;
  int nationality;
  int hometown;
  int level;
  int login_days;
  int union_id;  // 0 for none.
};

// Indexed by Rival::union_id. The empty first entry gives clubs without a union an empty name with
// no special case.
constexpr const char* kUnions[] = {"", "Northern Lights", "Coastline Union", "Red Quarter"};

// Several share the home town and nation of a club that is new to the game, so that searches find neighbours.
constexpr Rival kRivals[] = {
    {"ashby", "Ashby Wanderers", 1, 1, 8, 45, 0},
    {"brightcombe", "Brightcombe Albion", 1, 4, 23, 120, 1},
    {"harwick", "Harwick Athletic", 1, 1, 15, 60, 0},
    {"stanmoor", "Stanmoor Swifts", 1, 2, 31, 210, 2},
    {"elm", "Elm Park Rangers", 1, 3, 5, 12, 0},
    {"puerto", "Puerto Alba CF", 2, 5, 27, 95, 1},
    {"torrelinda", "Torrelinda Deportivo", 2, 8, 12, 33, 0},
    {"nordhaven", "Nordhaven 1907", 3, 9, 40, 300, 3},
    {"rosenfeld", "Rosenfeld SV", 3, 12, 18, 29, 0},
    {"porto", "Porto Sereno", 4, 15, 34, 150, 2},
    {"beaurive", "Beaurive Olympique", 5, 18, 21, 75, 0},
    {"montsoleil", "Montsoleil AC", 5, 19, 9, 30, 0},
    {"molendam", "Molendam Zuid", 6, 22, 26, 88, 1},
    {"claro", "Porto Claro SC", 7, 24, 14, 41, 0},
    {"hautbois", "Hautbois Sporting", 8, 26, 19, 55, 0},
    {"belograd", "Belograd Zvijezda", 9, 27, 36, 240, 3},
    {"brzeg", "Brzegowice KS", 10, 30, 11, 38, 0},
    {"solhamn", "Solhamn BK", 11, 32, 24, 102, 2},
    {"lysborg", "Lysborg FF", 12, 34, 7, 18, 0},
    {"fjellstad", "Fjellstad IL", 13, 36, 29, 130, 0},
    {"valclair", "Valclair Servette", 14, 38, 16, 47, 1},
    {"yesiltepe", "Yesiltepe Gucu", 15, 40, 33, 170, 0},
    {"polje", "Belo Polje Radnik", 16, 42, 13, 36, 0},
    {"serra", "Serra Verde EC", 17, 45, 38, 260, 3},
    {"manso", "Rio Manso Juniors", 18, 48, 22, 64, 0},
    {"punta", "Punta Clara FC", 19, 49, 10, 31, 0},
    {"dorado", "Valle Dorado", 20, 52, 25, 80, 2},
    {"bahia", "Bahia Larga", 21, 53, 17, 52, 0},
    {"agua", "Agua Serena FC", 22, 56, 30, 140, 1},
    {"redwood", "Redwood Bay SC", 23, 59, 20, 70, 0},
    {"northfield", "Northfield FC", 24, 62, 6, 25, 0},
    {"ilesa", "New Ilesa Stars", 25, 64, 28, 110, 0},
    {"adomase", "Adomase Heroes", 26, 66, 35, 190, 3},
    {"keur", "Keur Salam", 27, 67, 12, 40, 0},
    {"aozora", "Aozora FC", 30, 73, 37, 280, 2},
    {"coral", "Coral Point", 32, 79, 21, 90, 0},
};

// The people behind some rivals on the social network, where they are the player's friends.
constexpr std::pair<const char*, const char*> kSocialNames[] = {
    {"ashby", "Sam Whitlow"},       {"harwick", "Priya Natarajan"}, {"stanmoor", "Tom Okafor"},
    {"brightcombe", "Lena Brandt"}, {"porto", "Marco Ferri"},       {"puerto", "Lucia Ortega"},
    {"beaurive", "Claire Dumas"},   {"aozora", "Haru Mizuno"},      {"coral", "Jack Pearce"},
};

// The in-country cup's own clubs make up each country's group to the entrant and five clubs of its country, with the
// rivals of the country first: names after the country's home towns, in the manner of its football.
constexpr int kCountryGroup = 5;
// Keyed by nationality id. Each pattern needs one {} for the town. They are formatted at run time,
// so a malformed one throws when the tool runs instead of failing the build.
const std::map<int, std::vector<const char*>> kCountryNames = {
    {1, {"{} Town", "{} United", "{} Rovers", "{} City", "{} Albion"}},
    {2, {"{} CF", "Atletico {}", "Deportivo {}", "Union {}", "Racing {}"}},
    {3, {"SV {}", "FC {}", "{} 1899", "Eintracht {}", "{} Kickers"}},
    {4, {"{} Calcio", "AC {}", "Virtus {}", "US {}", "Sporting {}"}},
    {5, {"Stade {}", "AS {}", "Olympique {}", "{} FC", "Racing {}"}},
    {6, {"FC {}", "SC {}", "{} Boys", "VV {}", "{} United"}},
    {7, {"Sporting {}", "Uniao {}", "Academica {}", "Desportivo {}", "{} FC"}},
    {8, {"Royal {}", "KV {}", "RC {}", "Standard {}", "{} Sporting"}},
    {9, {"NK {}", "HNK {}", "Sloga {}", "Jadran {}", "Mladost {}"}},
    {10, {"KS {}", "Polonia {}", "Gornik {}", "Orzel {}", "{} Sport"}},
    {11, {"{} IF", "IFK {}", "{} FF", "{} SK", "{} BK"}},
    {12, {"{} IF", "{} Boldklub", "FC {}", "{} BK", "{} United"}},
    {13, {"{} FK", "{} BK", "{} Ballklubb", "{} SK", "{} IL"}},
    {14, {"FC {}", "AC {}", "{} Sport", "{} 1896", "{} Alpina"}},
    {15, {"{} Spor", "{} Belediyespor", "{} Genclik", "{} Idman Yurdu", "{} Gucu"}},
    {16, {"FK {}", "Sloga {}", "Mladost {}", "{} Zvezda", "{} Radnik"}},
    {17, {"Atletico {}", "{} FC", "Esporte {}", "{} Futebol Clube", "{} EC"}},
    {18, {"Club {}", "Atletico {}", "Sportivo {}", "Racing {}", "{} Juniors"}},
    {19, {"Club {}", "Nacional {}", "{} Wanderers", "Atletico {}", "{} FC"}},
    {20, {"Deportivo {}", "Atletico {}", "Independiente {}", "Once {}", "{} FC"}},
    {21, {"Deportes {}", "Union {}", "Club {}", "Audax {}", "{} FC"}},
    {22, {"Club {}", "Atletico {}", "Deportivo {}", "Real {}", "{} FC"}},
    {23, {"{} FC", "{} United", "{} City", "{} Athletic", "{} SC"}},
    {24, {"{} United", "{} SC", "{} City", "{} Athletic", "{} FC"}},
    {25, {"{} United", "{} Rangers", "{} Pillars", "{} FC", "{} Stars"}},
    {26, {"{} Hearts", "{} Stars", "{} United", "{} FC", "{} Heroes"}},
    {27, {"ASC {}", "US {}", "Union {}", "Etoile {}", "{} FC"}},
    {28, {"Canon {}", "Union {}", "Coton {}", "{} FC", "{} Stars"}},
    {29, {"Ittihad {}", "Chabab {}", "Nahdat {}", "Olympique {}", "{} FC"}},
    {30, {"{} United", "{} SC", "{} Blitz", "{} Stars", "{} FC"}},
    {31, {"{} FC", "{} United", "{} Citizen", "{} Dragons", "{} Stars"}},
    {32, {"{} United", "{} City", "{} Jets", "{} Rovers", "{} FC"}},
};

// The number of defenders has to agree with the formation, because the set-piece takers are
// counted from it.
struct Shape {
  int formation_id, defenders;
};
// The arena formation is taken from another place in this list, 3 or 4 away from the field
// formation. With 8 different entries the two therefore never coincide.
constexpr Shape kShapes[] = {{1, 4}, {6, 4}, {2, 4}, {32, 5}, {10, 4}, {15, 3}, {12, 3}, {29, 5}};
// With the keeper and the ten this makes a squad of 18 at most.
constexpr int kBench = 7;

// The first three letters in upper case, skipping digits and spaces: Nordhaven 1907 becomes NOR. A
// name with fewer letters gives a shorter result, and two clubs can share one, as Porto Sereno and
// Porto Claro SC do with POR.
std::string ShortName(std::string_view name) {
  std::string letters;
  for (const unsigned char c : name) {
    if (std::isalpha(c) && letters.size() < 3) letters += static_cast<char>(std::toupper(c));
  }
  return letters;
}

// The keeper, the ten in the formation's order and the bench, each once. Stronger clubs field rarer footballers.
std::vector<int> Squad(const Shape& shape, int level, Dice& dice) {
  // Every 8 levels add one, and so does every fourth slot, all held between 1 and 6. A club of
  // level 23 starts from 1 + 23 / 8 = 3 in slot 0, has 4 from slot 4 and 5 from slot 8. At level
  // 40 the base is 6 already, so every slot has the highest.
  const auto rarity = [&](int slot) { return std::clamp(1 + level / 8 + (slot * 3 + dice.Roll(0, 2)) / 12, 1, 6); };
  // The keeper opens the list and is rated as slot 10, beyond the last of the ten.
  std::vector<int> squad = {FootballerId(rarity(10), Line::Goal, dice.Roll(0, 5))};
  // Adds one footballer who suits the slot and is not in the squad yet. If nobody is left, it adds
  // none and the list stays one shorter.
  const auto pick = [&](int rarity_id, int slot) {
    std::vector<int> free = FootballersForSlot(rarity_id, shape.formation_id, slot);
    std::erase_if(free, [&](int id) { return std::ranges::count(squad, id) > 0; });
    if (!free.empty()) squad.push_back(dice.Pick(free));
  };
  // The ten choose before the bench, so a substitute never takes a footballer whom the first team
  // could have had.
  for (int slot = 0; slot < 10; ++slot) pick(rarity(slot), slot);
  // Substitutes are one step less rare, but at least 1. The expression extra * 3 % 10 gives slots
  // 0, 3, 6, 9, 2, 5 and 8, which spreads the seven over the formation without covering a slot
  // twice.
  for (int extra = 0; extra < kBench; ++extra) pick(std::max(rarity(extra) - 1, 1), extra * 3 % 10);
  return squad;
}

}  // namespace

void WriteRivals(const std::string& folder) {
  // Each rival has an emblem to itself from a reserved range. A list longer than the range stops
  // the build.
  static_assert(std::size(kRivals) <= kRivalEmblems);
  Table table;
  for (int i = 0; i < std::ssize(kRivals); ++i) {
    const Rival& rival = kRivals[i];
    // Each club has dice of its own, so a change in how many rolls one club makes cannot disturb
    // the next.
    Dice dice(5000 + i);
    const Shape& shape = kShapes[i % std::size(kShapes)];
    const Shape& arena = kShapes[(i + 3) % std::size(kShapes)];
    // Rivals come after the emblems of the starters and the computer's clubs.
    const int emblem = kStarterEmblems + kComputerClubEmblems + i;
    // The kit wears the ground and charge colours of the club's own emblem.
    const auto [first, second] = EmblemColours(emblem);
    table.NewRow()
        .Set("id", i + 1)
        .Set("handle", rival.handle)
        .Set("club_name", rival.name)
        .Set("short_club_name", ShortName(rival.name))
        .Set("nationality_id", rival.nationality)
        .Set("hometown_id", rival.hometown);
    // The last of the 36 rivals gets 310,000,000 + 35 * 7,919,333 = 587,176,655, below the
    // 600,000,000 at which the country clubs begin. Only one more would fit under that mark. As
    // for the minutes, Nordhaven at i = 7 gets 679 % 600 + 5 = 84, while Rosenfeld, with 29 login
    // days, gets 776 % 600 + 4000 = 4176, almost three days.
    table.Set("invitation_id", 310'000'000 + i * 7'919'333)
        .Set("level", rival.level)
        .Set("division_id", 1)
        // One club plays an edition of another publisher, with whom no trade is possible.
        .Set("client_edition", std::string_view(rival.handle) == "northfield" ? 2 : 4)
        .Set("total_login_day", rival.login_days)
        // Minutes before the server's clock; the busiest clubs played last.
        .Set("played_minutes_ago", (i * 97) % 600 + (rival.login_days < 30 ? 4000 : 5))
        .Set("union_id", rival.union_id)
        .Set("union_name", kUnions[rival.union_id]);
    std::string social_name;
    for (const auto& [handle, name] : kSocialNames) {
      // Compared as string_view, since two plain char pointers would be compared by address. A
      // rival without an entry keeps the empty name.
      if (std::string_view(handle) == rival.handle) social_name = name;
    }
    table.Set("social_name", social_name);
    // The dice are rolled for the phrase, the kit, the squad and the captain, in that order.
    // Moving one of these changes what the later ones get.
    table.Set("club_phrase_id", dice.Roll(1, 10))
        .Set("nickname_id", 1 + i % 9)
        .Set("emblem_item_id", kFirstEmblemItem + emblem)
        .Set("field_uniform_items", FieldKit(dice.Roll(1, 8), first, second))
        .Set("keeper_uniform_items", KeeperKit(i % 3))
        .Set("formation_id", shape.formation_id)
        .Set("arena_formation_id", arena.formation_id);
    std::string footballers;
    // The ids are joined by single spaces in squad order, keeper first.
    for (const int id : Squad(shape, rival.level, dice))
      footballers += (footballers.empty() ? "" : " ") + fmt::to_string(id);
    table.Set("footballers", footballers);
    // The number just past the defenders. With 4 of them it is 5, long free kicks go to 6 and left
    // corners to 7. With 5 defenders the highest is 8, still within the ten.
    const int playmaker = shape.defenders + 1;
    table.Set("role_kicker_fk_short_num", playmaker).Set("role_kicker_fk_long_num", playmaker + 1);
    table.Set("role_kicker_ck_left_num", playmaker + 2).Set("role_kicker_ck_right_num", playmaker);
    table.Set("role_kicker_pk_num", 10).Set("role_captain_num", dice.Roll(1, 10));
  }
  table.Write(folder, "rival_clubs", "world");
}

namespace {

// The rows of a content table, by the cells of the columns asked for.
std::vector<std::vector<std::string>> ContentRows(const char* table, const std::vector<std::string>& wanted) {
  // A file that cannot be opened yields no rows, not an error.
  std::ifstream file(platform::SourceFolder() / "content/tables" / (std::string(table) + ".csv"));
  std::string line;
  // The header gives each column's position, so columns may be reordered in the file without a
  // change here.
  std::getline(file, line);
  const std::vector<std::string> columns = CellsOf(line);
  std::vector<std::vector<std::string>> rows;
  // Reading ends at the first blank line, even if more rows follow.
  while (std::getline(file, line) && !line.empty()) {
    const std::vector<std::string> cells = CellsOf(line);
    std::vector<std::string>& row = rows.emplace_back();
    // Cells come in the order of the request, which is what callers index by. For a name missing
    // from the header the position is one past the last column, and at() throws on a row of the
    // header's length.
    for (const std::string& column : wanted)
      row.push_back(cells.at(std::ranges::find(columns, column) - columns.begin()));
  }
  return rows;
}

}  // namespace

void WriteCountryClubs(const std::string& folder) {
  std::map<int, std::vector<std::pair<int, std::string>>> towns;  // By nationality: id and name.
  std::map<int, int> nation_of_area;
  // Areas come first because a home town names only its area, and the nationality has to be found
  // through that. A town in an unknown area throws at the lookup.
  for (const auto& row : ContentRows("areas", {"id", "nationality_id"}))
    nation_of_area[std::stoi(row[0])] = std::stoi(row[1]);
  for (const auto& row : ContentRows("hometowns", {"id", "area_id", "name"}))
    towns[nation_of_area.at(std::stoi(row[1]))].emplace_back(std::stoi(row[0]), row[2]);
  std::set<std::string> taken;
  // With the rivals' names in place from the start, no generated club can repeat one.
  for (const Rival& rival : kRivals) taken.insert(rival.name);
  Table table;
  int i = 0;
  for (const auto& row : ContentRows("nationalities", {"id", "short_name", "choice_flag"})) {
    const int nationality = std::stoi(row[0]);
    if (row[2] != "1") continue;
    // Rivals count towards the group. Nationality 1 has five, so nothing is made for it;
    // nationality 2 has two and gets three more.
    const auto rivals = std::ranges::count(kRivals, nationality, &Rival::nationality);
    const std::vector<const char*>& names = kCountryNames.at(nationality);
    // A country that can be chosen must have a town, or at() throws here. The list is thus never
    // empty when its size is used as a divisor below.
    const std::vector<std::pair<int, std::string>>& homes = towns.at(nationality);
    std::string prefix;
    for (const char c : row[1]) prefix += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The counter k moves through towns and patterns together, while made counts only accepted
    // names. With two towns the tries are town 0 with pattern 0, town 1 with pattern 1, then town
    // 0 with pattern 2.
    for (int k = 0, made = 0; made < kCountryGroup - rivals; ++k) {
      const auto& [hometown, town] = homes.at(k % homes.size());
      const std::string name = fmt::format(fmt::runtime(names.at(k % names.size())), town);
      // insert() reports false for a name already present. The check stands before both counters
      // and the dice, so a refused name leaves no gap in ids or handles.
      if (!taken.insert(name).second || IsCareerClubName(name)) continue;
      ++made;
      Dice dice(7000 + i);
      const Shape& shape = kShapes[(i + 5) % std::size(kShapes)];
      const Shape& arena = kShapes[(i + 1) % std::size(kShapes)];
      // The remainder keeps the number between kStarterEmblems and kEmblems - 1, so the starters'
      // emblems are never handed out. Unlike the rivals, these clubs may share an emblem with
      // others.
      const int emblem = kStarterEmblems + (i * 7 + 3) % (kEmblems - kStarterEmblems);
      const auto [first, second] = EmblemColours(emblem);
      // Kept in a variable because the row, the login days and the squad must all see the same
      // roll.
      const int level = dice.Roll(4, 36);
      // The short name is made from the town, not the whole name: patterns that open with FC or
      // Atletico would otherwise make many clubs look alike.
      table.NewRow()
          .Set("id", i + 1)
          .Set("handle", fmt::format("{}{}", prefix, made))
          .Set("club_name", name)
          .Set("short_club_name", ShortName(town))
          .Set("nationality_id", nationality)
          .Set("hometown_id", hometown);
      // At most 32 * 5 - 36 = 124 clubs are made, so the numbers reach 600,000,000 + 123 *
      // 3,170,003 = 989,910,369 and keep to nine digits. Login days grow with the level: level 10
      // gives 30 to 80.
      table.Set("invitation_id", 600'000'000 + i * 3'170'003)
          .Set("level", level)
          .Set("division_id", 1)
          .Set("client_edition", 4)
          .Set("total_login_day", level * dice.Roll(3, 8))
          .Set("played_minutes_ago", (i * 131) % 900 + 5)
          .Set("union_id", 0)
          .Set("union_name", "")
          .Set("social_name", "");
      table.Set("club_phrase_id", dice.Roll(1, 10))
          .Set("nickname_id", 1 + i % 9)
          .Set("emblem_item_id", kFirstEmblemItem + emblem)
          .Set("field_uniform_items", FieldKit(dice.Roll(1, 8), first, second))
          .Set("keeper_uniform_items", KeeperKit(i % 3))
          .Set("formation_id", shape.formation_id)
          .Set("arena_formation_id", arena.formation_id);
      std::string footballers;
      for (const int id : Squad(shape, level, dice))
        footballers += (footballers.empty() ? "" : " ") + fmt::to_string(id);
      table.Set("footballers", footballers);
      const int playmaker = shape.defenders + 1;
      table.Set("role_kicker_fk_short_num", playmaker).Set("role_kicker_fk_long_num", playmaker + 1);
      table.Set("role_kicker_ck_left_num", playmaker + 2).Set("role_kicker_ck_right_num", playmaker);
      table.Set("role_kicker_pk_num", 10).Set("role_captain_num", dice.Roll(1, 10));
      // Runs on across countries, whereas made starts again in each. Ids are therefore unique in
      // the table, and handles differ by their prefix.
      ++i;
    }
  }
  table.Write(folder, "country_clubs", "world");
}

}  // namespace world
