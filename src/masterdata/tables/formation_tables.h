#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/manager_base.h"

namespace platform {
class Texture;
}

struct FormationData : DataBase::DataBasis {
  static constexpr std::string_view FORMATION_BUNDLE_NAME = "formations";

  std::shared_ptr<platform::Texture> LoadIcon() const;

  int id = 0;  // The formation's index + 1.
  std::string name;
  int seq = 0;
  std::string image;

  // These come from numbered columns: position_bonus_1 is element 0.
  std::array<int, 10> position_bonus{};      // The position code of each field slot.
  std::array<int, 60> offense_priority{};    // The weight of each finish pattern in attack.
  std::array<int, 60> defense_adjustment{};  // What defending adds to the attacker's weight.

  RECORD(FormationData, FIELDS(id, name, seq, image), DERIVED(position_bonus, offense_priority, defense_adjustment))
};

class FormationDataManager : public DataBase::ManagerBase<FormationDataManager, FormationData> {
 public:
  std::vector<std::string> Columns() const override;

 private:
  AnyRow MakeData(DataBase::CsvMapper& csv, size_t line) override;
};

// One field slot that plays a tactical role.
struct TeamTacticsData : DataBase::DataBasis {
  int id = 0;
  int formation_id = 0;  // The formation's index, from 0.
  int position_role_id = 0;
  int number = 0;  // The field slot, from 0.

  RECORD(TeamTacticsData, FIELDS(id, formation_id, position_role_id, number))
};

class TeamTacticsDataManager : public DataBase::ManagerBase<TeamTacticsDataManager, TeamTacticsData> {
 public:
};
