/*
 * Decides whether the footer's training and game entries are lit, from the campaign and cup
 * schedules, the user's badges and the play and visit records in the save data. Each check asks
 * whether something is open now and not yet seen or played. The public functions combine these
 * checks and stop at the first that settles the answer; locked cup and union modes are left out
 * before their schedules are looked at.
 */
#include "home/menu/footer_badges.h"

#include <algorithm>
#include <string>
#include <vector>

#include "api/cup_define.h"
#include "api/cup_records.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/save_data_manager.h"
#include "core/user_badges.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/regulation_tables.h"
#include "modes/cup/cup_scene.h"

namespace {

using platform::DateTime;

// True if a wanted campaign is running now and began after the last visit. An unreadable visit
// time counts as never visited, so any running campaign of the type is enough.
template <class IsWanted>
bool IsNewlyOpen(IsWanted is_wanted_type, const std::string& last_visit_text) {
  DateTime last_visit;
  const bool has_visited = DateTime::TryParse(last_visit_text, last_visit);
  return CampaignSchedulesDataManager::Any([&](const CampaignSchedulesData& row) {
    if (!row.IsOkRegionGroup() || !is_wanted_type(row.campaign_type) ||
        !GameStateManager::IsWithinTheTime(row.time_zone_type, row.start_at, row.end_at)) {
      return false;
    }
    DateTime start;
    return !has_visited || (DateTime::TryParse(row.start_at, start) &&
                            GameStateManager::ConvertTimeToUTCZero(row.time_zone_type, start) > last_visit);
  });
}

// With `in_order`, only the first phase and the one after the last played count.
template <class Phases>
bool HasUnplayedPhase(int schedule_id, int phase_count, bool in_order) {
  const int last_id = SaveDataManager::Data()->m_CupLastPhaseId;
  // Null when the saved id has no row; in order, phase 1 is then the only candidate.
  const auto last = Phases::Get(last_id);
  for (int number = 1; number <= phase_count; ++number) {
    const auto phase = Phases::GetData(schedule_id, number);
    if (!phase || phase->id == last_id) continue;
    if (!GameStateManager::IsWithinTheTime(phase->time_zone_type, phase->start_at, phase->end_at)) continue;
    // With phase 2 played last, an open phase 3 counts but phase 4 does not. Phase 1 needs no
    // earlier phase.
    if (!in_order || number == 1 || (last && last->phase_number == number - 1)) return true;
  }
  return false;
}

bool HasUnplayedNormalPhase(int schedule_id) {
  constexpr int kFirstStage = static_cast<int>(CUP_STEP::IN_COUNTRY);
  auto schedule = CupScheduleDataManager::Get(schedule_id);
  if (!schedule || schedule->world_cup_type < kFirstStage) return false;
  // Walks from the entered cup through the cups that follow it, until `WORLD` is done or no next
  // cup exists. Phases must be played in order in the first stage only; in later stages any open,
  // unplayed phase counts.
  for (int stage = schedule->world_cup_type; schedule && stage <= static_cast<int>(CUP_STEP::WORLD); ++stage) {
    if (HasUnplayedPhase<CupPhaseDataManager>(schedule->id, CupScene::FINAL_PHASE_IN_COUNTRY, stage == kFirstStage))
      return true;
    schedule = CupScheduleDataManager::GetNextCup(schedule);
  }
  return false;
}

bool IsEnteredCupWaiting() {
  const auto save = SaveDataManager::Data();
  const int schedule_id = save->m_EntryTargetScheduleValue;
  // No entry, or an entry already lost, leaves nothing to play.
  if (schedule_id == 0 || save->m_IsLostEntryCup) return false;
  const CUP_TYPE type{save->m_EntryCupType};
  if (type == CUP_TYPE::NORMAL_CUP) return HasUnplayedNormalPhase(schedule_id);
  if (type != CUP_TYPE::REGULATION_CUP) return false;
  const auto schedule = RegulationCupScheduleDataManager::Get(schedule_id);
  return schedule && HasUnplayedPhase<RegulationCupPhaseDataManager>(schedule_id, schedule->GetPhaseMax(), true);
}

bool IsEntered() {
  // An entry counts from either source, the save data or the entry list; in the list, other cup
  // types are ignored.
  return SaveDataManager::Data()->m_EntryCupType != 0 ||
         std::ranges::any_of(GameStateManager::GetEntryCupData(), [](const auto& cup) {
           const auto type = static_cast<CUP_TYPE>(cup->cup_type);
           return type == CUP_TYPE::NORMAL_CUP || type == CUP_TYPE::REGULATION_CUP;
         });
}

bool IsCupWaiting() {
  // Without badge data, a default `UserBadges` is used, so the checks below need no null test.
  const UserBadges badges = GameStateManager::mUserBadge ? *GameStateManager::mUserBadge : UserBadges();
  if (badges.is_cup_award == 1 || badges.is_regulation_cup_award == 1) return true;
  // Open registration stops counting once the player has entered a cup.
  if ((badges.is_cup_entry_open == 1 || badges.is_regulation_cup_entry_open == 1) && !IsEntered()) return true;
  return IsEnteredCupWaiting();
}

bool IsUnionCupWaiting() {
  const auto& user = GameStateManager::mUserData.mValue();
  if (!user || user->guild_id == 0) return false;
  int today = 0;
  const auto cup = GuildCupSchedulesDataManager::GetOpeningData(user->division_id, today);
  // `today` is filled in by this call and stays 0 if no day is set, which is treated as no cup.
  if (!cup || today == 0) return false;
  // The last play is kept in the game's clock and the cup's days in its own time zone.
  DateTime played;
  // An unreadable last play counts as not played, so the cup is waiting.
  return !DateTime::TryParse(SaveDataManager::Data()->m_UnionLastPlayed, played) ||
         cup->GetDay(GameStateManager::GetTimeZoneTypeTime(cup->time_zone_type, played)) != today;
}

}  // namespace

bool FooterBadges::IsDailyTrainingDue() {
  return GameStateManager::IsOtherLoginDay(SaveDataManager::Data()->m_DailyTrainingLastPlayed);
}

bool FooterBadges::IsTrainingLit() {
  if (!GameStateManager::mUserData.mValue()) return false;
  if (IsDailyTrainingDue()) return true;
  const auto save = SaveDataManager::Data();
  std::vector<int> daily = CampaignSchedulesDataManager::GetDailyTrainingNormalCampaignTypeList();
  // Beginner campaigns are added only for players they are aimed at, so others get no light for
  // them.
  if (GameStateManager::IsBeginnerCampaignTarget()) {
    for (const int type : CampaignSchedulesDataManager::GetDailyTrainingBeginnerCampaignTypeList())
      daily.push_back(type);
  }
  if (IsNewlyOpen([&](int type) { return std::ranges::count(daily, type) > 0; }, save->m_DailTrainingLastVisited))
    return true;
  // The abroad campaigns are checked last, and not at all while that mode is locked.
  if (KeloUtility::IsLockedAbroad()) return false;
  const int first = GameConstantDataManager::Get("CAMPAIGN_TYPE_ABROAD_TIME_REDUCTION")->intValue;
  const int end = GameConstantDataManager::Get("CAMPAIGN_TYPE_CAREER_CLUB_MONEY")->intValue;
  // The range includes `first` but not `end`: constants of 20 and 25 would cover types 20 to 24.
  // It relies on the abroad types being numbered without gaps for others.
  return IsNewlyOpen([&](int type) { return type >= first && type < end; }, save->m_AbroadLastVisited);
}

bool FooterBadges::IsGameLit() {
  return (!KeloUtility::IsLockedCup() && IsCupWaiting()) || (!KeloUtility::IsLockedUnion() && IsUnionCupWaiting());
}
