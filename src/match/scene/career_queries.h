// What the match screens ask of the career about the league being played.
#pragma once

#include <string>

#include "platform/base/date_time.h"

namespace career_queries {

std::string AreaName();
std::string LeagueName();
// True only in an event area that has not ended, with the time left.
bool LeagueLimitTime(platform::TimeSpan& remaining);
bool IsLeagueRaid();
std::string RaidEndAt();
bool WasOfficialLeagueMatch();
void GoToCareer();

}  // namespace career_queries
