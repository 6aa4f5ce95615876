// Coaching: coach items and club money turned into a footballer's experience.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "api/user_ticket.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "model/pc_footballer_data.h"
#include "server/content.h"
#include "server/handler.h"

namespace server {
namespace {

constexpr int kCoachesAtOnce = 10;

// The coach items of the request: at least one unit and at most ten, each of a coach.
std::map<int, int> CoachUnits(const Request& request) {
  std::map<int, int> units;
  int total = 0;
  for (const UserTicket& ticket : request.JsonTextArg<std::vector<UserTicket>>("item_ids")) {
    Require(ticket.cnt >= 1 && ticket.cnt <= kCoachesAtOnce && CoachesDataManager::GetCoachFromItemID(ticket.item_id));
    units[ticket.item_id] += ticket.cnt;
    total += ticket.cnt;
    Require(total <= kCoachesAtOnce);
  }
  Require(total >= 1);
  return units;
}

// A coach for every position, or for the footballer's own, gives the ratio's tenths of his experience.
int CoachExperience(const CoachesData& coach, const CommonFootballerData& master) {
  if (coach.position_id != 0 && coach.position_id != static_cast<int>(master.position_id)) return coach.footballer_exp;
  const float ratio = static_cast<float>(Constant("COACH_POSITIONMATCH_POINT_RATIO"));
  return static_cast<int>(std::trunc(ratio / 10.f * static_cast<float>(coach.footballer_exp)));
}

}  // namespace

API_HANDLER(UseCoach) {
  RequireMasterVersions(request, StatusCode::COACH_MASTER_NOT_MATCH);
  Club& club = request.club();
  OwnedFootballerData footballer = club.Footballer(request.Arg<int64_t>("user_footballer_id"));
  Require(footballer.commonData, StatusCode::USER_FOOTBALLER_NOT_FOUND);
  Require(!footballer.IsTrade() && !footballer.IsAbroad());
  Require(footballer.level < footballer.LimitedLevelMax(), StatusCode::TRAINING_FOOTBALLER_MAX_LEVEL);
  int money = 0;
  int experience = 0;
  for (const auto& [item_id, count] : CoachUnits(request)) {
    const auto coach = CoachesDataManager::GetCoachFromItemID(item_id);
    club.Spend(item_id, count);
    money += coach->club_money_cost * count;
    experience += CoachExperience(*coach, *footballer.commonData) * count;
  }
  club.SpendMoney(money);
  club.AddExperience(footballer, experience);
  request.Reply("user_footballer", footballer);
}

}  // namespace server

namespace server {
namespace {

// A new club has a few coaches, so that its first footballer can be coached at once.
HOOK(OnSignUp, Request& request) {
  request.club().GrantItem(Constant("COACH_INITIAL_ITEM_ID"), Constant("COACH_INITIAL_ITEM_NUM"));
}

}  // namespace
}  // namespace server
