/*
 * Registers the component; its animation task reports itself not built and leaves both nodes
 * untouched.
 */
#include "squad/icon_panel.h"

#include "core/not_built.h"

REGISTER_COMPONENT(IconPanel);

Task IconPanel::ObjAnim(Ref<Node>, Ref<Node>) {
  NotBuilt("squad lists");
  co_return;
}
