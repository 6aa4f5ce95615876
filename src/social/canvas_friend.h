// The list window of other clubs that the friend, trade and friendly-match scenes share: friends, a club search, the
// requests sent and received, and opponents for a friendly match. One page shows at most 30 clubs; every action runs
// through one state machine stepped each frame, and the window takes no input while it is busy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/task.h"
#include "platform/ui/forward.h"
#include "ui/dialogs/friend_list_settings.h"

struct OtherUser;
struct Friend;
struct TradeNotify;
class LabelToggle;
class CampaignTelopScroll;
class HelpOpenButton;
namespace Network {
class Message;
}

namespace FriendList {

class FriendImageWindow;
class FriendSearchSet;

class CanvasFriend : public platform::Component {
 public:
  enum class Mode { FRIENDS, TRADE, FRIENDLY_MATCH };
  enum class ToggleType { FRIEND_LIST, FRIEND_SEARCH, APPLICATION_APPROVAL, SNS_FRIEND_LIST, NUM };
  static constexpr ToggleType FRIENDLY_MATCH = ToggleType::FRIEND_LIST;
  static constexpr ToggleType FREE_MATCH = ToggleType::FRIEND_SEARCH;
  enum class State {
    NONE,
    PROPOSE_FRIEND_START,
    PROPOSE_FRIEND_WAIT,
    ACCEPT_FRIEND_START,
    ACCEPT_FRIEND_WAIT,
    DECLINE_FRIEND_START,
    DECLINE_FRIEND_WAIT,
    WITHDRAW_FRIEND_START,
    WITHDRAW_FRIEND_WAIT,
    SEARCH_SETTING_START,
    SEARCH_SETTING_WAIT,
    GET_CANDIDATES_LIST_START,
    GET_CANDIDATES_LIST_WAIT,
    GET_FRIEND_LIST_START,
    GET_FRIEND_LIST_WAIT,
    GET_ONE_SIDE_LIST_START,
    GET_ONE_SIDE_LIST_WAIT,
    SORT_SETTING_START,
    SORT_SETTING_WAIT,
    FRIEND_PLAYER_SETTING_START,
    FRIEND_PLAYER_SETTING_WAIT,
    HELPER_SETTING_START,
    HELPER_SETTING_WAIT,
    PROFILE_WINDOW_OPEN,
    PROFILE_WINDOW_WAIT,
    DIALOG_WAIT,
    CHANGE_PAGE_WAIT,
    TRADE_NOTIFY_CHECK,
    GET_TRADE_START,
    GET_TRADE_WAIT,
    GET_FRIEND_MATCH_OPPONENT_START,
    GET_FRIEND_MATCH_OPPONENT_WAIT,
  };
  static constexpr int DEFAULT_ONE_PAGE_DISP_MAX = 30;
  using List = std::vector<std::shared_ptr<OtherUser>>;

  void Init(Mode mode, const std::shared_ptr<TradeNotify>& trade_notify);
  void Uninit();
  void SetFriendList(const std::vector<std::shared_ptr<Friend>>& friends);

  // The rows' buttons. Each acts only while the window is idle.
  void DispProfileFriendship(const std::shared_ptr<OtherUser>& club) { Act(club, State::PROFILE_WINDOW_OPEN); }
  void ApplicationFriendship(const std::shared_ptr<OtherUser>& club) { Act(club, State::PROPOSE_FRIEND_START); }
  void ApprovalFriendship(const std::shared_ptr<OtherUser>& club) { Act(club, State::ACCEPT_FRIEND_START); }
  void DenialFriendship(const std::shared_ptr<OtherUser>& club) { Act(club, State::DECLINE_FRIEND_START); }
  void CancelFriendship(const std::shared_ptr<OtherUser>& club) { Act(club, State::WITHDRAW_FRIEND_START); }
  void CompetitionFriendship(const std::shared_ptr<OtherUser>& club) {
    Act(club, State::GET_FRIEND_MATCH_OPPONENT_START);
  }
  void TradeFriendship(const std::shared_ptr<OtherUser>& club);

  void OnToggleValueChangedFriendList();
  void OnToggleValueChangedFriendSearch();
  void OnToggleValueChangedApplicationApproval();
  void OnToggleValueChangedSnsFriendList();
  void OnButtonClickSort();
  void OnButtonClickSearch();
  void OnButtonClickPageNext();
  void OnButtonClickPagePrev();
  void OnButtonClickHelp();
  void OnButtonClickFriendPlayer();
  void OnButtonClickDispatchPlayer();

  Mode mode() const { return m_mode; }
  State state() const { return m_state; }
  int current_page() const { return m_currentPage; }
  const List& shown() const { return m_userInfoListDisp; }

  void OnEnable() override;
  void OnStep() override;

 private:
  void Act(const std::shared_ptr<OtherUser>& club, State state);
  bool TabTurnedOn(ToggleType type);
  void setMode(Mode mode);
  void setCurrentToggleType(ToggleType type);
  void SetTabTexts();
  void StepState();
  void StepFriendship();
  void StepSearchSetting();
  void StepSortSetting();
  void StepProfile();
  void OpenHelper(State start);

  // Lists and pages (canvas_friend_list.cpp).
  void setUserInfoListOrigin(const List& list, bool keep_position);
  void removeUserInfoListOrigin(const std::shared_ptr<OtherUser>& club);
  void updateUserInfoListDisp(bool keep_page);
  int PageCount() const;
  int CountOnPage() const;
  void updatePage();
  void updateUserWindowList();
  platform::Task updateUserWindowListRoutine(int offset, int count);
  void updateFriendNum();
  void updateInvitedNum();
  void updateSortSearchButton();

  // Requests (canvas_friend_requests.cpp).
  void SendFriendships();
  bool OnFriendships(Network::Message& message);
  void SendCandidates();
  bool OnCandidates(Network::Message& message);
  void SendFriendMatchOpponent();
  bool OnFriendMatchOpponent(Network::Message& message);

  // List.
  Ref<Node> e_ViewObject, e_UserWindow, e_NotFoundMsg;
  Ref<platform::Text> e_TextNotFoundMsg;
  Ref<platform::ScrollView> e_ScrollRect;
  // Paging.
  Ref<Node> e_ButtonPageNext, e_ButtonPagePrev;
  Ref<platform::Text> e_TextPage, e_TextPageSlash, e_TextPageMax;
  // Headings.
  Ref<platform::Text> e_TextTitle, e_TextWindowTitle;
  Ref<Node> e_ObjTelopArea;
  Ref<CampaignTelopScroll> e_CampaignTelop;
  Ref<HelpOpenButton> e_HelpOpenButton;
  // Tabs, by ToggleType.
  std::vector<Ref<Node>> e_ToggleObjects;
  std::vector<Ref<platform::Text>> e_ToggleTexts;
  std::vector<Ref<platform::Toggle>> e_Toggles;
  std::vector<Ref<LabelToggle>> e_LabelToggles;
  // Buttons.
  Ref<Node> e_ObjFriendPlayerButton, e_ObjFriendPlayerButtonLockIcon, e_ObjDispatchPlayerButton,
      e_ObjDispatchPlayerButtonLockIcon, e_ObjSortButton, e_ObjSearchButton, e_SortingFilteringObj;
  Ref<platform::Text> e_TextFriendPlayerButton, e_TextDispatchPlayerButton, e_TextObjSortButton;
  // Counts.
  Ref<Node> e_ObjFriendNumber, e_InvitedNumBox;
  Ref<platform::Text> e_TextFriendNumTitle, e_TextFriendNum, e_TextInvitedNum;
  Ref<Node> e_SearchSetTemplate;

  Mode m_mode = Mode::FRIENDS;
  State m_state = State::NONE;
  int m_currentPage = 1;
  int m_onePageDispMax = DEFAULT_ONE_PAGE_DISP_MAX;
  ToggleType m_currentToggleType = ToggleType::NUM;
  ToggleType m_oldToggleType = ToggleType::NUM;
  std::vector<Ref<FriendImageWindow>> m_userWindowList;
  List m_userInfoListOrigin;
  List m_userInfoListDisp;
  SearchSetting m_searchSetting;
  FilterSetting m_filterSetting;
  SortSetting m_sortSetting;
  Ref<FriendSearchSet> m_searchSet;
  std::shared_ptr<OtherUser> m_targetUser;
  std::shared_ptr<TradeNotify> m_tradeNotify;
  platform::TaskHandle m_updateUserWindowListRoutine;
  int m_profileFriendship = 0;

  COMPONENT(CanvasFriend,
            FIELDS(e_ViewObject, e_UserWindow, e_NotFoundMsg, e_TextNotFoundMsg, e_ScrollRect, e_ButtonPageNext,
                   e_ButtonPagePrev, e_TextPage, e_TextPageMax, e_TextTitle, e_ToggleObjects, e_ToggleTexts, e_Toggles,
                   e_LabelToggles, e_ObjSortButton, e_ObjSearchButton, e_SortingFilteringObj, e_ObjFriendNumber,
                   e_TextFriendNum, e_SearchSetTemplate),
            OPTIONAL(e_TextPageSlash, e_TextWindowTitle, e_ObjTelopArea, e_CampaignTelop, e_HelpOpenButton,
                     e_ObjFriendPlayerButton, e_ObjFriendPlayerButtonLockIcon, e_ObjDispatchPlayerButton,
                     e_ObjDispatchPlayerButtonLockIcon, e_TextFriendPlayerButton, e_TextDispatchPlayerButton,
                     e_TextObjSortButton, e_InvitedNumBox, e_TextFriendNumTitle, e_TextInvitedNum),
            HANDLERS(OnToggleValueChangedFriendList, OnToggleValueChangedFriendSearch,
                     OnToggleValueChangedApplicationApproval, OnToggleValueChangedSnsFriendList, OnButtonClickSort,
                     OnButtonClickSearch, OnButtonClickPageNext, OnButtonClickPagePrev, OnButtonClickHelp,
                     OnButtonClickFriendPlayer, OnButtonClickDispatchPlayer))
};

}  // namespace FriendList
