/*
 * Connects the panels to the active screen's drag layer and runs a footballer's panel through
 * lift, target and drop. OnBeginDrag stores the lifted panel, entering an icon makes it the
 * target, and OnEndDrag lets that icon act before everything is put back. The layer's node is
 * active only from the beginning of such a drag to its end.
 */
#include "ui/controls/drag_base.h"

#include <cmath>

#include "core/sound.h"
#include "ui/controls/drag_and_drop.h"
#include "ui/controls/icon_panel.h"
#include "ui/controls/rental_drag_and_drop.h"

REGISTER_COMPONENT(DragBase);
REGISTER_COMPONENT(DragPanelBase);

namespace {

Ref<PlayerPanelBase> PanelOn(const Ref<Node>& object) { return object ? object->Get<PlayerPanelBase>() : nullptr; }

bool IsIcon(const Ref<PlayerPanelBase>& panel) {
  return panel && panel->ePanelCategory == PlayerPanelBase::Category::Icon;
}

}  // namespace

void DragBase::InitLink() {
  // Both kinds of panel keep their layer in a static member, so the last layer linked receives the
  // events of them all.
  DragAndDrop::mPanel = RentalPlayerSetting::DragAndDrop::mPanel = this;
  DragAndDrop::mDraggable(true);
  DragAndDrop::mClickable(true);
  RentalPlayerSetting::DragAndDrop::mDraggable(true);
  RentalPlayerSetting::DragAndDrop::mClickable = true;
}

void DragPanelBase::OnWake() {
  m_canvasRect = node()->parent();
  DragBase::OnWake();
}

void DragPanelBase::OnDestroy() {
  m_dragPanel = m_targetPanel = nullptr;
  m_canvasRect = nullptr;
  m_player = nullptr;
}

void DragPanelBase::OnClick(const PointerEvent&, const Ref<Node>& object) {
  if (const auto panel = PanelOn(object); panel && !IsIcon(panel)) ClickProfile(panel);
}

void DragPanelBase::OnPointerDown(const PointerEvent&, const Ref<Node>& object) {
  if (const auto panel = PanelOn(object)) panel->OnPointerDown();
}

void DragPanelBase::OnPointerEnter(const PointerEvent&, const Ref<Node>& object) {
  // Icons become targets only while a panel is lifted; merely hovering over one marks nothing.
  if (m_dragPanel && IsIcon(PanelOn(object))) SetTargetPanel(PanelOn(object));
}

void DragPanelBase::OnPointerExit(const PointerEvent&, const Ref<Node>& object) {
  // Leaving a panel gives up the target, so a release outside the icons drops on nothing.
  ResetTarget();
  if (const auto panel = PanelOn(object)) panel->OnPointerExit();
}

void DragPanelBase::OnBeginDrag(const PointerEvent&, const Ref<Node>& object) {
  const auto panel = PanelOn(object);
  if (!panel || IsIcon(panel)) return;
  node()->SetActive(true);
  // Must come before SetDragPanel: it restores a panel left from an earlier drag, and would forget
  // the new one if it ran afterwards.
  Reset();
  SetDragPanel(panel);
}

void DragPanelBase::OnEndDrag(const PointerEvent&, const Ref<Node>&) {
  // The drop needs both panels, which Reset clears.
  DropAction();
  Reset();
  node()->SetActive(false);
}

bool DragPanelBase::IsRouteToParent(const PointerEvent& event, const Ref<Node>&) {
  // A first movement of (3, -8) goes to the list, since 3 < 8; (8, 3) lifts the panel, and so does
  // an equal (5, 5).
  return std::abs(event.delta.x) < std::abs(event.delta.y);
}

void DragPanelBase::SetDragPanel(const Ref<PlayerPanelBase>& panel) {
  if (!panel) return;
  m_dragPanel = panel;
  m_player = panel->mPlayer;
  // The panel stays switched off during the drag; Reset turns it on again if it still has a
  // player.
  panel->Disp(false);
}

void DragPanelBase::SetTargetPanel(const Ref<PlayerPanelBase>& panel) {
  if (!panel) return;
  m_targetPanel = panel;
  panel->node()->SetLocalScale(node()->local_scale());
}

void DragPanelBase::TargetPanelScaleReset() {
  // The scale goes back to 1, whatever it was before the panel was marked.
  if (m_targetPanel) m_targetPanel->node()->SetLocalScale(Vec3(1));
}

void DragPanelBase::ResetTarget() {
  TargetPanelScaleReset();
  m_targetPanel = nullptr;
}

void DragPanelBase::Reset() {
  // The drop may have emptied the panel, at the end of a list.
  if (m_dragPanel) m_dragPanel->Disp(static_cast<bool>(m_dragPanel->mPlayer));
  TargetPanelScaleReset();
  m_dragPanel = m_targetPanel = nullptr;
}

void DragPanelBase::DropAction() {
  // IsIcon is also false for a null target, which covers a release over no icon.
  if (!m_dragPanel || !IsIcon(m_targetPanel)) return;
  if (const auto icon = m_targetPanel.As<IconPanel>()) icon->IconAction(m_dragPanel, nullptr);
  TargetPanelScaleReset();
}

void DragPanelBase::ClickProfile(const Ref<PlayerPanelBase>& panel) { OpenPanelProfile::Ask(panel); }
