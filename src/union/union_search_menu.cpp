/*
 * Lets a club look for unions and, while it has none, see its applications; the same menu serves
 * the scouting view of a club in a union. OnStep drives a state machine: a START state sends a
 * request through the union messenger, the WAIT state after it polls until the messenger is idle,
 * and taps, tabs and return are acted on only in NONE. Replies land in two lists, unions found and
 * applications, and the rows are rebuilt from the one that mode and tab select. A row hands its
 * record back to the menu, which opens the information dialog and acts on its result.
 */
#include "union/union_search_menu.h"

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "title/simple_tutorial_manager.h"
#include "ui/back_button_manager.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/label_toggle.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/search_dialog.h"
#include "union/union_info_window.h"
#include "union/union_messenger.h"
#include "union/union_screen_support.h"
#include "union/union_utility.h"

REGISTER_COMPONENT(UnionClient::UnionSearchMenuPanel);
REGISTER_COMPONENT(UnionClient::UnionSearchMenu);

namespace UnionClient {

// Rows.

void UnionSearchMenuPanel::Init(const Ref<UnionSearchMenu>& menu, std::shared_ptr<GuildStatus> guild_status) {
  m_unionSearchMenu = menu;
  m_guildStatus = std::move(guild_status);
  // A row holds either a union or an application. The other pointer is cleared because updateInfo
  // tells an application by m_guildStatus, and ShownGuild prefers m_guild.
  m_guild = nullptr;
  updateInfo();
}

void UnionSearchMenuPanel::Init(const Ref<UnionSearchMenu>& menu, std::shared_ptr<Guild> guild) {
  m_unionSearchMenu = menu;
  m_guild = std::move(guild);
  m_guildStatus = nullptr;
  updateInfo();
}

const Guild* UnionSearchMenuPanel::ShownGuild() const {
  if (m_guild) return m_guild.get();
  return m_guildStatus ? m_guildStatus->guild.get() : nullptr;
}

void UnionSearchMenuPanel::updateInfo() {
  // A row without a union is drawn from a default-built Guild, so the lines below need no null
  // test of their own.
  static const Guild none;
  const Guild& guild = ShownGuild() ? *ShownGuild() : none;
  if (e_ImageUnionEmblem) SetUnionItemImage(e_ImageUnionEmblem, guild.guild_emblem_guild_item_id);
  if (e_ImageNationalityFlag) {
    e_ImageNationalityFlag->SetActive(
        GameCommonManager::SetNationalityImage(e_ImageNationalityFlag, guild.nationality_id, true));
  }
  // The kind of record alone decides the look: a row made from a GuildStatus shows the application
  // mark and the cancel button, one made from a plain Guild hides both.
  const bool application = m_guildStatus != nullptr;
  platform::SetShown(e_ObjApplyIcon, application);
  platform::SetShown(e_ObjCancelButton, application);
  platform::SetText(e_TextCancelButton, Text("MSG_COMMON_B_REQUESTCANCEL_UNION"));
  platform::SetText(e_TextUnionName, Utility::StringFormat(Text("MSG_GUILD_T_GUILDNAME"), guild.guild_name));
  platform::SetText(e_TextLanguage, Utility::StringFormat(Text("MSG_GUILD_T_GUILDLANGUAGE"),
                                                          UnionUtility::GetUnionLanguageName(guild.language_id)));
  const auto stance = GuildStanceDataManager::Get(guild.guild_stance_id);
  platform::SetText(e_TextUnionStance,
                    Utility::StringFormat(Text("MSG_GUILD_T_GUILDSTANCE"), stance ? stance->text : std::string()));
}

void UnionSearchMenuPanel::OnClickProfileButton() {
  Sound::PlayDecideSE();
  // One of the two records is null here; the menu takes the one that is set as its target.
  if (m_unionSearchMenu) m_unionSearchMenu->OpenUnionInfoDialog(m_guild, m_guildStatus);
}

// Cancelling does not withdraw anything by itself: it opens the same information dialog, whose
// WithdrawPropose result then removes the row.
void UnionSearchMenuPanel::OnClickCancelButton() { OnClickProfileButton(); }

// The menu.

void UnionSearchMenu::Init(const Ref<UnionScene>& scene) {
  // Any state other than UNION_SCOUT, and a null scene too, means the free search.
  Init(scene && scene->GetNowState() == UnionScene::State::UNION_SCOUT ? Mode::UNION_SCOUT : Mode::FREE_SEARCH, scene);
}

// Runs on every entry, so it first forgets the targets, conditions and lists of a former visit.
// setMode comes last because it starts the first request or opens the search dialog, which must
// find the cleared values.
void UnionSearchMenu::Init(Mode mode, const Ref<UnionScene>& scene) {
  UnionPanel::Init(scene);
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  m_targetUnion = nullptr;
  m_targetUnionStatus = nullptr;
  m_lastSearchType = 0;
  m_lastSearchValueSelect = 0;
  m_lastSearchValueInput.clear();
  m_unionInfoList.clear();
  m_unionStatusList.clear();
  m_isNextTrophyRoom = m_isNextUnionMember = false;
  // Both lists are empty by now, so this destroys the old rows and makes none, whatever mode and
  // tab are still set from before.
  updateUnionPanelList();
  setEmptyMessage(false);
  setMode(mode);
}

void UnionSearchMenu::setMode(Mode mode) {
  m_mode = mode;
  const bool free = mode == Mode::FREE_SEARCH;
  platform::SetText(e_TextTitle, Text(free ? "MSG_GUILD_T_SEARCH_TITLE" : "MSG_GUILD_T_GUILDCHECK_TITLE"));
  const std::array<const char*, 2> labels = {free ? "MSG_GUILD_T_SEARCH_TITLE_ENTRY" : "MSG_GUILD_B_GUILDSEARCH2",
                                             "MSG_GUILD_T_SEARCH_TITLE"};
  for (size_t i = 0; i < e_LabelToggleList.size() && i < labels.size(); ++i) {
    if (!e_LabelToggleList[i]) continue;
    e_LabelToggleList[i]->textId = labels[i];
    e_LabelToggleList[i]->UpdateView();
  }
  // Scouting has a single view: the second tab is hidden, and the first carries the scouting label
  // chosen above.
  if (e_ToggleList.size() > 1) platform::SetShown(e_ToggleList[1], free);
  platform::SetShown(e_ObjHelpButton, free);
  setCurrentToggleType(free ? ToggleType::APPLICATION : SCOUT);
  // The free search opens on the applications, which OnStep then requests. The flag lets
  // getUnionUserProposalsWait move on to the search tab if that first list is empty. Scouting has
  // no applications to fetch and asks for its conditions at once.
  if (free) {
    m_state = State::GET_UNION_USER_PROPOSALS_START;
    m_isFirstGetUserProposal = true;
  } else {
    openSearchDialog();
  }
}

// Sets the toggles from m_nowToggleType without notifying their handlers. This also puts the
// selection back after a tab was tapped while the menu was busy.
void UnionSearchMenu::showToggles() {
  for (size_t i = 0; i < e_ToggleList.size(); ++i) {
    if (e_ToggleList[i]) e_ToggleList[i]->SetOnSilently(static_cast<int>(i) == static_cast<int>(m_nowToggleType));
  }
  for (const Ref<LabelToggle>& label : e_LabelToggleList) {
    if (label) label->UpdateView();
  }
}

// The type is stored first because the toggles, the ticker and the subtitle are all worked out
// from it. No rows are rebuilt and nothing is requested here; that is left to the callers.
void UnionSearchMenu::setCurrentToggleType(ToggleType type) {
  m_nowToggleType = type;
  showToggles();
  updateCampaignTelop();
  updateSubTitle();
  platform::SetShown(e_ObjSearchSetButton, m_mode == Mode::UNION_SCOUT || type == ToggleType::SEARCH);
}

void UnionSearchMenu::openSearchDialog() {
  // DIALOG_WAIT blocks taps and makes OnStep do nothing until callbackUnionSearchDialog sets
  // another state, which it does on both of its paths. The node is tested in the callback because
  // the answer may come after the menu has gone.
  m_state = State::DIALOG_WAIT;
  UnionUtility::OpenUnionSearchSettingDialog(Bind([this](Ref<Dialog> dialog, int result) {
    if (node()) callbackUnionSearchDialog(dialog, result);
  }));
}

void UnionSearchMenu::callbackUnionSearchDialog(const Ref<Dialog>& dialog, int result) {
  const Ref<SearchDialog> search = dialog.As<SearchDialog>();
  // Closing without OK leaves the stored conditions as they are and sends no request.
  if (result != static_cast<int>(SearchDialog::Result::OK) || !search) {
    setCurrentToggleType(m_nowToggleType);
    setEmptyMessage(false);
    m_state = State::NONE;
    return;
  }
  // Both the selected id and the typed text are stored, whichever the type uses;
  // getUnionCandidatesStart picks between them.
  m_lastSearchType = search->GetParamIdResult(0);
  m_lastSearchValueSelect = search->GetParamIdResult(1);
  m_lastSearchValueInput = search->GetParamTextResult();
  m_state = State::GET_UNION_CANDIDATES_START;
}

void UnionSearchMenu::ReopenAfterReturn() {
  // The marks of the finished trip are cleared before the dialog opens, so that they are set again
  // only if its new result asks for another trip. The target records are still held and fill the
  // dialog as before.
  m_isNextTrophyRoom = m_isNextUnionMember = false;
  ReopenUnionInfoDialog();
}

namespace {

// The tab, not the kind of record, decides the type, so a dialog reopened after a trip keeps its
// type as long as the tab is unchanged.
UnionInfoWindow::Type InfoTypeOf(UnionSearchMenu::Mode mode, UnionSearchMenu::ToggleType tab) {
  if (mode == UnionSearchMenu::Mode::UNION_SCOUT) return UnionInfoWindow::Type::Other;
  return tab == UnionSearchMenu::ToggleType::SEARCH ? UnionInfoWindow::Type::OfferRequest
                                                    : UnionInfoWindow::Type::OfferCancel;
}

}  // namespace

void UnionSearchMenu::ReopenUnionInfoDialog() {
  static const Guild none_guild;
  const GuildStatus status = m_targetUnionStatus ? *m_targetUnionStatus : GuildStatus{};
  // The union found comes first, then the one inside the application, then an empty one, so the
  // dialog is given a Guild in every case. For a union found, the status is a default-built one.
  const Guild& guild = m_targetUnion ? *m_targetUnion : status.guild ? *status.guild : none_guild;
  m_state = State::DIALOG_WAIT;
  DialogManager::GetInstance()->CallUnionInfoDialog(InfoTypeOf(m_mode, m_nowToggleType), guild, status,
                                                    Bind([this](Ref<Dialog>, int result) {
                                                      if (node()) callbackUnionInfoDialog(result);
                                                    }));
}

void UnionSearchMenu::OpenUnionInfoDialog(std::shared_ptr<Guild> target_union,
                                          std::shared_ptr<GuildStatus> target_union_status) {
  if (m_state != State::NONE) return;
  // Setting one target clears the other: getTargetUnionId and getTargetUnionName look at the union
  // found first, and a leftover there would hide the application just chosen. If neither record is
  // given, the former target stays.
  if (target_union) {
    m_targetUnion = std::move(target_union);
    m_targetUnionStatus = nullptr;
  } else if (target_union_status) {
    m_targetUnionStatus = std::move(target_union_status);
    m_targetUnion = nullptr;
  }
  ReopenUnionInfoDialog();
}

// Gives 0 when no target is set or the application has no union.
int UnionSearchMenu::getTargetUnionId() const {
  if (m_targetUnion) return m_targetUnion->guild_id;
  return m_targetUnionStatus && m_targetUnionStatus->guild ? m_targetUnionStatus->guild->guild_id : 0;
}

std::string UnionSearchMenu::getTargetUnionName() const {
  if (m_targetUnion) return m_targetUnion->guild_name;
  return m_targetUnionStatus && m_targetUnionStatus->guild ? m_targetUnionStatus->guild->guild_name : std::string();
}

void UnionSearchMenu::callbackUnionInfoDialog(int result) {
  // The dialog is closed, so taps count again. Trophy and Member only set a mark here; the menu
  // itself does not change the scene's state for them.
  m_state = State::NONE;
  switch (static_cast<UnionInfoWindow::ResultType>(result)) {
    case UnionInfoWindow::ResultType::Trophy:
      m_isNextTrophyRoom = true;
      break;
    case UnionInfoWindow::ResultType::Member:
      m_isNextUnionMember = true;
      break;
    case UnionInfoWindow::ResultType::Propose:
      // This must run before the reply's list is stored: it removes the id from the applications
      // as well as from the unions found, and would otherwise take out the application just sent.
      removeUnionPanel(getTargetUnionId());
      // The union found leaves the results for the applications, which the reply holds with the one just sent: the
      // count beside the search says so, where it counted none.
      m_unionStatusList = UnionMessenger::Instance()->mGuildStatuses();
      std::erase_if(m_unionStatusList, [](const auto& status) { return !status || !status->guild; });
      // The rows of the search tab come from m_unionInfoList and were rebuilt by removeUnionPanel,
      // so only the counts are left to refresh.
      updateSubTitle();
      break;
    case UnionInfoWindow::ResultType::WithdrawPropose:
      removeUnionPanel(getTargetUnionId());
      break;
    default:
      break;
  }
}

// Looks in both lists, since the caller gives only an id, and removes at most one entry from each.
// The rows are rebuilt even if the id was in neither.
void UnionSearchMenu::removeUnionPanel(int guild_id) {
  const auto guild =
      std::ranges::find_if(m_unionInfoList, [&](const auto& each) { return each && each->guild_id == guild_id; });
  if (guild != m_unionInfoList.end()) m_unionInfoList.erase(guild);
  const auto status = std::ranges::find_if(
      m_unionStatusList, [&](const auto& each) { return each && each->guild && each->guild->guild_id == guild_id; });
  if (status != m_unionStatusList.end()) m_unionStatusList.erase(status);
  updateUnionPanelList();
}

void UnionSearchMenu::OnToggleValueChangedApplication() {
  // The labels follow every change of the toggles, so they are refreshed before any of the early
  // returns.
  for (const Ref<LabelToggle>& label : e_LabelToggleList) {
    if (label) label->UpdateView();
  }
  // Only the first toggle being on counts, and only if its tab is not the current one yet. A
  // toggle going off and a repeated tap therefore send no request.
  if (e_ToggleList.empty() || !e_ToggleList[0] || !e_ToggleList[0]->is_on()) return;
  if (m_nowToggleType == ToggleType::APPLICATION || m_mode != Mode::FREE_SEARCH) return;
  // A tab tapped while a dialog or a request is pending changes nothing.
  if (m_state != State::NONE) return showToggles();
  Sound::PlayDecideSE();
  setCurrentToggleType(ToggleType::APPLICATION);
  // The applications are requested again on each switch to this tab; the rows change only when
  // getUnionUserProposalsWait has the reply.
  m_state = State::GET_UNION_USER_PROPOSALS_START;
}

void UnionSearchMenu::OnToggleValueChangedUnionSearch() {
  for (const Ref<LabelToggle>& label : e_LabelToggleList) {
    if (label) label->UpdateView();
  }
  if (e_ToggleList.size() < 2 || !e_ToggleList[1] || !e_ToggleList[1]->is_on()) return;
  if (m_nowToggleType == ToggleType::SEARCH || m_mode != Mode::FREE_SEARCH) return;
  if (m_state != State::NONE) return showToggles();
  Sound::PlayDecideSE();
  // A switch to this tab starts from blank conditions, whereas the search button keeps the last
  // ones.
  m_lastSearchType = 0;
  m_lastSearchValueSelect = 0;
  m_lastSearchValueInput.clear();
  // The applications made stay counted beside the search: only the unions found are forgotten.
  m_unionInfoList.clear();
  updateUnionPanelList();
  setCurrentToggleType(ToggleType::SEARCH);
  setEmptyMessage(false);
  openSearchDialog();
}

void UnionSearchMenu::OnClickSearchSetButton() {
  if (m_state != State::NONE) return;
  Sound::PlayDecideSE();
  openSearchDialog();
}

void UnionSearchMenu::OnClickReturnButton() {
  if (m_state != State::NONE || !m_unionScene) return;
  // Each mode has its own way back. GoToFreeTop goes through the scene's offer check rather than
  // straight to the FREE_TOP state.
  if (m_mode == Mode::UNION_SCOUT) {
    m_unionScene->GoToUnionTop();
  } else {
    m_unionScene->GoToFreeTop();
  }
}

void UnionSearchMenu::OnClickHelpButton() {
  if (m_state != State::NONE) return;
  Sound::PlayDecideSE();
  SimpleTutorialManager::Show(SimpleTutorialManager::Mode::Guild, nullptr);
}

void UnionSearchMenu::OnStep() {
  // At most one state is handled per step. The START states last a single step: they send the
  // request and move to their WAIT state, so a request is not sent twice.
  switch (m_state) {
    case State::DIALOG_WAIT:
      return;
    case State::GET_UNION_CANDIDATES_START:
      return getUnionCandidatesStart();
    case State::GET_UNION_CANDIDATES_WAIT:
      return getUnionCandidatesWait();
    case State::GET_UNION_USER_PROPOSALS_START:
      UnionMessenger::Instance()->GetGuildUserProposals(Constant("GUILD_USER_PROPOSAL_TYPE_JOIN"));
      m_state = State::GET_UNION_USER_PROPOSALS_WAIT;
      return;
    case State::GET_UNION_USER_PROPOSALS_WAIT:
      return getUnionUserProposalsWait();
    default: {
      // Only while the scene shows it: on the frame that the scene leaves it for the lobby, the scene has already given
      // the header's return the lobby's way home, which this would take over for a panel that is going.
      const UnionScene::State shown = m_unionScene ? m_unionScene->GetNowState() : UnionScene::State::NUM;
      if (shown != UnionScene::State::FREE_SEARCH && shown != UnionScene::State::UNION_SCOUT) return;
      // The header's return and the back button both end in OnClickReturnButton. They are set anew
      // on each idle step; while a request or a dialog is pending, the switch has returned before
      // this point.
      MenuCommon::Instance()->SetOnButtonClickReturnCallback(Bind([this] {
        if (node()) OnClickReturnButton();
      }));
      BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] {
                                                      if (node()) OnClickReturnButton();
                                                    }));
      return;
    }
  }
}

void UnionSearchMenu::getUnionCandidatesStart() {
  // The request takes one text value for all types: for a type chosen from a list, a selected id
  // of 3 is sent as "3"; for the others the typed text is sent as it stands.
  const std::string value = UnionUtility::IsSelectableUnionSearchType(m_lastSearchType)
                                ? std::to_string(m_lastSearchValueSelect)
                                : m_lastSearchValueInput;
  UnionMessenger::Instance()->GetGuildCandidates(std::nullopt, m_lastSearchType, value,
                                                 m_mode == Mode::UNION_SCOUT
                                                     ? UnionMessenger::UnionSearchMode::SCOUT
                                                     : UnionMessenger::UnionSearchMode::FREE_SEARCH,
                                                 0);
  m_state = State::GET_UNION_CANDIDATES_WAIT;
}

void UnionSearchMenu::getUnionCandidatesWait() {
  UnionMessenger* messenger = UnionMessenger::Instance();
  // The status code and the candidates are read only once the messenger is idle, because until
  // then they do not belong to this request.
  if (messenger->IsConnect()) return;
  if (messenger->mStatusCode() == Network::StatusCode::SUCCESS) {
    m_unionInfoList = messenger->mGuildJoinCandidates();
  } else {
    // A failed request is treated like one that found nothing: the old results go and the empty
    // message shows.
    m_unionInfoList.clear();
  }
  updateUnionPanelList();
  // The call above has already decided whether the message is visible; this one only chooses its
  // words.
  setEmptyMessage(true);
  m_state = State::NONE;
}

void UnionSearchMenu::getUnionUserProposalsWait() {
  UnionMessenger* messenger = UnionMessenger::Instance();
  if (messenger->IsConnect()) return;
  // The state must be NONE before the search toggle is switched on below, because
  // OnToggleValueChangedUnionSearch turns away any tab change in another state.
  m_state = State::NONE;
  bool dialog = false;
  if (messenger->mStatusCode() == Network::StatusCode::SUCCESS) {
    // Without a cached list there is nothing to show: the list is empty.
    m_unionStatusList = messenger->mGuildStatuses();
  } else {
    m_unionStatusList.clear();
    // The club has come to belong to a union in the meantime. The notice puts the menu back into
    // DIALOG_WAIT, and closing it leads to the union's lobby.
    if (messenger->mStatusCode() == Network::StatusCode::GUILD_ALREADY_BELONGS) {
      dialog = true;
      m_state = State::DIALOG_WAIT;
      UnionMessageDialog(JoinedMeanwhileText("MSG_GUILD_D_GUILDSCOUT7"), BaseDialog::ButtonType::Ok, Bind([this](int) {
                           if (node()) callbackBelongDialog();
                         }));
    }
  }
  // A null union is one that is gone: it has no row.
  std::erase_if(m_unionStatusList, [](const auto& status) { return !status || !status->guild; });
  // The exchange stands first so that the first reply uses the flag up, whatever the other tests
  // say. A later empty list therefore stays on the applications tab with its message, and a club
  // that has just been shown the notice is not moved to the search.
  if (std::exchange(m_isFirstGetUserProposal, false) && !dialog && m_unionStatusList.empty() &&
      e_ToggleList.size() > 1 && e_ToggleList[1]) {
    // A club without applications lands on the search.
    e_ToggleList[1]->SetOn(true);
    return;
  }
  updateUnionPanelList();
  setEmptyMessage(true);
}

void UnionSearchMenu::callbackBelongDialog() {
  if (m_unionScene) m_unionScene->GoToUnionTop();
  m_state = State::NONE;
}

// Rebuilds all rows instead of changing single ones, so every change to either list has to be
// followed by this call before it shows.
void UnionSearchMenu::updateUnionPanelList() {
  for (const Ref<UnionSearchMenuPanel>& panel : m_panelList) {
    if (panel) panel->node()->Destroy();
  }
  m_panelList.clear();
  const Ref<UnionSearchMenu> self(this);
  // The lambda is generic: the type of the record, a union or an application, picks the matching
  // Init of the row.
  const auto add = [&](const auto& record) {
    const Ref<Node> row = e_PanelTemplate->Clone(e_RectTransScrollArea);
    row->SetActive(true);
    const Ref<UnionSearchMenuPanel> panel = row->Get<UnionSearchMenuPanel>();
    panel->Init(self, record);
    m_panelList.push_back(panel);
  };
  if (m_mode == Mode::UNION_SCOUT || m_nowToggleType == ToggleType::SEARCH) {
    for (const auto& guild : m_unionInfoList) {
      if (guild) add(guild);
    }
  } else {
    // No null test is needed here: both places that fill this list from the messenger erase null
    // entries and those without a union before rows are made from it.
    for (const auto& status : m_unionStatusList) add(status);
  }
  updateScrollArea();
  updateSubTitle();
  // Visibility follows the rows actually made, not the size of the list, so null unions skipped
  // above do not count.
  platform::SetShown(e_TextEmptyMsg, m_panelList.empty());
}

void UnionSearchMenu::updateScrollArea() {
  if (!e_ScrollRect) return;
  // Measuring comes first because it also lays out the new rows, and the position is then set on
  // the finished layout. Movement is stopped so that a scroll still running does not carry the new
  // list along.
  platform::SetShown(e_ObjScrollBar, ScrollsFurther(e_ScrollRect));
  e_ScrollRect->StopMovement();
  e_ScrollRect->SetNormalizedY(1);
}

// Before a search the text is a prompt; afterwards it says that there are no applications or that
// no union was found, depending on the tab.
void UnionSearchMenu::setEmptyMessage(bool after_search) {
  if (!after_search) return platform::SetText(e_TextEmptyMsg, Text("MSG_GUILD_T_PLEASE01"));
  const bool applications = m_mode == Mode::FREE_SEARCH && m_nowToggleType == ToggleType::APPLICATION;
  platform::SetText(e_TextEmptyMsg, Text(applications ? "MSG_GUILD_T_NO_APPLYING" : "MSG_GUILD_T_GUILDSEARCH6"));
}

void UnionSearchMenu::updateSubTitle() {
  const bool scout = m_mode == Mode::UNION_SCOUT;
  const bool applications = !scout && m_nowToggleType == ToggleType::APPLICATION;
  platform::SetText(e_TextSubTitle, applications ? Text("MSG_COMMON_T_REQUEST_UNIONLIST")
                                                 : Utility::StringFormat(Text("MSG_COMMON_T_SEARCHCONDITION02"),
                                                                         getSearchConditionText()));
  // The counts come from the lists, not from the rows, so the number of applications stays right
  // while the search tab shows other rows.
  const std::string found =
      Utility::StringFormat(Text("MSG_GUILD_T_GUILDLISTNUM"), static_cast<int>(m_unionInfoList.size()));
  platform::SetText(e_TextScoutNumLabel, Text("MSG_GUILD_T_GUILDLISTNUM2"));
  platform::SetText(e_TextScoutNumValue, found);
  platform::SetText(e_TextSearchNumLabel, Text("MSG_GUILD_T_GUILDLISTNUM2"));
  platform::SetText(e_TextSearchNumValue, found);
  platform::SetText(e_TextApplicationNumLabel, Text("MSG_GUILD_T_APPLYING2"));
  platform::SetText(e_TextApplicationNumValue,
                    Utility::StringFormat(Text("MSG_GUILD_T_APPLYING"), static_cast<int>(m_unionStatusList.size()),
                                          Constant("MAX_GUILD_USER_JOIN")));
  // All texts are filled in every mode, and only their visibility differs. Scouting shows its own
  // count, the search tab shows the unions found and the applications, and the applications tab
  // shows the applications alone.
  platform::SetShown(e_TextScoutNumLabel, scout);
  platform::SetShown(e_TextScoutNumValue, scout);
  platform::SetShown(e_TextSearchNumLabel, !scout && !applications);
  platform::SetShown(e_TextSearchNumValue, !scout && !applications);
  platform::SetShown(e_TextApplicationNumLabel, !scout);
  platform::SetShown(e_TextApplicationNumValue, !scout);
}

std::string UnionSearchMenu::getSearchConditionText() const {
  const int type = m_lastSearchType;
  // The type ids are game constants read at run time, so they are compared in a chain rather than
  // in a switch.
  if (type == Constant("GUILD_SEARCH_TYPE_NATIONALITY")) {
    if (const auto row = NationalityDataManager::Get(m_lastSearchValueSelect)) return row->name;
  } else if (type == Constant("GUILD_SEARCH_TYPE_LANGUAGE")) {
    return UnionUtility::GetUnionLanguageName(m_lastSearchValueSelect);
  } else if (type == Constant("GUILD_SEARCH_TYPE_STANCE")) {
    if (const auto row = GuildStanceDataManager::Get(m_lastSearchValueSelect)) return row->text;
  } else if (type == Constant("GUILD_SEARCH_TYPE_UNION_NAME") || type == Constant("GUILD_SEARCH_TYPE_SEARCH_NO")) {
    if (!m_lastSearchValueInput.empty()) return m_lastSearchValueInput;
  }
  // Reached when a nationality or stance has no row, when the typed text is empty, and when the
  // type matches none of the above.
  return Text("MSG_COMMON_T_NOTHING");
}

// Called on each setting of the tab, which starts the ticker over from its first entry with the
// guide for that view. Scouting has one guide whatever the tab.
void UnionSearchMenu::updateCampaignTelop() {
  const char* guide = m_mode == Mode::UNION_SCOUT             ? "MSG_GUILD_B_GUILDSCOUTING"
                      : m_nowToggleType == ToggleType::SEARCH ? "MSG_GUILD_T_GUILDAPPLYGUID"
                                                              : "MSG_GUILD_T_GUILDREQGUID";
  BuildUnionTelop(e_CampaignTelop, guide);
}

}  // namespace UnionClient
