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
#include "social/friend_image_window.h"
#include "ui/dialogs/friend_list_settings.h"

// These types appear below only behind shared_ptr, Ref or a reference, so a declaration is enough
// and the header stays cheap to include. Code that looks inside one of them has to include its
// definition itself.
struct OtherUser;
struct Friend;
struct SnsFriend;
struct SnsFriendAward;
struct TradeNotify;
class CanvasTrade;
class LabelToggle;
class CampaignTelopScroll;
class HelpOpenButton;
namespace Network {
class Message;
}

namespace FriendList {

// Unlike its neighbours here, this class also needs its full definition, from the include above:
// ReadyPicturesOf returns FriendImageWindow::Pictures, and a nested type can't be named through a
// forward declaration.
class FriendImageWindow;
class FriendSearchSet;
class SnsFriendImageWindow;
class SnsAwardImageWindow;
class SnsFriendWeb;

class CanvasFriend : public platform::Component {
 public:
  enum class Mode { FRIENDS, TRADE, FRIENDLY_MATCH };
  // The values double as indexes into the tab vectors, so their order has to match the order of
  // the tabs in those vectors: APPLICATION_APPROVAL is index 2, for example. NUM, which is 4, is
  // the count of tabs and also stands for no tab chosen yet, so it must not be used as an index. A
  // new tab goes before NUM, and the vectors need an entry at the same place.
  enum class ToggleType { FRIEND_LIST, FRIEND_SEARCH, APPLICATION_APPROVAL, SNS_FRIEND_LIST, NUM };
  // These two are aliases and not further tabs: FRIENDLY_MATCH equals FRIEND_LIST (0) and
  // FREE_MATCH equals FRIEND_SEARCH (1). A comparison can't tell an alias from the tab it reuses,
  // so code that treats them differently has to look at m_mode too, and one switch can't have a
  // case for both names.
  static constexpr ToggleType FRIENDLY_MATCH = ToggleType::FRIEND_LIST;
  static constexpr ToggleType FREE_MATCH = ToggleType::FRIEND_SEARCH;
  // Most actions are split into a START and a WAIT state, so that a request or dialog is begun
  // once and then waited for over later frames without blocking. The window holds a single state,
  // so two actions can't be under way at once, and a path that ends without leaving its WAIT state
  // would keep the window busy.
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
    SNS_FRIEND_RESET_LOGIN_START,
    SNS_FRIEND_LOGIN_START,
    SNS_FRIEND_LOGIN_CHECK,
    SNS_FRIEND_LOGIN_WAIT,
    SNS_FRIEND_REFRESH_WAIT,
    SNS_FRIEND_CONNECT_WAIT,
    GET_SNS_FRIEND_LIST_START,
    GET_SNS_FRIEND_LIST_WAIT,
    GET_SNS_FRIEND_LIST_ICON_WAIT,
    GET_SNS_FRIEND_REWARD_MAIN,
    GET_SNS_FRIEND_REWARD_DIALOG,
    GET_SNS_FRIEND_PAGE_CHECK,
    GET_SNS_FRIEND_LIST_END,
    SNS_FRIEND_CANCEL,
    SNS_FRIEND_CANCEL_DIALOG_OK,
    SNS_FRIEND_CANCEL_DIALOG_OK_WAIT,
    SNS_FRIEND_FAILURE,
    SNS_FRIEND_DIALOG_OK,
    SNS_FRIEND_DIALOG_OK_WAIT,
    SNS_FRIEND_RESET,
    SNS_FRIEND_REQUEST_START,
    SNS_FRIEND_REQUEST_START_WAIT,
    SNS_FRIEND_REQUEST_CANCEL,
    SNS_FRIEND_REQUEST_FAILURE,
    SNS_FRIEND_REQUEST_DIALOG_OK,
    SNS_FRIEND_REQUEST_DIALOG_OK_WAIT,
    SNS_FRIEND_REQUEST_RESET,
    SNS_FRIEND_AWARD_LIST_START,
    SNS_FRIEND_AWARD_LIST_WAIT,
    SNS_FRIEND_AWARD_LIST_MAIN,
    SNS_FRIEND_LIST_DISP_START,
    SNS_FRIEND_LIST_DISP_WAIT,
    SNS_FRIEND_REFRESH_DISP_WAIT,
    SNS_FRIEND_CONNECT_DISP_WAIT,
    SNS_FRIEND_FAILURE_RETURN,
    SNS_FRIEND_DIALOG_RETURN_OK,
    SNS_FRIEND_DIALOG_RETURN_OK_WAIT,
    SNS_FRIEND_LIST_RESTART,
    SNS_PROPOSE_FRIEND_START,
    SNS_PROPOSE_FRIEND_WAIT,
    SNS_PROPOSE_FRIEND_LOGIN_WAIT,
    SNS_PROPOSE_FRIEND_REFRESH_WAIT,
    SNS_PROPOSE_FRIEND_CONNECT_WAIT,
    SNS_PROPOSE_FRIEND_SUCCESS,
    SNS_PROPOSE_FRIEND_SUCCESS_WAIT,
    SNS_PROFILE_WINDOW_OPEN,
    SNS_CLUBINFO_PROPOSE_FRIEND_START,
  };
  // Tells SNSFriendRefreshWait which of three flows it is serving: fetching the list, switching
  // the display or proposing a friendship. The states have a separate refresh wait for each of
  // them.
  enum class SnsNetMode { SNSMODE_FRIEND_LIST, SNSMODE_FRIEND_DISP, SNSMODE_FRIEND_PROPOSE };
  // The values start at 1, so a zero-initialised or zero-cast value matches neither mode. Keep
  // them explicit if an enumerator is added.
  enum class SnsDispSwitchMode { SNSDISPMODE_DISP_ON = 1, SNSDISPMODE_DISP_ALL = 2 };
  // Only the starting value of m_onePageDispMax. Page arithmetic has to use the member, or it
  // would disagree with the rows shown if that limit is changed.
  static constexpr int DEFAULT_ONE_PAGE_DISP_MAX = 30;
  using List = std::vector<std::shared_ptr<OtherUser>>;

  // The first list of the friends' and the friendlies' screens is asked for as the switch to them begins, while the
  // screen left fades out; Init takes its reply, come or coming, in place of asking again.
  static void AskFirstListAhead();
  // The emblems and flags of these clubs' rows, made aside at the size that this window's rows draw them at.
  FriendImageWindow::Pictures ReadyPicturesOf(const List& clubs) const;
  // AskFirstListAhead is static and so has no window to give its reply to. The request and its
  // reply have to be kept outside the instance until Init picks them up, and they can belong to a
  // screen that is not the one now opening.
  void Init(Mode mode, const std::shared_ptr<TradeNotify>& trade_notify);
  void Uninit();
  void SetFriendList(const std::vector<std::shared_ptr<Friend>>& friends);
  // The trade window that the list's trade buttons open.
  void SetCanvasTrade(const Ref<CanvasTrade>& canvas_trade) { m_canvasTrade = canvas_trade; }
  // The header's return while the trade window is open over the list.
  void ReturnFromTrade();

  // The rows' buttons. Each acts only while the window is idle.
  void DispProfileFriendship(const std::shared_ptr<OtherUser>& club) { Act(club, State::PROFILE_WINDOW_OPEN); }
  void ApplicationFriendship(const std::shared_ptr<OtherUser>& club) { Act(club, State::PROPOSE_FRIEND_START); }
  void ApprovalFriendship(const std::shared_ptr<OtherUser>& club) { Act(club, State::ACCEPT_FRIEND_START); }
  void DenialFriendship(const std::shared_ptr<OtherUser>& club) { Act(club, State::DECLINE_FRIEND_START); }
  void CancelFriendship(const std::shared_ptr<OtherUser>& club) { Act(club, State::WITHDRAW_FRIEND_START); }
  void CompetitionFriendship(const std::shared_ptr<OtherUser>& club) {
    Act(club, State::GET_FRIEND_MATCH_OPPONENT_START);
  }
  // `told_end`: what the window tells when the server has nothing to tell and no trade runs with the club (the end of
  // the trade that the inbox's news is of).
  void TradeFriendship(const std::shared_ptr<OtherUser>& club, std::shared_ptr<TradeNotify> told_end = nullptr);
  // The social-network rows' buttons (canvas_friend_sns.cpp).
  void SNSDispProfileFriendship(const std::shared_ptr<OtherUser>& club, const std::shared_ptr<SnsFriend>& sns);
  // The arguments come in the opposite order to SNSDispProfileFriendship, social-network friend
  // first and club second. The pointer types differ, so a swap fails to compile.
  void SNSApplicationFriendship(const std::shared_ptr<SnsFriend>& sns, const std::shared_ptr<OtherUser>& club);
  void SNSFriendPanelNoDisp(const std::shared_ptr<SnsFriend>& sns, bool show);

  // Each handler from here to OnButtonSnsFriendAwardClose is also named under HANDLERS at the end
  // of the class; add or rename them in both places. They take no arguments, so a tab's handler
  // isn't told whether its toggle went on or off, and that has to be found out separately.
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
  void OnButtonSnsFriendRenewal();
  void OnButtonSnsFriendDisplayOnOff();
  void OnButtonSnsFriendAwardDisp();
  void OnToggleValueChangedSnsFriendShare();
  void OnButtonSnsFriendAwardClose();

  Mode mode() const { return m_mode; }
  State state() const { return m_state; }
  int current_page() const { return m_currentPage; }
  // Gives a reference to the live list and no copy, so its size and order can change when the
  // window next filters, sorts or receives a list. A caller that needs it for longer should copy
  // the vector, which copies the pointers and not the clubs.
  const List& shown() const { return m_userInfoListDisp; }
  // The window waits for the list that it opened with.
  bool AwaitsItsList() const {
    // Only these two waits count. The answer is false in the matching START states, before the
    // wait has begun, and also while candidates, friendly-match opponents or social-network
    // friends are being fetched.
    return m_state == State::GET_FRIEND_LIST_WAIT || m_state == State::GET_ONE_SIDE_LIST_WAIT;
  }

  void OnEnable() override;
  void OnStep() override;

 private:
  // SendFriendships and the other senders take no arguments, so the club and the action chosen by
  // a button have to reach them through members, m_targetUser and m_state. Both must be set
  // together, or a request could go out for the club of an earlier press.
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

  // The social-network tab (canvas_friend_sns.cpp).
  bool StepSns();
  void SNSFriendLoginStart(State next);
  // The caller names the state for each outcome, so one login wait can serve several flows that
  // recover differently. Cancel is kept apart from failure because the user may back out of a
  // login without an error. The refresh wait below has no cancel outcome, only next and failure.
  void SNSFriendLoginWait(State success, State cancel, State failure);
  void SNSFriendRefreshWait(SnsNetMode mode, State next, State failure);
  void SNSSnsFriendMaskSet(bool shown);
  void SNSSnsFriendMaskDelete();
  void SendSnsFriendList();
  bool callbackSnsFriend(Network::Message& message);
  bool SnsFailure(Network::Message& message, State handled);
  void SNSFriendListSetup(Network::Message& message);
  void SNSFriendDisplaySwitch();
  void ResetSnsPage(const char* text);
  void stateSnsFriendDialog(State next);
  void HideSnsRows();
  int SnsPageCount() const;
  void SNSFriendAwardListSetup(Network::Message& message);
  void StopSnsIcons();
  platform::Task SNSFriendListIconSetup();

  // Lists and pages (canvas_friend_list.cpp).
  void setUserInfoListOrigin(const List& list, bool keep_position);
  // Takes the club out of the full list only. The shown list is a separate vector that still holds
  // it until updateUserInfoListDisp rebuilds it.
  void removeUserInfoListOrigin(const std::shared_ptr<OtherUser>& club);
  // A kept page is valid only while it is within PageCount. With 30 to a page, 31 clubs fill two
  // pages; remove one and page 2 no longer exists.
  void updateUserInfoListDisp(bool keep_page);
  int PageCount() const;
  // The last page may be partly filled: 65 clubs at 30 to a page give 30, 30 and 5.
  int CountOnPage() const;
  void updatePage();
  void updateUserWindowList();
  // A task, so the rows can be filled over several frames. Its offset and count are fixed when it
  // starts, so a fill left over from an earlier page would go on putting that page's clubs into
  // the rows; m_updateUserWindowListRoutine keeps hold of it for that reason.
  platform::Task updateUserWindowListRoutine(int offset, int count);
  // A row number is a place on the page and not an index into the list. On the third page of 65
  // clubs, offset is 60 and count is 5, so rows 0 to 4 stand for clubs 60 to 64 and later rows
  // have no club.
  void ShowRow(int row, int offset, int count);
  void TakeFirstListAhead();
  void ForgetFirstListAhead();
  void updateFriendNum();
  void updateInvitedNum();
  void updateSortSearchButton();

  // Requests (canvas_friend_requests.cpp).
  void SendFriendships();
  void SendGetTrade();
  bool OnGetTrade(Network::Message& message);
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
  // The four vectors run in parallel: entries at the same index belong to the same tab, so none of
  // them can be reordered or shortened alone.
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
  Ref<Node> e_SearchSetTemplate, e_SnsSearchSetTemplate;
  // The social-network tab.
  Ref<Node> e_SnsRenewalBtn, e_SnsDispSwitchBtn, e_snsImageWindow, e_SnsMaskTemplate, e_SnsAwardDispBtn,
      e_SnsAwardListTemplate;
  Ref<platform::Toggle> e_SnsShareToggle;
  Ref<LabelToggle> e_SnsShareToggleText;
  Ref<platform::Toggle> e_SnsDispSwitchOn, e_SnsDispSwitchOff;
  Ref<platform::Text> e_TextSnsDispSwitchOn, e_TextSnsDispSwitchOff, e_TextSnsFriendNum;

  Mode m_mode = Mode::FRIENDS;
  State m_state = State::NONE;
  // Counted from 1, while the lists are indexed from 0. At 30 to a page, page 2 starts at index (2
  // - 1) * 30 = 30.
  int m_currentPage = 1;
  int m_onePageDispMax = DEFAULT_ONE_PAGE_DISP_MAX;
  // Starts as NUM so that the first tab chosen differs from the current one. Starting at
  // FRIEND_LIST would make opening on that tab look like no change.
  ToggleType m_currentToggleType = ToggleType::NUM;
  ToggleType m_oldToggleType = ToggleType::NUM;
  std::vector<Ref<FriendImageWindow>> m_userWindowList;
  // The full list is kept beside the shown one so that a filter can be loosened again without
  // asking the server. Both hold shared pointers, so a change to a club is seen through either.
  List m_userInfoListOrigin;
  List m_userInfoListDisp;
  SearchSetting m_searchSetting;
  FilterSetting m_filterSetting;
  SortSetting m_sortSetting;
  Ref<FriendSearchSet> m_searchSet;
  // The shared pointer keeps the club alive while a request or dialog is pending, even if the
  // lists are replaced meanwhile.
  std::shared_ptr<OtherUser> m_targetUser;
  // The told_end of TradeFriendship. It has to be kept until the trade reply arrives, since only
  // then is it known whether the server has anything of its own to tell. Null means there is no
  // such end to tell of.
  std::shared_ptr<TradeNotify> m_toldEnd;
  std::shared_ptr<TradeNotify> m_tradeNotify;
  Ref<CanvasTrade> m_canvasTrade;
  platform::TaskHandle m_updateUserWindowListRoutine;
  int m_profileFriendship = 0;
  // The social-network rows have a class of their own, so they are kept apart from
  // m_userWindowList, and code that hides or refreshes rows has to deal with each list.
  std::vector<Ref<SnsFriendImageWindow>> m_snsUserWindowList;
  std::shared_ptr<SnsFriend> m_snsTargetUser;
  SnsDispSwitchMode m_snsDispFlag = SnsDispSwitchMode::SNSDISPMODE_DISP_ON;
  int m_snsFriendDispFlag = 0;
  int m_snsFriendMax = 0;
  int m_snsFriendRegister = 0;
  int m_snsFriendCount = 0;
  int m_snsFriendCountBuffer = 0;
  int m_snsFriendAwardCount = 0;
  std::vector<std::shared_ptr<SnsFriendAward>> m_SnsFriendAwardList;
  Ref<FriendSearchSet> m_snsSearchSet;
  int m_sns_filter_value = 1, m_sns_sort_type = 1, m_sns_sort_value = 1;
  std::string m_resultString;
  bool m_fbDialogWaitFlag = false;
  Ref<Node> m_snsMask;
  Ref<Node> m_snsAwardList;
  std::vector<Ref<SnsAwardImageWindow>> m_snsAwardItemWindowList;
  // Held by shared_ptr and not by Ref like the row windows, so clearing the list gives up this
  // window's share, and an entry lives on while something else still holds it.
  std::vector<std::shared_ptr<SnsFriendWeb>> m_snsSnsIconList;

  // Several scenes share this class and need not have every part. References under OPTIONAL may be
  // unset and need a check before use, among them all those of the social-network tab. A new e_
  // member has to be named in one of the two lists.
  COMPONENT(CanvasFriend,
            FIELDS(e_ViewObject, e_UserWindow, e_NotFoundMsg, e_TextNotFoundMsg, e_ScrollRect, e_ButtonPageNext,
                   e_ButtonPagePrev, e_TextPage, e_TextPageMax, e_TextTitle, e_ToggleObjects, e_ToggleTexts, e_Toggles,
                   e_LabelToggles, e_ObjSortButton, e_ObjSearchButton, e_SortingFilteringObj, e_ObjFriendNumber,
                   e_TextFriendNum, e_SearchSetTemplate),
            OPTIONAL(e_TextPageSlash, e_TextWindowTitle, e_ObjTelopArea, e_CampaignTelop, e_HelpOpenButton,
                     e_ObjFriendPlayerButton, e_ObjFriendPlayerButtonLockIcon, e_ObjDispatchPlayerButton,
                     e_ObjDispatchPlayerButtonLockIcon, e_TextFriendPlayerButton, e_TextDispatchPlayerButton,
                     e_TextObjSortButton, e_InvitedNumBox, e_TextFriendNumTitle, e_TextInvitedNum, e_SnsRenewalBtn,
                     e_SnsDispSwitchBtn, e_snsImageWindow, e_SnsMaskTemplate, e_SnsDispSwitchOn, e_SnsDispSwitchOff,
                     e_TextSnsDispSwitchOn, e_TextSnsDispSwitchOff, e_TextSnsFriendNum, e_SnsAwardDispBtn,
                     e_SnsAwardListTemplate, e_SnsShareToggle, e_SnsShareToggleText, e_SnsSearchSetTemplate),
            HANDLERS(OnToggleValueChangedFriendList, OnToggleValueChangedFriendSearch,
                     OnToggleValueChangedApplicationApproval, OnToggleValueChangedSnsFriendList, OnButtonClickSort,
                     OnButtonClickSearch, OnButtonClickPageNext, OnButtonClickPagePrev, OnButtonClickHelp,
                     OnButtonClickFriendPlayer, OnButtonClickDispatchPlayer, OnButtonSnsFriendRenewal,
                     OnButtonSnsFriendDisplayOnOff, OnButtonSnsFriendAwardDisp, OnButtonSnsFriendAwardClose,
                     OnToggleValueChangedSnsFriendShare))
};

}  // namespace FriendList
