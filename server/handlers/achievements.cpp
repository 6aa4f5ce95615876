// Achievements and missions: what the club does moves each running achievement on, a daily one starts again at each
// game day, and the award of one that is reached is claimed once through Club::Grant.
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "api/achievement_records.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/reward_tables.h"
#include "server/handler.h"
#include "server/handlers/match_transactions.h"

namespace server {
namespace {

// A row stays while the achievement runs; `day` is the game day of its last change.
SCHEMA(
    "CREATE TABLE IF NOT EXISTS achievement_states (user_id INTEGER, achievement_id INTEGER, value INTEGER, status "
    "INTEGER, last_updated TEXT, day INTEGER, PRIMARY KEY (user_id, achievement_id))");

// What an achievement counts: its `condition_value1`.
enum class Goal {
  LOGIN_DAYS = 1,
  MATCHES = 2,
  SCOUTS = 3,
  DAILY_TRAININGS = 4,
  CLUB_LEVEL = 5,  // The level reached, not a count.
  SHOP_PURCHASES = 6,
  EXCHANGES = 7,
  FRIENDS = 8,
  COACHINGS = 9,
};

enum Status { OPEN = 1, ACHIEVED = 2, CLAIMED = 3 };

// The lists of the reply.
enum List { NORMAL_LIST, DAILY_LIST, EVENT_LIST, LIST_COUNT };

bool IsDaily(const AchievementsData& row) { return row.achievement_type == AchievementsData::ACHIEVEMENT_TYPE::DAILY; }

List ListOf(const AchievementsData& row) {
  if (IsDaily(row)) return DAILY_LIST;
  return row.end_at.empty() ? NORMAL_LIST : EVENT_LIST;
}

Goal GoalOf(const AchievementsData& row) { return static_cast<Goal>(row.condition_value1); }

// Running now, in the club's time zone. One without an end runs from its start on.
bool IsRunning(const Club& club, const AchievementsData& row) {
  club.MakeCurrent();
  platform::TimeSpan remaining;
  return GameStateManager::IsWithinTheTime(row.time_zone_type, row.start_at, row.end_at, remaining);
}

struct State {
  int value = 0;
  int status = OPEN;
  std::string last_updated;
  int64_t day = 0;
};

// The stored state, with a daily achievement of an earlier day started again and the club level read afresh.
State Load(Club& club, const AchievementsData& row) {
  const int64_t today = club.LoginDay(Now());
  State state;
  if (const auto stored = club.db.Row(
          "SELECT value, status, last_updated, day FROM achievement_states WHERE user_id = ? AND achievement_id = ?",
          club.id(), row.id)) {
    state = {(*stored)["value"].Int(), (*stored)["status"].Int(), (*stored)["last_updated"].Text(),
             (*stored)["day"].Long()};
  } else {
    state.last_updated = DateText();
  }
  if (IsDaily(row) && state.day != today) state = {0, OPEN, DateText(), today};
  if (GoalOf(row) == Goal::CLUB_LEVEL) state.value = std::max(state.value, club.user.level);
  return state;
}

void Store(Club& club, const AchievementsData& row, State state) {
  if (state.status == OPEN && row.desired_value > 0 && state.value >= row.desired_value) {
    state.status = ACHIEVED;
    state.last_updated = DateText();
  }
  club.db.Run("REPLACE INTO achievement_states VALUES (?, ?, ?, ?, ?, ?)", club.id(), row.id, state.value, state.status,
              state.last_updated, state.day);
}

// Shown to the club: running, and its forerunner claimed.
bool IsShown(Club& club, const AchievementsData& row) {
  if (!IsRunning(club, row)) return false;
  if (row.unlock_achievement_id == 0) return true;
  const auto before = AchievementsDataManager::Get(row.unlock_achievement_id);
  return before && Load(club, *before).status == CLAIMED;
}

// Counts something that the club has done towards every running achievement of that goal, shown or not yet.
void Count(Club& club, Goal goal, int amount = 1) {
  const int64_t today = club.LoginDay(Now());
  for (const auto& row : AchievementsDataManager::AllData()) {
    if (GoalOf(*row) != goal || !IsRunning(club, *row)) continue;
    State state = Load(club, *row);
    if (state.status == CLAIMED) continue;
    // A log-in counts once a day.
    if (goal == Goal::LOGIN_DAYS && state.day == today && state.value > 0) continue;
    state.value = std::min(state.value + amount, std::max(row->desired_value, 0));
    state.day = today;
    Store(club, *row, state);
  }
}

void Refresh(Club& club) {
  for (const auto& row : AchievementsDataManager::AllData()) {
    if (GoalOf(*row) != Goal::CLUB_LEVEL || !IsRunning(club, *row)) continue;
    State state = Load(club, *row);
    if (state.status != CLAIMED) Store(club, *row, state);
  }
}

// A match counts once, at the report of its whole result: a league or raid match at its provisional save, and not
// again at the commit that makes that result final.
const std::map<Network::Command, Goal>& GoalsOfCommands() {
  using Network::Command;
  static const std::map<Command, Goal> goals = {
      {Command::SaveDummyCareerMatch, Goal::MATCHES},
      {Command::SaveDummyCareerMatchServer, Goal::MATCHES},
      {Command::SaveDummyRaidMatch, Goal::MATCHES},
      {Command::SaveDummyRaidMatchServer, Goal::MATCHES},
      {Command::SaveCupMatch, Goal::MATCHES},
      {Command::SaveCupMatchServer, Goal::MATCHES},
      {Command::SaveGuildCupMatch, Goal::MATCHES},
      {Command::SaveGuildCupMatchServer, Goal::MATCHES},
      {Command::SaveFriendMatch, Goal::MATCHES},
      {Command::SaveFriendMatchServer, Goal::MATCHES},
      {Command::SaveArenaLeagueMatch, Goal::MATCHES},
      {Command::PlayGacha, Goal::SCOUTS},
      {Command::SaveDailyTraining, Goal::DAILY_TRAININGS},
      {Command::PurchaseShopItem, Goal::SHOP_PURCHASES},
      {Command::ExchangeMedalItem, Goal::EXCHANGES},
      {Command::ExchangeTicketItem, Goal::EXCHANGES},
      {Command::AcceptFriendshipProposals, Goal::FRIENDS},
      {Command::UseCoach, Goal::COACHINGS},
  };
  return goals;
}

struct Listing {
  std::array<std::vector<GetAchievement>, LIST_COUNT> lists;
  std::vector<AchievementStatus> statuses;
  int achieved = 0;
  int open = 0;
};

Listing ListFor(Club& club) {
  Listing listing;
  for (const auto& row : AchievementsDataManager::AllData()) {
    if (!IsShown(club, *row)) continue;
    const State state = Load(club, *row);
    listing.lists[ListOf(*row)].push_back({row->id, state.status, state.last_updated});
    listing.statuses.push_back({row->id, state.value});
    if (state.status == ACHIEVED) ++listing.achieved;
    if (state.status == OPEN) ++listing.open;
  }
  return listing;
}

HOOK(OnReply, Request& request) {
  if (!request.HasClub() || request.status != StatusCode::SUCCESS) return;
  // A friendship is made for both clubs: the one whose request was accepted has made a friend too.
  if (request.command == Network::Command::AcceptFriendshipProposals) {
    Club asker(request.db, request.Arg("user_id"));
    Count(asker, Goal::FRIENDS);
    request.club().MakeCurrent();
  }
  const auto& goals = GoalsOfCommands();
  const auto found = goals.find(request.command);
  // A match given up was not played out: its forfeit report, in the modes that send one, counts for nothing.
  if (found != goals.end() && !(found->second == Goal::MATCHES && ReportsGiveUp(request)))
    Count(request.club(), found->second);
  Refresh(request.club());
}

HOOK(OnLogin, Request& request) { Count(request.club(), Goal::LOGIN_DAYS); }

HOOK(OnBadges, Club& club, UserBadges& badges) {
  const Listing listing = ListFor(club);
  badges.achievement_cnt = listing.achieved;
  badges.is_active_achievement = listing.open > 0 ? 1 : 0;
}

API_HANDLER(GetUserAchievements) {
  Listing listing = ListFor(request.club());
  request.Reply("get_achievements", listing.lists);
  request.Reply("achievement_statuses", listing.statuses);
}

API_HANDLER(ReceiveAchievementAward) {
  Club& club = request.club();
  const auto row = AchievementsDataManager::Get(request.Arg("achievement_id"));
  Require(row && IsShown(club, *row), StatusCode::REQUIREMENTS_NOT_ACHIEVED);
  State state = Load(club, *row);
  Require(state.status != CLAIMED, StatusCode::ALREADY_RECEIVED);
  Require(state.status == ACHIEVED, StatusCode::REQUIREMENTS_NOT_ACHIEVED);
  state.status = CLAIMED;
  state.last_updated = DateText();
  state.day = club.LoginDay(Now());
  Store(club, *row, state);
  request.Reply("award_results", club.Grant(row->m_AwardItemList));
  request.Reply("user_teams", club.Decks());
  request.Reply("user_footballers", club.Footballers());
}

// "achievement ID VALUE": sets the newest club's progress towards that achievement, which it reaches at its goal.
CONTROL("achievement", "ID VALUE") {
  Club club = Club::Newest(control.db);
  const auto row = AchievementsDataManager::Get(control.Number(0));
  if (!row) throw std::runtime_error("no achievement " + control.Word(0));
  State state = Load(club, *row);
  if (state.status == CLAIMED) throw std::runtime_error("achievement " + control.Word(0) + " is claimed already");
  state.value = control.Number(1);
  state.status = OPEN;
  state.day = club.LoginDay(Now());
  Store(club, *row, state);
  control.answer = std::to_string(Load(club, *row).status);
}

// A seasoned club has claimed its first steps and reached some more.
HOOK(OnSeasonedClub, Club& club) {
  const int64_t today = club.LoginDay(Now());
  for (const auto& row : AchievementsDataManager::AllData()) {
    if (IsDaily(*row) || !IsRunning(club, *row) || GoalOf(*row) == Goal::CLUB_LEVEL) continue;
    if (row->unlock_achievement_id == 0 && row->desired_value <= 5) {
      Store(club, *row, {row->desired_value, CLAIMED, DateText(Now().AddDays(-row->seq)), today});
    }
  }
  Count(club, Goal::MATCHES, 40);
  Count(club, Goal::SCOUTS, 12);
  Count(club, Goal::LOGIN_DAYS);
}

}  // namespace
}  // namespace server
