/*
 * Answers questions about a club's cups by joining its standings with the master tables. For a
 * running cup, CurrentOf picks the table by cup type and brings its row into one common record,
 * from which the current phase, game limit, cost, time zone and end time are read. PhaseValue does
 * the same for the numbered phase fields, which the score getters and the drop-out rule share.
 * CupInfoAll passes its questions on to the standing it holds, and PossibilityCupInfo keeps the
 * list of entered cups. Missing ids and rows lead to fallback values, not to errors.
 */
#include "core/cup_info_all.h"

#include <algorithm>

#include "api/cup_define.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"

// The first entry of the type is returned, whatever its schedule. The overload further down
// compares the schedule as well.
std::shared_ptr<CurrentCup> PossibilityCupInfo::GetEntryCup(CUP_TYPE cup_type) const {
  for (const auto& cup : current_cups) {
    if (cup && cup->cup_type == static_cast<int>(cup_type)) return cup;
  }
  return nullptr;
}

// This getter and those after it can be called while no standing is held: they then give 0,
// nullopt or an empty text.
int CupInfoAll::GetMatchPointCost() const { return mCurrentResult ? mCurrentResult->GetCurrentMatchPointCost() : 0; }

int CupInfoAll::GetTimeZoneType() const { return mCurrentResult ? mCurrentResult->GetCurrentTimeZoneType() : 0; }

std::optional<std::string> CupInfoAll::GetPhaseEndTimeStr() const {
  return mCurrentResult ? mCurrentResult->GetCurrentPhaseEndTimeStr() : std::nullopt;
}

std::string CupInfoAll::GetCupName() const { return mCurrentResult ? mCurrentResult->GetCupName() : std::string(); }

std::string CupInfoAll::GetCupPhaseName() const {
  return mCurrentResult ? mCurrentResult->GetCupPhaseName() : std::string();
}

namespace {

// The record that says how the matches of the standing's present phase are played, or of a challenge cup.
struct CurrentRecord {
  // Tells a missing row from a row whose numbers are 0, since the other fields look the same in
  // both cases.
  bool found = false;
  int max_games = 0;
  int match_point_cost = 0;
  std::optional<int> phase_number;
  int time_zone_type = 0;
  std::optional<std::string> end_at;
};

template <class Row>
CurrentRecord RecordOf(const std::shared_ptr<Row>& row) {
  if (!row) return {};
  CurrentRecord record{true, row->max_games, row->match_point_cost, std::nullopt, row->time_zone_type, row->end_at};
  // A row type without a phase_number still compiles and leaves the field empty, which
  // GetCurrentPhase reads as phase 1.
  if constexpr (requires { row->phase_number; }) record.phase_number = row->phase_number;
  return record;
}

CurrentRecord CurrentOf(const CupResult& result) {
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
    case CUP_TYPE::BEGINNER_CUP: {
      // A beginner phase is played in its window of the day.
      const auto row = result.target_phase_id ? BeginnerCupPhaseDataManager::Get(*result.target_phase_id) : nullptr;
      if (!row) return {};
      std::string start, end;
      row->GetBeginnerCupStartEndTime(start, end);
      // The end comes from the daily window, not from the row's end_at. An empty text becomes
      // nullopt, so callers see that there is no end instead of a blank one.
      return CurrentRecord{true,
                           row->max_games,
                           row->match_point_cost,
                           row->phase_number,
                           row->time_zone_type,
                           end.empty() ? std::nullopt : std::optional(end)};
    }
    default:
      return {};
  }
}

}  // namespace

int CupResult::GetCurrentPhase() const { return CurrentOf(*this).phase_number.value_or(1); }

// Wins, losses and draws added up, but a phase with one of the three unset counts as not played:
// 2, 1 and 0 give 3 games, while 2, 1 and unset give 0.
int CupResult::GetGames(int phase_num) const {
  const std::optional<int>* phases[4][3] = {{&phase_1_win, &phase_1_lose, &phase_1_draw},
                                            {&phase_2_win, &phase_2_lose, &phase_2_draw},
                                            {&phase_3_win, &phase_3_lose, &phase_3_draw},
                                            {&phase_4_win, &phase_4_lose, &phase_4_draw}};
  // Has to come before the table is indexed with phase_num - 1, as 0 or 5 would read outside it.
  if (phase_num < 1 || phase_num > 4) return 0;
  int games = 0;
  for (const std::optional<int>* value : phases[phase_num - 1]) {
    if (!*value) return 0;
    games += **value;
  }
  return games;
}

int CupResult::GetCurrentGames() const { return GetGames(GetCurrentPhase()); }

// Each of these getters looks the row up again through CurrentOf. Nothing is cached, so a changed
// phase id counts from the next call.
int CupResult::GetMatchMax() const { return CurrentOf(*this).max_games; }

int CupResult::GetCurrentMatchPointCost() const { return CurrentOf(*this).match_point_cost; }

int CupResult::GetCurrentTimeZoneType() const { return CurrentOf(*this).time_zone_type; }

std::optional<std::string> CupResult::GetCurrentPhaseEndTimeStr() const { return CurrentOf(*this).end_at; }

// The type chooses the table and the id is only a key within it, so the same id can name different
// cups under different types. Both have to come from the same record.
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
    case CUP_TYPE::BEGINNER_CUP: {
      const auto row = BeginnerCupScheduleDataManager::Get(id);
      return row ? row->name : std::string();
    }
    default:
      return {};
  }
}

std::string CupPhaseNameOf(int cup_type, std::optional<int> target_schedule_value, std::optional<int> target_phase_id) {
  switch (static_cast<CUP_TYPE>(cup_type)) {
    case CUP_TYPE::CHALLENGE_CUP:
      // A challenge cup is shown under its own name here, and target_phase_id is ignored.
      return CupNameOf(cup_type, target_schedule_value);
    case CUP_TYPE::REGULATION_CUP: {
      const auto row = target_phase_id ? RegulationCupPhaseDataManager::Get(*target_phase_id) : nullptr;
      return row ? row->GetPhaseName() : std::string();
    }
    case CUP_TYPE::NORMAL_CUP: {
      const auto row = target_phase_id ? CupPhaseDataManager::Get(*target_phase_id) : nullptr;
      return row ? row->GetPhaseName() : std::string();
    }
    case CUP_TYPE::BEGINNER_CUP: {
      const auto row = target_phase_id ? BeginnerCupPhaseDataManager::Get(*target_phase_id) : nullptr;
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

namespace {

// The kinds that a club enters with a deck, which share one entry.
bool IsEntryKind(int cup_type) {
  return cup_type == static_cast<int>(CUP_TYPE::NORMAL_CUP) || cup_type == static_cast<int>(CUP_TYPE::REGULATION_CUP) ||
         cup_type == static_cast<int>(CUP_TYPE::BEGINNER_CUP);
}

// The values of phase 1 to 4, in the order of the standing's fields.
const std::optional<int>* PhaseValue(const CupResult& r, int phase_num, int column) {
  const std::optional<int>* phases[4][7] = {{&r.phase_1_point, &r.phase_1_goal_diff, &r.phase_1_ranking, &r.phase_1_win,
                                             &r.phase_1_lose, &r.phase_1_draw, &r.phase_1_result_viewed},
                                            {&r.phase_2_point, &r.phase_2_goal_diff, &r.phase_2_ranking, &r.phase_2_win,
                                             &r.phase_2_lose, &r.phase_2_draw, &r.phase_2_result_viewed},
                                            {&r.phase_3_point, &r.phase_3_goal_diff, &r.phase_3_ranking, &r.phase_3_win,
                                             &r.phase_3_lose, &r.phase_3_draw, &r.phase_3_result_viewed},
                                            {&r.phase_4_point, &r.phase_4_goal_diff, &r.phase_4_ranking, &r.phase_4_win,
                                             &r.phase_4_lose, &r.phase_4_draw, &r.phase_4_result_viewed}};
  if (phase_num < 1 || phase_num > 4) return nullptr;
  // Points into r and must not be used after r is gone. Only the phase is checked, so column has
  // to be one of the Column values.
  return phases[phase_num - 1][column];
}

// Gives 0 both for an unset value and for a phase outside 1 to 4. Code that must tell unset from 0
// calls PhaseValue itself, as the drop-out rule does.
int PhaseInt(const CupResult& r, int phase_num, int column) {
  const std::optional<int>* value = PhaseValue(r, phase_num, column);
  return value ? value->value_or(0) : 0;
}

// These are the column indexes of the table in PhaseValue, so both orders have to change together.
// Phase 2 with RANKING reads row 1, column 2, which is phase_2_ranking.
enum Column { POINT, GOAL_DIFF, RANKING, WIN, LOSE, DRAW, VIEWED };

// The drop-out rule for a cup whose phase records `PhaseOf(k)` give the places that go on.
template <class PhaseManager>
bool IsLostBy(const CupResult& result, int max_phase) {
  if (!result.target_schedule_value || !result.target_phase_id) return false;
  const auto current = PhaseManager::Get(*result.target_phase_id);
  if (!current) return false;
  const int p = current->phase_number;
  if (p < 1 || p > max_phase) return false;
  // An unset ranking does not put a club out, but a ranking of 0 does. With 8 places going on,
  // rank 8 stays in and rank 9 is out. If the phase has no row, upper is 0, so a ranking of 1 or
  // more is out as well.
  const auto out_in = [&](int k) {
    const std::optional<int>* ranking = PhaseValue(result, k, RANKING);
    if (!ranking || !*ranking) return false;
    const auto phase = PhaseManager::GetData(*result.target_schedule_value, k);
    const int upper = phase ? phase->upper_user_count : 0;
    return **ranking == 0 || **ranking > upper;
  };
  // Earlier phases decide on their rankings alone, whether or not their results were viewed.
  for (int k = 1; k < p; ++k) {
    if (out_in(k)) return true;
  }
  // The current phase counts only once its result has been viewed, so a false here can also mean
  // that the club has not been shown its result yet.
  if (!result.IsResultView(p)) return false;
  return out_in(p);
}

}  // namespace

int CupResult::GetRanking(int phase_num) const { return PhaseInt(*this, phase_num, RANKING); }
int CupResult::GetPoints(int phase_num) const { return PhaseInt(*this, phase_num, POINT); }
int CupResult::GetGoalDiff(int phase_num) const { return PhaseInt(*this, phase_num, GOAL_DIFF); }
int CupResult::GetWin(int phase_num) const { return PhaseInt(*this, phase_num, WIN); }
int CupResult::GetLose(int phase_num) const { return PhaseInt(*this, phase_num, LOSE); }
int CupResult::GetDraw(int phase_num) const { return PhaseInt(*this, phase_num, DRAW); }
int CupResult::GetResultViewed(int phase_num) const { return PhaseInt(*this, phase_num, VIEWED); }

// False only when the flag is set to something other than 1. An unset flag or a phase outside 1 to
// 4 counts as viewed, while GetResultViewed gives 0 for both, so one cannot stand in for the
// other.
bool CupResult::IsResultView(int phase_num) const {
  const std::optional<int>* viewed = PhaseValue(*this, phase_num, VIEWED);
  return !viewed || !*viewed || **viewed == 1;
}

bool CupResult::IsMatchMax() const {
  const CurrentRecord record = CurrentOf(*this);
  // Without the test of found, a standing with no row could count as full, because its limit is 0
  // and 0 games already reach that.
  return record.found && GetGames(GetCurrentPhase()) >= record.max_games;
}

int CupResult::GetDispGameCount(int pahse_num, int max_game_num, bool increment_flag) const {
  // With 3 games played and a maximum of 3, the increment still gives 3, not 4.
  return std::min(GetGames(pahse_num) + (increment_flag ? 1 : 0), max_game_num);
}

bool CupResult::IsLost() const {
  switch (static_cast<CUP_TYPE>(cup_type.value_or(0))) {
    case CUP_TYPE::REGULATION_CUP:
      return isLostRegulationCup();
    case CUP_TYPE::NORMAL_CUP:
      return isLostNormalCup();
    case CUP_TYPE::BEGINNER_CUP:
      return isLostBeginnerCup();
    // Challenge cups and unknown types have no drop-out rule here, so they are never lost.
    default:
      return false;
  }
}

bool CupResult::isLostNormalCup() const {
  if (!target_schedule_value || !target_phase_id) return false;
  const auto schedule = CupScheduleDataManager::Get(*target_schedule_value);
  // Only the in-country step is judged by places that go on. Other steps, and a schedule without a
  // row, answer false before a ranking is looked at.
  if (!schedule || schedule->world_cup_type != static_cast<int>(CUP_STEP::IN_COUNTRY)) return false;
  return IsLostBy<CupPhaseDataManager>(*this, 4);
}

bool CupResult::isLostRegulationCup() const { return IsLostBy<RegulationCupPhaseDataManager>(*this, 4); }

// The last phase is 2 here, not 4, so a current phase of 3 or more is answered as not lost.
bool CupResult::isLostBeginnerCup() const { return IsLostBy<BeginnerCupPhaseDataManager>(*this, 2); }

// Judges the target phase alone by the single phase_ranking. Unlike CupResult::IsLost, it looks at
// no earlier phase and at no viewed flag.
bool FinishedCupResult::IsLost() const {
  if (!target_schedule_value || !target_phase_id) return false;
  int upper = 0;
  switch (static_cast<CUP_TYPE>(cup_type)) {
    case CUP_TYPE::REGULATION_CUP: {
      const auto phase = RegulationCupPhaseDataManager::Get(*target_phase_id);
      if (!phase) return false;
      const auto schedule = RegulationCupScheduleDataManager::Get(*target_schedule_value);
      // Nobody goes on from the last phase, so ending there is no loss, whatever the rank. Without
      // a schedule row the last phase is unknown and the ranking decides. The other two kinds
      // compare with a fixed last phase.
      if (schedule && phase->phase_number >= schedule->GetPhaseMax()) return false;
      upper = phase->upper_user_count;
      break;
    }
    case CUP_TYPE::NORMAL_CUP: {
      const auto schedule = CupScheduleDataManager::Get(*target_schedule_value);
      if (!schedule || schedule->world_cup_type != static_cast<int>(CUP_STEP::IN_COUNTRY)) return false;
      const auto phase = CupPhaseDataManager::Get(*target_phase_id);
      if (!phase || phase->phase_number >= CupFinalPhase::IN_COUNTRY) return false;
      upper = phase->upper_user_count;
      break;
    }
    case CUP_TYPE::BEGINNER_CUP: {
      const auto phase = BeginnerCupPhaseDataManager::Get(*target_phase_id);
      if (!phase || phase->phase_number >= CupFinalPhase::BEGINNER) return false;
      upper = phase->upper_user_count;
      break;
    }
    default:
      return false;
  }
  // With 16 places going on, ranks 1 to 16 are not lost, while 0 and 17 are.
  return phase_ranking == 0 || phase_ranking > upper;
}

const AwardItem* FinishedCupResult::GetAwardItem(int id) const {
  if (id < 0 || id >= GetAwardNum()) return nullptr;
  const int cup_count = static_cast<int>(cup_award_items.size());
  // The two lists are numbered as one, cup awards first: with 2 cup awards, id 1 is the second of
  // them and id 3 is index 1 of the phase awards. The result points into a list and goes stale
  // when that list changes.
  return id < cup_count ? &cup_award_items[id] : &cup_phase_award_items[id - cup_count];
}

// More than a question: a challenge cup with awards but no ranking also gets
// is_win_without_playing set, so that flag is up to date only after this call.
bool FinishedCupResult::IsPlayMatch() {
  if (phase_ranking != 0) return true;
  if (static_cast<CUP_TYPE>(cup_type) != CUP_TYPE::CHALLENGE_CUP || GetAwardNum() == 0) return false;
  is_win_without_playing = true;
  return true;
}

void PossibilityCupInfo::Copy(const std::shared_ptr<PossibilityCupInfo>& src) {
  // A null source leaves the present data as it is and does not clear it.
  if (!src) return;
  *this = *src;
}

std::optional<int> PossibilityCupInfo::GetTargetPhaseId(int cup_type, std::optional<int> target_schedule_value) {
  if (!target_schedule_value) return std::nullopt;
  // Rows of all three phase tables fit this one pointer type. It stays null for a challenge cup or
  // when the schedule has no phase 1, and the result is then nullopt.
  std::shared_ptr<CupPhaseRow> phase;
  if (cup_type == static_cast<int>(CUP_TYPE::REGULATION_CUP))
    phase = RegulationCupPhaseDataManager::GetData(*target_schedule_value, 1);
  else if (cup_type == static_cast<int>(CUP_TYPE::NORMAL_CUP))
    phase = CupPhaseDataManager::GetData(*target_schedule_value, 1);
  else if (cup_type == static_cast<int>(CUP_TYPE::BEGINNER_CUP))
    phase = BeginnerCupPhaseDataManager::GetData(*target_schedule_value, 1);
  return phase ? std::optional<int>(phase->id) : std::nullopt;
}

bool PossibilityCupInfo::isMiddleEntry(int cup_type, std::optional<int> target_schedule_value) {
  if (cup_type != static_cast<int>(CUP_TYPE::NORMAL_CUP) || !target_schedule_value) return false;
  const auto schedule = CupScheduleDataManager::Get(*target_schedule_value);
  return schedule && schedule->IsMiddleEntry();
}

void PossibilityCupInfo::CancelCurrentCups(int _cup_type, std::optional<int> _target_schedule_value) {
  // Searched from the back, so if the same cup is listed twice, only the later entry goes. Two
  // unset schedules compare as equal.
  for (auto cup = current_cups.rbegin(); cup != current_cups.rend(); ++cup) {
    if (*cup && (*cup)->cup_type == _cup_type && (*cup)->target_schedule_value == _target_schedule_value) {
      // The base of a reverse iterator lies one past its element, hence the step with next: for
      // the last of 3 entries, base alone is the end, and after next it is index 2. The erase
      // invalidates the iterators, so the loop must not go on.
      current_cups.erase(std::next(cup).base());
      return;
    }
  }
}

// Normal, regulation and beginner cups share one slot, which a new entry overwrites in place; the same cup again
// changes nothing.
void PossibilityCupInfo::RegistCurrentCups(int _cup_type, std::optional<int> _target_schedule_value) {
  // A challenge cup is never recorded here, so it cannot overwrite the entry of a deck cup.
  if (_cup_type == static_cast<int>(CUP_TYPE::CHALLENGE_CUP)) return;
  const std::optional<int> phase_id = GetTargetPhaseId(_cup_type, _target_schedule_value);
  const bool middle = isMiddleEntry(_cup_type, _target_schedule_value);
  for (const auto& entry : current_cups) {
    if (!entry || !IsEntryKind(entry->cup_type)) continue;
    // Returning before the writes keeps the phase the entry has reached; phase_id would set it
    // back to phase 1.
    if (entry->cup_type == _cup_type && entry->target_schedule_value == _target_schedule_value) return;
    entry->cup_type = _cup_type;
    entry->target_schedule_value = _target_schedule_value;
    entry->target_phase_id = phase_id;
    if (middle) entry->is_halfway = 1;
    return;
  }
  // Reached when the list has no deck cup. The local is a second pointer to the cup just added, so
  // the writes below land in the listed entry.
  const auto entry = current_cups.emplace_back(std::make_shared<CurrentCup>());
  entry->cup_type = _cup_type;
  entry->target_schedule_value = _target_schedule_value;
  entry->target_phase_id = phase_id;
  if (middle) entry->is_halfway = 1;
}

bool PossibilityCupInfo::IsEntry() const {
  return std::ranges::any_of(current_cups, [](const auto& cup) { return cup && IsEntryKind(cup->cup_type); });
}

std::shared_ptr<CurrentCup> PossibilityCupInfo::GetEntryCup(int cup_type,
                                                            std::optional<int> target_schedule_value) const {
  for (const auto& cup : current_cups) {
    if (cup && cup->cup_type == cup_type && cup->target_schedule_value == target_schedule_value) return cup;
  }
  return nullptr;
}

// Goes by the kind of the entered cup and reads no ranking: true for a regulation or beginner cup
// and for a normal cup at the in-country step. A cup that was not entered gives false.
bool PossibilityCupInfo::IsLoseCup(int cup_type, std::optional<int> target_schedule_value) const {
  const auto entry = GetEntryCup(cup_type, target_schedule_value);
  if (!entry) return false;
  if (entry->cup_type == static_cast<int>(CUP_TYPE::REGULATION_CUP) ||
      entry->cup_type == static_cast<int>(CUP_TYPE::BEGINNER_CUP))
    return true;
  if (entry->cup_type != static_cast<int>(CUP_TYPE::NORMAL_CUP) || !entry->target_schedule_value) return false;
  const auto schedule = CupScheduleDataManager::Get(*entry->target_schedule_value);
  return schedule && schedule->world_cup_type == static_cast<int>(CUP_STEP::IN_COUNTRY);
}

CUP_TYPE CupInfoAll::GetCupType() const {
  return mCurrentResult ? static_cast<CUP_TYPE>(mCurrentResult->cup_type.value_or(0)) : CUP_TYPE::INVALID;
}

CUP_STEP CupInfoAll::GetCupGrade() const {
  // IN_COUNTRY is also the answer for no standing, another kind of cup or a missing schedule, so
  // it does not by itself prove an in-country cup. GetCupType tells these cases apart from a
  // normal cup.
  if (!mCurrentResult || mCurrentResult->cup_type != static_cast<int>(CUP_TYPE::NORMAL_CUP) ||
      !mCurrentResult->target_schedule_value)
    return CUP_STEP::IN_COUNTRY;
  const auto schedule = CupScheduleDataManager::Get(*mCurrentResult->target_schedule_value);
  return schedule ? static_cast<CUP_STEP>(schedule->world_cup_type) : CUP_STEP::IN_COUNTRY;
}
