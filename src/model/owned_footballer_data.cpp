/*
 * Links an owned footballer to its master rows and works out abilities, totals and level limits
 * from them. SetupCommon is the centre: it rebuilds the links and takes a snapshot of levelled
 * abilities plus allocated points. Totals read that snapshot, so a field changed later shows up
 * there only after another set-up. The kAbilities table ties together the same ability in the
 * different records, and the loops over abilities rely on its order.
 */
#include "model/owned_footballer_data.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/tables/team_skill_tables.h"
#include "model/ability_lists.h"
#include "model/gacha_result.h"
#include "model/passive_skill.h"
#include "model/user_box.h"

namespace {

using Owned = OwnedFootballerData;

// One ability in each of the records that hold it, in AbilityIndex order.
struct Ability {
  int Owned::* allocated;
  int (Owned::*leveled)() const;
  int MaxFootballerData::* max;
  int DynamicFootballerData::* dynamic;
};

// The row number is the index that LeveledAbility and AbilityPoint take: finish is 0, coaching 16.
// FieldAbilities copies the first twelve. No row may be dropped, since the array would be padded
// with null member pointers without an error.
constexpr Ability kAbilities[Owned::kAbilityCount] = {
    {&Owned::ability_finish, &Owned::AbilityFinish, &MaxFootballerData::ability_finish, &DynamicFootballerData::finish},
    {&Owned::ability_heading, &Owned::AbilityHeading, &MaxFootballerData::ability_heading,
     &DynamicFootballerData::heading},
    {&Owned::ability_control, &Owned::AbilityControl, &MaxFootballerData::ability_control,
     &DynamicFootballerData::control},
    {&Owned::ability_assist, &Owned::AbilityAssist, &MaxFootballerData::ability_assist, &DynamicFootballerData::assist},
    {&Owned::ability_vision, &Owned::AbilityVision, &MaxFootballerData::ability_vision, &DynamicFootballerData::vision},
    {&Owned::ability_deffense, &Owned::AbilityDeffense, &MaxFootballerData::ability_deffense,
     &DynamicFootballerData::defense},
    {&Owned::ability_tackle, &Owned::AbilityTackle, &MaxFootballerData::ability_tackle, &DynamicFootballerData::tackle},
    {&Owned::ability_kick_power, &Owned::AbilityKickPower, &MaxFootballerData::ability_kick_power,
     &DynamicFootballerData::kick_power},
    {&Owned::ability_kick_accuracy, &Owned::AbilityKickAccuracy, &MaxFootballerData::ability_kick_accuracy,
     &DynamicFootballerData::kick_accuracy},
    {&Owned::ability_speed, &Owned::AbilitySpeed, &MaxFootballerData::ability_speed, &DynamicFootballerData::speed},
    {&Owned::ability_toughness, &Owned::AbilityToughness, &MaxFootballerData::ability_toughness,
     &DynamicFootballerData::toughness},
    {&Owned::ability_stamina, &Owned::AbilityStamina, &MaxFootballerData::ability_stamina,
     &DynamicFootballerData::stamina},
    {&Owned::ability_saving, &Owned::AbilitySaving, &MaxFootballerData::ability_saving, &DynamicFootballerData::saving},
    {&Owned::ability_jump, &Owned::AbilityJump, &MaxFootballerData::ability_jump, &DynamicFootballerData::jump},
    {&Owned::ability_positioning, &Owned::AbilityPositioning, &MaxFootballerData::ability_positioning,
     &DynamicFootballerData::positioning},
    {&Owned::ability_reaction, &Owned::AbilityReaction, &MaxFootballerData::ability_reaction,
     &DynamicFootballerData::reaction},
    {&Owned::ability_coaching, &Owned::AbilityCoaching, &MaxFootballerData::ability_coaching,
     &DynamicFootballerData::coarching},
};

// What ParamCopyFrom takes besides the experience and the abilities.
constexpr int Owned::* kCopiedFields[] = {&Owned::level,
                                          &Owned::level_experience,
                                          &Owned::limit_break,
                                          &Owned::is_trade,
                                          &Owned::ability_bonus_point,
                                          &Owned::skill_id1,
                                          &Owned::skill_id2,
                                          &Owned::skill_id3,
                                          &Owned::setplay_skill_id,
                                          &Owned::passive_skill_id,
                                          &Owned::skill_ball_item_id1,
                                          &Owned::skill_ball_item_id2,
                                          &Owned::skill_ball_item_id3,
                                          &Owned::setplay_skill_ball_item_id,
                                          &Owned::passive_skill_ball_item_id,
                                          &Owned::other_uniform_number,
                                          &Owned::other_trade,
                                          &Owned::other_can_present,
                                          &Owned::other_can_trade,
                                          &Owned::awake_level};

// Each value is rounded by itself. A keeper's defence and stamina count here, though not in a match.
int BoostedTotal(const Owned& owned, const PassiveSkill& skill) {
  if (!owned.commonData || !owned.dynamicData) return 0;
  const auto sum = [&](const auto& values) {
    int total = 0;
    for (const int value : values) total += skill.Boosted(value);
    return total;
  };
  const DynamicFootballerData& now = *owned.dynamicData;
  // A field player sums his twelve abilities, a keeper eight: the six of KeeperAbilities, then
  // defence and stamina.
  if (!owned.commonData->IsGoalKeeper()) return sum(FieldAbilities(AbilitiesOf(now)));
  return sum(KeeperAbilities(AbilitiesOf(now))) + sum(std::array{now.defense, now.stamina});
}

bool IsTargetType(int target_type, const char* constant) {
  return target_type == GameConstantDataManager::Get(constant)->intValue;
}

}  // namespace

AbilityList AbilitiesOf(const DynamicFootballerData& dynamic) {
  AbilityList values;
  for (size_t i = 0; i < values.size(); ++i) values[i] = dynamic.*kAbilities[i].dynamic;
  return values;
}

AbilityList AbilitiesOf(const MaxFootballerData& max) {
  AbilityList values;
  for (size_t i = 0; i < values.size(); ++i) values[i] = max.*kAbilities[i].max;
  return values;
}

AbilityList LeveledAbilitiesOf(const OwnedFootballerData& owned) {
  AbilityList values;
  for (size_t i = 0; i < values.size(); ++i) values[i] = (owned.*kAbilities[i].leveled)();
  return values;
}

std::array<int, 12> FieldAbilities(const AbilityList& all) {
  std::array<int, 12> values;
  std::copy_n(all.begin(), values.size(), values.begin());
  return values;
}

// Toughness sits at index 10 and the others at 12 to 16, so these are picked by name and not
// copied as a run. The order is that of ParamTypeGK.
std::array<int, 6> KeeperAbilities(const AbilityList& all) {
  const PcFootballerData::AbilityData named{all};
  return {named.Toughness(), named.Saving(), named.Jump(), named.Positioning(), named.Reaction(), named.Coaching()};
}

// Follows the order of FieldAbilities, so that an index into the rates, as PriorityList collects
// it, also names the ability.
std::array<float, 12> BonusRates(const PositionBonusData& position) {
  return {position.finish,        position.heading, position.control,   position.assist,
          position.vision,        position.defense, position.tackle,    position.kick_power,
          position.kick_accuracy, position.speed,   position.toughness, position.stamina};
}

// A levelled finish of 60 with 15 points allocated gives 75.
void DynamicFootballerData::Setup(const OwnedFootballerData& owned) {
  for (const Ability& ability : kAbilities)
    this->*ability.dynamic = (owned.*ability.leveled)() + owned.*ability.allocated;
}

void OwnedFootballerData::SetupCommon() {
  // All links are cleared before any check, so a wrong type or an unknown id leaves the record
  // unlinked and not tied to old rows.
  levelMax = 0;
  dynamicData = nullptr;
  levelData = nullptr;
  pcData = nullptr;
  commonData = nullptr;
  if (footballer_type != OwnedFootballerType::Pc && footballer_type != OwnedFootballerType::Npc) {
    throw std::runtime_error("OwnedFootballerData#SetupCommon wrong footballer_type=" +
                             platform::EnumName(footballer_type));
  }
  const auto master = PcFootballerDataManager::Get(footballer_id);
  if (!master) return;
  commonData = master;
  if (footballer_type == OwnedFootballerType::Pc) pcData = master;
  levelData = FootballerLevelDataManager::Get(master->rarity_id, level);
  levelMax = FootballerLevelDataManager::LevelMax(master->rarity_id);
  // Has to come after commonData and pcData are set, because the constructor calls back into
  // LeveledAbility, which reads both.
  dynamicData = std::make_shared<DynamicFootballerData>(*this);
}

std::array<int, Owned::kAbilityCount> OwnedFootballerData::GetAbilityArray() const {
  std::array<int, kAbilityCount> values{};
  for (size_t i = 0; i < values.size(); ++i) values[i] = this->*kAbilities[i].allocated;
  return values;
}

// Gives a reference into the record, so the caller can write through it; dynamicData does not
// follow until the next set-up. A negative index turns into a huge size_t and throws like any
// other that is too high.
int& OwnedFootballerData::AbilityPoint(size_t index) {
  if (index >= kAbilityCount) throw std::out_of_range("OwnedFootballerData#AbilityPoint wrong index");
  return this->*kAbilities[index].allocated;
}

int OwnedFootballerData::GetParamTotal() const {
  const auto spent = GetAbilityArray();
  // The unspent points are the starting value of the sum. With 3 points on finish, 2 on speed and
  // 4 unspent the result is 9.
  return std::accumulate(spent.begin(), spent.end(), ability_bonus_point);
}

int OwnedFootballerData::GetMaxAllocatableAbility() const {
  if (!commonData) return 0;
  return FootballerLevelDataManager::GetTotalBonusPoint(commonData->rarity_id, -1) +
         GameConstantDataManager::Get("AWAKE_ABILITY_BONUS_POINT")->intValue * awake_level;
}

void OwnedFootballerData::SetupMyTeam(int new_level) {
  if (new_level != 0) level = new_level;
  SetupCommon();
}

// The row's abilities replace the allocated points. Without a row the record is still linked, with
// the values it has.
void OwnedFootballerData::SetupMaxFootballer(const std::shared_ptr<MaxFootballerData>& max) {
  if (max) {
    level = max->level;
    for (const Ability& ability : kAbilities) this->*ability.allocated = (*max).*ability.max;
  }
  SetupCommon();
}

// For a plain footballer cnt is taken as the level, and 0 keeps the present one. For a max
// footballer target_value is the key of the row, and no set-up runs if that row is missing. With
// any other type just the two flags change.
void OwnedFootballerData::SetupUserGachaResult(const std::shared_ptr<GachaResult>& result, bool is_own_ticket) {
  if (!result) return;
  if (IsTargetType(result->target_type, "TARGET_TYPE_PC_FOOTBALLER")) {
    SetupMyTeam(result->cnt);
  } else if (IsTargetType(result->target_type, "TARGET_TYPE_MAX_FOOTBALLER")) {
    if (const auto max = MaxFootballerDataManager::Get(result->target_value)) SetupMaxFootballer(max);
  }
  other_can_present = other_can_trade = is_own_ticket ? 0 : 1;
}

void OwnedFootballerData::ParamCopyFrom(const std::shared_ptr<OwnedFootballerData>& source) {
  if (!source) return;
  // Copied by itself because it is an int64_t, which the int member pointers of kCopiedFields
  // cannot address.
  experience = source->experience;
  for (const auto field : kCopiedFields) this->*field = (*source).*field;
  for (const Ability& ability : kAbilities) this->*ability.allocated = (*source).*ability.allocated;
  // Links by this record's own footballer_id and type, which were not copied, but at the copied
  // level.
  SetupCommon();
}

// Levels all the abilities in one calculation and answers from the stored result until level or
// limit_break changes.
int OwnedFootballerData::LeveledAbility(int index) const {
  if (!commonData) return 0;
  if (!m_leveledAbilities || m_abilityCalcLevel != level || m_abilityCalcLimitBreak != limit_break) {
    std::optional<PcFootballerData::AbilityData> grown;
    // Dropped before the attempt, so that after a failure no old values remain and the next call
    // tries again. The answer is then the unlevelled ability.
    m_leveledAbilities.reset();
    if (!PcFootballerData::CalcLeveledAbilities(pcData, level, grown, true, limit_break))
      return commonData->UnlevelAbilities().at(index);
    m_leveledAbilities = grown->Abilities();
    m_abilityCalcLevel = level;
    m_abilityCalcLimitBreak = limit_break;
  }
  return m_leveledAbilities->at(index);
}

// A default PassiveSkill serves as no boost, so this is the baseline for GetTotalBoost.
int OwnedFootballerData::GetTotal() const { return BoostedTotal(*this, PassiveSkill()); }

int OwnedFootballerData::GetTotalBoost(const std::shared_ptr<PassiveSkill>& skill) const {
  return skill ? BoostedTotal(*this, *skill) - GetTotal() : 0;
}

// Suppose the rarity has rows up to level 50 for limit break 0 and up to 60 for 1: with
// limit_break 1 the result is 60. If no row has the number, levelMax is used.
int OwnedFootballerData::LimitedLevelMax() const {
  if (!commonData) return LEVEL_1;
  int highest = 0;
  for (const auto& row : FootballerLevelDataManager::MakeList(commonData->rarity_id)) {
    if (row->limit_break_number == limit_break) highest = std::max(highest, row->level);
  }
  return highest > 0 ? highest : levelMax;
}

// Looks at four slots, not at the passive skill. Two slots with the same boost give two entries.
std::vector<std::shared_ptr<NationalityBoostSkillData>> OwnedFootballerData::NationalityBoostSkills() const {
  std::vector<std::shared_ptr<NationalityBoostSkillData>> boosts;
  for (const int skill_id : {skill_id1, skill_id2, skill_id3, setplay_skill_id}) {
    const auto skill = SkillDataManager::Get(skill_id);
    if (const auto boost = skill ? NationalityBoostSkillDataManager::Get(skill->skill_id) : nullptr)
      boosts.push_back(boost);
  }
  return boosts;
}

// The argument names a row, and that row's own skill_id names the skill that its levels share. If
// the wanted level has a row, its id is returned. If not, the id passed in is kept just when the
// skill has tactics rows, and is otherwise dropped to 0.
int OwnedFootballerData::getNpcSkillData(int skill_id, int level) {
  const auto skill = level != 0 ? SkillDataManager::Get(skill_id) : nullptr;
  if (!skill) return 0;
  if (const auto raised = SkillDataManager::Get(skill->skill_id, level)) return raised->id;
  return TacticsSkillDataManager::FindData(skill->skill_id).empty() ? 0 : skill_id;
}

void OwnedFootballerData::SetNpcSkillLevel(const NpcParamCorrection::NpcParamCorrectionData& correction) {
  SetNpcSkill1Level(correction);
  SetNpcSkill2Level(correction);
  SetNpcSkill3Level(correction);
  SetNpcSetplaySkillLevel(correction);
}

// An empty slot stays as it is. A result of 0 empties the slot, so a later call with another level
// cannot bring the skill back.
void OwnedFootballerData::SetNpcSkill1Level(const NpcParamCorrection::NpcParamCorrectionData& correction) {
  if (skill_id1 > 0) skill_id1 = getNpcSkillData(skill_id1, correction.Skill1Level);
}

void OwnedFootballerData::SetNpcSkill2Level(const NpcParamCorrection::NpcParamCorrectionData& correction) {
  if (skill_id2 > 0) skill_id2 = getNpcSkillData(skill_id2, correction.Skill2Level);
}

void OwnedFootballerData::SetNpcSkill3Level(const NpcParamCorrection::NpcParamCorrectionData& correction) {
  if (skill_id3 > 0) skill_id3 = getNpcSkillData(skill_id3, correction.Skill3Level);
}

void OwnedFootballerData::SetNpcSetplaySkillLevel(const NpcParamCorrection::NpcParamCorrectionData& correction) {
  if (setplay_skill_id > 0) setplay_skill_id = getNpcSkillData(setplay_skill_id, correction.SetplaySkillLevel);
}

// An Npc has no pcData after set-up and so cannot be traded, whatever its own flag says.
bool OwnedFootballerData::IsCanTrade() const { return other_can_trade != 0 && pcData && pcData->other_can_trade != 0; }

std::string DynamicFootballerData::ToString() const { return platform::ValueOf(*this).Print(); }

std::string OwnedFootballerData::ToString() const { return platform::ValueOf(*this).Print(); }

std::string OwnedFootballerExperienceData::ToString() const { return platform::ValueOf(*this).Print(); }
