/*
 * Declares the rows and managers for arena ranking periods, their awards and the arena banners.
 * Awards are fetched by group number and turned into award items, and banners are found by class
 * level and type. The schedule manager also holds a flag that links the set-up of its table to a
 * later rebuild of the squad filters.
 */
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "core/award_item.h"
#include "masterdata/manager_base.h"

namespace platform {
class Texture;
}

// One ranking period. Its dates are UTC, and entry ends when day 1 starts.
struct ArenaRankingScheduleData : DataBase::DataBasis {
  int id = 0;
  int minimum_arena_class_id = 0;
  std::string name;
  int pitch_limit_rarity_max = 0;
  int pitch_limit_total_rarity_max = 0;
  int pitch_limit_total_weight_max = 0;
  int field_effect_group = 0;
  int ranker_award_group = 0;
  int games_award_group = 0;
  int wins_award_group = 0;
  int entry_award_group = 0;
  // The dates stay as text in the row; nothing in this struct parses them.
  std::string entry_start_at;
  std::string day1_start_at;
  std::string day2_start_at;
  std::string day3_start_at;
  std::string day4_start_at;
  std::string day5_start_at;
  std::string day6_start_at;
  std::string end_at;

  RECORD(ArenaRankingScheduleData,
         FIELDS(id, minimum_arena_class_id, name, pitch_limit_rarity_max, pitch_limit_total_rarity_max,
                pitch_limit_total_weight_max, field_effect_group, ranker_award_group, games_award_group,
                wins_award_group, entry_award_group, entry_start_at, day1_start_at, day2_start_at, day3_start_at,
                day4_start_at, day5_start_at, day6_start_at, end_at))
};

class ArenaRankingScheduleDataManager
    : public DataBase::ManagerBase<ArenaRankingScheduleDataManager, ArenaRankingScheduleData> {
 public:
  // The squad filters list the schedules, so they are rebuilt on the main thread in the frame after a set-up.
  static void setupFilter();

 private:
  // Only marks the work and posts it, so the filters are not rebuilt on the thread that sets the
  // table up.
  void AfterSetup() override;
  void Update();

  // True from a set-up until the next Update takes it. It is atomic because the two may run on
  // different threads.
  std::atomic<bool> m_AfterSetupUpdate = false;
};

struct ArenaRankingAwardsData : DataBase::DataBasis {
  int id = 0;
  int group = 0;
  int type = 0;
  // The first and last final rank.
  int condition_min = 0;
  // The last rank is included, so 4 and 10 cover seven ranks.
  int condition_max = 0;
  // This and the next two fields are what GetAwardItem copies into the award item.
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;
  int show_top = 0;

  RECORD(ArenaRankingAwardsData,
         FIELDS(id, group, type, condition_min, condition_max, target_type, target_value, cnt, show_top))
};

class ArenaRankingAwardsDataManager
    : public DataBase::ManagerBase<ArenaRankingAwardsDataManager, ArenaRankingAwardsData> {
 public:
  // By ascending id.
  static Rows GetArenaRankingAwardsDataGroup(int group);
  static std::optional<AwardItem> GetAwardItem(const ArenaRankingAwardsData* row);
};

struct ArenaBannerTypesData : DataBase::DataBasis {
  MEMBER_ENUM(Type, NONE, RANKING_DETAIL_ENTRY_PERIOD, RANKING_DETAIL_OPEN, RANKING_DETAIL_NOT_OPEN);

  std::shared_ptr<platform::Texture> LoadIcon() const;

  int id = 0;
  std::string assetbundle_file_name;
  std::string file_name;
  // The arena class level that GetBannerDataByType compares with.
  int level = 0;
  // Without the braces a new row would start with an indeterminate type.
  Type type{};
  int assetbundle_no = 0;

  RECORD(ArenaBannerTypesData, FIELDS(id, assetbundle_file_name, file_name, level, type, assetbundle_no))
};

class ArenaBannerTypesDataManager : public DataBase::ManagerBase<ArenaBannerTypesDataManager, ArenaBannerTypesData> {
 public:
  // Takes the first match, and gives an empty Row when there is none.
  static Row GetBannerDataByType(int arena_class, ArenaBannerTypesData::Type type);
};
