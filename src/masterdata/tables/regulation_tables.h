#pragma once

#include <optional>
#include <string>
#include <vector>

#include "masterdata/manager_base.h"
#include "masterdata/tables/pitch_limits.h"

// The limits on a deck. A bound of 0 sets none.
struct RegulationData : DataBase::DataBasis {
  // Each gives nothing when its cell is empty or not JSON. Broken records are skipped.
  std::optional<std::vector<int>> GetTotalNationalitiesList() const;
  std::optional<std::vector<PitchLimitTotalSpecialties>> GetTotalSpecialtiesList() const;
  std::optional<std::vector<PitchLimitSpecialties>> GetIndividualSpecialtiesList() const;
  std::optional<std::vector<PitchNeedTotalPcFootballer>> GetNeedTotalPcFootballerList() const;
  // Empty when every formation is allowed.
  std::vector<int> GetFormationList() const;

  int id = 0;
  std::string name;
  int club_level_min = 0;
  int club_level_max = 0;
  int pitch_limit_rarity_min = 0;
  int pitch_limit_rarity_max = 0;
  int pitch_limit_total_rarity_min = 0;
  int pitch_limit_total_rarity_max = 0;
  int pitch_limit_nationality = 0;
  // At least this many of the listed nationalities.
  int pitch_limit_total_nationality = 0;
  std::string pitch_limit_total_nationalities;
  // At most this many of the listed specialties.
  int pitch_limit_total_specialty = 0;
  std::string pitch_limit_total_specialties;
  std::string pitch_limit_specialties;
  // At least this many of the listed footballers.
  int pitch_need_total_pc_footballer = 0;
  std::string pitch_need_total_pc_footballer_ids;
  std::string available_formations;

  RECORD(RegulationData,
         FIELDS(id, name, club_level_min, club_level_max, pitch_limit_rarity_min, pitch_limit_rarity_max,
                pitch_limit_total_rarity_min, pitch_limit_total_rarity_max, pitch_limit_nationality,
                pitch_limit_total_nationality, pitch_limit_total_nationalities, pitch_limit_total_specialty,
                pitch_limit_total_specialties, pitch_limit_specialties, pitch_need_total_pc_footballer,
                pitch_need_total_pc_footballer_ids, available_formations))
};

class RegulationDataManager : public DataBase::ManagerBase<RegulationDataManager, RegulationData> {};
