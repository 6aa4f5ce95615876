/*
 * Collects the footballers that the two tables of computer clubs field, then picks the master rows
 * outside that set.
 */
#include "server/club/computer_clubs.h"

#include <set>

#include "masterdata/tables/arena_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/npc_club_tables.h"

namespace server::ComputerClubs {

std::vector<std::shared_ptr<PcFootballerData>> ClubsFootballers(
    const std::function<bool(const PcFootballerData&)>& keep) {
  std::set<int> fielded;
  const auto add = [&](const NpcClubData& club) {
    for (int i = 0; i < 10; ++i) fielded.insert(club.GetPlayerId(i));
    fielded.insert(club.pc_footballer_id_keeper);
  };
  for (const auto& club : NpcClubDataManager::AllData()) add(*club);
  for (const auto& club : ArenaNpcClubDataManager::AllData()) add(*club);
  // A row must be outside the set before `keep` is asked, and an empty `keep` lets it through;
  // calling an empty std::function would throw.
  return PcFootballerDataManager::Where(
      [&](const PcFootballerData& row) { return !fielded.contains(row.id) && (!keep || keep(row)); });
}

}  // namespace server::ComputerClubs
