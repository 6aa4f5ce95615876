/*
 * Builds an opposing side and finds its footballers by the ids in the deck. The list
 * user_footballers and the map userFootballers hold the same records; the first constructor fills
 * both directly, while the second and AfterSetup rebuild the map from the list.
 */
#include "model/opponent_data.h"

#include <utility>

// The values are read before the map is moved from, which relies on user_footballers being
// declared ahead of userFootballers.
OpponentData::OpponentData(std::shared_ptr<UserData> user, std::shared_ptr<TeamData> team,
                           OwnedFootballerMap footballers)
    : user(std::move(user)),
      user_team(std::move(team)),
      user_footballers(footballers.values()),
      userFootballers(std::move(footballers)) {}

OpponentData::OpponentData(std::shared_ptr<UserData> user, std::shared_ptr<TeamData> team,
                           std::vector<std::shared_ptr<OwnedFootballerData>> footballers)
    : user(std::move(user)), user_team(std::move(team)), user_footballers(std::move(footballers)) {
  AfterSetup();
}

void OpponentData::AfterSetup() {
  // Null entries must go first, as the loop dereferences each one.
  std::erase(user_footballers, nullptr);
  userFootballers.clear();
  for (const auto& footballer : user_footballers) {
    footballer->SetupOtherTeam(0);
    userFootballers.emplace(footballer->id, footballer);
  }
}

std::shared_ptr<OwnedFootballerData> OpponentData::GetKeeperData() const {
  return user_team ? userFootballers.get(user_team->goalKeeper) : nullptr;
}

std::shared_ptr<OwnedFootballerData> OpponentData::GetFieldPlayerData(int index) const {
  if (!user_team || index < 0 || index >= TeamDefine::FIELD_PLAYER_NUM) return nullptr;
  return userFootballers.get(user_team->fieldPlayers[index]);
}

std::shared_ptr<OwnedFootballerData> OpponentData::GetSubPlayerData(int index) const {
  if (!user_team || index < 0 || index >= TeamDefine::SUB_PLAYER_NUM || user_team->subPlayers[index] == 0)
    return nullptr;
  return userFootballers.get(user_team->subPlayers[index]);
}
