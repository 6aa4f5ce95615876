/*
 * Looks up the names of rewards in the master tables, matches a player to its owner and asks which
 * areas are still locked. Both award checks go through FindName, so a reward is valid exactly when
 * a table has a row for it, even if that row's name is empty.
 */
#include "core/kelo_utility.h"

#include <optional>

#include "core/game_state_manager.h"
#include "core/unlock_content_stage_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "model/cup_helper.h"
#include "model/player.h"

namespace {

using Stage = UnlockContentStageManager::UnlockStage;

template <class Row>
std::optional<std::string> NameOf(const Row& row) {
  return row ? std::optional(row->name) : std::nullopt;
}

std::optional<std::string> FindName(const AwardItem& award) {
  // The type's number is read from the constants at each call, and the row is used without a
  // check, so the key must exist.
  const auto is = [&](const char* type) { return award.target_type == GameConstantDataManager::Get(type)->intValue; };
  if (is("TARGET_TYPE_ITEM")) return NameOf(ItemDataManager::Get(award.target_value));
  if (is("TARGET_TYPE_PC_FOOTBALLER")) return NameOf(PcFootballerDataManager::Get(award.target_value));
  // This kind takes two lookups: its row leads to the footballer whose name is used.
  const auto maxed = is("TARGET_TYPE_MAX_FOOTBALLER") ? MaxFootballerDataManager::Get(award.target_value) : nullptr;
  return maxed ? NameOf(PcFootballerDataManager::Get(maxed->pc_footballer_id)) : std::nullopt;
}

int UserIdOf(const auto& user) { return user ? user->user_id : 0; }

}  // namespace

bool KeloUtility::IsValidAwardItem(const AwardItem& award) { return FindName(award).has_value(); }

std::string KeloUtility::GetAwardItemName(const AwardItem& award) { return FindName(award).value_or(""); }

std::vector<AwardParam> KeloUtility::GetItemParams(const std::vector<AwardItem>& awards) {
  std::vector<AwardParam> params;
  params.reserve(awards.size());
  for (const auto& award : awards) params.push_back(AwardParam{award});
  return params;
}

bool KeloUtility::IsSamePlayer(int user_id, int64_t owned_footballer_id, const Ref<Player>& player) {
  if (!player || player->m_OwnedFootballerID != owned_footballer_id) return false;
  // The owned id alone isn't enough. A helper is matched against the other user it came from, any
  // other player against the user of this session.
  return user_id == (player->IsHelper() ? UserIdOf(player->mHelperData->other_user)
                                        : UserIdOf(GameStateManager::mUserData.mValue()));
}

bool KeloUtility::IsLockedCup() { return UnlockContentStageManager::IsLocked(Stage::FINAL); }

bool KeloUtility::IsLockedUnion() { return UnlockContentStageManager::IsLocked(Stage::STAGE_5); }

bool KeloUtility::IsLockedArena() { return UnlockContentStageManager::IsLocked(Stage::STAGE_4); }

bool KeloUtility::IsLockedAbroad() { return UnlockContentStageManager::IsLocked(Stage::STAGE_3); }

bool KeloUtility::IsLockedEventArea() { return UnlockContentStageManager::IsLocked(Stage::STAGE_2); }
