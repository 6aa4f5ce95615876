/*
 * Checks which reminders end up pending in the notifier, and when, for a given player, save data
 * and cup tables. The fixture starts with a player who has nothing to recover, a test changes the
 * tables or entries it is about, and Register() then runs a cancel and a registration and returns
 * the pending ids. Tests compare those ids, then look up single reminders by id for due time and
 * text. Player, save data and notifier are reached through static accessors, so setup must come
 * before registration.
 */
#include "api/cup_records.h"
#include "masterdata/tables/cup_tables.h"
#include "platform/device/native_alert.h"
#include "platform/device/notifier.h"
#include "services/local_notification_manager.h"
#include "tests/services/services_test.h"
#include "tests/support/tables.h"

using platform::DateTime;
using platform::Notifier;
using platform::TimeSpan;

class Reminders : public ServicesTest {
 protected:
  Reminders() {
    // Full match points keep id 101, the recovery reminder, out of the lists that other tests
    // expect.
    user->match_point = user->match_point_max();
    user->content_status = 999;
    // Pausing takes no user argument, so the game state has to hold the player that the tests
    // edit.
    GameStateManager::mUserData.mValue(user);
    // Equal hours leave due times unshifted, as the 9 to 9 case below shows.
    SetWindow(0, 0);
  }
  static void SetWindow(int start, int end) {
    SaveData& save = *SaveDataManager::Data();
    save.m_LocalNotificationFlag = LocalNotificationManager::FLAG_ON;
    save.m_LocalNotificationStartHour = start;
    save.m_LocalNotificationEndHour = end;
  }
  std::vector<int> Register() {
    // Without the cancel, ids from an earlier call in the same test would still be listed.
    GameStateManager::LocalNotificationCancel(user);
    GameStateManager::LocalNotificationRegist(user);
    std::vector<int> ids;
    for (const auto& [id, reminder] : Notifier::Pending()) ids.push_back(id);
    return ids;
  }

  std::shared_ptr<UserData> user = std::make_shared<UserData>();
};

TEST_F(Reminders, TimesMoveIntoTheReceiveWindow) {
  const std::tuple<int, int, TimeSpan, TimeSpan> cases[] = {
      {8, 22, {23, 30, 0}, {32, 0, 1}}, {8, 22, {6, 0, 0}, {8, 0, 1}},   {8, 22, {8, 0, 0}, {8, 0, 1}},
      {8, 22, {22, 0, 0}, {22, 0, 0}},  {22, 7, {12, 0, 0}, {22, 0, 1}}, {22, 7, {3, 0, 0}, {3, 0, 0}},
      {9, 9, {15, 0, 0}, {15, 0, 0}}};
  // Spans count from now, so adding the rest of today turns each due value into a clock time. With
  // a window of 8 to 22, 23:30 moves to 32:00:01, one second past 8 the next morning. The start
  // hour itself is outside and the end hour inside; 22 to 7 wraps past midnight, so 3:00 stays.
  const TimeSpan to_midnight = DateTime::Now().Date().AddDays(1) - DateTime::Now();
  for (const auto& [start, end, due, moved] : cases) {
    SetWindow(start, end);
    EXPECT_EQ(LocalNotificationManager::calcFixSpan(to_midnight + due), to_midnight + moved) << due.ToString();
  }
}

TEST_F(Reminders, PausingRegistersAndResumingCancels) {
  // The club's own reminders only: no cup takes entries.
  SetTable<CupScheduleDataManager>("id,name");
  SetTable<RegulationCupScheduleDataManager>("id,name");
  user->match_point = 0;
  user->seconds_to_recover_match_point = 600;
  const DateTime now = GameStateManager::GetTimeZoneTypeTime(1);
  // The end that has already passed yields no reminder; only the one two hours ahead becomes 149.
  SaveDataManager::Data()->m_AbroadEndList = {now.AddHours(-1), now.AddHours(2)};
  EXPECT_THAT(Register(), ElementsAre(101, 102, 103, 104, 149));
  EXPECT_EQ(Notifier::Pending()[101].due, DateTime::UtcNow().AddSeconds(600));
  EXPECT_EQ(Notifier::Pending()[149].due, DateTime::UtcNow().AddHours(2));
  EXPECT_THAT(Notifier::Pending()[149].message, HasSubstr("abroad"));
  platform::World::Pause(false);
  EXPECT_THAT(Notifier::Pending(), IsEmpty());
  platform::World::Pause(true);
  EXPECT_EQ(Notifier::Pending().size(), 5u);
  SaveDataManager::Data()->m_LocalNotificationFlag = LocalNotificationManager::FLAG_OFF;
  EXPECT_THAT(Register(), IsEmpty());
}

TEST_F(Reminders, AGroupOfCupsKeepsToItsTenIds) {
  std::string cups = "id,name,entry_start_at,entry_end_at";
  // The first two cups are both named Cup 1 and share a reminder, so 113, the second id, is for
  // Cup 2. That leaves twelve names for ten ids per group: 3 + 10 + 10 = 23, with openings from
  // 112 and closings from 122 to 131.
  for (int id = 0; id < 13; ++id)
    cups += "\n" + std::to_string(id + 1) + ",Cup " + std::to_string(std::max(id, 1)) +
            ",2030-05-16 12:00:00,2030-05-17 12:00:00";
  SetTable<CupScheduleDataManager>(cups);
  const std::vector<int> ids = Register();
  EXPECT_EQ(ids.size(), 23u);
  EXPECT_EQ(ids.back(), 131);
  EXPECT_EQ(Notifier::Pending()[113].message, "Entry for Cup 2 is open.");
  EXPECT_EQ(Notifier::Pending()[122].due, DateTime(2030, 5, 17, 11));
}

TEST_F(Reminders, AnEnteredCupWarnsOfItsPhaseOrItsEnd) {
  SetTable<CupScheduleDataManager>("id,name,world_cup_type\n1,Crown,1");
  SetTable<CupPhaseDataManager>(
      "id,cup_schedule_id,phase_number,start_at,end_at\n2,1,2,2030-05-15 00:00:00,2030-05-16 12:00:00\n"
      "3,1,3,2030-05-16 14:00:00,2030-05-17 12:00:00\n4,1,4,2030-05-15 00:00:00,2030-05-18 12:00:00");
  // The last value is the id of the phase row. Phase 2 has a successor, so its start (132) and the
  // current phase's end (133) are announced; phase 4 is the last and gives only 134.
  GameStateManager::SetEntryCupData(CurrentCupList{std::make_shared<CurrentCup>(CurrentCup{1, 1, 2})});
  EXPECT_THAT(Register(), ElementsAre(102, 103, 104, 132, 133));
  EXPECT_EQ(Notifier::Pending()[132].due, DateTime(2030, 5, 16, 14));
  EXPECT_EQ(Notifier::Pending()[133].message, "Phase 2 of Crown ends in an hour.");
  GameStateManager::SetEntryCupData(CurrentCupList{std::make_shared<CurrentCup>(CurrentCup{1, 1, 4})});
  EXPECT_THAT(Register(), ElementsAre(102, 103, 104, 134));
}

TEST_F(Reminders, AQualifierAnnouncesItsChampionship) {
  // Both rows share gcc_schedule_id 2, which ties the entered qualifier to the championship; 139
  // is due an hour before that entry opens at 12:00.
  SetTable<RegulationCupScheduleDataManager>(
      "id,name,gcc_schedule_id,entry_start_at,entry_end_at\n1,Qualifier,2,2030-05-01 00:00:00,2030-05-02 00:00:00\n"
      "2,Championship,2,2030-05-18 12:00:00,2030-05-19 12:00:00");
  SetTable<RegulationCupPhaseDataManager>(
      "id,regulation_cup_schedule_id,phase_number,start_at,end_at\n7,1,1,2030-05-14 00:00:00,2030-05-17 12:00:00");
  GameStateManager::SetEntryCupData(CurrentCupList{std::make_shared<CurrentCup>(CurrentCup{2, 1, 7})});
  EXPECT_THAT(Register(), ElementsAre(102, 103, 104, 134, 139));
  EXPECT_EQ(Notifier::Pending()[139].due, DateTime(2030, 5, 18, 11));
}

TEST_F(Reminders, ADueReminderIsShownOnce) {
  Notifier::Schedule(1, "Kelo", "Kick-off", 0);
  Step(2);
  EXPECT_EQ(platform::NativeAlert::Current().value().message, "Kick-off");
  // The alert has to be dismissed first, so that the next step would reveal a second showing.
  platform::NativeAlert::Press(0);
  Step();
  EXPECT_FALSE(platform::NativeAlert::Current());
}
