/*
 * Brings a computer club to its ClubPower in two passes. Levels go up one at a time, member by
 * member, until another level would move the total further from the target or all are at their
 * top. What is left over is then added or taken away as single ability points, at places drawn
 * from a weighted list. The order is fixed, as the second pass needs the stored levels and the
 * sign of the gap.
 */
#include "model/npc_param_correction.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "match/engine/game_random.h"
#include "model/ability_lists.h"

namespace {

using Data = NpcParamCorrection::NpcParamCorrectionData;
using Growth = std::optional<PcFootballerData::AbilityData>;

// Index of the keeper in loops over members, and also the number of field slots before him.
constexpr int kKeeper = 10;

// Row k serves a priority list of k + 1 abilities: the weights of starting at each of them.
constexpr int PARAM_CORRECT_DIRECTION[12][12] = {{200},
                                                 {125, 75},
                                                 {100, 60, 40},
                                                 {80, 60, 40, 20},
                                                 {65, 55, 40, 20, 20},
                                                 {55, 50, 40, 25, 20, 10},
                                                 {45, 40, 35, 25, 20, 20, 15},
                                                 {40, 40, 35, 25, 20, 20, 10, 10},
                                                 {35, 30, 30, 25, 25, 20, 15, 10, 10},
                                                 {30, 25, 25, 25, 20, 20, 15, 15, 15, 10},
                                                 {25, 25, 25, 25, 20, 15, 15, 15, 15, 10, 10},
                                                 {20, 20, 20, 20, 20, 20, 15, 15, 15, 15, 10, 10}};

int FootballerOf(const Data& data, int member) {
  return member == kKeeper ? data.FootballerIDKeeper : data.FootballerID[member];
}

int LevelOf(const Data& data, int member) {
  return member == kKeeper ? data.GoalKeeperLevel : data.FieldPlayerLevel[member];
}

void ChangeLevel(Data& data, int member, int change) {
  const int level = LevelOf(data, member) + change;
  member == kKeeper ? data.SetGoalKeeperLevel(level) : data.SetFieldPlayerLevel(member, level);
}

int TopLevel(const PcFootballerData& master) { return FootballerLevelDataManager::UnlimitedLevelMax(master.rarity_id); }

int StoreLevel(int& stored, int footballer_id, int level) {
  if (const auto master = PcFootballerDataManager::Get(footballer_id)) stored = std::min(level, TopLevel(*master));
  return stored;
}

// Caps and stores the level first, so the growth belongs to the level that was kept, not to the
// one asked for.
Growth GrowthAt(int& stored_level, int footballer_id, int level) {
  Growth growth;
  PcFootballerData::CalcLeveledAbilities(PcFootballerDataManager::Get(footballer_id),
                                         StoreLevel(stored_level, footballer_id, level), growth, false, 0);
  return growth;
}

// Members without a master row count as finished. StoreLevel can never raise them, so waiting for
// them could keep the loop in RaiseLevels running for ever.
bool isAllMemberLevelMax(const Data& data) {
  for (int member = 0; member <= kKeeper; ++member) {
    const auto master = PcFootballerDataManager::Get(FootballerOf(data, member));
    if (master && LevelOf(data, member) < TopLevel(*master)) return false;
  }
  return true;
}

// The abilities that weigh in a slot's position, heaviest first.
std::vector<int> PriorityList(int formation_id, int slot) {
  const auto formation = FormationDataManager::Get(formation_id);
  const auto bonus = formation ? PositionBonusDataManager::GetConstantData(formation->position_bonus[slot]) : nullptr;
  if (!bonus) return {};
  const std::array<float, 12> weights = BonusRates(*bonus);
  std::vector<int> list;
  for (int ability = 0; ability < std::ssize(weights); ++ability) {
    if (weights[ability] > 0) list.push_back(ability);
  }
  std::ranges::stable_sort(list, [&](int a, int b) { return weights[a] > weights[b]; });
  return list;
}

// Each row adds up to 200, so draws 0 to 199 land on a place. With three abilities, draw 130
// becomes 30 after the 100 and goes below zero at the 60, which gives place 1. A draw of 200 uses
// up the row and falls back to the front.
int StartPosition(int count, int draw) {
  for (int position = 0; position < count; ++position) {
    draw -= PARAM_CORRECT_DIRECTION[count - 1][position];
    if (draw < 0) return position;
  }
  return 0;
}

}  // namespace

int Data::SetFieldPlayerLevel(int index, int level) {
  return StoreLevel(FieldPlayerLevel.at(index), FootballerID.at(index), level);
}

int Data::SetGoalKeeperLevel(int level) { return StoreLevel(GoalKeeperLevel, FootballerIDKeeper, level); }

void NpcParamCorrection::FieldPlayerCorrectionParam::SetLevel(int footballer_id, int level) {
  if (const Growth growth = GrowthAt(m_level, footballer_id, level)) Param = FieldAbilities(growth->Abilities());
}

void NpcParamCorrection::GoalkeeperCorrectionParam::SetLevel(int footballer_id, int level) {
  if (const Growth growth = GrowthAt(m_level, footballer_id, level)) Param = KeeperAbilities(growth->Abilities());
}

void NpcParamCorrection::SetNpcParamCorrection(NpcParamCorrectionData& data, int formation_id, int seed) {
  // The cache is keyed by level alone, so totals from another team have to go before the first
  // sum.
  m_totals = {};
  const int gap = RaiseLevels(data);
  // SpreadPoints reads this sign, as it gets only the size of the gap.
  m_isPlusCorrection = gap < 0;

  data.FieldPlayerParam = {};
  data.GoalkeeperParam = {};
  for (int slot = 0; slot < kKeeper; ++slot)
    data.FieldPlayerParam[slot].SetLevel(data.FootballerID[slot], data.FieldPlayerLevel[slot]);
  data.GoalkeeperParam.SetLevel(data.FootballerIDKeeper, data.GoalKeeperLevel);
  SpreadPoints(data, std::abs(gap), formation_id, seed);
}

int NpcParamCorrection::getTeamPower(const NpcParamCorrectionData& data) {
  int power = 0;
  for (int member = 0; member <= kKeeper; ++member) {
    CachedTotal& cached = m_totals[member];
    const auto master = PcFootballerDataManager::Get(FootballerOf(data, member));
    // Only a member whose level moved is worked out again, which matters as RaiseLevels asks after
    // each single step.
    if (master && cached.level != LevelOf(data, member)) {
      cached.level = LevelOf(data, member);
      Growth grown;
      if (PcFootballerData::CalcLeveledAbilities(master, cached.level, grown, true, 0)) {
        cached.total = grown->Sum();
      } else {
        cached.total = member == kKeeper ? master->GetNpcGoalKeeperTotalParam() : master->GetNpcFieldPlayerTotalParam();
      }
    }
    power += cached.total;
  }
  return power;
}

// With a target of 1000 and a power of 990 the gap is 10. A level that brings 1004 is kept, as -4
// is nearer; one that then brings 1012 is undone, and -4 is returned for SpreadPoints to take off.
int NpcParamCorrection::RaiseLevels(NpcParamCorrectionData& data) {
  int gap = data.ClubPower - getTeamPower(data);
  while (!isAllMemberLevelMax(data)) {
    for (int member = 0; member <= kKeeper; ++member) {
      ChangeLevel(data, member, +1);
      const int new_gap = data.ClubPower - getTeamPower(data);
      // A tie has to pass: a member at the top leaves the gap as it is, and the others must still
      // get their turn.
      if (std::abs(new_gap) > std::abs(gap)) {
        ChangeLevel(data, member, -1);
        return gap;
      }
      gap = new_gap;
    }
  }
  return gap;
}

void NpcParamCorrection::SpreadPoints(NpcParamCorrectionData& data, int remaining, int formation_id, int seed) const {
  struct Member {
    std::vector<int> priorities;  // Empty for one who takes no points.
    std::vector<int> base;
    std::span<int> added;
  };
  std::array<Member, kKeeper + 1> members;
  for (int i = 0; i <= kKeeper; ++i) {
    const auto master = PcFootballerDataManager::Get(FootballerOf(data, i));
    if (!master) continue;
    if (i == kKeeper) {
      const auto base = KeeperAbilities(master->UnlevelAbilities());
      members[i] = {{0, 1, 2, 3, 4, 5}, {base.begin(), base.end()}, data.GoalkeeperParam.Param};
    } else {
      const auto base = FieldAbilities(master->UnlevelAbilities());
      members[i] = {PriorityList(formation_id, i), {base.begin(), base.end()}, data.FieldPlayerParam[i].Param};
    }
  }

  // Moves one point: from the drawn place in the list toward its front, to the first ability that has room.
  const auto step = [&](Member& member, int draw) {
    const int count = static_cast<int>(member.priorities.size());
    const int start = StartPosition(count, draw);
    for (int tried = 0; tried < count; ++tried) {
      // Adding count keeps the index from going negative. With start 1 and count 3 the places
      // tried are 1, 0 and 2.
      const int ability = member.priorities[(start - tried + count) % count];
      const int value = member.base[ability] + member.added[ability];
      // No point takes an ability below 1 or lifts it above NPC_PARAMETER_MAX.
      if (m_isPlusCorrection ? value <= 1 : value >= NPC_PARAMETER_MAX) continue;
      member.added[ability] += m_isPlusCorrection ? -1 : 1;
      return true;
    }
    return false;
  };

  std::optional<GameRandom::Generator> own;
  if (seed >= 1) own.emplace(seed);
  // Each round offers every member one point. A round that places none leaves remaining equal to
  // before and ends the loop, so a leftover that nobody can take is dropped.
  for (int before = -1; remaining != before;) {
    before = remaining;
    for (Member& member : members) {
      if (remaining <= 0) return;
      // The draw is made before step looks at the list, so members who take no points use up a
      // number too.
      if (step(member, GameRandom::Range(0, RANDOM_MAX, own ? &*own : nullptr))) --remaining;
    }
  }
}
