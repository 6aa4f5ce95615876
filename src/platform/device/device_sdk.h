#pragma once

#include <string>
#include <string_view>

namespace platform {

// Stands in for the phone's id, push and form-codec libraries: "push.register". It contacts nobody.
class DeviceSdk {
 public:
  static std::string AdvertisingId();
  // Empty until the device has registered.
  static std::string PushId();
  static void RegisterForPush(const std::string& advertising_id, const std::string& device_id);
  // Safe inside a URL. Decode throws for text that Encode did not write.
  static std::string Encode(std::string_view text);
  static std::string Decode(std::string_view text);
};

}  // namespace platform
