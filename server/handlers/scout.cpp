// Scout: the lotteries. A draw is paid, drawn by weight from the step's groups and delivered at once, except in a
// retry lottery, where it waits under a transaction key until it is accepted.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_state_manager.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/table_support.h"
#include "model/pc_footballer_data.h"
#include "platform/base/crypto.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "scout/gacha_records.h"
#include "server/chat/chat_rooms.h"
#include "server/club/prize_delivery.h"
#include "server/handler.h"

namespace server {
namespace {

// Keeps each club's progress in each lottery, takes payment, draws prizes by weight, and hands
// them over or holds them for a retry. PlayGacha loads a State, checks it, then runs Charge, Draw,
// Advance and Store in that order, so the box counts, the free day and the new step are saved in
// one write. An ordinary draw goes on to DeliverPrizes, Record and DeliverAdditions. A retry draw
// is parked as JSON in gacha_pending instead, where Retry may replace it and CancelRetryGacha
// delivers and records it. The box counts run through State from DrawOne to the reset, and the
// handlers answer with lists read back from the database.
SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS gacha_states (
    user_id INTEGER NOT NULL, schedule_id INTEGER NOT NULL, step INTEGER NOT NULL, step_end_time TEXT,
    play_total INTEGER NOT NULL, free_day INTEGER NOT NULL, drawn TEXT NOT NULL,
    PRIMARY KEY (user_id, schedule_id));
  CREATE TABLE IF NOT EXISTS gacha_pending (
    user_id INTEGER PRIMARY KEY, transaction_key TEXT NOT NULL, schedule_id INTEGER NOT NULL, results TEXT NOT NULL,
    retry_end_time TEXT NOT NULL, retry_num INTEGER NOT NULL, step INTEGER NOT NULL, payment TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS gacha_histories (
    id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, schedule_id INTEGER NOT NULL, step INTEGER NOT NULL,
    target_type INTEGER NOT NULL, target_value INTEGER NOT NULL, cnt INTEGER NOT NULL, cost_type INTEGER NOT NULL,
    cost_value INTEGER NOT NULL, ticket_item_id INTEGER NOT NULL, ticket_value INTEGER NOT NULL,
    personal INTEGER NOT NULL, created TEXT NOT NULL))");

// A home kept from before a draw's records said where each prize went gets their column; their prizes read as gone
// where the club keeps them.
HOOK(OnLoadContent, Database& db) {
  if (db.Value("SELECT COUNT(*) FROM pragma_table_info('gacha_histories') WHERE name = 'gacha_result'").Int() == 0)
    db.Script("ALTER TABLE gacha_histories ADD COLUMN gacha_result INTEGER NOT NULL DEFAULT 0");
}

using Schedule = std::shared_ptr<GachaSchedulesData>;
using Results = std::vector<GachaResult>;

// Record passes footballers of at least this rarity on to the chat.
constexpr int kTopRarity = 7;

// Box counts are kept by rarity 1 to 7 and then 7S.
constexpr int kRarities = 8;

// One club's standing in one lottery, as held in a gacha_states row. The defaults describe a club
// that has not played: step 1, no deadline and nothing drawn.
struct State {
  int step = 1;
  // Empty means that the step has no deadline; Store writes that as NULL and Load turns it back
  // into an empty string.
  std::string step_end_time;
  int play_total = 0;
  // The default of -1 stands for no free draw yet, so comparing it with the current login day
  // finds the draw still open.
  int64_t free_day = -1;  // The day whose free draw has been taken.
  // The outer parentheses matter: they make eight zeros, where braces would make a list holding
  // the single value 8.
  std::vector<int> drawn = std::vector<int>(kRarities);
};

// The comma goes in once the text has something in it, so 2, 0, 1 becomes "2,0,1" with no comma at
// either end.
std::string Joined(const std::vector<int>& values) {
  std::string text;
  for (const int value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
  return text;
}

// Reverses Joined. The result is brought to eight entries whatever the text holds: an empty text
// gives eight zeros and "3,1" gives 3, 1 and six zeros, so code that indexes by rarity stays in
// range. An entry that is no number makes std::stoi throw.
std::vector<int> Split(const std::string& text) {
  std::vector<int> values;
  size_t start = 0;
  while (start < text.size()) {
    // For the last entry find returns npos, which min cuts down to the text's length; start then
    // moves past the end and the loop stops.
    const size_t end = std::min(text.find(',', start), text.size());
    values.push_back(std::stoi(text.substr(start, end - start)));
    start = end + 1;
  }
  values.resize(kRarities);
  return values;
}

// The daily free draw goes with the club's login day, which begins at the log-in hour of the club's own time.
int64_t Day(const Club& club) { return club.LoginDay(Now()); }

// A club without a row gets the default State. Nothing is written here, so looking at a lottery
// leaves no row behind; the first Store creates it.
State Load(Club& club, int schedule_id) {
  State state;
  if (const auto row =
          club.db.Row("SELECT * FROM gacha_states WHERE user_id = ? AND schedule_id = ?", club.id(), schedule_id)) {
    state.step = (*row)["step"].Int();
    state.step_end_time = (*row)["step_end_time"].IsNull() ? "" : (*row)["step_end_time"].Text();
    state.play_total = (*row)["play_total"].Int();
    state.free_day = (*row)["free_day"].Long();
    state.drawn = Split((*row)["drawn"].Text());
  }
  return state;
}

// Replaces the whole row, so the caller must pass a State that came from Load, or the fields it
// did not set fall back to their defaults. The values go in by position and must keep the column
// order of the table.
void Store(Club& club, int schedule_id, const State& state) {
  club.db.Run("INSERT OR REPLACE INTO gacha_states VALUES (?, ?, ?, ?, ?, ?, ?)", club.id(), schedule_id, state.step,
              state.step_end_time.empty() ? std::optional<std::string>() : std::optional(state.step_end_time),
              state.play_total, state.free_day, Joined(state.drawn));
}

// A plain lottery of single draws that tickets also pay for has a free draw, once a day.
bool HasFreeDraw(const GachaSchedulesData& schedule) {
  // The first step is looked up because its draw count decides: a step with continue_num 0 or 1 is
  // a single draw. A lottery with no such step has no free draw.
  const auto first = GachaStepsDataManager::GetGachaStepsDataWithGroupId(schedule.id, GachaStepsData::PLANE_STEP);
  return schedule.ex_gacha_type == ExGachaType::NORMAL && schedule.ticket_item_category != 0 && first &&
         first->continue_num <= 1;
}

// The same test decides what the client is shown and what can be played, retried or reset, so a
// lottery that drops off the list also stops taking requests.
bool IsListed(const GachaSchedulesData& schedule) {
  return DataBase::IsRunning(schedule.time_zone_type, schedule.start_at, schedule.end_at);
}

// Builds the 24 hours in which a login day's free draw can be taken. Describe sends one for the
// current day and one for the next, the latter always as not taken.
std::shared_ptr<DayFreeGachaData> FreeWindow(const Club& club, int64_t day, bool taken) {
  const auto window = std::make_shared<DayFreeGachaData>();
  // How far the club's own time is ahead of the server's clock. The day number counts in club
  // time, so this is taken off again to give the start on the server's clock: for a club nine
  // hours ahead the window opens nine hours earlier.
  const platform::TimeSpan national = club.NationalTime(Now()) - Now();
  const platform::DateTime start =
      platform::DateTime(day * platform::TimeSpan::kTicksPerDay).AddHours(GameStateManager::LOGIN_HOUR) + -national;
  window->is_free = taken ? 0 : 1;
  window->start_at = DateText(start);
  // 86399 seconds is one short of a day, so this window ends on the second before the next one
  // starts.
  window->end_at = DateText(start.AddSeconds(86399));
  return window;
}

// Joins the stored State with what the client needs to show the lottery. The free-draw windows are
// filled in only where HasFreeDraw holds.
UserGacha Describe(Club& club, const GachaSchedulesData& schedule) {
  const State state = Load(club, schedule.id);
  UserGacha gacha{.gacha_schedule_id = schedule.id,
                  .step = state.step,
                  .step_end_time = state.step_end_time,
                  .play_now_step = state.step,
                  .play_total = state.play_total};
  // The reply has a separate field for each rarity, so an array of pointers in the order of
  // State::drawn lets one loop fill them. A change to that order must be made here and in
  // BoxAmounts as well.
  int* const counts[kRarities] = {&gacha.rare1_num, &gacha.rare2_num, &gacha.rare3_num, &gacha.rare4_num,
                                  &gacha.rare5_num, &gacha.rare6_num, &gacha.rare7_num, &gacha.rare7s_num};
  for (int i = 0; i < kRarities; ++i) *counts[i] = state.drawn[i];
  if (HasFreeDraw(schedule)) {
    gacha.day_free1 = FreeWindow(club, Day(club), state.free_day == Day(club));
    gacha.day_free2 = FreeWindow(club, Day(club) + 1, false);
  }
  return gacha;
}

std::vector<UserGacha> UserGachas(Club& club) {
  std::vector<UserGacha> list;
  for (const auto& schedule : GachaSchedulesDataManager::AllData())
    if (IsListed(*schedule)) list.push_back(Describe(club, *schedule));
  return list;
}

// Every lottery ticket, also those used up, so that the client sees a count fall to 0: the plain ones and those of
// every category that a lottery takes, such as the premium tickets that the header counts.
std::vector<UserTicket> Tickets(Club& club) {
  std::vector<UserTicket> tickets;
  for (const auto& item : ItemDataManager::AllData()) {
    const int category = static_cast<int>(item->category);
    // Looks through all lotteries, also those not running now, so the tickets of a lottery that
    // has ended are still sent.
    const bool taken = std::ranges::any_of(GachaSchedulesDataManager::AllData(), [&](const auto& schedule) {
      return schedule->ticket_item_category == category;
    });
    if (category == Constant("GACHA_TICKET_SERIES_ITEM_CATEGORY") || taken)
      tickets.emplace_back(item->id, club.ItemCount(item->id));
  }
  return tickets;
}

// Reads everything afresh from the club, so a handler that changes something must call this after
// its writes or the client gets the old counts.
void ReplyState(Request& request) {
  Club& club = request.club();
  request.Reply("user_gachas", UserGachas(club));
  request.Reply("user_tickets", Tickets(club));
  request.Reply("user_teams", club.Decks());
  request.Reply("user_footballers", club.Footballers());
}

// 0 to 6 for rarities 1 to 7, 7 for 7S; -1 for what a box does not count.
int RarityIndex(int target_type, int target_value) {
  int rarity = 0;
  if (target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) {
    if (const auto row = PcFootballerDataManager::Get(target_value)) rarity = row->rarity_id;
  } else if (target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
    if (const auto max = MaxFootballerDataManager::Get(target_value))
      if (const auto row = PcFootballerDataManager::Get(max->pc_footballer_id)) rarity = row->rarity_id;
  } else if (target_type == Constant("TARGET_TYPE_ITEM")) {
    if (const auto row = ItemDataManager::Get(target_value)) rarity = row->rarity_id;
  }
  return rarity >= 1 && rarity <= 7 ? rarity - 1 : -1;
}

// How many prizes of each rarity the box holds, in the order of State::drawn, so that the two can
// be compared entry by entry.
std::vector<int> BoxAmounts(const GachaSchedulesData& schedule) {
  return {schedule.rare1_amount, schedule.rare2_amount, schedule.rare3_amount, schedule.rare4_amount,
          schedule.rare5_amount, schedule.rare6_amount, schedule.rare7_amount, schedule.rare7s_amount};
}

// Empty means that every rarity has reached its amount; a rarity with amount 0 counts as given out
// from the start. ResetBoxGacha depends on this.
bool IsBoxEmpty(const GachaSchedulesData& schedule, const State& state) {
  const std::vector<int> amounts = BoxAmounts(schedule);
  for (int i = 0; i < kRarities; ++i)
    if (state.drawn[i] < amounts[i]) return false;
  return true;
}

// The footballer that a prize is, or 0 for what is no footballer.
int FootballerOf(int target_type, int target_value) {
  if (target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) return target_value;
  if (target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER"))
    if (const auto max = MaxFootballerDataManager::Get(target_value)) return max->pc_footballer_id;
  return 0;
}

// One unit of the group by weight; a box leaves out the rarities it has given out in full, and `left_out` names
// footballers that are not to come (while any other one can).
GachaResult DrawOne(int group, const GachaSchedulesData& schedule, State& state, const std::set<int>& left_out) {
  const bool box = schedule.ex_gacha_type == ExGachaType::BOX;
  const std::vector<int> amounts = BoxAmounts(schedule);
  std::vector<std::shared_ptr<GachaUnitsData>> units;
  int total = 0;
  for (const auto& unit : GachaUnitsDataManager::MakeList(group)) {
    const int rarity = RarityIndex(unit->target_type, unit->target_value);
    // A box limits rarities and not single units: with an amount of 5 and 5 already drawn, every
    // unit of that rarity drops out. Prizes without a rarity index are left out of a box too, so
    // the count further down always has a valid index.
    if (box && (rarity < 0 || state.drawn[rarity] >= amounts[rarity])) continue;
    if (unit->weight <= 0) continue;
    units.push_back(unit);
    total += unit->weight;
  }
  if (!left_out.empty()) {
    std::vector<std::shared_ptr<GachaUnitsData>> others;
    for (const auto& unit : units)
      if (!left_out.contains(FootballerOf(unit->target_type, unit->target_value))) others.push_back(unit);
    // If leaving these footballers out would empty the list, the full list stays in use and a copy
    // can come, rather than the draw failing.
    if (!others.empty()) {
      total = 0;
      for (const auto& unit : others) total += unit->weight;
      units = std::move(others);
    }
  }
  // Only units with a positive weight are kept, so a total above 0 also means that the list is not
  // empty, which the call to back() below needs.
  Require(total > 0, box ? StatusCode::GACHA_BOX_NON_RESERT_ERROR : StatusCode::GACHA_EXPIRED);
  int roll = platform::Random::Range(0, total);
  auto chosen = units.back();
  // With weights 10, 30 and 60 the total is 100. A roll of 35 is not below 10, so it becomes 25,
  // which is below 30, and the second unit is chosen.
  for (const auto& unit : units) {
    if (roll < unit->weight) {
      chosen = unit;
      break;
    }
    roll -= unit->weight;
  }
  if (box) ++state.drawn[RarityIndex(chosen->target_type, chosen->target_value)];
  // The upper bound is cnt_max + 1 so that cnt_max itself can come: 1 to 3 is asked for as
  // Range(1, 4). If cnt_max is not above cnt_min, the count is cnt_min.
  const int count = chosen->cnt_max > chosen->cnt_min ? platform::Random::Range(chosen->cnt_min, chosen->cnt_max + 1)
                                                      : chosen->cnt_min;
  return {.target_type = chosen->target_type, .target_value = chosen->target_value, .cnt = count};
}

// For journeys: the prizes that the next draws start with, whatever the weights say.
std::deque<GachaResult> forced_prizes;

CONTROL("scout-next", "TARGET_TYPE TARGET_VALUE") {
  forced_prizes.push_back({.target_type = control.Number(0), .target_value = control.Number(1), .cnt = 1});
}

// Starts the list of footballers that the tutorial's lottery leaves out. PlayGacha calls it for
// that lottery only, which spares the other draws the query.
std::set<int> OwnedFootballers(Club& club) {
  const std::vector<int> ids =
      club.db.Ints("SELECT DISTINCT footballer_id FROM footballers WHERE user_id = ?", club.id());
  return {ids.begin(), ids.end()};
}

bool IsTutorialLottery(const GachaSchedulesData& schedule) {
  return schedule.id == Constant("TUTORIAL_FIVE_GACHA_SCHEDULE_ID");
}

// `owned` is the club's footballers. The tutorial's lottery brings a new club only footballers it has not got, each
// once: its five are the club's first signings, and a copy would go to the present box in place of joining.
Results Draw(const GachaSchedulesData& schedule, const GachaStepsData& step, State& state,
             const std::set<int>& owned = {}) {
  Results results;
  std::set<int> left_out = IsTutorialLottery(schedule) ? owned : std::set<int>();
  // A step with continue_num 0 still makes one draw.
  const int draws = std::max(step.continue_num, 1);
  for (int i = 0; i < draws; ++i) {
    // A forced prize takes the place of a whole draw: DrawOne is not called, so neither the
    // weights nor the box counts come into it.
    if (!forced_prizes.empty()) {
      results.push_back(forced_prizes.front());
      forced_prizes.pop_front();
      continue;
    }
    // The group is settled for each draw, and a later rule overrides an earlier one. With 10
    // draws, 3 specified groups and a rare group, draws 0 to 2 use the specified groups, 3 to 8
    // the step's own and 9 the rare one.
    int group = step.gacha_group;
    if (schedule.ex_gacha_type == ExGachaType::SPECIFIED && i < std::ssize(step.specified_gacha_groups_Data))
      group = step.specified_gacha_groups_Data[i];
    // The last draw of a multi-draw with a rare group comes from that group.
    if (i == draws - 1 && step.gacha_eleven_id != 0 && step.eleven_gacha_rare_group != 0)
      group = step.eleven_gacha_rare_group;
    results.push_back(DrawOne(group, schedule, state, left_out));
    // Adds each footballer as it is drawn, so the following draws of the same play leave it out as
    // well.
    if (IsTutorialLottery(schedule))
      if (const int footballer = FootballerOf(results.back().target_type, results.back().target_value))
        left_out.insert(footballer);
  }
  return results;
}

// A step's bonus goes to the present box, after the draws.
void DeliverAdditions(Club& club, const GachaStepsData& step, Results& results) {
  for (const GachaAdditionItem& bonus : step.addition_item_data) {
    const bool footballer = bonus.target_type != Constant("TARGET_TYPE_ITEM");
    const int64_t present = club.AddPresent({bonus.target_type, bonus.target_value, bonus.cnt});
    results.push_back(
        {.gacha_result = Constant(footballer ? "ADD_FOOTBALLER_TO_PRESENT_BOX3" : "ADD_ITEM_TO_PRESENT_BOX2"),
         .target_type = bonus.target_type,
         .target_value = bonus.target_value,
         .cnt = bonus.cnt,
         .user_box_id = static_cast<int>(present)});
  }
}

// What a play cost, in the form the history needs. For a retry lottery it waits as JSON in
// gacha_pending, since the history is not written until the draw is accepted.
struct Payment {
  int cost_type = 0;
  int cost_value = 0;
  int ticket_item_id = 0;
  int ticket_value = 0;
  // 1 when the ticket spent was one of the club's own; GetGachaHistories uses it to choose which
  // pair of ticket fields to fill.
  int personal = 0;

  RECORD(Payment, FIELDS(cost_type, cost_value, ticket_item_id, ticket_value, personal))
};

int TicketsHeld(Club& club, int item_id) { return club.ItemCount(item_id); }

// Tickets first when asked for and held (the club's own before the others), else the lottery's currency.
Payment Charge(Club& club, const GachaSchedulesData& schedule, const GachaStepsData& step, bool tickets_first,
               bool free) {
  Payment paid{.cost_type = schedule.cost_type};
  if (free) return paid;
  if (schedule.ticket_item_category != 0 && step.ticket_value > 0 &&
      (tickets_first || schedule.cost_type == Constant("COST_TYPE_TICKET"))) {
    std::vector<std::shared_ptr<ItemData>> tickets;
    for (const auto& item : ItemDataManager::AllData())
      if (static_cast<int>(item->category) == schedule.ticket_item_category) tickets.push_back(item);
    // Sorting in falling order puts the club's own tickets first, and a stable sort keeps the
    // table's order among equals.
    std::ranges::stable_sort(tickets, std::greater{}, &ItemData::is_my_gacha_ticket);
    for (const auto& ticket : tickets) {
      // One kind of ticket must cover the whole price; kinds are not added together. At a price of
      // 10, holding 6 of one and 6 of another pays nothing here, and the charge moves on to the
      // currency.
      if (TicketsHeld(club, ticket->id) < step.ticket_value) continue;
      club.Spend(ticket->id, step.ticket_value);
      return {.cost_type = schedule.cost_type,
              .ticket_item_id = ticket->id,
              .ticket_value = step.ticket_value,
              .personal = ticket->is_my_gacha_ticket != 0 ? 1 : 0};
    }
  }
  const int cost = schedule.cost_type;
  // Reached when no ticket covered the price; a lottery that takes only tickets has no currency to
  // fall back on.
  if (cost == Constant("COST_TYPE_TICKET")) throw Refusal(StatusCode::NOT_ENOUGH_TICKET);
  // The names cross here: COST_TYPE_MONEY is paid in coins, while COST_TYPE_GAME_POINT is paid
  // through SpendMoney.
  if (cost == Constant("COST_TYPE_MONEY")) {
    club.SpendCoins(step.cost_value);
  } else if (cost == Constant("COST_TYPE_GAME_POINT")) {
    club.SpendMoney(step.cost_value);
  } else if (cost == Constant("COST_TYPE_MEDAL")) {
    club.SpendMedals(step.cost_value);
  } else {
    throw Refusal(StatusCode::INVALID_REQUEST_PARAMETER);
  }
  paid.cost_value = step.cost_value;
  return paid;
}

// Once the prizes are delivered, so that each record says where its prize went.
void Record(Club& club, const GachaSchedulesData& schedule, int step, const Results& results, const Payment& paid) {
  // Only the amounts are limited to the first row; the currency type and the personal mark stand
  // on all of them. A ten-draw costing 300 thus adds up to 300 and not 3000.
  for (size_t i = 0; i < results.size(); ++i) {
    // The price is written once, on the first prize of the play.
    const bool first = i == 0;
    club.db.Run(
        "INSERT INTO gacha_histories (user_id, schedule_id, step, target_type, target_value, cnt, cost_type, "
        "cost_value, ticket_item_id, ticket_value, personal, created, gacha_result) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        club.id(), schedule.id, step, results[i].target_type, results[i].target_value, results[i].cnt, paid.cost_type,
        first ? paid.cost_value : 0, first ? paid.ticket_item_id : 0, first ? paid.ticket_value : 0, paid.personal,
        DateText(), results[i].gacha_result);
  }
  // The union hears of the footballers of the highest rarity that the play brought.
  std::vector<int> top;
  for (const GachaResult& result : results) {
    int footballer_id = 0;
    if (result.target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) {
      footballer_id = result.target_value;
    } else if (result.target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
      if (const auto max = MaxFootballerDataManager::Get(result.target_value)) footballer_id = max->pc_footballer_id;
    }
    const auto row = footballer_id ? PcFootballerDataManager::Get(footballer_id) : nullptr;
    if (row && row->rarity_id >= kTopRarity) top.push_back(footballer_id);
  }
  Chat::PostDraw(club.db, club.id(), top);
}

// Counts the play and moves a stepped lottery on. It must run after the draw, which needs the step
// that was paid for.
void Advance(const GachaSchedulesData& schedule, State& state) {
  ++state.play_total;
  if (schedule.step_num <= GachaStepsData::PLANE_STEP) return;
  int next = state.step + 1;
  // After step 3 of 3, a looping lottery goes back to 1 and any other stays on 3.
  if (next > schedule.step_num) next = schedule.ex_gacha_type == ExGachaType::STEPUP_LOOP ? 1 : schedule.step_num;
  state.step = next;
  const auto next_row = GachaStepsDataManager::GetGachaStepsDataWithGroupId(schedule.id, next);
  // The time allowed for the next step starts with this play. A step without a step_time gets an
  // empty text, which PlayGacha takes as no deadline.
  state.step_end_time = next_row && next_row->step_time > 0 ? DateText(Now().AddSeconds(next_row->step_time)) : "";
}

// Applies to LIMIT lotteries only. A limit_level of 0 or less means no level limit; otherwise the
// club's level may be at most that value.
void CheckLimits(Club& club, const GachaSchedulesData& schedule, const State& state) {
  if (schedule.ex_gacha_type != ExGachaType::LIMIT) return;
  Require(schedule.limit_level <= 0 || club.user.level <= schedule.limit_level, StatusCode::GACHA_UPPER_LIMIT_LEVEL);
  Require(!schedule.HasPlayLimit() || schedule.PlaysLeft(state.play_total) > 0, StatusCode::GACHA_UPPER_LIMIT_NUMBER);
}

// The user id is the table's primary key, so a club has at most one waiting draw across all
// lotteries.
std::optional<SqlRow> Pending(Club& club) {
  return club.db.Row("SELECT * FROM gacha_pending WHERE user_id = ?", club.id());
}

// Text that cannot be parsed is read as an empty list.
Results ParseResults(const std::string& text) {
  return platform::FromJson<Results>(platform::Json::Parse(text).value_or(platform::Json::Array()));
}

// 16 random bytes, written as 32 hex digits.
std::string NewKey() { return platform::ToHex(platform::SecureRandomBytes(16)); }

void ReplyRetry(Request& request, const std::string& key, const std::string& end, int used) {
  request.Reply("transaction_key", key);
  request.Reply("retry_end_time", end);
  request.Reply("retry_num", used);
}

// The tutorial's five-draw counts as the club's first lottery.
void MarkTutorial(Club& club, const GachaSchedulesData& schedule) {
  // PlayGacha refuses the tutorial's lottery once this step is reached, so this is what makes it a
  // one-time offer.
  if (IsTutorialLottery(schedule)) club.ReachTutorialStep("V260_TUTORIAL_STATUS_PLAY_GACHA");
}

// A retry of the draw that waits: drawn again, free, within the deadline and the count.
void Retry(Request& request, const SqlRow& pending, const std::string& key) {
  Club& club = request.club();
  Require(pending["transaction_key"].Text() == key, StatusCode::TRANSACTION_NOT_FOUND);
  const auto schedule = GachaSchedulesDataManager::Get(pending["schedule_id"].Int());
  Require(schedule && IsListed(*schedule), StatusCode::GACHA_EXPIRED_RETRY);
  const int used = pending["retry_num"].Int() + 1;
  // retry_num counts the first draw as well: with 3, `used` may be 1 or 2, which makes three draws
  // in all.
  Require(used < schedule->retry_num, StatusCode::GACHA_UPPER_LIMIT_NUMBER_RETRY);
  Require(platform::DateTime::Parse(pending["retry_end_time"].Text()) >= Now(),
          StatusCode::GACHA_UPPER_LIMIT_TIME_RETRY);
  const Results old = ParseResults(pending["results"].Text());
  State state = Load(club, schedule->id);
  const int step_number = std::max(1, state.step - (schedule->step_num > 1 ? 1 : 0));
  const auto step = GachaStepsDataManager::GetGachaStepsDataWithGroupId(schedule->id, step_number);
  Require(step, StatusCode::GACHA_EXPIRED_RETRY);
  const Results results = Draw(*schedule, *step, state);
  // The earlier prizes are overwritten and cannot be chosen again. The key and the deadline stay
  // as they were, so a retry gains no extra time.
  club.db.Run("UPDATE gacha_pending SET results = ?, retry_num = ? WHERE user_id = ?", platform::ToJson(results).Dump(),
              used, club.id());
  request.Reply("gacha_results", results);
  ReplyRetry(request, key, pending["retry_end_time"].Text(), used);
  ReplyState(request);
}

API_HANDLER(GetPlayGachas) {
  Club& club = request.club();
  ReplyState(request);
  // A draw still waiting is sent along with its key, so a client that was closed in between can go
  // on to retry or accept it.
  const auto pending = Pending(club);
  if (!pending) return request.Reply("retry_gacha_status", nullptr);
  RetryGachaStatus status{.transaction_key = (*pending)["transaction_key"].Text(),
                          .gacha_schedule_id = (*pending)["schedule_id"].Int(),
                          .retry_end_time = (*pending)["retry_end_time"].Text(),
                          .retry_num = (*pending)["retry_num"].Int()};
  for (const GachaResult& result : ParseResults((*pending)["results"].Text()))
    status.gacha_results.push_back(std::make_shared<GachaResult>(result));
  request.Reply("retry_gacha_status", status);
}

API_HANDLER(PlayGacha) {
  Club& club = request.club();
  const std::optional<std::string> key = request.OptionalArg<std::string>("transaction_key");
  const auto pending = Pending(club);
  // The same call serves a new play and a retry; a transaction key in the request makes it a
  // retry.
  if (key) {
    Require(pending, StatusCode::TRANSACTION_NOT_FOUND);
    return Retry(request, *pending, *key);
  }
  // A new play must wait until the earlier draw is accepted. The insert into gacha_pending needs
  // this too, as it allows one row for each user.
  Require(!pending, StatusCode::INVALID_TRANSACTION_STATE);

  const auto schedule = GachaSchedulesDataManager::Get(request.Arg("gacha_schedule_id"));
  Require(schedule && IsListed(*schedule), StatusCode::GACHA_EXPIRED);
  // The tutorial's five free signings are a new club's first lottery, and offered to no club that has had it.
  Require(!IsTutorialLottery(*schedule) || !club.HasReached("V260_TUTORIAL_STATUS_PLAY_GACHA"),
          StatusCode::GACHA_EXPIRED);
  State state = Load(club, schedule->id);
  // The client names the step it is showing; if the lottery has moved on since, the play is
  // refused before anything is charged.
  Require(request.Arg("step") == state.step, StatusCode::GACHA_UPPER_LIMIT_TIME_STEP);
  Require(state.step_end_time.empty() || platform::DateTime::Parse(state.step_end_time) >= Now(),
          StatusCode::GACHA_UPPER_LIMIT_TIME_STEP);
  CheckLimits(club, *schedule, state);
  const auto step = GachaStepsDataManager::GetGachaStepsDataWithGroupId(schedule->id, state.step);
  Require(step, StatusCode::GACHA_EXPIRED);

  const bool free = request.Arg("is_day_free") == 1;
  if (free) {
    Require(HasFreeDraw(*schedule) && state.free_day != Day(club), StatusCode::GACHA_NOT_TO_USE_FREE);
    // Set only in memory here; the Store after the draw saves it together with the step and the
    // box counts.
    state.free_day = Day(club);
  }
  const Payment paid =
      Charge(club, *schedule, *step, request.OptionalArg("use_priority_ticket").value_or(0) == 1, free);
  Results results =
      Draw(*schedule, *step, state, IsTutorialLottery(*schedule) ? OwnedFootballers(club) : std::set<int>());
  Advance(*schedule, state);
  Store(club, schedule->id, state);
  MarkTutorial(club, *schedule);

  // A retry draw goes into the history as it is accepted.
  if (schedule->ex_gacha_type == ExGachaType::RETRY && schedule->retry_num > 1) {
    const std::string new_key = NewKey();
    // A retry_time below 60 seconds is raised to a full minute.
    const std::string end = DateText(Now().AddSeconds(std::max(schedule->retry_time, 60)));
    // The step is taken from the row that was drawn, because Advance may already have moved
    // state.step. The payment is kept for the history row written on acceptance.
    club.db.Run("INSERT INTO gacha_pending VALUES (?, ?, ?, ?, ?, 0, ?, ?)", club.id(), new_key, schedule->id,
                platform::ToJson(results).Dump(), end, step->step, platform::ToJson(paid).Dump());
    request.Reply("gacha_results", results);
    ReplyRetry(request, new_key, end, 0);
    return ReplyState(request);
  }
  DeliverPrizes(club, results);
  // The order counts: Record reads where each prize went, so delivery comes before it, and the
  // bonuses are added only afterwards.
  Record(club, *schedule, step->step, results, paid);
  DeliverAdditions(club, *step, results);
  request.Reply("gacha_results", results);
  request.Reply("transaction_key", nullptr);
  request.Reply("retry_end_time", nullptr);
  request.Reply("retry_num", 0);
  ReplyState(request);
}

// Takes the draw that waits as it is; also after its deadline.
API_HANDLER(CancelRetryGacha) {
  Club& club = request.club();
  const auto pending = Pending(club);
  Require(pending, StatusCode::TRANSACTION_NOT_FOUND);
  // A request without a key compares as unequal, so it is refused like one with the wrong key.
  Require(request.OptionalArg<std::string>("transaction_key") == (*pending)["transaction_key"].Text(),
          StatusCode::TRANSACTION_NOT_FOUND);
  Results results = ParseResults((*pending)["results"].Text());
  // The values needed below come from the row read earlier, so it can be deleted before they are
  // used.
  club.db.Run("DELETE FROM gacha_pending WHERE user_id = ?", club.id());
  DeliverPrizes(club, results);
  // The prizes are delivered even if the lottery is no longer in the master data; only the history
  // and the chat message need its row.
  if (const auto schedule = GachaSchedulesDataManager::Get((*pending)["schedule_id"].Int())) {
    const auto paid =
        platform::FromJson<Payment>(platform::Json::Parse((*pending)["payment"].Text()).value_or(platform::Json()));
    Record(club, *schedule, (*pending)["step"].Int(), results, paid);
  }
  request.Reply("gacha_results", results);
  ReplyState(request);
}

API_HANDLER(ResetBoxGacha) {
  Club& club = request.club();
  const auto schedule = GachaSchedulesDataManager::Get(request.Arg("gacha_schedule_id"));
  Require(schedule && IsListed(*schedule) && schedule->ex_gacha_type == ExGachaType::BOX, StatusCode::GACHA_EXPIRED);
  State state = Load(club, schedule->id);
  // A box can be refilled only once everything in it has been drawn. The reset clears the counts
  // and leaves the step, the play total and the free day alone.
  Require(IsBoxEmpty(*schedule, state), StatusCode::GACHA_BOX_NON_RESERT_ERROR);
  state.drawn.assign(kRarities, 0);
  Store(club, schedule->id, state);
  request.Reply("user_gachas", UserGachas(club));
}

// Takes every prize out of a box lottery, as if each had been drawn: "box-drawn 14".
CONTROL("box-drawn", "SCHEDULE_ID") {
  const auto schedule = GachaSchedulesDataManager::Get(control.Number(0));
  if (!schedule || schedule->ex_gacha_type != ExGachaType::BOX) throw std::runtime_error("no such box lottery");
  Club club = Club::Newest(control.db);
  State state = Load(club, schedule->id);
  // Makes each count equal to its amount, which is just what IsBoxEmpty looks for, so the box can
  // be reset right after.
  state.drawn = BoxAmounts(*schedule);
  Store(club, schedule->id, state);
}

API_HANDLER(GetGachaHistories) {
  Club& club = request.club();
  const int per_page = Constant("GACHA_HISTORY_NUMBER");
  const int count = club.db.Value("SELECT COUNT(*) FROM gacha_histories WHERE user_id = ?", club.id()).Int();
  // Rounds up: at 20 entries a page, 41 entries make 3 pages and 40 make 2.
  const int pages = (count + per_page - 1) / per_page;
  // A page number out of range moves to the nearest page. Without any history both bounds are 0,
  // as std::clamp needs a lower bound no higher than the upper one.
  const int page = std::clamp(request.Arg("page"), pages > 0 ? 1 : 0, pages);
  std::vector<GachaHistory> entries;
  // Newest first. At 20 entries a page, page 3 skips 40 rows; page 0, for an empty history, is
  // held at an offset of 0.
  for (const SqlRow& row : club.db.Rows("SELECT * FROM gacha_histories WHERE user_id = ? ORDER BY id DESC LIMIT ? "
                                        "OFFSET ?",
                                        club.id(), per_page, std::max(page - 1, 0) * per_page)) {
    GachaHistory entry{.gacha_schedule_id = row["schedule_id"].Int(),
                       .step = row["step"].Int(),
                       .target_type = row["target_type"].Int(),
                       .target_value = row["target_value"].Int(),
                       .cnt = row["cnt"].Int(),
                       .cost_type = row["cost_type"].Int(),
                       .cost_value = row["cost_value"].Int(),
                       .created = row["created"].Text(),
                       .gacha_result = row["gacha_result"].Int()};
    (row["personal"].Int() ? entry.myticket1_item_id : entry.ticket1_item_id) = row["ticket_item_id"].Int();
    (row["personal"].Int() ? entry.myticket1_value : entry.ticket1_value) = row["ticket_value"].Int();
    entries.push_back(entry);
  }
  request.Reply("now_page", page);
  request.Reply("max_page", pages);
  request.Reply("count_per_page", per_page);
  if (entries.empty()) return request.Reply("gacha_histories", nullptr);
  request.Reply("gacha_histories", entries);
}

}  // namespace
}  // namespace server
