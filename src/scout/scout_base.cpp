/*
 * Shows or hides a component by switching its node, the default behaviour that derived classes
 * extend.
 */
#include "scout/scout_base.h"

#include "platform/scene/node.h"

namespace Scout {

void ScoutBase::SetActive(bool active) { node()->SetActive(active); }

}  // namespace Scout

REGISTER_COMPONENT(Scout::ScoutBase);
REGISTER_COMPONENT(Scout::ScoutModel);
