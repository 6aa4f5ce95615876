/*
 * Finds the training schedule row for a day, works out which of its awards are open and how far
 * running campaigns raise them, and supplies the mini-games with parameter rows and footballers.
 * Schedule rows keep their awards as text that is parsed on demand, and a campaign is found by
 * looking up its type number under a constant's name. Advertise rows differ in that they carry
 * derived lists, which have to be built before a footballer index is asked for; building them
 * again draws a new order.
 */
#include "masterdata/tables/training_tables.h"

#include <string>
#include <utility>
#include <vector>

#include "core/game_state_manager.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/table_support.h"
#include "platform/base/random.h"

REGISTER_TABLE(DailyTrainingScheduleDataManager, .name = "daily_training_schedules");
REGISTER_TABLE(DailyTrainingGameDataManager, .name = "daily_training_games");
REGISTER_TABLE(IndividualTrainingGameDataManager, .name = "individual_training_games");
REGISTER_TABLE(DailyTrainingAdvertisesDataManager, .name = "daily_training_advertises");
REGISTER_TABLE(IndividualTrainingDataManager, .name = "individual_trainings");
REGISTER_TABLE(AbroadTrainingDataManager, .name = "abroad_trainings", .per_language = true);
REGISTER_TABLE(EntireTraningsDataManager, .name = "entire_trainings");

// Takes the weekday as given, without the login hour shift that Today makes, and parses the start
// dates without the row's time zone. The comparison is strict, so of two rows with the same start
// the earlier in the table stays. The result is null when no row of that weekday is running.
auto DailyTrainingScheduleDataManager::OnWeekday(int weekday) -> Row {
  Row chosen;
  for (const Row& row : Where(
           [&](const DailyTrainingScheduleData& row) { return row.week_num == weekday && DataBase::IsRunning(row); })) {
    if (!chosen || DataBase::ParseDate(row->start_at) > DataBase::ParseDate(chosen->start_at)) chosen = row;
  }
  return chosen;
}

// Each row keeps its own time zone: its training day begins at the login hour there. A row of that day with
// no start or no end stops the search; of several running rows the one that started last wins, ties the first.
auto DailyTrainingScheduleDataManager::Today() -> Row {
  Row chosen;
  for (const Row& row : AllData()) {
    // Taking the login hour off moves the small hours into the day before. With a day that starts
    // at 04:00, Monday 03:30 becomes Sunday 23:30 and still matches Sunday's row.
    const platform::DateTime now = DataBase::NowIn(row->time_zone_type).AddHours(-GameStateManager::LOGIN_HOUR);
    if (row->week_num != static_cast<int>(now.Weekday())) continue;
    // A row chosen before this point is still returned.
    if (row->start_at.empty() || row->end_at.empty()) break;
    if (!DataBase::IsRunning(*row)) continue;
    if (!chosen) {
      chosen = row;
      continue;
    }
    const auto start = DataBase::ParseUtc(row->time_zone_type, row->start_at);
    const auto chosen_start = DataBase::ParseUtc(chosen->time_zone_type, chosen->start_at);
    // If either start cannot be parsed, the earlier choice stays.
    if (start && chosen_start && *start > *chosen_start) chosen = row;
  }
  return chosen;
}

// A value is 0 when the constant is unknown or its campaign has no schedule, and Raised leaves an
// award unchanged for a raise of 0 and 0.
DailyTrainingAward::CoachRaise DailyTrainingAward::RunningCoachRaise() {
  const auto value = [](std::string_view name) {
    const auto type = GameConstantDataManager::GetConstantData(name);
    const auto schedule = type ? CampaignSchedulesDataManager::GetSchduleData(type->intValue) : nullptr;
    return schedule ? schedule->target_value : 0;
  };
  return {value("CAMPAIGN_TYPE_DAILY_COACH_INCREASE"), value("CAMPAIGN_TYPE_DAILY_COACH_RANKUP")};
}

// Follows next_coach_id from coach to coach. With a chain A, B, C and a rankup of 3, the steps
// reach B and then C, whose next id of 0 ends the loop, so the award becomes C's item; an addup of
// 2 turns a count of 1 into 3.
AwardItem DailyTrainingAward::Raised(const AwardItem& item, CoachRaise raise) {
  const auto item_type = GameConstantDataManager::GetConstantData("TARGET_TYPE_ITEM");
  if (!item_type || item.target_type != item_type->intValue) return item;
  AwardItem raised = item;
  const auto coach = CoachesDataManager::GetCoachFromItemID(item.target_value);
  if (!coach) return raised;
  auto rank = coach;
  for (int step = 0; step < raise.rankup && rank && rank->next_coach_id != 0; ++step) {
    rank = CoachesDataManager::Get(rank->next_coach_id);
    // A next coach that the table lacks ends the loop, and the award keeps the last item found.
    if (rank) raised.target_value = rank->item_id;
  }
  if (raise.addup >= 1) raised.cnt += raise.addup;
  return raised;
}

// A kind that is not listed here is measured against the total, so a new best-score kind has to be
// added to this line.
bool DailyTrainingAward::ByBest() const {
  using enum AwardType;
  const auto type = daily_training_award_type;
  return type == BRONZE || type == SILVER || type == HIGHEST_POINT_SCORE_HURDLE || type == HIGHEST_POINT_TIE_UP_HURDLE;
}

std::vector<DailyTrainingAward> DailyTrainingScheduleData::OpenAwards() const {
  std::vector<DailyTrainingAward> awards, campaign;
  DataBase::ReadList(normal_awards, awards);
  DataBase::ReadList(campaign_awards, campaign);
  awards.insert(awards.end(), campaign.begin(), campaign.end());
  const auto open = [](std::string_view name) {
    const auto type = GameConstantDataManager::GetConstantData(name);
    // An unknown constant counts as a campaign that is not running.
    return type && CampaignSchedulesDataManager::IsOpeningCampaign(type->intValue);
  };
  const bool hurdle = open("CAMPAIGN_TYPE_DAILY_HIGH_SCORE_HURDLE"), tie_up = open("CAMPAIGN_TYPE_DAILY_TIE_UP_HURDLE");
  // Bronze, silver and gold pass whichever cell they came from. If the score hurdle campaign runs
  // alone, kinds 4 and 5 stay and kinds 6 and 7 go.
  std::erase_if(awards, [&](const DailyTrainingAward& award) {
    using enum DailyTrainingAward::AwardType;
    const auto type = award.daily_training_award_type;
    return ((type == HIGHEST_POINT_SCORE_HURDLE || type == TOTAL_POINT_SCORE_UHRDLE) && !hurdle) ||
           ((type == HIGHEST_POINT_TIE_UP_HURDLE || type == TOTAL_POINT_TIE_UP_HURDLE) && !tie_up);
  });
  return awards;
}

void TrainingGameSettingData::AfterSetup() {
  // The array counts from 0, so status[0] is status1 and status[9] is status10. It is a copy: a
  // later change to a numbered field does not reach it.
  status = {status1, status2, status3, status4, status5, status6, status7, status8, status9, status10};
}

auto DailyTrainingGameDataManager::GetGameSettingData(int game_type, int setting_type) -> Row {
  return First(
      [&](const auto& row) { return row.daily_training_game_type == game_type && row.setting_type == setting_type; });
}

auto IndividualTrainingGameDataManager::GetGameSettingData(int game_type, int setting_type) -> Row {
  return First(
      [&](const auto& row) { return row.individual_training_type == game_type && row.setting_type == setting_type; });
}

// Starts from empty lists, so a repeated call replaces the earlier result instead of adding to it.
void DailyTrainingAdvertisesData::SettingDailyTrainingAdvertiseData() {
  pc_footballers.clear();
  for (const std::string* cell : {&pc_footballer_id1, &pc_footballer_id2, &pc_footballer_id3, &pc_footballer_id4,
                                  &pc_footballer_id5, &pc_footballer_id6, &pc_footballer_id7, &pc_footballer_id8,
                                  &pc_footballer_id9, &pc_footballer_id10, &pc_footballer_id11}) {
    SettingFootballsers(*cell, pc_footballers);
  }

  // Positions are counted in the list, not by cell, so a gap between the cells does no harm.
  gk_count = 0;
  idbox.clear();
  for (int i = 0; i < std::ssize(pc_footballers); ++i) {
    const auto footballer = PcFootballerDataManager::Get(pc_footballers[i].pc_footballer_id);
    // A footballer missing from the table keeps his place in pc_footballers but enters neither
    // gk_count nor idbox, so idbox can be the shorter list.
    if (!footballer) continue;
    if (footballer->IsGoalKeeper()) ++gk_count;
    idbox.push_back(i);
  }

  const int count = static_cast<int>(idbox.size());
  if (count < 2) return;
  // The drawn number indexes idbox and therefore has to stay below count.
  for (int& position : idbox) std::swap(position, idbox[platform::Random::Range(0, count)]);
}

// Relies on SettingDailyTrainingAdvertiseData having run; before that the list is empty and the
// answer is -1 for any index.
int DailyTrainingAdvertisesData::GetFootBallerDataIndex(bool gk, int index) const {
  const int listed = static_cast<int>(pc_footballers.size());
  if ((gk ? gk_count == 0 : gk_count >= listed) || index < 0 || index >= listed) return -1;
  const auto footballer_at = [&](int position) {
    return PcFootballerDataManager::Get(pc_footballers.at(position).pc_footballer_id);
  };

  // In a fixed order the index is itself the position. A keeper request fails unless a keeper
  // stands there, while a request with gk false accepts whichever known footballer it finds.
  if (!IsRandomSetting()) {
    const auto footballer = footballer_at(index);
    return footballer && (!gk || footballer->IsGoalKeeper()) ? index : -1;
  }
  // Those of the other kind do not use up the count. With idbox 4, 0, 2, a keeper at 0, gk false
  // and index 1, position 4 is skipped, 0 is passed over uncounted and 2 is returned.
  int to_skip = index;
  for (const int position : idbox) {
    const auto footballer = footballer_at(position);
    if (footballer && footballer->IsGoalKeeper() == gk && to_skip-- == 0) return position;
  }
  return -1;
}

auto DailyTrainingAdvertisesDataManager::GetGameSettingData(int id) -> Row {
  const Row row = Get(id);
  if (row) row->SettingDailyTrainingAdvertiseData();
  return row;
}
