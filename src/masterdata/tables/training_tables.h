#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/manager_base.h"
#include "masterdata/tables/banner_tables.h"
#include "masterdata/tables/daily_award_item.h"

struct DailyTrainingAward {
  MEMBER_ENUM(AwardType, NONE, BRONZE, SILVER, GOLD, HIGHEST_POINT_SCORE_HURDLE, TOTAL_POINT_SCORE_UHRDLE,
              HIGHEST_POINT_TIE_UP_HURDLE, TOTAL_POINT_TIE_UP_HURDLE);

  AwardType daily_training_award_type{};
  int point_cnt = 0;  // The score to reach.
  std::vector<DailyAwardItem> daily_training_items{};

  // What the running daily-training campaigns do to the coaches among the awards: more of each, and higher ranks.
  struct CoachRaise {
    int addup = 0;
    int rankup = 0;
  };
  static CoachRaise RunningCoachRaise();
  // A coach item raised `rankup` ranks, as far as its ranks go, and its count raised by `addup`. Other items stay.
  static AwardItem Raised(const AwardItem& item, CoachRaise raise);

  // Kinds 1, 2, 4 and 6 are measured against the day's best, the others against its total.
  bool ByBest() const;
  bool IsReached(int best, int total) const {
    return daily_training_award_type != AwardType::NONE && (ByBest() ? best : total) >= point_cnt;
  }

  RECORD(DailyTrainingAward, FIELDS(daily_training_award_type, point_cnt, daily_training_items))
};

// The awards of one weekday.
struct DailyTrainingScheduleData : DataBase::DataBasis {
  int id = 0;
  int week_num = 0;  // 0 is Sunday. A day starts at 04:00.
  int daily_training_game_type = 0;
  std::string normal_awards;
  std::string campaign_awards;
  int time_zone_type = 0;
  std::string start_at;
  std::string end_at;

  // The normal awards, then the campaign ones; the hurdles only while their campaign runs.
  std::vector<DailyTrainingAward> OpenAwards() const;

  RECORD(DailyTrainingScheduleData, FIELDS(id, week_num, daily_training_game_type, normal_awards, campaign_awards,
                                           time_zone_type, start_at, end_at))
};

class DailyTrainingScheduleDataManager
    : public DataBase::ManagerBase<DailyTrainingScheduleDataManager, DailyTrainingScheduleData> {
 public:
  // The running row of a weekday (0 is Sunday); of several, the one that started last.
  static Row OnWeekday(int weekday);
  // The running row of today's training day, as the client shows it.
  static Row Today();
};

// One numbered parameter set of a mini-game.
struct TrainingGameSettingData : DataBase::DataBasis {
  void AfterSetup();

  int id = 0;
  int setting_type = 0;
  int status1 = 0;
  int status2 = 0;
  int status3 = 0;
  int status4 = 0;
  int status5 = 0;
  int status6 = 0;
  int status7 = 0;
  int status8 = 0;
  int status9 = 0;
  int status10 = 0;

  std::array<int, 10> status{};

  RECORD(TrainingGameSettingData,
         FIELDS(id, setting_type, status1, status2, status3, status4, status5, status6, status7, status8, status9,
                status10),
         DERIVED(status))
};

struct DailyTrainingGameData : TrainingGameSettingData {
  int daily_training_game_type = 0;

  RECORD(DailyTrainingGameData, FIELDS(daily_training_game_type))
};

class DailyTrainingGameDataManager : public DataBase::ManagerBase<DailyTrainingGameDataManager, DailyTrainingGameData> {
 public:
  static Row GetGameSettingData(int game_type, int setting_type);
  static Rows MakeList() { return AllData(); }
};

struct IndividualTrainingGameData : TrainingGameSettingData {
  int individual_training_type = 0;

  RECORD(IndividualTrainingGameData, FIELDS(individual_training_type))
};

class IndividualTrainingGameDataManager
    : public DataBase::ManagerBase<IndividualTrainingGameDataManager, IndividualTrainingGameData> {
 public:
  static Row GetGameSettingData(int game_type, int setting_type);
  static Rows MakeList() { return AllData(); }
};

// The footballers who appear in the mini-games during a tie-up campaign.
struct DailyTrainingAdvertisesData : DataBase::DataBasis {
  bool IsRandomSetting() const { return assign == 0; }
  // Builds the three fields below, and draws a new order.
  void SettingDailyTrainingAdvertiseData();
  static void SettingFootballsers(std::string_view cell, std::vector<Footballers>& list) {
    AdvertiseDemoData::SettingFootballsers(cell, list);
  }
  // A position in `pc_footballers`, or -1. In a random order `index` counts among the keepers or the field players.
  int GetFootBallerDataIndex(bool gk, int index) const;

  std::vector<Footballers> pc_footballers;
  int gk_count = 0;
  // The positions of those whom the footballer table knows, shuffled.
  std::vector<int> idbox;

  int id = 0;
  int assign = 0;
  std::string pc_footballer_id1;
  std::string pc_footballer_id2;
  std::string pc_footballer_id3;
  std::string pc_footballer_id4;
  std::string pc_footballer_id5;
  std::string pc_footballer_id6;
  std::string pc_footballer_id7;
  std::string pc_footballer_id8;
  std::string pc_footballer_id9;
  std::string pc_footballer_id10;
  std::string pc_footballer_id11;

  RECORD(DailyTrainingAdvertisesData,
         FIELDS(id, assign, pc_footballer_id1, pc_footballer_id2, pc_footballer_id3, pc_footballer_id4,
                pc_footballer_id5, pc_footballer_id6, pc_footballer_id7, pc_footballer_id8, pc_footballer_id9,
                pc_footballer_id10, pc_footballer_id11))
};

class DailyTrainingAdvertisesDataManager
    : public DataBase::ManagerBase<DailyTrainingAdvertisesDataManager, DailyTrainingAdvertisesData> {
 public:
  // The row, freshly prepared.
  static Row GetGameSettingData(int id);
};

struct IndividualTrainingData : DataBase::DataBasis {
  int id = 0;
  int individual_training_type = 0;
  int footballer_level = 0;
  int training_point_cost = 0;
  int club_exp = 0;
  int footballer_level_coefficient = 0;

  RECORD(IndividualTrainingData, FIELDS(id, individual_training_type, footballer_level, training_point_cost, club_exp,
                                        footballer_level_coefficient))
};

class IndividualTrainingDataManager
    : public DataBase::ManagerBase<IndividualTrainingDataManager, IndividualTrainingData> {};

// A study-abroad course.
struct AbroadTrainingData : DataBase::DataBasis {
  int id = 0;
  std::string name;
  int ticket_cnt = 0;
  int footballer_exp = 0;
  int time = 0;

  RECORD(AbroadTrainingData, FIELDS(id, name, ticket_cnt, footballer_exp, time))
};

class AbroadTrainingDataManager : public DataBase::ManagerBase<AbroadTrainingDataManager, AbroadTrainingData> {};

struct EntireTraningsData : DataBase::DataBasis {
  int id = 0;
  int unlock_club_level = 0;
  int training_point_cost = 0;
  int club_exp = 0;
  int16_t drop_guild_point_rate = 0;
  int16_t fw_rate = 0;
  int16_t mf_rate = 0;
  int16_t df_rate = 0;
  int16_t gk_rate = 0;
  int16_t sp_rate = 0;
  int16_t get_coach_rate = 0;
  int16_t get_medal_rate = 0;
  int16_t get_footballer_rate = 0;
  int16_t get_item_rate = 0;
  int all_footballer_exp_min = 0;
  int all_footballer_exp_max = 0;
  int position_footballer_exp_min = 0;
  int position_footballer_exp_max = 0;
  int sp_footballer_exp_min = 0;
  int sp_footballer_exp_max = 0;
  std::string get_coach_list;
  std::string get_medal_list;
  std::string get_footballer_list;
  std::string get_item_list;

  RECORD(EntireTraningsData,
         FIELDS(id, unlock_club_level, training_point_cost, club_exp, drop_guild_point_rate, fw_rate, mf_rate, df_rate,
                gk_rate, sp_rate, get_coach_rate, get_medal_rate, get_footballer_rate, get_item_rate,
                all_footballer_exp_min, all_footballer_exp_max, position_footballer_exp_min,
                position_footballer_exp_max, sp_footballer_exp_min, sp_footballer_exp_max, get_coach_list,
                get_medal_list, get_footballer_list, get_item_list))
};

class EntireTraningsDataManager : public DataBase::ManagerBase<EntireTraningsDataManager, EntireTraningsData> {
 public:
  static Rows MakeList() { return AllData(); }
};
