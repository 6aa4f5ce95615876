/*
 * Builds a paged grid of panels from item stacks, keeps the ordered choice of units and has the
 * scene work out what that choice gives. SetListData sorts the stacks and clones one page of
 * panels, while taps change the choice and page buttons only set flags. OnStep then acts on what
 * changed: it recalculates through e_CoachingScene, refreshes the locks, the preview and the OK
 * button, and turns the page. The choice is kept by list number rather than by panel, so it
 * survives the rebuilding of the panels.
 */
#include "training/coaching_item_list.h"

#include <algorithm>

#include "core/item_stack.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/node.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "training/coaching_exp_window.h"
#include "training/coaching_item_panel_info.h"
#include "training/coaching_scene.h"
#include "ui/controls/lock_base.h"

REGISTER_COMPONENT(CoachingItemList);

namespace {

constexpr int kPanelsPerRow = 5;

}  // namespace

void CoachingItemList::OnWake() {
  m_SelectItemList.clear();
  e_PageNum = e_PageMax = 0;
  m_max_level_flag = false;
  platform::SetText(e_CoachListTitle, TextDataManager::Change("MSG_COACHING_T_COACH_SELECT_HEADLINE"));
  platform::SetText(e_PageSlashText, TextDataManager::Change("MSG_COMMON_T_PARTITION4FRACTION"));
  platform::SetText(e_OKText, TextDataManager::Change("MSG_COMMON_B_OK"));
}

void CoachingItemList::OnEnable() {
  eScrollView->SetActive(false);
  // Makes the next OnStep recalculate; until then the preview set below holds the results of the
  // last calculation.
  m_is_selected_change = true;
  CoachExpSet();
  SetListButtonStatus();
}

void CoachingItemList::OnDestroy() {
  m_SelectItemList.clear();
  clearScrollObject();
}

// The stacks in the items' display order

void CoachingItemList::SetListData(const std::vector<std::shared_ptr<ItemStack>>* stacks) {
  CoachListPageInit(stacks);
  CoachListPageChage();
  PageChangeDisp();
  eScrollView->SetActive(true);
  platform::SetShown(e_NoItemObj, m_StackItemList.empty());
}

// A null list leaves no stacks and e_PageMax at 0. Null stacks and stacks whose item is not in the
// master data are dropped, so the later loops can use each remaining stack unchecked. e_PageNum
// stays as it was.
void CoachingItemList::CoachListPageInit(const std::vector<std::shared_ptr<ItemStack>>* stacks) {
  e_PageMax = 0;
  m_StackItemList.clear();
  if (!stacks) return;
  if (stacks->empty()) {
    m_StackItemList = *stacks;
    return;
  }
  std::vector<coachSort> order;
  for (const auto& stack : *stacks) {
    if (!stack) continue;
    if (const auto item = ItemDataManager::Get(stack->item_id)) order.push_back({stack->item_id, item->seq});
  }
  std::sort(order.begin(), order.end(), [](const coachSort& a, const coachSort& b) { return a.seq < b.seq; });
  for (const coachSort& entry : order) {
    for (const auto& stack : *stacks) {
      if (stack && stack->item_id == entry.itemid) m_StackItemList.push_back(stack);
    }
  }
  int total = 0;
  for (const auto& stack : m_StackItemList) total += stack->cnt;
  // The last page, counted from 0: 100 units give 99 / 100 = 0, and 101 give 100 / 100 = 1.
  if (total > 0) e_PageMax = (total - 1) / COACHLIST_PAGE_ITEM;
}

void CoachingItemList::CoachListPageChage() {
  eScrollView->SetSize({eScrollView->size().x, 0});
  const auto grid = eScrollView->Get<platform::GridLayout>();
  float height = grid ? grid->padding.top : 0.f;
  const float row_step = grid ? grid->cell.y + grid->gap.y : 0.f;
  clearScrollObject();

  // Units are numbered across all stacks: with stacks of 60 and 70, page 1 starts at unit 100, the
  // 41st of the second stack.
  const int first = e_PageNum * COACHLIST_PAGE_ITEM;
  int unit = 0;
  for (const auto& stack : m_StackItemList) {
    const auto item = ItemDataManager::Get(stack->item_id);
    for (int n = 0; n < stack->cnt; ++n, ++unit) {
      if (unit < first) continue;
      // This leaves only the inner loop, but unit stays at the page's end, so the stacks that
      // follow add no panels either.
      if (unit >= first + COACHLIST_PAGE_ITEM) break;
      const int on_page = static_cast<int>(m_objectList.size());
      // A row's height is added with its first panel: 12 panels add it at 0, 5 and 10, for three
      // rows.
      if (on_page % kPanelsPerRow == 0) height += row_step;
      const Ref<Node> object = eCoachObjectTemplate->Clone(eScrollView);
      object->SetActive(true);
      m_objectList.push_back(object);
      const auto panel = object->Get<CoachingItemPanelInfo>();
      // The number over the whole list, not the place on the page, is what ties a panel to its
      // entry in m_SelectItemList.
      panel->eListNo = unit;
      panel->eItemId = stack->item_id;
      panel->SetButtonEvent(Bind(&CoachingItemList::OnClickItemButton));
      if (const auto icon = item ? item->LoadIcon() : nullptr; icon && panel->eRawImage)
        panel->eRawImage->texture = icon;
    }
  }

  eScrollView->SetSize({eScrollView->size().x, height});
  eScrollView->SetAnchoredPosition({eScrollView->anchored_position().x, 0});
  const bool scrolls = height > eScrollArea->node()->size().y;
  eScrollArea->SetEnabled(scrolls);
  if (eScrollbar) eScrollbar->SetActive(scrolls);
  eScrollArea->SetNormalizedY(1);
  // Fresh clones have not been given the choice yet, so numbers and locks are applied again. The
  // numbers go first, because the lock check passes over panels whose eSelectedNum is not 0.
  SetListButtonDisp();
  CoachMaxLevelCheck();
}

void CoachingItemList::PageChangeDisp() {
  if (!e_PageObj) return;
  e_PageObj->SetActive(true);
  // Pages count from 0 in the code and from 1 on the screen.
  platform::SetText(e_PageNowText,
                    Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PAGENUM01"), e_PageNum + 1));
  platform::SetText(e_PageMaxText,
                    Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PAGENUM02"), e_PageMax + 1));
  platform::SetShown(e_PageLeftObj, e_PageNum != 0);
  platform::SetShown(e_PageRightObj, e_PageNum < e_PageMax);
}

void CoachingItemList::PageController() {
  // One turn is handled in a step: if both flags are set, left goes first and right waits for the
  // next step. A flag is cleared even at the first or last page, where nothing is rebuilt.
  if (m_is_page_left) {
    if (e_PageNum > 0) {
      --e_PageNum;
      CoachListPageChage();
      PageChangeDisp();
    }
    m_is_page_left = false;
  } else if (m_is_page_right) {
    if (e_PageNum < e_PageMax) {
      ++e_PageNum;
      CoachListPageChage();
      PageChangeDisp();
    }
    m_is_page_right = false;
  }
}

// Buttons

void CoachingItemList::ClickOKButton() {
  Sound::PlayDecideSE();
  if (m_CallOKButton) m_CallOKButton();
}

void CoachingItemList::ClickPageLeftButton() {
  m_is_page_left = true;
  Sound::PlayDecideSE();
}

void CoachingItemList::ClickPageRightButton() {
  m_is_page_right = true;
  Sound::PlayDecideSE();
}

Ref<CoachingItemPanelInfo> CoachingItemList::PanelAt(int index) const {
  if (index < 0 || index >= PanelCount() || !m_objectList[size_t(index)]) return nullptr;
  return m_objectList[size_t(index)]->Get<CoachingItemPanelInfo>();
}

void CoachingItemList::OnClickItemButton(int listno, int itemid) {
  // Only one tap is taken between two steps; OnStep clears the flag.
  if (m_toggle_on) return;
  m_toggle_on = true;
  const auto chosen = std::find_if(m_SelectItemList.begin(), m_SelectItemList.end(),
                                   [&](const SelectItem& e) { return e.listno == listno; });
  if (chosen != m_SelectItemList.end()) {
    m_SelectItemList.erase(chosen);
    // SetListButtonDisp marks only chosen units, so the panel taken back has to be cleared here.
    // PanelAt wants the place on the page: list number 205 on page 2 gives 205 - 200 = 5.
    if (const auto panel = PanelAt(listno - e_PageNum * COACHLIST_PAGE_ITEM)) panel->SetButtonStatus(false, 0);
  } else {
    // With ten chosen, a further tap changes nothing and makes no sound.
    if (static_cast<int>(m_SelectItemList.size()) >= kChoiceMax) return;
    m_SelectItemList.push_back({listno, itemid});
  }
  SetListButtonStatus();
  Sound::PlayDecideSE();
}

// The choice

void CoachingItemList::SetListButtonStatus() {
  SetListButtonDisp();
  // This still uses the level flag of the last calculation; OnStep repeats the check after
  // calculating the new choice.
  CoachMaxLevelCheck();
  platform::SetText(e_CoachNumText, Utility::StringFormat(TextDataManager::Change("MSG_COACHING_T_COACH_SELECT_NUM"),
                                                          static_cast<int>(m_SelectItemList.size())));
  m_is_selected_change = true;
}

void CoachingItemList::SetListButtonDisp() {
  // A panel shows its place in the choice plus one, so taking back the second of three turns the
  // third into 2. Entries from other pages match no panel here.
  for (size_t n = 0; n < m_SelectItemList.size(); ++n) {
    for (int i = 0; i < PanelCount(); ++i) {
      const auto panel = PanelAt(i);
      if (panel && panel->eListNo == m_SelectItemList[n].listno) panel->SetButtonStatus(true, static_cast<int>(n) + 1);
    }
  }
}

// The unchosen lock once the choice reaches the highest level; the chosen stay tappable, to be taken back.
void CoachingItemList::CoachMaxLevelCheck() {
  for (int i = 0; i < PanelCount(); ++i) {
    const auto panel = PanelAt(i);
    if (panel && panel->eSelectedNum == 0) panel->LockButtonStatus(m_max_level_flag);
  }
}

// Also returns to the first page and hides the page display, which PageChangeDisp shows again. The
// panels themselves are not redrawn.
void CoachingItemList::ResetSelectedList() {
  m_SelectItemList.clear();
  e_PageNum = 0;
  platform::SetShown(e_PageObj, false);
  CoachCalcExp();
}

// Empties the choice and recalculates, but keeps the current page.
void CoachingItemList::CoachRestoreBackupList() {
  m_SelectItemList.clear();
  CoachCalcExp();
}

void CoachingItemList::CoachOffestList2ItemList(std::vector<int>& list) const {
  list.clear();
  for (const SelectItem& entry : m_SelectItemList) list.push_back(entry.itemid);
}

void CoachingItemList::CoachCalcExp() {
  std::vector<int> items;
  CoachOffestList2ItemList(items);
  // The scene needs the choice before it calculates, and the cost, experience and level flag are
  // read back only after that.
  e_CoachingScene->SetSelectedCoach(&items);
  e_CoachingScene->CalcCoachExp();
  e_CoachingScene->GetCoachExpParam(m_PlayerId, m_UseCoach_Money, m_UseCoach_Exp);
  m_max_level_flag = e_CoachingScene->UseCoachMaxLevelFlag();
}

void CoachingItemList::CoachExpSet() {
  if (e_ExpWindow) e_ExpWindow->CoachExpSet(m_PlayerId, m_UseCoach_Money, m_UseCoach_Exp);
}

void CoachingItemList::SwitchDisableOKButton(bool enable) {
  if (e_OKButton) e_OKButton->mLocked(!enable);
}

void CoachingItemList::clearScrollObject() {
  if (eScrollView) eScrollView->DestroyChildren();
  m_objectList.clear();
}

void CoachingItemList::OnStep() {
  if (m_is_selected_change) {
    m_is_selected_change = false;
    // The calculation renews m_max_level_flag and the values for the preview, so the locks and the
    // preview must follow it. Several changes before a step cost a single calculation.
    CoachCalcExp();
    CoachMaxLevelCheck();
    CoachExpSet();
    SwitchDisableOKButton(!m_SelectItemList.empty());
  }
  m_toggle_on = false;
  // The page turns last, so that new panels are locked by the flag just calculated.
  PageController();
}
