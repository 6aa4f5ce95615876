/*
 * Adds awards to a club and takes payments from it. Grant chooses a path by the award's target
 * type: an item goes to a stack or to a balance of the user record, a footballer to the squad or
 * the club house, and a formation or title to a table of its own. Whatever finds no room, and a
 * footballer the club already has, becomes a row of presents. The Spend methods refuse a payment
 * that the balance does not cover. Balances change in `user`, while presents, formations and
 * titles are written to the database at once.
 */
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "server/club/club.h"
#include "server/framework/environment.h"
#include "server/framework/refusal.h"

namespace server {
namespace {

using SendType = GetItem::SendType;

// "Reward": what a request sends without a reason of its own.
constexpr int kRewardReason = 13;

// An item category that is a figure of the user record and no stack.
struct Currency {
  ItemCategoryId category;
  int UserData::* balance;
  const char* limit;
  StatusCode shortage;
};

constexpr Currency kCurrencies[] = {
    {ItemCategoryId::POINT_CLUB_MONEY, &UserData::game_point, "MAX_GAME_POINT", StatusCode::NOT_ENOUGH_GAME_POINT},
    {ItemCategoryId::POINT_KELO_FREE, &UserData::free_money, "MAX_MONEY", StatusCode::NOT_ENOUGH_MONEY},
    {ItemCategoryId::POINT_KELO_TOLL, &UserData::toll_money, "MAX_MONEY", StatusCode::NOT_ENOUGH_MONEY},
    {ItemCategoryId::POINT_MEDAL, &UserData::medal, "MAX_MEDAL", StatusCode::NOT_ENOUGH_MEDAL},
    {ItemCategoryId::POINT_UNION, &UserData::guild_point, "MAX_GUILD_POINT", StatusCode::NOT_ENOUGH_GUILD_POINT},
};

const Currency* CurrencyOf(const ItemData& item) {
  const auto found = std::ranges::find(kCurrencies, item.category, &Currency::category);
  return found == std::end(kCurrencies) ? nullptr : found;
}

// Both checks come before the subtraction, so a refused payment leaves the balance as it was. A
// negative amount would pass the second check and raise the balance.
void Deduct(int& balance, int amount, StatusCode shortage) {
  Require(amount >= 0);
  Require(amount <= balance, shortage);
  balance -= amount;
}

}  // namespace

// Gives 0 for a path without an entry, which is also the value that AddPresent passes over when it
// looks for a reason.
int Club::PresentReasonOf(std::string_view path) {
  static const std::map<std::string_view, int> kReasons = {
      {"sign_up", 1},
      {"save_user", 1},
      {"play_gacha", 2},
      {"login", 3},
      {"social_login", 3},
      {"save_career_match", 4},
      {"save_dummy_career_match", 4},
      {"save_friend_match", 4},
      {"save_friend_match_server", 4},
      {"save_entry_league", 5},
      {"save_career_raid_match", 7},
      {"save_dummy_raid_match", 7},
      {"save_user_ad_status", 8},
      {"purchase_shop_item", 9},
      {"purchase_money_googleplay", 9},
      {"save_daily_training", 10},
      {"sell_item", 11},
      {"sell_user_box_item", 11},
      {"get_user_sns_friend_awards", 12},
      {"propose_social_friendships", 12},
      {"receive_achievement_award", 14},
      {"exchange_medal_item", 15},
      {"exchange_ticket_item", 15},
      {"save_cup_match", 16},
      {"save_cup_match_server", 16},
      {"give_up_cup_match", 16},
      {"save_guild_cup_match", 16},
      {"save_guild_cup_match_server", 16},
      {"save_arena_match", 17},
      {"play_arena_gacha", 17},
  };
  const auto found = kReasons.find(path);
  return found == kReasons.end() ? 0 : found->second;
}

// Tallies form a chain with the newest at its head. The destructor puts the outer one back, so
// tallies of one club must end in the reverse order of their making, as nested locals do.
Club::Tally::Tally(Club& club) : club_(club), outer_(club.tally_.tally) { club.tally_.tally = this; }

Club::Tally::~Tally() { club_.tally_.tally = outer_; }

// Items of one id share an entry: 2 and then 3 of an item are held as 5. Other awards stay apart,
// since the count of a plain footballer is his level and adding two levels would mean nothing.
void Club::Tally::Add(const AwardItem& award) {
  if (award.target_type == Constant("TARGET_TYPE_ITEM")) {
    if (award.cnt == 0) return;
    for (AwardItem& held : granted_) {
      if (held.target_type == award.target_type && held.target_value == award.target_value) {
        held.cnt += award.cnt;
        return;
      }
    }
  }
  granted_.push_back(award);
}

GetItem Club::Grant(const AwardItem& award) {
  Require(award.cnt >= 0);
  // Each open tally, from the innermost outwards, takes the full award, including what ends up in
  // the present box.
  for (Tally* tally = tally_.tally; tally; tally = tally->outer_) tally->Add(award);
  GetItem received{.target_type = award.target_type, .target_value = award.target_value, .cnt = award.cnt};
  SendType destination = SendType::NONE;
  if (award.target_type == Constant("TARGET_TYPE_ITEM")) {
    destination = GrantStack(award);
  } else if (award.target_type == Constant("TARGET_TYPE_PC_FOOTBALLER") ||
             award.target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
    destination = GrantFootballer(award, received.is_new_footballer);
  } else if (award.target_type == Constant("TARGET_TYPE_FORMATION")) {
    db.Run("INSERT OR IGNORE INTO formations VALUES (?, ?)", id(), award.target_value);
    destination = SendType::GET_FOMATION;
  } else if (award.target_type == Constant("TARGET_TYPE_TITLE")) {
    db.Run("INSERT OR IGNORE INTO nicknames VALUES (?, ?, ?)", id(), award.target_value, DateText());
    destination = SendType::GET_TITLE;
  } else {
    throw std::runtime_error("an award has the unknown target type " + std::to_string(award.target_type));
  }
  received.get_result = static_cast<int>(destination);
  return received;
}

std::vector<GetItem> Club::Grant(const std::vector<AwardItem>& awards) {
  std::vector<GetItem> received;
  for (const AwardItem& award : awards) received.push_back(Grant(award));
  return received;
}

GetItem Club::GrantItem(int item_id, int count) {
  return Grant(AwardItem{Constant("TARGET_TYPE_ITEM"), item_id, count});
}

int Club::Holding(int item_id) const {
  const auto item = ItemDataManager::Get(item_id);
  Require(item, StatusCode::USER_ITEM_NOT_FOUND);
  const Currency* currency = CurrencyOf(*item);
  return currency ? user.*currency->balance : ItemCount(item_id);
}

int Club::Room(int item_id) const {
  const auto item = ItemDataManager::Get(item_id);
  Require(item, StatusCode::USER_ITEM_NOT_FOUND);
  const Currency* currency = CurrencyOf(*item);
  return std::max(0, (currency ? Constant(currency->limit) : item->max_stack) - Holding(item_id));
}

SendType Club::GrantStack(const AwardItem& award) {
  const auto item = ItemDataManager::Get(award.target_value);
  if (!item) throw std::runtime_error("the content has no item " + std::to_string(award.target_value));
  const Currency* currency = CurrencyOf(*item);
  const int held = currency ? user.*currency->balance : ItemCount(item->id);
  // With a limit of 99, 95 held and 10 awarded, 4 are taken and 6 go to the present box. A holding
  // above the limit takes 0. Grant has refused negative counts, which std::clamp needs for its
  // bounds.
  const int taken = std::clamp((currency ? Constant(currency->limit) : item->max_stack) - held, 0, award.cnt);
  if (currency) {
    user.*currency->balance += taken;
  } else {
    SetItemCount(item->id, held + taken);
  }
  if (taken == award.cnt) return currency ? SendType::ADD_TO_POINT : SendType::POSSESSION_ITEM;
  AddPresent({award.target_type, award.target_value, award.cnt - taken});
  return SendType::PRESENT_BOX_FOR_POSSESSION_ITEM_OVER;
}

SendType Club::GrantFootballer(const AwardItem& award, int& is_new) {
  const bool is_max = award.target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER");
  const auto max = is_max ? MaxFootballerDataManager::Get(award.target_value) : nullptr;
  if (is_max && !max)
    throw std::runtime_error("the content has no max footballer " + std::to_string(award.target_value));
  const int footballer_id = max ? max->pc_footballer_id : award.target_value;
  // Asked before AddFootballer, after which the club would own him in any case.
  is_new = OwnsFootballer(footballer_id) ? 0 : 1;

  // A copy of one the club has waits in the present box, where the club is asked whether he joins the one it has: he
  // never joins beside him unasked.
  if (!is_new) {
    AddPresent(award);
    return SendType::PRESENT_BOX_FOR_DUPLICATION_PLAYER;
  }
  // The club house is tried only when the squad is full, so a full place below means that neither
  // has room.
  const Place place = FootballerCount(Place::Squad) < Capacity(Place::Squad) ? Place::Squad : Place::ClubHouse;
  if (FootballerCount(place) >= Capacity(place)) {
    AddPresent(award);
    return SendType::PRESENT_BOX_FOR_STOCK_YARD_OVER;
  }
  // A plain footballer's level is the award's count; a max footballer's comes from his master row.
  OwnedFootballerData footballer = AddFootballer(footballer_id, max ? max->level : award.cnt, place);
  // SetupMaxFootballer works on this local object, so Store has to follow it.
  if (max) {
    footballer.ability_bonus_point = 0;
    footballer.SetupMaxFootballer(max);
    Store(footballer);
  }
  return place == Place::Squad ? SendType::PLAYER_FRAME : SendType::STOCK_YARD;
}

int64_t Club::AddPresent(const AwardItem& award, const PresentOrigin& origin) {
  // The origin's own reason wins, then the club's `present_reason`, then the general one; 0 means
  // none given.
  const int reason = origin.reason_id != 0 ? origin.reason_id : present_reason != 0 ? present_reason : kRewardReason;
  const auto row = PresentReasonsDataManager::Get(reason);
  // Only items end; footballers, titles and formations wait until they are taken.
  const bool ends = row && row->receive_limit_day > 0 && award.target_type == Constant("TARGET_TYPE_ITEM");
  const std::string end = ends ? DateText(Now().AddDays(row->receive_limit_day)) : "";
  return db.Insert(
      "INSERT INTO presents (user_id, target_type, target_value, cnt, created_at, present_reason_id, send_user_id, "
      "send_club_name, clubhouse_level, clubhouse_other_can_trade, receive_end_time, limit_break) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      id(), award.target_type, award.target_value, award.cnt, DateText(), reason, origin.send_user_id,
      origin.send_club_name, origin.clubhouse_level, origin.clubhouse_other_can_trade, end, origin.limit_break);
}

void Club::Spend(int item_id, int count) {
  const auto item = ItemDataManager::Get(item_id);
  Require(item, StatusCode::USER_ITEM_NOT_FOUND);
  // Must come before the lookup below, which knows this category too and would charge the free
  // balance alone.
  if (item->category == ItemCategoryId::POINT_KELO_FREE) return SpendCoins(count);
  if (const Currency* currency = CurrencyOf(*item)) return Deduct(user.*currency->balance, count, currency->shortage);
  int held = ItemCount(item_id);
  Deduct(held, count, StatusCode::NOT_ENOUGH_ITEM_COUNT);
  SetItemCount(item_id, held);
}

void Club::SpendMoney(int amount) { Deduct(user.game_point, amount, StatusCode::NOT_ENOUGH_GAME_POINT); }

void Club::SpendMedals(int amount) { Deduct(user.medal, amount, StatusCode::NOT_ENOUGH_MEDAL); }

// Free coins go first and the rest comes from the toll balance. With 30 free and 50 toll, 60
// leaves 0 and 20, while 90 needs 60 toll and is refused. The toll balance is charged first so
// that a refusal leaves both as they were.
void Club::SpendCoins(int amount) {
  // With -5, `free` would be -5 and the toll charge 0, so the last line would add 5 free coins.
  Require(amount >= 0);
  const int free = std::min(amount, user.free_money);
  Deduct(user.toll_money, amount - free, StatusCode::NOT_ENOUGH_MONEY);
  user.free_money -= free;
}

}  // namespace server
