#include "modes/career/career_messages.h"

#include "core/game_state_manager.h"
#include "model/owned_footballer_data.h"

bool Network::MessageGetCareerStats::Read(const Json& data) {
  std::optional<std::vector<int>> formations;
  if (!GetData(data, "current_normal_area_id", mCurrentNormalAreaId) ||
      !GetData(data, "current_event_area_id", mCurrentEventAreaId) ||
      !GetListData(data, "open_normal_areas", mOpenNormalAreas) ||
      !GetListData(data, "open_event_areas", mOpenEventAreas) || !GetData(data, "challenge_raid", mChallengeRaid) ||
      !GetData(data, "formation_ids", formations)) {
    return false;
  }
  if (formations) GameStateManager::mFomationData.mValue(*formations);
  return true;
}

bool Network::MessageGetAreaStats::Read(const Json& data) {
  return GetData(data, "current_league_id", mCurrentLeagueId) && GetListData(data, "leagues", mLeagues);
}

bool Network::MessageGetLeagueStats::Read(const Json& data) {
  return GetData(data, "user_career_league_result", mUserCareerLeagueResult) &&
         GetListData(data, "league_rankings", mLeagueRankings) && GetData(data, "next_match_user", mNextMatchUser);
}
