#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/cup_records.h"
#include "core/session_types.h"

struct CupHelper;
struct NpcClubData;
struct OpponentData;
namespace Network {
class MessageGetPossibilityCup;
}

// Which cups are open, which the user has entered, and what is still to be announced.
class PossibilityCupInfo {
 public:
  void Set(const Network::MessageGetPossibilityCup& msg);
  // The user's first current entry of that cup type; none without one.
  std::shared_ptr<CurrentCup> GetEntryCup(CUP_TYPE cup_type) const;
  // Removes the last entry of that type and schedule; no schedule matches no schedule.
  void CancelCurrentCups(int _cup_type, std::optional<int> _target_schedule_value);
  // An entry into a normal or regulation cup replaces the one of its type.
  void RegistCurrentCups(int _cup_type, std::optional<int> _target_schedule_value);

  CurrentCupList current_cups;
  std::vector<int> cup_schedule_ids;
  std::vector<int> regulation_cup_schedule_ids;
  std::optional<int> challenge_cup_schedule_id;
  std::optional<int> beginner_cup_schedule_id;
  std::vector<std::shared_ptr<FinishedCupResult>> finished_cup_result;
  std::vector<std::shared_ptr<GetCampaignItem>> campaign_item;
  std::vector<int> cup_all_play_campaign_award_world_cup_groups;
};

// The cup mode's share of the session: the chosen cup, the standing in it and the next opponent.
class CupInfoAll {
 public:
  // What a match of the cup being played costs, the selected cup's name, and the name of the present phase.
  int GetMatchPointCost() const;
  // When the present phase ends, and in which time zone; none and 0 without a standing.
  std::optional<std::string> GetPhaseEndTimeStr() const;
  int GetTimeZoneType() const;
  std::string GetCupName() const;
  std::string GetCupPhaseName() const;

  CUP_TYPE mSelectCupType = CUP_TYPE::INVALID;
  int mSelectCupScheId = 1;
  const std::shared_ptr<PossibilityCupInfo> mPossibilityCup = std::make_shared<PossibilityCupInfo>();
  std::shared_ptr<CupResult> mCurrentResult = std::make_shared<CupResult>();
  CUP_GRADE mCurrentGrade = CUP_GRADE::INVALID;
  std::shared_ptr<OpponentData> mOpponentData;
  std::string mTransactionKey;
  std::shared_ptr<NpcClubData> mTutorialClubData;
  int mStadiumType = 0;
  int mAwardWinExp = 0;
  int mAwardLoseExp = 0;
  int mAwardDrawExp = 0;
  std::vector<std::shared_ptr<CupHelper>> mCupFriendList;
  bool mAwardNotReceiveJoin = false;
};
