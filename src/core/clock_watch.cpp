/*
 * Holds a list of moments and the last count of day turns; Turned compares both with the game's
 * clock and uses up what it reports.
 */
#include "core/clock_watch.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "masterdata/tables/campaign_tables.h"

namespace {

// A moment at 12:00:00 is not passed at 12:00:00.9 but is at 12:00:01.
bool Passed(platform::DateTime moment, platform::DateTime now) {
  return now - moment >= platform::TimeSpan::FromSeconds(1);
}

}  // namespace

void ClockWatch::Start() {
  m_heardDayTurns = GameStateManager::LoginDayTurns();
  m_moments.clear();
}

void ClockWatch::Watch(platform::DateTime utc) {
  if (Passed(utc, GameStateManager::GetCurrentTime())) return;
  if (std::ranges::find(m_moments, utc) == m_moments.end()) m_moments.push_back(utc);
}

void ClockWatch::Watch(int time_zone_type, const std::string& moment) {
  platform::DateTime parsed;
  if (moment.empty() || !platform::DateTime::TryParse(moment, parsed)) return;
  Watch(GameStateManager::ConvertTimeToUTCZero(time_zone_type, parsed));
}

void ClockWatch::WatchCampaigns(const std::vector<int>& campaign_types) {
  for (const auto& campaign : CampaignSchedulesDataManager::AllDataToArray()) {
    if (!campaign || std::ranges::find(campaign_types, campaign->campaign_type) == campaign_types.end()) continue;
    Watch(campaign->time_zone_type, campaign->start_at);
    Watch(campaign->time_zone_type, campaign->end_at);
  }
}

bool ClockWatch::Turned() {
  const int turns = GameStateManager::LoginDayTurns();
  // Before Start the count is -1, so a first call only takes the present count and reports no
  // turn.
  bool turned = m_heardDayTurns >= 0 && turns != m_heardDayTurns;
  m_heardDayTurns = turns;
  if (!m_moments.empty()) {
    const platform::DateTime now = GameStateManager::GetCurrentTime();
    // The erase stands left of the || so that it runs even when the day has turned; otherwise
    // passed moments would stay and be reported by the next call.
    turned = std::erase_if(m_moments, [now](platform::DateTime moment) { return Passed(moment, now); }) > 0 || turned;
  }
  return turned;
}
