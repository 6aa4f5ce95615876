#include "services/vexmo_manager.h"

#include "core/not_built.h"
#include "platform/device/device.h"

std::string VexmoManager::GetAID() { return platform::Device::Id(); }

std::string VexmoManager::GetRegistrationId() {
  NotBuilt("push registration");
  return {};
}
