// What the match screens ask of the career about the league being played.
#pragma once

#include <memory>
#include <string>

#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "masterdata/tables/career_tables.h"
#include "modes/career/career_data_manager.h"
#include "platform/base/date_time.h"

namespace career_queries {

inline std::string AreaName() {
  const auto area = CareerAreasDataManager::Get(CareerDataManager::Instance()->GetAreaId());
  return area ? area->name : std::string();
}

inline std::string LeagueName() {
  const auto league = CareerLeaguesDataManager::Get(CareerDataManager::Instance()->GetLeagueId());
  return league ? league->name : std::string();
}

// True only in an event area that has not ended, with the time left.
inline bool LeagueLimitTime(platform::TimeSpan& remaining) {
  const auto area = CareerAreasDataManager::Get(CareerDataManager::Instance()->GetAreaId());
  platform::DateTime end;
  if (!area || !area->IsEventArea() || !platform::DateTime::TryParse(area->end_at, end)) return false;
  remaining = end - GameStateManager::GetCurrentTime();
  return remaining.Ticks() > 0;
}

inline bool IsLeagueRaid() { return CareerDataManager::Instance()->IsLeagueRaid(); }

inline std::string RaidEndAt() { return CareerDataManager::Instance()->GetCareerRaidEndAt(); }

inline bool WasOfficialLeagueMatch() {
  return GameStateManager::mIsCareerMatchType == GameStateManager::CareerMatchType::Official;
}

inline void GoToCareer() { SceneChanger::Instance()->SceneChange(SceneName::CAREER, true); }

}  // namespace career_queries
