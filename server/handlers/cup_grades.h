// How a club's grade moves through a normal cup series.
#pragma once

#include <algorithm>

#include "api/cup_define.h"

namespace server::cup_grades {

// The grade that place `ranking` of the in-country final gives in the continent stage: S for the first `upper`
// places, A for the places up to `lower`, else the continent stage's lowest.
inline int Passage(int ranking, int upper, int lower) {
  if (ranking <= upper) return static_cast<int>(CUP_GRADE::GRADE_S);
  if (lower != 0 && ranking <= lower) return static_cast<int>(CUP_GRADE::GRADE_A);
  return static_cast<int>(CUP_GRADE::CONTINENT_CUP_MOST_LOW_GRADE);
}

// A club's grade after phase `phase_number` of a continent (`world_cup_type` 2) or world (3) cup: up one for a place
// among the first `upper`, down one from place `lower` on (0: no line), within the stage's grades; a club without a
// grade counts as the stage's lowest. Unchanged for no place, in the final phase (2) and in an in-country cup.
inline int After(int world_cup_type, int phase_number, int upper, int lower, int rank_group, int ranking) {
  if (world_cup_type == static_cast<int>(CUP_STEP::IN_COUNTRY)) return rank_group;
  if (phase_number >= 2 || upper == 0 || ranking <= 0) return rank_group;
  const int lowest =
      static_cast<int>(world_cup_type == static_cast<int>(CUP_STEP::CONTINENT) ? CUP_GRADE::CONTINENT_CUP_MOST_LOW_GRADE
                                                                               : CUP_GRADE::WORLD_CUP_MOST_LOW_GRADE);
  const int grade = rank_group > 0 ? rank_group : lowest;
  if (ranking <= upper) return std::max(static_cast<int>(CUP_GRADE::GRADE_S), grade - 1);
  if (lower != 0 && ranking >= lower) return std::min(lowest, grade + 1);
  return grade;
}

}  // namespace server::cup_grades
