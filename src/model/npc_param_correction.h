#pragma once

#include <array>

// Fits the eleven footballers of a computer club to a target power.
class NpcParamCorrection {
 public:
  enum class ParamType {
    FINISH,
    HEADING,
    CONTROL,
    ASSIST,
    VISION,
    DEFENSE,
    TACKLE,
    KICK_POWER,
    KICK_ACCURACY,
    SPEED,
    TOUGHNESS,
    STAMINA,
    PARAM_TYPE_MAX
  };
  enum class ParamTypeGK { TOUGHNESS, SAVING, JUMP, POSITIONING, REACTION, COACHING, PARAM_TYPE_MAX };

  static constexpr int RANDOM_MAX = 200;
  static constexpr int NPC_PARAMETER_MAX = 200;

  // What is added to the base abilities, by ParamType and by ParamTypeGK.
  struct FieldPlayerCorrectionParam {
    void SetLevel(int footballer_id, int level);

    std::array<int, 12> Param{};
    int m_level = 0;
  };
  struct GoalkeeperCorrectionParam {
    void SetLevel(int footballer_id, int level);

    std::array<int, 6> Param{};
    int m_level = 0;
  };

  struct NpcParamCorrectionData {
    // Both stop at the rarity's highest level, and give the level that is stored.
    int SetFieldPlayerLevel(int index, int level);
    int SetGoalKeeperLevel(int level);

    std::array<int, 10> FootballerID{};
    int FootballerIDKeeper = 0;
    int ClubPower = 0;
    int TeamPower = 0;
    int Skill1Level = 0;
    int Skill2Level = 0;
    int Skill3Level = 0;
    int SetplaySkillLevel = 0;

    std::array<FieldPlayerCorrectionParam, 10> FieldPlayerParam{};
    GoalkeeperCorrectionParam GoalkeeperParam;
    std::array<int, 10> FieldPlayerLevel = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int GoalKeeperLevel = 1;
  };

  // Raises levels while that comes closer to the club power, then spreads the rest. A seed below 1 means unseeded.
  void SetNpcParamCorrection(NpcParamCorrectionData& data, int formation_id, int seed);

 private:
  struct CachedTotal {
    int level = 0;
    int total = 0;
  };

  int getTeamPower(const NpcParamCorrectionData& data);
  // Gives the power that is still missing.
  int RaiseLevels(NpcParamCorrectionData& data);
  void SpreadPoints(NpcParamCorrectionData& data, int remaining, int formation_id, int seed) const;

  bool m_isPlusCorrection = false;         // The team is above its target, so points are taken away.
  std::array<CachedTotal, 11> m_totals{};  // The field slots, then the keeper.
};
