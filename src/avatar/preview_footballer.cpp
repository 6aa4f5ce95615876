/*
 * Chooses the footballer whose body shows a kit in the design preview: one from the current main
 * deck when possible, otherwise a fixed id from the constant table. Deck entries are owned ids, so
 * each is resolved through the club's own footballers to a master row, and it is the row's id that
 * is returned.
 */
#include <cstdint>
#include <vector>

#include "avatar/club_info_design_select_window.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"

namespace {

// Null for an empty slot, and for a footballer whom the club or the table does not have.
std::shared_ptr<PcFootballerData> MasterRow(int64_t owned_id) {
  const OwnedFootballerMap& owned = GameStateManager::mOwnedFootballerData.mValue();
  const auto found = owned.find(owned_id);
  if (found == owned.end() || !found->second) return nullptr;
  return PcFootballerDataManager::GetPcFootBaller(found->second->footballer_id);
}

std::shared_ptr<PcFootballerData> PickFromDeck(const TeamData& deck, bool field_player) {
  // The keeper slot stands alone for a goalkeeper and is replaced by the field players otherwise.
  // Substitutes and reserves follow, so a starter wins over the bench.
  std::vector<int64_t> candidates = {TeamData::ToLong(deck.user_footballer_id_keeper)};
  if (field_player) candidates.assign(deck.fieldPlayers.begin(), deck.fieldPlayers.end());
  candidates.insert(candidates.end(), deck.subPlayers.begin(), deck.subPlayers.end());
  candidates.insert(candidates.end(), deck.reserves.begin(), deck.reserves.end());
  for (int64_t id : candidates) {
    // Only the normal body shows a kit.
    if (const auto row = MasterRow(id); row && row->IsGoalKeeper() != field_player && row->model_body_no == 0)
      return row;
  }
  // With no match, the shown slot's footballer is taken whatever his body number; an empty slot
  // gives null, which sends the caller to the constant.
  return MasterRow(TeamData::ToLong(field_player ? deck.user_footballer_id10 : deck.user_footballer_id_keeper));
}

}  // namespace

int ClubInfoDesignSelectWindow::GetPreviewFootballerID(bool isFieldPlayer) {
  const auto deck = GameStateManager::GetTeamData(GameStateManager::GetCurrentMainDeckNum());
  if (const auto row = deck && TeamManager::IsExistInstance() ? PickFromDeck(*deck, isFieldPlayer) : nullptr)
    return row->id;
  return GameConstantDataManager::Get(isFieldPlayer ? "INIT_PC_FOOTBALLER_ID_10" : "INIT_PC_FOOTBALLER_ID_11")
      ->intValue;
}
