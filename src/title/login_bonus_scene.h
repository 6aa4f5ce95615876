#pragma once

#include <memory>
#include <optional>

#include "core/scene_base.h"
#include "core/session_types.h"

struct LoginBonusAll;
namespace Login {
class LoginBonusWindow;
}

// Between the log-in and the home screen: presents, one after another, the bonuses that the server has just granted.
class LoginBonusScene : public SceneBase {
 public:
  enum class STATE {
    IDLE,
    LOGIN_COMEBACK,
    LOGIN_CONTINUES,
    LOGIN_NORMAL,
    LOGIN_SPECIAL,
    CAMPAIGN,
    NEWS,
    TODAY_CUP,
    EVENT,
    TERM,
    NUM
  };
  enum class INTERNAL_STATE { INIT, MAIN, TERM, NUM };

  // Where the sequence goes when it ends.
  void SetSceneNameFromWebview(SceneName scene) { m_nextSceneFromWebview = scene; }
  bool IsTodayFirstPlay() const;
  static bool IsContents() { return true; }

  void SetActive(bool active) override;
  void OnWake() override;
  void OnStep() override;

  static inline std::shared_ptr<LoginBonusAll> mLoginBonusAll;
  static inline CurrentCupList mEntryCups;

 private:
  void BeginVisit();
  STATE ChooseStep();
  void ShowBonus();
  void FinishBonus();
  void Leave();
  void HideWindows();

  Ref<Login::LoginBonusWindow> eLoginBonusWindow;

  STATE m_nowState = STATE::IDLE, m_nextState = STATE::IDLE, m_prevState = STATE::IDLE;
  INTERNAL_STATE m_internalState = INTERNAL_STATE::INIT;
  bool m_fade = false;  // The first window appears under the scene change's own fade.
  bool m_actived = false;
  std::optional<SceneName> m_nextSceneFromWebview;
  int m_bonusId = 0;

  COMPONENT(LoginBonusScene, OPTIONAL(eLoginBonusWindow))
};
