/*
 * Declares the tutorial's footballers, clubs and cup opponents with their tables. Footballer and
 * club rows add their own columns and conversions to shared base types, and a club names its
 * eleven footballers by id. The owned footballer and user types are merely forward-declared, so
 * code that touches their members has to include their headers.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/manager_base.h"
#include "masterdata/tables/npc_club_tables.h"
#include "model/pc_footballer_data.h"

struct OwnedFootballerData;
struct UserData;

struct TutorialFootballerData : CommonFootballerData {
  using CommonFootballerData::CommonFootballerData;

  // Both totals forward to the NPC formulas, so a change to those also shifts the tutorial clubs'
  // power.
  int GetFieldPlayerTotalParam() const { return GetNpcFieldPlayerTotalParam(); }
  int GetGoalKeeperTotalParam() const { return GetNpcGoalKeeperTotalParam(); }
  // A level 1 footballer with this row's skills, not yet linked to any master record.
  void SetupOwnedFootballerData(std::shared_ptr<OwnedFootballerData>& ownData) const;
  // The same, linked to a master record made from this row.
  std::shared_ptr<OwnedFootballerData> GetOwnedFootballerData() const;

  // Rarity, name, skills and the other values that the conversions read are members of the base
  // type.
  int id = 0;

  RECORD(TutorialFootballerData, FIELDS(id))
};

class TutorialFootballerDataManager
    : public DataBase::ManagerBase<TutorialFootballerDataManager, TutorialFootballerData> {
 public:
  // Uses the same measure as the master footballers' names.
  static int GetNameLength(std::string_view name);
};

struct TutorialClubData : ClubLayoutData {
  // The footballer of field position 0 to 9; 0 for any other.
  int GetPlayerId(int index) const;
  // Worked out from the footballer table on each call; nothing is stored in the row.
  int GetTotalPower() const;
  std::shared_ptr<OtherUser> GetConvertOtherUser() const;
  std::shared_ptr<UserData> GetConvertUserData() const;

  int hometown_id = 0;
  int level = 0;
  int emblem_id = 0;
  // Columns count from 1 and field positions from 0, so position 3 is tutorial_footballer_id4.
  int tutorial_footballer_id1 = 0;
  int tutorial_footballer_id2 = 0;
  int tutorial_footballer_id3 = 0;
  int tutorial_footballer_id4 = 0;
  int tutorial_footballer_id5 = 0;
  int tutorial_footballer_id6 = 0;
  int tutorial_footballer_id7 = 0;
  int tutorial_footballer_id8 = 0;
  int tutorial_footballer_id9 = 0;
  int tutorial_footballer_id10 = 0;
  // Outside the numbered positions: GetPlayerId does not return it, and GetTotalPower reads it
  // separately.
  int tutorial_footballer_id_keeper = 0;

  RECORD(TutorialClubData, FIELDS(hometown_id, level, emblem_id, tutorial_footballer_id1, tutorial_footballer_id2,
                                  tutorial_footballer_id3, tutorial_footballer_id4, tutorial_footballer_id5,
                                  tutorial_footballer_id6, tutorial_footballer_id7, tutorial_footballer_id8,
                                  tutorial_footballer_id9, tutorial_footballer_id10, tutorial_footballer_id_keeper))
};

class TutorialClubDataManager : public DataBase::ManagerBase<TutorialClubDataManager, TutorialClubData> {};

struct TutorialCupOpponentData : DataBase::DataBasis {
  int id = 0;
  int phase_number = 0;
  std::string npc_club_ids;
  int stadium_type = 0;

  RECORD(TutorialCupOpponentData, FIELDS(id, phase_number, npc_club_ids, stadium_type))
};

class TutorialCupOpponentDataManager
    : public DataBase::ManagerBase<TutorialCupOpponentDataManager, TutorialCupOpponentData> {};
