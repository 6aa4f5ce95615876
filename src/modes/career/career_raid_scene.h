#pragma once

#include <vector>

#include "core/scene_base.h"
#include "platform/base/date_time.h"
#include "platform/ui/forward.h"

class AwardIcon;
class TheGame;
class RaidBossPlayer;
class RemainingTime;
struct CareerRaidsData;
namespace Network {
class Message;
}

// Before a match against a raid boss: the boss, his prizes, the next count award, the time he stays and the cost.
class CareerRaidScene : public SceneBaseInMenuCommon {
 public:
  enum class ReadyState {
    IDLE,
    CHECK_REMAINING_TIME_EVENT_ZERO,
    ALREADY_PAST,
    CHECK_COST,
    CHECK_REMAINING_TIME_EVENT,
    END_SOON_EVENT,
    CHECK_REMAINING_TIME_RAID,
    END_SOON_RAID,
    SUCCESS,
    TRY_USE_ITEM,
    TRY_USE_ITEM_WAIT,
    FAILED,
    GO_TO_NEXT,
    END_OF_SCENE,
    GO_BACK,
    NUM
  };
  static constexpr int PRIZE_NUM = 5;
  static constexpr const char* THE_GAME_TEMPLATE = "Scene/Match/TheGame";
  static inline int s_matchPointCost = 0;

  void OnWake() override;
  void OnStep() override;
  void init() override;
  void exit() override;
  void OnClockTurn() override { m_clockTurned = true; }

  void OnButtonClickGetReady();
  void OnButtonClickGiveUp();
  void OnButtonClickStarters();
  void OnButtonClickRaidStatus();
  void OnButtonClickAwardPanel(int id);

  // The next count award: its remaining number, or nothing once all are won.
  struct NextAward {
    bool complete = true;
    bool by_level = false;
    int number = 0;
    int target_type = 0;
    int target_value = 0;
    int cnt = 0;
  };
  static NextAward FindNextAward(const CareerRaidsData& raid, int win, int raid_level);
  // The match of a raid: its kind and stadium; and the boss club fitted and on the pitch.
  static void initTheGame(const Ref<TheGame>& game, int raid_id);
  static void createCareerOpponentTeam();

 private:
  void setAwardData();
  void SetRaidBossStatus();
  void SetGameStatus();
  void updateTime(bool is_remaining_time);
  void updateState();
  void followClock();
  bool callbackMessage(Network::Message& message);
  bool callbackMessageFromEventEnd(Network::Message& message);
  void retireMessageDialog();
  void stayTimeOverDialog();
  void Ask(const char* key, bool yes_no, std::function<void(bool yes)> answer);

  Ref<platform::Text> eTitleText, eRightTitle, eRaidLevelText, eCostText, eMissionText, eMissionItem, eRecordText;
  Ref<Node> eRaidPlayerIcon;
  Ref<RaidBossPlayer> eRaidModel;
  Ref<RemainingTime> e_RemainTime;
  std::vector<Ref<AwardIcon>> ePrizeIcon;

  ReadyState m_readyState = ReadyState::IDLE;
  float m_updateTime = 0;
  platform::DateTime m_endAt;
  platform::TimeSpan m_remainingTimeEvent;
  platform::TimeSpan m_remainingTimeRaid;
  platform::TimeSpan m_needTime = platform::TimeSpan(0, 10, 0);
  bool m_clockTurned = false;  // the boss's stay or the raid's period has ended since it was last looked at

  COMPONENT(CareerRaidScene,
            FIELDS(eTitleText, eRightTitle, eRaidLevelText, eCostText, eMissionText, eMissionItem, eRecordText,
                   eRaidPlayerIcon, eRaidModel, e_RemainTime, ePrizeIcon),
            HANDLERS(OnButtonClickGetReady, OnButtonClickGiveUp, OnButtonClickStarters, OnButtonClickRaidStatus,
                     OnButtonClickAwardPanel))
};
