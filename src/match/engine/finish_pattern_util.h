#pragma once

#include <functional>
#include <vector>

#include "masterdata/tables/finish_pattern_tables.h"

class Player;

struct FinishPatternUtil {
  struct SkillValue {
    int logicSkillId = 0;
    int skillValue = 0;
  };

  // Use ratios, the highest first. An index outside them reads as 0.
  struct SKillSet {
    bool IsExist() const { return !skillValues.empty(); }
    int Count() const { return static_cast<int>(skillValues.size()); }
    int Values(int index) const { return index >= 0 && index < Count() ? skillValues[index].skillValue : 0; }
    int Ids(int index) const { return index >= 0 && index < Count() ? skillValues[index].logicSkillId : 0; }
    int Value() const { return Values(0); }
    int Id() const { return Ids(0); }

    std::vector<SkillValue> skillValues;
  };

  using RatioOf = std::function<int(int logic_id)>;

  // -1 for a pattern without a row.
  static int FinishPatternIDtoCutSceneID(int finish_pattern_id);
  static std::vector<int> ConvertRoleIndexesFromOrder(std::vector<int> indexes,
                                                      FinishPatternPlayerSelection::PositionRoleGroup1Order order);
  static std::vector<SkillValue> PoolSkillValues(int logic_id, const RatioOf& ratio_of);
  static std::vector<SkillValue> GetHigherSkillValues(int logic_id, const RatioOf& ratio_of);
  // False when the player has no usable skill of that logic.
  static bool GetHigherSkillRatios(SKillSet& skill_set, const Player& player, int logic_id);
};
