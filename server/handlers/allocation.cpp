// Spending a footballer's ability points.
#include <algorithm>
#include <array>

#include "masterdata/tables/footballer_tables.h"
#include "model/owned_footballer_data.h"
#include "server/handler.h"
#include "training/training_messages.h"

namespace server {
namespace {

using Keys = Network::MessageAssignBonusPoints;

// A field player's points go to the first twelve abilities, a keeper's to these.
constexpr std::array<size_t, 6> kKeeperAbilities = {10, 12, 13, 14, 15, 16};

int RoleTotal(const OwnedFootballerData& footballer) {
  const auto points = footballer.GetAbilityArray();
  int total = 0;
  if (footballer.commonData->IsGoalKeeper()) {
    for (const size_t i : kKeeperAbilities) total += points[i];
  } else {
    for (size_t i = 0; i < 12; ++i) total += points[i];
  }
  return total;
}

}  // namespace

// Every ability holds at most its rarity's cap, and a role's abilities together at most what all his levels give.
API_HANDLER(AssignBonusPoints) {
  Club& club = request.club();
  OwnedFootballerData footballer = club.Footballer(request.Arg<int64_t>("user_footballer_id"));
  Require(footballer.commonData != nullptr, StatusCode::USER_FOOTBALLER_NOT_FOUND);
  Require(!footballer.IsTrade(), StatusCode::INVALID_REQUEST_BODY);
  const auto rarity = RarityDataManager::Get(footballer.commonData->rarity_id);
  int added = 0;
  for (size_t i = 0; i < Keys::kKeys.size(); ++i) {
    const int points = request.OptionalArg<int>(Keys::kKeys[i]).value_or(0);
    Require(points >= 0, StatusCode::INVALID_REQUEST_BODY);
    if (points == 0) continue;
    added += points;
    footballer.AbilityPoint(i) += points;
    Require(!rarity || footballer.AbilityPoint(i) <= rarity->ability_cap, StatusCode::LIMIT_BONUS_POINT);
  }
  Require(added <= footballer.ability_bonus_point, StatusCode::NOT_ENOUGH_BONUS_POINT);
  Require(RoleTotal(footballer) <= footballer.GetMaxAllocatableAbility(), StatusCode::LIMIT_BONUS_POINT);
  footballer.ability_bonus_point -= added;
  footballer.SetupCommon();
  club.Store(footballer);
  request.Reply("user_footballer", footballer);
}

}  // namespace server
