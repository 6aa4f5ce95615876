#pragma once

#include "squad/player_panel_base.h"

class DragBase;

// A place that footballer panels are dropped on.
class IconPanel : public PlayerPanelBase {
 public:
  virtual void IconAction(const Ref<PlayerPanelBase>& /*panel*/, const Ref<DragBase>& /*drag*/) {}
  // A copy of the dropped panel shrinks away.
  virtual Task ObjAnim(Ref<Node> obj, Ref<Node> drag);

  COMPONENT(IconPanel)
};
