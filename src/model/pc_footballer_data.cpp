/*
 * Builds, checks and reads footballer records through tables of member pointers, so that
 * abilities, skills and looks can be handled in loops over named columns. The position in the
 * ability table is the AbilityIndex value, and the arrays of 17 abilities taken in or handed out
 * follow the same order. The look table serves both directions, from an avatar into the columns
 * and back. Validation and the two totals share one rule for which abilities belong to keepers and
 * which to field players.
 */
#include "model/pc_footballer_data.h"

#include <array>
#include <memory>
#include <numeric>
#include <utility>

#include "avatar/person_avatar_infomation.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/region_tables.h"
#include "platform/render/texture.h"

namespace {

using Footballer = CommonFootballerData;
using Look = PersonAvatarInfomation;
using AbilityIndex = PcFootballerData::AbilityData::AbilityIndex;

// The order must match AbilityIndex, since the loops use the position here as the enum value;
// swapping two entries would silently mix up abilities. Toughness stands at 10 and saving, the
// first keeper ability, at 12.
constexpr std::array kAbilities = {
    &Footballer::ability_finish,   &Footballer::ability_heading,    &Footballer::ability_control,
    &Footballer::ability_assist,   &Footballer::ability_vision,     &Footballer::ability_deffense,
    &Footballer::ability_tackle,   &Footballer::ability_kick_power, &Footballer::ability_kick_accuracy,
    &Footballer::ability_speed,    &Footballer::ability_toughness,  &Footballer::ability_stamina,
    &Footballer::ability_saving,   &Footballer::ability_jump,       &Footballer::ability_positioning,
    &Footballer::ability_reaction, &Footballer::ability_coaching};
// Same order as Values::skills, which the constructor copies in by position.
constexpr std::array kSkills = {&Footballer::skill_id1, &Footballer::skill_id2, &Footballer::skill_id3,
                                &Footballer::setplay_skill_id, &Footballer::passive_skill_id};

// Body size is not among these pairs, so the constructor leaves it at 0 and
// GetPersonAvatarInfomation copies it in a line of its own.
constexpr std::pair<int Footballer::*, int Look::*> kLookColumns[] = {
    {&Footballer::model_skin_no, &Look::skin_id},
    {&Footballer::model_hair_shape_no, &Look::hair_shape_id},
    {&Footballer::model_hair_texture_no, &Look::hair_texture_id},
    {&Footballer::model_hair_color_no, &Look::hair_color_id},
    {&Footballer::model_face_shape_no, &Look::face_shape_id},
    {&Footballer::model_texture_whole_face_no, &Look::face_all_id},
    {&Footballer::model_texture_wrinkle_no, &Look::wrinkle_id},
    {&Footballer::model_texture_eye_no, &Look::eye_id},
    {&Footballer::model_texture_eyebrow_no, &Look::eyebrow_id},
    {&Footballer::model_texture_mouth_no, &Look::mouth_id},
    {&Footballer::model_texture_beard_no, &Look::beard_id},
    {&Footballer::model_body_no, &Look::body_id},
};

// Toughness is the one ability that keepers and field players share.
bool IsAbilityOf(bool keeper, size_t index) {
  const auto ability = static_cast<AbilityIndex>(index);
  // Values from SAVING up belong to keepers, the ones below to field players. For STAMINA, 11, the
  // comparison with SAVING is false, which fits a field player and not a keeper.
  return ability == AbilityIndex::TOUGHNESS || (ability >= AbilityIndex::SAVING) == keeper;
}

int SumAbilities(const Footballer& footballer, bool keeper) {
  int sum = 0;
  for (size_t i = 0; i < kAbilities.size(); ++i) {
    if (IsAbilityOf(keeper, i)) sum += footballer.*kAbilities[i];
  }
  return sum;
}

}  // namespace

// Columns that Values does not carry, such as weight, preferred foot and the position bonuses,
// keep their 0 defaults. Without a look the model columns stay 0 too.
CommonFootballerData::CommonFootballerData(const Values& values, const PersonAvatarInfomation* avatar_info)
    : rarity_id(values.rarity_id),
      position_id(values.position_id),
      nationality_id(values.nationality_id),
      playing_year(values.playing_year),
      name(values.name) {
  for (size_t i = 0; i < kAbilities.size(); ++i) this->*kAbilities[i] = values.abilities[i];
  for (size_t i = 0; i < kSkills.size(); ++i) this->*kSkills[i] = values.skills[i];
  if (!avatar_info) return;
  for (const auto& [column, part] : kLookColumns) this->*column = avatar_info->*part;
}

bool CommonFootballerData::IsValid() const {
  if (rarity_id < 1 || position_id < FootballerPositionType::FW || nationality_id < 1 || name.empty()) return false;
  for (size_t i = 0; i < kAbilities.size(); ++i) {
    const int value = this->*kAbilities[i];
    // Each ability of his own kind must be at least 1 and each other one exactly 0: a keeper with
    // stamina 5 is refused, and so is a field player with speed 0.
    if (IsAbilityOf(IsGoalKeeper(), i) ? value < 1 : value != 0) return false;
  }
  return true;
}

// The array order fixes the role numbers: 3 gives DMF, 11 gives CAM, and -1 or 18 gives 0.
int CommonFootballerData::GetPositionBonus(int id) const {
  const std::array bonuses = {position_bonus_CB,  position_bonus_LB,  position_bonus_RB,  position_bonus_DMF,
                              position_bonus_CMF, position_bonus_LWB, position_bonus_RWB, position_bonus_LM,
                              position_bonus_RM,  position_bonus_LAM, position_bonus_RAM, position_bonus_CAM,
                              position_bonus_SS,  position_bonus_FW,  position_bonus_LW,  position_bonus_RW,
                              position_bonus_CF,  position_bonus_ST};
  return id >= 0 && id < std::ssize(bonuses) ? bonuses[id] : 0;
}

std::shared_ptr<PersonAvatarInfomation> CommonFootballerData::GetPersonAvatarInfomation() const {
  auto look = std::make_shared<Look>();
  for (const auto& [column, part] : kLookColumns) (*look).*part = this->*column;
  look->body_size = model_body_size;
  return look;
}

std::shared_ptr<NationalityData> CommonFootballerData::GetNationalityData() const {
  return NationalityDataManager::Get(nationality_id);
}

std::array<int, 17> CommonFootballerData::UnlevelAbilities() const {
  // Starts uninitialised; the loop fills it whole because the ability table also has 17 entries.
  std::array<int, 17> abilities;
  for (size_t i = 0; i < kAbilities.size(); ++i) abilities[i] = this->*kAbilities[i];
  return abilities;
}

// Ignores the man's own position. Toughness enters both this total and the keeper total.
int CommonFootballerData::GetNpcFieldPlayerTotalParam() const { return SumAbilities(*this, false); }

int CommonFootballerData::GetNpcGoalKeeperTotalParam() const { return SumAbilities(*this, true); }

// Adds all 17 values, without the split by kind that the totals above make.
int PcFootballerData::AbilityData::Sum() const { return std::accumulate(m_abilities.begin(), m_abilities.end(), 0); }
