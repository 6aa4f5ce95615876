// The present box. Club::Grant writes a present when a reward does not fit, and every other sender writes through
// Club::AddPresent: here the box is listed, received, released, and its histories are read.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/reply_records.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "model/pc_footballer_data.h"
#include "model/user_box.h"
#include "server/club/computer_clubs.h"
#include "server/club/present_histories.h"
#include "server/club/rivals.h"
#include "server/handler.h"

namespace server {
namespace {

constexpr int kFilterItem = 2;
constexpr int kFilterFootballer = 3;
constexpr int kReceiveToReserves = 1;
constexpr int kReceiveToClubHouse = 2;
constexpr int kHistoryOpened = 1;
constexpr int kHistorySold = 2;
constexpr int kHistoryAbsorbed = 3;
constexpr int kHistoryPageSize = 20;
constexpr int kEnergyDrink = 11;
constexpr int kTrainingSnack = 12;
// "Present sent to {0}".
constexpr int kSentReason = 42;

bool IsFootballerType(int type) {
  return type == Constant("TARGET_TYPE_PC_FOOTBALLER") || type == Constant("TARGET_TYPE_MAX_FOOTBALLER");
}

// A present that has passed its end can no longer be received: it leaves the box.
void DropExpired(Club& club) {
  club.db.Run("DELETE FROM presents WHERE user_id = ? AND receive_end_time != '' AND receive_end_time <= ?", club.id(),
              DateText());
}

UserBox BoxOf(const SqlRow& row) {
  UserBox box;
  box.id = row["id"].Int();
  box.present_reason_id = row["present_reason_id"].Int();
  box.send_user_id = row["send_user_id"].Int();
  box.send_club_name = row["send_club_name"].Text();
  box.target_type = row["target_type"].Int();
  box.target_value = row["target_value"].Int();
  box.cnt = row["cnt"].Int();
  box.clubhouse_level = row["clubhouse_level"].Int();
  box.clubhouse_other_can_trade = row["clubhouse_other_can_trade"].Int();
  box.receive_end_time = row["receive_end_time"].Text();
  if (!row["target_sub_type"].IsNull()) box.target_sub_type = row["target_sub_type"].Int();
  box.limit_break = row["limit_break"].Int();
  return box;
}

UserBox PresentOf(Club& club, int id) {
  const auto row = club.db.Row("SELECT * FROM presents WHERE id = ? AND user_id = ?", id, club.id());
  Require(row, StatusCode::GIFT_NOT_FOUND);
  return BoxOf(*row);
}

void Remove(Club& club, const UserBox& box, int receive_type) {
  const std::string created = club.db.Value("SELECT created_at FROM presents WHERE id = ?", box.id).Text();
  club.db.Run("DELETE FROM presents WHERE id = ?", box.id);
  RecordPresentHistory(club.db, club.id(), PresentHistoryKind::Receipt,
                       {.present_reason_id = box.present_reason_id,
                        .send_user_id = box.send_user_id,
                        .send_club_name = box.send_club_name,
                        .target_type = box.target_type,
                        .target_value = box.target_value,
                        .cnt = box.cnt,
                        .receive_type = receive_type,
                        .created = created});
}

std::vector<UserBox> Presents(Club& club) {
  std::vector<UserBox> presents;
  for (const SqlRow& row : club.db.Rows("SELECT * FROM presents WHERE user_id = ? ORDER BY id DESC", club.id()))
    presents.push_back(BoxOf(row));
  return presents;
}

API_HANDLER(GetUserBoxItems) {
  Club& club = request.club();
  DropExpired(club);
  const int filter = request.OptionalArg("filter_type").value_or(1);
  const size_t offset = std::max(0, request.OptionalArg("offset").value_or(0));
  const std::optional<int> limit = request.OptionalArg("limit");
  const std::vector<UserBox> all = Presents(club);
  std::vector<UserBox> items;
  for (const UserBox& box : all) {
    if (filter == kFilterFootballer && !IsFootballerType(box.target_type)) continue;
    if (filter == kFilterItem && box.target_type != Constant("TARGET_TYPE_ITEM")) continue;
    items.push_back(box);
  }
  items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(std::min(offset, items.size())));
  if (limit && *limit >= 0 && items.size() > static_cast<size_t>(*limit)) items.resize(*limit);
  request.Reply("items", items);
  request.Reply("user_clubhouse_cnt", club.FootballerCount(Place::ClubHouse));
  request.Reply("total_count", static_cast<int>(all.size()));
  request.Reply("footballer_count", static_cast<int>(std::ranges::count_if(
                                        all, [](const UserBox& box) { return IsFootballerType(box.target_type); })));
}

// The experience that a copy of this level brings: every level up to his own.
int ExperienceOf(int rarity_id, int level) {
  int experience = 0;
  for (int step = 1; step <= std::max(level, 1); ++step) {
    if (const auto row = FootballerLevelDataManager::TryGet(rarity_id, step)) experience += row->experience;
  }
  return experience;
}

struct Footballer {
  int footballer_id = 0;
  int level = 1;
  std::shared_ptr<MaxFootballerData> max;
};

Footballer FootballerOf(const UserBox& box) {
  Footballer footballer{box.target_value, std::max({box.cnt, box.clubhouse_level, 1}), nullptr};
  if (box.target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
    footballer.max = MaxFootballerDataManager::Get(box.target_value);
    Require(footballer.max != nullptr, StatusCode::GIFT_NOT_FOUND);
    footballer.footballer_id = footballer.max->pc_footballer_id;
    footballer.level = footballer.max->level;
  }
  Require(PcFootballerDataManager::Get(footballer.footballer_id) != nullptr, StatusCode::GIFT_NOT_FOUND);
  return footballer;
}

// The copy that a duplicate joins, wherever the club keeps him: in the squad the last one, as the game finds him among
// the footballers it holds, else the first in the club house.
std::optional<OwnedFootballerData> OwnedCopy(const Club& club, int footballer_id) {
  std::optional<OwnedFootballerData> copy;
  for (const OwnedFootballerData& owned : club.Footballers(Place::Squad)) {
    if (owned.footballer_id == footballer_id) copy = owned;
  }
  if (copy) return copy;
  for (const OwnedFootballerData& owned : club.Footballers(Place::ClubHouse)) {
    if (owned.footballer_id == footballer_id) return owned;
  }
  return std::nullopt;
}

AbsorbResult Absorb(Club& club, OwnedFootballerData owned, const Footballer& present) {
  Require(!owned.IsAbroad(), StatusCode::CANNOT_ABSORB_ON_ABROAD);
  Require(!owned.IsTrade(), StatusCode::INCONSISTENT);
  AbsorbResult result{.footballer_id = owned.footballer_id,
                      .before_level = owned.level,
                      .before_experience = static_cast<int>(owned.experience)};
  const auto master = PcFootballerDataManager::Get(owned.footballer_id);
  if (owned.level >= owned.LimitedLevelMax()) {
    // A full-grown footballer takes no experience, but a copy lets him be traded.
    Require(master && master->other_can_trade == 1 && owned.other_can_trade == 0,
            StatusCode::USER_BOX_FOOTBALLER_MAX_LEVEL);
    owned.other_can_trade = 1;
    result.become_tradable = 1;
    club.Store(owned);
  } else {
    club.AddExperience(owned, ExperienceOf(owned.commonData->rarity_id, present.level));
  }
  const OwnedFootballerData after = club.Footballer(owned.id);
  result.after_level = after.level;
  result.after_experience = static_cast<int>(after.experience);
  return result;
}

void Join(Club& club, const Footballer& present, Place place) {
  Require(club.FootballerCount(place) < club.Capacity(place),
          place == Place::Squad ? StatusCode::TOO_MANY_USER_FOOTBALLERS : StatusCode::TOO_MANY_USER_STOCKS);
  OwnedFootballerData footballer = club.AddFootballer(present.footballer_id, present.level, place);
  if (present.max) {
    footballer.ability_bonus_point = 0;
    footballer.SetupMaxFootballer(present.max);
    club.Store(footballer);
  }
}

// Returns the history's receive type.
int ReceiveFootballer(Club& club, const UserBox& box, std::optional<int> receive_type, bool absorb,
                      std::optional<AbsorbResult>& absorbed) {
  Require(box.target_sub_type.value_or(0) == 0, StatusCode::INCONSISTENT);
  const Footballer present = FootballerOf(box);
  // A copy of a footballer the club has, in the squad or in the club house, is absorbed into him wherever the game
  // would send a new one, so that no second copy joins beside him; but only once the player has agreed to it, since
  // the game may not know of that copy (one in the club house, or one that joined since it last read the squad).
  if (const std::optional<OwnedFootballerData> owned = OwnedCopy(club, present.footballer_id)) {
    Require(absorb, StatusCode::USER_BOX_FOOTBALLER_OWNED);
    absorbed = Absorb(club, *owned, present);
    return kHistoryAbsorbed;
  }
  if (receive_type == kReceiveToClubHouse) {
    Join(club, present, Place::ClubHouse);
    return kHistoryOpened;
  }
  const bool room = club.FootballerCount(Place::Squad) < club.Capacity(Place::Squad);
  Join(club, present, room || receive_type == kReceiveToReserves ? Place::Squad : Place::ClubHouse);
  return kHistoryOpened;
}

// An item that does not fit stays in the box: a lone receive is refused, one of several is reported.
std::optional<ReceiveItemResult> ReceiveStack(Club& club, const UserBox& box, bool alone) {
  ReceiveItemResult result{.item_id = box.target_value, .before_cnt = club.Holding(box.target_value)};
  if (club.Room(box.target_value) < box.cnt) {
    Require(!alone, StatusCode::TOO_MANY_ITEM_STACK);
    result.receive_result = ReceiveItemResult::OVER;
    result.after_cnt = result.before_cnt;
    return result;
  }
  club.GrantItem(box.target_value, box.cnt);
  result.receive_result = ReceiveItemResult::RECEIVED;
  result.after_cnt = club.Holding(box.target_value);
  return result;
}

API_HANDLER(ReceiveUserBoxItem) {
  Club& club = request.club();
  DropExpired(club);
  const auto ids = request.Arg<std::vector<int>>("box_receive_ids");
  Require(!ids.empty());
  const std::optional<int> receive_type = request.OptionalArg("receive_type");
  const bool absorb = request.OptionalArg("absorb").value_or(0) == 1;
  std::vector<ReceiveItemResult> results;
  std::optional<AbsorbResult> absorbed;
  bool footballers = false;
  for (const int id : ids) {
    const UserBox box = PresentOf(club, id);
    int history = kHistoryOpened;
    if (box.target_type == Constant("TARGET_TYPE_ITEM")) {
      const std::optional<ReceiveItemResult> result = ReceiveStack(club, box, ids.size() == 1);
      results.push_back(*result);
      if (result->receive_result == ReceiveItemResult::OVER) continue;
    } else if (IsFootballerType(box.target_type)) {
      footballers = true;
      history = ReceiveFootballer(club, box, receive_type, absorb, absorbed);
    } else {
      club.Grant(AwardItem{box.target_type, box.target_value, box.cnt});
    }
    Remove(club, box, history);
  }
  request.Reply("user_footballers", footballers ? platform::ToJson(club.Footballers()) : Json());
  request.Reply("user_teams", footballers ? platform::ToJson(club.Decks()) : Json());
  request.Reply("receive_item_results", results);
  request.Reply("absorb_result", absorbed ? platform::ToJson(*absorbed) : Json());
}

int ItemOf(ItemCategoryId category) {
  const auto item = ItemDataManager::First([&](const ItemData& row) { return row.category == category; });
  Require(item != nullptr);
  return item->id;
}

// What releasing one present brings: money and medals, and for a footballer of the club's own his limit-break item.
std::vector<AwardItem> Proceeds(const UserBox& box) {
  const int item_type = Constant("TARGET_TYPE_ITEM");
  if (box.target_type == item_type) {
    const auto item = ItemDataManager::Get(box.target_value);
    Require(item && item->can_sell >= 1, StatusCode::ITEM_CANNOT_SELL);
    return {{item_type, ItemOf(ItemCategoryId::POINT_CLUB_MONEY), item->sell_price * box.cnt}};
  }
  Require(IsFootballerType(box.target_type), StatusCode::ITEM_CANNOT_SELL);
  // The price and medals of his master record, whatever his level, as the release window adds them up.
  const Footballer footballer = FootballerOf(box);
  const auto row = PcFootballerDataManager::Get(footballer.footballer_id);
  Require(row->other_can_sell == 1, StatusCode::ITEM_CANNOT_SELL);
  std::vector<AwardItem> proceeds = {{item_type, ItemOf(ItemCategoryId::POINT_CLUB_MONEY), row->other_sell_price},
                                     {item_type, ItemOf(ItemCategoryId::POINT_MEDAL), row->other_sell_medal}};
  const auto limit_break = LimitBreakItemDataManager::First([&](const LimitBreakItemData& item) {
    return item.rarity_id == row->rarity_id &&
           item.pc_footballer_speciality_id == row->other_pc_footballers_specialty_id;
  });
  if (limit_break && !UserBox::IsReasonTrade(box.present_reason_id))
    proceeds.push_back({item_type, limit_break->limit_break_item_id, 1});
  return proceeds;
}

// Releases presents for their price: money and medals past their caps wait in the box as the overflow of any grant.
API_HANDLER(SellUserBoxItem) {
  Club& club = request.club();
  DropExpired(club);
  const auto ids = request.Arg<std::vector<int>>("ids");
  Require(!ids.empty() && ids.size() <= static_cast<size_t>(std::max(Constant("MAX_PLAYSELL_SELECTION_NUM"), 1)));
  std::vector<AwardItem> proceeds;
  for (const int id : ids) {
    const UserBox box = PresentOf(club, id);
    const std::vector<AwardItem> earned = Proceeds(box);
    proceeds.insert(proceeds.end(), earned.begin(), earned.end());
    Remove(club, box, kHistorySold);
  }
  std::erase_if(proceeds, [](const AwardItem& award) { return award.cnt <= 0; });
  const int money_item = ItemOf(ItemCategoryId::POINT_CLUB_MONEY);
  int money = 0;
  for (const AwardItem& award : proceeds) money += award.target_value == money_item ? award.cnt : 0;
  request.Reply("game_point", money);
  request.Reply("get_items", club.Grant(proceeds));
}

API_HANDLER(GetUserBoxHistories) {
  Club& club = request.club();
  const int kind = request.OptionalArg("type").value_or(static_cast<int>(PresentHistoryKind::Receipt));
  Require(kind == static_cast<int>(PresentHistoryKind::Receipt) ||
          kind == static_cast<int>(PresentHistoryKind::Dispatch));
  const int total =
      club.db.Value("SELECT COUNT(*) FROM present_histories WHERE user_id = ? AND kind = ?", club.id(), kind).Int();
  const int pages = std::max(1, (total + kHistoryPageSize - 1) / kHistoryPageSize);
  const int page = std::clamp(request.Arg("page"), 1, pages);
  std::vector<UserBoxHistory> entries;
  for (const SqlRow& row : club.db.Rows("SELECT * FROM present_histories WHERE user_id = ? AND kind = ? "
                                        "ORDER BY id DESC LIMIT ? OFFSET ?",
                                        club.id(), kind, kHistoryPageSize, (page - 1) * kHistoryPageSize)) {
    entries.push_back({.present_reason_id = row["present_reason_id"].Int(),
                       .send_user_id = row["send_user_id"].Int(),
                       .send_club_name = row["send_club_name"].Text(),
                       .target_type = row["target_type"].Int(),
                       .target_value = row["target_value"].Int(),
                       .cnt = row["cnt"].Int(),
                       .receive_type = row["receive_type"].Int(),
                       .send_type = row["send_type"].Int(),
                       .created = row["created"].Text(),
                       .present_receive_time = row["present_receive_time"].Text(),
                       .present_send_time = row["present_send_time"].Text()});
  }
  request.Reply("now_page", page);
  request.Reply("max_page", pages);
  request.Reply("count_per_page", kHistoryPageSize);
  request.Reply("user_box_histories", entries);
  request.Reply("total_count", total);
  int footballers = 0;
  for (const SqlRow& row :
       club.db.Rows("SELECT target_type FROM present_histories WHERE user_id = ? AND kind = ?", club.id(), kind)) {
    footballers += IsFootballerType(row["target_type"].Int()) ? 1 : 0;
  }
  request.Reply("footballer_count", footballers);
}

// Footballers of the table that the club does not own, in table order.
std::vector<int> UnownedFootballers(const Club& club, size_t count) {
  std::vector<int> ids;
  for (const auto& row : ComputerClubs::ClubsFootballers()) {
    if (ids.size() >= count) break;
    if (!club.OwnsFootballer(row->id)) ids.push_back(row->id);
  }
  return ids;
}

PresentOrigin From(Database& db, const std::string& handle, int reason) {
  const Club sender(db, Rivals::ClubNamed(db, handle));
  return {.reason_id = reason, .send_user_id = sender.id(), .send_club_name = sender.user.club_name};
}

// A new club finds its welcome in the box: an item, coins and a footballer.
HOOK(OnSignUp, Request& request) {
  if (!request.HasClub()) return;
  Club& club = request.club();
  const int item = Constant("TARGET_TYPE_ITEM");
  const PresentOrigin welcome{.reason_id = 1};
  club.AddPresent({item, kEnergyDrink, 3}, welcome);
  club.AddPresent({item, Constant("FREE_MONEY_ITEM_ID"), 50}, welcome);
  for (const int id : UnownedFootballers(club, 1))
    club.AddPresent({Constant("TARGET_TYPE_PC_FOOTBALLER"), id, 1}, welcome);
}

// A seasoned club has presents of every kind, from every sender, and a past in both histories.
HOOK(OnSeasonedClub, Club& club) {
  const int item = Constant("TARGET_TYPE_ITEM");
  const int pc = Constant("TARGET_TYPE_PC_FOOTBALLER");
  club.AddPresent({item, kEnergyDrink, 5}, {.reason_id = 3});
  club.AddPresent({item, Constant("FREE_MONEY_ITEM_ID"), 300}, {.reason_id = 3});
  club.AddPresent({item, Constant("GAME_POINT_ITEM_ID"), 20'000}, {.reason_id = 5});
  club.AddPresent({item, Constant("MEDAL_ITEM_ID"), 30}, {.reason_id = 7});
  club.AddPresent({item, kTrainingSnack, 2}, From(club.db, "ashby", UserBox::PRESENT_REASON_GIFT));
  const std::vector<int> unowned = UnownedFootballers(club, 3);
  if (unowned.size() >= 3) {
    club.AddPresent({pc, unowned[0], 1}, {.reason_id = 2});
    club.AddPresent({pc, unowned[1], 1}, {.reason_id = 4});
    club.AddPresent({pc, unowned[2], 1}, From(club.db, "ashby", UserBox::PRESENT_REASON_TRADE));
  }
  // The copy of a squad member and the full-grown footballer may be sold, so that each can also be released.
  const auto sellable = [](int footballer_id) {
    const auto row = PcFootballerDataManager::Get(footballer_id);
    return row && row->other_can_sell == 1;
  };
  std::optional<int> copy;
  for (const OwnedFootballerData& owned : club.Footballers())
    if (sellable(owned.footballer_id)) copy = owned.footballer_id;
  if (copy) club.AddPresent({pc, *copy, 1}, {.reason_id = 4});
  if (const auto max =
          MaxFootballerDataManager::First([&](const MaxFootballerData& row) { return sellable(row.pc_footballer_id); }))
    club.AddPresent({Constant("TARGET_TYPE_MAX_FOOTBALLER"), max->id, 1}, {.reason_id = 5});
  if (const auto title = NickNameDataManager::AllData(); !title.empty())
    club.AddPresent({Constant("TARGET_TYPE_TITLE"), title.front()->id, 1}, {.reason_id = 6});
  RecordPresentHistory(club.db, club.id(), PresentHistoryKind::Receipt,
                       {.present_reason_id = 3,
                        .target_type = item,
                        .target_value = kEnergyDrink,
                        .cnt = 2,
                        .receive_type = kHistoryOpened,
                        .created = DateText(Now().AddDays(-3)),
                        .present_receive_time = DateText(Now().AddDays(-2))});
  const Club friend_club(club.db, Rivals::ClubNamed(club.db, "ashby"));
  RecordPresentHistory(club.db, club.id(), PresentHistoryKind::Dispatch,
                       {.present_reason_id = kSentReason,
                        .send_user_id = club.id(),
                        .send_club_name = friend_club.user.club_name,
                        .target_type = item,
                        .target_value = kTrainingSnack,
                        .cnt = 1,
                        .send_type = 1,
                        .present_send_time = DateText(Now().AddDays(-1))});
}

// COUNT footballers that the club does not own wait in its box, as scout signings.
// They may be sold, are spread over the table, and the rarest arrive last, so that they head the list.
CONTROL("present-footballers", "COUNT") {
  Club club = Club::Newest(control.db);
  std::vector<std::shared_ptr<PcFootballerData>> unowned;
  for (const auto& row : ComputerClubs::ClubsFootballers())
    if (!club.OwnsFootballer(row->id) && row->other_can_sell == 1) unowned.push_back(row);
  const size_t count = std::min<size_t>(control.Number(0), unowned.size());
  std::vector<std::shared_ptr<PcFootballerData>> chosen;
  for (size_t i = 0; i < count; ++i) chosen.push_back(unowned[i * unowned.size() / count]);
  std::ranges::stable_sort(chosen, {}, &PcFootballerData::rarity_id);
  for (const auto& row : chosen) club.AddPresent({Constant("TARGET_TYPE_PC_FOOTBALLER"), row->id, 1}, {.reason_id = 2});
  club.Save();
}

// Fills the newest club's squad up to its room with footballers that it has not had and that wait in no present.
CONTROL("squad-fill", "") {
  Club club = Club::Newest(control.db);
  std::vector<int> waiting;
  for (const UserBox& box : Presents(club)) {
    if (box.target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) waiting.push_back(box.target_value);
    if (box.target_type != Constant("TARGET_TYPE_MAX_FOOTBALLER")) continue;
    if (const auto max = MaxFootballerDataManager::Get(box.target_value)) waiting.push_back(max->pc_footballer_id);
  }
  for (const auto& row : ComputerClubs::ClubsFootballers()) {
    if (club.FootballerCount(Place::Squad) >= club.Capacity(Place::Squad)) break;
    if (!club.OwnsFootballer(row->id) && std::ranges::find(waiting, row->id) == waiting.end())
      club.AddFootballer(row->id, 1, Place::Squad);
  }
  club.Save();
}

// Empties the newest club's present box, as if it had taken everything.
CONTROL("present-clear", "") {
  const Club club = Club::Newest(control.db);
  control.db.Run("DELETE FROM presents WHERE user_id = ?", club.id());
}

// Sends a present to the club as another club or the game would: "present 2 71 5 21 ashby" (type, value, count,
// reason, sender).
CONTROL("present", "TYPE VALUE COUNT [REASON [SENDER]]") {
  Club club = Club::Newest(control.db);
  PresentOrigin origin{.reason_id = control.words.size() > 3 ? control.Number(3) : 0};
  if (control.words.size() > 4) {
    const Club sender(control.db, Rivals::ClubNamed(control.db, control.Word(4)));
    origin.send_user_id = sender.id();
    origin.send_club_name = sender.user.club_name;
  }
  control.answer = std::to_string(club.AddPresent({control.Number(0), control.Number(1), control.Number(2)}, origin));
}

}  // namespace
}  // namespace server
