#include "modes/career/league_texts.h"

#include <algorithm>
#include <array>
#include <memory>

#include "api/career_records.h"
#include "api/json_helper.h"
#include "core/game_common_manager.h"
#include "core/utility.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/text_data.h"
#include "modes/career/career_data_manager.h"
#include "platform/base/json.h"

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
  const std::string text = TextDataManager::Change(kConditionTexts[condition_type]);
  if (condition_type == 1) {
    const int rank = std::clamp(condition_value, 0, 4);
    const std::string ending = rank > 0 ? TextDataManager::Change(kRankTexts[rank]) : "";
    // Also the places above the one asked for, so that a text may word the top place apart: "Finish 1st".
    return Utility::StringFormat(text, std::to_string(condition_value) + ending, condition_value - 1);
  }
  // Given as a number, so that a text may word a value apart: "Finish without a defeat" for none.
  return Utility::StringFormat(text, condition_value);
}

std::vector<MissionAwardPanel::MISSION_PARAM> MissionRows(const AreaParam& param, bool* broken) {
  using MISSION_PARAM = MissionAwardPanel::MISSION_PARAM;
  std::vector<MISSION_PARAM> rows;
  bool is_broken = false;
  // Reads each element of a JSON array; text that is no JSON gives nothing, anything else that is no list of
  // such records stops the reading.
  const auto read = [&]<class T>(const std::optional<std::string>& text, const auto& add) {
    if (is_broken || !text) return;
    const auto json = platform::Json::Parse(*text);
    if (!json || json->IsNull()) return;
    if (!json->IsArray()) {
      is_broken = true;
      return;
    }
    for (size_t i = 0; i < json->size(); ++i) {
      T record;
      if (!json->At(i).IsObject() || !JsonHelper::FromJson(json->At(i), record)) {
        is_broken = true;
        return;
      }
      add(record);
    }
  };
  if (param.mIsArea) {
    read.operator()<CareerAreaAward>(param.mAwardItems, [&](const CareerAreaAward& award) {
      rows.push_back({.evaluation_type = award.area_evaluation_type,
                      .is_area = true,
                      .award_item = FirstAward(award.area_award_items)});
    });
  } else {
    read.operator()<CareerLeagueAwards>(param.mAwardItems, [&](const CareerLeagueAwards& mission) {
      rows.push_back({.evaluation_type = mission.league_evaluation_type,
                      .condition_type = mission.condition_type,
                      .condition_value = mission.condition_value,
                      .award_item = FirstAward(mission.league_award_items)});
    });
  }
  if (broken) *broken = is_broken;
  if (is_broken) return rows;
  std::ranges::stable_sort(rows, {}, &MISSION_PARAM::evaluation_type);
  read.operator()<AwardItem>(param.mEntryAwardItems, [&](const AwardItem& item) {
    rows.push_back({.is_area = param.mIsArea, .award_item = FirstAward({item})});
  });
  if (broken) *broken = is_broken;
  if (is_broken) return rows;
  // The first row of each cleared star shows it; a star type out of range shows none.
  for (int i = 0; i < kStars; ++i) {
    if (!(param.mClear & (1 << i))) continue;
    const auto row = std::ranges::find(rows, i + 1, &MISSION_PARAM::evaluation_type);
    if (row != rows.end()) row->is_clear = true;
  }
  // A league in play has already won the missions of wins and points that it has reached: they only grow.
  if (const auto progress = param.mIsArea ? std::nullopt : ProgressInPlay(param.mId)) {
    for (MISSION_PARAM& row : rows) {
      const int reached = row.condition_type == 2 ? progress->wins : row.condition_type == 3 ? progress->points : -1;
      if (row.evaluation_type > 0 && reached >= 0 && reached >= row.condition_value) row.is_clear = true;
    }
  }
  if (!rows.empty()) rows.back().is_last = true;
  return rows;
}

std::optional<LeagueProgress> ProgressInPlay(int league_id) {
  const auto career = CareerDataManager::Instance();
  if (!career || league_id <= 0 || career->GetLeagueId() != league_id || career->mLeagueStepNum <= 1)
    return std::nullopt;
  // As the league's standing counts them.
  if (const auto& result = career->mUserCareerLeagueResult)
    return LeagueProgress{.wins = result->win.value_or(0), .points = result->point.value_or(0)};
  return LeagueProgress{.wins = career->mWin, .points = career->mPoint};
}
