// The squad and the club house: moving footballers between the two, saving a footballer's own name,
// number and protection, and selling.

#include <algorithm>
#include <set>
#include <tuple>

#include "core/game_common_manager.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "model/pc_footballer_data.h"
#include "model/sort/player_sort.h"
#include "model/sort/record_sort.h"
#include "model/sort/sort_filters.h"
#include "platform/base/json.h"
#include "platform/base/text.h"
#include "server/club/computer_clubs.h"
#include "server/handler.h"
#include "server/handlers/squad.h"
#include "shop/item_messages.h"

namespace server {

void ReplySquad(Request& request) { request.Reply("user_footballers", request.club().Footballers(Place::Squad)); }

namespace {

using PlayerSort::SettingData;
using Footballers = std::vector<OwnedFootballerData>;

constexpr int kItemLine = 1;
constexpr int kFootballerLine = 2;

// The request keys of the position filter, in the order of Formation::PositionBonus, then the keeper's.
constexpr const char* kPositionKeys[] = {
    "is_filter_position_bonus_CB",  "is_filter_position_bonus_LB",  "is_filter_position_bonus_RB",
    "is_filter_position_bonus_DMF", "is_filter_position_bonus_CMF", "is_filter_position_bonus_LWB",
    "is_filter_position_bonus_RWB", "is_filter_position_bonus_LM",  "is_filter_position_bonus_RM",
    "is_filter_position_bonus_LAM", "is_filter_position_bonus_RAM", "is_filter_position_bonus_CAM",
    "is_filter_position_bonus_SS",  "is_filter_position_bonus_FW",  "is_filter_position_bonus_LW",
    "is_filter_position_bonus_RW",  "is_filter_position_bonus_CF",  "is_filter_position_bonus_ST"};
constexpr const char* kKeeperKey = "is_filter_position_bonus_GK";

// The element of a unique filter that the request's type and value name; false when there is none.
bool ReadUniqueFilter(const Request& request, SettingData& setting) {
  const auto type = request.OptionalArg("filter_type");
  if (!type) return false;
  Require(*type >= 1 && *type <= 7);
  const auto element_type = static_cast<Filter::FilterType>(*type - 1);
  const int value = request.OptionalArg("filter_value").value_or(0);
  setting.mUniqueFilter = FilterTypeConverter::ToUniqueFilter(element_type);
  setting.mFilterType = value;
  const Filter* catalogue = PlayerSort::CatalogueOf(setting.mUniqueFilter);
  // Skill logics travel by their id, cups by their regulation: find the element that the client meant.
  if (element_type == Filter::FilterType::Logic) {
    const auto logic = SkillLogicIdDataManager::Get(value);
    setting.mFilterType = logic ? logic->seq : -1;
  } else if (element_type == Filter::FilterType::Cup && catalogue) {
    setting.mFilterType = -1;
    for (const Filter::FilterElement& element : catalogue->Filters()) {
      if (const auto cup = element.Cup(); cup && cup->RegulationID == value) {
        setting.mFilterType = element.ID;
        break;
      }
    }
  }
  return true;
}

// The client's sort and filter setting, as its club-house request spells it out.
SettingData ReadSetting(const Request& request) {
  SettingData setting;
  setting.m_Version = SettingData::VERSION;
  bool filtering = false;
  for (size_t position = 0; position < std::size(kPositionKeys); ++position) {
    if (const auto flag = request.OptionalArg(kPositionKeys[position]); flag && *flag != 0) {
      setting.m_Position[position] = 1;
      filtering = true;
    }
  }
  if (request.OptionalArg(kKeeperKey).value_or(0) != 0) setting.mKeeper = filtering = true;
  if (ReadUniqueFilter(request, setting)) filtering = true;
  const int role = request.OptionalArg("sort_keyword").value_or(1);
  const int type = request.OptionalArg("sort_type").value_or(1);
  Require(role >= 1 && role <= 2 && type >= 1 && type <= PlayerSort::Define::SortTypeAll);
  setting.mRole = static_cast<PlayerSort::Define::SortRole>(role - 1);
  setting.mType = static_cast<PlayerSort::Define::SortType>(type - 1);
  setting.mDefault = !filtering;
  return setting;
}

// One page of the club house, sorted and filtered as asked, and the number of its footballers that the filter finds.
// "limit" 0 gives the counts only.
int ReplyStockPage(Request& request) {
  Club& club = request.club();
  std::vector<std::shared_ptr<OwnedFootballerData>> stock;
  for (OwnedFootballerData& footballer : club.Footballers(Place::ClubHouse))
    stock.push_back(std::make_shared<OwnedFootballerData>(std::move(footballer)));
  const int total = static_cast<int>(stock.size());
  SettingData setting = ReadSetting(request);
  const auto matching = PlayerSort::SortRecords(stock, setting);
  const int limit = request.OptionalArg("limit").value_or(Constant("FOOTBALLER_STOCK_LIST_NUMBER"));
  const int offset = request.OptionalArg("offset").value_or(0);
  Require(limit >= 0 && offset >= 0);
  Footballers page;
  for (int i = offset; i < static_cast<int>(matching.size()) && i < offset + limit; ++i) page.push_back(*matching[i]);
  request.Reply("user_footballer_stocks", page);
  request.Reply("total_count", total);
  request.Reply("filter_count", static_cast<int>(matching.size()));
  return static_cast<int>(matching.size());
}

std::vector<int64_t> ReadIds(const Request& request, const char* limit) {
  const auto ids = request.Arg<std::vector<int>>("user_footballer_ids");
  Require(!ids.empty() && static_cast<int>(ids.size()) <= Constant(limit));
  const std::set<int> unique(ids.begin(), ids.end());
  Require(unique.size() == ids.size());
  return {ids.begin(), ids.end()};
}

// An absent key keeps its value; "" clears the name and -1 the number.
API_HANDLER(SaveUserFootballer) {
  Club& club = request.club();
  OwnedFootballerData footballer = club.Footballer(request.Arg<int64_t>("user_footballer_id"));
  if (const auto name = request.OptionalArg<std::string>("other_user_footballer_name")) {
    const int length_limit = Constant("LENGTH_FOOTBALLER_NAME");
    Require(platform::Trim(*name) == *name && LanguageDataManager::IsTypedText(*name) &&
            (length_limit <= 0 || platform::Utf16Length(*name) <= length_limit));
    // Only a footballer whose master allows it takes an own name, and never a forbidden or blank one.
    Require(footballer.pcData && footballer.pcData->other_can_rename != 0);
    Require(name->empty() || (NgWordDataManager::IsValid(*name) && GameCommonManager::IsStringWordCheck(*name)));
    footballer.other_user_footballer_name = *name;
  }
  if (const auto number = request.OptionalArg("other_uniform_number")) {
    Require(*number == -1 || (*number >= 1 && *number <= 99));
    footballer.other_uniform_number = *number;
  }
  if (const auto protect = request.OptionalArg("other_protect")) {
    Require(*protect == 0 || *protect == 1);
    footballer.other_protect = *protect;
  }
  club.Store(footballer);
  ReplySquad(request);
}

API_HANDLER(GetUserFootballerStocks) { ReplyStockPage(request); }

API_HANDLER(SendUserFootballerStocks) {
  Club& club = request.club();
  for (const int64_t id : ReadIds(request, "MAX_SEND_FOOTBALLER_TO_CLUBHOUSE_NUMBER")) {
    const OwnedFootballerData footballer = club.Footballer(id);
    Require(club.PlaceOf(id) == Place::Squad);
    Require(!footballer.IsTrade(), StatusCode::CANNOT_SEND_STOCK_ON_TRADE);
    Require(!footballer.IsAbroad(), StatusCode::CANNOT_SEND_STOCK_ON_ABROAD);
    club.Move(id, Place::ClubHouse);
  }
  request.Reply("user_teams", club.Decks());
  ReplySquad(request);
}

API_HANDLER(ReceiveUserFootballerStocks) {
  Club& club = request.club();
  for (const int64_t id : ReadIds(request, "MAX_SEND_FOOTBALLER_TO_RESERVE_NUMBER")) {
    Require(club.PlaceOf(id) == Place::ClubHouse);
    club.Move(id, Place::Squad);
  }
  // The footballers have moved; the page that is read again may find nobody, under any filter.
  if (ReplyStockPage(request) == 0 && !ReadSetting(request).mDefault)
    request.status = StatusCode::FILTER_RESULT_NOT_FOUND;
}

// May this copy go? The same test as the sell panel's, in both places.
bool IsSellable(const Club& club, const OwnedFootballerData& footballer) {
  return footballer.pcData && footballer.pcData->other_can_sell == 1 && !footballer.IsTrade() &&
         !footballer.IsAbroad() && !footballer.IsProtect() && !club.IsInDeck(footballer.id);
}

int ItemIdOf(ItemCategoryId category) {
  const auto item = ItemDataManager::First([&](const ItemData& row) { return row.category == category; });
  Require(item != nullptr);
  return item->id;
}

// A line names a master footballer, not a copy. Of the copies that may be sold the least grown goes, and of equals the
// newest: a duplicate just scouted is released, never the copy that the club has trained.
std::vector<AwardItem> SellFootballer(Club& club, int footballer_id) {
  std::optional<OwnedFootballerData> chosen;
  const auto growth = [](const OwnedFootballerData& footballer) {
    return std::tuple(footballer.limit_break, footballer.level, footballer.experience, -footballer.id);
  };
  for (const Place place : {Place::Squad, Place::ClubHouse}) {
    for (const OwnedFootballerData& footballer : club.Footballers(place)) {
      if (footballer.footballer_id != footballer_id || !IsSellable(club, footballer)) continue;
      if (!chosen || growth(footballer) < growth(*chosen)) chosen = footballer;
    }
  }
  Require(chosen.has_value(), StatusCode::ITEM_CANNOT_SELL);
  club.RemoveFootballer(chosen->id);
  const auto level = FootballerLevelDataManager::TryGet(chosen->commonData->rarity_id, chosen->level);
  const int money = chosen->pcData->other_sell_price + (level ? level->add_sell_price : 0);
  const int target_item = Constant("TARGET_TYPE_ITEM");
  std::vector<AwardItem> proceeds = {
      {target_item, ItemIdOf(ItemCategoryId::POINT_CLUB_MONEY), money},
      {target_item, ItemIdOf(ItemCategoryId::POINT_MEDAL), chosen->pcData->other_sell_medal}};
  // A footballer who came by trade leaves nothing behind.
  const auto limit_break = LimitBreakItemDataManager::First([&](const LimitBreakItemData& row) {
    return row.rarity_id == chosen->commonData->rarity_id &&
           row.pc_footballer_speciality_id == chosen->commonData->other_pc_footballers_specialty_id;
  });
  if (limit_break && chosen->is_trade == 0) proceeds.push_back({target_item, limit_break->limit_break_item_id, 1});
  return proceeds;
}

// An item pays in what its row names, club money when it names nothing; what does not fit goes to the present box.
// Items that ask for a second confirmation sell like the others.
std::vector<AwardItem> SellStack(Club& club, int item_id, int count) {
  const auto item = ItemDataManager::Get(item_id);
  Require(item && item->can_sell >= 1 && count > 0, StatusCode::ITEM_CANNOT_SELL);
  club.Spend(item_id, count);
  const int paid_in = ItemDataManager::Get(item->sell_result_item_id) ? item->sell_result_item_id
                                                                      : ItemIdOf(ItemCategoryId::POINT_CLUB_MONEY);
  return {{Constant("TARGET_TYPE_ITEM"), paid_in, item->sell_price * count}};
}

API_HANDLER(SellItem) {
  Club& club = request.club();
  const auto lines = request.JsonTextArg<std::vector<SellItem>>("sell_items");
  Require(!lines.empty());
  std::vector<AwardItem> proceeds;
  for (const SellItem& line : lines) {
    std::vector<AwardItem> earned;
    if (line.sell_target_type == kFootballerLine) {
      Require(line.sell_target_cnt == 1);
      earned = SellFootballer(club, line.sell_target_value);
    } else {
      Require(line.sell_target_type == kItemLine);
      earned = SellStack(club, line.sell_target_value, line.sell_target_cnt);
    }
    proceeds.insert(proceeds.end(), earned.begin(), earned.end());
  }
  std::erase_if(proceeds, [](const AwardItem& award) { return award.cnt <= 0; });
  request.Reply("get_items", club.Grant(proceeds));
  request.Reply("user_teams", club.Decks());
  ReplySquad(request);
}

}  // namespace
}  // namespace server

namespace server {
namespace {

// The sample club keeps reserves outside every deck, one of them protected and one that cannot be sold, so that
// the squad lists have footballers to pick and to refuse.
HOOK(OnSeasonedClub, Club& club) {
  const auto reserves = [&] {
    Footballers outside;
    for (const OwnedFootballerData& footballer : club.Footballers(Place::Squad)) {
      if (!club.IsInDeck(footballer.id)) outside.push_back(footballer);
    }
    return outside;
  };
  for (const OwnedFootballerData& footballer : club.Footballers(Place::ClubHouse)) {
    if (reserves().size() >= 4 || club.FootballerCount(Place::Squad) >= club.Capacity(Place::Squad)) break;
    club.Move(footballer.id, Place::Squad);
  }
  if (auto outside = reserves(); !outside.empty()) {
    outside.front().other_protect = 1;
    club.Store(outside.front());
  }
  const auto unsellable = ComputerClubs::ClubsFootballers(
      [&](const PcFootballerData& row) { return row.other_can_sell != 1 && !club.OwnsFootballer(row.id); });
  if (!unsellable.empty()) {
    const bool fits = club.FootballerCount(Place::Squad) < club.Capacity(Place::Squad);
    club.AddFootballer(unsellable.front()->id, 5, fits ? Place::Squad : Place::ClubHouse);
  }
}

}  // namespace
}  // namespace server
