#include "modes/career/career_messages.h"

#include "api/career_records.h"
#include "api/json_helper.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/user_badges.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"

namespace Network {
namespace {

bool SetUp(const std::vector<std::shared_ptr<OwnedFootballerData>>& footballers) {
  for (const auto& footballer : footballers) footballer->AfterSetup();
  return true;
}

// The open areas, into the request's own lists.
template <class Message>
bool ReadAreas(const Json& data, Message& message) {
  CareerAreasReply areas;
  if (!JsonHelper::FromJson(data, areas)) return false;
  message.mCurrentNormalAreaId = areas.current_normal_area_id;
  message.mCurrentEventAreaId = areas.current_event_area_id;
  message.mOpenNormalAreas = JsonHelper::Shared(areas.open_normal_areas);
  message.mOpenEventAreas = JsonHelper::Shared(areas.open_event_areas);
  return true;
}

}  // namespace

bool MessageGetCareerStats::Read(const Json& data) {
  std::optional<std::vector<int>> formations;
  if (!ReadAreas(data, *this) || !GetData(data, "challenge_raid", mChallengeRaid) ||
      !GetData(data, "formation_ids", formations)) {
    return false;
  }
  if (formations) GameStateManager::mFomationData.mValue(*formations);
  return true;
}

bool MessageGetAreaStats::Read(const Json& data) {
  return GetData(data, "current_league_id", mCurrentLeagueId) && GetListData(data, "leagues", mLeagues);
}

bool MessageGetLeagueStats::Read(const Json& data) {
  LeagueStandingReply standing;
  if (!JsonHelper::FromJson(data, standing)) return false;
  mUserCareerLeagueResult = JsonHelper::Shared(standing.user_career_league_result);
  mLeagueRankings = JsonHelper::Shared(standing.league_rankings);
  mNextMatchUser = JsonHelper::Shared(standing.next_match_user);
  return true;
}

bool MessageSaveEntryLeague::Read(const Json& data) {
  std::shared_ptr<UserBadges> badges;
  if (!MessageGetLeagueStats::Read(data) || !IsKeyData(data, "user_badges") || !GetData(data, "user_badges", badges))
    return false;
  GameStateManager::mUserBadge = badges;
  return true;
}

bool MessageGetCareerMatchOpponent::Read(const Json& data) {
  return GetData(data, "transaction_key", mTransactionKey) && GetData(data, "other_user", mOtherUser) && mOtherUser &&
         GetData(data, "user_team", mUserTeam) && mUserTeam && GetOwnedFootballerData(data, mUserFootballers) &&
         SetUp(mUserFootballers) && GetData(data, "param_correction_seed", mParamCorrectionSeed);
}

bool MessageGetCareerRaidMatchOpponent::Read(const Json& data) {
  return GetData(data, "user_team", mUserTeam) && mUserTeam && GetData(data, "transaction_key", mTransactionKey) &&
         GetData(data, "club_power", mClubPower) && GetData(data, "skill1_level", mSkill1Level) &&
         GetData(data, "skill2_level", mSkill2Level) && GetData(data, "skill3_level", mSkill3Level) &&
         GetData(data, "setplay_skill_level", mSetplaySkillLevel) &&
         GetData(data, "param_correction_seed", mParamCorrectionSeed);
}

bool MessageRetireRaid::Read(const Json& data) { return ReadAreas(data, *this); }

bool MessageGetUserCareerRaidResults::Read(const Json& data) {
  return GetListData(data, "user_career_raid_results", mUserCareerRaidResults) &&
         GetData(data, "total_count", mTotalCount);
}

}  // namespace Network
