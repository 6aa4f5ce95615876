/*
 * Passes pointer events on to the shared drag handler only while the card on the same node holds a
 * player.
 */
#include "ui/controls/rental_drag_and_drop.h"

#include "ui/controls/player_panel_base.h"

REGISTER_COMPONENT(RentalPlayerSetting::DragAndDrop);

namespace RentalPlayerSetting {

bool DragAndDrop::HoldsFootballer() const {
  const auto card = node()->Get<PlayerPanelBase>();
  return card && card->mPlayer;
}

void DragAndDrop::OnPointerClick(const platform::PointerEvent& event) {
  // Both switches are static, so they govern every card at once.
  if (mClickable && mPanel && HoldsFootballer()) ::DragAndDrop::OnPointerClick(event);
}

void DragAndDrop::OnBeginDrag(const platform::PointerEvent& event) {
  if (m_draggable && HoldsFootballer()) ::DragAndDrop::OnBeginDrag(event);
}

// Does not ask m_draggable: turning the switch off stops new drags, but one under way goes on.
void DragAndDrop::OnDrag(const platform::PointerEvent& event) {
  if (HoldsFootballer()) ::DragAndDrop::OnDrag(event);
}

// A card that an exchange has just emptied still ends its drag.
void DragAndDrop::OnEndDrag(const platform::PointerEvent& event) { ::DragAndDrop::OnEndDrag(event); }

}  // namespace RentalPlayerSetting
