#pragma once

#include <string>
#include <vector>

#include "modes/career/championship_stage.h"

namespace platform {
class Animator;
}

// What the ceremony's two editing scenes are set up with, in place of a club, a deck and a match.
struct EditChampionshipDefine {
  struct FootballerInfo {
    int footballer_id = 0;
    int number = 0;
    bool is_field_player = true;
    RECORD(FootballerInfo, OPTIONAL(footballer_id, number, is_field_player))
  };
  struct UniformInfo {
    int shirt_id = 0, shirt_color_id = 0, pants_id = 0, pants_color_id = 0, socks_id = 0, socks_color_id = 0,
        shoes_id = 0, shoes_color_id = 0, gloves_id = 0, gloves_color_id = 0, number_id = 0;
    RECORD(UniformInfo, OPTIONAL(shirt_id, shirt_color_id, pants_id, pants_color_id, socks_id, socks_color_id, shoes_id,
                                 shoes_color_id, gloves_id, gloves_color_id, number_id))
  };
};

// The settings and the building that both editing scenes share: eleven footballers in two kits on the stands, their
// medals placed as the reference models hold theirs, and the stadium. They write nothing.
class EditChampionshipBase : public ChampionshipStage {
 public:
  void OnWake() override {}
  void OnEnable() override;
  void OnDisable() override;

  std::vector<EditChampionshipDefine::FootballerInfo> eFootballer;
  EditChampionshipDefine::UniformInfo eFieldUniform, eKeeperUniform;
  int eFieldUniformShirtItemId = 0, eFieldUniformPantsItemId = 0, eFieldUniformSocksItemId = 0,
      eFieldUniformShoesItemId = 0, eFieldUniformGlovesItemId = 0;
  int eKeeperUniformShirtItemId = 0, eKeeperUniformPantsItemId = 0, eKeeperUniformSocksItemId = 0,
      eKeeperUniformShoesItemId = 0, eKeeperUniformGlovesItemId = 0;
  int eStadiumId = 7;
  int eRank = 1;

 protected:
  // The stands, the medals, and what the part adds.
  void InitEdit();
  virtual void initPart() {}
  // The pose of a reference model's part, below "Debug Players".
  ChampPosRotData referencePose(const std::string& path) const;

  float m_delta_time = 0;
  int m_state = 0;

  COMPONENT(EditChampionshipBase,
            OPTIONAL(eFootballer, eFieldUniform, eKeeperUniform, eFieldUniformShirtItemId, eFieldUniformPantsItemId,
                     eFieldUniformSocksItemId, eFieldUniformShoesItemId, eFieldUniformGlovesItemId,
                     eKeeperUniformShirtItemId, eKeeperUniformPantsItemId, eKeeperUniformSocksItemId,
                     eKeeperUniformShoesItemId, eKeeperUniformGlovesItemId, eStadiumId, eRank))
};

// Part A of the ceremony, to arrange and preview: the captain's trophy and the medals.
class EditChampionship_00_Scene : public EditChampionshipBase {
 public:
  enum class STATE { IDLE, INIT, MAIN, FADE, TERM };

  void End() override;
  void OnStep() override;

  Ref<Node> eTrophy;

 private:
  void initPart() override;

  COMPONENT(EditChampionship_00_Scene, OPTIONAL(eTrophy))
};

// Part B: the medals, confetti for a winner, and the board with its texts and emblem.
class EditChampionship_01_Scene : public EditChampionshipBase {
 public:
  enum class STATE { IDLE, INIT, MAIN, TERM };
  static constexpr const char* BOARD_ANIM_IN = "ChampionshipBoardIn";

  void End() override;
  void OnStep() override;

  std::string eClubName, eCupName;
  int eEmblemItemId = 60001;
  float eBoardInTime = 1;
  Ref<Node> eBoardObj, eCupNameObj, eClubNameObj, eEmblemObj;
  Ref<platform::Animator> eBoardAnim;

 private:
  void initPart() override;

  COMPONENT(EditChampionship_01_Scene, OPTIONAL(eClubName, eCupName, eEmblemItemId, eBoardInTime, eBoardObj,
                                                eCupNameObj, eClubNameObj, eEmblemObj, eBoardAnim))
};
