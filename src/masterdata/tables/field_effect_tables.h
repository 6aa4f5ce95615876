#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/manager_base.h"
#include "platform/base/json.h"
#include "platform/base/ordered_map.h"

struct PcFootballerData;
struct TeamData;

struct FieldEffectConditionsData : DataBase::DataBasis {
  MEMBER_ENUM(ConditionType, NONE = 1, NATIONALITY, FOOTBALLER, RARITY, SPECIALITY, FORMATION, FOOTBALLER_PLAYING_YEAR);

  // The "values" array of `target_values`; empty when the cell has another shape.
  const std::vector<platform::Json>& GetTargetValues() const;
  // Only JSON integers match.
  bool HasTarget(int64_t value) const;
  // A formation condition is never met without a deck.
  bool CheckEffectEnabled(const std::shared_ptr<PcFootballerData>& footballerData,
                          const std::shared_ptr<TeamData>& teamData) const;

  int id = 0;
  ConditionType condition_type{};
  std::string text;
  std::string target_values;

 private:
  mutable std::optional<std::vector<platform::Json>> m_targetValues;

  RECORD(FieldEffectConditionsData, FIELDS(id, condition_type, text, target_values))
};

class FieldEffectConditionsDataManager
    : public DataBase::ManagerBase<FieldEffectConditionsDataManager, FieldEffectConditionsData> {};

// A boost that a match's setting grants to the footballers who meet a condition.
struct FieldEffectsData : DataBase::DataBasis {
  MEMBER_ENUM(EffectType, PLAYER_POWER = 1, SKILL_LEVEL);
  static constexpr int NONEXISTENT_GROUP = 0;

  std::shared_ptr<FieldEffectConditionsData> getConditionData() const;
  // The condition as a player reads it; the no-effect text when the condition is unknown.
  std::string GetConditionText() const;
  // Such as "Power +10%"; empty for a type without a text.
  std::string GetEffectSizeText() const;
  // Hands out the type and size whether or not the condition is met.
  bool TryGetEffect(const std::shared_ptr<PcFootballerData>& footballerData, const std::shared_ptr<TeamData>& teamData,
                    EffectType& effectType, int& effectSize) const;

  int id = 0;
  int group = 0;
  int condition_id = 0;
  EffectType effect_type{};
  int effect_size = 0;  // For PLAYER_POWER, percentage points on top of 100.

  RECORD(FieldEffectsData, FIELDS(id, group, condition_id, effect_type, effect_size))
};

// The sum of the effects that apply to one footballer.
class FieldEffectResultData {
 public:
  static constexpr int PARAMETER_RISE_BASIC_VALUE = 100;

  // Throws for any type but PLAYER_POWER.
  FieldEffectResultData(FieldEffectsData::EffectType effectType, int effectSize);

  void AddValue(int effectSize) { mEffectSize += effectSize; }
  int GetEffectSize() const { return mEffectSize; }
  std::string ToString() const;

 private:
  FieldEffectsData::EffectType mEffectType;
  int mEffectSize;
};

class FieldEffectsDataManager : public DataBase::ManagerBase<FieldEffectsDataManager, FieldEffectsData> {
 public:
  using Results = platform::OrderedMap<FieldEffectsData::EffectType, FieldEffectResultData>;

  static Rows GetFieldEffectsByGroup(int group);
  // Holds a PLAYER_POWER entry when any such effect applies, and never another.
  static Results GetEnableFieldEffects(int group, const std::shared_ptr<PcFootballerData>& footballerData,
                                       const std::shared_ptr<TeamData>& teamData);
  // The raw sum, without the base of 100.
  static int GetFieldEffectSizeForFormation(int group, int formation_id);
};
