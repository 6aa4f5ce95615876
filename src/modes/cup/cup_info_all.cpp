#include "modes/cup/cup_info_all.h"

#include "core/not_built.h"
#include "masterdata/tables/cup_tables.h"
#include "modes/cup/cup_messages.h"

void PossibilityCupInfo::Set(const Network::MessageGetPossibilityCup& msg) {
  current_cups = msg.mCurrentCups;
  cup_schedule_ids = msg.mCupScheduleIds;
  regulation_cup_schedule_ids = msg.mRegulationCupScheduleIds;
  challenge_cup_schedule_id = msg.mChallengeCupScheduleId;
  beginner_cup_schedule_id = msg.mBeginnerCupScheduleId;
  finished_cup_result = msg.mFinishedCupResult;
  campaign_item = msg.mGetCampaignItems;
  cup_all_play_campaign_award_world_cup_groups = msg.mCupAllPlayCampaignAwardWorldCupGroups;
}

std::shared_ptr<CurrentCup> PossibilityCupInfo::GetEntryCup(CUP_TYPE cup_type) const {
  for (const auto& cup : current_cups) {
    if (cup && cup->cup_type == static_cast<int>(cup_type)) return cup;
  }
  return nullptr;
}

int CupInfoAll::GetMatchPointCost() const {
  NotBuilt("cups");
  return 0;
}

std::string CupInfoAll::GetCupName() const {
  const auto schedule = CupScheduleDataManager::Get(mSelectCupScheId);
  return schedule ? schedule->GetCupName() : std::string();
}

int CupResult::GetCurrentGames() const {
  NotBuilt("cups");
  return 0;
}

int CupResult::GetMatchMax() const {
  NotBuilt("cups");
  return 0;
}
