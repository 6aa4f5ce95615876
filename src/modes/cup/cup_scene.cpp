/*
 * Turns raw cup values into the words, countdowns and local times that the hub's panels show. The
 * functions are static and work from their arguments alone, so a panel can call them without a
 * CupScene and in any order.
 */
#include "modes/cup/cup_scene.h"

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "masterdata/text_data.h"
#include "platform/base/format.h"
#include "platform/scene/node.h"
#include "ui/controls/remaining_time.h"

// The grade is the index itself: 1 gives "S", 8 gives "G". Slot 0 holds an empty word, and the
// range check gives the same for -1 or 9 instead of reading past the array.
std::string CupScene::GradeWord(int grade) {
  return grade >= 0 && grade < static_cast<int>(GRADE_WORD.size()) ? GRADE_WORD[grade] : "";
}

// No place yet reads as the dash alone: the dash followed by an ordinal ending ("-th") reads as no word at all.
std::string CupScene::GetRankStr(int rank) {
  if (rank == 0) return TextDataManager::Change("MSG_COMMON_T_GAMEPOINT4");
  return GameCommonManager::GetRankString(rank);
}

void CupScene::SetRemainTime(const Ref<Node>& obj, int time_zone_type, const std::string& time_str,
                             const Ref<Node>& panel) {
  const Ref<RemainingTime> counter = obj ? obj->Get<RemainingTime>() : nullptr;
  // Without a node or its RemainingTime nothing is set, and `panel` stays as it is.
  if (!counter) return;
  counter->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
  counter->SetTime(time_zone_type, time_str, true);
  if (panel) counter->PutAwayWhenEnded(panel);
}

// Goes through UTC, since `targetTime` is in the zone named by `time_zone_type`, not the user's.
platform::DateTime CupScene::getTimeUserTimeZone(int time_zone_type, platform::DateTime targetTime) {
  return LocalTimeZone::ConvertToLocalTime(GameStateManager::ConvertTimeToUTCZero(time_zone_type, targetTime));
}

std::string CupScene::GetCampaignName(CUP_CAMPAIGN_TYPE type, int hurdle) {
  switch (type) {
    case CUP_CAMPAIGN_TYPE::ENTRY:
      return TextDataManager::Change("MSG_COMMON_T_CAMPAIGN_ENTRY");
    case CUP_CAMPAIGN_TYPE::WIN_COUNT:
      // `hurdle` fills the placeholder of the two counting campaigns; the other types ignore it.
      return platform::Format(TextDataManager::Change("MSG_COMMON_T_CAMPAIGN_GAMEWINNUM"), hurdle);
    case CUP_CAMPAIGN_TYPE::MATCH_COUNT:
      return platform::Format(TextDataManager::Change("MSG_COMMON_T_CAMPAIGN_GAMEPLAY"), hurdle);
    case CUP_CAMPAIGN_TYPE::ALL_STEP:
      return TextDataManager::Change("MSG_COMMON_T_CAMPAIGN_GAMECOMPLETE");
    case CUP_CAMPAIGN_TYPE::ALL_MATCH:
      return TextDataManager::Change("MSG_COMMON_T_CAMPAIGN_GLOBALGAME");
    default:
      return {};
  }
}
