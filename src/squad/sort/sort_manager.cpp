/*
 * Runs the window in which a player edits how a footballer list is filtered and sorted.
 * SortManager works on a copy of the caller's setting and hands that one shared object to the
 * position, filter and sort panels. A panel writes a choice straight into it and then calls back,
 * so that the manager can mark the setting as changed and redraw its tab labels. The two scrolling
 * lists are not filled by Init but by a later OnStep, once their grid is ready. Confirming passes
 * the edited copy to the callback and closing passes null, and only the first of the two counts.
 */
#include "squad/sort/sort_manager.h"

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "model/sort/player_sort.h"
#include "platform/base/text.h"
#include "platform/scene/layout.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/back_button_manager.h"
#include "ui/controls/scroll_grid_view_control.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(PlayerSort::ListButton);
REGISTER_COMPONENT(PlayerSort::FilterPositionParts);
REGISTER_COMPONENT(PlayerSort::FilterUniqueWindow);
REGISTER_COMPONENT(PlayerSort::SortWindow);
REGISTER_COMPONENT(PlayerSort::SortManager);

namespace PlayerSort {

using Define::UniqueFilter;

namespace {

// Field positions only; the keeper is held apart in mKeeper. Loops here index m_Position up to
// this count, so that array needs at least as many elements.
constexpr int kPositionFlags = 18;

// The list of a genre as the window shows it.
std::vector<Filter::FilterElement> GenreElements(UniqueFilter genre) {
  // Only these three genres have a list. Another genre gives an empty one, and the window then
  // shows just its leading "no target" entry.
  const Filter* catalogue =
      genre == UniqueFilter::Rare || genre == UniqueFilter::Skill || genre == UniqueFilter::Country ? CatalogueOf(genre)
                                                                                                    : nullptr;
  return catalogue ? catalogue->LiveFilters() : std::vector<Filter::FilterElement>{};
}

int GenreIndex(UniqueFilter genre) { return static_cast<int>(genre); }

void SetLabel(const Ref<Node>& holder, const std::string& label, bool label_is_key) {
  // A missing holder or text is skipped, so callers can pass the result of Find unchecked. An
  // empty key keeps the text that the label already has, while an empty literal clears it.
  const Ref<platform::Text> text = holder ? holder->Get<platform::Text>() : nullptr;
  if (!text) return;
  if (!label_is_key) {
    text->SetText(label);
  } else if (!label.empty()) {
    text->SetText(TextDataManager::Change(label));
  }
}

// Drops characters from the end until the text and "…" fit the label.
std::string Fit(const platform::Text& label, const std::string& text) {
  // Example: with every character and the ellipsis 10 wide and a label of 50, "abcdefg" (70) is
  // cut to "abcd…" (50). If not even the ellipsis fits, it is returned alone. A label without a
  // width gives nothing to fit to, so the text comes back whole.
  const float width = label.node()->LocalRect().width;
  if (width <= 0 || label.WidthOf(text) <= width) return text;
  static const std::string kEllipsis = "\u2026";
  // Cutting is done on whole code points, since removing single bytes of UTF-8 could leave half a
  // character.
  std::u32string characters = platform::ToUtf32(text);
  while (!characters.empty() && label.WidthOf(platform::ToUtf8(characters) + kEllipsis) > width) characters.pop_back();
  return platform::ToUtf8(characters) + kEllipsis;
}

Color TabColor(bool shown) { return shown ? Color(0, 1, 1, 1) : Color(1, 1, 1, 1); }

}  // namespace

// Entries

void ListButton::Init(int id, const std::string& label, bool label_is_key, bool on, bool use_template,
                      ValueChangeCallBack callback, int nationality_id) {
  // Kept as passed: for a key this is the key itself, not the translated text.
  m_label = label;
  // The genre, role and tab toggles pass false and an empty label, so their look in the layout
  // stays untouched. List entries pass true.
  if (use_template) {
    const Ref<Node> text = node()->Find("Label");
    const Ref<Node> flag = node()->Find("Nationality");
    if (nationality_id < 0) {
      SetLabel(text, label, label_is_key);
      if (flag) flag->SetActive(false);
    } else {
      if (text) text->SetActive(false);
      if (flag) {
        flag->SetActive(true);
        // The image goes on the "Flag" child if there is one, else on the "Nationality" node
        // itself.
        GameCommonManager::SetNationalityImage(flag->Find("Flag") ? flag->Find("Flag") : flag, nationality_id, true);
        SetLabel(flag->Find("Text"), label, label_is_key);
      }
    }
  }
  ToggleButton::Init(id, on, std::move(callback));
}

Ref<platform::Toggle> ListButton::GetToggle() const { return Get<platform::Toggle>(); }

// Positions

void FilterPositionParts::Init(const SettingPtr& setting, SettingCallback callback) {
  // The setting is kept, not copied, so each toggle edits the caller's object directly. With null
  // the buttons stay as they are, and later clicks change nothing.
  m_data = setting;
  m_settingCallback = std::move(callback);
  if (!m_data) return;
  const auto changed = Bind([this](int id, bool on) { ValueChanged(id, on); });
  if (eKeeperBtn) eKeeperBtn->Init(KEEPER_ID, m_data->mKeeper, changed);
  // A layout may have fewer buttons than positions; buttons past the eighteenth are left unused. A
  // button's index is also its id and its place in m_Position.
  for (int i = 0; i < static_cast<int>(eFieldBtn.size()) && i < kPositionFlags; ++i) {
    if (eFieldBtn[i]) eFieldBtn[i]->Init(i, m_data->m_Position[i] > 0, changed);
  }
}

// Id -1 sets the keeper and id 5 sets m_Position[5]. An id outside the range changes nothing,
// though the callback still runs.
void FilterPositionParts::ValueChanged(int id, bool on) {
  if (!m_data) return;
  if (id == KEEPER_ID) {
    m_data->mKeeper = on;
  } else if (id >= 0 && id < kPositionFlags) {
    m_data->m_Position[id] = on ? 1 : 0;
  }
  if (m_settingCallback) m_settingCallback(m_data);
}

void FilterPositionParts::SetAll(bool on) {
  Sound::PlayDecideSE();
  if (!m_data) return;
  for (int i = 0; i < kPositionFlags; ++i) m_data->m_Position[i] = on ? 1 : 0;
  m_data->mKeeper = on;
  // Runs Init again to bring the buttons in line with the new flags. The callback is passed by
  // value, so handing over the member that Init then overwrites does no harm.
  Init(m_data, m_settingCallback);
  if (m_settingCallback) m_settingCallback(m_data);
}

void FilterPositionParts::OnClickAllSelect() { SetAll(true); }
void FilterPositionParts::OnClickSelectReset() { SetAll(false); }

// Lists

void SortListWindow::Restart() { m_state = m_state == State::INIT_SCROLL ? State::INIT_SCROLL_WAIT : State::INIT_BTN; }

void SortListWindow::OnStep() {
  // Restart moves INIT_SCROLL on to INIT_SCROLL_WAIT; both wait here for the grid. Once the grid
  // is ready, a further Restart goes straight to INIT_BTN.
  if (m_state == State::INIT_SCROLL || m_state == State::INIT_SCROLL_WAIT) {
    if (eScroll && eScroll->mInitialized()) m_state = State::INIT_BTN;
  }
  // The grid can be ready before a setting arrives, so the state stays at INIT_BTN until m_data is
  // set; InitBtn reads it without a check. END then keeps the list from being refilled on every
  // step.
  if (m_state == State::INIT_BTN && m_data) {
    InitBtn();
    m_state = State::END;
  }
}

Ref<ListButton> SortListWindow::AddEntry() {
  if (!eScroll || !eEntry) return nullptr;
  const Ref<Node> object = eScroll->AddObjectPrefab(eEntry);
  const Ref<ListButton> button = object ? object->Get<ListButton>() : nullptr;
  // The toggle joins the group before the caller's Init gives it its on state. Null is returned
  // when the grid, the prefab or its ListButton is missing, and callers skip such an entry.
  if (button && eGroup) {
    if (const auto toggle = button->GetToggle()) toggle->SetGroup(eGroup);
  }
  return button;
}

void SortListWindow::Exit() {
  // The grid and m_buttons are emptied together, because SortWindow::InitBtn takes a filled
  // m_buttons to mean that its entries still exist.
  if (eScroll) eScroll->Reset();
  m_buttons.clear();
}

// Unique filter

void FilterUniqueWindow::Init(const SettingPtr& setting, SettingCallback callback) {
  m_data = setting;
  if (!m_data) return Exit();
  m_settingCallback = std::move(callback);
  // The window opens on the genre of the setting with the chosen element marked. From then on
  // m_dispGenre is only what is being looked at and may differ from mUniqueFilter.
  m_dispGenre = m_data->DisplayFilter();
  m_dispLabelId = Sort::GetFilterIndex(m_data->mUniqueFilter, m_data->mFilterType);
  Restart();
}

std::string FilterUniqueWindow::CurrentLabel(const SettingPtr& setting) {
  if (!setting) return "-";
  const Filter* catalogue = CatalogueOf(setting->mUniqueFilter);
  const int index = Sort::GetFilterIndex(setting->mUniqueFilter, setting->mFilterType);
  const auto label = catalogue ? catalogue->GetFilterLabel(index) : std::nullopt;
  return label ? *label : "-";
}

void FilterUniqueWindow::InitBtn() {
  for (int genre = 0; genre < static_cast<int>(eToggles.size()) && genre < Define::UniqueTypeAll; ++genre) {
    if (eToggles[genre])
      eToggles[genre]->Init(genre, "", false, genre == GenreIndex(m_dispGenre), false,
                            Bind([this](int id, bool on) { OnClickGenre(id, on); }));
  }
  // The entries depend on the genre, so the list is rebuilt each time.
  if (eScroll) eScroll->Reset();
  m_buttons.clear();
  const int genre = GenreIndex(m_dispGenre);
  // Guards the lookups in the per-genre tables below, which are indexed by this number.
  const bool known = genre >= 0 && genre < Define::UniqueTypeAll;
  const std::string none = known ? Define::UniqueNoTargetLabel[genre] : "MSG_SORTWINDOW_B_SORT_RARITY_00";
  const std::string format =
      known && *Define::UniqueLabelFormat[genre] ? TextDataManager::Change(Define::UniqueLabelFormat[genre]) : "";
  const auto on_click = Bind([this](int id, bool on) { OnClickListToggle(id, on); });
  if (const Ref<ListButton> first = AddEntry()) {
    // The "no target" entry has id -1. It is on only if the setting's own genre is shown and no
    // element of it is chosen; when browsing another genre it stays off.
    first->Init(-1, none, true, m_data->mUniqueFilter == m_dispGenre && m_dispLabelId == -1, true, on_click);
    m_buttons.push_back(first);
  }
  const std::vector<Filter::FilterElement> elements =
      known ? GenreElements(m_dispGenre) : std::vector<Filter::FilterElement>{};
  for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
    const Filter::FilterElement& element = elements[i];
    const Ref<ListButton> entry = AddEntry();
    if (!entry) continue;
    entry->FilterElement = element;
    // The ID counts only together with its type: element 3 of one genre must not light up because
    // element 3 of another is chosen.
    const bool on =
        FilterTypeConverter::ToUniqueFilter(element.Type) == m_data->mUniqueFilter && element.ID == m_data->mFilterType;
    const std::string label = format.empty() ? element.Label() : Utility::StringFormat(format, element.Label());
    // Only a country passes its ID as a nationality and so gets a flag; other elements pass -1 and
    // show plain text.
    entry->Init(i, label, false, on, true, on_click, element.Type == Filter::FilterType::Country ? element.ID : -1);
    m_buttons.push_back(entry);
  }
}

void FilterUniqueWindow::OnClickGenre(int id, bool on) {
  // Turning a toggle off is ignored, since the one turned on does the work. InitBtn sets up the
  // genre toggles again, and as m_dispGenre is updated first, a report from the shown genre would
  // stop here instead of rebuilding the list once more.
  if (!on || id == GenreIndex(m_dispGenre) || !m_data) return;
  m_dispGenre = static_cast<UniqueFilter>(id);
  // Browsing does not touch the setting; that waits for a click on an entry. Coming back to the
  // setting's genre finds its index again, and another genre has -1.
  m_dispLabelId =
      id == GenreIndex(m_data->DisplayFilter()) ? Sort::GetFilterIndex(m_data->mUniqueFilter, m_data->mFilterType) : -1;
  InitBtn();
}

void FilterUniqueWindow::OnClickListToggle(int id, bool on) {
  if (!on || !m_data) return;
  // The "no target" entry leads the list, so a place is the id plus one: id -1 is m_buttons[0] and
  // id 2 is m_buttons[3].
  const int place = id + 1;
  if (place < 0 || place >= static_cast<int>(m_buttons.size()) || !m_buttons[place]) {
    if (m_settingCallback) m_settingCallback(m_data);
    return;
  }
  const Filter::FilterElement& element = m_buttons[place]->FilterElement;
  const bool is_current = id >= 0 ? FilterTypeConverter::ToUniqueFilter(element.Type) == m_data->mUniqueFilter &&
                                        element.ID == m_data->mFilterType
                                  : m_dispLabelId == -1 && m_data->mUniqueFilter == m_dispGenre;
  // Choosing the current element again must not reach the callback, which would clear mDefault
  // although nothing changed.
  if (is_current) return;
  m_data->mUniqueFilter = FilterTypeConverter::ToUniqueFilter(element.Type);
  m_data->mFilterType = element.ID;
  m_dispLabelId = Sort::GetFilterIndex(m_data->mUniqueFilter, m_data->mFilterType);
  if (m_settingCallback) m_settingCallback(m_data);
}

// Sort

void SortWindow::Init(const SettingPtr& setting, SettingCallback callback) {
  m_data = setting;
  if (!m_data) return;
  m_settingCallback = std::move(callback);
  Restart();
}

void SortWindow::InitBtn() {
  for (int role = 0; role < static_cast<int>(eToggles.size()) && role < 2; ++role) {
    if (eToggles[role])
      eToggles[role]->Init(role, "", false, role == static_cast<int>(m_data->mRole), false,
                           Bind([this](int id, bool on) { OnClickRoleButton(id, on); }));
  }
  // The sort types are the same for any setting, so the entries are made once and later only
  // switched on or off, unlike the filter list.
  if (!m_buttons.empty()) {
    // A reset may have changed the key since the entries were made: they show the one of the setting.
    for (const Ref<ListButton>& entry : m_buttons) {
      if (entry) entry->Change(entry->ID() == static_cast<int>(m_data->mType));
    }
    return;
  }
  // The number serves as entry id, as index into SortLabel and as SortType value, so the label
  // table and the enum must keep the same order.
  for (int type = 0; type < Define::SortTypeAll; ++type) {
    const Ref<ListButton> entry = AddEntry();
    if (!entry) continue;
    entry->Init(type, Define::SortLabel[type], true, type == static_cast<int>(m_data->mType), true,
                Bind([this](int id, bool on) { OnClickTypeButton(id, on); }));
    m_buttons.push_back(entry);
  }
}

void SortWindow::OnClickRoleButton(int id, bool on) {
  // Only a real change is written and reported; a repeated choice leaves mDefault as it is.
  if (!on || !m_data || id == static_cast<int>(m_data->mRole)) return;
  m_data->mRole = static_cast<Define::SortRole>(id);
  if (m_settingCallback) m_settingCallback(m_data);
}

void SortWindow::OnClickTypeButton(int id, bool on) {
  if (!on || !m_data || id == static_cast<int>(m_data->mType)) return;
  m_data->mType = static_cast<Define::SortType>(id);
  if (m_settingCallback) m_settingCallback(m_data);
}

// The window

Ref<SortManager> SortManager::InstantiateSort() {
  // The circle raised here is taken down by Init once the window has started, so whoever receives
  // the window has to call Init. On null, the caller must take it down.
  GameStateManager::GetInstance()->SetLoadingCircle(true, true);
  const Ref<Node> window = platform::Instantiate(PREFAB_PATH);
  return window ? window->Get<SortManager>() : nullptr;
}

Task SortManager::Open(SettingPtr setting, SettingCallback apply) {
  Sound::PlayDecideSE();
  GameStateManager::GetInstance()->SetLoadingCircle(true, true);
  co_await platform::NextFrame();
  const Ref<SortManager> window = InstantiateSort();
  if (!window) {
    // Without a window no Init will run, so the circle has to be removed here.
    GameStateManager::GetInstance()->SetLoadingCircle(false, true);
    co_return;
  }
  window->Init(setting, [window, apply](const SettingPtr& result) {
    // The local copy does not live in the closure, so it can still be tested after `apply`, even
    // if that call brought down the window and its callback.
    const Ref<SortManager> shown = window;
    if (result && apply) apply(result);
    if (shown) shown->node()->Destroy();
  });
}

void SortManager::Init(const SettingPtr& setting, SettingCallback callback) {
  // Editing a copy is what lets closing discard the changes. Without a setting the window starts
  // from a default one.
  m_data = setting ? setting->Copy() : std::make_shared<SettingData>();
  m_settingCallback = std::move(callback);
  // Before OnStart the panels have not been looked up, so the call is only noted; the setting and
  // callback kept above are used when OnStart repeats it.
  if (!m_started) {
    m_init_request = true;
    return;
  }
  Sound::PlayDecideSE();
  if (m_filterPosition) m_filterPosition->Init(m_data, Bind([this](const SettingPtr& s) { UpdatePosSetting(s); }));
  eFilterToggle->Init(-1, "", false, true, false, Bind([this](int id, bool on) { OnClickUniqueBtn(id, on); }));
  eSortToggle->Init(-1, "", false, false, false, Bind([this](int id, bool on) { OnClickSortSelectBtn(id, on); }));
  // Opens the filter tab directly rather than counting on the toggle to report its first state.
  OnClickUniqueBtn(-1, true);
  GameStateManager::GetInstance()->SetLoadingCircle(false, true);
}

void SortManager::OnStart() {
  m_filterPosition = eFilterPosition->Get<FilterPositionParts>();
  m_filterUnique = eFilterUnique->Get<FilterUniqueWindow>();
  m_sortWindow = eSortWindow->Get<SortWindow>();
  eFilterUnique->SetActive(true);
  eSortWindow->SetActive(false);
  m_started = true;
  // m_started has to be true by now, or Init would only note the request again and the window
  // would stay empty.
  if (std::exchange(m_init_request, false)) Init(m_data, m_settingCallback);
  BackButtonManager::Instance()->AddList(node());
}

void SortManager::OnClickUniqueBtn(int, bool on) {
  if (!on) return;
  eSortWindow->SetActive(false);
  eFilterUnique->SetActive(true);
  if (m_filterUnique) m_filterUnique->Init(m_data, Bind([this](const SettingPtr& s) { UpdateUniqueSetting(s); }));
  // Comes after the panels are switched, because the tab colours are taken from whether
  // eSortWindow is active.
  InitBtn();
}

void SortManager::OnClickSortSelectBtn(int, bool on) {
  if (!on) return;
  eFilterUnique->SetActive(false);
  eSortWindow->SetActive(true);
  if (m_sortWindow) m_sortWindow->Init(m_data, Bind([this](const SettingPtr& s) { UpdateSortSetting(s); }));
  InitBtn();
}

void SortManager::UpdatePosSetting(const SettingPtr& setting) {
  if (!setting || !m_data) return;
  // The panel edits m_data itself, so these values are normally in place already; the effect that
  // counts is clearing mDefault. The tab labels do not show positions and need no redraw.
  for (int i = 0; i < kPositionFlags; ++i) m_data->m_Position[i] = setting->m_Position[i];
  m_data->mKeeper = setting->mKeeper;
  m_data->mDefault = false;
}

void SortManager::UpdateUniqueSetting(const SettingPtr& setting) {
  if (!setting || !m_data) return;
  m_data->mUniqueFilter = setting->mUniqueFilter;
  m_data->mFilterType = setting->mFilterType;
  m_data->mDefault = false;
  m_data = setting;
  InitBtn();
}

void SortManager::UpdateSortSetting(const SettingPtr& setting) {
  if (!setting || !m_data) return;
  m_data->mType = setting->mType;
  m_data->mRole = setting->mRole;
  m_data->mDefault = false;
  m_data = setting;
  InitBtn();
}

void SortManager::InitBtn() {
  if (!m_data) return;
  const std::string prefix = TextDataManager::Change("MSG_SORTWINDOW_T_SORT_SETTING_COLON");
  const bool sorting = eSortWindow->active();
  if (eSortBtnLabel) {
    std::string text = prefix + "  - ";
    // The type indexes SortLabel, so one outside the table shows the prefix and a dash instead.
    if (static_cast<int>(m_data->mType) >= 0 && static_cast<int>(m_data->mType) < Define::SortTypeAll) {
      text = prefix + Utility::StringFormat(TextDataManager::Change("MSG_SORTWINDOW_T_SORT_SETTING_02_NUM"),
                                            TextDataManager::Change(Define::SortLabel[static_cast<int>(m_data->mType)]),
                                            TextDataManager::Change(m_data->mRole == Define::SortRole::Up
                                                                        ? "MSG_SORTWINDOW_B_SORT_CONTENTS_24"
                                                                        : "MSG_SORTWINDOW_B_SORT_CONTENTS_25"));
    }
    eSortBtnLabel->SetText(text);
    eSortBtnLabel->color = TabColor(sorting);
  }
  if (eSortTitleLabel) eSortTitleLabel->color = TabColor(sorting);
  if (eFilterBtnLabel) {
    std::string text = prefix + "  - ";
    const int genre = static_cast<int>(m_data->DisplayFilter());
    // A filter type of -1 means that no element is chosen, and the label then shows a dash. Only
    // this label is shortened, as it contains the name of the element.
    if (m_data->mFilterType >= 0 && m_data->mUniqueFilter != UniqueFilter::Invalid && genre >= 0 &&
        genre < Define::UniqueTypeAll) {
      text = Fit(*eFilterBtnLabel,
                 prefix + Utility::StringFormat(TextDataManager::Change("MSG_SORTWINDOW_T_SORT_SETTING_01_NUM"),
                                                TextDataManager::Change(Define::UniqueTypeLabel[genre]),
                                                FilterUniqueWindow::CurrentLabel(m_data)));
    }
    eFilterBtnLabel->SetText(text);
    eFilterBtnLabel->color = TabColor(!sorting);
  }
  if (eFilterTitleLabel) eFilterTitleLabel->color = TabColor(!sorting);
}

void SortManager::OnClickReset() {
  Sound::PlayDecideSE();
  if (!m_data) return;
  // These writes bypass the panels, so the position and filter panels are given the setting again
  // below. The sort entries catch up when their tab is next opened. The list's own setting stays
  // as it was until the player confirms.
  m_data->PositionAllSet(false);
  m_data->mUniqueFilter = UniqueFilter::Rare;
  m_data->mFilterType = -1;
  m_data->mRole = Define::SortRole::Up;
  m_data->mType = Define::SortType::Position;
  m_data->mDefault = true;
  if (m_filterPosition) m_filterPosition->Init(m_data, Bind([this](const SettingPtr& s) { UpdatePosSetting(s); }));
  eFilterToggle->Change(true);
  OnClickUniqueBtn(-1, true);
}

void SortManager::Finish(const SettingPtr& result) {
  // A second click or a back press after the first result is dropped, so the callback runs at most
  // once.
  if (std::exchange(m_finished, true)) return;
  // Leaves the back button list before the callback, which may destroy this window, as the one
  // from Open does.
  BackButtonManager::Instance()->DeleteList(node());
  if (m_settingCallback) m_settingCallback(result);
}

void SortManager::OnClickSorting() {
  Sound::PlayDecideSE();
  Finish(m_data);
}

void SortManager::OnClickClose() {
  Sound::PlayCancelSE();
  // Null tells the callback to apply nothing; Open still destroys the window.
  Finish(nullptr);
}

void SortManager::OnStep() {
  // While a dialog is up, the back button is not handled here, so it does not close this window
  // underneath.
  if (m_finished || DialogManager::GetInstance()->IsExistDialogAll()) return;
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnClickClose(); });
}

void SortManager::OnDestroy() {
  // Finish has done this already for a confirmed or closed window; here it covers one that is
  // destroyed without either.
  BackButtonManager::Instance()->DeleteList(node());
  if (m_filterUnique) m_filterUnique->Exit();
  if (m_sortWindow) m_sortWindow->Exit();
}

}  // namespace PlayerSort
