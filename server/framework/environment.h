// What every handler may ask about the running server.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"

struct RegionData;

namespace server {

struct Environment {
  static inline std::filesystem::path home;
  // "https://127.0.0.1:PORT/"
  static inline std::string base_url;
  // "wss://127.0.0.1:PORT", the chat's listener; the game adds the path.
  static inline std::string chat_url;
  // Checks the signatures of the store's purchases.
  static inline std::string store_public_key;
};

// The server's time, in UTC. It stands still during a request, and the game's table classes see the same.
platform::DateTime Now();
int64_t UnixNow();
// "yyyy-MM-dd HH:mm:ss", the form of dates in replies.
std::string DateText(platform::DateTime time = Now());

// The region of the caller's address, the one that its sign-up offers first: every caller is on this computer, so its
// locale stands in for the address's country, and a country of no region's nation gets the first region. Null only
// when the content has no region.
std::shared_ptr<RegionData> AddressRegion();

// A row of "game_constants". Throws when the content lacks it.
int Constant(std::string_view name);
// The status number of a tutorial step, such as "V260_TUTORIAL_STATUS_SIGN_UP".
int TutorialStatus(std::string_view name);

}  // namespace server
