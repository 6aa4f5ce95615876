// Trades between friends. The proposer offers up to three footballers and some items; the receiver answers with his
// own offer; the proposer then concludes, and both offers change clubs at once. Either side may cancel at any step,
// which gives everything back. While a trade runs its footballers are locked (`other_trade`) and its items and
// tickets are held by the trade, so nothing can be sold, offered twice or lost, whatever the clients send.

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "api/user_notice.h"
#include "core/game_common_manager.h"
#include "core/reply_records.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "model/pc_footballer_data.h"
#include "model/user_box.h"
#include "platform/base/text.h"
#include "server/club/other_club.h"
#include "server/club/present_histories.h"
#include "server/club/rivals.h"
#include "server/club/stored_record.h"
#include "server/handler.h"
#include "server/handlers/friends.h"
#include "social/trade_records.h"

namespace server {
namespace {

// One running trade per club. `record` is the trade as the proposer sees it, without `other_user` and the
// footballer records, which are filled for whoever asks.
SCHEMA(R"(CREATE TABLE IF NOT EXISTS trades (
  id INTEGER PRIMARY KEY AUTOINCREMENT, from_id INTEGER NOT NULL, to_id INTEGER NOT NULL, record TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS trade_notices (
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, type INTEGER NOT NULL, club_name TEXT NOT NULL,
  club_id INTEGER NOT NULL DEFAULT 0))");

// A home kept from before a notice named the club that it tells of by its id gets the column; its notices name none,
// and only the next trade's proposal lets them go.
HOOK(OnLoadContent, Database& db) {
  if (db.Value("SELECT COUNT(*) FROM pragma_table_info('trade_notices') WHERE name = 'club_id'").Int() == 0)
    db.Script("ALTER TABLE trade_notices ADD COLUMN club_id INTEGER NOT NULL DEFAULT 0");
}

std::optional<Trade> RunningTrade(Database& db, int user_id) {
  const auto row = db.Row("SELECT id, record FROM trades WHERE from_id = ?1 OR to_id = ?1", user_id);
  if (!row) return std::nullopt;
  Trade trade = LoadRecord<Trade>((*row)["record"]);
  trade.id = (*row)["id"].Int();
  return trade;
}

void Store(Database& db, const Trade& trade) {
  Trade stored = trade;
  stored.other_user = nullptr;
  stored.user_footballers.clear();
  stored.other_user_footballers.clear();
  db.Run("UPDATE trades SET record = ? WHERE id = ?", RecordText(stored), trade.id);
}

// What `actor` did is told to the other club twice: once by its trade window when it next opens, and in its inbox at
// once, whose notice leads to that window: a proposal as an offer, every later step as an answer. A proposal that its
// proposer takes back before the other club has answered answers nothing: the trade window alone tells of it.
void Notify(Club& other, const Club& actor, const char* type, bool in_inbox = true) {
  Database& db = other.db;
  // The end of a trade overtakes the steps of it that the other club's window has not told yet: a proposal since called
  // off is not told as waiting. A club trades once at a time, so every step not told is one of this trade.
  const std::string_view kind = type;
  if (kind == "TRADE_NOTIFY_TYPE_COMPLETE" || kind == "TRADE_NOTIFY_TYPE_CANCELED_DEAD")
    db.Run("DELETE FROM trade_notices WHERE user_id = ? AND type IN (?, ?)", other.id(),
           Constant("TRADE_NOTIFY_TYPE_REQUEST"), Constant("TRADE_NOTIFY_TYPE_RESPONSE"));
  db.Run("INSERT INTO trade_notices VALUES (NULL, ?, ?, ?, ?)", other.id(), Constant(type), actor.user.club_name,
         actor.id());
  if (!in_inbox) return;
  const bool offer = kind == "TRADE_NOTIFY_TYPE_REQUEST";
  UserNotice notice;
  notice.notice_type = Constant(offer ? "NOTICE_TYPE_TRADE_PROPOSE" : "NOTICE_TYPE_TRADE_REPLY");
  notice.target_user_id = actor.id();
  notice.target_club_name = actor.user.club_name;
  // Which news it is, so that the entry tells it when opened, though the trade window has told it already.
  if (!offer) notice.target_value = Constant(type);
  other.AddNotice(notice);
}

// A trade's offer asks the club for its answer while the trade waits for it; once the club has answered, or the trade
// has ended, it asks no more, nor does an earlier offer from the same club while the next one waits.
HOOK(OnInboxRead, Club& club) {
  club.db.Run(
      "UPDATE notices SET is_read = 1 WHERE id IN (SELECT id FROM unread_notices WHERE club = ?1 AND other IS NOT NULL "
      "AND type = ?2 AND NOT EXISTS (SELECT 1 FROM trades WHERE from_id = other AND to_id = club AND "
      "json_extract(record, '$.advance') = ?3))",
      club.id(), Constant("NOTICE_TYPE_TRADE_PROPOSE"), Constant("TRADE_ADVANCE_PROPOSE"));
  club.LetGoOfQuestionsAskedAgain(Constant("NOTICE_TYPE_TRADE_PROPOSE"));
}

// A trade that ends while its proposer's decision waits: the answer that asked for it asks no more. The inbox names
// every later step of a trade an answer too, and the end that the other club made, concluded or called off, is news
// until the club reads it, so only the answer is let go: the proposer's newest answer from the other club, as a club
// trades once at a time. Before the end's own notice is added.
void AnswerAsksNoMore(const Trade& trade, Database& db) {
  if (trade.advance != Constant("TRADE_ADVANCE_PROPOSE") + 1) return;
  db.Run(
      "UPDATE notices SET is_read = 1 WHERE id = (SELECT MAX(id) FROM notices WHERE user_id = ?1 AND "
      "json_extract(record, '$.notice_type') = ?2 AND json_extract(record, '$.target_user_id') = ?3)",
      trade.from_user_id, Constant("NOTICE_TYPE_TRADE_REPLY"), trade.to_user_id);
}

// What both clubs need before they may trade: friendship, enough login days, one division and one edition.
void RequireCanTrade(const Club& me, const Club& other) {
  Require(me.id() != other.id());
  Require(ClientEditionOf(me) == ClientEditionOf(other), StatusCode::PUBLISHER_NOT_MATCH);
  const int days = Constant("PRESENT_LIMIT_LOGIN_DAY");
  Require(me.user.total_login_day >= days && other.user.total_login_day >= days, StatusCode::INCONSISTENT);
  Require(me.user.division_id == other.user.division_id, StatusCode::INCONSISTENT);
  Require(AreFriends(me.db, me.id(), other.id()), StatusCode::INCONSISTENT);
}

struct Offer {
  std::vector<int64_t> footballers;
  std::vector<UserTradeItem> items;
  // Footballers of the present box, as the box holds them.
  std::vector<UserBoxTradeFootballer> boxes;
};

// The master footballer of a present-box footballer; 0 for an entry that is no footballer.
int MasterOfBox(int target_type, int target_value) {
  if (target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) return target_value;
  if (target_type != Constant("TARGET_TYPE_MAX_FOOTBALLER")) return 0;
  const auto max = MaxFootballerDataManager::Get(target_value);
  return max ? max->pc_footballer_id : 0;
}

// Why the trade window would not offer the club's footballer, SUCCESS when it would: one that may not change clubs, by
// his record, his rarity or his speciality, one in a trade already, abroad, on a team sheet or protected.
StatusCode OfferRefusal(const Club& club, const OwnedFootballerData& footballer) {
  if (!GameCommonManager::IsCanTrade(std::make_shared<OwnedFootballerData>(footballer)) || footballer.other_trade != 0)
    return StatusCode::CANNOT_TRADE_FOOTBALLER;
  if (footballer.IsAbroad()) return StatusCode::CANNOT_TRADE_ON_ABROAD;
  if (club.IsInDeck(footballer.id)) return StatusCode::CANNOT_TRADE_ON_DECK;
  if (footballer.IsProtect()) return StatusCode::CANNOT_TRADE_ON_PROTECT;
  return StatusCode::SUCCESS;
}

// The offer in a request, checked against what the club owns. Nothing is changed yet.
Offer ReadOffer(Request& request, const Club& club, int trade_type) {
  Offer offer;
  for (const char* key : {"user_footballer_id1", "user_footballer_id2", "user_footballer_id3"}) {
    if (const std::optional<int> id = request.OptionalArg<int>(key)) {
      Require(std::ranges::find(offer.footballers, *id) == offer.footballers.end(), StatusCode::INCONSISTENT);
      const StatusCode refusal = OfferRefusal(club, club.Footballer(*id));  // 14 when not his
      if (refusal != StatusCode::SUCCESS) throw Refusal(refusal);
      offer.footballers.push_back(*id);
    }
  }
  if (const auto items = request.OptionalArg<std::vector<UserTradeItem>>("user_trade_item_list")) {
    std::set<int> seen;
    for (UserTradeItem item : *items) {
      const auto master = ItemDataManager::Get(item.item_id);
      Require(master && master->other_can_trade != 0 && item.item_count > 0, StatusCode::CANNOT_TRADE_ITEM);
      Require(seen.insert(item.item_id).second, StatusCode::INCONSISTENT);
      Require(club.ItemCount(item.item_id) >= item.item_count, StatusCode::NOT_ENOUGH_ITEM_COUNT);
      item.trade_type = trade_type;
      offer.items.push_back(item);
    }
  }
  // A present-box footballer is taken as the box holds him, whatever the request says of him.
  if (const auto boxes = request.OptionalArg<std::vector<UserBoxTradeFootballer>>("user_box_trade_footballer_list")) {
    for (UserBoxTradeFootballer box : *boxes) {
      const auto present =
          club.db.Row("SELECT * FROM presents WHERE id = ? AND user_id = ?", box.user_box_id, club.id());
      Require(present, StatusCode::GIFT_NOT_FOUND);
      Require(std::ranges::none_of(offer.boxes, [&](const auto& b) { return b.user_box_id == box.user_box_id; }),
              StatusCode::INCONSISTENT);
      box.trade_type = trade_type;
      box.target_type = (*present)["target_type"].Int();
      box.target_value = (*present)["target_value"].Int();
      box.cnt = (*present)["cnt"].Int();
      const auto master = PcFootballerDataManager::Get(MasterOfBox(box.target_type, box.target_value));
      Require(master && GameCommonManager::IsCanTrade(master->other_can_trade != 0, master->rarity_id,
                                                      master->other_pc_footballers_specialty_id),
              StatusCode::CANNOT_TRADE_FOOTBALLER);
      offer.boxes.push_back(box);
    }
  }
  const int count = static_cast<int>(offer.footballers.size() + offer.boxes.size());
  Require(count > 0 && count <= Constant("MAX_TRADE_FOOTBALLER"), StatusCode::INCONSISTENT);
  Require(club.ItemCount(Constant("TRADE_TICKET_ITEM_ID")) >= count, StatusCode::NOT_ENOUGH_TRADE_TICKET);
  return offer;
}

void SetLock(Club& club, int64_t id, bool locked) {
  OwnedFootballerData footballer = club.Footballer(id);
  footballer.other_trade = locked ? 1 : 0;
  club.Store(footballer);
}

// The trade holds the offer: tickets (one a footballer) and items are taken, the footballers locked.
void Bind(Club& club, const Offer& offer) {
  club.Spend(Constant("TRADE_TICKET_ITEM_ID"), static_cast<int>(offer.footballers.size() + offer.boxes.size()));
  for (const UserTradeItem& item : offer.items) club.Spend(item.item_id, item.item_count);
  for (int64_t id : offer.footballers) SetLock(club, id, true);
  // The trade holds a present-box footballer until it ends.
  for (const UserBoxTradeFootballer& box : offer.boxes)
    club.db.Run("DELETE FROM presents WHERE id = ? AND user_id = ?", box.user_box_id, club.id());
}

const std::vector<UserBoxTradeFootballer>& BoxesOf(const Trade& trade, bool from_side) {
  return from_side ? trade.from_user_box_trade_footballers : trade.to_user_box_trade_footballers;
}

// Into a club's present box, as a trade's present from `sender`.
void DeliverBoxes(Club& to, const std::vector<UserBoxTradeFootballer>& boxes, const Club& sender) {
  for (const UserBoxTradeFootballer& box : boxes) {
    to.AddPresent({box.target_type, box.target_value, box.cnt}, {.reason_id = UserBox::PRESENT_REASON_TRADE,
                                                                 .send_user_id = sender.id(),
                                                                 .send_club_name = sender.user.club_name,
                                                                 .clubhouse_other_can_trade = 1});
  }
}

std::vector<int64_t> FootballersOf(const Trade& trade, bool from_side) {
  std::vector<int64_t> ids;
  for (const std::optional<int>& id :
       from_side
           ? std::vector{trade.from_user_footballer_id1, trade.from_user_footballer_id2, trade.from_user_footballer_id3}
           : std::vector{trade.to_user_footballer_id1, trade.to_user_footballer_id2, trade.to_user_footballer_id3})
    if (id) ids.push_back(*id);
  return ids;
}

// Gives back what a side bound: tickets, items and the footballers' lock.
void Release(Club& club, const Trade& trade, bool from_side) {
  const std::vector<int64_t> ids = FootballersOf(trade, from_side);
  const auto& boxes = BoxesOf(trade, from_side);
  if (!ids.empty() || !boxes.empty())
    club.GrantItem(Constant("TRADE_TICKET_ITEM_ID"), static_cast<int>(ids.size() + boxes.size()));
  for (const UserBoxTradeFootballer& box : boxes)
    club.AddPresent({box.target_type, box.target_value, box.cnt},
                    {.reason_id = UserBox::PRESENT_REASON_TRADE, .clubhouse_other_can_trade = 1});
  for (const UserTradeItem& item : from_side ? trade.from_user_trade_items : trade.to_user_trade_items)
    club.GrantItem(item.item_id, item.item_count);
  for (int64_t id : ids) SetLock(club, id, false);
}

void Write(Trade& trade, const Club& club, const Offer& offer, bool from_side) {
  std::optional<int>* owned[] = {&trade.from_user_footballer_id1, &trade.from_user_footballer_id2,
                                 &trade.from_user_footballer_id3};
  std::optional<int>* master[] = {&trade.from_pc_footballer_id1, &trade.from_pc_footballer_id2,
                                  &trade.from_pc_footballer_id3};
  if (!from_side) {
    owned[0] = &trade.to_user_footballer_id1, owned[1] = &trade.to_user_footballer_id2;
    owned[2] = &trade.to_user_footballer_id3;
    master[0] = &trade.to_pc_footballer_id1, master[1] = &trade.to_pc_footballer_id2;
    master[2] = &trade.to_pc_footballer_id3;
  }
  for (size_t i = 0; i < offer.footballers.size(); ++i) {
    *owned[i] = static_cast<int>(offer.footballers[i]);
    *master[i] = club.Footballer(offer.footballers[i]).footballer_id;
  }
  (from_side ? trade.from_user_trade_items : trade.to_user_trade_items) = offer.items;
  (from_side ? trade.from_user_box_trade_footballers : trade.to_user_box_trade_footballers) = offer.boxes;
}

// The trade as `viewer` sees it: the other club, his own offered footballers in full, and those that the other club
// offers as they are, so that he judges them by their real level.
Trade SeenBy(Request& request, Trade trade, Club& viewer) {
  const bool from_side = trade.from_user_id == viewer.id();
  Club other(request.db, from_side ? trade.to_user_id : trade.from_user_id);
  OtherUser seen = ShownClub(request, other);
  seen.trade_alive = 1;
  trade.other_user = std::make_shared<OtherUser>(seen);
  for (int64_t id : FootballersOf(trade, from_side))
    trade.user_footballers.push_back(std::make_shared<OwnedFootballerData>(viewer.Footballer(id)));
  for (int64_t id : FootballersOf(trade, !from_side))
    trade.other_user_footballers.push_back(std::make_shared<OwnedFootballerData>(other.Footballer(id)));
  return trade;
}

// The squad and the club house: every footballer that a club may offer. A reply's "user_footballers" is the squad
// alone, the footballers that the game holds as the club's.
std::vector<OwnedFootballerData> AllFootballers(const Club& club) {
  std::vector<OwnedFootballerData> all = club.Footballers(Place::Squad);
  for (OwnedFootballerData& footballer : club.Footballers(Place::ClubHouse)) all.push_back(std::move(footballer));
  return all;
}

Json Friends(Request& request) {
  std::vector<Friend> list;
  const int me = request.club().id();
  for (const SqlRow& row :
       request.db.Rows("SELECT CASE WHEN low_id = ?1 THEN high_id ELSE low_id END AS other_id, since FROM friendships "
                       "WHERE low_id = ?1 OR high_id = ?1 ORDER BY since, rowid",
                       me)) {
    const Club other(request.db, row["other_id"].Int());
    OtherUser seen = ShownClub(request, other);
    seen.friendship = 3;
    seen.trade_alive = RunningTrade(request.db, other.id()) ? 1 : 0;
    list.push_back({std::make_shared<OtherUser>(seen), row["since"].Text()});
  }
  return platform::ToJson(list);
}

// A footballer changes clubs whole, with his level and growth: into the squad while it has room, else the club house.
void Hand(Club& from, Club& to, int64_t id) {
  const Place place = to.FootballerCount(Place::Squad) < to.Capacity(Place::Squad) ? Place::Squad : Place::ClubHouse;
  from.db.Run("UPDATE footballers SET user_id = ?, place = ? WHERE id = ? AND user_id = ?", to.id(), place, id,
              from.id());
  OwnedFootballerData footballer = to.Footballer(id);
  footballer.other_trade = 0;
  footballer.user_id = to.id();
  to.Store(footballer);
  from.ForgetHelperIfGone(footballer);
}

Trade TradeOfRequest(Request& request) {
  const int trade_id = request.Arg<int>("trade_id");
  const std::optional<Trade> trade = RunningTrade(request.db, request.club().id());
  Require(trade && trade->id == trade_id, StatusCode::TRADE_STATE_IS_INVALID);
  return *trade;
}

API_HANDLER(GetTrade) {
  Club& club = request.club();
  std::optional<Trade> trade = RunningTrade(request.db, club.id());
  if (const std::optional<int> target = request.OptionalArg<int>("target_user_id")) {
    Require(*target != club.id());
    const Club other(request.db, *target);
    Require(ClientEditionOf(club) == ClientEditionOf(other), StatusCode::PUBLISHER_NOT_MATCH);
    // The club is trading with someone else: no new trade with it now.
    if (const auto theirs = RunningTrade(request.db, *target); theirs && (!trade || theirs->id != trade->id))
      throw Refusal(StatusCode::TRADE_ALREADY_OTHER_USER);
  }
  request.Reply("trade", trade ? platform::ToJson(SeenBy(request, *trade, club)) : Json());
  request.Reply("friends", Friends(request));
  // Each notice is shown once, by the trade window of its trade, which is the window with its club: the window on the
  // running trade, or, once that trade is over, the next window with the same club. The list of friends that opens
  // without a trade only keeps it; a window with another club neither tells nor keeps it from its own.
  std::optional<int> window_club;
  if (trade)
    window_club = trade->from_user_id == club.id() ? trade->to_user_id : trade->from_user_id;
  else
    window_club = request.OptionalArg<int>("target_user_id");
  Json notice;
  const auto row = window_club
                       ? request.db.Row(
                             "SELECT * FROM trade_notices WHERE user_id = ? AND club_id = ? "
                             "ORDER BY id LIMIT 1",
                             club.id(), *window_club)
                       : request.db.Row("SELECT * FROM trade_notices WHERE user_id = ? ORDER BY id LIMIT 1", club.id());
  if (row)
    notice = platform::ToJson(TradeNotify{(*row)["id"].Int(), 1, (*row)["type"].Int(), (*row)["club_name"].Text()});
  // The window shows where the trade stands: the steps that no window has told yet are told by this one, whichever
  // notice it tells, and not again by the next.
  if (window_club) {
    // The end of a trade that the window tells is the news of its inbox entry, which is news no more.
    request.db.Run(
        "UPDATE notices SET is_read = 1 WHERE id IN (SELECT id FROM unread_notices WHERE club = ?1 AND other = ?2 AND "
        "type = ?3) AND json_extract(record, '$.target_value') IN (SELECT type FROM trade_notices WHERE user_id = ?1 "
        "AND club_id = ?2 AND type IN (?4, ?5))",
        club.id(), *window_club, Constant("NOTICE_TYPE_TRADE_REPLY"), Constant("TRADE_NOTIFY_TYPE_COMPLETE"),
        Constant("TRADE_NOTIFY_TYPE_CANCELED_DEAD"));
    request.db.Run("DELETE FROM trade_notices WHERE user_id = ? AND club_id = ?", club.id(), *window_club);
  }
  request.Reply("trade_notify", notice);
  request.Reply("user_footballers", club.Footballers(Place::Squad));
  request.Reply("user_item_stacks", club.Items(static_cast<int>(ItemCategoryId::TRADE_TICKET)));
}

API_HANDLER(ProposeTrade) {
  Club& club = request.club();
  Club other(request.db, request.Arg<int>("to_user_id"));
  RequireCanTrade(club, other);
  Require(!RunningTrade(request.db, club.id()), StatusCode::TRADE_IS_ALREADY_OPEN);
  Require(!RunningTrade(request.db, other.id()), StatusCode::TRADE_ALREADY_OTHER_USER);
  const Offer offer = ReadOffer(request, club, Constant("TRADE_TYPE_ID_FROM_USER"));
  Bind(club, offer);
  Trade trade;
  trade.advance = Constant("TRADE_ADVANCE_PROPOSE");
  trade.alive = 1;
  trade.from_user_id = club.id();
  trade.to_user_id = other.id();
  Write(trade, club, offer, true);
  request.db.Run("INSERT INTO trades VALUES (NULL, ?, ?, ?)", club.id(), other.id(), RecordText(trade));
  trade.id = static_cast<int>(request.db.Value("SELECT last_insert_rowid()").Int());
  // The new trade overtakes what neither club was told of its trades before: a trade called off or made earlier is
  // never told in front of this one, which is the one that the windows of both now show. Each end that another club
  // made is in the club's inbox; a proposal taken back before the club looked at it asked nothing of it.
  request.db.Run("DELETE FROM trade_notices WHERE user_id IN (?, ?)", club.id(), other.id());
  Notify(other, club, "TRADE_NOTIFY_TYPE_REQUEST");
  request.Reply("trade", SeenBy(request, trade, club));
  request.Reply("user_footballers", club.Footballers(Place::Squad));
}

// The receiver's reply carries his offer; the proposer's conclusion carries the trade id alone.
API_HANDLER(AcceptTrade) {
  Club& club = request.club();
  Trade trade = TradeOfRequest(request);
  const int proposed = Constant("TRADE_ADVANCE_PROPOSE");
  if (trade.to_user_id == club.id()) {
    Require(trade.advance == proposed, StatusCode::TRADE_STATE_IS_INVALID);
    Club other(request.db, trade.from_user_id);
    RequireCanTrade(club, other);
    const Offer offer = ReadOffer(request, club, Constant("TRADE_TYPE_ID_TO_USER"));
    Bind(club, offer);
    Write(trade, club, offer, false);
    trade.advance = proposed + 1;
    Store(request.db, trade);
    Notify(other, club, "TRADE_NOTIFY_TYPE_RESPONSE");
    request.Reply("trade", SeenBy(request, trade, club));
  } else {
    Require(trade.advance != proposed, StatusCode::TRADE_STATE_IS_INVALID);
    Club other(request.db, trade.to_user_id);
    RequireCanTrade(club, other);
    const Trade seen = SeenBy(request, trade, club);
    for (int64_t id : FootballersOf(trade, true)) Hand(club, other, id);
    for (int64_t id : FootballersOf(trade, false)) Hand(other, club, id);
    for (const UserTradeItem& item : trade.from_user_trade_items) other.GrantItem(item.item_id, item.item_count);
    for (const UserTradeItem& item : trade.to_user_trade_items) club.GrantItem(item.item_id, item.item_count);
    DeliverBoxes(other, trade.from_user_box_trade_footballers, club);
    DeliverBoxes(club, trade.to_user_box_trade_footballers, other);
    request.db.Run("DELETE FROM trades WHERE id = ?", trade.id);
    AnswerAsksNoMore(trade, request.db);
    Notify(other, club, "TRADE_NOTIFY_TYPE_COMPLETE");
    other.TellSquadChanged();
    other.Save();
    request.Reply("trade", seen);
  }
  request.Reply("friends", Friends(request));
  request.Reply("user_footballers", club.Footballers(Place::Squad));
}

API_HANDLER(CancelTrade) {
  Club& club = request.club();
  const Trade trade = TradeOfRequest(request);
  const bool from_side = trade.from_user_id == club.id();
  Club other(request.db, from_side ? trade.to_user_id : trade.from_user_id);
  Release(club, trade, from_side);
  Release(other, trade, !from_side);
  request.db.Run("DELETE FROM trades WHERE id = ?", trade.id);
  AnswerAsksNoMore(trade, request.db);
  const bool withdrawn = from_side && trade.advance == Constant("TRADE_ADVANCE_PROPOSE");
  Notify(other, club, "TRADE_NOTIFY_TYPE_CANCELED_DEAD", !withdrawn);
  other.TellSquadChanged();
  other.Save();
  request.Reply("friends", Friends(request));
  request.Reply("user_footballers", club.Footballers(Place::Squad));
}

// A club signs a footballer into its club house, off every team sheet: "sign ashby 205 5" answers his owned id.
CONTROL("sign", "CLUB FOOTBALLER_ID [LEVEL]") {
  Club club(control.db, Rivals::ClubNamed(control.db, control.Word(0)));
  const int level = control.words.size() > 2 ? control.Number(2) : 1;
  control.answer = std::to_string(club.AddFootballer(control.Number(1), level, Place::ClubHouse).id);
}

// The footballers that a club may offer now, by owned id: "trade-offerable ashby" answers "19 20 21".
CONTROL("trade-offerable", "CLUB") {
  const Club club(control.db, Rivals::ClubNamed(control.db, control.Word(0)));
  std::vector<std::string> ids;
  for (const OwnedFootballerData& footballer : AllFootballers(club))
    if (OfferRefusal(club, footballer) == StatusCode::SUCCESS) ids.push_back(std::to_string(footballer.id));
  control.answer = platform::Join(ids, " ");
}

// How many of an item a club holds: "item-count ashby 22" answers it, "item-count ashby 22 3" first grants 3 more.
CONTROL("item-count", "CLUB ITEM_ID [GRANT]") {
  Club club(control.db, Rivals::ClubNamed(control.db, control.Word(0)));
  if (control.words.size() > 2) club.GrantItem(control.Number(1), control.Number(2));
  control.answer = std::to_string(club.ItemCount(control.Number(1)));
}

}  // namespace
// The sender's history names the friend through the reason "sent to".
constexpr int kSentPresentReason = 42;
constexpr int kSendTypePresent = 1;

// A gift is an item of the club's own that may be given, sent to a friend who may trade with it: it leaves
// the giver's stacks and arrives in the friend's present box.
API_HANDLER(SendGift) {
  Club& club = request.club();
  Club other(request.db, request.Arg<int>("to_user_id"));
  RequireCanTrade(club, other);
  const int item_id = request.Arg<int>("item_id");
  const auto item = ItemDataManager::Get(item_id);
  Require(item && item->other_can_present == 1, StatusCode::INCONSISTENT);
  const int count = request.OptionalArg<int>("cnt").value_or(1);
  Require(count > 0, StatusCode::INCONSISTENT);
  club.Spend(item_id, count);
  const AwardItem gift{Constant("TARGET_TYPE_ITEM"), item_id, count};
  other.AddPresent(
      gift,
      {.reason_id = UserBox::PRESENT_REASON_GIFT, .send_user_id = club.id(), .send_club_name = club.user.club_name});
  RecordPresentHistory(request.db, club.id(), PresentHistoryKind::Dispatch,
                       {.present_reason_id = kSentPresentReason,
                        .send_user_id = club.id(),
                        .send_club_name = other.user.club_name,
                        .target_type = gift.target_type,
                        .target_value = gift.target_value,
                        .cnt = gift.cnt,
                        .send_type = kSendTypePresent});
}

}  // namespace server
