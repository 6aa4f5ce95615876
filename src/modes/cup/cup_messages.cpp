#include "modes/cup/cup_messages.h"

namespace Network {

bool MessageGetPossibilityCup::Read(const Json& data) {
  return GetListData(data, "current_cups", mCurrentCups) && GetData(data, "cup_schedule_ids", mCupScheduleIds) &&
         GetData(data, "regulation_cup_schedule_ids", mRegulationCupScheduleIds) &&
         GetData(data, "challenge_cup_schedule_id", mChallengeCupScheduleId) &&
         GetData(data, "beginner_cup_schedule_id", mBeginnerCupScheduleId) &&
         GetListData(data, "finished_cup_results", mFinishedCupResult) &&
         GetListData(data, "get_campaign_items", mGetCampaignItems) &&
         GetData(data, "cup_all_play_campaign_award_world_cup_groups", mCupAllPlayCampaignAwardWorldCupGroups);
}

}  // namespace Network
