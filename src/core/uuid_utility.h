#pragma once

#include <string>

// The device id by which the server knows this installation.
class UUIDUtility {
 public:
  static std::string Get();
  static void Reset() {}
};

// A local install id: the time at which it was first asked for. The server never sees it.
class UiidUtility {
 public:
  static constexpr const char* UIID_SAVE_FILE = "uiid.sav";

  static std::string Get();
  static void Reset();
};
