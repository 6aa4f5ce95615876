/*
 * Ranks two member rows by when their clubs last played, after first settling rows that are null
 * or lack a club.
 */
#include "union/guild.h"

#include "platform/base/date_time.h"

int GuildMemberToSortAtPlayedAt::Compare(const std::shared_ptr<GuildMember>& a, const std::shared_ptr<GuildMember>& b) {
  // Two null rows tie at 0, which a sort's ordering needs; a lone null goes behind.
  if (!a || !b) return a == b ? 0 : !a ? 1 : -1;
  if (!a->other_user || !b->other_user) return a->other_user == b->other_user ? 0 : !a->other_user ? 1 : -1;
  // A time that does not read counts as the earliest.
  platform::DateTime played_a, played_b;
  platform::DateTime::TryParse(a->other_user->played_at, played_a);
  platform::DateTime::TryParse(b->other_user->played_at, played_b);
  if (played_a < played_b) return 1;
  if (played_b < played_a) return -1;
  return 0;
}
