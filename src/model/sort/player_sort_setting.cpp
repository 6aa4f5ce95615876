/*
 * Keeps the state of one list's sorting and filtering, copies it between records and turns it into
 * the numbers of a club-house request. A unique filter is stored as a kind plus an element ID, so
 * its request values are found by looking the element up in the kind's catalogue through Sort. The
 * label tables at the top are indexed by enum value, so their order has to follow the enums.
 */
#include "model/sort/player_sort_setting.h"

#include <algorithm>

#include "masterdata/tables/skill_tables.h"
#include "model/sort/player_sort.h"
#include "model/sort/sort_filters.h"

namespace PlayerSort {

namespace Define {
const char* const UniqueTypeLabel[UniqueTypeAll] = {
    "MSG_SORTWINDOW_B_SORT_HEADLINE_01", "MSG_SORTWINDOW_B_SORT_HEADLINE_02", "MSG_SORTWINDOW_B_SORT_HEADLINE_03"};
// The rarity genre shares the skill genre's text.
const char* const UniqueNoTargetLabel[UniqueTypeAll] = {
    "MSG_SORTWINDOW_B_SORT_SKILL_01", "MSG_SORTWINDOW_B_SORT_SKILL_01", "MSG_SORTWINDOW_B_SORT_NATIONALITY_01"};
const char* const UniqueLabelFormat[UniqueTypeAll] = {"", "MSG_SORTWINDOW_B_SORT_SKILL_02",
                                                      "MSG_SORTWINDOW_B_SORT_NATIONALITY_02"};
// Entries stand in SortType order, not in the order of their text numbers: PlayerPower, Specialty
// and Weight (4 to 6) use texts 26 to 28, and Finish (7) goes back to 05.
const char* const SortLabel[SortTypeAll] = {
    "MSG_SORTWINDOW_B_SORT_CONTENTS_01", "MSG_SORTWINDOW_B_SORT_CONTENTS_02", "MSG_SORTWINDOW_B_SORT_CONTENTS_03",
    "MSG_SORTWINDOW_B_SORT_CONTENTS_04", "MSG_SORTWINDOW_B_SORT_CONTENTS_26", "MSG_SORTWINDOW_B_SORT_CONTENTS_27",
    "MSG_SORTWINDOW_B_SORT_CONTENTS_28", "MSG_SORTWINDOW_B_SORT_CONTENTS_05", "MSG_SORTWINDOW_B_SORT_CONTENTS_06",
    "MSG_SORTWINDOW_B_SORT_CONTENTS_07", "MSG_SORTWINDOW_B_SORT_CONTENTS_08", "MSG_SORTWINDOW_B_SORT_CONTENTS_09",
    "MSG_SORTWINDOW_B_SORT_CONTENTS_10", "MSG_SORTWINDOW_B_SORT_CONTENTS_11", "MSG_SORTWINDOW_B_SORT_CONTENTS_12",
    "MSG_SORTWINDOW_B_SORT_CONTENTS_13", "MSG_SORTWINDOW_B_SORT_CONTENTS_14", "MSG_SORTWINDOW_B_SORT_CONTENTS_15",
    "MSG_SORTWINDOW_B_SORT_CONTENTS_16", "MSG_SORTWINDOW_B_SORT_CONTENTS_17", "MSG_SORTWINDOW_B_SORT_CONTENTS_18",
    "MSG_SORTWINDOW_B_SORT_CONTENTS_19", "MSG_SORTWINDOW_B_SORT_CONTENTS_20", "MSG_SORTWINDOW_B_SORT_CONTENTS_21",
    "MSG_SORTWINDOW_B_SORT_CONTENTS_22"};
}  // namespace Define

using Define::UniqueFilter;

void SettingData::ResetAll() {
  PositionAllSet(false);
  mDefault = true;
  ResetUniqueFilter();
  mRole = Define::SortRole::Up;
  mType = Define::SortType::Position;
}

// The -1 is what switches the unique filter off; Rare is merely the kind to start from.
void SettingData::ResetUniqueFilter() {
  mUniqueFilter = UniqueFilter::Rare;
  mFilterType = -1;
}

// The keeper has no slot in m_Position, so its flag is set separately.
void SettingData::PositionAllSet(bool on) {
  std::ranges::fill(m_Position, on ? 1 : 0);
  mKeeper = on;
}

bool SettingData::IsPositionFilter() const {
  return mKeeper || std::ranges::any_of(m_Position, [](int flag) { return flag > 0; });
}

bool SettingData::IsFiltering() const {
  if (mDefault) return false;
  // 0 is a real choice for the foot type and the element ID (the self boost has ID 0), so -1 has
  // to stand for none.
  return mFootType >= 0 || mFilterType >= 0 || IsPositionFilter();
}

// Folds the kinds into the values 0 to 2, which fit the label tables of UniqueTypeAll entries.
// Invalid comes back as -1 and must not be used as an index.
UniqueFilter SettingData::DisplayFilter() const {
  switch (mUniqueFilter) {
    case UniqueFilter::SpecialSkill:
    case UniqueFilter::BoostSkill:
      return UniqueFilter::Skill;
    case UniqueFilter::ArenaBoost:
    case UniqueFilter::Regulation:
      return UniqueFilter::Country;
    default:
      return mUniqueFilter;
  }
}

std::shared_ptr<SettingData> SettingData::Copy() {
  if (m_Version != VERSION) {
    ResetAll();
    m_Version = VERSION;
  }
  auto copy = std::make_shared<SettingData>();
  copy->CopyFrom(*this);
  copy->m_Version = VERSION;
  return copy;
}

void SettingData::CopyFrom(const std::shared_ptr<const SettingData>& other) {
  if (other) CopyFrom(*other);
}

void SettingData::CopyFrom(const SettingData& other) {
  m_Version = other.m_Version;
  // The target keeps its own length: with 20 slots here and 18 in the source, the last two become
  // 0, and surplus source slots are dropped.
  for (size_t i = 0; i < m_Position.size(); ++i) m_Position[i] = i < other.m_Position.size() ? other.m_Position[i] : 0;
  mKeeper = other.mKeeper;
  mFootType = other.mFootType;
  mUniqueFilter = other.mUniqueFilter;
  mFilterType = other.mFilterType;
  mRole = other.mRole;
  mType = other.mType;
  mDefault = other.mDefault;
}

std::optional<int> SettingData::GetPositionFilterForMessage(int position_bonus) const {
  if (position_bonus < 0 || position_bonus >= static_cast<int>(m_Position.size())) return std::nullopt;
  const int flag = m_Position[position_bonus];
  return flag != 0 ? std::optional(flag) : std::nullopt;
}

std::optional<int> SettingData::GetKeeperFilterForMessage() const { return mKeeper ? std::optional(1) : std::nullopt; }

namespace {

std::optional<Filter::FilterElement> ElementOf(const SettingData& setting) {
  if (setting.mUniqueFilter == UniqueFilter::Invalid || setting.mFilterType == -1) return std::nullopt;
  const Filter* catalogue = CatalogueOf(setting.mUniqueFilter);
  if (!catalogue) return std::nullopt;
  // mFilterType holds an element's ID, not its index. An ID that the catalogue lacks gives index
  // -1, which GetFilter answers with nothing.
  return catalogue->GetFilter(Sort::GetFilterIndex(setting.mUniqueFilter, setting.mFilterType));
}

}  // namespace

std::optional<int> SettingData::GetFilterTypeForMessage() const {
  const auto element = ElementOf(*this);
  // The same shift by one as for the sort type, where Position (0) is sent as 1.
  return element ? std::optional(static_cast<int>(element->Type) + 1) : std::nullopt;
}

// A logic skill's element ID is its row's seq and a cup's is its schedule id, so these two send
// the skill logic id and the regulation id instead. Rarity, boost, country and arena elements send
// their ID as it is.
std::optional<int> SettingData::GetFilterValueForMessage() const {
  const auto element = ElementOf(*this);
  if (!element) return std::nullopt;
  switch (element->Type) {
    case Filter::FilterType::Logic: {
      const auto logic = std::static_pointer_cast<const SkillLogicIdData>(element->Data);
      return logic ? std::optional(logic->id) : std::nullopt;
    }
    case Filter::FilterType::Special:
      return 0;
    case Filter::FilterType::Cup: {
      const auto cup = element->Cup();
      return cup ? std::optional(cup->RegulationID) : std::nullopt;
    }
    default:
      return element->ID;
  }
}

}  // namespace PlayerSort
