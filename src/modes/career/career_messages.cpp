/*
 * Builds the career mode's requests and unpacks their replies. The constructors name the command,
 * register its parameters with Param and keep the given ids on the message, so that a callback can
 * still tell what was asked. The Read methods fill the message's own fields and return false at
 * the first required part that cannot be read. Two of them also write to GameStateManager, and do
 * so as their last step, so a reply that fails to read leaves the session as it was.
 */
#include "modes/career/career_messages.h"

#include "api/career_records.h"
#include "api/command.h"
#include "api/json_helper.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/user_badges.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"

namespace Network {

MessageGetCareerStats::MessageGetCareerStats(Callback callback, std::vector<std::string> version_list)
    : Message(Command::GetCareerStats, std::move(callback), nullptr, std::move(version_list)) {}

MessageGetAreaStats::MessageGetAreaStats(Callback callback, int areaId)
    : Message(Command::GetAreaStats, std::move(callback)) {
  m_areaId = areaId;
  Param("area_id", areaId);
}

MessageGetLeagueStats::MessageGetLeagueStats(Callback callback, int league_id)
    : Message(Command::GetLeagueStats, std::move(callback)) {
  m_leagueId = league_id;
  Param("league_id", league_id);
}

// Goes through the protected base constructor, which registers and stores league_id, so the
// command and the version list are what sets this apart from a plain standing request.
MessageSaveEntryLeague::MessageSaveEntryLeague(Callback callback, int league_id, std::vector<std::string> version_list)
    : MessageGetLeagueStats(Command::SaveEntryLeague, std::move(callback), league_id, std::move(version_list)) {}

MessageRetireLeague::MessageRetireLeague(Callback callback, int league_id)
    : Message(Command::RetireLeague, std::move(callback)) {
  m_leagueId = league_id;
  Param("league_id", league_id);
}

MessageGetCareerMatchOpponent::MessageGetCareerMatchOpponent(Callback callback, int league_id)
    : Message(Command::GetCareerMatchOpponent, std::move(callback)) {
  m_leagueId = league_id;
  Param("league_id", league_id);
}

MessageGetCareerRaidMatchOpponent::MessageGetCareerRaidMatchOpponent(Callback callback, int raid_id)
    : Message(Command::GetCareerRaidMatchOpponent, std::move(callback)) {
  m_careerRaidId = raid_id;
  Param("career_raid_id", raid_id);
}

MessageRetireRaid::MessageRetireRaid(Callback callback, int raid_id)
    : Message(Command::RetireRaid, std::move(callback)) {
  m_careerRaidId = raid_id;
  Param("career_raid_id", raid_id);
}

MessageGetUserCareerRaidResults::MessageGetUserCareerRaidResults(Callback callback, std::optional<int> user_id,
                                                                 std::optional<int> career_area_id,
                                                                 std::optional<int> career_league_id,
                                                                 std::optional<int> limit, std::optional<int> offset)
    : Message(Command::GetUserCareerRaidResults, std::move(callback)),
      m_userId(user_id),
      m_careerAreaId(career_area_id),
      m_careerLeagueId(career_league_id),
      m_limit(limit),
      m_offset(offset) {
  // The optionals are handed over as they are, with no default put in: an empty limit is left out
  // of the request, not sent as 0.
  Param("user_id", user_id);
  Param("career_area_id", career_area_id);
  Param("career_league_id", career_league_id);
  Param("limit", limit);
  Param("offset", offset);
}

namespace {

// Returns true in every case so that it can stand inside a chain of && reads. An empty list is
// accepted, but its elements must not be null.
bool SetUp(const std::vector<std::shared_ptr<OwnedFootballerData>>& footballers) {
  for (const auto& footballer : footballers) footballer->AfterSetup();
  return true;
}

// The open areas, into the request's own lists.
template <class Message>
bool ReadAreas(const Json& data, Message& message) {
  // Parsed into a local record first, so a reply that fails here leaves the message's lists
  // untouched. The template fills any class by these four member names.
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
  // No value means that the reply has no list, and the session's formations stay. A list that is
  // present but empty still replaces them.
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
  // As in ReadAreas, the local record makes the three fields change together or not at all.
  LeagueStandingReply standing;
  if (!JsonHelper::FromJson(data, standing)) return false;
  mUserCareerLeagueResult = JsonHelper::Shared(standing.user_career_league_result);
  mLeagueRankings = JsonHelper::Shared(standing.league_rankings);
  mNextMatchUser = JsonHelper::Shared(standing.next_match_user);
  return true;
}

bool MessageSaveEntryLeague::Read(const Json& data) {
  std::shared_ptr<UserBadges> badges;
  // The key itself is required, because a null value is valid and clears the badges; without the
  // IsKeyData test a reply that lacks the key could pass for one that clears them.
  if (!MessageGetLeagueStats::Read(data) || !IsKeyData(data, "user_badges") || !GetData(data, "user_badges", badges))
    return false;
  GameStateManager::mUserBadge = badges;
  return true;
}

bool MessageGetCareerMatchOpponent::Read(const Json& data) {
  // SetUp has to follow GetOwnedFootballerData, which fills the list it walks. A null user or team
  // fails the reply, so after a true result both can be used without a test. Fields read before
  // the failing one keep their new values.
  return GetData(data, "transaction_key", mTransactionKey) && GetData(data, "other_user", mOtherUser) && mOtherUser &&
         GetData(data, "user_team", mUserTeam) && mUserTeam && GetOwnedFootballerData(data, mUserFootballers) &&
         SetUp(mUserFootballers) && GetData(data, "param_correction_seed", mParamCorrectionSeed);
}

bool MessageGetCareerRaidMatchOpponent::Read(const Json& data) {
  // The boss's strength comes as plain numbers, not as a list of footballers; CareerRaidScene
  // hands them to SetRaidClubStatus.
  return GetData(data, "user_team", mUserTeam) && mUserTeam && GetData(data, "transaction_key", mTransactionKey) &&
         GetData(data, "club_power", mClubPower) && GetData(data, "skill1_level", mSkill1Level) &&
         GetData(data, "skill2_level", mSkill2Level) && GetData(data, "skill3_level", mSkill3Level) &&
         GetData(data, "setplay_skill_level", mSetplaySkillLevel) &&
         GetData(data, "param_correction_seed", mParamCorrectionSeed);
}

// The reply has the same area fields as the career stats, so the scene can update the career after
// a retirement without a second request.
bool MessageRetireRaid::Read(const Json& data) { return ReadAreas(data, *this); }

bool MessageGetUserCareerRaidResults::Read(const Json& data) {
  return GetListData(data, "user_career_raid_results", mUserCareerRaidResults) &&
         GetData(data, "total_count", mTotalCount);
}

}  // namespace Network
