#pragma once

#include <string>
#include <vector>

#include "platform/base/date_time.h"

// What a screen or a window that rests over one hears of the game's clock: the turns of the login day (the clock
// running past its start in the club's region, or a reply that moved the clock past it) and the moments it was given.
// A moment is passed once the clock is past its whole second. The server's clock counts whole seconds and holds that
// what ends at a moment runs through that second, and the game's clock, set to the server's second at each reply, is
// never ahead of it: a screen that asks the server at the turn finds the moment passed there too, and one that watches
// the moment again after an answer given in its own second keeps it.
class ClockWatch {
 public:
  // From now on: what the clock has done before is no turn, and the moments are forgotten.
  void Start();
  // A turn once the game's clock passes this moment (UTC); a moment already passed is none.
  void Watch(platform::DateTime utc);
  // The same for a moment as the tables write it, in that time-zone type; an empty text or one that is no date is none.
  void Watch(int time_zone_type, const std::string& moment);
  // The starts and ends of the campaigns of these types.
  void WatchCampaigns(const std::vector<int>& campaign_types);
  // Whether the clock has turned since Start or the last call that said so.
  bool Turned();

 private:
  int m_heardDayTurns = -1;
  std::vector<platform::DateTime> m_moments;
};
