#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene_base.h"
#include "platform/base/date_time.h"
#include "platform/ui/forward.h"

class Advertise;
class SecretaryManager;
class TopBannerManager;
class TopBodyButton;
namespace Network {
class Message;
struct Versions;
}  // namespace Network

// The home screen. Each entry runs the states in order: badges, unlocks, the login bonus, the items, the deals whose
// answers never came, then idle.
class TopScene : public SceneBaseInMenuCommon {
 public:
  MEMBER_ENUM(State, UPDATE_BADGE, GET_CHAT_MEMBER, CONTENT_UNLOCK_CHECK, CONTENT_STATUS_UPDATE_WAIT, LOGIN_BONUS,
              GET_ITEM_STACK, GET_ITEM_STACK_WAIT, TELL_UNANSWERED_DEALS, TELL_UNANSWERED_DEALS_WAIT, SCENE_PRE_LOAD,
              TOP);

  static constexpr int BADGE_TEXT_NUM_MAX = 999;

  // Set by a link in a web page: what the scene opens as soon as it is idle.
  static inline bool mTraningOpen = false;
  static inline bool mAchievementOpen = false;

  // Empty while the top scene is not loaded.
  static Ref<TopScene> Instance() { return s_instance; }
  // Raises the highest power seen to that of the strongest deck.
  static void UpdateMaxTeamPower();

  // The body buttons are given up during a match, to free memory.
  void LoadAndBindBodyButton();
  void RemoveBodyButton();
  void ResetSecretaryArrow();
  // After the club has chosen another secretary.
  void RefreshSecretary();
  // Plays the demo again from its start, with the club's footballers as they are now.
  void ReloadAdvertise();
  Ref<Node> AdvertiseLoadingImage() const { return e_AdvertiseLoadingImage; }
  const Advertise* AdvertiseDemo() const { return m_advertiseDemo.get(); }

  void OnButtonClickNews();
  void OnButtonClickInfo();
  void OnButtonClickBox();
  void OnButtonClickAchievement();
  void OnButtonClickCommunity();
  void OnButtonClickEmblem();
  void OnButtonClickAd();
  void OpenSchedule();
  void OpenEvent();

  void init() override;
  void afterInit() override;
  void exit() override;
  void OnWake() override;
  void OnEnable() override;
  std::vector<std::shared_ptr<platform::Texture>> PicturesItWillShow() override;
  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;

 private:
  bool WaitsForMasters();
  void StepState();
  void StepBadge();
  void StepChatMembers();
  void StepContentUnlock();
  void StepLoginBonus();
  Task ReportUnreportedMatchGrowth();
  void StepIdle();

  void RequestBadges(std::vector<std::string> tables);
  bool OnBadges(Network::Message& message);
  void FinishBadges(const std::vector<std::shared_ptr<Network::Versions>>& versions);
  Task FinishBadgeStepAfterSetup();
  void FinishBadgeStep();
  bool OnLogin(Network::Message& message);
  bool OnItemStacks(Network::Message& message);
  void GoToLoginBonus();
  void RunEntryAgain();
  void HoldScreen(bool hold);

  Task StartAdvertise();
  Task FollowPlayerShadow();
  void StepAdvertise();
  void StopAdvertise();
  void ShowStadium();
  void ShowUserParameters();
  void ShowBadges();
  void ShowUnlockMessage();
  void OpenCalendarPage(const std::string& type_constant, const std::string& title_key, const std::string& button_key,
                        bool with_secretary, void (TopScene::*other_page)());
  void OnBackKey();
  Task OpenFooter();
  void GuideTheTutorial();
  void LeaveOnlyCareer();
  void CompleteTutorial();
  void ShowWhatTheLessonLocks();

  void ShowKeptPhoto(std::shared_ptr<platform::Texture> photo);

  static inline Ref<TopScene> s_instance;
  static inline int m_MaxTeamPower = 0;

  Ref<platform::Text> e_ClubName, e_TeamPower;
  Ref<TopBannerManager> e_TopBannerManager;
  Ref<Node> e_Emblem, e_bodyButtonParent, e_adButton, e_BgImage, e_Secretary;
  // The club's tile and the day's pages, which the lesson keeps locked with the shortcuts.
  Ref<Node> e_ClubTile, e_Today, e_Schedule;
  Ref<SecretaryManager> e_SecretaryManager;
  Ref<Node> e_Advertise, e_AdvertiseLoadingImage;
  Ref<platform::Image> e_PlayerShadow;
  // The photo of an earlier visit, shown at once while the club is as it was.
  Ref<platform::RawImage> e_KeptPhoto;
  float e_AdvertiseLoadingImageTime = 2.0f;

  std::unique_ptr<Advertise> m_advertiseDemo;
  bool m_isAdvertiseStarted = false;
  float m_advertiseLoadingImageTimer = 0;
  platform::TaskHandle m_advertiseTask, m_shadowTask;

  State m_state = State::UPDATE_BADGE;
  Ref<TopBodyButton> m_topBodyButton;
  bool mReLogin = false;
  bool m_isGetBadge = false;      // The request sent at wake-up has not been taken up yet.
  bool m_isCallGetBadge = false;  // A badge request is out.
  bool m_holdsScreen = false;     // Taps are blocked from the badge reply to the item reply.
  bool m_preparing = false;
  bool m_alreadyCallGetChatMember = false;
  bool m_waitChatMember = false;
  std::string m_cached_club_name;
  int m_cached_emblem = 0;
  int m_stadiumType = -1;
  int m_beforeContentStatus = 0;
  int m_loginDayTurns = 0;               // The login days begun when the entry last asked for the day's bonus.
  platform::DateTime m_refusedLoginDay;  // The login day whose log-in the server last refused.
  std::vector<std::string> m_unlockContentNames;
  std::string m_recoveredText;     // What the start found to tell, once the home has opened what it opens itself.
  bool m_reportingGrowth = false;  // The level-ups of a match that the game was closed in are being reported.
  size_t m_unlockMsgIndex = 0;

  COMPONENT(TopScene,
            FIELDS(e_TopBannerManager, e_ClubName, e_TeamPower, e_Emblem, e_bodyButtonParent, e_adButton, e_BgImage,
                   e_Secretary, e_SecretaryManager, e_Advertise, e_AdvertiseLoadingImage, e_PlayerShadow),
            OPTIONAL(e_AdvertiseLoadingImageTime, e_KeptPhoto, e_ClubTile, e_Today, e_Schedule),
            HANDLERS(OnButtonClickEmblem, OnButtonClickAd, OpenSchedule, OpenEvent))
};
