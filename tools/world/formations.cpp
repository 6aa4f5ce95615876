// The formations, worked out from where their slots stand: roles, tactical groups, favourite moves and a diagram.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/formation_layouts.h"
#include "platform/base/files.h"
#include "tools/world/world.h"

namespace world {
namespace {

constexpr int kSlots = 10;
constexpr int kPatternColumns = 60;

struct Slot {
  float depth, width;
  bool back;

  bool left() const { return width < 0; }
  bool right() const { return width > 0; }
  bool wide() const { return std::abs(width) > (back ? 8 : 5); }
  bool forward() const { return depth > 23; }
  bool midfield() const { return !back && !forward(); }
  bool attacking() const { return depth > 19; }
};
using Slots = std::array<Slot, kSlots>;

// A slot takes the best role of its group, and the group's code is that of its first role.
Role GroupOf(Role role) {
  switch (role) {
    case CMF:
      return DMF;
    case LM:
      return LWB;
    case RM:
      return RWB;
    case SS:
      return CAM;
    case CF:
    case ST:
      return FW;
    default:
      return role;
  }
}

Role RoleOf(const Slot& slot) {
  const auto side = [&](Role centre, Role left) { return !slot.wide() ? centre : slot.left() ? left : Role(left + 1); };
  if (slot.back) return side(CB, LB);
  if (slot.forward()) return side(FW, LW);
  if (slot.attacking()) return side(CAM, LAM);
  return std::abs(slot.width) > 7 ? side(DMF, LWB) : DMF;
}

// In the order of the game's tactical roles.
std::array<bool, 30> GroupsOf(const Slot& s) {
  const bool centre_back = s.back && !s.wide(), holding = s.midfield() && s.depth < 17 && std::abs(s.width) < 7;
  const bool wide_left = s.wide() && s.left(), wide_right = s.wide() && s.right();
  return {wide_left,
          wide_right,
          s.midfield() && !s.wide(),
          s.forward(),
          s.forward() && !s.right(),
          s.forward() && !s.left(),
          s.forward() && !s.wide(),
          s.depth > 26,
          s.attacking(),
          holding,
          s.back && s.left(),
          s.back && s.right(),
          centre_back,
          s.back,
          s.attacking(),
          s.back || holding,
          s.midfield(),
          s.midfield(),
          s.midfield() && !s.right(),
          s.midfield() && !s.left(),
          s.back && wide_left,
          s.back && wide_right,
          centre_back && s.left(),
          centre_back && s.right(),
          s.midfield() && wide_left,
          s.midfield() && wide_right,
          holding && s.left(),
          holding && s.right(),
          s.forward() && wide_left,
          s.forward() && wide_right};
}

// How many footballers a formation has in each area.
struct Shape {
  explicit Shape(const Slots& slots) {
    for (const Slot& slot : slots) {
      backs += slot.back;
      full_backs += slot.back && slot.wide();
      wingers += !slot.back && slot.wide();
      central += slot.midfield() && !slot.wide();
      strikers += slot.forward() && !slot.wide();
    }
  }

  int backs = 0, full_backs = 0, wingers = 0, central = 0, strikers = 0;
};

// How much a formation likes an attack pattern, and what it adds to the other side's liking when it defends.
std::pair<int, int> WeightsOf(int pattern, const Shape& s) {
  const auto among = [&](std::initializer_list<int> patterns) { return std::ranges::count(patterns, pattern) > 0; };
  const int flanks = 3 - s.full_backs - s.wingers / 2, centre = 7 - s.backs - s.central;
  if (pattern > 44) return {0, 0};
  if (among({23, 24, 25, 26})) return {pattern < 25 ? 12 : 4, 0};
  if (among({0, 35, 36, 41, 42}))
    return {(pattern == 0 ? 2 : 1) * (2 + 2 * s.strikers + 3 * (s.backs - 3)), 2 * (4 - s.backs)};
  if (among({1, 2, 3, 4})) return {10 + 3 * s.central, 2 * centre};
  if (among({13, 14, 15, 16})) return {3 + 3 * s.strikers + s.central, centre};
  if (among({11, 12, 33, 34, 37, 38, 39, 40, 43, 44})) return {2 + 2 * s.central, 2 - s.central};
  if (among({21, 22})) return {3 * s.full_backs, flanks};
  if (among({17, 18, 19, 20})) return {2 + 2 * s.wingers, flanks};
  return {1 + 2 * s.wingers + s.strikers + s.full_backs / 2, flanks};
}

std::string Diagram(const Slots& slots) {
  std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 128 128">)"
      R"(<rect width="128" height="128" rx="8" fill="#17693F"/>)"
      R"(<g fill="none" stroke="#F2F6FC" stroke-opacity=".35"><path d="M6 6h116v116H6zM38 122v-20h52v20M48 6a16 16 0 0 0 32 0"/></g>)"
      R"(<circle cx="64" cy="115" r="5.5" fill="#FFC53D"/>)";
  for (const Slot& slot : slots) {
    svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="5.5" fill="{}"/>)", 64 + slot.width * 5.8f,
                       118 - slot.depth * 3.7f,
                       slot.back        ? "#3DA5FF"
                       : slot.forward() ? "#FF5C5C"
                                        : "#F2F6FC");
  }
  return svg + "</svg>";
}

// A role gives its bonus to the abilities that it relies on, the more the greater the strength.
void WritePositionBonuses(const std::string& folder) {
  constexpr const char* kColumns[] = {"finish", "heading",    "control",       "assist", "vision",    "defense",
                                      "tackle", "kick_power", "kick_accuracy", "speed",  "toughness", "stamina"};
  Table table;
  for (int role = CB; role < GK; ++role) {
    table.NewRow().Set("id", role + 1).Set("position_id", static_cast<int>(GroupOf(Role(role))));
    for (int i = 0; i < std::ssize(kColumns); ++i)
      table.Set(kColumns[i], std::max(StrengthOf(Role(role), i) - 10, 0) * 12 / 100.0);
  }
  table.Write(folder, "position_bonuses", "roles");
}

// The lines of a formation as its name counts them from the back ("3-4-1-2", "4-2-4-0"), lines of none left out.
std::vector<int> LinesOf(const char* type) {
  std::vector<int> lines;
  for (const char* c = type; *c >= '0' && *c <= '9'; c += c[1] == '-' ? 2 : 1) {
    if (*c != '0') lines.push_back(*c - '0');
  }
  return lines;
}

// The arena's opponent view sets the ten on a grid of four columns from the keeper and five rows across, row 2 in the
// middle and the left at row 0. Each line of the formation's name takes a column of its own, its players the deepest
// still unplaced, so that the pitch counts as the name does; a formation of three lines leaves out the column furthest
// from where its lines stand. Two that would share a cell move apart across the pitch.
std::string ArenaLayout(const FormationLayout& layout) {
  const std::vector<int> lines = LinesOf(layout.type);
  std::array<int, kSlots> by_depth{};
  for (int i = 0; i < kSlots; ++i) by_depth[i] = i;
  std::ranges::stable_sort(by_depth, {}, [&](int slot) { return layout.slots[slot].depth; });
  std::array<int, kSlots> col_of{};
  for (int line = 0, first = 0, last_col = -1; line < std::ssize(lines); first += lines[line++]) {
    float depth = 0;
    for (int k = first; k < first + lines[line]; ++k) depth += layout.slots[by_depth[k]].depth / lines[line];
    const int lines_after = static_cast<int>(std::ssize(lines)) - 1 - line;
    const int col = std::clamp(static_cast<int>(std::lround((depth - 6) / 7)), last_col + 1, 3 - lines_after);
    for (int k = first; k < first + lines[line]; ++k) col_of[by_depth[k]] = col;
    last_col = col;
  }
  std::vector<std::pair<int, int>> cells;
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto& spot = layout.slots[slot];
    const int col = col_of[slot];
    int row = std::clamp(static_cast<int>(std::lround(spot.width / 4.1f)) + 2, 0, 4);
    const auto taken = [&](int r) { return std::ranges::count(cells, std::pair(col, r)) > 0; };
    for (int step = 1; taken(row) && step < 5; ++step) {
      const int toward = spot.width < 0 ? -1 : 1;
      if (const int r = row + toward * step; r >= 0 && r <= 4 && !taken(r)) {
        row = r;
      } else if (const int back = row - toward * step; back >= 0 && back <= 4 && !taken(back)) {
        row = back;
      }
    }
    cells.emplace_back(col, row);
  }
  std::string json = R"({"field_layout":[)";
  for (size_t i = 0; i < cells.size(); ++i)
    json += fmt::format("{}[{},{}]", i == 0 ? "" : ",", cells[i].first, cells[i].second);
  return json + "]}";
}

}  // namespace

bool FitsSlot(Role role, int formation_id, int slot) {
  const FormationLayout& layout = kFormationLayouts[formation_id - 1];
  return GroupOf(role) == RoleOf({layout.slots[slot].depth, layout.slots[slot].width, slot < layout.last_line});
}

void WriteFormations(const std::string& folder) {
  Table formations, tactics, arena;
  for (int index = 0; index < std::ssize(kFormationLayouts); ++index) {
    const FormationLayout& layout = kFormationLayouts[index];
    Slots slots;
    for (int i = 0; i < kSlots; ++i) slots[i] = {layout.slots[i].depth, layout.slots[i].width, i < layout.last_line};

    const std::string image = fmt::format("formation_{:02}", index + 1);
    platform::WriteFile(fmt::format("{}/bundles/formations/{}.svg", folder, image), Diagram(slots));
    arena.NewRow().Set("id", index + 1).Set("formation_id", index + 1).Set("field_layout_items", ArenaLayout(layout));
    formations.NewRow().Set("id", index + 1).Set("name", layout.type).Set("seq", index + 1).Set("image", image);
    for (int i = 0; i < kSlots; ++i) {
      formations.Set(fmt::format("position_bonus_{}", i + 1), static_cast<int>(RoleOf(slots[i])));
      const auto groups = GroupsOf(slots[i]);
      for (int group = 0; group < std::ssize(groups); ++group) {
        if (groups[group]) tactics.NewRow().Set("formation_id", index).Set("position_role_id", group).Set("number", i);
      }
    }
    for (int pattern = 0; pattern < kPatternColumns; ++pattern) {
      const auto [offense, defense] = WeightsOf(pattern, Shape(slots));
      formations.Set(fmt::format("offense_priority_{}", pattern + 1), offense);
      formations.Set(fmt::format("defense_adjustment_{}", pattern + 1), defense);
    }
  }
  formations.Write(folder, "formations", "world");
  tactics.Write(folder, "team_tactics", "world");
  arena.Write(folder, "arena_formation_layouts", "world");
  WritePositionBonuses(folder);
}

}  // namespace world
