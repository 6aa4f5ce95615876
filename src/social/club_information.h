#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/status_code.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "platform/ui/forward.h"
#include "social/club_customization.h"
#include "social/sns_friend.h"

class CanvasTrade;
class ChoiceWindow;
class RaidBattleLogWindow;
struct ClubPhraseData;
struct NickNameData;

// The window that presents a club: the user's own, where its names, greeting, title, emblem, secretary and kits are
// changed, or another one. It exists once, from its first opening until it is closed.
class ClubInformation : public ClubCustomization {
 public:
  MEMBER_ENUM(Mode, MY_CLUB, OTHER_CLUB);
  // The flows of the own club's settings, beside the picker's of the base.
  MEMBER_ENUM(Setting, NONE, CLUB_PHRASE_SETTING_WINDOW_OPEN, CLUB_PHRASE_SETTING_WINDOW_WAIT, CLUB_PHRASE_SAVE_WAIT,
              GET_USER_NICKNAME_WAIT, NICKNAME_SETTING_WINDOW_OPEN, NICKNAME_SETTING_WINDOW_WAIT, NICKNAME_SAVE_WAIT,
              RAID_BATTLE_LOG_WINDOW_OPEN, RAID_BATTLE_LOG_WINDOW_WAIT);
  // The flows that leave the window for a while: another screen of the game, or a request about the other club.
  MEMBER_ENUM(Action, NONE, PROPOSE_FRIEND_START, PROPOSE_FRIEND_WAIT, CANCEL_FRIEND_START, CANCEL_FRIEND_WAIT,
              MY_FORMATION_START, MY_FORMATION_WAIT, OTHER_FORMATION_START, OTHER_FORMATION_WAIT, GET_TRADE_START,
              GET_TRADE_WAIT, TRADE_WINDOW_WAIT, SNS_PROPOSE_FRIEND_START, SNS_CLUBINFO_PROPOSE_FRIEND_START,
              SNS_CLUBINFO_PROPOSE_FRIEND_WAIT, SNS_CLUBINFO_PROPOSE_FRIEND_LOGIN_WAIT,
              SNS_CLUBINFO_PROPOSE_FRIEND_REFRESH_WAIT, SNS_CLUBINFO_PROPOSE_FRIEND_CONNECT_WAIT,
              SNS_CLUBINFO_FRIEND_CANCEL, SNS_CLUBINFO_FRIEND_FAILURE, SNS_CLUBINFO_FRIEND_SUCCESS,
              SNS_CLUBINFO_FRIEND_END, OTHER_CLUB_READ_WAIT);
  static constexpr const char* kSnsMask = "Common/SnsConnect/SnsMask_Canvas";
  static constexpr int SNS_TYPE_FACEBOOK = 1;
  static constexpr const char* kTemplate = "Common/ClubInformation/ClubInformation_New";
  static constexpr const char* kTradeWindowTemplate = "Scene/Trade/TradeWindow";
  static constexpr const char* INSTANCE_NAME = "ClubInformation";
  static constexpr int DEFAULT_LOADING_WAIT_FRAME = 10;

  static Ref<ClubInformation> CreateInstance();
  static Ref<ClubInformation> Instance();
  static bool IsInstance() { return static_cast<bool>(s_instance); }
  static void Close();

  void SetActive(bool active);
  void SetMyClubInfo();
  void SetOtherClubInfo(const std::shared_ptr<OtherUser>& other_user);
  Mode mode() const { return m_mode; }
  Setting setting() const { return m_setting; }
  Action action() const { return m_action; }

  // Set by the social-network friend list after the club: the friend request then goes through the social network.
  void SNSClubInfoSnsSet(bool on) { m_snsFriendFlag = on; }
  void SNSClubInfoUserDataSet(const SnsFriend& sns_friend) { m_snsTargetUser = sns_friend; }
  const SnsFriend& GetSnsTargetUser() const { return m_snsTargetUser; }
  // The mask shown while the social network is being reached.
  void SNSSnsFriendMaskSet(bool shown);
  void SNSSnsFriendMaskDelete();
  std::string SNSFriendListErrorStringGet(Network::StatusCode status) const;

  void InputClubNameOnEndEdit(const std::string& name);
  void InputChatNameOnEndEdit(const std::string& name);
  void OnClickClubPhrase();
  void OnClickNickname();
  void OnClickFriendRequest();
  void OnClickFriendRelease();
  void OnClickChat();
  void OnClickPresent();
  void OnClickTrade();
  void OnClickEnrolling();
  void OnClickFormation();

  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;

 private:
  bool IsIdle() const { return m_state == State::NORMAL && m_setting == Setting::NONE && m_action == Action::NONE; }
  void OnClickClose() override;
  void OnClickHelper();
  void OnClickBattleDetail();
  void updateClubInfoArea() override;
  void ShowBasicInfo();
  void ShowMyInfo(const UserData& user);
  void ShowButtons();
  void StepActions();
  void FinishFriendship(const Network::Message* result, int friendship);
  bool callbackMessageGetUserTeam(Network::Message& message);
  void OpenFormation();
  bool callbackMessageInvite(Network::Message& message);
  bool callbackMessageGetTrade(Network::Message& message);
  void StepSnsFriendRequest();
  bool callbackSnsFriend(Network::Message& message);
  bool RefusesName(const std::string& name);
  void StepSettings();
  bool callbackMessageSaveUser(Network::Message& message);
  bool callbackMessageGetUserNicknames(Network::Message& message);
  bool OnOwnRecord(Network::Message& message);
  bool OnOtherClubRead(Network::Message& message);
  bool callbackMessageSaveUserNicknames(Network::Message& message);

  static inline Ref<ClubInformation> s_instance;

  Ref<platform::InputField> e_InputClubName, e_InputChatName;
  Ref<ChoiceWindow> m_choiceWindow;
  // Made when the window shows, closed and destroyed when it hides.
  Ref<CanvasTrade> m_canvasTrade;
  Ref<RaidBattleLogWindow> e_RaidBattleLogWindow;
  Ref<platform::ScrollView> e_ScrollRectClubInfoArea;
  Ref<Node> e_OwnClubSettings, e_OtherClubActions;
  // The other club's buttons, and the formation's, which both kinds of club have.
  Ref<platform::Button> e_FriendRequestButton, e_FriendReleaseButton, e_ChatButton, e_PresentButton, e_TradeButton,
      e_EnrollingButton, e_FormationButton;
  Ref<Node> e_FriendIcon, e_GuildIcon, e_NameInputs;
  Ref<Node> e_EnrollingLock;  // Over the disciple button while the user's club has a teacher.
  Ref<Node> e_GuildPoint;     // Another club's union pennants, in a field whose "Value" shows them.

  Mode m_mode = Mode::MY_CLUB;
  Setting m_setting = Setting::NONE;
  Action m_action = Action::NONE;
  int m_shownHelperId = -1;
  // The club area's height when it shows the own club's settings too, which the window may not outgrow.
  float m_tallestArea = -1;
  // The own club's figures as the panel shows them; none until the first refresh after opening.
  struct Figures {
    int64_t invitation_id = 0;
    int toll_money = 0, free_money = 0, game_point = 0, guild_point = 0, medal = 0;
    std::array<int, 3> raids{};
  };
  std::optional<Figures> m_shownFigures;
  int m_commonMenuType = 0;  // The header's layout before the formation screen.
  // The screen before the formation, whose return action the header keeps for it (MenuCommon::KeepReturnActionOf).
  Ref<Node> m_sceneNodeBefore;
  // The game's mode and the screen before the formation, whose mode comes back with the window.
  int m_gameModeBefore = 0, m_sceneBefore = 0;
  // The scenes remembered once the formation had come: fewer means that its way back has been taken.
  size_t m_prevScenesOnFormation = 0;
  std::shared_ptr<OtherUser> m_otherUser = std::make_shared<OtherUser>();
  std::vector<std::shared_ptr<ClubPhraseData>> m_clubPhraseSelectList;
  std::vector<std::shared_ptr<NickNameData>> m_nicknameSelectList;
  std::string m_prevClubName, m_prevChatName;
  int m_loadingWaitFrame = 0;
  bool m_clubInfoAreaUpdateRequest = false;
  bool m_isNgWordLoad = false;
  bool m_snsFriendFlag = false;
  SnsFriend m_snsTargetUser;
  bool m_snsResultClosed = false;
  bool m_snsBackKeyHeld = false;
  Ref<Node> m_snsMask;

  COMPONENT(ClubInformation,
            FIELDS(e_InputClubName, e_InputChatName, m_choiceWindow, e_ScrollRectClubInfoArea, e_OwnClubSettings,
                   e_OtherClubActions, e_FriendRequestButton, e_FriendReleaseButton, e_ChatButton, e_PresentButton,
                   e_TradeButton, e_EnrollingButton, e_FormationButton),
            OPTIONAL(e_FriendIcon, e_GuildIcon, e_NameInputs, e_RaidBattleLogWindow, e_GuildPoint, e_EnrollingLock),
            HANDLERS(InputClubNameOnEndEdit, InputChatNameOnEndEdit, OnClickClubPhrase, OnClickNickname, OnClickHelper,
                     OnClickFormation, OnClickBattleDetail, OnClickFriendRequest, OnClickFriendRelease, OnClickChat,
                     OnClickPresent, OnClickTrade, OnClickEnrolling))
};
