/*
 * Wraps the static calls of DeviceSdk, so that callers depend on this class alone. Most are passed
 * straight on, while push registration is first handed to the UI thread.
 */
#include "services/vexmo_manager.h"

#include "core/native_utility.h"
#include "platform/device/device.h"
#include "platform/device/device_sdk.h"

using platform::DeviceSdk;

std::string VexmoManager::GetAID() { return DeviceSdk::AdvertisingId(); }
std::string VexmoManager::GetRegistrationId() { return DeviceSdk::PushId(); }
std::string VexmoManager::EncodeVintrel(const std::string& text) { return DeviceSdk::Encode(text); }
std::string VexmoManager::DecodeVintrel(const std::string& text) { return DeviceSdk::Decode(text); }
void VexmoManager::runOnUIThread(std::function<void()> action) { NativeUtility::RunOnUIThread(std::move(action)); }

void VexmoManager::RegisterPUSH(std::function<void()> callback) {
  // The callback is moved into the action because that may run after this method has returned.
  runOnUIThread([callback = std::move(callback)] {
    DeviceSdk::RegisterForPush(GetAID(), platform::Device::Id());
    if (callback) callback();
  });
}
