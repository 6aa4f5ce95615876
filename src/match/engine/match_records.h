#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "platform/base/fields.h"

// The small records of a match report.

struct Rating {
  int footballer_id = 0;                       // The master id; 0 for the coach.
  std::optional<std::string> footballer_name;  // A reply may leave it out.
  std::optional<float> rate;
  int is_starting = 0;

  RECORD(Rating, FIELDS(footballer_id), OPTIONAL(footballer_name), FIELDS(rate, is_starting))
};

// The requests tell an absent list from an empty one.
using RatingList = std::optional<std::vector<Rating>>;

struct ScorerFootballer {
  int scorer_footballer_id = 0;  // The low 32 bits of the owned id.
  int scorer_footballer_time = 0;

  RECORD(ScorerFootballer, FIELDS(scorer_footballer_id, scorer_footballer_time))
};

struct AssistFootballer {
  int assist_footballer_id = 0;
  std::string assist_footballer_name;
  int assist_footballer_time = 0;

  RECORD(AssistFootballer, FIELDS(assist_footballer_id, assist_footballer_name, assist_footballer_time))
};

struct RentedHelper {
  int from_user_id = 0;
  int footballer_type = 0;
  int footballer_id = 0;
  int score = 0;

  RECORD(RentedHelper, FIELDS(from_user_id, footballer_type, footballer_id, score))
};

using ResultBonusItem = AwardItem;
