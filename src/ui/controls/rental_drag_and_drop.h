#pragma once

#include <utility>

#include "ui/controls/drag_and_drop.h"

class DragBase;

namespace RentalPlayerSetting {

// On each helper card: as the shared handler, with switches of its own, and only for a card that holds a footballer.
class DragAndDrop : public ::DragAndDrop {
 public:
  static bool mDraggable() { return m_draggable; }
  static void mDraggable(bool draggable) { m_preDraggable = std::exchange(m_draggable, draggable); }
  static void StateBackDraggable() { m_draggable = m_preDraggable; }

  void OnPointerClick(const platform::PointerEvent& event) override;
  void OnBeginDrag(const platform::PointerEvent& event) override;
  void OnDrag(const platform::PointerEvent& event) override;
  void OnEndDrag(const platform::PointerEvent& event) override;

  static inline Ref<DragBase> mPanel;
  static inline bool mClickable = true;

 private:
  bool HoldsFootballer() const;

  static inline bool m_draggable = true;
  static inline bool m_preDraggable = true;

  COMPONENT(DragAndDrop)
};

}  // namespace RentalPlayerSetting
