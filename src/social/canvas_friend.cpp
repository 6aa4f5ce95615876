/*
 * Lists other clubs in one window for three uses: friends, trading and friendly matches. Init
 * builds the rows and panels, then setMode lays out the tabs and picks the first state. From there
 * m_state drives the work: taps are taken while it is NONE and as a rule set a START state, OnStep
 * lets StepState send the request or open the panel and move on to WAIT, and the end of that work
 * sets NONE again. m_targetUser holds the club that the current action is about.
 */
#include "social/canvas_friend.h"

#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/other_user.h"
#include "core/sound.h"
#include "core/unlock_content_stage_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/help/help_window_manager.h"
#include "home/menu_common.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/text.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "social/club_information.h"
#include "social/friend_image_window.h"
#include "social/friend_search_set.h"
#include "social/friendship_application_process.h"
#include "social/other_user_util.h"
#include "social/rental_player.h"
#include "social/sns_friend_image_window.h"
#include "social/sns_friend_web.h"
#include "social/trade.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/label_toggle.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(FriendList::CanvasFriend);

namespace FriendList {
namespace {

using Network::StatusCode;

std::string Text(const char* key) { return TextDataManager::Change(key); }

// What setMode lays out differently for each mode. The length of tabs is also the number of tabs
// on show.
struct ModeSetup {
  std::vector<const char*> tabs;  // Texts of the tabs shown, from tab 0.
  const char* heading;            // Of the list and of the sort button; null for none.
  bool helper_buttons;
  bool friend_count;
  bool friend_count_title;
};

const ModeSetup& SetupOf(CanvasFriend::Mode mode) {
  // These tables are built on the first call and shared after that. They hold text keys, which
  // setMode turns into words as it lays out the window.
  static const ModeSetup kFriends{{"MSG_COMMON_B_FRIENDLIST", "MSG_FRIENDSHIP_B_FRIENDSEARCH",
                                   "MSG_FRIENDSHIP_B_FRIENDAGREEMENT", "MSG_SNS_FRIEND_LIST_01"},
                                  nullptr,
                                  true,
                                  true,
                                  true};
  static const ModeSetup kTrade{
      {"MSG_COMMON_B_FRIENDLIST", "MSG_TRADE_B_USERSEARCH"}, "MSG_FRIENDSHIP_T_FRIENDNUM2", false, true, false};
  static const ModeSetup kMatch{{"MSG_FRIENDSHIP_B_FRIENDLYMATCH", "MSG_FRIENDSHIP_B_FREEMATCH"},
                                "MSG_FRIENDSHIP_T_USERLIST",
                                true,
                                false,
                                false};
  // Whatever is neither FRIENDS nor TRADE gets the match setup, so a new mode would need its own
  // branch here and in SearchTypeOf.
  return mode == CanvasFriend::Mode::FRIENDS ? kFriends : mode == CanvasFriend::Mode::TRADE ? kTrade : kMatch;
}

FriendSearchSet::Type SearchTypeOf(CanvasFriend::Mode mode) {
  return mode == CanvasFriend::Mode::FRIENDS ? FriendSearchSet::Type::FRIEND
         : mode == CanvasFriend::Mode::TRADE ? FriendSearchSet::Type::TRADE
                                             : FriendSearchSet::Type::FRIENDLY_MATCH;
}

}  // namespace

void CanvasFriend::OnEnable() {
  // These labels read the same in all modes. setMode shows or hides some of their objects but
  // leaves the words alone.
  platform::SetText(e_TextFriendNumTitle, Text("MSG_FRIENDSHIP_T_FRIENDNUM"));
  platform::SetText(e_TextFriendPlayerButton, Text("MSG_COMMON_B_FRIENDPLAYER"));
  platform::SetText(e_TextDispatchPlayerButton, Text("MSG_COMMON_B_DISPATCHPLAYERSETTING"));
  platform::SetText(e_TextPageSlash, Text("MSG_COMMON_T_PARTITION4FRACTION"));
}

void CanvasFriend::Init(Mode mode, const std::shared_ptr<TradeNotify>& trade_notify) {
  node()->SetActive(true);
  // Clears what an earlier use left on show, since the counts and page numbers of the new list are
  // not known yet.
  platform::SetText(e_TextFriendNum, "");
  platform::SetText(e_TextPage, "");
  platform::SetText(e_TextPageMax, "");
  platform::SetShown(e_ButtonPageNext, false);
  platform::SetShown(e_ButtonPagePrev, false);
  platform::SetShown(e_NotFoundMsg, false);
  platform::SetShown(e_InvitedNumBox, false);
  if (e_ScrollRect) e_ScrollRect->SetNormalizedY(1);
  // One page of rows is made and then reused for whichever clubs are shown; a second Init without
  // an Uninit finds them and skips this. They start hidden, as there is no club to show yet.
  if (m_userWindowList.empty()) {
    for (int i = 0; i < m_onePageDispMax; ++i) {
      const Ref<Node> row = e_UserWindow->Clone(e_ViewObject);
      row->SetActive(false);
      const Ref<FriendImageWindow> window = row->Get<FriendImageWindow>();
      window->SetCanvasFriend(this);
      m_userWindowList.push_back(window);
    }
  }
  if (!m_searchSet) {
    // Hangs under this node's parent, beside the window and not inside it, so Uninit has to
    // destroy it separately.
    m_searchSet = e_SearchSetTemplate->Clone(node()->parent())->Get<FriendSearchSet>();
    m_searchSet->node()->SetActive(false);
  }
  // The SNS panel and rows are made in the friends mode alone and need their templates, so code
  // that uses the panel checks for it first, as SORT_SETTING_START does.
  if (!m_snsSearchSet && mode == Mode::FRIENDS && e_SnsSearchSetTemplate) {
    m_snsSearchSet = e_SnsSearchSetTemplate->Clone(node()->parent())->Get<FriendSearchSet>();
    m_snsSearchSet->node()->SetActive(false);
  }
  if (m_snsUserWindowList.empty() && e_snsImageWindow && mode == Mode::FRIENDS) {
    for (int i = 0; i < m_onePageDispMax; ++i) {
      const Ref<Node> row = e_snsImageWindow->Clone(e_ViewObject);
      row->SetActive(false);
      const Ref<SnsFriendImageWindow> window = row->Get<SnsFriendImageWindow>();
      window->SetCanvasFriend(this);
      m_snsUserWindowList.push_back(window);
    }
  }
  m_tradeNotify = trade_notify;
  // Comes last because it empties the list and sets the first state, which count on the rows and
  // panels made above.
  setMode(mode);
}

void CanvasFriend::Uninit() {
  ForgetFirstListAhead();
  // Stopped before the rows are destroyed further down, so that no update is left running over
  // them.
  m_updateUserWindowListRoutine.Stop();
  if (m_searchSet) m_searchSet->node()->Destroy();
  m_searchSet = {};
  if (m_snsSearchSet) m_snsSearchSet->node()->Destroy();
  m_snsSearchSet = {};
  // The exchange empties the member before the old rows are destroyed, so no dead row can be
  // reached through it, and the next Init finds an empty list and builds new ones.
  for (const Ref<SnsFriendImageWindow>& row : std::exchange(m_snsUserWindowList, {})) row->node()->Destroy();
  StopSnsIcons();
  SNSSnsFriendMaskDelete();
  if (m_snsAwardList) m_snsAwardList->Destroy();
  m_snsAwardList = {};
  m_snsAwardItemWindowList.clear();
  for (const Ref<FriendImageWindow>& row : std::exchange(m_userWindowList, {})) {
    row->DestroyTexture();
    row->node()->Destroy();
  }
  // The window's own node is hidden and not destroyed, so Init can bring it back.
  node()->SetActive(false);
}

void CanvasFriend::SetFriendList(const std::vector<std::shared_ptr<Friend>>& friends) {
  List list;
  for (const auto& entry : friends) {
    // Entries without a club are skipped, so the list shown can be shorter than the one handed in.
    if (entry && entry->other_user) list.push_back(entry->other_user);
  }
  setUserInfoListOrigin(list, false);
}

void CanvasFriend::setMode(Mode mode) {
  m_mode = mode;
  setUserInfoListOrigin({}, false);
  // NUM matches none of the tabs, so no tab of an earlier mode is left as the current one or as
  // the one to go back to.
  m_currentToggleType = m_oldToggleType = ToggleType::NUM;
  const ModeSetup& setup = SetupOf(mode);
  for (size_t i = 0; i < e_ToggleObjects.size(); ++i) {
    // The trade mode has two texts, for example, so tabs 0 and 1 are shown and any after them are
    // hidden.
    const bool shown = i < setup.tabs.size();
    platform::SetShown(e_ToggleObjects[i], shown);
    if (shown && i < e_ToggleTexts.size()) platform::SetText(e_ToggleTexts[i], Text(setup.tabs[i]));
  }
  if (e_CampaignTelop) {
    // The ticker runs in the trade and match modes. The trade line has the number of login days
    // filled in from the game's constants.
    const bool ticker = mode != Mode::FRIENDS;
    platform::SetShown(e_ObjTelopArea, ticker);
    if (ticker) {
      const std::string line =
          mode == Mode::TRADE ? Utility::StringFormat(Text("MSG_TRADE_T_TRADETARGETGUID"),
                                                      GameConstantDataManager::Get("PRESENT_LIMIT_LOGIN_DAY")->intValue)
                              : Text("MSG_FRIENDSHIP_T_MATCHINGTARGETGUID");
      e_CampaignTelop->AddString(line);
      e_CampaignTelop->startTelop(0);
    }
  }
  // The friends mode has a null heading, which must not reach Text; it becomes an empty string and
  // blanks both places.
  const std::string heading = setup.heading ? Text(setup.heading) : "";
  platform::SetText(e_TextObjSortButton, heading);
  platform::SetText(e_TextWindowTitle, heading);
  platform::SetShown(e_ObjFriendPlayerButton, setup.helper_buttons);
  platform::SetShown(e_ObjDispatchPlayerButton, setup.helper_buttons);
  platform::SetShown(e_ObjFriendNumber, setup.friend_count);
  platform::SetShown(e_TextFriendNumTitle, setup.friend_count_title);
  // The invitation by sharing belongs to the friend screen.
  platform::SetShown(e_SnsShareToggle, mode == Mode::FRIENDS);
  // The toggle is checked before it is followed to its label, because it may be null.
  platform::SetText(e_SnsShareToggle ? e_SnsShareToggle->node()->GetInChildren<platform::Text>() : nullptr,
                    Text("MSG_SNS_FREQUEST_BTN"));
  const bool cup_locked = KeloUtility::IsLockedCup();
  // The icon does not block the button: a tap still arrives, and OpenHelper then shows the
  // condition for unlocking.
  platform::SetShown(e_ObjFriendPlayerButtonLockIcon, cup_locked);
  platform::SetShown(e_ObjDispatchPlayerButtonLockIcon, cup_locked);

  switch (mode) {
    case Mode::FRIENDS:
      // Coming from the news of a friend request, the window opens on the approval tab with the
      // one-sided list instead of the friend list.
      if (GameStateManager::s_FriendSceneEntryType == GameStateManager::FriendSceneEntryType::NEWS_FRIEND_PROPOSE) {
        setCurrentToggleType(ToggleType::APPLICATION_APPROVAL);
        m_state = State::GET_ONE_SIDE_LIST_START;
      } else {
        setCurrentToggleType(ToggleType::FRIEND_LIST);
        m_state = State::GET_FRIEND_LIST_START;
      }
      // The entry type is used up here, so the next visit opens on the friend list unless it is
      // set again.
      GameStateManager::s_FriendSceneEntryType = GameStateManager::FriendSceneEntryType::NORMAL;
      TakeFirstListAhead();
      break;
    case Mode::TRADE:
      setCurrentToggleType(ToggleType::FRIEND_LIST);
      // Trading starts idle and sends no request from here; SetFriendList can put in a list that
      // the caller already has.
      m_state = State::NONE;
      break;
    case Mode::FRIENDLY_MATCH:
      setCurrentToggleType(FRIENDLY_MATCH);
      m_state = State::GET_FRIEND_LIST_START;
      TakeFirstListAhead();
      break;
  }
  updateSortSearchButton();
}

void CanvasFriend::setCurrentToggleType(ToggleType type) {
  // The tab left behind is kept because a cancelled search goes back to it. Setting the same tab
  // twice makes both fields equal, and a cancel then stays where it is.
  m_oldToggleType = m_currentToggleType;
  m_currentToggleType = type;
  for (size_t i = 0; i < e_Toggles.size(); ++i) {
    // The position in e_Toggles is compared with the value of the type, so the toggles must stand
    // in the order of ToggleType.
    if (e_Toggles[i]) e_Toggles[i]->SetOnSilently(static_cast<int>(i) == static_cast<int>(type));
    if (i < e_LabelToggles.size() && e_LabelToggles[i]) e_LabelToggles[i]->UpdateView();
  }
  if (type != ToggleType::SNS_FRIEND_LIST) platform::SetShown(e_TextSnsFriendNum, false);
  SetTabTexts();
}

void CanvasFriend::SetTabTexts() {
  const char* title = "MSG_FRIENDSHIP_T_TITLE";
  // This is the text for an empty search or approval list; the cases below replace it where an
  // empty list means something else, such as having no friends.
  const char* empty = "MSG_FRIENDSHIP_T_NOSEARCH02";
  switch (m_mode) {
    case Mode::FRIENDS:
      if (m_currentToggleType == ToggleType::FRIEND_LIST) empty = "MSG_FRIENDSHIP_T_NOFRIEND";
      if (m_currentToggleType == ToggleType::SNS_FRIEND_LIST) empty = "MSG_SNS_FRIEND_MES_ERROR_03";
      break;
    case Mode::TRADE:
      title = "MSG_TRADE_T_TITLE_PLAYER";
      if (m_currentToggleType == ToggleType::FRIEND_LIST) empty = "MSG_FRIENDSHIP_T_NOFRIEND";
      break;
    case Mode::FRIENDLY_MATCH:
      title = m_currentToggleType == FREE_MATCH ? "MSG_TRADE_T_TITLE_FREEMATCH" : "MSG_TRADE_T_TITLE_FRIENDLYMATCH";
      empty = m_currentToggleType == FRIENDLY_MATCH ? "MSG_FRIENDSHIP_T_NOFRIEND" : "MSG_FRIENDSHIP_T_NOSEARCH01";
      break;
  }
  platform::SetText(e_TextTitle, Text(title));
  platform::SetText(e_TextNotFoundMsg, Text(empty));
}

void CanvasFriend::Act(const std::shared_ptr<OtherUser>& club, State state) {
  // A request made while another runs is dropped, not queued. The club is stored before the state,
  // as the START steps work on m_targetUser.
  if (m_state != State::NONE || !club) return;
  m_targetUser = club;
  m_state = state;
}

void CanvasFriend::TradeFriendship(const std::shared_ptr<OtherUser>& club, std::shared_ptr<TradeNotify> told_end) {
  if (m_state != State::NONE || !club) return;
  m_targetUser = club;
  m_toldEnd = std::move(told_end);
  // Both clubs must pass the login-day check, one's own first; if that fails, the other is not
  // looked at. The state then stays NONE and nothing is sent.
  if (!TradeUtil::CheckMyTotalLoginDay(true) || !TradeUtil::CheckTotalLoginDay(club, true)) return;
  m_state = State::GET_TRADE_START;
}

// A tab handler acts when its toggle has just come on and the window is idle.
bool CanvasFriend::TabTurnedOn(ToggleType type) {
  const auto index = static_cast<size_t>(type);
  // The label is redrawn before the tests below, so that a toggle which has gone off or is not
  // acted on still gets its right look.
  if (index < e_LabelToggles.size() && e_LabelToggles[index]) e_LabelToggles[index]->UpdateView();
  if (index >= e_Toggles.size() || !e_Toggles[index]->is_on() || m_state != State::NONE) return false;
  // The tab already current does nothing, so its list is not fetched a second time.
  if (m_currentToggleType == type) return false;
  Sound::PlayDecideSE();
  setCurrentToggleType(type);
  return true;
}

void CanvasFriend::OnToggleValueChangedFriendList() {
  if (!TabTurnedOn(ToggleType::FRIEND_LIST)) return;
  if (m_mode == Mode::FRIENDS) {
    platform::SetShown(e_TextFriendNumTitle, true);
    platform::SetShown(e_TextFriendNum, true);
    platform::SetShown(e_TextSnsFriendNum, false);
  }
  if (m_mode == Mode::TRADE) {
    // Brings back the heading and the friend count that the search tab takes away in this mode.
    platform::SetText(e_TextObjSortButton, Text("MSG_FRIENDSHIP_T_FRIENDNUM2"));
    platform::SetShown(e_ObjFriendNumber, true);
  }
  m_state = State::GET_FRIEND_LIST_START;
}

void CanvasFriend::OnToggleValueChangedFriendSearch() {
  if (!TabTurnedOn(ToggleType::FRIEND_SEARCH)) return;
  if (m_mode == Mode::TRADE) {
    platform::SetText(e_TextObjSortButton, "");
    platform::SetShown(e_ObjFriendNumber, false);
  }
  m_state = State::SEARCH_SETTING_START;
}

void CanvasFriend::OnToggleValueChangedApplicationApproval() {
  if (!TabTurnedOn(ToggleType::APPLICATION_APPROVAL)) return;
  if (m_mode == Mode::FRIENDS) m_state = State::GET_ONE_SIDE_LIST_START;
}

void CanvasFriend::OnButtonClickSort() {
  if (m_state != State::NONE) return;
  Sound::PlayDecideSE();
  m_state = State::SORT_SETTING_START;
}

void CanvasFriend::OnButtonClickSearch() {
  if (m_state != State::NONE) return;
  Sound::PlayDecideSE();
  // The tab is set directly and not through TabTurnedOn, so this button opens the search panel
  // again even when the search tab is already the current one.
  setCurrentToggleType(ToggleType::FRIEND_SEARCH);
  m_state = State::SEARCH_SETTING_START;
}

void CanvasFriend::OnButtonClickHelp() {
  if (m_state != State::NONE || !e_HelpOpenButton) return;
  e_HelpOpenButton->OnClick(m_mode == Mode::FRIENDS ? 114 : m_mode == Mode::TRADE ? 122 : 14);
}

void CanvasFriend::OnButtonClickFriendPlayer() { OpenHelper(State::FRIEND_PLAYER_SETTING_START); }

void CanvasFriend::OnButtonClickDispatchPlayer() { OpenHelper(State::HELPER_SETTING_START); }

// The helper settings are a scene of their own over this one.
void CanvasFriend::OpenHelper(State start) {
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  if (m_state != State::NONE || (menu && menu->IsHeaderButton())) return;
  // From here the header buttons are off, and both ways out turn them on again: the dialog's
  // callback when the helpers are locked, or the one given to RentalPlayer::Open.
  if (menu) menu->SetHeaderCoinChatButtonEnable(false, false);
  if (KeloUtility::IsLockedCup()) {
    // The state stays NONE on this path, as the dialog tells the player the condition and nothing
    // else is started.
    const auto text = UnlockContentStageManager::GetUnlockConditionText(UnlockContentStageManager::UnlockStage::FINAL);
    DialogManager::GetInstance()->CallAppliDialogBase(text.value_or(""), BaseDialog::ButtonType::Ok,
                                                      [](Ref<Dialog>, int) {
                                                        // The menu is looked up afresh, because the one
                                                        // found above may be gone by the time the dialog
                                                        // closes.
                                                        if (const Ref<MenuCommon> menu = MenuCommon::Instance())
                                                          menu->SetHeaderCoinChatButtonEnable(true, false);
                                                      });
    return;
  }
  Sound::PlayDecideSE();
  // The start value passed in just tells the two windows apart; the state goes straight to WAIT,
  // which keeps taps on this window out until the callback below sets NONE.
  m_state = start == State::HELPER_SETTING_START ? State::HELPER_SETTING_WAIT : State::FRIEND_PLAYER_SETTING_WAIT;
  const auto window =
      start == State::HELPER_SETTING_START ? RentalPlayer::WINDOW::HELPER : RentalPlayer::WINDOW::FRIEND;
  StartTask(RentalPlayer::Open(window, Bind([this] {
                                 m_state = State::NONE;
                                 if (const Ref<MenuCommon> menu = MenuCommon::Instance())
                                   menu->SetHeaderCoinChatButtonEnable(true, false);
                               })));
}

void CanvasFriend::OnStep() { StepState(); }

void CanvasFriend::StepState() {
  // The SNS steps get the first turn, and true from them ends this step.
  if (StepSns()) return;
  switch (m_state) {
    case State::PROPOSE_FRIEND_START:
    case State::ACCEPT_FRIEND_START:
    case State::DECLINE_FRIEND_START:
    case State::WITHDRAW_FRIEND_START:
    case State::PROPOSE_FRIEND_WAIT:
    case State::ACCEPT_FRIEND_WAIT:
    case State::DECLINE_FRIEND_WAIT:
    case State::WITHDRAW_FRIEND_WAIT:
      return StepFriendship();
    case State::SEARCH_SETTING_START:
      m_searchSet->SetMode(FriendSearchSet::Mode::SEARCH, SearchTypeOf(m_mode));
      // The panel is given its mode and type before it is shown. StepSearchSetting then asks it in
      // each step whether the player has finished.
      m_searchSet->SetActive(true);
      m_state = State::SEARCH_SETTING_WAIT;
      return;
    case State::SEARCH_SETTING_WAIT:
      return StepSearchSetting();
    case State::GET_CANDIDATES_LIST_START:
      // WAIT is set before the call, here and in the requests below, so that the request goes out
      // once and a state set during the call is not overwritten.
      m_state = State::GET_CANDIDATES_LIST_WAIT;
      return SendCandidates();
    case State::GET_FRIEND_LIST_START:
      m_state = State::GET_FRIEND_LIST_WAIT;
      return SendFriendships();
    case State::GET_ONE_SIDE_LIST_START:
      m_state = State::GET_ONE_SIDE_LIST_WAIT;
      return SendFriendships();
    case State::SORT_SETTING_START:
      // StepSortSetting makes the same test to know which panel it waits for, so the two
      // conditions must stay alike.
      if (m_currentToggleType == ToggleType::SNS_FRIEND_LIST && m_snsSearchSet) {
        m_snsSearchSet->SetMode(FriendSearchSet::Mode::SNS_SORT, FriendSearchSet::Type::FRIEND);
        m_snsSearchSet->SetActive(true);
      } else {
        m_searchSet->SetMode(FriendSearchSet::Mode::SORT, SearchTypeOf(m_mode));
        m_searchSet->SetActive(true);
      }
      m_state = State::SORT_SETTING_WAIT;
      return;
    case State::SORT_SETTING_WAIT:
      return StepSortSetting();
    case State::PROFILE_WINDOW_OPEN:
    case State::PROFILE_WINDOW_WAIT:
      return StepProfile();
    case State::CHANGE_PAGE_WAIT:
      // The rows are filled before the loading circle goes, so the old page is not seen uncovered.
      updateUserWindowList();
      GameStateManager::GetInstance()->SetLoadingCircle(false, true);
      m_state = State::NONE;
      return;
    case State::GET_TRADE_START:
      m_state = State::GET_TRADE_WAIT;
      return SendGetTrade();
    case State::GET_FRIEND_MATCH_OPPONENT_START:
      m_state = State::GET_FRIEND_MATCH_OPPONENT_WAIT;
      return SendFriendMatchOpponent();
    default:
      // NONE has nothing to do, and waits such as DIALOG_WAIT and HELPER_SETTING_WAIT end when
      // their own callbacks set the state.
      return;
  }
}

void CanvasFriend::StepFriendship() {
  using Process = FriendshipApplicationProcess;
  switch (m_state) {
    case State::PROPOSE_FRIEND_START:
      // When the process does not start there is no result to wait for, so the state goes straight
      // back to NONE.
      m_state = Process::StartPropose(m_targetUser) ? State::PROPOSE_FRIEND_WAIT : State::NONE;
      return;
    case State::ACCEPT_FRIEND_START:
      m_state = Process::StartAccept(m_targetUser) ? State::ACCEPT_FRIEND_WAIT : State::NONE;
      return;
    case State::DECLINE_FRIEND_START:
      m_state = Process::StartDecline(m_targetUser) ? State::DECLINE_FRIEND_WAIT : State::NONE;
      return;
    case State::WITHDRAW_FRIEND_START:
      m_state = Process::StartWithdraw(m_targetUser) ? State::WITHDRAW_FRIEND_WAIT : State::NONE;
      return;
    default:
      break;
  }
  // The START cases have returned above, so just the WAIT states get here; they look again in the
  // next step while the process is busy.
  if (Process::IsBusy()) return;
  if (m_state == State::PROPOSE_FRIEND_WAIT) {
    const auto result = Process::GetResultPropose();
    // A club that has been sent a proposal leaves the list. After a failure the list stays as it
    // was, so the player can try again.
    if (result && result->mIsSuccess) removeUserInfoListOrigin(m_targetUser);
    m_state = State::NONE;
    return;
  }
  // One of the three lines below fits the state. The pointer stays null when the process has no
  // result, and the list is then left alone.
  const Network::FriendListsMessage* result = nullptr;
  if (m_state == State::ACCEPT_FRIEND_WAIT) result = Process::GetResultAccept().get();
  if (m_state == State::DECLINE_FRIEND_WAIT) result = Process::GetResultDecline().get();
  if (m_state == State::WITHDRAW_FRIEND_WAIT) result = Process::GetResultWithdraw().get();
  if (result && result->mIsSuccess) {
    List list;
    // A successful answer carries both sides, the invitations sent and those received, so the list
    // is built anew from the two together and not edited in place.
    for (const auto* side : {&result->mInviting, &result->mInvited}) {
      for (const auto& entry : *side) {
        if (entry && entry->other_user) list.push_back(entry->other_user);
      }
    }
    setUserInfoListOrigin(list, true);
  } else if (result &&
             (result->mStatusCode == StatusCode::INCONSISTENT || result->mStatusCode == StatusCode::ALREADY_FRIEND)) {
    // These two codes mean that the entry no longer fits the real relation, so that one club goes
    // and the rest stay. Other failures change nothing.
    removeUserInfoListOrigin(m_targetUser);
  }
  m_state = State::NONE;
}

void CanvasFriend::StepSearchSetting() {
  if (!m_searchSet->IsEndSetting()) return;
  m_searchSet->SetActive(false);
  if (!m_searchSet->IsDecided()) {
    // A cancelled search goes back to the tab that was current before, and the list on show is not
    // touched.
    setCurrentToggleType(m_oldToggleType);
    m_state = State::NONE;
    return;
  }
  SearchSetting setting;
  m_searchSet->GetResultSearch(&setting);
  if (setting.m_Type == SearchSetting::Type::CLUB_LEVEL) {
    int level = 0;
    // Text that is not a number counts as 0 and goes through the same range test. Both limits are
    // allowed; beyond them the list is emptied at once and no request is sent.
    if (!platform::TryParse(setting.m_Value, level)) level = 0;
    if (level > ClubLevelDataManager::LevelMax() || level < ClubLevelDataManager::LevelMin()) {
      setUserInfoListOrigin({}, false);
      m_state = State::NONE;
      return;
    }
  }
  if (setting.m_Type == SearchSetting::Type::INVITATION_ID &&
      static_cast<int>(setting.m_Value.size()) != GameConstantDataManager::Get("INVITATION_ID_DIGITS")->intValue) {
    setUserInfoListOrigin({}, false);
    // An id of the wrong length is answered here without a request; its characters are not looked
    // at. DIALOG_WAIT keeps the window from taking taps until the player closes the message.
    m_state = State::DIALOG_WAIT;
    DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_COMMON_D_USERID"), BaseDialog::ButtonType::Ok,
                                                      Bind([this](Ref<Dialog>, int) { m_state = State::NONE; }));
    return;
  }
  // Kept once the checks have passed, so a rejected entry does not replace the setting of the last
  // search that was sent.
  m_searchSetting = setting;
  m_state = State::GET_CANDIDATES_LIST_START;
}

void CanvasFriend::StepSortSetting() {
  if (m_currentToggleType == ToggleType::SNS_FRIEND_LIST && m_snsSearchSet) {
    if (!m_snsSearchSet->IsEndSetting()) return;
    const bool decided = m_snsSearchSet->IsDecided();
    if (decided) {
      m_sns_filter_value = m_snsSearchSet->GetSnsResultSort();
      m_sns_sort_type = m_snsSearchSet->GetSnsResultSortType();
      m_sns_sort_value = m_snsSearchSet->GetSnsResultSortValue();
    }
    m_snsSearchSet->SetActive(false);
    // A new SNS order starts again from the login and fetches the list anew, while the ordinary
    // sort below rearranges the clubs already here.
    m_state = decided ? State::SNS_FRIEND_LOGIN_START : State::NONE;
    return;
  }
  if (!m_searchSet->IsEndSetting()) return;
  if (m_searchSet->IsDecided()) {
    m_searchSet->GetResultSort(&m_sortSetting, &m_filterSetting);
    updateUserInfoListDisp(false);
  }
  m_searchSet->SetActive(false);
  m_state = State::NONE;
}

void CanvasFriend::StepProfile() {
  if (m_state == State::PROFILE_WINDOW_OPEN) {
    Ref<ClubInformation> window =
        ClubInformation::IsInstance() ? ClubInformation::Instance() : ClubInformation::CreateInstance();
    // The state is still PROFILE_WINDOW_OPEN, so the next step tries again.
    if (!window) return;
    window->SetActive(true);
    window->SetOtherClubInfo(m_targetUser);
    window->SNSClubInfoSnsSet(false);
    // Noted before the player can act in the profile, so that a change can be told when it closes.
    m_profileFriendship = m_targetUser->friendship;
    m_state = State::PROFILE_WINDOW_WAIT;
    return;
  }
  if (ClubInformation::IsInstance() && ClubInformation::Instance()->node()->active()) return;
  // Read again from the same club object, so a friendship changed in the profile shows up here if
  // it was written to that object.
  const int friendship = m_targetUser->friendship;
  if (m_currentToggleType == ToggleType::SNS_FRIEND_LIST) {
    // A changed friendship makes the SNS list out of date, so it is fetched again, with the old
    // count set aside first. Without a change no request is needed.
    if (friendship != m_profileFriendship) {
      m_snsFriendCountBuffer = m_snsFriendCount;
      m_state = State::GET_SNS_FRIEND_LIST_START;
    } else {
      m_state = State::NONE;
    }
    return;
  }
  bool remove = false;
  if (m_mode == Mode::FRIENDLY_MATCH) {
    // The two match tabs are opposites: the friendly match tab drops a club whose friendship has
    // become 0, the other one drops a club whose friendship is no longer 0.
    remove = m_currentToggleType == FRIENDLY_MATCH ? friendship == 0 : friendship != 0;
  } else if (m_currentToggleType == ToggleType::FRIEND_LIST) {
    remove = friendship != OtherUserUtil::FRIENDSHIP_STATUS_FRIEND;
  } else if (m_currentToggleType == ToggleType::FRIEND_SEARCH) {
    // A club that was sent a proposal from its profile no longer has the status NONE, for example,
    // and so leaves the search results.
    remove = friendship != OtherUserUtil::FRIENDSHIP_STATUS_NONE;
  }
  if (remove) removeUserInfoListOrigin(m_targetUser);
  m_state = State::NONE;
}

}  // namespace FriendList
