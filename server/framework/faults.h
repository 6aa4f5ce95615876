#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/date_time.h"

namespace server {

// What journeys have asked to go wrong with one request.
struct Faults {
  // Uses up the faults that wait for this path: a command's, or a file's. `token` tells a request from its resends.
  static Faults Take(const std::string& path, bool is_api, const std::string& token = {});
  // Notes a request that could be read, by its token: its resends count once.
  static void Read(const std::string& path, const std::string& token);
  // Notes a command that the server answered with a failure of its own, not one that a journey forced.
  static void Refused(const std::string& path, int status);
  // Whether a fault waits for every request, which the request's token tells from its resends.
  static bool WantTokens();
  static bool IsMaintenance();
  // The start of a maintenance that a journey has announced, which has not begun.
  static std::optional<platform::DateTime> PlannedMaintenance();
  // A delayed reply has been sent, or was never going to be.
  static void DelayServed();
  // Blocks a held reply until a journey releases it.
  static void AwaitRelease(uint64_t hold);

  // Answered in place of the handler: a result code, or for a file an HTTP status.
  std::optional<int> status;
  double delay_seconds = 0;
  // When above 0, the reply is held back until a journey releases the holds up to this one.
  uint64_t hold = 0;
  // The request is carried out, but its reply never arrives.
  bool lose_reply = false;
  // Every session ends before the request is read.
  bool expire_session = false;
  // The request is answered as during a maintenance.
  bool maintenance = false;
};

}  // namespace server
