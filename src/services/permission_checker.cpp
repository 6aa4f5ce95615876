/*
 * Passes each permission call on to the platform layer and keeps no state, so that PermissionCheck
 * depends on this class alone.
 */
#include "services/permission_checker.h"

#include "platform/device/device.h"
#include "platform/device/permissions.h"

namespace Halvane::Kpx::Android::Utility {

using platform::Permissions;

int PermissionChecker::PERMISSION_GRANTED() { return Permissions::kGranted; }
int PermissionChecker::GetApiLevel() { return platform::Device::ApiLevel(); }
bool PermissionChecker::CheckSelfPermission(const std::string& name) { return Permissions::IsGranted(name); }
// On Android this is also false before the first request, so PermissionCheck asks once before it
// takes false for a final refusal.
bool PermissionChecker::ShouldShowRequestPermissionRationale(const std::string& name) {
  return Permissions::ShouldExplain(name);
}
void PermissionChecker::RequestPermissions(const std::vector<std::string>& names) { Permissions::Request(names, 0); }
void PermissionChecker::ActionApplicationDetailSettings() { Permissions::OpenSettings(); }

}  // namespace Halvane::Kpx::Android::Utility
