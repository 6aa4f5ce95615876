#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/session_types.h"
#include "model/ability_points.h"
#include "model/npc_param_correction.h"
#include "platform/base/fields.h"

struct CommonFootballerData;
struct FootballerLevelData;
struct MaxFootballerData;
struct NationalityBoostSkillData;
struct OwnedFootballerData;
struct PcFootballerData;
struct GachaResult;
struct OtherUser;
struct UserBox;
class PassiveSkill;
namespace PlayerAvatar {
class AvatarController;
}
namespace platform {
class Node;
template <class T>
class Ref;
}  // namespace platform

ENUM(OwnedFootballerType, Pc = 1, Npc);

// A footballer's key across clubs.
struct OwnedFootballerID {
  bool operator==(const OwnedFootballerID&) const = default;

  int user_id = 0;
  int64_t user_footballer_id = 0;
};

template <>
struct std::hash<OwnedFootballerID> {
  size_t operator()(const OwnedFootballerID& key) const {
    return static_cast<uint32_t>(key.user_footballer_id ^ (key.user_footballer_id >> 32));
  }
};

// Levelled abilities plus allocated points, as they were at the record's last set-up.
struct DynamicFootballerData {
  DynamicFootballerData() = default;
  explicit DynamicFootballerData(const OwnedFootballerData& owned) { Setup(owned); }

  void Setup(const OwnedFootballerData& owned);
  std::string ToString() const;

  int kick_power = 0;
  int kick_accuracy = 0;
  int heading = 0;
  int speed = 0;
  int toughness = 0;
  int finish = 0;
  int assist = 0;
  int control = 0;
  int vision = 0;
  int tackle = 0;
  int defense = 0;
  int stamina = 0;
  int jump = 0;
  int saving = 0;
  int positioning = 0;
  int reaction = 0;
  int coarching = 0;

  RECORD(DynamicFootballerData,
         FIELDS(kick_power, kick_accuracy, heading, speed, toughness, finish, assist, control, vision, tackle, defense,
                stamina, jump, saving, positioning, reaction, coarching))
};

// One footballer held by a club. After set-up it is linked to its master rows.
struct OwnedFootballerData {
  static constexpr int LEVEL_1 = 1;
  static constexpr int kAbilityCount = 17;

  OwnedFootballerData() = default;
  // The caller then runs one of the set-ups.
  OwnedFootballerData(int64_t id, int user_id, OwnedFootballerType footballer_type, int footballer_id)
      : id(id), user_id(user_id), footballer_type(footballer_type), footballer_id(footballer_id) {}

  void AfterSetup() { SetupCommon(); }
  void SetupCommon();
  // A level of 0 keeps the record's own.
  void SetupMyTeam(int new_level);
  void SetupOtherTeam(int new_level) { SetupMyTeam(new_level); }
  void SetupHelper(int new_level) { SetupMyTeam(new_level); }
  void SetupMaxFootballer(const std::shared_ptr<MaxFootballerData>& max);
  void SetupUserGachaResult(const std::shared_ptr<GachaResult>& result, bool is_own_ticket);
  // Leaves out the identity, the name and the helper, protect and abroad flags.
  void ParamCopyFrom(const std::shared_ptr<OwnedFootballerData>& source);

  // These raise skills to the correction's levels. Level 0 removes the skill.
  static int getNpcSkillData(int skill_id, int level);
  void SetNpcSkillLevel(const NpcParamCorrection::NpcParamCorrectionData& correction);
  void SetNpcSkill1Level(const NpcParamCorrection::NpcParamCorrectionData& correction);
  void SetNpcSkill2Level(const NpcParamCorrection::NpcParamCorrectionData& correction);
  void SetNpcSkill3Level(const NpcParamCorrection::NpcParamCorrectionData& correction);
  void SetNpcSetplaySkillLevel(const NpcParamCorrection::NpcParamCorrectionData& correction);

  // A single figure with a filled Player, in the kit of `other_user` or of the user. It wears number 10 and has the
  // master row's skills. Empty without a club or a master row.
  platform::Ref<PlayerAvatar::AvatarController> CreateAvatar(const platform::Ref<platform::Node>& parent,
                                                             const std::shared_ptr<OtherUser>& other_user, bool create,
                                                             int position_id) const;

  ::OwnedFootballerID OwnedFootballerID() const { return {user_id, id}; }

  // Levelled values, without the allocated points; 0 while the record is not linked.
  int AbilityFinish() const { return LeveledAbility(0); }
  int AbilityHeading() const { return LeveledAbility(1); }
  int AbilityControl() const { return LeveledAbility(2); }
  int AbilityAssist() const { return LeveledAbility(3); }
  int AbilityVision() const { return LeveledAbility(4); }
  int AbilityDeffense() const { return LeveledAbility(5); }
  int AbilityTackle() const { return LeveledAbility(6); }
  int AbilityKickPower() const { return LeveledAbility(7); }
  int AbilityKickAccuracy() const { return LeveledAbility(8); }
  int AbilitySpeed() const { return LeveledAbility(9); }
  int AbilityToughness() const { return LeveledAbility(10); }
  int AbilityStamina() const { return LeveledAbility(11); }
  int AbilitySaving() const { return LeveledAbility(12); }
  int AbilityJump() const { return LeveledAbility(13); }
  int AbilityPositioning() const { return LeveledAbility(14); }
  int AbilityReaction() const { return LeveledAbility(15); }
  int AbilityCoaching() const { return LeveledAbility(16); }

  int GetTotal() const;
  // The points spent on each ability, in AbilityIndex order.
  std::array<int, kAbilityCount> GetAbilityArray() const;
  // The points spent on one ability, by its index there.
  int& AbilityPoint(size_t index);
  // The points he has to spend in all, spent or not.
  int GetParamTotal() const;
  // The most points that he may have spent in all: those of every level of his rarity and of his awakenings. 0 while
  // the record is not linked.
  int GetMaxAllocatableAbility() const;
  // What the skill's rates add to the total.
  int GetTotalBoost(const std::shared_ptr<PassiveSkill>& skill) const;
  // The level cap at the current number of limit breaks.
  int LimitedLevelMax() const;
  void LimitedLevelMax(int value) { levelMax = value; }
  std::vector<std::shared_ptr<NationalityBoostSkillData>> NationalityBoostSkills() const;

  bool IsTrade() const { return other_trade != 0; }
  bool IsProtect() const { return other_protect != 0; }
  bool IsAbroad() const { return other_abroad != 0; }
  bool IsCanTrade() const;
  std::string ToString() const;

  int64_t id = 0;
  int user_id = 0;  // Not on the wire: whoever receives the record sets it.
  OwnedFootballerType footballer_type{};
  int footballer_id = 0;
  int level = 0;
  int level_experience = 0;
  int64_t experience = 0;
  int limit_break = 0;
  int is_trade = 0;
  int ability_bonus_point = 0;
  ABILITY_POINT_MEMBERS;
  int skill_id1 = 0;
  int skill_id2 = 0;
  int skill_id3 = 0;
  int setplay_skill_id = 0;
  int passive_skill_id = 0;
  int skill_ball_item_id1 = 0;
  int skill_ball_item_id2 = 0;
  int skill_ball_item_id3 = 0;
  int setplay_skill_ball_item_id = 0;
  int passive_skill_ball_item_id = 0;
  int other_uniform_number = 0;
  int other_trade = 0;
  int other_is_cup_helper = 0;
  int other_protect = 0;
  int other_abroad = 0;
  int other_can_present = 0;
  int other_can_trade = 0;
  std::string other_user_footballer_name;
  int awake_level = 0;

  std::shared_ptr<PcFootballerData> pcData;  // Empty for an Npc.
  std::shared_ptr<CommonFootballerData> commonData;
  std::shared_ptr<DynamicFootballerData> dynamicData;
  std::shared_ptr<FootballerLevelData> levelData;
  int levelMax = 0;

 private:
  int LeveledAbility(int index) const;

  mutable int m_abilityCalcLevel = 0;
  mutable int m_abilityCalcLimitBreak = 0;
  mutable std::optional<std::array<int, kAbilityCount>> m_leveledAbilities;

  RECORD(OwnedFootballerData, FIELDS(id), DERIVED(user_id),
         FIELDS(footballer_type, footballer_id, level, level_experience, experience, limit_break, is_trade,
                ability_bonus_point),
         ABILITY_POINT_FIELDS,
         FIELDS(skill_id1, skill_id2, skill_id3, setplay_skill_id, passive_skill_id, skill_ball_item_id1,
                skill_ball_item_id2, skill_ball_item_id3, setplay_skill_ball_item_id, passive_skill_ball_item_id,
                other_uniform_number, other_trade, other_is_cup_helper, other_protect, other_abroad, other_can_present,
                other_can_trade),
         OPTIONAL(other_user_footballer_name), FIELDS(awake_level))
};

struct OwnedFootballerExperienceData {
  std::string ToString() const;

  int64_t user_footballer_id = 0;
  int experience = 0;

  RECORD(OwnedFootballerExperienceData, FIELDS(user_footballer_id, experience))
};
