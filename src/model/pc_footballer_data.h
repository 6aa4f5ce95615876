#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "masterdata/data_basis.h"
#include "model/ability_points.h"
#include "model/footballer_position_type.h"

namespace platform {
class Texture;
}
struct NationalityData;
struct PersonAvatarInfomation;
struct RarityData;

ENUM(FootballerInfoType, PRESENT_OK, NORMAL_STAMEN, CUP_PLAYER, PRESENT_NG, TRADE, LEGEND_PLAYER,
     INHIBITED_DEST_DOMAIN);

// The columns that real and tutorial footballers share.
struct CommonFootballerData : DataBase::DataBasis {
  // What makes a footballer who is no table's row: `PcFootballerData({.rarity_id = 3, ...}, &look)`.
  struct Values {
    int rarity_id = 0;
    FootballerPositionType position_id{};
    int nationality_id = 0;
    std::string name{};
    std::string playing_year{};
    std::array<int, 17> abilities{};  // In AbilityIndex order.
    std::array<int, 5> skills{};      // The three normal skills, the set-play skill and the passive skill.
  };

  CommonFootballerData() = default;
  virtual ~CommonFootballerData() = default;
  // The look's body size is not taken.
  explicit CommonFootballerData(const Values& values, const PersonAvatarInfomation* avatar_info = nullptr);

  bool IsGoalKeeper() const { return position_id == FootballerPositionType::GK; }
  bool IsValid() const;
  // The aptitude for role 0 (CB) to 17 (ST); 0 for any other.
  int GetPositionBonus(int id) const;
  std::shared_ptr<PersonAvatarInfomation> GetPersonAvatarInfomation() const;
  std::shared_ptr<NationalityData> GetNationalityData() const;

  // The abilities before any growth, in AbilityIndex order.
  std::array<int, 17> UnlevelAbilities() const;
  // The sums of the twelve field abilities and of the six keeper abilities.
  int GetNpcFieldPlayerTotalParam() const;
  int GetNpcGoalKeeperTotalParam() const;

  int weight = 0;
  int rarity_id = 0;
  int other_pc_footballers_specialty_id = 0;
  FootballerPositionType position_id{};
  int nationality_id = 0;
  std::string playing_year;
  std::string name;
  int preferred_foot = 0;
  int position_bonus_CB = 0;
  int position_bonus_LB = 0;
  int position_bonus_RB = 0;
  int position_bonus_DMF = 0;
  int position_bonus_CMF = 0;
  int position_bonus_LWB = 0;
  int position_bonus_RWB = 0;
  int position_bonus_LM = 0;
  int position_bonus_RM = 0;
  int position_bonus_LAM = 0;
  int position_bonus_RAM = 0;
  int position_bonus_CAM = 0;
  int position_bonus_SS = 0;
  int position_bonus_FW = 0;
  int position_bonus_LW = 0;
  int position_bonus_RW = 0;
  int position_bonus_CF = 0;
  int position_bonus_ST = 0;
  int talent_mental_toughness = 0;
  int talent_captaincy = 0;
  ABILITY_POINT_MEMBERS;
  // Keys of "skills"; 0 is none.
  int skill_id1 = 0;
  int skill_id2 = 0;
  int skill_id3 = 0;
  int setplay_skill_id = 0;
  int passive_skill_id = 0;
  int other_goal_performance = 0;
  int model_body_size = 0;
  int model_body_no = 0;
  int model_skin_no = 0;
  int model_hair_shape_no = 0;
  int model_hair_texture_no = 0;
  int model_hair_color_no = 0;
  int model_face_shape_no = 0;
  int model_texture_whole_face_no = 0;
  int model_texture_wrinkle_no = 0;
  int model_texture_eye_no = 0;
  int model_texture_eyebrow_no = 0;
  int model_texture_mouth_no = 0;
  int model_texture_beard_no = 0;
  int face_param_smile_eye = 0;
  int face_param_smile_mouth = 0;
  int face_param_sad_eye = 0;
  int face_param_sad_mouth = 0;
  int Present_sale_state = 0;  // Bit n - 1 stands for FootballerInfoType n.

  RECORD(CommonFootballerData,
         FIELDS(weight, rarity_id, other_pc_footballers_specialty_id, position_id, nationality_id, playing_year, name,
                preferred_foot, position_bonus_CB, position_bonus_LB, position_bonus_RB, position_bonus_DMF,
                position_bonus_CMF, position_bonus_LWB, position_bonus_RWB, position_bonus_LM, position_bonus_RM,
                position_bonus_LAM, position_bonus_RAM, position_bonus_CAM, position_bonus_SS, position_bonus_FW,
                position_bonus_LW, position_bonus_RW, position_bonus_CF, position_bonus_ST, talent_mental_toughness,
                talent_captaincy),
         ABILITY_POINT_FIELDS,
         FIELDS(skill_id1, skill_id2, skill_id3, setplay_skill_id, passive_skill_id, other_goal_performance,
                model_body_size, model_body_no, model_skin_no, model_hair_shape_no, model_hair_texture_no,
                model_hair_color_no, model_face_shape_no, model_texture_whole_face_no, model_texture_wrinkle_no,
                model_texture_eye_no, model_texture_eyebrow_no, model_texture_mouth_no, model_texture_beard_no,
                face_param_smile_eye, face_param_smile_mouth, face_param_sad_eye, face_param_sad_mouth,
                Present_sale_state))
};

// A row of "pc_footballers".
struct PcFootballerData : CommonFootballerData {
  // One value for each ability.
  struct AbilityData {
    MEMBER_ENUM(AbilityIndex, FINISH, HEADING, CONTROL, ASSIST, VISION, DEFFENSE, TACKLE, KICK_POWER, KICK_ACCURACY,
                SPEED, TOUGHNESS, STAMINA, SAVING, JUMP, POSITIONING, REACTION, COACHING, NUM);

    int At(AbilityIndex index) const { return m_abilities.at(static_cast<size_t>(index)); }
    int Finish() const { return At(AbilityIndex::FINISH); }
    int Heading() const { return At(AbilityIndex::HEADING); }
    int Control() const { return At(AbilityIndex::CONTROL); }
    int Assist() const { return At(AbilityIndex::ASSIST); }
    int Vision() const { return At(AbilityIndex::VISION); }
    int Tackle() const { return At(AbilityIndex::TACKLE); }
    int Speed() const { return At(AbilityIndex::SPEED); }
    int Toughness() const { return At(AbilityIndex::TOUGHNESS); }
    int Stamina() const { return At(AbilityIndex::STAMINA); }
    int Saving() const { return At(AbilityIndex::SAVING); }
    int Jump() const { return At(AbilityIndex::JUMP); }
    int Positioning() const { return At(AbilityIndex::POSITIONING); }
    int Reaction() const { return At(AbilityIndex::REACTION); }
    int Coaching() const { return At(AbilityIndex::COACHING); }
    int Sum() const;
    const std::array<int, 17>& Abilities() const { return m_abilities; }

    std::array<int, 17> m_abilities{};
  };

  using CommonFootballerData::CommonFootballerData;

  // The growth at a level, with the base abilities when `is_add_initial`. Equal arguments always give equal values.
  // False, with an empty result, when the tables lack a row that it needs.
  static bool CalcLeveledAbilities(const std::shared_ptr<PcFootballerData>& pc_data, int level,
                                   std::optional<AbilityData>& leveled_abilities, bool is_add_initial,
                                   int limit_break_count);

  int id = 0;
  int other_is_dictionary = 0;
  int other_can_sell = 0;
  int other_sell_price = 0;
  int other_sell_medal = 0;
  int other_can_present = 0;
  int other_can_trade = 0;
  int other_can_rename = 0;
  // A computer club's own man grows as the footballer he stands for, whom this names; 0 for one who grows as himself.
  int growth_footballer_id = 0;

  // The id that chooses his growth rule and seeds its draws.
  int GrowthId() const { return growth_footballer_id > 0 ? growth_footballer_id : id; }

  RECORD(PcFootballerData, FIELDS(id, other_is_dictionary, other_can_sell, other_sell_price, other_sell_medal,
                                  other_can_present, other_can_trade, other_can_rename, growth_footballer_id))
};
