// The friend list window's social-network tab: the user's friends on the network who play, one page fetched at a time
// after a fresh log-in to the network, with hiding, showing and friend requests, and the rewards that their number
// reaches.

#include <algorithm>

#include "api/account_messages.h"
#include "api/command.h"
#include "api/status_code.h"
#include "core/game_common_manager.h"
#include "core/other_user.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/facebook_manager.h"
#include "social/canvas_friend.h"
#include "social/club_information.h"
#include "social/friend_messages.h"
#include "social/friend_search_set.h"
#include "social/sns_award_image_window.h"
#include "social/sns_friend.h"
#include "social/sns_friend_image_window.h"
#include "social/sns_friend_web.h"
#include "ui/controls/label_toggle.h"
#include "ui/dialog_manager.h"

namespace FriendList {
namespace {

using Network::StatusCode;
// Runs the network tab as a state machine: input chooses a state, and StepSns does the work of one
// state at a call. Fetching the list, hiding a friend and proposing friendship share one road of
// log-in, token refresh and a request picked by SnsNetMode, whose reply comes to callbackSnsFriend
// and sets the next state. After a list come its pictures, the reward dialogs one by one and a
// check for an emptied page, until the state is NONE again. Sharing a link and the reward list
// have shorter roads of their own. Most input is ignored outside State::NONE, which keeps the
// chosen target in place while a request runs.
constexpr int kSnsType = 1;

std::string Text(const char* key) { return TextDataManager::Change(key); }

Ref<FacebookManager> Facebook() { return FacebookManager::Instance(); }

// The name of one reward in an announcement.
std::string RewardName(const SnsFriendAwardList& line) {
  // Types 1 and 3 name a footballer, types 2, 4 and 5 an item. Any other type, or a footballer
  // that is not found, gives an empty name, which the reward dialog leaves out.
  switch (line.target_type) {
    case 1:
    case 3: {
      const auto footballer =
          PcFootballerDataManager::Get(SubstituteFootballerDataManager::Substitute(line.target_value, true));
      return footballer ? footballer->name + footballer->playing_year : "";
    }
    case 2:
    case 4:
    case 5:
      return GameCommonManager::GetItemName(line.target_value);
    default:
      return "";
  }
}

}  // namespace

void CanvasFriend::OnToggleValueChangedSnsFriendList() {
  if (!TabTurnedOn(ToggleType::SNS_FRIEND_LIST)) return;
  // Only the state is set here; StepSns then empties the list and logs in.
  m_state = State::SNS_FRIEND_LOGIN_START;
}

void CanvasFriend::OnButtonSnsFriendRenewal() {
  if (m_state != State::NONE) return;
  if (Sound::mIsSoundLoad) Sound::PlayDecideSE();
  // Renewing goes back to the first page and takes the whole log-in road again, not just the
  // request.
  m_currentPage = 1;
  m_state = State::SNS_FRIEND_LOGIN_START;
}

void CanvasFriend::OnButtonSnsFriendDisplayOnOff() {
  if (m_state != State::NONE || !e_SnsDispSwitchOn) return;
  const bool on = e_SnsDispSwitchOn->is_on();
  // The flag is DISP_ON while the switch is on and DISP_ALL while it is off. A call that finds the
  // two in agreement changes nothing and fetches nothing.
  if (m_snsDispFlag == SnsDispSwitchMode::SNSDISPMODE_DISP_ON && !on) {
    m_snsDispFlag = SnsDispSwitchMode::SNSDISPMODE_DISP_ALL;
  } else if (m_snsDispFlag == SnsDispSwitchMode::SNSDISPMODE_DISP_ALL && on) {
    m_snsDispFlag = SnsDispSwitchMode::SNSDISPMODE_DISP_ON;
  } else {
    return;
  }
  Sound::PlayDecideSE();
  // Brings the other toggle of the pair into line with the new flag.
  SNSFriendDisplaySwitch();
  m_currentPage = 1;
  // The old total does not hold for the other display mode. The page texts read 1 of 1 until the
  // reply brings the new one, because updatePage counts the club list, which the log-in step has
  // emptied.
  m_snsFriendMax = 0;
  updatePage();
  m_state = State::SNS_FRIEND_LOGIN_START;
}

void CanvasFriend::OnButtonSnsFriendAwardDisp() {
  if (m_state != State::NONE) return;
  if (Sound::mIsSoundLoad) Sound::PlayDecideSE();
  // The panel is cloned once and kept hidden between openings, so the close button gets its
  // handler only once.
  if (!m_snsAwardList && e_SnsAwardListTemplate) {
    m_snsAwardList = e_SnsAwardListTemplate->Clone(node()->parent());
    m_snsAwardList->SetActive(false);
    if (const Ref<Node> close = m_snsAwardList->FindDeep("CloseBtnSnsAward")) {
      close->Get<platform::Button>()->on_click.Add(Bind([this] { OnButtonSnsFriendAwardClose(); }));
    }
  }
  // Without a panel the state stays NONE, and the window goes on as if the button had not been
  // pressed.
  if (m_snsAwardList) m_state = State::SNS_FRIEND_AWARD_LIST_START;
}

// Inviting friends by sharing a link on the network, whatever way the toggle went.
void CanvasFriend::OnToggleValueChangedSnsFriendShare() {
  if (m_state == State::NONE) m_state = State::SNS_FRIEND_REQUEST_START;
  // The label follows the toggle even when the window is busy and no sharing starts.
  if (e_SnsShareToggleText) e_SnsShareToggleText->UpdateView();
}

void CanvasFriend::OnButtonSnsFriendAwardClose() {
  // The panel closes only once its list has come; a press during the request is ignored, as the
  // reply would still fill the panel.
  if (m_state != State::SNS_FRIEND_AWARD_LIST_MAIN) return;
  if (Sound::mIsSoundLoad) Sound::PlayDecideSE();
  // The member is emptied at once, so the next opening starts with no rows, and each row gives up
  // its texture before its node goes.
  for (const Ref<SnsAwardImageWindow>& row : std::exchange(m_snsAwardItemWindowList, {})) {
    row->DestroyTexture();
    row->node()->Destroy();
  }
  if (m_snsAwardList) m_snsAwardList->SetActive(false);
  m_state = State::NONE;
}

// One row for each reward of each level, in the order of the levels, marked when the level was reached.
void CanvasFriend::SNSFriendAwardListSetup(Network::Message& message) {
  const auto& reached = message.As<Network::MessageGetUserSnsFriendAwards>()->m_SnsAwardList;
  m_snsAwardList->SetActive(true);
  const Ref<Node> mask = m_snsAwardList->FindDeep("SnsAwardMask");
  const Ref<Node> content = mask ? mask->FindDeep("Content") : nullptr;
  const Ref<Node> row_template = m_snsAwardList->FindDeep("SnsAwardWindow");
  const auto heading = [&](const char* name, const char* key) {
    if (const Ref<Node> text = m_snsAwardList->FindDeep(name))
      platform::SetText(text->GetInChildren<platform::Text>(), Text(key));
  };
  heading("SnsTextTitleAward", "MSG_SNS_REWARD_LIST_01");
  heading("SnsTextSubTitleAward", "MSG_SNS_REWARD_LIST_02");
  // The panel is already visible here and the state already allows closing, so a panel without
  // these nodes can still be left.
  if (!content || !row_template) return;
  row_template->SetActive(false);
  // Ids are expected to run from 1 to the number of table entries. A gap is skipped, but a level
  // with an id above that number would get no rows.
  const int levels = static_cast<int>(SnsFriendAwardsDataManager::AllData().size());
  for (int id = 1; id <= levels; ++id) {
    const auto level = SnsFriendAwardsDataManager::Get(id);
    if (!level) continue;
    // Reached means that the reply names the level's id; all rewards of one level share the
    // answer.
    const bool received = std::ranges::any_of(reached, [&](const SnsAwardList& entry) { return entry.award_id == id; });
    for (const AwardItem& award : level->m_AwardItemList) {
      const Ref<SnsAwardImageWindow> row = row_template->Clone(content)->Get<SnsAwardImageWindow>();
      row->SetCanvasFriend(this);
      row->SetSnsAwardItemData(award, level->sns_friend_count, received);
      row->node()->SetActive(true);
      m_snsAwardItemWindowList.push_back(row);
    }
  }
  // The bar appears from the fifth row on.
  if (const Ref<Node> bar = mask ? mask->FindDeep("Bar") : nullptr) bar->SetActive(m_snsAwardItemWindowList.size() > 4);
  // A list that scrolls opens at its first reward, wherever it was left the last time.
  const Ref<Node> view = m_snsAwardItemWindowList.size() > 4 && mask ? mask->FindDeep("List") : nullptr;
  if (const Ref<platform::ScrollView> scroll = view ? view->Get<platform::ScrollView>() : nullptr)
    scroll->SetNormalizedY(1);
}

void CanvasFriend::SNSDispProfileFriendship(const std::shared_ptr<OtherUser>& club,
                                            const std::shared_ptr<SnsFriend>& sns) {
  // The club is required, while the network record may be null; the step that opens the window
  // tests for it.
  if (m_state != State::NONE || !club) return;
  m_targetUser = club;
  m_snsTargetUser = sns;
  m_profileFriendship = club->friendship;
  m_state = State::SNS_PROFILE_WINDOW_OPEN;
}

void CanvasFriend::SNSApplicationFriendship(const std::shared_ptr<SnsFriend>& sns,
                                            const std::shared_ptr<OtherUser>& club) {
  // Both records are needed: the question names the club, and the request takes the user id from
  // the network record.
  if (m_state != State::NONE || !sns || !club) return;
  m_snsTargetUser = sns;
  m_targetUser = club;
  m_state = State::SNS_PROPOSE_FRIEND_START;
}

void CanvasFriend::SNSFriendPanelNoDisp(const std::shared_ptr<SnsFriend>& sns, bool show) {
  // Only an entry whose friendship is 0 can be hidden or shown again.
  if (m_state != State::NONE || !sns || sns->friendship != 0) return;
  m_snsTargetUser = sns;
  // The flag says hidden, so showing sends 0 and hiding sends 1.
  m_snsFriendDispFlag = show ? 0 : 1;
  m_state = State::SNS_FRIEND_LIST_DISP_START;
}

void CanvasFriend::SNSSnsFriendMaskSet(bool shown) {
  // The mask is cloned when it is first shown. Hiding it keeps the clone for the next showing,
  // until SNSSnsFriendMaskDelete destroys it.
  if (!m_snsMask && shown && e_SnsMaskTemplate) m_snsMask = e_SnsMaskTemplate->Clone(node()->parent());
  platform::SetShown(m_snsMask, shown);
}

void CanvasFriend::SNSSnsFriendMaskDelete() {
  if (m_snsMask) m_snsMask->Destroy();
  // The reference is cleared so that the next showing makes a new clone.
  m_snsMask = {};
}

void CanvasFriend::HideSnsRows() {
  // setUserInfoListOrigin calls this too, so a new club list clears the network rows and their
  // buttons off the window.
  for (const Ref<SnsFriendImageWindow>& row : m_snsUserWindowList) row->node()->SetActive(false);
  platform::SetShown(e_SnsRenewalBtn, false);
  platform::SetShown(e_SnsDispSwitchBtn, false);
  platform::SetShown(e_SnsAwardDispBtn, false);
}

int CanvasFriend::SnsPageCount() const {
  // Counts from the server's total, not from the rows loaded: a total of 45 at 30 a page gives 74
  // / 30 = 2 pages, and a total of 0 gives 1.
  return std::max(1, (m_snsFriendMax + m_onePageDispMax - 1) / m_onePageDispMax);
}

// Step 1 of the log-in road: a fresh log-in, so that the server always gets a newly refreshed token.
void CanvasFriend::SNSFriendLoginStart(State next) {
  m_state = next;
  // Logging out first ends the session that may still be open, so that the log-in after it is a
  // new one.
  Facebook()->FBMLogout();
  Facebook()->FBMLogin({"public_profile", "user_friends"});
  SNSSnsFriendMaskSet(true);
}

// Polled until the log-in has finished. The three outcomes come as parameters, so that the list,
// hiding and proposal roads can share it.
void CanvasFriend::SNSFriendLoginWait(State success, State cancel, State failure) {
  if (!Facebook()->FBMLoginFinishCheck()) return;
  // Going by the branches, a true result here is the log-in that worked; what is neither that nor
  // a cancel counts as a failure.
  if (Facebook()->FBMLoginErrorCheck()) {
    m_state = success;
    // The refresh is started here, so the next state only has to wait for it.
    Facebook()->FBMAccessTokenRefresh();
  } else if (Facebook()->FBMLoginCancelCheck()) {
    if (Sound::mIsSoundLoad) Sound::PlayCancelSE();
    m_state = cancel;
  } else {
    m_state = failure;
  }
}

void CanvasFriend::SNSFriendRefreshWait(SnsNetMode mode, State next, State failure) {
  if (!Facebook()->FBMAccessTokenRefreshCheck()) return;
  // A finished refresh is not enough: the user must still be logged in before the token is used.
  if (!Facebook()->FBMLoginCheck()) {
    m_state = failure;
    return;
  }
  // The waiting state is set before the request goes out, so the state that the reply sets is not
  // overwritten by it.
  m_state = next;
  SNSSnsFriendMaskSet(false);
  // This count tells SNSFriendListSetup how to scroll: 0 opens the list at its top, as for a newly
  // fetched page. Hiding and proposing put the current number of rows in it, so the list stays
  // where the user acted.
  m_snsFriendCountBuffer = 0;
  const std::string token = Facebook()->FBMAccessTokenRefreshGet();
  const auto callback = Bind(&CanvasFriend::callbackSnsFriend);
  switch (mode) {
    case SnsNetMode::SNSMODE_FRIEND_LIST:
      Network::Send<Network::MessageSocialUserInfo>(callback, kSnsType, token);
      break;
    case SnsNetMode::SNSMODE_FRIEND_DISP:
      m_snsFriendCountBuffer = m_snsFriendCount;
      // The friend is named by the id on the network, or by an empty one without social data,
      // while the proposal below uses the game's user id.
      Network::Send<Network::MessageSetDispSocialFriends>(
          callback, kSnsType, token, kSnsType, m_snsTargetUser->social_data ? m_snsTargetUser->social_data->id : "",
          m_snsFriendDispFlag);
      break;
    case SnsNetMode::SNSMODE_FRIEND_PROPOSE:
      m_snsFriendCountBuffer = m_snsFriendCount;
      Network::Send<Network::MessageProposeSocialFriendships>(callback, kSnsType, token, m_snsTargetUser->user_id);
      break;
  }
}

// Uses the token of the last refresh without logging in again, which is why the steps after a
// reply can come straight here. A refresh must have gone before.
void CanvasFriend::SendSnsFriendList() {
  m_state = State::GET_SNS_FRIEND_LIST_WAIT;
  Network::Send<Network::MessageGetSocialFriendShips>(
      Bind(&CanvasFriend::callbackSnsFriend), kSnsType, Facebook()->FBMAccessTokenRefreshGet(),
      static_cast<int>(m_snsDispFlag), m_sns_filter_value, m_sns_sort_type, m_sns_sort_value,
      m_currentPage < 1 ? 0 : m_onePageDispMax * (m_currentPage - 1), m_onePageDispMax);
}

// Page, total and counts back to nothing, with the text of the dialog that follows.
void CanvasFriend::ResetSnsPage(const char* text) {
  platform::SetText(e_TextNotFoundMsg, Text("MSG_SNS_FRIEND_MES_ERROR_03"));
  m_currentPage = 1;
  m_snsFriendMax = 0;
  updatePage();
  m_snsFriendRegister = 0;
  platform::SetText(e_TextSnsFriendNum, Utility::StringFormat(Text("MSG_SNS_FRIEND_NUM"), 0));
  platform::SetShown(e_TextSnsFriendNum, true);
  // Kept in the member because the dialog is opened by a later step, in stateSnsFriendDialog.
  m_resultString = Text(text);
}

// Shows m_resultString, which must be set by then. The mask goes first, and the state given as
// next waits for the flag that closing the dialog raises.
void CanvasFriend::stateSnsFriendDialog(State next) {
  SNSSnsFriendMaskSet(false);
  m_state = next;
  // Lowered before the dialog opens; a flag left from an earlier dialog would end the wait at
  // once.
  m_fbDialogWaitFlag = false;
  DialogManager::GetInstance()->CallAppliDialogBase(m_resultString, BaseDialog::ButtonType::Ok,
                                                    Bind([this](Ref<Dialog>, int) { m_fbDialogWaitFlag = true; }), true,
                                                    {}, false, platform::TextAlign::Top);
}

void CanvasFriend::SNSFriendDisplaySwitch() {
  platform::SetText(e_TextSnsDispSwitchOn, Text("MSG_SETTINGS_B_01"));
  platform::SetText(e_TextSnsDispSwitchOff, Text("MSG_SETTINGS_B_02"));
  // Set silently, so that showing the flag's value does not run the handler that changes it and
  // fetches the list again.
  if (e_SnsDispSwitchOn) e_SnsDispSwitchOn->SetOnSilently(m_snsDispFlag == SnsDispSwitchMode::SNSDISPMODE_DISP_ON);
  if (e_SnsDispSwitchOff) e_SnsDispSwitchOff->SetOnSilently(m_snsDispFlag == SnsDispSwitchMode::SNSDISPMODE_DISP_ALL);
  platform::SetShown(e_SnsDispSwitchBtn, true);
}

void CanvasFriend::StopSnsIcons() {
  // Ends the downloads of the earlier page before new ones are started for the same rows.
  for (const auto& web : std::exchange(m_snsSnsIconList, {})) web->SNSWebNetworkEnd();
}

// The pictures that came, one a frame.
platform::Task CanvasFriend::SNSFriendListIconSetup() {
  // The copy shares ownership of the downloads, so they outlive the frames waited here even if
  // StopSnsIcons empties the member meanwhile.
  const auto downloads = m_snsSnsIconList;
  for (const auto& web : downloads) {
    // A download without a result costs no frame, and its row keeps what it shows.
    if (!web->SNSWebNetworkResult()) continue;
    // The number is the row's index, given to the download when its address was set.
    const int row = web->SNSWebNetworkNumGet();
    const auto picture = web->SNSWebNetworkPicture();
    co_await platform::NextFrame();
    if (row < std::ssize(m_snsUserWindowList)) m_snsUserWindowList[row]->SnsUserIconComponentSet(picture);
    // With the wait at the start of the next round, two frames lie between one picture and the
    // next.
    co_await platform::NextFrame();
  }
}

void CanvasFriend::SNSFriendListSetup(Network::Message& message) {
  const auto& reply = *message.As<Network::MessageGetSocialFriendShips>();
  m_snsFriendCount = 0;
  // Old downloads and rows go first, so that a shorter page leaves none of the earlier friends in
  // sight.
  StopSnsIcons();
  HideSnsRows();
  // Two different totals: the first is the number shown in the text, the second decides how many
  // pages there are.
  m_snsFriendRegister = reply.m_SnsFriendsRegister;
  m_snsFriendMax = reply.m_SnsFriendsMax;
  platform::SetShown(e_NotFoundMsg, false);
  const auto& friends = reply.m_SnsFriends;
  if (!friends || friends->empty()) {
    platform::SetText(e_TextNotFoundMsg, Text("MSG_SNS_FRIEND_MES_ERROR_03"));
    platform::SetShown(e_NotFoundMsg, true);
  } else {
    // Cut to the number of row windows, so that the loop cannot run past them if the reply holds
    // more friends.
    m_snsFriendCount = std::min<int>(static_cast<int>(friends->size()), static_cast<int>(m_snsUserWindowList.size()));
    for (int i = 0; i < m_snsFriendCount; ++i) {
      const auto& sns = (*friends)[i];
      // A missing entry leaves its row hidden but keeps its index, so later friends and their
      // pictures still match their rows.
      if (!sns) continue;
      m_snsUserWindowList[i]->SetSnsUserData(sns->GetSnsFriendData(), sns->GetSnsFriendOtherUser());
      m_snsUserWindowList[i]->node()->SetActive(true);
      auto web = std::make_shared<SnsFriendWeb>();
      web->SNSWebUrlSet(sns->social_data ? sns->social_data->icon_url : "", i);
      web->SNSWebNetworkStart();
      m_snsSnsIconList.push_back(std::move(web));
    }
  }
  if (e_ScrollRect) {
    // After hiding or proposing the count is above 0 unless no rows were loaded, and the position
    // is kept, only brought back into the range 0 to 1.
    if (m_snsFriendCountBuffer == 0) e_ScrollRect->SetNormalizedY(1);
    e_ScrollRect->SetNormalizedY(std::clamp(e_ScrollRect->NormalizedPosition().y, 0.f, 1.f));
  }
  m_SnsFriendAwardList.clear();
  if (reply.m_SnsAwards) {
    // The awards are copied, as they are announced over many later steps, when the reply may be
    // gone.
    for (const SnsFriendAward& award : *reply.m_SnsAwards)
      m_SnsFriendAwardList.push_back(std::make_shared<SnsFriendAward>(award));
  }
  // Counts the awards still to be announced; the reward dialogs bring it down to 0.
  m_snsFriendAwardCount = static_cast<int>(m_SnsFriendAwardList.size());
  platform::SetText(e_TextPage, Utility::StringFormat(Text("MSG_COMMON_T_PAGENUM01"), m_currentPage));
  platform::SetText(e_TextPageMax, Utility::StringFormat(Text("MSG_COMMON_T_PAGENUM02"), SnsPageCount()));
  // The page texts and buttons are set here and not by updatePage, which would count the club
  // list.
  platform::SetShown(e_ButtonPageNext, m_currentPage < SnsPageCount());
  platform::SetShown(e_ButtonPagePrev, m_currentPage > 1);
  platform::SetText(e_TextSnsFriendNum, Utility::StringFormat(Text("MSG_SNS_FRIEND_NUM"), m_snsFriendRegister));
  platform::SetShown(e_TextSnsFriendNum, true);
  // The network count takes the place of the club count on this tab.
  platform::SetShown(e_TextFriendNumTitle, false);
  platform::SetShown(e_TextFriendNum, false);
}

// The window's own answer to a failure it knows; false for one that the standard error dialog tells.
bool CanvasFriend::SnsFailure(Network::Message& message, State handled) {
  // Picks the text for the code and opens the dialog; when it closes, the state becomes the one
  // given as handled.
  const StatusCode code = message.mStatusCode;
  const auto named = [&](const char* key) {
    // These texts name the club, or an empty name when there is no target.
    return Utility::StringFormat(Text(key), m_snsTargetUser ? m_snsTargetUser->club_name : "");
  };
  std::string text;
  switch (code) {
    case StatusCode::ALREADY_FRIEND:
      text = named("MSG_COMMON_D_FRIENDREQUEST03_2");
      break;
    case StatusCode::ALREADY_INVITED:
      text = named("MSG_COMMON_D_FRIENDREQUEST08");
      break;
    case StatusCode::TARGET_REACHED_MAX_NUM_FRIEND:
      text = Text("MSG_COMMON_D_FRIENDREQUEST05");
      break;
    case StatusCode::INVITER_REACHED_MAX_NUM_FRIEND:
      text = Text("MSG_COMMON_D_FRIENDREQUEST04");
      break;
    case StatusCode::SOCIAL_LOGIN_UNKNOWN_ERROR:
      text = Text("MSG_SNS_FRIEND_MES_ERROR_07");
      break;
    case StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_NUM_ALREADY_EXIST:
      text = Text("MSG_SNS_FRIEND_MES_ERROR_04");
      break;
    case StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_UNREGISTERED:
      text = Text("MSG_SNS_FRIEND_MES_ERROR_05");
      break;
    case StatusCode::SOCIAL_LOGIN_DISABLED:
      text = Text("MSG_SNS_FRIEND_MES_ERROR_08");
      break;
    case StatusCode::TERMINAL_CHANGE_UUID_ALREADY_EXIST:
      text = Text("MSG_SNS_FRIEND_MES_ERROR_02");
      break;
    default:
      // The caller learns by false that the code is not answered here, and the failure state
      // resets the page and tells its own message.
      m_state = State::SNS_FRIEND_FAILURE;
      return false;
  }
  // StepSns has no case for this state, so the tab rests until the dialog's callback sets the next
  // one.
  m_state = State::DIALOG_WAIT;
  DialogManager::GetInstance()->CallAppliDialogError(
      Utility::StringFormat(text, static_cast<int>(code)), BaseDialog::ButtonType::Ok,
      Bind([this, handled](Ref<Dialog>, int) { m_state = handled; }), code);
  return true;
}

// Takes the replies of all five requests of this tab and tells them apart by their command. The
// result says whether the reply was dealt with here.
bool CanvasFriend::callbackSnsFriend(Network::Message& message) {
  // The mask goes at once, as an error dialog or the reward panel may follow.
  SNSSnsFriendMaskSet(false);
  const Network::Command command = message.mCommand;
  if (!message.mIsSuccess) {
    switch (command) {
      case Network::Command::SocialUserInfo:
      case Network::Command::GetSocialFriendShips:
      case Network::Command::GetUserSnsFriendAwards:
        // Without a list or a reward answer the tab is emptied and left idle.
        return SnsFailure(message, State::SNS_FRIEND_RESET);
      case Network::Command::SetDispSocialFriends:
        // The page is fetched again, so that the rows show what the server holds after the failed
        // change.
        return SnsFailure(message, State::SNS_FRIEND_LIST_RESTART);
      case Network::Command::ProposeSocialFriendships:
        // When either side's friend list is full, the rows stay and the road just ends; after
        // other known failures the page is fetched again.
        return SnsFailure(message, message.mStatusCode == StatusCode::TARGET_REACHED_MAX_NUM_FRIEND ||
                                           message.mStatusCode == StatusCode::INVITER_REACHED_MAX_NUM_FRIEND
                                       ? State::GET_SNS_FRIEND_LIST_END
                                       : State::SNS_FRIEND_LIST_RESTART);
      default:
        return false;
    }
  }
  switch (command) {
    case Network::Command::SocialUserInfo:
    case Network::Command::SetDispSocialFriends:
      // The token has just been used with success, so the list follows without another log-in.
      m_state = State::GET_SNS_FRIEND_LIST_START;
      return true;
    case Network::Command::GetSocialFriendShips:
      SNSFriendListSetup(message);
      // Put up again after the rows are filled, to stay while their pictures are loading.
      SNSSnsFriendMaskSet(true);
      m_state = State::GET_SNS_FRIEND_LIST_ICON_WAIT;
      SNSFriendDisplaySwitch();
      platform::SetShown(e_SnsRenewalBtn, true);
      platform::SetShown(e_SnsAwardDispBtn, true);
      return true;
    case Network::Command::GetUserSnsFriendAwards:
      m_state = State::SNS_FRIEND_AWARD_LIST_MAIN;
      SNSFriendAwardListSetup(message);
      return true;
    case Network::Command::ProposeSocialFriendships:
      // Built now and shown by the success step. It names the friend by the network name, while
      // the error texts use the club name.
      m_resultString = Utility::StringFormat(
          Text("MSG_COMMON_D_FRIENDREQUEST02"),
          m_snsTargetUser && m_snsTargetUser->social_data ? m_snsTargetUser->social_data->name : "");
      m_state = State::SNS_PROPOSE_FRIEND_SUCCESS;
      return true;
    default:
      return false;
  }
}

// The steps of the social-network states; false for a state that is not one of them.
bool CanvasFriend::StepSns() {
  // Each call handles the state it finds and then returns, so a state set here is worked on at the
  // next call. True is also the answer while a state only waits.
  switch (m_state) {
    case State::SNS_FRIEND_RESET_LOGIN_START:
      SNSSnsFriendMaskSet(true);
      // Clears the rows but not the page: on this tab updateUserInfoListDisp leaves m_currentPage
      // alone, so the number that the page button has just set reaches the request.
      setUserInfoListOrigin({}, false);
      SNSFriendLoginStart(State::SNS_FRIEND_LOGIN_WAIT);
      return true;
    case State::SNS_FRIEND_LOGIN_START:
      SNSSnsFriendMaskSet(true);
      setUserInfoListOrigin({}, false);
      HideSnsRows();
      // The log-in waits for one more step, after the mask is up and the rows are cleared.
      m_state = State::SNS_FRIEND_LOGIN_CHECK;
      return true;
    case State::SNS_FRIEND_LOGIN_CHECK:
      SNSFriendLoginStart(State::SNS_FRIEND_LOGIN_WAIT);
      return true;
    case State::SNS_FRIEND_LOGIN_WAIT:
      SNSFriendLoginWait(State::SNS_FRIEND_REFRESH_WAIT, State::SNS_FRIEND_CANCEL, State::SNS_FRIEND_FAILURE);
      return true;
    case State::SNS_FRIEND_REFRESH_WAIT:
      SNSFriendRefreshWait(SnsNetMode::SNSMODE_FRIEND_LIST, State::SNS_FRIEND_CONNECT_WAIT, State::SNS_FRIEND_FAILURE);
      return true;
    case State::GET_SNS_FRIEND_LIST_START:
      SendSnsFriendList();
      return true;
    case State::GET_SNS_FRIEND_LIST_ICON_WAIT:
      // The downloads advance by real time, so a stopped or slowed game clock does not hold them
      // up.
      for (const auto& web : m_snsSnsIconList) web->Step(platform::Time::RealDelta());
      // One running download holds the whole list here. A page without friends has no downloads
      // and goes on at once.
      if (std::ranges::any_of(m_snsSnsIconList, [](const auto& web) { return web->SNSWebNetworkCheck(); })) return true;
      m_state = State::GET_SNS_FRIEND_REWARD_MAIN;
      // The pictures are put into the rows by a task of its own, while the reward dialogs already
      // begin.
      StartTask(SNSFriendListIconSetup());
      return true;
    case State::GET_SNS_FRIEND_REWARD_MAIN: {
      if (m_snsFriendAwardCount <= 0) {
        SNSSnsFriendMaskSet(true);
        m_state = State::GET_SNS_FRIEND_PAGE_CHECK;
        return true;
      }
      // The count runs down while the index runs up: with 3 awards, counts of 3, 2 and 1 give the
      // indices 0, 1 and 2.
      const auto& award = m_SnsFriendAwardList[m_SnsFriendAwardList.size() - m_snsFriendAwardCount];
      const auto level = SnsFriendAwardsDataManager::Get(award->award_id);
      std::string text = Utility::StringFormat(Text("MSG_SNS_REWARD_DMES"), level ? level->sns_friend_count : 0);
      for (const SnsFriendAwardList& line : award->award_list) {
        const std::string name = RewardName(line);
        if (!name.empty()) text += "\n<color=#FFFF00>" + name + "</color>";
      }
      SNSSnsFriendMaskSet(false);
      m_state = State::GET_SNS_FRIEND_REWARD_DIALOG;
      DialogManager::GetInstance()->CallAppliDialogBase(
          text, BaseDialog::ButtonType::Ok, Bind([this](Ref<Dialog>, int) {
            m_snsFriendAwardCount = std::max(m_snsFriendAwardCount - 1, 0);
            // Back to the same step, which shows the next award or, at 0, goes on to the page
            // check.
            m_state = State::GET_SNS_FRIEND_REWARD_MAIN;
          }));
      return true;
    }
    case State::GET_SNS_FRIEND_PAGE_CHECK:
      // Happens when the last friend of a page was hidden: on page 3 with two pages left, page 2
      // is fetched. A page equal to the server's page count is accepted even when empty, and the
      // number falls by one each time, so the fetching comes to an end.
      if (m_snsFriendCount == 0 && m_currentPage > 1 && m_currentPage != SnsPageCount()) {
        // The friends of the page are gone: the one before it is fetched, and until then nothing is counted.
        --m_currentPage;
        platform::SetText(e_TextPage, Utility::StringFormat(Text("MSG_COMMON_T_PAGENUM01"), 1));
        platform::SetText(e_TextPageMax, Utility::StringFormat(Text("MSG_COMMON_T_PAGENUM02"), 1));
        platform::SetShown(e_ButtonPageNext, false);
        platform::SetShown(e_ButtonPagePrev, false);
        m_snsFriendRegister = 0;
        platform::SetText(e_TextSnsFriendNum, Utility::StringFormat(Text("MSG_SNS_FRIEND_NUM"), 0));
        m_state = State::GET_SNS_FRIEND_LIST_START;
      } else {
        m_state = State::GET_SNS_FRIEND_LIST_END;
      }
      return true;
    case State::GET_SNS_FRIEND_LIST_END:
      // The mask is destroyed as the road ends, and State::NONE lets the buttons work again.
      SNSSnsFriendMaskDelete();
      m_state = State::NONE;
      return true;
    // A cancel and a failure differ only in their text: both set the page back to 1, show a dialog
    // and end with an empty tab.
    case State::SNS_FRIEND_CANCEL:
      ResetSnsPage("MSG_SNSLINK_D_02");
      m_state = State::SNS_FRIEND_DIALOG_OK;
      return true;
    case State::SNS_FRIEND_FAILURE:
      ResetSnsPage("MSG_SNS_FRIEND_MES_ERROR_09");
      m_state = State::SNS_FRIEND_DIALOG_OK;
      return true;
    case State::SNS_FRIEND_DIALOG_OK:
      stateSnsFriendDialog(State::SNS_FRIEND_DIALOG_OK_WAIT);
      return true;
    case State::SNS_FRIEND_DIALOG_OK_WAIT:
      // The flag is raised by the dialog's callback, so the reset waits until the user has closed
      // it.
      if (m_fbDialogWaitFlag) m_state = State::SNS_FRIEND_RESET;
      return true;
    case State::SNS_FRIEND_RESET:
      setUserInfoListOrigin({}, false);
      HideSnsRows();
      SNSSnsFriendMaskDelete();
      platform::SetText(e_TextNotFoundMsg, Text("MSG_SNS_FRIEND_MES_ERROR_03"));
      platform::SetShown(e_NotFoundMsg, true);
      m_state = State::NONE;
      return true;
    case State::SNS_FRIEND_REQUEST_START: {
      SNSSnsFriendMaskSet(true);
      // The addresses are loaded when sharing first needs them.
      if (!WebViewUrlDataManager::IsSetup()) WebViewUrlDataManager::Load();
      const std::string link = WebViewUrlDataManager::UrlForUser("URL_WEBVIEW_TYPE_FREQUEST_LINK");
      const std::string picture = WebViewUrlDataManager::UrlForUser("URL_WEBVIEW_TYPE_FREQUEST_GRAPH");
      // Sharing needs both the link and the picture; if either is empty it is not started.
      if (!link.empty() && !picture.empty()) {
        Facebook()->FBMShareLink(link, picture, Text("MSG_SNS_FREQUEST_TITLE"), Text("MSG_SNS_FREQUEST_DISP"));
        m_state = State::SNS_FRIEND_REQUEST_START_WAIT;
      } else {
        m_state = State::SNS_FRIEND_REQUEST_FAILURE;
      }
      return true;
    }
    case State::SNS_FRIEND_REQUEST_START_WAIT:
      if (!Facebook()->FBMShareLinkFinishCheck()) return true;
      // A published post goes straight to the reset, with no dialog. A result that is neither an
      // error nor published counts as a cancel.
      switch (Facebook()->FBMShareLinkErrorCheck()) {
        case FacebookManager::SHARE_ERROR:
          m_state = State::SNS_FRIEND_REQUEST_FAILURE;
          break;
        case FacebookManager::SHARE_PUBLISHED:
        case FacebookManager::SHARE_PUBLISHED_WITH_ID:
          m_state = State::SNS_FRIEND_REQUEST_RESET;
          break;
        default:
          m_state = State::SNS_FRIEND_REQUEST_CANCEL;
      }
      return true;
    case State::SNS_FRIEND_REQUEST_CANCEL:
      m_resultString = Text("MSG_SNSLINK_D_02");
      m_state = State::SNS_FRIEND_REQUEST_DIALOG_OK;
      return true;
    case State::SNS_FRIEND_REQUEST_FAILURE:
      m_resultString = Text("MSG_SNS_FREQUEST_ERROR_01");
      m_state = State::SNS_FRIEND_REQUEST_DIALOG_OK;
      return true;
    case State::SNS_FRIEND_REQUEST_DIALOG_OK:
      stateSnsFriendDialog(State::SNS_FRIEND_REQUEST_DIALOG_OK_WAIT);
      return true;
    case State::SNS_FRIEND_REQUEST_DIALOG_OK_WAIT:
      if (m_fbDialogWaitFlag) m_state = State::SNS_FRIEND_REQUEST_RESET;
      return true;
    case State::SNS_FRIEND_REQUEST_RESET:
      // Set silently, so that putting the toggle back does not run its handler; the label is then
      // updated by hand.
      if (e_SnsShareToggle) e_SnsShareToggle->SetOnSilently(false);
      if (e_SnsShareToggleText) e_SnsShareToggleText->UpdateView();
      SNSSnsFriendMaskDelete();
      m_state = State::NONE;
      return true;
    case State::SNS_FRIEND_AWARD_LIST_START:
      // Set before the request, as the reply moves the state on to MAIN.
      m_state = State::SNS_FRIEND_AWARD_LIST_WAIT;
      Network::Send<Network::MessageGetUserSnsFriendAwards>(Bind(&CanvasFriend::callbackSnsFriend));
      return true;
    // The reply ends the first of these states and the panel's close button the second; until then
    // there is nothing to do.
    case State::SNS_FRIEND_AWARD_LIST_WAIT:
    case State::SNS_FRIEND_AWARD_LIST_MAIN:
      return true;
    case State::SNS_FRIEND_LIST_DISP_START:
      SNSFriendLoginStart(State::SNS_FRIEND_LIST_DISP_WAIT);
      return true;
    case State::SNS_FRIEND_LIST_DISP_WAIT:
      // A cancelled or failed log-in on this road ends like one for the list: back to page 1 with
      // an empty tab, not back to the rows that were shown.
      SNSFriendLoginWait(State::SNS_FRIEND_REFRESH_DISP_WAIT, State::SNS_FRIEND_CANCEL, State::SNS_FRIEND_FAILURE);
      return true;
    case State::SNS_FRIEND_REFRESH_DISP_WAIT:
      SNSFriendRefreshWait(SnsNetMode::SNSMODE_FRIEND_DISP, State::SNS_FRIEND_CONNECT_DISP_WAIT,
                           State::SNS_FRIEND_FAILURE);
      return true;
    case State::SNS_FRIEND_LIST_RESTART:
      // Empties the window and asks for the same page again, with the token already held.
      setUserInfoListOrigin({}, false);
      SNSSnsFriendMaskSet(false);
      m_state = State::GET_SNS_FRIEND_LIST_START;
      return true;
    case State::SNS_PROPOSE_FRIEND_START:
      // Here the flag stands for the answer Yes and not for a closed dialog, so it must be down
      // before the question opens.
      m_fbDialogWaitFlag = false;
      m_state = State::SNS_PROPOSE_FRIEND_WAIT;
      DialogManager::GetInstance()->CallAppliDialogBase(
          Utility::StringFormat(Text("MSG_COMMON_D_FRIENDREQUEST01"), m_targetUser->club_name),
          BaseDialog::ButtonType::YesNoClose, Bind([this](Ref<Dialog>, int result) {
            if (result == static_cast<int>(BaseDialog::Result::Yes)) {
              m_fbDialogWaitFlag = true;
            } else {
              // Any answer but Yes ends the road without a log-in, and the rows stay as they are.
              m_state = State::GET_SNS_FRIEND_LIST_END;
            }
          }));
      return true;
    case State::SNS_PROPOSE_FRIEND_WAIT:
      // The log-in starts only after the user has agreed; until then this step is repeated.
      if (m_fbDialogWaitFlag) SNSFriendLoginStart(State::SNS_PROPOSE_FRIEND_LOGIN_WAIT);
      return true;
    case State::SNS_PROPOSE_FRIEND_LOGIN_WAIT:
      SNSFriendLoginWait(State::SNS_PROPOSE_FRIEND_REFRESH_WAIT, State::SNS_FRIEND_CANCEL, State::SNS_FRIEND_FAILURE);
      return true;
    case State::SNS_PROPOSE_FRIEND_REFRESH_WAIT:
      SNSFriendRefreshWait(SnsNetMode::SNSMODE_FRIEND_PROPOSE, State::SNS_PROPOSE_FRIEND_CONNECT_WAIT,
                           State::SNS_FRIEND_FAILURE);
      return true;
    case State::SNS_PROPOSE_FRIEND_SUCCESS:
      stateSnsFriendDialog(State::SNS_PROPOSE_FRIEND_SUCCESS_WAIT);
      return true;
    case State::SNS_PROPOSE_FRIEND_SUCCESS_WAIT:
      // The page is fetched again, so that its rows show the new friendship, with the scroll
      // position kept.
      if (m_fbDialogWaitFlag) m_state = State::GET_SNS_FRIEND_LIST_START;
      return true;
    case State::SNS_PROFILE_WINDOW_OPEN: {
      Ref<ClubInformation> window =
          ClubInformation::IsInstance() ? ClubInformation::Instance() : ClubInformation::CreateInstance();
      // The state is left as it is, so the opening is tried again at the next call.
      if (!window) return true;
      window->SetActive(true);
      window->SetOtherClubInfo(m_targetUser);
      window->SNSClubInfoSnsSet(m_mode == Mode::FRIENDS);
      // The network record is optional here, as SNSDispProfileFriendship accepts a club without
      // one.
      if (m_snsTargetUser) window->SNSClubInfoUserDataSet(*m_snsTargetUser);
      SNSSnsFriendMaskDelete();
      // Not a state of this function: from here on StepSns returns false, and the caller has to
      // deal with it.
      m_state = State::PROFILE_WINDOW_WAIT;
      return true;
    }
    // Nothing is polled in these states. callbackSnsFriend ends the four that wait for a reply,
    // and closing the dialog ends the reward one.
    case State::SNS_FRIEND_CONNECT_WAIT:
    case State::GET_SNS_FRIEND_LIST_WAIT:
    case State::GET_SNS_FRIEND_REWARD_DIALOG:
    case State::SNS_FRIEND_CONNECT_DISP_WAIT:
    case State::SNS_PROPOSE_FRIEND_CONNECT_WAIT:
      return true;
    default:
      // Tells the caller that the state is not one of this tab's and is still to be handled.
      return false;
  }
}

}  // namespace FriendList
