#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "masterdata/manager_base.h"
#include "platform/base/date_time.h"

struct GuildCupItemData : AwardItem {
  RECORD(GuildCupItemData)
};

struct GuildDropMedalData {
  int cnt = 0;
  int weight = 0;

  RECORD(GuildDropMedalData, FIELDS(cnt, weight))
};

struct GuildWeekTotalPointItemData {
  int week_total_point = 0;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;

  RECORD(GuildWeekTotalPointItemData, FIELDS(week_total_point, target_type, target_value, cnt))
};

struct GuildCupGuildItemData {
  int guild_item_id = 0;
  int cnt = 0;

  RECORD(GuildCupGuildItemData, FIELDS(guild_item_id, cnt))
};

// One union cup, held over seven play days.
struct GuildCupSchedulesData : DataBase::DataBasis {
  MEMBER_ENUM(DAY, NONE, _1, _2, _3, _4, _5, _6, _7);
  static constexpr int kDays = 7;

  // Needs the game constant "MAX_GUILD_USER".
  void AfterSetup();

  // The cell that starts or ends a day, which is clamped to 1 to 7.
  const std::string& DayBound(int day, bool start) const;
  // As written, or with `use_time_zone` in the device's time. The earliest date when the cell is none.
  platform::DateTime GetDateTime(int day, bool start, bool use_time_zone) const;
  // The day whose window, as written, holds the date; 0 for none.
  int GetDay(platform::DateTime date) const;
  static bool isInterval(platform::DateTime target, platform::DateTime start, platform::DateTime end) {
    return start <= target && target <= end;
  }

  int id = 0;
  int division_id = 0;  // Matched exactly: 0 is no wildcard here.
  std::string name;
  int guild_cup_ranking_award_group = 0;
  int guild_cup_individual_award_group = 0;
  int condition_join_award = 0;
  std::string join_awards;
  int stadium_type = 0;
  std::string drop_medal_list;
  int drop_medal_rate = 0;
  std::string drop_campaign_items;
  int drop_campaign_rate = 0;
  std::string week_total_point_award_items;
  int guild_point_cost = 0;
  int award_win_club_exp = 0;
  int award_lose_club_exp = 0;
  int award_draw_club_exp = 0;
  int award_win_footballer_exp = 0;
  int award_lose_footballer_exp = 0;
  int award_draw_footballer_exp = 0;
  int award_win_club_money = 0;
  int award_lose_club_money = 0;
  int award_draw_club_money = 0;
  std::string ranking_corrections;
  int time_zone_type = 0;
  std::string day_1_start_at;
  std::string day_1_end_at;
  std::string day_2_start_at;
  std::string day_2_end_at;
  std::string day_3_start_at;
  std::string day_3_end_at;
  std::string day_4_start_at;
  std::string day_4_end_at;
  std::string day_5_start_at;
  std::string day_5_end_at;
  std::string day_6_start_at;
  std::string day_6_end_at;
  std::string day_7_start_at;
  std::string day_7_end_at;

  std::vector<GuildCupItemData> mJoinAwads;
  std::vector<GuildDropMedalData> mDropMedalList;
  std::vector<GuildCupItemData> mDropCampaignItems;
  std::vector<GuildWeekTotalPointItemData> mWeekTotalPointAwardItems;
  std::vector<int> mRankingCorrections;  // By rank within the union, from 1.

  RECORD(GuildCupSchedulesData,
         FIELDS(id, division_id, name, guild_cup_ranking_award_group, guild_cup_individual_award_group,
                condition_join_award, join_awards, stadium_type, drop_medal_list, drop_medal_rate, drop_campaign_items,
                drop_campaign_rate, week_total_point_award_items, guild_point_cost, award_win_club_exp,
                award_lose_club_exp, award_draw_club_exp, award_win_footballer_exp, award_lose_footballer_exp,
                award_draw_footballer_exp, award_win_club_money, award_lose_club_money, award_draw_club_money,
                ranking_corrections, time_zone_type, day_1_start_at, day_1_end_at, day_2_start_at, day_2_end_at,
                day_3_start_at, day_3_end_at, day_4_start_at, day_4_end_at, day_5_start_at, day_5_end_at,
                day_6_start_at, day_6_end_at, day_7_start_at, day_7_end_at),
         DERIVED(mJoinAwads, mDropMedalList, mDropCampaignItems, mWeekTotalPointAwardItems, mRankingCorrections))
};

class GuildCupSchedulesDataManager : public DataBase::ManagerBase<GuildCupSchedulesDataManager, GuildCupSchedulesData> {
 public:
  static Rows MakeList() { return AllData(); }
  // The cup with a day open now, and that day; else null and 0.
  static Row GetOpeningData(int division_id, int& day);
  // The cup that is under way, the pauses between its days included.
  static Row GetHeldPeriodData(int division_id);
  // The earliest cup that starts between `days1` and `days2` days from now.
  static Row GetBeforeScheduleData(int division_id, int days1, int days2);
  static Row GetBefore_0_Data(int division_id, int days) { return GetBeforeScheduleData(division_id, days, 0); }
  static Row GetBefore_7_2_Data(int division_id) { return GetBeforeScheduleData(division_id, 7, 2); }
  // The cup that finished last, and the one that had finished before that one began.
  static Row GetLastTimeData(int division_id);
  static Row GetBeforeLastData(int division_id);

 private:
  static Rows OfDivision(int division_id);
  static Row LastEndedBefore(int division_id, platform::DateTime moment);
};

struct GuildCupPraiseTextsData : DataBase::DataBasis {
  int id = 0;
  uint32_t rank_min = 0;
  uint32_t rank_max = 0;
  std::string text_key;

  RECORD(GuildCupPraiseTextsData, FIELDS(id, rank_min, rank_max, text_key))
};

class GuildCupPraiseTextsDataManager
    : public DataBase::ManagerBase<GuildCupPraiseTextsDataManager, GuildCupPraiseTextsData> {
 public:
  // The row whose lowest rank is that rank; none otherwise.
  static Row GetRankData(int rank) {
    return First([rank](const GuildCupPraiseTextsData& row) { return static_cast<int>(row.rank_min) == rank; });
  }
};
