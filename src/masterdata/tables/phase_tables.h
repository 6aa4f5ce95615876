#pragma once

#include <string>
#include <string_view>

#include "masterdata/manager_base.h"

// The groups of users that a hometown meets in each of the five kinds of cup phase.
struct PhaseGroupsData : DataBase::DataBasis {
  int id = 0;
  int hometown_id = 0;
  int phase_id1 = 0;
  int phase_id2 = 0;
  int phase_id3 = 0;
  int phase_id4 = 0;
  int phase_id5 = 0;

  RECORD(PhaseGroupsData, FIELDS(id, hometown_id, phase_id1, phase_id2, phase_id3, phase_id4, phase_id5))
};

class PhaseGroupsDataManager : public DataBase::ManagerBase<PhaseGroupsDataManager, PhaseGroupsData> {
 public:
  static Rows MakeList() { return AllData(); }
  static Row GetData(int hometown_id);
  // The key of "phases" for phase type 1 to 5, or -1. Here, unlike in GetData, the last row of a hometown wins.
  static int GetPhaseId(int phase_type, int hometown_id);
};

struct PhasesData : DataBase::DataBasis {
  int id = 0;
  int time_correction = 0;  // Minutes ahead of UTC.
  std::string name;

  RECORD(PhasesData, FIELDS(id, time_correction, name))
};

class PhasesDataManager : public DataBase::ManagerBase<PhasesDataManager, PhasesData> {
 public:
  static Rows MakeList() { return AllData(); }
  // `name` with the user's group of that phase type in place of each placeholder. Without a group they stay.
  static std::string WithUserGroupName(std::string name, int phase_type,
                                       std::initializer_list<std::string_view> placeholders);
};
