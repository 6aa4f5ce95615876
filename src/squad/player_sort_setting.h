#pragma once

#include <vector>

#include "core/array_element_counter.h"
#include "platform/base/fields.h"

namespace PlayerSort {

namespace Define {
ENUM(UniqueFilter, Invalid = -1, Rare, Skill, Country, SpecialSkill, BoostSkill, ArenaBoost, Regulation);
ENUM(SortRole, Up, Down);
ENUM(SortType, Position, Time, Rare, Lv, PlayerPower, Specialty, Weight, Finish, Heading, Control, Assist, Vision,
     Deffensive, Tackle, KickPower, KickAccuracy, Speed, Toughness, Stamina, Saving, Jump, Positioning, Reaction,
     Coarching, Mental);
}  // namespace Define

// How one kind of player list is sorted and filtered. The save file keeps seven.
class SettingData : public ArrayElementCounter {
 public:
  static constexpr int VERSION = 2;
  static constexpr int POSITION_NUM = 20;

  SettingData() { SaveArrayLength(); }

  int m_Version = 0;
  std::vector<int> m_Position = std::vector<int>(POSITION_NUM);  // By position bonus; above 0 lets it pass.
  bool mKeeper = false;
  int mFootType = -1;
  Define::UniqueFilter mUniqueFilter = Define::UniqueFilter::Rare;
  int mFilterType = -1;
  Define::SortRole mRole = Define::SortRole::Up;
  Define::SortType mType = Define::SortType::Position;
  bool mDefault = true;  // While set, nothing is filtered.

 private:
  void ListMembers(Members& members) override { members.AddArray(m_Position); }

  RECORD(SettingData,
         FIELDS(m_Version, m_Position, mKeeper, mFootType, mUniqueFilter, mFilterType, mRole, mType, mDefault))
};

}  // namespace PlayerSort
