#include "model/owned_footballer_data.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "core/not_built.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/tables/team_skill_tables.h"

namespace {

using Owned = OwnedFootballerData;

// One ability in each of the records that hold it, in AbilityIndex order.
struct Ability {
  int Owned::* allocated;
  int (Owned::*leveled)() const;
  int MaxFootballerData::* max;
  int DynamicFootballerData::* dynamic;
};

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

}  // namespace

void DynamicFootballerData::Setup(const OwnedFootballerData& owned) {
  for (const Ability& ability : kAbilities)
    this->*ability.dynamic = (owned.*ability.leveled)() + owned.*ability.allocated;
}

void OwnedFootballerData::SetupCommon() {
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
  dynamicData = std::make_shared<DynamicFootballerData>(*this);
}

void OwnedFootballerData::SetupMyTeam(int new_level) {
  if (new_level != 0) level = new_level;
  SetupCommon();
}

void OwnedFootballerData::SetupMaxFootballer(const std::shared_ptr<MaxFootballerData>& max) {
  if (max) {
    level = max->level;
    for (const Ability& ability : kAbilities) this->*ability.allocated = (*max).*ability.max;
  }
  SetupCommon();
}

void OwnedFootballerData::ParamCopyFrom(const std::shared_ptr<OwnedFootballerData>& source) {
  if (!source) return;
  experience = source->experience;
  for (const auto field : kCopiedFields) this->*field = (*source).*field;
  for (const Ability& ability : kAbilities) this->*ability.allocated = (*source).*ability.allocated;
  SetupCommon();
}

int OwnedFootballerData::LeveledAbility(int index) const {
  if (!commonData) return 0;
  if (!m_leveledAbilities || m_abilityCalcLevel != level || m_abilityCalcLimitBreak != limit_break) {
    NotBuilt("ability growth");
    m_leveledAbilities = commonData->UnlevelAbilities();
    m_abilityCalcLevel = level;
    m_abilityCalcLimitBreak = limit_break;
  }
  return m_leveledAbilities->at(index);
}

std::array<int, Owned::kAbilityCount> OwnedFootballerData::GetAbilityArray() const {
  std::array<int, kAbilityCount> points{};
  for (size_t i = 0; i < points.size(); ++i) points[i] = this->*kAbilities[i].allocated;
  return points;
}

int OwnedFootballerData::GetTotal() const {
  if (!commonData || !dynamicData) return 0;
  const DynamicFootballerData& now = *dynamicData;
  const int shared = now.defense + now.stamina + now.toughness;
  if (commonData->IsGoalKeeper())
    return shared + now.jump + now.saving + now.positioning + now.reaction + now.coarching;
  return shared + now.kick_power + now.kick_accuracy + now.heading + now.speed + now.finish + now.assist + now.control +
         now.vision + now.tackle;
}

int OwnedFootballerData::GetParamTotal() const {
  const auto points = GetAbilityArray();
  return std::accumulate(points.begin(), points.end(), ability_bonus_point);
}

int OwnedFootballerData::GetMaxAllocatableAbility() const {
  if (!commonData) return 0;
  return FootballerLevelDataManager::GetTotalBonusPoint(commonData->rarity_id, -1) +
         GameConstantDataManager::Get("AWAKE_ABILITY_BONUS_POINT")->intValue * awake_level;
}

int OwnedFootballerData::LimitedLevelMax() const {
  if (!commonData) return LEVEL_1;
  int highest = 0;
  for (const auto& row : FootballerLevelDataManager::MakeList(commonData->rarity_id)) {
    if (row->limit_break_number == limit_break) highest = std::max(highest, row->level);
  }
  return highest > 0 ? highest : levelMax;
}

std::vector<std::shared_ptr<NationalityBoostSkillData>> OwnedFootballerData::NationalityBoostSkills() const {
  std::vector<std::shared_ptr<NationalityBoostSkillData>> boosts;
  for (const int skill_id : {skill_id1, skill_id2, skill_id3, setplay_skill_id}) {
    const auto skill = SkillDataManager::Get(skill_id);
    if (const auto boost = skill ? NationalityBoostSkillDataManager::Get(skill->skill_id) : nullptr)
      boosts.push_back(boost);
  }
  return boosts;
}

void OwnedFootballerData::SetNpcSkill1Level(const NpcParamCorrection::NpcParamCorrectionData&) {
  NotBuilt("NPC skill levels");
}

void OwnedFootballerData::SetNpcSkill2Level(const NpcParamCorrection::NpcParamCorrectionData&) {
  NotBuilt("NPC skill levels");
}

void OwnedFootballerData::SetNpcSkill3Level(const NpcParamCorrection::NpcParamCorrectionData&) {
  NotBuilt("NPC skill levels");
}

void OwnedFootballerData::SetNpcSetplaySkillLevel(const NpcParamCorrection::NpcParamCorrectionData&) {
  NotBuilt("NPC skill levels");
}

bool OwnedFootballerData::IsCanPresent() const {
  return other_can_present != 0 && pcData && pcData->other_can_present != 0;
}

bool OwnedFootballerData::IsCanTrade() const { return other_can_trade != 0 && pcData && pcData->other_can_trade != 0; }

std::string DynamicFootballerData::ToString() const { return platform::ValueOf(*this).Print(); }

std::string OwnedFootballerData::ToString() const { return platform::ValueOf(*this).Print(); }

std::string OwnedFootballerExperienceData::ToString() const { return platform::ValueOf(*this).Print(); }
