#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "core/other_user.h"
#include "model/owned_footballer_data.h"

#include "platform/base/fields.h"

// The points of one play day's matches in playing order; null while that match has not been played.
struct DailyGetPoint {
  std::optional<int> get_point_1st, get_point_2nd, get_point_3rd, get_point_4th, get_point_5th, get_point_6th,
      get_point_7th, get_point_8th, get_point_9th, get_point_10th;

  // The sum of the day's matches, a missing one counting 0.
  int Sum() const;

  RECORD(DailyGetPoint, FIELDS(get_point_1st, get_point_2nd, get_point_3rd, get_point_4th, get_point_5th, get_point_6th,
                               get_point_7th, get_point_8th, get_point_9th, get_point_10th))
};

// The user's own result in the running union cup.
struct UserGuildCupResult {
  // The points of a day 1 to 7; null for another day.
  std::shared_ptr<DailyGetPoint> GetPoints(int day) const;

  std::shared_ptr<DailyGetPoint> day_1_get_points;
  std::optional<int> day_1_max_point;
  std::shared_ptr<DailyGetPoint> day_2_get_points;
  std::optional<int> day_2_max_point;
  std::shared_ptr<DailyGetPoint> day_3_get_points;
  std::optional<int> day_3_max_point;
  std::shared_ptr<DailyGetPoint> day_4_get_points;
  std::optional<int> day_4_max_point;
  std::shared_ptr<DailyGetPoint> day_5_get_points;
  std::optional<int> day_5_max_point;
  std::shared_ptr<DailyGetPoint> day_6_get_points;
  std::optional<int> day_6_max_point;
  std::shared_ptr<DailyGetPoint> day_7_get_points;
  std::optional<int> day_7_max_point;
  std::optional<int> week_max_point;
  std::optional<int> week_max_get_day;
  std::optional<int> week_total_point;
  std::optional<int> in_guild_ranking;

  RECORD(UserGuildCupResult,
         FIELDS(day_1_get_points, day_1_max_point, day_2_get_points, day_2_max_point, day_3_get_points, day_3_max_point,
                day_4_get_points, day_4_max_point, day_5_get_points, day_5_max_point, day_6_get_points, day_6_max_point,
                day_7_get_points, day_7_max_point, week_max_point, week_max_get_day, week_total_point,
                in_guild_ranking))
};

// One member's standing inside a union's result.
struct GuildCupMember {
  std::shared_ptr<OtherUser> user;
  std::optional<int> week_max_point;
  std::optional<int> week_max_get_day;
  std::optional<int> total_max_get_point;
  std::optional<int> in_guild_ranking;  // Null or 0 when unranked.

  RECORD(GuildCupMember, FIELDS(user, week_max_point, week_max_get_day, total_max_get_point, in_guild_ranking))
};

// One union's result in a union cup.
struct GuildCupResult {
  int master_user_id = 0;
  std::string master_club_name;
  std::string master_short_club_name;
  int master_nationality_id = 0;
  std::optional<int> participants;
  std::optional<int> guild_ranking;
  std::optional<int> total_guild_get_point;
  std::vector<std::shared_ptr<GuildCupMember>> guild_cup_members;

  RECORD(GuildCupResult, FIELDS(master_user_id, master_club_name, master_short_club_name, master_nationality_id,
                                participants, guild_ranking, total_guild_get_point, guild_cup_members))
};

// The union-cup points of one match, as steps into the point tables of the evaluation board.
struct ResultGetPoint {
  int match_join = 0;        // 0 or 1.
  int match_result = 0;      // 0 lost, 1 drawn, 2 won.
  int match_score = 0;       // 0 to 10.
  int match_goal_diff = 0;   // 0 to 10.
  int match_possession = 0;  // In tens of percent.
  int match_consecutive_victory = 0;
  int match_consecutive_defeats = 0;  // 0 to 9.
  int match_consecutive_score = 0;
  int match_consecutive_scoreless = 0;
  int match_level_diff = 0;  // 0 to 5.

  RECORD(ResultGetPoint,
         FIELDS(match_join, match_result, match_score, match_goal_diff, match_possession, match_consecutive_victory,
                match_consecutive_defeats, match_consecutive_score, match_consecutive_scoreless, match_level_diff))
};

struct CupHelper;

// A footballer that a member of the union lends.
struct GuildHelper {
  // The same loan in the record of a friend's, which the match and the helper cards take.
  std::shared_ptr<CupHelper> GetCupHelper() const;

  std::shared_ptr<OtherUser> other_user;
  std::shared_ptr<OwnedFootballerData> user_footballer;

  RECORD(GuildHelper, FIELDS(other_user, user_footballer))
};

// A count of a union item that a union won.
struct AwardGuildItem {
  int guild_item_id = 0;
  int cnt = 0;

  RECORD(AwardGuildItem, FIELDS(guild_item_id, cnt))
};

// The outcome of a cup that the user took part in, sent once, when the cup has been decided.
struct FinishedGuildCupResult {
  int guild_cup_schedule_id = 0;
  int ranking_guild_id = 0;  // The union the user was ranked with.
  int guild_ranking = 0;
  int in_guild_ranking = 0;
  std::vector<std::shared_ptr<AwardGuildItem>> guild_award_items;
  std::vector<std::shared_ptr<AwardItem>> individual_award_items;
  std::vector<std::shared_ptr<AwardItem>> join_award_items;

  RECORD(FinishedGuildCupResult, FIELDS(guild_cup_schedule_id, ranking_guild_id, guild_ranking, in_guild_ranking,
                                        guild_award_items, individual_award_items, join_award_items))
};

// The member ranking's order: ranked members (a rank that is there and not 0) first, by rank; then the unranked; then
// null members. A strict weak order for a stable sort.
bool GuildCupMemberToSortAtInGuildRanking(const std::shared_ptr<GuildCupMember>& a,
                                          const std::shared_ptr<GuildCupMember>& b);
