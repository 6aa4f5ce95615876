#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene_base.h"
#include "core/session_types.h"

struct LoginBonusAll;
namespace Login {
class CampaignWindow;
class CupWindow;
class EventWindow;
class LoginBonusWindow;
class NewsWindow;
}  // namespace Login
namespace platform {
class Texture;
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
  // A link of the title's news, tapped before the log-in that it starts: the log-in's sequence follows it when it ends,
  // as a link of its own news page, and leaves that page out, as the player has just read it.
  struct LinkFromTitle {
    SceneName scene;
    bool opens_training = false;
    bool opens_achievements = false;
  };
  static inline std::optional<LinkFromTitle> mLinkFromTitle;
  // The title's news has been in sight since the title was last set up: the log-in that the title starts leaves the
  // page out, as the player has just read it. A log-in made in play, as when a day begins, shows it.
  static inline bool mNewsReadAtTitle = false;
  bool IsTodayFirstPlay() const;
  static bool IsContents() { return true; }
  // A picture of the login screens' language bundle; null when it is missing.
  static std::shared_ptr<platform::Texture> LoadLanguageTexture(const std::string& name);
  bool IsTodayCup() const;

  void SetActive(bool active) override;
  // The pictures of the first window that the visit shows: its rewards, or the campaign's or the cup's picture.
  std::vector<std::shared_ptr<platform::Texture>> PicturesItWillShow() override;
  void OnWake() override;
  void OnStep() override;

  static inline std::shared_ptr<LoginBonusAll> mLoginBonusAll;
  static inline CurrentCupList mEntryCups;
  // The visit that the game's start leads to follows the title's news (mNewsReadAtTitle, as the start found it).
  static inline bool mStartFollowsNews = false;

 private:
  // A step of the sequence, with the streak bonus or the special bonus that it shows.
  struct Step {
    STATE state;
    int bonus_id;
    int special_bonus_id;
  };

  void BeginVisit();
  // Takes the step that follows the one shown.
  STATE ChooseStep();
  // The step that follows `now`; `news_read`: the news page was read at the title.
  Step NextStep(STATE now, int bonus_id, int special_bonus_id, bool news_read) const;
  void InitStep();
  void PassOn();
  void MainStep();
  void LeaveStep(STATE state);
  void ShowBonus();
  void FinishBonus();
  void FadeIn();
  static bool IsTouched();
  void Leave();
  void HideWindows();
  // What the visit showed, let go of as the scene is left, behind the black of its change.
  void ClearWindows();

  Ref<Login::LoginBonusWindow> eLoginBonusWindow;
  Ref<Login::CampaignWindow> eCampaignWindow;
  Ref<Login::NewsWindow> eNewsWindow;
  Ref<Login::CupWindow> eCupWindow;
  Ref<Login::EventWindow> eEventWindow;
  Ref<Node> eImageBlack;

  STATE m_nowState = STATE::IDLE, m_nextState = STATE::IDLE, m_prevState = STATE::IDLE;
  INTERNAL_STATE m_internalState = INTERNAL_STATE::INIT;
  bool m_fade = false;  // The first window appears under the scene change's own fade.
  bool m_actived = false;
  // The visit has ended and the scene change that leaves it has been asked for.
  bool m_left = false;
  std::optional<SceneName> m_nextSceneFromWebview;
  // The title's news has been read in this start, or the visit follows one of its links: it is not shown again.
  bool m_newsReadAtTitle = false;
  int m_bonusId = 0;
  int m_specialBonusId = 0;

  COMPONENT(LoginBonusScene,
            OPTIONAL(eLoginBonusWindow, eCampaignWindow, eNewsWindow, eCupWindow, eEventWindow, eImageBlack))
};
