/*
 * Forwards a panel's pointer events, with the panel's own node, to the one drag layer that all
 * panels share. The layer decides at the start of a drag whether the surrounding list gets it, and
 * that choice holds until the drag ends. Otherwise the layer is moved to the pointer's world
 * position at each drag event.
 */
#include "ui/controls/drag_and_drop.h"

#include <optional>

#include "platform/ui/canvas.h"
#include "ui/controls/drag_base.h"

using platform::PointerEvent;

REGISTER_COMPONENT(DragAndDrop);

// Goes back one write only. After true, a single write of false is undone to true; after two
// writes of false the kept value is false as well.
void DragAndDrop::StateBack() {
  m_draggable = m_preDraggable;
  m_clickable = m_preClickable;
}

void DragAndDrop::OnPointerEnter(const PointerEvent& event) {
  if (mPanel) mPanel->OnPointerEnter(event, node());
}

void DragAndDrop::OnPointerExit(const PointerEvent& event) {
  if (mPanel) mPanel->OnPointerExit(event, node());
}

void DragAndDrop::OnPointerDown(const PointerEvent& event) {
  // A panel that was hidden in mid-drag never heard of that drag's end.
  m_routeToParent = m_isDrag = false;
  if (mPanel) mPanel->OnPointerDown(event, node());
}

// A drag that ends over its own panel is no tap.
void DragAndDrop::OnPointerClick(const PointerEvent& event) {
  if (m_clickable && mPanel && !m_routeToParent && !m_isDrag) mPanel->OnClick(event, node());
}

void DragAndDrop::OnBeginDrag(const PointerEvent& event) {
  if (!m_draggable) return;
  if (mPanel) {
    m_routeToParent = mPanel->IsRouteToParent(event, node());
    if (m_routeToParent) return FindInterface::PassUp(node(), &BeginDragHandler::OnBeginDrag, event);
    mPanel->OnBeginDrag(event, node());
    // Gives DraggedPosition a plane to work on before the pointer has hovered over another rect.
    m_DraggingPlane = node();
    mPanel->SetPos(DraggedPosition(event));
  }
  m_isDrag = true;
}

void DragAndDrop::OnDrag(const PointerEvent& event) {
  if (m_routeToParent) return FindInterface::PassUp(node(), &DragHandler::OnDrag, event);
  if (!mPanel) return;
  mPanel->SetPos(DraggedPosition(event));
  mPanel->OnDrag(event, node());
}

void DragAndDrop::OnEndDrag(const PointerEvent& event) {
  // The flag is cleared as it is read, so the next drag starts without the old route.
  if (std::exchange(m_routeToParent, false)) return FindInterface::PassUp(node(), &EndDragHandler::OnEndDrag, event);
  m_isDrag = false;
  if (mPanel) mPanel->OnEndDrag(event, node());
}

void DragAndDrop::OnPause(bool paused) {
  // On resuming, a drag still marked as running is ended with an empty event, so that the layer
  // can finish it.
  if (!paused && m_isDrag) OnEndDrag({});
}

Vec3 DragAndDrop::DraggedPosition(const PointerEvent& event) {
  // The plane follows the hovered rect; over nothing suitable the last one stays in use.
  if (event.hovered && event.hovered->has_rect()) m_DraggingPlane = event.hovered;
  if (!m_DraggingPlane) return Vec3(0);
  const std::optional<Vec2> local = platform::ScreenToLocal(*m_DraggingPlane, event.position);
  return local ? m_DraggingPlane->ToWorld({*local, 0}) : Vec3(0);
}
