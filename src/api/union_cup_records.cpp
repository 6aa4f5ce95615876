/*
 * Adds up a day's points, picks a day's record and orders members by rank, coping with null
 * throughout.
 */
#include "api/union_cup_records.h"

int DailyGetPoint::Sum() const {
  int sum = 0;
  for (const auto* point : {&get_point_1st, &get_point_2nd, &get_point_3rd, &get_point_4th, &get_point_5th,
                            &get_point_6th, &get_point_7th, &get_point_8th, &get_point_9th, &get_point_10th})
    sum += point->value_or(0);
  // Points of 3, null and 5 give 8; a day without matches gives 0.
  return sum;
}

std::shared_ptr<DailyGetPoint> UserGuildCupResult::GetPoints(int day) const {
  switch (day) {
    case 1:
      // The pointer is shared with this record and can be null for a valid day too, so test it
      // before calling Sum.
      return day_1_get_points;
    case 2:
      return day_2_get_points;
    case 3:
      return day_3_get_points;
    case 4:
      return day_4_get_points;
    case 5:
      return day_5_get_points;
    case 6:
      return day_6_get_points;
    case 7:
      return day_7_get_points;
    default:
      return nullptr;
  }
}

bool GuildCupMemberToSortAtInGuildRanking(const std::shared_ptr<GuildCupMember>& a,
                                          const std::shared_ptr<GuildCupMember>& b) {
  // 0: ranked, 1: unranked, 2: null.
  const auto group = [](const std::shared_ptr<GuildCupMember>& m) {
    if (!m) return 2;
    return m->in_guild_ranking && *m->in_guild_ranking != 0 ? 0 : 1;
  };
  const int ga = group(a), gb = group(b);
  if (ga != gb) return ga < gb;
  // Ranks 2, 0, null, 1 sort to 1, 2, 0, null. The group test also keeps null members and ranks
  // from being dereferenced.
  return ga == 0 && *a->in_guild_ranking < *b->in_guild_ranking;
}
