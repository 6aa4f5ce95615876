#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/player.h"
#include "model/team_skills.h"

struct PassiveSkillData;

// One footballer's passive skill, and the rates that the skills of both teams have left on him.
class PassiveSkill {
 public:
  using List = std::vector<std::shared_ptr<PassiveSkill>>;
  using NationalityBoosts = std::vector<std::shared_ptr<EnabledNationalityBoostSkill>>;

  // What a skill's condition is tested against, seen from its owner's side.
  struct Situation {
    int my_formation_id = 0;
    int op_formation_id = -1;
    bool is_substitute = false;
    bool is_halftime = false;
    int my_goals = 0;
    int opponent_goals = 0;
    bool is_player_team = false;
  };

  static constexpr int NEUTRAL_BOOST_GAIN = 100;
  static constexpr int NEUTRAL_BOOST_LOSS = 100;

  PassiveSkill() = default;
  PassiveSkill(int id, const Ref<Player>& player, Player::Category owner_position,
               std::shared_ptr<OwnedFootballerData> footballer);
  explicit PassiveSkill(const std::shared_ptr<OwnedFootballerData>& footballer);

  void Init(int id, const Ref<Player>& player, Player::Category owner_position,
            std::shared_ptr<OwnedFootballerData> footballer);
  OwnedFootballerID OwnerFootballerID() const;
  int OwnerNationalityID() const;

  // Null for id 0. Throws for any other id that has no row.
  static std::shared_ptr<PassiveSkillData> GetData(int id);
  std::shared_ptr<PassiveSkillData> GetData() const { return GetData(ID); }
  std::string Name() const;
  std::string ShortName() const;

  int BoostGain() const { return m_boostGain + m_nationalityBoostGain - 100; }
  int BoostLoss() const { return m_boostLoss + m_nationalityBoostLoss - 100; }
  int ExtraBoostGain() const { return BoostGain() + BoostLoss() - 200; }
  // Without the field effect, which only a Player knows.
  int Boosted(int value) const { return value * (100 + ExtraBoostGain()) / 100; }
  void Unboost();
  void SetBoostGain(int gain) { m_boostGain = gain; }
  void SetGreaterBoostGain(int gain);
  void SetGreaterBoostLoss(int loss);
  void SetGreaterNationalityBoostGain(int gain);
  void SetGreaterNationalityBoostLoss(int loss);

  // Applies the own side's nationality boosts, and this skill where its condition holds.
  void ApplyIfConditionsAreMet(const List& my_skills_on_the_pitch, const List& op_skills_on_the_pitch,
                               const Situation& situation, const NationalityBoosts& my_enable_nationality_boost_skills,
                               std::vector<std::shared_ptr<EnabledPassiveSkill>>* enabled_passive_skills);
  static void applyToPositions(const List& skills_on_the_pitch, const std::vector<Player::Category>& positions,
                               const PassiveSkillData& data);

  int ID = 0;
  Ref<Player> m_player;
  std::shared_ptr<OwnedFootballerData> m_footballer_data;
  Player::Category OwnerPosition{};
  // In percent. Of each source only the strongest gain and the strongest loss count.
  int m_boostGain = NEUTRAL_BOOST_GAIN;
  int m_boostLoss = NEUTRAL_BOOST_LOSS;
  int m_nationalityBoostGain = NEUTRAL_BOOST_GAIN;
  int m_nationalityBoostLoss = NEUTRAL_BOOST_LOSS;
};
