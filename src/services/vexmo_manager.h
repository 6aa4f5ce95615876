#pragma once

#include <string>

// The device and push SDK.
class VexmoManager {
 public:
  static std::string GetAID();
  static std::string GetRegistrationId();
};
