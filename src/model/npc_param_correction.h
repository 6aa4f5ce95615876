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

  // What is added to the base abilities, by ParamType and by ParamTypeGK.
  struct FieldPlayerCorrectionParam {
    std::array<int, 12> Param{};
    int m_level = 0;
  };
  struct GoalkeeperCorrectionParam {
    std::array<int, 6> Param{};
    int m_level = 0;
  };

  struct NpcParamCorrectionData {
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

  void SetNpcParamCorrection(NpcParamCorrectionData& data, int formation_id, int seed);
};
