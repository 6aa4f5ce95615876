/*
 * Judges whether a feature stage is still closed by its number and the club's content_status.
 */
#include "home/unlock_content_stage_manager.h"

#include "core/game_state_manager.h"
#include "home/user_badges.h"

bool UnlockContentStageManager::IsLocked(UnlockStage stage) {
  const auto& user = GameStateManager::mUserData.mValue();
  if (stage < UnlockStage::INITIAL || stage > UnlockStage::FINAL || !user) return true;
  const auto& badges = GameStateManager::mUserBadge;
  // An arena class above 0 opens STAGE_4 even below content_status 4.
  if (stage == UnlockStage::STAGE_4 && badges && badges->arena_class > 0) return false;
  return user->content_status < static_cast<int>(stage);
}
