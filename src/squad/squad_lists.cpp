/*
 * Holds the session's squad as a map by footballer id: StoreSquad replaces the map,
 * DropGoneReserves reads it to tell the TeamManager who is still owned, and ShowSquadCount takes
 * its size, so DropGoneReserves has to come after StoreSquad.
 */
#include "squad/squad_lists.h"

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/team_manager.h"
#include "platform/ui/text.h"

namespace SquadLists {

void StoreSquad(const std::vector<std::shared_ptr<OwnedFootballerData>>& footballers) {
  // Starts empty, so whoever is not in the list drops out of the session; a repeated id keeps the
  // later entry.
  OwnedFootballerMap squad;
  for (const auto& footballer : footballers) squad[footballer->id] = footballer;
  GameStateManager::mOwnedFootballerData.mValue(squad);
}

void DropGoneReserves() {
  std::vector<int64_t> kept;
  for (const auto& [id, footballer] : GameStateManager::mOwnedFootballerData.mValue()) kept.push_back(id);
  TeamManager::GetInstance()->RemovePlayerReserves(kept, true);
}

void ShowSquadCount(platform::Text& text, int shown, bool filtering) {
  int limit = static_cast<int>(GameStateManager::mOwnedFootballerData.mValue().size());
  if (!filtering) {
    // With no user, or no row for the user's level, the limit shows as 0.
    const auto user = GameStateManager::mUserData.mValue();
    const auto level = user ? ClubLevelDataManager::Get(user->level) : nullptr;
    limit = level ? level->footballer_cnt_max : 0;
  }
  text.SetText(Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PLAYERNUMBER"), shown, limit));
  text.color = Color::Named(filtering ? "gold" : "text");
}

}  // namespace SquadLists
