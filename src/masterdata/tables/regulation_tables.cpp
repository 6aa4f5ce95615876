/*
 * Registers the regulations table and decodes the columns of a row that hold lists as text. The
 * getters parse their cell again at each call and store nothing on the row, so a caller that loops
 * should keep the result.
 */
#include "masterdata/tables/regulation_tables.h"

#include <optional>
#include <string_view>
#include <vector>

#include "masterdata/tables/table_support.h"

REGISTER_TABLE(RegulationDataManager, .name = "regulations", .per_language = true, .manager_version = 2);

namespace {

template <class T>
std::optional<std::vector<T>> ReadRecords(std::string_view cell) {
  std::vector<T> records;
  // Only NotJson counts as having no list. A list that is present but has no usable records comes
  // back as an empty vector, which callers can tell apart from nullopt.
  if (DataBase::ReadList(cell, records, {.skip_null = true, .skip_broken = true}) == DataBase::ListEnd::NotJson)
    return std::nullopt;
  return records;
}

}  // namespace

std::optional<std::vector<int>> RegulationData::GetTotalNationalitiesList() const {
  return DataBase::ReadIntList(pitch_limit_total_nationalities);
}

std::optional<std::vector<PitchLimitTotalSpecialties>> RegulationData::GetTotalSpecialtiesList() const {
  return ReadRecords<PitchLimitTotalSpecialties>(pitch_limit_total_specialties);
}

std::optional<std::vector<PitchLimitSpecialties>> RegulationData::GetIndividualSpecialtiesList() const {
  return ReadRecords<PitchLimitSpecialties>(pitch_limit_specialties);
}

std::optional<std::vector<PitchNeedTotalPcFootballer>> RegulationData::GetNeedTotalPcFootballerList() const {
  return ReadRecords<PitchNeedTotalPcFootballer>(pitch_need_total_pc_footballer_ids);
}

std::vector<int> RegulationData::GetFormationList() const {
  // Merges a missing list with an empty one, unlike the getters above.
  return DataBase::ReadIntList(available_formations).value_or(std::vector<int>());
}
