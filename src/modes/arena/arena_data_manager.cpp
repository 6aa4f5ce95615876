#include "modes/arena/arena_data_manager.h"

#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/not_built.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/arena_tables.h"
#include "model/opponent_data.h"
#include "model/team_hooks.h"
#include "services/local_notification_manager.h"

void Arena::Messenger::Reset() { NotBuilt("arena"); }

namespace Arena {

namespace {

using ArenaType = GameStateManager::ArenaMatchType;

bool IsEnableOpponent(const std::shared_ptr<Opponent>& opponent) {
  return opponent && opponent->other_user && opponent->user_team && !opponent->user_footballers.empty();
}

}  // namespace

std::shared_ptr<ArenaClassData> ArenaDataManager::GetArenaClassData() const {
  return mResponseArenaInfo ? ArenaClassesDataManager::GetDataByLevel(mResponseArenaInfo->m_Class) : nullptr;
}

bool ArenaDataManager::IsRankingClass() const {
  const auto row = GetArenaClassData();
  return row && row->ranking_flag != 0;
}

bool ArenaDataManager::IsTopClass() const {
  const auto row = GetArenaClassData();
  return row && row->top_level_flag != 0;
}

bool ArenaDataManager::IsNextRankingEntryPeriod() const {
  return mResponseArenaInfo && mResponseArenaInfo->m_NextRankingEntryPeriodFlag != 0;
}

bool ArenaDataManager::IsTargetConfirmEntryAward() const {
  if (!HasArenaInfo() || !IsRankingClass() || !IsNextRankingEntryPeriod()) return false;
  if (mResponseArenaInfo->m_LastEntryAwardRankingId == mResponseArenaInfo->m_NextRankingId) return false;
  const auto type = static_cast<ArenaType>(GetCachedLeagueType());
  return type == ArenaType::Practice || type == ArenaType::League;
}

bool ArenaDataManager::HasCachedOpponentList() const {
  const auto& list = mCachedOpponentData ? mCachedOpponentData->arena_opponent_list : nullptr;
  return list && !list->arena_opponents.empty();  // A null entry counts.
}

// A selected opponent counts only with its club, its deck and its footballers (a null list reads as none).
bool ArenaDataManager::HasCachedSelectedOpponent() const {
  const auto selected = mCachedSelectedOpponent();
  return selected && IsEnableOpponent(selected->opponent);
}

std::shared_ptr<ArenaOpponent> ArenaDataManager::mCachedSelectedOpponent() const {
  return mCachedOpponentData ? mCachedOpponentData->selected_arena_opponent : nullptr;
}

int ArenaDataManager::GetCachedLeagueType() const {
  if (!mCachedOpponentData) return 0;
  const int type = mCachedOpponentData->league_type;
  return type >= 0 && type <= static_cast<int>(ArenaType::Practice) ? type : 0;
}

int ArenaDataManager::GetCachedArenaRankingID() const {
  return mCachedOpponentData ? mCachedOpponentData->arena_ranking_id : 0;
}

std::string ArenaDataManager::GetCachedRankingScheduleName() const {
  const int id = GetCachedArenaRankingID();
  const auto schedule = id > 0 ? ArenaRankingScheduleDataManager::Get(id) : nullptr;
  return schedule ? schedule->name : std::string();
}

ArenaDataManager::SearchValues ArenaDataManager::GetPracticeMatchOpponentsHistorySearchResultSelectedValues() const {
  return mPracticeMatchOpponentsHistory ? mPracticeMatchOpponentsHistory->m_SearchResultSelectedValues : SearchValues{};
}

}  // namespace Arena

HOOK(GameHooks::OnErrorToTitle) { Arena::ArenaDataManager::Instance()->mMessenger.Reset(); }

ANSWER(IsArenaRankingClass, bool) { return Arena::ArenaDataManager::Instance()->IsRankingClass(); }

ANSWER(TeamHooks::ArenaOpponentDeck, std::shared_ptr<TeamData>) {
  const auto selected = Arena::ArenaDataManager::Instance()->mCachedSelectedOpponent();
  return selected && selected->opponent ? selected->opponent->user_team : nullptr;
}

ANSWER(TeamHooks::ArenaFieldEffectGroup, int) {
  const auto arena = Arena::ArenaDataManager::Instance();
  if (!arena->HasCachedSelectedOpponent()) return 0;
  const auto schedule = ArenaRankingScheduleDataManager::Get(arena->GetCachedArenaRankingID());
  return schedule ? schedule->field_effect_group : 0;
}
