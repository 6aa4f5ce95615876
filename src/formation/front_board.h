/*
 * Shows who the opponent is and what the screen is for. EnemyInfo is filled by one call to Init,
 * which uses its other methods; FrontBoardManager keeps the mode given to ShowScore and applies it
 * to its nodes in SetBoard.
 */
#pragma once

#include <array>
#include <string_view>

#include "formation/formation_scene.h"

class Team;

namespace FormationMenu {

// The opponent's panel: name, crest and flag, and its record, or its best score of the week in the union cup.
class EnemyInfo : public platform::Component {
 public:
  void Init(Type _type);
  void GetTeamInfo(const Ref<Team>& _team);
  // enable shows or hides the record as a whole; detail adds the points and goal lines, and counts
  // only when enable is true.
  void setRecord(const Ref<Team>& _team, bool enable, bool detail);
  void setUnionScore();

  Ref<platform::Text> eTeamName;
  Ref<platform::Text> eRecord;
  Ref<platform::Text> eVictory;
  Ref<platform::Text> ePenalty;
  Ref<platform::Text> eUnionScore;
  Ref<Node> eRecordObj;
  Ref<Node> eEmblem;
  Ref<Node> eNationality;
  // Local positions of eRecord, with the detail lines or the union score and without them.
  Vec3 eRecordDefaultPosition{-1, -98, 0};
  Vec3 eRecordNonDetailPosition{-1, -118, 0};

  COMPONENT(EnemyInfo, FIELDS(eTeamName, eRecord, eVictory, ePenalty, eUnionScore, eRecordObj, eEmblem, eNationality,
                              eRecordDefaultPosition, eRecordNonDetailPosition))
};

// The board in the header: the heading of the screen's mode, and at half time the score with both crests.
class FrontBoardManager : public platform::Component {
 public:
  // Indexed by the value of Type, so the order must follow that enum, from Edit at 0 to Survey at
  // 6. A mode added before All needs an entry here and a new limit in ShowScore.
  static constexpr std::array<std::string_view, 7> LABEL_LIST = {"MSG_FORMATION_T_FORMATION_HEADLINE",
                                                                 "MSG_FORMATION_T_FORMATION_HEADLINE_02",
                                                                 "MSG_FORMATION_T_FORMATION_HEADLINE_02",
                                                                 "MSG_FORMATION_T_FORMATION_HEADLINE_02",
                                                                 "MSG_FORMATION_T_FORMATION_HEADLINE_03",
                                                                 "MSG_FORMATION_T_HEADER_STATE_05",
                                                                 "MSG_FORMATION_T_HEADLINE_01"};

  void ShowScore(Type _type);
  void SetBoard();
  void SetScore();
  void SetEmblem(const Ref<Node>& _emblem, bool _own);

  void OnStart() override { SetBoard(); }

  Ref<Node> eRootBoard;
  Ref<Node> eScoreBoard;
  Ref<platform::Text> eLabelText;
  Ref<platform::Text> e_HalfTimeLabelText;
  Ref<Node> eOwnEmblem;
  Ref<Node> eOppEmblem;
  Ref<platform::Text> ePlayerScore;
  Ref<platform::Text> eOpposeScore;

 private:
  // Until ShowScore sets a mode, SetBoard shows the board without a score.
  Type m_type = Type::All;
  // Written by ShowScore and read by SetBoard, which fills the score only when it is true.
  bool m_showScore = false;

  COMPONENT(FrontBoardManager, FIELDS(eRootBoard, eScoreBoard, eLabelText, e_HalfTimeLabelText, eOwnEmblem, eOppEmblem,
                                      ePlayerScore, eOpposeScore))
};

}  // namespace FormationMenu
