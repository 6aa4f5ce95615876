// The game clock, time zones, and the match points that come back with time.
#include <algorithm>
#include <atomic>

#include "api/network_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/tutorial_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/phase_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

using platform::DateTime;
using platform::TimeSpan;

namespace {

// The server's time less the monotonic clock, in ticks, so that setting the device's clock does not move the game's.
// 0 until the server has told its time.
std::atomic<int64_t> server_clock_offset = 0;

int64_t MonotonicTicks() { return platform::Clock::MonotonicMicroseconds() / 1000 * TimeSpan::kTicksPerMillisecond; }

std::optional<DateTime> ParseAsUtc(int time_zone_type, const std::string& text) {
  DateTime time;
  if (!DateTime::TryParse(text, time)) return std::nullopt;
  return GameStateManager::ConvertTimeToUTCZero(time_zone_type, time);
}

// Tables write "for ever" as the last day of 9999, which a correction must not push out of range.
DateTime Shifted(DateTime time, int minutes) {
  const int64_t ticks = time.Ticks() + minutes * TimeSpan::kTicksPerMinute;
  return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MaxValue().Ticks()), time.Kind());
}

bool IsZoned(int time_zone_type) {
  return time_zone_type >= GameStateManager::NATIONAL && time_zone_type <= GameStateManager::CONTINENT;
}

DateTime LoginDayOf(DateTime utc) {
  const DateTime national = GameStateManager::GetTimeZoneTypeTime(GameStateManager::NATIONAL, utc);
  return national.AddHours(-GameStateManager::LOGIN_HOUR).Date();
}

int WholeSeconds(TimeSpan span) { return platform::ToInt(span.TotalSeconds()); }

}  // namespace

// A reply that moves the clock past the start of a day counts it at once, before its answer is handed on: a screen that
// fills the day's figures from that answer then fills them for the new day, and does not meet the day again a second
// later as one more that has begun.
void GameStateManager::UpdateServerTime(const std::string& time) {
  DateTime server_time;
  if (!DateTime::TryParse(time, server_time)) return;
  server_clock_offset = server_time.Ticks() - MonotonicTicks();
  WatchLoginDay();
}

DateTime GameStateManager::GetCurrentTime() {
  const int64_t offset = server_clock_offset;
  if (offset == 0 || !mIsServerBasedTime || !NetworkManager::mIsServerTimeCheck) return DateTime::UtcNow();
  return DateTime(offset + MonotonicTicks(), platform::DateTimeKind::Utc);
}

bool GameStateManager::getRegionTimeCorrection(int& minutes) {
  const auto saved = SaveDataManager::Data();
  if (!saved || !RegionDataManager::LoadIfEmpty()) return false;
  const auto region = RegionDataManager::Get(saved->region_id);
  if (!region || region->publisher != RegionDataManager::kPublisher) return false;
  minutes = region->time_correction;
  return true;
}

bool GameStateManager::getPhaseTimeCorrection(int& minutes, int time_zone_type) {
  const auto& user = mUserData.mValue();
  if (!user || user->hometown_id == 0) return false;
  PhaseGroupsDataManager::LoadIfEmpty();
  const int phase_id = PhaseGroupsDataManager::GetPhaseId(time_zone_type == PHASE_4 ? 4 : 5, user->hometown_id);
  if (phase_id == -1) return false;
  PhasesDataManager::LoadIfEmpty();
  const auto phase = PhasesDataManager::Get(phase_id);
  if (phase) minutes = phase->time_correction;
  return phase != nullptr;
}

std::optional<int> GameStateManager::TimeCorrection(int time_zone_type) {
  if (!IsZoned(time_zone_type)) return 0;
  int minutes = 0;
  const bool found =
      time_zone_type == NATIONAL ? getRegionTimeCorrection(minutes) : getPhaseTimeCorrection(minutes, time_zone_type);
  return found ? std::optional(minutes) : std::nullopt;
}

DateTime GameStateManager::ConvertTimeToUTCZero(int time_zone_type, DateTime target_time) {
  const std::optional<int> minutes = TimeCorrection(time_zone_type);
  return minutes ? Shifted(target_time, -*minutes) : target_time.ToUniversalTime();
}

DateTime GameStateManager::GetTimeZoneTypeTime(int time_zone_type, DateTime target_time) {
  return Shifted(target_time, TimeCorrection(time_zone_type).value_or(0));
}

DateTime GameStateManager::GetTimeZoneTypeTime(int time_zone_type) {
  return GetTimeZoneTypeTime(time_zone_type, GetCurrentTime());
}

bool GameStateManager::IsWithinTheTime(int time_zone_type, const std::string& start_at, const std::string& end_at,
                                       TimeSpan& remaining_time) {
  const std::optional<DateTime> start = ParseAsUtc(time_zone_type, start_at);
  const std::optional<DateTime> end = ParseAsUtc(time_zone_type, end_at);
  const DateTime now = GetCurrentTime();
  const bool has_ended = end && now > *end;
  remaining_time = end && !has_ended ? *end - now : TimeSpan();
  return !has_ended && (!start || now >= *start);
}

bool GameStateManager::IsWithinTheTime(int time_zone_type, const std::string& start_at, const std::string& end_at) {
  TimeSpan remaining;
  return !end_at.empty() && start_at != end_at && IsWithinTheTime(time_zone_type, start_at, end_at, remaining);
}

bool GameStateManager::IsBeforeTime(int time_zone_type, const std::string& end_at) {
  TimeSpan remaining;
  return IsWithinTheTime(time_zone_type, {}, end_at, remaining);
}

bool GameStateManager::IsOtherLoginDay(const std::string& date_str) {
  if (date_str.empty()) return true;
  DateTime last_login;
  if (!DateTime::TryParse(date_str, last_login)) return false;
  const DateTime now = GetCurrentTime();
  if (now <= last_login) return false;
  return (now - last_login).TotalDays() > 1 || LoginDayOf(last_login) != LoginDayOf(now);
}

DateTime GameStateManager::CurrentLoginDay() { return LoginDayOf(GetCurrentTime()); }

// The first watch of a session notes the day. A clock that a reply set back, behind the day noted, is followed
// quietly: that day begins again when the clock passes its start once more.
void GameStateManager::WatchLoginDay() {
  const DateTime day = LoginDayOf(GetCurrentTime());
  if (m_loginDay != DateTime() && day > m_loginDay) ++m_loginDayTurns;
  m_loginDay = day;
}

bool GameStateManager::IsInLimitTime(TimeSpan remaining) {
  const bool has_begun_a_day = remaining.Hours() != 0 || remaining.Minutes() != 0 || remaining.Seconds() != 0;
  return remaining.Days() + has_begun_a_day <= LIMITED_TIME_OFFER_DAY;
}

bool GameStateManager::IsLimitedTimeOffer(DateTime end) {
  const TimeSpan remaining = end - GetCurrentTime();
  return remaining.Ticks() <= 0 || IsInLimitTime(remaining);
}

// The server moves the tutorial on by itself at some steps, such as the first draw and the end of the first match.
void GameStateManager::FollowTheServersTutorialStatus(const UserData& user) {
  const auto saved = SaveDataManager::Data();
  if (!saved || !saved->m_TutorialEventData) return;
  TutorialData::EventData& progress = *saved->m_TutorialEventData;
  if (user.v260_tutorial_status <= progress.GetSendEventId()) return;
  if (TutorialsDataManager::Get(user.v260_tutorial_status)) progress.ReceiveUserSaveData(user.v260_tutorial_status);
}

void GameStateManager::UserDataSetup(const std::shared_ptr<UserData>& user) {
  if (!user) return;
  m_recoveryTimeCostMatch = GameConstantDataManager::Get("RECOVERY_TIME_MATCH_POINT")->intValue;
  mUserId = user->user_id;
  FollowTheServersTutorialStatus(*user);
  // A level that the table lacks must not fail the reply that brought it.
  platform::Guard("anchoring the match points", [&] {
    CalcCostLastTime(m_recoveryTimeCostMatch, user->match_point_max(), user->match_point,
                     user->seconds_to_recover_match_point, m_startTimeCostMatch);
    UserDataAddCostMatch(0, false);
  });
}

void GameStateManager::CalcCostLastTime(int pntsec, int max, int now, int full, TimeSpan& startTime) {
  startTime = m_nowTime + TimeSpan(0, 0, full - pntsec * (max - now));
}

void GameStateManager::UpdateHealCost() {
  const auto& user = mUserData.mValue();
  if (!user || !m_secUpdateFlag) return;
  HealCost(m_recoveryTimeCostMatch, user->match_point_max(), user->match_point, user->seconds_to_recover_match_point,
           m_startTimeCostMatch);
}

void GameStateManager::HealCost(int pntsec, int max, int& now, int& full, TimeSpan& startTime) {
  if (now >= max || !m_secUpdateFlag) return;
  const int add = pntsec == 0 ? 0 : std::max(0, WholeSeconds(m_nowTime - startTime) / pntsec);
  startTime += TimeSpan(0, 0, pntsec * add);
  AddCost(false, add, pntsec, max, now, full, startTime);
}

bool GameStateManager::AddCost(bool test, int add, int pntsec, int max, int& now, int& full, TimeSpan& startTime) {
  const int points = std::min(now + add, max);
  if (points < 0) return false;
  if (test) return true;
  now = points;
  if (now == max) {
    full = 0;
    return true;
  }
  // Nothing was coming back while the points were full.
  if (full == 0) startTime = m_nowTime;
  full = pntsec * (max - now) - WholeSeconds(m_nowTime - startTime);
  return true;
}

bool GameStateManager::UserDataAddCostMatch(int add, bool test) {
  const auto& user = mUserData.mValue();
  return m_instance && user &&
         AddCost(test, add, m_recoveryTimeCostMatch, user->match_point_max(), user->match_point,
                 user->seconds_to_recover_match_point, m_startTimeCostMatch);
}

int GameStateManager::GetOneHealSec(CostType type) {
  if (type != CostType::Match || !mUserData.mValue()) return 0;
  const int until_full = HeldUser().seconds_to_recover_match_point;
  return m_recoveryTimeCostMatch == 0 ? until_full : until_full % m_recoveryTimeCostMatch;
}
