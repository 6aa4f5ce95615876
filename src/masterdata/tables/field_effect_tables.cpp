/*
 * Decides which field effects apply to a footballer or a formation, adds up their sizes and words
 * them for display. An effect row points to a condition row by id, and that condition compares its
 * target list with the footballer or the team. GetEnableFieldEffects runs this for a whole group
 * and collects the power boosts in a result that includes the base of 100.
 * GetFieldEffectSizeForFormation needs only a formation id and returns the bare sum.
 */
#include "masterdata/tables/field_effect_tables.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utility.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/text_data.h"
#include "model/pc_footballer_data.h"
#include "model/team_data.h"
#include "platform/base/format.h"

REGISTER_TABLE(FieldEffectsDataManager, .name = "field_effects");
REGISTER_TABLE(FieldEffectConditionsDataManager, .name = "field_effect_conditions", .per_language = true);

using ConditionType = FieldEffectConditionsData::ConditionType;
using EffectType = FieldEffectsData::EffectType;

const std::vector<platform::Json>& FieldEffectConditionsData::GetTargetValues() const {
  // Parsed on first use and then kept in the row, even from this const method. A cell of the wrong
  // shape is kept as an empty list, so it is not parsed again; a later change to target_values
  // would not be noticed.
  if (!m_targetValues) {
    const std::optional<platform::Json> cell = DataBase::ParseCell(target_values);
    const platform::Json* values = cell ? cell->Find("values") : nullptr;
    m_targetValues = values && values->IsArray() ? values->items() : std::vector<platform::Json>();
  }
  return *m_targetValues;
}

bool FieldEffectConditionsData::HasTarget(int64_t value) const {
  return std::ranges::any_of(GetTargetValues(),
                             [&](const auto& target) { return target.IsInt() && target.AsInt64() == value; });
}

bool FieldEffectConditionsData::CheckEffectEnabled(const std::shared_ptr<PcFootballerData>& footballerData,
                                                   const std::shared_ptr<TeamData>& teamData) const {
  // Handled before the null check below because it depends on the team alone; a formation effect
  // can apply without a footballer.
  if (condition_type == ConditionType::FORMATION) return teamData && HasTarget(teamData->formation_id);
  if (!footballerData) return false;
  switch (condition_type) {
    case ConditionType::NATIONALITY:
      return HasTarget(footballerData->nationality_id);
    case ConditionType::FOOTBALLER:
      return HasTarget(footballerData->id);
    case ConditionType::RARITY:
      return HasTarget(footballerData->rarity_id);
    case ConditionType::SPECIALITY:
      return HasTarget(footballerData->other_pc_footballers_specialty_id);
    case ConditionType::FOOTBALLER_PLAYING_YEAR: {
      const std::string& year = footballerData->playing_year;
      // Targets match as prefixes: 2018 matches a year text such as "2018-19". String targets are
      // taken unquoted, since Dump would add quotation marks and never match. The empty check
      // matters because an empty target is a prefix of everything, even of an empty year.
      return !year.empty() && std::ranges::any_of(GetTargetValues(), [&](const auto& target) {
        return year.starts_with(target.IsString() ? target.AsString() : target.Dump());
      });
    }
    default:
      // NONE ends up here as well, so an effect with that condition never applies.
      return false;
  }
}

std::shared_ptr<FieldEffectConditionsData> FieldEffectsData::getConditionData() const {
  return FieldEffectConditionsDataManager::Get(condition_id);
}

std::string FieldEffectsData::GetConditionText() const {
  const auto condition = getConditionData();
  return condition ? condition->text : TextDataManager::Change("MSG_ARENA_T_NO_FIELD_EFFECT");
}

// The sign takes the size, the unit takes the signed size, and the type's text takes the whole.
std::string FieldEffectsData::GetEffectSizeText() const {
  const char* type_key = nullptr;
  const char* unit_key = nullptr;
  if (effect_type == EffectType::PLAYER_POWER) {
    type_key = "MSG_COMMON_T_FIELDEFFECT_EFFECT_TYPE_01";
    unit_key = "MSG_COMMON_T_FIELDEFFECT_SIZE_UNIT_01";
  } else if (effect_type == EffectType::SKILL_LEVEL) {
    type_key = "MSG_COMMON_T_FIELDEFFECT_EFFECT_TYPE_02";
    unit_key = "MSG_COMMON_T_FIELDEFFECT_SIZE_UNIT_02";
  } else {
    return {};
  }
  // The texts are nested from the inside out, so each one must have a slot for the previous
  // result. A size of 10 takes the plus text; 0 and below take the minus text.
  const std::string sign =
      Utility::StringFormat(TextDataManager::Change(effect_size < 1 ? "MSG_COMMON_T_FIELDEFFECT_MINUS_SIGN"
                                                                    : "MSG_COMMON_T_FIELDEFFECT_PLUS_SIGN"),
                            effect_size);
  const std::string unit = Utility::StringFormat(TextDataManager::Change(unit_key), sign);
  return Utility::StringFormat(TextDataManager::Change(type_key), unit);
}

bool FieldEffectsData::TryGetEffect(const std::shared_ptr<PcFootballerData>& footballerData,
                                    const std::shared_ptr<TeamData>& teamData, EffectType& effectType,
                                    int& effectSize) const {
  // The outputs are set before the condition is looked up, so only the return value tells whether
  // the effect applies.
  effectType = effect_type;
  effectSize = effect_size;
  const auto condition = getConditionData();
  return condition && condition->CheckEffectEnabled(footballerData, teamData);
}

// The base is added once, here: a size of 10 is stored as 110. AddValue then takes raw sizes, so a
// further 5 makes 115.
FieldEffectResultData::FieldEffectResultData(EffectType effectType, int effectSize)
    : mEffectType(effectType), mEffectSize(effectSize + PARAMETER_RISE_BASIC_VALUE) {
  if (effectType != EffectType::PLAYER_POWER) throw std::runtime_error("Effect type is invalid value");
}

std::string FieldEffectResultData::ToString() const {
  // The type is written by name rather than by number.
  return platform::Json::Object({{"effect_size", mEffectSize}, {"effect_type", platform::EnumName(mEffectType)}})
      .Dump();
}

auto FieldEffectsDataManager::GetFieldEffectsByGroup(int group) -> Rows {
  return Where([&](const auto& row) { return row.group == group; });
}

auto FieldEffectsDataManager::GetEnableFieldEffects(int group, const std::shared_ptr<PcFootballerData>& footballerData,
                                                    const std::shared_ptr<TeamData>& teamData) -> Results {
  Results results;
  for (const Row& row : GetFieldEffectsByGroup(group)) {
    EffectType type;
    int size;
    // Other types must be dropped before the next line, because building a result for them throws.
    if (!row->TryGetEffect(footballerData, teamData, type, size) || type != EffectType::PLAYER_POWER) continue;
    const auto [entry, added] = results.emplace(type, FieldEffectResultData(type, size));
    // An existing entry is left untouched by emplace, so the size is added to it without a second
    // base of 100.
    if (!added) entry->second.AddValue(size);
  }
  return results;
}

int FieldEffectsDataManager::GetFieldEffectSizeForFormation(int group, int formation_id) {
  // Both tables are loaded up front, as the loop below reads effects from one and conditions from
  // the other.
  LoadIfEmpty();
  FieldEffectConditionsDataManager::LoadIfEmpty();
  int total = 0;
  for (const Row& row : GetFieldEffectsByGroup(group)) {
    const auto condition = row->getConditionData();
    // The condition is tested directly, since there is no team to give to CheckEffectEnabled.
    // Effects tied to footballers are left out, and two matching effects of 10 and 5 give 15.
    if (row->effect_type == EffectType::PLAYER_POWER && condition &&
        condition->condition_type == ConditionType::FORMATION && condition->HasTarget(formation_id)) {
      total += row->effect_size;
    }
  }
  return total;
}
