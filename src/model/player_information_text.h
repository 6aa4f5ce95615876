#pragma once

#include <array>
#include <string>

#include "platform/base/enum.h"

// The labels of a footballer's status values, each in a full and, where there is one, a short form.
class PlayerInformationText {
 public:
  MEMBER_ENUM(StatusLabel, INVALID = -1, FP_KICK_POWER, FP_KICK_ACCURACY, FP_HEADER, FP_SPEED, FP_AGILTY, FP_ASSIST,
              FP_CONTROL, FP_VISION, FP_TACKLE, GK_JUMP, GK_SAVING, GK_POSITIONING, GK_REACTION, GK_COARCHING, MENTAL,
              CAPTAINCY, TOUGHNESS, STAMINA, DEFENSE, LEVEL, EXP, SKILL1, SKILL2, SKILL3, SETPLAY_SKILL, PASSIVE_SKILL,
              ALL);
  static constexpr size_t COUNT = static_cast<size_t>(StatusLabel::ALL);

  // Run it before reading, so that the labels follow a change of language.
  static void SetTextData();
  // Empty for ALL, INVALID and ids outside them. The short form falls back on the full one.
  static std::string GetText(StatusLabel label, bool half_width);
  static std::string GetText(int id, bool half_width);

  static inline std::array<std::string, COUNT> mTextData{};
  static inline std::array<std::string, COUNT> mOneByteTextData{};
};
