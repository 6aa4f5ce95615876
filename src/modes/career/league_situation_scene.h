#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/scene_base.h"
#include "modes/career/league_texts.h"
#include "platform/base/date_time.h"
#include "platform/ui/forward.h"

class AwardIcon;
class MissionPanel;
class RaidBattleLogWindow;
class RemainingTime;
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
  // The rows of the mission awards dialog: the missions in star order, then the prizes for entering. None when the
  // league names no missions or one of its entries cannot be read.
  static std::optional<std::vector<MissionAwardPanel::MISSION_PARAM>> MissionInfoParams();
  // "+3", "0", "-2".
  static std::string GoalDifferenceText(int goal_diff);

  void OnWake() override;
  void OnStep() override;
  void init() override;
  void exit() override;
  void statusInit();

  void OnButtonClickGetReady();
  void OnButtonClickStarters();
  void OnButtonClickGiveUp();
  void OnButtonClickRaking();
  void OnButtonClickLegendInfo();
  void OnButtonClickMissionInfo();
  void OnButtonClickBack();

  bool callbackMessage(Network::Message& message);
  platform::TimeSpan getRemainingTime() const;

 private:
  void setRanking();
  void setMissions();
  void setPrizes();
  void updateTime();
  // True when the event area has closed: then the end-of-event dialog is shown instead.
  bool isTimeUp();
  void finishEventDialog();

  Ref<platform::Text> eLeagueStep, eRanking, eSubTitleText, eInfoButtonText, eScoreText, eGdText, eWinningText,
      eLeagueNext, eLeagueMatch, eTeamName, ePrizeText, eButtonTextGiveUp, eButtonTextStarters, eButtonTextNext;
  Ref<platform::RawImage> eRankingIcon;
  std::vector<std::string> eRankingTexture;
  Ref<Node> eStreakBase, eTimePanel, eIconImage, eLegendInfoButton;
  Ref<MissionPanel> eMissionPanel;
  std::vector<Ref<AwardIcon>> ePrizeIcon;
  Ref<RemainingTime> e_RemainTime;
  Ref<RaidBattleLogWindow> eRaidBattleLogWindow;

  float m_updateTime = 0;
  platform::DateTime m_endTime;
  bool m_isTime = false;
  bool m_loadedWebViewUrls = false;

  COMPONENT(LeagueSituationScene,
            FIELDS(eLeagueStep, eRanking, eSubTitleText, eInfoButtonText, eScoreText, eGdText, eWinningText,
                   eLeagueNext, eLeagueMatch, eTeamName, ePrizeText, eButtonTextGiveUp, eButtonTextStarters,
                   eButtonTextNext, eMissionPanel, eRankingIcon, eRankingTexture, eStreakBase, eTimePanel, eIconImage,
                   eLegendInfoButton, ePrizeIcon, e_RemainTime, eRaidBattleLogWindow),
            HANDLERS(OnButtonClickGetReady, OnButtonClickStarters, OnButtonClickGiveUp, OnButtonClickRaking,
                     OnButtonClickLegendInfo, OnButtonClickMissionInfo, OnButtonClickBack))
};
