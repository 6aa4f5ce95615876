#include "core/unlock_content_stage_manager.h"

#include <utility>

#include "core/game_state_manager.h"
#include "core/user_badges.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/guidance_tables.h"
#include "masterdata/text_data.h"

namespace {

using UnlockStage = UnlockContentStageManager::UnlockStage;

constexpr std::pair<UnlockStage, const char*> kFeatureNames[] = {{UnlockStage::STAGE_2, "MSG_CATEGORY_T_EVENT"},
                                                                 {UnlockStage::STAGE_3, "MSG_TOP_MENU_T_ABROAD"},
                                                                 {UnlockStage::STAGE_4, "MSG_TOP_MENU_T_ARENA"},
                                                                 {UnlockStage::STAGE_5, "MSG_TOP_MENU_T_GUILD"},
                                                                 {UnlockStage::FINAL, "MSG_TOP_MENU_T_CUP"}};

bool IsStage(UnlockStage stage) { return stage >= UnlockStage::INITIAL && stage <= UnlockStage::FINAL; }

// A club that has an arena class keeps the arena, whatever its stage.
bool IsOpenAnyway(UnlockStage stage) {
  const auto& badges = GameStateManager::mUserBadge;
  return stage == UnlockStage::STAGE_4 && badges && badges->arena_class > 0;
}

}  // namespace

bool UnlockContentStageManager::IsLocked(UnlockStage stage) {
  const auto& user = GameStateManager::mUserData.mValue();
  if (!IsStage(stage) || !user) return true;
  return !IsOpenAnyway(stage) && user->content_status < static_cast<int>(stage);
}

std::optional<std::string> UnlockContentStageManager::GetUnlockConditionText(UnlockStage stage) {
  if (!IsStage(stage)) return {};
  UnlockContentDataManager::LoadIfEmpty();
  const auto row = UnlockContentDataManager::Get(static_cast<int>(stage));
  if (!row) return {};
  const char* key =
      row->total_team_power < 1 ? "MSG_COMMON_D_LOCKED_EXCLUSION_TOTAL_TEAM_POWER" : "MSG_COMMON_D_LOCKED";
  return Utility::StringFormat(TextDataManager::Change(key), row->club_level, row->total_team_power);
}

bool UnlockContentStageManager::IsBelow(UnlockStage stage, const UserData& club) {
  if (!IsStage(stage)) return false;
  UnlockContentDataManager::LoadIfEmpty();
  const auto row = UnlockContentDataManager::Get(static_cast<int>(stage));
  if (!row) return false;
  return club.level < row->club_level || (row->total_team_power >= 1 && club.content_status < static_cast<int>(stage));
}

std::vector<std::string> UnlockContentStageManager::GetUnlockContentNames(int min_stage, int max_stage) {
  const UnlockStage first{min_stage}, last{max_stage};
  std::vector<std::string> keys;
  if (!IsStage(first) || !IsStage(last)) return keys;
  for (const auto& [stage, key] : kFeatureNames) {
    if (stage >= first && stage <= last && !IsOpenAnyway(stage)) keys.emplace_back(key);
  }
  return keys;
}
