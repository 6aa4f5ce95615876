#include "modes/career/career_data_manager.h"

#include <cstdint>
#include <memory>

#include "core/not_built.h"
#include "core/other_user.h"

#include "model/official_game_npc_club_id.h"
#include "model/pc_footballer_data.h"
#include "model/team_data.h"

OwnedFootballerMap CareerDataManager::SetNpcFootballerData(const std::shared_ptr<TeamData>& user_team, int user_id) {
  OwnedFootballerMap footballers;
  if (!user_team) return footballers;
  for (const int64_t id : user_team->PlayersOnThePitch()) {
    const auto footballer =
        std::make_shared<OwnedFootballerData>(id, user_id, OwnedFootballerType::Npc, static_cast<int>(id));
    footballer->SetupOtherTeam(OwnedFootballerData::LEVEL_1);
    if (const auto& master = footballer->commonData) {
      footballer->skill_id1 = master->skill_id1;
      footballer->skill_id2 = master->skill_id2;
      footballer->skill_id3 = master->skill_id3;
      footballer->setplay_skill_id = master->setplay_skill_id;
      footballer->passive_skill_id = master->passive_skill_id;
    }
    footballers.emplace(id, footballer);
  }
  return footballers;
}

void CareerDataManager::SetCareerStatusResonse(std::optional<int>, std::optional<int>, const Areas&, const Areas&,
                                               const std::shared_ptr<UserCareerRaidResult>&) {
  NotBuilt("career");
}

int CareerDataManager::GetAreaId() const {
  NotBuilt("career");
  return 0;
}

std::shared_ptr<OfficialGameNpcClubId> CareerDataManager::GetNpcClubStatus() const {
  NotBuilt("career");
  return std::make_shared<OfficialGameNpcClubId>(OfficialGameNpcClubId{.club_power = -1, .club_level = 1});
}

int CareerDataManager::GetLeagueId() const { return mSelectLeagueId; }

int CareerDataManager::GetLeagueRaidId() const { return mChallengeRaid ? mChallengeRaid->career_raid_id : 1; }

void CareerDataManager::SetSaveCareerMatchResponse(const std::shared_ptr<UserCareerLeagueResult>& league_result,
                                                   const std::vector<std::shared_ptr<LeagueRanking>>& rankings,
                                                   const std::shared_ptr<OtherUser>& next_match_user,
                                                   const std::vector<std::shared_ptr<ResultCareerAward>>& league_awards,
                                                   const std::vector<std::shared_ptr<ResultCareerAward>>& area_awards,
                                                   const std::shared_ptr<UserCareerRaidResult>& appear_raid) {
  mUserCareerLeagueResult = league_result;
  mLeagueRanking = rankings;
  mNextMatchUser = next_match_user;
  mResultLeagueAwards = league_awards;
  mResultAreaAwards = area_awards;
  if (appear_raid) mChallengeRaid = appear_raid;
  if (league_result) mLeagueStepNum = league_result->play_now_league;
}
