#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The bulk of the sample world: footballers, clubs, kits, crests and level curves. The same on every run.
namespace world {

// Rows of one table. The first row decides the columns.
class Table {
 public:
  Table& NewRow();
  template <class T>
  Table& Set(std::string_view column, const T& value) {
    return SetText(column, fmt::to_string(value));
  }
  // A text that players read: `french` goes into the table's French translation, under the row's id.
  Table& Translated(std::string_view column, const std::string& english, const std::string& french);
  // A copy of `from`'s row whose id is `id`, with `changes` in place of its own cells.
  Table& NewRowLike(const Table& from, std::string_view id,
                    const std::vector<std::pair<std::string, std::string>>& changes);
  // With the translation beside it, when there is one.
  void Write(const std::string& folder, std::string_view table, std::string_view file) const;

 private:
  Table& SetText(std::string_view column, const std::string& text);

  std::string header_;
  std::vector<std::string> rows_;
  std::vector<std::pair<std::string, std::string>> keys_;  // Of the newest row.
  std::shared_ptr<Table> french_;
  size_t translated_rows_ = 0;
};

// The cells of a line of a CSV file, whose quoted cells may hold commas and doubled quotes.
std::vector<std::string> CellsOf(std::string_view line);

// Every English text of the generated tables has its French here, or the generator stops.
std::string French(std::string_view english);

class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1) {}

  // From `low` to `high`, both included.
  int Roll(int low, int high) {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return low + static_cast<int>((state_ >> 33) % (high - low + 1));
  }
  bool Chance(int percent) { return Roll(1, 100) <= percent; }
  template <class List>
  auto Pick(const List& list) {
    return std::data(list)[Roll(0, static_cast<int>(std::size(list)) - 1)];
  }

 private:
  uint64_t state_;
};

enum class Line { Forward = 1, Midfield, Defence, Goal };

constexpr int kRarities = 7;
constexpr int kNationalities = 32;
// The crests: the first ones a new club chooses from, then one for each computer club and one for each rival, so that
// no club that a player meets wears the crest of another, nor the one that he chose.
constexpr int kStarterEmblems = 8;
constexpr int kComputerClubEmblems = 40;
constexpr int kRivalEmblems = 36;
constexpr int kEmblems = kStarterEmblems + kComputerClubEmblems + kRivalEmblems;
constexpr int kFirstEmblemItem = 301;

enum Role { CB, LB, RB, DMF, CMF, LWB, RWB, LM, RM, LAM, RAM, CAM, SS, FW, LW, RW, CF, ST, GK };
constexpr const char* kRoleNames[] = {"CB",  "LB",  "RB",  "DMF", "CMF", "LWB", "RWB", "LM", "RM",
                                      "LAM", "RAM", "CAM", "SS",  "FW",  "LW",  "RW",  "CF", "ST"};

// In tenths of a footballer's average; the abilities are in the order of the master table.
int StrengthOf(Role role, int ability);
// The passive skill and the third skill of the newest row, and for a field player a ball of a team skill.
void SetTeamSkills(Table& footballers, int footballer_id, std::string_view name, int rarity, Line line,
                   int nationality);
// The footballers of a rarity who are at home in a formation's slot.
std::vector<int> FootballersForSlot(int rarity, int formation_id, int slot);
bool FitsSlot(Role role, int formation_id, int slot);

int FootballerId(int rarity, Line line, int index);
// A man of a computer club's own, as a new row of `table` under `id`: the footballer `like` as he is, his abilities,
// skills and looks, and the growth by level that the ids of footballers draw, under a name that no other footballer
// has. No player can hold him, so he has no skill balls.
void AddComputerFootballer(Table& table, int id, int like);
// The first id of the computer clubs' own men, above every footballer that players can hold.
constexpr int kFirstComputerFootballer = 2001;
constexpr int kMembers = 11;

enum Colour { Red, Blue, Green, Yellow, White, Black, Purple, Orange, Aquamarine, Pink, Navy, Grey, Gold, kColours };
// The colours of a crest; a club wears those of its own.
std::pair<Colour, Colour> EmblemColours(int emblem);
// The "..._uniform_items" cell of a club.
std::string FieldKit(int shirt_design, Colour shirt, Colour shorts);
std::string KeeperKit(int choice);

void WriteFootballers(const std::string& folder);
void WriteFormations(const std::string& folder);
void WriteTeamSkills(const std::string& folder);
void WriteSkills(const std::string& folder);
void WritePatterns(const std::string& folder);
void WriteLevels(const std::string& folder);
void WriteClubs(const std::string& folder);
void WriteRivals(const std::string& folder);
void WriteCountryClubs(const std::string& folder);
// Whether a club of the career has the name.
bool IsCareerClubName(std::string_view name);
void WriteKits(const std::string& folder);
void WriteEmblems(const std::string& folder);
void WriteAssistants(const std::string& folder);

}  // namespace world
