#pragma once

#include "core/scene_base.h"
#include "platform/ui/forward.h"

class MissionPanel;
namespace Network {
class Message;
}

// The standing in a league between the map and its next match. The map runs its three preparation steps itself
// before a match, so that the missions, the standing and the prizes are known during it.
class LeagueSituationScene : public SceneBaseInMenuCommon {
 public:
  static constexpr int RANKING_TEX_NUM = 4;
  static constexpr int STAR_NUM = 3;
  static constexpr int DISP_PRIZE_ICON_NUM = 5;
  static constexpr int DEFAULT_EMBLEM_NO = 1;
  static constexpr float UPDATE_TIME = 1.0f;

  // The selected league's missions, with their texts and clear marks.
  static void statusDataLoad();
  // The standing from the league's state; three placeholder missions when the league names none.
  static void statusDataInit();
  // The league's prizes, slot by slot.
  static void setAwardData();

  void OnWake() override;
  void OnStep() override;
  void init() override;
  void exit() override;
  void statusInit();

  void OnButtonClickGetReady();
  void OnButtonClickGiveUp();
  void OnButtonClickRaking();
  void OnButtonClickBack();

 private:
  bool callbackMessage(Network::Message& message);
  void finishEventDialog();

  Ref<platform::Text> eLeagueStep, eRanking, eScoreText, eGdText, eWinningText, eTeamName, eRemainTime;
  Ref<Node> eMissions, eMissionTemplate, eStreakBase, eTimePanel;
  float m_updateTime = 0;
  bool m_isTime = false;

  COMPONENT(LeagueSituationScene,
            FIELDS(eLeagueStep, eRanking, eScoreText, eGdText, eWinningText, eTeamName, eRemainTime, eMissions,
                   eMissionTemplate, eStreakBase, eTimePanel),
            HANDLERS(OnButtonClickGetReady, OnButtonClickGiveUp, OnButtonClickRaking, OnButtonClickBack))
};
