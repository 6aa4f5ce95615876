/*
 * Tests whether a rank lies within a praise row's bounds, fetches that row's message, and prepares
 * schedule text and entry periods for the cup tables.
 */
#include "masterdata/tables/cup_common.h"

#include <string>

#include "core/game_state_manager.h"
#include "masterdata/tables/table_support.h"

bool CupPraiseRow::Covers(int rank, int upper_line, int lower_line) const {
  // With rank_min 1, rank_max -2 and an upper_line of 8, ranks 1 to 8 are covered.
  const auto resolve = [&](int bound) {
    if (bound == UPPER_VALUE) bound = upper_line;
    return bound == LOWER_VALUE ? lower_line : bound;
  };
  return resolve(rank_min) <= rank && rank <= resolve(rank_max);
}

std::string CupPraiseRow::Line() const { return GameStateManager::GetAssistantMessage(text_key); }

void CupScheduleRow::AfterSetup() { description = DataBase::WithLineBreaks(description); }

bool EntryCupScheduleRow::IsEntryPeriod() const {
  return DataBase::IsRunning(time_zone_type, entry_start_at, entry_end_at);
}
