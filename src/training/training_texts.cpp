/*
 * Works out levels and needed experience from the level table and words them, and course lengths,
 * for display. The functions keep no state, so they can be called in any order.
 */
#include "training/training_texts.h"

#include "core/utility.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "ui/controls/remaining_time.h"

namespace TrainingTexts {

std::string LevelText(int level) {
  return TextDataManager::Change("MSG_COMMON_T_LEVEL") +
         Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_LEVELNUM"), level);
}

int LevelNeed(const OwnedFootballerData& footballer, int level) {
  if (!footballer.commonData) return 0;
  const auto row = FootballerLevelDataManager::TryGet(footballer.commonData->rarity_id, level);
  return row ? row->experience : 0;
}

int PredictLevel(const OwnedFootballerData& footballer, int gain) {
  if (gain < 1 || !footballer.commonData) return 0;
  const int max = FootballerLevelDataManager::GetLevelMax(footballer.commonData->rarity_id, footballer.limit_break);
  if (footballer.level > max) return 0;
  int level = footballer.level;
  // The experience held counts only towards the level he stands at.
  int64_t rest = static_cast<int64_t>(gain) + footballer.level_experience;
  // With 30 held at level 5, a gain of 100 and rows of 50 and 120, rest goes from 130 to 80 to
  // -40, and the answer is 6.
  while (true) {
    const auto row = FootballerLevelDataManager::TryGet(footballer.commonData->rarity_id, level);
    if (!row) return 0;
    rest -= row->experience;
    if (rest < 0) return level;
    // The highest level needs a row too; experience beyond it is dropped.
    if (level == max) return max;
    ++level;
  }
}

std::string Duration(int minutes) {
  if (minutes < 1) return {};
  using Type = RemainingTime::RemainingType;
  // Under an hour, or whole hours within a day, the one coarse number of the countdowns reads best ("30 min", "2 h").
  if (minutes < 60 || (minutes % 60 == 0 && minutes < 24 * 60))
    return RemainingTime::GetString(Type::ABOUT_TIME, minutes * 60);
  // Takes lengths such as 105 minutes, and everything from a full day up; the countdowns count in
  // seconds, hence the factor of 60.
  return RemainingTime::GetString(Type::ALWAYS, minutes * 60, TextDataManager::Change("MSG_STUDYABROAD_T_DURATION"));
}

}  // namespace TrainingTexts
