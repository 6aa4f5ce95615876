/*
 * Plans the device's reminders for the time a player is away, and takes them back. The constructor
 * reads the texts and default settings. registAll then derives due times from the user, the save
 * data and the schedule tables, and cancelAll removes reminders by id. Dates are converted to UTC,
 * compared with the game clock, turned into a delay, fitted into the receive window unless they
 * belong to the arena, and handed over in seconds. Ids contain the division, so cancelling needs
 * the division that was used for registering.
 */
#include "services/local_notification_manager.h"

#include <algorithm>
#include <optional>

#include "api/cup_define.h"
#include "api/cup_records.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/device/notifier.h"

namespace {

using platform::DateTime;
using platform::TimeSpan;

// How long before an end the player is warned.
constexpr int kNoticeMinutes = 60;
constexpr int kFallbackHour = 9;

// For names that are in the constant table, since the row found is read at once.
int Constant(const std::string& name) { return GameConstantDataManager::Get(name)->intValue; }

// Division 3 and CUP_OPEN (32) give 332. A kind must stay below 100, or it would run into the ids
// of the next division.
int IdOf(int division_id, int kind) { return division_id * LocalNotificationManager::DIVISION_IDENTIFER + kind; }

DateTime Now() { return GameStateManager::GetCurrentTime(); }

// A cell that is no date lies far in the past, and so gives no reminder.
DateTime UtcOf(const std::string& text, int time_zone_type = GameStateManager::UTC) {
  DateTime time;
  return DateTime::TryParse(text, time) ? GameStateManager::ConvertTimeToUTCZero(time_zone_type, time)
                                        : DateTime(1970, 1, 1);
}

// Splits a clock time written as hhmm: 2130 gives 21 and 30. Values above the caps are cut, so
// 2400 becomes 23:00 and 2359 becomes 23:55.
void ReadClockTime(const std::string& constant, int& hour, int& minute) {
  const int hhmm = Constant(constant);
  hour = std::min(hhmm / 100, 23);
  minute = std::min(hhmm % 100, 55);
}

// Tells the player which division a reminder is about. It is empty when divisions are switched off
// or the id has no row, so callers can append it unasked.
std::string DivisionSuffix(int division_id) {
  const auto division = GameStateManager::DISABLE_DIVISION_FLG ? nullptr : DivisionDataManager::Get(division_id);
  return division ? "(" + division->name + ")" : "";
}

}  // namespace

// A normal and a regulation cup, seen alike.
struct LocalNotificationManager::EnteredCup {
  // Takes the schedule and phase tables as types, because both kinds of cup keep theirs apart. The
  // result is empty when the entry names no schedule or phase, or when either row is missing.
  template <class Schedules, class Phases>
  static std::optional<EnteredCup> From(const CurrentCup& entry, auto final_phase_of) {
    if (!entry.target_schedule_value || !entry.target_phase_id) return std::nullopt;
    const auto schedule = Schedules::Get(*entry.target_schedule_value);
    const auto phase = Phases::Get(*entry.target_phase_id);
    if (!schedule || !phase) return std::nullopt;
    EnteredCup cup{schedule->name, phase->phase_number, final_phase_of(*schedule),
                   UtcOf(phase->start_at, phase->time_zone_type), UtcOf(phase->end_at, phase->time_zone_type)};
    // A phase still to come keeps its own start, and a final phase has no successor. If phase 1 of
    // 2 has begun, `opens` moves on to the start of phase 2.
    if (cup.opens > Now() || cup.phase >= cup.final_phase) return cup;
    if (const auto next = Phases::GetData(schedule->id, cup.phase + 1))
      cup.opens = UtcOf(next->start_at, next->time_zone_type);
    // Without a later phase `opens` stays in the past, and RegistEnteredCup then gives no opening
    // reminder.
    return cup;
  }

  std::string name;
  int phase = 0;
  int final_phase = 0;
  DateTime opens;  // This phase or, once that has begun, the next.
  // End of the phase the entry stands in, even where `opens` already belongs to the next one.
  DateTime ends;
};

// nTime is a delay in seconds, as regist passes it, and not a clock time.
void BindLocalNotification::registerLocalNotification(int nID, int nTime, const std::string& strMessage) const {
  platform::Notifier::Schedule(nID, notificationTitle, strMessage, nTime);
}

void BindLocalNotification::cancelLocalNotification(int nID) const { platform::Notifier::Cancel(nID); }

LocalNotificationManager::LocalNotificationManager()
    : bindLocalNotification(TextDataManager::Change("MSG_TITLE_01_01")) {
  try {
    initialize();
  } catch (const std::exception& error) {
    platform::LogWarning(std::string("no reminders: ") + error.what());
    // Both lists go together. initialize adds the interval before its message, so a throw between
    // the two leaves one interval too many, and RegistPersonal would index past the messages.
    comebackNotificationInterval.clear();
    comebackNotificationMessage.clear();
    for (std::string* text :
         {&matchCostNotificationMessage, &cupEntryStartNotificationMessage, &cupEntryEndBefore1HourNotificationMessage,
          &cupOpenNotificationMessage, &cupPhaseEndBefore1HourNotificationMessage,
          &cupEndBefore1HourNotificationMessage, &gccEntryStartBefore1HourNotificationMessage})
      text->clear();
    // With the flag put back, a later initialize that gets past the texts reads the default
    // settings again. Until then start and end are both 9:00, which ShiftIntoWindow treats as open
    // all day.
    if (const auto save = SaveDataManager::Data()) {
      save->m_LocalNotificationFlag = FLAG_INITIALIZE;
      save->m_LocalNotificationStartHour = save->m_LocalNotificationEndHour = kFallbackHour;
      save->m_LocalNotificationStartMinute = save->m_LocalNotificationEndMinute = 0;
    }
  }
}

void LocalNotificationManager::initialize() {
  const int comebacks = Constant("COMEBACK_NOTIFICATION_INTERVAL_COUNT");
  // Constants count from 1 and their texts from 3, so interval 1 goes with MSG_PUSH_T_LOCAL3. Six
  // intervals reach MSG_PUSH_T_LOCAL8; a seventh would show the study-abroad text.
  for (int k = 1; k <= comebacks; ++k) {
    comebackNotificationInterval.push_back(Constant(Utility::StringFormat("COMEBACK_NOTIFICATION_INTERVAL_{0}", k)));
    comebackNotificationMessage.push_back(TextDataManager::Change(Utility::StringFormat("MSG_PUSH_T_LOCAL{0}", k + 2)));
  }
  matchCostNotificationMessage = TextDataManager::Change("MSG_PUSH_T_LOCAL2");
  abroadMessage = TextDataManager::Change("MSG_PUSH_T_LOCAL9");
  cupEntryStartNotificationMessage = TextDataManager::Change("MSG_PUSH_T_LOCAL10");
  cupEntryEndBefore1HourNotificationMessage = TextDataManager::Change("MSG_PUSH_T_LOCAL11");
  cupOpenNotificationMessage = TextDataManager::Change("MSG_PUSH_T_LOCAL12");
  cupPhaseEndBefore1HourNotificationMessage = TextDataManager::Change("MSG_PUSH_T_LOCAL13");
  cupEndBefore1HourNotificationMessage = TextDataManager::Change("MSG_PUSH_T_LOCAL14");
  arenaRankingEntryStartMessage = TextDataManager::Change("MSG_PUSH_T_LOCAL15");
  arenaRankingStartMessage = TextDataManager::Change("MSG_PUSH_T_LOCAL16");
  gccEntryStartBefore1HourNotificationMessage = TextDataManager::Change("MSG_PUSH_T_LOCAL17");

  const auto save = SaveDataManager::Data();
  // Defaults are written only while the flag is FLAG_INITIALIZE, so later starts keep what the
  // player has chosen. The texts are read before this return because they are needed at each
  // start.
  if (!save || save->m_LocalNotificationFlag != FLAG_INITIALIZE) return;
  save->m_LocalNotificationFlag = Constant("LOCAL_NOTIFICATION_DEFAULT_FLAG");
  ReadClockTime("LOCAL_NOTIFICATION_DEFAULT_START_TIME", save->m_LocalNotificationStartHour,
                save->m_LocalNotificationStartMinute);
  ReadClockTime("LOCAL_NOTIFICATION_DEFAULT_END_TIME", save->m_LocalNotificationEndHour,
                save->m_LocalNotificationEndMinute);
  SaveDataManager::Save();
}

// Returns how far `target` must move forward to be inside the window, or zero if it is inside. A
// start at or after the end means a window over midnight: with 22:00 to 07:00, a target of 12:00
// waits 10 hours, while 23:00 and 03:00 stay. With 09:00 to 21:00, 07:00 waits 2 hours and 22:00
// waits 11, until the next morning.
TimeSpan LocalNotificationManager::calcReviseReceiveSpan(DateTime start, DateTime end, DateTime target) {
  if (start >= end) return end < target && target < start ? start - target : TimeSpan();
  if (target < start) return start - target;
  return target > end ? start.AddDays(1) - target : TimeSpan();
}

// Needs loaded save data, which registAll checks before any reminder is worked out. The window is
// laid on the day of the given time, not on today.
TimeSpan LocalNotificationManager::ShiftIntoWindow(DateTime local_time) {
  const SaveData& save = *SaveDataManager::Data();
  const DateTime day = local_time.Date();
  // The extra second on the start makes equal times count as a window over midnight. 9:00 to 9:00
  // then shuts out only the moment between 9:00:00 and 9:00:01, where otherwise it would let
  // through a single instant a day.
  return calcReviseReceiveSpan(
      day + TimeSpan(save.m_LocalNotificationStartHour, save.m_LocalNotificationStartMinute, 1),
      day + TimeSpan(save.m_LocalNotificationEndHour, save.m_LocalNotificationEndMinute, 0), local_time);
}

// With a window of 09:00 to 21:00, a delay of 3 hours at 20:00 would end at 23:00. It grows by 10
// hours and 1 second, and so ends at 09:00:01.
TimeSpan LocalNotificationManager::calcFixSpan(TimeSpan delay) {
  return delay + ShiftIntoWindow(DateTime::Now() + delay);
}

// An empty text registers nothing, which is how texts cleared by the constructor keep their
// reminders quiet.
void LocalNotificationManager::regist(int id, TimeSpan delay, const std::string& text) const {
  if (!text.empty()) bindLocalNotification.registerLocalNotification(id, platform::ToInt(delay.TotalSeconds()), text);
}

// The delay is measured on the game clock, while calcFixSpan places its end on the clock of
// DateTime::Now(), because the receive window is in local time.
void LocalNotificationManager::RegistAt(int id, DateTime utc, const std::string& text) const {
  regist(id, calcFixSpan(utc - Now()), text);
}

// Cancels nothing but the study-abroad ids. A reminder whose occasion has passed, such as match
// points that are full again, stays until cancelAll is called.
void LocalNotificationManager::registAll(const std::shared_ptr<UserData>& user) {
  const auto save = SaveDataManager::Data();
  // The methods below use the save data without asking again. FLAG_INITIALIZE passes as well,
  // since only FLAG_OFF means no reminders.
  if (!user || !save || save->m_LocalNotificationFlag == FLAG_OFF) return;
  RegistPersonal(*user);
  if (!KeloUtility::IsLockedCup()) RegistCups(user->division_id);
  if (IsArenaRankingClass::Ask()) RegistArena(user->division_id);
}

void LocalNotificationManager::RegistPersonal(const UserData& user) {
  const std::string suffix = DivisionSuffix(user.division_id);
  if (user.match_point < user.match_point_max()) {
    regist(IdOf(user.division_id, MATCH_COST), calcFixSpan(TimeSpan(0, 0, user.seconds_to_recover_match_point)),
           matchCostNotificationMessage + suffix);
  }
  // Ten ids belong to this group. In division 3 the indexes 0 to 9 take 302 to 311; index 10 goes
  // back to 302, because 312 begins the cup entry group.
  for (int i = 0; i < std::ssize(comebackNotificationInterval); ++i) {
    regist(IdOf(user.division_id, COMEBACK_1 + (i < CUP_ENTRY_TYPE_MAX ? i : 0)),
           calcFixSpan(TimeSpan::FromDays(comebackNotificationInterval[i])), comebackNotificationMessage[i] + suffix);
  }
  // Has to come before the loop, which uses the same ids. It also removes ends left from a longer
  // list, which the loop would not overwrite.
  abroadAllCancel(user);
  int id = IdOf(user.division_id, END);
  for (const DateTime end : SaveDataManager::Data()->m_AbroadEndList) {
    // The list holds national time, so each end is converted before it is compared. Ends already
    // past use up no id.
    const DateTime utc = GameStateManager::ConvertTimeToUTCZero(GameStateManager::NATIONAL, end);
    if (utc > Now()) RegistAt(id++, utc, abroadMessage + suffix);
  }
}

void LocalNotificationManager::RegistCups(int division_id) const {
  bool entered = false, in_gcc_series = false;
  for (const auto& entry : GameStateManager::GetEntryCupData()) {
    std::optional<EnteredCup> cup;
    if (CUP_TYPE{entry->cup_type} == CUP_TYPE::NORMAL_CUP) {
      cup = EnteredCup::From<CupScheduleDataManager, CupPhaseDataManager>(*entry, [](const CupScheduleData& schedule) {
        // The phase in which the cup is decided: 4 for a cup within the country, 2 for other
        // normal cups.
        return static_cast<int>(CUP_STEP{schedule.world_cup_type} == CUP_STEP::IN_COUNTRY ? CUP_PHASE::PHASE_4
                                                                                          : CUP_PHASE::PHASE_2);
      });
    } else if (CUP_TYPE{entry->cup_type} == CUP_TYPE::REGULATION_CUP) {
      cup = EnteredCup::From<RegulationCupScheduleDataManager, RegulationCupPhaseDataManager>(
          *entry, [](const auto& schedule) { return schedule.GetPhaseMax(); });
      // Looked up apart from `cup`, so a missing phase does not hide the series. A gcc_schedule_id
      // of -1 means that the cup belongs to none.
      const auto schedule = RegulationCupScheduleDataManager::Get(entry->target_schedule_value.value_or(-1));
      in_gcc_series |= schedule && schedule->gcc_schedule_id != -1;
    } else {
      continue;
    }
    // Set even if the cup's rows were not found: the club has entered, so it gets no invitations
    // to enter. Other cup types are skipped above and do not count.
    entered = true;
    if (cup) RegistEnteredCup(division_id, *cup);
  }
  if (!entered) RegistCupEntries(division_id);
  if (in_gcc_series) RegistGcc(division_id);
}

// All entered cups share these three ids, so the last one stands.
void LocalNotificationManager::RegistEnteredCup(int division_id, const EnteredCup& cup) const {
  if (cup.opens >= Now())
    RegistAt(IdOf(division_id, CUP_OPEN), cup.opens, Utility::StringFormat(cupOpenNotificationMessage, cup.name));
  // A phase that ends at 18:00 is announced for 17:00. From 17:00 on it is too late, and no
  // warning is given.
  const DateTime warning = cup.ends.AddMinutes(-kNoticeMinutes);
  if (warning <= Now()) return;
  if (cup.phase < cup.final_phase) {
    RegistAt(IdOf(division_id, CUP_PHASE_END_BEFORE_1HOUR), warning,
             Utility::StringFormat(cupPhaseEndBefore1HourNotificationMessage, cup.name, cup.phase));
  } else if (cup.phase == cup.final_phase) {
    RegistAt(IdOf(division_id, CUP_END_BEFORE_1HOUR), warning,
             Utility::StringFormat(cupEndBefore1HourNotificationMessage, cup.name));
  }
}

// One more than ten would take an id of the next group.
void LocalNotificationManager::RegistGroup(int first_id, const std::vector<Candidate>& candidates) const {
  int count = 0;
  // Starts without a value, so that a first candidate with an empty name is not taken for a
  // repeat.
  std::optional<std::string> last_name;
  for (const Candidate& candidate : candidates) {
    if (count == CUP_ENTRY_TYPE_MAX) return;
    // Only neighbours are compared: A, A, B gives two reminders, but A, B, A gives three. A
    // candidate already past does not become last_name, so it cannot hide a later one of the same
    // name.
    if (candidate.name == last_name || candidate.at < Now()) continue;
    RegistAt(first_id + count++, candidate.at, candidate.text);
    last_name = candidate.name;
  }
}

void LocalNotificationManager::RegistCupEntries(int division_id) const {
  std::vector<Candidate> starts, ends;
  // The table is a type that no argument reveals, so the calls below must name it through
  // operator().
  const auto collect = [&]<class Schedules>() {
    for (const auto& row : Schedules::GetNextCupEntryStartList(division_id)) {
      starts.push_back({row->name, UtcOf(row->entry_start_at, row->time_zone_type),
                        Utility::StringFormat(cupEntryStartNotificationMessage, row->name)});
    }
    for (const auto& row : Schedules::GetNextCupEntryEndBeforeList(division_id, kNoticeMinutes)) {
      ends.push_back({row->name, UtcOf(row->entry_end_at, row->time_zone_type).AddMinutes(-kNoticeMinutes),
                      Utility::StringFormat(cupEntryEndBefore1HourNotificationMessage, row->name)});
    }
  };
  // Normal cups are collected first and so have first claim on the ten ids of each group.
  collect.operator()<CupScheduleDataManager>();
  collect.operator()<RegulationCupScheduleDataManager>();
  RegistGroup(IdOf(division_id, CUP_ENTRY_START_1), starts);
  RegistGroup(IdOf(division_id, CUP_ENTRY_END_BEFORE_1HOUR_1), ends);
}

void LocalNotificationManager::RegistGcc(int division_id) const {
  const int hours = Constant("LOCAL_NOTIFICATION_GCC_NOTICE_HOUR_TIME");
  // kNoticeMinutes serves here as the minutes of an hour: 24 hours give 1440. This holds while it
  // is 60.
  const int minutes = hours * kNoticeMinutes;
  std::vector<Candidate> candidates;
  for (const auto& row : RegulationCupScheduleDataManager::GetNextCupEntryEndBeforeList(division_id, minutes)) {
    if (!row->IsGCC()) continue;
    candidates.push_back({row->name, UtcOf(row->entry_start_at, row->time_zone_type).AddMinutes(-minutes),
                          Utility::StringFormat(gccEntryStartBefore1HourNotificationMessage, hours)});
  }
  // The group takes the kinds 39 to 48 and so ends right below END.
  RegistGroup(IdOf(division_id, GCC_ENTRY_START_BEFORE_1HOUR_1), candidates);
}

// These come on time, whatever the receive window is.
void LocalNotificationManager::RegistArena(int division_id) const {
  ArenaRankingScheduleDataManager::LoadIfEmpty();
  const DateTime now = Now();
  ArenaRankingScheduleDataManager::Row current, next;
  for (const auto& row : ArenaRankingScheduleDataManager::AllData()) {
    const DateTime entry = UtcOf(row->entry_start_at);
    // The class under way runs from the start of its entry to its end; `next` is the one whose
    // entry starts soonest after now.
    if (entry <= now && now <= UtcOf(row->end_at)) current = row;
    if (entry > now && (!next || entry < UtcOf(next->entry_start_at))) next = row;
  }
  const auto remind = [&](int kind, const std::string& at, const std::string& format, const std::string& name) {
    regist(IdOf(division_id, kind), UtcOf(at) - now, Utility::StringFormat(format, name));
  };
  const bool in_entry = current && now <= UtcOf(current->day1_start_at);
  if (in_entry) remind(ARENA_RANKING_START, current->day1_start_at, arenaRankingStartMessage, current->name);
  if (!next) return;
  // During an entry period ARENA_RANKING_START already belongs to the current class. The next
  // class then takes the NEXT ids, or it would replace that reminder.
  remind(in_entry ? ARENA_RANKING_NEXT_ENTRY_START : ARENA_RANKING_ENTRY_START, next->entry_start_at,
         arenaRankingEntryStartMessage, next->name);
  remind(in_entry ? ARENA_RANKING_NEXT_START : ARENA_RANKING_START, next->day1_start_at, arenaRankingStartMessage,
         next->name);
}

void LocalNotificationManager::cancelAll(const std::shared_ptr<UserData>& user) {
  if (!user) return;
  for (int kind = 0; kind < END; ++kind) {
    // Clears the bare kind, which is also the id for division 0, and the id of the user's
    // division. Reminders of other divisions stay.
    for (const int id : {kind, IdOf(user->division_id, kind)}) bindLocalNotification.cancelLocalNotification(id);
  }
  abroadAllCancel(*user);
}

void LocalNotificationManager::abroadAllCancel(const UserData& user) {
  // Must cover as many ids as RegistPersonal can hand out. There is room for 51 slots, kinds 49 to
  // 99; one more would be the first id of the next division.
  const int last = END + Constant("ABROAD_RELEASE_LEVEL_SLOT_NUM");
  for (int kind = END; kind < last; ++kind) {
    for (const int id : {kind, IdOf(user.division_id, kind)}) bindLocalNotification.cancelLocalNotification(id);
  }
}
