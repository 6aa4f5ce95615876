#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "core/clock_watch.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"

class AchievementPanelList;
class LabelToggle;
struct AchievementStatus;
struct GetAchievement;
namespace Network {
class Message;
class MessageGetUserAchievements;
}  // namespace Network

// The club's achievements on four tabs: milestones, daily missions, events, and those already claimed. An achieved one
// is claimed from its row; the dialog tells what arrived where, and loads the lists again. It finishes with CLOSE.
class AchievementDialog : public Dialog {
 public:
  MEMBER_ENUM(ListType, NORMAL, DAILY, EVENT, ALREADY, All);
  MEMBER_ENUM(State, INIT, NETWORK_START, NETWORK_WAIT, NETWORK_WAIT2, MAIN, RESULT_WAIT, CLOSE, END);
  static constexpr int CLOSE = 3;
  static constexpr int GAMECENTER_CHECK_BORDER = 30;
  static constexpr int kLists = 4;

  // A sort record of the lists.
  struct idseq {
    idseq(int id, int seq, int progress) : m_id(id), m_seq(seq), m_progress(progress) {}
    int id() const { return m_id; }
    int seq() const { return m_seq; }
    int progress() const { return m_progress; }
    int m_id, m_seq, m_progress;
    int m_category = 0, m_max_value = 0;
  };

  void ClickCloseButton();
  void clickNormalListButton() { clickUngetListButton(1); }
  void clickDailyListButton() { clickUngetListButton(2); }
  void clickEventListButton() { clickUngetListButton(3); }
  void clickAlreadyListButton();
  void clickGameCenterButton();
  void clickAchievementButton(int achievement_id);

  // What the last list reply says of one achievement; none before it.
  std::shared_ptr<const GetAchievement> GetDataGetAchievement(int id) const;
  std::shared_ptr<const AchievementStatus> GetDataAchievementStatus(int id) const;

  // The list shown, and the progress key of the order: value ÷ goal × 10, within 0 and 100.
  int m_DispListNo = 1;
  static int ProgressKey(int value, int desired_value);
  // Achieved ones ending soon, achieved ones, open ones ending soon, open ones.
  static std::vector<int> OrderUnclaimed(std::array<std::vector<idseq>, 4> groups);

  void OnWake() override;
  void OnStep() override;
  void OnDestroy() override;

 private:
  void ProcInit();
  void SendMessageGetUserAchievements();
  void ProcNetworkWait();
  void ProcNetworkWait2();
  void ProcMain();
  // The lists are asked again when a day begins or an achievement's window opens or closes while they rest.
  void WatchClock();
  void ReloadWhenClockTurns();
  void ProcBackAndClose();
  void SetupAchievementList();
  void UpdateAchievementList(int list_no);
  void ChangeDispAchievementList(int list_no);
  void SetToggleControl(int tab, bool on);
  void SetEnableGameCenterButton(bool flag);
  void SendMessageReceiveAchievementAward(int id);
  std::string getAwardDialogString();
  void SetAwardResultAddMessage();
  void clickUngetListButton(int list);
  bool CallbackMessageGetUserAchievements(Network::Message& message);
  bool CallbackMessageReceiveAchievementAward(Network::Message& message);
  void StoreSignIn(bool success);

  std::vector<Ref<AchievementPanelList>> e_AchievementPanelLists;
  Ref<platform::Text> e_TitleText;
  std::vector<Ref<platform::Toggle>> e_ToggleObj;
  std::vector<Ref<LabelToggle>> e_LabelToggle;
  std::vector<Ref<Node>> e_ToggleBadge;
  std::vector<Ref<platform::Text>> e_ToggleBadgeText;
  int e_BadgeNumLimit = 999;
  Ref<Node> e_PageObj, e_GameCenterPadObj;
  Ref<platform::Text> e_GameCenterOffTextAndroid, e_GameCenterOnTextAndroid, e_GameCenterOffTextIos,
      e_GameCenterOnTextIos;
  bool e_gamecenter_flag = false;

  State m_state = State::INIT;
  ClockWatch m_clock;
  int m_Result = 0;
  bool m_is_close = false;
  int m_is_unget_changelist = 0;
  bool m_is_already_changelist = false;
  bool m_is_gamecenter = false;
  bool m_gamecenter_checkflag = false;
  int m_gamecenter_check_count = 0;
  bool m_is_achievementaward = false;
  int m_get_achievement_id = 0;
  bool m_is_message_get_list = false;
  bool m_is_message_receive_award = false;
  std::vector<GetItem> m_AwardResults;
  bool m_hasAwardResults = false;
  std::vector<std::string> m_getAwardSubStringList;
  std::shared_ptr<Network::MessageGetUserAchievements> m_GetUserAchievement;
  std::vector<int> m_NormalList, m_DailyList, m_EventList, m_AlreadyList;
  bool m_loadedTables = false;

  COMPONENT(AchievementDialog,
            FIELDS(e_AchievementPanelLists, e_TitleText, e_ToggleObj, e_LabelToggle, e_ToggleBadge, e_ToggleBadgeText),
            OPTIONAL(e_BadgeNumLimit, e_PageObj, e_GameCenterPadObj, e_GameCenterOffTextAndroid,
                     e_GameCenterOnTextAndroid, e_GameCenterOffTextIos, e_GameCenterOnTextIos),
            HANDLERS(ClickCloseButton, clickNormalListButton, clickDailyListButton, clickEventListButton,
                     clickAlreadyListButton, clickGameCenterButton))
};

using AchievementDialogListType = AchievementDialog::ListType;
