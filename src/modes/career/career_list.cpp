// The career map's list switcher: its tabs and lists, the rows that open to their details, and the input mask.
#include "modes/career/career_list.h"

#include <algorithm>
#include <cmath>

#include "core/sound.h"
#include "modes/career/career_area_select.h"
#include "modes/career/career_list_transition.h"
#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/if_present.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_view.h"
#include "title/tutorial_manager.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

REGISTER_COMPONENT(CareerListSwitcher);
REGISTER_COMPONENT(CareerExpandPanelArrow);

using platform::Task;
using Transition = CareerListTransition::TransitionType;
using Pivot = CareerListTransition::AccordionPivot;

namespace {

// Area types other than NORMAL and EVENT give INVALID, on which SwitchTab returns without touching
// the tab on show.
CareerListSwitcher::TabMode TabOf(int area_type) {
  if (area_type == static_cast<int>(CareerAreaSelect::AreaType::NORMAL)) return CareerListSwitcher::TabMode::WORLDTOUR;
  if (area_type == static_cast<int>(CareerAreaSelect::AreaType::EVENT)) return CareerListSwitcher::TabMode::SPECIALAREA;
  return CareerListSwitcher::TabMode::INVALID;
}

}  // namespace

// The detail panels, the expand arrow and the tutorial cursor are templates: they are hidden here
// and stay so, and the code that needs one clones it and activates the clone.
void CareerListSwitcher::OnWake() {
  for (const ListSwitchDesc& desc : eListSwitchDesc) {
    SetShown(desc.eTabImage, false);
    SetShown(desc.eDetailPanel, false);
  }
  SetShown(eExpandPanelArrow, false);
  SetShown(eTutorialCursor, false);
  SetShown(eInputMask, false);
  if (eScrollRect) eScrollRect->on_scroll.Add(Bind([this](Vec2) { onScroll(); }));
  SetShown(eNewBadgeWorldTour, false);
  SetShown(eNewBadgeSpecialArea, false);
  SetShown(eSpecialAreaLockButton, false);
  // While the mask is up the rows move on their own (new ones come in, one opens and pushes the rest down): a tap made
  // meanwhile waits and then reaches the control that the player saw under his finger, where it has gone. A question
  // over the map takes its taps at once.
  platform::Input::HoldPressesFollowingTheirControls(
      this,
      [self = Ref<CareerListSwitcher>(this)] {
        const auto dialogs = DialogManager::GetInstance();
        return self && self->isMask() && !(dialogs && dialogs->IsExistDialogAll());
      },
      [self = Ref<CareerListSwitcher>(this)] {
        std::vector<Ref<Node>> covers = FaderBase::Curtains();
        if (self) covers.push_back(self->eInputMask);
        return covers;
      });
}

void CareerListSwitcher::OnDestroy() { platform::Input::HoldPressesWhile(this, nullptr); }

const CareerListSwitcher::ListSwitchDesc* CareerListSwitcher::findDesc(TabMode tab_mode, ListType list_type) const {
  for (const ListSwitchDesc& desc : eListSwitchDesc) {
    if (desc.eTabMode == tab_mode && desc.eListType == list_type) return &desc;
  }
  return nullptr;
}

// More than a lookup: in one pass it lights the tab's image, shows the matching list, hides the
// others and hands the list to the scroll view. The image depends on the tab alone, so the area
// and league entries of one tab agree on it. Null comes back when no entry matches or the match
// has no list.
Ref<DynamicScrollList> CareerListSwitcher::getActiveScrollList(TabMode tab_mode, ListType list_type) {
  Ref<DynamicScrollList> found;
  for (const ListSwitchDesc& desc : eListSwitchDesc) {
    SetShown(desc.eTabImage, desc.eTabMode == tab_mode);
    const bool is_match = desc.eTabMode == tab_mode && desc.eListType == list_type;
    SetShown(desc.eScrollContent, is_match);
    if (is_match && desc.eScrollContent) {
      if (eScrollRect) eScrollRect->content = desc.eScrollContent;
      found = desc.eScrollContent->Get<DynamicScrollList>();
    }
  }
  return found;
}

// The pitch of the list on show: the height of one closed row.
float CareerListSwitcher::Pitch() const {
  // Read from the template, so the height is known even with no row open; 0 means that this list
  // has no detail panel.
  const ListSwitchDesc* desc = findDesc(m_currTabMode, m_currListType);
  if (!desc || !desc->eDetailPanel) return 0;
  const auto panel = desc->eDetailPanel->Get<CareerDetailPanel>();
  return panel ? static_cast<float>(panel->eOriginalSize) : 0;
}

// Sets the tab without rows; the rows follow in a SwitchList call, which is also what starts the
// animation.
void CareerListSwitcher::SwitchTab(int area_type) {
  const TabMode tab = TabOf(area_type);
  if (tab == TabMode::INVALID) return;
  setActiveTabAndList(tab, ListType::AREA, nullptr, -1, false, {});
}

void CareerListSwitcher::SwitchList(int type, const std::vector<AreaParam>& contents, int start_item_no, bool is_insert,
                                    std::vector<int> insert_order_list) {
  // While held, the contents are only stored, a later call replacing an earlier one, and the start
  // number and insert order are dropped. SwitchDifficultyList then starts the change.
  if (m_isContentHoldMode) {
    m_holdContents = contents;
    return;
  }
  const auto list_type = static_cast<CareerAreaSelect::Type>(type);
  if (list_type == CareerAreaSelect::Type::NORMAL || list_type == CareerAreaSelect::Type::EVENT) {
    setActiveTabAndList(m_currTabMode, ListType::AREA, &contents, start_item_no, is_insert,
                        std::move(insert_order_list));
  } else if (list_type == CareerAreaSelect::Type::LEAGUE) {
    setActiveTabAndList(m_currTabMode, ListType::LEAGUE, &contents, start_item_no, is_insert,
                        std::move(insert_order_list));
  }
}

// Works in two steps. Without contents it notes the old tab in m_switchedTabMode and sets the new
// one; with contents it fills the list and picks the animation. From WORLDTOUR to SPECIALAREA the
// first call stores WORLDTOUR, the second finds it different from SPECIALAREA and runs the tab
// transition. Opening a league afterwards finds SPECIALAREA on both sides and runs the list
// transition. Repeating the first call would overwrite the old tab with the new one and lose the
// tab transition.
void CareerListSwitcher::setActiveTabAndList(TabMode tab_mode, ListType list_type,
                                             const std::vector<AreaParam>* contents, int start_item_no, bool is_insert,
                                             std::vector<int> insert_order_list) {
  const Ref<DynamicScrollList> list = getActiveScrollList(tab_mode, list_type);
  // Must come before the current tab and list change, because the close callbacks are told those
  // members and need the ones that the open row belongs to.
  ClearDetailPanel(tab_mode == TabMode::SPECIALAREA && list_type == ListType::LEAGUE);
  if (!contents) {
    m_switchedTabMode = m_currTabMode;
    m_currTabMode = tab_mode;
    m_currListType = list_type;
    return;
  }
  // Has to be read before the next line overwrites it, as the choice of animation below rests on
  // it.
  const TabMode previous = m_switchedTabMode;
  m_currTabMode = m_switchedTabMode = tab_mode;
  m_currListType = list_type;
  if (!list) return;
  resetTransition(list, true);
  // For an insert, start_item_no is the count of new rows and not a position, so the list is then
  // built from row 0, as it is for -1.
  fillList(list, *contents, start_item_no >= 0 && !is_insert ? start_item_no : 0);
  // The callbacks receive the rows themselves, so they can run only after the list is filled; they
  // run before the animation is started.
  callSwitchList(list, tab_mode, list_type);
  const Ref<DynamicScrollList> leaving = m_currScrollList;
  m_currScrollList = list;
  // With no list on show yet there is nothing to move out, so the rows simply open. An insert
  // takes its own path whether or not a list was there before.
  if (!is_insert && !leaving) {
    StartTask(startOpenTransition(list, start_item_no));
  } else if (is_insert) {
    StartTask(startInsertTransition(list, start_item_no, *contents, std::move(insert_order_list)));
  } else if (previous == TabMode::INVALID || previous == tab_mode) {
    StartTask(startListTransition(list, leaving));
  } else {
    StartTask(startTabTransition(list, leaving));
  }
}

// An empty list has no rows, and says so.
void CareerListSwitcher::fillList(const Ref<DynamicScrollList>& list, const std::vector<AreaParam>& contents,
                                  int start_item_no) {
  // Set on both paths, so that the notice goes away again when the next list has rows.
  SetShown(eEmpty, contents.empty());
  if (contents.empty()) {
    list->Clear();
    if (eScrollRect) eScrollRect->content = list->node();
    list->node()->SetHeight(0);
    list->node()->SetAnchoredPosition({0, 0});
    return;
  }
  list->Create(DynamicScrollItemController::Contents(contents.begin(), contents.end()), start_item_no);
}

void CareerListSwitcher::callSwitchList(const Ref<DynamicScrollList>& list, TabMode tab_mode, ListType list_type) {
  // Runs over a copy, since a callback that adds another would otherwise invalidate the loop. The
  // other callback loops here copy for the same reason.
  const auto callbacks = m_onSwitchList;
  for (const auto& callback : callbacks) callback(list->ScrollItemList(), eScrollRect, tab_mode, list_type);
}

// The tab does not change here: the callbacks set for the moment before a switch receive `next`
// and decide when, or whether, to run it. Without such a callback, or without one for the chosen
// tab, the tap does nothing.
void CareerListSwitcher::OnClickTab(int tab_no) {
  if (tab_no != 0 && tab_no != 1) return;
  const TabMode tab = static_cast<TabMode>(tab_no);
  if (tab == m_currTabMode) return;
  const auto& callbacks = tab == TabMode::WORLDTOUR ? m_onWorldTour : m_onSpecialArea;
  if (callbacks.empty() || m_prevSwitchTab.empty()) return;
  // May run much later, for example after an answer in a dialog, so it checks that the switcher
  // still exists and reads the tab's callbacks only then.
  const auto next = [self = Ref<CareerListSwitcher>(this), tab] {
    if (!self) return;
    Sound::PlayDecideSE();
    self->setActiveTabAndList(tab, ListType::AREA, nullptr, -1, false, {});
    const auto run = tab == TabMode::WORLDTOUR ? self->m_onWorldTour : self->m_onSpecialArea;
    for (const auto& callback : run) callback();
  };
  const auto before = m_prevSwitchTab;
  for (const auto& callback : before) callback(tab, next);
}

void CareerListSwitcher::OnClickLockButton() {
  const bool invalid = isSpecialAreaInvalid();
  const auto callbacks = m_onLock;
  for (const auto& callback : callbacks) callback(invalid);
}

// Each callback may be null and is then not added. The lock is touched only when a lock callback
// is given, so a call without one leaves the lock as it was.
void CareerListSwitcher::SetOnClickTabCallback(std::function<void()> world_tour_callback,
                                               std::function<void()> special_area_callback,
                                               std::function<void(bool)> onClickLockButtonCallback, bool is_sp_locked) {
  if (world_tour_callback) m_onWorldTour.push_back(std::move(world_tour_callback));
  if (special_area_callback) m_onSpecialArea.push_back(std::move(special_area_callback));
  if (!onClickLockButtonCallback) return;
  m_onLock.push_back(std::move(onClickLockButtonCallback));
  SetShown(eSpecialAreaLockButton, is_sp_locked);
  // The active first child marks an ordinary lock; isSpecialAreaInvalid reads an inactive one as
  // the other kind.
  if (eSpecialAreaLockButton && is_sp_locked && !eSpecialAreaLockButton->Children().empty())
    eSpecialAreaLockButton->Children().front()->SetActive(true);
}

void CareerListSwitcher::SetOnOpenCloseDetailPanel(OpenCallback open_callback,
                                                   OnCloseDetailPanelCallback close_callback) {
  if (open_callback) m_onOpen.push_back(std::move(open_callback));
  if (close_callback) m_onClose.push_back(std::move(close_callback));
}

// The hold ends once the difficulty transition has taken the held list; an arrow tap that made no step ends it here.
void CareerListSwitcher::EndContentHoldMode() {
  m_isContentHoldMode = false;
  m_holdContents.reset();
}

// Ids count from 1 but are stored from 0, so id 1 gives EASY and id 3 gives 2, a valid value
// without a name in the enum. Outside hold mode, or for an id below 1, nothing changes and INVALID
// comes back.
CareerListSwitcher::Difficulty CareerListSwitcher::SwitchDifficultyList(int diff_id) {
  if (!m_isContentHoldMode || diff_id < 1) return Difficulty::INVALID;
  m_currDifficulty = diff_id - 1;
  const Ref<DynamicScrollList> list = getActiveScrollList(m_currTabMode, ListType::AREA);
  // When the area list is already on show, this is the same object as `list`, so the transition
  // must cope with one list both leaving and entering.
  const Ref<DynamicScrollList> leaving = m_currScrollList;
  m_currListType = ListType::AREA;
  m_currScrollList = list;
  StartTask(startDifficultyTransition(list, leaving));
  return static_cast<Difficulty>(m_currDifficulty);
}

// Details.

Ref<CareerDetailPanel> CareerListSwitcher::JointDetailPanel(const Ref<Node>& expand_trans,
                                                            const Ref<Node>& parent_trans) {
  // Clones the list's detail template under parent_trans, tells the open callbacks, adds the arrow
  // and starts the growth. The panel is returned at once, while the row is still growing; null
  // means that nothing was opened.
  if (!expand_trans || !parent_trans) return nullptr;
  const ListSwitchDesc* desc = findDesc(m_currTabMode, m_currListType);
  if (!desc || !desc->eDetailPanel) return nullptr;
  // The open detail closes before the new one joins: a row that is still closing, this one included, must not take
  // the new panel for the one it lets go.
  const bool is_crossfading = !m_expandedPanels.empty();
  // Closes with animation and with the left panel retained, as the next detail follows at once.
  // The old row stays in m_expandedPanels until its closing ends.
  if (is_crossfading) UnjointDetailPanel(m_expandedPanels.front(), false, true);
  const Ref<Node> copy = desc->eDetailPanel->Clone(parent_trans);
  const auto panel = copy->Get<CareerDetailPanel>();
  if (!panel) {
    copy->Destroy();
    return nullptr;
  }
  copy->SetActive(true);
  const auto open = m_onOpen;
  for (const auto& callback : open) callback(expand_trans, m_currTabMode, m_currListType, is_crossfading);
  if (eExpandPanelArrow) {
    const Ref<Node> arrow = eExpandPanelArrow->Clone(expand_trans);
    arrow->SetSiblingIndex(0);
    arrow->SetActive(true);
    // The arrow's place depends on the row's width: a row 600 wide puts it at 2 - 600 = -598. Its
    // height follows the open row, so an expanded size of 300 gives 290.
    const Vec2 place{EXPAND_ARROW_OFFSET_POSX - expand_trans->size().x, arrow->anchored_position().y};
    arrow->SetAnchoredPosition(place);
    arrow->SetHeight(static_cast<float>(panel->eExpandedSize) - EXPAND_ARROW_OFFSET_SIZEY);
    CareerListTransition::Attach(arrow)->StartTransition(
        Transition::ENTER_ACCORDION, Pivot::RIGHT,
        [arrow, place] {
          if (arrow) arrow->SetAnchoredPosition(place);
        },
        EXPAND_ARROW_ENTER_DURATION);
  }
  const Ref<CareerListSwitcher> self = this;
  const Ref<Node> row = expand_trans;
  // The row enters m_expandedPanels only once it is fully open, so onScroll does not close a row
  // that is still growing and being moved into view.
  StartTask(expandPanel(
      expand_trans, copy, static_cast<float>(panel->eExpandedSize), 1,
      [self, row] {
        if (self) self->m_expandedPanels.push_back(row);
      },
      false));
  return panel;
}

// Does nothing for a row without a panel, so a second call during the closing animation is
// harmless. The close callbacks run first, while the panel is still in place.
void CareerListSwitcher::UnjointDetailPanel(const Ref<Node>& expanded_trans, bool is_immediately,
                                            bool retain_left_panel) {
  if (!expanded_trans) return;
  const auto panel = expanded_trans->GetInChildren<CareerDetailPanel>();
  if (!panel) return;
  const auto close = m_onClose;
  for (const auto& callback : close)
    callback(expanded_trans, m_currTabMode, m_currListType, is_immediately, retain_left_panel);
  if (const auto arrow = expanded_trans->GetInChildren<CareerExpandPanelArrow>(platform::Include::Inactive)) {
    const Ref<Node> arrow_node = arrow->node();
    if (is_immediately) {
      arrow_node->Destroy();
    } else {
      CareerListTransition::Attach(arrow_node)
          ->StartTransition(
              Transition::EXIT_ACCORDION, Pivot::RIGHT,
              [arrow_node] {
                if (arrow_node) arrow_node->Destroy();
              },
              EXPAND_ARROW_EXIT_DURATION);
    }
  }
  const Ref<CareerListSwitcher> self = this;
  const Ref<Node> row = expanded_trans;
  // Taken while the panel is still valid. Only the component is removed below; its node stays to
  // shrink with the row, and the end callback destroys it.
  const Ref<Node> detail = panel->node();
  // The panel is let go at once, so that a row is closed only once and a new panel can join it.
  const float original = static_cast<float>(panel->eOriginalSize);
  panel->RemoveNow();
  StartTask(expandPanel(
      expanded_trans, detail, original, 0,
      [self, row, detail] {
        if (self) self->m_expandedPanels.remove(row);
        if (detail) detail->Destroy();
      },
      is_immediately));
}

void CareerListSwitcher::ClearDetailPanel(bool retain_left_panel) {
  // A copy, because the end callback of each closing removes its row from the member. The clear
  // afterwards also drops rows that were already closing or are gone, and a later remove of a
  // missing row does nothing.
  const auto rows = m_expandedPanels;
  for (const Ref<Node>& row : rows) UnjointDetailPanel(row, true, retain_left_panel);
  m_expandedPanels.clear();
}

// Opens a row with target_scale 1 and closes it with 0, moving the row's height and the detail's
// vertical scale along one curve. The references are taken by value because the coroutine goes on
// after its caller's own have gone.
Task CareerListSwitcher::expandPanel(Ref<Node> expand_trans, Ref<Node> detail_trans, float target_size,
                                     float target_scale, std::function<void()> end_callback, bool is_immediately) {
  if (!expand_trans) co_return;
  const float h0 = expand_trans->size().y;
  const float start = target_scale > 0 ? 0.f : 1.f;
  const auto set_scale = [&detail_trans](float s) {
    if (!detail_trans) return;
    Vec3 scale = detail_trans->local_scale();
    scale.y = s;
    detail_trans->SetLocalScale(scale);
  };
  const auto slide = [this, &expand_trans] {
    if (m_currScrollList) m_currScrollList->Slide(expand_trans);
  };
  MaskHold hold;
  if (is_immediately) {
    expand_trans->SetHeight(target_size);
    set_scale(target_scale);
    slide();
  } else {
    hold = holdMask();
    // The content's height is corrected only after the loop, so until then the view's limits are
    // out of date and must not pull back the content that alignExpandedPanelInOfRect moves.
    if (eScrollRect) eScrollRect->movement = platform::ScrollView::Movement::Unrestricted;
    for (float progress = 0;;) {
      progress += platform::Time::Delta() / EXPAND_DURATION;
      // Fast at first, then settling. Halfway, at 0.5, f is 1 - 0.03125 = 0.96875, so a row
      // growing from 88 to 300 is already about 293 high. The min stops a late frame from passing
      // the target. The exponent must stay a whole odd number: the base is negative, and a
      // fraction would give NaN.
      const float f = 1 + std::pow(std::min(progress, 1.f) - 1, 5.f);
      // The row can be destroyed between frames. The task then ends without its end callback, and
      // the mask is released as `hold` goes out of scope.
      if (!expand_trans) co_return;
      expand_trans->SetHeight(h0 + (target_size - h0) * f);
      set_scale(start + (target_scale - start) * f);
      slide();
      alignExpandedPanelInOfRect(expand_trans);
      if (progress >= 1) break;
      co_await platform::NextFrame();
    }
    expand_trans->SetHeight(target_size);
    if (eScrollRect) {
      eScrollRect->movement = platform::ScrollView::Movement::Elastic;
      eScrollRect->StopMovement();
    }
  }
  if (eScrollRect && eScrollRect->content) {
    const Ref<Node> content = eScrollRect->content;
    // Adds only this row's own difference, 300 - 88 = 212 on opening and -212 on closing. When one
    // row closes while another opens, each applies its share, whichever ends first.
    content->SetHeight(content->size().y + target_size - h0);
  }
  // Let go before the end callback, so that the callback finds the mask down unless another
  // movement still holds it.
  hold.reset();
  if (end_callback) end_callback();
}

// Keeps a growing row inside the view: its top under the view's top, or else its bottom over the view's bottom. A row
// taller than the view rises no further than to put its top at the view's top, where its name and buttons stay in
// sight: raised to show its bottom, it would be brought down again the next frame to show its top, and rest on
// whichever its last frame did.
void CareerListSwitcher::alignExpandedPanelInOfRect(const Ref<Node>& expand_trans) {
  if (!eScrollRect || !eScrollRect->content || !expand_trans) return;
  const Ref<Node> content = eScrollRect->content;
  const Vec2 position = content->anchored_position();
  // Measured from the view's top, with up as positive: content at 100 and a row at -88 give 12, so
  // the row starts 12 above the edge and the content goes back to 88.
  const float top = position.y + expand_trans->anchored_position().y;
  const float view_height = eScrollRect->node()->size().y;
  if (top > 0) {
    content->SetAnchoredPosition({position.x, position.y - top});
    return;
  }
  // In a view 400 high, a row at -264 that is 300 high ends at -564, so the content rises by
  // min(164, 264) = 164 and the row's bottom meets the edge. At 500 high it would need 364, but
  // the limit of 264 stops its top at the view's top.
  const float bottom = top - expand_trans->size().y;
  if (bottom < -view_height)
    content->SetAnchoredPosition({position.x, position.y + std::min(-(bottom + view_height), -top)});
}

// Closes an open row once it has left the view, then passes the scroll on to the callbacks.
void CareerListSwitcher::onScroll() {
  if (!m_expandedPanels.empty() && eScrollRect && eScrollRect->content) {
    const Ref<Node> row = m_expandedPanels.front();
    const Ref<Node> content = eScrollRect->content;
    if (row) {
      const float top = content->anchored_position().y + row->anchored_position().y;
      const float view_height = eScrollRect->node()->size().y;
      // True once the whole row is above the view: a row 300 high has its bottom edge past the
      // view's top when its own top is beyond 300.
      if (top > row->size().y) {
        const auto panel = row->GetInChildren<CareerDetailPanel>();
        // Read before the panel is cleared, since it is gone afterwards. The rows below move up by
        // this much, so the content is lowered by the same amount, for example from 500 to 288 for
        // 212, and what the player sees stays still.
        const int extra = panel ? panel->eExpandedSize - panel->eOriginalSize : 0;
        ClearDetailPanel(false);
        if (extra >= 1) {
          const Vec2 position = content->anchored_position();
          content->SetAnchoredPosition({position.x, position.y - static_cast<float>(extra)});
        }
      } else if (top < -view_height) {
        // A row below the view has nothing visible beneath it, so the content needs no correction.
        ClearDetailPanel(false);
      }
    }
  }
  // Movements of the lists themselves are not reported as scrolling; the callbacks hear only of
  // scrolls made while the mask is down.
  if (isMask() || !m_currScrollList) return;
  const auto callbacks = m_onScroll;
  for (const auto& callback : callbacks) callback(m_currScrollList->ScrollItemList(), eScrollRect);
}

// The mask keeps taps off the map while its lists move; dialogs stay above it.
CareerListSwitcher::MaskHold CareerListSwitcher::holdMask() {
  // Counts the holders: the first shows the mask, and with two movements under way it stays until
  // both have let go.
  if (m_maskHolds++ == 0) showMask(true);
  const Ref<CareerListSwitcher> self = this;
  // A shared pointer that owns only its deleter, which the standard runs even for a null pointer
  // when the last copy goes. With keepMask set, the last release leaves the mask up.
  return MaskHold(nullptr, [self](void*) {
    if (self && --self->m_maskHolds == 0 && !self->keepMask) self->showMask(false);
  });
}

// The mask takes the back key too, as it stands on top of the back-key stack: the header's return would leave the map,
// or bring in another list, under a list that is still moving.
void CareerListSwitcher::showMask(bool is_on) {
  if (!eInputMask) return;
  const auto keys = BackButtonManager::Instance();
  eInputMask->SetActive(is_on);
  if (!is_on) {
    keys->DeleteList(eInputMask);
  } else if (!keys->IsRegisterObject(eInputMask)) {
    keys->AddList(eInputMask);
  }
}

// Asks the mask itself and not the count, so a mask left up by keepMask also counts.
bool CareerListSwitcher::isMask() const { return eInputMask && eInputMask->active(); }

// Badges, the lock and the tutorial.

void CareerListSwitcher::UpdateNewBadge(bool is_active_normal, bool is_active_event) {
  SetShown(eNewBadgeWorldTour, is_active_normal);
  SetShown(eNewBadgeSpecialArea, is_active_event && !(eSpecialAreaLockButton && eSpecialAreaLockButton->active()));
}

// Shows the lock with its first child hidden, the combination that isSpecialAreaInvalid recognises
// and OnClickLockButton passes on to its callbacks.
void CareerListSwitcher::DisplaySpecialAreaLockButtonOnly() {
  SetShown(eSpecialAreaLockButton, true);
  if (eSpecialAreaLockButton && !eSpecialAreaLockButton->Children().empty())
    eSpecialAreaLockButton->Children().front()->SetActive(false);
  SetShown(eNewBadgeSpecialArea, false);
}

// Looks only at the first child and not at whether the button is shown; without a button or a
// child the answer is false.
bool CareerListSwitcher::isSpecialAreaInvalid() const {
  return eSpecialAreaLockButton && !eSpecialAreaLockButton->Children().empty() &&
         !eSpecialAreaLockButton->Children().front()->active();
}

Ref<Node> CareerListSwitcher::CurrentScrollListFirstItem() const {
  if (!m_currScrollList || m_currScrollList->ScrollItemList().empty()) return nullptr;
  return m_currScrollList->ScrollItemList().front();
}

void CareerListSwitcher::StartTutorialStep(TutorialStep turorial_step) {
  // Stored before the checks below, so EndTutorialCurrentStep answers true even when no button was
  // found for the step.
  m_tutorialStep = turorial_step;
  const ListSwitchDesc* desc =
      findDesc(TabMode::WORLDTOUR, turorial_step == TutorialStep::STEP_1 ? ListType::AREA : ListType::LEAGUE);
  if (!desc || !desc->eScrollContent || !eTutorialCursor) return;
  // The first row panel found serves as the target. STEP_1 points to the match button in the area
  // list, STEP_2 to the detail button in the league list, and other steps to the match button
  // there.
  const auto panel = desc->eScrollContent->GetInChildren<CareerAreaItemPanel>();
  if (!panel) return;
  const Ref<Node> target = turorial_step == TutorialStep::STEP_2 ? panel->DetailButton() : panel->MatchButton();
  if (!target) return;
  const Ref<Node> cursor = eTutorialCursor->Clone(target);
  cursor->SetActive(true);
  if (TutorialManager::IsExistInstance()) TutorialManager::GetInstance()->SetButton(target, true);
  cursor->Destroy();
}

// The result tells whether a step has been started, not whether a tutorial manager was there to
// end it.
bool CareerListSwitcher::EndTutorialCurrentStep() {
  if (m_tutorialStep == TutorialStep::NONE) return false;
  if (TutorialManager::IsExistInstance()) TutorialManager::GetInstance()->EndButton();
  return true;
}
