/*
 * Lets the user choose the deck's formation from a list of owned ones and shows the choice on a
 * button and in an explanation panel. Opening the window rebuilds its rows from the player team; a
 * row's toggle reports back to the list, which stores the index and passes it to the button, the
 * edit menu and the panel. Indices here start at 0, while the team's ids and the text and field
 * effect numbers start at 1. Window and panel are state machines moved on by OnStep, so closing
 * mostly sets a state and the hiding comes later.
 */
#include "formation/formation_list.h"

#include "ui/controls/lock_base.h"

#include <algorithm>

#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "formation/formation_edit_menu.h"
#include "masterdata/tables/field_effect_tables.h"
#include "masterdata/text_data.h"
#include "model/formation.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/back_button_manager.h"
#include "ui/controls/scroll_grid_view_control.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(FormationMenu::FormartionListItem);
REGISTER_COMPONENT(FormationMenu::FormartionExplain);
REGISTER_COMPONENT(FormationMenu::FormartionList);
REGISTER_COMPONENT(FormationMenu::FormartionBtn);

namespace FormationMenu {
namespace {

// An index outside the table, such as the -1 that stands for no formation, gives an empty name
// instead of a read past its ends.
std::string NameOf(int index) {
  return index >= 0 && index < Formation::kCount ? Formation::mNames[index] : std::string();
}

}  // namespace

// A row

void FormartionListItem::InitParam(int _idx, bool _init_on, const Ref<platform::ToggleGroup>& group,
                                   CallBackClick callback) {
  if (_idx < 0 || _idx >= Formation::kCount) return;
  m_formationIndex = _idx;
  if (m_text) m_text->SetText(NameOf(_idx));
  // The field effect data counts formations from 1, so index 0 asks for formation 1.
  const int size =
      FieldEffectsDataManager::GetFieldEffectSizeForFormation(TeamManager::GetFieldEffectGroupId(), _idx + 1);
  if (e_BoostGainText)
    e_BoostGainText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_BOOST_GAIN_FORMAT"), size));
  if (e_BoostIndicator) e_BoostIndicator->SetActive(size > 0);
  // Stored before the toggle is switched on below, because that switch can already report through
  // OnClick, and the report would be lost without a callback.
  m_callback = std::move(callback);
  if (m_toggle) {
    m_toggle->SetGroup(group);
    m_toggle->SetOn(_init_on);
  }
  if (m_text) m_text->color = _init_on ? e_OnColor : e_OffColor;
}

// The row that loses the choice is reported here too, with false: it only takes its other colour,
// and the list hears just from the row switched on.
void FormartionListItem::OnClick(bool on) {
  if (m_text) m_text->color = on ? e_OnColor : e_OffColor;
  if (on && m_callback) m_callback(this);
}

// The explanation

void FormartionExplain::OnWake() {
  if (m_formationLabel) m_formationLabel->SetText({});
  if (m_context) m_context->SetText({});
}

// Without _anim only the texts change, so a hidden panel stays hidden and a running slide goes on.
// An index outside the table changes nothing.
void FormartionExplain::Init(int _id, bool _anim) {
  if (_id < 0 || _id >= Formation::kCount) return;
  m_formartionID = _id;
  if (m_formationLabel)
    m_formationLabel->SetText(
        Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_B_SET_FORMATION_INFO"), NameOf(_id)));
  // The message number has two digits and starts at 1: index 0 reads
  // "MSG_FORMATION_T_INFOMATION_01", index 11 reads "MSG_FORMATION_T_INFOMATION_12".
  if (m_context) m_context->SetText(TextDataManager::Change(Utility::StringFormat(EXPLAIN_MSG, _id + 1)));
  if (_anim) {
    node()->SetActive(true);
    if (eAnimControl) eAnimControl->m_IsFinish = false;
    if (eAnim) eAnim->SetTrigger("In");
    m_state = State::IN;
  }
}

void FormartionExplain::Exit() {
  if (!node()->active()) return;
  // The end flag may still be set from the slide in. Left so, OnStep would take the slide out as
  // finished and hide the panel at once.
  if (eAnimControl) eAnimControl->m_IsFinish = false;
  if (eAnim) eAnim->SetTrigger("Out");
  m_state = State::OUT;
}

void FormartionExplain::OnStep() {
  // Without an eAnimControl this counts as finished straight away, so the panel then hides at the
  // next step after Exit.
  if (!Finished()) return;
  if (m_state == State::OUT) {
    m_state = State::WAIT;
    node()->SetActive(false);
  } else if (m_state == State::IN) {
    m_state = State::WAIT;
  }
}

void FormartionExplain::ForceExit() {
  // Drops a slide out that is still running; an OUT left here could hide the panel again when it
  // is next shown.
  m_state = State::WAIT;
  node()->SetActive(false);
}

// The window

void FormartionList::Init(const Ref<FormartionBtn>& button, CallBackEnd callback) {
  m_btn = button;
  m_callback = std::move(callback);
}

// Opens the window. The rows are built before the explanation is shown, because changeLabel sets
// the m_currentSetIndex that the explanation reads.
void FormartionList::Init() {
  node()->SetActive(true);
  m_state = State::IN;
  if (const auto team = TeamManager::GetInstance()->mPlayerTeam) UpdateFormartionList(team);
  const bool explain = SaveDataManager::Data()->m_DispFormationExplain;
  if (eExplainWindow) eExplainWindow->node()->SetActive(explain);
  // Set silently so that the toggle does not run OnValueChangedExplain itself; the call below does
  // it once, and only when the panel is wanted.
  if (eExplainToggle) eExplainToggle->SetOnSilently(explain);
  if (explain) OnValueChangedExplain(true);
  BackButtonManager::Instance()->AddList(node(), false);
}

void FormartionList::UpdateFormartionList(const Ref<Team>& team) {
  if (!team || !eScrollViewControl) return;
  const int selected = team->SelectedFormationIndex();
  changeLabel(selected);
  eScrollViewControl->Reset();
  struct Entry {
    int seq;
    int index;
  };
  std::vector<Entry> entries;
  // Owned ids start at 1: id 3 becomes index 2 with the order number mSeqs[2]. Ids outside the
  // table are dropped.
  for (const int id : team->mFormationList)
    if (id >= 1 && id <= Formation::kCount) entries.push_back({Formation::mSeqs[id - 1], id - 1});
  // Formations with equal order numbers keep the order they have in the team's list.
  std::ranges::stable_sort(entries, {}, &Entry::seq);
  // The row switched on reports the deck's formation as chosen, which sets the selection on a first build.
  int on_item = 0;
  for (size_t row = 0; row < entries.size(); ++row) {
    const Ref<Node> object = eScrollViewControl->AddObjectPrefab(eScrollViewControl->eContentsPrefab);
    const auto item = object ? object->Get<FormartionListItem>() : nullptr;
    if (!item) continue;
    object->SetActive(true);
    item->InitParam(entries[row].index, entries[row].index == selected, eToggleGroup,
                    Bind([this](const Ref<FormartionListItem>& clicked) { OnClickedList(clicked); }));
    // Remembers the place for the scroll position: entry 9 in a grid of 4 columns lies in grid row
    // 9 / 4 = 2. If the selected formation is not in the list, the grid starts at the top.
    if (entries[row].index == selected) on_item = static_cast<int>(row);
  }
  // The grid scrolls by its rows, which hold several formations side by side.
  eScrollViewControl->SetInitPosition(on_item / eScrollViewControl->Columns());
}

void FormartionList::changeLabel(int index) {
  // -1 means the list's own last choice. If there is none yet either, text and index stay as they
  // are.
  if (index == -1) index = m_selectLabelIndex;
  if (index < 0) return;
  m_currentSetIndex = index;
  if (eFormationText)
    eFormationText->SetText(
        Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_T_SET_FORMATION"), NameOf(index)));
}

void FormartionList::OnClickedList(const Ref<FormartionListItem>& item) {
  // Choosing the same formation again does nothing, which also keeps a rebuild of the list from
  // playing the sound and changing the deck when its switched-on row reports the current choice.
  if (!item || item->FormationIndex() == m_selectLabelIndex) return;
  Sound::PlayDecideSE();
  m_selectLabelIndex = item->FormationIndex();
  changeLabel(m_selectLabelIndex);
  // -1 makes the button read the choice back through mSelectLabelIndex, so m_selectLabelIndex must
  // be set before this call.
  if (m_btn) m_btn->ChangeLabel(-1);
  if (eEditMenu) eEditMenu->ChangeFormation(m_selectLabelIndex, true);
  if (eExplainWindow) eExplainWindow->Init(m_selectLabelIndex, false);
}

void FormartionList::OnValueChangedExplain(bool on) {
  Sound::PlayDecideSE();
  if (eExplainWindow) {
    if (on) {
      eExplainWindow->Init(m_currentSetIndex, true);
    } else {
      eExplainWindow->Exit();
    }
  }
  if (eFormationExplainBtnText)
    eFormationExplainBtnText->SetText(
        TextDataManager::Change(on ? "MSG_FORMATION_B_FORMATION_INFO_01" : "MSG_FORMATION_B_FORMATION_INFO_02"));
  // Saved at each change, so the next opening starts with the panel as the user left it.
  SaveDataManager::Data()->m_DispFormationExplain = on;
  SaveDataManager::Save();
}

// Starts the closing without running the end callback; QuitFormationList adds that. OnStep then
// hides the window, and a window already hidden gets no OUT state.
void FormartionList::CloseWindow() {
  if (eExplainWindow) eExplainWindow->Exit();
  if (node()->active()) m_state = State::OUT;
}

void FormartionList::QuitFormationList() {
  CloseWindow();
  if (m_callback) m_callback();
}

void FormartionList::OnClickClose() {
  Sound::PlayCancelSE();
  QuitFormationList();
}

void FormartionList::OnClickSubMenu() {
  QuitFormationList();
  if (eEditMenu) eEditMenu->OnClickSubMenu();
}

void FormartionList::OnStep() {
  // The back button is left alone while a dialog is open or the window is closing, so one press
  // cannot run the end callback again during the close.
  if (!DialogManager::GetInstance()->IsExistDialogAll() && m_state != State::OUT)
    BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { QuitFormationList(); }));
  if (m_state == State::OUT) {
    m_state = State::WAIT;
    // CloseWindow has only begun the panel's slide out; this ends it together with the window.
    if (eExplainWindow) eExplainWindow->ForceExit();
    node()->SetActive(false);
    // Takes back the entry that Init added on opening, so the back button no longer counts this
    // window.
    BackButtonManager::Instance()->DeleteList(node());
  } else if (m_state == State::IN) {
    m_state = State::WAIT;
  }
}

void FormartionList::OnDisable() {
  if (e_TouchFilter) e_TouchFilter->SetActive(false);
}

// The button

void FormartionBtn::Init(FormartionList::CallBackEnd callback) {
  if (eList) eList->Init(this, std::move(callback));
}

void FormartionBtn::OnClickBtn() {
  if (eList) eList->Init();
}

// Takes -1 for the list's current choice. With no list or no choice the index stays negative and
// the old label remains.
void FormartionBtn::ChangeLabel(int _id) {
  if (_id == -1 && eList) _id = eList->mSelectLabelIndex();
  if (_id < 0) return;
  m_currentSetID = _id;
  if (eFormationText)
    eFormationText->SetText(
        Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_B_NOW_FORMATION"), NameOf(_id)));
}

void FormartionBtn::CloseFormationList() {
  if (eList) eList->CloseWindow();
}

void FormartionBtn::OnStart() { StartTask(waitForTeam()); }

platform::Task FormartionBtn::waitForTeam() {
  // The label needs the team's selected formation, and the team may not exist yet when the button
  // starts.
  co_await platform::Until([] { return static_cast<bool>(TeamManager::GetInstance()->mPlayerTeam); });
  ChangeLabel(TeamManager::GetInstance()->mPlayerTeam->SelectedFormationIndex());
}

}  // namespace FormationMenu
