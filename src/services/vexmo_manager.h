#pragma once

#include <functional>
#include <string>

// The device and push SDK.
class VexmoManager {
 public:
  // The id by which the server knows this device.
  static std::string GetAID();
  static std::string GetRegistrationId();
  // Registers in the next frame, on the main thread, and then calls back.
  static void RegisterPUSH(std::function<void()> callback = nullptr);
  // For the parameters of the support form.
  static std::string EncodeVintrel(const std::string& text);
  static std::string DecodeVintrel(const std::string& text);
  static void runOnUIThread(std::function<void()> action);
};
