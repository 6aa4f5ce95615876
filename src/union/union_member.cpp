/*
 * Shows a union's clubs as rows (members, sent invitations, scouting candidates, join requests)
 * and carries out the role, invitation and discharge actions picked on them. A press does not act
 * at once: it stores a tab, a flag or a state, and OnStep picks that up on a later step. setState
 * starts a state at SubState::INIT, and the sub-states then lead it through its dialogs, its
 * request and the reply. Requests and lists go through the shared UnionMessenger, so a step waits
 * for IsConnect to turn false before it reads mStatusCode. Rows hand back the record and index
 * given to DataSet, so those indexes must match positions in m_objectList.
 */
#include "union/union_member.h"

#include <algorithm>
#include <charconv>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "social/club_information.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/nick_name_panel.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/search_dialog.h"
#include "union/union_member_windows.h"
#include "union/union_messenger.h"
#include "union/union_screen_support.h"
#include "union/union_utility.h"

REGISTER_COMPONENT(UnionClient::UnionMemberPanel);
REGISTER_COMPONENT(UnionClient::UnionMember);

namespace UnionClient {
namespace {

using Position = UnionUtility::UnionPosition;
using ButtonType = UnionMemberPanel::ButtonType;
using Disp = UnionMemberDispType;
using Code = Network::StatusCode;

// Turns a member record into the type that rows and their callbacks carry, so both DataSet
// overloads end in the same path. The club data is not copied: the new user shares other_user with
// the member. A null member gives null, which DataSet then shows as a blank row.
std::shared_ptr<GuildScoutUser> Wrap(const std::shared_ptr<GuildMember>& member) {
  if (!member) return nullptr;
  auto user = std::make_shared<GuildScoutUser>();
  user->other_user = member->other_user;
  user->message = member->comment;
  user->hope_stance = user->hope_nationality_id = user->hope_language_id = 1;
  return user;
}

// The instance is tested first, so GetInstance is not reached when there is no dialog manager; in
// that case no dialog counts as open.
bool IsDialogOpen() { return DialogManager::IsExistInstance() && DialogManager::GetInstance()->IsExistDialogAll(); }

}  // namespace

// A row.

std::array<ButtonType, 3> UnionMemberPanel::ButtonsOf(UnionMemberDispType type) {
  // The position in the array is the position in e_ActionButton, so NONE is a placeholder that
  // keeps a later button in its own slot: DISCHAGE sits in the third slot with two empty ones
  // before it. Types without row actions, such as MEMBER, fall to the default.
  switch (type) {
    case Disp::SUB_LEADER_CHANGE:
      return {ButtonType::APPOINT_SUB_LEADER, ButtonType::DISMISS_SUB_LEADER, ButtonType::NONE};
    case Disp::LEADER_CHANGE:
      return {ButtonType::APPOINT_LEADER, ButtonType::NONE, ButtonType::NONE};
    case Disp::DISCHAGE:
      return {ButtonType::NONE, ButtonType::NONE, ButtonType::DISCHAGE};
    case Disp::OFFER:
      return {ButtonType::NONE, ButtonType::NONE, ButtonType::CANCEL};
    case Disp::TO_OFFER:
      return {ButtonType::OFFER, ButtonType::NONE, ButtonType::NONE};
    case Disp::TO_JOIN:
      return {ButtonType::APPROVAL, ButtonType::DENIAL, ButtonType::NONE};
    case Disp::DISMISS_LEADER:
      return {ButtonType::NONE, ButtonType::NONE, ButtonType::DISMISS_LEADER};
    default:
      return {ButtonType::NONE, ButtonType::NONE, ButtonType::NONE};
  }
}

// Decides from roles alone whether a button applies to a row, with the viewer's role tested first
// and the target's after it. The result depends on the arguments and nothing else, so the caller
// must pass current positions.
bool UnionMemberPanel::IsShown(ButtonType type, int viewer_position, int target_position, bool is_viewer,
                               int blank_sub_leader) {
  // A member without a role sees only the take-over button.
  if (viewer_position == static_cast<int>(Position::NO_POSITION) && type != ButtonType::DISMISS_LEADER) return false;
  const auto target = static_cast<Position>(target_position);
  const bool sub_leader = target == Position::SUB_LEADER1 || target == Position::SUB_LEADER2;
  switch (type) {
    case ButtonType::NONE:
      return false;
    case ButtonType::APPOINT_LEADER:
    case ButtonType::DISMISS_SUB_LEADER:
      // Handing over the lead and removing a sub-leader both need a target who holds a sub-leader
      // slot. As APPOINT_SUB_LEADER needs a target without a role, a SUB_LEADER_CHANGE row shows
      // at most one of its two buttons.
      return sub_leader;
    case ButtonType::DISMISS_LEADER:
      return target == Position::LEADER;
    case ButtonType::APPOINT_SUB_LEADER:
      // A blank_sub_leader of 0 means no vacant slot, so the button is hidden from the rows of
      // members without a role until a slot is free.
      return target == Position::NO_POSITION && blank_sub_leader != 0;
    case ButtonType::DISCHAGE:
      // The leader cannot be discharged, nor can viewers discharge themselves: a sub-leader in
      // DISCHAGE mode sees the button on the other sub-leader's row but not on their own.
      return target != Position::LEADER && !is_viewer;
    default:
      // Approval, denial, offer and cancel do not depend on the target's role; the viewer's role
      // was settled above.
      return true;
  }
}

// Brings the row to a blank state before it is filled. DataSet returns early on an incomplete
// record, so whatever is not reset here would stay visible. Resetting the button types to NONE
// also matters, because the screen's action callback ignores a press of that type.
void UnionMemberPanel::clear() {
  platform::SetShown(e_UnionLeaderIcon, false);
  platform::SetShown(e_ClubEmblemImage, false);
  platform::SetShown(e_ClubNationalityImage, false);
  platform::SetText(e_ClubNameText, {});
  platform::SetText(e_ChatNameText, {});
  platform::SetText(e_ClubLevelText, {});
  platform::SetShown(e_NickNamePanel, false);
  platform::SetShown(e_DivisionBase, false);
  platform::SetShown(e_RegisterTimeTitle, false);
  platform::SetShown(e_RegisterTimeText, false);
  platform::SetShown(e_PendingIcon, false);
  for (ActionButton& button : e_ActionButton) {
    button.m_ButtonType = ButtonType::NONE;
    platform::SetShown(button.m_Button, false);
  }
}

// The record is stored and the row cleared before the null check, so a member without club data
// leaves an empty row that still occupies its index in the list.
void UnionMemberPanel::DataSet(int list_no, const std::shared_ptr<GuildMember>& member, UnionMemberDispType type) {
  m_listNo = list_no;
  m_fromMember = true;
  m_guildScoutUserData = Wrap(member);
  clear();
  if (!member || !member->other_user) return;
  const bool proposal = type == Disp::OFFER || type == Disp::TO_OFFER || type == Disp::TO_JOIN;
  // The proposal lists show when the proposal was made; the other lists show when the club last
  // played. The caption chosen in DataSetOtherUser follows the same split.
  DataSetOtherUser(type, proposal ? member->propose_time : member->other_user->played_at);
}

void UnionMemberPanel::DataSet(int list_no, const std::shared_ptr<GuildScoutUser>& user, UnionMemberDispType type) {
  m_listNo = list_no;
  m_fromMember = false;
  m_guildScoutUserData = user;
  clear();
  if (!user || !user->other_user) return;
  DataSetOtherUser(type, user->set_time);
}

// Fills the row from m_guildScoutUserData, which must already be stored with a non-null
// other_user: both DataSet overloads check this before the call. It also relies on clear() having
// run, since some parts are set for certain types and otherwise left hidden.
void UnionMemberPanel::DataSetOtherUser(UnionMemberDispType type, const std::string& time) {
  const OtherUser& club = *m_guildScoutUserData->other_user;
  if (e_ClubEmblemImage) {
    e_ClubEmblemImage->SetActive(GameCommonManager::SetEmblemItemImage(e_ClubEmblemImage, club.emblem_item_id, true));
  }
  if (e_ClubNationalityImage) {
    e_ClubNationalityImage->SetActive(
        GameCommonManager::SetNationalityImage(e_ClubNationalityImage, club.nationality_id, true));
  }
  // Clubs in the proposal lists get no role lookup, and their leader icon stays hidden from
  // clear(). For OTHER_MEMBER the role is looked up in the scouted union's record, because the
  // viewer's own union would not list that club's role.
  if (type != Disp::OFFER && type != Disp::TO_OFFER && type != Disp::TO_JOIN) {
    UnionMessenger* messenger = UnionMessenger::Instance();
    const std::shared_ptr<Guild>& guild =
        type == Disp::OTHER_MEMBER ? messenger->mScoutGuildData() : messenger->mGuild();
    const Position position = UnionUtility::CheckUnionPosition(guild.get(), club.user_id);
    const bool leader = position == Position::LEADER;
    const bool sub = position == Position::SUB_LEADER1 || position == Position::SUB_LEADER2;
    platform::SetShown(e_UnionLeaderIcon, leader || sub);
    platform::SetShown(e_LeaderIconImageTex, leader);
    platform::SetShown(e_SubLeaderIconImageTex, sub);
  }
  platform::SetText(e_ClubNameText, Format("MSG_GUILD_T_CLUBNAME", club.club_name));
  platform::SetText(e_ChatNameText, Format("MSG_GUILD_T_CHATNAME", club.short_club_name));
  platform::SetText(e_ClubLevelText, Format("MSG_COMMON_T_LEVELNUM", club.level));
  if (e_NickNamePanel) {
    e_NickNamePanel->node()->SetActive(true);
    e_NickNamePanel->Init(NickNameDataManager::Get(club.nickname_id));
  }
  const bool divisions = !GameStateManager::DISABLE_DIVISION_FLG;
  platform::SetShown(e_DivisionBase, divisions);
  if (divisions) platform::SetText(e_DivisionText, Format("MSG_COMMON_T_DIVISION", club.division_id));
  const char* caption = type == Disp::OFFER || type == Disp::TO_JOIN ? "MSG_GUILD_T_APPLYTIME2"
                        : type == Disp::TO_OFFER                     ? "MSG_GUILD_T_OFFERENTRYTIME2"
                                                                     : "MSG_COMMON_T_FINALPLAYTIME";
  // A time that does not parse hides both the caption and the value, so a row shows no caption
  // without a date. A parsed time is converted to local time before it is formatted.
  platform::DateTime when;
  const bool dated = platform::DateTime::TryParse(time, when);
  platform::SetShown(e_RegisterTimeTitle, dated);
  platform::SetShown(e_RegisterTimeText, dated);
  if (dated) {
    platform::SetText(e_RegisterTimeTitle, Text(caption));
    platform::SetText(e_RegisterTimeText,
                      LocalTimeZone::ConvertToLocalTime(when).ToString(GameCommonManager::GetYMDHMS()));
  }
  platform::SetShown(e_PendingIcon, type == Disp::OFFER);
  setButtonTypeAll(club.user_id, type);
}

// Pairs the types from ButtonsOf with the row's buttons by index and stops at the shorter of the
// two. Positions are read here, once per row, and not again later: after a role change the rows
// must be rebuilt for their buttons to follow.
void UnionMemberPanel::setButtonTypeAll(int user_id, UnionMemberDispType type) {
  const std::array<ButtonType, 3> types = ButtonsOf(type);
  const int viewer = static_cast<int>(UnionUtility::CheckUnionPosition(MyUserId()));
  const int target = static_cast<int>(UnionUtility::CheckUnionPosition(user_id));
  const int blank = UnionUtility::GetBlankSubLeaderPosition();
  for (size_t i = 0; i < e_ActionButton.size() && i < types.size(); ++i) {
    ActionButton& button = e_ActionButton[i];
    // A viewer without a role has the type itself set to NONE, not merely the button hidden, so a
    // click event for it would carry NONE and be dropped by the screen. DISMISS_LEADER is exempt,
    // since taking over from an absent leader is open to ordinary members.
    ButtonType kind = types[i];
    if (viewer == static_cast<int>(Position::NO_POSITION) && kind != ButtonType::DISMISS_LEADER)
      kind = ButtonType::NONE;
    button.m_ButtonType = kind;
    const bool shown = kind != ButtonType::NONE && IsShown(kind, viewer, target, user_id == MyUserId(), blank);
    if (kind != ButtonType::NONE)
      platform::SetText(button.m_ButtonText, Text(m_buttonTypeString[static_cast<int>(kind)]));
    platform::SetShown(button.m_Button, shown);
  }
}

// Reads the button's own active flag as setButtonTypeAll left it. The index must be within
// e_ActionButton, because at() throws otherwise.
bool UnionMemberPanel::IsButtonShown(int button) const {
  const Ref<platform::Button>& shown = e_ActionButton.at(button).m_Button;
  return shown && shown->node()->active();
}

// Forwards the button's type with the row's record and number. No sound is played here: the
// screen's callback plays it once it has accepted the press, so an ignored press stays silent.
void UnionMemberPanel::ClickButtonAction(int button) {
  if (button < 0 || button >= static_cast<int>(e_ActionButton.size())) return;
  if (m_action_button_event) m_action_button_event(e_ActionButton[button].m_ButtonType, m_guildScoutUserData, m_listNo);
}

void UnionMemberPanel::ClickButtonPanel() {
  if (m_button_event) m_button_event(m_guildScoutUserData);
  Sound::PlayDecideSE();
}

// The screen.

void UnionMember::Init(const Ref<UnionScene>& scene) {
  // A null scene, or a scene in another state than UNION_OTHER_MEMBER, gives the viewer's own
  // union.
  Init(scene,
       scene && scene->GetNowState() == UnionScene::State::UNION_OTHER_MEMBER ? Mode::OTHER_MEMBER : Mode::MEMBER);
}

void UnionMember::Init(const Ref<UnionScene>& scene, Mode mode) {
  UnionPanel::Init(scene);
  m_mode = mode;
  m_dispType = mode == Mode::MEMBER ? Disp::MEMBER : Disp::OTHER_MEMBER;
  // The state is set before start() because start() records a MEMBER tab press through
  // updateToggleStatus. The first OnStep then moves from INIT to MAIN, and setState clears that
  // press, so opening the screen does not trigger a reload by itself.
  setState(State::INIT);
  start();
}

int UnionMember::myUserId() const { return MyUserId(); }

int UnionMember::positionOf(int user_id) const { return static_cast<int>(UnionUtility::CheckUnionPosition(user_id)); }

// Sets up the texts, tabs and first list for the current mode. It sends no request of its own: the
// rows are built from the members the messenger holds at that moment.
void UnionMember::start() {
  platform::SetText(e_CampaignTitle, Text("MSG_GUILD_T_MEMBERINFO_TITLE"));
  platform::SetText(e_ResourceButtonText, Text("MSG_GUILD_B_MENU"));
  platform::SetText(e_SearchNotFoundText, Text("MSG_COMMON_T_NOSEARCH"));
  platform::SetText(e_SearchHitNumTitle, Text("MSG_GUILD_T_OFFERLISTNUM2"));
  platform::SetText(e_MemberNumTitle, Text("MSG_COMMON_T_UNIONMEMBERNUM"));
  // NUM marks that no telop has been built, which defeats the same-text shortcut in
  // buidCampaignList and forces a first build.
  m_telopType = Disp::NUM;
  buidCampaignList(m_dispType);
  platform::SetShown(e_SearchButton, false);
  m_is_search_start = m_is_resource_start = false;
  UnionMessenger* messenger = UnionMessenger::Instance();
  const bool own = m_mode == Mode::MEMBER;
  m_resourceSelectType = own ? Disp::MEMBER : Disp::OTHER_MEMBER;
  if (own) {
    updateResourceButton();
  } else {
    platform::SetShown(e_ResourceButton, false);
  }
  for (size_t i = 0; i < e_ToggleBtn.size(); ++i) {
    // Another union's screen keeps just the first tab; the rest lead to lists of the viewer's own
    // union.
    const bool shown = own || i == 0;
    platform::SetShown(e_ToggleBtn[i], shown);
    if (i < e_LabelToggle.size() && e_LabelToggle[i]) {
      e_LabelToggle[i]->textId = m_MemberToggleTextList[i];
      e_LabelToggle[i]->UpdateView();
    }
  }
  if (own) {
    updateBadge();
  } else {
    platform::SetShown(e_ToJoinTabBadge, false);
  }
  updateMemberList(&messenger->mGuildMembers(), m_resourceSelectType);
  updateToggleStatus(ToggleType::MEMBER);
}

// The one place where m_state changes, so that a new state starts at SubState::INIT. Code that
// sets m_subState after calling this would make the new state skip its first step.
void UnionMember::setState(State state) {
  m_state = state;
  m_subState = SubState::INIT;
  // Presses that arrived while another state ran are dropped on return to MAIN. Without this,
  // procMain would act on them again and a tab's load would restart endlessly, since its press is
  // kept during the load.
  if (state == State::MAIN) {
    m_is_search_start = m_is_resource_start = false;
    m_pressToggleType = ToggleType::NUM;
  }
}

// Ignores out-of-range tabs and the events raised while showTabs is itself changing the toggles.
void UnionMember::ClickToggleButton(int tab) {
  if (tab < 0 || tab >= static_cast<int>(ToggleType::NUM) || m_is_toggle) return;
  // Toggles come as a group, so one tab turning on means another turning off; the tab that turned
  // off has nothing to load.
  if (tab < static_cast<int>(e_ToggleBtn.size()) && e_ToggleBtn[tab] && !e_ToggleBtn[tab]->is_on()) return;
  if (m_pressToggleType != ToggleType::NUM) {
    // A press is waiting: the tabs show the one it chose.
    showTabs(m_pressToggleType);
    return;
  }
  Sound::PlayDecideSE();
  updateToggleStatus(static_cast<ToggleType>(tab));
}

// Makes the toggles match the given tab without starting a load. m_is_toggle is held for the
// duration, so a click event that comes back from these changes returns at once from
// ClickToggleButton.
void UnionMember::showTabs(ToggleType type) {
  m_is_toggle = true;
  for (size_t i = 0; i < e_ToggleBtn.size(); ++i) {
    const Ref<platform::Toggle>& toggle = e_ToggleBtn[i];
    if (!toggle || !toggle->node()->active()) continue;
    const bool chosen = static_cast<int>(i) == static_cast<int>(type);
    if (toggle->is_on() != chosen) toggle->SetOnSilently(chosen);
    // The chosen tab cannot be pressed again, so reloading the same list takes a visit to another
    // tab or an action that reloads it.
    toggle->SetInteractable(!chosen);
  }
  for (const Ref<LabelToggle>& label : e_LabelToggle) {
    if (label) label->UpdateView();
  }
  m_is_toggle = false;
}

// Records the press for procMain and shows the tab at once. The recorded type stays set until
// setState(MAIN), which is what keeps a second press from replacing it during a load.
void UnionMember::updateToggleStatus(ToggleType type) {
  m_pressToggleType = type;
  showTabs(type);
}

void UnionMember::ClickButtonSearch() {
  // The flag accepts one press until the next return to MAIN, so a double tap plays one sound and
  // opens one dialog. ClickButtonResource works in the same way.
  if (m_state != State::MAIN || m_is_search_start) return;
  m_is_search_start = true;
  Sound::PlayDecideSE();
}

void UnionMember::ClickButtonResource() {
  if (m_state != State::MAIN || m_is_resource_start) return;
  m_is_resource_start = true;
  Sound::PlayDecideSE();
}

// Opens the club's information view for a row. Unlike the action buttons it does not touch
// m_state, so it works whatever step the screen is in.
void UnionMember::callbackMemberPanelButton(const std::shared_ptr<GuildScoutUser>& user) {
  if (!user || !user->other_user) return;
  const Ref<ClubInformation> information = ClubInformation::CreateInstance();
  if (!information) return;
  information->SetActive(true);
  information->SetOtherClubInfo(user->other_user);
}

// Stores what the action needs, then enters the state named by the button. procAction, sendAction
// and the result methods read m_GuildScoutUserData and m_objectListNo later, over several steps.
// Both stay valid because a further press is refused until the state is MAIN again.
void UnionMember::callbackMemberActionButton(UnionMemberPanel::ButtonType type,
                                             const std::shared_ptr<GuildScoutUser>& user, int list_no) {
  if (m_state != State::MAIN || type == ButtonType::NONE) return;
  m_objectListNo = list_no;
  Sound::PlayDecideSE();
  m_GuildScoutUserData = user;
  switch (type) {
    case ButtonType::APPOINT_LEADER:
      return setState(State::APPOINT_LEADER);
    case ButtonType::DISMISS_LEADER:
      return setState(State::DISMISS_LEADER);
    case ButtonType::APPOINT_SUB_LEADER:
      return setState(State::APPOINT_SUB_LEADER);
    case ButtonType::DISMISS_SUB_LEADER:
      return setState(State::DISMISS_SUB_LEADER);
    case ButtonType::DISCHAGE:
      return setState(State::DISCHAGE);
    case ButtonType::APPROVAL:
      return setState(State::APPROVAL);
    case ButtonType::DENIAL:
      return setState(State::DENIAL);
    case ButtonType::OFFER:
      return setState(State::OFFER);
    case ButtonType::CANCEL:
      return setState(State::OFFER_CANCEL);
    default:
      return;
  }
}

// Roles have smaller numbers than NO_POSITION, so the comparison is true for the leader and both
// sub-leaders. m_dispType is fixed by Init, which keeps the staffing menu off another union's
// screen.
void UnionMember::updateResourceButton() {
  platform::SetShown(e_ResourceButton,
                     m_dispType == Disp::MEMBER && positionOf(myUserId()) < static_cast<int>(Position::NO_POSITION));
}

// A count of 0 hides the badge and leaves its old text alone, as it is written again before the
// badge is next shown.
void UnionMember::updateBadge() {
  const int count = UnionMessenger::Instance()->mGuildInvitingCount();
  platform::SetShown(e_ToJoinTabBadge, count > 0);
  if (count > 0) platform::SetText(e_ToJoinTabBadgeText, Format("MSG_GUILD_T_GUILDAPPLYBADGENUM", count));
}

// Rebuilds the telop for a list type unless its text is the one already running. Types may share a
// text, so the comparison is between the texts and not the types; a skipped rebuild lets the
// scroll run on without jumping back to its start.
void UnionMember::buidCampaignList(DispType type) {
  if (type == Disp::NUM) return;
  const int index = static_cast<int>(type);
  if (m_telopType != Disp::NUM &&
      std::string_view(m_CampaignTelopList[index]) == m_CampaignTelopList[static_cast<int>(m_telopType)]) {
    return;
  }
  m_telopType = type;
  BuildUnionTelop(e_CampaignTelopScroll, m_CampaignTelopList[index]);
}

// Lists.

Ref<UnionMemberPanel> UnionMember::addRow(int index) {
  // The clone is activated here and filled by the caller through DataSet. The index must equal
  // m_objectList.size() before the push_back, which holds because both list builders empty
  // m_objectList and count up from 0.
  const Ref<Node> row = e_RowTemplate->Clone(e_GridLayout);
  row->SetLocalPosition({0, 0, 0});
  row->SetLocalScale({1, 1, 1});
  row->SetActive(true);
  const Ref<UnionMemberPanel> panel = row->Get<UnionMemberPanel>();
  panel->ResetupListNo(index);
  // Both handlers test node() before they touch the screen, in case it is gone when the row
  // reports a press.
  panel->SetPanelButtonEvent(Bind([this](const std::shared_ptr<GuildScoutUser>& user) {
    if (node()) callbackMemberPanelButton(user);
  }));
  panel->SetActionButtonEvent(Bind([this](ButtonType type, const std::shared_ptr<GuildScoutUser>& user, int list_no) {
    if (node()) callbackMemberActionButton(type, user, list_no);
  }));
  m_objectList.push_back(panel);
  return panel;
}

// Finishes a list after its rows are in place. It must run after rows are added or removed,
// because the scroll bar's visibility comes from the size of the content. It also sends the list
// back to its top, so a caller that wants another position must set it afterwards.
void UnionMember::layoutList(bool empty, const std::string& empty_text) {
  platform::SetShown(e_SearchNotFoundText, empty);
  if (empty) platform::SetText(e_SearchNotFoundText, empty_text);
  platform::SetShown(e_ScrollBar, !empty && ScrollsFurther(e_ScrollRect));
  e_ScrollRect->StopMovement();
  e_ScrollRect->SetNormalizedY(1);
}

// Rebuilds the rows from member records and may change the requested type on the way. A null list
// is treated as an empty one and shows the no-result text.
void UnionMember::updateMemberList(const std::vector<std::shared_ptr<GuildMember>>* list, DispType type) {
  for (const Ref<UnionMemberPanel>& panel : m_objectList) {
    if (panel) panel->node()->DestroyNow();
  }
  m_objectList.clear();
  UnionMessenger* messenger = UnionMessenger::Instance();
  const std::shared_ptr<Guild>& guild = messenger->mGuild();
  if (list && type == Disp::MEMBER && guild) {
    const auto leader = std::ranges::find_if(*list, [&](const auto& member) {
      return member && member->other_user && member->other_user->user_id == guild->master_user_id;
    });
    platform::DateTime played;
    // An absent leader turns the plain member list into the take-over list. With a limit of 7 days
    // and a current time of noon on the 20th, the cutoff is noon on the 13th: a leader last seen
    // on the 12th switches the type, one seen exactly at noon on the 13th does not. A time that
    // does not parse leaves the type as it was.
    if (leader != list->end() && platform::DateTime::TryParse((*leader)->other_user->played_at, played) &&
        GameStateManager::GetCurrentTime() - platform::TimeSpan::FromDays(Constant("MASTER_CHANGE_LOGIN_DAY")) >
            played) {
      type = Disp::DISMISS_LEADER;
    }
  }
  // Holds the type really shown, which can be DISMISS_LEADER although the caller asked for MEMBER.
  m_shownType = type;
  // A full union shows a notice in place of its sent invitations, even when there are some. No
  // rows were added at this point, so updateListName reports 0 for the list.
  if (type == Disp::OFFER && guild && guild->guild_member_count >= Constant("MAX_GUILD_USER")) {
    layoutList(true, Text("MSG_GUILD_T_GUILDMEMBERMAX"));
    return updateListName(type);
  }
  if (!list) m_listNum = 0;
  // A copy is sorted, so the order of the messenger's own list is left untouched. The sort is
  // stable: members that compare equal keep the order they came in.
  std::vector<std::shared_ptr<GuildMember>> sorted = list ? *list : std::vector<std::shared_ptr<GuildMember>>{};
  std::ranges::stable_sort(sorted, GuildMemberToSortAtPlayedAt{});
  // The same number goes to the row, its data and its place in m_objectList, which is what
  // deleteMemberListPanel depends on.
  for (size_t i = 0; i < sorted.size(); ++i) addRow(static_cast<int>(i))->DataSet(static_cast<int>(i), sorted[i], type);
  layoutList(m_objectList.empty(), Text("MSG_COMMON_T_NOSEARCH"));
  updateListName(type);
}

// The scouting counterpart of the overload above. Candidates keep the order in which they came,
// and there is neither the absent-leader check nor the full-union notice.
void UnionMember::updateMemberList(const std::vector<std::shared_ptr<GuildScoutUser>>* list) {
  for (const Ref<UnionMemberPanel>& panel : m_objectList) {
    if (panel) panel->node()->DestroyNow();
  }
  m_objectList.clear();
  m_shownType = Disp::TO_OFFER;
  if (list) {
    for (size_t i = 0; i < list->size(); ++i) {
      addRow(static_cast<int>(i))->DataSet(static_cast<int>(i), (*list)[i], Disp::TO_OFFER);
    }
  }
  layoutList(m_objectList.empty(), Text("MSG_COMMON_T_NOSEARCH"));
  updateListName(Disp::TO_OFFER);
}

// Writes the heading for a list type and the member count beside it. The row count is taken from
// m_objectList, so the call has to follow the change to the rows.
void UnionMember::updateListName(DispType type) {
  const int rows = static_cast<int>(m_objectList.size());
  if (type == Disp::OFFER || type == Disp::TO_JOIN) {
    platform::SetShown(e_SearchText, false);
    platform::SetShown(e_SearchHitNumTitle, true);
    platform::SetShown(e_SearchHitNumText, true);
    platform::SetText(e_SearchHitNumText, Format("MSG_GUILD_T_OFFERLISTNUM", rows));
  } else if (type == Disp::TO_OFFER) {
    platform::SetShown(e_SearchText, true);
    // Before any search, or after one with no words, the heading says there is no criterion, as the union search does.
    platform::SetText(e_SearchText, Format("MSG_COMMON_T_SEARCHCONDITION02",
                                           m_searchKeyword.empty() ? Text("MSG_COMMON_T_NOTHING") : m_searchKeyword));
    platform::SetShown(e_SearchHitNumTitle, true);
    platform::SetShown(e_SearchHitNumText, true);
    platform::SetText(e_SearchHitNumText, Format("MSG_GUILD_T_OFFERLISTNUM", rows));
  } else {
    platform::SetShown(e_SearchText, true);
    platform::SetText(e_SearchText, Text("MSG_GUILD_T_MEMBERLISTNAME"));
    platform::SetShown(e_SearchHitNumTitle, false);
    platform::SetShown(e_SearchHitNumText, false);
  }
  UnionMessenger* messenger = UnionMessenger::Instance();
  // The union record's own count is preferred, with the length of the member list as the fallback
  // when there is no record.
  const int most = Constant("MAX_GUILD_USER");
  const int count = messenger->mGuild() ? messenger->mGuild()->guild_member_count
                                        : static_cast<int>(messenger->mGuildMembers().size());
  // Keeps the shown count within the limit: with a limit of 30, a count of 31 is shown as 30 of
  // 30. std::clamp needs the limit to be 0 or more.
  m_listNum = std::clamp(count, 0, most);
  platform::SetText(e_MemberNumText, Format("MSG_COMMON_B_GUILDMEMBERS_NUM", m_listNum, most));
}

// Takes one row out without rebuilding the list, which keeps the other search results as they are.
// An index outside the list is ignored.
void UnionMember::deleteMemberListPanel(int list_no, DispType type) {
  if (list_no < 0 || list_no >= static_cast<int>(m_objectList.size())) return;
  if (m_objectList[list_no]) m_objectList[list_no]->node()->DestroyNow();
  m_objectList.erase(m_objectList.begin() + list_no);
  // Later rows move up by one, so they must be renumbered: after removing row 1 of 0, 1 and 2, the
  // old row 2 reports itself as 1. With the old number its next action would remove the wrong row
  // or none.
  for (size_t i = 0; i < m_objectList.size(); ++i) m_objectList[i]->ResetupListNo(static_cast<int>(i));
  layoutList(m_objectList.empty(), Text("MSG_COMMON_T_NOSEARCH"));
  updateListName(type);
}

// Steps.

void UnionMember::OnStep() {
  // Runs one step of the current state. States not listed here are the row actions, which share
  // procAction and tell themselves apart inside it by m_state.
  switch (m_state) {
    case State::INIT:
      return setState(State::MAIN);
    case State::MAIN:
      return procMain();
    case State::MEMBERLIST_INIT:
      // A plain reload keeps the mode picked in the staffing menu, so a discharge returns to the
      // discharge list. The proposal types do not fit member rows and fall back to MEMBER; the
      // test runs on the first sub-state, before the load begins.
      if (m_subState == SubState::INIT &&
          (m_resourceSelectType == Disp::OFFER || m_resourceSelectType == Disp::TO_OFFER ||
           m_resourceSelectType == Disp::TO_JOIN)) {
        m_resourceSelectType = Disp::MEMBER;
      }
      return procListLoad();
    case State::OFFERLIST_INIT:
    case State::TO_JOINLIST_INIT:
      return procListLoad();
    case State::TO_OFFERLIST_INIT:
      return procToOfferListInit();
    case State::SEARCH_USER:
      return procSearchUser();
    case State::RESOURCE_SELECT:
      return procResourceSelect();
    case State::NOT_BELONG:
      return procNotBelong();
    case State::EXIT:
      if (m_unionScene) m_unionScene->OnButtonClickReturn();
      // NUM is a resting state whose steps do nothing, so the return is requested once and not
      // again on later steps.
      return setState(State::NUM);
    case State::NUM:
      return;
    default:
      return procAction();
  }
}

// Starts one piece of work per step, with a tab press ahead of the search button and the search
// button ahead of the staffing menu. A flag that lost is cleared by the next setState(MAIN), not
// kept for later.
void UnionMember::procMain() {
  // Another union's members can be viewed but not managed, so no tab, search or staffing work is
  // started for them.
  if (m_mode == Mode::OTHER_MEMBER) return;
  switch (m_pressToggleType) {
    case ToggleType::MEMBER:
      return setState(State::MEMBERLIST_INIT);
    case ToggleType::OFFER:
      return setState(State::OFFERLIST_INIT);
    case ToggleType::TO_OFFER:
      return setState(State::TO_OFFERLIST_INIT);
    case ToggleType::TO_JOIN:
      return setState(State::TO_JOINLIST_INIT);
    default:
      break;
  }
  if (m_is_search_start) return setState(State::SEARCH_USER);
  if (m_is_resource_start) return setState(State::RESOURCE_SELECT);
}

// Loads in two requests, one after the other: INIT sends GetGuild, WAIT checks it and sends
// GetGuildUsers, MAIN checks that and builds the rows. If either fails, the rows on screen stay as
// they were and the state returns to MAIN, or goes to NOT_BELONG when the club is no longer in the
// union.
void UnionMember::procListLoad() {
  UnionMessenger* messenger = UnionMessenger::Instance();
  // The roles that the rows' buttons follow are the union record's: it is read again before the lists, so that a
  // club whose role another club changed while this screen stood acts on its new role and is told of a new lead.
  if (m_subState == SubState::INIT) {
    // The role is noted before the record is read again, so that the end of the load can tell a
    // new lead from one already held.
    m_positionBeforeLoad = positionOf(myUserId());
    messenger->GetGuild();
    m_subState = SubState::WAIT;
    return;
  }
  if (m_subState == SubState::WAIT) {
    if (messenger->IsConnect()) return;
    if (messenger->mStatusCode() != Code::SUCCESS) {
      if (messenger->mNotBelong()) return setState(State::NOT_BELONG);
      return setState(State::MAIN);
    }
    messenger->GetGuildUsers();
    m_subState = SubState::MAIN;
    return;
  }
  if (m_subState != SubState::MAIN || messenger->IsConnect()) return;
  if (messenger->mStatusCode() != Code::SUCCESS) {
    if (messenger->mNotBelong()) return setState(State::NOT_BELONG);
    return setState(State::MAIN);
  }
  // Which list gets built depends on the state that started the load; the requests are the same
  // for the three tabs.
  if (m_state == State::TO_JOINLIST_INIT) {
    updateMemberList(&messenger->mGuildInviting(), Disp::TO_JOIN);
    platform::SetShown(e_ResourceButton, false);
    platform::SetShown(e_SearchButton, false);
    buidCampaignList(Disp::TO_JOIN);
  } else if (m_state == State::OFFERLIST_INIT) {
    updateMemberList(&messenger->mGuildInvited(), Disp::OFFER);
    platform::SetShown(e_ResourceButton, false);
    platform::SetShown(e_SearchButton, false);
    buidCampaignList(Disp::OFFER);
  } else {
    updateMemberList(&messenger->mGuildMembers(), m_resourceSelectType);
    platform::SetShown(e_SearchButton, false);
    updateResourceButton();
    buidCampaignList(m_resourceSelectType);
  }
  // The badge is refreshed whichever tab was loaded, so new join requests show up from the other
  // tabs too.
  updateBadge();
  const int position = positionOf(myUserId());
  // A leader who merely reloads is not told again: the notice needs the role to have been
  // something else when the load began.
  if (position == static_cast<int>(Position::LEADER) && m_positionBeforeLoad != position)
    UnionMessageDialog(Text("MSG_GUILD_D_GUILDMEMBER4"), BaseDialog::ButtonType::Ok);
  setState(State::MAIN);
}

// Entering this tab goes straight on to SEARCH_USER, so the search dialog opens without a press on
// the search button. The tab press is still recorded at this point, which holds off other tabs
// until the search returns to MAIN.
void UnionMember::procToOfferListInit() {
  UnionMessenger::Instance()->SearchUserInit();
  updateMemberList(&UnionMessenger::Instance()->mGuildScoutCandidates());
  platform::SetShown(e_ResourceButton, false);
  platform::SetShown(e_SearchButton, true);
  buidCampaignList(Disp::TO_OFFER);
  setState(State::SEARCH_USER);
}

// Searching for clubs to invite.

std::string UnionMember::searchValue() const {
  // Selectable types yield the chosen entry's id as digits, the others the text as typed. The
  // request and the refusal test both take their value from here, so they judge the same string.
  return UnionSearchUser::IsSelectableUnionSearchType(m_lastSearchType) ? std::to_string(m_lastSearchValueSelect)
                                                                        : m_lastSearchValueInput;
}

// True when a search would be pointless to send. Invitation ids must have the exact length, club
// levels must be a whole number within the master data's range, and other types pass unchecked.
bool UnionMember::isSearchRefused(const std::string& value) const {
  if (m_lastSearchType == Constant("GUILD_SCOUT_SEARCH_TYPE_INVITATION_ID")) {
    return static_cast<int>(value.size()) != Constant("INVITATION_ID_DIGITS");
  }
  if (m_lastSearchType == Constant("GUILD_SCOUT_SEARCH_TYPE_CLUB_LEVEL")) {
    int level = 0;
    // from_chars stops at the first character that is not a digit, so the end position is compared
    // too: "12a" parses as 12 but ends before the "a" and is refused. Empty text, a leading space
    // and a number too large for int are refused as well.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
    return error != std::errc() || end != value.data() + value.size() || value.empty() ||
           level < ClubLevelDataManager::LevelMin() || level > ClubLevelDataManager::LevelMax();
  }
  return false;
}

void UnionMember::procSearchUser() {
  UnionMessenger* messenger = UnionMessenger::Instance();
  switch (m_subState) {
    case SubState::INIT:
      // The right to invite is checked before the dialog opens. In the ERROR sub-state the search
      // then waits for the message to be closed before it returns to MAIN.
      if (!UnionUtility::IsGuildToOffer(myUserId())) {
        m_subState = SubState::ERROR;
        UnionMessageDialog(Text("MSG_ERROR_34"), BaseDialog::ButtonType::Ok);
        return;
      }
      m_is_search_start = false;
      // The old words are cleared when the dialog opens, so a cancelled search leaves no keyword
      // for the next heading.
      m_searchKeyword.clear();
      m_subState = SubState::WAIT;
      UnionSearchUser::OpenUserSearchSettingDialog(Bind([this](Ref<Dialog> dialog, int result) {
        // The answer may come after the screen has moved on, so it is used only while the search
        // is still the current state.
        if (!node() || m_state != State::SEARCH_USER) return;
        const Ref<SearchDialog> search = dialog.As<SearchDialog>();
        if (result != static_cast<int>(SearchDialog::Result::OK) || !search) {
          m_subState = SubState::END;
          return;
        }
        m_lastSearchType = search->GetParamIdResult(0);
        // The hometown search reads its value from parameter 3 and the other types from parameter
        // 1. The same index serves for the id and for the text shown in the heading.
        const int level = m_lastSearchType == Constant("GUILD_SCOUT_SEARCH_TYPE_HOMETOWN") ? 3 : 1;
        m_lastSearchValueSelect = search->GetParamIdResult(level);
        const SearchClass* chosen = search->GetSelectParamResult(level);
        m_searchKeyword = chosen ? chosen->m_Text : std::string();
        m_lastSearchValueInput = search->GetParamTextResult();
        // This only tells the player about the wrong length. The sub-state still moves to MAIN,
        // where isSearchRefused turns the same value down and no request is sent.
        if (m_lastSearchType == Constant("GUILD_SCOUT_SEARCH_TYPE_INVITATION_ID") &&
            static_cast<int>(searchValue().size()) != Constant("INVITATION_ID_DIGITS")) {
          UnionMessageDialog(Text("MSG_COMMON_D_USERID"), BaseDialog::ButtonType::Ok);
        }
        m_subState = SubState::MAIN;
      }));
      return;
    case SubState::MAIN: {
      const std::string value = searchValue();
      // For typed searches the heading shows the typed text, replacing whatever the dialog's
      // selection gave.
      if (!UnionSearchUser::IsSelectableUnionSearchType(m_lastSearchType)) m_searchKeyword = value;
      // A refused value shows the candidate list as SearchUserInit leaves it and ends the search
      // without contacting the server.
      if (isSearchRefused(value)) {
        messenger->SearchUserInit();
        updateMemberList(&messenger->mGuildScoutCandidates());
        m_subState = SubState::END;
        return;
      }
      messenger->GetGuildScoutCandidates(std::nullopt, m_lastSearchType, value);
      m_subState = SubState::RESULT;
      return;
    }
    case SubState::RESULT:
      if (messenger->IsConnect()) return;
      // Rows are replaced on success alone. A REQUIREMENTS reply brings a message, other failures
      // none, and in both cases the earlier rows stay.
      if (messenger->mStatusCode() == Code::SUCCESS) {
        updateMemberList(&messenger->mGuildScoutCandidates());
      } else if (messenger->mStatusCode() == Code::REQUIREMENTS) {
        UnionMessageDialog(Text("MSG_ERROR_34"), BaseDialog::ButtonType::Ok);
      }
      m_subState = SubState::END;
      return;
    case SubState::ERROR:
      if (!IsDialogOpen()) m_subState = SubState::END;
      return;
    case SubState::END:
      return setState(State::MAIN);
    default:
      return;
  }
}

// The staffing menu.

void UnionMember::procResourceSelect() {
  // WAIT is tested before IsDialogOpen, because the menu itself is an open dialog while its answer
  // is awaited. The sub-state leaves WAIT through the dialog's callback.
  if (m_subState == SubState::WAIT) return;
  if (m_subState == SubState::END) return setState(State::MAIN);
  if (IsDialogOpen()) return;
  const auto position = static_cast<Position>(positionOf(myUserId()));
  // The role is checked again when the menu is about to open, as it may have changed since the
  // button was shown.
  if (position != Position::LEADER && position != Position::SUB_LEADER1 && position != Position::SUB_LEADER2) {
    return setState(State::MAIN);
  }
  m_subState = SubState::WAIT;
  DialogManager::GetInstance()->CallUnionHumanResourceDialog(
      position == Position::LEADER ? UnionHumanResourceWindowType::LEADER : UnionHumanResourceWindowType::SUB_LEADER,
      Bind([this](Ref<Dialog> dialog, int result) {
        if (!node()) return;
        // END is set first, so each way out of this callback, a cancelled menu included, brings
        // the state back to MAIN on the next step.
        m_subState = SubState::END;
        const Ref<UnionHumanResourceWindow> window = dialog.As<UnionHumanResourceWindow>();
        if (result != UnionHumanResourceWindow::RESULT_CHOSEN || !window) return;
        using Chosen = UnionHumanResourceWindow::ButtonType;
        switch (window->GetResultType()) {
          case Chosen::LEADER_CHANGE:
            m_resourceSelectType = Disp::LEADER_CHANGE;
            break;
          case Chosen::SUB_LEADER_CHANGE:
            m_resourceSelectType = Disp::SUB_LEADER_CHANGE;
            break;
          case Chosen::MEMBER_DISCHAGE:
            m_resourceSelectType = Disp::DISCHAGE;
            break;
          default:
            m_resourceSelectType = Disp::MEMBER;
            break;
        }
        // The rows are rebuilt from members already held, without a request, since choosing a mode
        // changes the buttons and not the members.
        updateMemberList(&UnionMessenger::Instance()->mGuildMembers(), m_resourceSelectType);
        buidCampaignList(m_resourceSelectType);
        platform::SetShown(e_SearchButton, false);
        // Must follow updateMemberList, which scrolls to the top and creates the rows that are
        // searched here.
        if (m_resourceSelectType != Disp::MEMBER) showFirstActionRow();
      }));
}

// The roles menu's choice is made on the rows that carry its button, such as the one sub-leader to hand the lead to,
// who may stand at the list's foot: the list is moved to bring the first of them into view, where it stayed at its
// top and the choice seemed to do nothing.
void UnionMember::showFirstActionRow() {
  const auto carries = [](const Ref<UnionMemberPanel>& panel) {
    if (!panel) return false;
    for (int button = 0; button < static_cast<int>(panel->e_ActionButton.size()); ++button) {
      if (panel->IsButtonShown(button)) return true;
    }
    return false;
  };
  // Looks for the first row in list order with a visible action button. When no row has one, the
  // list stays at its top.
  const auto found = std::ranges::find_if(m_objectList, carries);
  if (found == m_objectList.end() || !e_ScrollRect || !e_ScrollRect->content) return;
  // The rows were created a moment ago, so the layout is rebuilt before any rectangle is read;
  // otherwise the positions could be those from before the change.
  platform::RebuildLayout(e_ScrollRect->node());
  const Ref<Node> viewport = e_ScrollRect->viewport ? e_ScrollRect->viewport : e_ScrollRect->node();
  const platform::Rect content = platform::ScreenRect(*e_ScrollRect->content);
  const platform::Rect view = platform::ScreenRect(*viewport);
  const platform::Rect row = platform::ScreenRect(*(*found)->node());
  // The distance the content can travel. With a content height of 1000 and a view height of 400 it
  // is 600; at 0 or less the whole list fits and no scrolling is needed.
  const float hidden = content.height - view.height;
  // Up is up on the canvas: how far the row's foot lies below the view's foot with the list at its top.
  const float below = content.y + content.height - row.y - view.height;
  if (hidden <= 0 || below <= 0) return;
  e_ScrollRect->StopMovement();
  // A normalized position of 1 is the top and 0 the foot. Continuing with 600 hidden, a row foot
  // 300 below the view's foot gives 1 - 300 / 600 = 0.5, which puts the row at the bottom edge of
  // the view. The clamp keeps the result from going below 0.
  e_ScrollRect->SetNormalizedY(1 - std::clamp(below, 0.f, hidden) / hidden);
}

void UnionMember::procNotBelong() {
  // Waits for other dialogs to close, so that this message does not stack on one the player is
  // still reading.
  if (m_subState != SubState::INIT || IsDialogOpen()) return;
  UnionMessageDialog(Format("MSG_ERROR_33", static_cast<int>(Code::GUILD_NOT_BELONG)), BaseDialog::ButtonType::Ok,
                     Bind([this](int) {
                       if (node() && m_unionScene) m_unionScene->GoToFreeTop();
                     }));
  // The state leaves NOT_BELONG as soon as the dialog is requested, so later steps do not open it
  // again. Leaving for the free top happens from the dialog's callback.
  setState(State::MAIN);
}

// The actions on a row.

void UnionMember::confirm(const std::string& text) {
  // Parks the action in WAIT, where procAction does nothing, until the player answers. Yes sends
  // the request; a no or a close ends the action without one.
  m_subState = SubState::WAIT;
  UnionMessageDialog(text, BaseDialog::ButtonType::YesNoClose, Bind([this](int result) {
                       if (!node()) return;
                       if (result == static_cast<int>(BaseDialog::Result::Yes)) {
                         sendAction();
                       } else {
                         m_subState = SubState::END;
                       }
                     }));
}

// Drives a row action: INIT asks, WAIT stands by for the answer, MAIN polls the request, ERROR
// waits for the error message to close, and END returns to the list.
void UnionMember::procAction() {
  switch (m_subState) {
    case SubState::INIT: {
      if (IsDialogOpen()) return;
      // Noted before the request goes out, because actionResult needs it to decide whether
      // removing a sub-leader was the viewer stepping down.
      m_targetWasMe = m_GuildScoutUserData && m_GuildScoutUserData->other_user &&
                      m_GuildScoutUserData->other_user->user_id == myUserId();
      // A local copy lets the dialogs and texts work on an empty user when no record was stored,
      // with an empty name in the question.
      const GuildScoutUser target = m_GuildScoutUserData ? *m_GuildScoutUserData : GuildScoutUser{};
      // Each question names the club it is about, as the answer after it does.
      const std::string targetName = target.other_user ? target.other_user->club_name : "";
      switch (m_state) {
        case State::APPROVAL:
          m_subState = SubState::WAIT;
          DialogManager::GetInstance()->CallUnionInvitationDialog(UnionInvitationWindowType::INVITATION, target,
                                                                  Bind([this](Ref<Dialog>, int result) {
                                                                    if (!node()) return;
                                                                    if (result == UnionInvitationWindow::RESULT_YES)
                                                                      return sendAction();
                                                                    m_subState = SubState::END;
                                                                  }));
          return;
        case State::OFFER:
          m_subState = SubState::WAIT;
          DialogManager::GetInstance()->CallUnionInvitationDialog(
              UnionInvitationWindowType::OFFER, target, Bind([this](Ref<Dialog> dialog, int result) {
                if (!node()) return;
                // The typed message is kept whatever the result, since sendAction runs after a
                // second dialog, when this window can no longer be asked.
                if (const Ref<UnionInvitationWindow> window = dialog.As<UnionInvitationWindow>()) {
                  m_InvitationMessage = window->GetInputText();
                }
                if (result != UnionInvitationWindow::RESULT_YES) {
                  m_subState = SubState::END;
                  return;
                }
                // An invitation takes two answers: this window for the message, then a yes or no
                // before anything is sent.
                confirm(Text("MSG_GUILD_D_GUILDINFO10"));
              }));
          return;
        case State::DENIAL:
          return confirm(Text("MSG_GUILD_D_GUILDINFO15"));
        case State::OFFER_CANCEL:
          return confirm(Text("MSG_GUILD_D_GUILDINFO8"));
        case State::DISCHAGE:
          // A running cup is caught here before the question is asked. The server's
          // GUILD_CUP_NOT_WITHDRAW reply leads to the same text, for a cup this client did not
          // know of when it asked.
          if (UnionMessenger::Instance()->mCurrentGuildCupScheduleId()) {
            // No one leaves during a union cup.
            m_subState = SubState::WAIT;
            UnionMessageDialog(Text("MSG_GUILD_D_GUILDMEMBER5"), BaseDialog::ButtonType::Ok, Bind([this](int) {
                                 if (node()) m_subState = SubState::END;
                               }));
            return;
          }
          return confirm(Format("MSG_GUILD_D_GUILDMEMBER12", targetName));
        case State::APPOINT_LEADER:
          return confirm(Format("MSG_GUILD_D_GUILDMEMBER1", targetName));
        case State::DISMISS_LEADER:
          return confirm(Text("MSG_GUILD_D_GUILDMEMBER3"));
        case State::APPOINT_SUB_LEADER:
          return confirm(Format("MSG_GUILD_D_GUILDMEMBER6", targetName));
        case State::DISMISS_SUB_LEADER:
          return confirm(Format("MSG_GUILD_D_GUILDMEMBER10", targetName));
        default:
          return setState(State::MAIN);
      }
    }
    case SubState::MAIN:
      if (UnionMessenger::Instance()->IsConnect()) return;
      return actionResult();
    case SubState::ERROR:
      if (IsDialogOpen()) return;
      return afterActionError();
    case SubState::END:
      return setState(State::MAIN);
    default:
      return;
  }
}

// Sends the request that belongs to m_state and moves to MAIN, where procAction waits for the
// reply. It is called from the dialogs' answers, so m_state must still be the action that was
// confirmed.
void UnionMember::sendAction() {
  UnionMessenger* messenger = UnionMessenger::Instance();
  const int target =
      m_GuildScoutUserData && m_GuildScoutUserData->other_user ? m_GuildScoutUserData->other_user->user_id : 0;
  const int me = myUserId();
  switch (m_state) {
    case State::APPROVAL:
      messenger->AcceptGuildJoinProposals(target);
      break;
    case State::DENIAL:
      messenger->DeclineGuildJoinProposals(target);
      break;
    case State::OFFER:
      messenger->ProposeGuildScouts(target, m_InvitationMessage);
      break;
    case State::OFFER_CANCEL:
      messenger->WithdrawGuildScoutProposals(target);
      break;
    case State::DISCHAGE:
      messenger->ForcedWithdrawGuilds(target);
      break;
    case State::APPOINT_LEADER: {
      // The leader takes the chosen sub-leader's place, and that sub-leader takes the lead.
      const Position slot = static_cast<Position>(positionOf(target));
      messenger->SaveGuild(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                           std::nullopt, slot == Position::SUB_LEADER1 ? std::optional<int>(me) : std::nullopt,
                           slot == Position::SUB_LEADER2 ? std::optional<int>(me) : std::nullopt);
      break;
    }
    case State::DISMISS_LEADER:
      // The viewer's own id goes in the argument just before the two sub-leader slots, since the
      // viewer is the one who takes the lead.
      messenger->SaveGuild(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, me);
      break;
    case State::APPOINT_SUB_LEADER: {
      // The vacant slot decides where the new sub-leader goes: a blank position of 1 fills the
      // first slot, another value the second. With 2, the first argument is nullopt and the second
      // is the target's id.
      const bool first = UnionUtility::GetBlankSubLeaderPosition() == 1;
      messenger->SaveGuild(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                           std::nullopt, first ? std::optional<int>(target) : std::nullopt,
                           first ? std::nullopt : std::optional<int>(target));
      break;
    }
    case State::DISMISS_SUB_LEADER: {
      // Writing 0 empties a slot, while nullopt marks the slot this request does not address, so
      // the other sub-leader's place is not named.
      const bool second = static_cast<Position>(positionOf(target)) == Position::SUB_LEADER2;
      messenger->SaveGuild(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                           std::nullopt, second ? std::nullopt : std::optional<int>(0),
                           second ? std::optional<int>(0) : std::nullopt);
      break;
    }
    default:
      m_subState = SubState::END;
      return;
  }
  m_subState = SubState::MAIN;
}

// Picks the message for a failed action, since one code can mean different things for different
// actions. An empty string means there is no message, and actionResult then ends the action
// silently.
std::string UnionMember::errorText(Code code) const {
  switch (m_state) {
    case State::APPROVAL:
      // The member limit concerns approval alone; the remaining codes read the same for approval
      // and denial, hence the fall through.
      if (code == Code::GUILD_LIMIT_JOIN) return Text("MSG_ERROR_37");
      [[fallthrough]];
    case State::DENIAL:
      if (code == Code::GUILD_ALREADY_BELONGS) return Text("MSG_ERROR_128");
      if (code == Code::REQUIREMENTS) return Text("MSG_ERROR_34");
      if (code == Code::GUILD_INCONSISTENT) return Text("MSG_ERROR_129");
      return {};
    case State::OFFER:
      if (code == Code::GUILD_ALREADY_BELONGS) return Text("MSG_ERROR_128");
      if (code == Code::REQUIREMENTS) return Text("MSG_ERROR_34");
      if (code == Code::GUILD_ALREADY_INVITED) return Text("MSG_ERROR_35");
      if (code == Code::GUILD_ALREADY_REQUEST) return Text("MSG_ERROR_36");
      if (code == Code::GUILD_LIMIT_JOIN) return Text("MSG_ERROR_37");
      // The club took back its wish to join a union after the search listed it.
      if (code == Code::GUILD_INCONSISTENT) return Text("MSG_GUILD_D_SCOUT_WISH_WITHDRAWN");
      if (code == Code::GUILD_LIMIT_SCOUT) return Text("MSG_GUILD_D_GUILDINFO17");
      if (code == Code::USER_LIMIT_SCOUT) return Format("MSG_ERROR_43", Constant("MAX_GUILD_USER_SCOUT"));
      return {};
    case State::OFFER_CANCEL:
      if (code == Code::GUILD_INCONSISTENT) return Text("MSG_ERROR_129");
      if (code == Code::REQUIREMENTS) return Text("MSG_ERROR_34");
      return {};
    case State::DISCHAGE:
      if (code == Code::REQUIREMENTS) return Text("MSG_GUILD_D_GUILDMEMBER14");
      if (code == Code::GUILD_CUP_NOT_WITHDRAW) return Text("MSG_GUILD_D_GUILDMEMBER5");
      if (code == Code::GUILD_INCONSISTENT) return Text("MSG_ERROR_129");
      return {};
    case State::DISMISS_LEADER:
      // Taking over the lead has its own text for REQUIREMENTS. The check further down for the
      // same code is therefore reached by the other three role changes and not by this one.
      if (code == Code::REQUIREMENTS) return Text("MSG_ERROR_34");
      [[fallthrough]];
    case State::APPOINT_LEADER:
    case State::APPOINT_SUB_LEADER:
    case State::DISMISS_SUB_LEADER:
      if (code == Code::REQUIREMENTS) return Text("MSG_GUILD_D_GUILDMEMBER14");
      if (code == Code::GUILD_INCONSISTENT) return Text("MSG_ERROR_129");
      if (code == Code::GUILD_ALREADY_WITHDRAW) return Text("MSG_GUILD_D_UNKNOWN_MEMBER");
      return {};
    default:
      return {};
  }
}

// Runs once the request has finished. It either shows the error and waits in ERROR, leaves the
// screen after a role was given up or taken, or reports success and refreshes the list.
void UnionMember::actionResult() {
  UnionMessenger* messenger = UnionMessenger::Instance();
  const Code code = messenger->mStatusCode();
  const bool save = m_state == State::APPOINT_LEADER || m_state == State::DISMISS_LEADER ||
                    m_state == State::APPOINT_SUB_LEADER || m_state == State::DISMISS_SUB_LEADER;
  if (code != Code::SUCCESS) {
    // Role changes save the union record, and a club that has dropped out of the union is sent to
    // NOT_BELONG before any text is looked up.
    if (save && messenger->mNotBelong()) return setState(State::NOT_BELONG);
    const std::string text = errorText(code);
    if (text.empty()) {
      m_subState = SubState::END;
      return;
    }
    m_subState = SubState::ERROR;
    // Kept for afterActionError, which runs on a later step, after the message is closed.
    m_errorCode = code;
    UnionMessageDialog(text, BaseDialog::ButtonType::Ok);
    return;
  }
  // The text that tells of each action's success.
  static constexpr std::pair<State, const char*> kSuccess[] = {
      {State::APPROVAL, "MSG_GUILD_D_GUILDINFO14"},
      {State::DENIAL, "MSG_GUILD_D_GUILDINFO16"},
      {State::OFFER, "MSG_GUILD_D_GUILDINFO13"},
      {State::OFFER_CANCEL, "MSG_GUILD_D_GUILDINFO11"},
      {State::DISCHAGE, "MSG_GUILD_D_GUILDMEMBER13"},
      {State::APPOINT_LEADER, "MSG_GUILD_D_GUILDMEMBER2"},
      {State::DISMISS_LEADER, "MSG_GUILD_D_GUILDMEMBER4"},
      {State::APPOINT_SUB_LEADER, "MSG_GUILD_D_GUILDMEMBER7"},
      {State::DISMISS_SUB_LEADER, "MSG_GUILD_D_GUILDMEMBER11"}};
  // Searches the table by its first element through the projection. An action missing from the
  // table would give an empty success text, so a new action state needs a row there.
  const auto found = std::ranges::find(kSuccess, m_state, &std::pair<State, const char*>::first);
  const char* success = found != std::end(kSuccess) ? found->second : "";
  const std::string name =
      m_GuildScoutUserData && m_GuildScoutUserData->other_user ? m_GuildScoutUserData->other_user->club_name : "";
  // Handing over or giving up a role leaves the screen once the dialog is closed.
  const bool leaves = m_state == State::APPOINT_LEADER || m_state == State::DISMISS_LEADER ||
                      (m_state == State::DISMISS_SUB_LEADER && m_targetWasMe);
  if (leaves) {
    // WAIT keeps procAction idle until the dialog closes; the callback then moves to EXIT, which
    // asks the scene to go back.
    m_subState = SubState::WAIT;
    UnionMessageDialog(Format(success, name), BaseDialog::ButtonType::Ok, Bind([this](int) {
                         if (node()) setState(State::EXIT);
                       }));
    return;
  }
  // Here the list is refreshed right away behind the open dialog, because the screen stays and
  // nothing depends on the dialog's answer.
  UnionMessageDialog(Format(success, name), BaseDialog::ButtonType::Ok);
  afterActionSuccess();
}

// Brings the rows into line with what the action changed. The cases differ in whether a list the
// messenger holds is redrawn, one row is removed, or the union is loaded again.
void UnionMember::afterActionSuccess() {
  UnionMessenger* messenger = UnionMessenger::Instance();
  switch (m_state) {
    case State::APPROVAL:
    case State::DENIAL:
      updateMemberList(&messenger->mGuildInviting(), Disp::TO_JOIN);
      updateBadge();
      return setState(State::MAIN);
    case State::OFFER:
      // The row is removed by the index saved at the press. Redrawing would not serve here, as the
      // row comes from a search result and not from the union's own lists.
      deleteMemberListPanel(m_objectListNo, Disp::TO_OFFER);
      return setState(State::MAIN);
    case State::OFFER_CANCEL:
      updateMemberList(&messenger->mGuildInvited(), Disp::OFFER);
      return setState(State::MAIN);
    case State::DISCHAGE:
      // Returns to the discharge mode after the reload, so several members can be discharged in a
      // row without opening the menu each time.
      m_resourceSelectType = Disp::DISCHAGE;
      return setState(State::MEMBERLIST_INIT);
    default:
      // Reached by sub-leader changes that keep the viewer on this screen. The reload is needed
      // for the rows to show the new roles, and the mode goes back to the plain list.
      m_resourceSelectType = Disp::MEMBER;
      return setState(State::MEMBERLIST_INIT);
  }
}

// Runs after the error message is closed. A failed cancel, discharge or role change suggests that
// the rows are out of date, so those lists are loaded again; a failed approval or denial leaves
// its rows alone.
void UnionMember::afterActionError() {
  switch (m_state) {
    case State::OFFER:
      // A club that no longer seeks a union leaves the search's results, as an invited one does.
      if (m_errorCode == Code::GUILD_INCONSISTENT) deleteMemberListPanel(m_objectListNo, Disp::TO_OFFER);
      return setState(State::MAIN);
    case State::APPROVAL:
    case State::DENIAL:
      return setState(State::MAIN);
    case State::OFFER_CANCEL:
      return setState(State::OFFERLIST_INIT);
    case State::DISCHAGE:
      m_resourceSelectType = Disp::DISCHAGE;
      return setState(State::MEMBERLIST_INIT);
    default:
      m_resourceSelectType = Disp::MEMBER;
      return setState(State::MEMBERLIST_INIT);
  }
}

}  // namespace UnionClient
