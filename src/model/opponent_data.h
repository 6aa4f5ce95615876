#pragma once

#include <memory>
#include <vector>

#include "core/other_user.h"
#include "core/user_data.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "platform/base/fields.h"
#include "platform/base/hooks.h"

// The footballers of a computer club's team, made as the career makes them; the career answers.
using NpcFootballersOf = Answer<struct NpcFootballers, OwnedFootballerMap, const std::shared_ptr<TeamData>&, int>;

// An opposing club with the deck it plays and the footballers that the deck names.
struct OpponentData {
  OpponentData() = default;
  // Takes the records as they are.
  OpponentData(std::shared_ptr<UserData> user, std::shared_ptr<TeamData> team, OwnedFootballerMap footballers);
  // Sets every record up again.
  OpponentData(std::shared_ptr<UserData> user, std::shared_ptr<TeamData> team,
               std::vector<std::shared_ptr<OwnedFootballerData>> footballers);

  void AfterSetup();

  // Empty for an empty slot, an index out of range, or an id that is not among the footballers.
  std::shared_ptr<OwnedFootballerData> GetKeeperData() const;
  std::shared_ptr<OwnedFootballerData> GetFieldPlayerData(int index) const;
  std::shared_ptr<OwnedFootballerData> GetSubPlayerData(int index) const;

  std::shared_ptr<UserData> user;
  std::shared_ptr<TeamData> user_team;
  std::vector<std::shared_ptr<OwnedFootballerData>> user_footballers;
  OwnedFootballerMap userFootballers;

  RECORD(OpponentData, FIELDS(user, user_team, user_footballers))
};

// The same, as the arena, the union cup and friendly matches deliver it.
struct Opponent {
  std::shared_ptr<OtherUser> other_user;
  std::shared_ptr<TeamData> user_team;
  std::vector<std::shared_ptr<OwnedFootballerData>> user_footballers;

  RECORD(Opponent, FIELDS(other_user, user_team, user_footballers))
};
