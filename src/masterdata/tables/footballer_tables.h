#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "masterdata/manager_base.h"
#include "model/ability_points.h"
#include "model/pc_footballer_data.h"

class PcFootballerDataManager : public DataBase::ManagerBase<PcFootballerDataManager, PcFootballerData> {
 public:
  static Row GetPcFootBaller(int footballer_id) { return Get(footballer_id); }
  // The width of a name in half-width units. A space counts as wide.
  static int GetNameLength(std::string_view name);
};

// A reward footballer who arrives at a fixed level, with ability points already allocated.
struct MaxFootballerData : DataBase::DataBasis {
  int id = 0;
  int pc_footballer_id = 0;
  int level = 0;
  ABILITY_POINT_MEMBERS;

  RECORD(MaxFootballerData, FIELDS(id, pc_footballer_id, level), ABILITY_POINT_FIELDS)
};

class MaxFootballerDataManager : public DataBase::ManagerBase<MaxFootballerDataManager, MaxFootballerData> {
 public:
};

struct RarityData : DataBase::DataBasis {
  int id = 0;
  int ability_cap = 0;  // The most that one ability may reach by allocation.

  RECORD(RarityData, FIELDS(id, ability_cap))
};

class RarityDataManager : public DataBase::ManagerBase<RarityDataManager, RarityData> {};

struct PcFootballerSpecialtiesData : DataBase::DataBasis {
  static constexpr std::string_view FILE_PATH = "Common/Window/";

  std::shared_ptr<platform::Texture> LoadShortIcon() const;
  std::shared_ptr<platform::Texture> LoadFullIcon() const;

  int id = 0;
  std::string name;
  std::string short_name_base_image;
  std::string full_name_base_image;
  int seq = 0;
  int priority = 0;
  int scout_notification = 0;
  int awake_limit = 0;

  RECORD(PcFootballerSpecialtiesData,
         FIELDS(id, name, short_name_base_image, full_name_base_image, seq, priority, scout_notification, awake_limit))
};

class PcFootballerSpecialtiesDataManager
    : public DataBase::ManagerBase<PcFootballerSpecialtiesDataManager, PcFootballerSpecialtiesData> {
 public:
  // Negative when the first has the higher `seq`. A missing row counts as 0.
  static int ComparePriority(int id1, int id2);
  static int ComparePriority(const Row& a, const Row& b);
};

// A role (CB is id 1, ST is 18), and how much each field ability weighs in it.
struct PositionBonusData : DataBase::DataBasis {
  int id = 0;
  int position_id = 0;  // The code of the formation slots that are open to the role.
  float finish = 0;
  float heading = 0;
  float control = 0;
  float assist = 0;
  float vision = 0;
  float defense = 0;
  float tackle = 0;
  float kick_power = 0;
  float kick_accuracy = 0;
  float speed = 0;
  float toughness = 0;
  float stamina = 0;

  RECORD(PositionBonusData, FIELDS(id, position_id, finish, heading, control, assist, vision, defense, tackle,
                                   kick_power, kick_accuracy, speed, toughness, stamina))
};

class PositionBonusDataManager : public DataBase::ManagerBase<PositionBonusDataManager, PositionBonusData> {
 public:
  static Row GetConstantData(int position_id);
  static Rows GetBonusData(int position_id);
};
