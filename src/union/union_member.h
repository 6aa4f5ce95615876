/*
 * Declares a row that shows one club and the screen that keeps a list of such rows. A row holds a
 * GuildScoutUser record and a list number, and reports presses through two callbacks: one passes
 * the record alone, the other adds the type of the action button and a number. The screen has a
 * matching method for each callback. It runs as a state machine, with m_state for the task and
 * m_subState for the step within it, and keeps the record and row number of an action in members
 * because the work is spread over calls.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "api/status_code.h"
#include "platform/ui/forward.h"
#include "union/guild.h"
#include "union/union_scene.h"

class CampaignTelopScroll;
class LabelToggle;
class NickNamePanel;

namespace UnionClient {

class UnionMember;

// The display types of the member list: what a list shows, and which buttons its rows carry.
enum class UnionMemberDispType {
  // The order is that of m_CampaignTelopList, which has one guide per type: TO_OFFER is 6, and
  // entry 6 there is MSG_GUILD_T_GUILDOFFERGUID. A type added here needs an entry at the same
  // position and a larger array.
  MEMBER,
  OTHER_MEMBER,
  SUB_LEADER_CHANGE,
  LEADER_CHANGE,
  DISCHAGE,
  OFFER,
  TO_OFFER,
  TO_JOIN,
  DISMISS_LEADER,
  // The count of the types, 9. It also serves as the start value of m_telopType and m_shownType.
  NUM
};

// A row of the member list: a club, its role, level and a time, and up to three action buttons.
class UnionMemberPanel : public platform::Component {
 public:
  // The position of a button within a row. ButtonsOf returns its types and e_ActionButton lists
  // its buttons in this order, so all three have to change together.
  MEMBER_ENUM(ButtonName, BULE, RED_L, RED_R);
  MEMBER_ENUM(ButtonType, NONE, APPOINT_LEADER, DISMISS_LEADER, APPOINT_SUB_LEADER, DISMISS_SUB_LEADER, DISCHAGE,
              APPROVAL, DENIAL, OFFER, CANCEL);
  // Text ids indexed by ButtonType, so both lists must keep the same order and length: DENIAL is 7
  // and takes MSG_GUILD_B_CANCEL03, CANCEL is 9 and takes MSG_GUILD_B_CANCEL04. The leader and sub
  // leader buttons share their labels, so a label does not identify a type.
  static constexpr std::array<const char*, 10> m_buttonTypeString = {"",
                                                                     "MSG_GUILD_B_APPOINTMENT",
                                                                     "MSG_GUILD_B_DISMISS",
                                                                     "MSG_GUILD_B_APPOINTMENT",
                                                                     "MSG_GUILD_B_DISMISS",
                                                                     "MSG_GUILD_B_KICK",
                                                                     "MSG_GUILD_B_ENTER2",
                                                                     "MSG_GUILD_B_CANCEL03",
                                                                     "MSG_GUILD_B_OFFER",
                                                                     "MSG_GUILD_B_CANCEL04"};
  using buttonEvent = std::function<void(const std::shared_ptr<GuildScoutUser>&)>;
  using actionButtonEvent = std::function<void(ButtonType, const std::shared_ptr<GuildScoutUser>&, int)>;

  // One action button of a row.
  struct ActionButton {
    Ref<platform::Button> m_Button;
    Ref<platform::Text> m_ButtonText;
    // Left out of the RECORD list below, so it starts as NONE and gets its value at run time.
    ButtonType m_ButtonType = ButtonType::NONE;
    RECORD(ActionButton, FIELDS(m_Button, m_ButtonText))
  };

  // The buttons of each display type, as BULE, RED_L, RED_R.
  static std::array<ButtonType, 3> ButtonsOf(UnionMemberDispType type);
  // Which of a button's type is shown on a row: the viewer's role and the row's club's role decide.
  static bool IsShown(ButtonType type, int viewer_position, int target_position, bool is_viewer, int blank_sub_leader);

  // Members arrive as GuildMember here and as GuildScoutUser in the overload, yet Data and both
  // callbacks speak of GuildScoutUser, so a user of the row handles both kinds in one way.
  void DataSet(int list_no, const std::shared_ptr<GuildMember>& member, UnionMemberDispType type);
  void DataSet(int list_no, const std::shared_ptr<GuildScoutUser>& user, UnionMemberDispType type);
  // Keeps one handler; a second call replaces the first. Before the first call the function is
  // empty, and calling an empty std::function throws.
  void SetPanelButtonEvent(buttonEvent event) { m_button_event = std::move(event); }
  void SetActionButtonEvent(actionButtonEvent event) { m_action_button_event = std::move(event); }
  // Changes the number alone and leaves the record and the display as they are. Rows that move up
  // after a removal need it: when row 2 goes, the former row 3 has to become 2.
  void ResetupListNo(int list_no) { m_listNo = list_no; }
  void ClickButtonAction(int button);
  void ClickButtonPanel();
  bool IsButtonShown(int button) const;
  // Returns a reference to the row's own pointer, which follows the row when it gets another
  // record. Copy the pointer to hold on to the present one.
  const std::shared_ptr<GuildScoutUser>& Data() const { return m_guildScoutUserData; }

  Ref<platform::Button> e_PanelButton;
  Ref<Node> e_ClubEmblemImage, e_ClubNationalityImage, e_UnionLeaderIcon;
  Ref<platform::Text> e_ClubNameText, e_ChatNameText, e_ClubLevelText;
  Ref<NickNamePanel> e_NickNamePanel;
  Ref<Node> e_DivisionBase;
  Ref<platform::Text> e_DivisionText, e_RegisterTimeTitle, e_RegisterTimeText;
  Ref<Node> e_PendingIcon;
  Ref<Node> e_LeaderIconImageTex, e_SubLeaderIconImageTex;
  std::vector<ActionButton> e_ActionButton;  // BULE, RED_L, RED_R.

 private:
  void DataSetOtherUser(UnionMemberDispType type, const std::string& time);
  void setButtonTypeAll(int user_id, UnionMemberDispType type);
  void clear();

  // -1 is no valid list index and marks a row that has no number yet.
  int m_listNo = -1;
  // Ownership is shared, so the record stays alive for the row even if the list it came from is
  // dropped.
  std::shared_ptr<GuildScoutUser> m_guildScoutUserData;
  bool m_fromMember = false;
  buttonEvent m_button_event;
  actionButtonEvent m_action_button_event;

  // The club name and the action buttons are the required parts. Those under OPTIONAL may be
  // absent from a layout, so code that uses them has to allow for an empty reference.
  COMPONENT(UnionMemberPanel, FIELDS(e_ClubNameText, e_ActionButton),
            OPTIONAL(e_PanelButton, e_ClubEmblemImage, e_ClubNationalityImage, e_UnionLeaderIcon, e_ChatNameText,
                     e_ClubLevelText, e_NickNamePanel, e_DivisionBase, e_DivisionText, e_RegisterTimeTitle,
                     e_RegisterTimeText, e_PendingIcon, e_LeaderIconImageTex, e_SubLeaderIconImageTex),
            HANDLERS(ClickButtonAction, ClickButtonPanel))
};

// The members of the club's union with, for its leaders, the invitations sent, a search for clubs to invite and the
// requests to join; or another union's members, to read. The leaders appoint, hand over, expel, admit and invite here.
class UnionMember : public UnionPanel {
 public:
  MEMBER_ENUM(Mode, MEMBER, OTHER_MEMBER);
  // The tabs, numbered apart from DispType: OFFER is 1 here and 5 there. Convert between the two
  // by name, not with a cast.
  MEMBER_ENUM(ToggleType, MEMBER, OFFER, TO_OFFER, TO_JOIN, NUM);
  using DispType = UnionMemberDispType;
  // Several names recur in ButtonType with other numbers, such as DISCHAGE, which is 12 here and 5
  // there, so a button's type has to be mapped to a state case by case.
  MEMBER_ENUM(State, INIT, MAIN, MEMBERLIST_INIT, OFFERLIST_INIT, TO_OFFERLIST_INIT, TO_JOINLIST_INIT, APPROVAL, DENIAL,
              OFFER, OFFER_CANCEL, SEARCH_USER, RESOURCE_SELECT, DISCHAGE, APPOINT_LEADER, DISMISS_LEADER,
              APPOINT_SUB_LEADER, DISMISS_SUB_LEADER, NOT_BELONG, EXIT, NUM);
  MEMBER_ENUM(SubState, INIT, WAIT, MAIN, RESULT, END, EXIT, ERROR);
  // Tab labels indexed by ToggleType. OFFER takes the WAIT text and TO_OFFER the OFFER text, so
  // the ids do not follow the enum names.
  static constexpr std::array<const char*, 4> m_MemberToggleTextList = {
      "MSG_GUILD_B_MEMBERLIST_MEMBER", "MSG_GUILD_B_MEMBERLIST_WAIT", "MSG_GUILD_B_MEMBERLIST_OFFER",
      "MSG_GUILD_B_MEMBERLIST_REQUEST"};
  // The banner's guide for each display type.
  static constexpr std::array<const char*, 9> m_CampaignTelopList = {"MSG_GUILD_T_GUILDMENBERLIST",
                                                                     "MSG_GUILD_T_GUILDMENBERLIST",
                                                                     "MSG_GUILD_T_SUBLEADERAPPOINTMENT2",
                                                                     "MSG_GUILD_T_APPOINTMENT2",
                                                                     "MSG_GUILD_T_KICK3",
                                                                     "MSG_GUILD_T_GUILDOFFERNOW",
                                                                     "MSG_GUILD_T_GUILDOFFERGUID",
                                                                     "MSG_GUILD_T_GUILDENTERGUID_LEADERS",
                                                                     "MSG_GUILD_T_GUILDMENBERLIST"};

  // The mode follows the scene's state: another union's members, or the own union's.
  void Init(const Ref<UnionScene>& scene) override;
  void Init(const Ref<UnionScene>& scene, Mode mode);
  void ClickToggleButton(int tab);
  void ClickButtonSearch();
  void ClickButtonResource();
  void callbackMemberPanelButton(const std::shared_ptr<GuildScoutUser>& user);
  void callbackMemberActionButton(UnionMemberPanel::ButtonType type, const std::shared_ptr<GuildScoutUser>& user,
                                  int list_no);
  void OnStep() override;

  State GetState() const { return m_state; }
  int RowCount() const { return static_cast<int>(m_objectList.size()); }
  // The at call throws for an index outside 0 to RowCount() - 1; an empty list has no valid index.
  Ref<UnionMemberPanel> Row(int index) const { return m_objectList.at(index); }

  Ref<CampaignTelopScroll> e_CampaignTelopScroll;
  Ref<platform::Text> e_CampaignTitle;
  Ref<Node> e_SearchButton, e_ResourceButton;
  Ref<platform::Text> e_ResourceButtonText, e_SearchText, e_SearchHitNumTitle, e_SearchHitNumText, e_MemberNumTitle,
      e_MemberNumText;
  std::vector<Ref<platform::Toggle>> e_ToggleBtn;
  std::vector<Ref<LabelToggle>> e_LabelToggle;
  Ref<Node> e_ToJoinTabBadge;
  Ref<platform::Text> e_ToJoinTabBadgeText, e_SearchNotFoundText;
  Ref<Node> e_ScrollBar;
  Ref<platform::ScrollView> e_ScrollRect;
  Ref<Node> e_GridLayout, e_RowTemplate;

 private:
  void setState(State state);
  void start();
  void updateToggleStatus(ToggleType type);
  // Switches on that tab alone, without a press.
  void showTabs(ToggleType type);
  void updateBadge();
  void updateResourceButton();
  void buidCampaignList(DispType type);
  void updateMemberList(const std::vector<std::shared_ptr<GuildMember>>* list, DispType type);
  void updateMemberList(const std::vector<std::shared_ptr<GuildScoutUser>>* list);
  Ref<UnionMemberPanel> addRow(int index);
  void layoutList(bool empty, const std::string& empty_text);
  void showFirstActionRow();
  void updateListName(DispType type);
  void deleteMemberListPanel(int list_no, DispType type);
  void procMain();
  void procListLoad();
  void procToOfferListInit();
  void procAction();
  void procSearchUser();
  void procResourceSelect();
  void procNotBelong();
  void confirm(const std::string& text);
  void sendAction();
  void actionResult();
  std::string errorText(Network::StatusCode code) const;
  void afterActionSuccess();
  void afterActionError();
  // The search value as the request takes it: a chosen id, or the typed word.
  std::string searchValue() const;
  bool isSearchRefused(const std::string& value) const;
  int myUserId() const;
  int positionOf(int user_id) const;

  Mode m_mode = Mode::MEMBER;
  DispType m_dispType = DispType::MEMBER;
  DispType m_resourceSelectType = DispType::MEMBER;
  // NUM equals none of the real types, so until a type is stored here or in m_shownType, a
  // comparison with any real one fails.
  DispType m_telopType = DispType::NUM;
  DispType m_shownType = DispType::NUM;
  ToggleType m_pressToggleType = ToggleType::NUM;
  bool m_is_toggle = false;
  State m_state = State::INIT;
  SubState m_subState = SubState::INIT;
  // The refusal of the last action, which decides what the screen does once its message is closed.
  Network::StatusCode m_errorCode = Network::StatusCode::SUCCESS;
  bool m_started = false;
  // RowCount and Row read this list directly, so its order is the index order callers see, and
  // removing an entry shifts all later ones down.
  std::vector<Ref<UnionMemberPanel>> m_objectList;
  int m_listNum = 0;
  std::shared_ptr<GuildScoutUser> m_GuildScoutUserData;
  // Row number that goes with m_GuildScoutUserData; -1 means that no row is chosen.
  int m_objectListNo = -1;
  int m_positionBeforeLoad = -1;  // The user's role before a list load read the union again.
  bool m_is_search_start = false;
  bool m_is_resource_start = false;
  int m_lastSearchType = 0;
  // The last value has two forms, this id for a picked choice and m_lastSearchValueInput for typed
  // text. Which one counts depends on the search type.
  int m_lastSearchValueSelect = 0;
  std::string m_lastSearchValueInput;
  std::string m_searchKeyword;
  std::string m_InvitationMessage;
  bool m_dialogOpen = false;
  bool m_targetWasMe = false;

  COMPONENT(UnionMember, FIELDS(e_GridLayout, e_RowTemplate, e_ScrollRect, e_SearchNotFoundText),
            OPTIONAL(e_CampaignTelopScroll, e_CampaignTitle, e_SearchButton, e_ResourceButton, e_ResourceButtonText,
                     e_SearchText, e_SearchHitNumTitle, e_SearchHitNumText, e_MemberNumTitle, e_MemberNumText,
                     e_ToggleBtn, e_LabelToggle, e_ToJoinTabBadge, e_ToJoinTabBadgeText, e_ScrollBar),
            HANDLERS(ClickToggleButton, ClickButtonSearch, ClickButtonResource))
};

}  // namespace UnionClient
