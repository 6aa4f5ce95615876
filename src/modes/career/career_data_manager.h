#pragma once

#include <memory>

#include "core/singleton.h"
#include "model/owned_footballer_data.h"

struct TeamData;

class CareerDataManager : public KeloSingletonBehaviour<CareerDataManager> {
 public:
  // Level 1 footballers for a deck whose slots hold master ids: the field players, then the keeper.
  static OwnedFootballerMap SetNpcFootballerData(const std::shared_ptr<TeamData>& user_team, int user_id);
};
