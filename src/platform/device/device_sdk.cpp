/*
 * Answers the game's id and push calls from the computer itself. The advertising id is simply
 * Device::Id(), and the push id is derived from the two ids passed to RegisterForPush, then held
 * in this process.
 */
#include "platform/device/device_sdk.h"

#include "platform/base/crypto.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/device/stand_in.h"

namespace platform {
namespace {
std::string push_id;
}

std::string DeviceSdk::AdvertisingId() { return Device::Id(); }
std::string DeviceSdk::PushId() { return push_id; }

void DeviceSdk::RegisterForPush(const std::string& advertising_id, const std::string& device_id) {
  // The ids identify the account, so they stay out of the journal.
  if (StandIn::Record({"push.register", {}}).value_or(StandIn::Outcome::Success) != StandIn::Outcome::Success) return;
  // Equal ids give an equal push id, and a registration that does not succeed leaves the previous
  // value in place.
  push_id = "simulated-" + Encode(Sha256(advertising_id + device_id));
}

std::string DeviceSdk::Encode(std::string_view text) {
  // Bytes FB FF FE are "+//+" in Base64 and leave here as "-__-".
  return Replace(Replace(Base64Encode(text), "+", "-"), "/", "_");
}
std::string DeviceSdk::Decode(std::string_view text) {
  return Base64Decode(Replace(Replace(text, "-", "+"), "_", "/"));
}

}  // namespace platform
