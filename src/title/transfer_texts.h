#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "api/status_code.h"

struct DivisionUser;

// The refusals that the ways of moving a club have in common. A time that cannot be read leaves its text unfilled.
namespace TransferTexts {

std::string WithStatus(std::string_view key, Network::StatusCode status);
// A club that has moved must wait an hour. The minutes left are rounded up, unless `round_up` is clear.
std::string MovedTooRecently(const std::string& moved_at, bool round_up = true);
std::string PasswordBanned(const std::string& banned_until);
std::string DeviceLimit(const std::string& changed_at);
std::string TooManyWrongPasswords(const std::string& changed_at);
// One line for each club: its name and level, and with `with_last_play` when it was last played.
std::string ClubLines(std::string_view line_key, const std::vector<std::shared_ptr<DivisionUser>>& clubs,
                      bool with_last_play);

}  // namespace TransferTexts
