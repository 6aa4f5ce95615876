// The medal and ticket exchanges: the offers that run now with the club's count in each offer's period, and an
// exchange that takes the price and hands the prizes over through Club::Grant.
#include <algorithm>
#include <string>
#include <vector>

#include "api/exchange_records.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/item_tables.h"
#include "server/handler.h"

namespace server {
namespace {

// `period` names the day or month of `count`: a new one starts the count again.
SCHEMA(
    "CREATE TABLE IF NOT EXISTS exchange_counts (user_id INTEGER, kind INTEGER, offer_id INTEGER, count INTEGER, "
    "period "
    "INTEGER, PRIMARY KEY (user_id, kind, offer_id))");
SCHEMA(
    "CREATE TABLE IF NOT EXISTS exchange_histories (id INTEGER PRIMARY KEY, user_id INTEGER, exchange_medal_id "
    "INTEGER, "
    "target_type INTEGER, target_value INTEGER, cnt INTEGER, cost_type INTEGER, cost_value INTEGER, created TEXT)");

// A home kept from before an exchange's records said where each prize went gets their column; their prizes read as gone
// where the club keeps them.
HOOK(OnLoadContent, Database& db) {
  if (db.Value("SELECT COUNT(*) FROM pragma_table_info('exchange_histories') WHERE name = 'exchange_result'").Int() ==
      0)
    db.Script("ALTER TABLE exchange_histories ADD COLUMN exchange_result INTEGER NOT NULL DEFAULT 0");
}

enum Kind { MEDALS = 1, TICKETS = 2 };
constexpr int kMostAtOnce = 999;
constexpr int kHistoriesPerPage = 20;

bool IsRunning(const Club& club, const ExchangeProductData& offer) {
  club.MakeCurrent();
  platform::TimeSpan remaining;
  return GameStateManager::IsWithinTheTime(offer.time_zone_type, offer.start_at, offer.end_at, remaining);
}

// The day or the month of the offer's limit, and when it ends; 0 and no end for a limit that never starts again.
std::pair<int64_t, std::string> PeriodOf(const Club& club, const ExchangeProductData& offer) {
  const platform::DateTime local = club.NationalTime(Now()).AddHours(-GameStateManager::LOGIN_HOUR);
  if (offer.exchange_type == 1) {
    const platform::DateTime end = local.Date().AddDays(1).AddHours(GameStateManager::LOGIN_HOUR);
    return {club.LoginDay(Now()), DateText(end)};
  }
  if (offer.exchange_type == 2) {
    const platform::DateTime end =
        platform::DateTime(local.Year(), local.Month(), 1).AddMonths(1).AddHours(GameStateManager::LOGIN_HOUR);
    return {local.Year() * 12 + local.Month(), DateText(end)};
  }
  return {0, ""};
}

int CountOf(Club& club, Kind kind, const ExchangeProductData& offer) {
  const auto row =
      club.db.Row("SELECT count, period FROM exchange_counts WHERE user_id = ? AND kind = ? AND offer_id = ?",
                  club.id(), kind, offer.id);
  if (!row || (*row)["period"].Long() != PeriodOf(club, offer).first) return 0;
  return (*row)["count"].Int();
}

template <class Entry, class Manager>
std::vector<Entry> ListFor(Club& club, Kind kind) {
  std::vector<Entry> list;
  for (const auto& offer : Manager::AllData()) {
    if (!IsRunning(club, *offer)) continue;
    list.push_back({offer->id, CountOf(club, kind, *offer), PeriodOf(club, *offer).second});
  }
  return list;
}

// Checks the offer and the count, takes nothing yet.
void CheckExchange(Club& club, Kind kind, const ExchangeProductData& offer, int count) {
  Require(count >= 1 && count <= kMostAtOnce);
  Require(IsRunning(club, offer), StatusCode::EXCHANGE_LIMIT);
  Require(offer.limit_level == 0 || club.user.level <= offer.limit_level, StatusCode::LIMIT_LEVEL_EXCHANGE);
  Require(offer.limit_number <= 0 || CountOf(club, kind, offer) + count <= offer.limit_number,
          StatusCode::EXCHANGE_LIMIT);
  for (const ExchangeItem& prize : offer.exchange_item) {
    if (prize.target_type != Constant("TARGET_TYPE_ITEM")) continue;
    const auto item = ItemDataManager::Get(prize.target_value);
    Require(item != nullptr);
    // Only the currencies have no stack, as for a purchase: the scout tickets and the kits have theirs.
    const bool is_currency =
        item->category >= ItemCategoryId::POINT_CLUB_MONEY && item->category <= ItemCategoryId::POINT_UNION;
    Require(
        is_currency || static_cast<int64_t>(club.ItemCount(item->id)) + int64_t{prize.cnt} * count <= item->max_stack,
        StatusCode::LIMIT_ITEM_STACK);
  }
}

// Hands the prizes over `count` times, records them, and moves the count on.
std::vector<ExchangeResult> Deliver(Club& club, Kind kind, const ExchangeProductData& offer, int count, int cost_type) {
  std::vector<ExchangeResult> results;
  for (const ExchangeItem& prize : offer.exchange_item) {
    const bool footballer = prize.target_type != Constant("TARGET_TYPE_ITEM");
    // A footballer comes once for each exchange; an item all at once.
    for (int time = 0; time < (footballer ? count : 1); ++time) {
      AwardItem award = prize;
      if (!footballer) award.cnt = prize.cnt * count;
      const GetItem received = club.Grant(award);
      results.push_back({received.get_result, received.target_type, received.target_value, received.cnt});
      club.db.Run(
          "INSERT INTO exchange_histories (user_id, exchange_medal_id, target_type, target_value, cnt, "
          "cost_type, cost_value, created, exchange_result) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
          club.id(), offer.id, award.target_type, award.target_value, award.cnt, cost_type, offer.exchange_num * count,
          DateText(), received.get_result);
    }
  }
  club.db.Run("REPLACE INTO exchange_counts VALUES (?, ?, ?, ?, ?)", club.id(), kind, offer.id,
              CountOf(club, kind, offer) + count, PeriodOf(club, offer).first);
  return results;
}

void ReplySquad(Request& request) {
  Club& club = request.club();
  request.Reply("user_teams", club.Decks());
  request.Reply("user_footballers", club.Footballers());
  request.Reply("user_item_stacks", club.Items());
}

API_HANDLER(GetUserExchanges) {
  request.Reply("user_exchange_medals", ListFor<UserExchangeMedal, ExchangeMedalDataManager>(request.club(), MEDALS));
  request.Reply("user_item_stacks", request.club().Items());
}

API_HANDLER(ExchangeMedalItem) {
  Club& club = request.club();
  const auto offer = ExchangeMedalDataManager::Get(request.Arg("exchange_medal_id"));
  Require(offer != nullptr, StatusCode::EXCHANGE_LIMIT);
  const int count = request.Arg("count");
  CheckExchange(club, MEDALS, *offer, count);
  club.SpendMedals(offer->exchange_num * count);
  request.Reply("exchange_results", Deliver(club, MEDALS, *offer, count, 3));
  request.Reply("user_exchange_medals", ListFor<UserExchangeMedal, ExchangeMedalDataManager>(club, MEDALS));
  ReplySquad(request);
}

API_HANDLER(GetExchangeHistories) {
  Club& club = request.club();
  const int total = club.db.Value("SELECT COUNT(*) FROM exchange_histories WHERE user_id = ?", club.id()).Int();
  const int pages = std::max(1, (total + kHistoriesPerPage - 1) / kHistoriesPerPage);
  const int page = std::clamp(request.OptionalArg("page").value_or(1), 1, pages);
  std::vector<UserExchangeHistory> histories;
  for (const SqlRow& row : club.db.Rows("SELECT * FROM exchange_histories WHERE user_id = ? ORDER BY id DESC LIMIT ? "
                                        "OFFSET ?",
                                        club.id(), kHistoriesPerPage, (page - 1) * kHistoriesPerPage)) {
    histories.push_back({row["exchange_medal_id"].Int(), row["target_type"].Int(), row["target_value"].Int(),
                         row["cnt"].Int(), row["cost_type"].Int(), row["cost_value"].Int(), row["created"].Text(),
                         row["exchange_result"].Int()});
  }
  request.Reply("now_page", page);
  request.Reply("max_page", pages);
  request.Reply("count_per_page", kHistoriesPerPage);
  request.Reply("user_exchange_histories", histories);
}

API_HANDLER(GetUserExchangeTickets) {
  request.Reply("user_exchange_tickets",
                ListFor<UserExchangeTickets, ExchangeTicketsDataManager>(request.club(), TICKETS));
  request.Reply("user_item_stacks", request.club().Items());
}

API_HANDLER(ExchangeTicketItem) {
  Club& club = request.club();
  const auto offer = ExchangeTicketsDataManager::Get(request.Arg("exchange_ticket_id"));
  Require(offer != nullptr, StatusCode::EXCHANGE_LIMIT);
  const int count = request.Arg("count");
  CheckExchange(club, TICKETS, *offer, count);
  const int cost = offer->exchange_num * count;
  Require(club.ItemCount(offer->exchange_ticket_item_id) >= cost, StatusCode::NOT_ENOUGH_TICKET);
  club.Spend(offer->exchange_ticket_item_id, cost);
  request.Reply("exchange_results", Deliver(club, TICKETS, *offer, count, 5));
  request.Reply("user_exchange_tickets", ListFor<UserExchangeTickets, ExchangeTicketsDataManager>(club, TICKETS));
  ReplySquad(request);
}

// "item ID": how many of that item the newest club holds, a currency's balance for a currency.
CONTROL("item", "ID") { control.answer = std::to_string(Club::Newest(control.db).Holding(control.Number(0))); }

}  // namespace
}  // namespace server
