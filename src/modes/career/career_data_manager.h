#pragma once

#include <array>
#include <optional>
#include <vector>

#include <memory>
#include <string>

#include "core/singleton.h"
#include "model/opponent_type.h"
#include "model/owned_footballer_data.h"
#include "modes/career/career_records.h"

struct NpcClubData;
struct OfficialGameNpcClubId;
struct OpponentData;
struct OtherUser;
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

  // The selected league of the selected career type; the current raid, 1 when there is none.
  int GetLeagueId() const;
  int GetLeagueRaidId() const;
  // Takes a committed career match: the standing, the table and the next opponent (null after the last round).
  void SetSaveCareerMatchResponse(const std::shared_ptr<UserCareerLeagueResult>& league_result,
                                  const std::vector<std::shared_ptr<LeagueRanking>>& rankings,
                                  const std::shared_ptr<OtherUser>& next_match_user,
                                  const std::vector<std::shared_ptr<ResultCareerAward>>& league_awards,
                                  const std::vector<std::shared_ptr<ResultCareerAward>>& area_awards,
                                  const std::shared_ptr<UserCareerRaidResult>& appear_raid);

  int mSelectTypeNo = 0;
  std::array<int, 3> mSelectAreaNo{};  // By category.

  int mSelectLeagueId = 0;
  std::shared_ptr<UserCareerRaidResult> mChallengeRaid;

  // The next match, set with its opponent.
  std::string mTransactionKey;
  std::shared_ptr<OpponentData> mOpponentData;
  OpponentType mOpponentType = OpponentType::NpcTeam;
  int mEmblemNo = 0;
  std::shared_ptr<NpcClubData> mNpcOpponent;
  int m_NpcParamCorrectionSeed = 0;

  // The league being played, as the last commit left it.
  std::shared_ptr<UserCareerLeagueResult> mUserCareerLeagueResult;
  std::vector<std::shared_ptr<LeagueRanking>> mLeagueRanking;
  std::shared_ptr<OtherUser> mNextMatchUser;
  std::vector<std::shared_ptr<ResultCareerAward>> mResultLeagueAwards;
  std::vector<std::shared_ptr<ResultCareerAward>> mResultAreaAwards;
  int mLeagueStepNum = 0;  // The match day, and the league's number of them.
  int mLeagueStepMax = 0;
  bool mIsLeagueClear = false;
  bool mIsResultRanking = false;

  // Level 1 footballers for a deck whose slots hold master ids: the field players, then the keeper.
  static OwnedFootballerMap SetNpcFootballerData(const std::shared_ptr<TeamData>& user_team, int user_id);
};
