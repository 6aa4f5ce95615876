#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>

#include "platform/base/fields.h"
#include "platform/base/resources.h"
#include "tools/world/world.h"

namespace world {
namespace {

// From the weakest to the strongest.
constexpr std::pair<const char*, int> kClubs[] = {
    {"Elmsford Rovers", 1},  {"Molendam Boys", 6},    {"Maple Falls FC", 23},  {"Wattle Creek", 32},
    {"Granvik IF", 11},      {"Clairval Juniors", 5}, {"Las Brisas", 19},      {"Hoshizaki Stars", 30},
    {"Stanmoor Town", 1},    {"Lindenau 04", 3},      {"Marisal Atletico", 2}, {"Sikakrom Lions", 26},
    {"Jasnowo Sport", 10},   {"Pine Harbour", 24},    {"Valdoria Calcio", 4},  {"Havneby BK", 12},
    {"Campo Alto", 17},      {"Akliman Spor", 15},    {"Zandbeek Royal", 8},   {"Cerro Azul", 21},
    {"Ndiara Eagles", 27},   {"Nordvik Vikings", 13}, {"Haneul Tigers", 31},   {"Vila Serena", 7},
    {"Modra Luka", 9},       {"San Lucero", 22},      {"Seebrunn Alpine", 14}, {"Dar Nour Union", 29},
    {"Monteflor", 20},       {"Zlatograd", 16},       {"Okuta Warriors", 25},  {"Veldhaven United", 6},
    {"Port-Azur Racing", 5}, {"Castelmare", 4},       {"Villa Celeste", 18},   {"Falkenbach Kickers", 3},
    {"Harwick City", 1},     {"Praia Dourada", 17},   {"Real Valdeoro", 2},    {"Montechiaro", 4},
};

struct Shape {
  int formation_id, defenders;
};
constexpr Shape kShapes[] = {{1, 4}, {6, 4}, {2, 4}, {32, 5}, {10, 4}, {15, 3}, {12, 3}, {29, 5}};

std::string ShortName(std::string_view name) {
  std::string letters;
  for (const unsigned char c : name.substr(name.starts_with("Real ") ? 5 : 0)) {
    if (std::isalpha(c) && letters.size() < 3) letters += static_cast<char>(std::toupper(c));
  }
  return letters;
}

// The footballers that a new club starts with, from the game constants INIT_PC_FOOTBALLER_ID_1 and on. The draws of
// the clubs' squads leave them out, as they always have, so that each club is as strong as it was.
std::set<int> StarterSquad() {
  std::set<int> squad;
  std::ifstream constants(platform::SourceFolder() / "content/tables/game_constants/club.csv");
  for (std::string line; std::getline(constants, line);) {
    const auto cells = platform::SplitList(line);
    if (cells.size() >= 2 && cells[0].starts_with("INIT_PC_FOOTBALLER_ID_"))
      squad.insert(std::stoi(std::string(cells[1])));
  }
  if (squad.empty()) throw std::runtime_error("the game constants name no starting footballers");
  return squad;
}

// A club's own man in the place of `like`, the `member`th of the computer clubs' men.
int OwnMan(Table& men, int like, int member) {
  const int id = kFirstComputerFootballer + member;
  AddComputerFootballer(men, id, like);
  return id;
}

// `strength` is the average rarity, in hundredths. The footballers drawn tell of what kind each of the club's own men
// is; they themselves stay with the players' clubs.
void SetSquad(Table& table, Table& men, int club, const Shape& shape, int strength, Dice& dice) {
  static const std::set<int> starters = StarterSquad();
  const auto rarity = [&](int slot) { return std::clamp((strength + slot * 37 % 100) / 100, 1, kRarities); };
  std::vector<int> squad;
  for (int slot = 0; slot < 10; ++slot) {
    std::vector<int> free = FootballersForSlot(rarity(slot), shape.formation_id, slot);
    // A new club starts with the first of each role, and should not meet its own men.
    if (strength < 300) free.erase(free.begin(), free.begin() + free.size() / 3);
    std::erase_if(free, [&](int id) { return std::ranges::count(squad, id) > 0 || starters.contains(id); });
    squad.push_back(dice.Pick(free));
    table.Set(fmt::format("pc_footballer_id{}", slot + 1), OwnMan(men, squad.back(), club * kMembers + slot));
  }
  int keeper = FootballerId(rarity(10), Line::Goal, dice.Roll(1, 5));
  while (starters.contains(keeper)) ++keeper;  // The keepers of a rarity are six, and a club starts with at most two.
  table.Set("pc_footballer_id_keeper", OwnMan(men, keeper, club * kMembers + 10));
  const int playmaker = shape.defenders + 1;
  table.Set("role_kicker_fk_short_num", playmaker).Set("role_kicker_fk_long_num", playmaker + 1);
  table.Set("role_kicker_ck_left_num", playmaker + 2).Set("role_kicker_ck_right_num", playmaker);
  table.Set("role_kicker_pk_num", 10).Set("role_captain_num", dice.Roll(1, 10));
}

// The arena's computer clubs, from their rows in arena_clubs.csv, where each footballer tells of what kind the club's
// own man in his place is.
void WriteArenaClubs(const std::string& folder, Table& men, int first_club) {
  std::ifstream rows(platform::SourceFolder() / "tools/world/arena_clubs.csv");
  std::string line;
  std::getline(rows, line);
  const std::vector<std::string> columns = CellsOf(line);
  Table table;
  for (int club = first_club; std::getline(rows, line) && !line.empty(); ++club) {
    const std::vector<std::string> cells = CellsOf(line);
    table.NewRow();
    int slot = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].starts_with("pc_footballer_id")) {
        table.Set(columns[i], OwnMan(men, std::stoi(cells.at(i)), club * kMembers + slot++));
      } else {
        table.Set(columns[i], cells.at(i));
      }
    }
  }
  table.Write(folder, "arena_npc_clubs", "world");
}

}  // namespace

bool IsCareerClubName(std::string_view name) {
  return std::ranges::count(kClubs, name, [](const auto& club) { return std::string_view(club.first); }) > 0;
}

void WriteClubs(const std::string& folder) {
  Table table, men;
  constexpr int kCount = std::size(kClubs);
  static_assert(kCount <= kComputerClubEmblems);
  for (int i = 0; i < kCount; ++i) {
    Dice dice(1000 + i);
    const auto [name, nationality] = kClubs[i];
    const int emblem = kStarterEmblems + i;
    const auto [first, second] = EmblemColours(emblem);
    const Shape& shape = kShapes[i % std::size(kShapes)];
    table.NewRow()
        .Set("id", i + 1)
        .Set("club_name", name)
        .Set("short_club_name", ShortName(name))
        .Set("nationality_id", nationality);
    table.Set("club_phrase_id", dice.Roll(1, 10))
        .Set("nickname_id", 1 + i * 9 / kCount)
        .Set("emblem_item_id", kFirstEmblemItem + emblem);
    table.Set("field_uniform_items", FieldKit(dice.Roll(1, 8), first, second));
    table.Set("keeper_uniform_items", KeeperKit(first == Yellow || first == Gold    ? 1
                                                : first == Green || first == Orange ? 0
                                                                                    : i % 3));
    table.Set("formation_id", shape.formation_id);
    SetSquad(table, men, i, shape, 70 + i * 630 / (kCount - 1), dice);
  }
  table.Write(folder, "npc_clubs", "world");
  WriteArenaClubs(folder, men, kCount);
  men.Write(folder, "pc_footballers", "world_computer_clubs");
}

}  // namespace world
