/*
 * Carries a player's card between the list and the places, and turns the drop into a change of the
 * choice. IsRouteToParent first decides between scrolling and carrying, and SetDragPanel then
 * dresses the ghost as the lifted card. While the finger moves, OnPointerEnter and OnPointerExit
 * keep the target current, asking CheckDispChangeWindow whether a drop there would count.
 * DropAction finally exchanges the panels' players and tells RentalPlayer which places changed.
 */
#include "social/rental_drag_panel.h"

#include <cmath>

#include "core/sound.h"
#include "model/cup_helper.h"
#include "model/team_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "social/rental_panels.h"
#include "social/rental_player.h"
#include "ui/controls/icon_panel.h"
#include "ui/controls/rental_drag_and_drop.h"

REGISTER_COMPONENT(RentalPlayerSetting::DragPanel);
REGISTER_COMPONENT(RentalPlayerSetting::FriendListManager);
REGISTER_COMPONENT(RentalPlayerSetting::RentalListManager);

namespace RentalPlayerSetting {

namespace {

using Category = PlayerPanelBase::Category;

// Null both for no object and for an object that is not a player's card, so the callers need one
// test.
Ref<PlayerPanel> CardOn(const Ref<Node>& object) { return object ? object->Get<PlayerPanel>() : nullptr; }

}  // namespace

void FriendListManager::Init() {
  if (eDragPanel) eDragPanel->InitLink();
}

void RentalListManager::Init() {
  if (eDragPanel) eDragPanel->InitLink();
}

Ref<PlayerPanel> DragPanel::mDragPanel() const { return m_dragPanel ? m_dragPanel.As<PlayerPanel>() : nullptr; }

void DragPanel::Bind(const Ref<RentalPlayer>& rental) {
  eRentalPlayer = rental;
  if (!ePanel) return;
  ePanel->SetRentalPlayer(rental, false);
  // The places count from 0, so a negative index keeps the ghost from standing for one of them.
  ePanel->m_Index = -1;
}

void DragPanel::IconAction() {
  if (m_dragPanel && m_targetPanel && m_targetPanel->ePanelCategory == Category::Icon) {
    if (const auto icon = m_targetPanel.As<IconPanel>()) icon->IconAction(m_dragPanel, nullptr);
  }
}

// True leaves the gesture to the parent, so the list scrolls; false keeps it for carrying the
// card. The base class is asked first, and only a gesture that it would give away is looked at
// further.
bool DragPanel::IsRouteToParent(const PointerEvent& event, const Ref<Node>& object) {
  if (ePanel && ePanel->ePanelCategory != Category::Drag) return false;
  if (!DragPanelBase::IsRouteToParent(event, object)) return false;
  // The places lie above the list, so a card is carried upwards to them: a steep gesture that starts upwards carries
  // the card, whatever the list still has to show. A steep one downwards scrolls a list that has more to show, as the
  // row beside the card, the gaps between the rows, the bar and the wheel scroll it either way.
  if (event.delta.y > 0) return false;
  // The nearest scroll view above the card decides, by whether it scrolls vertically. With none
  // above, there is nothing to scroll and the card keeps the gesture.
  for (Ref<Node> above = object ? object->parent() : nullptr; above; above = above->parent()) {
    if (const auto scroll = above->Get<platform::ScrollView>()) return scroll->vertical;
  }
  return false;
}

void DragPanel::OnBeginDrag(const PointerEvent& event, const Ref<Node>& object) {
  const auto card = CardOn(object);
  // A chosen candidate stays where it is.
  if (card && card->ePanelCategory == Category::ScrollList && card->mRental() != 0) return;
  if (card && eRentalPlayer) {
    // The pictures are looked up by the card's place. A card may have no place, and there may be
    // fewer pictures than places, so the index is tested at both ends.
    const auto& images = eRentalPlayer->eBaseImage();
    if (card->m_ReserveIndex >= 0 && card->m_ReserveIndex < std::ssize(images) && images[card->m_ReserveIndex] &&
        images[card->m_ReserveIndex]->texture) {
      // Remembered so that OnEndDrag hides this same picture again.
      m_shownBase = images[card->m_ReserveIndex];
      m_shownBase->node()->SetActive(true);
    }
  }
  DragPanelBase::OnBeginDrag(event, object);
}

void DragPanel::SetDragPanel(const Ref<PlayerPanelBase>& panel) {
  DragPanelBase::SetDragPanel(panel);
  m_playerDragPanel = panel ? panel.As<PlayerPanel>() : nullptr;
  if (!ePanel || !m_playerDragPanel) return;
  // The ghost needs the helper itself, as CheckDispChangeWindow reads the dragged helper from the
  // ghost and not from the lifted card.
  ePanel->m_Helper = m_playerDragPanel->m_Helper;
  ePanel->UpdateParam();
  // The call names the base class, so a SetPlayer of PlayerPanel's own would not run. It gives the
  // ghost the Drag category, which IsRouteToParent and DropAction test for.
  ePanel->PlayerPanelBase::SetPlayer(ePanel->mPlayer, Category::Drag, true);
  ePanel->CopyFaceImage(m_playerDragPanel);
}

void DragPanel::OnPointerEnter(const PointerEvent&, const Ref<Node>& object) {
  const auto card = CardOn(object);
  if (!card) return;
  if (!m_dragPanel) {
    // The ghost already wears the face of the card the finger is on.
    if (ePanel) ePanel->CopyFaceImage(card);
    return;
  }
  // A card that would not take the drop leaves the earlier target as it is. Otherwise the old
  // target is reset before the new one is set, so two are not marked at once.
  if (CheckDispChangeWindow(card)) {
    ResetTarget();
    SetTargetPanel(card);
  }
}

void DragPanel::OnPointerExit(const PointerEvent&, const Ref<Node>& object) {
  // The pointer may enter the next card before it leaves this one. Only leaving the present target
  // resets it, so a late exit does not undo the new target.
  if (CardOn(object) == m_targetPanel) ResetTarget();
}

void DragPanel::SetTargetPanel(const Ref<PlayerPanelBase>& panel) { DragPanelBase::SetTargetPanel(panel); }

void DragPanel::ResetTarget() { DragPanelBase::ResetTarget(); }

bool DragPanel::CheckDispChangeWindow(const Ref<PlayerPanel>& t) const {
  const auto d = mDragPanel();
  // The categories settle the first cases. With nothing to compare the answer is yes, from list
  // card to list card it is no, and between two others of one category it is yes.
  if (!eRentalPlayer || !d || !t) return true;
  if (d->ePanelCategory == Category::ScrollList && t->ePanelCategory == Category::ScrollList) return false;
  if (d->ePanelCategory == t->ePanelCategory) return true;
  const auto& hd = ePanel ? ePanel->m_Helper : nullptr;
  const auto& ht = t->m_Helper;
  // Both cards belong to one lender, so the drop brings in no further club. This has to come
  // before the searches below, which could refuse it. User id 0 does not count as a lender.
  if (hd && ht && hd->UserID() == ht->UserID() && hd->UserID() != 0 && !eRentalPlayer->IsHelperWindow()) return true;
  if (hd) {
    // A list card may go to a place only if its helper is not found in the rental list. A helper
    // carried the other way, from a place, has already passed above.
    if (d->ePanelCategory != Category::ScrollList) return true;
    return !eRentalPlayer->IsRentalListFindID(hd->UserID(), hd->footballer_id);
  }
  if (!ht) return true;
  // The ghost carries no helper, so the target's helper is the one that would move, and it is the
  // one looked up.
  return !eRentalPlayer->IsRentalListFindID(ht->UserID(), ht->footballer_id);
}

void DragPanel::OnEndDrag(const PointerEvent& event, const Ref<Node>& object) {
  if (m_shownBase) m_shownBase->node()->SetActive(false);
  m_shownBase = nullptr;
  DragPanelBase::OnEndDrag(event, object);
}

void DragPanel::Reset() {
  // Held here because the base's Reset may let go of m_dragPanel, while the card still has to be
  // shown afterwards.
  const Ref<PlayerPanelBase> dragged = m_dragPanel;
  DragPanelBase::Reset();
  // A card's panel also shows the empty place, so a place freed by the drop shows it again.
  if (dragged) dragged->Disp(true);
  m_playerDragPanel = nullptr;
}

bool DragPanel::IsInReleaseArea() const {
  if (!eReleaseArea) return false;
  // Both centres are summed from local positions up to the canvas, so they can be compared
  // although the two nodes have different parents. Scale and rotation on the way are not counted.
  Vec2 centre = eReleaseArea->local_position();
  for (Ref<Node> above = eReleaseArea->parent(); above && !above->Get<platform::Canvas>(); above = above->parent())
    centre += Vec2(above->local_position());
  // An area without a rectangle has size 0 and so takes no drop. One of 200 by 100 centred at (0,
  // 300) takes a drop at (99, 349) but not at (100, 300), as the edge is outside.
  const Vec2 size = eReleaseArea->has_rect() ? eReleaseArea->size() : Vec2(0);
  Vec2 at = node()->local_position();
  for (Ref<Node> above = node()->parent(); above && !above->Get<platform::Canvas>(); above = above->parent())
    at += Vec2(above->local_position());
  return std::abs(at.x - centre.x) < size.x / 2 && std::abs(at.y - centre.y) < size.y / 2;
}

void DragPanel::DropAction() {
  const auto d = mDragPanel();
  if (!d) return;
  const auto t = m_targetPanel ? m_targetPanel.As<PlayerPanel>() : nullptr;
  const Ref<RentalPlayer>& scene = eRentalPlayer;
  if (t) {
    d->Disp(true);
    Ref<PlayerPanel> other = t;
    // Within one category only places can trade: the scene swaps the two indices and the panels
    // swap their players. Two list cards change nothing.
    if (d->ePanelCategory == t->ePanelCategory) {
      if (d->ePanelCategory == Category::ScrollList) return;
      if (scene) scene->RentalSwap(d->m_Index, t->m_ReserveIndex, false);
      d->ExchangeViewPlayer(t);
    } else if (d->ePanelCategory == Category::Reserve && t->mRental() > 0 && scene && !scene->IsHelperWindow()) {
      // A place's card dropped on a list card that is already chosen swaps the two places, and the
      // panel to redraw is that other place's, not the list card. mRental counts from 1, so 3
      // stands for the place with index 2.
      other = scene->GetRentalPlayerPanel(t->mRental() - 1);
      scene->RentalSwap(d->m_Index, t->mRental() - 1, false);
      if (other) d->ExchangeViewPlayer(other);
    } else {
      d->ExchangeViewPlayer(t);
    }
    TargetPanelScaleReset();
    d->UpdateParam();
    if (other) other->UpdateParam();
  } else if (eReleaseArea && ePanel && ePanel->ePanelCategory == Category::Drag && d->m_Helper && scene &&
             !scene->IsHelperWindow() && IsInReleaseArea()) {
    // The card was dropped on no target but inside the release area, so its place is given up. An
    // empty place has no helper and does not get here.
    scene->RentalOff(d->m_Index, true);
  }
  // Also runs after a drop that changed nothing, except for the early return between two list
  // cards.
  if (scene && scene->IsFriendWindow()) scene->UpdateFriendEffect();
}

void DragPanel::OnClick(const PointerEvent&, const Ref<Node>& object) {
  const auto card = CardOn(object);
  if (card && card->ePanelCategory != Category::Icon) OpenProfile(card);
}

void DragPanel::OpenProfile(const Ref<PlayerPanel>& card) {
  if (!eRentalPlayer) return;
  // The callback holds the scene and the card itself, as the profile may be closed long after this
  // call returns. It does nothing when no changed player comes back.
  eRentalPlayer->OpenProfile(card->GetPlayer(), true, [scene = eRentalPlayer, card](const Ref<Player>& changed) {
    if (!changed || !card) return;
    if (TeamManager::IsExistInstance()) TeamManager::GetInstance()->ReloadPlayerTeamParameter();
    if (scene && scene->IsHelperWindow()) scene->init_helper(false);
  });
}

}  // namespace RentalPlayerSetting
