// Spending an item to meet a cost, or for a boost.

#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/item_tables.h"
#include "server/framework/faults.h"
#include "server/handler.h"

namespace server {

// A match item refills the match points; one is not spent on full points.
API_HANDLER(UseItem) {
  Club& club = request.club();
  const auto item = ItemDataManager::Get(request.Arg("item_id"));
  Require(item, StatusCode::USER_ITEM_NOT_FOUND);
  Require(item->category == ItemCategoryId::FOR_MATCH);
  Require(club.user.match_point < club.user.match_point_max(), StatusCode::ITEM_NEED_NOT_BE_USED);
  club.Spend(item->id, 1);
  club.RefillMatchPoints();
}

// An experience ticket starts a boost of the club's experience or of its union points for the ticket's time. A boost
// of the same kind that still runs is replaced only when the user agreed ("is_rewriting"), and a boost that a planned
// maintenance would cut short is started only when the user agreed to that too ("is_forcing").
API_HANDLER(UseExpTicket) {
  Club& club = request.club();
  const auto item = ItemDataManager::Get(request.Arg("item_id"));
  Require(item, StatusCode::USER_ITEM_NOT_FOUND);
  Require(item->category == ItemCategoryId::EXP_UP_TICKET);
  const auto ticket = ExperienceTicketsDataManager::GetItemId(item->id);
  Require(ticket && !ticket->IsObsolete());
  platform::TimeSpan span;
  Require(platform::TimeSpan::TryParse(ticket->experience_time, span) && span > platform::TimeSpan());
  Require(club.ItemCount(item->id) > 0, StatusCode::NOT_ENOUGH_ITEM_COUNT);

  const bool union_boost = ticket->experience_type == ExperienceType::UNION;
  int& boost_item = union_boost ? club.user.guild_point_item_id : club.user.club_exp_item_id;
  std::string& boost_end = union_boost ? club.user.guild_point_up_time : club.user.club_exp_up_time;
  platform::DateTime end;
  const bool running = boost_item > 0 && platform::DateTime::TryParse(boost_end, end) && end > Now();
  Require(!running || request.OptionalArg("is_rewriting") == 1, StatusCode::REWRITING_TICKET);
  if (const auto maintenance = Faults::PlannedMaintenance();
      maintenance && *maintenance < Now() + span && request.OptionalArg("is_forcing") != 1) {
    request.Reply("maintenance_start_at", DateText(*maintenance));
    throw Refusal(StatusCode::ITEM_NOT_USE_BEFORE_MAINTENANCE);
  }

  club.Spend(item->id, 1);
  boost_item = item->id;
  boost_end = DateText(Now() + span);
}

}  // namespace server
