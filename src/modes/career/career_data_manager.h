#pragma once

#include <array>
#include <optional>
#include <vector>

#include "modes/career/career_records.h"

#include <memory>

#include "core/singleton.h"
#include "model/owned_footballer_data.h"

struct OfficialGameNpcClubId;
struct TeamData;

class CareerDataManager : public KeloSingletonBehaviour<CareerDataManager> {
 public:
  using Areas = std::vector<std::shared_ptr<UserCareerArea>>;

  void SetCareerStatusResonse(std::optional<int> current_normal_area_id, std::optional<int> current_event_area_id,
                              const Areas& open_normal_areas, const Areas& open_event_areas,
                              const std::shared_ptr<UserCareerRaidResult>& challenge_raid);

  int GetAreaId() const;
  // The strength at which the current opponent plays. Never null.
  std::shared_ptr<OfficialGameNpcClubId> GetNpcClubStatus() const;

  int mSelectTypeNo = 0;
  std::array<int, 3> mSelectAreaNo{};  // By category.

  // Level 1 footballers for a deck whose slots hold master ids: the field players, then the keeper.
  static OwnedFootballerMap SetNpcFootballerData(const std::shared_ptr<TeamData>& user_team, int user_id);
};
