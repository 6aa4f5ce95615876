/*
 * Answers the arena's rule questions by joining the messenger's last arena information with the
 * class table, and keeps the opponents drawn for a match. GetArenaInfo comes first, because it
 * prepares the tables and then requests the information that the queries read. Class rules go
 * through GetArenaClassData, whose null result turns into 0 or false in its callers. The opponent
 * cache and the practice history are created by the first setter that needs them. The hooks at the
 * end let other modules reach the same singleton without calling it by name.
 */
#include "modes/arena/arena_data_manager.h"

#include <algorithm>

#include "api/master_messages.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/arena_tables.h"
#include "model/opponent_data.h"
#include "model/owned_footballer_data.h"
#include "model/team_hooks.h"
#include "platform/scene/world.h"
#include "services/local_notification_manager.h"

namespace Arena {

namespace {

using ArenaType = GameStateManager::ArenaMatchType;

}  // namespace

// Two requests in a row: the version reply sets up the tables, and only then is the arena
// information requested, with the callback handed on to that second request.
void ArenaDataManager::GetArenaInfo(Messenger::CallbackAfterMessage callback) {
  const auto& tables = SceneDefine::m_MasterCheckList().at(static_cast<size_t>(SceneName::ARENA_LEAGUE));
  Network::Send<Network::MessageGetMasterVersions>(
      Bind([this, callback](Network::Message& reply) {
        // A failed reply ends the chain here: no table is loaded, the second request is not
        // posted, and this handler does not run the callback.
        if (!reply.mIsSuccess) return false;
        const auto versions = reply.As<Network::MessageGetMasterVersions>();
        // A successful reply without versions only skips the table update; the rest of the chain
        // still runs.
        if (versions && !versions->mVersionsList.empty())
          GameTotalDataManager::mInstance()->SetupAll(versions->mVersionsList, true);
        masterDataSetup();
        // The next request goes once this one has ended.
        platform::World::Post(Bind([this, callback]() { mMessenger.GetArenaInfo(callback); }));
        return true;
      }),
      tables);
}

void ArenaDataManager::masterDataSetup() {
  ArenaClassesDataManager::LoadIfEmpty();
  ArenaClassAwardsDataManager::LoadIfEmpty();
  ArenaFormationLayoutDataManager::LoadIfEmpty();
  ArenaNpcClubDataManager::LoadIfEmpty();
}

// Replaces the whole cache, and null clears it. The arena information must already be there,
// because computer clubs are built from the user's class row; without it they stay without an
// opponent. The objects are shared, so the caller's entries are filled in too.
void ArenaDataManager::SetCachedOpponentData(std::shared_ptr<CachedOpponentData> data) {
  mCachedOpponentData = std::move(data);
  if (!mCachedOpponentData) return;
  if (const auto& list = mCachedOpponentData->arena_opponent_list)
    for (const auto& entry : list->arena_opponents) SetNpcArenaOpponent(entry);
  // The selected opponent is a separate pointer and may not be in the list, so it is completed on
  // its own. If it is an entry that the loop has filled, the call returns early.
  SetNpcArenaOpponent(mCachedOpponentData->selected_arena_opponent);
}

// Leaves null entries, real players and already built opponents alone, which makes repeated calls
// harmless to existing data. The class row is that of the user's present class, not one stored
// with the entry.
void ArenaDataManager::SetNpcArenaOpponent(const std::shared_ptr<ArenaOpponent>& entry) const {
  if (!entry || entry->opponent_type != static_cast<int>(ArenaOpponentType::NPC) || entry->opponent) return;
  const auto row = GetArenaClassData();
  if (!row) return;
  entry->opponent =
      ArenaClassesDataManager::GetOpponent(row, ArenaClassesDataManager::ArenaNpcType::Npc, entry->opponent_id);
}

bool ArenaDataManager::IsEnableOpponent(const Opponent* opponent) {
  return opponent && opponent->other_user && opponent->user_team && !opponent->user_footballers.empty();
}

// Judges by the first footballer only; an empty list or a null first entry gives false.
bool ArenaDataManager::IsComputerClub(const Opponent* opponent) {
  return opponent && !opponent->user_footballers.empty() && opponent->user_footballers.front() &&
         opponent->user_footballers.front()->footballer_type == OwnedFootballerType::Npc;
}

bool ArenaDataManager::IsEnableArenaOpponent(const ArenaOpponent* opponent) {
  return opponent && IsEnableOpponent(opponent->opponent.get()) && opponent->match_result;
}

// This is a plain range check, so it relies on the kinds being numbered without gaps from 0 to
// Practice. A value of -1, or one above Practice, becomes None.
ArenaMatchType ArenaDataManager::CastArenaMatchType(int value) {
  return value >= 0 && value <= static_cast<int>(ArenaType::Practice) ? static_cast<ArenaType>(value) : ArenaType::None;
}

// Missing information counts as needing the guide. With the limit at 2, class 2 still gives true
// and class 3 gives false.
bool ArenaDataManager::IsNeedArenaClassGuideClass() const {
  return !mResponseArenaInfo || mResponseArenaInfo->m_Class <= MAX_CLASS_NEED_ARENA_CLASS_GUIDE;
}

int ArenaDataManager::GetPromotionNeedPoint() const {
  const auto row = GetArenaClassData();
  // A row exists only when mResponseArenaInfo does, so the points can be read without another
  // test. With 100 points needed, 70 leave 30 missing, and 130 give -30, which is raised to 0.
  return row ? std::max(0, row->need_point - mResponseArenaInfo->m_LeaguePoint) : 0;
}

// A missing class row also gives 0, so HasRequiredArenaTicket then passes with no tickets at all.
int ArenaDataManager::GetRequiredArenaTicket(ArenaMatchType type) const {
  if (type != ArenaType::League && type != ArenaType::Ranking) return 0;
  const auto row = GetArenaClassData();
  return row ? row->cost : 0;
}

int ArenaDataManager::GetTotalTodayMatchResult() const {
  const auto& today = mResponseArenaInfo ? mResponseArenaInfo->m_TodayMatchResult : nullptr;
  return today ? today->win + today->lose + today->draw : 0;
}

// NONE stands both for missing ranking data and for a status other than 0 or 1;
// HasArenaRankingData tells the two apart.
ArenaDataManager::ArenaRankingStatus ArenaDataManager::GetArenaRankingStatus() const {
  const auto& ranking = mMessenger.mArenaRankingData;
  if (!ranking) return ArenaRankingStatus::NONE;
  if (ranking->status == 0) return ArenaRankingStatus::OPEN;
  if (ranking->status == 1) return ArenaRankingStatus::COUNTING;
  return ArenaRankingStatus::NONE;
}

// Looked up anew on each call, so the answers follow new arena information without a stored row to
// refresh.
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
  // Equal ids mean there is nothing to confirm: with next ranking 12, a last entry award for 12
  // ends here, while one for 11 goes on to the match kind.
  if (mResponseArenaInfo->m_LastEntryAwardRankingId == mResponseArenaInfo->m_NextRankingId) return false;
  // The kind comes from the opponent cache, which must be set before this question; without a
  // cache it reads as None and the answer is false.
  const auto type = static_cast<ArenaType>(GetCachedLeagueType());
  return type == ArenaType::Practice || type == ArenaType::League;
}

bool ArenaDataManager::HasCachedOpponentList() const {
  // The conditional yields a temporary shared_ptr, and the const reference keeps it alive until
  // the function returns.
  const auto& list = mCachedOpponentData ? mCachedOpponentData->arena_opponent_list : nullptr;
  return list && !list->arena_opponents.empty();  // A null entry counts.
}

// A selected opponent counts only with its club, its deck and its footballers (a null list reads as none).
bool ArenaDataManager::HasCachedSelectedOpponent() const {
  const auto selected = mCachedSelectedOpponent();
  return selected && IsEnableOpponent(selected->opponent.get());
}

std::shared_ptr<ArenaOpponentList> ArenaDataManager::mCachedOpponentList() const {
  return mCachedOpponentData ? mCachedOpponentData->arena_opponent_list : nullptr;
}

// Swaps the list alone and keeps the selected opponent, league type and ranking id. Unlike
// SetCachedOpponentData it builds no computer clubs, so such entries must arrive complete.
void ArenaDataManager::mCachedOpponentList(std::shared_ptr<ArenaOpponentList> list) {
  if (!mCachedOpponentData) mCachedOpponentData = std::make_shared<CachedOpponentData>();
  mCachedOpponentData->arena_opponent_list = std::move(list);
}

// May return an opponent that lacks its club or deck; HasCachedSelectedOpponent is the stricter
// test.
std::shared_ptr<ArenaOpponent> ArenaDataManager::mCachedSelectedOpponent() const {
  return mCachedOpponentData ? mCachedOpponentData->selected_arena_opponent : nullptr;
}

void ArenaDataManager::mCachedSelectedOpponent(std::shared_ptr<ArenaOpponent> opponent) {
  if (!mCachedOpponentData) mCachedOpponentData = std::make_shared<CachedOpponentData>();
  mCachedOpponentData->selected_arena_opponent = std::move(opponent);
}

int ArenaDataManager::GetCachedLeagueType() const {
  if (!mCachedOpponentData) return 0;
  return static_cast<int>(CastArenaMatchType(mCachedOpponentData->league_type));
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

int ArenaDataManager::GetPracticeMatchOpponentsHistoryArenaRankingId() const {
  return mPracticeMatchOpponentsHistory ? mPracticeMatchOpponentsHistory->m_ArenaRankingId : 0;
}

// Changes the id only, so search values from an earlier search stay in the history until they are
// set or the history is cleared.
void ArenaDataManager::SetPracticeMatchOpponentsHistoryArenaRankingId(int id) {
  if (!mPracticeMatchOpponentsHistory)
    mPracticeMatchOpponentsHistory = std::make_shared<PracticeMatchOpponentsHistory>();
  mPracticeMatchOpponentsHistory->m_ArenaRankingId = id;
}

void ArenaDataManager::SetPracticeMatchOpponentsHistorySearchResultSelectedValues(const SearchValues& values) {
  if (!mPracticeMatchOpponentsHistory)
    mPracticeMatchOpponentsHistory = std::make_shared<PracticeMatchOpponentsHistory>();
  mPracticeMatchOpponentsHistory->m_SearchResultSelectedValues = values;
}

}  // namespace Arena

// mResponseArenaInfo is a reference into the messenger, so what the reset does to it shows at once
// in every query that reads it.
HOOK(GameHooks::OnErrorToTitle) { Arena::ArenaDataManager::Instance()->mMessenger.Reset(); }

ANSWER(IsArenaRankingClass, bool) { return Arena::ArenaDataManager::Instance()->IsRankingClass(); }

// Needs only a selected opponent with a deck, and does not ask for footballers as
// HasCachedSelectedOpponent does.
ANSWER(TeamHooks::ArenaOpponentDeck, std::shared_ptr<TeamData>) {
  const auto selected = Arena::ArenaDataManager::Instance()->mCachedSelectedOpponent();
  return selected && selected->opponent ? selected->opponent->user_team : nullptr;
}

// Gives 0 unless the selected opponent is complete and the cached ranking id finds a schedule.
ANSWER(TeamHooks::ArenaFieldEffectGroup, int) {
  const auto arena = Arena::ArenaDataManager::Instance();
  if (!arena->HasCachedSelectedOpponent()) return 0;
  const auto schedule = ArenaRankingScheduleDataManager::Get(arena->GetCachedArenaRankingID());
  return schedule ? schedule->field_effect_group : 0;
}
