/*
 * Answers which cup the player is in, which phase it has reached and what that phase costs, by
 * joining the received standing with the master tables. A CupResult holds a type and ids;
 * CurrentOf turns these into one plain record, and small getters read single fields of it, looking
 * the row up anew on each call. CupInfoAll forwards to its current result, while
 * PossibilityCupInfo keeps the list of entered cups, which a network message replaces and which
 * entry and cancel patch locally.
 */
#include "core/cup_info_all.h"

#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "modes/cup/cup_messages.h"

// The lists are replaced, not merged, so changes made by RegistCurrentCups and CancelCurrentCups
// last only until the next message.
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

// Gives the first entry of the type. The pointer is the list's own, so a caller that writes
// through it, as RegistCurrentCups does, changes the stored entry.
std::shared_ptr<CurrentCup> PossibilityCupInfo::GetEntryCup(CUP_TYPE cup_type) const {
  for (const auto& cup : current_cups) {
    if (cup && cup->cup_type == static_cast<int>(cup_type)) return cup;
  }
  return nullptr;
}

int CupInfoAll::GetMatchPointCost() const { return mCurrentResult ? mCurrentResult->GetCurrentMatchPointCost() : 0; }

int CupInfoAll::GetTimeZoneType() const { return mCurrentResult ? mCurrentResult->GetCurrentTimeZoneType() : 0; }

std::optional<std::string> CupInfoAll::GetPhaseEndTimeStr() const {
  return mCurrentResult ? mCurrentResult->GetCurrentPhaseEndTimeStr() : std::nullopt;
}

std::string CupInfoAll::GetCupName() const {
  const auto schedule = CupScheduleDataManager::Get(mSelectCupScheId);
  return schedule ? schedule->GetCupName() : std::string();
}

std::string CupInfoAll::GetCupPhaseName() const {
  return mCurrentResult ? mCurrentResult->GetCupPhaseName() : std::string();
}

namespace {

// The record that says how the matches of the standing's present phase are played, or of a challenge cup.
struct CurrentRecord {
  int max_games = 0;
  int match_point_cost = 0;
  std::optional<int> phase_number;
  int time_zone_type = 0;
  std::optional<std::string> end_at;
};

template <class Row>
CurrentRecord RecordOf(const std::shared_ptr<Row>& row) {
  if (!row) return {};
  CurrentRecord record{row->max_games, row->match_point_cost, std::nullopt, row->time_zone_type, row->end_at};
  // Rows of a table without a phase_number column still go through this template; their record
  // leaves the number unset, and GetCurrentPhase then gives 1.
  if constexpr (requires { row->phase_number; }) record.phase_number = row->phase_number;
  return record;
}

CurrentRecord CurrentOf(const CupResult& result) {
  // Phase rows are found by target_phase_id, but a challenge cup's record by its schedule id. A
  // missing id, a missing row or another type gives the empty record, so the match maximum and the
  // cost are 0.
  switch (static_cast<CUP_TYPE>(result.cup_type.value_or(0))) {
    case CUP_TYPE::NORMAL_CUP:
      return result.target_phase_id ? RecordOf(CupPhaseDataManager::Get(*result.target_phase_id)) : CurrentRecord{};
    case CUP_TYPE::REGULATION_CUP:
      return result.target_phase_id ? RecordOf(RegulationCupPhaseDataManager::Get(*result.target_phase_id))
                                    : CurrentRecord{};
    case CUP_TYPE::CHALLENGE_CUP:
      return result.target_schedule_value
                 ? RecordOf(ChallengeCupScheduleDataManager::Get(*result.target_schedule_value))
                 : CurrentRecord{};
    default:
      return {};
  }
}

}  // namespace

int CupResult::GetCurrentPhase() const { return CurrentOf(*this).phase_number.value_or(1); }

int CupResult::GetGames(int phase_num) const {
  const std::optional<int>* phases[4][3] = {{&phase_1_win, &phase_1_lose, &phase_1_draw},
                                            {&phase_2_win, &phase_2_lose, &phase_2_draw},
                                            {&phase_3_win, &phase_3_lose, &phase_3_draw},
                                            {&phase_4_win, &phase_4_lose, &phase_4_draw}};
  if (phase_num < 1 || phase_num > 4) return 0;
  int games = 0;
  for (const std::optional<int>* value : phases[phase_num - 1]) {
    // One unset count makes the whole phase 0: 2 wins, 1 loss and 0 draws give 3, but 2 wins and 1
    // loss with the draws unset give 0.
    if (!*value) return 0;
    games += **value;
  }
  return games;
}

int CupResult::GetCurrentGames() const { return GetGames(GetCurrentPhase()); }

int CupResult::GetMatchMax() const { return CurrentOf(*this).max_games; }

int CupResult::GetCurrentMatchPointCost() const { return CurrentOf(*this).match_point_cost; }

int CupResult::GetCurrentTimeZoneType() const { return CurrentOf(*this).time_zone_type; }

std::optional<std::string> CupResult::GetCurrentPhaseEndTimeStr() const { return CurrentOf(*this).end_at; }

std::string CupNameOf(int cup_type, std::optional<int> target_schedule_value) {
  if (!target_schedule_value) return {};
  const int id = *target_schedule_value;
  switch (static_cast<CUP_TYPE>(cup_type)) {
    case CUP_TYPE::CHALLENGE_CUP: {
      const auto row = ChallengeCupScheduleDataManager::Get(id);
      return row ? row->name : std::string();
    }
    case CUP_TYPE::REGULATION_CUP: {
      const auto row = RegulationCupScheduleDataManager::Get(id);
      return row ? row->name : std::string();
    }
    case CUP_TYPE::NORMAL_CUP: {
      const auto row = CupScheduleDataManager::Get(id);
      return row ? row->name : std::string();
    }
    default:
      return {};
  }
}

// A challenge cup is named by its schedule alone, so its cup name serves as the phase name and
// target_phase_id is ignored.
std::string CupPhaseNameOf(int cup_type, std::optional<int> target_schedule_value, std::optional<int> target_phase_id) {
  switch (static_cast<CUP_TYPE>(cup_type)) {
    case CUP_TYPE::CHALLENGE_CUP:
      return CupNameOf(cup_type, target_schedule_value);
    case CUP_TYPE::REGULATION_CUP: {
      const auto row = target_phase_id ? RegulationCupPhaseDataManager::Get(*target_phase_id) : nullptr;
      return row ? row->GetPhaseName() : std::string();
    }
    case CUP_TYPE::NORMAL_CUP: {
      const auto row = target_phase_id ? CupPhaseDataManager::Get(*target_phase_id) : nullptr;
      return row ? row->GetPhaseName() : std::string();
    }
    default:
      return {};
  }
}

std::string CupResult::GetCupName() const { return CupNameOf(cup_type.value_or(0), target_schedule_value); }

std::string CupResult::GetCupPhaseName() const {
  return CupPhaseNameOf(cup_type.value_or(0), target_schedule_value, target_phase_id);
}

void PossibilityCupInfo::CancelCurrentCups(int _cup_type, std::optional<int> _target_schedule_value) {
  for (auto cup = current_cups.rbegin(); cup != current_cups.rend(); ++cup) {
    if (*cup && (*cup)->cup_type == _cup_type && (*cup)->target_schedule_value == _target_schedule_value) {
      // erase needs a forward iterator, and base() of a reverse iterator points one past its
      // element; stepping on once first makes base() land on the match. Returning at once matters,
      // as erase invalidates the loop's iterators.
      current_cups.erase(std::next(cup).base());
      return;
    }
  }
}

void PossibilityCupInfo::RegistCurrentCups(int _cup_type, std::optional<int> _target_schedule_value) {
  if (_cup_type != static_cast<int>(CUP_TYPE::NORMAL_CUP) && _cup_type != static_cast<int>(CUP_TYPE::REGULATION_CUP))
    return;
  std::shared_ptr<CurrentCup> entry = GetEntryCup(static_cast<CUP_TYPE>(_cup_type));
  // The entry is found by type alone, so registering a second normal cup overwrites the first
  // one's schedule instead of adding another entry. Fields not written below, such as rank_group,
  // keep their old values.
  if (!entry) entry = current_cups.emplace_back(std::make_shared<CurrentCup>());
  entry->cup_type = _cup_type;
  entry->target_schedule_value = _target_schedule_value;
  const auto schedule = _cup_type == static_cast<int>(CUP_TYPE::NORMAL_CUP) && _target_schedule_value
                            ? CupScheduleDataManager::Get(*_target_schedule_value)
                            : nullptr;
  const bool middle = schedule && schedule->IsMiddleEntry();
  entry->is_halfway = middle ? 1 : 0;
  // Only a middle entry gets a phase id here. Otherwise the id is cleared, which also drops a
  // phase left from the cup that this one replaces.
  const auto phase = middle ? CupPhaseDataManager::GetData(*_target_schedule_value, 1) : nullptr;
  entry->target_phase_id = phase ? std::optional<int>(phase->id) : std::nullopt;
}
