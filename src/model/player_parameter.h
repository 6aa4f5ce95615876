/*
 * Holds the texts of one footballer at a time for the status views, and the settings that say
 * which rows appear and in which order. PlayerParameter::GetPlayerParameters() fills one static
 * array, and callers read it through Text(). PlayerParameterDefine has its own numbering, View,
 * which GetLabelType() maps to the labels of PlayerInformationText.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/player_information_text.h"
#include "platform/base/enum.h"
#include "platform/scene/ref.h"

class Player;

// A footballer's values as the texts of the status views.
class PlayerParameter {
 public:
  // The slots of textData. From Kick to CoarchingBonus each value is followed directly by its
  // bonus, and the code that fills them counts on this, so a new ability goes in as a pair before
  // Mental. The numbers differ from those of StatusLabel: Kick is 1 here, FP_KICK_POWER is 0
  // there.
  MEMBER_ENUM(StatusParameter, Invalid, Kick, KickBonus, KickAccuracy, KickAccuracyBonus, Header, HeaderBonus, Speed,
              SpeedBonus, Toughness, ToughnessBonus, Stamina, StaminaBonus, Agilty, AgilityBonus, Assist, AssistBonus,
              Control, ControlBonus, Vision, VisionBonus, Tackle, TackleBonus, Defense, DefenseBonus, Jump, JumpBonus,
              Saving, SavingBonus, Positioning, PositioningBonus, Reaction, ReactionBonus, Coarching, CoarchingBonus,
              Mental, Captaincy, Level, Exp, AllocatablePt, All);

  // Overwrites the shared texts: read them straight afterwards.
  static void GetPlayerParameters(const Ref<Player>& player, bool isOpponent);
  // Gives write access to the slot. All is one past the end, so at() throws for it.
  static std::string& Text(StatusParameter parameter) { return textData.at(static_cast<size_t>(parameter)); }

  static inline std::array<std::string, static_cast<size_t>(StatusParameter::All)> textData;
};

// Which rows the status views have, in which order.
class PlayerParameterDefine {
 public:
  // GetLabelType() uses these numbers as indices, so its list has to change together with this
  // one.
  MEMBER_ENUM(View, FP_KICK, FP_KICK_ACCURACY, FP_HEAD, FP_SPEED, FP_TOUGH, FP_STAMINA, FP_SHOOT, FP_ASSIST, FP_CONTROL,
              FP_DEFENSE, FP_VISION, FP_TACKLE, GK_DEFENSE, GK_JUMP, GK_SAVING, GK_TOUGHNESS, GK_POSITIONING,
              GK_REACTION, GK_COARCHING, MENTAL, CAPTAINCY, SKILL_1, SKILL_2, SKILL_3, SKILL_SETPLAY, PASSIVE_SKILL,
              ALL);

  // The display order, which is independent of the numbering of View.
  static constexpr std::array FIELD_PLAYER_VIEW_SETTING = {
      View::FP_SHOOT,  View::FP_HEAD, View::FP_CONTROL,       View::FP_ASSIST, View::FP_VISION, View::FP_DEFENSE,
      View::FP_TACKLE, View::FP_KICK, View::FP_KICK_ACCURACY, View::FP_SPEED,  View::FP_TOUGH,  View::FP_STAMINA};
  static constexpr std::array GOALKEEPER_VIEW_SETTING = {View::GK_TOUGHNESS,   View::GK_SAVING,   View::GK_JUMP,
                                                         View::GK_POSITIONING, View::GK_REACTION, View::GK_COARCHING};

  // The same, followed by the two talents.
  static std::vector<View> FIELD_PLAYER_COMPARE_VIEW_SETTING();
  static std::vector<View> GOALKEEPER_COMPARE_VIEW_SETTING();
  // Throws std::out_of_range for View::ALL, which has no label.
  static PlayerInformationText::StatusLabel GetLabelType(View view);
};
