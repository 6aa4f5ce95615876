// How the career list switcher brings a list on: the first list, a tab change, a list change, newly opened rows one by
// one, and a change of difficulty.
#include <algorithm>
#include <memory>
#include <utility>

#include "modes/career/career_list.h"
#include "modes/career/career_list_transition.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_view.h"

using platform::Task;
using Transition = CareerListTransition::TransitionType;
using Pivot = CareerListTransition::AccordionPivot;

namespace {

// Counts the ends of a group of element animations.
struct Ends {
  int count = 0;
};

int RowNumber(const Ref<Node>& row) {
  const auto panel = row ? row->GetInChildren<CareerAreaItemPanel>(platform::Include::Inactive) : nullptr;
  return panel ? panel->ContentItemNo() : -1;
}

}  // namespace

void CareerListSwitcher::setScrollItemActive(const Ref<DynamicScrollList>& scroll_list, bool is_active) const {
  if (!scroll_list) return;
  const float height = scroll_list->node()->size().y;
  for (const Ref<Node>& row : scroll_list->ScrollItemList()) {
    if (!row) continue;
    // The spare rows past the end of the contents stay hidden.
    const bool past_end = row->anchored_position().y <= -height;
    row->SetActive(is_active && !past_end && RowNumber(row) >= 0);
  }
}

void CareerListSwitcher::resetTransition(const Ref<DynamicScrollList>& scroll_list, bool is_active) const {
  if (!scroll_list) return;
  const Ref<Node> list = scroll_list->node();
  list->SetLocalScale(Vec3(1));
  list->SetAnchoredPosition({0, list->anchored_position().y});
  list->SetActive(is_active);
}

bool CareerListSwitcher::findTabModeAndListType(const Ref<DynamicScrollList>& scroll_list, TabMode& tab_mode,
                                                ListType& list_type) const {
  tab_mode = TabMode::INVALID;
  list_type = ListType::INVALID;
  if (!scroll_list) return false;
  for (const ListSwitchDesc& desc : eListSwitchDesc) {
    if (desc.eScrollContent == scroll_list->node()) {
      tab_mode = desc.eTabMode;
      list_type = desc.eListType;
      return true;
    }
  }
  return false;
}

// Takes the next new row from the end of the order list: the row after the content with that id.
void CareerListSwitcher::adjustInsertPanelIndex(int& start_item_no, const std::vector<AreaParam>& contents,
                                                std::vector<int>& insert_order_list, bool is_next_orfer) {
  if (insert_order_list.empty()) return;
  if (is_next_orfer) {
    insert_order_list.pop_back();
    if (insert_order_list.empty()) return;
  }
  const int id = insert_order_list.back();
  const auto found = std::ranges::find(contents, id, &AreaParam::mId);
  if (found != contents.end()) start_item_no = static_cast<int>(found - contents.begin()) + 1;
}

// A list that opens on a row chosen for the player brings that row first and opens it, and then the rows below it
// where the open row leaves them: what the player sees of the list is where it will stay.
Task CareerListSwitcher::startOpenTransition(Ref<DynamicScrollList> enter_scroll_list, int start_item_no) {
  if (!enter_scroll_list) co_return;
  setScrollItemActive(enter_scroll_list, false);
  if (eScrollRect) eScrollRect->movement = platform::ScrollView::Movement::Unrestricted;
  const MaskHold hold = holdMask();
  std::vector<Ref<Node>> shown;
  for (const Ref<Node>& row : enter_scroll_list->ScrollItemList()) {
    if (row && RowNumber(row) >= 0) shown.push_back(row);
  }
  if (shown.empty()) {
    if (eScrollRect) eScrollRect->movement = platform::ScrollView::Movement::Elastic;
    co_return;
  }
  Ref<Node> start_row;
  if (start_item_no >= 0) {
    const auto found = std::ranges::find(shown, start_item_no, RowNumber);
    if (found != shown.end()) start_row = *found;
  }
  if (start_row) {
    co_await platform::NextFrame();
    co_await wipeIn(start_row);
    const auto callbacks = m_onInsert;
    for (const auto& callback : callbacks) callback(start_row, true, nullptr);
    co_await platform::Seconds(EXPAND_DURATION);
  }
  co_await wipeInRows(enter_scroll_list, {start_row});
  setScrollItemActive(enter_scroll_list, true);
  // Unless a list that came in meanwhile holds the shared scroll view still while its new rows come (below).
  if (eScrollRect && !(m_currScrollList && m_currScrollList->IsLockScroll))
    eScrollRect->movement = platform::ScrollView::Movement::Elastic;
}

// One row wipes in where it stands.
Task CareerListSwitcher::wipeIn(Ref<Node> row) {
  if (!row) co_return;
  row->SetActive(true);
  // The row's end may be told after this task has gone: a row destroyed with the map still tells it.
  const auto wiped = std::make_shared<bool>(false);
  CareerListTransition::Attach(row)->StartTransition(
      Transition::ENTER_WIPE_BACK, Pivot::RIGHT, [wiped] { *wiped = true; }, TRANSITION_DURATION_INSERT);
  co_await platform::Until([wiped, row] { return *wiped || !row; });
}

// The list's other rows wipe in, one a frame, and the task ends once the last of them has come.
Task CareerListSwitcher::wipeInRows(Ref<DynamicScrollList> scroll_list, std::vector<Ref<Node>> already) {
  if (!scroll_list) co_return;
  const float height = scroll_list->node()->size().y;
  std::vector<Ref<Node>> rows;
  for (const Ref<Node>& row : scroll_list->ScrollItemList()) {
    if (!row || RowNumber(row) < 0 || std::ranges::find(already, row) != already.end()) continue;
    if (row->anchored_position().y <= -height) continue;
    rows.push_back(row);
  }
  const auto ends = std::make_shared<Ends>();
  for (const Ref<Node>& row : rows) {
    co_await platform::NextFrame();
    if (!row) {
      ++ends->count;
      continue;
    }
    row->SetActive(true);
    CareerListTransition::Attach(row)->StartTransition(
        Transition::ENTER_WIPE_BACK, Pivot::RIGHT, [ends] { ++ends->count; }, TRANSITION_DURATION_INSERT);
  }
  const int total = static_cast<int>(rows.size());
  co_await platform::Until([ends, total] { return ends->count >= total; });
}

// The list stands from the first where it will rest once its new rows are in: each new row wipes into its place and
// opens, and only then do the rows that it pushes down come, so that none that the player has seen moves away from
// under his finger. Each new row's word follows, once the list is whole.
Task CareerListSwitcher::startInsertTransition(Ref<DynamicScrollList> enter_scroll_list, int insert_count,
                                               std::vector<AreaParam> contents, std::vector<int> insert_order_list) {
  int s = insert_count;
  adjustInsertPanelIndex(s, contents, insert_order_list, false);
  const float pitch = Pitch();
  if (!enter_scroll_list || pitch <= 0 || !eScrollRect) co_return;
  // The rows that come in, in their order, and the place of the last: the list's rest.
  std::vector<int> numbers;
  for (int i = 0; i < insert_count && s >= 1; ++i) {
    numbers.push_back(s - 1);
    --s;
    adjustInsertPanelIndex(s, contents, insert_order_list, true);
  }
  // The map takes no tap from here to the end but the ones made while the rows came in, which wait for them (below): a
  // list started from a tap meanwhile would come in under this one, each with its own secretary's word.
  MaskHold hold = holdMask();
  const Ref<Node> content = enter_scroll_list->node();
  enter_scroll_list->IsLockScroll = true;
  eScrollRect->SetEnabled(false);
  content->SetAnchoredPosition({0, numbers.empty() ? 0 : pitch * static_cast<float>(numbers.back())});
  eScrollRect->movement = platform::ScrollView::Movement::Unrestricted;
  eScrollRect->StopMovement();
  setScrollItemActive(enter_scroll_list, false);
  co_await platform::NextFrame();
  co_await platform::Seconds(TRANSITION_INSERT_1ST_WAIT);
  std::vector<Ref<Node>> inserted;
  for (const int number : numbers) {
    if (!content) co_return;
    Ref<Node> row;
    for (const Ref<Node>& candidate : enter_scroll_list->ScrollItemList()) {
      if (RowNumber(candidate) == number) row = candidate;
    }
    if (!row) break;
    co_await wipeIn(row);
    inserted.push_back(row);
    const auto first = m_onInsert;
    for (const auto& callback : first) callback(row, true, nullptr);
    co_await platform::Seconds(EXPAND_DURATION + TRANSITION_INSERT_2ND_WAIT);
  }
  co_await wipeInRows(enter_scroll_list, inserted);
  setScrollItemActive(enter_scroll_list, true);
  // A tap made while the rows came in has waited for them to rest: it reaches its control now, before any word, which
  // would take it and leave the Select or the back that the player tapped untouched. The words then wait for what it
  // started, and are not told over a list or a screen that has gone (the area item controller).
  if (platform::Input::PressWaits()) {
    hold.reset();
    if (!isMask()) {
      co_await platform::Until([] { return !platform::Input::PressWaits() && !platform::Input::PointerHeld(); });
      if (!content) co_return;
    }
    hold = holdMask();
    // What it moved (a row that it opened or closed) comes to rest before a word.
    co_await platform::Until([this] { return m_maskHolds <= 1; });
  }
  for (const Ref<Node>& row : inserted) {
    if (!row || m_onInsert.empty()) continue;
    // Each list's word is told read once its "next" has been called, or once the list has let it go uncalled, as a
    // list not shown does: one left waiting would keep the map covered for good.
    struct Tell {
      std::shared_ptr<int> told;
      bool done = false;
      void operator()() {
        if (!std::exchange(done, true) && told) ++*told;
      }
      ~Tell() { (*this)(); }
    };
    const auto told = std::make_shared<int>(0);
    const auto second = m_onInsert;
    for (const auto& callback : second) {
      const auto tell = std::make_shared<Tell>();
      tell->told = told;
      callback(row, false, [tell] { (*tell)(); });
    }
    const int expected = static_cast<int>(second.size());
    co_await platform::Until([told, expected] { return *told >= expected; });
  }
  const auto end = m_onInsertEnd;
  for (const auto& callback : end) callback(enter_scroll_list->ScrollItemList(), eScrollRect);
  enter_scroll_list->IsLockScroll = false;
  // Every list shares the scroll view: one that a tap brought in meanwhile may still be bringing its own new rows in,
  // and holds it still until they rest.
  if (m_currScrollList && m_currScrollList->IsLockScroll) co_return;
  eScrollRect->SetEnabled(true);
  eScrollRect->movement = platform::ScrollView::Movement::Elastic;
}

Task CareerListSwitcher::startTabTransition(Ref<DynamicScrollList> enter_scroll_list,
                                            Ref<DynamicScrollList> exit_scroll_list) {
  co_await crossLists(enter_scroll_list, exit_scroll_list, true);
}

Task CareerListSwitcher::startListTransition(Ref<DynamicScrollList> enter_scroll_list,
                                             Ref<DynamicScrollList> exit_scroll_list) {
  co_await crossLists(enter_scroll_list, exit_scroll_list, false);
}

// A tab change folds the lists sideways, the world tour's from the left; a league list wipes in over a fading area
// list, and an area list fades in as a league list wipes out.
Task CareerListSwitcher::crossLists(Ref<DynamicScrollList> enter_scroll_list, Ref<DynamicScrollList> exit_scroll_list,
                                    bool is_tab) {
  TabMode tab = TabMode::INVALID;
  ListType type = ListType::INVALID;
  if (!enter_scroll_list || !exit_scroll_list || enter_scroll_list == exit_scroll_list ||
      !findTabModeAndListType(enter_scroll_list, tab, type))
    co_return;
  const MaskHold hold = holdMask();
  exit_scroll_list->node()->SetActive(true);
  setScrollItemActive(enter_scroll_list, false);
  co_await platform::NextFrame();
  setScrollItemActive(enter_scroll_list, true);
  const bool is_world_tour = tab == TabMode::WORLDTOUR;
  const bool to_league = type == ListType::LEAGUE;
  const Transition exit_type = is_tab      ? Transition::EXIT_ACCORDION
                               : to_league ? Transition::EXIT_FADE
                                           : Transition::EXIT_WIPE;
  const Transition enter_type = is_tab      ? Transition::ENTER_ACCORDION
                                : to_league ? Transition::ENTER_WIPE
                                            : Transition::ENTER_FADE;
  const Pivot exit_pivot = is_tab && !is_world_tour ? Pivot::LEFT : Pivot::RIGHT;
  const Pivot enter_pivot = is_tab && is_world_tour ? Pivot::LEFT : Pivot::RIGHT;
  const float duration = is_tab ? TRANSITION_DURATION_TAB : TRANSITION_DURATION_LIST;
  const Ref<CareerListSwitcher> self = this;
  CareerListTransition::Attach(exit_scroll_list->node())->StartTransition(exit_type, exit_pivot, nullptr, duration);
  CareerListTransition::Attach(enter_scroll_list->node())
      ->StartTransition(
          enter_type, enter_pivot,
          [self, exit_scroll_list, hold] {
            if (self) self->resetTransition(exit_scroll_list, false);
          },
          duration);
}

Task CareerListSwitcher::startDifficultyTransition(Ref<DynamicScrollList> enter_scroll_list,
                                                   Ref<DynamicScrollList> exit_scroll_list) {
  if (!enter_scroll_list || !exit_scroll_list || !m_isContentHoldMode) co_return;
  if (enter_scroll_list != exit_scroll_list) enter_scroll_list->node()->SetActive(false);
  co_await platform::Until([this] { return m_holdContents.has_value() || !m_isContentHoldMode; });
  if (!m_holdContents) co_return;
  const MaskHold hold = holdMask();
  exit_scroll_list->node()->SetActive(true);
  const auto out = std::make_shared<bool>(false);
  CareerListTransition::Attach(exit_scroll_list->node())
      ->StartTransition(
          Transition::EXIT_ACCORDION, Pivot::MIDDLE, [out] { *out = true; }, TRANSITION_DURATION_DIFFICULTY);
  co_await platform::Until([out] { return *out; });
  resetTransition(exit_scroll_list, false);
  ClearDetailPanel(false);
  resetTransition(enter_scroll_list, true);
  const std::vector<AreaParam> held = *m_holdContents;
  fillList(enter_scroll_list, held, 0);
  callSwitchList(enter_scroll_list, m_currTabMode, m_currListType);
  EndContentHoldMode();
  // The mask comes down with the end of the list's accordion.
  CareerListTransition::Attach(enter_scroll_list->node())
      ->StartTransition(Transition::ENTER_ACCORDION, Pivot::MIDDLE, [hold] {}, TRANSITION_DURATION_DIFFICULTY);
}
