#include "services/permission_check.h"

#include "core/not_built.h"

std::vector<PermissionCheck::PermissionRequirement> PermissionCheck::PermissionsRequiredOnLaunch() {
  NotBuilt("permissions");
  return {};
}

void PermissionCheck::RequirePermissions(std::vector<PermissionRequirement>, OnFinished on_finished) {
  NotBuilt("permissions");
  on_finished(true, false);
}
