/*
 * Builds the catalogues of elements that a player list can be filtered by, and tests players
 * against them. Build fills a catalogue in a fixed order; LiveFilters picks what to offer at the
 * current time, while the index lookups work on the full list. Filtering runs Matches on the
 * players for one element, using the element's ID or the table row carried in its Data. Arena
 * labels depend on season numbers that LiveFilters writes, so it has to run before they are read.
 * The functions at the end translate between setting kinds, element types and catalogues.
 */
#include "model/sort/sort_filters.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/field_effect_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/pitch_limits.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/regulation_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/tables/team_skill_tables.h"
#include "masterdata/text_data.h"
#include "model/passive_skill.h"
#include "model/player.h"

REGISTER_COMPONENT(SortRarelity);
REGISTER_COMPONENT(SortSkills);
REGISTER_COMPONENT(SortNationalities);

using platform::DateTime;
using FilterType = Filter::FilterType;

namespace {

// Text that does not parse gives a default DateTime instead of an error, so its row still takes
// part in sorting and comparing.
DateTime ParseDate(const std::string& text) {
  DateTime value;
  return DateTime::TryParse(text, value) ? value : DateTime();
}

// The regulation of a cup element: the deck rules that a footballer must keep to be listed.
bool PassesRegulation(const RegulationData& rule, const Player& player) {
  // One failed limit is enough to set failing, while a limit of 0 or an empty list sets neither
  // flag. The flag limited records that at least one limit applied, which decides below how the
  // required footballers count.
  bool limited = false;
  bool failing = false;
  if (const auto nationalities = rule.GetTotalNationalitiesList(); nationalities && !nationalities->empty()) {
    limited = true;
    failing = std::ranges::count(*nationalities, player.mNationalityID) == 0;
  }
  if (rule.pitch_limit_rarity_min > 0) {
    limited = true;
    failing = failing || player.mRarityCount < rule.pitch_limit_rarity_min;
  }
  if (rule.pitch_limit_rarity_max > 0) {
    limited = true;
    failing = failing || player.mRarityCount > rule.pitch_limit_rarity_max;
  }
  if (const auto specialties = rule.GetTotalSpecialtiesList();
      rule.pitch_limit_total_specialty == 0 && specialties && !specialties->empty()) {
    // Specialties work the other way round from nationalities: being listed rules a footballer
    // out. The list counts just when the total specialty limit is 0.
    limited = true;
    for (const PitchLimitTotalSpecialties& entry : *specialties) {
      const auto row = PcFootballerSpecialtiesDataManager::Get(entry.pc_footballer_specialty_id);
      if (row && row->id == player.mRarityType) failing = true;
    }
  }
  const auto required = rule.GetNeedTotalPcFootballerList();
  // Keeping the limits is enough where there are some. Otherwise a non-empty required list
  // decides: under a minimum rarity of 5, a player of rarity 4 still passes if listed, and a rule
  // with nothing but the list admits nobody else.
  if ((limited && !failing) || !required || required->empty()) return !failing;
  return std::ranges::any_of(*required, [&](const PitchNeedTotalPcFootballer& entry) {
    return entry.pc_footballer_id == player.m_PcFootballerID;
  });
}

bool HasSpecialSkill(const Player& player) {
  for (int slot = 0; slot < Player::SKILL_NUM; ++slot) {
    const auto skill = SkillDataManager::Get(player.OwnedSkill(slot, Player::OwnedSkillType::SKILL_ID),
                                             player.OwnedSkill(slot, Player::OwnedSkillType::LEVEL));
    // A skill counts as special when its skill_id differs from its logic id; a slot without a
    // table row is passed over.
    if (skill && skill->skill_id != skill->skill_logic_id) return true;
  }
  return false;
}

bool BoostsFor(const Player& player, int target) {
  const auto skill = player.mPassiveSkill ? player.mPassiveSkill->GetData() : nullptr;
  const auto pattern = skill ? PassiveSkillPatternDataManager::Get(skill->passive_skill_pattern_id) : nullptr;
  if (!pattern) return false;
  // The order must match the labels in appendBoostSkillFilter, where the target number is the
  // element ID: 0 self, 1 FW, 2 MF, 3 DF, 4 GK.
  const int flags[] = {pattern->apply_oneself, pattern->apply_fw, pattern->apply_mf, pattern->apply_df,
                       pattern->apply_gk};
  return target >= 0 && target < static_cast<int>(std::size(flags)) && flags[target] != 0;
}

// An arena season's field effects that need no deck.
bool HasArenaBonus(int schedule_id, const Player& player) {
  const auto schedule = ArenaRankingScheduleDataManager::Get(schedule_id);
  const auto master = PcFootballerDataManager::Get(player.m_PcFootballerID);
  if (!schedule || !master) return false;
  FieldEffectsDataManager::LoadIfEmpty();
  FieldEffectConditionsDataManager::LoadIfEmpty();
  return !FieldEffectsDataManager::GetEnableFieldEffects(schedule->field_effect_group, master, nullptr).empty();
}

}  // namespace

namespace {

// Serves both cup tables, whose row and phase types differ but share the fields used here. Start
// and end go through the same time conversion, so they can be compared with one clock.
template <class Row, class Phases>
void FillCup(Filter::CupInfomation& info, const Row& row) {
  info.ID = row.id;
  info.RegulationID = row.regulation_id;
  info.Name = row.name;
  info.EntryStartTime = GameStateManager::ConvertTimeToUTCZero(row.time_zone_type, ParseDate(row.entry_start_at));
  // Cleared first, so a cup whose last phase is not found has no end, and IsLiveCupFilter then
  // leaves it out.
  info.EndTime.reset();
  if (const auto last = Phases::GetData(row.id, row.GetPhaseMax()))
    info.EndTime = GameStateManager::ConvertTimeToUTCZero(last->time_zone_type, ParseDate(last->end_at));
}

}  // namespace

void Filter::CupInfomation::Set(const std::shared_ptr<const CupScheduleData>& schedule) {
  m_cup = schedule;
  m_regulationCup = nullptr;
  if (schedule) FillCup<CupScheduleData, CupPhaseDataManager>(*this, *schedule);
}

void Filter::CupInfomation::Set(const std::shared_ptr<const RegulationCupScheduleData>& schedule) {
  m_cup = nullptr;
  m_regulationCup = schedule;
  if (schedule) FillCup<RegulationCupScheduleData, RegulationCupPhaseDataManager>(*this, *schedule);
}

std::shared_ptr<const Filter::CupInfomation> Filter::FilterElement::Cup() const {
  return Type == FilterType::Cup ? std::static_pointer_cast<const CupInfomation>(Data) : nullptr;
}

// The const cast lets LiveFilters, a const method, write GameNumber. Data is shared, so the new
// number also shows in copies of the element.
std::shared_ptr<Filter::ArenaBoostInfomation> Filter::FilterElement::Arena() const {
  if (Type != FilterType::ArenaBonus) return nullptr;
  return std::const_pointer_cast<ArenaBoostInfomation>(std::static_pointer_cast<const ArenaBoostInfomation>(Data));
}

// An arena element's row name in m_LabelText is not used: its label follows the GameNumber that
// LiveFilters wrote last.
std::string Filter::FilterElement::Label() const {
  if (Type != FilterType::ArenaBonus) return m_LabelText;
  const auto arena = Arena();
  if (arena && arena->GameNumber == ArenaBoostInfomation::NextGameNumber)
    return TextDataManager::Change("MSG_SORTWINDOW_B_SORT_ARENABOOST_NEXT");
  if (arena && arena->GameNumber == ArenaBoostInfomation::CurrentGameNumber)
    return TextDataManager::Change("MSG_SORTWINDOW_B_SORT_ARENABOOST_CURRENT");
  return "";
}

void Filter::appendRarelityFilter() {
  static constexpr const char* kLabels[] = {"MSG_SORTWINDOW_B_SORT_RARITY_01", "MSG_SORTWINDOW_B_SORT_RARITY_02",
                                            "MSG_SORTWINDOW_B_SORT_RARITY_03", "MSG_SORTWINDOW_B_SORT_RARITY_04",
                                            "MSG_SORTWINDOW_B_SORT_RARITY_05", "MSG_SORTWINDOW_B_SORT_RARITY_06",
                                            "MSG_SORTWINDOW_B_SORT_RARITY_07"};
  // The rarity itself is the ID that Matches compares with mRarityCount, hence the shifted label
  // index: rarity 3 takes kLabels[2].
  for (int rarity = 1; rarity <= 7; ++rarity)
    m_FilterList.emplace_back(FilterType::Rarelity, rarity, TextDataManager::Change(kLabels[rarity - 1]));
}

void Filter::appendSkillFilter() {
  auto rows = SkillLogicIdDataManager::Where([](const SkillLogicIdData& row) { return row.seq > 0; });
  std::ranges::stable_sort(rows, {}, &SkillLogicIdData::seq);
  // The ID is the row's seq, not its id. The row goes along as Data because Matches needs the id
  // to compare with a player's skills.
  for (const auto& row : rows) m_FilterList.emplace_back(FilterType::Logic, row->seq, row->name, row);
}

void Filter::appendSpecialSkillFilter() {
  m_FilterList.emplace_back(FilterType::Special, SpecialSkillID,
                            TextDataManager::Change("MSG_SORTWINDOW_B_SORT_SKILL_30"));
}

void Filter::appendBoostSkillFilter() {
  static constexpr const char* kLabels[] = {
      "MSG_SORTWINDOW_B_SORT_SKILL_SELF_BOOST", "MSG_SORTWINDOW_B_SORT_SKILL_FW_BOOST",
      "MSG_SORTWINDOW_B_SORT_SKILL_MF_BOOST", "MSG_SORTWINDOW_B_SORT_SKILL_DF_BOOST",
      "MSG_SORTWINDOW_B_SORT_SKILL_GK_BOOST"};
  for (int target = 0; target < 5; ++target)
    m_FilterList.emplace_back(FilterType::Boost, target, TextDataManager::Change(kLabels[target]));
}

void Filter::appendArenaBonusFilter() {
  ArenaRankingScheduleDataManager::LoadIfEmpty();
  auto rows = ArenaRankingScheduleDataManager::AllData();
  // LiveFilters numbers a season from the one before it, so the seasons must stand in order of
  // their start.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return ParseDate(row->entry_start_at); });
  for (const auto& row : rows) {
    m_FilterList.emplace_back(FilterType::ArenaBonus, row->id, row->name,
                              std::make_shared<ArenaBoostInfomation>(ArenaBoostInfomation{row}));
  }
}

void Filter::appendCupFilter() {
  std::vector<std::shared_ptr<CupInfomation>> cups;
  for (const auto& row : CupScheduleDataManager::AllData())
    cups.emplace_back(std::make_shared<CupInfomation>())->Set(row);
  for (const auto& row : RegulationCupScheduleDataManager::AllDataToArray())
    cups.emplace_back(std::make_shared<CupInfomation>())->Set(row);
  // Mixes the cups of both tables by entry start; the ID settles equal starts.
  std::ranges::stable_sort(cups, [](const auto& a, const auto& b) {
    return a->EntryStartTime != b->EntryStartTime ? a->EntryStartTime < b->EntryStartTime : a->ID < b->ID;
  });
  for (const auto& cup : cups) m_FilterList.emplace_back(FilterType::Cup, cup->ID, cup->Name, cup);
}

void Filter::appendNationalityFilter() {
  auto rows = NationalityDataManager::Where([](const NationalityData& row) { return row.sort_flag != 0; });
  std::ranges::stable_sort(rows, {}, &NationalityData::seq);
  // Here seq sets the order alone, and the ID is the row's id, which Matches compares with
  // mNationalityID.
  for (const auto& row : rows) m_FilterList.emplace_back(FilterType::Country, row->id, row->name);
}

bool Filter::IsLiveCupFilter(const FilterElement& element, DateTime date) {
  const auto cup = element.Cup();
  // Cup() is null both for other element types, which have no time limit here and pass, and for a
  // cup element without data, which does not.
  if (!cup) return element.Type != FilterType::Cup;
  if (!cup->EndTime) return false;
  if (cup->EntryStartTime <= date && date <= *cup->EndTime) return true;
  // A cup is also listed up to EntryAppendDays before its entry starts.
  return date < cup->EntryStartTime && date.AddDays(EntryAppendDays) >= cup->EntryStartTime;
}

std::vector<Filter::FilterElement> Filter::LiveFilters() const {
  const DateTime now = GameStateManager::GetCurrentTime();
  std::vector<FilterElement> live;
  // The last arena season handled, whose number decides that of the following one. A negative
  // number there means that it has ended.
  const FilterElement* previous = nullptr;
  for (const FilterElement& element : m_FilterList) {
    if (element.Type == FilterType::Cup) {
      if (IsLiveCupFilter(element, now)) live.push_back(element);
      continue;
    }
    if (element.Type != FilterType::ArenaBonus) {
      live.push_back(element);
      continue;
    }
    const auto info = element.Arena();
    if (!info || !info->Data) continue;
    const DateTime start = ParseDate(info->Data->entry_start_at);
    const DateTime end = ParseDate(info->Data->end_at);
    if (end < now) {
      // An ended season is not listed yet; the one after it may still bring it back as the current
      // one.
      info->GameNumber = ArenaBoostInfomation::EndGameNumber;
    } else if (start <= now && now < end && (!previous || previous->Arena()->GameNumber < 0)) {
      info->GameNumber = ArenaBoostInfomation::CurrentGameNumber;
      live.push_back(element);
    } else if (start <= now && now < end) {
      // A season that takes entries while the one before still runs comes after it.
      info->GameNumber = previous->Arena()->GameNumber + 1;
      // The number counts up from the season before, and a season numbered past NextGameNumber is
      // left out.
      if (info->GameNumber <= ArenaBoostInfomation::NextGameNumber) live.push_back(element);
    } else if (!previous) {
      // With no earlier season, the first one to come is already the next.
      info->GameNumber = ArenaBoostInfomation::NextGameNumber;
      live.push_back(element);
    } else if (const auto before = previous->Arena(); before->GameNumber < 0) {
      // Between two seasons, the last one that ended still counts as the current one.
      before->GameNumber = ArenaBoostInfomation::CurrentGameNumber;
      // It was passed over when its end was seen, so it is added now, ahead of its successor. With
      // A ended and B not yet started, the list gets A as current and B as next.
      live.push_back(*previous);
      info->GameNumber = ArenaBoostInfomation::NextGameNumber;
      live.push_back(element);
    } else {
      info->GameNumber = before->GameNumber + 1;
      if (info->GameNumber <= ArenaBoostInfomation::NextGameNumber) live.push_back(element);
    }
    // Other elements and seasons without data have continued before this point, so previous stays
    // an arena season. It points into m_FilterList, which must not change during the loop.
    previous = &element;
  }
  return live;
}

// Returns a copy. The range check covers the -1 that GetFilterIndex gives for an unknown element.
std::optional<Filter::FilterElement> Filter::GetFilter(int index) const {
  if (index < 0 || index >= Count()) return std::nullopt;
  return m_FilterList[index];
}

FilterType Filter::GetFilterType(int index) const {
  const auto element = GetFilter(index);
  return element ? element->Type : FilterType::Invalid;
}

// 0 is also the ID of the self boost, so a missing element has to be told apart by GetFilterType,
// which gives Invalid.
int Filter::GetFilterID(int index) const {
  const auto element = GetFilter(index);
  return element ? element->ID : 0;
}

std::optional<std::string> Filter::GetFilterLabel(int index) const {
  const auto element = GetFilter(index);
  return element ? std::optional(element->Label()) : std::nullopt;
}

int Filter::GetFilterIndex(FilterType type, int id) const {
  for (int index = 0; index < Count(); ++index) {
    // Both must match, since IDs repeat across types in one catalogue: a skill with seq 3 and the
    // DF boost share ID 3.
    if (m_FilterList[index].Type == type && m_FilterList[index].ID == id) return index;
  }
  return -1;
}

bool Filter::Matches(const FilterElement& element, const Player& player) {
  switch (element.Type) {
    case FilterType::Rarelity:
      return player.mRarityCount == element.ID;
    case FilterType::Logic: {
      const auto logic = std::static_pointer_cast<const SkillLogicIdData>(element.Data);
      // Without a row the loop does not run, and no player matches.
      for (int slot = 0; logic && slot < Player::SKILL_NUM; ++slot) {
        if (player.OwnedSkill(slot, Player::OwnedSkillType::SKILL_LOGIC_ID) == logic->id) return true;
      }
      return false;
    }
    case FilterType::Special:
      return HasSpecialSkill(player);
    case FilterType::Boost:
      return BoostsFor(player, element.ID);
    case FilterType::Country:
      return player.mNationalityID == element.ID;
    case FilterType::ArenaBonus:
      return HasArenaBonus(element.ID, player);
    case FilterType::Cup: {
      const auto cup = element.Cup();
      const auto rule = cup ? RegulationDataManager::Get(cup->RegulationID) : nullptr;
      // A cup whose regulation is not found restricts nobody.
      return !rule || PassesRegulation(*rule, player);
    }
    default:
      return false;
  }
}

// No value means that the index names no element, which differs from an empty list, where no
// player matched. Null players are dropped and the order is kept.
std::optional<std::vector<Ref<Player>>> Filter::Filtering(const std::vector<Ref<Player>>& players, int index) const {
  const auto element = GetFilter(index);
  if (!element) return std::nullopt;
  std::vector<Ref<Player>> kept = players;
  std::erase_if(kept, [&](const Ref<Player>& player) { return !player || !Matches(*element, *player); });
  return kept;
}

// The reverse of ElementTypeOf below; a new element type has to be added to both, and to
// CatalogueOf.
PlayerSort::Define::UniqueFilter FilterTypeConverter::ToUniqueFilter(FilterType type) {
  using enum PlayerSort::Define::UniqueFilter;
  switch (type) {
    case FilterType::Rarelity:
      return Rare;
    case FilterType::Logic:
      return Skill;
    case FilterType::Special:
      return SpecialSkill;
    case FilterType::Boost:
      return BoostSkill;
    case FilterType::Country:
      return Country;
    case FilterType::ArenaBonus:
      return ArenaBoost;
    case FilterType::Cup:
      return Regulation;
    default:
      return Invalid;
  }
}

void SortRarelity::Build() {
  m_FilterList.clear();
  appendRarelityFilter();
}

// Clearing first keeps a second Build from doubling the elements. The order of the appends fixes
// the indices: skills by seq, then the special skill, then the five boosts.
void SortSkills::Build() {
  m_FilterList.clear();
  appendSkillFilter();
  appendSpecialSkillFilter();
  appendBoostSkillFilter();
}

// Arena seasons and cups come before the countries, so a country's index shifts with the number of
// schedule rows, while its ID stays the same.
void SortNationalities::Build() {
  m_FilterList.clear();
  appendArenaBonusFilter();
  appendCupFilter();
  appendNationalityFilter();
}

namespace PlayerSort {

// Several kinds share one catalogue, so a lookup also needs the type from ElementTypeOf to tell
// their elements apart. Invalid has no catalogue, so callers must test for null.
Filter* CatalogueOf(Define::UniqueFilter kind) {
  using enum Define::UniqueFilter;
  switch (kind) {
    case Rare:
      return SortRarelity::mInstance().get();
    case Skill:
    case SpecialSkill:
    case BoostSkill:
      return SortSkills::mInstance().get();
    case Country:
    case ArenaBoost:
    case Regulation:
      return SortNationalities::mInstance().get();
    default:
      return nullptr;
  }
}

// Gives the type to pass to Filter::GetFilterIndex together with an ID: BoostSkill with ID 4
// becomes Boost and 4, the GK boost. Invalid matches no element that the append methods create.
Filter::FilterType ElementTypeOf(Define::UniqueFilter kind) {
  using enum Define::UniqueFilter;
  switch (kind) {
    case Rare:
      return FilterType::Rarelity;
    case Skill:
      return FilterType::Logic;
    case SpecialSkill:
      return FilterType::Special;
    case BoostSkill:
      return FilterType::Boost;
    case Country:
      return FilterType::Country;
    case ArenaBoost:
      return FilterType::ArenaBonus;
    case Regulation:
      return FilterType::Cup;
    default:
      return FilterType::Invalid;
  }
}

}  // namespace PlayerSort
