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

// Which cups are open, which the user has entered, and what is still to be announced.
class PossibilityCupInfo {
 public:
  // Takes over another state, as kept while a change of registration is asked; nothing for none.
  void Copy(const std::shared_ptr<PossibilityCupInfo>& src);
  // The user's first current entry of that cup type; none without one.
  std::shared_ptr<CurrentCup> GetEntryCup(CUP_TYPE cup_type) const;
  // The first entry of that type and schedule; no schedule matches no schedule.
  std::shared_ptr<CurrentCup> GetEntryCup(int cup_type, std::optional<int> target_schedule_value) const;
  // Removes the last entry of that type and schedule; no schedule matches no schedule.
  void CancelCurrentCups(int _cup_type, std::optional<int> _target_schedule_value);
  // Records an entry that the server accepted. A normal and a regulation cup share one slot, which the new entry
  // takes over with the cup's first phase; a challenge cup is not recorded.
  void RegistCurrentCups(int _cup_type, std::optional<int> _target_schedule_value);
  // The id of the cup's first phase; none for a challenge cup or without the record.
  static std::optional<int> GetTargetPhaseId(int cup_type, std::optional<int> target_schedule_value);
  // Whether a continent or world normal cup is in its middle-entry window now.
  static bool isMiddleEntry(int cup_type, std::optional<int> target_schedule_value);
  // Whether a normal or regulation cup is entered; a challenge cup does not count.
  bool IsEntry() const;
  // Whether the entered cup is one that can be lost: an in-country normal cup or a regulation cup.
  bool IsLoseCup(int cup_type, std::optional<int> target_schedule_value) const;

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
  int SelectCupScheId() const { return mSelectCupScheId; }
  // The kind of the standing, and the stage of a normal cup (in-country for any other kind).
  CUP_TYPE GetCupType() const;
  CUP_STEP GetCupGrade() const;
  CUP_GRADE GetCurrentGrade() const { return mCurrentGrade; }
  // The user's standing in the present phase.
  int GetCurrentMyRank() const { return mCurrentResult ? mCurrentResult->GetCurrentRanking() : 0; }
  int GetCurrentMyWin() const { return mCurrentResult ? mCurrentResult->GetCurrentWin() : 0; }
  int GetCurrentMyLose() const { return mCurrentResult ? mCurrentResult->GetCurrentLose() : 0; }
  int GetCurrentMyDraw() const { return mCurrentResult ? mCurrentResult->GetCurrentDraw() : 0; }
  int GetCurrentMyPoints() const { return mCurrentResult ? mCurrentResult->GetCurrentPoints() : 0; }
  int GetCurrentMyGoalDiff() const { return mCurrentResult ? mCurrentResult->GetCurrentGoalDiff() : 0; }
  // The drawn opponent's standing; 0 without one.
  int GetOppnentRank() const { return mOpponentResult ? mOpponentResult->ranking : 0; }
  int GetOppnentWin() const { return mOpponentResult ? mOpponentResult->win_count : 0; }
  int GetOppnentLose() const { return mOpponentResult ? mOpponentResult->lose_count : 0; }
  int GetOppnentDraw() const { return mOpponentResult ? mOpponentResult->draw_count : 0; }
  int GetOppnentGoalDiff() const { return mOpponentResult ? mOpponentResult->score_diff : 0; }
  int GetOppnentPoints() const { return mOpponentResult ? mOpponentResult->GetPoints() : 0; }

  CUP_TYPE mSelectCupType = CUP_TYPE::INVALID;
  int mSelectCupScheId = 1;
  const std::shared_ptr<PossibilityCupInfo> mPossibilityCup = std::make_shared<PossibilityCupInfo>();
  std::shared_ptr<CupResult> mCurrentResult = std::make_shared<CupResult>();
  CUP_GRADE mCurrentGrade = CUP_GRADE::INVALID;
  std::shared_ptr<OpponentData> mOpponentData;
  std::shared_ptr<OtherResult> mOpponentResult;
  std::string mTransactionKey;
  std::shared_ptr<NpcClubData> mTutorialClubData;
  int mStadiumType = 0;
  int mAwardWinExp = 0;
  int mAwardLoseExp = 0;
  int mAwardDrawExp = 0;
  std::vector<std::shared_ptr<CupHelper>> mCupFriendList;
  bool mAwardNotReceiveJoin = false;
  // A match given up reached campaigns that no result showed: the hub that it goes back to reads the cups again once
  // it rests, which announces them and brings the club money that they paid into the header.
  bool mReadAgainAtRest = false;
};
