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

void PossibilityCupInfo::CancelCurrentCups(int _cup_type, std::optional<int> _target_schedule_value) {
  for (auto cup = current_cups.rbegin(); cup != current_cups.rend(); ++cup) {
    if (*cup && (*cup)->cup_type == _cup_type && (*cup)->target_schedule_value == _target_schedule_value) {
      current_cups.erase(std::next(cup).base());
      return;
    }
  }
}

void PossibilityCupInfo::RegistCurrentCups(int _cup_type, std::optional<int> _target_schedule_value) {
  if (_cup_type != static_cast<int>(CUP_TYPE::NORMAL_CUP) && _cup_type != static_cast<int>(CUP_TYPE::REGULATION_CUP))
    return;
  std::shared_ptr<CurrentCup> entry = GetEntryCup(static_cast<CUP_TYPE>(_cup_type));
  if (!entry) entry = current_cups.emplace_back(std::make_shared<CurrentCup>());
  entry->cup_type = _cup_type;
  entry->target_schedule_value = _target_schedule_value;
  const auto schedule = _cup_type == static_cast<int>(CUP_TYPE::NORMAL_CUP) && _target_schedule_value
                            ? CupScheduleDataManager::Get(*_target_schedule_value)
                            : nullptr;
  const bool middle = schedule && schedule->IsMiddleEntry();
  entry->is_halfway = middle ? 1 : 0;
  const auto phase = middle ? CupPhaseDataManager::GetData(*_target_schedule_value, 1) : nullptr;
  entry->target_phase_id = phase ? std::optional<int>(phase->id) : std::nullopt;
}
