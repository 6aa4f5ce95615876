#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/tables/npc_club_tables.h"

// The clubs of other players that the local server keeps. The game never downloads this table: it meets these clubs
// as it meets any other user's.
struct RivalClubData : ClubLayoutData {
  void AfterSetup();

  std::string handle;  // One lower-case word, unique.
  int hometown_id = 0;
  int64_t invitation_id = 0;
  int level = 1;
  int division_id = 1;
  int client_edition = 0;
  int total_login_day = 0;
  int played_minutes_ago = 0;  // Before the server's clock.
  int union_id = 0;            // 0 for none.
  std::string union_name;
  std::string social_name;  // The person on the social network; empty for a club that is not there.
  int emblem_item_id = 0;
  int arena_formation_id = 0;
  std::string footballers;  // Master ids: the keeper, the ten in the formation's order, then the bench.

  std::vector<int> footballer_ids;

  RECORD(RivalClubData,
         FIELDS(handle, hometown_id, invitation_id, level, division_id, client_edition, total_login_day,
                played_minutes_ago, union_id, union_name, social_name, emblem_item_id, arena_formation_id, footballers),
         DERIVED(footballer_ids))
};

class RivalClubDataManager : public DataBase::ManagerBase<RivalClubDataManager, RivalClubData> {};
// The in-country cup's own clubs, of the countries where too few rivals play to make a group: the server keeps them as
// clubs like the rivals, but only that cup meets them.
class CountryClubDataManager : public DataBase::ManagerBase<CountryClubDataManager, RivalClubData> {};
