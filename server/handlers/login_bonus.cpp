// The login bonus: a five-day cycle, with extras for a streak of days and for coming back after a break.

#include <cstdint>
#include <string>
#include <vector>

#include "server/handler.h"
#include "title/login_bonus_records.h"

namespace server {
namespace {

SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS login_bonuses (
    user_id INTEGER PRIMARY KEY, last_day INTEGER NOT NULL, received INTEGER NOT NULL, streak INTEGER NOT NULL))");

constexpr int kCycleDays = 5;
constexpr int kRewardsPerBonus = 2;

struct Progress {
  int64_t last_day = 0;
  int received = 0;
  int streak = 0;
};

Progress ProgressOf(Club& club) {
  return {club.db.Value("SELECT last_day FROM login_bonuses WHERE user_id = ?", club.id()).Long(),
          club.db.Value("SELECT received FROM login_bonuses WHERE user_id = ?", club.id()).Int(),
          club.db.Value("SELECT streak FROM login_bonuses WHERE user_id = ?", club.id()).Int()};
}

void Store(Club& club, const Progress& progress) {
  club.db.Run("INSERT OR REPLACE INTO login_bonuses VALUES (?, ?, ?, ?)", club.id(), progress.last_day,
              progress.received, progress.streak);
}

bool IsDue(Club& club) {
  return club.HasReached("V260_TUTORIAL_STATUS_COMPLETE") && ProgressOf(club).last_day < club.LoginDay(Now());
}

// The constants LOGIN_BONUS_<bonus>_ITEM_<n> and LOGIN_BONUS_<bonus>_COUNT_<n> say what a bonus holds.
std::vector<LoginItem> Rewards(const std::string& bonus) {
  std::vector<LoginItem> items;
  for (int n = 1; n <= kRewardsPerBonus; ++n) {
    const auto value = [&](const char* part) {
      const std::string name = "LOGIN_BONUS_" + bonus + part + std::to_string(n);
      return Constant(name);
    };
    items.push_back({{Constant("TARGET_TYPE_ITEM"), value("_ITEM_"), value("_COUNT_")}});
  }
  return items;
}

std::vector<LoginItem> Grant(Club& club, std::vector<LoginItem> items) {
  for (const LoginItem& item : items) club.Grant(item);
  return items;
}

HOOK(OnLogin, Request& request) {
  Club& club = request.club();
  if (!IsDue(club)) return;
  const Progress before = ProgressOf(club);
  const int64_t today = club.LoginDay(Now());
  const Progress now{today, before.received + 1, today == before.last_day + 1 ? before.streak + 1 : 1};
  Store(club, now);

  LoginBonuses normal;
  normal.get_login_bonus_day = before.received % kCycleDays + 1;
  for (int day = 1; day <= kCycleDays; ++day) {
    normal.login_bonus_five_days.push_back({day, Rewards("DAY" + std::to_string(day))});
  }
  Grant(club, normal.login_bonus_five_days.at(normal.get_login_bonus_day - 1).login_bonus_items);
  request.Reply("login_bonuses", normal);

  if (now.streak % Constant("LOGIN_BONUS_STREAK_DAYS") == 0) {
    request.Reply("login_continues", std::vector<LoginBonusContinue>{{now.streak, Grant(club, Rewards("STREAK"))}});
  }
  if (before.received > 0 && today - before.last_day >= Constant("LOGIN_BONUS_COMEBACK_DAYS")) {
    request.Reply("login_comebacks", LoginComebacks{0, Grant(club, Rewards("COMEBACK"))});
  }
}

// A day that begins during play sends the client back for its bonus.
HOOK(OnReply, Request& request) {
  if (request.HasClub() && IsDue(request.club())) request.common["unreceived_loginbonus"] = 1;
}

HOOK(OnSeasonedClub, Club& club) { Store(club, {club.LoginDay(Now()), 41, 6}); }

}  // namespace
}  // namespace server
