/*
 * Runs the achievement window as a state machine stepped by OnStep: ask the server for the lists,
 * sort the reply into one id list per tab, then serve taps until the window closes. Tap handlers
 * only note a request in member flags; the next step in MAIN carries it out, so tab changes and
 * claims happen in one place. A claim's reply opens a chain of result windows, and the last of
 * them sends the machine back to NETWORK_START, which rebuilds the lists from a fresh reply.
 * Failed list requests leave through CLOSE, the player's own close through ProcBackAndClose.
 */
#include "achievement/achievement_dialog.h"

#include <algorithm>
#include <cmath>

#include "achievement/achievement_messages.h"
#include "achievement/achievement_panel_list.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/unlock_content_stage_manager.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/team_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/external_achievement_manager.h"
#include "ui/back_button_manager.h"
#include "ui/base_dialog.h"
#include "ui/button_exclusive_control.h"
#include "ui/controls/label_toggle.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(AchievementDialog);
REGISTER_DIALOG_KIND(AchievementList, .mask = DialogMask::None, .canvas = "CanvasBackDialog");

namespace {

using ListType = AchievementDialog::ListType;
using SendType = GetItem::SendType;

// The result line of each place a prize can go, by `get_result`.
constexpr const char* kResultMessages[] = {
    "MSG_ACHIEVEMENT_D_GETITEM",   "MSG_ACHIEVEMENT_D_GETPLAYER", "MSG_ACHIEVEMENT_D_GETPLAYER",
    "MSG_ACHIEVEMENT_D_GETPLAYER", "MSG_ACHIEVEMENT_D_GETPLAYER", "MSG_ACHIEVEMENT_D_GETITEM",
    "MSG_ACHIEVEMENT_D_ITEMFULL",  "MSG_ACHIEVEMENT_D_ITEMFULL",  "MSG_ACHIEVEMENT_D_GETITEM",
    "MSG_ACHIEVEMENT_D_GETTITLE",  "MSG_ACHIEVEMENT_D_GETITEM"};

std::string Text(const char* key) { return TextDataManager::Change(key); }

// Gives no date for empty or unreadable text, so callers have one case to handle for a row without
// a time limit and for a malformed one.
std::optional<platform::DateTime> ParseDate(const std::string& text) {
  platform::DateTime time;
  if (text.empty() || !platform::DateTime::TryParse(text, time)) return std::nullopt;
  return time;
}

// Whole seconds from the first day of 2015, for the order of claimed achievements.
int SecondsSince2015(const std::string& text) {
  const auto time = ParseDate(text);
  // An unreadable date counts as 0. As claimed entries are sorted from the largest value down,
  // such an entry falls below those dated after the epoch.
  if (!time) return 0;
  const platform::DateTime epoch(2015, 1, 1);
  return static_cast<int>((*time - epoch).TotalSeconds());
}

}  // namespace

Ref<Node> DialogManager::CallAchievementListDialog(Dialog::Callback callback) {
  const Ref<AchievementDialog> dialog =
      CreateDialog<AchievementDialog>(CallType::AchievementList, "Common/Dialog/AchievementDialog");
  return StartDialog(CallType::AchievementList, dialog, std::move(callback));
}

// Opening

void AchievementDialog::OnWake() {
  e_TitleText->SetText(Text("MSG_ACHIEVEMENT_T_TITLE"));
  constexpr const char* tabs[] = {"MSG_ACHIEVEMENT_B_NORMAL", "MSG_ACHIEVEMENT_B_DAILY", "MSG_ACHIEVEMENT_B_EVENT",
                                  "MSG_ACHIEVEMENT_B_GOT"};
  // Bounded by both the toggles set up on the component and the captions here, so a differing
  // count on either side leaves the extra ones untouched.
  for (size_t i = 0; i < e_LabelToggle.size() && i < std::size(tabs); ++i) {
    if (e_LabelToggle[i] && e_LabelToggle[i]->view) e_LabelToggle[i]->view->SetText(Text(tabs[i]));
  }
  if (e_GameCenterPadObj) e_GameCenterPadObj->SetActive(true);
  const bool signed_in = ExternalAchievementManager::GetIsLogin();
  for (const Ref<platform::Text>& caption : {e_GameCenterOffTextAndroid, e_GameCenterOnTextAndroid}) {
    if (caption) caption->SetText(Text("MSG_ACHIEVEMENT_B_ANDROID"));
  }
  if (e_GameCenterOffTextAndroid) e_GameCenterOffTextAndroid->node()->SetActive(!signed_in);
  if (e_GameCenterOnTextAndroid) e_GameCenterOnTextAndroid->node()->SetActive(signed_in);
  for (const Ref<platform::Text>& caption : {e_GameCenterOffTextIos, e_GameCenterOnTextIos}) {
    if (caption) caption->node()->SetActive(false);
  }
  // Only when the save data carries the login flag does opening the dialog start a sign-in by
  // itself. Otherwise e_gamecenter_flag stays false until the player taps the button.
  if (SaveDataManager::Data() && SaveDataManager::Data()->m_IsExternalAchievementLogin) {
    if (signed_in) {
      e_gamecenter_flag = true;
    } else {
      ExternalAchievementManager::SignIn(Bind([this](bool success) { StoreSignIn(success); }));
    }
  }
  for (const Ref<AchievementPanelList>& list : e_AchievementPanelLists) list->eAchievementScene = this;
  // The first three lists get the claim callback. The fourth holds achievements already claimed,
  // so its rows have nothing to send.
  for (int list = 0; list < 3 && list < static_cast<int>(e_AchievementPanelLists.size()); ++list) {
    e_AchievementPanelLists[list]->SetSelectAchievementCallback(Bind([this](int id) { clickAchievementButton(id); }));
  }
  // This must be read before the LoadIfEmpty calls below, as it records whether a table was
  // missing when the dialog opened. OnDestroy relies on it to decide whether to reset tables.
  m_loadedTables = !AchievementsDataManager::IsSetup() || !NickNameDataManager::IsSetup() ||
                   !ExternalAchievementsDataManager::IsSetup();
  AchievementsDataManager::LoadIfEmpty();
  NickNameDataManager::LoadIfEmpty();
  ExternalAchievementsDataManager::LoadIfEmpty();
  m_state = State::INIT;
}

void AchievementDialog::OnDestroy() {
  // When all three tables were already set up before this dialog opened, they are left as they
  // were for whoever loaded them.
  if (!m_loadedTables) return;
  if (AchievementsDataManager::Instance()) AchievementsDataManager::Instance()->Reset();
  if (ExternalAchievementsDataManager::Instance()) ExternalAchievementsDataManager::Instance()->Reset();
}

// Stores the answer only. The captions follow in ProcMain, which passes e_gamecenter_flag to
// SetEnableGameCenterButton on every step it completes.
void AchievementDialog::StoreSignIn(bool success) {
  ExternalAchievementManager::ProcessAuthenticate(success);
  e_gamecenter_flag = success;
}

// The state machine

void AchievementDialog::OnStep() {
  switch (m_state) {
    case State::INIT:
      ProcInit();
      m_state = State::NETWORK_START;
      break;
    case State::NETWORK_START:
      SendMessageGetUserAchievements();
      m_state = State::NETWORK_WAIT;
      break;
    case State::NETWORK_WAIT:
      ProcNetworkWait();
      break;
    case State::NETWORK_WAIT2:
      ProcNetworkWait2();
      break;
    case State::MAIN:
      ProcMain();
      ProcBackAndClose();
      break;
    // While result windows are up ProcMain does not run, so no tab change, claim or clock reload
    // can replace the lists beneath them. Closing still works.
    case State::RESULT_WAIT:
      ProcBackAndClose();
      break;
    case State::CLOSE:
      m_Result = CLOSE;
      m_is_close = false;
      // The state moves to END before Finish is called, so a later step cannot finish the dialog a
      // second time.
      m_state = State::END;
      Finish(CLOSE);
      break;
    case State::END:
      break;
  }
}

void AchievementDialog::ProcBackAndClose() {
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { ClickCloseButton(); });
  // ClickCloseButton has no state check, so a close tapped while the lists load stays noted in
  // m_is_close and is taken here once MAIN is reached.
  if (!m_is_close || m_state == State::END) return;
  m_state = State::END;
  Finish(m_Result);
}

void AchievementDialog::ProcInit() {
  // The window opens on the daily tab. Later reloads do not pass through INIT, so they keep the
  // tab the player was on.
  m_DispListNo = static_cast<int>(ListType::DAILY);
  for (int tab = 0; tab < kLists; ++tab) SetToggleControl(tab, tab == m_DispListNo);
  // SetEnableGameCenterButton returns at once when the flag is unchanged. Setting the remembered
  // value to true first forces the call with false through, so the captions start from a known
  // state.
  m_gamecenter_checkflag = true;
  SetEnableGameCenterButton(false);
}

void AchievementDialog::SendMessageGetUserAchievements() {
  // Cleared before the request goes out; otherwise the true left by an earlier reply would let
  // ProcNetworkWait go on with the old lists during a reload.
  m_is_message_get_list = false;
  Network::Send<Network::MessageGetUserAchievements>(Bind(&AchievementDialog::CallbackMessageGetUserAchievements));
}

bool AchievementDialog::CallbackMessageGetUserAchievements(Network::Message& message) {
  // The reply can arrive after the dialog's node is gone. No member is touched then, and the
  // result of the message is passed on unchanged.
  if (!node()) return message.mIsSuccess;
  m_GetUserAchievement = message.As<Network::MessageGetUserAchievements>();
  if (!message.mIsSuccess) {
    // Closed or back: a dialog that waits on a list that never comes would hold the screen.
    m_state = State::CLOSE;
    return false;
  }
  m_is_message_get_list = true;
  return true;
}

void AchievementDialog::ProcNetworkWait() {
  if (!m_is_message_get_list) return;
  // The circle goes up one step before the lists are built, since ProcNetworkWait2 does its work
  // within a single step and takes the circle down at its end.
  GameStateManager::GetInstance()->SetLoadingCircle(true, true);
  m_state = State::NETWORK_WAIT2;
}

void AchievementDialog::ProcNetworkWait2() {
  SetupAchievementList();
  // Only the three unclaimed lists are handed to their panels here. The claimed list is passed
  // over when ProcMain switches to its tab.
  for (int list = 0; list < 3; ++list) UpdateAchievementList(list);
  ChangeDispAchievementList(m_DispListNo);
  m_is_gamecenter = false;
  m_is_achievementaward = false;
  // Brings the two request fields in line with the tab shown, so the next ProcMain sees no switch
  // pending. On the daily tab m_DispListNo is 1, which gives m_is_unget_changelist 2, and 2 - 1
  // equals the tab shown. On the claimed tab the fields become 0 and true.
  const bool claimed_shown = m_DispListNo == static_cast<int>(ListType::ALREADY);
  m_is_unget_changelist = claimed_shown ? 0 : m_DispListNo + 1;
  m_is_already_changelist = claimed_shown;
  GameStateManager::GetInstance()->SetLoadingCircle(false, true);
  m_state = State::MAIN;
  WatchClock();
  const std::vector<int>* lists[] = {&m_NormalList, &m_DailyList, &m_EventList};
  for (int list = 0; list < 3; ++list) {
    // Counts from the sorted lists rather than the raw reply, so achievements behind locked
    // content do not raise the badge. Status 2 means achieved but not yet claimed.
    const int achieved = static_cast<int>(std::ranges::count_if(*lists[list], [this](int id) {
      const auto record = GetDataGetAchievement(id);
      return record && record->achievement_status == 2;
    }));
    if (list < static_cast<int>(e_ToggleBadge.size()) && e_ToggleBadge[list])
      e_ToggleBadge[list]->SetActive(achieved > 0);
    // The number is capped, the badge's visibility is not: with the default limit of 999, 1200
    // achieved entries show as 999.
    if (list < static_cast<int>(e_ToggleBadgeText.size()) && e_ToggleBadgeText[list])
      e_ToggleBadgeText[list]->SetText(std::to_string(std::min(achieved, e_BadgeNumLimit)));
  }
}

void AchievementDialog::WatchClock() {
  m_clock.Start();
  // Every row of the table is watched, not just the listed ones, so an achievement absent from the
  // lists now can still bring a reload when its window opens.
  for (const auto& row : AchievementsDataManager::AllData()) {
    m_clock.Watch(row->time_zone_type, row->start_at);
    m_clock.Watch(row->time_zone_type, row->end_at);
  }
}

// Yesterday's daily missions and an event's ended goals can no longer be claimed, nor are they listed then: a list
// left resting over the turn is asked again, once no window stands over it and no request is under way.
void AchievementDialog::ReloadWhenClockTurns() {
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  if (dialogs->IsNetworkAccess() || dialogs->IsExistDialogOtherThan(DialogKind::AchievementList) ||
      ButtonExclusiveControl::GetInstance()->IsLocked(ButtonExclusiveControl::Layer::Global))
    return;
  // Going back to NETWORK_START repeats the whole load, and ProcNetworkWait2 then starts the clock
  // again from the new moment.
  if (m_clock.Turned()) m_state = State::NETWORK_START;
}

void AchievementDialog::ProcMain() {
  ReloadWhenClockTurns();
  // Stops here when a reload has just been ordered. A claim tapped in this step is then not sent
  // from outdated lists, and ProcNetworkWait2 clears its flag.
  if (m_state != State::MAIN) return;
  // m_is_unget_changelist is the tab index plus one, with 0 for no unclaimed tab. Tapping events
  // stores 3, so with tab 1 shown 3 - 1 differs from 1 and the view moves to tab 2. This runs
  // before the claimed check and clears its flag, so if both were asked for, the unclaimed tab
  // wins.
  if (m_is_unget_changelist >= 1 && m_is_unget_changelist - 1 != m_DispListNo) {
    m_DispListNo = m_is_unget_changelist - 1;
    ChangeDispAchievementList(m_DispListNo);
    UpdateAchievementList(m_DispListNo);
    for (int tab = 0; tab < kLists; ++tab) SetToggleControl(tab, tab == m_DispListNo);
    m_is_already_changelist = false;
  }
  if (m_is_already_changelist && m_DispListNo != static_cast<int>(ListType::ALREADY)) {
    m_DispListNo = static_cast<int>(ListType::ALREADY);
    ChangeDispAchievementList(m_DispListNo);
    UpdateAchievementList(m_DispListNo);
    for (int tab = 0; tab < kLists; ++tab) SetToggleControl(tab, tab == m_DispListNo);
    // Set to 0 so that a tap on the tab the player came from counts as new; clickUngetListButton
    // ignores a number equal to the stored one.
    m_is_unget_changelist = 0;
  }
  // Sends one request per tap. m_get_achievement_id keeps its value afterwards, because
  // getAwardDialogString needs it to name the achievement when the reply comes.
  if (m_is_achievementaward) {
    SendMessageReceiveAchievementAward(m_get_achievement_id);
    m_is_achievementaward = false;
  }
  m_is_gamecenter = false;
  // The login is looked at on every 30th completed step, and only while the button shows as signed
  // in. If the session has ended meanwhile, the flag drops and the call below turns the captions
  // back.
  if (++m_gamecenter_check_count >= GAMECENTER_CHECK_BORDER) {
    if (m_gamecenter_checkflag && !ExternalAchievementManager::GetIsLogin()) {
      e_gamecenter_flag = false;
      ExternalAchievementManager::ProcessAuthenticate(false);
    }
    m_gamecenter_check_count = 0;
  }
  SetEnableGameCenterButton(e_gamecenter_flag);
}

// The lists

int AchievementDialog::ProgressKey(int value, int desired_value) {
  if (desired_value < 1) return 0;
  const double key = std::trunc(static_cast<double>(value) / desired_value * 10.0);
  return static_cast<int>(std::clamp(key, 0.0, 100.0));
}

// The order of the groups outranks the order inside them. Achieved entries go by seq alone, open
// ones by progress from the highest, with seq breaking ties. In one open group, (key 3, seq 5),
// (key 8, seq 9) and (key 3, seq 2) come out as seq 9, 2, 5. The groups are taken by value, so
// sorting does not disturb the caller's data.
std::vector<int> AchievementDialog::OrderUnclaimed(std::array<std::vector<idseq>, 4> groups) {
  const auto by_seq = [](const idseq& a, const idseq& b) { return a.seq() < b.seq(); };
  const auto by_progress = [](const idseq& a, const idseq& b) {
    return a.progress() != b.progress() ? a.progress() > b.progress() : a.seq() < b.seq();
  };
  std::ranges::sort(groups[0], by_seq);
  std::ranges::sort(groups[1], by_seq);
  std::ranges::sort(groups[2], by_progress);
  std::ranges::sort(groups[3], by_progress);
  std::vector<int> ids;
  for (const auto& group : groups) {
    for (const idseq& record : group) ids.push_back(record.id());
  }
  return ids;
}

// Rebuilds all four lists from the last reply. The position of an inner list in the reply decides
// its tab: 0 normal, 1 daily, 2 event. Without a reply the lists are left empty.
void AchievementDialog::SetupAchievementList() {
  m_NormalList.clear();
  m_DailyList.clear();
  m_EventList.clear();
  m_AlreadyList.clear();
  if (!m_GetUserAchievement) return;
  std::vector<int>* lists[] = {&m_NormalList, &m_DailyList, &m_EventList};
  std::vector<idseq> claimed;
  const auto& inner = m_GetUserAchievement->mGetAchievements();
  for (size_t i = 0; i < inner.size(); ++i) {
    std::array<std::vector<idseq>, 4> groups;
    for (const GetAchievement& record : inner[i]) {
      // Claimed records, status 3, leave their tab's list and are gathered from all inner lists
      // into one. They skip the table lookup and the lock check below, so they stay in the history
      // whatever those would say. Their seq field carries the claim time in seconds instead of a
      // table order.
      if (record.achievement_status == 3) {
        claimed.emplace_back(record.id, SecondsSince2015(record.last_updated), 0);
        continue;
      }
      const auto row = AchievementsDataManager::Get(record.id);
      if (!row || UnlockContentStageManager::IsLocked(
                      static_cast<UnlockContentStageManager::UnlockStage>(row->unlock_content_id)))
        continue;
      const auto status = GetDataAchievementStatus(record.id);
      // An achievement without a status entry in the reply counts as no progress.
      idseq entry(record.id, row->seq, status ? ProgressKey(status->value, row->desired_value) : 0);
      const auto end = ParseDate(row->end_at);
      const bool limited = end && GameStateManager::IsLimitedTimeOffer(*end);
      const bool achieved = record.achievement_status == 2;
      // The index picks the group order OrderUnclaimed expects: an achieved entry with a limited
      // end goes to 0, an achieved one without to 1, an open limited one to 2 and any other open
      // one to 3.
      groups[achieved ? (limited ? 0 : 1) : (limited ? 2 : 3)].push_back(entry);
    }
    // Inner lists beyond the third have no tab, so their unclaimed entries are not shown, while
    // their claimed ones were still collected above.
    if (i < 3) *lists[i] = OrderUnclaimed(std::move(groups));
  }
  // Here seq is a time, so descending order puts the latest claim first.
  std::ranges::sort(claimed, [](const idseq& a, const idseq& b) { return a.seq() > b.seq(); });
  for (const idseq& record : claimed) m_AlreadyList.push_back(record.id());
}

void AchievementDialog::UpdateAchievementList(int list_no) {
  if (list_no < 0 || list_no >= static_cast<int>(e_AchievementPanelLists.size())) return;
  const std::vector<int>* lists[] = {&m_NormalList, &m_DailyList, &m_EventList, &m_AlreadyList};
  e_AchievementPanelLists[list_no]->GetIdList2SetList(*lists[list_no], list_no != static_cast<int>(ListType::ALREADY));
}

void AchievementDialog::ChangeDispAchievementList(int list_no) {
  for (int list = 0; list < static_cast<int>(e_AchievementPanelLists.size()); ++list)
    e_AchievementPanelLists[list]->node()->SetActive(list == list_no);
  if (e_PageObj) e_PageObj->SetActive(list_no == static_cast<int>(ListType::ALREADY));
}

void AchievementDialog::SetToggleControl(int tab, bool on) {
  if (tab < 0 || tab >= static_cast<int>(e_ToggleObj.size()) || !e_ToggleObj[tab]) return;
  e_ToggleObj[tab]->SetOnSilently(on);
  // The tab being shown cannot be tapped again; the others can. Calling this for every tab after a
  // switch keeps exactly one of them on.
  e_ToggleObj[tab]->SetInteractable(!on);
  if (tab < static_cast<int>(e_LabelToggle.size()) && e_LabelToggle[tab]) e_LabelToggle[tab]->UpdateView();
}

// Returns a copy, so the result stays valid after a reload replaces m_GetUserAchievement. The
// search runs through all inner lists and stops at the first match.
std::shared_ptr<const GetAchievement> AchievementDialog::GetDataGetAchievement(int id) const {
  if (!m_GetUserAchievement) return nullptr;
  for (const auto& list : m_GetUserAchievement->mGetAchievements()) {
    for (const GetAchievement& record : list) {
      if (record.id == id) return std::make_shared<GetAchievement>(record);
    }
  }
  return nullptr;
}

std::shared_ptr<const AchievementStatus> AchievementDialog::GetDataAchievementStatus(int id) const {
  if (!m_GetUserAchievement) return nullptr;
  for (const AchievementStatus& status : m_GetUserAchievement->mAchievementStatuses()) {
    if (status.achievement_id == id) return std::make_shared<AchievementStatus>(status);
  }
  return nullptr;
}

// Taps

void AchievementDialog::clickUngetListButton(int list) {
  // The handlers pass 1 to 3, one more than the tab index. Taps count only in MAIN, and the number
  // already stored is ignored, so the sound plays once per real change.
  if (m_state != State::MAIN || list == m_is_unget_changelist) return;
  const int tab = list - 1;
  // A toggle can report a change when it turns off as well as on; only the one that is now on may
  // ask for its tab.
  if (tab < 0 || tab >= static_cast<int>(e_ToggleObj.size()) || !e_ToggleObj[tab] || !e_ToggleObj[tab]->is_on()) return;
  m_is_unget_changelist = list;
  Sound::PlayDecideSE();
}

void AchievementDialog::clickAlreadyListButton() {
  // The flag stays true for as long as the claimed tab is shown, which makes further taps on it do
  // nothing. ProcMain clears it on moving to another tab.
  if (m_state != State::MAIN || m_is_already_changelist) return;
  m_is_already_changelist = true;
  Sound::PlayDecideSE();
}

void AchievementDialog::clickGameCenterButton() {
  if (m_state != State::MAIN || m_is_gamecenter) return;
  if (ExternalAchievementManager::GetIsLogin()) {
    ExternalAchievementManager::ShowAchievementUI();
  } else {
    ExternalAchievementManager::SignIn(Bind([this](bool success) { StoreSignIn(success); }));
  }
  // Blocks a second tap until ProcMain clears the flag on its next completed step.
  m_is_gamecenter = true;
  Sound::PlayDecideSE();
}

void AchievementDialog::SetEnableGameCenterButton(bool flag) {
  // ProcMain calls this every step, so the captions are touched only when the state differs from
  // the one last applied.
  if (flag == m_gamecenter_checkflag) return;
  m_gamecenter_checkflag = flag;
  if (e_GameCenterPadObj) e_GameCenterPadObj->SetActive(true);
  if (e_GameCenterOffTextAndroid) e_GameCenterOffTextAndroid->node()->SetActive(!flag);
  if (e_GameCenterOnTextAndroid) e_GameCenterOnTextAndroid->node()->SetActive(flag);
  for (const Ref<platform::Text>& caption : {e_GameCenterOffTextIos, e_GameCenterOnTextIos}) {
    if (caption) caption->node()->SetActive(false);
  }
}

void AchievementDialog::ClickCloseButton() {
  // Only the first request counts, so the cancel sound plays once. Finish itself is left to
  // ProcBackAndClose.
  if (m_is_close) return;
  m_is_close = true;
  m_Result = CLOSE;
  Sound::PlayCancelSE();
}

// Claims

void AchievementDialog::clickAchievementButton(int achievement_id) {
  // One claim at a time: until the noted one has been sent, further taps must not overwrite its
  // id.
  if (m_state != State::MAIN || m_is_achievementaward) return;
  m_is_achievementaward = true;
  m_get_achievement_id = achievement_id;
  Sound::PlayDecideSE();
}

// When the player is signed in to the external service and the achievement has an entry there, it
// is reported to the service first, and the claim goes to the server from that answer, carrying
// the external name. In all other cases the claim is sent at once without a name.
void AchievementDialog::SendMessageReceiveAchievementAward(int id) {
  m_is_message_receive_award = false;
  const auto external = ExternalAchievementsDataManager::First(
      [id](const ExternalAchievementsData& row) { return row.achievement_id == id; });
  if (ExternalAchievementManager::GetIsLogin() && external) {
    // Copied into a string of its own because the callback below captures it and runs later, after
    // this function has returned.
    const std::string name = external->external_name;
    ExternalAchievementManager::ReportProgress(name, true, Bind([this, id, name](bool reported) {
                                                 if (!reported) return;
                                                 Network::Send<Network::MessageReceiveAchievementAward>(
                                                     Bind(&AchievementDialog::CallbackMessageReceiveAchievementAward),
                                                     id, name);
                                               }));
    return;
  }
  Network::Send<Network::MessageReceiveAchievementAward>(
      Bind(&AchievementDialog::CallbackMessageReceiveAchievementAward), id, std::nullopt);
}

bool AchievementDialog::CallbackMessageReceiveAchievementAward(Network::Message& message) {
  const auto reply = message.As<Network::MessageReceiveAchievementAward>();
  if (!node() || !reply) return message.mIsSuccess;
  if (!message.mIsSuccess) {
    m_state = State::MAIN;
    // One refusal is explained here: if the server holds that the goal is not met, an error window
    // opens, and its button sends the dialog to CLOSE, since the lists shown no longer agree with
    // the server. Other failures return false with the dialog back in MAIN.
    if (message.mStatusCode != Network::StatusCode::REQUIREMENTS_NOT_ACHIEVED) return false;
    DialogManager::GetInstance()->CallAppliDialogError(
        Utility::StringFormat(Text("MSG_ERROR_62"), static_cast<int>(message.mStatusCode)), BaseDialog::ButtonType::Ok,
        Bind([this](Ref<Dialog>, int) { m_state = State::CLOSE; }), message.mStatusCode);
    return true;
  }
  m_is_message_receive_award = true;
  m_hasAwardResults = reply->mAwardResults.has_value();
  m_AwardResults = reply->mAwardResults.value_or(std::vector<GetItem>{});
  // Squad data is set up again only when the reply carries footballers; a missing or empty list
  // leaves it alone. The map is keyed by id, so if an id came twice the later record would stand.
  if (reply->mUserFootballers && !reply->mUserFootballers->empty()) {
    OwnedFootballerMap squad;
    for (const auto& footballer : *reply->mUserFootballers) squad[footballer->id] = footballer;
    GameStateManager::OwnedFootballerDataReSetup(squad);
  }
  if (reply->mUserTeams) GameStateManager::UpdateTeamData(*reply->mUserTeams);
  // getAwardDialogString also fills m_getAwardSubStringList, so it has to run before the button of
  // this window calls SetAwardResultAddMessage, which works through that list.
  DialogManager::GetInstance()->CallAppliDialogBase(getAwardDialogString(), BaseDialog::ButtonType::Ok,
                                                    Bind([this](Ref<Dialog>, int) { SetAwardResultAddMessage(); }),
                                                    true, {}, false, platform::TextAlign::Top);
  m_state = State::RESULT_WAIT;
  return true;
}

std::string AchievementDialog::getAwardDialogString() {
  // Emptied first, so that follow-up lines of an earlier claim are not shown again after this one.
  m_getAwardSubStringList.clear();
  const auto achievement = AchievementsDataManager::Get(m_get_achievement_id);
  std::string text =
      Utility::StringFormat(Text("MSG_ACHIEVEMENT_D_MISSIONCLEAR"), achievement ? achievement->name : "") + "\n";
  if (!m_hasAwardResults) return text;
  std::string titles, footballers, items;
  const auto follow_up = [this](std::string line) {
    if (!line.empty()) m_getAwardSubStringList.push_back(std::move(line));
  };
  for (const GetItem& result : m_AwardResults) {
    // The range check guards the index into kResultMessages below, so that table needs an entry
    // for each value up to GET_FOMATION. Results outside the range are skipped without a line.
    if (result.get_result < 1 || result.get_result > static_cast<int>(SendType::GET_FOMATION)) continue;
    // Despite its name, key holds the looked-up text, which serves as the format string for this
    // result's line.
    const std::string key = Text(kResultMessages[result.get_result]);
    // The branches compare get_result by size, so they rely on SendType listing footballer results
    // first, then items, then titles. A new value must be placed within its own group.
    if (result.get_result <= static_cast<int>(SendType::PRESENT_BOX_FOR_DUPLICATION_PLAYER)) {
      int footballer_id = 0;
      // target_type tells which table target_value points into: 3 is a row that leads to a
      // footballer through pc_footballer_id, 1 is the footballer's own id. Other types have no
      // footballer to name and are skipped.
      if (result.target_type == 3) {
        MaxFootballerDataManager::LoadIfEmpty();
        const auto max = MaxFootballerDataManager::Get(result.target_value);
        footballer_id = max ? max->pc_footballer_id : 0;
      } else if (result.target_type == 1) {
        footballer_id = result.target_value;
      } else {
        continue;
      }
      const auto footballer = PcFootballerDataManager::Get(footballer_id);
      if (!footballer) continue;
      const auto specialty = PcFootballerSpecialtiesDataManager::Get(footballer->other_pc_footballers_specialty_id);
      // A footballer who went to the present box, for want of room or as a copy of one the club has, is followed by
      // the reason.
      const char* boxed = result.get_result == static_cast<int>(SendType::PRESENT_BOX_FOR_STOCK_YARD_OVER)
                              ? "MSG_ACHIEVEMENT_D_PLAYERFULL"
                          : result.get_result == static_cast<int>(SendType::PRESENT_BOX_FOR_DUPLICATION_PLAYER)
                              ? "MSG_ACHIEVEMENT_D_PLAYERDUPLICATE"
                              : nullptr;
      if (specialty && !specialty->name.empty()) {
        footballers += "\n" + Utility::StringFormat(key, specialty->name, footballer->name, footballer->playing_year);
        if (boxed)
          follow_up(Utility::StringFormat(Text(boxed), specialty->name, footballer->name, footballer->playing_year));
      } else {
        // Without a specialty name there are only two values to fill in, so a different text is
        // used, and the reason for the present box comes from the key with _NOSP added.
        footballers +=
            "\n" + Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), footballer->name, footballer->playing_year);
        if (boxed)
          follow_up(Utility::StringFormat(Text((std::string(boxed) + "_NOSP").c_str()), footballer->name,
                                          footballer->playing_year));
      }
    } else if (result.get_result <= static_cast<int>(SendType::ADD_TO_POINT)) {
      if (result.target_type != 2) continue;
      const auto item = ItemDataManager::Get(result.target_value);
      if (!item) continue;
      items += "\n" + Utility::StringFormat(key, item->name, result.cnt);
      // An item sent to the present box gets its line in the first window and a window of its own
      // afterwards.
      if (result.get_result == static_cast<int>(SendType::PRESENT_BOX_FOR_POSSESSION_ITEM_OVER) ||
          result.get_result == static_cast<int>(SendType::PRESENT_BOX_FOR_BONUS_ITEM))
        follow_up(Utility::StringFormat(Text("MSG_ACHIEVEMENT_D_ITEMFULL"), item->name, result.cnt));
    } else if (result.get_result == static_cast<int>(SendType::GET_TITLE)) {
      if (result.target_type != 4) continue;
      if (const auto title = NickNameDataManager::Get(result.target_value))
        titles += "\n" + Utility::StringFormat(key, title->text);
    }
  }
  // Lines are grouped by kind whatever order the server sent: results arriving as item, title,
  // item read as title, item, item.
  return text + titles + footballers + items;
}

// Shows the follow-up lines one window at a time by calling itself from each window's button. Two
// lines therefore mean two more windows after the first, and once the list is empty the
// achievements are requested again, so the claimed one moves to its new tab.
void AchievementDialog::SetAwardResultAddMessage() {
  if (!node()) return;
  if (m_getAwardSubStringList.empty()) {
    m_state = State::NETWORK_START;
    return;
  }
  // The line is copied, and its entry leaves the list only when the button is pressed, just before
  // the next call looks at the new front.
  const std::string message = m_getAwardSubStringList.front();
  DialogManager::GetInstance()->CallAppliDialogBase(message, BaseDialog::ButtonType::Ok, Bind([this](Ref<Dialog>, int) {
                                                      if (!m_getAwardSubStringList.empty())
                                                        m_getAwardSubStringList.erase(m_getAwardSubStringList.begin());
                                                      SetAwardResultAddMessage();
                                                    }),
                                                    true, {}, false, platform::TextAlign::Top);
}
