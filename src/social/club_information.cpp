/*
 * Runs the club page, which shows either the user's own club or another one, and turns taps on it
 * into requests, dialogs and scene changes. Most handlers act only while the window is idle, and
 * the longer flows are kept as a value of m_setting or m_action. OnStep advances those values
 * through StepSettings and StepActions, while replies and dialog callbacks move on the ones that
 * wait for them. Replies mostly set m_clubInfoAreaUpdateRequest instead of drawing, and the next
 * step redraws from User() or m_otherUser. One window exists at a time in s_instance, and the club
 * must be chosen with SetMyClubInfo or SetOtherClubInfo after it is enabled.
 */
#include "social/club_information.h"

#include "core/game_hooks.h"
#include "modes/career/raid_battle_log_window.h"

#include "api/status_code.h"
#include "api/user_messages.h"
#include "avatar/render_player.h"
#include "chat/chat_window.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/sound.h"
#include "core/unlock_content_stage_manager.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "home/top_scene.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "model/opponent_data.h"
#include "model/team_manager.h"
#include "platform/scene/layout.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "services/facebook_manager.h"
#include "social/canvas_trade.h"
#include "social/choice_nick_name_window.h"
#include "social/club_info_panels.h"
#include "social/friend_messages.h"
#include "social/friendship_application_process.h"
#include "social/invite_manager.h"
#include "social/mentor_messages.h"
#include "social/other_user_util.h"
#include "social/rental_player.h"
#include "social/trade.h"
#include "social/trade_messages.h"
#include "squad/requests/squad_messages.h"
#include "ui/back_button_manager.h"
#include "ui/controls/scroll_utility.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/choice_window.h"

REGISTER_COMPONENT(ClubInformation);

namespace {

// The record can be null, so callers test it before reading through it. It is fetched anew on each
// call, so the window keeps no record of its own that could go stale.
const std::shared_ptr<UserData>& User() { return GameStateManager::mUserData.mValue(); }

using FriendList::OtherUserUtil;

// The window's messages read from the top of their dialog.
void Ask(const std::string& text, BaseDialog::ButtonType buttons, Dialog::Callback callback) {
  DialogManager::GetInstance()->CallAppliDialogBase(text, buttons, std::move(callback), true, {}, false,
                                                    platform::TextAlign::Top);
}

// Takes a key of the text table. A text that needs a name or number filled in is built by the
// caller and goes through ShowOkText.
void ShowOk(const std::string& key) { Ask(TextDataManager::Change(key), BaseDialog::ButtonType::Ok, nullptr); }

// closed runs once the dialog is answered, whatever the result. It may be empty, and calling an
// empty std::function throws, hence the test in the callback.
void ShowOkText(const std::string& text, std::function<void()> closed = nullptr) {
  Ask(text, BaseDialog::ButtonType::Ok, [closed = std::move(closed)](Ref<Dialog>, int) {
    if (closed) closed();
  });
}

// Visible and enabled are separate, so that a button can stay in sight but take no tap, as the
// friend request does once it has been sent. A button that the layout lacks is skipped.
void Show(const Ref<platform::Button>& button, bool enabled, bool visible) {
  if (!button) return;
  button->node()->SetActive(visible);
  button->SetInteractable(enabled);
}

}  // namespace

// Returns the window already open, or makes one. The result is null when the template cannot be
// instantiated, and s_instance then stays empty, so a later call tries again.
Ref<ClubInformation> ClubInformation::CreateInstance() {
  if (s_instance) return s_instance;
  const Ref<Node> window = platform::Instantiate(kTemplate);
  if (!window) return nullptr;
  window->name = INSTANCE_NAME;
  // It stays over the formation screen that it opens, and comes back with the screen it was opened on.
  window->KeepAcrossScenes();
  s_instance = window->Get<ClubInformation>();
  FacebookManager::Instance()->FBMInit();
  return s_instance;
}

// Asking for the instance creates the window when there is none. Code that must not open it, such
// as Close, reads s_instance instead.
Ref<ClubInformation> ClubInformation::Instance() { return CreateInstance(); }

// Takes the window down from wherever it is called, and does nothing when none is open.
void ClubInformation::Close() {
  if (!s_instance) return;
  const Ref<ClubInformation> window = s_instance;
  // Cleared before the teardown, so that a Close reached again from one of the steps below returns
  // at once. The local handle serves the remaining steps.
  s_instance = nullptr;
  if (RenderPlayer::IsExistInstance()) RenderPlayer::GetInstance()->ResetTextureBackUp();
  // The home screen's team photo shows the new kit.
  const Ref<TopScene> home = TopScene::Instance();
  if (home && SceneChanger::Instance()->GetNowScene() == SceneName::TOP && window->e_DesignSelectWindow &&
      window->e_DesignSelectWindow->m_IsUniformChange) {
    // Reloaded just when the home screen is the current scene and the design window has recorded a
    // change of kit; otherwise the photo is left as it is.
    home->ReloadAdvertise();
  }
  // The photograph is given up while the panel that would receive it still exists.
  window->e_ClubBasicInfoPanel->HelperCancel();
  // The word table is reset only by a window that loaded it itself. One that was already set up
  // when this window was enabled is left for its other users.
  if (window->m_isNgWordLoad && NgWordDataManager::Instance()) NgWordDataManager::Instance()->Reset();
  window->SNSSnsFriendMaskDelete();
  // Goes through the window's own SetActive before the node is destroyed, because that is what
  // sets m_advertiseModeTimerEnable back to true.
  window->SetActive(false);
  window->node()->Destroy();
}

// Keeps m_advertiseModeTimerEnable the opposite of the window's visibility. Switching the node
// directly would leave the flag behind.
void ClubInformation::SetActive(bool active) {
  node()->SetActive(active);
  GameStateManager::m_advertiseModeTimerEnable = !active;
}

// Drops whatever flow was left from an earlier showing and prepares what the page needs: the back
// key, the title and word tables, the rules of the input fields and the trade window. It leaves
// m_state at NONE; SetMyClubInfo or SetOtherClubInfo then sets INIT.
void ClubInformation::OnEnable() {
  m_state = State::NONE;
  m_setting = Setting::NONE;
  m_action = Action::NONE;
  e_ClubInfoWindow->SetActive(true);
  GameStateManager::mIsClubInformation = true;
  // Paired with DeleteList in OnDisable. The trip to the formation screen also takes the node off
  // the list and puts it back.
  BackButtonManager::Instance()->AddList(node());
  if (!NickNameDataManager::IsSetup()) NickNameDataManager::LoadIfEmpty();
  // Remembers whether this window started the load, which decides in Close whether the table is
  // reset. When the table is already set up the flag keeps its value, so enabling the window again
  // does not lose it.
  if (!NgWordDataManager::IsSetup()) m_isNgWordLoad = NgWordDataManager::LoadIfEmpty();
  GameCommonManager::FollowClubNameRules(*e_InputClubName);
  GameCommonManager::FollowChatNameRules(*e_InputChatName);
  // OnDisable destroys the trade window and clears the pointer, so each new showing makes a fresh
  // one, and an existing one is not doubled.
  if (!m_canvasTrade) {
    if (const Ref<Node> trade = platform::Instantiate(kTradeWindowTemplate)) {
      trade->KeepAcrossScenes();
      // Inactive children are searched too, so a canvas that the template holds hidden is still
      // found. It then stays hidden until callbackMessageGetTrade opens it.
      m_canvasTrade = trade->GetInChildren<CanvasTrade>(platform::Include::Inactive);
      if (m_canvasTrade) m_canvasTrade->SetActive(false);
    }
  }
}

// Undoes OnEnable. Clearing m_action here means that this node must stay active during a flow, and
// so the formation trip hides e_ClubInfoWindow instead.
void ClubInformation::OnDisable() {
  m_state = State::NONE;
  m_setting = Setting::NONE;
  m_action = Action::NONE;
  if (m_canvasTrade) {
    // The canvas closes itself before its root is destroyed, and the pointer is cleared last so
    // that the next OnEnable builds a new one.
    m_canvasTrade->Close();
    m_canvasTrade->WindowRoot()->Destroy();
    m_canvasTrade = nullptr;
  }
  BackButtonManager::Instance()->DeleteList(node());
  GameStateManager::mIsClubInformation = false;
}

// Draws at once from the record that the game holds, then reads it from the server.
// m_readsOwnRecord allows one read at a time: a second call before the reply draws again but sends
// nothing. Without a record the flag is not touched and nothing is sent.
void ClubInformation::SetMyClubInfo() {
  m_mode = Mode::MY_CLUB;
  // With -1 as the shown helper and no shown figures, the drawing below orders the photograph and
  // writes each figure anew, instead of comparing with what an earlier showing left.
  m_shownHelperId = -1;
  m_shownFigures.reset();
  m_state = State::INIT;
  updateClubInfoArea();
  // Set after the drawing, because updateClubInfoArea may change the height of the list.
  e_ScrollRectClubInfoArea->SetNormalizedY(1);
  // The page shows the club as the server holds it now: another club may have taken the lent footballer in a trade
  // since the game last heard. The reply brings the club's record, and its squad when another club has changed it,
  // and the panels are drawn again once it has come.
  if (User() && !std::exchange(m_readsOwnRecord, true))
    Network::Send<Network::MessageGetUser>(Bind(&ClubInformation::OnOwnRecord), User()->user_id);
}

// The club after a trade. The club shown is held by the screen that opened the page too, which sees the change.
bool ClubInformation::OnOtherClubRead(Network::Message& message) {
  // Cleared before the reply is examined, so that a failed read also lets the page take taps
  // again.
  m_action = Action::NONE;
  const auto reply = message.As<Network::MessageGetUser>();
  // A failed or empty reply leaves the club as it was drawn, and counts as dealt with.
  if (!message.mIsSuccess || !reply || !reply->mOtherUser || !m_otherUser) return true;
  *m_otherUser = *reply->mOtherUser;
  // Forgets the shown helper, so that the redraw orders a photograph even if the footballer's id
  // is the same as before.
  m_shownHelperId = -1;
  m_clubInfoAreaUpdateRequest = true;
  return true;
}

// A failed read needs no word: the page shows what the game holds, and the next reply mends it.
bool ClubInformation::OnOwnRecord(Network::Message&) {
  // Cleared on failure as well as on success; otherwise SetMyClubInfo could not send another read.
  m_readsOwnRecord = false;
  m_clubInfoAreaUpdateRequest = true;
  return true;
}

// A missing club and the user's own id both lead to the own page, so a list that contains the user
// can pass any entry. For another club m_shownFigures is left alone, since those figures are drawn
// for the own club only and SetMyClubInfo empties them first.
void ClubInformation::SetOtherClubInfo(const std::shared_ptr<OtherUser>& other_user) {
  if (!other_user || (User() && other_user->user_id == User()->user_id)) return SetMyClubInfo();
  m_mode = Mode::OTHER_CLUB;
  m_otherUser = other_user;
  m_shownHelperId = -1;
  m_state = State::INIT;
  updateClubInfoArea();
  e_ScrollRectClubInfoArea->SetNormalizedY(1);
}

// Redraws first, so that the flows below work on a page that already shows the last reply. The
// settings and actions advance only in State::NORMAL.
void ClubInformation::OnStep() {
  // The request is cleared before the drawing. Several replies between two steps cost one redraw,
  // and a request raised during the drawing is kept for the next step.
  if (std::exchange(m_clubInfoAreaUpdateRequest, false)) updateClubInfoArea();
  ClubCustomization::OnStep();
  if (m_state == State::NORMAL) StepSettings();
  if (m_state == State::NORMAL) StepActions();
  // IsIdle is tested first, so a held back key is used up by the first idle step and not by a step
  // in the middle of a flow. That one step ignores the key; the next one listens again.
  if (IsIdle() && !std::exchange(m_snsBackKeyHeld, false)) {
    BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnClickClose(); });
  }
}

// Serves the close button and the back key alike. While a flow runs the tap is dropped, so the
// window does not vanish under a pending reply.
void ClubInformation::OnClickClose() {
  if (!IsIdle()) return;
  Sound::PlayCancelSE();
  Close();
}

// What the club is called

bool ClubInformation::RefusesName(const std::string& name) {
  std::string plain = name;
  // Line breaks are taken out for the word check alone, so that a word split over two lines is
  // still found: "ab", a break and "cd" are checked as "abcd". The second check below gets the
  // name with its breaks.
  std::erase_if(plain, [](char c) { return c == '\r' || c == '\n'; });
  if (!NgWordDataManager::IsValid(plain)) {
    ShowOk("MSG_COMMON_NGWORD");
    return true;
  }
  if (!GameCommonManager::IsStringWordCheck(name)) {
    ShowOk("MSG_COMMON_D_NGWORD_02");
    return true;
  }
  return false;
}

// Saves a club name once it has been converted, has changed and has passed RefusesName, which
// tells the user of a refusal itself.
void ClubInformation::InputClubNameOnEndEdit(const std::string& typed) {
  const std::string name = GameCommonManager::ConvertClubNameString(typed);
  // Nothing is sent for an unchanged name, but the converted text still goes back into the field,
  // since the conversion may have altered what was typed.
  if (name == m_prevClubName) return e_InputClubName->SetTextSilently(name);
  // After a refusal the typed text stays in the field and m_prevClubName keeps the old name, so
  // ending the edit again checks the text again.
  if (RefusesName(name)) return;
  // The new name shows before the server has answered. If the save fails, the redraw that the
  // reply requests takes panel, field and m_prevClubName back to the name in User().
  e_ClubBasicInfoPanel->SetClubName(name);
  e_InputClubName->SetTextSilently(name);
  m_prevClubName = name;
  Network::Send<Network::MessageSaveUser>(Bind(&ClubInformation::callbackMessageSaveUser),
                                          Network::MessageSaveUser::Changes{.clubName = name});
}

// Unlike the club name, the new chat name is not written to the panel here. The redraw after the
// reply fills panel and field from User().
void ClubInformation::InputChatNameOnEndEdit(const std::string& typed) {
  const std::string name = GameCommonManager::ConvertChatNameString(typed);
  if (name == m_prevChatName || RefusesName(name)) return;
  m_prevChatName = name;
  Network::Send<Network::MessageSaveUser>(Bind(&ClubInformation::callbackMessageSaveUser),
                                          Network::MessageSaveUser::Changes{.shortClubName = name});
}

// Answers the saves of the club name, the chat name and the greeting. The redraw is requested on
// failure too, which removes a name shown ahead of its save.
bool ClubInformation::callbackMessageSaveUser(Network::Message& message) {
  m_clubInfoAreaUpdateRequest = true;
  // Only the greeting's save holds m_setting. A name's reply may arrive while another setting is
  // under way and must not end it.
  if (m_setting == Setting::CLUB_PHRASE_SAVE_WAIT) m_setting = Setting::NONE;
  if (message.mIsSuccess) return true;
  // This one status is explained here with its number in the text. For other failures false is
  // returned, which leaves them to the common error handling.
  if (message.mStatusCode != Network::StatusCode::USER_ITEM_NOT_FOUND) return false;
  Ask(Utility::StringFormat(TextDataManager::Change("MSG_ERROR_11"), static_cast<int>(message.mStatusCode)),
      BaseDialog::ButtonType::Ok, nullptr);
  return true;
}

// Greeting and title

void ClubInformation::OnClickClubPhrase() {
  if (!IsIdle() || m_mode != Mode::MY_CLUB) return;
  Sound::PlayDecideSE();
  GameStateManager::GetInstance()->SetLoadingCircle(true, true);
  // The loading circle gets this many steps to appear before StepSettings builds the whole list of
  // greetings in one go.
  m_loadingWaitFrame = DEFAULT_LOADING_WAIT_FRAME;
  m_setting = Setting::CLUB_PHRASE_SETTING_WINDOW_OPEN;
}

void ClubInformation::OnClickNickname() {
  if (!IsIdle() || m_mode != Mode::MY_CLUB) return;
  Sound::PlayDecideSE();
  // Set before the request goes out, so that the window is no longer idle and the value set by the
  // reply is the last one.
  m_setting = Setting::GET_USER_NICKNAME_WAIT;
  Network::Send<Network::MessageGetUserNicknames>(Bind(&ClubInformation::callbackMessageGetUserNicknames));
}

bool ClubInformation::callbackMessageGetUserNicknames(Network::Message& message) {
  // Emptied first, so that titles from an earlier opening are not offered twice, nor left over
  // after a failure.
  m_nicknameSelectList.clear();
  if (!message.mIsSuccess) {
    m_setting = Setting::NONE;
    return false;
  }
  for (const auto& owned : message.As<Network::MessageGetUserNicknames>()->mNicknames) {
    // Null entries and ids that the title table lacks are dropped. The choice window is filled
    // from this same list, so its indexes stay in line with it.
    if (const auto title = owned ? NickNameDataManager::Get(owned->id) : nullptr) m_nicknameSelectList.push_back(title);
  }
  m_setting = Setting::NICKNAME_SETTING_WINDOW_OPEN;
  return true;
}

// The page is freed and redrawn whether or not the title was saved; after a failure the redraw
// shows the title that User() still holds.
bool ClubInformation::callbackMessageSaveUserNicknames(Network::Message& message) {
  m_clubInfoAreaUpdateRequest = true;
  m_setting = Setting::NONE;
  return message.mIsSuccess;
}

// Each window has an OPEN value, which fills and opens it once, and a WAIT value, which polls
// until it has closed. The values that wait for a reply fall to the default branch, and their
// callbacks move them on.
void ClubInformation::StepSettings() {
  switch (m_setting) {
    case Setting::CLUB_PHRASE_SETTING_WINDOW_OPEN:
      // The counter is tested before it is lowered: a wait of 2 returns on two steps and opens the
      // window on the third.
      if (m_loadingWaitFrame-- >= 1) return;
      // Kept in a member because the index chosen several steps later refers to this list. The
      // rows must be added in its order.
      m_clubPhraseSelectList = ClubPhraseDataManager::AllData();
      GameStateManager::GetInstance()->SetLoadingCircle(false, true);
      m_choiceWindow->OpenWindow();
      m_choiceWindow->SetTitle(ChoiceWindow::TitleType::CLUB_PHRASE);
      m_choiceWindow->SetSubTitle(TextDataManager::Change("MSG_SALUTATIONSELECT_T_SUBTITLE"));
      for (const auto& phrase : m_clubPhraseSelectList) m_choiceWindow->Add(phrase->phrase);
      m_setting = Setting::CLUB_PHRASE_SETTING_WINDOW_WAIT;
      return;
    case Setting::CLUB_PHRASE_SETTING_WINDOW_WAIT: {
      if (!m_choiceWindow->IsEnd()) return;
      // Idle is set before the answer is examined, so that a cancel or an index out of range ends
      // the flow with nothing sent.
      m_setting = Setting::NONE;
      const int chosen = m_choiceWindow->GetSelectedIndex();
      // A list of 5 greetings accepts 0 to 4. std::ssize gives a signed size, so the comparison
      // with the int index does not turn a negative number into a huge one.
      if (m_choiceWindow->IsCancel() || chosen < 0 || chosen >= std::ssize(m_clubPhraseSelectList)) return;
      // Keeps the page busy until callbackMessageSaveUser has the reply.
      m_setting = Setting::CLUB_PHRASE_SAVE_WAIT;
      Network::Send<Network::MessageSaveUser>(
          Bind(&ClubInformation::callbackMessageSaveUser),
          Network::MessageSaveUser::Changes{.clubPhraseId = m_clubPhraseSelectList[chosen]->id});
      return;
    }
    case Setting::RAID_BATTLE_LOG_WINDOW_OPEN:
      // A layout without the log window ends the flow here instead of waiting for a window that
      // cannot open.
      if (!e_RaidBattleLogWindow) {
        m_setting = Setting::NONE;
        return;
      }
      e_RaidBattleLogWindow->SetTextTitle(TextDataManager::Change("MSG_RAIDINFO_T_TITLE"));
      e_RaidBattleLogWindow->SetTextSubTitle(TextDataManager::Change("MSG_RAIDINFO_T_HEADLINE"));
      e_RaidBattleLogWindow->OpenWindow(std::nullopt, std::nullopt);
      m_setting = Setting::RAID_BATTLE_LOG_WINDOW_WAIT;
      return;
    case Setting::RAID_BATTLE_LOG_WINDOW_WAIT:
      // The log has no result to collect, so the flow ends as soon as its node is no longer
      // active.
      if (!e_RaidBattleLogWindow || !e_RaidBattleLogWindow->node()->active()) m_setting = Setting::NONE;
      return;
    case Setting::NICKNAME_SETTING_WINDOW_OPEN:
      m_choiceWindow->OpenWindow();
      m_choiceWindow->SetTitle(ChoiceWindow::TitleType::CLUB_NICKNAME);
      m_choiceWindow->SetSubTitle(TextDataManager::Change("MSG_TITLESELECT_T_SUBTITLE"));
      // Titles show as their plates where the window can draw them.
      if (const auto titles = m_choiceWindow->node()->Get<ChoiceNickNameWindow>()) {
        // The plates take the title's id and the plain rows its text. Both branches add in the
        // order of m_nicknameSelectList, so the index is read the same way afterwards.
        for (const auto& title : m_nicknameSelectList) titles->Add(title->id);
      } else {
        for (const auto& title : m_nicknameSelectList) m_choiceWindow->Add(title->text);
      }
      m_setting = Setting::NICKNAME_SETTING_WINDOW_WAIT;
      return;
    case Setting::NICKNAME_SETTING_WINDOW_WAIT: {
      if (!m_choiceWindow->IsEnd()) return;
      m_setting = Setting::NONE;
      const int chosen = m_choiceWindow->GetSelectedIndex();
      if (m_choiceWindow->IsCancel() || chosen < 0 || chosen >= std::ssize(m_nicknameSelectList)) return;
      // Held until callbackMessageSaveUserNicknames clears it, on success or failure.
      m_setting = Setting::NICKNAME_SAVE_WAIT;
      Network::Send<Network::MessageSaveUserNicknames>(Bind(&ClubInformation::callbackMessageSaveUserNicknames),
                                                       m_nicknameSelectList[chosen]->id);
      return;
    }
    default:
      return;
  }
}

// Other buttons

void ClubInformation::OnClickHelper() {
  if (!IsIdle() || m_mode != Mode::MY_CLUB) return;
  // While the cup is locked, the tap tells the condition that opens it, or does nothing when there
  // is no text for it.
  if (KeloUtility::IsLockedCup()) {
    const auto condition =
        UnlockContentStageManager::GetUnlockConditionText(UnlockContentStageManager::UnlockStage::FINAL);
    if (condition) Ask(*condition, BaseDialog::ButtonType::Ok, nullptr);
    return;
  }
  Sound::PlayDecideSE();
  // The page comes back with the new helper once the helper screen has gone.
  StartTask(RentalPlayer::Open(RentalPlayer::WINDOW::HELPER, Bind([this] {
                                 // Makes the redraw order a new photograph even when the same
                                 // footballer comes back as the helper.
                                 m_shownHelperId = -1;
                                 m_clubInfoAreaUpdateRequest = true;
                               })));
}

void ClubInformation::OnClickBattleDetail() {
  if (!IsIdle()) return;
  Sound::PlayDecideSE();
  m_setting = Setting::RAID_BATTLE_LOG_WINDOW_OPEN;
}

// Another club

void ClubInformation::OnClickFriendRequest() {
  if (!IsIdle() || m_mode != Mode::OTHER_CLUB) return;
  Sound::PlayDecideSE();
  // m_snsFriendFlag chooses between the request through the social network, handled by
  // StepSnsFriendRequest, and the plain one. Either begins in a later StepActions and not in this
  // tap.
  m_action = m_snsFriendFlag ? Action::SNS_PROPOSE_FRIEND_START : Action::PROPOSE_FRIEND_START;
}

void ClubInformation::OnClickFriendRelease() {
  if (!IsIdle() || m_mode != Mode::OTHER_CLUB) return;
  Sound::PlayDecideSE();
  m_action = Action::CANCEL_FRIEND_START;
}

void ClubInformation::OnClickChat() {
  if (!IsIdle() || m_mode != Mode::OTHER_CLUB) return;
  ChatWindow::Open(m_otherUser->friend_chat_room_no);
}

// Both clubs must have played on enough days.
void ClubInformation::OnClickPresent() {
  if (!IsIdle() || m_mode != Mode::OTHER_CLUB || !User()) return;
  Sound::PlayDecideSE();
  // With a limit of 5 days, a club with 4 is refused and one with 5 passes. The user's own
  // shortage is tested first, so at most one message shows.
  const int limit = GameConstantDataManager::Get("PRESENT_LIMIT_LOGIN_DAY")->intValue;
  const auto shortage = [limit](const char* key) {
    ShowOkText(Utility::StringFormat(TextDataManager::Change(key), limit));
  };
  if (User()->total_login_day < limit) return shortage("MSG_FRIENDSHIP_D_PLAYERPLAYTIMESHORTAGE02");
  if (m_otherUser->total_login_day < limit) return shortage("MSG_FRIENDSHIP_D_TARGETPLAYERPLAYTIMESHORTAGE02");
  DialogManager::GetInstance()->CallPresentListDialog(*m_otherUser, [](Ref<Dialog>, int) { Sound::PlayCancelSE(); });
}

// Both clubs must have played on enough days; each check says so itself.
void ClubInformation::OnClickTrade() {
  if (!IsIdle() || m_mode != Mode::OTHER_CLUB) return;
  Sound::PlayDecideSE();
  // The second check is not reached when the first fails, so two dialogs do not open at once.
  if (!TradeUtil::CheckMyTotalLoginDay(true) || !TradeUtil::CheckTotalLoginDay(m_otherUser, true)) return;
  m_action = Action::GET_TRADE_START;
}

// The reply brings the user's footballers as the trade sees them, and the running trade with the club, if any.
bool ClubInformation::callbackMessageGetTrade(Network::Message& message) {
  using Network::StatusCode;
  // Cleared before anything is examined, so that the early returns below leave the page usable.
  // Only a trade window that has opened makes it busy again.
  m_action = Action::NONE;
  const auto reply = message.As<Network::MessageGetTrade>();
  if (!reply) return false;
  if (message.mIsSuccess) {
    // The owned footballers are replaced before the edited team reloads, so that the reload finds
    // the new set. The team is skipped when no TeamManager or no edited team exists.
    GameStateManager::OwnedFootballerDataReSetup(reply->mUserFootballers);
    if (const auto manager = TeamManager::IsExistInstance() ? TeamManager::GetInstance() : nullptr;
        manager && manager->mEditTeam) {
      manager->mEditTeam->Reload();
      manager->RemovePlayerReserves(manager->mEditTeam->mReserves, true);
    }
    // On the running trade, or on a new offer to the club, with the user's tickets.
    if (m_canvasTrade) {
      // The tickets may lie in several stacks; the trade window is given their total.
      const int tickets = TradeUtil::CalcItemTotalNum(reply->mUserItemStacks);
      if (reply->mTrade) {
        m_canvasTrade->Open(tickets, reply->mTradeNotify, reply->mTrade);
      } else {
        m_canvasTrade->Open(tickets, reply->mTradeNotify, m_otherUser);
      }
      // Holds the page until the trade window is hidden, after which StepActions reads the club
      // again.
      m_action = Action::TRADE_WINDOW_WAIT;
    }
    return true;
  }
  if (message.mStatusCode == StatusCode::TRADE_ALREADY_OTHER_USER) {
    ShowOkText(Utility::StringFormat(TextDataManager::Change("MSG_TRADE_D_TRADEFAIL"), m_otherUser->club_name));
    return true;
  }
  // The page is left for the home screen, but only once the message has been closed. The callback
  // is not bound to this window, which it destroys, and needs no member of it since Close is
  // static.
  if (message.mStatusCode == StatusCode::PUBLISHER_NOT_MATCH) {
    ShowOkText(Utility::StringFormat(TextDataManager::Change("MSG_ERROR_81"), static_cast<int>(message.mStatusCode)),
               [] {
                 Close();
                 SceneChanger::Instance()->SceneChange(SceneName::TOP, true);
               });
    return true;
  }
  return false;
}

void ClubInformation::OnClickEnrolling() {
  if (!IsIdle() || m_mode != Mode::OTHER_CLUB || !User()) return;
  Sound::PlayDecideSE();
  // An absent teacher id and an id of 0 both count as having no teacher.
  if (User()->teacher_user_id.value_or(0) != 0) return ShowOk("MSG_MENTOR_D_ALREADY_APPRENTICED");
  Ask(Utility::StringFormat(TextDataManager::Change("MSG_PUPILS_D_CHECK"), m_otherUser->club_name),
      BaseDialog::ButtonType::YesNoClose, Bind([this](Ref<Dialog>, int result) {
        // No and the close button give other results, and nothing is sent for them.
        if (result != static_cast<int>(BaseDialog::Result::Yes)) return;
        Network::Send<Network::MessageProposeDisciples>(Bind(&ClubInformation::callbackMessageInvite),
                                                        m_otherUser->user_id);
      }));
}

// Receives two kinds of reply and tells them apart by message type: first the answer to the
// proposal, then the mentor data that is asked for after a success.
bool ClubInformation::callbackMessageInvite(Network::Message& message) {
  using Network::StatusCode;
  InviteManager& invite = *InviteManager::Instance();
  const std::string club_name = m_otherUser->club_name;
  if (const auto proposal = message.As<Network::MessageProposeDisciples>()) {
    if (message.mIsSuccess) {
      invite.mAwardItems = proposal->mAwardItems;
      ShowOkText(Utility::StringFormat(TextDataManager::Change("MSG_FOLLOWSEARCH_D_FOLLOWING"), club_name),
                 Bind([this] {
                   // The mentor data is read again only when the invite screen is showing as the
                   // dialog closes. On other screens the flow ends here.
                   if (SceneChanger::Instance()->GetNowScene() != SceneName::INVITE) return;
                   Network::Send<Network::MessageGetTeacherDisciples>(
                       Bind(&ClubInformation::callbackMessageInvite), 1,
                       SceneDefine::m_MasterCheckList().at(static_cast<size_t>(SceneName::INVITE)));
                 }));
      return true;
    }
    if (message.mStatusCode == StatusCode::MAX_STUDENTS) {
      ShowOkText(Utility::StringFormat(TextDataManager::Change("MSG_FOLLOWSEARCH_D_OVER"), club_name));
      return true;
    }
    if (message.mStatusCode == StatusCode::EXCOMMUNICATION_TIME) {
      ShowOk("MSG_FOLLOWSEARCH_D_CANNOT");
      return true;
    }
    return false;
  }
  if (const auto mentors = message.As<Network::MessageGetTeacherDisciples>()) {
    if (!message.mIsSuccess) return false;
    // Assigns just the MentorStatus part of the manager; its other members stay as they are.
    // m_IsChange is raised once the new data is in place.
    static_cast<MentorStatus&>(invite) = *mentors;
    invite.m_IsChange = true;
    return true;
  }
  return false;
}

// Starting members

void ClubInformation::OnClickFormation() {
  if (!IsIdle()) return;
  Sound::PlayDecideSE();
  // The header's type, its return action and the scene under the window are noted before the scene
  // changes. StepActions hands them back on return.
  m_commonMenuType = static_cast<int>(MenuCommon::Instance()->GetMenuType());
  MenuCommon::Instance()->KeepReturnActionOf(SceneChanger::Instance()->GetNowScene());
  m_sceneNodeBefore = SceneChanger::Instance()->GetScene(SceneChanger::Instance()->GetNowScene());
  if (m_mode == Mode::OTHER_CLUB) {
    // Another club's deck must be fetched first, so the formation screen opens in
    // callbackMessageGetUserTeam. The action is set now to refuse taps meanwhile, and StepActions
    // waits for the scene itself.
    m_action = Action::OTHER_FORMATION_START;
    Network::Send<Network::MessageGetUserTeam>(Bind(&ClubInformation::callbackMessageGetUserTeam), m_otherUser->user_id,
                                               GameConstantDataManager::Get("DECK_TYPE_MAIN")->intValue);
    return;
  }
  OpenFormation();
  m_action = Action::MY_FORMATION_START;
}

// The other club's main deck, shown on the formation screen as an opponent's.
bool ClubInformation::callbackMessageGetUserTeam(Network::Message& message) {
  using Network::StatusCode;
  const auto team = message.As<Network::MessageGetUserTeam>();
  if (!team) return true;
  // A reply that reports the change of the training day still carries a usable team, so it is
  // treated like a plain success.
  if (message.mIsSuccess &&
      (message.mStatusCode == StatusCode::SUCCESS || message.mStatusCode == StatusCode::DAILY_TRAINING_CHANGE_DATE)) {
    // A club without a deck has nothing to show.
    if (team->mUserTeams.empty() || !team->mUserTeams.front()) {
      m_action = Action::NONE;
      return true;
    }
    const auto opponent = std::make_shared<OpponentData>(m_otherUser->GetConvertUserData(), team->mUserTeams.front(),
                                                         team->mUserFootballers);
    // The opposing team, the mOtherClubInfo mark and the cleared m_IsEditing are all in place
    // before OpenFormation, so that the screen finds them when it enters. m_action stays as it is
    // until StepActions sees that scene.
    TeamManager::InstantiateOpposingTeam(opponent, OpponentType::UserTeam);
    TeamManager::mOtherClubInfo = true;
    TeamManager::GetInstance()->mEditTeam->m_IsEditing = false;
    OpenFormation();
    return true;
  }
  // A success with another status has no team to show here: the page closes and the reply is left
  // to the common handling.
  if (message.mIsSuccess) {
    Close();
    return false;
  }
  // Whatever the failure, the page takes taps again; the error dialog says what went wrong.
  m_action = Action::NONE;
  return false;
}

// The formation screen plays in a mode of its own, in place of the one of the screen under the window: a match's
// screen, say, which needs its mode to be left or played.
void ClubInformation::OpenFormation() {
  // Mode and scene are noted before either changes. The new mode is set ahead of SceneChange, so
  // that the formation screen already finds it.
  m_gameModeBefore = static_cast<int>(GameStateManager::mGameMode);
  m_sceneBefore = static_cast<int>(SceneChanger::Instance()->GetNowScene());
  GameStateManager::mGameMode = GameStateManager::GameMode::ClubInformation;
  SceneChanger::Instance()->SceneChange(SceneName::FORMATION, true);
}

// Once the flow has ended: what the server applied shows on the page.
void ClubInformation::FinishFriendship(const Network::Message* result, int friendship) {
  // Called on each step of the wait and does nothing until the flow is over. A failed or missing
  // result changes no friendship but still frees the page.
  if (FriendshipApplicationProcess::IsBusy()) return;
  if (result && result->mIsSuccess) {
    m_otherUser->friendship = friendship;
    updateClubInfoArea();
  }
  m_action = Action::NONE;
}

// START values do their work once and move to a WAIT value, which is polled here or ended by a
// callback. Values not listed here belong to StepSnsFriendRequest.
void ClubInformation::StepActions() {
  const SceneName now = SceneChanger::Instance()->GetNowScene();
  switch (m_action) {
    case Action::PROPOSE_FRIEND_START:
      // When the flow does not start, the page is idle again at once.
      m_action = FriendshipApplicationProcess::StartPropose(m_otherUser) ? Action::PROPOSE_FRIEND_WAIT : Action::NONE;
      return;
    case Action::PROPOSE_FRIEND_WAIT:
      return FinishFriendship(FriendshipApplicationProcess::GetResultPropose().get(),
                              OtherUserUtil::FRIENDSHIP_STATUS_INVITING);
    case Action::CANCEL_FRIEND_START:
      m_action = FriendshipApplicationProcess::StartCancel(m_otherUser) ? Action::CANCEL_FRIEND_WAIT : Action::NONE;
      return;
    case Action::CANCEL_FRIEND_WAIT:
      return FinishFriendship(FriendshipApplicationProcess::GetResultCancel().get(),
                              OtherUserUtil::FRIENDSHIP_STATUS_NONE);
    case Action::MY_FORMATION_START:
    case Action::OTHER_FORMATION_START:
      if (now != SceneName::FORMATION) return;
      // Hides the content and not the component's own node, whose OnDisable would clear m_action
      // and destroy the trade window. The node leaves the back key list so that the formation
      // screen gets the key.
      e_ClubInfoWindow->SetActive(false);
      BackButtonManager::Instance()->DeleteList(node());
      // The depth of the scene history on the formation screen tells a return from a step further
      // on, when the page was opened on a screen that can also be reached from there.
      m_prevScenesOnFormation = SceneChanger::Instance()->PrevSceneCount();
      m_action = m_action == Action::MY_FORMATION_START ? Action::MY_FORMATION_WAIT : Action::OTHER_FORMATION_WAIT;
      return;
    case Action::MY_FORMATION_WAIT:
    case Action::OTHER_FORMATION_WAIT:
      // The club house and the player list open from the formation screen; the window waits for all three, unless the
      // way back from the formation has been taken to the screen it was opened on, which may be one of them. It comes
      // back once that screen has entered, and has taken the back key for itself, so that the key reaches the window.
      if (SceneChanger::Instance()->IsSceneChanging()) return;
      // Suppose the page was opened on STOCKYARD and the stored depth is 3. STOCKYARD at a depth
      // of 2 is the way back, and the window returns. STOCKYARD at 3 or more was reached from the
      // formation, and the window stays hidden.
      if ((now == SceneName::FORMATION || now == SceneName::STOCKYARD || now == SceneName::PLAYER_LIST) &&
          (now != SceneName(m_sceneBefore) || SceneChanger::Instance()->PrevSceneCount() >= m_prevScenesOnFormation)) {
        return;
      }
      // Back on the screen that it was opened on, the header is that screen's again; another screen, the trade that the
      // club house leads to say, keeps its own.
      if (now == SceneName(m_sceneBefore))
        MenuCommon::Instance()->ChangeMenuType(static_cast<MenuCommon::MENU_TYPE>(m_commonMenuType));
      // The return action goes back only to the very scene node it was taken from. A scene of the
      // same name with another node gets INVALID.
      MenuCommon::Instance()->GiveBackReturnAction(
          m_sceneNodeBefore && SceneChanger::Instance()->GetScene(now) == m_sceneNodeBefore ? now : SceneName::INVALID);
      m_sceneNodeBefore = nullptr;
      // The old mode returns only on the old screen and only if the mode is still this page's; one
      // that another screen has set meanwhile is kept.
      if (now == SceneName(m_sceneBefore) && GameStateManager::mGameMode == GameStateManager::GameMode::ClubInformation)
        GameStateManager::mGameMode = GameStateManager::GameMode(m_gameModeBefore);
      e_ClubInfoWindow->SetActive(true);
      updateClubInfoArea();
      m_action = Action::NONE;
      BackButtonManager::Instance()->AddList(node());
      return;
    case Action::GET_TRADE_START:
      // Changed before sending, so that the request goes out once and the value set by the
      // callback stands.
      m_action = Action::GET_TRADE_WAIT;
      Network::Send<Network::MessageGetTrade>(Bind(&ClubInformation::callbackMessageGetTrade), m_otherUser->user_id);
      return;
    case Action::TRADE_WINDOW_WAIT:
      // A trade window that no longer exists counts as closed, so the wait cannot outlast it.
      if (m_canvasTrade && m_canvasTrade->IsShown()) return;
      // A trade may have taken the club's lent footballer, or brought one: the page is read again and shows the club
      // as it is now, and takes no tap until then.
      m_action = Action::OTHER_CLUB_READ_WAIT;
      Network::Send<Network::MessageGetUser>(Bind(&ClubInformation::OnOtherClubRead), m_otherUser->user_id);
      return;
    // Nothing to poll: the first two end in OnOtherClubRead and callbackMessageGetTrade.
    case Action::OTHER_CLUB_READ_WAIT:
    case Action::GET_TRADE_WAIT:
    case Action::NONE:
      return;
    default:
      return StepSnsFriendRequest();
  }
}

// A friend request through the social network

void ClubInformation::SNSSnsFriendMaskSet(bool shown) {
  // The mask shows while the request is being worked on and is hidden whenever a dialog of the
  // flow waits for an answer.
  if (m_snsMask) m_snsMask->SetActive(shown);
}

void ClubInformation::SNSSnsFriendMaskDelete() {
  // The member is emptied before the node is destroyed, so a second call does nothing. Both the
  // end of the flow and Close come here.
  if (m_snsMask) std::exchange(m_snsMask, nullptr)->Destroy();
}

// The text returned is itself a format: callbackSnsFriend passes it through StringFormat once more
// with the status number. Statuses without a case of their own, such as
// TERMINAL_CHANGE_UUID_ALREADY_EXIST, get the general text.
std::string ClubInformation::SNSFriendListErrorStringGet(Network::StatusCode status) const {
  using Network::StatusCode;
  const auto named = [this](const char* key) {
    return Utility::StringFormat(TextDataManager::Change(key), m_snsTargetUser.club_name);
  };
  switch (status) {
    case StatusCode::ALREADY_FRIEND:
      return named("MSG_COMMON_D_FRIENDREQUEST03_2");
    case StatusCode::ALREADY_INVITED:
      return named("MSG_COMMON_D_FRIENDREQUEST08");
    case StatusCode::TARGET_REACHED_MAX_NUM_FRIEND:
      return Utility::StringFormat(TextDataManager::Change("MSG_COMMON_D_FRIENDREQUEST05"));
    case StatusCode::INVITER_REACHED_MAX_NUM_FRIEND:
      return Utility::StringFormat(TextDataManager::Change("MSG_COMMON_D_FRIENDREQUEST04"));
    case StatusCode::SOCIAL_LOGIN_UNKNOWN_ERROR:
      return TextDataManager::Change("MSG_SNS_FRIEND_MES_ERROR_07");
    case StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_NUM_ALREADY_EXIST:
      return TextDataManager::Change("MSG_SNS_FRIEND_MES_ERROR_04");
    case StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_UNREGISTERED:
      return TextDataManager::Change("MSG_SNS_FRIEND_MES_ERROR_05");
    case StatusCode::SOCIAL_LOGIN_DISABLED:
      return TextDataManager::Change("MSG_SNS_FRIEND_MES_ERROR_08");
    default:
      return TextDataManager::Change("MSG_SNS_FRIEND_MES_ERROR_02");
  }
}

// Takes the request through the question, the login, the token refresh and the server's answer.
// PROPOSE_FRIEND_START and CONNECT_WAIT have no case because the dialog callback and
// callbackSnsFriend move them on. A flow that stops early ends in CANCEL or FAILURE, which clear
// the mask.
void ClubInformation::StepSnsFriendRequest() {
  const Ref<FacebookManager> social = FacebookManager::Instance();
  switch (m_action) {
    case Action::SNS_PROPOSE_FRIEND_START:
      // Left before the question opens, so that later steps do not ask it again.
      m_action = Action::SNS_CLUBINFO_PROPOSE_FRIEND_START;
      if (!m_snsMask) m_snsMask = platform::Instantiate(kSnsMask);
      SNSSnsFriendMaskSet(false);
      Ask(Utility::StringFormat(TextDataManager::Change("MSG_COMMON_D_FRIENDREQUEST01"), m_otherUser->club_name),
          BaseDialog::ButtonType::YesNoClose, Bind([this](Ref<Dialog>, int result) {
            m_action = result == static_cast<int>(BaseDialog::Result::Yes) ? Action::SNS_CLUBINFO_PROPOSE_FRIEND_WAIT
                                                                           : Action::SNS_CLUBINFO_FRIEND_FAILURE;
            SNSSnsFriendMaskSet(true);
          }));
      return;
    case Action::SNS_CLUBINFO_PROPOSE_FRIEND_WAIT:
      SNSSnsFriendMaskSet(true);
      m_action = Action::SNS_CLUBINFO_PROPOSE_FRIEND_LOGIN_WAIT;
      // Logs out first, so that the login starts afresh and does not go on with an earlier
      // session.
      social->FBMLogout();
      social->FBMLogin({"public_profile", "user_friends"});
      return;
    case Action::SNS_CLUBINFO_PROPOSE_FRIEND_LOGIN_WAIT:
      if (!social->FBMLoginFinishCheck()) return;
      // By these branches, true from FBMLoginErrorCheck is the way on to the token refresh.
      // Cancelling and all other outcomes end the flow.
      if (social->FBMLoginErrorCheck()) {
        m_action = Action::SNS_CLUBINFO_PROPOSE_FRIEND_REFRESH_WAIT;
        social->FBMAccessTokenRefresh();
      } else if (social->FBMLoginCancelCheck()) {
        if (Sound::mIsSoundLoad) Sound::PlayCancelSE();
        m_action = Action::SNS_CLUBINFO_FRIEND_CANCEL;
      } else {
        m_action = Action::SNS_CLUBINFO_FRIEND_FAILURE;
      }
      return;
    case Action::SNS_CLUBINFO_PROPOSE_FRIEND_REFRESH_WAIT:
      if (!social->FBMAccessTokenRefreshCheck()) return;
      // A finished refresh is not enough: the request is sent only if the login still stands,
      // since it carries the refreshed token.
      if (!social->FBMLoginCheck()) {
        m_action = Action::SNS_CLUBINFO_FRIEND_FAILURE;
        return;
      }
      m_action = Action::SNS_CLUBINFO_PROPOSE_FRIEND_CONNECT_WAIT;
      SNSSnsFriendMaskSet(true);
      Network::Send<Network::MessageProposeSocialFriendships>(Bind(&ClubInformation::callbackSnsFriend),
                                                              SNS_TYPE_FACEBOOK, social->FBMAccessTokenRefreshGet(),
                                                              m_snsTargetUser.user_id);
      return;
    case Action::SNS_CLUBINFO_FRIEND_SUCCESS:
      m_action = Action::SNS_CLUBINFO_FRIEND_END;
      SNSSnsFriendMaskSet(false);
      // The dialog's callback only raises this flag, and the page is redrawn by the FRIEND_END
      // step. It is lowered before the dialog opens, as an earlier request may have left it
      // raised.
      m_snsResultClosed = false;
      Ask(TextDataManager::Change("MSG_SNS_FRIENDREQUEST_RESULT"), BaseDialog::ButtonType::Ok,
          Bind([this](Ref<Dialog>, int) {
            SNSSnsFriendMaskSet(true);
            m_snsResultClosed = true;
          }));
      return;
    case Action::SNS_CLUBINFO_FRIEND_END:
      if (!m_snsResultClosed) return;
      // No new record is read: the pending friendship is written to the shown club and to
      // m_snsTargetUser, and the redraw then disables the request button.
      m_otherUser->friendship = OtherUserUtil::FRIENDSHIP_STATUS_INVITING;
      m_snsTargetUser.friendship = OtherUserUtil::FRIENDSHIP_STATUS_INVITING;
      updateClubInfoArea();
      SNSSnsFriendMaskDelete();
      m_action = Action::NONE;
      return;
    case Action::SNS_CLUBINFO_FRIEND_CANCEL:
    case Action::SNS_CLUBINFO_FRIEND_FAILURE:
      SNSSnsFriendMaskDelete();
      m_action = Action::NONE;
      // The back key that may have closed the question does not also close the window.
      m_snsBackKeyHeld = true;
      return;
    default:
      return;
  }
}

bool ClubInformation::callbackSnsFriend(Network::Message& message) {
  using Network::StatusCode;
  if (!message.As<Network::MessageProposeSocialFriendships>()) return false;
  SNSSnsFriendMaskSet(true);
  if (message.mIsSuccess) {
    m_action = Action::SNS_CLUBINFO_FRIEND_SUCCESS;
    return true;
  }
  const StatusCode status = message.mStatusCode;
  // The failures that this flow explains in its own dialog. For the others it ends at once and
  // returns false, which leaves the telling to the common handling.
  constexpr StatusCode kTold[] = {StatusCode::SOCIAL_LOGIN_UNKNOWN_ERROR,
                                  StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_NUM_ALREADY_EXIST,
                                  StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_UNREGISTERED,
                                  StatusCode::TERMINAL_CHANGE_UUID_ALREADY_EXIST,
                                  StatusCode::SOCIAL_LOGIN_DISABLED,
                                  StatusCode::ALREADY_FRIEND,
                                  StatusCode::ALREADY_INVITED};
  if (std::ranges::find(kTold, status) == std::end(kTold)) {
    m_action = Action::SNS_CLUBINFO_FRIEND_FAILURE;
    return false;
  }
  SNSSnsFriendMaskSet(false);
  DialogManager::GetInstance()->CallAppliDialogError(
      Utility::StringFormat(SNSFriendListErrorStringGet(status), static_cast<int>(status)), BaseDialog::ButtonType::Ok,
      Bind([this](Ref<Dialog>, int) {
        // The flow waits in CONNECT_WAIT while the dialog is open; closing it leads to the cleanup
        // in StepSnsFriendRequest.
        m_action = Action::SNS_CLUBINFO_FRIEND_FAILURE;
        SNSSnsFriendMaskSet(true);
      }),
      status);
  return true;
}

// Drawing

void ClubInformation::updateClubInfoArea() {
  // A photograph given up is asked for again.
  if (e_ClubBasicInfoPanel->GetIsHelperImageSetting()) m_shownHelperId = -1;
  // Must follow the test above. With the photograph cancelled and m_shownHelperId unchanged,
  // ShowBasicInfo would see the same helper and order no new one.
  e_ClubBasicInfoPanel->HelperCancel();
  const auto& user = User();
  const bool mine = m_mode == Mode::MY_CLUB;
  e_OwnClubSettings->SetActive(mine && user);
  // The own club has this area too, because the formation button is shown for it; ShowButtons
  // hides the rest.
  e_OtherClubActions->SetActive(!mine || user);
  ShowButtons();
  e_ClubMyInfoPanel->node()->SetActive(mine && user);
  if (mine && user) {
    ClubCustomization::updateClubInfoArea();
    ShowMyInfo(*user);
  }
  ShowBasicInfo();
  // Another club shows only its profile and the actions on it, and its window ends below them.
  if (m_tallestArea < 0) m_tallestArea = e_ScrollRectClubInfoArea->node()->size().y;
  // The height was measured at the first drawing, before any fitting. Measuring on each redraw
  // would take the fitted height, and a list shortened for another club could not grow back.
  FitListHeight(*e_ScrollRectClubInfoArea, m_tallestArea);
}

void ClubInformation::ShowBasicInfo() {
  const bool mine = m_mode == Mode::MY_CLUB;
  const auto& user = User();
  ClubBasicInfoPanel& panel = *e_ClubBasicInfoPanel;
  panel.node()->SetActive(!mine || user);
  if (mine && !user) return;
  // For the own club this is an empty record whose fields are not read, since m_otherUser may then
  // be null. The level's limits below fall back to 0 when the table lacks the level.
  const OtherUser other = mine ? OtherUser{} : *m_otherUser;
  const int level_id = mine ? user->level : other.level;
  const auto level = ClubLevelDataManager::Get(level_id);
  panel.SetEmblemButtonEnabled(mine);
  panel.SetEnablePlayerButton(mine, mine && KeloUtility::IsLockedCup());
  // A new photograph only for another footballer: each one is rendered.
  const int helper = mine ? user->helper_pc_footballer_id : other.helper_pc_footballer_id;
  // The exchange stores the new id and compares the old one: with 12 shown and 12 wanted nothing
  // is ordered, while -1, set wherever a fresh picture is needed, orders one.
  if (std::exchange(m_shownHelperId, helper) != helper) panel.SetHelper(helper, mine ? nullptr : m_otherUser);
  panel.SetVisibleTitleButton(mine);
  panel.SetVisibleGreetingButton(mine);
  if (mine) {
    panel.SetClubName(user->club_name);
    panel.SetEmblem(user->emblem_item_id.value_or(0));
    panel.SetChatName(user->short_club_name);
    panel.SetClubLevel(user->level, user->level_supporter_cnt, level ? level->supporter_cnt : 0);
    panel.SetNationality(user->nationality_id.value_or(0));
    panel.SetHometown(user->hometown_id);
    panel.SetDivision(user->division_id);
    panel.SetTotalLogin(user->total_login_day);
    panel.SetLastLogin(user->played_at);
    if (e_GuildPoint) e_GuildPoint->SetActive(false);
    panel.SetFriendNum(user->friend_count, level ? level->friend_cnt_max : 0);
    panel.SetGuildName(user->guild_name, user->guild_id);
    panel.SetNickname(user->nickname_id.value_or(0));
    panel.SetGreeting(user->club_phrase_id.value_or(0));
    // The names that the edit handlers compare with follow the record, so leaving a field
    // unchanged sends no save.
    m_prevClubName = user->club_name;
    m_prevChatName = user->short_club_name;
    e_InputClubName->SetTextSilently(user->club_name);
    e_InputChatName->SetTextSilently(user->short_club_name);
    return;
  }
  const int friend_max = level ? level->friend_cnt_max : 0;
  panel.SetClubName(other.club_name);
  panel.SetEmblem(other.emblem_item_id);
  panel.SetChatName(other.short_club_name);
  panel.SetDivision(other.division_id);
  panel.SetClubLevel(other.level, other.level_supporter_cnt, level ? level->supporter_cnt : 0);
  panel.SetGuildName(other.guild_name, other.guild_id);
  panel.SetNationality(other.nationality_id);
  panel.SetHometown(other.hometown_id);
  // A club whose friend count is absent is shown as full: with a maximum of 50 it reads 50 of 50.
  panel.SetFriendNum(other.friend_count.value_or(friend_max), friend_max);
  panel.SetLastLogin(other.played_at);
  panel.SetTotalLogin(other.total_login_day);
  panel.SetNickname(other.nickname_id);
  panel.SetGreeting(other.club_phrase_id);
  // A club of the user's union shows its pennants; the own club's are among its figures.
  const bool union_member = OtherUserUtil::IsGuildMember(m_otherUser) && !GameStateManager::DISABLE_UNION_FLG;
  if (e_GuildPoint) {
    e_GuildPoint->SetActive(union_member);
    if (union_member) {
      // The layout must have a node called Value with a Text somewhere under e_GuildPoint.
      e_GuildPoint->FindDeep("Value")->Get<platform::Text>()->SetText(Utility::StringFormat(
          TextDataManager::Change("MSG_CLUBINFO_T_UNIONPENNANTNUM_OPPONENT"),
          GameCommonManager::GetCounterString(GameCommonManager::CounterType::GUILD_POINT, other.guild_point)));
    }
  }
}

// What may be done with the club: the own one only looks at its deck here; another one by how it stands to the user.
void ClubInformation::ShowButtons() {
  // Stands before each use of m_otherUser below, which may be null while the own club is shown.
  const bool other = m_mode == Mode::OTHER_CLUB;
  const bool friends = other && OtherUserUtil::IsFriendship(m_otherUser);
  const bool union_member = other && OtherUserUtil::IsGuildMember(m_otherUser);
  const bool same_market =
      other && OtherUserUtil::IsSamePublisher(m_otherUser) && OtherUserUtil::IsSameDivision(m_otherUser);
  const bool enrolling = other && OtherUserUtil::IsCanEnrolling(m_otherUser) && !GameStateManager::DISABLE_INVITE_FLG;
  // Stays visible until the clubs are friends but can be tapped only while there is no tie at all,
  // so a pending request shows a disabled button.
  Show(e_FriendRequestButton, other && m_otherUser->friendship == OtherUserUtil::FRIENDSHIP_STATUS_NONE,
       other && !friends);
  Show(e_FriendReleaseButton, friends, friends);
  Show(e_ChatButton, friends || union_member, friends || union_member);
  // A present needs the same publisher and division as well as a friendship or a shared union. A
  // trade needs only the first two.
  Show(e_PresentButton, same_market && (friends || union_member), same_market && (friends || union_member));
  Show(e_TradeButton, same_market, same_market);
  Show(e_EnrollingButton, enrolling, enrolling);
  // The button may be tapped anyway: its dialog tells that the club has a teacher already.
  if (e_EnrollingLock) e_EnrollingLock->SetActive(enrolling && User() && User()->teacher_user_id.value_or(0) != 0);
  Show(e_FormationButton, true, true);
  if (e_FriendIcon) e_FriendIcon->SetActive(friends);
  // For another club this means the user's union; for the own club it means being in any union.
  const bool in_union = other ? union_member : User() && User()->guild_id != OtherUserUtil::GUILD_ID_NONE;
  if (e_GuildIcon) e_GuildIcon->SetActive(in_union && !GameStateManager::DISABLE_UNION_FLG);
  // Only the own club's names can be typed.
  if (e_NameInputs) e_NameInputs->SetActive(!other);
}

// Writes only the figures that differ from the last drawing, kept in m_shownFigures. SetMyClubInfo
// empties that, and the next drawing then writes them all.
void ClubInformation::ShowMyInfo(const UserData& user) {
  ClubMyInfoPanel& panel = *e_ClubMyInfoPanel;
  const Figures now{.invitation_id = user.invitation_id,
                    .toll_money = user.toll_money,
                    .free_money = user.free_money,
                    .game_point = user.game_point,
                    .guild_point = user.guild_point,
                    .medal = user.medal,
                    .raids = {user.total_raid_win, user.total_raid_lose, user.total_raid_draw}};
  // Needed because a first figure of 0 equals the default in old and would otherwise not be
  // written.
  const bool all = !m_shownFigures;
  const Figures old = m_shownFigures.value_or(Figures{});
  if (all || now.invitation_id != old.invitation_id) panel.SetInvitationId(now.invitation_id);
  if (all || now.toll_money != old.toll_money) panel.SetTollMoney(now.toll_money);
  if (all || now.free_money != old.free_money) panel.SetFreeMoney(now.free_money);
  // The total depends on both kinds of money. If free money falls from 300 to 250 beside 100 of
  // toll money, the free figure and the total are written and the toll figure is left.
  if (all || now.toll_money != old.toll_money || now.free_money != old.free_money)
    panel.SetTotalMoney(now.toll_money, now.free_money);
  if (all || now.game_point != old.game_point) panel.SetGamePoint(now.game_point);
  if (all || now.guild_point != old.guild_point) panel.SetGuildPoint(now.guild_point);
  if (all || now.medal != old.medal) panel.SetMedal(now.medal);
  // The three counts share one label, so a change in one writes all. Their order, won, lost and
  // drawn, must match the order in which now is filled.
  if (all || now.raids != old.raids) panel.SetRaidLog(now.raids[0], now.raids[1], now.raids[2]);
  m_shownFigures = now;
}

// Close is static and returns at once without a window, so the hook may run whether or not the
// page is open.
HOOK(GameHooks::OnErrorLeavesScreen) { ClubInformation::Close(); }
