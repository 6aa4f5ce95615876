/*
 * On start, reports club customisation as not built and deactivates its node.
 */
#include "avatar/club_customization.h"

#include "core/not_built.h"

REGISTER_COMPONENT(ClubCustomization);

void ClubCustomization::OnStart() {
  NotBuilt("club customisation");
  node()->SetActive(false);
}
