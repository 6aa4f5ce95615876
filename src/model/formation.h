#pragma once

#include <array>
#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"

// The 38 formations. An index counts from 0; the id of a deck's formation is its index + 1.
class Formation : public platform::Component {
 public:
  MEMBER_ENUM(FormationType, _4_4_2F, _4_4_2D, _4_2_2_2, _4_3_1_2, _4_1_3_2, _4_3_3F, _4_2_1_3, _4_1_2_3, _4_4_1_1,
              _4_2_3_1, _4_3_2_1, _3_4_1_2, _3_3_2_2, _3_2_3_2, _3_4_3F, _3_4_3D, _3_2_2_3, _3_3_1_3, _3_4_2_1,
              _3_2_4_1, _3_2_5_0, _4_2_4_0, _3_3_4_0, _4_1_5_0, _5_1_3_1, _5_2_2_1, _5_3_1_1, _5_4_1D, _5_4_1F,
              _5_1_2_2, _5_2_1_2, _5_3_2F, _4_1_4_1, _3_1_4_2, _3_1_5_1, _4_2_2_2Ce, _4_3_2_1Co, _3_3_4, All);
  MEMBER_ENUM(PositionBonus, CenterBack, LeftSideBack, RightSideBack, DeffensiveHalf, CenterHalf, LeftMidFielder,
              RightMidFielder, LeftSideHalf, RightSideHalf, LeftSideAttacker, RightSideAttacker, OffensiveHalf,
              ShadowStriker, Forward, LeftWing, RightWing, CenterForward, Striker, All);

  static constexpr int kCount = static_cast<int>(FormationType::All);

  // Makes the team manager too, whose child it is.
  static Ref<Formation> GetInstance();
  static Ref<Formation> mInstance() { return GetInstance(); }
  static void DestroyManager();

  // The role's row in "position_bonuses", or 0.
  static int GetPositionBonusID(int position_bonus_id);
  // Takes the index, and throws for a wrong one.
  static int GetLastLineNum(int formation_id);

  void OnWake() override;
  void OnDestroy() override;

  static inline std::array<std::string, kCount> mNames;
  static inline std::array<int, kCount> mSeqs{};
  static inline std::array<std::array<int, 60>, kCount> mOffensePriority{};
  static inline std::array<std::array<int, 60>, kCount> mDefenseAdjustment{};
  std::array<std::array<int, 10>, kCount> mPositionBonus{};
  // Where each slot stands: x is the depth from the keeper, y the offset from the centre line.
  std::array<std::array<platform::Vec2, 10>, kCount> mFormations{};

 private:
  void getFormationData();

  static inline Ref<Formation> m_instance;
};
