/*
 * Answers questions about the current career league by looking up the ids held by the career
 * manager in the career tables. An id with no row gives an empty name.
 */
#include "match/scene/career_queries.h"

#include <memory>

#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "masterdata/tables/career_tables.h"
#include "modes/career/career_data_manager.h"

namespace career_queries {

std::string AreaName() {
  const auto area = CareerAreasDataManager::Get(CareerDataManager::Instance()->GetAreaId());
  return area ? area->name : std::string();
}

std::string LeagueName() {
  const auto league = CareerLeaguesDataManager::Get(CareerDataManager::Instance()->GetLeagueId());
  return league ? league->name : std::string();
}

bool LeagueLimitTime(platform::TimeSpan& remaining) {
  const auto area = CareerAreasDataManager::Get(CareerDataManager::Instance()->GetAreaId());
  platform::DateTime end;
  // An early false leaves `remaining` untouched. The area is tested before its end time is read,
  // and an end time that cannot be parsed counts as no limit.
  if (!area || !area->IsEventArea() || !platform::DateTime::TryParse(area->end_at, end)) return false;
  remaining = end - GameStateManager::GetCurrentTime();
  // An area ending exactly now gives zero ticks and so counts as over, though `remaining` has been
  // written by then.
  return remaining.Ticks() > 0;
}

bool IsLeagueRaid() { return CareerDataManager::Instance()->IsLeagueRaid(); }

std::string RaidEndAt() { return CareerDataManager::Instance()->GetCareerRaidEndAt(); }

bool WasOfficialLeagueMatch() {
  return GameStateManager::mIsCareerMatchType == GameStateManager::CareerMatchType::Official;
}

void GoToCareer() { SceneChanger::Instance()->SceneChange(SceneName::CAREER, true); }

}  // namespace career_queries
