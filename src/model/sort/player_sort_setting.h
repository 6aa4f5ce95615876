#pragma once

#include <optional>
#include <vector>

#include <memory>

#include "core/array_element_counter.h"
#include "platform/base/fields.h"

namespace PlayerSort {

namespace Define {
ENUM(UniqueFilter, Invalid = -1, Rare, Skill, Country, SpecialSkill, BoostSkill, ArenaBoost, Regulation);
ENUM(SortRole, Up, Down);
ENUM(SortType, Position, Time, Rare, Lv, PlayerPower, Specialty, Weight, Finish, Heading, Control, Assist, Vision,
     Deffensive, Tackle, KickPower, KickAccuracy, Speed, Toughness, Stamina, Saving, Jump, Positioning, Reaction,
     Coarching, Mental);

constexpr int UniqueTypeAll = 3;
constexpr int SortTypeAll = 25;
// By display genre: rarity, skill, nationality.
extern const char* const UniqueTypeLabel[UniqueTypeAll];
extern const char* const UniqueNoTargetLabel[UniqueTypeAll];
extern const char* const UniqueLabelFormat[UniqueTypeAll];
extern const char* const SortLabel[SortTypeAll];
}  // namespace Define

// How one kind of player list is sorted and filtered. The save file keeps seven.
class SettingData : public ArrayElementCounter {
 public:
  static constexpr int VERSION = 2;
  static constexpr int POSITION_NUM = 20;

  SettingData() { SaveArrayLength(); }

  void ResetAll();
  void ResetUniqueFilter();
  void PositionAllSet(bool on);
  bool IsPositionFilter() const;
  bool IsFiltering() const;
  // The genre that the window shows the unique filter under.
  Define::UniqueFilter DisplayFilter() const;
  // A version-2 copy; a record of another version is first reset in place (its foot type stays).
  std::shared_ptr<SettingData> Copy();
  void CopyFrom(const std::shared_ptr<const SettingData>& other);
  void CopyFrom(const SettingData& other);

  // The club-house request values; nothing where the key is to be left out.
  std::optional<int> GetPositionFilterForMessage(int position_bonus) const;
  std::optional<int> GetKeeperFilterForMessage() const;
  std::optional<int> GetFilterTypeForMessage() const;
  std::optional<int> GetFilterValueForMessage() const;
  int GetSortTypeForMessage() const { return static_cast<int>(mType) + 1; }
  int GetSortRoleForMessage() const { return static_cast<int>(mRole) + 1; }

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
