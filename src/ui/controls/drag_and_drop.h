#pragma once

#include <utility>

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"
#include "ui/controls/find_interface.h"

class DragBase;

// On every panel that can be dragged or dropped on: hands its pointer events to the screen's drag layer, or a drag that
// the layer does not want to the list around it.
class DragAndDrop : public platform::Component,
                    public DragHandlers,
                    public platform::PointerEnterHandler,
                    public platform::PointerExitHandler,
                    public platform::PointerDownHandler,
                    public platform::PointerClickHandler {
 public:
  // Shared by all panels. Each write keeps one earlier value for StateBack.
  static bool mDraggable() { return m_draggable; }
  static void mDraggable(bool draggable) { m_preDraggable = std::exchange(m_draggable, draggable); }
  static bool mClickable() { return m_clickable; }
  static void mClickable(bool clickable) { m_preClickable = std::exchange(m_clickable, clickable); }
  static void StateBack();

  void OnPointerEnter(const platform::PointerEvent& event) override;
  void OnPointerExit(const platform::PointerEvent& event) override;
  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerClick(const platform::PointerEvent& event) override;
  void OnBeginDrag(const platform::PointerEvent& event) override;
  void OnDrag(const platform::PointerEvent& event) override;
  void OnEndDrag(const platform::PointerEvent& event) override;
  void OnPause(bool paused) override;

  static inline Ref<DragBase> mPanel;

 private:
  Vec3 DraggedPosition(const platform::PointerEvent& event);

  static inline bool m_draggable = true;
  static inline bool m_preDraggable = true;
  static inline bool m_clickable = true;
  static inline bool m_preClickable = true;

  Ref<Node> m_DraggingPlane;
  bool m_routeToParent = false;
  bool m_isDrag = false;

  COMPONENT(DragAndDrop)
};
