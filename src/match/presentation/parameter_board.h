#pragma once

#include <vector>

#include "match/presentation/cut_scene_triggers.h"

namespace platform {
class Camera;
class Image;
class Text;
}  // namespace platform

// A small panel over a footballer: his name, his speciality and up to three of the abilities that the duel weighs,
// tied to his chest by a line. It drifts up and goes after its lifetime.
class ShowingParameter : public platform::Component {
 public:
  static constexpr const char* LINE_ANCHOR_NAME = "LineAnchor";
  static constexpr const char* REPLACE_OBJECT_POSTFIX = " [Replace]";

  // Registers the board with the director; false when it was refused and destroyed.
  bool SetParamBoard(const Ref<CutScene>& cut_scene, bool is_player_team);
  void DrawLine(const Ref<Node>& target);
  void DestroyAll();

  float ElapsedTime() const { return m_time; }
  void ElapsedTime(float seconds) { m_time = seconds; }
  bool IsPlayerTeam() const { return m_isPlayerTeam; }
  // Whether a director took it among the boards it shows.
  bool Listed() const { return m_listed; }
  void Listed(bool listed) { m_listed = listed; }
  Ref<Node> LineAnchor() const { return m_lineAnchor; }
  void LineAnchor(const Ref<Node>& anchor) { m_lineAnchor = anchor; }

  void OnWake() override;
  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;

  bool eDontOverrideTimeAndSpeedInScript = false;
  float eActiveTime = CutScene::PARAM_BOARD_ACTIVE_TIME;
  float eSpeed = CutScene::PARAM_BOARD_MOVE_SPEED;
  Ref<platform::Text> ePlayerName;
  std::vector<Ref<platform::Text>> eParamType;
  std::vector<Ref<platform::Text>> eParam;
  Ref<platform::Text> eParamEnergy;
  std::vector<Ref<Node>> ePanelBase;
  Ref<Node> mPlayer;
  Ref<Node> mLine;
  Ref<Node> eSpecialityObj;

 private:
  float m_time = 0;
  bool m_isPlayerTeam = false;
  bool m_listed = false;
  bool m_going = false;
  bool m_placed = false;
  Ref<Node> m_lineAnchor;

  COMPONENT(ShowingParameter, OPTIONAL(eDontOverrideTimeAndSpeedInScript, eActiveTime, eSpeed, ePlayerName, eParamType,
                                       eParam, eParamEnergy, ePanelBase, mLine, eSpecialityObj))
};

// The line from a board to its footballer's chest.
class ParamLineRenderer : public platform::Component {
 public:
  void OnStart() override;
  void OnLateStep() override;

  Ref<Node> mTarget;
  Ref<platform::Image> m_Image;
  Ref<platform::Camera> m_SceneCamera;
  Ref<Node> targetTrans;
  Ref<ShowingParameter> eShowingParam;
  Ref<platform::Image> eShowingParamImage;
  Ref<Node> m_guiRect;
  float eLineLengthMax = 1600;

 private:
  bool m_searched = false;

  COMPONENT(ParamLineRenderer, OPTIONAL(eShowingParam, eShowingParamImage, eLineLengthMax))
};

// A trigger that only shows a line of commentary and a board.
class ShowParameterTrigger : public Triggers, public platform::TriggerListener {
 public:
  void OnWake() override;
  void OnTriggerEnter(Ref<platform::Collider> other) override;
  Task EnterTask(Ref<Node> target);
  Task ShowCommentary();
  Task ShowParameter(Ref<Node> player) override;

  bool ignoreLevelOfSuccess = false;
  bool reverseTheFlag = false;
  FinishPattern::Result levelOfSuccess = FinishPattern::Result::InitiateFailed;
  bool ignoreShotType = false;
  bool excludeSelectedShotType = false;
  FinishPattern::ShotType shotType = FinishPattern::ShotType::Kick;
  bool commentary = false;
  CutScene::Commentary selectCommentary = CutScene::Commentary::Initiate;
  float commentaryWait = 0;
  bool showParameter = false;

  COMPONENT(ShowParameterTrigger,
            OPTIONAL(ignoreLevelOfSuccess, reverseTheFlag, levelOfSuccess, ignoreShotType, excludeSelectedShotType,
                     shotType, commentary, selectCommentary, commentaryWait, showParameter))
};

// The value of ability `index` (in the order of a selection's weights) that a board shows for a footballer.
int BoardValue(const Ref<Node>& footballer, int index, bool second_half);
