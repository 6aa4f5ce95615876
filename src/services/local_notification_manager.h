#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/hooks.h"

struct UserData;

// Hands notifications to the device. An id stands for one notification.
class BindLocalNotification {
 public:
  explicit BindLocalNotification(std::string title) : notificationTitle(std::move(title)) {}

  void registerLocalNotification(int nID, int nTime, const std::string& strMessage) const;
  void cancelLocalNotification(int nID) const;

 private:
  std::string notificationTitle;
};

// Whether the club plays in the arena's ranking classes, whose schedule is notified; the arena answers.
using IsArenaRankingClass = Answer<struct ArenaRankingClass, bool>;

// Works out the reminders for the time that the game is in the background. Its texts are read once.
class LocalNotificationManager {
 public:
  using DateTime = platform::DateTime;
  using TimeSpan = platform::TimeSpan;

  // A name that ends in 1 begins a group of CUP_ENTRY_TYPE_MAX. Study-abroad ends count up from END.
  enum NotificationType {
    TRAINING_COST,
    MATCH_COST,
    COMEBACK_1,
    CUP_ENTRY_START_1 = 12,
    CUP_ENTRY_END_BEFORE_1HOUR_1 = 22,
    CUP_OPEN = 32,
    CUP_PHASE_END_BEFORE_1HOUR,
    CUP_END_BEFORE_1HOUR,
    ARENA_RANKING_ENTRY_START,
    ARENA_RANKING_START,
    ARENA_RANKING_NEXT_ENTRY_START,
    ARENA_RANKING_NEXT_START,
    GCC_ENTRY_START_BEFORE_1HOUR_1,
    END = 49
  };
  static constexpr int FLAG_INITIALIZE = 0;
  static constexpr int FLAG_ON = 1;
  static constexpr int FLAG_OFF = 2;
  static constexpr int DIVISION_IDENTIFER = 100;
  static constexpr int CUP_ENTRY_TYPE_MAX = 10;

  LocalNotificationManager();

  void registAll(const std::shared_ptr<UserData>& user);
  void cancelAll(const std::shared_ptr<UserData>& user);
  void abroadAllCancel(const UserData& user);

  // Lengthens a delay so that it ends inside the player's receive window.
  static TimeSpan calcFixSpan(TimeSpan delay);
  static TimeSpan calcReviseReceiveSpan(DateTime start, DateTime end, DateTime target);

 private:
  struct EnteredCup;
  struct Candidate {
    std::string name;
    DateTime at;  // UTC.
    std::string text;
  };

  static TimeSpan ShiftIntoWindow(DateTime local_time);
  void initialize();
  void regist(int id, TimeSpan delay, const std::string& text) const;
  void RegistAt(int id, DateTime utc, const std::string& text) const;
  void RegistGroup(int first_id, const std::vector<Candidate>& candidates) const;
  void RegistPersonal(const UserData& user);
  void RegistCups(int division_id) const;
  void RegistCupEntries(int division_id) const;
  void RegistEnteredCup(int division_id, const EnteredCup& cup) const;
  void RegistGcc(int division_id) const;
  void RegistArena(int division_id) const;

  BindLocalNotification bindLocalNotification;
  std::vector<int> comebackNotificationInterval;  // Days.
  std::vector<std::string> comebackNotificationMessage;
  std::string matchCostNotificationMessage;
  std::string abroadMessage;
  std::string cupEntryStartNotificationMessage;
  std::string cupEntryEndBefore1HourNotificationMessage;
  std::string cupOpenNotificationMessage;
  std::string cupPhaseEndBefore1HourNotificationMessage;
  std::string cupEndBefore1HourNotificationMessage;
  std::string arenaRankingEntryStartMessage;
  std::string arenaRankingStartMessage;
  std::string gccEntryStartBefore1HourNotificationMessage;
};
