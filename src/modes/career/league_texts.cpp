#include "modes/career/league_texts.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/game_common_manager.h"
#include "core/utility.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/text_data.h"
#include "modes/career/career_records.h"

namespace {

constexpr std::array kConditionTexts = {"",
                                        "MSG_LEAGUE_T_AWARDCONDITIONS1",
                                        "MSG_LEAGUE_T_AWARDCONDITIONS2",
                                        "MSG_LEAGUE_T_AWARDCONDITIONS3",
                                        "MSG_LEAGUE_T_AWARDCONDITIONS4",
                                        "MSG_LEAGUE_T_AWARDCONDITIONS5",
                                        "MSG_LEAGUE_T_AWARDCONDITIONS6"};
constexpr std::array kRankTexts = {"", "MSG_COMMON_T_RANK01_UNIT", "MSG_COMMON_T_RANK02_UNIT",
                                   "MSG_COMMON_T_RANK03_UNIT", "MSG_COMMON_T_RANK04_UNIT"};
constexpr int kStars = 3;

std::optional<AwardItem> FirstAward(const std::vector<AwardItem>& items) {
  if (items.empty()) return std::nullopt;
  const auto substitute = GameCommonManager::GetSubsutituteAwardItem(std::make_shared<AwardItem>(items.front()));
  return substitute ? std::optional(*substitute) : std::nullopt;
}

}  // namespace

std::string LeagueConditionText(int condition_type, int condition_value) {
  if (condition_type < 1 || condition_type >= static_cast<int>(kConditionTexts.size())) return {};
  std::string ending;
  if (condition_type == 1) {
    const int rank = std::clamp(condition_value, 0, 4);
    if (rank > 0) ending = TextDataManager::Change(kRankTexts[rank]);
  }
  return Utility::StringFormat(TextDataManager::Change(kConditionTexts[condition_type]),
                               std::to_string(condition_value) + ending);
}

std::vector<MissionRow> MissionRows(const AreaParam& param) {
  std::vector<MissionRow> rows;
  const std::string awards = param.mAwardItems.value_or("");
  if (param.mIsArea) {
    std::vector<CareerAreaAward> list;
    DataBase::ReadList(awards, list, {.skip_null = true, .skip_broken = true});
    for (const CareerAreaAward& award : list) {
      rows.push_back({.evaluation_type = award.area_evaluation_type,
                      .is_area = true,
                      .text = Utility::StringFormat(TextDataManager::Change("MSG_AREA_T_AWARDCONDITIONS"),
                                                    award.area_evaluation_type),
                      .award = FirstAward(award.area_award_items)});
    }
  } else {
    std::vector<CareerLeagueAwards> list;
    DataBase::ReadList(awards, list, {.skip_null = true, .skip_broken = true});
    for (const CareerLeagueAwards& mission : list) {
      rows.push_back({.evaluation_type = mission.league_evaluation_type,
                      .condition_type = mission.condition_type,
                      .condition_value = mission.condition_value,
                      .text = LeagueConditionText(mission.condition_type, mission.condition_value),
                      .award = FirstAward(mission.league_award_items)});
    }
    if (rows.empty()) {
      for (int k = 1; k <= kStars; ++k)
        rows.push_back({.evaluation_type = k,
                        .is_clear = k == kStars,
                        .condition_type = k,
                        .condition_value = k,
                        .text = LeagueConditionText(k, k)});
    }
  }
  std::ranges::stable_sort(rows, {}, &MissionRow::evaluation_type);
  std::vector<AwardItem> entry;
  if (param.mEntryAwardItems)
    DataBase::ReadList(*param.mEntryAwardItems, entry, {.skip_null = true, .skip_broken = true});
  for (const AwardItem& item : entry) rows.push_back({.is_area = param.mIsArea, .award = FirstAward({item})});
  // The first row of each cleared star shows it; a star type out of range shows none.
  for (int i = 0; i < kStars; ++i) {
    if (param.mClear < 0 || !(param.mClear & (1 << i))) continue;
    const auto row = std::ranges::find(rows, i + 1, &MissionRow::evaluation_type);
    if (row != rows.end()) row->is_clear = true;
  }
  if (!rows.empty()) rows.back().is_last = true;
  return rows;
}
