#pragma once

#include <array>
#include <string>

#include "core/scene_base.h"
#include "core/scene_changer.h"
#include "platform/ui/forward.h"

class CampaignTelopScroll;
class DailyAwardList;
namespace Network {
class Message;
}

// The fixed tables of the daily training: the game kinds, their texts and pictures.
struct DailyTrainingDefine {
  enum GameType { JUST_MEET, SHORT_PASS, HARD_CHASER, FREE_KICK, LONG_FEED, NUM };
  static constexpr std::array<const char*, NUM> m_DailyGameList = {
      "DAILY_TRAINING_TYPE_JUST_MEET", "DAILY_TRAINING_TYPE_SHORT_PASS", "DAILY_TRAINING_TYPE_HARD_CHASER",
      "DAILY_TRAINING_TYPE_FREE_KICK", "DAILY_TRAINING_TYPE_LONG_FEED"};
  static constexpr std::array<const char*, NUM> m_comment_list = {
      "MSG_DAILY_T_INFORMATION01", "MSG_DAILY_T_INFORMATION02", "MSG_DAILY_T_INFORMATION03",
      "MSG_DAILY_T_INFORMATION04", "MSG_DAILY_T_INFORMATION05"};
  static constexpr std::array<const char*, NUM> m_GameTitleList = {"MSG_DAILY_T_GAMETITLE01", "MSG_DAILY_T_GAMETITLE02",
                                                                   "MSG_DAILY_T_GAMETITLE03", "MSG_DAILY_T_GAMETITLE04",
                                                                   "MSG_DAILY_T_GAMETITLE05"};
  static constexpr const char* MESSAGE_ID_BASE_OPERATION = "MSG_DAILY_T_OPERATION{0:D2}_{1:D2}";
  // The scene that plays each game kind.
  static SceneName SceneOf(int type);
};

// Today's mini-game before it is played: its title, picture and instructions, the day's best and total, the day's
// prizes with their clear marks, the running campaigns, and the start button.
class DailyTrainingScene : public SceneBaseInMenuCommon {
 public:
  enum class State {
    NONE,
    INIT,
    MANUAL,
    STARTCHECKLOOP,
    STARTCHECK,
    START,
    GAMES,
    TIMEOVER,
    MASTER_CHECK,
    MASTER_CHECK_WAIT,
    END
  };
  enum OperationTextSwich { TEXT01 = 1, TEXT02 = 2 };
  static constexpr int HIGH_SCORE_DISP_LIMIT = 9999;
  static constexpr int TOTAL_SCORE_DISP_LIMIT = 99999;
  static constexpr float OPERATION_TEXT_SWTCH_SECOND = 3.0f;

  void OnWake() override;
  void OnStep() override;
  void init() override;
  // A day began while the screen is shown: today's game and scores are asked again, the screen staying as it is.
  void OnClockTurn() override { m_clockTurned = true; }
  void exit() override;

  void ClickStartButton();
  void ClickAdButton();
  void ClickHelpButton() {}
  void ClickPrizeLeftButton();
  void ClickPrizeRightButton();

  // The instruction page for a position in the picture's loop, in seconds.
  static int PageAt(float loop_seconds);
  State state() const { return m_state; }

  bool e_error_test = false;

 private:
  void resetDailyGame(bool is_reload);
  void BuidGetDailyTraining();
  void Initialize();
  void BuidCampaignList();
  void BuidPrizeList();
  void UpdateAdButton();
  void UpdateOperationText();
  void PagePrizes(int direction);
  void SetOperationText(int page);
  void SendMessageGetDailyTraining();
  void SendMessageStartDailyTraining(int gameid);
  void SendMessageMasterCheck();
  void ShowOk(const std::string& key, std::function<void()> on_ok);
  bool OnGetDailyTraining(Network::Message& message);
  bool OnStartDailyTraining(Network::Message& message);
  bool OnMasterCheck(Network::Message& message);

  Ref<CampaignTelopScroll> e_Telop;
  Ref<platform::Text> e_TitleText, e_HighScoreTitle, e_TotalTitle, e_PrizeTitle, e_HighScoreText, e_TotalText,
      e_TrainingTitle, e_OperationText, e_StartText;
  std::vector<Ref<Node>> e_GamePicture;
  Ref<platform::Animator> e_PictureAnimator;
  Ref<Node> e_StartButton, e_AdButton, e_Content;
  Ref<DailyAwardList> e_AwardList;

  int e_Type = DailyTrainingDefine::NUM;
  int m_oldType = 0;
  int m_GameId = 0;
  std::array<int, DailyTrainingDefine::NUM> m_DailyTrainingType{};
  int e_NowScore = 0;
  int e_TotalScore = 0;
  SceneName mScene = SceneName::JUST_MEET;
  // The day's game, loaded while its screen is read so that it opens without a wait.
  SceneName m_preloaded = SceneName::INVALID;
  void Preload(SceneName game);
  State m_state = State::NONE;
  bool m_is_start = false;
  bool m_is_timeover = false;
  bool m_clockTurned = false;
  bool m_is_gamestart_send = false;
  bool m_is_message_getdaily = false;
  bool m_is_message_startdaily = false;
  bool m_is_master_check = false;
  bool m_is_master_setup = false;
  int m_operationTextSwitch = TEXT01;

  COMPONENT(DailyTrainingScene,
            FIELDS(e_TitleText, e_HighScoreText, e_TotalText, e_TrainingTitle, e_OperationText, e_GamePicture,
                   e_StartButton, e_Content, e_AwardList),
            OPTIONAL(e_Telop, e_HighScoreTitle, e_TotalTitle, e_PrizeTitle, e_StartText, e_PictureAnimator, e_AdButton,
                     e_error_test),
            HANDLERS(ClickStartButton, ClickAdButton, ClickHelpButton, ClickPrizeLeftButton, ClickPrizeRightButton))
};
