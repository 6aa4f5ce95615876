// The arena lottery: tickets earned in the arena buy draws from the schedule in force, one at a time or a multiple
// draw at once. A draw names the schedule it was made for; one that has been replaced answers with the new schedule
// (314), and one that has ended answers that it has (317).
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "masterdata/tables/arena_lottery_tables.h"
#include "masterdata/tables/table_support.h"
#include "model/gacha_result.h"
#include "platform/base/random.h"
#include "server/club/prize_delivery.h"
#include "server/content.h"
#include "server/handler.h"
#include "server/handlers/arena.h"

namespace server {

SCHEMA("CREATE TABLE IF NOT EXISTS arena_lottery (key TEXT PRIMARY KEY, value INTEGER NOT NULL)");

namespace {

constexpr int kTopPrize = 3;

int StateOf(Database& db, const char* key) {
  return db.Value("SELECT value FROM arena_lottery WHERE key = ?", key).Int();
}

void SetState(Database& db, const char* key, int value) {
  db.Run("INSERT OR REPLACE INTO arena_lottery (key, value) VALUES (?, ?)", key, value);
}

std::vector<std::shared_ptr<ArenaGachaScheduleData>> Running() {
  auto rows = ArenaGachaScheduleDataManager::AllData();
  std::erase_if(rows, [](const auto& row) { return !DataBase::IsRunning(1, row->start_at, row->end_at); });
  std::ranges::sort(rows, {}, &ArenaGachaScheduleData::id);
  return rows;
}

// The running schedules take turns; each turn that the journeys' controls ask for moves on to the next.
std::shared_ptr<ArenaGachaScheduleData> InForce(Database& db) {
  const auto rows = Running();
  if (rows.empty()) return nullptr;
  return rows[static_cast<size_t>(StateOf(db, "turn")) % rows.size()];
}

int Badge(Request& request, const ArenaGachaScheduleData& schedule) {
  return schedule.ticket_cost > 0 ? request.club().Holding(schedule.ticket_item_id) / schedule.ticket_cost : 0;
}

void ReplyLottery(Request& request, const ArenaGachaScheduleData& schedule, const ArenaStanding& standing) {
  std::vector<ArenaGachaResult> prizes;
  for (const ArenaGachaPrize& prize : schedule.prize_list)
    prizes.push_back({prize.award_class, prize.target_type, prize.target_value, prize.cnt, prize.expected_value_level,
                      prize.expected_value_movement});
  request.Reply("arena_gacha_results", prizes);
  request.Reply("ticket_cost", schedule.ticket_cost);
  request.Reply("ticket_id", schedule.ticket_item_id);
  request.Reply("ticket_hold_count", request.club().Holding(schedule.ticket_item_id));
  request.Reply("new_flag", standing.scout_read_schedule_id == schedule.id ? 0 : 1);
  request.Reply("badge_count", Badge(request, schedule));
  request.Reply("quantity", schedule.quantity);
  request.Reply("arena_gacha_schedule_id", schedule.id);
}

const ArenaGachaPrize& Draw(const ArenaGachaScheduleData& schedule) {
  int total = 0;
  for (const ArenaGachaPrize& prize : schedule.prize_list) total += std::max(0, prize.weight);
  int roll = platform::Random::Range(0, std::max(1, total));
  for (const ArenaGachaPrize& prize : schedule.prize_list) {
    roll -= std::max(0, prize.weight);
    if (roll < 0) return prize;
  }
  return schedule.prize_list.back();
}

// The lottery's schedules are the server's own table, which the game never downloads; their dates follow the clock.
HOOK(OnContentLoaded, Database&) {
  auto& table = *DataBase::IManagerBase::Find("arena_gacha_schedules");
  if (!table.Setup(Content().Csv("arena_gacha_schedules"), Content().Version("arena_gacha_schedules", "en")))
    throw std::runtime_error("content: table 'arena_gacha_schedules': " + table.LastError());
}

}  // namespace

int ArenaGachaScheduleId(Request& request) {
  const auto schedule = InForce(request.db);
  return schedule ? schedule->id : 0;
}

int ArenaScoutBadgeCount(Request& request) {
  const auto schedule = InForce(request.db);
  return schedule ? Badge(request, *schedule) : 0;
}

void MarkArenaScoutRead(Request&, ArenaStanding& standing, int schedule_id) {
  standing.scout_read_schedule_id = schedule_id;
}

namespace {

API_HANDLER(GetArenaGachaInfo) {
  const auto schedule = InForce(request.db);
  Require(schedule, StatusCode::ARENA_GACHA_EXPIRED);
  const ArenaStanding standing = ArenaStanding::Load(request.db, request.club().id());
  ReplyLottery(request, *schedule, standing);
  if (request.Arg("arena_gacha_schedule_id") != schedule->id)
    request.status = StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH;
}

API_HANDLER(PlayArenaGacha) {
  RequireArenaOpen(request);
  const int asked = request.Arg("arena_gacha_schedule_id");
  const int multiple = request.Arg("is_more_than_once");
  Require(multiple == 0 || multiple == 1, StatusCode::ARENA_GACHA_IS_MORE_THAN_ONCE_INCORRECT);
  const auto schedule = InForce(request.db);
  Require(schedule && asked != StateOf(request.db, "expired"), StatusCode::ARENA_GACHA_EXPIRED);
  Require(ArenaGachaScheduleDataManager::Get(asked), StatusCode::ARENA_GACHA_SCHEDULE_ID_INCORRECT);
  const ArenaStanding standing = ArenaStanding::Load(request.db, request.club().id());
  if (asked != schedule->id) {
    ReplyLottery(request, *schedule, standing);
    request.Reply("gacha_results", std::vector<GachaResult>());
    request.Reply("effect_type", 0);
    request.status = StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH;
    return;
  }
  Require(!schedule->prize_list.empty(), StatusCode::ARENA_GACHA_EXPIRED);
  const int draws = multiple == 1 ? std::max(1, schedule->quantity) : 1;
  Club& club = request.club();
  club.Spend(schedule->ticket_item_id, schedule->ticket_cost * draws);
  std::vector<GachaResult> results;
  bool top = false;
  for (int i = 0; i < draws; ++i) {
    const ArenaGachaPrize& prize = Draw(*schedule);
    top |= prize.award_class >= kTopPrize;
    results.push_back({.target_type = prize.target_type, .target_value = prize.target_value, .cnt = prize.cnt});
  }
  DeliverPrizes(club, results);
  ReplyLottery(request, *schedule, standing);
  request.Reply("gacha_results", results);
  // The game shows the reveal of its kind less one: 1 the ordinary one, 2 the special one.
  request.Reply("effect_type", top ? 2 : 1);
}

// For journeys: the schedule in force gives way to the next, and a draw on the old one learns of it (314).
CONTROL("arena-gacha-next", "") { SetState(control.db, "turn", StateOf(control.db, "turn") + 1); }

// The schedule in force ends: a draw on it is refused as ended (317), and the next takes its place.
CONTROL("arena-gacha-expire", "") {
  const auto schedule = InForce(control.db);
  Require(schedule, StatusCode::ARENA_GACHA_EXPIRED);
  SetState(control.db, "expired", schedule->id);
  SetState(control.db, "turn", StateOf(control.db, "turn") + 1);
}

}  // namespace

}  // namespace server
