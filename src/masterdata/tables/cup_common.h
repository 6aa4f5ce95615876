#pragma once

#include <memory>
#include <string>
#include <vector>

#include "masterdata/manager_base.h"

// The shapes that the tables of all four cup kinds repeat.

// The award for a range of ranks.
struct CupAwardRow : DataBase::DataBasis {
  MEMBER_ENUM(SHOW_TOP, NONE, LEFT, RIGHT);

  int id = 0;
  int group = 0;
  int rank_min = 0;
  int rank_max = 0;
  std::string cup_award_items;  // A JSON array of AwardItem.
  SHOW_TOP show_top{};

  RECORD(CupAwardRow, FIELDS(id, group, rank_min, rank_max, cup_award_items, show_top))
};

template <class TManager, class TData>
class CupAwardTable : public DataBase::ManagerBase<TManager, TData> {
 public:
  // The first row after the group's first that is featured on the left, or else that first row.
  static std::shared_ptr<TData> GetMainAward(int award_group) {
    const auto rows = TManager::Where([&](const TData& row) { return row.group == award_group; });
    for (size_t i = 1; i < rows.size(); ++i) {
      if (rows[i]->show_top == TData::SHOW_TOP::LEFT) return rows[i];
    }
    return rows.empty() ? nullptr : rows.front();
  }
};

// How the matches of a phase, or of a cup without phases, are played.
template <class Base>
struct CupMatchColumns : Base {
  int max_games = 0;
  int stadium_type = 0;
  int match_point_cost = 0;
  int award_win_footballer_exp = 0;
  int award_lose_footballer_exp = 0;
  int award_draw_footballer_exp = 0;
  int time_zone_type = 0;

  RECORD(CupMatchColumns, FIELDS(max_games, stadium_type, match_point_cost, award_win_footballer_exp,
                                 award_lose_footballer_exp, award_draw_footballer_exp, time_zone_type))
};

struct CupPhaseRow : CupMatchColumns<DataBase::DataBasis> {
  int id = 0;
  int phase_number = 0;
  std::string name;          // May hold placeholders: show GetPhaseName.
  int upper_user_count = 0;  // The last rank of a group that goes on.

  RECORD(CupPhaseRow, FIELDS(id, phase_number, name, upper_user_count))
};

template <class TManager, class TData>
class CupPhaseTable : public DataBase::ManagerBase<TManager, TData> {
 public:
  static std::shared_ptr<TData> GetData(int schedule_id, int phase_number) {
    return TManager::First(
        [&](const TData& row) { return row.ScheduleId() == schedule_id && row.phase_number == phase_number; });
  }
  // The number of the phase with that id; 1 without the row.
  static int GetPhaseNumber(int phase_id) {
    const auto row = TManager::Get(phase_id);
    return row ? row->phase_number : 1;
  }
};

// The secretary's comment on a range of ranks.
struct CupPraiseRow : DataBase::DataBasis {
  // As a bound, these stand for the lines that the caller gives.
  static constexpr int UPPER_VALUE = -2;
  static constexpr int LOWER_VALUE = -1;

  bool Covers(int rank, int upper_line = UPPER_VALUE, int lower_line = LOWER_VALUE) const;
  std::string Line() const;

  int id = 0;
  int rank_min = 0;
  int rank_max = 0;
  std::string text_key;

  RECORD(CupPraiseRow, FIELDS(id, rank_min, rank_max, text_key))
};

struct CupScheduleRow : DataBasisRegionGroup {
  void AfterSetup();

  int id = 0;
  int division_id = 0;  // 0 is every division.
  std::string name;
  std::string description;

  RECORD(CupScheduleRow, FIELDS(id, division_id, name, description))
};

// A cup that users enter beforehand.
struct EntryCupScheduleRow : CupScheduleRow {
  bool IsEntryPeriod() const;

  int cup_schedule_group = 0;
  int required_user_count = 0;
  int regulation_id = 0;  // 0 or less: none.
  int cup_entry_campaign_award_group = 0;
  int cup_games_campaign_award_group = 0;
  int cup_wins_campaign_award_group = 0;
  std::string have_limit_footballer_ids;
  int have_limit_rarity_5 = 0;
  int have_limit_rarity_6 = 0;
  int have_limit_rarity_7 = 0;
  int time_zone_type = 0;
  std::string entry_start_at;
  std::string entry_end_at;

  RECORD(EntryCupScheduleRow,
         FIELDS(cup_schedule_group, required_user_count, regulation_id, cup_entry_campaign_award_group,
                cup_games_campaign_award_group, cup_wins_campaign_award_group, have_limit_footballer_ids,
                have_limit_rarity_5, have_limit_rarity_6, have_limit_rarity_7, time_zone_type, entry_start_at,
                entry_end_at))
};
