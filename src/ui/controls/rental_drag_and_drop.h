#pragma once

#include <utility>

#include "platform/scene/ref.h"

class DragBase;

namespace RentalPlayerSetting {

// The helper cards have a drag layer and switches of their own.
class DragAndDrop {
 public:
  static bool mDraggable() { return m_draggable; }
  static void mDraggable(bool draggable) { m_preDraggable = std::exchange(m_draggable, draggable); }

  static inline Ref<DragBase> mPanel;
  static inline bool mClickable = true;

 private:
  static inline bool m_draggable = true;
  static inline bool m_preDraggable = true;
};

}  // namespace RentalPlayerSetting
