// What the team's rules ask of the modes in which a match is played, and of the formation screen; each answers for
// itself from its own .cpp (see platform/base/hooks.h).
#pragma once

#include <memory>
#include <optional>

#include "platform/base/hooks.h"

class DeckLimit;
class Team;
struct FieldGuildUniformItems;
struct KeeperGuildUniformItems;
struct OfficialGameNpcClubId;
struct TeamData;
struct TeamResult;

namespace TeamHooks {

// The arena: the deck of the opponent chosen for the match, and the field effects of its ranking (0 for none).
using ArenaOpponentDeck = Answer<struct ArenaDeck, std::shared_ptr<TeamData>>;
using ArenaFieldEffectGroup = Answer<struct ArenaFieldEffect, int>;
// The career: the field effects of its area, and how its computer clubs are fitted to the league.
using CareerFieldEffectGroup = Answer<struct CareerFieldEffect, int>;
using CareerNpcClubStatus = Answer<struct CareerNpcClub, std::shared_ptr<OfficialGameNpcClubId>>;
// The match screen: the league standing of the opponent of the match being prepared.
using OpponentStanding = Answer<struct Standing, std::optional<TeamResult>>;
// The union cup: the opponent union's uniforms.
struct UnionUniforms {
  std::shared_ptr<FieldGuildUniformItems> field;
  std::shared_ptr<KeeperGuildUniformItems> keeper;
};
using UnionCupOpponentUniforms = Answer<struct UnionCupUniforms, UnionUniforms>;
// The formation screen: it changes the formation itself while it is open (true), and shows a team's costs and rules.
using ChangeFormationOnScreen = Answer<struct FormationOnScreen, bool, int>;
using NewDeckLimit = Answer<struct DeckLimitMade, std::shared_ptr<DeckLimit>>;
using ShowTeamCost = Answer<struct TeamCost, void, Team&>;

}  // namespace TeamHooks
