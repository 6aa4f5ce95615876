#pragma once

#include <functional>
#include <vector>

#include "minigame/minigame_define.h"
#include "minigame/minigame_hud.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"

namespace Network {
class Message;
}
struct DailyTrainingResult;
namespace platform {
class Animator;
class Camera;
class Text;
}  // namespace platform
class AnimationControler;
class TargetRing;
class TouchRing;
class HardChaserLineRender;

namespace MiniGame {

class Result;
class HardChaserGauge;
class HardChaserStamina;

// The pause button and its question. While paused, the game's time stands still.
class Pause : public platform::Component {
 public:
  bool m_is_pause = false;

  void OnClickPause(bool sound);
  void OnClickPauseButton() { OnClickPause(true); }
  void OnClickRetire();
  void OnClickResume();

  void OnEnable() override;
  void OnDestroy() override;

  Ref<Node> e_Button;
  Ref<platform::Text> e_ButtonText;

  COMPONENT(Pause, FIELDS(e_Button), OPTIONAL(e_ButtonText), HANDLERS(OnClickPauseButton))
};

// The one driver of a mini-game scene: the display, the start and finish cuts, the points of each event, the save, the
// result window, a further play, pause and the back key. The game scene only plays and reports its events here.
class MiniGameManager : public platform::Component {
 public:
  MEMBER_ENUM(State, INVALID = -1, START, GAME, FINISH, MESSAGEWAIT, RESULT, CONTINUEWAIT, SCHEDULE_OVER, MASTER_CHECK,
              MASTER_CHECK_WAIT, END, ALL);
  using OnResetCallback = std::function<void()>;
  using GRADE = MiniGameDefine::GRADE;
  using GAMES = MiniGameDefine::GAMES;
  using BtnType = ButtonManager::Type;

  // The manager of the scene that holds `inside`: its child "MiniGameManager", or a new one from the template.
  static Ref<MiniGameManager> Ensure(const Ref<Node>& scene_root);

  void SetResetCallback(OnResetCallback reset) { m_resetCallback = std::move(reset); }
  void SetMenuType(GAMES type, bool app_root_start = false);
  GAMES MenuType() const { return m_gameType; }
  void Reset();
  bool IsCommonStart() const { return m_state == State::START; }
  void FinishCut();
  bool IsCommonFinish() const { return m_state == State::FINISH; }
  bool IsGameOver() const;
  bool IsTimeUp() const;
  bool IsPause() const;
  float GetCampaignRate() const { return m_campaign_rate; }
  State state() const { return m_state; }
  int CalcDailyTrainingScore(int score, int combo_bonus, int combo, GRADE evaluation, bool chance_ball,
                             int chance_ball_rate, bool goal);
  static void SetCampaignScheduleIds(std::vector<int> ids) { CampaignIds() = std::move(ids); }
  static const std::vector<int>& GetCampaignScheduleIds() { return CampaignIds(); }
  static std::vector<DailyTrainingResult>& Results();
  // The campaign rate of a play: the product of the open score-up campaigns, the rookie ones too for a small club.
  static float CampaignRate(int club_level);
  void BackBtnManDeleteRegObj(bool active);

  // The display, each a no-op without its widget.
  void AddScorePoint(int point);
  void StartGradePoint(int point);
  void ResetGradePoint();
  void AddLife(int add);
  void SetLife(int n);
  void TimerStart();
  void TimerStop();
  void AddComboCount(int count);
  int GetComboCount() const;
  void InitCombo();
  void ResetCombo() { InitCombo(); }
  void StartGradeEffect(GRADE grade);
  void ResetGradeEffect();
  void StartGoalEffect();
  void ResetGoalEffect();
  void SetBtnListener(BtnType type, ButtonManager::OnClickCallback callback);
  void ChangeShowBtn(BtnType type);
  void SetEnableBtn(BtnType type, bool enable);
  void ResetFlick();
  void FlickBarIn();
  void FlickBarOut();
  void FlickBarDisable();
  void FlickHandIn();
  void FlickHandDisable();
  void FlickHandOut();
  void StartTargetRing(const Ref<Node>& target, float time, const Ref<platform::Camera>& camera);
  void EndTargetRing();
  void SetVisibleTouchRing(bool visible);
  void SetSizeTouchRing(Vec2 size);
  void StartTouchRing(const Ref<Node>& ball, const Ref<platform::Camera>& camera);
  void EndTouchRing();
  void ResetHardChaserGauge();
  void StartHardChaserGauge(int no);
  int StopHardChaserGauge();
  void SetTimeHardChaserGauge(float seconds);
  void SetFadeHardChaserGauge(bool mode);
  void ResetHardChaserStamina();
  int SubHardChaserStamina(int point);
  int GetHardChaserStamina() const;
  void DispHardChaserStamina(bool flag);
  int HeaderScore() const;

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;
  void OnPause(bool paused) override;

  Ref<Header> eHeader;
  Ref<ButtonManager> eButton;
  Ref<GradeEffectManage> eGrade;
  Ref<Node> eStart;
  Ref<Node> eFinish;
  Ref<Result> eResult;
  Ref<Pause> ePause;
  Ref<TargetRing> eRing;
  Ref<TouchRing> eTouchRing;
  Ref<Combo> eCombo;
  Ref<GoalEffectManage> eGoal;
  Ref<FlickNotice> eFlickNotice;
  Ref<HardChaserGauge> eHardChaserGauge;
  Ref<HardChaserStamina> eHardChaserStamina;
  Ref<HardChaserLineRender> eHardChaserLine;
  Ref<LongFeedGauge> eLongFeedGauge;
  Ref<LongFeedTarget> eLongFeedTarget;
  // The just meet's instruction: which button starts the cross, and when the shot counts.
  Ref<Node> eJustMeetHint;
  // The hard chaser's: when a tap wears the dribbler down. It stays while the gauge fades between the attempts.
  Ref<Node> eHardChaserHint;

 private:
  static std::vector<int>& CampaignIds();
  static bool InSession();
  void Layout();
  void ShowHint(bool shown);
  void MarkAwardsOnGauge();
  void PlayCut(const Ref<Node>& cut, const Ref<AnimationControler>& control);
  void SendSave();
  void SendStart();
  bool OnSaved(Network::Message& message);
  bool OnStarted(Network::Message& message);
  bool OnMasterChecked(Network::Message& message);
  void StepScheduleOver();
  void StepMasterCheck();
  void LeaveToPrevScene();
  Ref<Node> ShownOf(const Ref<platform::Component>& widget) const;

  GAMES m_gameType = GAMES::INVALID;
  State m_state = State::INVALID;
  Ref<AnimationControler> m_startAnimCtr;
  Ref<AnimationControler> m_finishAnimCtr;
  platform::DateTime m_date;
  OnResetCallback m_resetCallback;
  bool m_is_result_message = false;
  bool m_is_continue_message = false;
  bool m_is_schedule_over = false;
  bool m_is_master_check = false;
  bool m_is_master_setup = false;
  bool m_master_dialog = false;
  bool m_is_flick_out = false;
  bool m_leaving = false;
  float m_campaign_rate = 1;

  COMPONENT(MiniGameManager, FIELDS(eHeader, eButton, eStart, eFinish, eResult, ePause),
            OPTIONAL(eGrade, eRing, eTouchRing, eCombo, eGoal, eFlickNotice, eHardChaserGauge, eHardChaserStamina,
                     eHardChaserLine, eLongFeedGauge, eLongFeedTarget, eJustMeetHint, eHardChaserHint))
};

}  // namespace MiniGame
